// Start-up of the whole program: the clinical records opened (or reported and done without),
// every command of the window doing something visible or saying it is not available, the window
// remembering its place, and every tool bar command reachable at the smallest size.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <unistd.h>

#include "ProgramaDeTeste.h"
#include "RegistroTestes.h"
#include "model/Mensagens.h"
#include "records/BBancoFichaClinica.h"
#include "records/BTabela.h"
#include "records/TDataModuleClientes.h"
#include "ui/ConversaoQt.h"
#include "ui/TBarraCapitulos.h"
#include "ui/TFormAjuda.h"
#include "ui/TFormBrisomar.h"
#include "ui/TPrograma.h"

namespace fs = std::filesystem;

namespace {

// The whole file, or an empty array when it cannot be opened. A missing file and an empty file
// therefore compare as equal.
QByteArray lerBytes(const fs::path& arquivo) {
    QFile f(QString::fromStdString(arquivo.string()));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Names of the entries directly inside the folder, or an empty list if it does not exist. They are
// sorted because directory order is not fixed, which makes before-and-after lists comparable.
QStringList conteudo(const fs::path& pasta) {
    QStringList nomes;
    if (!fs::exists(pasta)) return nomes;
    for (const auto& entrada : fs::directory_iterator(pasta)) nomes << QString::fromStdString(entrada.path().filename().string());
    nomes.sort();
    return nomes;
}

// The connection parameters of CALVINDO_PG_TESTE ("host=... port=... user=... dbname=...").
std::map<QString, QString> parametrosPostgres() {
    std::map<QString, QString> p;
    // Splits on spaces, dropping empty pieces, then splits each piece at its first '='. For
    // example, "port=5432" maps "port" to "5432". Pieces with no '=' or with nothing before it are
    // ignored, and for a repeated key the last value wins.
    for (const QString& parte : qEnvironmentVariable("CALVINDO_PG_TESTE").split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int igual = parte.indexOf(QLatin1Char('='));
        if (igual > 0) p[parte.left(igual)] = parte.mid(igual + 1);
    }
    return p;
}

// Writes the aliases file with a single [Calvindo_FichaClinica] section holding TYPE and PARAMS,
// replacing whatever the file held.
void escreverAlias(const QString& arquivo, const QString& tipo, const QString& parametros) {
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("[Calvindo_FichaClinica]\nTYPE=" + tipo.toUtf8() + "\nPARAMS=" + parametros.toUtf8() + "\n");
}

}  // namespace

class TInicioTest : public QObject {
    Q_OBJECT
private slots:
    void fichaClinicaCriadaNaPrimeiraAbertura();
    void fichaClinicaNoPostgresDoAlias();
    void fichaClinicaQueNaoAbreNaoEncerraOPrograma_data();
    void fichaClinicaQueNaoAbreNaoEncerraOPrograma();
    void pastaDeDadosSomenteLeitura();
    void restauracaoInterrompidaTerminaAoIniciar();
    void todoComandoHabilitadoFazAlgo();
    void janelaLembraOndeEstava();
    void barrasCabemNoMenorTamanho();
};

// On a first start with no data, the program must create the SQLite file under dados, silently.
void TInicioTest::fichaClinicaCriadaNaPrimeiraAbertura() {
    ProgramaDeTeste teste;
    const fs::path banco = teste.pasta().pasta() / "dados" / "FichaClinica.db";
    QVERIFY(!fs::exists(banco));
    QVERIFY(teste.iniciar());
    QVERIFY(teste.programa().dataModuleClientes() != nullptr);
    QVERIFY(fs::exists(banco));
    QVERIFY(teste.dialogos.mensagens.empty());
    // Opened again on the next start, with its structure brought up to date.
    teste.encerrar();
    // The second start opens the file that now exists. It too must succeed without any message.
    QVERIFY(teste.iniciar());
    QVERIFY(teste.programa().dataModuleClientes() != nullptr);
    QVERIFY(teste.dialogos.mensagens.empty());
}

void TInicioTest::fichaClinicaNoPostgresDoAlias() {
    // Without a server to use, the test is skipped rather than failed.
    if (qEnvironmentVariable("CALVINDO_PG_TESTE").isEmpty())
        QSKIP("PostgreSQL not available: set CALVINDO_PG_TESTE (see scripts/postgres-teste)");
    std::map<QString, QString> p = parametrosPostgres();
    // The process id is in the name, so test runs in separate processes use separate databases.
    const QString nomeBanco = QStringLiteral("calvindo_inicio_%1").arg(QCoreApplication::applicationPid());
    {
        // An administrative connection to the database named in the variable, used only to create
        // and later drop the test database.
        QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("admin_inicio"));
        admin.setHostName(p[QStringLiteral("host")]);
        admin.setPort(p[QStringLiteral("port")].toInt());
        admin.setUserName(p[QStringLiteral("user")]);
        admin.setDatabaseName(p[QStringLiteral("dbname")]);
        QVERIFY2(admin.open(), qPrintable(admin.lastError().text()));
        // Removes any leftover database of the same name. Errors are ignored, as the database may
        // not exist.
        QSqlQuery(admin).exec(QStringLiteral("DROP DATABASE IF EXISTS ") + nomeBanco);
        QSqlQuery criar(admin);
        // The name is a fixed prefix plus digits, so plain concatenation gives a valid identifier.
        // CREATE DATABASE takes no bound parameters for the name.
        QVERIFY2(criar.exec(QStringLiteral("CREATE DATABASE ") + nomeBanco), qPrintable(criar.lastError().text()));
        admin.close();
    }
    {
        // The program lives only inside this block. It is closed, and its connection dropped,
        // before the DROP DATABASE below, which PostgreSQL refuses while connections remain.
        ProgramaDeTeste teste;
        // In PARAMS the values are quoted and the pairs are separated by ';'. The port is written
        // bare.
        escreverAlias(teste.caminhoAliases(), QStringLiteral("POSTGRESQL"),
                      QStringLiteral("HOST:\"%1\";PORT:%2;USER NAME:\"%3\";DATABASE NAME:\"%4\"")
                          .arg(p[QStringLiteral("host")], p[QStringLiteral("port")], p[QStringLiteral("user")], nomeBanco));
        QVERIFY(teste.iniciar());
        TDataModuleClientes* modulo = teste.programa().dataModuleClientes();
        QVERIFY(modulo != nullptr);
        // The clinical records opened on the PostgreSQL engine named in the alias, not on SQLite.
        QCOMPARE(modulo->banco().motor(), BConfiguracaoBanco::Motor::Postgres);
        QVERIFY(teste.dialogos.mensagens.empty());
        // No SQLite file appears beside the program.
        QVERIFY(!fs::exists(teste.pasta().pasta() / "dados" / "FichaClinica.db"));
    }
    // The named connection still exists, because removeDatabase has not been called yet. It is
    // reopened here for the cleanup.
    QSqlDatabase admin = QSqlDatabase::database(QStringLiteral("admin_inicio"));
    QVERIFY(admin.open());
    QSqlQuery(admin).exec(QStringLiteral("DROP DATABASE IF EXISTS ") + nomeBanco);
    admin.close();
    // The last handle is released before removeDatabase. Otherwise Qt warns that the connection is
    // still in use.
    admin = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("admin_inicio"));
}

