#pragma once
// A filter of the repertorization result: switched on or off, one weight per symptom slot (1.0
// until set), and a test that keeps or drops a row.

#include <vector>

class BItemAnalise;

class BFiltroAnalise {
public:
    explicit BFiltroAnalise(bool ativo) : ativo_(ativo) {}
    BFiltroAnalise(const BFiltroAnalise&) = delete;
    BFiltroAnalise& operator=(const BFiltroAnalise&) = delete;
    virtual ~BFiltroAnalise() = default;

    // Resizes the slots to n; added weights are 1.0, shrinking drops the tail.
    virtual void redimensionar(int n);
    // The row when it passes (its total may be set), null when it is dropped.
    virtual BItemAnalise* filtrar(BItemAnalise* item) = 0;

    void setAtivo(bool ativo) { ativo_ = ativo; }
    bool estaAtivo() const { return ativo_; }
    // Both throw BExcecaoValorInvalido for an index outside the slots.
    void setPeso(int i, double peso);
    double peso(int i) const;
    int numeroPesos() const { return static_cast<int>(pesos_.size()); }

private:
    bool ativo_;
    std::vector<double> pesos_;
};
