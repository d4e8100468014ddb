/*
 * Builds repertory nodes in memory and adds them to the lists of a BRepertorio held by reference.
 * Chapters, rubrics and subrubrics are made with an ID and their English and Portuguese texts. A
 * symptom links a rubric and one subrubric per level, and its unused levels are padded with each
 * level's end-of-line entry (ID 1). montarRepertorioExemplo works in dependency order: chapters,
 * then rubrics pointing at them, then subrubric levels each opened with its end-of-line entry,
 * then symptoms.
 */
#include "support/RepertorioExemplo.h"

#include <memory>
#include <utility>

namespace {

// Shared by the three node kinds, so each type must provide setId and both text setters. The
// strings are taken by value and moved in.
template <typename No>
std::unique_ptr<No> novoNo(int id, std::string ingles, std::string portugues) {
    auto no = std::make_unique<No>();
    no->setId(id);
    no->setTextoIngles(std::move(ingles));
    no->setTextoPortugues(std::move(portugues));
    return no;
}

}  // namespace

BTipoSintoma* RepertorioExemplo::capitulo(int id, std::string ingles, std::string portugues) {
    // adicionar receives the owning pointer and returns a raw pointer to the stored node. Later
    // calls pass that pointer as a parent.
    return repertorio_.getTiposSintomas().adicionar(
        novoNo<BTipoSintoma>(id, std::move(ingles), std::move(portugues)));
}

BRubrica* RepertorioExemplo::rubrica(int id, BTipoSintoma* capitulo, std::string ingles, std::string portugues) {
    auto rubrica = novoNo<BRubrica>(id, std::move(ingles), std::move(portugues));
    // The chapter link is set while the local unique_ptr still owns the rubric, before it is moved
    // into the list.
    rubrica->setTipoSintoma(capitulo);
    return repertorio_.getRubricas().adicionar(std::move(rubrica));
}

BSubrubrica* RepertorioExemplo::subrubrica(int nivel, int id, std::string ingles, std::string portugues) {
    return repertorio_.subrubricasNivel(nivel).adicionar(
        novoNo<BSubrubrica>(id, std::move(ingles), std::move(portugues)));
}

BSubrubrica* RepertorioExemplo::fimDeLinha(int nivel) {
    auto& lista = repertorio_.subrubricasNivel(nivel);
    // ID 1 is looked up first, so repeated calls share one node instead of adding ID 1 twice. This
    // includes the calls sintoma makes for every padded level.
    if (lista.contemId(1)) return lista.itemPorId(1);
    return subrubrica(nivel, 1, "", "");
}

BSintoma* RepertorioExemplo::sintoma(int id, BRubrica* rubrica, const std::vector<const BSubrubrica*>& subrubricas) {
    auto sintoma = std::make_unique<BSintoma>();
    sintoma->setId(id);
    sintoma->setRubrica(rubrica);
    int nivel = 0;
    // The given subrubrics fill levels 0, 1, ... in order, and nivel ends at their count.
    for (const BSubrubrica* sub : subrubricas) sintoma->setSubrubrica(sub, nivel++);
    // Padding runs from the first unused level up to numeroNiveis() - 2. With numeroNiveis() at 3,
    // a symptom given only {noite} gets the end-of-line entry at level 1, and one given no
    // subrubrics gets it at levels 0 and 1.
    for (; nivel < repertorio_.numeroNiveis() - 1; ++nivel) sintoma->setSubrubrica(fimDeLinha(nivel), nivel);
    return repertorio_.getSintomas().adicionar(std::move(sintoma));
}

void montarRepertorioExemplo(BRepertorio& repertorio) {
    using namespace exemplo;
    RepertorioExemplo r(repertorio);

    BTipoSintoma* mente = r.capitulo(kMente, "Mind", "Mente");
    // The literal is split after the hex escape because a following "a" would otherwise be read as
    // part of the escape. In manh\xE3 the escape ends the string, so no split is needed.
    BTipoSintoma* cabeca = r.capitulo(kCabeca, "Head", "Cabe\xE7" "a");
    BTipoSintoma* olho = r.capitulo(kOlho, "Eye", "Olho");

    BRubrica* medo = r.rubrica(kMedo, mente, "Fear", "Medo");
    BRubrica* ansiedade = r.rubrica(kAnsiedade, mente, "Anxiety", "Ansiedade");
    BRubrica* dor = r.rubrica(kDor, cabeca, "Pain", "Dor");
    BRubrica* lacrimejamento = r.rubrica(kLacrimejamento, olho, "Lachrymation", "Lacrimejamento");

    // Level 0's end-of-line entry is made before noite, manha and testa so that its list, like the
    // level files, starts with ID 1.
    r.fimDeLinha(0);
    const BSubrubrica* noite = r.subrubrica(0, kNoite, "night", "noite");
    const BSubrubrica* manha = r.subrubrica(0, kManha, "morning", "manh\xE3");
    const BSubrubrica* testa = r.subrubrica(0, kTesta, "{*}forehead", "{*}testa");
    // Likewise for level 1, ahead of meia-noite and ao acordar.
    r.fimDeLinha(1);
    const BSubrubrica* meiaNoite = r.subrubrica(1, kMeiaNoite, "midnight", "meia-noite");
    const BSubrubrica* aoAcordar = r.subrubrica(1, kAoAcordar, "on waking", "ao acordar");

    // Symptoms are added in ID order. Those with fewer subrubrics than levels are padded with the
    // end-of-line entries made above, which fimDeLinha finds again instead of creating new ones.
    r.sintoma(kSintomaMedo, medo);
    r.sintoma(kSintomaAnsiedade, ansiedade);
    r.sintoma(kSintomaAnsiedadeNoite, ansiedade, {noite});
    r.sintoma(kSintomaAnsiedadeNoiteMeiaNoite, ansiedade, {noite, meiaNoite});
    r.sintoma(kSintomaAnsiedadeManha, ansiedade, {manha});
    r.sintoma(kSintomaAnsiedadeManhaAoAcordar, ansiedade, {manha, aoAcordar});
    r.sintoma(kSintomaDor, dor);
    r.sintoma(kSintomaDorTesta, dor, {testa});
    // sintoma returns the stored node, so a modality flag can be set after the symptom is already
    // in the list.
    r.sintoma(kSintomaDorManha, dor, {manha})->setModalidadeHorario(true);
    r.sintoma(kSintomaLacrimejamento, lacrimejamento)->setModalidadeClima(true);
}
