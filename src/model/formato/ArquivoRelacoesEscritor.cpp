/*
 * Writes the relation and affinity files as lists through EscritorBinario. Each gravar* builds the
 * whole file with its escrever* twin before calling salvar, so a record refused partway through
 * throws before the target is touched.
 */
#include "model/formato/ArquivoRelacoesEscritor.h"

void ArquivoRelacoesEscritor::escreverRelacoes(EscritorBinario& escritor,
                                               const std::vector<RegistroRelacao>& registros) {
    escritor.escreverLista(registros, [](EscritorBinario& e, const RegistroRelacao& registro) {
        e.escreverInt32(registro.idMedicamentoA);
        e.escreverInt32(registro.idMedicamentoB);
        e.escreverInt32(registro.tipo);
        // The cap is kTamanhoMaximoTextoRelacao, the same one lerRelacoes applies. A text the
        // reader would treat as corrupt is refused here with BExcecaoValorInvalido.
        e.escreverTexto(registro.texto, kTamanhoMaximoTextoRelacao);
    });
}

void ArquivoRelacoesEscritor::gravarRelacoes(const std::filesystem::path& caminho,
                                             const std::vector<RegistroRelacao>& registros) {
    EscritorBinario escritor = EscritorBinario::para(caminho);
    escreverRelacoes(escritor, registros);
    escritor.salvar(caminho);
}

void ArquivoRelacoesEscritor::escreverAfinidades(EscritorBinario& escritor,
                                                 const std::vector<RegistroAfinidade>& registros) {
    // The order is origin, then destination, then value. Records are written as given, with no
    // swapping or merging of pairs.
    escritor.escreverLista(registros, [](EscritorBinario& e, const RegistroAfinidade& registro) {
        e.escreverInt32(registro.idOrigem);
        e.escreverInt32(registro.idDestino);
        e.escreverInt32(registro.valor);
    });
}

void ArquivoRelacoesEscritor::gravarAfinidades(const std::filesystem::path& caminho,
                                               const std::vector<RegistroAfinidade>& registros) {
    EscritorBinario escritor = EscritorBinario::para(caminho);
    escreverAfinidades(escritor, registros);
    escritor.salvar(caminho);
}
