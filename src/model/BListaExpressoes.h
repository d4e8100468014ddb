#pragma once
// The expressions of a repertory: those shipped with it ("expressoes", with their symptom links
// "referencias") and the synonyms the doctor attached to symptoms ("expressoesUsuario", with
// "referenciasUsuario"). Links point into either expression store and at symptoms of the same
// repertory, owning neither. The queries fill an output list that they empty first; "sorted"
// means ascending by the text of the language, ignoring case and accents, stable.

#include <list>
#include <string>
#include <utility>
#include <vector>

#include "model/BExpressao.h"
#include "model/BListaComID.h"

class BSintoma;
class BTipoSintoma;

class BListaExpressoes {
public:
    using Referencia = std::pair<const BExpressao*, const BSintoma*>;
    using ListaReferencias = std::list<Referencia>;

    BListaExpressoes() = default;
    BListaExpressoes(const BListaExpressoes&) = delete;
    BListaExpressoes& operator=(const BListaExpressoes&) = delete;
    virtual ~BListaExpressoes() = default;

    // Every synonym with a text in the language, the repertory's then the doctor's; sorted.
    void sinonimos(std::list<const BExpressao*>& saida, bool portugues) const;
    // The repertory's synonyms linked to the symptom (by ID), each once; sorted.
    void sinonimosSintoma(std::list<const BExpressao*>& saida, const BSintoma& sintoma, bool portugues) const;
    // The doctor's links of the symptom (by ID), each synonym once; sorted.
    void sinonimosUsuarioSintoma(std::list<const BExpressao*>& saida, const BSintoma& sintoma, bool portugues) const;
    // The synonyms linked, by either store, to any symptom of the chapter, each once; sorted.
    void sinonimosTipo(std::list<const BExpressao*>& saida, const BTipoSintoma& capitulo, bool portugues) const;
    // The repertory's clinical entities with a text in the language; sorted.
    void entidadesClinicas(std::list<const BExpressao*>& saida, bool portugues) const;
    // The symptoms of the chapter linked to any expression with that expression's ID: the
    // repertory's links, then the doctor's, in list order; repeats kept.
    void sintomasExpressaoTipo(std::list<const BSintoma*>& saida, const BExpressao& expressao,
                               const BTipoSintoma& capitulo) const;
    // The symptoms linked to any expression with that expression's ID by the repertory's links.
    void sintomasDaExpressao(std::list<const BSintoma*>& saida, const BExpressao& expressao) const;

    // The repertory's expression of that ID, else the first of the doctor's; an ID that neither
    // holds throws BExcecaoValorInvalido "Nenhum objeto encontrado na lista com o índice %d.".
    const BExpressao* expressao(int id) const;
    BExpressao* expressao(int id);

    // Links the symptom to the synonym of that text (blanks and tabs trimmed): the first
    // repertory synonym, else the first of the doctor's, with an equal text ignoring case, else a
    // new synonym of the doctor's with the next free ID (above every ID of the repertory's
    // expressions, of the doctor's and of the links kept aside). Returns the synonym; an empty
    // text adds nothing and returns null.
    BExpressao* adicionarSinonimoUsuario(const BSintoma& sintoma, const std::string& texto, bool portugues);
    // Drops the doctor's links of this symptom (this object), then the doctor's synonyms that no
    // link of the doctor's uses any more (a link kept aside counts as a use).
    void removerSinonimosUsuario(const BSintoma& sintoma);
    // The doctor's synonyms of the symptom become textos, in order: removerSinonimosUsuario,
    // then adicionarSinonimoUsuario for each text that normalizarTextos keeps.
    void substituirSinonimosUsuario(const BSintoma& sintoma, const std::vector<std::string>& textos,
                                    bool portugues);
    // Texts as the synonym editor keeps them: trimmed of blanks and tabs, empty ones and those
    // equal ignoring case to an earlier one left out.
    static std::vector<std::string> normalizarTextos(const std::vector<std::string>& textos);

    // True when entidadesClinicas would yield at least one entity.
    bool temEntidadesClinicas(bool portugues) const;

    // Empties all four stores and the links kept aside, and lifts the refusal below.
    void esvaziar();

    // The doctor's links, as (expression ID, symptom ID), that reach nothing in the repertory as
    // loaded: a symptom it no longer has, or a synonym neither store holds. They show nowhere and
    // count nowhere, and are written back as they were with the doctor's links.
    std::vector<std::pair<int, int>>& getReferenciasUsuarioGuardadas() { return referenciasUsuarioGuardadas_; }
    const std::vector<std::pair<int, int>>& getReferenciasUsuarioGuardadas() const {
        return referenciasUsuarioGuardadas_;
    }

    // The loader refuses every later save of the doctor's synonyms with this message (one of the
    // doctor's files could not be read, so a save would drop what it holds); empty when saving is
    // allowed.
    void recusarGravacaoUsuario(std::string mensagem) { recusaGravacaoUsuario_ = std::move(mensagem); }
    const std::string& recusaGravacaoUsuario() const { return recusaGravacaoUsuario_; }

    // The stores, for the loader and the writer.
    BListaComID<BExpressao>& getExpressoes() { return expressoes_; }
    const BListaComID<BExpressao>& getExpressoes() const { return expressoes_; }
    ListaReferencias& getReferencias() { return referencias_; }
    const ListaReferencias& getReferencias() const { return referencias_; }
    std::list<BExpressao>& getExpressoesUsuario() { return expressoesUsuario_; }
    const std::list<BExpressao>& getExpressoesUsuario() const { return expressoesUsuario_; }
    ListaReferencias& getReferenciasUsuario() { return referenciasUsuario_; }
    const ListaReferencias& getReferenciasUsuario() const { return referenciasUsuario_; }

private:
    BListaComID<BExpressao> expressoes_;
    ListaReferencias referencias_;
    std::list<BExpressao> expressoesUsuario_;
    ListaReferencias referenciasUsuario_;
    std::vector<std::pair<int, int>> referenciasUsuarioGuardadas_;
    std::string recusaGravacaoUsuario_;
};
