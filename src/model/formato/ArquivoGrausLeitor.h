#pragma once
// Reader of the grade files "graus1.db" (sorted by symptom) and "graus2.db" (sorted by remedy),
// which share one layout. ler(path) returns std::nullopt when the file cannot be opened; a corrupt
// file throws BExcecaoES. The records come in file order; IndiceGraus answers queries on them.

#include <filesystem>
#include <optional>
#include <vector>

#include "model/formato/LeitorBinario.h"
#include "model/formato/Registros.h"

class ArquivoGrausLeitor {
public:
    // Grade records in file order.
    static std::optional<std::vector<RegistroGrau>> ler(const std::filesystem::path& caminho);
    static std::vector<RegistroGrau> ler(LeitorBinario& leitor);
};
