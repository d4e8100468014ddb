#pragma once
// A homeopathic remedy. An equivalent stands for another remedy (its root): its abbreviation,
// origin, grades, relationships and affinities are those of the root.

#include <cstdint>
#include <string>

#include "model/BPerfilMedicamento.h"

class BMedicamento {
public:
    BMedicamento() = default;
    BMedicamento(const BMedicamento&) = default;
    BMedicamento& operator=(const BMedicamento&) = default;
    virtual ~BMedicamento() = default;

    int getId() const { return id_; }
    void setId(int id) { id_ = id; }
    int idRaiz() const { return raiz()->id_; }
    const BMedicamento* raiz() const;
    bool ehEquivalente() const { return equivalente_ != nullptr; }
    const BMedicamento* getEquivalente() const { return equivalente_; }
    void setEquivalente(const BMedicamento* equivalente) { equivalente_ = equivalente; }

    // The root's abbreviation and origin; changing them on an equivalent throws BExcecaoViolacaoAcesso.
    const std::string& getAbreviatura() const { return raiz()->abreviatura_; }
    void setAbreviatura(const std::string& abreviatura);
    std::uint8_t getOrigem() const { return raiz()->origem_; }
    void setOrigem(std::uint8_t origem);

    const std::string& getNomeLatino() const { return nomeLatino_; }
    // Stores the name capitalised: first letter upper case, the rest lower case.
    void setNomeLatino(const std::string& nome);
    // An empty name of a root with a Latin name reads as the Latin name + " (Latin)" / " (Latim)".
    const std::string& getNomeIngles() const;
    const std::string& getNomePortugues() const;
    void setNomeIngles(const std::string& nome) { nomeIngles_ = nome; }
    void setNomePortugues(const std::string& nome) { nomePortugues_ = nome; }

    BPerfilMedicamento& getPerfil() { return perfil_; }
    const BPerfilMedicamento& getPerfil() const { return perfil_; }

private:
    int id_ = 0;
    std::string abreviatura_;
    std::string nomeLatino_;
    mutable std::string nomeIngles_;
    mutable std::string nomePortugues_;
    std::uint8_t origem_ = 0;
    BPerfilMedicamento perfil_;
    const BMedicamento* equivalente_ = nullptr;
};
