// The installer plug-in, loaded as the installer loads it and driven through a string stack built
// here; and the program reading the alias file that the plug-in writes.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "BancoTeste.h"
#include "installer/aliasreg.h"
#include "model/BExcecao.h"
#include "model/BPastasPrograma.h"
#include "records/BConfiguracaoBanco.h"
#include "records/TDataModuleClientes.h"

namespace {

using Comando = void (*)(void*, int, char*, ItemPilhaInstalador**);

// The plug-in, loaded once.
struct Biblioteca {
    // Resolves the four commands right after loading; a symbol the library does not export stays
    // null.
    Biblioteca() {
        // RTLD_NOW makes loading fail at once when the plug-in has unresolved symbols, and
        // RTLD_LOCAL keeps its symbols away from libraries loaded later.
        handle = dlopen(CALVINDO_ALIASREG, RTLD_NOW | RTLD_LOCAL);
        // On failure the handle and every Comando stay null, and SetUp stops each test with
        // dlerror's text.
        if (!handle) return;
        AddAlias = reinterpret_cast<Comando>(dlsym(handle, "AddAlias"));
        AddAliasDebug = reinterpret_cast<Comando>(dlsym(handle, "AddAliasDebug"));
        DeleteAlias = reinterpret_cast<Comando>(dlsym(handle, "DeleteAlias"));
        DeleteAliasDebug = reinterpret_cast<Comando>(dlsym(handle, "DeleteAliasDebug"));
    }
    void* handle = nullptr;
    Comando AddAlias = nullptr;
    Comando AddAliasDebug = nullptr;
    Comando DeleteAlias = nullptr;
    Comando DeleteAliasDebug = nullptr;
};

// A function-local static, so the plug-in is opened on first use by any test and stays open for
// the whole run; nothing here calls dlclose.
Biblioteca& aliasreg() {
    static Biblioteca b;
    return b;
}

// The installer's string stack: items allocated with calloc, the text after the link.
class Pilha {
public:
    // Texts from the top down.
    Pilha(std::initializer_list<std::string> textos, int tamanho = 1024) : tamanho_(tamanho) {
        // Walked backwards because each push goes on top: for {"a", "b"}, "b" is pushed first, so
        // "a" ends up on top, the order textos() returns.
        std::vector<std::string> v(textos);
        for (auto it = v.rbegin(); it != v.rend(); ++it) empilhar(*it);
    }
    ~Pilha() {
        // Everything still on the stack is released with free, which after executar includes
        // whatever items the plug-in left there.
        while (topo_) {
            ItemPilhaInstalador* proximo = topo_->next;
            std::free(topo_);
            topo_ = proximo;
        }
    }
    void empilhar(const std::string& texto) {
        // Each item is the header plus tamanho_ bytes of text; calloc zeroes it, so the text stays
        // terminated even when strncpy fills all the tamanho_ - 1 bytes it may copy.
        auto* item = static_cast<ItemPilhaInstalador*>(std::calloc(1, sizeof(ItemPilhaInstalador) + tamanho_));
        std::strncpy(item->text, texto.c_str(), static_cast<std::size_t>(tamanho_ - 1));
        item->next = topo_;
        topo_ = item;
    }
    std::vector<std::string> textos() const {
        std::vector<std::string> v;
        for (const ItemPilhaInstalador* i = topo_; i; i = i->next) v.emplace_back(i->text);
        return v;
    }
    // The plug-in gets null for the first and third parameters, the text capacity as the string
    // length, and the address of the top so it can pop its arguments and push its result in place.
    void executar(Comando comando) { comando(nullptr, tamanho_, nullptr, &topo_); }

private:
    int tamanho_;
    ItemPilhaInstalador* topo_ = nullptr;
};

// What a call writes on the standard error (the debug messages).
std::string erroDe(const std::function<void()>& f) {
    // Flushed first so text already buffered for stderr goes to the real stream and not into the
    // capture.
    std::fflush(stderr);
    // A copy of descriptor 2 is kept for restoring; descriptor 2 is then pointed at an anonymous
    // temporary file.
    const int salvo = dup(2);
    FILE* arquivo = std::tmpfile();
    dup2(fileno(arquivo), 2);
    f();
    // This second flush writes out what the call left in the stderr buffer before descriptor 2 is
    // restored; without it those messages would reach the terminal instead.
    std::fflush(stderr);
    dup2(salvo, 2);
    close(salvo);
    std::rewind(arquivo);
    std::string texto;
    char buffer[512];
    std::size_t lidos;
    while ((lidos = std::fread(buffer, 1, sizeof buffer, arquivo)) > 0) texto.append(buffer, lidos);
    std::fclose(arquivo);
    return texto;
}

class AliasregTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(aliasreg().handle, nullptr) << dlerror();
        // The folders of this path do not exist yet inside the per-test temporary folder; the
        // first test expects the plug-in to create them.
        arquivo = pasta.filePath(QStringLiteral("config/Calvindo/aliases.ini"));
        qputenv("CALVINDO_ALIASES", arquivo.toUtf8());
    }
    void TearDown() override { qunsetenv("CALVINDO_ALIASES"); }

    std::string conteudo() const {
        QFile f(arquivo);
        // "(sem arquivo)" marks a missing file, so a test can tell that nothing was written apart
        // from an empty file.
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("(sem arquivo)");
    }
    void escrever(const std::string& texto) const {
        QDir().mkpath(QFileInfo(arquivo).absolutePath());
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto.c_str());
    }
    static std::string entrada(const std::string& nome, const std::string& tipo, const std::string& parametros) {
        // For example, entrada("X", "PARADOX", "PATH:\"/p\"") gives [X], TYPE=PARADOX and
        // PARAMS=PATH:"/p" on three lines, each ending in a newline.
        return "[" + nome + "]\nTYPE=" + tipo + "\nPARAMS=" + parametros + "\n";
    }

    QTemporaryDir pasta;
    QString arquivo;
};

