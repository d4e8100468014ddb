/*
 * Fills one repertorization row: it copies the fields a result shows of a remedy, sizes the grade
 * list to the chosen symptoms, and counts the symptoms the remedy covers.
 */
#include "analysis/BItemAnalise.h"

#include "model/BExcecao.h"
#include "model/Mensagens.h"

void BItemAnalise::copiarMedicamento(const BMedicamento& medicamento) {
    medicamento_.setEquivalente(nullptr);  // so that abbreviation and origin can be set
    // The profile is reset rather than copied, so a reused row keeps nothing of an earlier
    // remedy's profile.
    medicamento_.getPerfil() = BPerfilMedicamento();
    medicamento_.setId(medicamento.getId());
    medicamento_.setAbreviatura(medicamento.getAbreviatura());
    medicamento_.setOrigem(medicamento.getOrigem());
    medicamento_.setNomeLatino(medicamento.getNomeLatino());
    medicamento_.setNomeIngles(medicamento.getNomeIngles());
    medicamento_.setNomePortugues(medicamento.getNomePortugues());
    medicamento_.setEquivalente(medicamento.getEquivalente());
}

// A zero or negative n empties the grades; shrinking drops every grade past n.
void BItemAnalise::redimensionar(int n) { graus_.resize(n > 0 ? static_cast<std::size_t>(n) : 0, 0); }

void BItemAnalise::setGrau(int i, int grau) {
    if (i < 0 || static_cast<std::size_t>(i) >= graus_.size())
        throw BExcecaoValorInvalido(textoMensagem(msg::kIndiceSintomaForaDosLimites));
    graus_[static_cast<std::size_t>(i)] = grau;
}

int BItemAnalise::sintomasCobertos() const {
    int n = 0;
    for (int g : graus_)
        if (g > 0) ++n;
    return n;
}
