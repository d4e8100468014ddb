#pragma once
// Reader of the materia medica's relation files: "relationship.db" (remedy pairs with a kind and a
// display text of at most 99 bytes) and "drugAffinities.db" (directed affinities with a value).
// Each ler* taking a path returns std::nullopt when the file cannot be opened; a corrupt file
// (a display text of 100 bytes or more included) throws BExcecaoES naming it.

#include <filesystem>
#include <optional>
#include <vector>

#include "model/formato/LeitorBinario.h"
#include "model/formato/Registros.h"

class ArquivoRelacoesLeitor {
public:
    // "relationship.db": records in file order.
    static std::optional<std::vector<RegistroRelacao>> lerRelacoes(const std::filesystem::path& caminho);
    static std::vector<RegistroRelacao> lerRelacoes(LeitorBinario& leitor);

    // "drugAffinities.db": records in file order.
    static std::optional<std::vector<RegistroAfinidade>> lerAfinidades(const std::filesystem::path& caminho);
    static std::vector<RegistroAfinidade> lerAfinidades(LeitorBinario& leitor);
};
