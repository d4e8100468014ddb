#pragma once
// The analysis results page: the analysed symptoms and a table with one row per remedy of the
// result and one column per symptom, written to html/analise.html under the program folder
// each time the result must be shown again.

#include <optional>
#include <string>

class BRepertorizacao;

class BPaginaAnalise {
public:
    // The sort choices of the results page, as the order combo lists them.
    static constexpr int kPorGraus = 0;
    static constexpr int kPorNumeroSintomas = 1;
    static constexpr int kPorMedicamento = 2;

    // Rebuilds the result through the current filters, sorts it by the choice (any other value
    // keeps the order) and returns the page with the first linhas rows (all without a value; none
    // for 0 or less).
    static std::string gerar(BRepertorizacao& repertorizacao, int ordem, std::optional<int> linhas);
    // The page of the result as it stands, with the first linhas rows.
    static std::string texto(const BRepertorizacao& repertorizacao, std::optional<int> linhas);
    // gerar, written to caminho; BExcecaoES when the file cannot be written.
    static void gravar(BRepertorizacao& repertorizacao, int ordem, std::optional<int> linhas,
                       const std::string& caminho);
    // <pastaPrograma>/html/analise.html
    static std::string caminho(const std::string& pastaPrograma);
};
