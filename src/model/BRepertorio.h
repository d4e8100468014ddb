#pragma once
// One repertory in memory: its chapters, rubrics, subrubric levels and symptoms. The repertory
// owns every node and symptom through its lists; symptoms and rubrics point at nodes without
// owning them, and those pointers stay valid until the lists are emptied or the repertory dies.

#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "model/BArvoreTemas.h"
#include "model/BFiltroGraus.h"
#include "model/BFiltroModalidades.h"
#include "model/BFiltroSintomas.h"
#include "model/BGrau.h"
#include "model/BListaComID.h"
#include "model/BListaExpressoes.h"
#include "model/BRubrica.h"
#include "model/BSintoma.h"
#include "model/BSubrubrica.h"
#include "model/BTipoSintoma.h"

class BIndiceLinhas;
class BMedicamento;

class BRepertorio {
public:
    BRepertorio();
    BRepertorio(const BRepertorio&) = delete;
    BRepertorio& operator=(const BRepertorio&) = delete;
    virtual ~BRepertorio();

    // The repertory's folder name; "Calvindo" until set.
    void setNome(std::string nome) { nome_ = std::move(nome); }
    const std::string& getNome() const { return nome_; }

    // This repertory's language; setting it also sets the process-wide language of texts.
    void setIdiomaPortugues(bool portugues);
    bool getIdiomaPortugues() const { return idiomaPortugues_; }

    // Number identifying the repertory in clinical records and saved analyses, from its name.
    int codigo() const;

    // A number that moves on whenever this repertory's lines or texts may have changed: it is made,
    // emptied, loaded or its language set, or any node ID or text or line is set in place. Node and
    // line changes count process-wide (BNoSintoma::alteracoes), so a change to another repertory
    // moves it too; two states of repertories never share one number. What is built from the
    // lines and texts (a search index) is current while the number and the list sizes stay.
    std::uint64_t geracao() const { return BNoSintoma::alteracoes(); }

    // Number of levels of a line: the rubric level plus every subrubric level.
    int numeroNiveis() const { return static_cast<int>(niveisSubrubricas_.size()) + 1; }

    // Subrubrics of level nivel; a level the repertory does not have throws BExcecaoValorInvalido.
    BListaComID<BSubrubrica>& subrubricas(int nivel);
    const BListaComID<BSubrubrica>& subrubricas(int nivel) const;
    // Subrubrics of level nivel, adding empty levels until it exists (for the loader).
    BListaComID<BSubrubrica>& subrubricasNivel(int nivel);

    // Lookups by ID; an absent ID throws BExcecaoValorInvalido.
    BSubrubrica* subrubricaPorId(int id, int nivel) const;
    BSintoma* sintomaPorId(int id) const { return sintomas_.itemPorId(id); }
    BTipoSintoma* tipoSintomaPorId(int id) const { return tiposSintomas_.itemPorId(id); }
    BRubrica* rubricaPorId(int id) const { return rubricas_.itemPorId(id); }

    // The first symptom of which sintoma is a child (one level more, same line above), or null.
    BSintoma* sintomaPai(const BSintoma* sintoma) const;
    // The children of sintoma, in symptom order.
    std::vector<BSintoma*> sintomasFilhos(const BSintoma* sintoma) const;
    // Both answer from an index of the lines (BIndiceLinhas), built on first use and again after
    // any change that moves geracao(), the list sizes or the language of texts.
    // Builds that index now when it is not current, so that the first look-up need not wait.
    void indexarLinhas() const;
    // The rubric-only lines (no subrubric level) of a chapter, in symptom order.
    std::vector<BSintoma*> sintomasRubricasCapitulo(const BTipoSintoma* tipoSintoma) const;
    // The same for every chapter at once, in one pass over the symptoms: entry i holds the lines of
    // the chapter at position i of the chapter list.
    std::vector<std::vector<BSintoma*>> sintomasRubricasCapitulos() const;
    // True when any symptom carries a modality flag.
    bool temModalidades() const;
    // "[chapter] RUBRIC, sub, ..." with the chapter in this repertory's own language.
    std::string textoSintoma(const BSintoma* sintoma) const;

    // Chapter order: by text, ignoring case and accents.
    static bool compararTiposSintomas(const BTipoSintoma* a, const BTipoSintoma* b);
    // Symptom order: by chapter text, then node by node down the line by text. A line and a
    // line that continues it compare equal, so a stable sort keeps their order.
    static bool compararSintomas(const BSintoma* a, const BSintoma* b);