// Three ways the clinical records can fail to open. In each case the program must still start.
void TInicioTest::fichaClinicaQueNaoAbreNaoEncerraOPrograma_data() {
    QTest::addColumn<QString>("caso");
    QTest::newRow("arquivo que nao e banco") << QStringLiteral("lixo");
    QTest::newRow("pasta de dados e um arquivo") << QStringLiteral("pasta-arquivo");
    QTest::newRow("servidor recusa a conexao") << QStringLiteral("servidor");
}

void TInicioTest::fichaClinicaQueNaoAbreNaoEncerraOPrograma() {
    QFETCH(QString, caso);
    ProgramaDeTeste teste;
    const fs::path dados = teste.pasta().pasta() / "dados";
    fs::path vigiado;
    if (caso == QLatin1String("lixo")) {
        fs::create_directories(dados);
        vigiado = dados / "FichaClinica.db";
        // A file with the database's name, but with contents that are not a database.
        std::ofstream(vigiado, std::ios::binary) << std::string(4096, '\x5a') << "not a database";
    } else if (caso == QLatin1String("pasta-arquivo")) {
        // The data folder's path is taken by a plain file, so nothing can be created there.
        vigiado = dados;
        std::ofstream(vigiado, std::ios::binary) << "a file where the data folder should be";
    } else {
        // A socket folder where no server listens.
        escreverAlias(teste.caminhoAliases(), QStringLiteral("POSTGRESQL"),
                      QStringLiteral("HOST:\"%1\";PORT:1;USER NAME:\"calvindo\";DATABASE NAME:\"calvindo\"")
                          .arg(QString::fromStdString((teste.pasta().pasta() / "sem-servidor").string())));
    }
    // The server case has no file to watch.
    const QByteArray antes = vigiado.empty() ? QByteArray() : lerBytes(vigiado);
    // Listing of the program folder before start, used to prove that nothing was added or removed.
    const QStringList pastaAntes = conteudo(teste.pasta().pasta());

    QVERIFY(teste.iniciar());
    // The main window exists even though no clinical records module was made.
    QVERIFY(teste.programa().formBrisomar() != nullptr);
    QVERIFY(teste.programa().dataModuleClientes() == nullptr);
    // Exactly one message, starting with this fixed text and a line break, followed by the
    // details.
    QCOMPARE(teste.dialogos.mensagens.size(), std::size_t{1});
    QVERIFY2(teste.dialogos.mensagens.front().texto.startsWith(QStringLiteral("Não foi possível abrir a ficha clínica.\n")),
             qPrintable(teste.dialogos.mensagens.front().texto));
    TFormBrisomar* janela = teste.programa().formBrisomar();
    // The two patient commands must be disabled, with a tooltip that gives the reason.
    for (const char* nome : {"ActionClienteNovo", "ActionClienteAbrir"}) {
        QAction* acao = janela->findChild<QAction*>(QLatin1String(nome));
        QVERIFY(!acao->isEnabled());
        QVERIFY2(acao->toolTip().startsWith(QStringLiteral("A ficha clínica não pôde ser aberta: ")), qPrintable(acao->toolTip()));
    }
    // The repertory side works.
    QVERIFY(janela->findChild<QStackedWidget*>(QStringLiteral("PanelArvoresRubricas"))->count() > 0);
    // Nothing was created, changed or removed.
    if (!vigiado.empty()) QCOMPARE(lerBytes(vigiado), antes);
    // The repertory side writes its empty remedy page (temp.html) beside the program, as always.
    QStringList pastaDepois = conteudo(teste.pasta().pasta());
    pastaDepois.removeAll(QStringLiteral("temp.html"));
    // On failure, the listing after start and the listing before start are both printed.
    QVERIFY2(pastaDepois == pastaAntes, qPrintable(conteudo(teste.pasta().pasta()).join(u',') +
                                                                        QStringLiteral(" / ") + pastaAntes.join(u',')));
    // Where the data folder is a real folder, it still holds only the database file.
    if (fs::is_directory(dados)) QCOMPARE(conteudo(dados), QStringList{QStringLiteral("FichaClinica.db")});
}

