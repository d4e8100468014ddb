#pragma once
// Reader of the expression files of a repertory: "expressoes.db" (ID-indexed), the user's
// "expressoes_usuario.db" (count and records, no highest ID) and the reference files
// "refExpressoes.db" / "refExpressoes_usuario.db". Each ler* taking a path returns std::nullopt
// when the file cannot be opened; a corrupt file throws BExcecaoES naming it.

#include <filesystem>
#include <optional>
#include <vector>

#include "model/formato/LeitorBinario.h"
#include "model/formato/Registros.h"

class ArquivoExpressoesLeitor {
public:
    // "expressoes.db": highest ID and expression records.
    static std::optional<TabelaComId<RegistroExpressao>> lerExpressoes(const std::filesystem::path& caminho);
    static TabelaComId<RegistroExpressao> lerExpressoes(LeitorBinario& leitor);

    // "expressoes_usuario.db": expression records in file order.
    static std::optional<std::vector<RegistroExpressao>> lerExpressoesUsuario(const std::filesystem::path& caminho);
    static std::vector<RegistroExpressao> lerExpressoesUsuario(LeitorBinario& leitor);

    // "refExpressoes.db" or "refExpressoes_usuario.db": reference records in file order.
    static std::optional<std::vector<RegistroReferenciaExpressao>> lerReferencias(const std::filesystem::path& caminho);
    static std::vector<RegistroReferenciaExpressao> lerReferencias(LeitorBinario& leitor);
};
