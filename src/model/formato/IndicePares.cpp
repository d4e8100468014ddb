/*
 * Sorts the pairs by key into two parallel arrays, so that equal_range on the keys gives the slice
 * of values to return.
 */
#include "model/formato/IndicePares.h"

#include <algorithm>

IndicePares::IndicePares(std::vector<std::pair<std::int32_t, std::int32_t>> pares, bool repetidos)
    : presente_(true) {
    if (repetidos) {
        // Keeps duplicates and file order. Without repetidos, (2,7),(1,4),(2,7),(2,5) become
        // (1,4),(2,5),(2,7), so consultar(2) gives 5,7; with repetidos it gives 7,7,5.
        std::stable_sort(pares.begin(), pares.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    } else {
        std::sort(pares.begin(), pares.end());
        pares.erase(std::unique(pares.begin(), pares.end()), pares.end());
    }
    chaves_.reserve(pares.size());
    valores_.reserve(pares.size());
    for (const auto& [chave, valor] : pares) {
        chaves_.push_back(chave);
        valores_.push_back(valor);
    }
}

std::span<const std::int32_t> IndicePares::consultar(std::int32_t chave) const {
    const auto [inicio, fim] = std::equal_range(chaves_.begin(), chaves_.end(), chave);
    const auto de = static_cast<std::size_t>(inicio - chaves_.begin());
    return std::span<const std::int32_t>(valores_).subspan(de, static_cast<std::size_t>(fim - inicio));
}