void TInicioTest::pastaDeDadosSomenteLeitura() {
    // Root ignores permissions: the case then runs again as an unprivileged user.
    if (geteuid() == 0 && qEnvironmentVariable("CALVINDO_TESTE_SEM_ROOT").isEmpty()) {
        QTemporaryDir casa;
        QVERIFY(casa.isValid());
        // The child runs as another user, so the home, runtime and temporary folders it is given
        // must be writable by anyone.
        QFile::setPermissions(casa.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                               QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
        QProcess filho;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("HOME"), casa.path());
        ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), casa.path());
        ambiente.insert(QStringLiteral("TMPDIR"), casa.path());
        ambiente.insert(QStringLiteral("CALVINDO_TESTE_SEM_ROOT"), QStringLiteral("1"));
        filho.setProcessEnvironment(ambiente);
        filho.setProcessChannelMode(QProcess::MergedChannels);
        // setpriv runs this same test binary with a different real and effective uid and gid, with
        // no supplementary groups. The arguments limit the run to this one test function.
        filho.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                                 QStringLiteral("--clear-groups"), QCoreApplication::applicationFilePath(),
                                                 QStringLiteral("TInicioTest"), QStringLiteral("pastaDeDadosSomenteLeitura")});
        // Waits at most 180000 ms, that is, three minutes.
        QVERIFY2(filho.waitForFinished(180000), "the unprivileged run did not end");
        const QByteArray saida = filho.readAll();
        QVERIFY2(filho.exitStatus() == QProcess::NormalExit && filho.exitCode() == 0, saida.constData());
        // Besides exit code 0, the output must hold QTest's PASS line for this function. A child
        // that skipped the test or ran nothing does not pass.
        QVERIFY2(saida.contains("PASS   : TInicioTest::pastaDeDadosSomenteLeitura()"), saida.constData());
        return;
    }
    ProgramaDeTeste teste;
    QVERIFY(teste.iniciar());
    QVERIFY(teste.programa().dataModuleClientes() != nullptr);
    // The first start created the database. Closing the program releases the file before the
    // folder's permissions are changed.
    teste.encerrar();
    const fs::path dados = teste.pasta().pasta() / "dados";
    const fs::path banco = dados / "FichaClinica.db";
    const QByteArray antes = lerBytes(banco);
    const QStringList conteudoAntes = conteudo(dados);
    // Read and execute only for the owner. No entry can be created or removed in the folder, and
    // the database file keeps its own mode.
    fs::permissions(dados, fs::perms::owner_read | fs::perms::owner_exec);
    // The results are kept in locals, and permissions are restored before any check. A failed
    // QVERIFY returns at once and would leave the folder read-only, so its removal would fail.
    const bool iniciou = teste.iniciar();
    const bool semModulo = teste.programa().dataModuleClientes() == nullptr;
    const std::size_t mensagens = teste.dialogos.mensagens.size();
    teste.encerrar();
    fs::permissions(dados, fs::perms::owner_all);
    QVERIFY(iniciou);
    QVERIFY(semModulo);
    QCOMPARE(mensagens, std::size_t{1});
    // The failed start changed neither the database bytes nor the folder's entries.
    QCOMPARE(lerBytes(banco), antes);
    QCOMPARE(conteudo(dados), conteudoAntes);
}

