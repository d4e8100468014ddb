#include "model/BNoSintoma.h"

#include <atomic>

namespace {
bool idiomaPortuguesGlobal = false;
// Moved on with a plain load and store: a loader sets millions of texts, and two changes racing
// each other still move the count away from what a reader saw before both.
std::atomic<std::uint64_t> alteracoesGlobal{1};
}  // namespace

bool BNoSintoma::idiomaPortugues() { return idiomaPortuguesGlobal; }

void BNoSintoma::definirIdiomaPortugues(bool portugues) { idiomaPortuguesGlobal = portugues; }

std::uint64_t BNoSintoma::alteracoes() { return alteracoesGlobal.load(std::memory_order_relaxed); }

void BNoSintoma::registrarAlteracao() {
    alteracoesGlobal.store(alteracoesGlobal.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}
