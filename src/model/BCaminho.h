#pragma once
// Path helper: splits a path into folder, file name and extension, and joins paths.
// Splitting accepts both '\' and '/'; composition uses '/'.

#include <string>

class BCaminho {
public:
    BCaminho() = default;
    explicit BCaminho(const std::string& caminho) { definir(caminho); }
    virtual ~BCaminho() = default;

    // Trims blanks and tabs at both ends, then splits.
    void definir(const std::string& caminho);

    const std::string& getCaminho() const { return caminho_; }
    // Drive (a letter and a colon, when given) followed by the directory with its trailing separator.
    const std::string& getPasta() const { return pasta_; }
    const std::string& getNomeArquivo() const { return nomeArquivo_; }
    const std::string& getExtensao() const { return extensao_; }
    const std::string& getNomeComExtensao() const { return nomeComExtensao_; }

private:
    std::string caminho_;
    std::string unidade_;
    std::string diretorio_;
    std::string nomeArquivo_;
    std::string extensao_;
    std::string pasta_;
    std::string nomeComExtensao_;
};

// left + '/' + right; no separator is added when left already ends with one (or is empty).
std::string juntarCaminho(const std::string& esquerda, const std::string& direita);
