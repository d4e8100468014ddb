/*
 * Answers synonym and clinical-entity queries over two sources: the repertory's expressions with
 * their symptom links, and the user's own synonyms with their links. Each query clears its output
 * first; the expression lists are then sorted by the chosen language's text with
 * compararSemAcento. User synonyms are added, removed and replaced per symptom. A text equal to an
 * existing synonym under compararMinusculas reuses it. User expressions left with no link are
 * dropped, unless a stored reference still names their ID.
 */
#include "model/BListaExpressoes.h"

#include <algorithm>
#include <limits>
#include <set>

#include "model/BExcecao.h"
#include "model/BSintoma.h"
#include "model/BTipoSintoma.h"
#include "model/Mensagens.h"
#include "model/Texto.h"

namespace {

// Ties keep the order in which they were collected.
void ordenar(std::list<const BExpressao*>& lista, bool portugues) {
    // std::list::sort is a stable merge sort.
    lista.sort([portugues](const BExpressao* a, const BExpressao* b) {
        return compararSemAcento(a->texto(portugues), b->texto(portugues)) < 0;
    });
}

bool ehSinonimoComTexto(const BExpressao& e, bool portugues) {
    return e.getTipo() == BExpressao::kSinonimo && e.temTexto(portugues);
}

// Chapters match by ID, not by address; a symptom without a chapter never matches.
bool doCapitulo(const BSintoma* sintoma, const BTipoSintoma& capitulo) {
    const BTipoSintoma* proprio = sintoma->tipoSintoma();
    return proprio != nullptr && proprio->getId() == capitulo.getId();
}

// Appends, once each, the synonyms with a text of the links whose symptom passes the test.
template <typename Teste>
void coletarSinonimos(std::list<const BExpressao*>& saida, std::set<const BExpressao*>& vistos,
                      const BListaExpressoes::ListaReferencias& referencias, bool portugues, Teste teste) {
    // The test runs first, then the synonym check, then the insert, so vistos only takes passing
    // expressions. Callers that share vistos list an expression once across both link lists.
    for (const auto& [expressao, sintoma] : referencias)
        if (teste(sintoma) && ehSinonimoComTexto(*expressao, portugues) && vistos.insert(expressao).second)
            saida.push_back(expressao);
}

}  // namespace

// Both lists are taken without removing repeats, so a repertory synonym and a user synonym with
// the same text both appear.
void BListaExpressoes::sinonimos(std::list<const BExpressao*>& saida, bool portugues) const {
    saida.clear();
    for (const auto& e : expressoes_)
        if (ehSinonimoComTexto(*e, portugues)) saida.push_back(e.get());
    for (const BExpressao& e : expressoesUsuario_)
        if (ehSinonimoComTexto(e, portugues)) saida.push_back(&e);
    ordenar(saida, portugues);
}

void BListaExpressoes::sinonimosSintoma(std::list<const BExpressao*>& saida, const BSintoma& sintoma,
                                        bool portugues) const {
    saida.clear();
    std::set<const BExpressao*> vistos;
    // Symptoms match by ID, so a link to another object with the same ID also counts.
    coletarSinonimos(saida, vistos, referencias_, portugues,
                     [&sintoma](const BSintoma* s) { return s->getId() == sintoma.getId(); });
    ordenar(saida, portugues);
}

void BListaExpressoes::sinonimosUsuarioSintoma(std::list<const BExpressao*>& saida, const BSintoma& sintoma,
                                               bool portugues) const {
    saida.clear();
    std::set<const BExpressao*> vistos;
    coletarSinonimos(saida, vistos, referenciasUsuario_, portugues,
                     [&sintoma](const BSintoma* s) { return s->getId() == sintoma.getId(); });
    ordenar(saida, portugues);
}

