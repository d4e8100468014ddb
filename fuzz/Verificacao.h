#pragma once
// Shared checks of the fuzz targets. A reader either rejects the input with BExcecaoES or returns
// records that the writer stores again and the reader reads back unchanged; anything else aborts.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "model/BExcecao.h"
#include "model/formato/EscritorBinario.h"
#include "model/formato/LeitorBinario.h"

#define VERIFICAR(condicao)                                                          \
    do {                                                                             \
        if (!(condicao)) {                                                           \
            std::fprintf(stderr, "%s:%d: falhou: %s\n", __FILE__, __LINE__, #condicao); \
            std::abort();                                                            \
        }                                                                            \
    } while (0)

// Reads the input with ler; when it is accepted, writes the records with escrever, reads them back
// and checks they are equal (and, for a canonical format, that the bytes are the input's).
// Returns the records read, or nothing when the input was rejected.
template <typename Ler, typename Escrever>
auto idaEVolta(const std::uint8_t* dados, std::size_t tamanho, Ler ler, Escrever escrever, bool bytesCanonicos)
    -> std::vector<decltype(ler(std::declval<LeitorBinario&>()))> {
    using Registros = decltype(ler(std::declval<LeitorBinario&>()));
    std::vector<Registros> saida;
    LeitorBinario leitor(dados, tamanho, "fuzz.db");
    try {
        saida.push_back(ler(leitor));
    } catch (const BExcecaoES&) {
        return saida;
    }
    EscritorBinario escritor("fuzz.db");
    escrever(escritor, saida.front());
    if (bytesCanonicos) VERIFICAR(escritor.bytes() == std::vector<std::uint8_t>(dados, dados + tamanho));
    LeitorBinario deNovo(escritor.bytes(), "fuzz.db");
    VERIFICAR(ler(deNovo) == saida.front());
    return saida;
}