void TInicioTest::todoComandoHabilitadoFazAlgo() {
    ProgramaDeTeste teste;
    QVERIFY(teste.iniciar());
    TFormBrisomar* janela = teste.programa().formBrisomar();
    FichaFalsa ficha;
    // The window is given the record object to work with for the patient commands.
    janela->definirFichaClinica(&ficha);
    // Object name of the page in front of PanelModos.
    auto painel = [janela] {
        return janela->findChild<QStackedWidget*>(QStringLiteral("PanelModos"))->currentWidget()->objectName();
    };
    // True if a dialog with this object name was shown since the record began or was last cleared.
    auto modal = [&teste](const QString& nome) { return teste.dialogos.modais.contains(nome); };
    auto vistaResultados = [janela] {
        return janela->findChild<QStackedWidget*>(QStringLiteral("PanelVistasResultados"))->currentWidget()->objectName();
    };
    // Text of the latest message shown, or an empty string if there was none.
    auto ultimaMensagem = [&teste] { return teste.dialogos.mensagens.empty() ? QString() : teste.dialogos.mensagens.back().texto; };
    // Backups go to a folder of the test.
    QTemporaryDir backups;
    const QString arquivoBackup = backups.filePath(QStringLiteral("backup.zip"));
    const QString perguntaRestauracao = QStringLiteral("Os dados da ficha clínica serão perdidos. Continuar?");
    // A separate line edit, made the active window and given focus, so that the edit commands act
    // on it.
    QLineEdit campo;
    QTemporaryDir pastaPdf;
    QSignalSpy fechada(janela, &TFormBrisomar::fechada);
    // Fills the field with "Belladonna" and selects it all. Cut and copy then take the whole text,
    // and paste replaces it.
    auto editarCampo = [&campo] {
        campo.show();
        QApplication::setActiveWindow(&campo);
        campo.setFocus();
        campo.setText(QStringLiteral("Belladonna"));
        campo.selectAll();
    };

    // The chapter tool bar whose popup holds the action; its pressed buttons.
    auto barraDe = [&](const char* nomeAcao) {
        // The action's parent is the popup menu, and the menu's parent is the bar. qobject_cast
        // gives null if that widget is not a TBarraCapitulos.
        return qobject_cast<TBarraCapitulos*>(janela->findChild<QAction*>(QLatin1String(nomeAcao))->parent()->parent());
    };
    auto pressionados = [](const TBarraCapitulos* barra) {
        int n = 0;
        for (int i = 0; i < barra->numeroBotoes(); ++i) n += barra->pressionado(i) ? 1 : 0;
        return n;
    };

    // NoFormulario: a command of a form or dialog not on show, checked by that form's own tests.
    enum class Estado { Efeito, Indisponivel, DesligadaAgora, Oculta, NoFormulario };
    // preparar, which may be empty, runs just before the trigger. efeito must return true right
    // after it. Only Efeito cases use them.
    struct Caso {
        const char* acao;
        Estado estado;
        std::function<void()> preparar;
        std::function<bool()> efeito;
    };
    // The cases run in table order, and some rely on the state left by the ones before them.
    const std::vector<Caso> casos = {
        {"ActionClienteNovo", Estado::Efeito, {}, [&] { return painel() == QLatin1String("PanelFichaClinica"); }},
        {"ActionClienteAbrir", Estado::Efeito, {}, [&] { return painel() == QLatin1String("PanelFichaClinica"); }},
        {"ActionClienteFechar", Estado::DesligadaAgora, {}, {}},
        {"ActionClienteSalvar", Estado::Oculta, {}, {}},
        {"ActionClienteRemover", Estado::DesligadaAgora, {}, {}},
        {"ActionImprimirRecibo", Estado::DesligadaAgora, {}, {}},
        {"ActionImprimirReceituario", Estado::DesligadaAgora, {}, {}},
        {"ActionClienteImprimirSumario", Estado::DesligadaAgora, {}, {}},
        {"ActionClienteSalvarSumarioPdf", Estado::DesligadaAgora, {}, {}},
        {"ActionEditarRecortar", Estado::Efeito, editarCampo,
         [&] { return campo.text().isEmpty() && QApplication::clipboard()->text() == QStringLiteral("Belladonna"); }},
        {"ActionEditarCopiar", Estado::Efeito,
         [&] {
             editarCampo();
             // The clipboard is set to "x" first, so a copy that does nothing leaves "x" and
             // fails.
             QApplication::clipboard()->setText(QStringLiteral("x"));
         },
         [&] { return QApplication::clipboard()->text() == QStringLiteral("Belladonna"); }},
        {"ActionEditarColar", Estado::Efeito,
         [&] {
             editarCampo();
             QApplication::clipboard()->setText(QStringLiteral("Conium"));
         },
         [&] { return campo.text() == QStringLiteral("Conium"); }},
        {"ActionFerramentasFichaClinica", Estado::DesligadaAgora, {}, {}},
        {"ActionFerramentasRepertorizacao", Estado::Efeito, [&] { janela->ModoBusca(); },
         [&] { return painel() == QLatin1String("PanelRepertorizacao"); }},
        {"ActionFerramentasMateriaMedica", Estado::Efeito, {}, [&] { return painel() == QLatin1String("PanelMateriaMedica"); }},
        {"ActionFerramentasBusca", Estado::Efeito, {}, [&] { return painel() == QLatin1String("PanelBusca"); }},
        {"ActionFerramentasBackupFichaClinicaGravar", Estado::Efeito,
         [&] {
             // The file dialog gets the zip path inside the test's backup folder.
             teste.dialogos.responderModal = [&](QDialog& d) {
                 if (auto* arquivo = qobject_cast<QFileDialog*>(&d)) arquivo->selectFile(arquivoBackup);
             };
         },
         [&] {
             return modal(QStringLiteral("SaveDialogBackup")) && QFileInfo(arquivoBackup).size() > 0 &&
                    ultimaMensagem() == QStringLiteral("Backup efetuado com sucesso.");
         }},
        // "Não" to the question: the data stays, and no file is asked for.
        {"ActionFerramentasBackupFichaClinicaRestaurar", Estado::Efeito,
         [&] {
             // Clearing modais keeps an open dialog recorded by an earlier case from satisfying
             // the check.
             teste.dialogos.modais.clear();
             // Answers No to the restore question, Yes to other yes/no questions that have no Ok
             // button, and Ok to the rest.
             teste.dialogos.responderMensagem = [&](const RegistroDialogos::Mensagem& m) {
                 if (m.texto == perguntaRestauracao) return QMessageBox::No;
                 return m.botoes.testFlag(QMessageBox::Yes) && !m.botoes.testFlag(QMessageBox::Ok) ? QMessageBox::Yes
                                                                                                   : QMessageBox::Ok;
             };
         },
         [&] { return ultimaMensagem() == perguntaRestauracao && !modal(QStringLiteral("OpenDialogBackup")); }},
        {"ActionFerramentasOpcoes", Estado::Efeito, {}, [&] { return modal(QStringLiteral("FormOpcoes")); }},
        // The help page of the mode in front, in the help window.
        {"ActionAjudaTopicos", Estado::Efeito,
         [&] {
             // Search mode goes in front, and a busca.html titled "Busca" is written in html/ajuda
             // of the program folder.
             janela->ModoBusca();
             const fs::path ajuda = teste.pasta().pasta() / "html" / "ajuda";
             fs::create_directories(ajuda);
             std::ofstream(ajuda / "busca.html") << "<html><head><title>Busca</title></head><body>Busca</body></html>";
         },
         [&] {
             const TFormAjuda& ajuda = janela->formAjuda();
             return ajuda.isVisible() && ajuda.paginaAtual() == QLatin1String("busca.html") &&
                    ajuda.windowTitle() == QLatin1String("Busca");
         }},
        {"ActionAjudaDicas", Estado::Efeito, {}, [&] { return modal(QStringLiteral("FormDicas")); }},
        {"ActionAjudaUpdate", Estado::Oculta, {}, {}},
        // The help window's own commands.
        {"ActionAjudaVoltar", Estado::NoFormulario, {}, {}},
        {"ActionAjudaAvancar", Estado::NoFormulario, {}, {}},
        {"ActionAjudaIndice", Estado::NoFormulario, {}, {}},
        {"ActionAjudaSobre", Estado::Efeito, {}, [&] { return modal(QStringLiteral("FormSobre")); }},
        {"ActionCriarSinonimo", Estado::DesligadaAgora, {}, {}},
        {"ActionAbrirAnalise", Estado::Efeito, {}, [&] { return modal(QStringLiteral("FormAbrirAnalise")); }},
        {"ActionSalvarAnalise", Estado::DesligadaAgora, {}, {}},
        {"ActionFecharAnalise", Estado::DesligadaAgora, {}, {}},
        {"ActionImprimirAnalise", Estado::Efeito, {}, [&] { return teste.dialogos.modais.contains(QString()); }},
        {"ActionSalvarPdfAnalise", Estado::Efeito,
         [&] {
             teste.dialogos.responderModal = [&](QDialog& d) {
                 if (auto* arquivo = qobject_cast<QFileDialog*>(&d)) arquivo->selectFile(pastaPdf.filePath("analise.pdf"));
             };
         },
         [&] {
             // The file dialog handler is dropped inside the check, so later cases get the default
             // handling.
             teste.dialogos.responderModal = {};
             return modal(QStringLiteral("SaveDialogPdf")) && QFile::exists(pastaPdf.filePath("analise.pdf"));
         }},
        {"ActionSemFiltro", Estado::Efeito, {},
         [&] {
             auto* abas = janela->findChild<QTabWidget*>(QStringLiteral("PageControlRubricas"));
             return abas->currentWidget()->objectName() == QLatin1String("TabSheetResultados");
         }},
        {"ActionFiltro", Estado::Efeito, {}, [&] { return modal(QStringLiteral("FormFiltroAnalise")); }},
        // The results as a chart, then as the table again; a picture is saved from the chart only.
        {"ActionSalvarPngAnalise", Estado::DesligadaAgora, {}, {}},
        {"ActionResultadosGrafico", Estado::Efeito, {},
         [&] { return vistaResultados() == QLatin1String("ChartViewResultados"); }},
        {"ActionResultadosTabela", Estado::Efeito, {},
         [&] { return vistaResultados() == QLatin1String("CppWebBrowserResultados"); }},
        {"ActionRecortar", Estado::NoFormulario, {}, {}},
        {"ActionCopiar", Estado::NoFormulario, {}, {}},
        {"ActionColar", Estado::NoFormulario, {}, {}},
        {"ActionEnviarSintomaConformeRelato", Estado::NoFormulario, {}, {}},
        {"ActionRenomear", Estado::NoFormulario, {}, {}},
        {"ActionExcluir", Estado::NoFormulario, {}, {}},
        // The comparison of the materia medica page: nothing to close at start.
        {"ActionFecharMateriaMedicaComparada", Estado::DesligadaAgora, {}, {}},
        {"ActionSalvarPdfMateriaMedicaComparada", Estado::DesligadaAgora, {}, {}},
        {"MarcarTodos", Estado::Efeito, [&] { barraDe("MarcarTodos")->botao(0)->click(); },
         [&] { return pressionados(barraDe("MarcarTodos")) == barraDe("MarcarTodos")->numeroBotoes(); }},
        {"DesmarcarTodos", Estado::Efeito, {}, [&] { return pressionados(barraDe("DesmarcarTodos")) == 0; }},
        {"InverterMarcacao", Estado::Efeito, [&] { barraDe("InverterMarcacao")->botao(0)->click(); },
         [&] {
             TBarraCapitulos* barra = barraDe("InverterMarcacao");
             // From no button pressed, clicking button 0 presses it. Inverting then leaves the
             // other n-1 buttons pressed and button 0 released.
             return pressionados(barra) == barra->numeroBotoes() - 1 && !barra->pressionado(0);
         }},
        {"ActionClienteSair", Estado::Efeito, {}, [&] { return fechada.count() == 1; }},
    };

    // Every named command of the window is in the table.
    QStringList nomes;
    for (QAction* acao : janela->findChildren<QAction*>())
        if (!acao->objectName().isEmpty()) nomes << acao->objectName();
    // Each table entry is crossed off. Whatever remains is a named command with no case. A table
    // entry that names no action is caught by the null check below.
    for (const Caso& caso : casos) nomes.removeAll(QLatin1String(caso.acao));
    QVERIFY2(nomes.isEmpty(), qPrintable(QStringLiteral("commands missing from the table: ") + nomes.join(u',')));

    // First the states at start, then the effects one by one.
    for (const Caso& caso : casos) {
        QAction* acao = janela->findChild<QAction*>(QLatin1String(caso.acao));
        QVERIFY2(acao != nullptr, caso.acao);
        switch (caso.estado) {
            case Estado::Oculta:
                QVERIFY2(!acao->isVisible(), caso.acao);
                break;
            case Estado::NoFormulario:
                // Passes when the action's parent is not a widget, or is a widget that is hidden.
                QVERIFY2(!acao->parent()->isWidgetType() || !static_cast<QWidget*>(acao->parent())->isVisible(), caso.acao);
                break;
            case Estado::Indisponivel:
                QVERIFY2(!acao->isEnabled(), caso.acao);
                QCOMPARE(acao->toolTip(), QStringLiteral("Ainda não disponível."));
                break;
            case Estado::DesligadaAgora:
                QVERIFY2(!acao->isEnabled(), caso.acao);
                break;
            case Estado::Efeito:
                QVERIFY2(acao->isEnabled() && acao->isVisible(), caso.acao);
                break;
        }
    }
    // Closing the patient after each command means every case starts with no patient open.
    QAction* fecharPaciente = janela->findChild<QAction*>(QStringLiteral("ActionClienteFechar"));
    for (const Caso& caso : casos) {
        // Only commands expected to act are triggered. The other states were checked above.
        if (caso.estado != Estado::Efeito) continue;
        QAction* acao = janela->findChild<QAction*>(QLatin1String(caso.acao));
        if (caso.preparar) caso.preparar();
        acao->trigger();
        QVERIFY2(caso.efeito(), caso.acao);
        // Back to no patient between commands.
        if (fecharPaciente->isEnabled()) fecharPaciente->trigger();
    }
}

