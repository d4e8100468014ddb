#pragma once
// Reader of the structure files of a repertory: "tipossintomas.db" (chapters), "rubricas.db",
// "subrubricas%d.db" (one per subrubric level) and "sintomas.db". Each ler* taking a path returns
// std::nullopt when the file cannot be opened; a corrupt file throws BExcecaoES naming it.

#include <cstdint>
#include <filesystem>
#include <optional>

#include "model/formato/LeitorBinario.h"
#include "model/formato/Registros.h"

class ArquivoEstruturaLeitor {
public:
    // "tipossintomas.db": highest ID and chapter records.
    static std::optional<TabelaComId<RegistroTipoSintoma>> lerTiposSintomas(const std::filesystem::path& caminho);
    static TabelaComId<RegistroTipoSintoma> lerTiposSintomas(LeitorBinario& leitor);

    // "rubricas.db": highest ID and rubric records.
    static std::optional<TabelaComId<RegistroRubrica>> lerRubricas(const std::filesystem::path& caminho);
    static TabelaComId<RegistroRubrica> lerRubricas(LeitorBinario& leitor);

    // "subrubricas%d.db": highest ID and subrubric records of one level.
    static std::optional<TabelaComId<RegistroSubrubrica>> lerSubrubricas(const std::filesystem::path& caminho);
    static TabelaComId<RegistroSubrubrica> lerSubrubricas(LeitorBinario& leitor);

    // "sintomas.db": level count, highest ID and symptom records.
    static std::optional<TabelaSintomas> lerSintomas(const std::filesystem::path& caminho);
    static TabelaSintomas lerSintomas(LeitorBinario& leitor);

    // The level count alone (first field of "sintomas.db"); 0 when the file cannot be opened.
    static std::int32_t lerNiveis(const std::filesystem::path& caminho);
};
