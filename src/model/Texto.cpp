/*
 * Byte-level text helpers: case mapping and accent folding choose a result from the numeric range
 * of each byte, and the in-place string forms apply them to every byte. comparar runs one of those
 * mappings over two texts and backs both orderings. testarConsulta cuts a query into tokens and
 * hands each to a substring test or to contemPalavra, which gives the four query matchers. No
 * function keeps state between calls.
 */
#include "model/Texto.h"

namespace {

unsigned char u(char c) { return static_cast<unsigned char>(c); }
char c8(int v) { return static_cast<char>(static_cast<unsigned char>(v)); }

bool dentro(int v, int de, int ate) { return v >= de && v <= ate; }

// Characters that may stand right before / right after a whole word.
bool delimitaAntes(char c) {
    switch (c) {
        case ' ': case '(': case ',': case '.': case ':': case ';': case '?': case '{': return true;
        default: return false;
    }
}
bool delimitaDepois(char c) {
    switch (c) {
        case ' ': case ')': case ',': case '.': case ':': case ';': case '?': case '}': return true;
        default: return false;
    }
}

// The current byte of a text, or 0 past its end (the terminating zero).
int byteEm(std::string_view s, std::size_t i) { return i < s.size() ? u(s[i]) : 0; }

// The first mapped bytes that differ decide, read as signed, so a mapped byte of 128 or more sorts
// before ASCII. When one text runs out, its byte reads as 0 and is compared with the other's next
// mapped byte, signed unless semSinalNoFim is set. Example: compararSemAcento("CASA", "CASAS")
// leaves the loop at i = 4 and returns 0 - 83 = -83.
template <typename Mapa>
int comparar(std::string_view a, std::string_view b, Mapa mapa, bool semSinalNoFim) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size()) {
        const char ma = mapa(a[i]);
        const char mb = mapa(b[i]);
        if (ma != mb) return static_cast<signed char>(ma) - static_cast<signed char>(mb);
        ++i;
    }
    const char ma = mapa(c8(byteEm(a, i)));
    const char mb = mapa(c8(byteEm(b, i)));
    if (semSinalNoFim) return u(ma) - u(mb);
    return static_cast<signed char>(ma) - static_cast<signed char>(mb);
}

// Cuts a query into tokens and tests each one; see algumaPalavra / todasPalavras.
// todas: every token must pass (else: any token passing is enough).
template <typename Teste>
bool testarConsulta(std::string_view consulta, bool todas, Teste teste) {
    // Example, consulta ab "c d" e: "ab" ends at the blank at 2, and the quote at 3 opens a phrase
    // read up to the closing quote at 7. That quote and the blank after it are passed, and "e"
    // reaches the end as the last token. So "ab", "c d" and "e" are tested in that order, and
    // testing stops at the first token that decides the result.
    const std::size_t n = consulta.size();
    std::size_t i = 0;
    std::string token;
    while (true) {
        token.clear();
        bool frase = false;
        // Gather one token: up to a blank, or a phrase between quotes.
        while (i < n && consulta[i] != ' ') {
            if (consulta[i] == '"') {
                token.clear();  // characters right before an opening quote are dropped
                frase = true;
                ++i;
                while (i < n && consulta[i] != '"') token += consulta[i++];
                break;
            }
            token += consulta[i++];
        }
        if (frase) {
            if (i >= n) {  // an unclosed quote: the phrase is the last token
                if (todas) return token.empty() ? true : teste(token);
                return teste(token);
            }
            ++i;  // the closing quote
            const bool fimDaConsulta = i >= n;
            const bool passou = teste(token);
            if (todas && !passou) return false;
            if (!todas && passou) return true;
            if (fimDaConsulta) return todas;
            if (consulta[i] == ' ') ++i;  // a blank after the closing quote is skipped
            continue;
        }
        const bool ultimo = i >= n;
        if (ultimo) {
            // With todas, an empty last token, as left by a trailing blank, passes without a test;
            // without todas it is still handed to teste.
            if (todas) return token.empty() ? true : teste(token);
            return teste(token);
        }
        ++i;  // the blank that ended the token
        // Two blanks in a row give an empty token here, and contemSubtexto finds an empty token in
        // any text, so algumaPalavra then returns true.
        const bool passou = teste(token);
        if (todas && !passou) return false;
        if (!todas && passou) return true;
    }
}

bool contemSubtexto(std::string_view texto, const std::string& token) {
    return texto.find(token) != std::string_view::npos;
}

}  // namespace

// ASCII lowercase moves down 32 (97 gives 65), and the listed bytes above 191 fold to one plain
// uppercase letter. Any other byte comes back unchanged.
char maiusculaSemAcento(char c) {
    const int v = u(c);
    if (dentro(v, 97, 122)) return c8(v - 32);
    if (dentro(v, 192, 198) || dentro(v, 224, 230)) return 'A';
    if (v == 199 || v == 231) return 'C';
    if (dentro(v, 200, 203) || dentro(v, 232, 235)) return 'E';
    if (dentro(v, 204, 207) || dentro(v, 236, 239)) return 'I';
    if (v == 208) return 'D';
    if (v == 209 || v == 241) return 'N';
    if (dentro(v, 210, 214) || dentro(v, 242, 246)) return 'O';
    if (dentro(v, 217, 220) || dentro(v, 249, 252)) return 'U';
    return c;
}

