/*
 * Stores one weight per symptom slot for a filter and checks each index, throwing
 * BExcecaoValorInvalido outside the slots.
 */
#include "analysis/BFiltroAnalise.h"

#include "model/BExcecao.h"
#include "model/Mensagens.h"

namespace {
void verificarIndice(int i, std::size_t tamanho) {
    // A negative index fails before the cast to size_t.
    if (i < 0 || static_cast<std::size_t>(i) >= tamanho)
        throw BExcecaoValorInvalido(textoMensagem(msg::kIndiceSintomaForaDosLimites));
}
}  // namespace

// A negative n empties the weights, the same as 0.
void BFiltroAnalise::redimensionar(int n) { pesos_.resize(n > 0 ? static_cast<std::size_t>(n) : 0, 1.0); }

void BFiltroAnalise::setPeso(int i, double peso) {
    verificarIndice(i, pesos_.size());
    pesos_[static_cast<std::size_t>(i)] = peso;
}

double BFiltroAnalise::peso(int i) const {
    verificarIndice(i, pesos_.size());
    return pesos_[static_cast<std::size_t>(i)];
}
