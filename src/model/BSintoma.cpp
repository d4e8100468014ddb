#include "model/BSintoma.h"

#include "model/BExcecao.h"
#include "model/Mensagens.h"
#include "model/Texto.h"

namespace {

BExcecaoValorInvalido nivelInvalido(int nivel, std::size_t numeroEntradas) {
    return BExcecaoValorInvalido(
        mensagem(msg::kNivelInvalidoSintoma, nivel + 1, static_cast<int>(numeroEntradas)));
}

}  // namespace

void BSintoma::setSubrubrica(const BSubrubrica* subrubrica, int nivel) {
    if (nivel < 0) throw nivelInvalido(nivel, subrubricas_.size());
    const auto posicao = static_cast<std::size_t>(nivel);
    if (subrubricas_.size() <= posicao) subrubricas_.resize(posicao + 1, nullptr);
    subrubricas_[posicao] = subrubrica;
    BNoSintoma::registrarAlteracao();
}

const BSubrubrica* BSintoma::subrubrica(int nivel) const {
    if (nivel < 0 || static_cast<std::size_t>(nivel) >= subrubricas_.size())
        throw nivelInvalido(nivel, subrubricas_.size());
    return subrubricas_[static_cast<std::size_t>(nivel)];
}

int BSintoma::idSubrubrica(int nivel) const {
    if (nivel < 0 || static_cast<std::size_t>(nivel) >= subrubricas_.size()) return 0;
    const BSubrubrica* sub = subrubricas_[static_cast<std::size_t>(nivel)];
    return sub ? sub->getId() : 0;
}

int BSintoma::numeroNiveis() const {
    int niveis = 0;
    for (const BSubrubrica* sub : subrubricas_) {
        if (sub == nullptr || sub->getId() == 1) break;
        ++niveis;
    }
    return niveis;
}

bool BSintoma::ehFilhoDe(const BSintoma* outro) const {
    if (outro == nullptr) return false;
    const int niveisOutro = outro->numeroNiveis();
    if (numeroNiveis() != niveisOutro + 1) return false;
    if (idRubrica() != outro->idRubrica()) return false;
    for (int nivel = 0; nivel < niveisOutro; ++nivel)
        if (idSubrubrica(nivel) != outro->idSubrubrica(nivel)) return false;
    return true;
}

std::string BSintoma::textoUltimoNivel() const {
    const int niveis = numeroNiveis();
    if (niveis > 0) return subrubricas_[static_cast<std::size_t>(niveis - 1)]->getTexto();
    return rubrica_ ? rubrica_->getTexto() : std::string();
}

bool BSintoma::temModalidade() const {
    return modalidadeAgravacaoMelhora_ || modalidadeClima_ || modalidadeDesejoAversao_ ||
           modalidadeLateralidade_ || modalidadeHorario_;
}

std::string BSintoma::textoCompleto(std::string_view separador) const {
    std::string texto = rubrica_ ? nomeExibicao(rubrica_->getTexto()) : std::string();
    for (char& c : texto) c = maiuscula(c);
    const int niveis = numeroNiveis();
    for (int nivel = 0; nivel < niveis; ++nivel) {
        texto += separador;
        texto += nomeExibicao(subrubricas_[static_cast<std::size_t>(nivel)]->getTexto());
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
