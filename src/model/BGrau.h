#pragma once
// A remedy listed in a symptom, with its grade.

class BSintoma;
class BMedicamento;

class BGrau {
public:
    BGrau(const BSintoma* sintoma, const BMedicamento* medicamento, int valor)
        : sintoma_(sintoma), medicamento_(medicamento), valor_(valor) {}
    virtual ~BGrau() = default;
    BGrau(const BGrau&) = default;
    BGrau& operator=(const BGrau&) = default;

    // Both throw BExcecaoViolacaoAcesso when the pointer is null.
    const BSintoma& getSintoma() const;
    const BMedicamento& getMedicamento() const;
    int getValor() const { return valor_; }

private:
    const BSintoma* sintoma_;
    const BMedicamento* medicamento_;
    int valor_;
};
