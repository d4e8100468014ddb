#include "analysis/BFiltroNormal.h"

#include "analysis/BItemAnalise.h"

BItemAnalise* BFiltroNormal::filtrar(BItemAnalise* item) {
    int soma = 0;
    for (int i = 0; i < item->numeroSintomas(); ++i) soma += item->grau(i);
    if (soma == 0) return nullptr;
    item->setTotal(soma);
    return item;
}
