// Commands on the analyses: the repertorization of a list of symptoms.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "analysis/BInterfaceSintomas.h"
#include "analysis/BRepertorizacao.h"
#include "cli/Cli.h"
#include "model/BRepertorio.h"
#include "model/Codificacao.h"
#include "model/Texto.h"
#include "reports/BPaginaAnalise.h"

namespace {

int inteiro(const std::string& texto, const std::string& opcao) {
    int valor = 0;
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    if (erro != std::errc() || fim != texto.data() + texto.size())
        throw ErroUso{opcao + " espera um número inteiro: " + texto};
    return valor;
}

// std::from_chars for double accepts "inf" and "nan", so isfinite rejects them. Negative weights
// are rejected as well.
double peso(const std::string& texto) {
    double valor = 0;
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    if (erro != std::errc() || fim != texto.data() + texto.size() || !std::isfinite(valor) || valor < 0)
        throw ErroUso{"--pesos espera números não negativos: " + texto};
    return valor;
}

struct Pedido {
    std::vector<int> sintomas;
    std::string ordem = "grau";
    int linhas = 20;  // -1: all
    std::vector<int> marcados;  // positions from 1
    std::vector<double> pesos;
    bool combinar = false;
    bool ponderar = false;
    std::optional<std::string> pagina;  // file of the results page, when asked for
};

// Arguments not starting with "--" are symptom IDs, so "-5" is read as an ID. "--pagina" takes no
// value, and every other option takes the next argument.
Pedido lerPedido(const Contexto& c) {
    Pedido p;
    const auto& args = c.argumentos;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.rfind("--", 0) != 0) {
            p.sintomas.push_back(inteiro(a, "ID"));
            continue;
        }
        if (a == "--pagina") {
            p.pagina = BPaginaAnalise::caminho(c.pastaPaginas);
            continue;
        }
        if (i + 1 >= args.size()) throw ErroUso{"falta o valor de " + a};
        const std::string& valor = args[++i];
        if (a == "--ordem") {
            p.ordem = valor;
        } else if (a == "--linhas") {
            // "todas" becomes -1. Any other value must be a non-negative integer.
            p.linhas = valor == "todas" ? -1 : inteiro(valor, a);
            if (valor != "todas" && p.linhas < 0)
                throw ErroUso{"--linhas espera um número não negativo ou \"todas\""};
        } else if (a == "--combinar") {
            p.combinar = true;
            // --combinar may be given more than once; its positions accumulate, and duplicates are
            // allowed.
            for (const std::string& item : itensOpcao(valor)) p.marcados.push_back(inteiro(item, a));
        } else if (a == "--pagina-em") {
            p.pagina = valor;
        } else if (a == "--pesos") {
            p.ponderar = true;
            for (const std::string& item : itensOpcao(valor)) p.pesos.push_back(peso(item));
        } else {
            throw ErroUso{"opção desconhecida: " + a};
        }
    }
    if (p.sintomas.empty()) throw ErroUso{"falta ao menos um ID de sintoma"};
    const int n = static_cast<int>(p.sintomas.size());
    // Putting the IDs in a set removes repeats, so a smaller size means an ID was given twice.
    if (std::set<int>(p.sintomas.begin(), p.sintomas.end()).size() != p.sintomas.size())
        throw ErroUso{"um sintoma aparece mais de uma vez"};
    for (int posicao : p.marcados)
        if (posicao < 1 || posicao > n) throw ErroUso{"--combinar: posição fora de 1.." + std::to_string(n)};
    // Fewer weights than symptoms are accepted. The symptoms past the last weight keep the weight
    // the controller already holds.
    if (static_cast<int>(p.pesos.size()) > n) throw ErroUso{"--pesos: mais pesos que sintomas"};
    return p;
}

// The order's index in the results page's order combo.
int indiceOrdem(const std::string& ordemUtf8) {
    // The names are compared in Windows-1252 without regard to accents, so "Numero de sintomas"
    // also matches.
    const std::string ordem = utf8ParaCp1252(ordemUtf8);
    if (compararSemAcento(ordem, "grau") == 0) return BPaginaAnalise::kPorGraus;
    if (compararSemAcento(ordem, utf8ParaCp1252("Número de sintomas")) == 0) return BPaginaAnalise::kPorNumeroSintomas;
    if (compararSemAcento(ordem, "Materia medica") == 0) return BPaginaAnalise::kPorMedicamento;
    throw ErroUso{"--ordem: \"grau\", \"Número de sintomas\" ou \"Materia medica\""};
}

