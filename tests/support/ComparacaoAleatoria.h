#pragma once
// A random repertory for comparisons of remedies, built to make the row order work hard: texts
// that differ only in case, accents or display markers, whole lines repeated under other IDs
// (rows that the row order finds equal), chapters of the same text, lines that continue others,
// a remedy's symptom graded twice. Beside it, the plain implementations the comparison and its
// reverse repertory page must agree with byte for byte: every grade merged by walking the rows
// from the front, the rows sorted stably with BMateriaMedicaComparada::antes, and the page
// composed whole in one string.

#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "analysis/BItemMateriaMedicaComparada.h"
#include "model/BMateriaMedica.h"
#include "model/BRepertorio.h"
#include "support/BaseDadosComparacao.h"

struct OpcoesComparacaoAleatoria {
    std::uint32_t semente = 1;
    int sintomas = 800;
    bool comNulo = false;        // some subrubric texts hold a NUL byte
    bool gradesLargos = false;   // some grades do not fit in a byte (200, -300)
};

// Remedies 1 to 6, and 7, an equivalent of 3 (grades by root).
class ComparacaoAleatoria {
public:
    explicit ComparacaoAleatoria(const OpcoesComparacaoAleatoria& opcoes);

    const BMedicamento* m(int id) const { return materiaMedica.medicamentoPorId(id); }

    using Graus = std::function<std::vector<BGrau>(const BMedicamento&)>;
    // The rows of merging, onto linhas, the grades of each remedy in the order graus gives them
    // (by default that of grausMedicamento), each by walking the rows from the front; then a
    // stable sort with antes.
    std::list<BItemMateriaMedicaComparada> linhasPlanas(const std::vector<const BMedicamento*>& medicamentos,
                                                        std::list<BItemMateriaMedicaComparada> linhas = {},
                                                        Graus graus = {}) const;
    // The reverse repertory page of those rows as one string, showing the chapters in mostrados.
    static std::string paginaPlana(const std::list<BItemMateriaMedicaComparada>& linhas,
                                   const std::vector<const BMedicamento*>& medicamentos,
                                   const std::vector<const BTipoSintoma*>& mostrados);

    BaseDadosComparacao base;
    BRepertorio repertorio;
    BMateriaMedica materiaMedica;
};
