// The analysis filter dialog: marks, weights and the two active flags of a repertorization.

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "ProgramaDeTeste.h"
#include "RegistroTestes.h"
#include "analysis/BRepertorizacao.h"
#include "model/BRepertorio.h"
#include "support/RepertorioExemplo.h"
#include "support/Verificacoes.h"
#include "ui/ConversaoQt.h"
#include "ui/TDialogos.h"
#include "ui/TFormFiltroAnalise.h"

namespace {

// Four chosen symptoms; marks and weights per slot as given.
struct Estado {
    // Read from the combined filter's active flag when the snapshot is taken.
    bool combinado;
    bool ponderado;
    // Holds one entry per symptom slot, in slot order, so a whole snapshot can be compared with a
    // single QCOMPARE.
    std::vector<bool> marcas;
    std::vector<int> pesos;
};

// Snapshots the controller's filters so a test can compare them before and after the dialog runs.
// The loop goes up to numeroSintomas(), so after init it yields four marks and four weights. Each
// weight is cast to int so that it compares with literals such as std::vector<int>{1, 3, 4, 2}.
Estado estadoDe(const BRepertorizacao& r) {
    const auto& c = r.getControlador();
    Estado e{c.getFiltroCombinado().estaAtivo(), c.getFiltroPonderado().estaAtivo(), {}, {}};
    for (int i = 0; i < c.numeroSintomas(); ++i) {
        e.marcas.push_back(c.getFiltroCombinado().marcado(i));
        e.pesos.push_back(static_cast<int>(c.getFiltroPonderado().peso(i)));
    }
    return e;
}

QStringList pesosMostrados(const TFormFiltroAnalise& form) {
    QStringList pesos;
    for (int i = 0; i < form.ListViewPesos->topLevelItemCount(); ++i) pesos << form.ListViewPesos->topLevelItem(i)->text(1);
    return pesos;
}

// Only Qt::Checked counts as marked; any other check state reads as false.
QList<bool> marcasMostradas(const TFormFiltroAnalise& form) {
    QList<bool> marcas;
    for (int i = 0; i < form.CheckListBoxCombinado->count(); ++i)
        marcas << (form.CheckListBoxCombinado->item(i)->checkState() == Qt::Checked);
    return marcas;
}

}  // namespace

class TFormFiltroAnaliseTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void carregarMostraMarcasEPesos_data();
    void carregarMostraMarcasEPesos();
    void caixaMostraOuEscondeLista();
    void teclasDePesoNasLinhasSelecionadas();
    void okGravaCancelarNao_data();
    void okGravaCancelarNao();
    void pesoInvalidoNaoGravaNada();

private:
    // Shows the dialog through executar: resposta acts on it, then the dialog's result counts.
    bool executar(const std::function<void(TFormFiltroAnalise&)>& resposta);

    // Created in init and destroyed in cleanup, so each test function gets a fresh repertory,
    // analysis, dialog and message log.
    std::unique_ptr<BRepertorio> repertorio;
    std::unique_ptr<BRepertorizacao> repertorizacao;
    std::unique_ptr<TFormFiltroAnalise> form;
    std::unique_ptr<RegistroDialogos> dialogos;
};

// Builds four symptom slots in the order listed: 0 Medo, 1 AnsiedadeNoite, 2 DorTesta, 3
// Lacrimejamento. Marks are set on slots 0 and 2, and weights of 3 on slot 1 and 2 on slot 3; the
// other slots are expected to show weight "1". Neither filter is made active here, so both lists
// start hidden (caixaMostraOuEscondeLista).
void TFormFiltroAnaliseTest::init() {
    repertorio = std::make_unique<BRepertorio>();
    montarRepertorioExemplo(*repertorio);
    repertorizacao = std::make_unique<BRepertorizacao>();
    repertorizacao->setRepertorio(repertorio.get());
    for (int id : {exemplo::kSintomaMedo, exemplo::kSintomaAnsiedadeNoite, exemplo::kSintomaDorTesta,
                   exemplo::kSintomaLacrimejamento})
        repertorizacao->adicionarSintoma(repertorio->sintomaPorId(id));
    auto& c = repertorizacao->getControlador();
    c.getFiltroCombinado().setMarcado(0, true);
    c.getFiltroCombinado().setMarcado(2, true);
    c.getFiltroPonderado().setPeso(1, 3);
    c.getFiltroPonderado().setPeso(3, 2);
    form = std::make_unique<TFormFiltroAnalise>();
    dialogos = std::make_unique<RegistroDialogos>();
}

