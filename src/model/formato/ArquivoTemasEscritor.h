#pragma once
// Writer of the theme and cross-reference files, in exactly the layouts ArquivoTemasLeitor reads.
// Records the format cannot hold throw BExcecaoValorInvalido before anything is written; I/O
// failures throw BExcecaoES, and an existing file is replaced only when its write succeeds.

#include <filesystem>
#include <vector>

#include "model/formato/EscritorBinario.h"
#include "model/formato/Registros.h"

class ArquivoTemasEscritor {
public:
    // "temas.db" from nodes in pre-order (root first with pai -1; every other node's pai is an
    // earlier node on the path from the root to the node before it). An empty list is rejected.
    static void escreverArvore(EscritorBinario& escritor, const std::vector<RegistroTema>& nos);
    // Writes "temas.db"; an empty list leaves the file untouched (the format has no empty tree).
    static void gravarArvore(const std::filesystem::path& caminho, const std::vector<RegistroTema>& nos);

    // "sintomasTemas.db".
    static void escreverSintomasTemas(EscritorBinario& escritor, const std::vector<RegistroTemaSintoma>& registros);
    static void gravarSintomasTemas(const std::filesystem::path& caminho,
                                    const std::vector<RegistroTemaSintoma>& registros);

    // "consultarTambem.db".
    static void escreverConsultarTambem(EscritorBinario& escritor,
                                        const std::vector<RegistroConsultarTambem>& registros);
    static void gravarConsultarTambem(const std::filesystem::path& caminho,
                                      const std::vector<RegistroConsultarTambem>& registros);
};
