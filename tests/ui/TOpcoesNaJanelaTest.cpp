// The options in the whole program: a change of language rebuilds the repertory page and keeps
// the case, a change of naming or of the doctor's data rebuilds nothing, a repertory switch asks
// before closing the case, the doctor's data is asked for at every showing of the clinical record
// while it is missing, and the new values reach the settings at exit.

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "ProgramaDeTeste.h"
#include "RegistroTestes.h"
#include "analysis/BInterfaceSintomas.h"
#include "model/BNoSintoma.h"
#include "model/BRepertorio.h"
#include "model/BSintoma.h"
#include "settings/BConfiguracoes.h"
#include "records/TDataModuleClientes.h"
#include "ui/TFormBrisomar.h"
#include "ui/TFormGravarAnalseButtonSave.h"
#include "ui/TFormOpcoes.h"
#include "ui/TPaginaRepertorizacao.h"
#include "ui/TPrograma.h"

namespace {

// Reads the whole file as raw bytes, with no text decoding. If the file cannot be opened, both
// iterators meet at once and the result is empty.
std::string lerArquivo(const std::filesystem::path& caminho) {
    std::ifstream entrada(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}

// Tree nodes keep their symptom's address as a quintptr under Qt::UserRole in column 0; this turns
// it back into a pointer.
const BSintoma* sintomaDoNo(const QTreeWidgetItem* no) {
    return reinterpret_cast<const BSintoma*>(no->data(0, Qt::UserRole).value<quintptr>());
}

// A node counts as marked when UserRole + 2 holds 1. The tests use this to check that symptoms
// already in the case are flagged in the tree.
bool marcado(const QTreeWidgetItem* no) { return no->data(0, Qt::UserRole + 2).toInt() == 1; }

// Finds a radio button of the dialog by object name and clicks it, which emits the same signals a
// user's click would.
void clicar(QDialog& dialogo, const char* opcao) { dialogo.findChild<QRadioButton*>(QLatin1String(opcao))->click(); }

// Sets the field's text directly, as if the user had typed it, before the dialog's OK is pressed.
void editar(QDialog& dialogo, const char* campo, const QString& texto) {
    dialogo.findChild<QLineEdit*>(QLatin1String(campo))->setText(texto);
}

}  // namespace

// The user's answer in a dialog.
using Resposta = std::function<void(QDialog&)>;
// Registering the type lets Resposta be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Resposta)

class TOpcoesNaJanelaTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void idiomaRefazAPaginaEGuardaOCaso();
    void soOIdiomaRefazAPagina_data();
    void soOIdiomaRefazAPagina();
    void trocaDeRepertorioPerguntaAntes_data();
    void trocaDeRepertorioPerguntaAntes();
    void dadosDoMedicoPedidosACadaFicha();
    void opcoesGravadasAoSair();

private:
    // Looks up a child of the main window by object name. A missing name stops the whole run with
    // qFatal, because callers use the pointer at once.
    template <typename T>
    T* filho(const char* nome) const {
        T* w = janela->findChild<T*>(QLatin1String(nome));
        if (w == nullptr) qFatal("sem %s", nome);
        return w;
    }
    // The visible tree is the current page of the stacked widget. A language change or a repertory
    // switch replaces that widget, which the tests detect through a QPointer.
    QTreeWidget* arvore() const {
        return qobject_cast<QTreeWidget*>(filho<QStackedWidget>("PanelArvoresRubricas")->currentWidget());
    }
    // Asked through the running program on every call, because a repertory switch replaces the
    // active repertory.
    BRepertorio& repertorio() const { return teste->programa().interfaceSintomas().repertorioAtivo(); }
    // The node of a symptom among the children of pai (the roots when null).
    QTreeWidgetItem* no(int id, QTreeWidgetItem* pai = nullptr) const;
    // Shows the symptom on the repertory page and presses the add button, so the symptom is listed
    // in the case the way a user would list it.
    void adicionar(int id);
    // The results tab stays hidden until an analysis has run, so the tab's visibility, not the
    // current tab, tells whether results exist.
    bool resultadosVisiveis() const {
        auto* abas = filho<QTabWidget>("PageControlRubricas");
        return abas->isTabVisible(abas->indexOf(filho<QWidget>("TabSheetResultados")));
    }
    QStringList textosAnalise() const;
    // "&Opções..." with the user's answer in the dialog, ended with OK.
    void opcoes(const Resposta& resposta);

