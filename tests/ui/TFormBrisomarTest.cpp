// The main window: title, mode switches, the clinical-record mode, the patient commands and
// the analysis results page.

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QWebEngineView>

#include <fstream>

#include "ProgramaDeTeste.h"
#include "analysis/BInterfaceSintomas.h"
#include "analysis/BItemAnalise.h"
#include "model/BMedicamento.h"
#include "model/BRepertorio.h"
#include "EsperaNavegador.h"
#include "RegistroTestes.h"
#include "ui/TAbaResultados.h"
#include "ui/TFormBrisomar.h"
#include "ui/TPaginaRepertorizacao.h"
#include "ui/TNavegador.h"
#include "ui/TPrograma.h"

// Each test gets a fresh program and clinical record from init, and cleanup destroys them
// afterwards.
class TFormBrisomarTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void tituloConformePaciente_data();
    void tituloConformePaciente();
    void trocaDeModo_data();
    void trocaDeModo();
    void modoFichaClinicaEnviaRemediosUmaVez();
    void abrirEFecharPaciente();
    void paginaAnaliseNaAbaResultados();

private:
    // Gives null when the window has no action of that name, so a bad name fails at the call that
    // uses the result.
    QAction* acao(const char* nome) { return janela->findChild<QAction*>(QLatin1String(nome)); }
    TAbaResultados* resultados() { return &janela->paginaRepertorizacao().abaResultados(); }
    // The object name of the page currently shown in the PanelModos stack, which is how each mode
    // is identified.
    QString painelNaFrente() {
        return janela->findChild<QStackedWidget*>(QStringLiteral("PanelModos"))->currentWidget()->objectName();
    }

    // teste owns the program and its window, and ficha owns the record that the window is given as
    // a pointer.
    std::unique_ptr<ProgramaDeTeste> teste;
    std::unique_ptr<FichaFalsa> ficha;
    // Set by init and left dangling once cleanup resets teste; each test reads it only after init.
    TFormBrisomar* janela = nullptr;
};

void TFormBrisomarTest::init() {
    teste = std::make_unique<ProgramaDeTeste>();
    QVERIFY(teste->iniciar());
    janela = teste->programa().formBrisomar();
    ficha = std::make_unique<FichaFalsa>();
    janela->definirFichaClinica(ficha.get());
}

void TFormBrisomarTest::cleanup() {
    // The program is destroyed before the record it points to, so the window never holds a pointer
    // to a freed record.
    teste.reset();
    ficha.reset();
}

// The name is stored as single bytes. The third row's bytes E7 and E3 must show as ç and ã in the
// title, so the window decodes the name as Latin-1. An empty name means no patient is open.
void TFormBrisomarTest::tituloConformePaciente_data() {
    QTest::addColumn<QByteArray>("nome");
    QTest::addColumn<QString>("titulo");
    QTest::newRow("sem paciente") << QByteArray() << QStringLiteral("Calvindo");
    QTest::newRow("Maria") << QByteArray("Maria") << QStringLiteral("Calvindo - [Maria]");
    QTest::newRow("nome com acento") << QByteArray("Concei\xe7\xe3o") << QStringLiteral("Calvindo - [Conceição]");
}

void TFormBrisomarTest::tituloConformePaciente() {
    QFETCH(QByteArray, nome);
    QFETCH(QString, titulo);
    // Only the name is set. AtualizarTitulo then has to derive both the title and the enabled
    // commands from it.
    ficha->nome = nome.toStdString();
    janela->AtualizarTitulo();
    QCOMPARE(janela->windowTitle(), titulo);
    // The three clinical commands must be enabled exactly when a patient name is present.
    for (const char* clinica : {"ActionFerramentasFichaClinica", "ActionImprimirReceituario", "ActionImprimirRecibo"})
        QCOMPARE(acao(clinica)->isEnabled(), !nome.isEmpty());
    // The case summary only with the clinical record in front.
    QVERIFY(!acao("ActionClienteImprimirSumario")->isEnabled());
    QVERIFY(!acao("ActionClienteSalvarSumarioPdf")->isEnabled());
}

// Columns: the action to trigger, the panel that must then be in front, and the only mode button
// that must be checked.
void TFormBrisomarTest::trocaDeModo_data() {
    QTest::addColumn<QString>("acao");
    QTest::addColumn<QString>("painel");
    QTest::addColumn<QString>("botao");
    QTest::newRow("materia medica") << "ActionFerramentasMateriaMedica" << "PanelMateriaMedica" << "ToolButtonMateriaMedica";
    QTest::newRow("busca") << "ActionFerramentasBusca" << "PanelBusca" << "ToolButtonBusca";
    QTest::newRow("ficha clinica") << "ActionFerramentasFichaClinica" << "PanelFichaClinica" << "ToolButtonFichaClinica";
    QTest::newRow("repertorizacao") << "ActionFerramentasRepertorizacao" << "PanelRepertorizacao"
                                    << "ToolButtonRepertorizacao";
}

