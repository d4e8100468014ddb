#include "model/BFiltroSintomas.h"

void BFiltroSintomas::marcar(const BTipoSintoma& capitulo, bool mostrar) {
    // The key is a copy of the chapter; only its ID orders the map.
    capitulos_.insert_or_assign(capitulo, mostrar);
}

void BFiltroSintomas::marcarTodos(bool mostrar) {
    for (auto& [capitulo, valor] : capitulos_) valor = mostrar;
    if (capitulosRepertorio_ == nullptr) return;
    for (const auto& capitulo : *capitulosRepertorio_) marcar(*capitulo, mostrar);
}

bool BFiltroSintomas::mostra(const BTipoSintoma& capitulo) const {
    const auto it = capitulos_.find(capitulo);
    return it == capitulos_.end() ? padrao_ : it->second;
}
