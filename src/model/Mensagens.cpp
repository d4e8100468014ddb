/*
 * Placeholders are filled after the template is converted to Windows-1252, so the arguments,
 * already in that encoding, are appended unchanged.
 */
#include "model/Mensagens.h"

#include "model/Codificacao.h"

std::string preencherMensagem(std::string_view modelo, const std::vector<std::string>& argumentos) {
    const std::string texto = utf8ParaCp1252(modelo);
    std::string saida;
    saida.reserve(texto.size() + 32);
    std::size_t proximo = 0;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        // %s and %d alike take the next argument; placeholders past the last argument become empty
        // text.
        if (texto[i] == '%' && i + 1 < texto.size() && (texto[i + 1] == 's' || texto[i + 1] == 'd')) {
            if (proximo < argumentos.size()) saida += argumentos[proximo];
            ++proximo;
            ++i;
        } else {
            saida += texto[i];
        }
    }
    return saida;
}

std::string textoMensagem(std::string_view modelo) { return utf8ParaCp1252(modelo); }
