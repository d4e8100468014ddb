#pragma once
// A rubric: the head of a symptom line, inside one chapter.

#include "model/BNoSintoma.h"
#include "model/BTipoSintoma.h"

class BRubrica : public BNoSintoma {
public:
    // The chapter it belongs to; not owned.
    BTipoSintoma* getTipoSintoma() const { return tipoSintoma_; }
    void setTipoSintoma(BTipoSintoma* tipoSintoma) { tipoSintoma_ = tipoSintoma; }

private:
    BTipoSintoma* tipoSintoma_ = nullptr;
};
