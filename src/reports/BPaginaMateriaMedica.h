#pragma once
// The small page of the repertory tab with the remedies of the shown symptom: one link per
// remedy, coloured by grade, as many per row as the browser width allows. It is written to
// mmedica.html under the program folder; temp.html (empty) stands for "no symptom shown".

#include <string>
#include <vector>

#include "model/BGrau.h"

class BPaginaMateriaMedica {
public:
    // The page of the grades, in their order. Cells per row: larguraNavegador / 75 - 1; when that
    // is 0 or less every cell goes into one row.
    static std::string texto(const std::vector<BGrau>& graus, int larguraNavegador);
    // texto, written to caminho; BExcecaoES when the file cannot be written.
    static void gravar(const std::vector<BGrau>& graus, int larguraNavegador, const std::string& caminho);
    // Creates or empties the page shown without a symptom; BExcecaoES when it cannot.
    static void limpar(const std::string& caminhoVazio);

    // <pastaPrograma>/mmedica.html and <pastaPrograma>/temp.html
    static std::string caminho(const std::string& pastaPrograma);
    static std::string caminhoVazio(const std::string& pastaPrograma);
};
