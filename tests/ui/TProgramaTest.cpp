// Start-up and shut-down of a run: the main window on a program folder, the opening screen and
// tips as the options ask, start-up failures, and the settings written back once at the end.

#include <filesystem>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QSettings>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "ProgramaDeTeste.h"
#include "RegistroTestes.h"
#include "ui/TFormBrisomar.h"
#include "ui/TPrograma.h"

namespace fs = std::filesystem;

class TProgramaTest : public QObject {
    Q_OBJECT
private slots:
    void iniciaNaRepertorizacaoEFechaComLembrete();
    void aberturaEDicasConformeOpcoes_data();
    void aberturaEDicasConformeOpcoes();
    void falhaDeInicioMostraMensagemESai_data();
    void falhaDeInicioMostraMensagemESai();
    void repertorioSemCapitulosAvisaEContinua();
    void configuracoesGravadasSoAoFim();
};

// With the fixture's default options the start shows no modal dialog and no message.
void TProgramaTest::iniciaNaRepertorizacaoEFechaComLembrete() {
    ProgramaDeTeste teste;
    QVERIFY(teste.iniciar());
    QVERIFY(teste.dialogos.modais.isEmpty());
    QVERIFY(teste.dialogos.mensagens.empty());

    TFormBrisomar* janela = teste.programa().formBrisomar();
    QVERIFY(janela != nullptr);
    QCOMPARE(janela->windowTitle(), QStringLiteral("Calvindo"));
    QCOMPARE(janela->size(), QSize(780, 570));
    auto* modos = janela->findChild<QStackedWidget*>(QStringLiteral("PanelModos"));
    QCOMPARE(modos->currentWidget()->objectName(), QStringLiteral("PanelRepertorizacao"));
    QVERIFY(janela->findChild<QToolButton*>(QStringLiteral("ToolButtonRepertorizacao"))->isChecked());

    auto* repertorios = janela->findChild<QComboBox*>(QStringLiteral("ComboBoxRepertorio"));
    // The fixture's folder has two repertories, "Calvindo" and "Outro", and "Calvindo" is the
    // current one.
    QCOMPARE(repertorios->count(), 2);
    QCOMPARE(repertorios->itemText(0), QStringLiteral("Calvindo"));
    QCOMPARE(repertorios->itemText(1), QStringLiteral("Outro"));
    QCOMPARE(repertorios->currentText(), QStringLiteral("Calvindo"));
    // Each of these four headers names the active repertory.
    for (const char* cabecalho : {"PanelModalidades", "PanelRepertorioReverso", "PanelMateriaMedicaTemas", "PanelLabelBusca"})
        QCOMPARE(janela->findChild<QLabel*>(QLatin1String(cabecalho))->text(), QStringLiteral("Repertório: Calvindo"));

    auto* rubricas = janela->findChild<QTabWidget*>(QStringLiteral("PageControlRubricas"));
    QCOMPARE(rubricas->currentWidget()->objectName(), QStringLiteral("TabSheetCaracteristicas"));
    // The results tab stays hidden while no analysis has been run.
    QVERIFY(!rubricas->isTabVisible(rubricas->indexOf(janela->findChild<QWidget*>(QStringLiteral("TabSheetResultados")))));
    // The fixture's repertory marks two symptoms with a modality.
    auto* materiaMedica = janela->findChild<QTabWidget*>(QStringLiteral("PageControlMateriaMedica"));
    QVERIFY(materiaMedica->isTabVisible(materiaMedica->indexOf(janela->findChild<QWidget*>(QStringLiteral("TabSheetModalidades")))));
    QCOMPARE(materiaMedica->currentWidget()->objectName(), QStringLiteral("TabSheetMedicamentoLivros"));
    auto* ordenar = janela->findChild<QComboBox*>(QStringLiteral("ComboBoxOrdenar"));
    QCOMPARE(ordenar->currentText(), QStringLiteral("grau"));
    // Every action that needs an analysis or an open client is disabled at start.
    for (const char* desligada : {"ActionSalvarAnalise", "ActionFecharAnalise", "ActionFerramentasFichaClinica",
                                  "ActionClienteFechar", "ActionClienteRemover", "ActionImprimirRecibo",
                                  "ActionImprimirReceituario", "ActionClienteImprimirSumario"})
        QVERIFY2(!janela->findChild<QAction*>(QLatin1String(desligada))->isEnabled(), desligada);

    // The message loop runs until the window closes; closing ends with the backup reminder.
    QTimer::singleShot(0, janela, [janela] {
        // Queued with a zero delay, this runs only once rodar has entered the event loop. Closing
        // the window is what lets rodar return; without it the test would block.
        QVERIFY(janela->isVisible());
        janela->close();
    });
    teste.programa().rodar();
    // The backup reminder is the only message shown, and it has no icon.
    QCOMPARE(teste.dialogos.textos(),
             QStringList{QStringLiteral("Lembre-se de fazer Backup na próxima abertura do programa.")});
    QCOMPARE(teste.dialogos.mensagens.front().icone, QMessageBox::NoIcon);
}

// Each row gives the two option values and the object names of the modal dialogs expected, in the
// order shown.
void TProgramaTest::aberturaEDicasConformeOpcoes_data() {
    QTest::addColumn<QString>("abertura");
    QTest::addColumn<QString>("dicas");
    QTest::addColumn<QStringList>("mostrados");
    QTest::newRow("ambos") << "Yes" << "Yes" << QStringList{"FormAbertura", "FormDicas"};
    QTest::newRow("so abertura") << "Yes" << "No" << QStringList{"FormAbertura"};
    QTest::newRow("so dicas") << "No" << "Yes" << QStringList{"FormDicas"};
    QTest::newRow("nenhum") << "No" << "No" << QStringList{};
}

