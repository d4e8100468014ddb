#pragma once
// Small pseudo-random generator (splitmix64) whose output depends only on its seed: the same seed
// gives the same sequence on every compiler and standard library, which the generated repertory
// files rely on. Not for cryptography.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class GeradorAleatorio {
public:
    explicit GeradorAleatorio(std::uint64_t semente) : estado_(semente) {}

    std::uint64_t proximo() {
        std::uint64_t z = (estado_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // A value in [0, n); 0 when n is 0. The modulo bias is negligible for the sizes used here.
    std::uint64_t abaixoDe(std::uint64_t n) { return n == 0 ? 0 : proximo() % n; }

    // A value in [minimo, maximo], both included.
    std::int32_t entre(std::int32_t minimo, std::int32_t maximo) {
        if (maximo <= minimo) return minimo;
        const auto largura = static_cast<std::uint64_t>(static_cast<std::int64_t>(maximo) - minimo) + 1;
        return static_cast<std::int32_t>(minimo + static_cast<std::int64_t>(abaixoDe(largura)));
    }

    // True with a probability of porMil / 1000.
    bool chance(std::uint32_t porMil) { return abaixoDe(1000) < porMil; }

    // An independent stream for one part of the data, so that changing how much one part draws
    // does not shift the others.
    GeradorAleatorio derivar(std::uint64_t rotulo) const {
        GeradorAleatorio misturador(estado_ ^ (rotulo * 0xD1B54A32D192ED03ull));
        misturador.proximo();
        return GeradorAleatorio(misturador.proximo());
    }

    // Fisher-Yates shuffle.
    template <typename T>
    void embaralhar(std::vector<T>& itens) {
        for (std::size_t i = itens.size(); i > 1; --i) {
            const std::size_t j = static_cast<std::size_t>(abaixoDe(i));
            std::swap(itens[i - 1], itens[j]);
        }
    }

private:
    std::uint64_t estado_;
};