// Any index other than the first two chooses the materia medica order; indiceOrdem returns only
// these three.
void ordenar(BRepertorizacao& rep, int ordem) {
    if (ordem == BPaginaAnalise::kPorGraus) rep.ordenarPorGraus();
    else if (ordem == BPaginaAnalise::kPorNumeroSintomas) rep.ordenarPorNumeroSintomas();
    else rep.ordenarPorMedicamento();
}

int repertorizar(Contexto& c) {
    const Pedido pedido = lerPedido(c);
    BRepertorizacao& rep = c.interface.obterRepertorizacao();
    const BRepertorio& repertorio = c.interface.repertorioAtivo();
    std::vector<const BSintoma*> sintomas;
    for (int id : pedido.sintomas) sintomas.push_back(&sintomaPorId(repertorio, id));
    // The symptoms are replaced before the filters are set, so the controller's slots follow the
    // new list when marks and weights are written.
    rep.definirSintomas(sintomas);
    auto& controlador = rep.getControlador();
    controlador.getFiltroCombinado().setAtivo(pedido.combinar);
    // Positions are 1-based on the command line; the filter's slots start at 0.
    for (int posicao : pedido.marcados) controlador.getFiltroCombinado().setMarcado(posicao - 1, true);
    controlador.getFiltroPonderado().setAtivo(pedido.ponderar);
    for (std::size_t i = 0; i < pedido.pesos.size(); ++i)
        controlador.getFiltroPonderado().setPeso(static_cast<int>(i), pedido.pesos[i]);
    const int ordem = indiceOrdem(pedido.ordem);
    ordenar(rep, ordem);  // chooses the order; analisar sorts with it
    rep.analisar();
    if (pedido.pagina) {
        const std::optional<int> linhasPagina =
            pedido.linhas < 0 ? std::nullopt : std::optional<int>(pedido.linhas);
        BPaginaAnalise::gravar(rep, ordem, linhasPagina, *pedido.pagina);
    }

    std::vector<std::string> cabecalho = {"#", "abreviatura", "nome latino", "total", "sintomas"};
    for (const BSintoma* s : sintomas) cabecalho.push_back(repertorio.textoSintoma(s));
    escreverRegistro(c.saida, cabecalho);
    // The default is 20 lines, capped at the number of results. For -1 ("todas") every result is
    // written.
    const int linhas = pedido.linhas < 0 ? rep.numeroResultados() : std::min(pedido.linhas, rep.numeroResultados());
    for (int i = 0; i < linhas; ++i) {
        const BItemAnalise* item = rep.resultado(i);
        std::vector<std::string> campos = {std::to_string(i + 1), item->getMedicamento().getAbreviatura(),
                                           item->getMedicamento().getNomeLatino(), std::to_string(item->getTotal()),
                                           std::to_string(item->sintomasCobertos())};
        // One grade column per chosen symptom, in the order given, matching the header's symptom
        // texts.
        for (int s = 0; s < rep.numeroSintomas(); ++s) campos.push_back(std::to_string(item->grau(s)));
        escreverRegistro(c.saida, campos);
    }
    return 0;
}

// Registered while static objects are initialized, before main reads the command table.
const RegistroComando kRepertorizar{
    "repertorizar",
    "[--ordem ORDEM] [--linhas N|todas] [--combinar P,P...] [--pesos W,W...] [--pagina | --pagina-em ARQUIVO] ID...",
    "repertoriza os sintomas na ordem dada: uma linha por medicamento (posição, abreviatura, nome latino, total, "
    "sintomas cobertos, grau em cada sintoma) após um cabeçalho com os textos dos sintomas; ORDEM: \"grau\" "
    "(padrão), \"Número de sintomas\" ou \"Materia medica\"; 20 linhas por padrão; --combinar marca as posições "
    "(a partir de 1) que todo medicamento deve cobrir; --pesos dá o peso de cada sintoma, na ordem; --pagina grava "
    "a página de resultados (as mesmas linhas) em html/analise.html da pasta do programa (da pasta de dados do "
    "usuário quando a do programa não aceita gravação), --pagina-em no arquivo dado",
    repertorizar};

}  // namespace