void TInicioTest::restauracaoInterrompidaTerminaAoIniciar() {
    // A restore killed between its two renames: the old records aside, the new ones complete and marked.
    ProgramaDeTeste teste;
    const fs::path pasta = teste.pasta().pasta();
    // Two SQLite files are made directly: the old records in dados.anterior with patient "Antigo",
    // and the restored ones in dados.restauracao with "Novo". Each module is destroyed at the end
    // of its pass, which releases its file before the program starts.
    for (const auto& [subpasta, nome] : {std::pair{"dados.anterior", "Antigo"}, std::pair{"dados.restauracao", "Novo"}}) {
        TDataModuleClientes m(BConfiguracaoBanco::sqlite(QString::fromStdString((pasta / subpasta / "FichaClinica.db").string())));
        m.NovoCliente();
        m.TableClientes().setTexto(QStringLiteral("Nome"), nome);
        m.TableClientes().gravar();
    }
    // An empty marker file next to the restored folder.
    std::ofstream(pasta / "dados.restauracao.pronta");
    QVERIFY(teste.iniciar());
    TDataModuleClientes* modulo = teste.programa().dataModuleClientes();
    QVERIFY(modulo != nullptr);
    // Start finished the restore, so only the patient from the restored records is listed.
    QCOMPARE(modulo->ListaNomesClientes(false), std::vector<std::string>{"Novo"});
    QVERIFY(teste.dialogos.mensagens.empty());
    // The old folder, the restored folder and the marker are all gone once the restore finishes.
    for (const char* sobra : {"dados.anterior", "dados.restauracao", "dados.restauracao.pronta"})
        QVERIFY2(!fs::exists(pasta / sobra), sobra);
}

