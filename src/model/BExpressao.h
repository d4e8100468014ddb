#pragma once
// A word or phrase that leads to symptoms of the repertory: a synonym (kind 1) or a clinical
// entity (kind 3), with a text in each language.

#include <string>
#include <utility>

class BExpressao {
public:
    static constexpr unsigned char kSinonimo = 1;
    static constexpr unsigned char kEntidadeClinica = 3;

    BExpressao() = default;
    BExpressao(const BExpressao&) = default;
    BExpressao& operator=(const BExpressao&) = default;
    virtual ~BExpressao() = default;

    int getId() const { return id_; }
    void setId(int id) { id_ = id; }
    const std::string& getTextoIngles() const { return textoIngles_; }
    void setTextoIngles(std::string texto) { textoIngles_ = std::move(texto); }
    const std::string& getTextoPortugues() const { return textoPortugues_; }
    void setTextoPortugues(std::string texto) { textoPortugues_ = std::move(texto); }
    // 1 synonym, 3 clinical entity; 2 (which no query selects) until set.
    unsigned char getTipo() const { return tipo_; }
    void setTipo(unsigned char tipo) { tipo_ = tipo; }

    // The Portuguese text when portugues is set, else the English one.
    const std::string& texto(bool portugues) const { return portugues ? textoPortugues_ : textoIngles_; }
    bool temTexto(bool portugues) const { return !texto(portugues).empty(); }

private:
    int id_ = 0;
    std::string textoIngles_;
    std::string textoPortugues_;
    unsigned char tipo_ = 2;
};
