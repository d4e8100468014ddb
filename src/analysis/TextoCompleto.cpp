#include "analysis/TextoCompleto.h"

#include "model/BSintoma.h"
#include "model/Texto.h"

namespace {
constexpr std::string_view kSeparador = ", ";
}  // namespace

TextoCompleto::TextoCompleto(const BSintoma& sintoma, int niveis) : sintoma_(sintoma), niveis_(niveis) {}

bool TextoCompleto::proximo(std::string_view& trecho, bool& maiusculas) {
    while (passo_ <= 2 * niveis_) {
        const int passo = passo_++;
        maiusculas = passo == 0;
        if (passo == 0) {
            const BRubrica* rubrica = sintoma_.getRubrica();
            trecho = rubrica != nullptr ? vistaExibicao(rubrica->getTexto()) : std::string_view();
        } else if (passo % 2 == 1) {
            trecho = kSeparador;
        } else {
            trecho = vistaExibicao(sintoma_.getSubrubricas()[static_cast<std::size_t>(passo / 2 - 1)]->getTexto());
        }
        if (!trecho.empty()) return true;
    }
    return false;
}

void TextoCompleto::compor(const BSintoma& sintoma, int niveis, std::string& destino) {
    TextoCompleto texto(sintoma, niveis);
    std::string_view trecho;
    bool maiusculas = false;
    while (texto.proximo(trecho, maiusculas)) {
        const std::size_t inicio = destino.size();
        destino.append(trecho);
        if (maiusculas)
            for (std::size_t i = inicio; i < destino.size(); ++i) destino[i] = maiuscula(destino[i]);
    }
}
