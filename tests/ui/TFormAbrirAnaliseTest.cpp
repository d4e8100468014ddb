// The open dialog of saved analyses: the hidden patient combo, the list of a patient's analyses
// (old files imported first), the symptoms of the one clicked, "Abrir", and renaming (F2) and
// deleting (Del) in the list.

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "AnalisesDeTeste.h"
#include "RegistroTestes.h"
#include "records/BTabela.h"
#include "support/Verificacoes.h"
#include "ui/ConversaoQt.h"
#include "ui/TFormAbrirAnalise.h"
#include "ui/TFormRenomearRepertorizacao.h"

namespace {

// Collects the list's item texts in row order for a single comparison.
QStringList textos(const QListWidget& lista) {
    QStringList t;
    for (int i = 0; i < lista.count(); ++i) t << lista.item(i)->text();
    return t;
}

// Collects the combo's item texts in order.
QStringList textos(const QComboBox& combo) {
    QStringList t;
    for (int i = 0; i < combo.count(); ++i) t << combo.itemText(i);
    return t;
}

}  // namespace

class TFormAbrirAnaliseTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void comboDePacientesOcultoEscolheOPacientePedido();
    void listaAsAnalisesDoPacienteNoRepertorioEOsSintomasDaClicada();
    void importaOsArquivosAntigosAoMostrar();
    void abrirDevolveAAnaliseEscolhidaCancelarNenhuma();
    void f2RenomeiaASelecionada();
    void delExcluiDepoisDaConfirmacao();

private:
    void nomear(const char* nomeUtf8);
    // Shows the dialog (not modally) on the patient and selects the analysis at the row.
    void mostrarESelecionar(int idCliente, int linha);

    std::unique_ptr<AnalisesDeTeste> a;
    std::unique_ptr<TFormAbrirAnalise> form;
};

void TFormAbrirAnaliseTest::init() {
    a = std::make_unique<AnalisesDeTeste>();
    form = std::make_unique<TFormAbrirAnalise>(*a->gerenciador, *a->dados);
}

void TFormAbrirAnaliseTest::cleanup() {
    form.reset();
    a.reset();
}

// Creates a new patient and sets its name through the clients table; cp converts the UTF-8 literal
// before storing.
void TFormAbrirAnaliseTest::nomear(const char* nomeUtf8) {
    a->dados->NovoCliente();
    a->dados->TableClientes().setTexto(QStringLiteral("Nome"), cp(nomeUtf8));
    a->dados->TableClientes().gravar();
}

void TFormAbrirAnaliseTest::mostrarESelecionar(int idCliente, int linha) {
    form->carregar(idCliente, a->calvindo());
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->ListViewRepertorizacoes->setFocus();
    form->ListViewRepertorizacoes->setCurrentRow(linha);
}

void TFormAbrirAnaliseTest::comboDePacientesOcultoEscolheOPacientePedido() {
    // Patients get ids 1, 2 and 3 in creation order, as the bracketed ids in the combo show.
    nomear("Bruno");
    nomear("Ana [filha] 2");  // brackets in the name do not confuse the choice
    nomear("Álvaro");
    struct Caso {
        int id;
        QString escolhido;
    };
    // Id 0 selects "Estudo de caso". Each pass reloads the form and checks that the combo stays
    // hidden and the requested patient is chosen.
    for (const Caso& c : {Caso{2, QStringLiteral("Ana [filha] 2 [2]")}, Caso{0, QStringLiteral("Estudo de caso")},
                          Caso{3, QStringLiteral("Álvaro [3]")}}) {
        form->carregar(c.id, a->calvindo());
        QVERIFY(form->ComboBoxClientes->isHidden());
        // The combo lists "Estudo de caso" first and then the patients in name order, Álvaro
        // before Ana, each followed by its id in brackets.
        QCOMPARE(textos(*form->ComboBoxClientes), (QStringList{QStringLiteral("Estudo de caso"), QStringLiteral("Álvaro [3]"),
                                                               QStringLiteral("Ana [filha] 2 [2]"), QStringLiteral("Bruno [1]")}));
        QCOMPARE(form->ComboBoxClientes->currentText(), c.escolhido);
        QCOMPARE(form->clienteSelecionado(), c.id);
    }
    QCOMPARE(form->windowTitle(), QStringLiteral("Abrir análise"));
    QCOMPARE(form->objectName(), QStringLiteral("FormAbrirAnalise"));
}

