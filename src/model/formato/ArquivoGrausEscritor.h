#pragma once
// Writer of the grade files "graus1.db" and "graus2.db". The records are written in the order
// given: the caller sorts them (by symptom for "graus1.db", by remedy for "graus2.db").

#include <filesystem>
#include <vector>

#include "model/formato/EscritorBinario.h"
#include "model/formato/Registros.h"

class ArquivoGrausEscritor {
public:
    // Appends the whole file to escritor.
    static void escrever(EscritorBinario& escritor, const std::vector<RegistroGrau>& registros);
    // Writes the file; an existing one is replaced only when the write succeeds.
    static void gravar(const std::filesystem::path& caminho, const std::vector<RegistroGrau>& registros);
};
