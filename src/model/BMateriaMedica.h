#pragma once
// The materia medica: every remedy of the system, shared by all repertories.

#include <string>

#include "model/BListaComID.h"
#include "model/BMedicamento.h"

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
