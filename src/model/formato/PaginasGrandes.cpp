/*
 * Rounds the buffer's start up and its end down to 2 MiB boundaries and advises huge pages on the
 * span between; the madvise result is ignored. Example: a start at 3 MiB with 6 MiB advises 4 to 8
 * MiB.
 */
#include "model/formato/PaginasGrandes.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

void aconselharPaginasGrandes(const void* inicio, std::size_t tamanho) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kPagina = std::uintptr_t{2} << 20;
    if (inicio == nullptr || tamanho < 2 * kPagina) return;
    const auto comeco = reinterpret_cast<std::uintptr_t>(inicio);
    const std::uintptr_t primeira = (comeco + kPagina - 1) & ~(kPagina - 1);
    const std::uintptr_t fim = (comeco + tamanho) & ~(kPagina - 1);
    if (fim > primeira) ::madvise(reinterpret_cast<void*>(primeira), fim - primeira, MADV_HUGEPAGE);
#else
    (void)inicio;
    (void)tamanho;
#endif
}
