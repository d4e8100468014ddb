#pragma once
// The theme tree of a repertory: siblings in ascending order of their Portuguese text, ignoring
// case and accents.

#include <string>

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

    // The path of a theme as a list shows it: its ancestors below the root in front of its name,
    // joined with " / ", a top-level theme upper-cased (a top-level theme alone keeps its case).
    // With trocarRelacionados, a theme named "sonhos relacionados" or "ilusões relacionadas"
    // first stands for its parent (upper-cased when that parent is top-level). Texts are the
    // Portuguese ones; an end iterator gives an empty text.
    static std::string textoCaminho(const_iterator tema, bool trocarRelacionados);
};