void BListaExpressoes::sinonimosTipo(std::list<const BExpressao*>& saida, const BTipoSintoma& capitulo,
                                     bool portugues) const {
    saida.clear();
    std::set<const BExpressao*> vistos;
    // One shared vistos, so an expression linked in both lists is listed once.
    const auto teste = [&capitulo](const BSintoma* s) { return doCapitulo(s, capitulo); };
    coletarSinonimos(saida, vistos, referencias_, portugues, teste);
    coletarSinonimos(saida, vistos, referenciasUsuario_, portugues, teste);
    ordenar(saida, portugues);
}

// Only repertory expressions are searched; user expressions are not looked at.
void BListaExpressoes::entidadesClinicas(std::list<const BExpressao*>& saida, bool portugues) const {
    saida.clear();
    for (const auto& e : expressoes_)
        if (e->getTipo() == BExpressao::kEntidadeClinica && e->temTexto(portugues)) saida.push_back(e.get());
    ordenar(saida, portugues);
}

bool BListaExpressoes::temEntidadesClinicas(bool portugues) const {
    return std::any_of(expressoes_.begin(), expressoes_.end(), [portugues](const auto& e) {
        return e->getTipo() == BExpressao::kEntidadeClinica && e->temTexto(portugues);
    });
}

void BListaExpressoes::sintomasExpressaoTipo(std::list<const BSintoma*>& saida, const BExpressao& expressao,
                                             const BTipoSintoma& capitulo) const {
    saida.clear();
    // Both link lists are searched, and expressions match by ID. A symptom linked twice appears
    // twice, in link order.
    for (const ListaReferencias* lista : {&referencias_, &referenciasUsuario_})
        for (const auto& [e, sintoma] : *lista)
            if (e->getId() == expressao.getId() && doCapitulo(sintoma, capitulo)) saida.push_back(sintoma);
}

void BListaExpressoes::sintomasDaExpressao(std::list<const BSintoma*>& saida, const BExpressao& expressao) const {
    saida.clear();
    // Only the repertory's links are searched.
    for (const auto& [e, sintoma] : referencias_)
        if (e->getId() == expressao.getId()) saida.push_back(sintoma);
}

const BExpressao* BListaExpressoes::expressao(int id) const {
    // Repertory IDs go through the ID table, user IDs through a linear scan. An ID found in both
    // resolves to the repertory expression.
    if (expressoes_.contemId(id)) return expressoes_.itemPorId(id);
    for (const BExpressao& e : expressoesUsuario_)
        if (e.getId() == id) return &e;
    throw BExcecaoValorInvalido(mensagem(msg::kNenhumObjetoComIndice, id));
}

BExpressao* BListaExpressoes::expressao(int id) {
    const auto& esta = *this;
    // The const lookup does the search; this overload only drops const from its answer.
    return const_cast<BExpressao*>(esta.expressao(id));
}

