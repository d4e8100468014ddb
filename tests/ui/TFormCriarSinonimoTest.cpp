// The synonym editor: the repertory's and the doctor's synonyms of a symptom, and the doctor's list
// edited with "Adicionar" and Delete.

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "ProgramaDeTeste.h"
#include "RegistroTestes.h"
#include "model/BNoSintoma.h"
#include "model/BRepertorio.h"
#include "support/RepertorioExemplo.h"
#include "support/Verificacoes.h"
#include "ui/BListBox.h"
#include "ui/TFormCriarSinonimo.h"

namespace {

// Collects each row's text in display order, so a comparison with a QStringList also checks the
// order of the rows.
QStringList itens(const QListWidget& lista) {
    QStringList textos;
    for (int i = 0; i < lista.count(); ++i) textos << lista.item(i)->text();
    return textos;
}

// Collects only the combo's list entries; the typed edit text is not included and is checked
// separately through currentText().
QStringList itens(const QComboBox& combo) {
    QStringList textos;
    for (int i = 0; i < combo.count(); ++i) textos << combo.itemText(i);
    return textos;
}

}  // namespace

// QtTest calls init before each test function and cleanup after it, so every slot starts with a
// freshly built repertory, form and dialog register.
class TFormCriarSinonimoTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void carregarNoIdiomaDoRepertorio_data();
    void carregarNoIdiomaDoRepertorio();
    void adicionar_data();
    void adicionar();
    void botaoAdicionarETeclaDelete();

private:
    // Stores a synonym expression with both language texts and pairs it, through the list's
    // references, with the symptom whose id is sintoma.
    void expressao(int id, const std::string& ingles, const std::string& portugues, int sintoma) {
        auto e = std::make_unique<BExpressao>();
        e->setId(id);
        e->setTextoIngles(ingles);
        e->setTextoPortugues(portugues);
        e->setTipo(BExpressao::kSinonimo);
        auto& lista = repertorio->getExpressoes();
        lista.getReferencias().emplace_back(lista.getExpressoes().adicionar(std::move(e)), &sintoma_(sintoma));
    }
    // The pointer is dereferenced without a check, so the id must name a symptom of the example
    // repertory.
    const BSintoma& sintoma_(int id) const { return *repertorio->sintomaPorId(id); }

    std::unique_ptr<BRepertorio> repertorio;
    std::unique_ptr<TFormCriarSinonimo> form;
    std::unique_ptr<RegistroDialogos> dialogos;
};

// The example repertory with synonyms of ANXIETY, night: 5 "fear of dark" / "medo do escuro",
// 7 (Portuguese only) "angústia", and the doctor's "Night terror" (English) and "Pavor noturno"
// (Portuguese); 12 "ANXIETY states" / "ansiedade" belongs to ANXIETY alone.
void TFormCriarSinonimoTest::init() {
    repertorio = std::make_unique<BRepertorio>();
    montarRepertorioExemplo(*repertorio);
    repertorio->getExpressoes().getExpressoes().definirMaiorId(20);
    expressao(5, "fear of dark", "medo do escuro", exemplo::kSintomaAnsiedadeNoite);
    expressao(7, "", cp("angústia"), exemplo::kSintomaAnsiedadeNoite);
    expressao(12, "ANXIETY states", "ansiedade", exemplo::kSintomaAnsiedade);
    const BSintoma& noite = sintoma_(exemplo::kSintomaAnsiedadeNoite);
    // The language is switched before each doctor's synonym is added, so "Night terror" appears
    // only in the English row of the load test and "Pavor noturno" only in the Portuguese row;
    // init leaves the repertory in Portuguese.
    repertorio->setIdiomaPortugues(false);
    repertorio->adicionarSinonimoUsuario(noite, "Night terror");
    repertorio->setIdiomaPortugues(true);
    repertorio->adicionarSinonimoUsuario(noite, "Pavor noturno");
    form = std::make_unique<TFormCriarSinonimo>();
    dialogos = std::make_unique<RegistroDialogos>();
}

