#pragma once
// A fixed permutation of 0..n-1, to spread indexes over a list of texts without materialising it.

#include <cstddef>
#include <cstdint>
#include <numeric>

#include "gerador/GeradorAleatorio.h"

// i -> (i * a + c) mod n with a coprime to n; n must stay below 2^32 so the product fits.
class PermutacaoIndices {
public:
    PermutacaoIndices(std::uint64_t n, GeradorAleatorio& aleatorio) : n_(n == 0 ? 1 : n) {
        a_ = aleatorio.abaixoDe(n_) | 1u;
        while (std::gcd(a_, n_) != 1) a_ += 2;
        a_ %= n_;
        if (a_ == 0) a_ = 1;
        c_ = aleatorio.abaixoDe(n_);
    }
    std::size_t operator()(std::size_t i) const { return static_cast<std::size_t>(((i % n_) * a_ + c_) % n_); }

private:
    std::uint64_t n_;
    std::uint64_t a_ = 1;
    std::uint64_t c_ = 0;
};
