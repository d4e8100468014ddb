#pragma once
// Writer of "medicamentos.db" in exactly the layout ArquivoMedicamentosLeitor reads. Records the
// format cannot hold throw BExcecaoValorInvalido before anything is written; I/O failures BExcecaoES.

#include <filesystem>

#include "model/formato/EscritorBinario.h"
#include "model/formato/Registros.h"

class ArquivoMedicamentosEscritor {
public:
    // Appends the whole file to escritor.
    static void escrever(EscritorBinario& escritor, const TabelaComId<RegistroMedicamento>& tabela);
    // Writes the file; an existing one is replaced only when the write succeeds.
    static void gravar(const std::filesystem::path& caminho, const TabelaComId<RegistroMedicamento>& tabela);
};
