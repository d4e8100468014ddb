#include "analysis/TextoCompleto.h"

#include <algorithm>
#include <cstring>

#include "model/BSintoma.h"
#include "model/Texto.h"

namespace {

constexpr std::string_view kSeparador = ", ";

// How compararSemAcento weighs each byte: as it stands, and after maiuscula (the rubric's).
struct Mapas {
    unsigned char nivel[256];
    unsigned char rubrica[256];
    Mapas() {
        for (int c = 0; c < 256; ++c) {
            const char b = static_cast<char>(static_cast<unsigned char>(c));
            nivel[c] = static_cast<unsigned char>(maiusculaSemAcento(b));
            rubrica[c] = static_cast<unsigned char>(maiusculaSemAcento(maiuscula(b)));
        }
    }
};

const Mapas& mapas() {
    static const Mapas m;
    return m;
}

// The text's bytes one run at a time, each with the map that weighs it.
class Leitor {
public:
    Leitor(const BSintoma& sintoma, int niveis) : texto_(sintoma, niveis) {}
    // False at the end of the text.
    bool disponivel() {
        while (p_ == fim_) {
            std::string_view trecho;
            bool maiusculas = false;
            if (!texto_.proximo(trecho, maiusculas)) return false;
            p_ = reinterpret_cast<const unsigned char*>(trecho.data());
            fim_ = p_ + trecho.size();
            mapa_ = maiusculas ? mapas().rubrica : mapas().nivel;
        }
        return true;
    }
    std::size_t restante() const { return static_cast<std::size_t>(fim_ - p_); }
    unsigned char peso(std::size_t i) const { return mapa_[p_[i]]; }
    void avancar(std::size_t n) { p_ += n; }

private:
    TextoCompleto texto_;
    const unsigned char* p_ = nullptr;
    const unsigned char* fim_ = nullptr;
    const unsigned char* mapa_ = nullptr;
};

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

int TextoCompleto::comparar(const BSintoma& a, int niveisA, const BSintoma& b, int niveisB) {
    Leitor x(a, niveisA), y(b, niveisB);
    // As compararSemAcento: the first pair of bytes that weigh differently decides, as signed
    // bytes; a text that ends first decides by the other's next byte, as unsigned.
    while (x.disponivel() && y.disponivel()) {
        const std::size_t n = std::min(x.restante(), y.restante());
        for (std::size_t i = 0; i < n; ++i) {
            const unsigned char px = x.peso(i), py = y.peso(i);
            if (px != py) return static_cast<signed char>(px) - static_cast<signed char>(py);
        }
        x.avancar(n);
        y.avancar(n);
    }
    const int px = x.disponivel() ? x.peso(0) : 0;
    const int py = y.disponivel() ? y.peso(0) : 0;
    return px - py;
}

void TextoCompleto::prefixo(const BSintoma& sintoma, int niveis, std::uint64_t& alto, std::uint64_t& baixo) {
    unsigned char bytes[16] = {};
    std::size_t k = 0;
    Leitor leitor(sintoma, niveis);
    while (k < sizeof bytes && leitor.disponivel()) {
        const std::size_t n = std::min(leitor.restante(), sizeof bytes - k);
        for (std::size_t i = 0; i < n; ++i) bytes[k + i] = static_cast<unsigned char>(leitor.peso(i) ^ 0x80u);
        leitor.avancar(n);
        k += n;
    }
    alto = baixo = 0;
    for (std::size_t i = 0; i < 8; ++i) alto = (alto << 8) | bytes[i];
    for (std::size_t i = 8; i < 16; ++i) baixo = (baixo << 8) | bytes[i];
}

bool TextoCompleto::temNulo(const BSintoma& sintoma, int niveis) {
    TextoCompleto texto(sintoma, niveis);
    std::string_view trecho;
    bool maiusculas = false;
    while (texto.proximo(trecho, maiusculas))
        if (std::memchr(trecho.data(), 0, trecho.size()) != nullptr) return true;
    return false;
}
