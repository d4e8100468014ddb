#pragma once
// The weighted filter ("Utilizar pesos"): lets every row pass; its weights act through the
// controller's score. Off at construction.

#include "analysis/BFiltroAnalise.h"

class BFiltroPonderado : public BFiltroAnalise {
public:
    BFiltroPonderado() : BFiltroAnalise(false) {}
    BItemAnalise* filtrar(BItemAnalise* item) override { return item; }
};
