// Commands on the synonyms and clinical entities of the active repertory, and the replacement of
// the doctor's synonyms of a symptom (what the synonym editor's OK does).

#include <list>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/BInterfaceSintomas.h"
#include "cli/Cli.h"
#include "model/BListaExpressoes.h"
#include "model/BRepertorio.h"
#include "model/Codificacao.h"
#include "model/Mensagens.h"
#include "model/Texto.h"

namespace {

// The display form of an expression text: first letter upper case, the rest lower case.
std::string exibicao(const BRepertorio& r, const BExpressao& e) {
    // Uses the repertory's current language flag, so the same expression shows in English or in
    // Portuguese depending on that flag.
    std::string texto = e.texto(r.getIdiomaPortugues());
    capitalizar(texto);
    return texto;
}

// An expression is the doctor's only when it is the very object held in the user list; an equal
// text elsewhere does not count. The list is scanned once for each expression written.
bool doMedico(const BRepertorio& r, const BExpressao* e) {
    for (const BExpressao& u : r.getExpressoes().getExpressoesUsuario())
        if (&u == e) return true;
    return false;
}

// One record per expression: id, display text, and "medico" for the doctor's own expressions
// (empty otherwise).
void escreverExpressoes(Contexto& c, const BRepertorio& r, const std::list<const BExpressao*>& lista) {
    for (const BExpressao* e : lista)
        escreverRegistro(c.saida, {std::to_string(e->getId()), exibicao(r, *e), doMedico(r, e) ? "medico" : ""});
}

void escreverSintomas(Contexto& c, const BRepertorio& r, const std::list<const BSintoma*>& sintomas) {
    for (const BSintoma* s : sintomas) escreverRegistro(c.saida, {std::to_string(s->getId()), r.textoSintoma(s)});
}

// Without an argument, lists every synonym. With a chapter id, lists only the synonyms linked to
// that chapter's symptoms.
int listarSinonimos(Contexto& c) {
    const BRepertorio& r = c.interface.repertorioAtivo();
    std::list<const BExpressao*> lista;
    if (c.argumentos.empty())
        r.sinonimos(lista);
    else
        r.sinonimosTipo(lista, capituloPorId(r, argumentoInteiro(c, 0, "CAPITULO")));
    escreverExpressoes(c, r, lista);
    return 0;
}

// A second argument restricts the output to one chapter. Without it, each chapter is queried in
// turn and its symptoms are written before moving to the next.
int sintomasDoSinonimo(Contexto& c) {
    const BRepertorio& r = c.interface.repertorioAtivo();
    const BExpressao& e = expressaoPorId(r, argumentoInteiro(c, 0, "ID"));
    std::list<const BSintoma*> sintomas;
    if (c.argumentos.size() > 1) {
        r.sintomasExpressaoTipo(sintomas, e, capituloPorId(r, argumentoInteiro(c, 1, "CAPITULO")));
        escreverSintomas(c, r, sintomas);
        return 0;
    }
    for (const auto& capitulo : r.getTiposSintomas()) {  // chapter by chapter, in chapter order
        r.sintomasExpressaoTipo(sintomas, e, *capitulo);
        escreverSintomas(c, r, sintomas);
    }
    return 0;
}

// Clinical entities use the same record layout as synonyms: id, display text, doctor flag.
int listarEntidades(Contexto& c) {
    const BRepertorio& r = c.interface.repertorioAtivo();
    std::list<const BExpressao*> lista;
    r.entidadesClinicas(lista);
    escreverExpressoes(c, r, lista);
    return 0;
}

// Writes the symptoms linked to the entity given by its id, as id and full text.
int sintomasDaEntidade(Contexto& c) {
    const BRepertorio& r = c.interface.repertorioAtivo();
    std::list<const BSintoma*> sintomas;
    r.sintomasDaExpressao(sintomas, expressaoPorId(r, argumentoInteiro(c, 0, "ID")));
    escreverSintomas(c, r, sintomas);
    return 0;
}

// The repertory's synonyms are written first, tagged "repertorio", then the doctor's, tagged
// "medico", each with its id and display text.
void escreverSinonimosSintoma(Contexto& c, const BRepertorio& r, const BSintoma& s) {
    std::list<const BExpressao*> lista;
    r.sinonimosSintoma(lista, s);
    for (const BExpressao* e : lista) escreverRegistro(c.saida, {"repertorio", std::to_string(e->getId()), exibicao(r, *e)});
    r.sinonimosUsuarioSintoma(lista, s);
    for (const BExpressao* e : lista) escreverRegistro(c.saida, {"medico", std::to_string(e->getId()), exibicao(r, *e)});
}

int sinonimosDoSintoma(Contexto& c) {
    const BRepertorio& r = c.interface.repertorioAtivo();
    escreverSinonimosSintoma(c, r, sintomaPorId(r, argumentoInteiro(c, 0, "ID")));
    return 0;
}

// Every argument after the symptom id is one synonym text. With no TEXTO the list handed to
// substituirSinonimosUsuario is empty.
int definirSinonimos(Contexto& c) {
    BRepertorio& r = c.interface.repertorioAtivo();
    const BSintoma& s = sintomaPorId(r, argumentoInteiro(c, 0, "ID"));
    std::vector<std::string> textos;
    for (std::size_t i = 1; i < c.argumentos.size(); ++i) {
        // As the synonym editor does: a character the doctor's files cannot hold is refused, not
        // stored as "?".
        std::string texto = argumentoTexto(c, i, "TEXTO");
        // A text is accepted only if converting it back from CP1252 gives exactly the argument
        // typed. A character the conversion cannot keep fails this check and stops the command
        // before anything is replaced.
        if (cp1252ParaUtf8(texto) != c.argumentos[i])
            throw ErroUso{cp1252ParaUtf8(mensagem(msg::kSinonimoCaractereInvalido, texto))};
        textos.push_back(std::move(texto));
    }
    r.substituirSinonimosUsuario(s, textos);
    // The synonyms are written after the replacement, so the output shows the stored result.
    escreverSinonimosSintoma(c, r, s);
    return 0;
}

const RegistroComando kSinonimos{"sinonimos", "[CAPITULO]",
                                 "os sinônimos (os ligados aos sintomas do capítulo): id, texto, e \"medico\" nos "
                                 "do médico",
                                 listarSinonimos};
const RegistroComando kSinonimo{"sinonimo", "ID [CAPITULO]",
                                "os sintomas do sinônimo (só os do capítulo), capítulo a capítulo: id, texto",
                                sintomasDoSinonimo};
const RegistroComando kEntidades{"entidades", "", "as entidades clínicas: id, texto", listarEntidades};
const RegistroComando kEntidade{"entidade", "ID", "os sintomas da entidade clínica: id, texto", sintomasDaEntidade};
const RegistroComando kSinonimosSintoma{"sinonimos-sintoma", "ID",
                                        "os sinônimos do sintoma: \"repertorio\" ou \"medico\", id, texto",
                                        sinonimosDoSintoma};
const RegistroComando kDefinirSinonimos{
    "definir-sinonimos", "ID [TEXTO...]",
    "substitui os sinônimos do médico do sintoma pelos textos dados e os grava; mostra os sinônimos do sintoma",
    definirSinonimos};

}  // namespace