void TInicioTest::janelaLembraOndeEstava() {
    ProgramaDeTeste teste;
    QVERIFY(teste.iniciar());
    TFormBrisomar* janela = teste.programa().formBrisomar();
    janela->mostrarJanela();
    // With no saved settings, the window opens at 780 by 570.
    QCOMPARE(janela->size(), QSize(780, 570));
    janela->setGeometry(QRect(30, 40, 700, 500));
    // Closing the window and ending the program make the settings be written to disk.
    janela->close();
    teste.encerrar();
    // The INI file is read directly, to check what was stored and not just the window's state.
    QSettings gravado(teste.caminhoConfiguracoes(), QSettings::IniFormat);
    QCOMPARE(gravado.value(QStringLiteral("Software/Calvindo/Window/Width")).toInt(), 700);

    QVERIFY(teste.iniciar());
    janela = teste.programa().formBrisomar();
    janela->mostrarJanela();
    // The second start puts the window back exactly where it was left.
    QCOMPARE(janela->geometry(), QRect(30, 40, 700, 500));
    QVERIFY(!janela->isMaximized());
    // Closed while maximized, to check that the maximized state is stored too.
    janela->showMaximized();
    janela->close();
    teste.encerrar();

    QVERIFY(teste.iniciar());
    janela = teste.programa().formBrisomar();
    janela->mostrarJanela();
    QVERIFY(janela->isMaximized());
    // Its normal place was kept for when it is restored.
    QCOMPARE(janela->normalGeometry().size(), QSize(700, 500));
}

