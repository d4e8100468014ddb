/*
 * Builds and answers the line index. The constructor turns each symptom into a key and finds or
 * makes that key's node in flat arrays, then records the node of its parent key. A counting pass
 * groups the lines by parent node, so each node's children form one contiguous run of filhos_.
 * Lookups rebuild a key in a reused buffer and probe an open-addressing table. filhos sorts a run
 * the first time it is asked for. The pointers held belong to the repertory it was built from,
 * which atual compares against.
 */
#include "model/BIndiceLinhas.h"

#include <algorithm>
#include <limits>

#include "model/BRepertorio.h"

namespace {

// Marks, in noPai, a line whose key is the rubric alone and so has no parent key.
constexpr std::uint32_t kSemPai = std::numeric_limits<std::uint32_t>::max();

// These are the sizes atual compares: symptoms, rubrics, then one subrubric list per level but the
// last. Three levels, for example, give four sizes.
std::vector<int> tamanhosListas(const BRepertorio& repertorio) {
    std::vector<int> tamanhos{repertorio.getSintomas().numeroItens(), repertorio.getRubricas().numeroItens()};
    for (int k = 0; k < repertorio.numeroNiveis() - 1; ++k) tamanhos.push_back(repertorio.subrubricas(k).numeroItens());
    return tamanhos;
}

}  // namespace

BIndiceLinhas::BIndiceLinhas(const BRepertorio& repertorio)
    : repertorio_(&repertorio),
      geracao_(repertorio.geracao()),
      idiomaPortugues_(BNoSintoma::idiomaPortugues()),
      tamanhosListas_(tamanhosListas(repertorio)) {
    const auto& sintomas = repertorio.getSintomas();
    const auto n = static_cast<std::size_t>(sintomas.numeroItens());
    // At most two keys per line: its own and its parent's.
    std::size_t capacidade = 16;
    while (capacidade < 4 * n) capacidade *= 2;
    // The capacity is a power of two and at least 4n, so the mask wraps indices. With at most 2n
    // nodes the table stays at most half full, and every probe ends at a free slot. For n = 5, 16
    // doubles once to 32.
    tabela_.assign(capacidade, 0);
    // Each line adds at most two nodes, so nos_ never reallocates during the build.
    nos_.reserve(2 * n);

    // Each line's own key, and the key of its parent.
    std::vector<std::uint32_t> noPai(n, kSemPai);
    std::vector<std::int32_t> chave;
    std::size_t p = 0;
    for (const auto& sintoma : sintomas) {
        chaveDe(*sintoma, false, chave);
        No& proprio = nos_[procurarOuCriar(chave)];
        // Lines with equal keys share one node, and only the first in list order becomes primeiro.
        if (proprio.primeiro == nullptr) proprio.primeiro = sintoma.get();
        // The parent key is the key without its last element. Its node is made even when no line
        // has that key, and then keeps primeiro null.
        if (chave.size() > 1) noPai[p] = procurarOuCriar(std::span<const std::int32_t>(chave).first(chave.size() - 1));
        ++p;
    }

    // The children of each key, in list order.
    std::vector<std::uint32_t> inicio(nos_.size() + 1, 0);
    // Counting pass: each parent node's child count goes one slot ahead, and the prefix sum turns
    // counts into run starts. For example, noPai {none, 0, 0, 1} gives inicio {0, 2, 3, 3, ...},
    // so node 0 owns slots 0 to 1 and node 1 owns slot 2.
    for (const std::uint32_t no : noPai)
        if (no != kSemPai) ++inicio[no + 1];
    for (std::size_t i = 1; i < inicio.size(); ++i) inicio[i] += inicio[i - 1];
    filhos_.resize(inicio.back());
    for (std::size_t i = 0; i < nos_.size(); ++i) {
        // fimFilhos starts at the run's start and serves as the fill cursor; after the second pass
        // it marks the run's end.
        nos_[i].inicioFilhos = inicio[i];
        nos_[i].fimFilhos = inicio[i];
    }
    p = 0;
    for (const auto& sintoma : sintomas) {
        // Lines go in list order, which the stable sort in filhos keeps among equal lines.
        if (noPai[p] != kSemPai) filhos_[nos_[noPai[p]].fimFilhos++] = sintoma.get();
        ++p;
    }
    // No run is sorted yet.
    filhosOrdenados_.assign(nos_.size(), false);
}

bool BIndiceLinhas::atual(const BRepertorio& repertorio) const {
    return repertorio_ == &repertorio && geracao_ == repertorio.geracao() &&
           idiomaPortugues_ == BNoSintoma::idiomaPortugues() && tamanhosListas_ == tamanhosListas(repertorio);
}

