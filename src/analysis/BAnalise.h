#pragma once
// Base of the analyses (the repertorization and the comparative materia medica): both work on
// the materia medica for their whole life and on the repertory active when they were fetched.

class BMateriaMedica;
class BRepertorio;

class BAnalise {
public:
    explicit BAnalise(BMateriaMedica* materiaMedica) : materiaMedica_(materiaMedica) {}
    BAnalise(const BAnalise&) = delete;
    BAnalise& operator=(const BAnalise&) = delete;
    virtual ~BAnalise() = default;

    void definirRepertorio(BRepertorio* repertorio) { repertorio_ = repertorio; }
    BRepertorio* getRepertorio() const { return repertorio_; }
    BMateriaMedica* getMateriaMedica() const { return materiaMedica_; }

private:
    BMateriaMedica* materiaMedica_;
    BRepertorio* repertorio_ = nullptr;
};
