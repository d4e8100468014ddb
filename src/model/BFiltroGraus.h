#pragma once
// Chapter filter of a remedy's grades (the reverse repertory of the materia medica page); the
// plain BFiltroSintomas filters the word search results.

#include "model/BFiltroSintomas.h"

class BFiltroGraus : public BFiltroSintomas {
public:
    using BFiltroSintomas::BFiltroSintomas;
};
