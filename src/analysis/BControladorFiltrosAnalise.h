#pragma once
// The filters of a repertorization and its per-symptom slots: the plain filter (always on), the
// combined filter (marks) and the weighted filter (weights), applied in that order, and the
// score of a row. Slot i belongs to the i-th chosen symptom.

#include <array>
#include <list>
#include <vector>

#include "analysis/BFiltroCombinado.h"
#include "analysis/BFiltroNormal.h"
#include "analysis/BFiltroPonderado.h"

class BItemAnalise;
class BSintoma;

class BControladorFiltrosAnalise {
public:
    BControladorFiltrosAnalise();
    BControladorFiltrosAnalise(const BControladorFiltrosAnalise&) = delete;
    BControladorFiltrosAnalise& operator=(const BControladorFiltrosAnalise&) = delete;
    virtual ~BControladorFiltrosAnalise() = default;

    static constexpr int numeroFiltros = 3;

    // Resizes the slots to n (new slots empty, unmarked, weight 1.0); the first n keep theirs.
    void redimensionar(int n);
    // Rebuilds the slots so that slot j takes the symptom, mark and weights of the old slot
    // origem[j]; an entry that names no old slot (-1) gives a fresh slot.
    void reorganizar(const std::vector<int>& origem);

    // Both throw BExcecaoValorInvalido "Índice do sintoma fora dos limites." outside the slots.
    void setSintoma(int i, const BSintoma* sintoma);
    const BSintoma* sintoma(int i) const;
    int numeroSintomas() const { return static_cast<int>(sintomas_.size()); }

    BFiltroCombinado& getFiltroCombinado() { return filtroCombinado_; }
    const BFiltroCombinado& getFiltroCombinado() const { return filtroCombinado_; }
    BFiltroPonderado& getFiltroPonderado() { return filtroPonderado_; }
    const BFiltroPonderado& getFiltroPonderado() const { return filtroPonderado_; }

    // Empties resultado, then appends every row of itens, in order, that filtrar keeps.
    void aplicar(std::list<BItemAnalise>& itens, std::vector<BItemAnalise*>& resultado);
    // Runs the active filters, then scores the row: the running total is truncated toward zero
    // after adding each symptom's grade times the product of the active filters' weights. The
    // sum is held wide and the total saturates at the int range. A row dropped by a filter or
    // scoring 0 gives null; otherwise its total is set.
    BItemAnalise* filtrar(BItemAnalise* item);
    // The part of the score that each symptom brings to the row as filtrar adds them up: the
    // running total after symptom i less the total before it. They sum to the row's total unless
    // that saturated at the int range.
    std::vector<int> parcelas(const BItemAnalise& item) const;

private:
    // The row's score before it is brought into the int range; with parcelas, each symptom's part.
    double pontuar(const BItemAnalise& item, std::vector<int>* parcelas) const;

    std::vector<const BSintoma*> sintomas_;
    BFiltroNormal filtroNormal_;
    BFiltroCombinado filtroCombinado_;
    BFiltroPonderado filtroPonderado_;
    std::array<BFiltroAnalise*, numeroFiltros> filtros_;
};
