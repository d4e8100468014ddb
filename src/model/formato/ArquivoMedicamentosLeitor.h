#pragma once
// Reader of "medicamentos.db", the remedies of the materia medica with their profiles.
// ler(path) returns std::nullopt when the file cannot be opened; a corrupt file throws BExcecaoES.

#include <filesystem>
#include <optional>

#include "model/formato/LeitorBinario.h"
#include "model/formato/Registros.h"

class ArquivoMedicamentosLeitor {
public:
    // Highest ID and remedy records, in file order.
    static std::optional<TabelaComId<RegistroMedicamento>> ler(const std::filesystem::path& caminho);
    static TabelaComId<RegistroMedicamento> ler(LeitorBinario& leitor);
};
