// Backup and restore of the clinical records on SQLite: the round trip, archives made by hand,
// every kind of archive that must be refused with the data folder left byte for byte as it was,
// and the records of a PostgreSQL server, which have no folder.

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "FichaClinicaTeste.h"
#include "ZipDeTeste.h"
#include "model/BExcecao.h"
#include "model/Mensagens.h"
#include "records/BArquivoZip.h"
#include "records/BBackupFichaClinica.h"
#include "records/BTabela.h"
#include "records/TDataModuleClientes.h"

namespace {

// The literal is split so the letter after \xe7 is not read as another hex digit of that escape.
const std::string kAnalise = "Dores de cabe\xe7" "a";

// A database with these patients, each with a saved analysis of two symptoms.
void criarFicha(const QString& arquivo, const std::vector<std::string>& nomes) {
    // Each patient is saved and then gets one analysis titled kAnalise plus the name, with the
    // same two symptoms.
    TDataModuleClientes m(BConfiguracaoBanco::sqlite(arquivo));
    for (const std::string& nome : nomes) {
        m.NovoCliente();
        m.TableClientes().setTexto(QStringLiteral("Nome"), nome);
        m.TableClientes().gravar();
        m.GravaRepertorizacao({0, 0, 1, kAnalise + " " + nome, {{7, true, 2.0}, {11, false, 1.0}}});
    }
}

std::vector<std::string> nomesPacientes(const QString& arquivo) {
    TDataModuleClientes m(BConfiguracaoBanco::sqlite(arquivo));
    std::vector<std::string> nomes;
    // Names come in the order ListaClientes returns them, which the tests compare with a fixed
    // order.
    for (const BItemCliente& c : m.ListaClientes()) nomes.push_back(c.nome);
    return nomes;
}

// Every file under a folder, by path relative to it, with its bytes; folders as "name/".
std::map<QString, QByteArray> conteudo(const QString& pasta) {
    std::map<QString, QByteArray> r;
    const QDir raiz(pasta);
    // Recursive walk including hidden and system entries; a folder is recorded as "name/" with no
    // bytes, so adding or removing even an empty folder changes the snapshot.
    std::function<void(const QString&)> percorrer = [&](const QString& caminho) {
        for (const QFileInfo& info : QDir(caminho).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                                 QDir::NoDotAndDotDot)) {
            const QString relativo = raiz.relativeFilePath(info.absoluteFilePath());
            // A link to a folder is not descended into; it is recorded as a file, through
            // lerArquivo.
            if (info.isDir() && !info.isSymLink()) {
                r[relativo + QLatin1Char('/')] = {};
                percorrer(info.absoluteFilePath());
            } else {
                r[relativo] = lerArquivo(info.absoluteFilePath());
            }
        }
    };
    percorrer(pasta);
    return r;
}

std::string mensagemDe(const std::function<void()>& f) {
    try {
        f();
    } catch (const BExcecao& e) {
        return e.getMensagem();
    }
    // A fixed text instead of a message makes a missing refusal show up as a plain mismatch;
    // exceptions of other types are not caught here.
    return "(nada foi recusado)";
}

class BBackupFichaClinicaTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(raiz.isValid()); }

    QString caminho(const QString& relativo) const { return raiz.filePath(relativo); }
    QString pastaDados() const { return caminho(QStringLiteral("dados")); }
    QString banco() const { return pastaDados() + QStringLiteral("/FichaClinica.db"); }
    // Builds a new BBackupFichaClinica for the SQLite file in dados on each call.
    BBackupFichaClinica backup() const { return BBackupFichaClinica(BConfiguracaoBanco::sqlite(banco())); }

    QTemporaryDir raiz;
};

