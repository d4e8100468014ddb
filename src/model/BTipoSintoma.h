#pragma once
// A chapter of a repertory (a body region, the mind, ...).

#include "model/BNoSintoma.h"

class BTipoSintoma : public BNoSintoma {};