    std::unique_ptr<ProgramaDeTeste> teste;
    std::unique_ptr<FichaFalsa> ficha;
    TFormBrisomar* janela = nullptr;
};

void TOpcoesNaJanelaTest::init() {
    // The texts a run starts with: a language left by an earlier test would order the chapters.
    BNoSintoma::definirIdiomaPortugues(false);
    // iniciar starts the whole program with its own folder and settings, and it fails the test
    // when startup does not succeed.
    teste = std::make_unique<ProgramaDeTeste>();
    QVERIFY(teste->iniciar());
    janela = teste->programa().formBrisomar();
    ficha = std::make_unique<FichaFalsa>();
    // The fake clinical record is installed before any test switches to the clinical-record mode.
    janela->definirFichaClinica(ficha.get());
}

void TOpcoesNaJanelaTest::cleanup() {
    // The program is destroyed before the fake record whose pointer it holds.
    teste.reset();
    ficha.reset();
    // Restores the global language flag so the next test starts in English, as init expects.
    BNoSintoma::definirIdiomaPortugues(false);
}

// Searches only the direct children of pai (or the roots), not deeper levels, and returns null
// when no child has that ID.
QTreeWidgetItem* TOpcoesNaJanelaTest::no(int id, QTreeWidgetItem* pai) const {
    QTreeWidgetItem* raiz = pai != nullptr ? pai : arvore()->invisibleRootItem();
    for (int i = 0; i < raiz->childCount(); ++i)
        if (sintomaDoNo(raiz->child(i))->getId() == id) return raiz->child(i);
    return nullptr;
}

void TOpcoesNaJanelaTest::adicionar(int id) {
    janela->MostrarSintoma(*repertorio().sintomaPorId(id));
    filho<QPushButton>("ButtonAdicionaSintoma")->click();
}

// Each top-level row of the case list becomes "column 0 | column 1", that is, the chapter and the
// symptom text, in list order.
QStringList TOpcoesNaJanelaTest::textosAnalise() const {
    QStringList textos;
    auto* lista = filho<QTreeWidget>("ListViewSintomas");
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        textos << lista->topLevelItem(i)->text(0) + QStringLiteral(" | ") + lista->topLevelItem(i)->text(1);
    return textos;
}

// The answer is installed before the action fires, so it runs while the options dialog is modal,
// and it always ends with OK so the changes are applied. The hook is cleared afterwards so later
// modal dialogs are not answered the same way.
void TOpcoesNaJanelaTest::opcoes(const Resposta& resposta) {
    teste->dialogos.responderModal = [resposta](QDialog& dialogo) {
        resposta(dialogo);
        static_cast<TFormOpcoes&>(dialogo).ButtonOK->click();
    };
    filho<QAction>("ActionFerramentasOpcoes")->trigger();
    teste->dialogos.responderModal = nullptr;
}

