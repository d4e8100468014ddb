// The comparative materia medica: writes the four pages of a comparison of remedies.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/BInterfaceSintomas.h"
#include "analysis/BMateriaMedicaComparada.h"
#include "cli/Cli.h"
#include "model/BMateriaMedica.h"
#include "model/BRepertorio.h"
#include "model/Codificacao.h"
#include "model/Texto.h"
#include "reports/BRelatorioMateriaMedicaComparada.h"

namespace fs = std::filesystem;

namespace {

// Reads the arguments in order: any word not starting with "--" is a remedy abbreviation,
// converted to CP1252 and kept in the order given, and each option takes the next word as its
// value. For example, "Ars --saida /tmp/x Nux" gives the abbreviations Ars and Nux and the output
// folder /tmp/x.
int comparar(Contexto& c) {
    std::vector<std::string> abreviaturas;
    std::string saida = (fs::path(c.pastaPaginas) / "html").string();
    std::vector<std::string> capitulos;  // empty: every chapter
    const auto& args = c.argumentos;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.rfind("--", 0) != 0) {
            abreviaturas.push_back(utf8ParaCp1252(a));
            continue;
        }
        // An option given as the last word has no value, so it is refused before reading past the
        // end of the list.
        if (i + 1 >= args.size()) throw ErroUso{"falta o valor de " + a};
        const std::string& valor = args[++i];
        if (a == "--saida") saida = valor;
        else if (a == "--capitulos") capitulos = itensOpcao(utf8ParaCp1252(valor));
        else throw ErroUso{"opção desconhecida: " + a};
    }
    if (abreviaturas.empty()) throw ErroUso{"falta ao menos uma ABREVIATURA"};

    BMateriaMedica& materiaMedica = c.interface.obterMateriaMedica();
    BMateriaMedicaComparada& comparacao = c.interface.obterMateriaMedicaComparada();
    const BRepertorio& repertorio = c.interface.repertorioAtivo();
    // Clearing first keeps remedies from an earlier comparison on the same facade out of this one.
    // Analysis runs only after every remedy has been added.
    comparacao.limpar();
    for (const std::string& abreviatura : abreviaturas)
        comparacao.adicionarMedicamento(materiaMedica.medicamentoPorAbreviatura(abreviatura));
    comparacao.analisar();

    BRelatorioMateriaMedicaComparada relatorio;
    relatorio.setComparacao(&comparacao);
    // Marks each requested chapter name that matched at least one chapter, so a misspelt name can
    // be reported after the loop instead of being silently ignored.
    std::vector<bool> usado(capitulos.size(), false);
    const auto& tipos = repertorio.getTiposSintomas();
    for (int i = 0; i < tipos.numeroItens(); ++i) {
        const BTipoSintoma* tipo = tipos.item(i);
        // With no --capitulos every chapter is shown. Names are compared without accents against
        // the chapter's display name. There is no break, so one chapter can mark several requested
        // entries as used.
        bool mostrar = capitulos.empty();
        for (std::size_t k = 0; k < capitulos.size(); ++k) {
            if (compararSemAcento(nomeExibicao(tipo->getTexto()), capitulos[k]) != 0) continue;
            mostrar = true;
            usado[k] = true;
        }
        relatorio.marcarCapitulo(tipo, mostrar);
    }
    // An unknown chapter is reported before anything is written, so no page is produced.
    for (std::size_t k = 0; k < capitulos.size(); ++k)
        if (!usado[k]) throw ErroUso{"--capitulos: capítulo desconhecido: " + cp1252ParaUtf8(capitulos[k])};

    relatorio.gravarTodas(saida);
    // Prints one path for each page name in this fixed list, each joined to the output folder.
    for (const char* nome : {"mmsintomas.html", "mmperfis.html", "mmrelacoes.html", "mmafinidades.html"})
        escreverRegistro(c.saida, {(fs::path(saida) / nome).string()});
    return 0;
}

const RegistroComando kComparar{
    "comparar", "[--saida PASTA] [--capitulos C,C...] ABREVIATURA...",
    "compara os medicamentos na ordem dada e grava as quatro páginas (repertório reverso, perfis, relações, "
    "afinidades) em html/ da pasta do programa (da pasta de dados do usuário quando a do programa não aceita "
    "gravação) ou na PASTA dada; --capitulos limita o repertório reverso aos "
    "capítulos nomeados (todos por padrão); escreve o caminho de cada página gravada",
    comparar};

}  // namespace
