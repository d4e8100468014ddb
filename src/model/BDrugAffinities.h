#pragma once
// A directed affinity of one remedy with another, with its strength. Read only from the side of
// the remedy it starts at.

class BMedicamento;

class BDrugAffinities {
public:
    BDrugAffinities(const BMedicamento* medicamento, const BMedicamento* afim, int grau)
        : medicamento_(medicamento), afim_(afim), grau_(grau) {}
    BDrugAffinities(const BDrugAffinities&) = default;
    BDrugAffinities& operator=(const BDrugAffinities&) = default;
    virtual ~BDrugAffinities() = default;

    // The remedy whose affinities were read.
    const BMedicamento* getMedicamento() const { return medicamento_; }
    // The related remedy.
    const BMedicamento* getAfim() const { return afim_; }
    // Strength of the affinity.
    int getGrau() const { return grau_; }

    bool operator==(const BDrugAffinities& outra) const {
        return medicamento_ == outra.medicamento_ && afim_ == outra.afim_ && grau_ == outra.grau_;
    }

private:
    const BMedicamento* medicamento_;
    const BMedicamento* afim_;
    int grau_;
};
