/*
 * Decodes "medicamentos.db" into an ID table, in the same field order ArquivoMedicamentosEscritor
 * writes. The path overload wraps the stream overload with LeitorBinario::lerArquivo.
 */
#include "model/formato/ArquivoMedicamentosLeitor.h"

namespace {
// ID, four empty names, profile count 0, origin, equivalence.
constexpr std::size_t kMinimoMedicamento = 32;
// Two empty texts.
constexpr std::size_t kMinimoEntradaPerfil = 8;
}  // namespace

std::optional<TabelaComId<RegistroMedicamento>> ArquivoMedicamentosLeitor::ler(const std::filesystem::path& caminho) {
    return LeitorBinario::lerArquivo(caminho, [](LeitorBinario& l) { return ler(l); });
}

TabelaComId<RegistroMedicamento> ArquivoMedicamentosLeitor::ler(LeitorBinario& leitor) {
    // 32 bytes is the smallest remedy: 4 for the ID, 4 for each of the four empty names, 4 for a
    // zero profile count, and 4 each for origin and equivalence.
    return leitor.lerTabelaComId<RegistroMedicamento>(kMinimoMedicamento, [](LeitorBinario& l) {
        RegistroMedicamento registro;
        registro.id = l.lerInt32();
        registro.nomeLatino = l.lerTexto();
        registro.abreviatura = l.lerTexto();
        registro.nomeIngles = l.lerTexto();
        registro.nomePortugues = l.lerTexto();
        // The count is read together with the 8-byte minimum size of one entry, and only then
        // sizes the reserve below.
        const std::int32_t entradas = l.lerContagem(kMinimoEntradaPerfil);
        // Reserving the announced count sizes the profile once, and entries are moved in so their
        // texts are not copied.
        registro.perfil.reserve(static_cast<std::size_t>(entradas));
        for (std::int32_t i = 0; i < entradas; ++i) {
            EntradaPerfil entrada;
            entrada.secao = l.lerTexto();
            entrada.texto = l.lerTexto();
            registro.perfil.push_back(std::move(entrada));
        }
        registro.origem = l.lerInt32();
        registro.equivalencia = l.lerInt32();
        return registro;
    });
}