void TOpcoesNaJanelaTest::idiomaRefazAPaginaEGuardaOCaso() {
    // The case: MIND, FEAR and MIND, FEAR, night listed and analysed; the results in front, the
    // node of "night" selected.
    adicionar(10);
    // Symptom 11 is a child of 10, as the tree checks below show, so the case holds a rubric and
    // its sub-rubric.
    adicionar(11);
    // Analysing writes html/analise.html in the program's folder and brings the results tab to the
    // front.
    filho<QPushButton>("ButtonAnalisar")->click();
    auto* abas = filho<QTabWidget>("PageControlRubricas");
    QCOMPARE(abas->currentWidget()->objectName(), QStringLiteral("TabSheetResultados"));
    const std::filesystem::path pagina = teste->pasta().pasta() / "html" / "analise.html";
    QVERIFY(lerArquivo(pagina).find("[Mind] FEAR, night") != std::string::npos);
    // A QPointer becomes null when its widget is deleted, so it shows below whether the tree was
    // rebuilt.
    QPointer<QTreeWidget> arvoreAntes = arvore();

    opcoes([](QDialog& d) { clicar(d, "RadioButtonPortugues"); });
    QCOMPARE(teste->programa().configuracoes().opcoes().getIdiomaRepertorizacao(), BRegistroOpcoes::kIdiomaPortugues);
    // The language change deleted the old tree widget.
    QVERIFY(arvoreAntes.isNull());
    auto* capitulos = filho<QComboBox>("ComboBoxTiposSintomas");
    QCOMPARE(capitulos->itemText(0), QStringLiteral("Cabeça"));
    QCOMPARE(capitulos->itemText(1), QStringLiteral("Ânimo"));
    // The current chapter stays the one of the shown symptom, now under its Portuguese name.
    QCOMPARE(capitulos->currentText(), QStringLiteral("Ânimo"));
    // The rebuilt tree: the same node selected, the listed symptoms marked again.
    QTreeWidgetItem* medo = no(10);
    QVERIFY(medo != nullptr);
    QCOMPARE(medo->text(0), QStringLiteral("MEDO"));
    QVERIFY(marcado(medo));
    QTreeWidgetItem* noite = no(11, medo);
    QVERIFY(noite != nullptr);
    QCOMPARE(noite->text(0), QStringLiteral("noite"));
    QVERIFY(marcado(noite));
    // The rebuilt tree selects the same symptom, 11, that was current before the change.
    QCOMPARE(arvore()->currentItem(), noite);
    // Symptom 12 under "noite" was never listed, so it must stay unmarked; the mark is not passed
    // down from a marked parent.
    QVERIFY(!marcado(no(12, noite)));
    // The list and the results in the new language; the results stay in front.
    QCOMPARE(textosAnalise(), (QStringList{QStringLiteral("Ânimo | MEDO"), QStringLiteral("Ânimo | MEDO, noite")}));
    QCOMPARE(abas->currentWidget()->objectName(), QStringLiteral("TabSheetResultados"));
    QVERIFY(resultadosVisiveis());
    const std::string resultados = lerArquivo(pagina);
    QVERIFY(resultados.find("[\xc2nimo] MEDO, noite") != std::string::npos);
    // The results page is written again from scratch, with no English chapter name left in it.
    QVERIFY(resultados.find("[Mind]") == std::string::npos);
    // Back on "Repertório", the same symptom in the new language.
    abas->setCurrentWidget(filho<QWidget>("TabSheetCaracteristicas"));
    // The symptom shown on the repertory page survives the rebuild.
    QCOMPARE(janela->paginaRepertorizacao().idSintomaMostrado(), 11);
    const QString caracteristicas = filho<QTextEdit>("RichEditCaracteristicasRubrica")->toPlainText();
    // The characteristics show the rubric in both languages, the active one first.
    QVERIFY2(caracteristicas.startsWith(QStringLiteral("[Ânimo] MEDO, noite\n[Mind] FEAR, night")),
             qPrintable(caracteristicas));

    // Back to English with "Repertório" in front: shown again at once.
    opcoes([](QDialog& d) { clicar(d, "RadioButtonIngles"); });
    // With the repertory tab in front, the text is refreshed at once, without switching tabs.
    QVERIFY2(filho<QTextEdit>("RichEditCaracteristicasRubrica")->toPlainText().startsWith(QStringLiteral("[Mind] FEAR, night\n")),
             qPrintable(filho<QTextEdit>("RichEditCaracteristicasRubrica")->toPlainText()));
    QCOMPARE(abas->currentWidget()->objectName(), QStringLiteral("TabSheetCaracteristicas"));
    QCOMPARE(capitulos->currentText(), QStringLiteral("Mind"));
    QVERIFY(marcado(no(10)));
    QCOMPARE(textosAnalise(), (QStringList{QStringLiteral("Mind | FEAR"), QStringLiteral("Mind | FEAR, night")}));
    // Neither change raised a message box.
    QVERIFY(teste->dialogos.mensagens.empty());
}

