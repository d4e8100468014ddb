#pragma once
// A symptom's full text (BSintoma::textoCompleto with the separator ", ": the rubric in capitals,
// then each subrubric), read piece by piece from the nodes instead of being composed in a new
// string: for sorts and pages that go through hundreds of thousands of lines. The number of levels
// of the line is given by the caller, who counts it once per line.

#include <cstdint>
#include <string_view>

class BSintoma;

class TextoCompleto {
public:
    TextoCompleto(const BSintoma& sintoma, int niveis);

    // The next piece of the text, in order, skipping empty ones; false after the last. Pieces are
    // views into the nodes' texts; a piece of the rubric is to be shown in capitals (maiuscula).
    bool proximo(std::string_view& trecho, bool& maiusculas);

    // compararSemAcento(a.textoCompleto(", "), b.textoCompleto(", ")), without composing them.
    static int comparar(const BSintoma& a, int niveisA, const BSintoma& b, int niveisB);
    // The first 16 bytes of the text as compararSemAcento weighs them (each mapped, its top bit
    // flipped, zeros past the end), big-endian: two texts whose keys differ compare as their keys,
    // when neither text holds a NUL byte.
    static void prefixo(const BSintoma& sintoma, int niveis, std::uint64_t& alto, std::uint64_t& baixo);
    // True when a byte of the text is NUL (compararSemAcento is then not a plain byte order).
    static bool temNulo(const BSintoma& sintoma, int niveis);

private:
    const BSintoma& sintoma_;
    int niveis_;
    int passo_ = 0;  // 0: the rubric; odd: a separator; even: the subrubric of level passo / 2 - 1
};
