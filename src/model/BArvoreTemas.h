#pragma once
// The theme tree of a repertory: siblings in ascending order of their Portuguese text, ignoring
// case and accents.

#include <string>
#include <unordered_map>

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

    // The theme with that ID, searched depth first from the root (pre-order); for the ID of a
    // theme merged into a sibling, that sibling; end when none.
    const_iterator encontrarTema(int id) const;
    iterator encontrarTema(int id);

    // A theme that compared equal to a sibling was not inserted: its ID stands for that sibling
    // (idMantido), so that whatever names it reaches the theme that kept its place.
    void registrarFusao(int idFundido, int idMantido) { fundidos_[idFundido] = idMantido; }
    void esquecerFusao(int idFundido) { fundidos_.erase(idFundido); }
    // The ID that stands for id: the sibling it was merged into, else id itself.
    int idMantido(int id) const {
        const auto achado = fundidos_.find(id);
        return achado == fundidos_.end() ? id : achado->second;
    }
    const std::unordered_map<int, int>& fusoes() const { return fundidos_; }
    // Deletes every node and forgets the merges.
    void limpar() {
        BBib::BOrderedTree<BTema, BOrdemTemas>::limpar();
        fundidos_.clear();
    }
    // Number of themes of the whole tree; 0 when empty.
    int numeroTemas() const { return begin().contar(); }

    // The path of a theme as a list shows it: its ancestors below the root in front of its name,
    // joined with " / ", a top-level theme upper-cased (a top-level theme alone keeps its case).
    // With trocarRelacionados, a theme named "sonhos relacionados" or "ilusões relacionadas"
    // first stands for its parent (upper-cased when that parent is top-level). Texts are the
    // Portuguese ones; an end iterator gives an empty text.
    static std::string textoCaminho(const_iterator tema, bool trocarRelacionados);

private:
    std::unordered_map<int, int> fundidos_;
};