void TFormAbrirAnaliseTest::listaAsAnalisesDoPacienteNoRepertorioEOsSintomasDaClicada() {
    // Records whose third field is 1 appear in the list for this repertory; "De Varenne", with 2,
    // does not.
    a->dados->GravaRepertorizacao({0, 0, 1, cp("Dor de cabeça"), {{13, true, 2.0}, {10, false, 1.0}}});
    // An empty title is shown as "Repertorização" followed by a number, 2 for this second record.
    a->dados->GravaRepertorizacao({0, 0, 1, "", {{14, false, 1.0}}});
    a->dados->GravaRepertorizacao({0, 0, 2, "De Varenne", {{13, false, 1.0}}});
    // An analysis saved while the new patient is open belongs to that patient (id 1), not to
    // patient 0.
    a->dados->NovoCliente();
    a->dados->GravaRepertorizacao({0, 0, 1, "De um paciente", {{11, false, 1.0}}});
    a->dados->FechaCliente();

    form->carregar(0, a->calvindo());
    QCOMPARE(textos(*form->ListViewRepertorizacoes), (QStringList{QStringLiteral("Dor de cabeça"), QStringLiteral("Repertorização 2")}));
    QVERIFY(!form->ButtonAbrir->isEnabled());
    QVERIFY(!form->ActionRenomear->isEnabled());
    QVERIFY(!form->ActionExcluir->isEnabled());
    // With no analysis selected, the symptoms list is empty and Abrir, rename and delete are all
    // disabled.
    QVERIFY(form->ListBoxSintomas->count() == 0);

    form->ListViewRepertorizacoes->setCurrentRow(0);
    // Symptoms are shown as "[chapter] rubric" in saved order, 13 before 10.
    QCOMPARE(textos(*form->ListBoxSintomas), (QStringList{QStringLiteral("[Head] PAIN"), QStringLiteral("[Mind] FEAR")}));
    QVERIFY(form->ButtonAbrir->isEnabled());
    QVERIFY(form->ActionRenomear->isEnabled());
    // When this environment variable names a folder, a picture of the dialog is saved there;
    // otherwise the step is skipped.
    const QString capturas = qEnvironmentVariable("CALVINDO_CAPTURAS");
    if (!capturas.isEmpty()) {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QVERIFY(form->grab().save(capturas + QStringLiteral("/FormAbrirAnalise.png")));
        form->hide();
    }
    form->ListViewRepertorizacoes->setCurrentRow(1);
    QCOMPARE(textos(*form->ListBoxSintomas), QStringList{QStringLiteral("[Head] PAIN, morning")});

    // Choosing the patient again lists that patient's analyses, with nothing selected.
    form->carregar(1, a->calvindo());
    QCOMPARE(textos(*form->ListViewRepertorizacoes), QStringList{QStringLiteral("De um paciente")});
    QVERIFY(form->ListBoxSintomas->count() == 0);
    QVERIFY(!form->ButtonAbrir->isEnabled());
    QVERIFY(a->dialogos.textos().isEmpty());
}

void TFormAbrirAnaliseTest::importaOsArquivosAntigosAoMostrar() {
    // Old-format files are written before the manager is rebuilt, so the import happens when the
    // form loads.
    a->escrever(QStringLiteral("analises/correlated_id.txt"), "1 10\n2 13\n");
    a->escrever(QStringLiteral("analises/0/1.ana"), "2\n1 1 2\n2 0 1\n");
    a->escrever(QStringLiteral("analises/0/2.ana"), "1\n2 0 3\n");
    a->escrever(QStringLiteral("analises/0/3.ana"), "3\n1 0 1\n");  // truncated
    // The form is rebuilt too, since it keeps the manager it was created with.
    a->gerenciador = std::make_unique<BGerenciadorAnalises>(*a->dados, a->pasta());
    form = std::make_unique<TFormAbrirAnalise>(*a->gerenciador, *a->dados);
    form->carregar(0, a->calvindo());
    QCOMPARE(textos(*form->ListViewRepertorizacoes), (QStringList{QStringLiteral("Repertorização 1"), QStringLiteral("Repertorização 2")}));
    const QString corrompido = QDir(a->pasta()).filePath(QStringLiteral("analises/0/3.bak"));
    // Two files are imported, and the truncated one is reported once as corrupt.
    QCOMPARE(a->dialogos.textos(), QStringList{QStringLiteral("Arquivo %1 corrompido.").arg(corrompido)});
    QCOMPARE(QDir(QDir(a->pasta()).filePath(QStringLiteral("analises/0"))).entryList(QDir::Files, QDir::Name),
             (QStringList{"1.bak", "2.bak", "3.ana"}));
    form->ListViewRepertorizacoes->setCurrentRow(0);
    QCOMPARE(textos(*form->ListBoxSintomas), (QStringList{QStringLiteral("[Mind] FEAR"), QStringLiteral("[Head] PAIN")}));
}

