#pragma once
// Small drawing helpers shared by the synthetic data builders.

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "gerador/GeradorAleatorio.h"

class SorteioSintetico {
public:
    // The next ID after ultimo: usually ultimo + 1, sometimes a few more, so IDs are unique and
    // ascending but not dense.
    static std::int32_t proximoId(std::int32_t& ultimo, GeradorAleatorio& aleatorio, std::uint32_t lacunaPorMil) {
        ultimo += 1 + (aleatorio.chance(lacunaPorMil) ? aleatorio.entre(1, 3) : 0);
        return ultimo;
    }

    // Popularity weight of rank k (0 = most popular): a Zipf-like law of exponent 1.5, in integers.
    static std::uint64_t pesoZipf(std::size_t k) {
        // (k + 2)^1.5 from a square root, which IEEE arithmetic rounds the same everywhere.
        const double base = static_cast<double>(k + 2);
        return static_cast<std::uint64_t>(1e12 / (base * std::sqrt(base))) + 1;
    }
};
