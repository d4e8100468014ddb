#pragma once
// Reader of the theme and cross-reference files of a repertory: "temas.db" (the theme tree in
// pre-order, no header), "sintomasTemas.db" (theme-symptom pairs) and "consultarTambem.db"
// (see-also pairs). Each ler* taking a path returns std::nullopt when the file cannot be opened;
// a corrupt file throws BExcecaoES naming it.

#include <filesystem>
#include <optional>
#include <vector>

#include "model/formato/LeitorBinario.h"
#include "model/formato/Registros.h"

class ArquivoTemasLeitor {
public:
    // "temas.db": every node in file (pre-)order, the root first, each with its parent's position.
    // Deep trees are read without recursion.
    static std::optional<std::vector<RegistroTema>> lerArvore(const std::filesystem::path& caminho);
    static std::vector<RegistroTema> lerArvore(LeitorBinario& leitor);

    // "sintomasTemas.db": records in file order.
    static std::optional<std::vector<RegistroTemaSintoma>> lerSintomasTemas(const std::filesystem::path& caminho);
    static std::vector<RegistroTemaSintoma> lerSintomasTemas(LeitorBinario& leitor);

    // "consultarTambem.db": records in file order.
    static std::optional<std::vector<RegistroConsultarTambem>> lerConsultarTambem(
        const std::filesystem::path& caminho);
    static std::vector<RegistroConsultarTambem> lerConsultarTambem(LeitorBinario& leitor);
};
