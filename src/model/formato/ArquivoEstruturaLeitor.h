#pragma once
// Reader of the structure files of a repertory: "tipossintomas.db" (chapters), "rubricas.db",
// "subrubricas%d.db" (one per subrubric level) and "sintomas.db". Each ler* taking a path returns
// std::nullopt when the file cannot be opened; a corrupt file throws BExcecaoES naming it.

#include <cstdint>
#include <filesystem>
#include <functional>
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

    // "sintomas.db" read record by record, for a loader that builds its own objects: first the
    // header (level count, highest ID and record count, checked as lerSintomas checks them), then
    // every record in file order handed to visitar (one record object, refilled each time), then
    // the check that the file ends there.
    struct CabecalhoSintomas {
        std::int32_t niveis = 1;
        std::int32_t maiorId = 0;
        std::int32_t contagem = 0;
        // Number of subrubric codes in every record, as TabelaSintomas counts them.
        int numeroSubrubricas() const { return niveis > 1 ? niveis - 1 : 0; }
    };
    static CabecalhoSintomas lerCabecalhoSintomas(LeitorBinario& leitor);
    static void lerRegistrosSintomas(LeitorBinario& leitor, const CabecalhoSintomas& cabecalho,
                                     const std::function<void(const RegistroSintoma&)>& visitar);

    // The level count alone (first field of "sintomas.db"); 0 when the file cannot be opened.
    static std::int32_t lerNiveis(const std::filesystem::path& caminho);
};
