// A restore killed at any moment leaves the data folder with the old records or the new ones,
// whole, and the next start opens it; the states an interrupted swap can leave are each finished
// or undone.

#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include "ZipDeTeste.h"
#include "model/BExcecao.h"
#include "records/BBackupFichaClinica.h"
#include "records/BBancoFichaClinica.h"
#include "records/BEsquemaFichaClinica.h"
#include "records/BTabela.h"
#include "records/BTrocaPastas.h"
#include "records/TDataModuleClientes.h"

namespace {

// "marcador" selects the swap with a marker; any other name, "automatico" included, selects the
// automatic swap.
BTrocaPastas::Modo modoDe(const char* nome) {
    return std::strcmp(nome, "marcador") == 0 ? BTrocaPastas::Modo::ComMarcador : BTrocaPastas::Modo::Automatico;
}

// One patient per name, each posted before the next is created.
void criarFicha(const QString& arquivo, const std::vector<std::string>& nomes) {
    TDataModuleClientes m(BConfiguracaoBanco::sqlite(arquivo));
    for (const std::string& nome : nomes) {
        m.NovoCliente();
        m.TableClientes().setTexto(QStringLiteral("Nome"), nome);
        m.TableClientes().gravar();
    }
}

}  // namespace

// The restorer: restores the two archives in turn for ever, printing a line after each.
int executarRestaurador(const char* modo, const char* arquivoA, const char* arquivoB, const char* banco) {
    // "pronto" is printed only once the backup object is built, so the parent's timing and kills
    // start from the restores rather than from process start.
    const BBackupFichaClinica backup(BConfiguracaoBanco::sqlite(QString::fromLocal8Bit(banco)));
    std::printf("pronto\n");
    std::fflush(stdout);
    try {
        for (int i = 0;; ++i) {
            // Even rounds restore the first archive and odd rounds the second.
            backup.restaurar(QString::fromLocal8Bit(i % 2 == 0 ? arquivoA : arquivoB), modoDe(modo));
            std::printf("%d\n", i);
            std::fflush(stdout);
        }
    } catch (const BExcecao& e) {
        // An error ends the loop and goes to stderr, which the test requires to be empty after
        // each kill.
        std::fprintf(stderr, "%s\n", e.getMensagem().c_str());
    }
    return 1;
}

