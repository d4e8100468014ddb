#pragma once
// A hint for a large buffer about to be filled: back it with huge pages where the system can
// (Linux: MADV_HUGEPAGE on the whole 2 MiB pages inside it). Filling a buffer of tens of megabytes
// then takes a few page faults instead of thousands; on machines where a fault is costly (virtual
// machines) a repertory's files load markedly faster. Only a hint: nothing changes where it is not
// supported, and buffers under a few megabytes are left alone.

#include <cstddef>

void aconselharPaginasGrandes(const void* inicio, std::size_t tamanho);

// Reserves room for n elements in a vector or string about to be filled, with the hint above on
// that room.
template <class Conteiner>
void reservarComPaginasGrandes(Conteiner& conteiner, std::size_t n) {
    conteiner.reserve(n);
    aconselharPaginasGrandes(conteiner.data(), conteiner.capacity() * sizeof(*conteiner.data()));
}