void TFormBrisomarTest::trocaDeModo() {
    QFETCH(QString, acao);
    QFETCH(QString, painel);
    QFETCH(QString, botao);
    // A patient is open, so every mode can be reached and "Imprimir sumário" starts enabled.
    ficha->nome = "Maria";
    janela->AtualizarTitulo();
    // Repertorização is the mode shown at start, so the window first moves to Busca to make that
    // row a real switch.
    if (painel == QLatin1String("PanelRepertorizacao")) janela->ModoBusca();

    janela->findChild<QAction*>(acao)->trigger();
    QCOMPARE(painelNaFrente(), painel);
    // Matches only the four mode buttons by exact name, and exactly the row's button must be
    // checked.
    for (QToolButton* b : janela->findChildren<QToolButton*>(QRegularExpression("^ToolButton(FichaClinica|Repertorizacao|MateriaMedica|Busca)$")))
        QCOMPARE(b->isChecked(), b->objectName() == botao);
    QVERIFY(janela->findChild<QAction*>(acao)->isChecked());
    // The case summary's two commands: with the open patient's record in front, and they reach it.
    const bool ficha = painel == QLatin1String("PanelFichaClinica");
    for (const char* sumario : {"ActionClienteImprimirSumario", "ActionClienteSalvarSumarioPdf"}) {
        QCOMPARE(this->acao(sumario)->isEnabled(), ficha);
        // Triggering a disabled QAction does nothing, so the counters stay at 0 in every mode
        // except the clinical record.
        this->acao(sumario)->trigger();
    }
    QCOMPARE(this->ficha->sumariosImpressos, ficha ? 1 : 0);
    QCOMPARE(this->ficha->sumariosEmPdf, ficha ? 1 : 0);
}

void TFormBrisomarTest::modoFichaClinicaEnviaRemediosUmaVez() {
    ficha->nome = "Maria";
    // The options dialog opened by the reminder: the doctor fills in the address.
    teste->dialogos.responderModal = [](QDialog& dialogo) {
        dialogo.findChild<QLineEdit*>(QStringLiteral("EditConsultorio"))->setText(QStringLiteral("Rua A, 1"));
    };
    janela->ModoFichaClinica();
    // Showing the mode places the record's form inside PanelFichaClinica and makes it visible.
    QCOMPARE(ficha->formulario()->parentWidget()->objectName(), QStringLiteral("PanelFichaClinica"));
    QVERIFY(!ficha->formulario()->isHidden());
    // Sorted by abbreviation; Cicuta is an equivalent of Conium and shows its abbreviation.
    QCOMPARE(ficha->listasRemedios, std::vector<std::string>{"\nAcon.\nBell.\nCon.\n"});
    QCOMPARE(ficha->selecoesRemedios, 1);
    // The doctor's address is empty: the reminder to fill in the doctor's data.
    QCOMPARE(teste->dialogos.textos(),
             QStringList{QStringLiteral("Alguns dados do médico devem ser preenchidos.\nPara modificar posteriormente "
                                        "estes dados acesse Ferramentas|Opções")});
    QCOMPARE(teste->dialogos.modais, QStringList{QStringLiteral("FormOpcoes")});

    // Leaving the mode and coming back checks what happens once and what happens at every showing.
    janela->ModoRepertorizacao();
    janela->ModoFichaClinica();
    QCOMPARE(ficha->listasRemedios.size(), std::size_t{1});
    // The list goes once; the remedies are selected again at every showing.
    QCOMPARE(ficha->selecoesRemedios, 2);
    // The address is filled in: no reminder any more.
    QCOMPARE(teste->dialogos.mensagens.size(), std::size_t{1});
    QCOMPARE(teste->dialogos.modais.size(), 1);
    QCOMPARE(janela->windowTitle(), QStringLiteral("Calvindo - [Maria]"));
}

