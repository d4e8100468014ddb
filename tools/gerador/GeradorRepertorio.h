#pragma once
// Generator of a complete synthetic program folder: the materia medica files ("medicamentos.db",
// "relationship.db", "drugAffinities.db") and one or more repertory folders under "repertorios"
// with every structure, grade, expression, theme and see-also file, written through the file
// writers of the core. The same scale and seed always give the same bytes.
//
// The data is shaped like a real repertory where it matters for speed: a few remedies
// (polycrests) are listed in a large share of the symptoms and most in few, grades 1 to 4 grow
// rarer upwards, symptoms form lines (a rubric-only line, then lines that extend an existing line
// by one subrubric), the subrubric with ID 1 of every level ends a line, texts carry accented
// letters and the display markers "&" and "{".

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class EscalaGerador {
    Minima,  // a few hundred symptoms, for tests
    Kent,    // about the size of a classic repertory
    Grande,  // a large modern repertory
};

// Sizes of one repertory of a scale.
struct TamanhoRepertorio {
    std::string nome;  // folder name
    int capitulos = 0;
    int rubricas = 0;
    int sintomas = 0;
    std::vector<int> subrubricasPorNivel;  // entries of each subrubric level, the end-of-line entry included
    int graus = 0;
    int expressoes = 0;
    int temas = 0;
    int sintomasTemas = 0;
    int consultarTambem = 0;
};

// Sizes of everything a scale writes.
struct ParametrosEscala {
    int medicamentos = 0;
    int relacoes = 0;
    int afinidades = 0;
    std::vector<TamanhoRepertorio> repertorios;
};

// Counts of what was written for one repertory.
struct ResumoRepertorio {
    std::string nome;
    std::filesystem::path pasta;
    int niveis = 0;  // the level count of "sintomas.db"
    std::size_t capitulos = 0;
    std::size_t rubricas = 0;
    std::vector<std::size_t> subrubricas;  // per level
    std::size_t sintomas = 0;
    std::size_t graus = 0;
    std::size_t expressoes = 0;
    std::size_t referenciasExpressoes = 0;
    std::size_t temas = 0;
    std::size_t sintomasTemas = 0;
    std::size_t consultarTambem = 0;
};

// Counts of one whole run.
struct ResumoGeracao {
    std::size_t medicamentos = 0;
    std::size_t equivalentes = 0;  // remedies that are an equivalent of a root
    std::size_t relacoes = 0;
    std::size_t afinidades = 0;
    std::vector<ResumoRepertorio> repertorios;
    std::size_t arquivos = 0;  // files written
    std::uintmax_t bytes = 0;  // their total size
};

class GeradorRepertorio {
public:
    GeradorRepertorio(EscalaGerador escala, std::uint64_t semente);

    static ParametrosEscala parametros(EscalaGerador escala);
    // "minima", "kent" or "grande".
    static std::optional<EscalaGerador> escalaPorNome(std::string_view nome);

    // Writes the program folder into pasta (created when missing; files of the same names are
    // replaced). Throws BExcecaoES when a file cannot be written.
    ResumoGeracao gerar(const std::filesystem::path& pasta) const;

private:
    ParametrosEscala parametros_;
    std::uint64_t semente_;
};

// Shorthand for GeradorRepertorio(escala, semente).gerar(pasta).
ResumoGeracao gerarProgramaSintetico(const std::filesystem::path& pasta, EscalaGerador escala, std::uint64_t semente);
