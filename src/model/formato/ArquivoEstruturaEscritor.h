#pragma once
// Writer of the structure files of a repertory, in exactly the layout ArquivoEstruturaLeitor reads.
// escrever* appends a whole file to a writer; gravar* writes it to disk (an existing file is
// replaced only when the write succeeds). Records the format cannot hold throw
// BExcecaoValorInvalido before anything is written; I/O failures throw BExcecaoES.

#include <filesystem>

#include "model/formato/EscritorBinario.h"
#include "model/formato/Registros.h"

class ArquivoEstruturaEscritor {
public:
    // "tipossintomas.db".
    static void escreverTiposSintomas(EscritorBinario& escritor, const TabelaComId<RegistroTipoSintoma>& tabela);
    static void gravarTiposSintomas(const std::filesystem::path& caminho, const TabelaComId<RegistroTipoSintoma>& tabela);

    // "rubricas.db".
    static void escreverRubricas(EscritorBinario& escritor, const TabelaComId<RegistroRubrica>& tabela);
    static void gravarRubricas(const std::filesystem::path& caminho, const TabelaComId<RegistroRubrica>& tabela);

    // "subrubricas%d.db".
    static void escreverSubrubricas(EscritorBinario& escritor, const TabelaComId<RegistroSubrubrica>& tabela);
    static void gravarSubrubricas(const std::filesystem::path& caminho, const TabelaComId<RegistroSubrubrica>& tabela);

    // "sintomas.db"; every record must hold tabela.numeroSubrubricas() subrubric codes.
    static void escreverSintomas(EscritorBinario& escritor, const TabelaSintomas& tabela);
    static void gravarSintomas(const std::filesystem::path& caminho, const TabelaSintomas& tabela);
};
