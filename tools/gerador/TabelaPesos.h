#pragma once
// Draws positions 0..n-1 in proportion to integer weights (cumulative sums and a binary search),
// with integer arithmetic only so that the draws are the same everywhere.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "gerador/GeradorAleatorio.h"

class TabelaPesos {
public:
    TabelaPesos() = default;
    explicit TabelaPesos(const std::vector<std::uint64_t>& pesos) {
        acumulados_.reserve(pesos.size());
        std::uint64_t soma = 0;
        for (std::uint64_t peso : pesos) acumulados_.push_back(soma += peso);
    }

    std::uint64_t total() const { return acumulados_.empty() ? 0 : acumulados_.back(); }
    std::size_t tamanho() const { return acumulados_.size(); }

    // A position drawn in proportion to its weight; positions of weight 0 are never drawn.
    // The table must have a positive total.
    std::size_t sortear(GeradorAleatorio& aleatorio) const {
        const std::uint64_t alvo = aleatorio.abaixoDe(total());
        return static_cast<std::size_t>(std::upper_bound(acumulados_.begin(), acumulados_.end(), alvo) -
                                        acumulados_.begin());
    }

private:
    std::vector<std::uint64_t> acumulados_;
};
