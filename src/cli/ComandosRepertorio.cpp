// Commands on the repertories, their chapters and symptoms, and the remedies.

#include <ostream>
#include <string>
#include <vector>

#include "analysis/BInterfaceSintomas.h"
#include "cli/Cli.h"
#include "model/BGrau.h"
#include "model/BMedicamento.h"
#include "model/BRepertorio.h"
#include "model/Texto.h"

namespace {

// Lists the repertories by index. A name that repertorio() does not resolve gets code 0.
int listarRepertorios(Contexto& c) {
    for (int i = 0; i < c.interface.numeroRepertorios(); ++i) {
        const std::string& nome = c.interface.nomeRepertorio(i);
        const BRepertorio* r = c.interface.repertorio(nome);
        // temRepertorioAtivo is checked first, so repertorioAtivo is not called when no repertory
        // is active. The active one is found by address, not by name.
        const bool ativo = c.interface.temRepertorioAtivo() && &c.interface.repertorioAtivo() == r;
        escreverRegistro(c.saida, {nome, std::to_string(r ? r->codigo() : 0), ativo ? "ativo" : ""});
    }
    return 0;
}

// One record per chapter in repertory order: id, then the English and Portuguese display names.
int listarCapitulos(Contexto& c) {
    const BRepertorio& r = c.interface.repertorioAtivo();
    for (const auto& capitulo : r.getTiposSintomas())
        escreverRegistro(c.saida, {std::to_string(capitulo->getId()), nomeExibicao(capitulo->getTextoIngles()),
                                   nomeExibicao(capitulo->getTextoPortugues())});
    return 0;
}

// The symptom's full text in one language, without changing the repertory's language for good.
std::string textoNoIdioma(BRepertorio& r, const BSintoma* s, bool portugues) {
    const bool antes = r.getIdiomaPortugues();
    r.setIdiomaPortugues(portugues);
    std::string texto = r.textoSintoma(s);
    r.setIdiomaPortugues(antes);
    return texto;
}

int mostrarSintoma(Contexto& c) {
    const int id = argumentoInteiro(c, 0, "ID");
    BRepertorio& r = c.interface.repertorioAtivo();
    const BSintoma* s = &sintomaPorId(r, id);
    // The first record is the id, the English text (false) and then the Portuguese text (true).
    // One record per degree follows, in the order grausSintoma returns them.
    escreverRegistro(c.saida, {std::to_string(id), textoNoIdioma(r, s, false), textoNoIdioma(r, s, true)});
    for (const BGrau& g : c.interface.grausSintoma(*s))
        escreverRegistro(c.saida, {g.getMedicamento().getAbreviatura(), std::to_string(g.getValor()),
                                   g.getMedicamento().getNomeLatino()});
    return 0;
}

// Writes key/value records: the names, the origin as a number, one "equivalente" per remedy, the
// symptom count and one "perfil" record per profile section.
int mostrarMedicamento(Contexto& c) {
    const std::string abreviatura = argumentoTexto(c, 0, "ABREVIATURA");
    const BMedicamento* m = c.interface.obterMateriaMedica().medicamentoPorAbreviatura(abreviatura);
    const BRepertorio& r = c.interface.repertorioAtivo();
    escreverRegistro(c.saida, {"abreviatura", m->getAbreviatura()});
    escreverRegistro(c.saida, {"latim", m->getNomeLatino()});
    escreverRegistro(c.saida, {"ingles", m->getNomeIngles()});
    escreverRegistro(c.saida, {"portugues", m->getNomePortugues()});
    escreverRegistro(c.saida, {"origem", std::to_string(m->getOrigem())});
    // Equivalents are found by scanning every remedy for one whose getEquivalente points at this
    // same object. The lambda gathers copies into a vector.
    for (const BMedicamento& outro : [&] {
             std::vector<BMedicamento> equivalentes;
             const auto& lista = c.interface.obterMateriaMedica().getMedicamentos();
             for (const auto& e : lista)
                 if (e->getEquivalente() == m) equivalentes.push_back(*e);
             return equivalentes;
         }())
        escreverRegistro(c.saida, {"equivalente", outro.getNomeLatino()});
    // Counts the remedy's degrees in the active repertory only, so switching repertory can change
    // this number.
    escreverRegistro(c.saida, {"sintomas", std::to_string(r.numeroGrausMedicamento(*m))});
    for (const auto& [secao, texto] : m->getPerfil().secoes()) escreverRegistro(c.saida, {"perfil", secao, texto});
    return 0;
}

const RegistroComando kRepertorios{"repertorios", "", "os repertórios: nome, código, e \"ativo\" no ativo",
                                   listarRepertorios};
const RegistroComando kCapitulos{"capitulos", "", "os capítulos do repertório ativo: id, inglês, português",
                                 listarCapitulos};
const RegistroComando kSintoma{"sintoma", "ID",
                               "o sintoma (id, texto em inglês, em português) e seus medicamentos "
                               "(abreviatura, grau, nome latino), maior grau primeiro",
                               mostrarSintoma};
const RegistroComando kMedicamento{"medicamento", "ABREVIATURA",
                                   "nomes, origem, equivalentes, número de sintomas no repertório ativo e perfil",
                                   mostrarMedicamento};

}  // namespace
