/*
 * Builds the analysis results page as one HTML string. gerar refilters and sorts the
 * repertorization, then texto reads it as it stands. texto lists the symptoms numbered from 1,
 * each with an anchor. It then adds a table whose header repeats them as S1, S2… with the full
 * text as tooltip, and one row per result with its abbreviation, score, symptoms covered and grade
 * in each symptom. gravar writes gerar's page through gravarPagina.
 */
#include "reports/BPaginaAnalise.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/BRepertorizacao.h"
#include "model/BRepertorio.h"
#include "model/BSintoma.h"
#include "model/Codificacao.h"
#include "reports/PaginaHtml.h"

namespace {

// The number right-aligned in a field of two characters.
std::string largura2(int numero) {
    // "%2d" pads a single digit with a space (3 gives " 3") and prints wider numbers whole; 16
    // bytes hold any int.
    char texto[16];
    std::snprintf(texto, sizeof texto, "%2d", numero);
    return texto;
}

std::string textoSintoma(const BRepertorizacao& repertorizacao, const BSintoma* sintoma) {
    // Uses the repertory's own wording when the repertorization has one; otherwise the symptom's
    // text with its chapter, joined by ", ".
    if (const BRepertorio* repertorio = repertorizacao.getRepertorio()) return repertorio->textoSintoma(sintoma);
    return sintoma->textoComCapitulo(", ");
}

}  // namespace

std::string BPaginaAnalise::gerar(BRepertorizacao& repertorizacao, int ordem, std::optional<int> linhas) {
    // Filtering comes first so the sort works on the rows that will be shown; an unknown ordem
    // still refilters but keeps the existing order.
    repertorizacao.aplicarFiltros();
    switch (ordem) {
        case kPorGraus: repertorizacao.ordenarPorGraus(); break;
        case kPorNumeroSintomas: repertorizacao.ordenarPorNumeroSintomas(); break;
        case kPorMedicamento: repertorizacao.ordenarPorMedicamento(); break;
        default: break;
    }
    return texto(repertorizacao, linhas);
}

std::string BPaginaAnalise::texto(const BRepertorizacao& repertorizacao, std::optional<int> linhas) {
    static const std::string titulo = utf8ParaCp1252("<h1>Análise dos sintomas</h1>");
    const int s = repertorizacao.numeroSintomas();
    const int r = repertorizacao.numeroResultados();
    // Without linhas all r rows are shown; otherwise linhas is capped at r and floored at 0. With
    // r 12, linhas 50 gives 12 and linhas -3 gives 0.
    const int n = std::max(0, linhas ? std::min(r, *linhas) : r);

    std::vector<std::string> textos;
    textos.reserve(static_cast<std::size_t>(s));
    // Each symptom's text is built once and used both in the numbered list and in the column
    // tooltips.
    for (int i = 0; i < s; ++i) textos.push_back(textoSintoma(repertorizacao, repertorizacao.sintoma(i)));

    std::string p = "<html><head><link rel='stylesheet' type='text/css' href='css/style.css' /></head><body>";
    p += titulo;
    p += "<p>";
    for (int i = 1; i <= s; ++i) {
        p += "<a id='sintoma" + std::to_string(i) + "'></a>" + largura2(i) + ". ";
        p += escaparHtml(textos[static_cast<std::size_t>(i - 1)]);
        p += "<br/>";
    }
    p += "</p>";
    p += "<table class='outer'><tr><th rowspan='2'>Medicamento</th><th colspan='" + std::to_string(s) +
         "' align='center'>Sintoma analisado</th></tr><tr>";
    for (int j = 1; j <= s; ++j) {
        p += "<th width='20' align='center'><a title='";
        p += escaparAtributo(textos[static_cast<std::size_t>(j - 1)]);
        p += "'>S" + std::to_string(j) + "</a></th>";
    }
    p += "</tr>";
    for (int k = 0; k < n; ++k) {
        const BItemAnalise* item = repertorizacao.resultado(k);
        const BMedicamento& medicamento = item->getMedicamento();
        // Row classes alternate, starting with 'even' at k 0.
        p += k % 2 != 0 ? "<tr class='odd'>" : "<tr class='even'>";
        p += "<td align='left'><a title='";
        p += escaparAtributo(medicamento.getNomeLatino());
        p += "'>";
        p += escaparHtml(medicamento.getAbreviatura());
        // A score of 7 over 3 symptoms prints "( 7/ 3)".
        p += "</a> (" + largura2(item->getTotal()) + "/" + largura2(item->sintomasCobertos()) + ")</td>";
        for (int l = 0; l < s; ++l) p += "<td align='center'>" + std::to_string(item->grau(l)) + "</td>";
        p += "</tr>";
    }
    p += "</table></body></html>";
    return p;
}

void BPaginaAnalise::gravar(BRepertorizacao& repertorizacao, int ordem, std::optional<int> linhas,
                            const std::string& caminho) {
    gravarPagina(caminho, gerar(repertorizacao, ordem, linhas));
}

std::string BPaginaAnalise::caminho(const std::string& pastaPrograma) {
    return (std::filesystem::path(pastaPrograma) / "html" / "analise.html").string();
}
