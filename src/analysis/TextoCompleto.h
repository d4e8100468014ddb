#pragma once
// A symptom's full text (BSintoma::textoCompleto with the separator ", ": the rubric in capitals,
// then each subrubric), read piece by piece from the nodes, so that many lines can be composed
// into one buffer without a string each. The number of levels of the line is given by the
// caller, who counts it once per line.

#include <string>
#include <string_view>

class BSintoma;

class TextoCompleto {
public:
    TextoCompleto(const BSintoma& sintoma, int niveis);

    // The next piece of the text, in order, skipping empty ones; false after the last. Pieces are
    // views into the nodes' texts; a piece of the rubric is to be shown in capitals (maiuscula).
    bool proximo(std::string_view& trecho, bool& maiusculas);

    // Appends sintoma.textoCompleto(", ") to destino.
    static void compor(const BSintoma& sintoma, int niveis, std::string& destino);

private:
    const BSintoma& sintoma_;
    int niveis_;
    int passo_ = 0;  // 0: the rubric; odd: a separator; even: the subrubric of level passo / 2 - 1
};
