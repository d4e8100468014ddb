/*
 * Reads a profile section, returning a static empty string for an absent one so the reference
 * stays valid.
 */
#include "model/BPerfilMedicamento.h"

const std::string& BPerfilMedicamento::texto(const std::string& secao) const {
    static const std::string vazio;
    const auto it = secoes_.find(secao);
    return it == secoes_.end() ? vazio : it->second;
}
