/*
 * Exercises BRepertorizacao, which merges the grades of the chosen symptoms into one row per
 * remedy, computes totals through its filters and sorts the result. The fixture serves remedies
 * and grades from an in-memory base. Each test fills base.graus with {symptom, remedy, grade}
 * triples, then preparar loads the materia medica and binds the repertory, escolher picks the
 * symptoms, and analisar (or processarSintoma per slot, then aplicarFiltros and ordenar) produces
 * rows and results. The last test runs the same path on files through BInterfaceSintomas.
 */
#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "analysis/BInterfaceSintomas.h"
#include "analysis/BRepertorizacao.h"
#include "model/BArquivoSintomas.h"
#include "model/BExcecao.h"
#include "model/BMateriaMedica.h"
#include "model/BNoSintoma.h"
#include "model/BRepertorio.h"
#include "model/BSintoma.h"
#include "model/Codificacao.h"
#include "support/BaseDadosMemoria.h"
#include "support/ProgramaTemporario.h"
#include "support/Verificacoes.h"

namespace {

// Remedies with ties to break: "acon." differs from "Acon." by case only, "\xC9th." starts with a
// byte above 127, and Cicuta is an equivalent of Conium (so it sorts as "Con.").
class BRepertorizacaoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each remedy is {id, abbreviation, Latin name}; Cicuta's abbreviation is empty and its
        // fourth field names remedy 3, under whose abbreviation it sorts.
        base.medicamentos = {{1, "Acon.", "Aconitum"},   {2, "Bell.", "Belladonna"},    {3, "Con.", "Conium"},
                             {4, "acon.", "Aconitum minor"}, {5, "", "Cicuta", 3}, {6, "\xC9th.", "Aethusa"},
                             {7, "Zinc.", "Zincum"}};
        // Eight symptoms with ids 1 to 8, owned here; the repertorization only holds pointers to
        // them.
        for (int id = 1; id <= 8; ++id) {
            sintomas.push_back(std::make_unique<BSintoma>());
            sintomas.back()->setId(id);
        }
    }

    // Loads the remedies and binds the repertorization; without the materia medica it reads the
    // remedies through the repertory.
    void preparar(bool comMateriaMedica = true) {
        materiaMedica.carregar();
        rep.setMateriaMedica(comMateriaMedica ? &materiaMedica : nullptr);
        rep.setRepertorio(&repertorio);
    }

    // Valid only for ids 1 to 8, the symptoms made in SetUp.
    const BSintoma* s(int id) const { return sintomas[static_cast<std::size_t>(id - 1)].get(); }

    void escolher(const std::vector<int>& ids) {
        // limpar first, so escolher replaces the selection; the settings test shows what clearing
        // keeps of each slot's filter settings.
        rep.limpar();
        for (int id : ids) rep.adicionarSintoma(s(id));
    }

    std::vector<std::string> nomesResultado() const {
        std::vector<std::string> nomes;
        for (int i = 0; i < rep.numeroResultados(); ++i) nomes.push_back(rep.resultado(i)->getMedicamento().getNomeLatino());
        return nomes;
    }

    struct Linha {
        int medicamento;
        std::vector<int> graus;
        bool operator==(const Linha&) const = default;
    };
    std::vector<Linha> linhas() const {
        std::vector<Linha> r;
        // One Linha per row, in row order, with the grade of each chosen symptom slot, 0 where the
        // remedy has none.
        for (const BItemAnalise& item : rep.getItens()) {
            Linha l{item.getMedicamento().getId(), {}};
            for (int i = 0; i < item.numeroSintomas(); ++i) l.graus.push_back(item.grau(i));
            r.push_back(l);
        }
        return r;
    }

    BaseDadosMemoria base;
    BMateriaMedica materiaMedica;
    BRepertorio repertorio;
    std::vector<std::unique_ptr<BSintoma>> sintomas;
    BRepertorizacao rep;
};