// Resets in reverse order of dependency; repertorio goes last because repertorizacao was given a
// raw pointer to it.
void TFormFiltroAnaliseTest::cleanup() {
    dialogos.reset();
    form.reset();
    repertorizacao.reset();
    repertorio.reset();
}

// Installs a modal executor that treats the shown QDialog as the filter form, runs resposta on it
// and returns the dialog's own result. executar's return value therefore comes from whatever
// button resposta clicks.
bool TFormFiltroAnaliseTest::executar(const std::function<void(TFormFiltroAnalise&)>& resposta) {
    TDialogos::definirExecutorModal([&](QDialog& dialogo) {
        resposta(static_cast<TFormFiltroAnalise&>(dialogo));
        return dialogo.result();
    });
    // Clears any earlier result, so a response that never accepts reads as Rejected rather than as
    // the result of a previous run.
    form->setResult(QDialog::Rejected);
    return form->executar(*repertorizacao);
}

// Covers all four on/off combinations of the two filter flags.
void TFormFiltroAnaliseTest::carregarMostraMarcasEPesos_data() {
    QTest::addColumn<bool>("combinado");
    QTest::addColumn<bool>("ponderado");
    QTest::newRow("combinado") << true << false;
    QTest::newRow("ponderado") << false << true;
    QTest::newRow("ambos") << true << true;
    // As after "Análise simples": the flags are off, marks and weights are still shown.
    QTest::newRow("nenhum") << false << false;
}

// The flags decide only the checkboxes and whether each list is visible. The marks {true, false,
// true, false} and weights {"1", "3", "1", "2"} from init are loaded in every row, even when both
// lists are hidden.
void TFormFiltroAnaliseTest::carregarMostraMarcasEPesos() {
    QFETCH(bool, combinado);
    QFETCH(bool, ponderado);
    auto& c = repertorizacao->getControlador();
    c.getFiltroCombinado().setAtivo(combinado);
    c.getFiltroPonderado().setAtivo(ponderado);
    form->carregar(*repertorizacao);

    QCOMPARE(form->CheckBoxCombinado->isChecked(), combinado);
    QCOMPARE(form->CheckBoxPonderado->isChecked(), ponderado);
    QCOMPARE(form->CheckListBoxCombinado->isHidden(), !combinado);
    QCOMPARE(form->ListViewPesos->isHidden(), !ponderado);
    QCOMPARE(marcasMostradas(*form), (QList<bool>{true, false, true, false}));
    QCOMPARE(pesosMostrados(*form), (QStringList{"1", "3", "1", "2"}));
    // The repertory text is held as Windows-1252 bytes, so it is converted before being compared
    // with the widgets. Row 2 is DorTesta, the third symptom added in init.
    const QString texto = deCp1252(repertorio->textoSintoma(repertorio->sintomaPorId(exemplo::kSintomaDorTesta)));
    QCOMPARE(form->CheckListBoxCombinado->item(2)->text(), texto);
    QCOMPARE(form->ListViewPesos->topLevelItem(2)->text(0), texto);
}

// Each checkbox toggles only its own list; the other list keeps its visibility.
void TFormFiltroAnaliseTest::caixaMostraOuEscondeLista() {
    form->carregar(*repertorizacao);
    QVERIFY(form->CheckListBoxCombinado->isHidden());
    QVERIFY(form->ListViewPesos->isHidden());
    form->CheckBoxCombinado->click();
    QVERIFY(!form->CheckListBoxCombinado->isHidden());
    QVERIFY(form->ListViewPesos->isHidden());
    form->CheckBoxPonderado->click();
    QVERIFY(!form->ListViewPesos->isHidden());
    form->CheckBoxCombinado->click();
    QVERIFY(form->CheckListBoxCombinado->isHidden());
}

