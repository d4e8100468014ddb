/*
 * Implements the theme order, the search for a theme by ID and the path text of a theme. The
 * search walks the tree pre-order and, for a merged ID, walks it again for the sibling's ID. The
 * path text climbs parents up to the root, replacing the related-dreams and related-illusions
 * themes by their parent first.
 */
#include "model/BArvoreTemas.h"

#include "model/Mensagens.h"
#include "model/Texto.h"

bool BOrdemTemas::operator()(const BTema& a, const BTema& b) const {
    return compararSemAcento(a.getTextoPortugues(), b.getTextoPortugues()) < 0;
}

BArvoreTemas::const_iterator BArvoreTemas::encontrarTema(int id) const {
    // Pre-order walk without recursion: first child, else next sibling of the nearest ancestor.
    const auto procurar = [this](int procurado) {
        const Node* no = begin().no();
        while (no) {
            if (no->valor->getId() == procurado) return const_iterator(no);
            if (no->primeiroFilho) {
                no = no->primeiroFilho;
                continue;
            }
            while (no && !no->proximoIrmao) no = no->pai;
            if (no) no = no->proximoIrmao;
        }
        return end();
    };
    const const_iterator achado = procurar(id);
    // A second walk happens only when nothing was found and id was merged; for example, with 7
    // merged into 3, no node 7 exists, so the search is for 3.
    if (achado != end() || idMantido(id) == id) return achado;
    return procurar(idMantido(id));
}

BArvoreTemas::iterator BArvoreTemas::encontrarTema(int id) {
    const auto& esta = *this;
    // Reuses the const search; dropping const is sound because the node belongs to this non-const
    // tree.
    return iterator(const_cast<Node*>(esta.encontrarTema(id).no()));
}

namespace {

// A theme whose parent is the root of the tree.
bool ehTemaPrincipal(BArvoreTemas::const_iterator tema) {
    const BArvoreTemas::const_iterator pai = tema.pai();
    // The root's parent is end, so a top-level theme is one with a parent whose own parent is end.
    return !(pai == BArvoreTemas::const_iterator()) && pai.pai() == BArvoreTemas::const_iterator();
}

std::string nomeNoCaminho(BArvoreTemas::const_iterator tema) {
    std::string nome = tema->getTextoPortugues();
    if (ehTemaPrincipal(tema)) paraMaiusculas(nome);
    return nome;
}

}  // namespace

std::string BArvoreTemas::textoCaminho(const_iterator tema, bool trocarRelacionados) {
    const const_iterator fim;
    if (tema == fim) return {};
    std::string texto = tema->getTextoPortugues();
    if (trocarRelacionados) {
        // Static, so the message texts are fetched once, on the first call.
        static const std::string sonhos = textoMensagem(msg::kTemaSonhosRelacionados);
        static const std::string ilusoes = textoMensagem(msg::kTemaIlusoesRelacionadas);
        // The root itself never stands for a theme.
        while ((compararSemAcento(texto, sonhos) == 0 || compararSemAcento(texto, ilusoes) == 0) &&
               !(tema.pai() == fim) && !(tema.pai().pai() == fim)) {
            tema = tema.pai();
            texto = nomeNoCaminho(tema);
        }
    }
    // Stops below the root; for root > A > B > C, C gives "A / B / C" with A upper-cased.
    for (const_iterator acima = tema.pai(); !(acima == fim) && !(acima.pai() == fim); acima = acima.pai())
        texto = nomeNoCaminho(acima) + " / " + texto;
    return texto;
}
