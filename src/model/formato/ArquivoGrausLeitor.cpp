#include "model/formato/ArquivoGrausLeitor.h"

std::optional<std::vector<RegistroGrau>> ArquivoGrausLeitor::ler(const std::filesystem::path& caminho) {
    return LeitorBinario::lerArquivo(caminho, [](LeitorBinario& l) { return ler(l); });
}

std::vector<RegistroGrau> ArquivoGrausLeitor::ler(LeitorBinario& leitor) {
    return leitor.lerLista<RegistroGrau>(12, [](LeitorBinario& l) {
        RegistroGrau registro;
        registro.idSintoma = l.lerInt32();
        registro.idMedicamento = l.lerInt32();
        registro.valor = l.lerInt32();
        return registro;
    });
}