void TFormAbrirAnaliseTest::abrirDevolveAAnaliseEscolhidaCancelarNenhuma() {
    a->dados->GravaRepertorizacao({0, 0, 1, "Um", {{10, false, 1.0}}});
    a->dados->GravaRepertorizacao({0, 0, 1, "Dois", {{13, true, 4.0}}});
    // The handler runs when the dialog opens modally. executar then returns the analysis chosen
    // with Abrir, or null after Cancelar.
    a->responder(QStringLiteral("FormAbrirAnalise"), [](QDialog& d) {
        auto& f = static_cast<TFormAbrirAnalise&>(d);
        f.ListViewRepertorizacoes->setCurrentRow(1);
        QTest::mouseClick(f.ButtonAbrir, Qt::LeftButton);
    });
    const BRepertorizacao* escolhida = form->executar(0, a->calvindo());
    QVERIFY(escolhida != nullptr);
    QCOMPARE(escolhida->getNome(), std::string("Dois"));
    QCOMPARE(AnalisesDeTeste::escolhas(*escolhida), (std::vector<AnalisesDeTeste::Escolha>{{13, true, 4.0}}));

    a->responder(QStringLiteral("FormAbrirAnalise"), [](QDialog& d) {
        auto& f = static_cast<TFormAbrirAnalise&>(d);
        f.ListViewRepertorizacoes->setCurrentRow(1);
        QTest::mouseClick(f.ButtonCancelar, Qt::LeftButton);
    });
    QCOMPARE(form->executar(0, a->calvindo()), nullptr);
    // "Abrir" needs a choice: Enter with nothing selected does not end the dialog.
    a->responder(QStringLiteral("FormAbrirAnalise"), [](QDialog& d) {
        QTest::keyClick(static_cast<TFormAbrirAnalise&>(d).ListViewRepertorizacoes, Qt::Key_Return);
    });
    QCOMPARE(form->executar(0, a->calvindo()), nullptr);
}

