// Commands on the theme tree of the active repertory, a theme's symptoms, and the see-also
// symptoms and themes of a symptom.

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "analysis/BInterfaceSintomas.h"
#include "cli/Cli.h"
#include "model/BArvoreTemas.h"
#include "model/BExcecao.h"
#include "model/BRepertorio.h"
#include "model/Mensagens.h"

namespace {

// Always the Portuguese text, whatever the repertory's language.
std::string textoTema(const BTema& tema) { return tema.getTextoPortugues(); }

int listarTemas(Contexto& c) {
    const BRepertorio& r = c.interface.repertorioAtivo();
    const BArvoreTemas& arvore = r.getArvoreTemas();
    // Pre-order with the depth of each theme, without recursion.
    std::vector<std::pair<BArvoreTemas::const_iterator, int>> pilha;
    // Traversal starts from begin() only. An empty tree writes nothing.
    if (!arvore.vazia()) pilha.emplace_back(arvore.begin(), 0);
    while (!pilha.empty()) {
        const auto [tema, nivel] = pilha.back();
        pilha.pop_back();
        escreverRegistro(c.saida, {std::to_string(nivel), std::to_string(tema->getId()), tema->getTextoPortugues(),
                                   tema->getTextoIngles()});
        std::vector<BArvoreTemas::const_iterator> filhos;
        // A theme's children are reached through primeiroFilho and then proximoIrmao, until end().
        for (auto filho = BArvoreTemas::const_iterator(tema).primeiroFilho(); filho != arvore.end();
             filho.proximoIrmao())
            filhos.push_back(filho);
        for (auto it = filhos.rbegin(); it != filhos.rend(); ++it) pilha.emplace_back(*it, nivel + 1);
    }
    return 0;
}

int sintomasDoTema(Contexto& c) {
    const int id = argumentoInteiro(c, 0, "ID");
    BRepertorio& r = c.interface.repertorioAtivo();
    // A theme merged into its equal sibling answers with that sibling.
    const auto tema = r.encontrarTema(id);
    // An id with no theme is reported as an item-not-found error carrying that id.
    if (tema == r.getArvoreTemas().end())
        throw BExcecaoItemNaoEncontrado(textoMensagem(msg::kItemTema), std::to_string(id));
    // The theme's symptom ids are loaded before they are iterated.
    r.carregarSintomasTema(*tema);
    for (const int sintoma : *tema)
        if (r.getSintomas().contemId(sintoma))  // the pairs file is not checked against the repertory
            escreverRegistro(c.saida, {std::to_string(sintoma), r.textoSintoma(r.sintomaPorId(sintoma))});
    return 0;
}

// Ids that encontrarTema does not find are skipped without a record.
void escreverTemas(Contexto& c, const BRepertorio& r, const std::vector<int>& ids) {
    for (const int id : ids) {
        const auto tema = r.encontrarTema(id);
        if (tema != r.getArvoreTemas().end()) escreverRegistro(c.saida, {"tema", std::to_string(id), textoTema(*tema)});
    }
}

// The see-also symptoms ("sintoma") are written first, then the symptom's themes ("tema").
int consultarTambem(Contexto& c) {
    const int id = argumentoInteiro(c, 0, "ID");
    const BRepertorio& r = c.interface.repertorioAtivo();
    const BSintoma& sintoma = sintomaPorId(r, id);
    for (const BSintoma* s : r.sintomasConsultarTambem(sintoma))
        escreverRegistro(c.saida, {"sintoma", std::to_string(s->getId()), r.textoSintoma(s)});
    std::vector<int> temas;
    r.temasSintoma(temas, sintoma);
    escreverTemas(c, r, temas);
    return 0;
}

// The remedy is looked up by abbreviation in the materia medica; its themes come from the active
// repertory and are written through escreverTemas.
int temasDoMedicamento(Contexto& c) {
    const std::string abreviatura = argumentoTexto(c, 0, "ABREVIATURA");
    const BMedicamento* m = c.interface.obterMateriaMedica().medicamentoPorAbreviatura(abreviatura);
    const BRepertorio& r = c.interface.repertorioAtivo();
    std::vector<int> temas;
    r.temasMedicamento(temas, *m);
    escreverTemas(c, r, temas);
    return 0;
}

const RegistroComando kTemas{"temas", "",
                             "a árvore de temas do repertório ativo em pré-ordem: nível, id, português, inglês",
                             listarTemas};
const RegistroComando kTema{"tema", "ID", "os sintomas do tema: id, texto", sintomasDoTema};
const RegistroComando kConsultarTambem{
    "consultar-tambem", "ID",
    "os sintomas a consultar também (\"sintoma\", id, texto) e os temas (\"tema\", id, texto) do sintoma",
    consultarTambem};
const RegistroComando kTemasMedicamento{"temas-medicamento", "ABREVIATURA",
                                        "os temas do medicamento: \"tema\", id, texto", temasDoMedicamento};

}  // namespace
