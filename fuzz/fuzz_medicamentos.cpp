// "medicamentos.db".
#include "Verificacao.h"
#include "model/formato/ArquivoMedicamentosEscritor.h"
#include "model/formato/ArquivoMedicamentosLeitor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    // The remedy file is canonical: an accepted input must be rewritten byte for byte, then reread
    // into equal records.
    idaEVolta(
        dados, tamanho, [](LeitorBinario& l) { return ArquivoMedicamentosLeitor::ler(l); },
        ArquivoMedicamentosEscritor::escrever, true);
    return 0;
}