TEST_F(BRepertorizacaoTest, MergesRowsInOrderOfFirstAppearance) {
    // Symptom 2 has no remedy; 1 and 3 share Belladonna; Conium is listed twice in symptom 3.
    base.graus = {{1, 2, 3}, {1, 1, 1}, {3, 3, 2}, {3, 2, 1}, {3, 3, 4}};
    preparar();
    escolher({1, 2, 3});
    rep.analisar();
    // Symptom 1 adds Belladonna (3) then Aconitum (1); symptom 2 adds nothing; symptom 3 sets
    // Conium to 2, Belladonna's third grade to 1, then Conium again to 4, so the later of two
    // grades of one remedy in a symptom wins.
    const std::vector<Linha> esperadas = {{2, {3, 0, 1}}, {1, {1, 0, 0}}, {3, {0, 0, 4}}};
    EXPECT_EQ(linhas(), esperadas);
    // Merging a symptom again changes nothing.
    rep.processarSintoma(2);
    rep.processarSintoma(2);
    EXPECT_EQ(linhas(), esperadas);
    // With only the plain filter the totals are the sums.
    rep.aplicarFiltros();
    ASSERT_EQ(rep.numeroResultados(), 3);
    // No order is chosen, so results keep row order: Belladonna 3 + 0 + 1 = 4 first and Conium 0 +
    // 0 + 4 = 4 last.
    EXPECT_EQ(rep.resultado(0)->getTotal(), 4);
    EXPECT_EQ(rep.resultado(2)->getTotal(), 4);
}

TEST_F(BRepertorizacaoTest, NoSymptomsGiveNoRowsAndNoResult) {
    base.graus = {{1, 2, 3}};
    preparar();
    rep.analisar();
    EXPECT_TRUE(rep.getItens().empty());
    EXPECT_EQ(rep.numeroResultados(), 0);
}

TEST_F(BRepertorizacaoTest, IndexedMergeGivesTheRowsOfAWalkThroughTheRows) {
    // Random grade lists, with remedies repeated inside a symptom, merged by the plain rule:
    // walk the rows from the front, update the first row of the same remedy, else append.
    std::mt19937 aleatorio(7);
    // Remedies 8 to 40 join the seven of SetUp, so every random remedy id from 1 to 40 exists; the
    // fixed seed gives the same lists on every run.
    for (int id = 8; id <= 40; ++id) base.medicamentos.push_back({id, "R" + std::to_string(id), "R"});
    for (int sintoma = 1; sintoma <= 8; ++sintoma) {
        // Each symptom gets 0 to 24 grades, remedies 1 to 40 and grades 1 to 4.
        const int n = static_cast<int>(aleatorio() % 25);
        for (int k = 0; k < n; ++k)
            base.graus.push_back({sintoma, static_cast<int>(aleatorio() % 40) + 1, static_cast<int>(aleatorio() % 4) + 1});
    }
    const std::vector<int> escolhidos = {3, 1, 8, 5, 2, 7};
    std::list<Linha> esperadas;
    // Reference merge: for each chosen slot i in order, each grade of that symptom goes to the
    // first row of its remedy, which is appended with one zero per slot when missing.
    for (std::size_t i = 0; i < escolhidos.size(); ++i)
        for (const auto& g : base.graus) {
            if (g.sintoma != escolhidos[i]) continue;
            auto l = esperadas.begin();
            while (l != esperadas.end() && l->medicamento != g.medicamento) ++l;
            if (l == esperadas.end()) l = esperadas.insert(esperadas.end(), {g.medicamento, std::vector<int>(escolhidos.size())});
            l->graus[i] = g.valor;
        }
    // Both ways of reading remedies, with and without the materia medica, must give the reference
    // rows.
    for (bool comMateriaMedica : {true, false}) {
        SCOPED_TRACE(comMateriaMedica);
        preparar(comMateriaMedica);
        escolher(escolhidos);
        rep.analisar();
        EXPECT_EQ(linhas(), std::vector<Linha>(esperadas.begin(), esperadas.end()));
    }
}

