#pragma once
// The combined filter ("Combinar sintomas"): keeps only the remedies present in every marked
// symptom. It never changes the score. Off at construction.

#include <vector>

#include "analysis/BFiltroAnalise.h"

class BFiltroCombinado : public BFiltroAnalise {
public:
    BFiltroCombinado() : BFiltroAnalise(false) {}

    // Added slots are unmarked.
    void redimensionar(int n) override;
    BItemAnalise* filtrar(BItemAnalise* item) override;

    // Both throw BExcecaoValorInvalido for an index outside the slots.
    void setMarcado(int i, bool marcado);
    bool marcado(int i) const;

private:
    std::vector<bool> marcados_;
};
