#pragma once
// One repertory in memory: its chapters, rubrics, subrubric levels and symptoms. The repertory
// owns every node and symptom through its lists; symptoms and rubrics point at nodes without
// owning them, and those pointers stay valid until the lists are emptied or the repertory dies.

#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/BGrau.h"
#include "model/BListaComID.h"
#include "model/BRubrica.h"
#include "model/BSintoma.h"
#include "model/BSubrubrica.h"
#include "model/BTipoSintoma.h"

class BMedicamento;

class BRepertorio {
public:
    BRepertorio() = default;
    BRepertorio(const BRepertorio&) = delete;
    BRepertorio& operator=(const BRepertorio&) = delete;
    virtual ~BRepertorio() = default;

    // The repertory's folder name; "Calvindo" until set.
    void setNome(std::string nome) { nome_ = std::move(nome); }
    const std::string& getNome() const { return nome_; }

    // This repertory's language; setting it also sets the process-wide language of texts.
    void setIdiomaPortugues(bool portugues);
    bool getIdiomaPortugues() const { return idiomaPortugues_; }

    // Number identifying the repertory in clinical records and saved analyses, from its name.
    int codigo() const;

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
    // The rubric-only lines (no subrubric level) of a chapter, in symptom order.
    std::vector<BSintoma*> sintomasRubricasCapitulo(const BTipoSintoma* tipoSintoma) const;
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
    // The symptom's remedies and grade values, as two parallel lists in grade-file order.
    void medicamentosSintoma(const BSintoma& sintoma, std::list<BMedicamento>& medicamentos,
                             std::list<int>& graus) const;
    // True when the symptom has no child line and no remedy.
    bool ehVazio(const BSintoma* sintoma) const;

    // Empties symptoms, chapters, rubrics and every subrubric level (before loading anew).
    void esvaziarEstrutura();

private:
    // Line order from the rubric down, by the text of the first differing node; a line and its
    // continuation compare equal.
    static bool compararLinhas(const BSintoma* a, const BSintoma* b);

    bool idiomaPortugues_ = false;
    std::string nome_ = "Calvindo";
    BListaComID<BSintoma> sintomas_;
    BListaComID<BTipoSintoma> tiposSintomas_;
    BListaComID<BRubrica> rubricas_;
    std::vector<std::unique_ptr<BListaComID<BSubrubrica>>> niveisSubrubricas_;
};