TEST_F(BRepertorizacaoTest, MergingAfterAddingASymptomGrowsOldRows) {
    base.graus = {{1, 2, 3}, {2, 2, 1}, {2, 1, 2}};
    preparar(false);
    escolher({1});
    rep.processarSintoma(0);
    rep.adicionarSintoma(s(2));
    rep.setMateriaMedica(&materiaMedica);  // the rows found so far are still found
    rep.processarSintoma(1);
    // Symptom 1 gives Belladonna 3; adding symptom 2 widens that row to two grades, and merging
    // slot 1 then sets Belladonna's second grade to 1 and appends Aconitum with 2.
    const std::vector<Linha> esperadas = {{2, {3, 1}}, {1, {0, 2}}};
    EXPECT_EQ(linhas(), esperadas);
    // With two symptoms, slot 2 is out of range; the message is compared in Windows-1252, as
    // utf8ParaCp1252 produces it.
    EXPECT_EQ(mensagemDe([&] { rep.processarSintoma(2); }), utf8ParaCp1252("Índice do sintoma fora dos limites."));
}

TEST_F(BRepertorizacaoTest, OrdersBreakTiesByRootAbbreviationAsUnsignedBytes) {
    // Rows in order of appearance: Cicuta [2,0], Aconitum [2,1], Belladonna [3,0], Conium [1,1],
    // Aconitum minor [1,2], Aethusa [3,0], Zincum [1,0].
    base.graus = {{1, 5, 2}, {1, 1, 2}, {1, 2, 3}, {1, 3, 1}, {1, 4, 1}, {1, 6, 3}, {1, 7, 1},
                  {2, 1, 1}, {2, 3, 1}, {2, 4, 2}};
    preparar();
    escolher({1, 2});
    rep.analisar();  // no order chosen yet: the result keeps the row order
    EXPECT_EQ(nomesResultado(), (std::vector<std::string>{"Cicuta", "Aconitum", "Belladonna", "Conium",
                                                          "Aconitum minor", "Aethusa", "Zincum"}));
    rep.ordenarPorMedicamento();  // Cicuta and Conium both read "Con.": row order stays
    // Abbreviations compare as unsigned bytes: uppercase before lowercase and a byte above 127
    // after both, so "acon." and "\xC9th." end the list; Cicuta sorts as "Con." and keeps its
    // place before Conium.
    EXPECT_EQ(nomesResultado(), (std::vector<std::string>{"Aconitum", "Belladonna", "Cicuta", "Conium", "Zincum",
                                                          "Aconitum minor", "Aethusa"}));
    // By total, then number of symptoms, then abbreviation: at total 3, Aconitum [2,1] and
    // Aconitum minor [1,2] cover two symptoms ("Acon." before "acon."), then Belladonna and
    // Aethusa one each; at total 2, Conium's two symptoms put it before Cicuta; Zincum has 1.
    rep.ordenarPorGraus();
    EXPECT_EQ(nomesResultado(), (std::vector<std::string>{"Aconitum", "Aconitum minor", "Belladonna", "Aethusa",
                                                          "Conium", "Cicuta", "Zincum"}));
    rep.ordenarPorMedicamento();  // now the order of the previous sort decides between the two "Con."
    EXPECT_EQ(nomesResultado(), (std::vector<std::string>{"Aconitum", "Belladonna", "Conium", "Cicuta", "Zincum",
                                                          "Aconitum minor", "Aethusa"}));
    // Number of symptoms first: Aconitum, Aconitum minor and Conium cover both; within a count the
    // larger total leads, then the abbreviation, so Belladonna (3) precedes Aethusa (3), Cicuta
    // (2) and Zincum (1).
    rep.ordenarPorNumeroSintomas();
    EXPECT_EQ(nomesResultado(), (std::vector<std::string>{"Aconitum", "Aconitum minor", "Conium", "Belladonna",
                                                          "Aethusa", "Cicuta", "Zincum"}));
}

TEST_F(BRepertorizacaoTest, AnOrderChosenBeforeAnyResultIsUsedLater) {
    base.graus = {{1, 1, 1}, {1, 2, 3}};
    preparar();
    // The order is remembered though nothing is there to sort; aplicarFiltros leaves row order,
    // and only ordenar applies it: Belladonna 3 before Aconitum 1.
    rep.ordenarPorGraus();
    escolher({1});
    rep.processarSintoma(0);
    rep.aplicarFiltros();
    EXPECT_EQ(nomesResultado(), (std::vector<std::string>{"Aconitum", "Belladonna"}));
    rep.ordenar();
    EXPECT_EQ(nomesResultado(), (std::vector<std::string>{"Belladonna", "Aconitum"}));
}