void TInicioTest::barrasCabemNoMenorTamanho() {
    ProgramaDeTeste teste;
    QVERIFY(teste.iniciar());
    TFormBrisomar* janela = teste.programa().formBrisomar();
    janela->mostrarJanela();
    // Waits until the window is on screen, so the layouts have their real sizes.
    QVERIFY(QTest::qWaitForWindowExposed(janela));
    // The bars are checked at this size, the one the window opens with.
    QCOMPARE(janela->size(), QSize(780, 570));
    auto* abas = janela->findChild<QTabWidget*>(QStringLiteral("PageControlRubricas"));
    for (const char* nomeAba : {"TabSheetAnalise", "TabSheetResultados"}) {
        QWidget* aba = janela->findChild<QWidget*>(QLatin1String(nomeAba));
        // These tabs may be hidden at start. Each is shown and brought in front so its bars lay
        // out.
        abas->setTabVisible(abas->indexOf(aba), true);
        abas->setCurrentWidget(aba);
        // Lets the layouts run before any geometry is read.
        QApplication::processEvents();
        for (QToolBar* barra : aba->findChildren<QToolBar*>()) {
            for (QAction* acao : barra->actions()) {
                if (acao->isSeparator()) continue;
                QWidget* botao = barra->widgetForAction(acao);
                QVERIFY2(botao != nullptr && botao->isVisible(), qPrintable(acao->text()));
                // Each button must lie wholly inside its bar's rectangle, so none is cut off.
                QVERIFY2(barra->rect().contains(botao->geometry()), qPrintable(acao->text()));
            }
            // qt_toolbar_ext_button is the overflow button QToolBar shows when its actions do not
            // fit. It must stay hidden.
            for (QToolButton* b : barra->findChildren<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
                QVERIFY2(!b->isVisible(), qPrintable(barra->objectName()));
        }
    }
}

REGISTRAR_TESTE(TInicioTest);
#include "TInicioTest.moc"