BExpressao* BListaExpressoes::adicionarSinonimoUsuario(const BSintoma& sintoma, const std::string& texto,
                                                       bool portugues) {
    std::string aparado = texto;
    aparar(aparado);
    // A text that is empty after aparar adds nothing and returns null.
    if (aparado.empty()) return nullptr;
    const auto igual = [&](const BExpressao& e) {
        return e.getTipo() == BExpressao::kSinonimo && e.temTexto(portugues) &&
               compararMinusculas(e.texto(portugues), aparado) == 0;
    };
    BExpressao* sinonimo = nullptr;
    // Repertory synonyms are searched before user ones, so a text present in both links to the
    // repertory expression.
    for (const auto& e : expressoes_)
        if (igual(*e)) {
            sinonimo = e.get();
            break;
        }
    if (sinonimo == nullptr) {
        auto achado = std::find_if(expressoesUsuario_.begin(), expressoesUsuario_.end(), igual);
        if (achado != expressoesUsuario_.end()) sinonimo = &*achado;
    }
    if (sinonimo == nullptr) {
        // The new ID is one past the largest of the repertory's ID table, the user expressions and
        // the stored user references. For example, maiorId 500, user IDs 501 and 503, and a stored
        // reference to 510 give 511.
        int maior = expressoes_.maiorId();
        for (const BExpressao& e : expressoesUsuario_) maior = std::max(maior, e.getId());
        for (const auto& [idExpressao, idSintoma] : referenciasUsuarioGuardadas_) maior = std::max(maior, idExpressao);
        // A stored ID at the int32 maximum leaves no ID for a new synonym.
        if (maior == std::numeric_limits<int>::max())
            throw BExcecaoValorInvalido(mensagem(msg::kRegistroInvalido, "expressoes_usuario.db"));
        BExpressao novo;
        novo.setId(maior + 1);
        // Only the chosen language's text is set. The other stays empty, so the synonym is not
        // listed in that language.
        if (portugues)
            novo.setTextoPortugues(aparado);
        else
            novo.setTextoIngles(aparado);
        novo.setTipo(BExpressao::kSinonimo);
        expressoesUsuario_.push_back(std::move(novo));
        sinonimo = &expressoesUsuario_.back();
    }
    // The link is added even when the same pair already exists. The synonym queries drop repeats
    // through vistos.
    referenciasUsuario_.emplace_back(sinonimo, &sintoma);
    return sinonimo;
}

void BListaExpressoes::removerSinonimosUsuario(const BSintoma& sintoma) {
    // Links match the symptom by address, unlike the queries, which match by ID.
    referenciasUsuario_.remove_if([&sintoma](const Referencia& r) { return r.second == &sintoma; });
    // Links are removed first, so usados counts only the links that remain.
    std::set<const BExpressao*> usados;
    for (const auto& r : referenciasUsuario_) usados.insert(r.first);
    std::set<int> guardados;
    for (const auto& [idExpressao, idSintoma] : referenciasUsuarioGuardadas_) guardados.insert(idExpressao);
    // An expression still linked from another symptom, or named by a stored reference, is kept.
    expressoesUsuario_.remove_if([&usados, &guardados](const BExpressao& e) {
        return usados.count(&e) == 0 && guardados.count(e.getId()) == 0;
    });
}

// Each text goes through aparar and empty results are dropped. Of texts equal under
// compararMinusculas, the first spelling is kept. For example, {"Dor", "", "Dor"} gives {"Dor"}.
// Each text is compared with every kept one.
std::vector<std::string> BListaExpressoes::normalizarTextos(const std::vector<std::string>& textos) {
    std::vector<std::string> mantidos;
    for (std::string texto : textos) {
        aparar(texto);
        if (texto.empty()) continue;
        const bool repetido = std::any_of(mantidos.begin(), mantidos.end(), [&texto](const std::string& m) {
            return compararMinusculas(m, texto) == 0;
        });
        if (!repetido) mantidos.push_back(std::move(texto));
    }
    return mantidos;
}

void BListaExpressoes::substituirSinonimosUsuario(const BSintoma& sintoma, const std::vector<std::string>& textos,
                                                  bool portugues) {
    // The texts are normalized before anything is removed. A user synonym linked only here and
    // absent from the stored references is dropped by the removal. If its text comes back, it is
    // made again under the next free ID.
    const std::vector<std::string> mantidos = normalizarTextos(textos);
    removerSinonimosUsuario(sintoma);
    for (const std::string& texto : mantidos) adicionarSinonimoUsuario(sintoma, texto, portugues);
}

void BListaExpressoes::esvaziar() {
    // Links are cleared before the expressions they point at.
    referencias_.clear();
    referenciasUsuario_.clear();
    referenciasUsuarioGuardadas_.clear();
    expressoesUsuario_.clear();
    // definirMaiorId(0) drops the ID table, and redimensionar(0) frees the block of repertory
    // expressions.
    expressoes_.definirMaiorId(0);
    expressoes_.redimensionar(0);
    recusaGravacaoUsuario_.clear();
}
