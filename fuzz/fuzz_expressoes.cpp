// Expression files: "expressoes.db", the user's file and the reference files.
#include "Verificacao.h"
#include "model/formato/ArquivoExpressoesEscritor.h"
#include "model/formato/ArquivoExpressoesLeitor.h"

// The same bytes are read as the repertory's expressions, the doctor's and the reference links;
// all three are canonical, so an accepted input must be rewritten byte for byte.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    idaEVolta(
        dados, tamanho, [](LeitorBinario& l) { return ArquivoExpressoesLeitor::lerExpressoes(l); },
        ArquivoExpressoesEscritor::escreverExpressoes, true);
    idaEVolta(
        dados, tamanho, [](LeitorBinario& l) { return ArquivoExpressoesLeitor::lerExpressoesUsuario(l); },
        ArquivoExpressoesEscritor::escreverExpressoesUsuario, true);
    idaEVolta(
        dados, tamanho, [](LeitorBinario& l) { return ArquivoExpressoesLeitor::lerReferencias(l); },
        ArquivoExpressoesEscritor::escreverReferencias, true);
    // libFuzzer expects 0 here; a failed check aborts instead.
    return 0;
}