void TOpcoesNaJanelaTest::soOIdiomaRefazAPagina_data() {
    QTest::addColumn<Resposta>("resposta");
    QTest::addColumn<bool>("refeita");
    QTest::addColumn<int>("sinaisIdioma");
    QTest::addColumn<int>("sinaisNomenclatura");
    // Each row gives the dialog answer, whether the tree widget is rebuilt, and how many
    // idiomaMudou and nomenclaturaMudou signals are expected. Editing only a doctor's field
    // changes no page.
    QTest::newRow("telefone") << Resposta([](QDialog& d) { editar(d, "EditTelefones", QStringLiteral("5555-1234")); })
                              << false << 0 << 0;
    // OK with no change emits no signal and rebuilds nothing.
    QTest::newRow("nada") << Resposta([](QDialog&) {}) << false << 0 << 0;
    // Latin names at start: Portuguese names are a change.
    QTest::newRow("nomenclatura") << Resposta([](QDialog& d) {
        clicar(d, "RadioButtonNome");
        // Changing the naming must emit only nomenclaturaMudou and leave the tree widget and its
        // selection as they were.
        d.findChild<QComboBox*>(QStringLiteral("ComboBoxIdiomaMedicamentos"))->setCurrentIndex(2);
    }) << false << 0 << 1;
    QTest::newRow("idioma") << Resposta([](QDialog& d) { clicar(d, "RadioButtonPortugues"); }) << true << 1 << 0;
}

void TOpcoesNaJanelaTest::soOIdiomaRefazAPagina() {
    QFETCH(Resposta, resposta);
    QFETCH(bool, refeita);
    QFETCH(int, sinaisIdioma);
    QFETCH(int, sinaisNomenclatura);
    adicionar(10);
    // Symptom 13 is shown but not listed, so the test can check that the shown symptom and the
    // case are kept apart and both survive.
    janela->MostrarSintoma(*repertorio().sintomaPorId(13));
    QPointer<QTreeWidget> arvoreAntes = arvore();
    QTreeWidgetItem* selecionadoAntes = arvore()->currentItem();
    QSignalSpy idioma(janela, &TFormBrisomar::idiomaMudou);
    QSignalSpy nomenclatura(janela, &TFormBrisomar::nomenclaturaMudou);
    QSignalSpy repertorioMudou(janela, &TFormBrisomar::repertorioMudou);

    opcoes(resposta);
    // Only the options dialog opened, with no confirmation or other modal dialog.
    QCOMPARE(teste->dialogos.modais, QStringList{QStringLiteral("FormOpcoes")});
    QCOMPARE(idioma.count(), sinaisIdioma);
    QCOMPARE(nomenclatura.count(), sinaisNomenclatura);
    QCOMPARE(repertorioMudou.count(), 0);
    QCOMPARE(arvoreAntes.isNull(), refeita);
    // When the tree is kept, the very same item object stays current.
    if (!refeita) QCOMPARE(arvore()->currentItem(), selecionadoAntes);
    // Whether rebuilt or not, the shown symptom stays 13 and the case keeps its one listed
    // symptom.
    QCOMPARE(janela->paginaRepertorizacao().idSintomaMostrado(), 13);
    QCOMPARE(filho<QTreeWidget>("ListViewSintomas")->topLevelItemCount(), 1);
}

