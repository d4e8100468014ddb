#pragma once
// A subrubric: one refinement of a rubric at one level. Its parent is not stored; the symptoms
// tie the levels together. The subrubric with ID 1 of a level marks the end of a symptom's line.

#include "model/BNoSintoma.h"

class BSubrubrica : public BNoSintoma {};
