// The program run as an installed package runs it: from a program folder the user cannot write,
// as an ordinary user. What the program writes (the clinical records, the generated pages, the
// doctor's synonyms) lands in the user's data folder and is read back from there at the next start;
// the program folder stays as it was. A user folder that cannot be made is said once at start-up
// and the repertories stay usable.
//
// Each case runs again in a process of its own with a home folder of its own (the user's data
// folder is under it); root ignores permissions, so as root (as CI runs) that process is the user
// "nobody"'s.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <list>
#include <map>
#include <string>
#include <utility>
#include <unistd.h>

#include "ProgramaDeTeste.h"
#include "RegistroTestes.h"
#include "model/BExcecao.h"
#include "model/BExpressao.h"
#include "model/BMateriaMedica.h"
#include "model/BRepertorio.h"
#include "model/Codificacao.h"
#include "records/BTabela.h"
#include "records/TDataModuleClientes.h"
#include "ui/TAbaAnalise.h"
#include "ui/TAbasComparacao.h"
#include "ui/TFormBrisomar.h"
#include "ui/TPaginaMateriaMedica.h"
#include "ui/TPaginaRepertorizacao.h"
#include "ui/TPrograma.h"

namespace fs = std::filesystem;

namespace {

std::string lerArquivo(const fs::path& arquivo) {
    std::ifstream entrada(arquivo, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(entrada), {});
}

void escrever(const fs::path& arquivo, const std::string& bytes) {
    fs::create_directories(arquivo.parent_path());
    std::ofstream(arquivo, std::ios::binary) << bytes;
}

// Every file and folder below pasta with its bytes (empty for a folder).
std::map<std::string, std::string> retrato(const fs::path& pasta) {
    std::map<std::string, std::string> r;
    for (const auto& entrada : fs::recursive_directory_iterator(pasta))
        r[fs::relative(entrada.path(), pasta).string()] = entrada.is_regular_file() ? lerArquivo(entrada.path()) : "";
    return r;
}

// The program folder read only, as a package installs it (or writable again, to be removed).
void somenteLeitura(const fs::path& pasta, bool sim) {
    const fs::perms pasta_ = sim ? fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec
                                 : fs::perms::owner_all;
    const fs::perms arquivo = sim ? fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read
                                  : fs::perms::owner_read | fs::perms::owner_write;
    if (!sim) fs::permissions(pasta, pasta_);
    for (const auto& entrada : fs::recursive_directory_iterator(pasta))
        fs::permissions(entrada.path(), entrada.is_directory() ? pasta_ : arquivo);
    if (sim) fs::permissions(pasta, pasta_);
}

// The program folder read only while the guard lives, writable again after (to be removed).
class PastaSomenteLeitura {
public:
    explicit PastaSomenteLeitura(fs::path pasta) : pasta_(std::move(pasta)) { somenteLeitura(pasta_, true); }
    ~PastaSomenteLeitura() { somenteLeitura(pasta_, false); }
    PastaSomenteLeitura(const PastaSomenteLeitura&) = delete;
    PastaSomenteLeitura& operator=(const PastaSomenteLeitura&) = delete;

private:
    fs::path pasta_;
};

QString qt(const fs::path& caminho) { return QFile::decodeName(QByteArray::fromStdString(caminho.string())); }

// A program folder as the package installs it: the test's repertories and remedies, and the
// assets the generated pages link (style sheet, script, a picture), each with its own bytes.
void escreverAssets(const fs::path& programa) {
    escrever(programa / "html" / "css" / "style.css", "body { font-family: sans-serif }");
    escrever(programa / "html" / "js" / "sorttable.js", "function ordenar() {}");
    escrever(programa / "html" / "complemento.png", std::string("\x89PNG\r\n\x1a\n", 8) + "complemento");
}

// The user's data folder the program is to use: ~/.local/share/Calvindo (the child's HOME).
fs::path pastaUsuario() { return fs::path(QFile::encodeName(QDir::homePath()).toStdString()) / ".local/share/Calvindo"; }

}  // namespace

class TProgramaInstaladoTest : public QObject {
    Q_OBJECT
private slots:
    void gravaNaPastaDoUsuarioELeDepoisDeReiniciar();
    void pastaDoUsuarioQueNaoPodeSerCriada();

private:
    // Unless already in it, runs the case in a process of its own (as "nobody" when root) with a new
    // home folder, and checks that it passed; rodou is then true.
    void rodarIsolado(const char* caso, bool& rodou);
};

