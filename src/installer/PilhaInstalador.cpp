/*
 * Pops and pushes texts on the installer's linked string stack, where each item is one calloc
 * block holding the next pointer and the zero-terminated text.
 */
#include "installer/PilhaInstalador.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>

std::optional<std::string> PilhaInstalador::tirar(std::size_t limite) {
    if (!topo_ || !*topo_) return std::nullopt;
    ItemPilhaInstalador* item = *topo_;
    std::string texto(item->text, strnlen(item->text, limite));
    *topo_ = item->next;
    std::free(item);
    return texto;
}

void PilhaInstalador::por(const std::string& texto) {
    if (!topo_ || tamanho_ <= 0) return;
    const std::size_t n = static_cast<std::size_t>(tamanho_);
    std::size_t bytes = offsetof(ItemPilhaInstalador, text) + n;
    if (bytes < sizeof(ItemPilhaInstalador)) bytes = sizeof(ItemPilhaInstalador);
    auto* item = static_cast<ItemPilhaInstalador*>(std::calloc(1, bytes));
    if (!item) return;
    // calloc zeroed the block, so copying at most n - 1 characters keeps the terminator: n = 1024
    // stores 1023.
    std::memcpy(item->text, texto.data(), std::min(texto.size(), n - 1));
    item->next = *topo_;
    *topo_ = item;
}
