#pragma once
// The materia medica: every remedy of the system, shared by all repertories.

#include <list>
#include <string>

#include "model/BDrugAffinities.h"
#include "model/BListaComID.h"
#include "model/BMedicamento.h"
#include "model/BRelationship.h"

class BMateriaMedica {
public:
    virtual ~BMateriaMedica() = default;

    // Reads the remedies through the current symptom database, then sorts them by Latin name.
    void carregar();

    int numeroMedicamentos() const { return medicamentos_.numeroItens(); }
    BMedicamento* medicamento(int posicao) const { return medicamentos_.item(posicao); }
    BMedicamento* medicamentoPorId(int id) const { return medicamentos_.itemPorId(id); }
    // The first root whose abbreviation equals the text without regard to case ("conium" finds "con").
    BMedicamento* medicamentoPorAbreviatura(const std::string& abreviatura) const;

    // The remedy's relationships, read in both directions, ordered (through the current database).
    std::list<BRelationship> lerRelacoes(const BMedicamento& medicamento) const;
    // The remedy's affinities, read from its side only, in file order (through the current database).
    std::list<BDrugAffinities> lerAfinidades(const BMedicamento& medicamento) const;

    // Stable sorts, accent- and case-insensitive, ascending.
    void ordenarPorAbreviatura();
    void ordenarPorNomeLatino();
    void ordenarPorNomeIngles();
    void ordenarPorNomePortugues();

    BListaComID<BMedicamento>& getMedicamentos() { return medicamentos_; }
    const BListaComID<BMedicamento>& getMedicamentos() const { return medicamentos_; }

private:
    BListaComID<BMedicamento> medicamentos_;
};
