/*
 * Writes the theme tree and the two pair files. The tree file has no count header. escreverArvore
 * first checks that the nodes form a valid pre-order and derives each node's child count from the
 * parent links. It then writes ID, both texts and the child count for each node, which
 * ArquivoTemasLeitor turns back into parent positions. The pair files are plain lists, and every
 * gravar* builds in memory before salvar replaces the file.
 */
#include "model/formato/ArquivoTemasEscritor.h"

#include <limits>

void ArquivoTemasEscritor::escreverArvore(EscritorBinario& escritor, const std::vector<RegistroTema>& nos) {
    // An empty list has no root to write. Parents are int32 positions, so more nodes than int32
    // can index are refused.
    if (nos.empty() || nos.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        escritor.registroInvalido();
    // Check the pre-order and count each node's children.
    std::vector<std::int32_t> filhos(nos.size(), 0);
    std::vector<std::int32_t> caminho;  // positions from the root to the node before
    for (std::size_t i = 0; i < nos.size(); ++i) {
        // Each parent must be on the path of ancestors of the previous node, and popping until it
        // is found closes the subtrees that ended. Example: parents -1,0,1,0 leave the path as
        // [0], [0,1], [0,1,2], then pop 2 and 1 to reach 0, giving child counts 2,1,0,0.
        const std::int32_t pai = nos[i].pai;
        if (i == 0) {
            if (pai != -1) escritor.registroInvalido();
        } else {
            while (!caminho.empty() && caminho.back() != pai) caminho.pop_back();
            // A parent missing from the path empties it and is refused here, whether it is later,
            // already closed, -1 or out of range. So the index below is always a valid earlier
            // position.
            if (caminho.empty()) escritor.registroInvalido();
            ++filhos[static_cast<std::size_t>(pai)];
        }
        caminho.push_back(static_cast<std::int32_t>(i));
    }
    // Nothing is written until the whole check has passed, so an invalid tree throws with no bytes
    // appended to escritor.
    for (std::size_t i = 0; i < nos.size(); ++i) {
        escritor.escreverInt32(nos[i].id);
        escritor.escreverTexto(nos[i].textoIngles);
        escritor.escreverTexto(nos[i].textoPortugues);
        escritor.escreverInt32(filhos[i]);
    }
}

void ArquivoTemasEscritor::gravarArvore(const std::filesystem::path& caminho, const std::vector<RegistroTema>& nos) {
    // Returns without writing and leaves any existing file as it is, because escreverArvore would
    // refuse an empty list.
    if (nos.empty()) return;
    EscritorBinario escritor = EscritorBinario::para(caminho);
    escreverArvore(escritor, nos);
    escritor.salvar(caminho);
}

void ArquivoTemasEscritor::escreverSintomasTemas(EscritorBinario& escritor,
                                                 const std::vector<RegistroTemaSintoma>& registros) {
    escritor.escreverLista(registros, [](EscritorBinario& e, const RegistroTemaSintoma& registro) {
        e.escreverInt32(registro.idTema);
        e.escreverInt32(registro.idSintoma);
    });
}

void ArquivoTemasEscritor::gravarSintomasTemas(const std::filesystem::path& caminho,
                                               const std::vector<RegistroTemaSintoma>& registros) {
    EscritorBinario escritor = EscritorBinario::para(caminho);
    escreverSintomasTemas(escritor, registros);
    escritor.salvar(caminho);
}

void ArquivoTemasEscritor::escreverConsultarTambem(EscritorBinario& escritor,
                                                   const std::vector<RegistroConsultarTambem>& registros) {
    escritor.escreverLista(registros, [](EscritorBinario& e, const RegistroConsultarTambem& registro) {
        e.escreverInt32(registro.idSintomaA);
        e.escreverInt32(registro.idSintomaB);
    });
}

void ArquivoTemasEscritor::gravarConsultarTambem(const std::filesystem::path& caminho,
                                                 const std::vector<RegistroConsultarTambem>& registros) {
    EscritorBinario escritor = EscritorBinario::para(caminho);
    escreverConsultarTambem(escritor, registros);
    escritor.salvar(caminho);
}
