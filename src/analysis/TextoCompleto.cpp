/*
 * Yields a symptom's full text in pieces without building a string. The rubric comes first, once.
 * Each subrubric then comes as two pieces: the separator, then its text, held in pendente_ until
 * the next call. This continues until the levels end. compor drives proximo and puts rubric pieces
 * in capitals. The prefetch helpers only warm the cache before composing.
 */
#include "analysis/TextoCompleto.h"

#include "model/BSintoma.h"
#include "model/Texto.h"

namespace {
constexpr std::string_view kSeparador = ", ";
}  // namespace

bool TextoCompleto::proximo(std::string_view& trecho, bool& maiusculas) {
    // Reset on every call, so only the rubric's piece is flagged.
    maiusculas = false;
    if (!pendente_.empty()) {
        trecho = pendente_;
        pendente_ = {};
        return true;
    }
    if (!rubricaLida_) {
        rubricaLida_ = true;
        const BRubrica* rubrica = sintoma_.getRubrica();
        trecho = rubrica != nullptr ? vistaExibicao(rubrica->getTexto()) : std::string_view();
        maiusculas = true;
        if (!trecho.empty()) return true;
    }
    if (fim_) return false;
    // The levels run up to the first empty entry or the first end marker (a subrubric with ID 1),
    // as numeroNiveis counts them.
    const auto& subrubricas = sintoma_.getSubrubricas();
    // Reading stops at the end of the vector, at a null entry, or at an entry with ID 1. fim_
    // makes later calls return false without reading again.
    if (nivel_ >= subrubricas.size() || subrubricas[nivel_] == nullptr || subrubricas[nivel_]->getId() == 1) {
        fim_ = true;
        return false;
    }
    pendente_ = vistaExibicao(subrubricas[nivel_++]->getTexto());
    trecho = kSeparador;
    return true;
}

void TextoCompleto::compor(const BSintoma& sintoma, std::string& destino) {
    TextoCompleto texto(sintoma);
    std::string_view trecho;
    bool maiusculas = false;
    while (texto.proximo(trecho, maiusculas)) {
        const std::size_t inicio = destino.size();
        destino.append(trecho);
        // Only the bytes appended by this piece are put in capitals, from inicio on; text already
        // in destino is untouched.
        if (maiusculas)
            for (std::size_t i = inicio; i < destino.size(); ++i) destino[i] = maiuscula(destino[i]);
    }
}

void TextoCompleto::anteciparNos(const BSintoma& sintoma) {
    // __builtin_prefetch is only a hint and does not fault, so null node pointers need no check.
    __builtin_prefetch(sintoma.getRubrica());
    for (const BSubrubrica* s : sintoma.getSubrubricas()) __builtin_prefetch(s);
}

void TextoCompleto::anteciparTextos(const BSintoma& sintoma) {
    // Reaching the texts dereferences the nodes, which is why this comes after anteciparNos.
    if (const BRubrica* rubrica = sintoma.getRubrica()) __builtin_prefetch(rubrica->getTexto().data());
    for (const BSubrubrica* s : sintoma.getSubrubricas())
        if (s != nullptr) __builtin_prefetch(s->getTexto().data());
}
