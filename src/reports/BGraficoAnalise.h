#pragma once
// The bars of the chart of an analysis result (the "Gráfico" of the results tab): one bar per row
// that the results page shows, in the same order. A bar's height is the key of the order chosen:
// the score for the orders by grade and by materia medica, the number of symptoms covered for the
// order by number of symptoms. It is split into one segment per symptom that adds to it, in the
// order the symptoms were chosen, each with the remedy's grade in that symptom: the symptom's part
// of the score (BControladorFiltrosAnalise::parcelas, so that weights count as in the score), or
// 1 per symptom covered.

#include <optional>
#include <string>
#include <vector>

class BRepertorizacao;

struct BSegmentoGrafico {
    int sintoma = 0;  // index of the symptom in the repertorization
    int grau = 0;
    int valor = 0;    // its part of the bar's height (above 0)
};

struct BBarraGrafico {
    std::string abreviatura;  // as the page shows it (the root's for an equivalent)
    std::string nomeLatino;
    int total = 0;            // the score
    int sintomas = 0;         // symptoms covered
    int altura = 0;           // the order's key
    std::vector<BSegmentoGrafico> segmentos;
};

class BGraficoAnalise {
public:
    // The bars of the result as it stands (filtered and sorted as BPaginaAnalise::gerar leaves it)
    // for its first linhas rows (all without a value, none for 0 or less), heights by the order
    // (a choice of BPaginaAnalise; any other counts as by grade).
    static std::vector<BBarraGrafico> barras(const BRepertorizacao& repertorizacao, int ordem,
                                             std::optional<int> linhas);
};
