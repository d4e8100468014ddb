/*
 * Checks a source text for its use and returns the first problem as a message, or an empty string
 * when the text passes.
 */
#include "demo/RegraTexto.h"

#include "model/Mensagens.h"
#include "model/Texto.h"

std::string RegraTexto::problema(std::string_view texto, UsoTexto uso, std::int32_t maximo) {
    if (texto.empty()) return textoMensagem(msg::kFonteTextoVazio);
    if (texto.size() > static_cast<std::size_t>(maximo))
        return mensagem(msg::kFonteTextoLongo, static_cast<int>(texto.size()), maximo);
    if (uso == UsoTexto::Livre) return {};
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        // For a node text a '&' is accepted only at index 0, as the display marker: "&Head" passes
        // this test, "Head & neck" does not.
        const bool proibido = c == '<' || c == '>' || (c == '&' && !(uso == UsoTexto::No && i == 0)) ||
                              (c == '\'' && uso == UsoTexto::No);
        if (proibido) return mensagem(msg::kFonteCaractereProibido, std::string(texto), std::string(1, c));
    }
    if (uso == UsoTexto::No && nomeExibicao(texto).empty()) return textoMensagem(msg::kFonteTextoVazio);
    return {};
}
