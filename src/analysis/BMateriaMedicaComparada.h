#pragma once
// The comparative materia medica: several remedies side by side.

#include "analysis/BAnalise.h"

class BMateriaMedicaComparada : public BAnalise {
public:
    using BAnalise::BAnalise;
    void analisar() override {}
};
