/*
 * Encodes the remedy table through EscritorBinario::escreverTabelaComId, one record per remedy,
 * and saves it with salvar only once every record is built.
 */
#include "model/formato/ArquivoMedicamentosEscritor.h"

void ArquivoMedicamentosEscritor::escrever(EscritorBinario& escritor, const TabelaComId<RegistroMedicamento>& tabela) {
    escritor.escreverTabelaComId(tabela, [](EscritorBinario& e, const RegistroMedicamento& registro) {
        e.escreverInt32(registro.id);
        e.escreverTexto(registro.nomeLatino);
        e.escreverTexto(registro.abreviatura);
        e.escreverTexto(registro.nomeIngles);
        e.escreverTexto(registro.nomePortugues);
        // The profile is a count followed by section/text pairs. escreverContagem refuses a count
        // beyond the int32 range, and the throw comes while the bytes are still only in memory.
        e.escreverContagem(registro.perfil.size());
        for (const EntradaPerfil& entrada : registro.perfil) {
            e.escreverTexto(entrada.secao);
            e.escreverTexto(entrada.texto);
        }
        // Origin and equivalence follow the variable-length profile, so a reader reaches them only
        // after reading every profile entry.
        e.escreverInt32(registro.origem);
        e.escreverInt32(registro.equivalencia);
    });
}

void ArquivoMedicamentosEscritor::gravar(const std::filesystem::path& caminho,
                                         const TabelaComId<RegistroMedicamento>& tabela) {
    EscritorBinario escritor = EscritorBinario::para(caminho);
    escrever(escritor, tabela);
    escritor.salvar(caminho);
}