// A digit key sets the weight of every selected row. Key_3 on rows 0, 1 and 3 gives {"3", "3",
// "1", "3"}, with row 2 kept. Key_5 changes nothing. Key_1 then gives all "1", because row 2 was
// already 1.
void TFormFiltroAnaliseTest::teclasDePesoNasLinhasSelecionadas() {
    form->carregar(*repertorizacao);
    QTreeWidget& lista = *form->ListViewPesos;
    for (int i : {0, 1, 3}) lista.topLevelItem(i)->setSelected(true);
    QTest::keyClick(&lista, Qt::Key_3);
    QCOMPARE(pesosMostrados(*form), (QStringList{"3", "3", "1", "3"}));
    QTest::keyClick(&lista, Qt::Key_5);
    QCOMPARE(pesosMostrados(*form), (QStringList{"3", "3", "1", "3"}));
    QTest::keyClick(&lista, Qt::Key_1);
    QCOMPARE(pesosMostrados(*form), (QStringList{"1", "1", "1", "1"}));
    // Other keys act as usual: Down moves the current row.
    lista.setCurrentItem(lista.topLevelItem(1), 0, QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(&lista, Qt::Key_Down);
    QCOMPARE(lista.currentItem(), lista.topLevelItem(2));
    QTest::keyClick(&lista, Qt::Key_4);
    QCOMPARE(pesosMostrados(*form), (QStringList{"1", "1", "4", "1"}));
}

void TFormFiltroAnaliseTest::okGravaCancelarNao_data() {
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancelar") << false;
}

// The response turns both filters on, clears mark 0, sets mark 3 and gives row 2 a weight of 4. On
// OK, mark 2 from init survives, giving {false, false, true, true}, and the weights become {1, 3,
// 4, 2}. On Cancel, every field must equal the snapshot taken before.
void TFormFiltroAnaliseTest::okGravaCancelarNao() {
    QFETCH(bool, ok);
    const Estado antes = estadoDe(*repertorizacao);
    const bool gravou = executar([ok](TFormFiltroAnalise& f) {
        f.CheckBoxCombinado->setChecked(true);
        f.CheckBoxPonderado->setChecked(true);
        f.CheckListBoxCombinado->item(0)->setCheckState(Qt::Unchecked);
        f.CheckListBoxCombinado->item(3)->setCheckState(Qt::Checked);
        f.ListViewPesos->topLevelItem(2)->setSelected(true);
        // Only row 2 is selected at this point, so only its weight becomes 4.
        QTest::keyClick(f.ListViewPesos, Qt::Key_4);
        (ok ? f.ButtonOK : f.ButtonCancelar)->click();
    });
    QCOMPARE(gravou, ok);
    const Estado depois = estadoDe(*repertorizacao);
    if (ok) {
        QVERIFY(depois.combinado && depois.ponderado);
        QCOMPARE(depois.marcas, (std::vector<bool>{false, false, true, true}));
        QCOMPARE(depois.pesos, (std::vector<int>{1, 3, 4, 2}));
    } else {
        QCOMPARE(depois.combinado, antes.combinado);
        QCOMPARE(depois.ponderado, antes.ponderado);
        QCOMPARE(depois.marcas, antes.marcas);
        QCOMPARE(depois.pesos, antes.pesos);
    }
}

// Row 2's weight "2,5" is not an integer, so OK must refuse everything as a whole. That includes
// the valid edits in the same showing: the combined flag, mark 1 and the weight "4" in row 0.
void TFormFiltroAnaliseTest::pesoInvalidoNaoGravaNada() {
    const Estado antes = estadoDe(*repertorizacao);
    const bool gravou = executar([](TFormFiltroAnalise& f) {
        f.CheckBoxCombinado->setChecked(true);
        f.CheckListBoxCombinado->item(1)->setCheckState(Qt::Checked);
        f.ListViewPesos->topLevelItem(0)->setText(1, QStringLiteral("4"));
        f.ListViewPesos->topLevelItem(2)->setText(1, QStringLiteral("2,5"));
        f.ButtonOK->click();
    });
    QVERIFY(!gravou);
    // executar set Rejected beforehand, so anything other than Accepted means the refused OK did
    // not close the dialog as accepted.
    QVERIFY(form->result() != QDialog::Accepted);  // OK left the dialog open
    // The message counts symptoms from 1, so row index 2 is reported as "sintoma 3".
    const QString erro = QStringLiteral("Peso inválido no sintoma 3: \"2,5\". O peso deve ser um número inteiro.");
    QCOMPARE(dialogos->textos(), QStringList{erro});
    // Storing directly refuses as a whole, too.
    QVERIFY(!form->gravar(*repertorizacao));
    QCOMPARE(dialogos->textos(), (QStringList{erro, erro}));
    const Estado depois = estadoDe(*repertorizacao);
    QCOMPARE(depois.combinado, antes.combinado);
    QCOMPARE(depois.marcas, antes.marcas);
    QCOMPARE(depois.pesos, antes.pesos);
}

REGISTRAR_TESTE(TFormFiltroAnaliseTest);
#include "TFormFiltroAnaliseTest.moc"