void TProgramaTest::aberturaEDicasConformeOpcoes() {
    QFETCH(QString, abertura);
    QFETCH(QString, dicas);
    QFETCH(QStringList, mostrados);
    ProgramaDeTeste teste({{"showStart", abertura}, {"showTips", dicas}});
    bool janelaVisivel = false;
    // Runs for each modal dialog and remembers whether the main window was already visible at any
    // of them.
    teste.dialogos.responderModal = [&](QDialog&) {
        janelaVisivel = janelaVisivel || teste.programa().formBrisomar()->isVisible();
    };
    QVERIFY(teste.iniciar());
    QCOMPARE(teste.dialogos.modais, mostrados);
    // They come before the main window appears.
    QVERIFY(!janelaVisivel);
    // iniciar alone leaves the main window hidden.
    QVERIFY(!teste.programa().formBrisomar()->isVisible());
}

void TProgramaTest::falhaDeInicioMostraMensagemESai_data() {
    QTest::addColumn<bool>("semPastaRepertorios");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("sem pasta de repertorios") << true << QStringLiteral("Não foi possível encontrar pasta de repertórios.");
    QTest::newRow("nenhum repertorio ativo") << false << QStringLiteral("Não há nenhum repertório ativo.");
}

void TProgramaTest::falhaDeInicioMostraMensagemESai() {
    QFETCH(bool, semPastaRepertorios);
    QFETCH(QString, mensagem);
    // The remembered repertory "Lembrado" does not exist. After the repertories folder is removed,
    // the second row writes back only "Outro".
    ProgramaDeTeste teste({{"showStart", "Yes"}, {"showTips", "Yes"}, {"ActiveRepertory", "Lembrado"}});
    fs::remove_all(teste.pasta().pasta() / "repertorios");
    if (!semPastaRepertorios) teste.pasta().escreverRepertorio("Outro", "");  // neither "Lembrado" nor "Calvindo"

    // Start-up fails with exactly one message and no window. Although both options are "Yes",
    // neither the opening screen nor the tips are shown.
    QVERIFY(!teste.iniciar());
    QCOMPARE(teste.dialogos.mensagens.size(), std::size_t{1});
    QVERIFY2(teste.dialogos.mensagens.front().texto.startsWith(mensagem), qPrintable(teste.dialogos.mensagens.front().texto));
    QCOMPARE(teste.dialogos.mensagens.front().icone, QMessageBox::NoIcon);
    QVERIFY(teste.programa().formBrisomar() == nullptr);
    QVERIFY(teste.dialogos.modais.isEmpty());
    for (QWidget* janela : QApplication::topLevelWidgets()) QVERIFY2(!janela->isVisible(), qPrintable(janela->objectName()));
    // The entry point then returns 0.
    QCOMPARE(teste.criar().executar(), 0);
}

void TProgramaTest::repertorioSemCapitulosAvisaEContinua() {
    ProgramaDeTeste teste({{"showStart", "No"}, {"showTips", "No"}, {"ActiveRepertory", "Vazio"}});
    // The repertory "Vazio" is created with no chapters. Start-up warns once and the main window
    // is still built.
    teste.pasta().repertorio("Vazio");
    QVERIFY(teste.iniciar());
    QCOMPARE(teste.dialogos.textos(), QStringList{QStringLiteral("Repertório Vazio está vazio.")});
    QVERIFY(teste.programa().formBrisomar() != nullptr);
}

void TProgramaTest::configuracoesGravadasSoAoFim() {
    ProgramaDeTeste teste({{"showStart", "Yes"}, {"showTips", "Yes"}});
    // The user ticks "Não mostrar essa janela novamente" in both.
    teste.dialogos.responderModal = [](QDialog& dialogo) {
        dialogo.findChild<QCheckBox*>(QStringLiteral("CheckBoxNaoMostrar"))->setChecked(true);
    };
    const QByteArray antes = teste.bytesConfiguracoes();
    QVERIFY(teste.iniciar());
    QCOMPARE(teste.dialogos.modais, (QStringList{"FormAbertura", "FormDicas"}));
    // Closing the window shows the reminder, but the settings file keeps exactly its earlier
    // bytes.
    teste.programa().formBrisomar()->close();
    QCOMPARE(teste.dialogos.mensagens.size(), std::size_t{1});
    QCOMPARE(teste.bytesConfiguracoes(), antes);

    // The settings are written only at encerrar: both options become "No", the active repertory is
    // stored, and a Doctor/Address key is present.
    teste.encerrar();
    QSettings gravado(teste.caminhoConfiguracoes(), QSettings::IniFormat);
    QCOMPARE(gravado.value("Software/Calvindo/Options/showStart").toString(), QStringLiteral("No"));
    QCOMPARE(gravado.value("Software/Calvindo/Options/showTips").toString(), QStringLiteral("No"));
    QCOMPARE(gravado.value("Software/Calvindo/Options/ActiveRepertory").toString(), QStringLiteral("Calvindo"));
    QVERIFY(gravado.contains("Software/Calvindo/Doctor/Address"));
}

REGISTRAR_TESTE(TProgramaTest);
#include "TProgramaTest.moc"
