#pragma once
// Index of the pairs of a relation file ("sintomasTemas.db", "consultarTambem.db") by one of
// their IDs, so that a query costs a binary search instead of a read of the whole file. Built
// once from the pairs in file order; the values of one key come back in that order.

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

class IndicePares {
public:
    // An index of a file that could not be opened: every query is empty.
    IndicePares() = default;
    // Indexes (key, value) pairs given in file order. Without repetidos, each value appears once
    // under its key and the values of a key ascend.
    IndicePares(std::vector<std::pair<std::int32_t, std::int32_t>> pares, bool repetidos);

    // The values paired with chave; the view lives as long as the index.
    std::span<const std::int32_t> consultar(std::int32_t chave) const;
    // True when built from a file that could be opened.
    bool presente() const { return presente_; }

private:
    std::vector<std::int32_t> chaves_;   // ascending
    std::vector<std::int32_t> valores_;  // parallel to chaves_
    bool presente_ = false;
};
