/*
 * Builds the analysis chart's bars from a repertorization's results, in result order. Each bar's
 * height is either the number of symptoms the remedy covers or its total, depending on the page
 * ordering. Each symptom that contributes adds one segment.
 */
#include "reports/BGraficoAnalise.h"

#include <algorithm>

#include "analysis/BRepertorizacao.h"
#include "reports/BPaginaAnalise.h"

std::vector<BBarraGrafico> BGraficoAnalise::barras(const BRepertorizacao& repertorizacao, int ordem,
                                                   std::optional<int> linhas) {
    const int r = repertorizacao.numeroResultados();
    // The result count is capped by linhas and never falls below 0. Example: with 12 results,
    // linhas 10 gives 10, and linhas -3 gives 0.
    const int n = std::max(0, linhas ? std::min(r, *linhas) : r);
    const int s = repertorizacao.numeroSintomas();
    const bool porSintomas = ordem == BPaginaAnalise::kPorNumeroSintomas;
    std::vector<BBarraGrafico> barras(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        const BItemAnalise& item = *repertorizacao.resultado(k);
        BBarraGrafico& barra = barras[static_cast<std::size_t>(k)];
        barra.abreviatura = item.getMedicamento().getAbreviatura();
        barra.nomeLatino = item.getMedicamento().getNomeLatino();
        barra.total = item.getTotal();
        barra.sintomas = item.sintomasCobertos();
        barra.altura = porSintomas ? barra.sintomas : barra.total;
        const std::vector<int> parcelas =
            porSintomas ? std::vector<int>() : repertorizacao.getControlador().parcelas(item);
        for (int i = 0; i < s; ++i) {
            const int grau = item.grau(i);
            // Ordered by symptoms, each covered symptom (grau above 0) counts 1. Otherwise the
            // value is the controller's parcela for that symptom, or 0 past the end of the list.
            const int valor = porSintomas ? (grau > 0 ? 1 : 0)
                                          : (static_cast<std::size_t>(i) < parcelas.size() ? parcelas[static_cast<std::size_t>(i)] : 0);
            // Segments of value 0 are left out; each kept segment records the symptom's index and
            // grau.
            if (valor > 0) barra.segmentos.push_back({i, grau, valor});
        }
    }
    return barras;
}