void TProgramaInstaladoTest::rodarIsolado(const char* caso, bool& rodou) {
    rodou = false;
    if (!qEnvironmentVariableIsEmpty("CALVINDO_TESTE_ISOLADO")) return;
    rodou = true;
    QTemporaryDir casa;
    QVERIFY(casa.isValid());
    QFile::setPermissions(casa.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                           QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("HOME"), casa.path());
    ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), casa.path());
    ambiente.insert(QStringLiteral("TMPDIR"), casa.path());
    ambiente.remove(QStringLiteral("XDG_DATA_HOME"));
    ambiente.remove(QStringLiteral("XDG_CONFIG_HOME"));
    ambiente.insert(QStringLiteral("CALVINDO_TESTE_ISOLADO"), QStringLiteral("1"));
    QStringList argumentos{QCoreApplication::applicationFilePath(), QStringLiteral("TProgramaInstaladoTest"),
                           QString::fromLatin1(caso)};
    if (::geteuid() == 0)
        argumentos = QStringList{QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                                 QStringLiteral("--init-groups")} + argumentos;
    QProcess filho;
    filho.setProcessEnvironment(ambiente);
    filho.setProcessChannelMode(QProcess::MergedChannels);
    if (::geteuid() == 0)
        filho.start(QStringLiteral("setpriv"), argumentos);
    else
        filho.start(argumentos.takeFirst(), argumentos);
    QVERIFY2(filho.waitForFinished(300000), "the run as an ordinary user did not end");
    const QByteArray saida = filho.readAll();
    QVERIFY2(filho.exitStatus() == QProcess::NormalExit && filho.exitCode() == 0, saida.constData());
    QVERIFY2(saida.contains("PASS   : TProgramaInstaladoTest::" + QByteArray(caso) + "()"), saida.constData());
}

void TProgramaInstaladoTest::gravaNaPastaDoUsuarioELeDepoisDeReiniciar() {
    bool rodou = false;
    rodarIsolado("gravaNaPastaDoUsuarioELeDepoisDeReiniciar", rodou);
    if (rodou) return;
    ProgramaDeTeste teste;
    const fs::path programa = teste.pasta().pasta();
    escreverAssets(programa);
    const fs::path usuario = pastaUsuario();
    QVERIFY(!fs::exists(usuario));
    const auto antes = retrato(programa);
    const PastaSomenteLeitura bloqueio(programa);

    QVERIFY(teste.iniciar());
    QVERIFY2(teste.dialogos.mensagens.empty(), qPrintable(teste.dialogos.textos().join(u'\n')));
    TPrograma& p = teste.programa();
    QVERIFY(p.pastas().separada());
    QCOMPARE(qt(p.pastas().gravacao()), qt(usuario));
    QCOMPARE(qt(p.pastas().paginas()), qt(usuario));
    TFormBrisomar* janela = p.formBrisomar();

    // A patient.
    TDataModuleClientes* dados = p.dataModuleClientes();
    QVERIFY(dados != nullptr);
    const int idPaciente = dados->NovoCliente();
    dados->TableClientes().setTexto(QStringLiteral("Nome"), "Ana");
    dados->TableClientes().gravar();
    dados->FechaCliente();
    // An analysis page.
    BRepertorio& repertorio = p.interfaceSintomas().repertorioAtivo();
    QVERIFY(janela->paginaRepertorizacao().abaAnalise().adicionarSintoma(repertorio.sintomaPorId(10)));
    janela->findChild<QPushButton*>(QStringLiteral("ButtonAnalisar"))->click();
    const std::string paginaAnalise = lerArquivo(usuario / "html" / "analise.html");
    QVERIFY(paginaAnalise.find("href='css/style.css'") != std::string::npos);
    // The comparison pages, with the picture of a relation beside them.
    BMateriaMedica& materiaMedica = p.interfaceSintomas().obterMateriaMedica();
    TAbasComparacao& comparacao = janela->paginaMateriaMedica().comparacao();
    comparacao.adicionar({materiaMedica.medicamentoPorAbreviatura("Acon."), materiaMedica.medicamentoPorAbreviatura("Bell.")});
    comparacao.comparar();
    QVERIFY(comparacao.resultadoVisivel());
    // A doctor's synonym.
    repertorio.substituirSinonimosUsuario(*repertorio.sintomaPorId(12), {"pavor"});
    QVERIFY(teste.dialogos.mensagens.empty());
    teste.encerrar();

    for (const char* arquivo : {"dados/FichaClinica.db", "html/analise.html", "html/mmsintomas.html", "html/mmperfis.html",
                                "html/mmrelacoes.html", "html/mmafinidades.html", "temp.html",
                                "repertorios/Calvindo/expressoes_usuario.db",
                                "repertorios/Calvindo/refExpressoes_usuario.db"})
        QVERIFY2(fs::is_regular_file(usuario / arquivo), arquivo);
    for (const char* asset : {"css/style.css", "js/sorttable.js", "complemento.png"})
        QCOMPARE(lerArquivo(usuario / "html" / asset), lerArquivo(programa / "html" / asset));
    QVERIFY(retrato(programa) == antes);

    // After a restart each is read back from there.
    QVERIFY(teste.iniciar());
    QVERIFY(teste.dialogos.mensagens.empty());
    TPrograma& denovo = teste.programa();
    QVERIFY(denovo.dataModuleClientes() != nullptr);
    QVERIFY(denovo.dataModuleClientes()->LocalizaCliente(idPaciente));
    QCOMPARE(denovo.dataModuleClientes()->TableClientes().texto(QStringLiteral("Nome")), std::string("Ana"));
    const BRepertorio& relido = denovo.interfaceSintomas().repertorioAtivo();
    std::list<const BExpressao*> sinonimos;
    relido.sinonimosUsuarioSintoma(sinonimos, *relido.sintomaPorId(12));
    QCOMPARE(sinonimos.size(), std::size_t{1});
    QCOMPARE(sinonimos.front()->getTextoIngles(), std::string("pavor"));
    QCOMPARE(lerArquivo(usuario / "html" / "analise.html"), paginaAnalise);
    janela = denovo.formBrisomar();
    QVERIFY(janela->paginaRepertorizacao().abaAnalise().adicionarSintoma(relido.sintomaPorId(10)));
    janela->findChild<QPushButton*>(QStringLiteral("ButtonAnalisar"))->click();
    QCOMPARE(lerArquivo(usuario / "html" / "analise.html"), paginaAnalise);
    teste.encerrar();
    QVERIFY(retrato(programa) == antes);
}

