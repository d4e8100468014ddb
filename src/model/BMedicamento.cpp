/*
 * Keeps an equivalent's abbreviation and origin those of its root: the setters refuse them on an
 * equivalent, and an empty translated name is filled from the Latin name only on roots.
 */
#include "model/BMedicamento.h"

#include "model/BExcecao.h"
#include "model/Mensagens.h"
#include "model/Texto.h"

const BMedicamento* BMedicamento::raiz() const {
    const BMedicamento* m = this;
    while (m->equivalente_ != nullptr) m = m->equivalente_;
    return m;
}

void BMedicamento::setAbreviatura(const std::string& abreviatura) {
    if (ehEquivalente())
        throw BExcecaoViolacaoAcesso(
            mensagem(msg::kMedicamentoEquivalente, nomeLatino_, raiz()->nomeLatino_, msg::kAbreviatura));
    abreviatura_ = abreviatura;
}

void BMedicamento::setOrigem(std::uint8_t origem) {
    if (ehEquivalente())
        throw BExcecaoViolacaoAcesso(
            mensagem(msg::kMedicamentoEquivalente, nomeLatino_, raiz()->nomeLatino_, msg::kOrigem));
    origem_ = origem;
}

void BMedicamento::setNomeLatino(const std::string& nome) {
    nomeLatino_ = nome;
    capitalizar(nomeLatino_);
}

const std::string& BMedicamento::getNomeIngles() const {
    // The filled name is kept in the mutable field, so later reads return it without rebuilding;
    // Latin "Arnica" reads as "Arnica (Latin)".
    if (nomeIngles_.empty() && !ehEquivalente() && !nomeLatino_.empty()) nomeIngles_ = nomeLatino_ + " (Latin)";
    return nomeIngles_;
}

const std::string& BMedicamento::getNomePortugues() const {
    if (nomePortugues_.empty() && !ehEquivalente() && !nomeLatino_.empty()) nomePortugues_ = nomeLatino_ + " (Latim)";
    return nomePortugues_;
}
