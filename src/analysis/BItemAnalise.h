#pragma once
// One row of a repertorization: a copy of a remedy, its grade in each chosen symptom (by symptom
// index; 0 = not in that symptom) and the score the filters gave it.

#include <vector>

#include "model/BMedicamento.h"

class BItemAnalise {
public:
    BItemAnalise() = default;
    BItemAnalise(const BItemAnalise&) = default;
    BItemAnalise& operator=(const BItemAnalise&) = default;

    // Copies what a result row shows of the remedy: identifier, abbreviation, names, origin and
    // the remedy it is equivalent to. The profile is not copied (read it from the materia medica):
    // copying it for every row would cost more than the whole merge of the grades.
    void copiarMedicamento(const BMedicamento& medicamento);
    const BMedicamento& getMedicamento() const { return medicamento_; }

    // Resizes the grades to n symptoms; added entries are 0.
    void redimensionar(int n);
    // Throws BExcecaoValorInvalido for an index outside the grades.
    void setGrau(int i, int grau);
    // The grade in symptom i; 0 for an index beyond the grades (the row predates that symptom).
    int grau(int i) const {
        return i >= 0 && static_cast<std::size_t>(i) < graus_.size() ? graus_[static_cast<std::size_t>(i)] : 0;
    }
    int numeroSintomas() const { return static_cast<int>(graus_.size()); }
    // Number of symptoms in which the grade is above 0.
    int sintomasCobertos() const;

    void setTotal(int total) { total_ = total; }
    int getTotal() const { return total_; }

private:
    BMedicamento medicamento_;
    std::vector<int> graus_;
    int total_ = 0;
};
