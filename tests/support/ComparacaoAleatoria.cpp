/*
 * Builds a random repertory and grade set for comparison tests from one seed, plus plain reference
 * versions of the comparison rows and of the reverse repertory page. The constructor draws
 * chapters, rubrics, three levels of subrubrics and symptom lines through a RepertorioExemplo on
 * repertorio. It then grades remedies 1 to 6 into base, shuffles the grades and loads
 * materiaMedica. linhasPlanas merges grades row by row and sorts them stably with antes;
 * paginaPlana renders those rows as one HTML string. Every draw comes from one mt19937 in a fixed
 * order, so the same seed and options give the same data.
 */
#include "support/ComparacaoAleatoria.h"

#include <algorithm>
#include <iterator>
#include <random>

#include "analysis/BMateriaMedicaComparada.h"
#include "model/BMedicamento.h"
#include "model/BSintoma.h"
#include "model/Texto.h"
#include "reports/PaginaHtml.h"
#include "support/RepertorioExemplo.h"
#include "support/Verificacoes.h"

namespace {

// Texts that the row order finds equal or nearly so: case, accents, display markers ("&" hides
// two characters, "{" three), a prefix of another, characters the page escapes.
const char* const kTextosCapitulos[] = {"Mente", "MENTE", "&1Cabeça", "Olho", "Ólho"};
const char* const kTextosRubricas[] = {"dor", "Dor", "DÔR", "medo", "Medo de & <escuro>", "ansiedade",
                                       "Ânsiedade", "febre", "febre alta", "{*}tosse", "ÿ fim"};
const char* const kTextosSubrubricas[] = {"noite", "Noite", "nöite", "manhã", "manha", "a", "", "&xcabeça",
                                          "{*}testa", "ao acordar", "ao", "zz"};

}  // namespace

ComparacaoAleatoria::ComparacaoAleatoria(const OpcoesComparacaoAleatoria& opcoes) {
    std::mt19937 aleatorio(opcoes.semente);
    // Returns 0 to n-1 by modulo, so n must be nonzero. Every call advances the shared engine, so
    // reordering draws changes everything built for a given seed.
    const auto sorteio = [&aleatorio](std::size_t n) { return static_cast<std::size_t>(aleatorio() % n); };
    RepertorioExemplo r(repertorio);

    std::vector<BTipoSintoma*> capitulos;
    for (std::size_t i = 0; i < std::size(kTextosCapitulos); ++i) {
        const std::string texto = cp(kTextosCapitulos[i]);
        // Chapter IDs 1 to 5 follow the table order; the second text is the same text with " pt"
        // added.
        capitulos.push_back(r.capitulo(static_cast<int>(i) + 1, texto, texto + " pt"));
    }
    std::vector<BRubrica*> rubricas;
    for (int id = 1; id <= 30; ++id) {
        std::string texto = cp(kTextosRubricas[sorteio(std::size(kTextosRubricas))]);
        // Thirty rubrics draw text and chapter independently, so the same text repeats across
        // rubrics and chapters.
        rubricas.push_back(r.rubrica(id, capitulos[sorteio(capitulos.size())], texto, texto));
    }
    std::vector<std::vector<const BSubrubrica*>> niveis(3);
    for (int nivel = 0; nivel < 3; ++nivel) {
        r.fimDeLinha(nivel);
        for (int id = 2; id <= 12; ++id) {
            std::string texto = cp(kTextosSubrubricas[sorteio(std::size(kTextosSubrubricas))]);
            // With comNulo, about one text in four gets a NUL in its middle; for the empty text it
            // lands at position 0.
            if (opcoes.comNulo && sorteio(4) == 0) texto.insert(texto.size() / 2, 1, '\0');
            niveis[static_cast<std::size_t>(nivel)].push_back(r.subrubrica(nivel, id, texto, texto));
        }
    }
    // Lines; about one in eight repeats an earlier line's nodes under a new ID.
    std::vector<std::pair<BRubrica*, std::vector<const BSubrubrica*>>> linhas;
    for (int id = 1; id <= opcoes.sintomas; ++id) {
        // Repeats reuse a drawn line's rubric and subrubrics under the new ID and are added to
        // linhas, so a repeat can itself be repeated.
        if (!linhas.empty() && sorteio(8) == 0) {
            const auto& [rubrica, subs] = linhas[sorteio(linhas.size())];
            r.sintoma(id, rubrica, subs);
            linhas.emplace_back(rubrica, subs);
            continue;
        }
        BRubrica* rubrica = rubricas[sorteio(rubricas.size())];
        std::vector<const BSubrubrica*> subs;
        // Depth 0 to 3; level n draws from niveis[n], so a depth-2 line has one level-0 and one
        // level-1 subrubric.
        const std::size_t profundidade = sorteio(4);
        for (std::size_t nivel = 0; nivel < profundidade; ++nivel) subs.push_back(niveis[nivel][sorteio(niveis[nivel].size())]);
        r.sintoma(id, rubrica, subs);
        linhas.emplace_back(rubrica, subs);
    }

    // Remedy 7 has no abbreviation and is equivalent to 3; the loop below never grades it
    // directly.
    base.medicamentos = {{1, "Acon.", "Aconitum"}, {2, "Bell.", "Belladonna"}, {3, "Con.", "Conium"},
                         {4, "Dros.", "Drosera"},  {5, "Ars.", "Arsenicum"},   {6, "Sep.", "Sepia"},
                         {7, "", "Cicuta", 3}};
    for (int remedio = 1; remedio <= 6; ++remedio) {
        for (int sintoma = 1; sintoma <= opcoes.sintomas; ++sintoma) {
            // Each remedy and symptom pair is graded with a chance of about one in three. The
            // value is 1 to 4, becomes 0 one time in 40, and with gradesLargos becomes 200 or -300
            // one time in 30. One time in 25 a second record for the same pair follows.
            if (sorteio(3) != 0) continue;
            int valor = static_cast<int>(sorteio(4)) + 1;
            if (sorteio(40) == 0) valor = 0;
            if (opcoes.gradesLargos && sorteio(30) == 0) valor = sorteio(2) ? 200 : -300;
            base.graus.push_back({sintoma, remedio, valor});
            if (sorteio(25) == 0) base.graus.push_back({sintoma, remedio, static_cast<int>(sorteio(4)) + 1});
        }
    }
    std::shuffle(base.graus.begin(), base.graus.end(), aleatorio);  // the file's order is no order
    base.materiaMedica = &materiaMedica;
    materiaMedica.carregar();
}

