#pragma once
// The materia medica of the demo sources ("materia-medica/": medicamentos.tsv, perfis.txt,
// relacoes.tsv, afinidades.tsv), checked and turned into the records of "medicamentos.db",
// "relationship.db" and "drugAffinities.db".

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "model/formato/Registros.h"

class MateriaMedicaDemo {
public:
    static constexpr const char* kMedicamentos = "materia-medica/medicamentos.tsv";
    static constexpr const char* kPerfis = "materia-medica/perfis.txt";
    static constexpr const char* kRelacoes = "materia-medica/relacoes.tsv";
    static constexpr const char* kAfinidades = "materia-medica/afinidades.tsv";

    // Reads and checks the four files under pastaDados; BExcecaoValorInvalido names file and line.
    static MateriaMedicaDemo ler(const std::filesystem::path& pastaDados);

    // The records of "medicamentos.db", in file order; an equivalent carries its root's
    // abbreviation, profile and origin.
    const TabelaComId<RegistroMedicamento>& medicamentos() const { return medicamentos_; }
    // The records of "relationship.db" and "drugAffinities.db", in file order.
    const std::vector<RegistroRelacao>& relacoes() const { return relacoes_; }
    const std::vector<RegistroAfinidade>& afinidades() const { return afinidades_; }

    // The ID of the root remedy with that abbreviation, 0 when there is none.
    std::int32_t idRaiz(const std::string& abreviatura) const;
    // The record of a remedy of medicamentos() by ID (the ID must exist).
    const RegistroMedicamento& medicamento(std::int32_t id) const;
    std::size_t numeroEquivalentes() const;

    // The book page file of a root remedy: its abbreviation + ".html", "conium.html" for "con".
    static std::string paginaLivro(const std::string& abreviatura);
    // The profile section names a profile may hold, in the order in which pages show them
    // (Windows-1252; the first is the empty name).
    static const std::vector<std::string>& secoesPerfil();

private:
    TabelaComId<RegistroMedicamento> medicamentos_;
    std::vector<RegistroRelacao> relacoes_;
    std::vector<RegistroAfinidade> afinidades_;
    std::map<std::string, std::int32_t> raizes_;       // root abbreviation -> ID
    std::map<std::int32_t, std::size_t> posicaoPorId_;  // ID -> position in medicamentos_
};