TEST_F(AliasregTest, AddsTheAliasFromArgumentsInAnyOrderWithTagsInAnyCase) {
    // Tags are in lower case and out of order; the blanks and tab around the path are dropped,
    // driver STANDARD is written as PARADOX and the BCD value is upper-cased.
    Pilha pilha{"*p*  /opt/calvindo/dados \t", "*A*Calvindo_FichaClinica", "*d*STANDARD", "*b*false"};
    pilha.executar(aliasreg().AddAlias);
    EXPECT_EQ(pilha.textos(), std::vector<std::string>{"OK"});
    EXPECT_EQ(conteudo(), entrada("Calvindo_FichaClinica", "PARADOX",
                                  "PATH:\"/opt/calvindo/dados\";DEFAULT DRIVER:\"PARADOX\";ENABLE BCD:\"FALSE\""));

    // The program finds its database where the alias points.
    const BConfiguracaoBanco c = BConfiguracaoBanco::doAlias(pasta.path(), arquivo);
    // With a PARADOX entry the program uses SQLite, with FichaClinica.db inside the aliased path.
    EXPECT_EQ(c.motor, BConfiguracaoBanco::Motor::Sqlite);
    EXPECT_EQ(c.arquivo, QStringLiteral("/opt/calvindo/dados/FichaClinica.db"));
}

TEST_F(AliasregTest, DriverAndParameterTextFollowTheKindOfDriver) {
    struct Caso {
        std::string driver, outros, tipo, parametros;
    };
    // The driver's case is kept: dbase gets PATH and DEFAULT DRIVER, POSTGRESQL gets DATABASE NAME
    // with an empty middle field, and intrbase gets SERVER NAME followed by the *O* text as given;
    // with no *B* the BCD value is empty.
    const std::vector<Caso> casos{
        {"dbase", "", "dbase", "PATH:\"p\";DEFAULT DRIVER:\"dbase\";ENABLE BCD:\"\""},
        {"POSTGRESQL", "", "POSTGRESQL", "DATABASE NAME:\"p\";;ENABLE BCD:\"\""},
        {"intrbase", "USER NAME:sysdba", "intrbase", "SERVER NAME:\"p\";USER NAME:sysdba;ENABLE BCD:\"\""},
    };
    for (const Caso& caso : casos) {
        // Removed on each round so the file holds only this case's entry.
        QFile::remove(arquivo);
        Pilha pilha{"*A*Nome", "*P*p", "*D*" + caso.driver, "*O*" + caso.outros};
        pilha.executar(aliasreg().AddAlias);
        EXPECT_EQ(conteudo(), entrada("Nome", caso.tipo, caso.parametros)) << caso.driver;
    }
}