TEST_F(BRepertorizacaoTest, CombinedFilterDropsAHighScorerUntilSwitchedOff) {
    // Belladonna scores highest but misses symptom 3.
    base.graus = {{1, 2, 4}, {2, 2, 4}, {1, 1, 1}, {3, 1, 1}, {2, 3, 1}};
    preparar();
    escolher({1, 2, 3});
    rep.ordenarPorGraus();
    rep.analisar();
    const auto semFiltro = nomesResultado();
    EXPECT_EQ(semFiltro, (std::vector<std::string>{"Belladonna", "Aconitum", "Conium"}));
    auto& combinado = rep.getControlador().getFiltroCombinado();
    // Marking slots 0 and 2 keeps only remedies graded in both, here Aconitum alone; its total
    // stays the plain sum.
    combinado.setMarcado(0, true);
    combinado.setMarcado(2, true);
    combinado.setAtivo(true);
    rep.aplicarFiltros();
    rep.ordenar();
    EXPECT_EQ(nomesResultado(), (std::vector<std::string>{"Aconitum"}));
    EXPECT_EQ(rep.resultado(0)->getTotal(), 2);
    // Switching the filter off without unmarking restores the unfiltered result and Belladonna's
    // total of 8.
    combinado.setAtivo(false);
    rep.aplicarFiltros();
    rep.ordenar();
    EXPECT_EQ(nomesResultado(), semFiltro);
    EXPECT_EQ(rep.resultado(0)->getTotal(), 8);
}

TEST_F(BRepertorizacaoTest, WeightsDecideTheTotal) {
    base.graus = {{1, 1, 3}, {3, 1, 1}, {1, 2, 1}};
    preparar();
    escolher({1, 2, 3});
    auto& ponderado = rep.getControlador().getFiltroPonderado();
    // setPeso takes a 0-based slot and a weight; slot 1 (symptom 2) has no grades here, so its
    // weight changes nothing.
    ponderado.setPeso(1, 2);
    ponderado.setPeso(2, 4);
    ponderado.setPeso(0, 0.5);
    ponderado.setAtivo(true);
    rep.analisar();
    // Aconitum: 3 x 0.5 = 1.5 -> 1, then 1 + 1 x 4 = 5; Belladonna: 1 x 0.5 -> 0, dropped.
    ASSERT_EQ(rep.numeroResultados(), 1);
    EXPECT_EQ(rep.resultado(0)->getTotal(), 5);
    ponderado.setPeso(0, 1);
    rep.aplicarFiltros();
    // With weight 1, Aconitum totals 3 + 1 x 4 = 7 and Belladonna's grade 1 keeps it in the
    // result.
    EXPECT_EQ(rep.resultado(0)->getTotal(), 7);
    EXPECT_EQ(rep.numeroResultados(), 2);
}

TEST_F(BRepertorizacaoTest, ClearingKeepsOnlyTheFirstSlotWhileRedefiningKeepsEverySymptomsSettings) {
    preparar();
    auto& controlador = rep.getControlador();
    auto definirAjustes = [&] {
        escolher({1, 2, 3});
        for (int i = 0; i < 3; ++i) {
            controlador.getFiltroCombinado().setMarcado(i, true);
            controlador.getFiltroPonderado().setPeso(i, i + 2);
        }
    };
    auto ajustes = [&] {
        std::vector<std::pair<bool, double>> r;
        for (int i = 0; i < controlador.numeroSintomas(); ++i)
            r.emplace_back(controlador.getFiltroCombinado().marcado(i), controlador.getFiltroPonderado().peso(i));
        return r;
    };
    // Clearing and adding again, as a plain re-run does: only the first slot keeps its settings.
    definirAjustes();
    // escolher clears and adds again: slot 0 keeps its settings (marked, weight 0 + 2) though it
    // now holds symptom 3, and slots 1 and 2 get the defaults, unmarked with weight 1.
    escolher({3, 4, 1});
    EXPECT_EQ(ajustes(), (std::vector<std::pair<bool, double>>{{true, 2}, {false, 1}, {false, 1}}));
    // Redefining the list: symptoms 3 and 1 keep theirs wherever they now stand, 4 is new, 2 is gone.
    definirAjustes();
    // The null entry is dropped, leaving three slots; symptom 3 brings its slot-2 settings
    // (marked, 4), symptom 1 its slot-0 settings (marked, 2), and symptom 4 the defaults.
    rep.definirSintomas({s(3), nullptr, s(4), s(1)});
    ASSERT_EQ(rep.numeroSintomas(), 3);
    EXPECT_EQ(rep.sintoma(0), s(3));
    EXPECT_EQ(rep.sintoma(2), s(1));
    EXPECT_EQ(ajustes(), (std::vector<std::pair<bool, double>>{{true, 4}, {false, 1}, {true, 2}}));
}