namespace {

class RestauracaoInterrompidaTest : public ::testing::TestWithParam<const char*> {};

TEST_P(RestauracaoInterrompidaTest, AKilledRestoreLeavesTheOldRecordsOrTheNewWholeAndTheNextStartOpensThem) {
    QTemporaryDir raiz;
    const QString pasta = raiz.filePath(QStringLiteral("dados"));
    const QString banco = pasta + QStringLiteral("/FichaClinica.db");
    // Sets of 1, 3 and 5 patients with distinct names, so the list of names alone tells which set
    // the folder holds.
    const std::map<std::string, std::vector<std::string>> conjuntos = {
        {"antigo", {"Antigo 1"}},
        {"A", {"A 1", "A 2", "A 3"}},
        {"B", {"B 1", "B 2", "B 3", "B 4", "B 5"}},
    };
    for (const char* nome : {"A", "B"}) {
        const QString origem = raiz.filePath(QStringLiteral("origem%1/FichaClinica.db").arg(QLatin1String(nome)));
        criarFicha(origem, conjuntos.at(nome));
        BBackupFichaClinica(BConfiguracaoBanco::sqlite(origem)).gravar(raiz.filePath(QStringLiteral("%1.zip").arg(QLatin1String(nome))));
    }
    // The live folder starts with the single "antigo" patient.
    criarFicha(banco, conjuntos.at("antigo"));

    // How long one restore takes here, to kill within the first two.
    qint64 duracao = 0;
    {
        QProcess restaurador;
        restaurador.start(QCoreApplication::applicationFilePath(),
                          {QStringLiteral("--restaurador"), QString::fromLatin1(GetParam()), raiz.filePath(QStringLiteral("A.zip")),
                           raiz.filePath(QStringLiteral("B.zip")), banco});
        ASSERT_TRUE(restaurador.waitForStarted());
        QByteArray saida;
        QElapsedTimer relogio;
        // Waits for the line "3", which means four restores, 0 to 3, have finished. The leading
        // newline keeps it from matching "13". The clock starts at the first chunk that contains
        // "pronto".
        while (!saida.contains("\n3\n") && restaurador.waitForReadyRead(30000)) {
            saida += restaurador.readAllStandardOutput();
            if (saida.contains("pronto\n") && !relogio.isValid()) relogio.start();
        }
        ASSERT_TRUE(saida.contains("\n3\n")) << restaurador.readAllStandardError().toStdString();
        // The average of the four restores. For example, 800 ms elapsed gives 200 ms.
        duracao = relogio.elapsed() / 4;
        restaurador.kill();
        restaurador.waitForFinished();
    }
    // The kill may have left a swap half done, so it is finished before the rounds begin.
    BBackupFichaClinica(BConfiguracaoBanco::sqlite(banco)).concluirRestauracaoPendente();
    // Restore 3 had odd index and so brought B.zip. Each round then replaces this value with the
    // set it actually finds.
    std::string atual = "B";

    std::map<std::string, int> achados;
    int interrompidas = 0;  // kills that left a swap or a new folder behind
    for (int rodada = 0; rodada < 20; ++rodada) {
        // The first restore brings what the folder does not hold.
        const QString primeiro = raiz.filePath(atual == "A" ? QStringLiteral("B.zip") : QStringLiteral("A.zip"));
        const QString segundo = raiz.filePath(atual == "A" ? QStringLiteral("A.zip") : QStringLiteral("B.zip"));
        QProcess restaurador;
        restaurador.start(QCoreApplication::applicationFilePath(),
                          {QStringLiteral("--restaurador"), QString::fromLatin1(GetParam()), primeiro, segundo, banco});
        ASSERT_TRUE(restaurador.waitForStarted());
        QByteArray saida;
        QElapsedTimer relogio;
        relogio.start();
        while (!saida.contains("pronto\n") && relogio.elapsed() < 30000) {
            restaurador.waitForReadyRead(1000);
            saida += restaurador.readAllStandardOutput();
        }
        ASSERT_TRUE(saida.contains("pronto\n")) << restaurador.readAllStandardError().toStdString();
        // A random wait of 0 to twice the average restore time, in microseconds. With 200 ms it
        // waits up to 400000 µs, landing within the first two restores.
        QThread::usleep(static_cast<unsigned long>(QRandomGenerator::global()->bounded(2 * duracao * 1000 + 1)));
        restaurador.kill();
        restaurador.waitForFinished();
        EXPECT_EQ(restaurador.readAllStandardError(), QByteArray());
        // Any of these names beside the data folder shows the kill interrupted a swap. Each round
        // counts once.
        for (const char* sobra : {".restauracao", ".anterior", ".restauracao.pronta"})
            if (QFileInfo::exists(pasta + QLatin1String(sobra))) {
                ++interrompidas;
                break;
            }

        // The next start.
        BBackupFichaClinica(BConfiguracaoBanco::sqlite(banco)).concluirRestauracaoPendente();
        // After recovery, no leftover folder or marker remains at the root.
        EXPECT_EQ(QDir(raiz.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  (QStringList{QStringLiteral("A.zip"), QStringLiteral("B.zip"), QStringLiteral("dados"),
                               QStringLiteral("origemA"), QStringLiteral("origemB")}));
        TDataModuleClientes m(BConfiguracaoBanco::sqlite(banco));
        BBancoFichaClinica& b = m.banco();
        EXPECT_EQ(b.valorUnico(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        std::vector<std::string> nomes;
        for (const BItemCliente& c : m.ListaClientes()) nomes.push_back(c.nome);
        std::string qual;
        // qual stays empty when the names match no set, meaning a mix of two sets.
        for (const auto& [nome, conjunto] : conjuntos)
            if (conjunto == nomes) qual = nome;
        ASSERT_FALSE(qual.empty()) << "rodada " << rodada << ": " << nomes.size() << " pacientes";
        ++achados[qual];
        // Sets which archive the next round restores first.
        atual = qual;
        // Every patient with all its rows.
        for (int i = 1; i < BEsquemaFichaClinica::kTabelasLista; ++i) {
            const QString tabela = BBancoFichaClinica::citar(BEsquemaFichaClinica::tabelas()[i].nomeSql());
            EXPECT_EQ(b.valorUnico(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabela)).toInt(),
                      static_cast<int>(nomes.size()));
        }
    }
    std::string resumo;
    for (const auto& [nome, vezes] : achados) resumo += " " + nome + "=" + std::to_string(vezes);
    std::printf("[          ] one restore: %lld ms; found after the kills:%s; %d kills left work behind\n",
                static_cast<long long>(duracao), resumo.c_str(), interrompidas);
}

// Each case runs once per mode name, and the name becomes the case's suffix.
INSTANTIATE_TEST_SUITE_P(Trocas, RestauracaoInterrompidaTest, ::testing::Values("automatico", "marcador"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The states a swap with the marker passes through, each finished or undone at the next start.
TEST(BTrocaPastasTest, EveryStateOfAnInterruptedSwapEndsWithOneWholeFolder) {
    struct Caso {
        const char* nome;
        std::map<QString, QByteArray> antes;  // folder or marker -> content of its file "marca"
        QByteArray depois;                    // the data folder's "marca" afterwards; empty: no data folder
    };
    const QString d = QStringLiteral("dados");
    const QString n = QStringLiteral("dados.restauracao");
    const QString o = QStringLiteral("dados.anterior");
    const QString m = QStringLiteral("dados.restauracao.pronta");
    // d is the data folder, n the new folder, o the old folder moved aside and m the marker. For
    // example, a half-built new folder without a marker leaves "velho" in place, while the same
    // folder with a marker makes "novo" win.
    const std::vector<Caso> casos = {
        {"new folder being built", {{d, "velho"}, {n, "meio"}}, "velho"},
        {"new folder complete, marked", {{d, "velho"}, {n, "novo"}, {m, {}}}, "novo"},
        {"data folder moved aside", {{o, "velho"}, {n, "novo"}, {m, {}}}, "novo"},
        {"new folder in place, marker left", {{d, "novo"}, {o, "velho"}, {m, {}}}, "novo"},
        {"old data being removed", {{d, "novo"}, {o, "velho"}}, "novo"},
        {"after an exchange", {{d, "novo"}, {n, "velho"}}, "novo"},
        {"only the old data aside", {{o, "velho"}}, "velho"},
        {"marker alone", {{d, "novo"}, {m, {}}}, "novo"},
        {"stale old folder and a marked new one", {{d, "velho"}, {o, "antigo"}, {n, "novo"}, {m, {}}}, "novo"},
    };
    for (const Caso& caso : casos) {
        QTemporaryDir raiz;
        for (const auto& [nome, marca] : caso.antes) {
            // The marker is an empty file, not a folder.
            if (nome == m) {
                escreverArquivo(raiz.filePath(nome), {});
                continue;
            }
            ASSERT_TRUE(QDir().mkpath(raiz.filePath(nome)));
            // Each folder gets a "marca" file whose content shows which folder ends up in place.
            escreverArquivo(raiz.filePath(nome + QStringLiteral("/marca")), marca);
        }
        BTrocaPastas(raiz.filePath(d)).concluirPendente();
        // Exactly one folder must remain: the data folder, holding the expected content.
        EXPECT_EQ(lerArquivo(raiz.filePath(d + QStringLiteral("/marca"))), caso.depois) << caso.nome;
        EXPECT_EQ(QDir(raiz.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{d}) << caso.nome;
    }
}

TEST(BTrocaPastasTest, BothWaysOfSwappingPutTheNewFolderInPlaceAndRemoveTheOld) {
    for (BTrocaPastas::Modo modo : {BTrocaPastas::Modo::Automatico, BTrocaPastas::Modo::ComMarcador}) {
        QTemporaryDir raiz;
        const QString d = raiz.filePath(QStringLiteral("dados"));
        ASSERT_TRUE(QDir().mkpath(d));
        escreverArquivo(d + QStringLiteral("/marca"), "velho");
        ::chmod(QFile::encodeName(d).constData(), 0750);
        BTrocaPastas troca(d);
        troca.criarPastaNova();
        // The new folder gets the same permissions as the data folder it will replace.
        EXPECT_EQ(QFileInfo(troca.pastaNova()).permissions(), QFileInfo(d).permissions());
        escreverArquivo(troca.pastaNova() + QStringLiteral("/marca"), "novo");
        troca.trocar(modo);
        EXPECT_EQ(lerArquivo(d + QStringLiteral("/marca")), QByteArray("novo"));
        // After either way of swapping, only the data folder remains, with no marker or old
        // folder.
        EXPECT_EQ(QDir(raiz.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("dados")});
    }
}

}  // namespace
