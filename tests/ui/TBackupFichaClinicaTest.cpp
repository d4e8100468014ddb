// "Backup da ficha clínica" in a whole run: "Gravar" and "Restaurar" through their dialogs, the
// round trip with the patient open and an analysis on screen, the ways to stop before anything is
// done, a refused archive, and the records of a PostgreSQL server.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "FichaDeTeste.h"
#include "ProgramaDeTeste.h"
#include "RegistroTestes.h"
#include "analysis/BInterfaceSintomas.h"
#include "model/BRepertorio.h"
#include "records/BBancoFichaClinica.h"
#include "records/BTabela.h"
#include "records/TDataModuleClientes.h"
#include "ui/TAbaAnalise.h"
#include "ui/TBackupFichaClinica.h"
#include "ui/TBarraStatus.h"
#include "ui/TDialogos.h"
#include "ui/TFormBrisomar.h"
#include "ui/TFormClientes.h"
#include "ui/TPaginaRepertorizacao.h"
#include "ui/TPrograma.h"

namespace {

// The three texts must match the shown messages character for character, because they are compared
// against what the dialog record captured.
const QString kSucessoBackup = QStringLiteral("Backup efetuado com sucesso.");
const QString kSucessoRestauracao = QStringLiteral("Restauração efetuada com sucesso.");
const QString kPergunta = QStringLiteral("Os dados da ficha clínica serão perdidos. Continuar?");

// Returns patient names in the order ListaClientes yields them; the tests compare against an
// ordered vector, so the order matters, not just which names are present.
std::vector<std::string> nomes(TDataModuleClientes& dados) {
    std::vector<std::string> r;
    for (const BItemCliente& c : dados.ListaClientes()) r.push_back(c.nome);
    return r;
}

}  // namespace

class TBackupFichaClinicaTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void gravarERestaurarComOPacienteAberto();
    void gravacaoCanceladaDeixaPacienteETabelasAbertos();
    void naoAPerguntaNaoMostraODialogo();
    void arquivoRecusadoDeixaAFichaComoEstava();
    void fichaNoPostgresSoExplica();

private:
    // The name must equal the action's objectName; findChild returns nullptr when nothing matches,
    // so a wrong name stops the test at the trigger call.
    QAction* acao(const char* nome) const { return janela->findChild<QAction*>(QLatin1String(nome)); }
    void criarPaciente(const std::string& nome);
    void abrirAna();

    // teste owns the running program; janela, dados and ficha point into it and are valid only
    // until cleanup resets teste.
    std::unique_ptr<ProgramaDeTeste> teste;
    std::unique_ptr<QTemporaryDir> pasta;
    TFormBrisomar* janela = nullptr;
    TDataModuleClientes* dados = nullptr;
    TFormClientes* ficha = nullptr;
};

// Each slot starts from a fresh program with Ana created first and Bruno second, which is why
// patient 1 shows as "Ana" and patient 2 as "Bruno" in the titles checked below.
void TBackupFichaClinicaTest::init() {
    teste = std::make_unique<ProgramaDeTeste>();
    QVERIFY(teste->iniciar());
    janela = teste->programa().formBrisomar();
    dados = teste->programa().dataModuleClientes();
    QVERIFY(dados != nullptr);
    ficha = janela->findChild<TFormClientes*>();
    QVERIFY(ficha != nullptr);
    pasta = std::make_unique<QTemporaryDir>();
    // The subfolder name has spaces, so saving and restoring are exercised on a path with blanks.
    QVERIFY(QDir().mkpath(pasta->filePath(QStringLiteral("pasta com brancos"))));
    // A fixed clock makes the proposed file name predictable: 5 March 2024 becomes
    // "calvindo-backup-2024-03-05.zip".
    dados->definirRelogio([] { return QDate(2024, 3, 5); });
    criarPaciente("Ana");
    criarPaciente("Bruno");
    // Closing the last created patient makes every test begin with no patient open.
    dados->FechaCliente();
}

