/*
 * Keeps a mark per slot beside the base class weights and drops a row with grade 0 in any marked
 * slot.
 */
#include "analysis/BFiltroCombinado.h"

#include "analysis/BItemAnalise.h"
#include "model/BExcecao.h"
#include "model/Mensagens.h"

void BFiltroCombinado::redimensionar(int n) {
    marcados_.resize(n > 0 ? static_cast<std::size_t>(n) : 0, false);
    BFiltroAnalise::redimensionar(n);
}

BItemAnalise* BFiltroCombinado::filtrar(BItemAnalise* item) {
    // numeroPesos equals the size of marcados_ because redimensionar resizes both. Example: marks
    // (yes, no) with grades (0, 5) drop the row. With no marks, every row passes.
    for (int i = 0; i < numeroPesos(); ++i)
        if (marcados_[static_cast<std::size_t>(i)] && item->grau(i) == 0) return nullptr;
    return item;
}

void BFiltroCombinado::setMarcado(int i, bool marcado) {
    if (i < 0 || static_cast<std::size_t>(i) >= marcados_.size())
        throw BExcecaoValorInvalido(textoMensagem(msg::kIndiceSintomaForaDosLimites));
    marcados_[static_cast<std::size_t>(i)] = marcado;
}

bool BFiltroCombinado::marcado(int i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= marcados_.size())
        throw BExcecaoValorInvalido(textoMensagem(msg::kIndiceSintomaForaDosLimites));
    return marcados_[static_cast<std::size_t>(i)];
}
