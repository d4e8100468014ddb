/*
 * Builds the repertory tab's remedy page. Each grade becomes a cell linking to the remedy's
 * <id>.html, coloured by grade, and texto wraps the cells into rows by the browser width. gravar
 * writes the page; limpar writes an empty file at the temp.html path.
 */
#include "reports/BPaginaMateriaMedica.h"

#include <filesystem>

#include "model/BMedicamento.h"
#include "model/Texto.h"
#include "reports/PaginaHtml.h"

namespace {

// The link of a remedy; a grade outside 1 to 4 shows a blank cell.
std::string celula(const BGrau& grau) {
    const char* fonte = nullptr;
    bool maiusculas = false;
    // Grades 1 and 2 keep the abbreviation's case and 3 and 4 are upper-cased; any other value
    // returns a blank cell without reading the remedy.
    switch (grau.getValor()) {
        case 1: fonte = "<font color='black' size='2'>"; break;
        case 2: fonte = "<font color='blue' size='2'>"; break;
        case 3: fonte = "<font color='green' size='2'>"; maiusculas = true; break;
        case 4: fonte = "<font color='red' size='2'>"; maiusculas = true; break;
        default: return "&nbsp;";
    }
    const BMedicamento& medicamento = grau.getMedicamento();
    std::string texto = medicamento.getAbreviatura();
    if (maiusculas) paraMaiusculas(texto);
    return "<a href='" + std::to_string(medicamento.getId()) + ".html'>" + fonte + escaparHtml(texto) + "</font></a>";
}

}  // namespace

std::string BPaginaMateriaMedica::texto(const std::vector<BGrau>& graus, int larguraNavegador) {
    // A width of 400 gives 400 / 75 - 1 = 4 cells per row; a width below 150 gives 0 or less, and
    // then no row is ever broken.
    const int porLinha = larguraNavegador / 75 - 1;
    std::string p =
        "<html><head><style type='text/css'>A {text-decoration: none}</style></head><body topmargin='0'>"
        "<table width='100%' border='0' cellspacing='0' cellpadding='0'><tr>";
    int naLinha = 0;
    for (const BGrau& grau : graus) {
        p += "<td>" + celula(grau) + "</td>";
        // naLinha counts only when rows are broken, restarting at 0 after each break.
        if (porLinha > 0 && ++naLinha == porLinha) {
            p += "</tr><tr>";
            naLinha = 0;
        }
    }
    p += "</tr></table></body></html>";
    return p;
}

void BPaginaMateriaMedica::gravar(const std::vector<BGrau>& graus, int larguraNavegador, const std::string& caminho) {
    gravarPagina(caminho, texto(graus, larguraNavegador));
}

void BPaginaMateriaMedica::limpar(const std::string& caminhoVazio) { gravarPagina(caminhoVazio, ""); }

std::string BPaginaMateriaMedica::caminho(const std::string& pastaPrograma) {
    return (std::filesystem::path(pastaPrograma) / "mmedica.html").string();
}

std::string BPaginaMateriaMedica::caminhoVazio(const std::string& pastaPrograma) {
    return (std::filesystem::path(pastaPrograma) / "temp.html").string();
}