void TFormCriarSinonimoTest::cleanup() {
    dialogos.reset();
    form.reset();
    // Resetting before the repertory is destroyed means the next test starts in English, whatever
    // language this one set.
    repertorio->setIdiomaPortugues(false);  // the language of node texts is process-wide
    repertorio.reset();
}

void TFormCriarSinonimoTest::carregarNoIdiomaDoRepertorio_data() {
    QTest::addColumn<bool>("portugues");
    QTest::addColumn<QStringList>("combo");
    QTest::addColumn<QString>("rotulo");
    QTest::addColumn<QStringList>("originais");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<QStringList>("usuario");
    // The combo lists every synonym in the repertory's language, capitalised and sorted, including
    // 12, which belongs to another symptom. The original list holds only this node's synonyms as
    // stored; 7 is missing here because it has no English text.
    QTest::newRow("ingles") << false << QStringList{"Anxiety states", "Fear of dark", "Night terror"}
                            << "ANXIETY, night" << QStringList{"fear of dark"} << QList<int>{5}
                            << QStringList{"Night terror"};
    // Ids {7, 5} show that the original list is sorted by text ("angústia" before "medo do
    // escuro") rather than by id.
    QTest::newRow("portugues") << true
                               << QStringList{"Angústia", "Ansiedade", "Medo do escuro", "Pavor noturno"}
                               << "ANSIEDADE, noite" << QStringList{"angústia", "medo do escuro"}
                               << QList<int>{7, 5} << QStringList{"Pavor noturno"};
}

void TFormCriarSinonimoTest::carregarNoIdiomaDoRepertorio() {
    QFETCH(bool, portugues);
    QFETCH(QStringList, combo);
    QFETCH(QString, rotulo);
    QFETCH(QStringList, originais);
    QFETCH(QList<int>, ids);
    QFETCH(QStringList, usuario);
    // What an earlier showing left behind goes.
    form->ComboBoxSinonimos->addItem(QStringLiteral("antigo"));
    // The stale edit text must be cleared as well, which the empty currentText() check confirms.
    form->ComboBoxSinonimos->setEditText(QStringLiteral("digitado antes"));
    form->ListBoxSinonimosUsuario->addItem(QStringLiteral("antigo"));

    repertorio->setIdiomaPortugues(portugues);
    form->carregar(*repertorio, sintoma_(exemplo::kSintomaAnsiedadeNoite));
    QCOMPARE(itens(*form->ComboBoxSinonimos), combo);
    QCOMPARE(form->ComboBoxSinonimos->currentText(), QString());
    QCOMPARE(form->LabelSintoma->text(), rotulo);
    QCOMPARE(itens(*form->ListBoxSinonimosOriginais), originais);
    QList<int> idsMostrados;
    // Row i of the visible list must map to the expression id at the same index of
    // sinonimosOriginais().
    for (int i = 0; i < form->ListBoxSinonimosOriginais->count(); ++i) idsMostrados << form->sinonimosOriginais().id(i);
    QCOMPARE(idsMostrados, ids);
    QCOMPARE(itens(*form->ListBoxSinonimosUsuario), usuario);
}