void TOpcoesNaJanelaTest::trocaDeRepertorioPerguntaAntes_data() {
    // sintomas: 0 none listed, 1 listed and not analysed, 2 analysed and not saved.
    // resposta: the answer to the question; titulo: the save dialog's title (null: cancelled).
    QTest::addColumn<int>("sintomas");
    QTest::addColumn<int>("resposta");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<bool>("trocou");
    QTest::addColumn<int>("salvas");
    const QStringList fecha{QStringLiteral("A análise atual será fechada. Deseja trocar de repertório?")};
    const QStringList salvar{QStringLiteral("Salvar a análise atual?")};
    // With nothing listed the switch happens without any question, so the No answer given is never
    // asked for.
    QTest::newRow("sem sintomas, sem pergunta") << 0 << int(QMessageBox::No) << QString() << QStringList() << true << 0;
    // With symptoms listed but not analysed, the question offers Yes and No, and No keeps the
    // repertory and the case.
    QTest::newRow("listados: Nao deixa tudo") << 1 << int(QMessageBox::No) << QString() << fecha << false << 0;
    QTest::newRow("listados: Sim fecha e troca") << 1 << int(QMessageBox::Yes) << QString() << fecha << true << 0;
    // Once analysed, the question is whether to save, and Cancel keeps everything as it was.
    QTest::newRow("analisada: Cancelar deixa tudo")
        << 2 << int(QMessageBox::Cancel) << QString() << salvar << false << 0;
    QTest::newRow("analisada: Nao troca sem salvar") << 2 << int(QMessageBox::No) << QString() << salvar << true << 0;
    // Yes opens the save dialog; the title is entered, the analysis is saved under the old
    // repertory with a success message, and then the switch happens.
    QTest::newRow("analisada: Sim salva e troca")
        << 2 << int(QMessageBox::Yes) << QStringLiteral("Antes da troca")
        << (salvar + QStringList{QStringLiteral("Análise [Antes da troca] gravada com sucesso!")}) << true << 1;
    // A null title makes the save dialog cancel, which also stops the switch.
    QTest::newRow("analisada: Sim e salvar cancelado deixa tudo")
        << 2 << int(QMessageBox::Yes) << QString() << salvar << false << 0;
}

