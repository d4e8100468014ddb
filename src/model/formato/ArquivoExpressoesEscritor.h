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

    // The two user files together. Both are built and written beside their targets before
    // either target is replaced, so an invalid record, a failed write, a folder in the place of
    // either target or a crash up to then leaves both files as they were. The targets are then replaced by two renames, the
    // expressions first; a crash between them leaves the new expressions, the old references and
    // the complete new references beside them, which recuperarArquivosUsuario puts in place.
    // It runs first, so an earlier interrupted save is settled before a new one starts.
    static void gravarArquivosUsuario(const std::filesystem::path& caminhoExpressoes,
                                      const std::filesystem::path& caminhoReferencias,
                                      const std::vector<RegistroExpressao>& expressoes,
                                      const std::vector<RegistroReferenciaExpressao>& referencias);

    // Settles a save of the two user files that was interrupted: when only the references are
    // left beside their target (the crash came between the two renames), they replace it;
    // otherwise whatever is left beside either target is deleted and the old pair stays. Errors
    // are ignored: the files are then read as they are.
    static void recuperarArquivosUsuario(const std::filesystem::path& caminhoExpressoes,
                                         const std::filesystem::path& caminhoReferencias);
};
