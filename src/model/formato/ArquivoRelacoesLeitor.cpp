/*
 * Decodes "relationship.db" and "drugAffinities.db" as lists of fixed-order records. Each path
 * overload delegates to its stream overload through LeitorBinario::lerArquivo.
 */
#include "model/formato/ArquivoRelacoesLeitor.h"

std::optional<std::vector<RegistroRelacao>> ArquivoRelacoesLeitor::lerRelacoes(const std::filesystem::path& caminho) {
    return LeitorBinario::lerArquivo(caminho, [](LeitorBinario& l) { return lerRelacoes(l); });
}

std::vector<RegistroRelacao> ArquivoRelacoesLeitor::lerRelacoes(LeitorBinario& leitor) {
    // Two IDs, kind, empty text.
    return leitor.lerLista<RegistroRelacao>(16, [](LeitorBinario& l) {
        RegistroRelacao registro;
        registro.idMedicamentoA = l.lerInt32();
        registro.idMedicamentoB = l.lerInt32();
        registro.tipo = l.lerInt32();
        // This is the same bound the writer checks. A longer text makes the whole file fail as
        // corrupt instead of being cut short.
        registro.texto = l.lerTexto(kTamanhoMaximoTextoRelacao);
        return registro;
    });
}

std::optional<std::vector<RegistroAfinidade>> ArquivoRelacoesLeitor::lerAfinidades(
    const std::filesystem::path& caminho) {
    return LeitorBinario::lerArquivo(caminho, [](LeitorBinario& l) { return lerAfinidades(l); });
}

std::vector<RegistroAfinidade> ArquivoRelacoesLeitor::lerAfinidades(LeitorBinario& leitor) {
    // 12 bytes per record: origin, destination and value, each a 32-bit integer, with nothing of
    // variable length.
    return leitor.lerLista<RegistroAfinidade>(12, [](LeitorBinario& l) {
        RegistroAfinidade registro;
        registro.idOrigem = l.lerInt32();
        registro.idDestino = l.lerInt32();
        registro.valor = l.lerInt32();
        return registro;
    });
}