    // The lists a loader fills.
    BListaComID<BSintoma>& getSintomas() { return sintomas_; }
    const BListaComID<BSintoma>& getSintomas() const { return sintomas_; }
    BListaComID<BTipoSintoma>& getTiposSintomas() { return tiposSintomas_; }
    const BListaComID<BTipoSintoma>& getTiposSintomas() const { return tiposSintomas_; }
    BListaComID<BRubrica>& getRubricas() { return rubricas_; }
    const BListaComID<BRubrica>& getRubricas() const { return rubricas_; }

    // Loads the repertory through the current symptom database, then sorts the chapters.
    void carregar();

    // The symptom's grades: higher grade first, equal grades by remedy abbreviation.
    std::vector<BGrau> grausSintoma(const BSintoma& sintoma, const BListaComID<BMedicamento>& medicamentos) const;
    // The remedy's grades in this repertory: higher grade first, equal grades in symptom-line order.
    std::vector<BGrau> grausMedicamento(const BMedicamento& medicamento) const;
    // How many grades grausMedicamento gives, without putting them in order.
    std::size_t numeroGrausMedicamento(const BMedicamento& medicamento) const;
    // The symptom's remedies and grade values, as two parallel lists in grade-file order.
    void medicamentosSintoma(const BSintoma& sintoma, std::list<BMedicamento>& medicamentos,
                             std::list<int>& graus) const;
    // True when the symptom has no child line and no remedy.
    bool ehVazio(const BSintoma* sintoma) const;

    // The three filters of the lists that show this repertory's symptoms; all on from the start,
    // kept across loads. The chapter filters know this repertory's chapters.
    BFiltroGraus& getFiltroGraus() { return filtroGraus_; }
    BFiltroModalidades& getFiltroModalidades() { return filtroModalidades_; }
    BFiltroSintomas& getFiltroSintomas() { return filtroSintomas_; }
    const BFiltroGraus& getFiltroGraus() const { return filtroGraus_; }
    const BFiltroModalidades& getFiltroModalidades() const { return filtroModalidades_; }
    const BFiltroSintomas& getFiltroSintomas() const { return filtroSintomas_; }
    // Grade filter of the reverse repertory: hides a grade whose symptom (ID > 0, in the symptom
    // list, with its rubric in the rubric list) lies in a chapter switched off; also hides a grade
    // whose symptom is not such a line of this repertory. Nothing is hidden while the filter is off.
    bool ocultaGrau(const BGrau& grau) const;
    // Chapter filter of the word search: hides a symptom whose chapter is switched off.
    bool ocultaSintoma(const BSintoma& sintoma) const;
    // Modality filter: shows only grades whose symptom (of this repertory) carries the flag of a
    // selected group; hides every grade while the filter is off or no group is selected.
    bool ocultaModalidade(const BGrau& grau) const;

    // Empties symptoms, chapters, rubrics, every subrubric level, the synonyms and the theme
    // tree (before loading anew).
    void esvaziarEstrutura();

    // The theme tree, read at every load; a theme's symptoms are read when asked for.
    BArvoreTemas& getArvoreTemas() { return arvoreTemas_; }
    const BArvoreTemas& getArvoreTemas() const { return arvoreTemas_; }
    // The theme of that ID (pre-order search), or end.
    BArvoreTemas::const_iterator encontrarTema(int id) const { return arvoreTemas_.encontrarTema(id); }
    BArvoreTemas::iterator encontrarTema(int id) { return arvoreTemas_.encontrarTema(id); }
    int numeroTemas() const { return arvoreTemas_.numeroTemas(); }
    // True when the tree holds more than its root.
    bool temTemas() const { return numeroTemas() > 1; }
    // Replaces the theme's symptom IDs by those paired with it, in file order, the pairs of a
    // theme merged into it included; a symptom reached through two of its IDs is listed once.
    void carregarSintomasTema(BTema& tema) const;
    // IDs of the themes of a symptom (file order, a merged theme as the sibling that stands for
    // it) and of a remedy (ascending, each once). The IDs are not checked against the tree.
    void temasSintoma(std::vector<int>& ids, const BSintoma& sintoma) const;
    void temasMedicamento(std::vector<int>& ids, const BMedicamento& medicamento) const;
    // The see-also lines of a symptom that have a child line or a remedy, in symptom order; an
    // ID the repertory lacks throws BExcecaoValorInvalido.
    std::vector<BSintoma*> sintomasConsultarTambem(const BSintoma& sintoma) const;

