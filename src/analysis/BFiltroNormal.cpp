#include "analysis/BFiltroNormal.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "analysis/BItemAnalise.h"

BItemAnalise* BFiltroNormal::filtrar(BItemAnalise* item) {
    // Grades may hold any int: the sum is taken wide and the total saturates at the int range.
    std::int64_t soma = 0;
    for (int i = 0; i < item->numeroSintomas(); ++i) soma += item->grau(i);
    if (soma == 0) return nullptr;
    item->setTotal(static_cast<int>(std::clamp<std::int64_t>(soma, std::numeric_limits<int>::min(),
                                                             std::numeric_limits<int>::max())));
    return item;
}
