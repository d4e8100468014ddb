/*
 * Keeps a line's subrubric entries in the inline internas_ array until one needs more than
 * kEntradasInternas levels; from then on all of them live in externas_, and entradas() and
 * getSubrubricas() read whichever holds them. Writers change the entries and then call
 * registrarAlteracao. Readers find the level count from the entries, and the comparison and text
 * builders read only those levels.
 */
#include "model/BSintoma.h"

#include <algorithm>

#include "model/BExcecao.h"
#include "model/Mensagens.h"
#include "model/Texto.h"

namespace {

// The level is shown counting from 1, so level 0 is reported as 1, next to the number of stored
// entries.
BExcecaoValorInvalido nivelInvalido(int nivel, std::size_t numeroEntradas) {
    return BExcecaoValorInvalido(
        mensagem(msg::kNivelInvalidoSintoma, nivel + 1, static_cast<int>(numeroEntradas)));
}

}  // namespace

void BSintoma::redimensionarEntradas(std::size_t n) {
    // A line stays inline only while externas_ is empty, so once it has spilled, a smaller n stays
    // in the vector. Example: 2 inline entries and n = 7 copies those 2 into externas_ and pads it
    // with null up to 7.
    if (n <= kEntradasInternas && externas_.empty()) {
        for (std::size_t i = numeroEntradas_; i < n; ++i) internas_[i] = nullptr;
    } else {
        if (externas_.empty()) externas_.assign(internas_.begin(), internas_.begin() + numeroEntradas_);
        externas_.resize(n, nullptr);
    }
    numeroEntradas_ = static_cast<std::uint32_t>(n);
}

void BSintoma::setSubrubrica(const BSubrubrica* subrubrica, int nivel) {
    if (nivel < 0) throw nivelInvalido(nivel, numeroEntradas_);
    const auto posicao = static_cast<std::size_t>(nivel);
    // Only grows: storing level 4 in a line of 2 entries leaves levels 2 and 3 null, and
    // numeroNiveis stops at the first of them.
    if (numeroEntradas_ <= posicao) redimensionarEntradas(posicao + 1);
    entradas()[posicao] = subrubrica;
    BNoSintoma::registrarAlteracao();
}

void BSintoma::setSubrubricas(const std::vector<const BSubrubrica*>& subrubricas) {
    if (subrubricas.size() <= kEntradasInternas) {
        // Emptying externas_ makes entradas() and getSubrubricas() read the inline array again.
        externas_ = {};
        std::copy(subrubricas.begin(), subrubricas.end(), internas_.begin());
    } else {
        externas_ = subrubricas;
    }
    numeroEntradas_ = static_cast<std::uint32_t>(subrubricas.size());
    BNoSintoma::registrarAlteracao();
}

const BSubrubrica* BSintoma::subrubrica(int nivel) const {
    const auto entradas = getSubrubricas();
    if (nivel < 0 || static_cast<std::size_t>(nivel) >= entradas.size()) throw nivelInvalido(nivel, entradas.size());
    return entradas[static_cast<std::size_t>(nivel)];
}

int BSintoma::idSubrubrica(int nivel) const {
    const auto entradas = getSubrubricas();
    if (nivel < 0 || static_cast<std::size_t>(nivel) >= entradas.size()) return 0;
    const BSubrubrica* sub = entradas[static_cast<std::size_t>(nivel)];
    return sub ? sub->getId() : 0;
}

int BSintoma::numeroNiveis() const {
    int niveis = 0;
    for (const BSubrubrica* sub : getSubrubricas()) {
        // Example: IDs 5, 9, 1 give 2 levels; a null at level 1 gives 1, whatever follows.
        if (sub == nullptr || sub->getId() == 1) break;
        ++niveis;
    }
    return niveis;
}

bool BSintoma::ehFilhoDe(const BSintoma* outro) const {
    if (outro == nullptr) return false;
    const int niveisOutro = outro->numeroNiveis();
    // The child must be exactly one level deeper, and the rubric and every level of outro must
    // match by ID, not by pointer.
    if (numeroNiveis() != niveisOutro + 1) return false;
    if (idRubrica() != outro->idRubrica()) return false;
    for (int nivel = 0; nivel < niveisOutro; ++nivel)
        if (idSubrubrica(nivel) != outro->idSubrubrica(nivel)) return false;
    return true;
}

std::string BSintoma::textoUltimoNivel() const {
    const int niveis = numeroNiveis();
    // niveis > 0 means entry niveis - 1 is not null, since numeroNiveis stops before the first
    // null.
    if (niveis > 0) return getSubrubricas()[static_cast<std::size_t>(niveis - 1)]->getTexto();
    return rubrica_ ? rubrica_->getTexto() : std::string();
}

bool BSintoma::temModalidade() const {
    return modalidadeAgravacaoMelhora_ || modalidadeClima_ || modalidadeDesejoAversao_ ||
           modalidadeLateralidade_ || modalidadeHorario_;
}

std::string BSintoma::textoCompleto(std::string_view separador) const {
    std::string texto = rubrica_ ? nomeExibicao(rubrica_->getTexto()) : std::string();
    // Only the rubric goes through maiuscula; subrubric texts keep their case.
    for (char& c : texto) c = maiuscula(c);
    const int niveis = numeroNiveis();
    for (int nivel = 0; nivel < niveis; ++nivel) {
        texto += separador;
        texto += nomeExibicao(getSubrubricas()[static_cast<std::size_t>(nivel)]->getTexto());
    }
    return texto;
}

std::string BSintoma::textoComCapitulo(std::string_view separador) const {
    const BTipoSintoma* capitulo = tipoSintoma();
    std::string texto = "[";
    if (capitulo) texto += nomeExibicao(capitulo->getTexto());
    texto += "] ";
    texto += textoCompleto(separador);
    return texto;
}
