#pragma once
// Base of the analyses (the repertorization and the comparative materia medica): both work on
// the materia medica for their whole life and on the repertory active when they were fetched.
// Neither pointer is owned; both are null until set.

class BMateriaMedica;
class BRepertorio;

class BAnalise {
public:
    BAnalise() = default;
    explicit BAnalise(BMateriaMedica* materiaMedica) : materiaMedica_(materiaMedica) {}
    BAnalise(const BAnalise&) = delete;
    BAnalise& operator=(const BAnalise&) = delete;
    virtual ~BAnalise() = default;

    // Computes the analysis from scratch.
    virtual void analisar() = 0;

    void setMateriaMedica(BMateriaMedica* materiaMedica) { materiaMedica_ = materiaMedica; }
    BMateriaMedica* getMateriaMedica() const { return materiaMedica_; }
    void setRepertorio(BRepertorio* repertorio) { repertorio_ = repertorio; }
    void definirRepertorio(BRepertorio* repertorio) { repertorio_ = repertorio; }
    BRepertorio* getRepertorio() const { return repertorio_; }

private:
    BMateriaMedica* materiaMedica_ = nullptr;
    BRepertorio* repertorio_ = nullptr;
};
