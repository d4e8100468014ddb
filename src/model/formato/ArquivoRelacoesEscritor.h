#pragma once
// Writer of "relationship.db" and "drugAffinities.db", in exactly the layouts
// ArquivoRelacoesLeitor reads. A display text over 99 bytes throws BExcecaoValorInvalido before
// anything is written; I/O failures throw BExcecaoES, the existing file left as it was.

#include <filesystem>
#include <vector>

#include "model/formato/EscritorBinario.h"
#include "model/formato/Registros.h"

class ArquivoRelacoesEscritor {
public:
    // "relationship.db".
    static void escreverRelacoes(EscritorBinario& escritor, const std::vector<RegistroRelacao>& registros);
    static void gravarRelacoes(const std::filesystem::path& caminho, const std::vector<RegistroRelacao>& registros);

    // "drugAffinities.db".
    static void escreverAfinidades(EscritorBinario& escritor, const std::vector<RegistroAfinidade>& registros);
    static void gravarAfinidades(const std::filesystem::path& caminho, const std::vector<RegistroAfinidade>& registros);
};
