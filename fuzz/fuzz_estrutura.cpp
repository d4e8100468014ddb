// Structure files: chapters, rubrics, subrubrics, symptoms.
#include "Verificacao.h"
#include "model/formato/ArquivoEstruturaEscritor.h"
#include "model/formato/ArquivoEstruturaLeitor.h"

// Each input is fed whole to four readers in turn, one per table kind, so one byte string may be
// accepted by several of them, and each acceptance gets its own write-and-reread check.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    idaEVolta(
        dados, tamanho, [](LeitorBinario& l) { return ArquivoEstruturaLeitor::lerTiposSintomas(l); },
        ArquivoEstruturaEscritor::escreverTiposSintomas, true);
    idaEVolta(
        dados, tamanho, [](LeitorBinario& l) { return ArquivoEstruturaLeitor::lerRubricas(l); },
        ArquivoEstruturaEscritor::escreverRubricas, true);
    idaEVolta(
        dados, tamanho, [](LeitorBinario& l) { return ArquivoEstruturaLeitor::lerSubrubricas(l); },
        ArquivoEstruturaEscritor::escreverSubrubricas, true);
    // Flags and padding are not canonical: non-zero flags are written as 1, padding as 0.
    const auto sintomas = idaEVolta(
        dados, tamanho, [](LeitorBinario& l) { return ArquivoEstruturaLeitor::lerSintomas(l); },
        ArquivoEstruturaEscritor::escreverSintomas, false);
    // The vector holds one table when the input was accepted and none when it was rejected; each
    // record read must carry exactly one subrubric code per level that table reports.
    for (const TabelaSintomas& t : sintomas)
        for (const RegistroSintoma& r : t.registros)
            VERIFICAR(r.subrubricas.size() == static_cast<std::size_t>(t.numeroSubrubricas()));
    return 0;
}