void TOpcoesNaJanelaTest::trocaDeRepertorioPerguntaAntes() {
    QFETCH(int, sintomas);
    QFETCH(int, resposta);
    QFETCH(QString, titulo);
    QFETCH(QStringList, mensagens);
    QFETCH(bool, trocou);
    QFETCH(int, salvas);
    // The code is read before the switch so that saved analyses can be looked up under the old
    // repertory afterwards.
    const int idRepertorio = repertorio().codigo();
    if (sintomas > 0) adicionar(10);
    if (sintomas > 1) {
        filho<QPushButton>("ButtonAnalisar")->click();
        QVERIFY(resultadosVisiveis());
    }
    janela->MostrarSintoma(*repertorio().sintomaPorId(13));
    QPointer<QTreeWidget> arvoreAntes = arvore();
    QMessageBox::StandardButtons botoes;  // of the question, the first message
    teste->dialogos.responderMensagem = [&](const RegistroDialogos::Mensagem& m) {
        // The buttons are kept only while at most one message has been recorded, so the later
        // success message cannot overwrite those of the question.
        if (teste->dialogos.mensagens.size() <= 1) botoes = m.botoes;
        // Every message gets the same answer from the data row.
        return static_cast<QMessageBox::StandardButton>(resposta);
    };
    teste->dialogos.responderModal = [&](QDialog& d) {
        QCOMPARE(d.objectName(), QStringLiteral("FormGravarAnalseButtonSave"));
        auto& f = static_cast<TFormGravarAnalseButtonSave&>(d);
        // A null title sends the click to cancel instead of save.
        f.textInput->setText(titulo);
        QTest::mouseClick(titulo.isNull() ? f.cancelarButton : f.gravarButton(), Qt::LeftButton);
    };
    QSignalSpy repertorioMudou(janela, &TFormBrisomar::repertorioMudou);

    auto* repertorios = filho<QComboBox>("ComboBoxRepertorio");
    const int outro = repertorios->findText(QStringLiteral("Outro"));
    // Setting the index alone does not emit activated, so the test emits it, as a user's choice
    // would, to start the switch.
    repertorios->setCurrentIndex(outro);
    emit repertorios->activated(outro);

    QCOMPARE(teste->dialogos.textos(), mensagens);
    if (sintomas == 1) QCOMPARE(botoes, QMessageBox::Yes | QMessageBox::No);
    if (sintomas == 2) QCOMPARE(botoes, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(teste->dialogos.modais.contains(QStringLiteral("FormGravarAnalseButtonSave")),
             resposta == QMessageBox::Yes && sintomas == 2);
    // The saved analyses are read back under the repertory that was active before the switch.
    const auto gravadas = teste->programa().dataModuleClientes()->CarregaRepertorizacoes(0, idRepertorio);
    QCOMPARE(int(gravadas.size()), salvas);
    if (salvas > 0) QCOMPARE(QString::fromStdString(gravadas.front().titulo), titulo);
    // When no switch happens, the starting repertory must remain in the model, the combo box and
    // the options.
    const QString ativo = trocou ? QStringLiteral("Outro") : QStringLiteral("Calvindo");
    QCOMPARE(QString::fromStdString(repertorio().getNome()), ativo);
    QCOMPARE(repertorios->currentText(), ativo);
    QCOMPARE(QString::fromStdString(teste->programa().configuracoes().opcoes().getRepertorioAtivo()), ativo);
    QCOMPARE(repertorioMudou.count(), trocou ? 1 : 0);
    // The tree is rebuilt only when the repertory really changes.
    QCOMPARE(arvoreAntes.isNull(), trocou);
    // The case stays only when the doctor stays.
    QCOMPARE(filho<QTreeWidget>("ListViewSintomas")->topLevelItemCount(), sintomas > 0 && !trocou ? 1 : 0);
    QCOMPARE(resultadosVisiveis(), sintomas == 2 && !trocou);
    // After a switch nothing is shown, which the page reports as ID 0.
    QCOMPARE(janela->paginaRepertorizacao().idSintomaMostrado(), trocou ? 0 : 13);
    if (sintomas > 0 && !trocou) {
        // Showing symptom 10 again checks that it is still marked as listed when the case is kept.
        janela->MostrarSintoma(*repertorio().sintomaPorId(10));
        QVERIFY(marcado(arvore()->currentItem()));
    }
}

void TOpcoesNaJanelaTest::dadosDoMedicoPedidosACadaFicha() {
    const QString lembrete = QStringLiteral(
        "Alguns dados do médico devem ser preenchidos.\nPara modificar posteriormente estes dados acesse "
        "Ferramentas|Opções");
    // The form is moved to another tab first, so the test can see that the reminder brings the
    // personal-data tab to the front.
    TFormOpcoes& form = *teste->programa().formOpcoes();
    form.PageControlOpcoes->setCurrentIndex(1);
    ficha->nome = "Maria";
    QStringList abasMostradas;
    // Records which tab is in front each time the options dialog is shown, and returns without
    // pressing OK, so the missing data stays missing.
    teste->dialogos.responderModal = [&](QDialog&) {
        abasMostradas << form.PageControlOpcoes->currentWidget()->objectName();
    };
    // Closed without an address: asked again at the next showing.
    janela->ModoFichaClinica();
    janela->ModoRepertorizacao();
    janela->ModoFichaClinica();
    // Two showings of the clinical record give two reminders and two options dialogs.
    QCOMPARE(teste->dialogos.textos(), (QStringList{lembrete, lembrete}));
    QCOMPARE(teste->dialogos.modais, (QStringList{QStringLiteral("FormOpcoes"), QStringLiteral("FormOpcoes")}));
    QCOMPARE(abasMostradas, (QStringList{QStringLiteral("TabSheetDadosPessoais"), QStringLiteral("TabSheetDadosPessoais")}));

    // Filled in (here through the menu): never asked again.
    opcoes([](QDialog& d) { editar(d, "EditConsultorio", QStringLiteral("Rua das Flores, 10")); });
    janela->ModoRepertorizacao();
    janela->ModoFichaClinica();
    // No third reminder is shown; the three modal dialogs are the two from the reminders and the
    // one opened from the menu.
    QCOMPARE(teste->dialogos.mensagens.size(), std::size_t{2});
    QCOMPARE(teste->dialogos.modais.size(), 3);
}

void TOpcoesNaJanelaTest::opcoesGravadasAoSair() {
    opcoes([](QDialog& d) {
        clicar(d, "RadioButtonPortugues");
        clicar(d, "RadioButtonNome");
        d.findChild<QComboBox*>(QStringLiteral("ComboBoxIdiomaMedicamentos"))->setCurrentIndex(2);
        editar(d, "EditConsultorio", QStringLiteral("Consultório São José"));
        editar(d, "EditEspecialidade", QStringLiteral("Homeopatia"));
        editar(d, "EditTelefones", QStringLiteral("(11) 5555-1234"));
        editar(d, "EditEmail", QStringLiteral("ana@exemplo.br"));
    });
    // In memory during the run; in the settings only at exit.
    const QByteArray antes = teste->bytesConfiguracoes();
    janela->close();
    // Closing the main window alone writes nothing to the settings file.
    QCOMPARE(teste->bytesConfiguracoes(), antes);
    // Ending the program writes the options to the settings file read below.
    teste->encerrar();
    {
        // The values are read straight from the INI file, under the keys the program writes.
        QSettings gravado(teste->caminhoConfiguracoes(), QSettings::IniFormat);
        QCOMPARE(gravado.value("Software/Calvindo/Options/repertorizationLanguage").toString(), QStringLiteral("Portuguese"));
        QCOMPARE(gravado.value("Software/Calvindo/Options/materiaMedicaSortOrder").toString(), QStringLiteral("Name"));
        QCOMPARE(gravado.value("Software/Calvindo/Options/materiaMedicaLanguage").toString(), QStringLiteral("Portuguese"));
        QCOMPARE(gravado.value("Software/Calvindo/Doctor/Address").toString(), QStringLiteral("Consultório São José"));
        QCOMPARE(gravado.value("Software/Calvindo/Doctor/Specialty").toString(), QStringLiteral("Homeopatia"));
        QCOMPARE(gravado.value("Software/Calvindo/Doctor/Phone").toString(), QStringLiteral("(11) 5555-1234"));
        QCOMPARE(gravado.value("Software/Calvindo/Doctor/E-mail").toString(), QStringLiteral("ana@exemplo.br"));
    }

    // The next run starts with them.
    BNoSintoma::definirIdiomaPortugues(false);
    // The flag was reset just before, so only the saved options can make the chapters Portuguese
    // in this run.
    QVERIFY(teste->iniciar());
    janela = teste->programa().formBrisomar();
    auto* capitulos = filho<QComboBox>("ComboBoxTiposSintomas");
    // The sample repertory has two chapters, both now listed under their Portuguese names.
    QCOMPARE(capitulos->count(), 2);
    QVERIFY(capitulos->findText(QStringLiteral("Ânimo")) >= 0);
    QVERIFY(capitulos->findText(QStringLiteral("Cabeça")) >= 0);
    TFormOpcoes& form = *teste->programa().formOpcoes();
    // carregar fills the form's fields from the settings that were loaded, before they are
    // checked.
    form.carregar();
    QCOMPARE(form.findChild<QLineEdit*>(QStringLiteral("EditConsultorio"))->text(), QStringLiteral("Consultório São José"));
    QVERIFY(form.findChild<QRadioButton*>(QStringLiteral("RadioButtonPortugues"))->isChecked());
    QVERIFY(form.findChild<QRadioButton*>(QStringLiteral("RadioButtonNome"))->isChecked());
    QCOMPARE(form.findChild<QComboBox*>(QStringLiteral("ComboBoxIdiomaMedicamentos"))->currentIndex(), 2);
}

REGISTRAR_TESTE(TOpcoesNaJanelaTest);
#include "TOpcoesNaJanelaTest.moc"