void TFormBrisomarTest::abrirEFecharPaciente() {
    // The record opens its default patient, "Maria", and the window switches to the record,
    // updates the title and enables the patient commands.
    acao("ActionClienteAbrir")->trigger();
    QCOMPARE(painelNaFrente(), QStringLiteral("PanelFichaClinica"));
    QCOMPARE(janela->windowTitle(), QStringLiteral("Calvindo - [Maria]"));
    QVERIFY(acao("ActionClienteFechar")->isEnabled());
    QVERIFY(acao("ActionClienteRemover")->isEnabled());

    auto* rubricas = janela->findChild<QTabWidget*>(QStringLiteral("PageControlRubricas"));
    // Moves the rubric tabs to index 1 before closing; after closing they must show
    // TabSheetCaracteristicas.
    rubricas->setCurrentIndex(1);
    acao("ActionClienteFechar")->trigger();
    // Closing goes through the record once, sends the window back to repertorização and disables
    // every command that needs a patient.
    QCOMPARE(ficha->fichasFechadas, 1);
    QCOMPARE(janela->windowTitle(), QStringLiteral("Calvindo"));
    QCOMPARE(painelNaFrente(), QStringLiteral("PanelRepertorizacao"));
    QCOMPARE(rubricas->currentWidget()->objectName(), QStringLiteral("TabSheetCaracteristicas"));
    QVERIFY(!acao("ActionClienteFechar")->isEnabled());
    QVERIFY(!acao("ActionClienteRemover")->isEnabled());
    QVERIFY(!acao("ActionFerramentasFichaClinica")->isEnabled());

    // An open dialog that the user cancels changes nothing.
    ficha->nomeAoAbrir.clear();
    acao("ActionClienteAbrir")->trigger();
    QCOMPARE(painelNaFrente(), QStringLiteral("PanelRepertorizacao"));
    QVERIFY(!acao("ActionClienteFechar")->isEnabled());
}

void TFormBrisomarTest::paginaAnaliseNaAbaResultados() {
    // An older page is replaced by the generated one (Windows-1252 without a charset).
    const QString caminho = resultados()->caminhoPaginaAnalise();
    QCOMPARE(caminho, QString::fromStdString((teste->pasta().pasta() / "html" / "analise.html").string()));
    // Written in binary so the bytes on disk are exactly the old page, with no line-end
    // translation.
    std::ofstream(caminho.toStdString(), std::ios::binary) << "<html><body><h1>Antiga</h1></body></html>";

    auto* navegador = janela->findChild<TNavegador*>(QStringLiteral("CppWebBrowserResultados"));
    // The spy is connected before the page is generated, so a fast loadFinished is not missed.
    QSignalSpy carregada(navegador, &QWebEngineView::loadFinished);
    resultados()->GerarPaginaAnalise();
    auto* rubricas = janela->findChild<QTabWidget*>(QStringLiteral("PageControlRubricas"));
    auto* abaResultados = janela->findChild<QWidget*>(QStringLiteral("TabSheetResultados"));
    // Generating the page must make the results tab visible and bring it to the front.
    QVERIFY(rubricas->isTabVisible(rubricas->indexOf(abaResultados)));
    QCOMPARE(rubricas->currentWidget(), abaResultados);
    // Waits up to 20 seconds for the web view; the first argument of the first signal is the
    // load's success flag.
    QVERIFY(carregada.wait(20000));
    QCOMPARE(carregada.front().front().toBool(), true);
    QCOMPARE(navegador->url(), QUrl::fromLocalFile(caminho));
    // The page must be the freshly generated analysis, not the old "Antiga" page written above.
    const QString texto = textoPagina(*navegador);
    QVERIFY2(texto.startsWith(QStringLiteral("Análise dos sintomas")), qPrintable(texto));
    QVERIFY2(texto.contains(QStringLiteral("Sintoma analisado")), qPrintable(texto));

    // The result follows the order combo without a new analysis.
    BRepertorizacao& repertorizacao = teste->programa().interfaceSintomas().obterRepertorizacao();
    repertorizacao.adicionarSintoma(repertorizacao.getRepertorio()->sintomaPorId(10));  // Acon. 1, Bell. 3, Con. 3
    repertorizacao.analisar();
    auto* ordenar = janela->findChild<QComboBox*>(QStringLiteral("ComboBoxOrdenar"));
    // Reads the abbreviation of the remedy ranked first in the repertorização's current result.
    auto primeiro = [&] { return repertorizacao.resultado(0)->getMedicamento().getAbreviatura(); };
    // With the same analysis, order 2 puts Acon. first and order 0 puts Bell. first, ahead of Con.
    // with the same score. GerarPaginaAnalise therefore re-sorts the result by the combo without a
    // new analisar.
    ordenar->setCurrentIndex(2);
    resultados()->GerarPaginaAnalise();
    QCOMPARE(primeiro(), std::string("Acon."));
    ordenar->setCurrentIndex(0);
    resultados()->GerarPaginaAnalise();
    QCOMPARE(primeiro(), std::string("Bell."));

    // The number of rows: 20 at start; an empty text means all rows.
    QCOMPARE(resultados()->linhasPaginaAnalise(), std::optional<int>(20));
    auto* linhas = janela->findChild<QSpinBox*>(QStringLiteral("CSpinEditNumItens"));
    // The line edit inside the spin box is reached with findChild, and clearing it leaves the
    // value text empty.
    linhas->findChild<QLineEdit*>()->clear();
    QCOMPARE(resultados()->linhasPaginaAnalise(), std::nullopt);
}

REGISTRAR_TESTE(TFormBrisomarTest);
#include "TFormBrisomarTest.moc"