TEST_F(AliasregTest, AnUntaggedArgumentGoesBackOnTopAndASeventhStaysUntouched) {
    Pilha antesDoRotulo{"*A*X", " *P*/pasta", "*D*PARADOX", "*B*TRUE"};
    antesDoRotulo.executar(aliasreg().AddAlias);
    EXPECT_EQ(antesDoRotulo.textos(), (std::vector<std::string>{"OK", " *P*/pasta", "*D*PARADOX", "*B*TRUE"}));
    EXPECT_EQ(conteudo(), entrada("X", "", "DATABASE NAME:\"\";;ENABLE BCD:\"\""));

    QFile::remove(arquivo);
    Pilha sete{"*A*primeiro", "*P*/p", "*D*PARADOX", "*O*x", "*B*true", "*A*ultimo", "*P*/setimo"};
    sete.executar(aliasreg().AddAlias);
    EXPECT_EQ(sete.textos(), (std::vector<std::string>{"OK", "*P*/setimo"}));
    EXPECT_EQ(conteudo(), entrada("ultimo", "PARADOX", "PATH:\"/p\";DEFAULT DRIVER:\"PARADOX\";ENABLE BCD:\"TRUE\""));
}

TEST_F(AliasregTest, WithoutAnAliasNameNothingIsWrittenAndTheResultIsErrorAlias) {
    // Without *A* the command reports Error-ALIAS and creates no file at all.
    Pilha semNome{"*P*/p", "*D*PARADOX"};
    semNome.executar(aliasreg().AddAlias);
    EXPECT_EQ(semNome.textos(), std::vector<std::string>{"Error-ALIAS"});
    EXPECT_EQ(conteudo(), "(sem arquivo)");

    Pilha vazia{};
    vazia.executar(aliasreg().DeleteAlias);
    EXPECT_EQ(vazia.textos(), std::vector<std::string>{"Error-ALIAS"});

    // A bare name is not taken as the alias; it stays under the error.
    Pilha semRotulo{"Calvindo_FichaClinica"};
    semRotulo.executar(aliasreg().DeleteAlias);
    EXPECT_EQ(semRotulo.textos(), (std::vector<std::string>{"Error-ALIAS", "Calvindo_FichaClinica"}));

    // The plug-in is told the capacity is 6, so "Error-ALIAS" comes back as its first 5
    // characters.
    Pilha curta({"*P*/p"}, 6);  // results are cut to the installer's string length
    curta.executar(aliasreg().AddAlias);
    EXPECT_EQ(curta.textos(), std::vector<std::string>{"Error"});
}

TEST_F(AliasregTest, AnExistingAliasIsKeptAndDeleteRemovesOnlyItsOwnEntry) {
    // Entries of other programs, comment line included, must come through both commands unchanged.
    const std::string outros = "; aliases of other programs\n[Outro]\nTYPE=DBASE\nPARAMS=PATH:\"/x\"\n";
    escrever(outros);
    Pilha primeira{"*A*Calvindo_FichaClinica", "*P*/um", "*D*PARADOX"};
    primeira.executar(aliasreg().AddAlias);
    // The same name in another case counts as the existing alias: the first entry, with /um, is
    // kept, yet the result is still OK.
    Pilha segunda{"*A*calvindo_fichaclinica", "*P*/dois", "*D*PARADOX"};
    segunda.executar(aliasreg().AddAlias);
    EXPECT_EQ(segunda.textos(), std::vector<std::string>{"OK"});  // the engine's refusal is not reported
    EXPECT_EQ(conteudo(), outros + entrada("Calvindo_FichaClinica", "PARADOX",
                                           "PATH:\"/um\";DEFAULT DRIVER:\"PARADOX\";ENABLE BCD:\"\""));

    // DeleteAlias matches the name regardless of case and, as AddAlias does, stops at the untagged
    // "seguinte", leaving it under OK.
    Pilha remover{"*a*CALVINDO_FICHACLINICA", "seguinte"};
    remover.executar(aliasreg().DeleteAlias);
    EXPECT_EQ(remover.textos(), (std::vector<std::string>{"OK", "seguinte"}));
    EXPECT_EQ(conteudo(), outros);

    Pilha inexistente{"*A*Inexistente"};
    inexistente.executar(aliasreg().DeleteAlias);
    EXPECT_EQ(inexistente.textos(), std::vector<std::string>{"OK"});
    EXPECT_EQ(conteudo(), outros);
}

