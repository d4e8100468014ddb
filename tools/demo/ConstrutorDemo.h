#pragma once
// The demo data builder: reads the readable sources of the demo data (the folder "data" of the
// source tree), checks them, and lays out the data part of a program folder: "medicamentos.db",
// "relationship.db", "drugAffinities.db", "medico.ini", "repertorios/<name>/*.db", the html
// assets and the generated book pages "html/br/<abbreviation>.html". Binary files are written
// through the repertory file writers; texts are converted to Windows-1252.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// Counts of one repertory as written.
struct ResumoRepertorioDemo {
    std::string nome;  // UTF-8
    int niveis = 0;    // the level count of "sintomas.db"
    std::size_t capitulos = 0;
    std::size_t rubricas = 0;
    std::vector<std::size_t> subrubricas;  // per level, the end-of-line entry included
    std::size_t sintomas = 0;
    std::size_t graus = 0;
    std::size_t consultarTambem = 0;
    std::size_t temas = 0;  // root included
    std::size_t sintomasTemas = 0;
    std::size_t expressoes = 0;
    std::size_t referenciasExpressoes = 0;
};

// Counts of one build.
struct ResumoDemo {
    std::size_t medicamentos = 0;
    std::size_t equivalentes = 0;
    std::size_t relacoes = 0;
    std::size_t afinidades = 0;
    std::size_t paginas = 0;  // book pages
    std::vector<ResumoRepertorioDemo> repertorios;
    std::size_t arquivos = 0;  // files of the data set
    std::uintmax_t bytes = 0;  // their total size
};

class ConstrutorDemo {
public:
    // The files of a data set: path relative to the program folder ('/'-separated, UTF-8) -> bytes.
    using Arquivos = std::map<std::string, std::string>;

    explicit ConstrutorDemo(std::filesystem::path pastaDados);

    // Reads and checks every source and builds every file in memory; nothing is written. A
    // problem in a source throws BExcecaoValorInvalido "<file>, linha <n>: <problem>" (the file
    // relative to the sources folder), a missing source "Arquivo %s não encontrado.".
    Arquivos montar(ResumoDemo* resumo = nullptr) const;

    // montar(), then writes the data set into pastaPrograma (created when missing): every file is
    // first written beside its target and, when all were written, renamed over it, so bad
    // sources or a failed write leave the folder as it was (BExcecaoES on a failed write). Files
    // of the folder that are not part of the data set are left alone.
    ResumoDemo construir(const std::filesystem::path& pastaPrograma) const;

private:
    std::filesystem::path pastaDados_;
};
