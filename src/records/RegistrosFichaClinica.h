#pragma once
// Plain records that the clinical-record data module hands out and takes in. Texts are
// Windows-1252, as everywhere in the core.

#include <string>
#include <vector>

// One patient of the list of patients: name, first telephone, identifier, and the birth date as
// stored (text, day/month/year).
struct BItemCliente {
    std::string nome;
    std::string telefone;
    int id = 0;
    std::string nascimento;
};

// One symptom of a saved repertorization: its identifier in the repertory, its mark in the
// analysis and its weight.
struct BSintomaSalvo {
    int idSintoma = 0;
    bool marcado = false;
    double multiplicador = 1.0;

    bool operator==(const BSintomaSalvo&) const = default;
};

// A saved repertorization: the patient (0 for a case study), its number among the patient's saved
// repertorizations, the repertory it was made in (the repertory's code), its title, and its
// symptoms in their order.
struct BRepertorizacaoSalva {
    int idCliente = 0;
    int id = 0;
    int idRepertorio = 0;
    std::string titulo;
    std::vector<BSintomaSalvo> sintomas;
};
