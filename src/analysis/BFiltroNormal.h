#pragma once
// The plain filter, always on: drops the rows without any grade and scores the others with the
// sum of their grades.

#include "analysis/BFiltroAnalise.h"

class BFiltroNormal : public BFiltroAnalise {
public:
    BFiltroNormal() : BFiltroAnalise(true) {}
    BItemAnalise* filtrar(BItemAnalise* item) override;
};
