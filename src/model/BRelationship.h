#pragma once
// A relationship between two remedies, as read for one of them: the other remedy is a complement
// of it, follows it well, is inimical to it or is an antidote of it. A stored pair holds in both
// directions, so the same record is read for either remedy.

#include <string>
#include <string_view>

class BMedicamento;

class BRelationship {
public:
    // Kinds of relationship (the lowest byte of the stored kind).
    static constexpr unsigned char kComplemento = 1;
    static constexpr unsigned char kSegueBem = 2;
    static constexpr unsigned char kInimigo = 3;
    static constexpr unsigned char kAntidoto = 4;

    BRelationship(const BMedicamento* medicamento, const BMedicamento* relacionado, unsigned char tipo,
                  std::string texto);
    BRelationship(const BRelationship&) = default;
    BRelationship& operator=(const BRelationship&) = default;
    virtual ~BRelationship() = default;

    // The remedy whose relationships were read.
    const BMedicamento* getMedicamento() const { return medicamento_; }
    // The other remedy.
    const BMedicamento* getRelacionado() const { return relacionado_; }
    unsigned char getTipo() const { return tipo_; }
    // The stored display text, or the other remedy's abbreviation when none was stored.
    const std::string& getTexto() const { return texto_; }

    // By remedy, then by the other remedy (both by ID, so lists come out the same on every run),
    // then by kind, then by text.
    bool operator<(const BRelationship& outra) const;
    bool operator==(const BRelationship& outra) const;

    // The list caption of a kind ("Complementos", ...), Windows-1252; empty for other kinds.
    static std::string nomeTipo(unsigned char tipo);

private:
    const BMedicamento* medicamento_;
    const BMedicamento* relacionado_;
    unsigned char tipo_;
    std::string texto_;
};
