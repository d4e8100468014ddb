// Relationships and affinities of a remedy, as the materia medica page lists them.

#include <ostream>
#include <string>

#include "analysis/BInterfaceSintomas.h"
#include "cli/Cli.h"
#include "model/BDrugAffinities.h"
#include "model/BMateriaMedica.h"
#include "model/BMedicamento.h"
#include "model/BRelationship.h"

namespace {

// The remedy named by its abbreviation or, for an equivalent, by its ID.
const BMedicamento& medicamentoArgumento(Contexto& c) {
    // The argument counts as an ID only when it is non-empty and made of digits alone. For
    // example, "123" is looked up as an ID and "Ars" as an abbreviation; an empty argument also
    // goes to the abbreviation lookup.
    const std::string texto = argumentoTexto(c, 0, "ABREVIATURA|ID");
    BMateriaMedica& materiaMedica = c.interface.obterMateriaMedica();
    const bool numero = !texto.empty() && texto.find_first_not_of("0123456789") == std::string::npos;
    if (numero) return medicamentoPorId(materiaMedica, argumentoInteiro(c, 0, "ID"));
    return *materiaMedica.medicamentoPorAbreviatura(texto);
}

int listarRelacoes(Contexto& c) {
    const BMedicamento& m = medicamentoArgumento(c);
    const auto relacoes = c.interface.obterMateriaMedica().lerRelacoes(m);
    // One group per kind, in the order of the page's lists; other kinds are shown nowhere.
    for (unsigned char tipo = BRelationship::kComplemento; tipo <= BRelationship::kAntidoto; ++tipo) {
        for (const BRelationship& r : relacoes) {
            if (r.getTipo() != tipo) continue;
            const std::string& abreviatura = r.getRelacionado()->getAbreviatura();
            // The third field is the relation's own text, unless that text is just the other
            // remedy's abbreviation; in that case the other remedy's Latin name is written
            // instead.
            escreverRegistro(c.saida, {BRelationship::nomeTipo(tipo), abreviatura,
                                       r.getTexto() != abreviatura ? r.getTexto() : r.getRelacionado()->getNomeLatino()});
        }
    }
    return 0;
}

int listarAfinidades(Contexto& c) {
    const BMedicamento& m = medicamentoArgumento(c);
    // One record per affinity, in the order lerAfinidades returns them, with the degree written as
    // a decimal number.
    for (const BDrugAffinities& a : c.interface.obterMateriaMedica().lerAfinidades(m))
        escreverRegistro(c.saida,
                         {a.getAfim()->getAbreviatura(), a.getAfim()->getNomeLatino(), std::to_string(a.getGrau())});
    return 0;
}

const RegistroComando kRelacoes{"relacoes", "ABREVIATURA|ID",
                                "as relações do medicamento, por tipo: tipo, abreviatura do outro medicamento e o "
                                "texto da relação (ou o nome latino do outro)",
                                listarRelacoes};
const RegistroComando kAfinidades{"afinidades", "ABREVIATURA|ID",
                                  "as afinidades do medicamento, na ordem do arquivo: abreviatura, nome latino, grau",
                                  listarAfinidades};

}  // namespace
