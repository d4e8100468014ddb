#include "model/BNoSintoma.h"

namespace {
bool idiomaPortuguesGlobal = false;
}  // namespace

bool BNoSintoma::idiomaPortugues() { return idiomaPortuguesGlobal; }

void BNoSintoma::definirIdiomaPortugues(bool portugues) { idiomaPortuguesGlobal = portugues; }