void BIndiceLinhas::chaveDe(const BSintoma& sintoma, bool menosUm, std::vector<std::int32_t>& chave) {
    // With menosUm on a line of no levels, niveis is -1 and the key is the rubric alone, which is
    // why pai returns before calling this.
    const int niveis = sintoma.numeroNiveis() - (menosUm ? 1 : 0);
    chave.clear();
    chave.push_back(sintoma.idRubrica());
    const auto subrubricas = sintoma.getSubrubricas();
    // Reads the first niveis subrubrics, so the span must hold at least that many.
    for (int nivel = 0; nivel < niveis; ++nivel) chave.push_back(subrubricas[static_cast<std::size_t>(nivel)]->getId());
}

std::uint64_t BIndiceLinhas::hash(std::span<const std::int32_t> chave) {
    // The length is folded into the seed, so keys differing only in length start apart. Each
    // element is then mixed in by xor, multiply and shift.
    std::uint64_t h = 0x9E3779B97F4A7C15ULL ^ chave.size();
    for (const std::int32_t v : chave) {
        h ^= static_cast<std::uint32_t>(v);
        h *= 0xBF58476D1CE4E5B9ULL;
        h ^= h >> 31;
    }
    return h;
}

std::int64_t BIndiceLinhas::procurar(std::span<const std::int32_t> chave) const {
    const std::size_t mascara = tabela_.size() - 1;
    // Linear probing: step one slot at a time from the hash slot, wrapping with the mask, until
    // the key's node or a free slot. A free slot means the key is absent.
    for (std::size_t i = static_cast<std::size_t>(hash(chave)) & mascara; tabela_[i] != 0; i = (i + 1) & mascara) {
        // Slots hold node + 1, so a zero slot is free.
        const No& no = nos_[tabela_[i] - 1];
        if (no.tamanhoChave == chave.size() &&
            std::equal(chave.begin(), chave.end(), chaves_.begin() + no.inicioChave))
            return tabela_[i] - 1;
    }
    return -1;
}

std::uint32_t BIndiceLinhas::procurarOuCriar(std::span<const std::int32_t> chave) {
    const std::size_t mascara = tabela_.size() - 1;
    std::size_t i = static_cast<std::size_t>(hash(chave)) & mascara;
    for (; tabela_[i] != 0; i = (i + 1) & mascara) {
        const No& no = nos_[tabela_[i] - 1];
        if (no.tamanhoChave == chave.size() &&
            std::equal(chave.begin(), chave.end(), chaves_.begin() + no.inicioChave))
            return tabela_[i] - 1;
    }
    // The loop left i on the first free slot of the probe chain, and the new node is recorded
    // there.
    No novo;
    novo.inicioChave = static_cast<std::uint32_t>(chaves_.size());
    novo.tamanhoChave = static_cast<std::uint32_t>(chave.size());
    // Every key lives in the shared chaves_ array; the node keeps only its offset and length.
    chaves_.insert(chaves_.end(), chave.begin(), chave.end());
    nos_.push_back(novo);
    tabela_[i] = static_cast<std::uint32_t>(nos_.size());
    return static_cast<std::uint32_t>(nos_.size() - 1);
}

const BIndiceLinhas::No* BIndiceLinhas::noDe(const BSintoma& sintoma) const {
    // The mutable buffer is reused, so a lookup makes no new vector.
    chaveDe(sintoma, false, chaveTemporaria_);
    const std::int64_t no = procurar(chaveTemporaria_);
    return no < 0 ? nullptr : &nos_[static_cast<std::size_t>(no)];
}

BSintoma* BIndiceLinhas::pai(const BSintoma& sintoma) const {
    // A line without levels has only its rubric as key, so it has no parent.
    if (sintoma.numeroNiveis() == 0) return nullptr;
    chaveDe(sintoma, true, chaveTemporaria_);
    const std::int64_t no = procurar(chaveTemporaria_);
    // A parent key that no line carries has a node with a null primeiro, which gives null as well.
    return no < 0 ? nullptr : nos_[static_cast<std::size_t>(no)].primeiro;
}

std::span<BSintoma* const> BIndiceLinhas::filhos(const BSintoma& sintoma) const {
    const No* no = noDe(sintoma);
    if (no == nullptr) return {};
    // The node's index in nos_, which also indexes filhosOrdenados_.
    const auto posicao = static_cast<std::size_t>(no - nos_.data());
    const auto inicio = filhos_.begin() + no->inicioFilhos;
    const auto fim = filhos_.begin() + no->fimFilhos;
    if (!filhosOrdenados_[posicao]) {
        // Sorted in place, once per run. The stable sort keeps list order among lines that
        // compararSintomas holds equal.
        std::stable_sort(inicio, fim, [](const BSintoma* a, const BSintoma* b) { return BRepertorio::compararSintomas(a, b); });
        filhosOrdenados_[posicao] = true;
    }
    return std::span<BSintoma* const>(filhos_.data() + no->inicioFilhos, no->fimFilhos - no->inicioFilhos);
}

bool BIndiceLinhas::temFilhos(const BSintoma& sintoma) const {
    const No* no = noDe(sintoma);
    // A key not met during the build has no node, so such a line gives false.
    return no != nullptr && no->fimFilhos > no->inicioFilhos;
}