TEST_F(AliasregTest, DebugShowsEachArgumentAndLastsUntilACommandEndsWithOk) {
    // One line per argument in the order read, with the path trimmed and the BCD value
    // upper-cased.
    Pilha depurada{"*A*X", "*P* /p ", "*B*no"};
    const std::string mensagens = erroDe([&] { depurada.executar(aliasreg().AddAliasDebug); });
    EXPECT_EQ(mensagens, "Plugin Debug: Alias: X\nPlugin Debug: Path: /p\nPlugin Debug: Enable BCD: NO\n");

    Pilha semNome{"*P*/p"};
    erroDe([&] { semNome.executar(aliasreg().AddAliasDebug); });
    EXPECT_EQ(semNome.textos(), std::vector<std::string>{"Error-ALIAS"});
    // The flag survived the error: the next plain command still shows its arguments, then clears it.
    Pilha seguinte{"*A*Y"};
    EXPECT_EQ(erroDe([&] { seguinte.executar(aliasreg().DeleteAlias); }), "Plugin Debug: Alias: Y\n");
    Pilha depois{"*A*Z"};
    // The previous plain command ended with OK and cleared the flag, so nothing is shown.
    EXPECT_EQ(erroDe([&] { depois.executar(aliasreg().DeleteAlias); }), "");
    Pilha remocao{"*A*X"};
    // DeleteAliasDebug shows its argument just as AddAliasDebug does.
    EXPECT_EQ(erroDe([&] { remocao.executar(aliasreg().DeleteAliasDebug); }), "Plugin Debug: Alias: X\n");
}

TEST_F(AliasregTest, TheProgramFollowsTheAliasToItsDatabase) {
    // No entry: SQLite in the program's data folder.
    const QString programa = pasta.filePath(QStringLiteral("programa"));
    // With no alias file the database is FichaClinica.db in the dados folder of the program
    // folder, even though that folder does not exist yet.
    EXPECT_EQ(BConfiguracaoBanco::doAlias(programa, arquivo).arquivo, programa + QStringLiteral("/dados/FichaClinica.db"));

    // A PostgreSQL server named by the alias.
    Pilha pg{"*A*Calvindo_FichaClinica", "*P*calvindo", "*D*POSTGRESQL",
             "*O*HOST:/run/pg;PORT:5433;USER NAME:medico;PASSWORD:\"se;gredo\""};
    // The *O* text supplies host, port, user and password; the quoted password keeps its semicolon
    // instead of being split there.
    pg.executar(aliasreg().AddAlias);
    const BConfiguracaoBanco c = BConfiguracaoBanco::doAlias(programa, arquivo);
    EXPECT_EQ(c.motor, BConfiguracaoBanco::Motor::Postgres);
    EXPECT_EQ(c.banco, QStringLiteral("calvindo"));
    EXPECT_EQ(c.servidor, QStringLiteral("/run/pg"));
    EXPECT_EQ(c.porta, 5433);
    EXPECT_EQ(c.usuario, QStringLiteral("medico"));
    EXPECT_EQ(c.senha, QStringLiteral("se;gredo"));

    // A driver the program cannot use.
    QFile::remove(arquivo);
    // A driver the program has no engine for makes doAlias throw BExcecao instead of returning a
    // configuration.
    Pilha outro{"*A*Calvindo_FichaClinica", "*P*x", "*D*MSACCESS"};
    outro.executar(aliasreg().AddAlias);
    EXPECT_THROW(BConfiguracaoBanco::doAlias(programa, arquivo), BExcecao);
}

