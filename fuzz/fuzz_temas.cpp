// Theme tree, theme-symptom pairs and see-also pairs.
#include "Verificacao.h"
#include "model/formato/ArquivoTemasEscritor.h"
#include "model/formato/ArquivoTemasLeitor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const auto arvores = idaEVolta(
        dados, tamanho, [](LeitorBinario& l) { return ArquivoTemasLeitor::lerArvore(l); },
        ArquivoTemasEscritor::escreverArvore, true);
    // Each tree returned must be non-empty and its first node must have pai -1. Every later node's
    // pai must name an earlier index, so parents come before children: pai 1 at index 2 passes,
    // pai 2 at index 2 fails.
    for (const std::vector<RegistroTema>& nos : arvores) {
        VERIFICAR(!nos.empty() && nos.front().pai == -1);
        for (std::size_t i = 1; i < nos.size(); ++i)
            VERIFICAR(nos[i].pai >= 0 && static_cast<std::size_t>(nos[i].pai) < i);
    }
    // The same bytes are read again as theme-symptom pairs and as see-also pairs.
    idaEVolta(
        dados, tamanho, [](LeitorBinario& l) { return ArquivoTemasLeitor::lerSintomasTemas(l); },
        ArquivoTemasEscritor::escreverSintomasTemas, true);
    idaEVolta(
        dados, tamanho, [](LeitorBinario& l) { return ArquivoTemasLeitor::lerConsultarTambem(l); },
        ArquivoTemasEscritor::escreverConsultarTambem, true);
    return 0;
}