void TBackupFichaClinicaTest::cleanup() {
    // The program is torn down before the temporary folder it wrote into is removed.
    teste.reset();
    pasta.reset();
}

void TBackupFichaClinicaTest::criarPaciente(const std::string& nome) {
    dados->NovoCliente();
    dados->TableClientes().setTexto(QStringLiteral("Nome"), nome);
    dados->TableClientes().gravar();
    // Each patient gets one saved analysis titled "Caso de <nome>" holding symptom 10, so a
    // restore can be checked by title.
    dados->GravaRepertorizacao({0, 0, 1, "Caso de " + nome, {{10, true, 2.0}}});
}

// Opens Ana, moves to section node 3 and adds symptom 10 to the analysis on screen, so the tests
// have an open patient and unsaved analysis state that a backup must leave alone.
void TBackupFichaClinicaTest::abrirAna() {
    QVERIFY(ficha->abrirPaciente(1));
    ficha->selecionarNo(3);
    const BRepertorio& repertorio = teste->programa().interfaceSintomas().repertorioAtivo();
    QVERIFY(janela->paginaRepertorizacao().abaAnalise().adicionarSintoma(repertorio.sintomaPorId(10)));
    QCOMPARE(janela->windowTitle(), QStringLiteral("Calvindo - [Ana]"));
}

