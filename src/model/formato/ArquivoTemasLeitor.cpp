/*
 * Reads the theme tree and the two pair files. The tree is rebuilt from pre-order without
 * recursion: a stack of open nodes holds each node's position and its remaining children, so each
 * node read takes the top of the stack as its parent. The pair files are lists of two 32-bit IDs.
 */
#include "model/formato/ArquivoTemasLeitor.h"

namespace {
// ID, two empty texts, child count.
constexpr std::uint64_t kMinimoNo = 16;

// A node whose children are still being read.
struct Aberto {
    // The node's index in the output list, used as pai by its children.
    std::int32_t posicao;
    // The children not yet read; the node is popped once this reaches zero.
    std::int32_t filhosRestantes;
};
}  // namespace

std::optional<std::vector<RegistroTema>> ArquivoTemasLeitor::lerArvore(const std::filesystem::path& caminho) {
    return LeitorBinario::lerArquivo(caminho, [](LeitorBinario& l) { return lerArvore(l); });
}

std::vector<RegistroTema> ArquivoTemasLeitor::lerArvore(LeitorBinario& leitor) {
    std::vector<RegistroTema> nos;
    std::vector<Aberto> abertos;
    std::uint64_t aLer = 1;  // nodes announced and not read yet, each at least kMinimoNo bytes
    std::int32_t pai = -1;
    for (;;) {
        RegistroTema no;
        no.id = leitor.lerInt32();
        no.textoIngles = leitor.lerTexto();
        no.textoPortugues = leitor.lerTexto();
        no.pai = pai;
        const std::int32_t filhos = leitor.lerInt32();
        if (filhos < 0) leitor.corrompido();
        // Reading a node uses up one announced slot and announces its children. Example: a root
        // with 2 children gives 1 - 1 + 2 = 2.
        aLer = aLer - 1 + static_cast<std::uint64_t>(filhos);
        // Comparing the announced nodes with the bytes left rejects an impossible child count
        // before it drives further reads. Because each step is checked, the 64-bit product cannot
        // overflow.
        if (aLer * kMinimoNo > leitor.restante()) leitor.corrompido();
        const auto posicao = static_cast<std::int32_t>(nos.size());
        nos.push_back(std::move(no));
        if (filhos > 0) abertos.push_back({posicao, filhos});
        while (!abertos.empty() && abertos.back().filhosRestantes == 0) abertos.pop_back();
        // An empty stack means every announced child has been read, so the tree ends here.
        if (abertos.empty()) break;
        // The next node is a child of the deepest node still open.
        --abertos.back().filhosRestantes;
        pai = abertos.back().posicao;
    }
    // Bytes after the last node make the file corrupt.
    leitor.exigirFim();
    return nos;
}

std::optional<std::vector<RegistroTemaSintoma>> ArquivoTemasLeitor::lerSintomasTemas(
    const std::filesystem::path& caminho) {
    return LeitorBinario::lerArquivo(caminho, [](LeitorBinario& l) { return lerSintomasTemas(l); });
}

std::vector<RegistroTemaSintoma> ArquivoTemasLeitor::lerSintomasTemas(LeitorBinario& leitor) {
    return leitor.lerLista<RegistroTemaSintoma>(8, [](LeitorBinario& l) {
        RegistroTemaSintoma registro;
        registro.idTema = l.lerInt32();
        registro.idSintoma = l.lerInt32();
        return registro;
    });
}

std::optional<std::vector<RegistroConsultarTambem>> ArquivoTemasLeitor::lerConsultarTambem(
    const std::filesystem::path& caminho) {
    return LeitorBinario::lerArquivo(caminho, [](LeitorBinario& l) { return lerConsultarTambem(l); });
}

std::vector<RegistroConsultarTambem> ArquivoTemasLeitor::lerConsultarTambem(LeitorBinario& leitor) {
    return leitor.lerLista<RegistroConsultarTambem>(8, [](LeitorBinario& l) {
        RegistroConsultarTambem registro;
        registro.idSintomaA = l.lerInt32();
        registro.idSintomaB = l.lerInt32();
        return registro;
    });
}