void TFormCriarSinonimoTest::adicionar_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("esperado");
    QTest::addColumn<bool>("mensagem");
    const QString pavor = QStringLiteral("Pavor noturno");
    // The duplicate check ignores case but not accents: "PAVOR NOTURNO" is dropped silently, while
    // "Pávor noturno" is added.
    QTest::newRow("difere so em maiusculas") << "PAVOR NOTURNO" << QStringList{pavor} << false;
    QTest::newRow("difere por um acento") << "Pávor noturno" << QStringList{pavor, "Pávor noturno"} << false;
    QTest::newRow("vazio") << "" << QStringList{pavor} << false;
    QTest::newRow("so brancos") << " \t " << QStringList{pavor} << false;
    // Text is trimmed before the duplicate and length checks: 999 'b' plus two spaces is stored as
    // 999 characters, and " pavor noturno " becomes a duplicate.
    QTest::newRow("aparado") << "  medo de altura\t" << QStringList{pavor, "medo de altura"} << false;
    QTest::newRow("repetido depois de aparar") << " pavor noturno " << QStringList{pavor} << false;
    QTest::newRow("999 caracteres") << QString(999, 'a') << QStringList{pavor, QString(999, 'a')} << false;
    QTest::newRow("999 depois de aparar") << QString(999, 'b') + "  " << QStringList{pavor, QString(999, 'b')} << false;
    // A blank or duplicate entry is refused silently, but an entry of 1000 characters or one that
    // cannot be encoded in Windows-1252 is refused with exactly one message.
    QTest::newRow("1000 caracteres") << QString(1000, 'a') << QStringList{pavor} << true;
    QTest::newRow("fora do Windows-1252") << QStringLiteral("medo \u263A") << QStringList{pavor} << true;
}

void TFormCriarSinonimoTest::adicionar() {
    QFETCH(QString, texto);
    QFETCH(QStringList, esperado);
    QFETCH(bool, mensagem);
    repertorio->setIdiomaPortugues(true);
    form->carregar(*repertorio, sintoma_(exemplo::kSintomaAnsiedadeNoite));
    form->ComboBoxSinonimos->setEditText(texto);
    form->Adicionar();
    QCOMPARE(itens(*form->ListBoxSinonimosUsuario), esperado);
    // An entry refused with a warning leaves exactly one message in the register, and a silent
    // refusal leaves none.
    QCOMPARE(dialogos->mensagens.size(), mensagem ? 1u : 0u);
    std::vector<std::string> cp1252;
    // The form's own list must equal the visible rows after each goes through cp, so the widget
    // and the stored strings stay in step.
    for (const QString& s : esperado) cp1252.push_back(cp(s.toUtf8().constData()));
    QCOMPARE(form->sinonimosUsuario(), cp1252);
}

void TFormCriarSinonimoTest::botaoAdicionarETeclaDelete() {
    repertorio->setIdiomaPortugues(true);
    form->carregar(*repertorio, sintoma_(exemplo::kSintomaAnsiedadeNoite));
    form->ComboBoxSinonimos->setEditText(QStringLiteral("Terror"));
    // Going through the button's click checks the signal wiring, not just Adicionar(). New entries
    // are appended at the end unsorted, so "Insônia" follows "Terror".
    form->ButtonAdicionar->click();
    form->ComboBoxSinonimos->setEditText(QStringLiteral("Insônia"));
    form->ButtonAdicionar->click();
    QListWidget& lista = *form->ListBoxSinonimosUsuario;
    QCOMPARE(itens(lista), (QStringList{"Pavor noturno", "Terror", "Insônia"}));

    // Delete removes the selected row and shifts the later rows up.
    lista.setCurrentRow(1);
    QTest::keyClick(&lista, Qt::Key_Delete);
    QCOMPARE(itens(lista), (QStringList{"Pavor noturno", "Insônia"}));
    // With the selection cleared, Delete removes nothing even though a current row may remain, so
    // deletion follows the selection.
    lista.clearSelection();
    QTest::keyClick(&lista, Qt::Key_Delete);
    QCOMPARE(itens(lista), (QStringList{"Pavor noturno", "Insônia"}));
    // "Pavor noturno" is plain ASCII and needs no cp, unlike "Insônia".
    QCOMPARE(form->sinonimosUsuario(), (std::vector<std::string>{"Pavor noturno", cp("Insônia")}));
}

REGISTRAR_TESTE(TFormCriarSinonimoTest);
#include "TFormCriarSinonimoTest.moc"