void TBackupFichaClinicaTest::gravarERestaurarComOPacienteAberto() {
    abrirAna();
    const int no = ficha->noAtual();
    const QString zip = pasta->filePath(QStringLiteral("pasta com brancos/meu backup.zip"));
    QString proposto;
    // Called when the save dialog is shown: it records the file the dialog proposed before
    // replacing it with the archive path in the folder with blanks.
    teste->dialogos.responderModal = [&](QDialog& d) {
        auto& arquivo = static_cast<QFileDialog&>(d);
        proposto = arquivo.selectedFiles().value(0);
        arquivo.selectFile(zip);
    };
    // Counts patient changes during saving; zero proves the backup did not close and reopen Ana
    // behind the window's back.
    QSignalSpy pacienteMudou(janela, &TFormBrisomar::pacienteMudou);
    acao("ActionFerramentasBackupFichaClinicaGravar")->trigger();
    QCOMPARE(teste->dialogos.modais, QStringList{QStringLiteral("SaveDialogBackup")});
    QCOMPARE(proposto, QDir(QDir::homePath()).filePath(QStringLiteral("calvindo-backup-2024-03-05.zip")));
    QCOMPARE(teste->dialogos.textos(), QStringList{kSucessoBackup});
    QVERIFY(QFileInfo(zip).size() > 0);
    // The patient, its section and the analysis stay as they were; the window saw no change of patient.
    QCOMPARE(dados->IdClienteAtual(), 1);
    QCOMPARE(ficha->noAtual(), no);
    QVERIFY(janela->paginaRepertorizacao().temSintomasNaAnalise());
    QCOMPARE(janela->windowTitle(), QStringLiteral("Calvindo - [Ana]"));
    QCOMPARE(pacienteMudou.count(), 0);
    QVERIFY(dados->banco().estaAberto());
    QVERIFY(dados->tabela(1).estaAberta());

    // Afterwards another patient, and Ana's saved analysis removed.
    criarPaciente("Carla");
    // Adding Carla and removing Ana's analysis makes the live records differ from the archive, so
    // a successful restore must bring back exactly the saved state; Ana is reopened so the restore
    // has to close an open patient.
    dados->RemoveRepertorizacao(1, 1);
    QVERIFY(ficha->abrirPaciente(1));

    // Clearing the records leaves only what the restore produces in the comparisons below.
    teste->dialogos.mensagens.clear();
    teste->dialogos.modais.clear();
    QString pastaProposta;
    teste->dialogos.responderModal = [&](QDialog& d) {
        auto& arquivo = static_cast<QFileDialog&>(d);
        pastaProposta = arquivo.directory().absolutePath();
        arquivo.selectFile(zip);
    };
    acao("ActionFerramentasBackupFichaClinicaRestaurar")->trigger();
    QCOMPARE(teste->dialogos.textos(), (QStringList{kPergunta, kSucessoRestauracao}));
    QCOMPARE(teste->dialogos.mensagens.front().icone, QMessageBox::Question);
    QCOMPARE(teste->dialogos.mensagens.front().botoes, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(teste->dialogos.modais, QStringList{QStringLiteral("OpenDialogBackup")});
    // The open dialog starts in the folder used last.
    QCOMPARE(pastaProposta, QFileInfo(zip).absolutePath());
    // The patient and the analysis were closed; the tables are open on the restored records.
    QCOMPARE(dados->IdClienteAtual(), 0);
    QCOMPARE(janela->windowTitle(), QStringLiteral("Calvindo"));
    QVERIFY(!janela->paginaRepertorizacao().temSintomasNaAnalise());
    // Carla, added after the backup, is gone.
    QCOMPARE(nomes(*dados), (std::vector<std::string>{"Ana", "Bruno"}));
    const std::vector<BRepertorizacaoSalva> analises = dados->CarregaRepertorizacoes(1, 1);
    QCOMPARE(analises.size(), std::size_t{1});
    QCOMPARE(analises[0].titulo, std::string("Caso de Ana"));
    // Opening Bruno after the restore shows the reopened tables are usable.
    QVERIFY(ficha->abrirPaciente(2));
    QCOMPARE(janela->windowTitle(), QStringLiteral("Calvindo - [Bruno]"));
}

void TBackupFichaClinicaTest::gravacaoCanceladaDeixaPacienteETabelasAbertos() {
    abrirAna();
    QSignalSpy pacienteMudou(janela, &TFormBrisomar::pacienteMudou);
    // The save dialog cancelled.
    QStringList mostrados;
    // Replacing the modal executor makes every dialog return Rejected, as a Cancel would; the list
    // keeps which dialogs appeared.
    TDialogos::definirExecutorModal([&](QDialog& d) {
        mostrados << d.objectName();
        return static_cast<int>(QDialog::Rejected);
    });
    acao("ActionFerramentasBackupFichaClinicaGravar")->trigger();
    QCOMPARE(mostrados, QStringList{QStringLiteral("SaveDialogBackup")});

    // An existing archive, and "Não" to replacing it.
    const QString zip = pasta->filePath(QStringLiteral("pasta com brancos/antigo.zip"));
    {
        // A file already at the target path, with known contents, so an overwrite can be detected.
        QFile f(zip);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("antigo");
    }
    TDialogos::definirExecutorModal([&](QDialog& d) {
        static_cast<QFileDialog&>(d).selectFile(zip);
        return static_cast<int>(QDialog::Accepted);
    });
    // Every message gets "No", here the question about replacing the existing archive.
    teste->dialogos.responderMensagem = [](const RegistroDialogos::Mensagem&) { return QMessageBox::No; };
    acao("ActionFerramentasBackupFichaClinicaGravar")->trigger();
    // Only the replace question appears, and no success message.
    QCOMPARE(teste->dialogos.textos(), QStringList{QStringLiteral("O arquivo antigo.zip já existe. Deseja substituí-lo?")});
    QFile f(zip);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The old bytes are intact, so nothing was written to the archive.
    QCOMPARE(f.readAll(), QByteArray("antigo"));

    QVERIFY(dados->banco().estaAberto());
    QVERIFY(dados->TableClientes().estaAberta());
    QCOMPARE(dados->IdClienteAtual(), 1);
    QVERIFY(janela->paginaRepertorizacao().temSintomasNaAnalise());
    QCOMPARE(pacienteMudou.count(), 0);
}

void TBackupFichaClinicaTest::naoAPerguntaNaoMostraODialogo() {
    abrirAna();
    // "No" to the question that the clinical record will be lost must stop the restore before the
    // open dialog: no modal is recorded and Ana and her analysis stay.
    teste->dialogos.responderMensagem = [](const RegistroDialogos::Mensagem&) { return QMessageBox::No; };
    acao("ActionFerramentasBackupFichaClinicaRestaurar")->trigger();
    QCOMPARE(teste->dialogos.textos(), QStringList{kPergunta});
    QVERIFY(teste->dialogos.modais.isEmpty());
    QCOMPARE(dados->IdClienteAtual(), 1);
    QVERIFY(janela->paginaRepertorizacao().temSintomasNaAnalise());
}

void TBackupFichaClinicaTest::arquivoRecusadoDeixaAFichaComoEstava() {
    const QString zip = pasta->filePath(QStringLiteral("pasta com brancos/nao é zip.zip"));
    {
        QFile f(zip);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Plain text under a .zip name, which the restore must refuse.
        f.write("Isto não é um backup.");
    }
    teste->dialogos.responderModal = [&](QDialog& d) { static_cast<QFileDialog&>(d).selectFile(zip); };
    acao("ActionFerramentasBackupFichaClinicaRestaurar")->trigger();
    // After the question, the failure message names the full path of the file and says the record
    // was kept; no success text follows.
    QCOMPARE(teste->dialogos.textos(),
             (QStringList{kPergunta, QStringLiteral("Não foi possível restaurar o backup %1.\nO arquivo não é um arquivo ZIP ou "
                                                    "está incompleto.\n\nA ficha clínica ficou como estava.")
                                         .arg(zip)}));
    // The tables stay open and the patient list is unchanged, so a refused archive neither closes
    // nor alters the record.
    QVERIFY(dados->TablePrescricoes().estaAberta());
    QCOMPARE(nomes(*dados), (std::vector<std::string>{"Ana", "Bruno"}));
    QVERIFY(ficha->abrirPaciente(2));
}

void TBackupFichaClinicaTest::fichaNoPostgresSoExplica() {
    // Without a reachable server the test is skipped rather than failed.
    if (!BancoDeTeste::postgresDisponivel())
        QSKIP("PostgreSQL not available: set CALVINDO_PG_TESTE (see scripts/postgres-teste)");
    BancoDeTeste banco(true);
    std::unique_ptr<TDataModuleClientes> modulo = banco.abrirModulo();
    QSettings settings(pasta->filePath(QStringLiteral("calvindo.ini")), QSettings::IniFormat);
    QWidget dono;
    TBarraStatus barra;
    // The backup object is built directly on a module opened on the PostgreSQL test database,
    // outside the main window.
    TBackupFichaClinica backup(*modulo, nullptr, settings, barra, &dono);
    int fechamentos = 0;
    backup.gravar();
    // The callback counts how often restaurar asks to close the patient; any call would make the
    // count positive.
    backup.restaurar([&] { return ++fechamentos > 0; });
    const QString texto = teste->dialogos.textos().value(0);
    QVERIFY(texto.contains(QStringLiteral("peça ao administrador do servidor")));
    QVERIFY(texto.contains(QStringLiteral("pg_dump")));
    // Saving and restoring each show the same explanatory text once, mentioning pg_dump and the
    // server administrator.
    QCOMPARE(teste->dialogos.textos(), (QStringList{texto, texto}));
    QVERIFY(teste->dialogos.modais.isEmpty());
    // No file dialog, no closing request and the database still open: with PostgreSQL both actions
    // only explain.
    QCOMPARE(fechamentos, 0);
    QVERIFY(modulo->banco().estaAberto());
}

REGISTRAR_TESTE(TBackupFichaClinicaTest);
#include "TBackupFichaClinicaTest.moc"
