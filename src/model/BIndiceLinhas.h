#pragma once
// The parent and the children of every line of a repertory, found by the line's key (its rubric
// ID and the IDs of its subrubrics down to its last level) instead of a walk over all symptoms.
// Built once per loaded repertory; current while the repertory's generation, its list sizes and
// the language of texts stay, as the search index is. A line's children are put in symptom order
// when first asked for.

#include <cstdint>
#include <span>
#include <vector>

class BRepertorio;
class BSintoma;

class BIndiceLinhas {
public:
    explicit BIndiceLinhas(const BRepertorio& repertorio);
    BIndiceLinhas(const BIndiceLinhas&) = delete;
    BIndiceLinhas& operator=(const BIndiceLinhas&) = delete;

    // True while the index still describes the repertory.
    bool atual(const BRepertorio& repertorio) const;

    // The first line in list order of which sintoma is a child (one level fewer, the same line
    // above), or null; null for a line without levels.
    BSintoma* pai(const BSintoma& sintoma) const;
    // The lines that are children of sintoma, in symptom order (BRepertorio::compararSintomas,
    // equal lines in list order); the view lives until the next call or the index dies.
    std::span<BSintoma* const> filhos(const BSintoma& sintoma) const;
    // True when sintoma has at least one child line.
    bool temFilhos(const BSintoma& sintoma) const;

private:
    struct No {
        std::uint32_t inicioChave = 0;  // the key in chaves_
        std::uint32_t tamanhoChave = 0;
        BSintoma* primeiro = nullptr;   // the first line of this key, in list order
        std::uint32_t inicioFilhos = 0; // the lines whose parent key is this one, in filhos_
        std::uint32_t fimFilhos = 0;
    };

    // The key of a line: its rubric's ID, then its subrubrics' IDs down to its last level.
    // With menosUm, the key of its parent (the last level left out).
    static void chaveDe(const BSintoma& sintoma, bool menosUm, std::vector<std::int32_t>& chave);
    static std::uint64_t hash(std::span<const std::int32_t> chave);
    // The node of a key, or -1.
    std::int64_t procurar(std::span<const std::int32_t> chave) const;
    // The node of a key, made when missing.
    std::uint32_t procurarOuCriar(std::span<const std::int32_t> chave);
    const No* noDe(const BSintoma& sintoma) const;

    // What the index was built from.
    const BRepertorio* repertorio_ = nullptr;
    std::uint64_t geracao_ = 0;
    bool idiomaPortugues_ = false;
    std::vector<int> tamanhosListas_;

    std::vector<std::int32_t> chaves_;
    std::vector<No> nos_;
    std::vector<std::uint32_t> tabela_;  // open addressing: node + 1, 0 for a free slot
    mutable std::vector<BSintoma*> filhos_;
    mutable std::vector<bool> filhosOrdenados_;  // per node
    mutable std::vector<std::int32_t> chaveTemporaria_;
};