TEST_F(BBackupFichaClinicaTest, BackupThenRestoreBringsBackPatientsAnalysesAndFilesThroughPathsWithBlanks) {
    // Blanks and non-ASCII letters appear in both the data folder path and the archive path.
    const QString pasta = caminho(QStringLiteral("Ficha do Consult\u00f3rio"));
    const QString arquivoBanco = pasta + QStringLiteral("/FichaClinica.db");
    criarFicha(arquivoBanco, {"Ana", "Bruno"});
    // Split after \xf5 for the same reason: 'e' is a hex digit.
    escreverArquivo(pasta + QStringLiteral("/notas.txt"), "anota\xe7\xf5" "es");
    ASSERT_TRUE(QDir().mkpath(caminho(QStringLiteral("c\u00f3pias de seguran\u00e7a"))));
    const QString zip = caminho(QStringLiteral("c\u00f3pias de seguran\u00e7a/meu backup.zip"));
    const BBackupFichaClinica b(BConfiguracaoBanco::sqlite(arquivoBanco));
    // The archive holds two patients, their analyses and notas.txt; the changes below give the
    // restore something to undo.
    b.gravar(zip);

    // Afterwards: a patient more, an analysis gone, the notes gone, another file added.
    {
        TDataModuleClientes m(BConfiguracaoBanco::sqlite(arquivoBanco));
        m.NovoCliente();
        m.TableClientes().setTexto(QStringLiteral("Nome"), "Carla");
        m.TableClientes().gravar();
        m.RemoveRepertorizacao(1, 1);
    }
    QFile::remove(pasta + QStringLiteral("/notas.txt"));
    // outra.txt is not in the archive, so this shows whether the restore deletes files the archive
    // lacks.
    escreverArquivo(pasta + QStringLiteral("/outra.txt"), "fica");

    b.restaurar(zip);
    EXPECT_EQ(nomesPacientes(arquivoBanco), (std::vector<std::string>{"Ana", "Bruno"}));
    {
        TDataModuleClientes m(BConfiguracaoBanco::sqlite(arquivoBanco));
        for (int id : {1, 2}) {
            const std::vector<BRepertorizacaoSalva> analises = m.CarregaRepertorizacoes(id, 1);
            ASSERT_EQ(analises.size(), 1u) << id;
            EXPECT_EQ(analises[0].titulo, kAnalise + (id == 1 ? " Ana" : " Bruno"));
            EXPECT_EQ(analises[0].sintomas, (std::vector<BSintomaSalvo>{{7, true, 2.0}, {11, false, 1.0}}));
        }
    }
    EXPECT_EQ(lerArquivo(pasta + QStringLiteral("/notas.txt")), QByteArray("anota\xe7\xf5" "es"));
    // A file the archive lacks stays as it was.
    EXPECT_EQ(lerArquivo(pasta + QStringLiteral("/outra.txt")), QByteArray("fica"));
    // Nothing of the work is left beside the data folder, nor beside the archive.
    QStringList aoLado = QDir(raiz.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // Only the two folders the test made may remain, so any work folder or file the restore made
    // must be gone.
    aoLado.sort();
    EXPECT_EQ(aoLado, (QStringList{QStringLiteral("Ficha do Consult\u00f3rio"), QStringLiteral("c\u00f3pias de seguran\u00e7a")}));
    EXPECT_EQ(QDir(caminho(QStringLiteral("c\u00f3pias de seguran\u00e7a"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("meu backup.zip")});
}

TEST_F(BBackupFichaClinicaTest, BackupIsFlatAndHoldsWhatAnotherProgramCommittedAndStillHoldsOpen) {
    criarFicha(banco(), {"Ana"});
    escreverArquivo(pastaDados() + QStringLiteral("/notas.txt"), "x");
    // Another program keeps the records open: its last patient is still in SQLite's log.
    TDataModuleClientes outro(BConfiguracaoBanco::sqlite(banco()));
    outro.NovoCliente();
    outro.TableClientes().setTexto(QStringLiteral("Nome"), "Bruno");
    outro.TableClientes().gravar();
    // The connection that is still open keeps Bruno in the -wal file, not yet in the main database
    // file.
    ASSERT_TRUE(QFileInfo::exists(banco() + QStringLiteral("-wal")));

    backup().gravar(caminho(QStringLiteral("b.zip")));
    const BArquivoZip arquivo(caminho(QStringLiteral("b.zip")));
    std::vector<std::string> nomes;
    for (const BEntradaZip& e : arquivo.entradas()) nomes.push_back(e.nome);
    // Entries are plain names in this order, with no folder part.
    EXPECT_EQ(nomes, (std::vector<std::string>{"FichaClinica.db", "notas.txt"}));

    ASSERT_TRUE(QDir().mkpath(caminho(QStringLiteral("copia"))));
    // The first entry, extracted alone, already holds Bruno, so the backup took in what was only
    // in the log.
    arquivo.extrair(0, caminho(QStringLiteral("copia/FichaClinica.db")));
    EXPECT_EQ(nomesPacientes(caminho(QStringLiteral("copia/FichaClinica.db"))), (std::vector<std::string>{"Ana", "Bruno"}));
}

TEST_F(BBackupFichaClinicaTest, ArchiveMadeByHandWithItsFilesUnderAFolderRestoresFlattened) {
    criarFicha(caminho(QStringLiteral("outra/FichaClinica.db")), {"Dora", "Elias"});
    criarFicha(banco(), {"Ana"});
    // 040755 is a directory mode; the third entry uses backslashes, and each entry is restored by
    // its last name component, directly in dados.
    escreverZip(caminho(QStringLiteral("manual.zip")),
                {{"dados/", {}, 040755},
                 {"dados/FichaClinica.db", lerArquivo(caminho(QStringLiteral("outra/FichaClinica.db")))},
                 {"dados\\notas\\leia.txt", "texto"}});
    backup().restaurar(caminho(QStringLiteral("manual.zip")));
    EXPECT_EQ(nomesPacientes(banco()), (std::vector<std::string>{"Dora", "Elias"}));
    EXPECT_EQ(QDir(pastaDados()).entryList(QDir::Files), (QStringList{QStringLiteral("FichaClinica.db"), QStringLiteral("leia.txt")}));
}

TEST_F(BBackupFichaClinicaTest, DataFolderReachedThroughALinkIsRestoredWhereTheLinkPoints) {
    criarFicha(caminho(QStringLiteral("real/FichaClinica.db")), {"Ana"});
    // dados is a symbolic link to real.
    ASSERT_TRUE(QFile::link(caminho(QStringLiteral("real")), pastaDados()));
    criarFicha(caminho(QStringLiteral("outra/FichaClinica.db")), {"Bruno"});
    escreverZip(caminho(QStringLiteral("b.zip")), {{"FichaClinica.db", lerArquivo(caminho(QStringLiteral("outra/FichaClinica.db")))}});
    backup().restaurar(caminho(QStringLiteral("b.zip")));
    // The link itself survives, so the restore wrote through it instead of replacing it with a
    // folder.
    EXPECT_TRUE(QFileInfo(pastaDados()).isSymLink());
    EXPECT_EQ(nomesPacientes(caminho(QStringLiteral("real/FichaClinica.db"))), std::vector<std::string>{"Bruno"});
}

TEST_F(BBackupFichaClinicaTest, BadArchivesAreRefusedWithTheDataFolderLeftByteForByte) {
    criarFicha(caminho(QStringLiteral("boa/FichaClinica.db")), {"Bruno"});
    const QByteArray boa = lerArquivo(caminho(QStringLiteral("boa/FichaClinica.db")));
    // A real backup of a good record, whose bytes later make the truncated-archive case.
    BBackupFichaClinica(BConfiguracaoBanco::sqlite(caminho(QStringLiteral("boa/FichaClinica.db")))).gravar(caminho(QStringLiteral("boa.zip")));
    const QByteArray zipBom = lerArquivo(caminho(QStringLiteral("boa.zip")));

    // A database file whose pages after the first are overwritten.
    QByteArray danificada = boa;
    // Keeps the first 4096 bytes and overwrites the rest with a repeating pattern; the assertion
    // makes sure there are more than 4 × 4096 bytes.
    ASSERT_GT(danificada.size(), 4 * 4096);
    for (qsizetype i = 4096; i < danificada.size(); ++i) danificada[i] = static_cast<char>(0x5a ^ (i & 0x3f));
    // A sound SQLite database that is not a clinical record.
    {
        // A named connection, closed and removed before the bytes are read, so the default
        // connection is never touched.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("alheia"));
        db.setDatabaseName(caminho(QStringLiteral("alheia.db")));
        ASSERT_TRUE(db.open());
        QSqlQuery(db).exec(QStringLiteral("CREATE TABLE compras (item TEXT)"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("alheia"));
    const QByteArray alheia = lerArquivo(caminho(QStringLiteral("alheia.db")));

    struct statvfs disco;
    ASSERT_EQ(::statvfs(QFile::encodeName(raiz.path()).constData(), &disco), 0);
    // Free space available to this user, in bytes.
    const std::uint64_t livre = static_cast<std::uint64_t>(disco.f_bavail) * disco.f_frsize;
    std::vector<EntradaTeste> semEspaco{{"FichaClinica.db", boa}};
    // Enough 0xF0000000-byte entries to exceed the free space, each below the 4 GiB of the
    // oversized case: with 10 GiB free, 10 GiB / 0xF0000000 is 2, so 4 entries of 3.75 GiB, 15 GiB
    // in all.
    for (std::uint64_t i = 0; i < livre / 0xF0000000u + 2; ++i)
        semEspaco.push_back({"parte" + std::to_string(i) + ".bin", {}, 0100644, 0xF0000000u});

    const std::string semFicha = mensagem(msg::kBackupSemFichaClinica, "FichaClinica.db");
    // Formatting with an empty text leaves the fixed beginning of the message, which is compared
    // against messages that end with the engine's own text.
    const std::string danificadaPrefixo = mensagem(msg::kBackupFichaDanificada, "");
    struct Caso {
        const char* nome;
        std::function<void(const QString&)> escrever;
        std::string mensagem;  // the whole message, or its beginning when it ends with the engine's text
    };
    const std::vector<Caso> casos = {
        {"parent folder", [&](const QString& z) { escreverZip(z, {{"../FichaClinica.db", boa}}); },
         mensagem(msg::kBackupEntradaForaDaPasta, "../FichaClinica.db")},
        {"parent folder inside", [&](const QString& z) { escreverZip(z, {{"dados/../../FichaClinica.db", boa}}); },
         mensagem(msg::kBackupEntradaForaDaPasta, "dados/../../FichaClinica.db")},
        {"absolute path", [&](const QString& z) { escreverZip(z, {{"/tmp/FichaClinica.db", boa}}); },
         mensagem(msg::kBackupEntradaAbsoluta, "/tmp/FichaClinica.db")},
        {"drive letter", [&](const QString& z) { escreverZip(z, {{"C:\\dados\\FichaClinica.db", boa}}); },
         mensagem(msg::kBackupEntradaAbsoluta, "C:\\dados\\FichaClinica.db")},
        {"link", [&](const QString& z) { escreverZip(z, {{"FichaClinica.db", "/etc/passwd", 0120777}}); },
         mensagem(msg::kBackupEntradaLink, "FichaClinica.db")},
        {"link beside the database",
         [&](const QString& z) { escreverZip(z, {{"FichaClinica.db", boa}, {"notas.txt", "/etc/passwd", 0120777}}); },
         mensagem(msg::kBackupEntradaLink, "notas.txt")},
        {"same name once flattened",
         [&](const QString& z) { escreverZip(z, {{"a/FichaClinica.db", boa}, {"b/FichaClinica.db", alheia}}); },
         mensagem(msg::kBackupEntradaRepetida, "FichaClinica.db")},
        {"entry over 4 GiB",
         [&](const QString& z) {
             // One byte over 4 GiB.
             escreverZip(z, {{"FichaClinica.db", boa}, {"grande.bin", {}, 0100644, (std::uint64_t{4} << 30) + 1}});
         },
         mensagem(msg::kBackupEntradaGrande, "grande.bin")},
        {"more than the free space", [&](const QString& z) { escreverZip(z, semEspaco); },
         [&] {
             // The two numbers depend on the disk, so the expected text is cut at the first \x01
             // and only what comes before it is compared.
             const std::string m = mensagem(msg::kBackupSemEspaco, raiz.path().toStdString(), "\x01", "\x01");
             return m.substr(0, m.find('\x01'));
         }()},
        {"truncated ZIP", [&](const QString& z) { escreverArquivo(z, zipBom.left(zipBom.size() / 2)); },
         textoMensagem(msg::kBackupNaoEZip)},
        {"not a ZIP", [&](const QString& z) { escreverArquivo(z, "Isto n\xc3\xa3o \xc3\xa9 um backup.\n"); },
         textoMensagem(msg::kBackupNaoEZip)},
        {"empty ZIP", [&](const QString& z) { escreverZip(z, {}); }, semFicha},
        {"no database", [&](const QString& z) { escreverZip(z, {{"dados/notas.txt", "x"}}); }, semFicha},
        {"database that is not a database",
         [&](const QString& z) { escreverZip(z, {{"FichaClinica.db", QByteArray(8192, 'x')}}); }, danificadaPrefixo},
        {"damaged database", [&](const QString& z) { escreverZip(z, {{"FichaClinica.db", danificada}}); },
         danificadaPrefixo},
        {"database of another program", [&](const QString& z) { escreverZip(z, {{"FichaClinica.db", alheia}}); },
         semFicha},
    };

    // The snapshot covers the whole root, including the sources of the hostile archives, so any
    // stray file a refused restore leaves would show.
    criarFicha(banco(), {"Ana"});
    escreverArquivo(pastaDados() + QStringLiteral("/notas.txt"), "minhas notas");
    const std::map<QString, QByteArray> antes = conteudo(raiz.path());
    for (const Caso& caso : casos) {
        const QString zip = caminho(QStringLiteral("hostil.zip"));
        caso.escrever(zip);
        const std::string recebida = mensagemDe([&] { backup().restaurar(zip); });
        // Only as much of the received message as the expected text's length is compared, which
        // lets prefixes match messages ending in engine text or disk numbers.
        EXPECT_EQ(recebida.substr(0, caso.mensagem.size()), caso.mensagem) << caso.nome << ": " << recebida;
        // Removed before the snapshot comparison, since the archive is not part of antes.
        QFile::remove(zip);
        EXPECT_EQ(conteudo(raiz.path()), antes) << caso.nome;
    }
    EXPECT_EQ(nomesPacientes(banco()), std::vector<std::string>{"Ana"});
}

TEST_F(BBackupFichaClinicaTest, RecordsOpenInAnotherProgramAreNotRestored) {
    criarFicha(caminho(QStringLiteral("outra/FichaClinica.db")), {"Bruno"});
    escreverZip(caminho(QStringLiteral("b.zip")), {{"FichaClinica.db", lerArquivo(caminho(QStringLiteral("outra/FichaClinica.db")))}});
    criarFicha(banco(), {"Ana"});
    {
        TDataModuleClientes outro(BConfiguracaoBanco::sqlite(banco()));
        // While another module holds the records open, bancoEmUso reports it and the restore is
        // refused.
        EXPECT_TRUE(backup().bancoEmUso());
        EXPECT_EQ(mensagemDe([&] { backup().restaurar(caminho(QStringLiteral("b.zip"))); }),
                  textoMensagem(msg::kBackupFichaEmUso));
    }
    // Once that module is out of scope the records no longer count as in use.
    EXPECT_FALSE(backup().bancoEmUso());
    EXPECT_EQ(nomesPacientes(banco()), std::vector<std::string>{"Ana"});
    // The refused restore leaves no dados.restauracao beside the data folder.
    EXPECT_FALSE(QFileInfo::exists(pastaDados() + QStringLiteral(".restauracao")));
}

TEST_F(BBackupFichaClinicaTest, ADataFolderWithSubfoldersIsNotRestored) {
    criarFicha(banco(), {"Ana"});
    ASSERT_TRUE(QDir().mkpath(pastaDados() + QStringLiteral("/anexos")));
    escreverZip(caminho(QStringLiteral("b.zip")), {{"FichaClinica.db", lerArquivo(banco())}});
    // A data folder with a subfolder is refused, and the subfolder stays.
    EXPECT_EQ(mensagemDe([&] { backup().restaurar(caminho(QStringLiteral("b.zip"))); }),
              mensagem(msg::kBackupPastaComSubpastas, pastaDados().toStdString()));
    EXPECT_TRUE(QFileInfo(pastaDados() + QStringLiteral("/anexos")).isDir());
}

TEST_F(BBackupFichaClinicaTest, BackupIntoAMissingFolderFailsAndWritesNothing) {
    criarFicha(banco(), {"Ana"});
    const std::string erro = mensagemDe([&] { backup().gravar(caminho(QStringLiteral("nao-existe/b.zip"))); });
    // The message must begin with the missing folder's path, and the folder is not created.
    EXPECT_EQ(erro.rfind(caminho(QStringLiteral("nao-existe")).toStdString(), 0), 0u) << erro;
    EXPECT_FALSE(QFileInfo::exists(caminho(QStringLiteral("nao-existe"))));
}

TEST_F(BBackupFichaClinicaTest, RecordsOnAPostgresServerHaveNoFolderToBackUpOrRestore) {
    // A PostgreSQL configuration has no data folder, so both commands give the same message, and
    // that message must mention pg_dump.
    const BBackupFichaClinica b(BConfiguracaoBanco::postgres(QStringLiteral("calvindo"), QStringLiteral("servidor"), 5432,
                                                             QStringLiteral("medico"), {}));
    const std::string texto = textoMensagem(msg::kBackupNoServidor);
    EXPECT_NE(texto.find("pg_dump"), std::string::npos);
    EXPECT_EQ(mensagemDe([&] { b.gravar(caminho(QStringLiteral("b.zip"))); }), texto);
    escreverZip(caminho(QStringLiteral("c.zip")), {{"FichaClinica.db", "x"}});
    EXPECT_EQ(mensagemDe([&] { b.restaurar(caminho(QStringLiteral("c.zip"))); }), texto);
    // Finishing a pending restore does nothing visible here: no archive appears and the records
    // are not reported in use.
    b.concluirRestauracaoPendente();
    EXPECT_FALSE(QFileInfo::exists(caminho(QStringLiteral("b.zip"))));
    EXPECT_FALSE(b.bancoEmUso());
}

}  // namespace
