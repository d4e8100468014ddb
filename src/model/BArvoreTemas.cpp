#include "model/BArvoreTemas.h"

#include "model/Texto.h"

bool BOrdemTemas::operator()(const BTema& a, const BTema& b) const {
    return compararSemAcento(a.getTextoPortugues(), b.getTextoPortugues()) < 0;
}

BArvoreTemas::const_iterator BArvoreTemas::encontrarTema(int id) const {
    // Pre-order walk without recursion: first child, else next sibling of the nearest ancestor.
    const Node* no = begin().no();
    while (no) {
        if (no->valor->getId() == id) return const_iterator(no);
        if (no->primeiroFilho) {
            no = no->primeiroFilho;
            continue;
        }
        while (no && !no->proximoIrmao) no = no->pai;
        if (no) no = no->proximoIrmao;
    }
    return end();
}

BArvoreTemas::iterator BArvoreTemas::encontrarTema(int id) {
    const auto& esta = *this;
    return iterator(const_cast<Node*>(esta.encontrarTema(id).no()));
}
