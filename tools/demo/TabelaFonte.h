#pragma once
// A ".tsv" source of the demo data: one record per line, a fixed number of fields separated by
// one TAB each, used as written. Empty lines and lines whose first character is '#' are skipped.
// The field readers check a field and throw BExcecaoValorInvalido naming the file and line.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "demo/FonteTexto.h"
#include "demo/RegraTexto.h"

struct LinhaTabela {
    int numero = 0;  // line number in the file, from 1
    std::vector<std::string> campos;  // Windows-1252
};

class TabelaFonte {
public:
    // A line with another number of fields than numeroCampos is an error.
    TabelaFonte(FonteTexto fonte, std::size_t numeroCampos);
    static TabelaFonte ler(const std::filesystem::path& pastaDados, const std::string& relativo,
                           std::size_t numeroCampos);

    const FonteTexto& fonte() const { return fonte_; }
    const std::string& nome() const { return fonte_.nome(); }
    const std::vector<LinhaTabela>& linhas() const { return linhas_; }

    [[noreturn]] void erro(const LinhaTabela& linha, const std::string& problema) const;

    // A decimal integer without sign or leading zeros, from minimo to maximo.
    std::int32_t inteiro(const LinhaTabela& linha, std::size_t campo, std::int32_t minimo, std::int32_t maximo) const;
    // The same for a part of a field.
    std::int32_t inteiroDe(const LinhaTabela& linha, const std::string& texto, std::int32_t minimo,
                           std::int32_t maximo) const;
    // A positive ID that the repertory files can hold.
    std::int32_t id(const LinhaTabela& linha, std::size_t campo) const;
    // A text that obeys the rules of its use (not empty).
    std::string texto(const LinhaTabela& linha, std::size_t campo, UsoTexto uso,
                      std::int32_t maximo = kTamanhoMaximoTexto) const;
    // As texto, but "-" stands for the empty text.
    std::string textoOuTraco(const LinhaTabela& linha, std::size_t campo, UsoTexto uso,
                             std::int32_t maximo = kTamanhoMaximoTexto) const;

private:
    FonteTexto fonte_;
    std::vector<LinhaTabela> linhas_;
};
