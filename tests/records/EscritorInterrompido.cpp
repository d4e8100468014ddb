// A program killed while it writes leaves an SQLite database that opens, passes its integrity
// check and holds every change committed before the kill, each patient whole.

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include "records/BBancoFichaClinica.h"
#include "records/BEsquemaFichaClinica.h"
#include "records/BTabela.h"
#include "records/TDataModuleClientes.h"

namespace {

constexpr int kSintomas = 40;

}  // namespace

// The writer: creates patients for ever, each with a name, a prescription and a saved analysis,
// and prints each patient's identifier once all of it is committed.
int executarEscritor(const char* arquivo) {
    TDataModuleClientes m(BConfiguracaoBanco::sqlite(QString::fromLocal8Bit(arquivo)));
    BRepertorizacaoSalva analise{0, 0, 1, "Escrita interrompida", {}};
    for (int i = 1; i <= kSintomas; ++i) analise.sintomas.push_back({i, i % 2 == 0, 0.5 * i});
    for (;;) {
        const int id = m.NovoCliente();
        m.TableClientes().setTexto(QStringLiteral("Nome"), "Paciente " + std::to_string(id));
        m.TableClientes().gravar();
        m.NovaPrescricao();
        m.GravaRepertorizacao(analise);
        std::printf("%d\n", id);
        std::fflush(stdout);
    }
}

namespace {

TEST(EscritorInterrompidoTest, SqliteKeepsItsJournalInWalModeWithFullSynchronisation) {
    QTemporaryDir pasta;
    TDataModuleClientes m(BConfiguracaoBanco::sqlite(pasta.filePath(QStringLiteral("dados/FichaClinica.db"))));
    EXPECT_EQ(m.banco().valorUnico(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    EXPECT_EQ(m.banco().valorUnico(QStringLiteral("PRAGMA synchronous")).toInt(), 2);  // FULL
}

TEST(EscritorInterrompidoTest, AKilledWriterLeavesEveryCommittedPatientWholeAndTheDatabaseSound) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("dados/FichaClinica.db"));
    { TDataModuleClientes criar(BConfiguracaoBanco::sqlite(arquivo)); }

    std::vector<int> confirmados;  // every patient the writers reported as done
    for (int rodada = 0; rodada < 4; ++rodada) {
        QProcess escritor;
        escritor.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--escritor"), arquivo});
        ASSERT_TRUE(escritor.waitForStarted());
        // Let it commit a few patients, then kill it at a moment of its work that varies.
        const int alvo = 3 + QRandomGenerator::global()->bounded(6);
        int impressos = 0;
        QByteArray saida;
        QElapsedTimer relogio;
        relogio.start();
        while (impressos < alvo && relogio.elapsed() < 60000) {
            escritor.waitForReadyRead(1000);
            saida += escritor.readAllStandardOutput();
            impressos = static_cast<int>(saida.count('\n'));
        }
        ASSERT_GE(impressos, alvo) << escritor.readAllStandardError().toStdString();
        QThread::usleep(QRandomGenerator::global()->bounded(20000));
        escritor.kill();
        escritor.waitForFinished();
        saida += escritor.readAllStandardOutput();
        for (const QByteArray& linha : saida.trimmed().split('\n')) confirmados.push_back(linha.toInt());

        TDataModuleClientes m(BConfiguracaoBanco::sqlite(arquivo));
        BBancoFichaClinica& b = m.banco();
        EXPECT_EQ(b.valorUnico(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        const int pacientes = b.valorUnico(QStringLiteral("SELECT COUNT(*) FROM \"clientes\"")).toInt();
        EXPECT_GE(pacientes, confirmados.back());
        EXPECT_EQ(m.MaxIdCliente(), pacientes);
        // A patient exists with all its rows or not at all.
        for (int i = 1; i < BEsquemaFichaClinica::kTabelasLista; ++i) {
            const BDefinicaoTabela& t = BEsquemaFichaClinica::tabelas()[i];
            EXPECT_EQ(b.valorUnico(QStringLiteral("SELECT COUNT(*) FROM %1").arg(BBancoFichaClinica::citar(t.nomeSql()))).toInt(),
                      pacientes)
                << t.nomeSql().toStdString();
        }
        // Everything reported as done is there; a saved analysis has all its symptoms or is absent.
        for (int id : confirmados) {
            ASSERT_TRUE(m.LocalizaCliente(id));
            EXPECT_EQ(m.TableClientes().texto(QStringLiteral("Nome")), "Paciente " + std::to_string(id));
            EXPECT_EQ(m.ListaPrescricoes(), std::vector<int>{1});
            const std::vector<BRepertorizacaoSalva> analises = m.CarregaRepertorizacoes(id, 1);
            ASSERT_EQ(analises.size(), 1u);
            EXPECT_EQ(analises[0].sintomas.size(), static_cast<std::size_t>(kSintomas));
        }
        EXPECT_EQ(b.valorUnico(QStringLiteral("SELECT COUNT(*) FROM \"SintomasRepertorizacao\"")).toInt() % kSintomas, 0);
    }
    EXPECT_FALSE(confirmados.empty());
}

}  // namespace
