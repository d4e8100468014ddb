#pragma once
// The theme tree of a repertory: siblings in ascending order of their Portuguese text, ignoring
// case and accents.

#include "model/BOrderedTree.h"
#include "model/BTema.h"

// Theme order of the tree: a comes before b when its Portuguese text sorts first, ignoring case
// and accents.
struct BOrdemTemas {
    bool operator()(const BTema& a, const BTema& b) const;
};

class BArvoreTemas : public BBib::BOrderedTree<BTema, BOrdemTemas> {
public:
    BArvoreTemas() = default;
    ~BArvoreTemas() override = default;

    // The theme with that ID, searched depth first from the root (pre-order); end when none.
    const_iterator encontrarTema(int id) const;
    iterator encontrarTema(int id);
    // Number of themes of the whole tree; 0 when empty.
    int numeroTemas() const { return begin().contar(); }
};
