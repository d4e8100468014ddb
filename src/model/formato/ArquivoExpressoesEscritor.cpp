#include "model/formato/ArquivoExpressoesEscritor.h"

namespace {
void escreverExpressao(EscritorBinario& escritor, const RegistroExpressao& registro) {
    escritor.escreverInt32(registro.id);
    escritor.escreverTexto(registro.textoIngles);
    escritor.escreverTexto(registro.textoPortugues);
    escritor.escreverInt32(registro.tipo);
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
    EscritorBinario escritorExpressoes = EscritorBinario::para(caminhoExpressoes);
    escreverExpressoesUsuario(escritorExpressoes, expressoes);
    EscritorBinario escritorReferencias = EscritorBinario::para(caminhoReferencias);
    escreverReferencias(escritorReferencias, referencias);
    escritorExpressoes.salvar(caminhoExpressoes);
    escritorReferencias.salvar(caminhoReferencias);
}