std::list<BItemMateriaMedicaComparada> ComparacaoAleatoria::linhasPlanas(
    const std::vector<const BMedicamento*>& medicamentos, std::list<BItemMateriaMedicaComparada> linhas,
    Graus graus) const {
    // With no graus given, grades come from repertorio.grausMedicamento for each remedy.
    if (!graus) graus = [this](const BMedicamento& m) { return repertorio.grausMedicamento(m); };
    for (const BMedicamento* m : medicamentos) {
        for (const BGrau& g : graus(*m)) {
            auto it = linhas.begin();
            while (it != linhas.end() && it->getSintoma() != &g.getSintoma()) ++it;
            if (it == linhas.end()) {
                linhas.emplace_back().setSintoma(&g.getSintoma());
                it = std::prev(linhas.end());
            }
            // A second grade for the same symptom and remedy calls setGrau on the same row again.
            it->setGrau(m, g.getValor());
        }
    }
    std::vector<BItemMateriaMedicaComparada> ordenadas(linhas.begin(), linhas.end());
    // Copied into a vector because std::stable_sort needs random access; stability keeps merge
    // order for rows that antes finds equal.
    std::stable_sort(ordenadas.begin(), ordenadas.end(), &BMateriaMedicaComparada::antes);
    return {ordenadas.begin(), ordenadas.end()};
}

std::string ComparacaoAleatoria::paginaPlana(const std::list<BItemMateriaMedicaComparada>& linhas,
                                             const std::vector<const BMedicamento*>& medicamentos,
                                             const std::vector<const BTipoSintoma*>& mostrados) {
    std::string cabecas;
    for (const BMedicamento* m : medicamentos) cabecas += "<th>" + escaparHtml(m->getAbreviatura()) + "</th>";
    std::string p = "<html><head><link rel='stylesheet' type='text/css' href='css/style.css' />"
                    "<script src='js/sorttable.js'></script></head><body>"
                    "<h1>Repert&oacute;rio reverso</h1><table border='1' class='sortable'><tr>" +
                    cp("<th>Capítulo</th>") + "<th>Sintoma</th>" + cabecas + "</tr>";
    for (const BItemMateriaMedicaComparada& item : linhas) {
        const BSintoma* s = item.getSintoma();
        const BTipoSintoma* tipo = s->tipoSintoma();
        // Rows from chapters not in mostrados are left out of the page, though they stay in
        // linhas.
        if (std::find(mostrados.begin(), mostrados.end(), tipo) == mostrados.end()) continue;
        p += "<tr><td>" + escaparHtml(nomeExibicao(tipo->getTexto())) + "</td><td>" +
             escaparHtml(s->textoCompleto(", ")) + "</td>";
        for (const BMedicamento* m : medicamentos) {
            const int v = item.grau(m);
            // A grade of 0 or below gives a blank cell, so -300 shows nothing, while 200 gets
            // class affinity200 and the text 200.
            p += v <= 0 ? "<td>&nbsp;</td>"
                        : "<td class='affinity" + std::to_string(v) + "'>" + std::to_string(v) + "</td>";
        }
        p += "</tr>";
    }
    return p + "</table></body></html>";
}
