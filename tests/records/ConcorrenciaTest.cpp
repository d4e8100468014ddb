// Two programs sharing one database: identifiers issued as the highest plus one must never repeat.

#include <algorithm>
#include <functional>
#include <numeric>
#include <thread>

#include "FichaClinicaTeste.h"
#include "model/BExcecao.h"
#include "records/BEsquemaFichaClinica.h"

namespace {

using ConcorrenciaTest = FichaClinicaTeste;

// Each connection does the work 12 times, so two connections give 24 results.
constexpr int kPorConexao = 12;

// Runs the same work on two connections of their own (as two programs would) at the same time and
// gathers what each answered.
std::vector<int> emDuasConexoes(const BConfiguracaoBanco& configuracao,
                                const std::function<int(TDataModuleClientes&)>& trabalho) {
    // Each thread writes only its own slot of these arrays, and they are read after both joins, so
    // no lock is needed.
    std::vector<int> resultados[2];
    std::string erros[2];
    std::thread linhas[2];
    for (int k = 0; k < 2; ++k) {
        // k is captured by value. Each thread builds its own module and so its own connection,
        // then selects patient 1 so prescriptions and analyses belong to that patient.
        linhas[k] = std::thread([&, k] {
            try {
                TDataModuleClientes modulo(configuracao);
                modulo.LocalizaCliente(1);
                for (int i = 0; i < kPorConexao; ++i) resultados[k].push_back(trabalho(modulo));
            } catch (const BExcecao& e) {
                // Caught inside the thread, because an exception leaving a thread function ends
                // the process. The message is checked after the join.
                erros[k] = e.getMensagem();
            }
        });
    }
    for (std::thread& l : linhas) l.join();
    EXPECT_EQ(erros[0], "");
    EXPECT_EQ(erros[1], "");
    std::vector<int> todos = resultados[0];
    todos.insert(todos.end(), resultados[1].begin(), resultados[1].end());
    // Sorted so the comparison ignores how the two threads interleaved.
    std::sort(todos.begin(), todos.end());
    return todos;
}

// umAte(3) gives {1, 2, 3}.
std::vector<int> umAte(int n) {
    std::vector<int> v(static_cast<std::size_t>(n));
    std::iota(v.begin(), v.end(), 1);
    return v;
}

TEST_P(ConcorrenciaTest, TwoConnectionsCreatingPatientsAtOnceGetDistinctIdentifiersAndWholePatients) {
    abrirModulo()->NovoCliente();  // the tables exist, and patient 1
    const std::vector<int> ids = emDuasConexoes(banco->configuracao(), [](TDataModuleClientes& m) { return m.NovoCliente(); });
    // Patient 1 already exists and 24 are added, so the expected identifiers are 2 through 25.
    std::vector<int> esperado = umAte(2 * kPorConexao + 1);
    esperado.erase(esperado.begin());
    EXPECT_EQ(ids, esperado);
    // Every listed table must hold one row for each of the 25 patients.
    for (int i = 0; i < BEsquemaFichaClinica::kTabelasLista; ++i)
        EXPECT_EQ(banco->contar(BEsquemaFichaClinica::tabelas()[i].nomeSql()), 2 * kPorConexao + 1) << i;
}

TEST_P(ConcorrenciaTest, PrescriptionsAndSavedAnalysesOfOnePatientMadeAtOnceGetDistinctNumbers) {
    abrirModulo()->NovoCliente();
    EXPECT_EQ(emDuasConexoes(banco->configuracao(), [](TDataModuleClientes& m) { return m.NovaPrescricao(); }),
              umAte(2 * kPorConexao));
    EXPECT_EQ(emDuasConexoes(banco->configuracao(),
                             [](TDataModuleClientes& m) {
                                 return m.GravaRepertorizacao({0, 0, 1, "A", {{1, true, 1.0}, {2, false, 2.0}}});
                             }),
              umAte(2 * kPorConexao));
    // 24 saved analyses of 2 symptoms each make 48 rows.
    EXPECT_EQ(banco->contar(QStringLiteral("SintomasRepertorizacao")), 4 * kPorConexao);
}

EM_CADA_MOTOR(ConcorrenciaTest);

}  // namespace
