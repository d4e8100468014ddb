/*
 * Splits a trimmed path into drive, folder, file name and extension, and joins two paths with '/'.
 */
#include "model/BCaminho.h"

#include "model/Texto.h"

void BCaminho::definir(const std::string& caminho) {
    caminho_ = caminho;
    aparar(caminho_);
    std::string resto = caminho_;
    unidade_.clear();
    // Only a letter and a colon count as a drive; "C:\dir\a.txt" gives "C:", "\dir\", "a" and
    // ".txt".
    if (resto.size() >= 2 && resto[1] == ':' &&
        ((resto[0] >= 'A' && resto[0] <= 'Z') || (resto[0] >= 'a' && resto[0] <= 'z'))) {
        unidade_ = resto.substr(0, 2);
        resto.erase(0, 2);
    }
    const std::size_t barra = resto.find_last_of("\\/");
    diretorio_ = barra == std::string::npos ? std::string() : resto.substr(0, barra + 1);
    const std::string nome = barra == std::string::npos ? resto : resto.substr(barra + 1);
    // The last dot splits, so "a.tar.gz" gives "a.tar" and ".gz"; without a dot the extension is
    // empty.
    const std::size_t ponto = nome.find_last_of('.');
    nomeArquivo_ = ponto == std::string::npos ? nome : nome.substr(0, ponto);
    extensao_ = ponto == std::string::npos ? std::string() : nome.substr(ponto);
    pasta_ = unidade_ + diretorio_;
    nomeComExtensao_ = nomeArquivo_ + extensao_;
}

std::string juntarCaminho(const std::string& esquerda, const std::string& direita) {
    if (esquerda.empty() || esquerda.back() == '/' || esquerda.back() == '\\') return esquerda + direita;
    return esquerda + "/" + direita;
}
