// "relationship.db" and "drugAffinities.db".
#include "Verificacao.h"
#include "model/formato/ArquivoRelacoesEscritor.h"
#include "model/formato/ArquivoRelacoesLeitor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    // The same input bytes go to the relations reader here and to the affinities reader below;
    // each call is paired with the matching writer and passes true.
    const auto relacoes = idaEVolta(
        dados, tamanho, [](LeitorBinario& l) { return ArquivoRelacoesLeitor::lerRelacoes(l); },
        ArquivoRelacoesEscritor::escreverRelacoes, true);
    // Each record of every list returned must keep its text within kTamanhoMaximoTextoRelacao.
    for (const auto& lista : relacoes)
        for (const RegistroRelacao& r : lista) VERIFICAR(r.texto.size() <= static_cast<std::size_t>(kTamanhoMaximoTextoRelacao));
    idaEVolta(
        dados, tamanho, [](LeitorBinario& l) { return ArquivoRelacoesLeitor::lerAfinidades(l); },
        ArquivoRelacoesEscritor::escreverAfinidades, true);
    return 0;
}
