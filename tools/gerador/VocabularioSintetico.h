#pragma once
// Word lists of the synthetic repertory and the ways texts are composed from them. Every text comes
// out in Windows-1252, in English and Portuguese (with accented letters), from an index or from the
// caller's generator, so the same draws always give the same bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "gerador/GeradorAleatorio.h"

// A text in both languages.
struct ParTextos {
    std::string ingles;
    std::string portugues;
};

// The modality a subrubric text stands for; decides the modality flags of the symptoms using it.
enum class CategoriaModalidade : std::uint8_t {
    Nenhuma,
    AgravacaoMelhora,
    Clima,
    DesejoAversao,
    Lateralidade,
    Horario
};

struct TextoSubrubrica {
    ParTextos textos;
    CategoriaModalidade categoria = CategoriaModalidade::Nenhuma;
};

// Names of one remedy.
struct NomesMedicamento {
    std::string nomeLatino;
    std::string abreviatura;
    std::string nomeIngles;
    std::string nomePortugues;
};

class VocabularioSintetico {
public:
    VocabularioSintetico();

    // Chapter number i (0-based); the first ones are the usual chapters of a repertory.
    ParTextos capitulo(std::size_t i) const;
    // Relative size of chapter i (the mind and the extremities are large chapters).
    std::uint64_t pesoCapitulo(std::size_t i) const;

    // Rubric text number i; distinct for distinct i below numeroRubricasDistintas().
    ParTextos rubrica(std::size_t i) const;
    std::size_t numeroRubricasDistintas() const;

    // Subrubric text number i; distinct for distinct i below numeroSubrubricasDistintas().
    TextoSubrubrica subrubrica(std::size_t i) const;
    std::size_t numeroSubrubricasDistintas() const;

    // Names of remedy number i; the Latin names are distinct for distinct i below
    // numeroMedicamentosDistintos() (abbreviations may repeat: the caller makes them distinct).
    NomesMedicamento medicamento(std::size_t i) const;
    std::size_t numeroMedicamentosDistintos() const;

    // Expression texts: clinical entity i, or synonym i (distinct below numeroSinonimosDistintos()).
    ParTextos entidadeClinica(std::size_t i) const;
    ParTextos sinonimo(std::size_t i) const;
    std::size_t numeroSinonimosDistintos() const;

    // Theme texts: the category themes below the root, then the texts of deeper themes.
    ParTextos categoriaTema(std::size_t i) const;
    std::size_t numeroCategoriasTema() const;
    ParTextos tema(std::size_t i) const;
    std::size_t numeroTemasDistintos() const;

    // Profile texts of one remedy (Portuguese), drawn from aleatorio.
    std::string perfilGeral(const std::string& nomeLatino, GeradorAleatorio& aleatorio) const;
    std::string perfilLista(GeradorAleatorio& aleatorio, int minimo, int maximo) const;  // rubric words
    std::string perfilRegioes(GeradorAleatorio& aleatorio) const;
    std::string perfilMental(GeradorAleatorio& aleatorio) const;
    std::string perfilCausas(GeradorAleatorio& aleatorio) const;
    std::string perfilModalidades(GeradorAleatorio& aleatorio) const;
    std::string perfilFonte(GeradorAleatorio& aleatorio) const;
    // Display text of a relationship (at most 99 bytes) naming the related remedy's abbreviation.
    std::string textoRelacao(const std::string& abreviatura, GeradorAleatorio& aleatorio) const;

private:
    std::vector<ParTextos> capitulos_;
    std::vector<ParTextos> rubricasBase_;
    std::vector<ParTextos> qualificadores_;
    std::vector<TextoSubrubrica> frasesSubrubrica_;
    std::vector<ParTextos> regioesSubrubrica_;
    std::vector<std::string> generos_;
    struct Especie {
        std::string latim;
        std::string ingles;
        std::string portugues;
    };
    std::vector<Especie> especies_;  // entry 0 is the empty species (a one-word name)
    std::vector<ParTextos> entidades_;
    std::vector<ParTextos> categoriasTema_;
    std::vector<std::string> causas_;
    std::vector<std::string> modalidades_;
};