void TProgramaInstaladoTest::pastaDoUsuarioQueNaoPodeSerCriada() {
    bool rodou = false;
    rodarIsolado("pastaDoUsuarioQueNaoPodeSerCriada", rodou);
    if (rodou) return;
    ProgramaDeTeste teste;
    const fs::path programa = teste.pasta().pasta();
    escreverAssets(programa);
    const fs::path usuario = pastaUsuario();
    escrever(usuario, "not a folder");
    const auto antes = retrato(programa);
    const PastaSomenteLeitura bloqueio(programa);

    QVERIFY(teste.iniciar());
    // One message, naming the folder; the clinical record is not there.
    QCOMPARE(teste.dialogos.mensagens.size(), std::size_t{1});
    const QString texto = teste.dialogos.mensagens.front().texto;
    QVERIFY2(texto.startsWith(QStringLiteral("Não foi possível preparar a pasta de dados ") + qt(usuario) + QStringLiteral(" (")),
             qPrintable(texto));
    TPrograma& p = teste.programa();
    QVERIFY(p.dataModuleClientes() == nullptr);
    TFormBrisomar* janela = p.formBrisomar();
    QVERIFY(!janela->findChild<QAction*>(QStringLiteral("ActionClienteNovo"))->isEnabled());

    // The repertories work: the remedies of a symptom are shown (their page is written apart).
    QVERIFY(janela->findChild<QStackedWidget*>(QStringLiteral("PanelArvoresRubricas"))->count() > 0);
    janela->MostrarSintoma(*p.interfaceSintomas().repertorioAtivo().sintomaPorId(10));
    QCOMPARE(teste.dialogos.mensagens.size(), std::size_t{1});
    const fs::path paginas = p.pastas().paginas();
    QVERIFY(paginas != usuario && paginas != programa);
    QVERIFY(lerArquivo(paginas / "mmedica.html").find("Acon.") != std::string::npos);
    QCOMPARE(lerArquivo(paginas / "html" / "css" / "style.css"), lerArquivo(programa / "html" / "css" / "style.css"));
    // A doctor's synonym cannot be saved: said, and written nowhere.
    BRepertorio& repertorio = p.interfaceSintomas().repertorioAtivo();
    QString erro;
    try {
        repertorio.substituirSinonimosUsuario(*repertorio.sintomaPorId(12), {"pavor"});
    } catch (const BExcecao& e) {
        erro = QString::fromStdString(cp1252ParaUtf8(e.getMensagem()));
    }
    QCOMPARE(erro, QStringLiteral("Não foi possível gravar o arquivo ") + qt(usuario) +
                       QStringLiteral("/repertorios/Calvindo/expressoes_usuario.db."));
    teste.encerrar();
    QVERIFY(!fs::exists(paginas));  // the run's own page folder is gone
    QCOMPARE(lerArquivo(usuario), std::string("not a folder"));
    QVERIFY(retrato(programa) == antes);
}

REGISTRAR_TESTE(TProgramaInstaladoTest);
#include "TProgramaInstaladoTest.moc"