void removerAcentos(std::string& texto) {
    for (char& c : texto) c = maiusculaSemAcento(c);
}

// Only bytes in the listed ranges move up 32, so bytes between the ranges, such as 197, 198 and
// 208, keep their value. maiuscula uses the same ranges 32 higher and moves them down.
char minuscula(char c) {
    const int v = u(c);
    if (dentro(v, 65, 90) || dentro(v, 192, 196) || dentro(v, 199, 207) || dentro(v, 209, 214) ||
        dentro(v, 217, 221))
        return c8(v + 32);
    return c;
}

char maiuscula(char c) {
    const int v = u(c);
    if (dentro(v, 97, 122) || dentro(v, 224, 228) || dentro(v, 231, 239) || dentro(v, 241, 246) ||
        dentro(v, 249, 253))
        return c8(v - 32);
    return c;
}

void paraMinusculas(std::string& texto) {
    for (char& c : texto) c = minuscula(c);
}

void paraMaiusculas(std::string& texto) {
    for (char& c : texto) c = maiuscula(c);
}

void capitalizar(std::string& texto) {
    paraMinusculas(texto);
    if (!texto.empty()) texto[0] = maiuscula(texto[0]);
}

int compararSemAcento(std::string_view a, std::string_view b) {
    return comparar(a, b, maiusculaSemAcento, true);
}

int compararMinusculas(std::string_view a, std::string_view b) { return comparar(a, b, minuscula, false); }

// Example: texto "casas casa", palavra "casa": the hit at 0 is followed by 's' and rejected. The
// search resumes at 1 and finds 6, which comes after a blank and ends at the text's end, so the
// result is true.
bool contemPalavra(std::string_view texto, std::string_view palavra) {
    // Positions run from 0 to texto.size() inclusive, so an empty word is also tried at the end;
    // the search never looks past the text, and an empty word with no place that counts gives false.
    for (std::size_t inicio = 0; inicio <= texto.size(); ++inicio) {
        const std::size_t pos = texto.find(palavra, inicio);
        if (pos == std::string_view::npos) return false;
        const std::size_t fim = pos + palavra.size();
        const bool antesOk = pos == 0 || delimitaAntes(texto[pos - 1]);
        const bool depoisOk = fim == texto.size() || delimitaDepois(texto[fim]);
        if (antesOk && depoisOk) return true;
        inicio = pos;  // resumes one character after the rejected occurrence
    }
    return false;
}

// Unlike contemPalavra, only the byte before a hit is checked: "(febre" with prefixo "feb" hits at
// 1, after '(', and gives true.
bool contemInicioPalavra(std::string_view texto, std::string_view prefixo) {
    for (std::size_t pos = texto.find(prefixo); pos != std::string_view::npos; pos = texto.find(prefixo, pos + 1))
        if (pos == 0 || delimitaAntes(texto[pos - 1])) return true;
    return false;
}

// The four matchers differ only in mode and test: the Exata forms require whole words through
// contemPalavra, and the others accept any substring. All four compare bytes exactly, so case and
// accents count.
bool algumaPalavra(std::string_view texto, std::string_view consulta) {
    return testarConsulta(consulta, false, [texto](const std::string& t) { return contemSubtexto(texto, t); });
}

bool algumaPalavraExata(std::string_view texto, std::string_view consulta) {
    return testarConsulta(consulta, false, [texto](const std::string& t) { return contemPalavra(texto, t); });
}

bool todasPalavras(std::string_view texto, std::string_view consulta) {
    return testarConsulta(consulta, true, [texto](const std::string& t) { return contemSubtexto(texto, t); });
}

bool todasPalavrasExatas(std::string_view texto, std::string_view consulta) {
    return testarConsulta(consulta, true, [texto](const std::string& t) { return contemPalavra(texto, t); });
}

void aparaInicio(std::string& texto) {
    const std::size_t p = texto.find_first_not_of(" \t");
    texto.erase(0, p == std::string::npos ? texto.size() : p);
}

void aparaFim(std::string& texto) {
    const std::size_t p = texto.find_last_not_of(" \t");
    texto.erase(p == std::string::npos ? 0 : p + 1);
}

void aparar(std::string& texto) {
    aparaFim(texto);
    aparaInicio(texto);
}

bool comecaComBranco(const std::string& texto) { return !texto.empty() && texto[0] == ' '; }

bool comecaComDigito(const std::string& texto) { return !texto.empty() && texto[0] >= '0' && texto[0] <= '9'; }

// Example: "&xFebre" drops 2 bytes and shows "Febre". A marked text no longer than its cut, such
// as "&" or "{ab", gives an empty view.
std::string_view vistaExibicao(std::string_view texto) {
    std::size_t corte = 0;
    if (!texto.empty() && texto[0] == '&') corte = 2;
    else if (!texto.empty() && texto[0] == '{') corte = 3;
    if (corte >= texto.size()) return corte ? std::string_view() : texto;
    return texto.substr(corte);
}

std::string nomeExibicao(std::string_view texto) { return std::string(vistaExibicao(texto)); }