TEST_F(BRepertorizacaoTest, ReportsProgressAfterEachSymptom) {
    base.graus = {{1, 1, 1}};
    preparar();
    escolher({1, 2, 3});
    std::vector<std::pair<int, int>> passos;
    // One call per symptom, even for symptoms 2 and 3, which have no grades, with the count done
    // so far and the total.
    rep.setProgresso([&](int feitos, int total) { passos.emplace_back(feitos, total); });
    rep.analisar();
    EXPECT_EQ(passos, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
}

TEST_F(BRepertorizacaoTest, ARemedyMissingFromTheMateriaMedicaStopsTheMergeKeepingEarlierRows) {
    base.graus = {{1, 1, 2}, {2, 2, 1}, {2, 99, 3}};
    preparar();
    escolher({1, 2});
    EXPECT_EQ(mensagemDe([&] { rep.analisar(); }), utf8ParaCp1252("Nenhum objeto encontrado na lista com o índice 99."));
    // Symptom 1's row stays, with a second grade of 0; even Belladonna, graded in symptom 2 before
    // remedy 99, gets no row, so none of the failing symptom's grades are merged.
    EXPECT_EQ(linhas(), (std::vector<Linha>{{1, {2, 0}}}));
}

TEST_F(BRepertorizacaoTest, WithoutARepertoryNothingIsRead) {
    // setRepertorio is never called, so analisar reports that no repertory is active.
    materiaMedica.carregar();
    rep.setMateriaMedica(&materiaMedica);
    escolher({1});
    EXPECT_EQ(mensagemDe([&] { rep.analisar(); }), utf8ParaCp1252("Não há nenhum repertório ativo."));
}

// The whole path on repertory files, through the facade.
TEST(BRepertorizacaoArquivoTest, RanksTheRemediesOfTheActiveRepertory) {
    ProgramaTemporario programa;
    programa.escreverRepertorio("Calvindo", "");
    programa.escreverMedicamentos();
    BNoSintoma::definirIdiomaPortugues(false);
    BArquivoSintomas base(programa.caminhoPrograma());
    BInterfaceSintomas interface;
    interface.inicializar("Calvindo", false);
    // The facade's own repertorization, bound to the active repertory Calvindo.
    BRepertorizacao& rep = interface.obterRepertorizacao();
    const BRepertorio& r = interface.repertorioAtivo();
    rep.limpar();
    // Slot order is 10, 11, 13, 12, so grau(1) below reads symptom 11.
    for (int id : {10, 11, 13, 12}) rep.adicionarSintoma(r.sintomaPorId(id));
    rep.ordenarPorGraus();
    rep.analisar();
    // Acon. [1,0,4,0] = 5 and Bell. [3,2,0,0] = 5 tie on total and count; Con. [3,0,0,0] = 3.
    ASSERT_EQ(rep.numeroResultados(), 3);
    // Aconitum and Belladonna tie on total and symptom count; the abbreviation puts "Acon." first.
    EXPECT_EQ(rep.resultado(0)->getMedicamento().getAbreviatura(), "Acon.");
    EXPECT_EQ(rep.resultado(1)->getMedicamento().getAbreviatura(), "Bell.");
    EXPECT_EQ(rep.resultado(2)->getMedicamento().getAbreviatura(), "Con.");
    EXPECT_EQ(rep.resultado(1)->grau(1), 2);
    EXPECT_EQ(rep.resultado(0)->getTotal(), 5);
}

}  // namespace
