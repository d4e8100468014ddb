#include "model/BBaseDadosSintomas.h"

#include "model/BExcecao.h"

namespace {
BBaseDadosSintomas* g_instancia = nullptr;
}

BBaseDadosSintomas::BBaseDadosSintomas() { g_instancia = this; }

// A destroyed database stops being the current one, so nothing calls through a dangling pointer.
BBaseDadosSintomas::~BBaseDadosSintomas() {
    if (g_instancia == this) g_instancia = nullptr;
}

BBaseDadosSintomas* BBaseDadosSintomas::instancia() { return g_instancia; }

BBaseDadosSintomas& BBaseDadosSintomas::atual() {
    if (g_instancia == nullptr) throw BExcecaoViolacaoAcesso();
    return *g_instancia;
}
