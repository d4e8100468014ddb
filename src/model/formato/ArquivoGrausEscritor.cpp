/*
 * Writes a grade file as a count followed by 12-byte records, the layout lerDireto maps straight
 * into memory. The bytes are built in memory and then given to EscritorBinario::salvar.
 */
#include "model/formato/ArquivoGrausEscritor.h"

void ArquivoGrausEscritor::escrever(EscritorBinario& escritor, const std::vector<RegistroGrau>& registros) {
    escritor.escreverLista(registros, [](EscritorBinario& e, const RegistroGrau& registro) {
        e.escreverInt32(registro.idSintoma);
        e.escreverInt32(registro.idMedicamento);
        e.escreverInt32(registro.valor);
    });
}

void ArquivoGrausEscritor::gravar(const std::filesystem::path& caminho, const std::vector<RegistroGrau>& registros) {
    EscritorBinario escritor = EscritorBinario::para(caminho);
    escrever(escritor, registros);
    escritor.salvar(caminho);
}