TEST_F(AliasregTest, AnAliasNamingPostgresqlOpensTheClinicalRecordsThere) {
    std::unique_ptr<BancoTeste> banco = BancoTeste::criar(MotorTeste::Postgres);
    PULAR_SEM_BANCO(banco);
    const BConfiguracaoBanco& servidor = banco->configuracao();
    // The alias is built from the test server's own settings, so doAlias should rebuild an
    // equivalent configuration; the connect options are quoted as one value.
    Pilha pilha{"*A*Calvindo_FichaClinica", "*P*" + servidor.banco.toStdString(), "*D*POSTGRESQL",
                "*O*HOST:" + servidor.servidor.toStdString() + ";PORT:" + std::to_string(servidor.porta) +
                    ";USER NAME:" + servidor.usuario.toStdString() + ";CONNECT OPTIONS:\"" +
                    servidor.opcoes.toStdString() + "\""};
    pilha.executar(aliasreg().AddAlias);
    TDataModuleClientes modulo(BConfiguracaoBanco::doAlias(pasta.path(), arquivo));
    // The first patient created through the aliased configuration gets 1, and counting on the
    // server shows that the row landed there.
    EXPECT_EQ(modulo.NovoCliente(), 1);
    EXPECT_EQ(banco->contar(QStringLiteral("clientes")), 1);
}

}  // namespace

// Writing apart from the program folder (an installed program), the data folder is always "dados"
// of the user's folder, whichever of the program's would be chosen.
TEST(PastaDadosTest, TheProgramsOwnDataFolderFirstThenTheOneAboveThenANewOneOrTheUsersWhenApart) {
    // Each case says which of the two candidate dados folders exists before the lookup, and which
    // one must be chosen.
    struct Caso {
        const char* nome;
        bool propria;
        bool acima;
        const char* esperada;
    };
    const Caso casos[] = {
        {"neither exists: a new one in the program folder", false, false, "programa/dados"},
        {"only the one above", false, true, "dados"},
        {"only the program's own", true, false, "programa/dados"},
        {"both: the program's own", true, true, "programa/dados"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        QTemporaryDir raiz;
        const QDir base(raiz.path());
        base.mkpath(QStringLiteral("programa"));
        if (caso.propria) base.mkpath(QStringLiteral("programa/dados"));
        if (caso.acima) base.mkpath(QStringLiteral("dados"));
        const QString programa = base.filePath(QStringLiteral("programa"));
        EXPECT_EQ(BConfiguracaoBanco::pastaDados(programa), base.filePath(QLatin1String(caso.esperada)));
        // Without an alias entry the database file lives there.
        EXPECT_EQ(BConfiguracaoBanco::doAlias(programa, base.filePath(QStringLiteral("sem-aliases.ini"))).arquivo,
                  base.filePath(QLatin1String(caso.esperada)) + QStringLiteral("/FichaClinica.db"));
        // QFile::encodeName gives the file system's byte form of the path for
        // std::filesystem::path.
        const std::filesystem::path pastaPrograma = QFile::encodeName(programa).toStdString();
        // The BPastasPrograma overload must agree with the QString one.
        EXPECT_EQ(BConfiguracaoBanco::pastaDados(BPastasPrograma(pastaPrograma)), base.filePath(QLatin1String(caso.esperada)));
        // With emDestino setting a separate user folder, every case here picks usuario/dados,
        // whatever exists beside the program.
        const BPastasPrograma apartadas =
            BPastasPrograma::emDestino(pastaPrograma, QFile::encodeName(base.filePath(QStringLiteral("usuario"))).toStdString());
        EXPECT_EQ(BConfiguracaoBanco::pastaDados(apartadas), base.filePath(QStringLiteral("usuario/dados")));
        EXPECT_EQ(BConfiguracaoBanco::doAlias(apartadas, base.filePath(QStringLiteral("sem-aliases.ini"))).arquivo,
                  base.filePath(QStringLiteral("usuario/dados/FichaClinica.db")));
    }
}