void TFormAbrirAnaliseTest::f2RenomeiaASelecionada() {
    a->dados->GravaRepertorizacao({0, 0, 1, "Um", {{10, false, 1.0}}});
    a->dados->GravaRepertorizacao({0, 0, 1, "Dois", {}});
    QCOMPARE(form->ActionRenomear->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(form->ActionRenomear->text(), QStringLiteral("Renomear"));
    // The action is attached to the list, so F2 acts while the list has focus.
    QVERIFY(form->ListViewRepertorizacoes->actions().contains(form->ActionRenomear));

    // Nothing selected: F2 does nothing.
    form->carregar(0, a->calvindo());
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->ListViewRepertorizacoes->setFocus();
    // With nothing selected F2 opens no dialog at all.
    QTest::keyClick(form->ListViewRepertorizacoes, Qt::Key_F2);
    QVERIFY(a->modais.isEmpty());

    // The first name is already used, so an error is shown and the dialog stays open. The second
    // name is then accepted.
    a->responder(QStringLiteral("FormRenomearRepertorizacao"), [](QDialog& d) {
        auto& f = static_cast<TFormRenomearRepertorizacao&>(d);
        f.textInput->setText(QStringLiteral("Dois"));
        QTest::mouseClick(f.renomearButton(), Qt::LeftButton);
        f.textInput->setText(QStringLiteral("Um, revisto"));
        QTest::mouseClick(f.renomearButton(), Qt::LeftButton);
    });
    form->ListViewRepertorizacoes->setCurrentRow(0);
    QTest::keyClick(form->ListViewRepertorizacoes, Qt::Key_F2);
    QCOMPARE(a->modais, QStringList{QStringLiteral("FormRenomearRepertorizacao")});
    QCOMPARE(a->dialogos.textos(), QStringList{QStringLiteral("nome [Dois] já existe!")});
    // The renamed row keeps its place in the list, and the new title is written to the data.
    QCOMPARE(textos(*form->ListViewRepertorizacoes), (QStringList{QStringLiteral("Um, revisto"), QStringLiteral("Dois")}));
    QCOMPARE(a->dados->CarregaRepertorizacoes(0, 1)[0].titulo, std::string("Um, revisto"));
    // The renamed analysis can still be opened.
    QVERIFY(form->analiseSelecionada() != nullptr);
    QCOMPARE(form->analiseSelecionada()->getNome(), std::string("Um, revisto"));
}

void TFormAbrirAnaliseTest::delExcluiDepoisDaConfirmacao() {
    a->dados->GravaRepertorizacao({0, 0, 1, "Um", {{10, false, 1.0}}});
    a->dados->GravaRepertorizacao({0, 0, 1, "Dois", {{13, false, 1.0}}});
    QCOMPARE(form->ActionExcluir->shortcut(), QKeySequence(Qt::Key_Delete));
    QCOMPARE(form->ActionExcluir->text(), QStringLiteral("Excluir"));

    // The answer is captured by reference, so changing resposta later changes what the next
    // question gets.
    QMessageBox::StandardButton resposta = QMessageBox::No;
    a->dialogos.responderMensagem = [&](const RegistroDialogos::Mensagem&) { return resposta; };
    mostrarESelecionar(0, 0);
    // Del asks once with Yes and No buttons; after No, both analyses remain in the data and in the
    // list.
    QTest::keyClick(form->ListViewRepertorizacoes, Qt::Key_Delete);
    QCOMPARE(a->dialogos.mensagens.size(), std::size_t{1});
    const RegistroDialogos::Mensagem pergunta = a->dialogos.mensagens.front();
    QCOMPARE(pergunta.texto, QStringLiteral("Tem certeza que deseja excluir a repertorização?"));
    QCOMPARE(pergunta.titulo, QStringLiteral("Confirmar exclusão de repertorização"));
    QCOMPARE(pergunta.botoes, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(a->salvas(0), 2);
    QCOMPARE(form->ListViewRepertorizacoes->count(), 2);

    resposta = QMessageBox::Yes;
    // After Yes the row and its data are gone, the selection is cleared and Abrir and Excluir are
    // disabled again.
    QTest::keyClick(form->ListViewRepertorizacoes, Qt::Key_Delete);
    QCOMPARE(textos(*form->ListViewRepertorizacoes), QStringList{QStringLiteral("Dois")});
    QCOMPARE(a->dados->CarregaRepertorizacoes(0, 1)[0].titulo, std::string("Dois"));
    QVERIFY(form->ListViewRepertorizacoes->selectedItems().isEmpty());
    QCOMPARE(form->ListBoxSintomas->count(), 0);
    QVERIFY(!form->ButtonAbrir->isEnabled());
    QVERIFY(!form->ActionExcluir->isEnabled());

    // An item whose analysis is gone (removed meanwhile) cannot be deleted.
    auto* orfao = new QListWidgetItem(QStringLiteral("Removida"), form->ListViewRepertorizacoes);
    orfao->setData(Qt::UserRole, 99);
    form->ListViewRepertorizacoes->setCurrentItem(orfao);
    a->dialogos.mensagens.clear();
    // The question is still asked, then the delete fails with an error message and the one
    // remaining analysis is kept.
    QTest::keyClick(form->ListViewRepertorizacoes, Qt::Key_Delete);
    QCOMPARE(a->dialogos.textos(), (QStringList{QStringLiteral("Tem certeza que deseja excluir a repertorização?"),
                                                QStringLiteral("Erro ao excluir repertorização.")}));
    QCOMPARE(a->salvas(0), 1);
}

REGISTRAR_TESTE(TFormAbrirAnaliseTest);

#include "TFormAbrirAnaliseTest.moc"
