#pragma once
// One repertory of the demo sources ("repertorios/<name>/"), checked and turned into the records
// of its repertory files. capitulos.tsv and sintomas.tsv are required; the see-also, theme and
// expression files are optional, and a file that is not provided is not written.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/formato/Registros.h"

class MateriaMedicaDemo;

struct RepertorioDemo {
    static constexpr const char* kCapitulos = "capitulos.tsv";
    static constexpr const char* kSintomas = "sintomas.tsv";
    static constexpr const char* kConsultarTambem = "consultar-tambem.tsv";
    static constexpr const char* kTemas = "temas.tsv";
    static constexpr const char* kTemasSintomas = "temas-sintomas.tsv";
    static constexpr const char* kExpressoes = "expressoes.tsv";
    static constexpr const char* kExpressoesSintomas = "expressoes-sintomas.tsv";
    // Most nodes of one line: a rubric and three subrubric levels.
    static constexpr int kMaximoNos = 4;

    // Reads and checks the folder "repertorios/<nome>" of pastaDados (nome in UTF-8); remedies are
    // looked up in materiaMedica. BExcecaoValorInvalido names the file and line of a problem.
    static RepertorioDemo ler(const std::filesystem::path& pastaDados, const std::string& nome,
                              const MateriaMedicaDemo& materiaMedica);

    std::string nome;  // the folder name, UTF-8
    TabelaComId<RegistroTipoSintoma> capitulos;
    TabelaComId<RegistroRubrica> rubricas;
    std::vector<TabelaComId<RegistroSubrubrica>> subrubricas;  // one per subrubric level
    TabelaSintomas sintomas;
    std::vector<RegistroGrau> grausPorSintoma;      // "graus1.db"
    std::vector<RegistroGrau> grausPorMedicamento;  // "graus2.db"
    std::optional<std::vector<RegistroConsultarTambem>> consultarTambem;
    std::optional<std::vector<RegistroTema>> temas;  // pre-order, root first
    std::optional<std::vector<RegistroTemaSintoma>> sintomasTemas;
    std::optional<TabelaComId<RegistroExpressao>> expressoes;
    std::optional<std::vector<RegistroReferenciaExpressao>> referenciasExpressoes;
};
