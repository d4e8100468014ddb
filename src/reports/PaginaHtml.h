#pragma once
// What every generated HTML page shares: escaping of the texts taken from the data, and writing
// the page file. Pages are single-line Windows-1252 text without a declared encoding.

#include <string>
#include <string_view>

// The text with "&", "<" and ">" written as entities, for the content of an element; every other
// byte is kept as it is.
std::string escaparHtml(std::string_view texto);
// As escaparHtml, plus the apostrophe ("&#39;"), for the value of an attribute delimited by
// apostrophes, as every attribute of the generated pages is.
std::string escaparAtributo(std::string_view texto);

// Creates or truncates the file and writes the page bytes exactly. A file that cannot be created
// or written throws BExcecaoES "Não foi possível gravar o arquivo <caminho>.".
void gravarPagina(const std::string& caminho, std::string_view pagina);
