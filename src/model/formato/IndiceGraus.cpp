/*
 * Keeps the grade records sorted by the chosen key and answers each lookup with two binary
 * searches over that sorted copy.
 */
#include "model/formato/IndiceGraus.h"

#include <algorithm>

IndiceGraus::IndiceGraus(std::vector<RegistroGrau> registros, ChaveGrau chave)
    : registros_(std::move(registros)), chave_(chave) {
    const auto menor = [chave](const RegistroGrau& a, const RegistroGrau& b) {
        return chaveDe(a, chave) < chaveDe(b, chave);
    };
    // A file already in key order is kept as it is; otherwise stable_sort keeps the file order
    // among records of the same key.
    ordenadoNoArquivo_ = std::is_sorted(registros_.begin(), registros_.end(), menor);
    if (!ordenadoNoArquivo_) std::stable_sort(registros_.begin(), registros_.end(), menor);
}

std::span<const RegistroGrau> IndiceGraus::consultar(std::int32_t chave) const {
    const auto primeiro = std::partition_point(registros_.begin(), registros_.end(),
                                               [&](const RegistroGrau& r) { return chaveDe(r, chave_) < chave; });
    // Example: keys 1,3,3,5 and chave 3 give positions 1 to 3, two records; chave 4 gives an empty
    // view at the 5.
    const auto depois = std::partition_point(primeiro, registros_.end(),
                                             [&](const RegistroGrau& r) { return chaveDe(r, chave_) == chave; });
    return {primeiro, depois};
}
