/*
 * Looks up a remedy's grade in the row, with 0 when absent.
 */
#include "analysis/BItemMateriaMedicaComparada.h"

int BItemMateriaMedicaComparada::grau(const BMedicamento* medicamento) const {
    const auto it = graus_.find(medicamento);
    return it == graus_.end() ? 0 : it->second;
}