    // Synonyms and clinical entities in this repertory's language (BListaExpressoes tells what
    // each query gives).
    BListaExpressoes& getExpressoes() { return expressoes_; }
    const BListaExpressoes& getExpressoes() const { return expressoes_; }
    void sinonimos(std::list<const BExpressao*>& saida) const { expressoes_.sinonimos(saida, idiomaPortugues_); }
    void sinonimosSintoma(std::list<const BExpressao*>& saida, const BSintoma& sintoma) const {
        expressoes_.sinonimosSintoma(saida, sintoma, idiomaPortugues_);
    }
    void sinonimosUsuarioSintoma(std::list<const BExpressao*>& saida, const BSintoma& sintoma) const {
        expressoes_.sinonimosUsuarioSintoma(saida, sintoma, idiomaPortugues_);
    }
    void sinonimosTipo(std::list<const BExpressao*>& saida, const BTipoSintoma& capitulo) const {
        expressoes_.sinonimosTipo(saida, capitulo, idiomaPortugues_);
    }
    void entidadesClinicas(std::list<const BExpressao*>& saida) const {
        expressoes_.entidadesClinicas(saida, idiomaPortugues_);
    }
    bool temEntidadesClinicas() const { return expressoes_.temEntidadesClinicas(idiomaPortugues_); }
    void sintomasExpressaoTipo(std::list<const BSintoma*>& saida, const BExpressao& expressao,
                               const BTipoSintoma& capitulo) const {
        expressoes_.sintomasExpressaoTipo(saida, expressao, capitulo);
    }
    void sintomasDaExpressao(std::list<const BSintoma*>& saida, const BExpressao& expressao) const {
        expressoes_.sintomasDaExpressao(saida, expressao);
    }
    const BExpressao* expressao(int id) const { return expressoes_.expressao(id); }
    BExpressao* adicionarSinonimoUsuario(const BSintoma& sintoma, const std::string& texto) {
        return expressoes_.adicionarSinonimoUsuario(sintoma, texto, idiomaPortugues_);
    }
    void removerSinonimosUsuario(const BSintoma& sintoma) { expressoes_.removerSinonimosUsuario(sintoma); }
    // What the synonym editor's OK does: the doctor's synonyms of the symptom become textos
    // (trimmed, empty and repeated texts left out), then both of the doctor's files are written.
    // A write that fails throws BExcecaoES; the edit stays in memory and the files as they were.
    // When one of the doctor's files could not be read at loading, BExcecaoES is thrown first and
    // nothing changes.
    void substituirSinonimosUsuario(const BSintoma& sintoma, const std::vector<std::string>& textos);
    // Writes the doctor's synonyms to this repertory's folder (it must be the one loaded last).
    void gravarExpressoesUsuario() const;

private:
    // True when the symptom's ID is above 0 and in the symptom list.
    bool ehLinhaDesteRepertorio(const BSintoma& sintoma) const;
    // Line order from the rubric down, by the text of the first differing node; a line and its
    // continuation compare equal.
    static bool compararLinhas(const BSintoma* a, const BSintoma* b);
    // The same, with each line's level count already counted.
    static bool compararLinhas(const BSintoma* a, int niveisA, const BSintoma* b, int niveisB);
    // Runs f with the line index as the lines are now, building it when it is not current.
    template <typename F>
    auto comIndiceLinhas(F f) const;

    bool idiomaPortugues_ = false;
    std::string nome_ = "Calvindo";
    BListaComID<BSintoma> sintomas_;
    BListaComID<BTipoSintoma> tiposSintomas_;
    BListaComID<BRubrica> rubricas_;
    std::vector<std::unique_ptr<BListaComID<BSubrubrica>>> niveisSubrubricas_;
    BListaExpressoes expressoes_;
    BFiltroGraus filtroGraus_{tiposSintomas_};
    BFiltroModalidades filtroModalidades_{true};
    BFiltroSintomas filtroSintomas_{tiposSintomas_};
    BArvoreTemas arvoreTemas_;
    mutable std::mutex mutexIndiceLinhas_;
    mutable std::unique_ptr<BIndiceLinhas> indiceLinhas_;
};
