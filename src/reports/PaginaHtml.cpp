/*
 * Escapes data texts for HTML and writes finished pages to disk. escaparHtml and escaparAtributo
 * share one loop that differs only in how it treats the apostrophe.
 */
#include "reports/PaginaHtml.h"

#include <fstream>

#include "model/BExcecao.h"
#include "model/Mensagens.h"

namespace {

std::string escapar(std::string_view texto, bool apostrofo) {
    std::string saida;
    saida.reserve(texto.size());
    for (const char c : texto) {
        switch (c) {
            case '&': saida += "&amp;"; break;
            case '<': saida += "&lt;"; break;
            case '>': saida += "&gt;"; break;
            case '\'':
                // Only attribute values, delimited by apostrophes, need "'" escaped.
                if (apostrofo) saida += "&#39;";
                else saida += c;
                break;
            default: saida += c;
        }
    }
    return saida;
}

}  // namespace

std::string escaparHtml(std::string_view texto) { return escapar(texto, false); }

std::string escaparAtributo(std::string_view texto) { return escapar(texto, true); }

void gravarPagina(const std::string& caminho, std::string_view pagina) {
    std::ofstream arquivo(caminho, std::ios::binary | std::ios::trunc);
    // If the file cannot be opened nothing is written, but the failed stream still reaches the
    // check below; a failed write or close is caught the same way.
    if (arquivo) {
        arquivo.write(pagina.data(), static_cast<std::streamsize>(pagina.size()));
        arquivo.close();
    }
    if (!arquivo) throw BExcecaoES(mensagem(msg::kErroGravarArquivo, caminho));
}
