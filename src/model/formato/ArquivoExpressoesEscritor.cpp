/*
 * Writes the expression files: the repertory table with IDs, the user expression list and the list
 * of expression-symptom references. gravarArquivosUsuario saves the two user files as a pair. It
 * serializes both first, settles what an earlier interrupted save left behind, writes both new
 * files beside their targets, then renames them into place, expressions first.
 * recuperarArquivosUsuario looks at which temporary files remain to decide whether an interrupted
 * save is finished or dropped.
 */
#include "model/formato/ArquivoExpressoesEscritor.h"

#include "model/formato/GravacaoDuravel.h"

namespace {
void escreverExpressao(EscritorBinario& escritor, const RegistroExpressao& registro) {
    escritor.escreverInt32(registro.id);
    escritor.escreverTexto(registro.textoIngles);
    escritor.escreverTexto(registro.textoPortugues);
    escritor.escreverInt32(registro.tipo);
}

// Deletes what an unfinished save left beside the two user files. The references go first, and
// the expressions only when that worked: references left alone beside their target must always
// be a complete file, since recovery puts them in place.
void descartarTemporarios(const std::filesystem::path& caminhoExpressoes,
                          const std::filesystem::path& caminhoReferencias) {
    std::error_code erro;
    std::filesystem::remove(EscritorBinario::temporarioDe(caminhoReferencias), erro);
    if (erro) return;
    std::filesystem::remove(EscritorBinario::temporarioDe(caminhoExpressoes), erro);
}
}  // namespace

void ArquivoExpressoesEscritor::escreverExpressoes(EscritorBinario& escritor,
                                                   const TabelaComId<RegistroExpressao>& tabela) {
    escritor.escreverTabelaComId(tabela, escreverExpressao);
}

void ArquivoExpressoesEscritor::gravarExpressoes(const std::filesystem::path& caminho,
                                                 const TabelaComId<RegistroExpressao>& tabela) {
    EscritorBinario escritor = EscritorBinario::para(caminho);
    escreverExpressoes(escritor, tabela);
    escritor.salvar(caminho);
}

void ArquivoExpressoesEscritor::escreverExpressoesUsuario(EscritorBinario& escritor,
                                                          const std::vector<RegistroExpressao>& registros) {
    escritor.escreverLista(registros, escreverExpressao);
}

void ArquivoExpressoesEscritor::gravarExpressoesUsuario(const std::filesystem::path& caminho,
                                                        const std::vector<RegistroExpressao>& registros) {
    EscritorBinario escritor = EscritorBinario::para(caminho);
    escreverExpressoesUsuario(escritor, registros);
    escritor.salvar(caminho);
}

void ArquivoExpressoesEscritor::escreverReferencias(EscritorBinario& escritor,
                                                    const std::vector<RegistroReferenciaExpressao>& registros) {
    escritor.escreverLista(registros, [](EscritorBinario& e, const RegistroReferenciaExpressao& registro) {
        e.escreverInt32(registro.idExpressao);
        e.escreverInt32(registro.idSintoma);
    });
}

void ArquivoExpressoesEscritor::gravarReferencias(const std::filesystem::path& caminho,
                                                  const std::vector<RegistroReferenciaExpressao>& registros) {
    EscritorBinario escritor = EscritorBinario::para(caminho);
    escreverReferencias(escritor, registros);
    escritor.salvar(caminho);
}

void ArquivoExpressoesEscritor::gravarArquivosUsuario(const std::filesystem::path& caminhoExpressoes,
                                                      const std::filesystem::path& caminhoReferencias,
                                                      const std::vector<RegistroExpressao>& expressoes,
                                                      const std::vector<RegistroReferenciaExpressao>& referencias) {
    // Both files are built before anything on disk is touched, so a failure while building them
    // leaves every file as it was.
    EscritorBinario escritorExpressoes = EscritorBinario::para(caminhoExpressoes);
    escreverExpressoesUsuario(escritorExpressoes, expressoes);
    EscritorBinario escritorReferencias = EscritorBinario::para(caminhoReferencias);
    escreverReferencias(escritorReferencias, referencias);

    // Leftovers are settled before salvarAoLado reuses the temporary names. A references file left
    // by an earlier save is put in place first, so if this save then fails, the references on disk
    // still pair with the expressions already there.
    recuperarArquivosUsuario(caminhoExpressoes, caminhoReferencias);
    try {
        escritorExpressoes.salvarAoLado(caminhoExpressoes);
        escritorReferencias.salvarAoLado(caminhoReferencias);
        // An obstacle in the place of either file fails the save before anything is replaced.
        EscritorBinario::verificarSubstituivel(caminhoExpressoes);
        EscritorBinario::verificarSubstituivel(caminhoReferencias);
        EscritorBinario::substituirPeloTemporario(caminhoExpressoes);
    } catch (...) {
        // Any failure up to and including the rename of the expressions discards both temporary
        // files, so the old pair stays in place; the exception is then rethrown.
        descartarTemporarios(caminhoExpressoes, caminhoReferencias);
        throw;
    }
    // The new expressions are in place; the new references stay beside their target until this
    // rename succeeds or the next load or save puts them in place.
    EscritorBinario::substituirPeloTemporario(caminhoReferencias);
}

void ArquivoExpressoesEscritor::recuperarArquivosUsuario(const std::filesystem::path& caminhoExpressoes,
                                                         const std::filesystem::path& caminhoReferencias) {
    const auto temporarioExpressoes = EscritorBinario::temporarioDe(caminhoExpressoes);
    const auto temporarioReferencias = EscritorBinario::temporarioDe(caminhoReferencias);
    std::error_code erro;
    // The same error_code serves both calls, and an existence that cannot be determined reads as
    // false.
    const bool ficouExpressoes = std::filesystem::exists(temporarioExpressoes, erro);
    const bool ficouReferencias = std::filesystem::exists(temporarioReferencias, erro);
    // Only a references file standing alone shows that the expressions were already renamed into
    // place, so the save is finished by moving the references in. Any other state, including an
    // expressions file left alone after a partial discard, is dropped.
    if (ficouReferencias && !ficouExpressoes) {
        GravacaoDuravel::substituir(temporarioReferencias, caminhoReferencias);
        return;
    }
    descartarTemporarios(caminhoExpressoes, caminhoReferencias);
}
