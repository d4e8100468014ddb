#pragma once
// A symptom's full text (BSintoma::textoCompleto with the separator ", ": the rubric in capitals,
// then each subrubric), read piece by piece from the nodes, so that many lines can be composed
// into one buffer without a string each. The levels of the line are counted as they are read,
// by BSintoma::numeroNiveis's rule, so that each node is visited once.

#include <string>
#include <string_view>

class BSintoma;

class TextoCompleto {
public:
    explicit TextoCompleto(const BSintoma& sintoma) : sintoma_(sintoma) {}

    // The next piece of the text, in order, skipping empty ones; false after the last. Pieces are
    // views into the nodes' texts; a piece of the rubric is to be shown in capitals (maiuscula).
    bool proximo(std::string_view& trecho, bool& maiusculas);

    // Appends sintoma.textoCompleto(", ") to destino.
    static void compor(const BSintoma& sintoma, std::string& destino);

    // Hints to the processor, for a line to be composed soon: first its nodes, later (once the
    // nodes are in the cache) their texts. Composing many lines in a row otherwise waits on memory
    // at every node and every text.
    static void anteciparNos(const BSintoma& sintoma);
    static void anteciparTextos(const BSintoma& sintoma);

private:
    const BSintoma& sintoma_;
    std::size_t nivel_ = 0;  // the next level to read
    bool rubricaLida_ = false;
    bool fim_ = false;
    std::string_view pendente_;  // the subrubric to give after the separator just given
};
