/*
 * Decodes the expression files with LeitorBinario: each path overload hands its stream overload to
 * LeitorBinario::lerArquivo, and the stream overloads share one record decoder. The ID-indexed
 * main file goes through lerTabelaComId, while the user file and the reference files go through
 * lerLista, each given the smallest size one record can take.
 */
#include "model/formato/ArquivoExpressoesLeitor.h"

namespace {
// ID, two empty texts, kind.
constexpr std::size_t kMinimoExpressao = 16;

// The field order here is the file layout: ID, English text, Portuguese text, kind. Changing it
// makes existing files unreadable.
RegistroExpressao lerExpressao(LeitorBinario& leitor) {
    RegistroExpressao registro;
    registro.id = leitor.lerInt32();
    registro.textoIngles = leitor.lerTexto();
    registro.textoPortugues = leitor.lerTexto();
    registro.tipo = leitor.lerInt32();
    return registro;
}
}  // namespace

std::optional<TabelaComId<RegistroExpressao>> ArquivoExpressoesLeitor::lerExpressoes(
    const std::filesystem::path& caminho) {
    return LeitorBinario::lerArquivo(caminho, [](LeitorBinario& l) { return lerExpressoes(l); });
}

TabelaComId<RegistroExpressao> ArquivoExpressoesLeitor::lerExpressoes(LeitorBinario& leitor) {
    return leitor.lerTabelaComId<RegistroExpressao>(kMinimoExpressao, lerExpressao);
}

std::optional<std::vector<RegistroExpressao>> ArquivoExpressoesLeitor::lerExpressoesUsuario(
    const std::filesystem::path& caminho) {
    return LeitorBinario::lerArquivo(caminho, [](LeitorBinario& l) { return lerExpressoesUsuario(l); });
}

std::vector<RegistroExpressao> ArquivoExpressoesLeitor::lerExpressoesUsuario(LeitorBinario& leitor) {
    return leitor.lerLista<RegistroExpressao>(kMinimoExpressao, lerExpressao);
}

std::optional<std::vector<RegistroReferenciaExpressao>> ArquivoExpressoesLeitor::lerReferencias(
    const std::filesystem::path& caminho) {
    return LeitorBinario::lerArquivo(caminho, [](LeitorBinario& l) { return lerReferencias(l); });
}

std::vector<RegistroReferenciaExpressao> ArquivoExpressoesLeitor::lerReferencias(LeitorBinario& leitor) {
    // 8 bytes is the fixed size of a reference: two 32-bit IDs, expression first, then symptom.
    return leitor.lerLista<RegistroReferenciaExpressao>(8, [](LeitorBinario& l) {
        RegistroReferenciaExpressao registro;
        registro.idExpressao = l.lerInt32();
        registro.idSintoma = l.lerInt32();
        return registro;
    });
}
