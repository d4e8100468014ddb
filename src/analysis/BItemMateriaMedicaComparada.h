#pragma once
// One row of the reverse repertory of a comparison: a symptom and the grade of each compared
// remedy that has one in it, keyed by remedy object.

#include <map>

class BSintoma;
class BMedicamento;

class BItemMateriaMedicaComparada {
public:
    BItemMateriaMedicaComparada() = default;
    BItemMateriaMedicaComparada(const BItemMateriaMedicaComparada&) = default;
    BItemMateriaMedicaComparada& operator=(const BItemMateriaMedicaComparada&) = default;
    virtual ~BItemMateriaMedicaComparada() = default;

    void setSintoma(const BSintoma* sintoma) { sintoma_ = sintoma; }
    const BSintoma* getSintoma() const { return sintoma_; }
    // Inserts or replaces the remedy's grade.
    void setGrau(const BMedicamento* medicamento, int grau) { graus_[medicamento] = grau; }
    // The remedy's grade; 0 when it has none in this row.
    int grau(const BMedicamento* medicamento) const;
    // Number of remedies with a grade in this row.
    int numeroMedicamentos() const { return static_cast<int>(graus_.size()); }

private:
    const BSintoma* sintoma_ = nullptr;
    std::map<const BMedicamento*, int> graus_;
};
