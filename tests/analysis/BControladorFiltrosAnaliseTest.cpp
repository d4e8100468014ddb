/*
 * Checks how BControladorFiltrosAnalise scores and drops analysis rows. Each row's grades pass
 * through a combined filter and a weighted filter: the combined filter drops a row that has no
 * grade in a marked slot, and the weighted filter multiplies each grade by its slot's weight.
 * filtrar returns the row with its total set, or nullptr when the row is dropped. A controller
 * must be sized with redimensionar before marks, weights or symptoms are set, because slot indices
 * outside that size throw. Further tests cover filtering a list of rows, resizing, and reordering
 * slots with reorganizar.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "analysis/BControladorFiltrosAnalise.h"
#include "analysis/BItemAnalise.h"
#include "model/BExcecao.h"
#include "model/BSintoma.h"
#include "model/Codificacao.h"
#include "support/Verificacoes.h"

namespace {

// Builds a row with one grade per slot. The row is resized first because setGrau throws for a slot
// beyond the row's size.
BItemAnalise linha(const std::vector<int>& graus) {
    BItemAnalise item;
    item.redimensionar(static_cast<int>(graus.size()));
    for (std::size_t i = 0; i < graus.size(); ++i) item.setGrau(static_cast<int>(i), graus[i]);
    return item;
}

TEST(BControladorFiltrosAnaliseTest, ScoresARowWithTheActiveFilters) {
    struct Caso {
        const char* nome;
        std::vector<int> graus;
        bool combinado;
        std::vector<bool> marcas;
        bool ponderado;
        std::vector<double> pesos;
        int total;  // 0: dropped
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const int maior = std::numeric_limits<int>::max();
    const int menor = std::numeric_limits<int>::min();
    // Worked totals: weights {1,2,4} on {3,0,1} give 3+0+4=7. Weight 1.5 on each of two grades 1
    // gives 1 and 1, so 2, not 3. Combined and weighted {1,0,2} with slots 0 and 2 marked gives
    // 1·2+2·4=10. {max,5,-10} gives max-5 because the sum is clamped only at the end. A total of 0
    // drops the row even when grades are present, as {max, min+1} shows.
    const Caso casos[] = {
        {"plain sum", {3, 0, 1}, false, {}, false, {}, 4},
        {"no grade at all", {0, 0, 0}, false, {}, false, {}, 0},
        {"weights 1, 2, 4", {3, 0, 1}, false, {}, true, {1, 2, 4}, 7},
        {"weights while the weighted filter is off", {3, 0, 1}, false, {}, false, {1, 2, 4}, 4},
        {"weight 0.5 on a single grade 1", {1}, false, {}, true, {0.5}, 0},
        {"weight 1.5 twice, truncated at each step", {1, 1}, false, {}, true, {1.5, 1.5}, 2},
        {"weight 0 on the only grade", {3, 0}, false, {}, true, {0, 1}, 0},
        {"combined with nothing marked", {0, 2, 0}, true, {false, false, false}, false, {}, 2},
        {"combined: missing from a marked symptom", {4, 4, 0}, true, {true, false, true}, false, {}, 0},
        {"combined: present in every marked symptom", {1, 0, 2}, true, {true, false, true}, false, {}, 3},
        {"marks while the combined filter is off", {4, 4, 0}, false, {true, false, true}, false, {}, 8},
        {"combined and weighted together", {1, 0, 2}, true, {true, false, true}, true, {2, 3, 4}, 10},
        {"a damaged weight (NaN) counts nothing", {2, 1}, false, {}, true, {nan, 1}, 1},
        {"a huge weight saturates", {1}, false, {}, true, {1e300}, std::numeric_limits<int>::max()},
        // The format sets no range for a grade: sums are taken wide and saturate at the int range.
        {"a huge grade and one more saturate", {maior, 1}, false, {}, false, {}, maior},
        {"two huge grades saturate", {maior, maior}, false, {}, false, {}, maior},
        {"two very negative grades do not wrap to 0", {menor, menor}, false, {}, false, {}, menor},
        {"a huge grade, then smaller ones", {maior, 5, -10}, false, {}, false, {}, maior - 5},
        {"a very negative grade, then smaller ones", {menor, -5, 10}, false, {}, false, {}, menor + 5},
        {"huge weighted grades that cancel out", {maior, maior}, false, {}, true, {2, -1}, maior},
        {"a huge grade cancelled by another", {maior, menor + 1}, false, {}, false, {}, 0},
    };
    // Each case gets a fresh controller, so no mark or weight carries over into the next case.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        BControladorFiltrosAnalise controlador;
        const int n = static_cast<int>(c.graus.size());
        // Sizing comes first because the mark and weight setters reject any slot index at or
        // beyond the current size.
        controlador.redimensionar(n);
        controlador.getFiltroCombinado().setAtivo(c.combinado);
        controlador.getFiltroPonderado().setAtivo(c.ponderado);
        for (int i = 0; i < static_cast<int>(c.marcas.size()); ++i)
            controlador.getFiltroCombinado().setMarcado(i, c.marcas[static_cast<std::size_t>(i)]);
        for (int i = 0; i < static_cast<int>(c.pesos.size()); ++i)
            controlador.getFiltroPonderado().setPeso(i, c.pesos[static_cast<std::size_t>(i)]);
        BItemAnalise item = linha(c.graus);
        // The row comes back as the same pointer when it is kept, and as nullptr when it is
        // dropped.
        BItemAnalise* mantido = controlador.filtrar(&item);
        if (c.total == 0) {
            EXPECT_EQ(mantido, nullptr);
        } else {
            // Every case is checked, even after a row that was wrongly dropped.
            EXPECT_EQ(mantido, &item);
            // The total is read only when the pointer matches, so a null result is never
            // dereferenced.
            if (mantido == &item) {
                EXPECT_EQ(item.getTotal(), c.total);
            }
        }
    }
}

TEST(BControladorFiltrosAnaliseTest, AppliesToTheRowsInOrder) {
    BControladorFiltrosAnalise controlador;
    controlador.redimensionar(2);
    std::list<BItemAnalise> itens{linha({1, 0}), linha({0, 0}), linha({2, 3})};
    // The stale nullptr must be gone afterwards. aplicar leaves exactly the kept rows {1,0} and
    // {2,3}, and drops the all-zero row.
    std::vector<BItemAnalise*> resultado{nullptr};
    controlador.aplicar(itens, resultado);
    ASSERT_EQ(resultado.size(), 2u);
    // The pointers refer to the list's own elements, and the second row's total is 2+3=5.
    EXPECT_EQ(resultado[0], &itens.front());
    EXPECT_EQ(resultado[1], &itens.back());
    EXPECT_EQ(resultado[1]->getTotal(), 5);
}

TEST(BControladorFiltrosAnaliseTest, ResizingKeepsTheLeadingSlotsAndFreshensNewOnes) {
    BControladorFiltrosAnalise controlador;
    controlador.redimensionar(3);
    BSintoma s;
    controlador.setSintoma(0, &s);
    controlador.getFiltroCombinado().setMarcado(0, true);
    controlador.getFiltroCombinado().setMarcado(2, true);
    controlador.getFiltroPonderado().setPeso(0, 3);
    controlador.getFiltroPonderado().setPeso(2, 4);
    // Shrinking to 1 slot and growing back to 3 keeps slot 0's symptom, mark and weight 3. Slot 2
    // comes back fresh: no symptom, unmarked, weight 1, although it was marked with weight 4
    // before.
    controlador.redimensionar(1);
    controlador.redimensionar(3);
    EXPECT_EQ(controlador.sintoma(0), &s);
    EXPECT_EQ(controlador.sintoma(2), nullptr);
    EXPECT_TRUE(controlador.getFiltroCombinado().marcado(0));
    EXPECT_FALSE(controlador.getFiltroCombinado().marcado(2));
    EXPECT_EQ(controlador.getFiltroPonderado().peso(0), 3.0);
    EXPECT_EQ(controlador.getFiltroPonderado().peso(2), 1.0);
    EXPECT_EQ(controlador.getFiltroCombinado().numeroPesos(), 3);
}

TEST(BControladorFiltrosAnaliseTest, ReorganizingMovesMarksAndWeightsWithTheirSlots) {
    BControladorFiltrosAnalise controlador;
    controlador.redimensionar(3);
    BSintoma a, b, c;
    controlador.setSintoma(0, &a);
    controlador.setSintoma(1, &b);
    controlador.setSintoma(2, &c);
    controlador.getFiltroCombinado().setMarcado(0, true);
    controlador.getFiltroPonderado().setPeso(0, 2);
    controlador.getFiltroPonderado().setPeso(2, 4);
    // Each entry names the old slot that moves to that position. New slot 0 takes old slot 2 (c,
    // weight 4), and new slot 2 takes old slot 0 (a, marked, weight 2). Both -1 and 7 yield a
    // fresh slot. The list's length, 4, becomes the new slot count.
    controlador.reorganizar({2, -1, 0, 7});
    ASSERT_EQ(controlador.numeroSintomas(), 4);
    EXPECT_EQ(controlador.sintoma(0), &c);
    EXPECT_EQ(controlador.sintoma(1), nullptr);
    EXPECT_EQ(controlador.sintoma(2), &a);
    const std::vector<bool> marcas = {false, false, true, false};
    const std::vector<double> pesos = {4, 1, 2, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(controlador.getFiltroCombinado().marcado(i), marcas[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(controlador.getFiltroPonderado().peso(i), pesos[static_cast<std::size_t>(i)]) << i;
    }
}

TEST(BControladorFiltrosAnaliseTest, SlotIndexOutsideTheSlotsIsRejected) {
    BControladorFiltrosAnalise controlador;
    controlador.redimensionar(2);
    BSintoma s;
    // The expected text is converted with utf8ParaCp1252. Indices 2 and -1 fall outside two slots,
    // and so does 5 for a weight.
    const std::string foraDosLimites = utf8ParaCp1252("Índice do sintoma fora dos limites.");
    EXPECT_EQ(mensagemDe([&] { controlador.setSintoma(2, &s); }), foraDosLimites);
    EXPECT_EQ(mensagemDe([&] { controlador.setSintoma(-1, &s); }), foraDosLimites);
    EXPECT_EQ(mensagemDe([&] { controlador.sintoma(2); }), foraDosLimites);
    EXPECT_EQ(mensagemDe([&] { controlador.getFiltroPonderado().setPeso(5, 2); }), foraDosLimites);
    EXPECT_EQ(mensagemDe([&] { controlador.getFiltroCombinado().marcado(2); }), foraDosLimites);
    // The rejected calls leave the slot count and slot 1 unchanged.
    EXPECT_EQ(controlador.numeroSintomas(), 2);
    EXPECT_EQ(controlador.sintoma(1), nullptr);
}

}  // namespace
