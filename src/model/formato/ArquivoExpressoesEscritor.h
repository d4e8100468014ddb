#pragma once
// Writer of the expression files, in exactly the layouts ArquivoExpressoesLeitor reads. Records
// the format cannot hold throw BExcecaoValorInvalido before anything is written; I/O failures
// throw BExcecaoES, and an existing file is replaced only when its write succeeds.

#include <filesystem>
#include <vector>

#include "model/formato/EscritorBinario.h"
#include "model/formato/Registros.h"

class ArquivoExpressoesEscritor {
public:
    // "expressoes.db".
    static void escreverExpressoes(EscritorBinario& escritor, const TabelaComId<RegistroExpressao>& tabela);
    static void gravarExpressoes(const std::filesystem::path& caminho, const TabelaComId<RegistroExpressao>& tabela);

    // "expressoes_usuario.db".
    static void escreverExpressoesUsuario(EscritorBinario& escritor, const std::vector<RegistroExpressao>& registros);
    static void gravarExpressoesUsuario(const std::filesystem::path& caminho,
                                        const std::vector<RegistroExpressao>& registros);

    // "refExpressoes.db" or "refExpressoes_usuario.db".
    static void escreverReferencias(EscritorBinario& escritor,
                                    const std::vector<RegistroReferenciaExpressao>& registros);
    static void gravarReferencias(const std::filesystem::path& caminho,
                                  const std::vector<RegistroReferenciaExpressao>& registros);

    // The two user files together: both are built before either is written, so an invalid record
    // leaves both files as they were.
    static void gravarArquivosUsuario(const std::filesystem::path& caminhoExpressoes,
                                      const std::filesystem::path& caminhoReferencias,
                                      const std::vector<RegistroExpressao>& expressoes,
                                      const std::vector<RegistroReferenciaExpressao>& referencias);
};
