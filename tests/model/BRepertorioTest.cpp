/*
 * Tests the repertory: its name code and language, its levels of subrubrics, lookups by ID, a
 * symptom line's parent and children, the ordering of chapters and symptoms, and the symptom text.
 * A symptom line is a rubric in a chapter plus one subrubric per level. The language is a
 * process-wide flag in BNoSintoma that setIdiomaPortugues also sets, so each test saves and
 * restores it. Most tests use the example repertory. Some build a repertory by hand with
 * RepertorioExemplo to get an exact list order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "model/BExcecao.h"
#include "model/BRepertorio.h"
#include "support/RepertorioExemplo.h"

namespace {

using namespace exemplo;

// Restores the process-wide language after each test; starts in English.
class IdiomaPreservado : public ::testing::Test {
protected:
    // Saves the process-wide flag before each test and forces English, so no test depends on what
    // an earlier one left behind.
    void SetUp() override {
        idiomaAntes_ = BNoSintoma::idiomaPortugues();
        BNoSintoma::definirIdiomaPortugues(false);
    }
    void TearDown() override { BNoSintoma::definirIdiomaPortugues(idiomaAntes_); }

private:
    bool idiomaAntes_ = false;
};

class BRepertorioTest : public IdiomaPreservado {
protected:
    void SetUp() override {
        IdiomaPreservado::SetUp();
        montarRepertorioExemplo(rep);
    }

    std::vector<int> ids(const std::vector<BSintoma*>& sintomas) {
        std::vector<int> saida;
        for (const BSintoma* s : sintomas) saida.push_back(s->getId());
        return saida;
    }

    std::string mensagemDe(const std::function<void()>& acao) {
        try {
            acao();
        } catch (const BExcecaoValorInvalido& e) {
            return e.getMensagem();
        }
        return "no exception";
    }

    BRepertorio rep;
};

using BRepertorioVazioTest = IdiomaPreservado;

// A new repertory has only the rubric level, so numeroNiveis is 1 and no subrubric level exists.
TEST_F(BRepertorioVazioTest, NewRepertoryIsCalvindoInEnglishWithOnlyTheRubricLevel) {
    BRepertorio vazio;
    EXPECT_EQ(vazio.getNome(), "Calvindo");
    EXPECT_EQ(vazio.codigo(), 1);
    EXPECT_FALSE(vazio.getIdiomaPortugues());
    EXPECT_EQ(vazio.numeroNiveis(), 1);
    EXPECT_FALSE(vazio.temModalidades());
    EXPECT_EQ(vazio.getSintomas().numeroItens(), 0);
}

TEST_F(BRepertorioVazioTest, SettingTheLanguageSetsTheProcessWideFlag) {
    BRepertorio a;
    a.setIdiomaPortugues(true);
    EXPECT_TRUE(a.getIdiomaPortugues());
    EXPECT_TRUE(BNoSintoma::idiomaPortugues());
    BRepertorio b;
    b.setIdiomaPortugues(false);
    EXPECT_FALSE(BNoSintoma::idiomaPortugues());
    // b's setter changed the process-wide flag, but not the language a stored.
    EXPECT_TRUE(a.getIdiomaPortugues());  // each repertory keeps its own copy
}

// Names in the table get fixed codes. Any other name gets first byte × 676 + second byte × 26 +
// length, with bytes read as signed. For example, "Kent" gives 75 × 676 + 101 × 26 + 4 = 50700 +
// 2626 + 4 = 53330.
TEST_F(BRepertorioVazioTest, CodigoFromTableOrComputedFromSignedBytes) {
    struct Caso {
        std::string nome;
        int codigo;
    };
    const std::vector<Caso> casos = {
        {"Calvindo", 1},
        {"Calvindo_ES", 1},
        {"Varenne", 2},
        {"Varenne_ES", 2},
        {"Holmfeld", 3},
        {"Holmfeld_ES", 4},
        {"Dunmore", 5},
        {"Ostrand_Dunmore", 6},
        {"TherapeuticVarenne", 7},
        {"A", 65 * 676 + 0 * 26 + 1},              // 43941: no second byte
        {"calvindo", 99 * 676 + 97 * 26 + 8},      // the table is case-sensitive
        {"Kent", 75 * 676 + 101 * 26 + 4},
        {"\xC1gua", -63 * 676 + 103 * 26 + 4},     // a first byte above 127 counts as negative
        {"a\xE9", 97 * 676 - 23 * 26 + 2},         // so does the second
        {"", 0},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        BRepertorio r;
        r.setNome(caso.nome);
        EXPECT_EQ(r.getNome(), caso.nome);
        EXPECT_EQ(r.codigo(), caso.codigo);
    }
    BRepertorio acentuado;
    acentuado.setNome("\xC1gua");
    EXPECT_LT(acentuado.codigo(), 0);
}

// Asking for level 2 makes subrubric levels 0, 1 and 2 on top of the rubric level, 4 in all.
// Asking for an existing level returns the same list and adds nothing. A negative level throws and
// adds nothing.
TEST_F(BRepertorioVazioTest, SubrubricasNivelAddsEmptyLevelsUpToTheAskedOne) {
    BRepertorio r;
    BListaComID<BSubrubrica>& nivel2 = r.subrubricasNivel(2);
    EXPECT_EQ(r.numeroNiveis(), 4);
    EXPECT_EQ(&r.subrubricas(2), &nivel2);
    EXPECT_EQ(r.subrubricas(0).numeroItens(), 0);
    EXPECT_EQ(&r.subrubricasNivel(1), &r.subrubricas(1));
    EXPECT_EQ(r.numeroNiveis(), 4);
    EXPECT_THROW(r.subrubricasNivel(-1), BExcecaoValorInvalido);
    EXPECT_EQ(r.numeroNiveis(), 4);
}

TEST_F(BRepertorioTest, LevelBeyondTheRepertoryThrowsLevelMessage) {
    EXPECT_EQ(rep.numeroNiveis(), 3);
    // The message gives the asked index plus one and numeroNiveis − 1 levels: index 2 reads "(3)"
    // with 2 levels, and index 5 reads "(6)".
    EXPECT_EQ(mensagemDe([&] { rep.subrubricas(2); }),
              "N\xEDvel inv\xE1lido (3). Repert\xF3rio possui apenas 2 n\xEDveis de subrubricas.");
    EXPECT_EQ(mensagemDe([&] { rep.subrubricaPorId(kNoite, 5); }),
              "N\xEDvel inv\xE1lido (6). Repert\xF3rio possui apenas 2 n\xEDveis de subrubricas.");
    EXPECT_THROW(rep.subrubricas(-1), BExcecaoValorInvalido);
    const BRepertorio& constante = rep;
    // The const overload checks the level too.
    EXPECT_THROW(constante.subrubricas(2), BExcecaoValorInvalido);
}

TEST_F(BRepertorioTest, LookupsByIdFindTheirOwnListAndThrowForAbsentIds) {
    EXPECT_EQ(rep.subrubricaPorId(kNoite, 0)->getTextoIngles(), "night");
    EXPECT_EQ(rep.subrubricaPorId(kMeiaNoite, 1)->getTextoIngles(), "midnight");  // same ID, other level
    EXPECT_EQ(rep.sintomaPorId(kSintomaDorTesta)->getId(), kSintomaDorTesta);
    EXPECT_EQ(rep.tipoSintomaPorId(kCabeca)->getTextoIngles(), "Head");
    EXPECT_EQ(rep.rubricaPorId(kDor)->getTipoSintoma(), rep.tipoSintomaPorId(kCabeca));

    const std::string ausente = "Nenhum objeto encontrado na lista com o \xEDndice 99.";
    EXPECT_EQ(mensagemDe([&] { rep.sintomaPorId(99); }), ausente);
    EXPECT_EQ(mensagemDe([&] { rep.tipoSintomaPorId(99); }), ausente);
    EXPECT_EQ(mensagemDe([&] { rep.rubricaPorId(99); }), ausente);
    EXPECT_EQ(mensagemDe([&] { rep.subrubricaPorId(99, 1); }), ausente);
    // kTesta is absent from level 1, so the lookup fails and the message names that ID.
    EXPECT_EQ(mensagemDe([&] { rep.subrubricaPorId(kTesta, 1); }),
              "Nenhum objeto encontrado na lista com o \xEDndice 4.");
}

// The parent is the line of the same rubric with the last subrubric removed. A rubric line, and
// null, have no parent.
TEST_F(BRepertorioTest, SintomaPaiIsTheLineOneLevelUp) {
    EXPECT_EQ(rep.sintomaPai(rep.sintomaPorId(kSintomaAnsiedadeNoiteMeiaNoite)),
              rep.sintomaPorId(kSintomaAnsiedadeNoite));
    EXPECT_EQ(rep.sintomaPai(rep.sintomaPorId(kSintomaAnsiedadeManhaAoAcordar)),
              rep.sintomaPorId(kSintomaAnsiedadeManha));
    EXPECT_EQ(rep.sintomaPai(rep.sintomaPorId(kSintomaDorManha)), rep.sintomaPorId(kSintomaDor));
    EXPECT_EQ(rep.sintomaPai(rep.sintomaPorId(kSintomaAnsiedade)), nullptr);
    EXPECT_EQ(rep.sintomaPai(nullptr), nullptr);
}

TEST_F(BRepertorioVazioTest, SintomaPaiSkipsCandidatesMatchingOnlyAtALowerLevel) {
    BRepertorio r;
    RepertorioExemplo e(r);
    // Built by hand so that a line matching the child at level 1 only comes before the true parent
    // in the list.
    BRubrica* rubrica = e.rubrica(10, e.capitulo(1, "Mind", "Mente"), "Anxiety", "Ansiedade");
    const BSubrubrica* a = e.subrubrica(0, 2, "a", "a");
    const BSubrubrica* b = e.subrubrica(0, 3, "b", "b");
    const BSubrubrica* x = e.subrubrica(1, 2, "x", "x");
    const BSubrubrica* z = e.subrubrica(2, 2, "z", "z");
    e.fimDeLinha(1);
    e.fimDeLinha(2);
    e.sintoma(1, rubrica, {b, x});  // same level-1 subrubric, other level-0 one
    BSintoma* pai = e.sintoma(2, rubrica, {a, x});
    BSintoma* filho = e.sintoma(3, rubrica, {a, x, z});
    BSintoma* outroFilho = e.sintoma(4, rubrica, {b, x, z});
    e.sintoma(5, rubrica, {a, x});  // a later duplicate of the parent is not chosen

    // filho {a,x,z} needs the parent (a,x). Symptom 1 (b,x) shares only x and is skipped, and the
    // first (a,x) line, symptom 2, is chosen over symptom 5.
    EXPECT_EQ(r.sintomaPai(filho), pai);
    EXPECT_EQ(r.sintomaPai(outroFilho), r.sintomaPorId(1));
    EXPECT_EQ(r.sintomaPai(pai), nullptr);  // no line (rubric, a) in the list
}

TEST_F(BRepertorioTest, SintomasFilhosAreTheDirectChildrenInTextOrder) {
    // List order is night (111) before morning (113); text order puts morning first.
    EXPECT_EQ(ids(rep.sintomasFilhos(rep.sintomaPorId(kSintomaAnsiedade))),
              (std::vector<int>{kSintomaAnsiedadeManha, kSintomaAnsiedadeNoite}));
    EXPECT_EQ(ids(rep.sintomasFilhos(rep.sintomaPorId(kSintomaAnsiedadeNoite))),
              (std::vector<int>{kSintomaAnsiedadeNoiteMeiaNoite}));
    // "{*}forehead" sorts by its stored text, marker included: after "morning".
    EXPECT_EQ(ids(rep.sintomasFilhos(rep.sintomaPorId(kSintomaDor))),
              (std::vector<int>{kSintomaDorManha, kSintomaDorTesta}));
    // A line with no children, and null, both give an empty list.
    EXPECT_TRUE(rep.sintomasFilhos(rep.sintomaPorId(kSintomaAnsiedadeNoiteMeiaNoite)).empty());
    EXPECT_TRUE(rep.sintomasFilhos(nullptr).empty());
}

TEST_F(BRepertorioTest, SintomasRubricasCapituloAreTheRubricLinesOfTheChapterInTextOrder) {
    EXPECT_EQ(ids(rep.sintomasRubricasCapitulo(rep.tipoSintomaPorId(kMente))),
              (std::vector<int>{kSintomaAnsiedade, kSintomaMedo}));
    EXPECT_EQ(ids(rep.sintomasRubricasCapitulo(rep.tipoSintomaPorId(kCabeca))),
              (std::vector<int>{kSintomaDor}));
    // The chapter is matched by its ID.
    BTipoSintoma mesmoId;
    mesmoId.setId(kOlho);
    // mesmoId is not the repertory's own object, yet it finds the Eye chapter's rubric line.
    EXPECT_EQ(ids(rep.sintomasRubricasCapitulo(&mesmoId)), (std::vector<int>{kSintomaLacrimejamento}));
    EXPECT_TRUE(rep.sintomasRubricasCapitulo(nullptr).empty());
}

TEST_F(BRepertorioTest, SintomasRubricasCapitulosGivesEveryChapterAsTheOneChapterQueryDoes) {
    const auto todos = rep.sintomasRubricasCapitulos();
    // One list per chapter, in the chapter list's order.
    ASSERT_EQ(todos.size(), static_cast<std::size_t>(rep.getTiposSintomas().numeroItens()));
    for (int i = 0; i < rep.getTiposSintomas().numeroItens(); ++i)
        EXPECT_EQ(todos[static_cast<std::size_t>(i)], rep.sintomasRubricasCapitulo(rep.getTiposSintomas().item(i)))
            << i;
}

TEST_F(BRepertorioTest, CompararSintomasOrdersByChapterThenNodeTexts) {
    struct Caso {
        int a;
        int b;
        bool aMenor;
        bool bMenor;
    };
    // aMenor is compararSintomas(a, b) and bMenor is compararSintomas(b, a). Both false means the
    // two tie.
    const std::vector<Caso> casos = {
        // Chapters by text: Eye < Head < Mind.
        {kSintomaLacrimejamento, kSintomaDor, true, false},
        {kSintomaDorManha, kSintomaMedo, true, false},
        // Same chapter: rubrics by text, whatever their levels.
        {kSintomaAnsiedadeNoiteMeiaNoite, kSintomaMedo, true, false},
        // Same rubric: first differing level decides.
        {kSintomaAnsiedadeManhaAoAcordar, kSintomaAnsiedadeNoite, true, false},
        {kSintomaAnsiedadeNoiteMeiaNoite, kSintomaAnsiedadeManhaAoAcordar, false, true},
        // A line and its child, or grandchild, or itself: equal both ways.
        {kSintomaAnsiedade, kSintomaAnsiedadeNoite, false, false},
        {kSintomaAnsiedadeNoite, kSintomaAnsiedadeNoiteMeiaNoite, false, false},
        {kSintomaAnsiedade, kSintomaAnsiedadeManhaAoAcordar, false, false},
        {kSintomaDor, kSintomaDor, false, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.a) + " vs " + std::to_string(caso.b));
        const BSintoma* a = rep.sintomaPorId(caso.a);
        const BSintoma* b = rep.sintomaPorId(caso.b);
        EXPECT_EQ(BRepertorio::compararSintomas(a, b), caso.aMenor);
        EXPECT_EQ(BRepertorio::compararSintomas(b, a), caso.bMenor);
    }
}

TEST_F(BRepertorioTest, StableSortKeepsALineAndItsChildAsListed) {
    BSintoma* pai = rep.sintomaPorId(kSintomaAnsiedadeNoite);
    BSintoma* filho = rep.sintomaPorId(kSintomaAnsiedadeNoiteMeiaNoite);
    BSintoma* olho = rep.sintomaPorId(kSintomaLacrimejamento);
    // A line and its child are tried in both orders. They tie, so stable_sort keeps them as given,
    // after the Eye line.
    for (const auto& lista : {std::vector<BSintoma*>{filho, pai, olho}, std::vector<BSintoma*>{pai, filho, olho}}) {
        std::vector<BSintoma*> ordenada = lista;
        std::stable_sort(ordenada.begin(), ordenada.end(), BRepertorio::compararSintomas);
        EXPECT_EQ(ordenada, (std::vector<BSintoma*>{olho, lista[0], lista[1]}));
    }
}

TEST_F(BRepertorioTest, ChapterOrderFollowsTheLanguageAtSortTime) {
    auto nomes = [this] {
        std::vector<std::string> saida;
        for (const auto& c : rep.getTiposSintomas()) saida.push_back(c->getTextoIngles());
        return saida;
    };
    rep.setIdiomaPortugues(false);
    // The sort reads the language when it runs. The list keeps that order until it is sorted
    // again.
    rep.getTiposSintomas().ordenar(BRepertorio::compararTiposSintomas);
    EXPECT_EQ(nomes(), (std::vector<std::string>{"Eye", "Head", "Mind"}));
    // Portuguese: Cabeça < Mente < Olho.
    rep.setIdiomaPortugues(true);
    rep.getTiposSintomas().ordenar(BRepertorio::compararTiposSintomas);
    EXPECT_EQ(nomes(), (std::vector<std::string>{"Head", "Mind", "Eye"}));
    // Lookup by ID still works after the list is reordered.
    EXPECT_EQ(rep.tipoSintomaPorId(kOlho)->getTextoIngles(), "Eye");
}

TEST_F(BRepertorioTest, CompararSintomasUsesTheCurrentLanguage) {
    const BSintoma* lacrimejamento = rep.sintomaPorId(kSintomaLacrimejamento);
    const BSintoma* medo = rep.sintomaPorId(kSintomaMedo);
    rep.setIdiomaPortugues(false);  // Eye < Mind
    EXPECT_TRUE(BRepertorio::compararSintomas(lacrimejamento, medo));
    rep.setIdiomaPortugues(true);   // Mente < Olho
    EXPECT_TRUE(BRepertorio::compararSintomas(medo, lacrimejamento));
}

TEST_F(BRepertorioTest, TextoSintomaInBothLanguages) {
    const BSintoma* s = rep.sintomaPorId(kSintomaAnsiedadeManhaAoAcordar);
    rep.setIdiomaPortugues(false);
    EXPECT_EQ(rep.textoSintoma(s), "[Mind] ANXIETY, morning, on waking");
    EXPECT_EQ(rep.textoSintoma(rep.sintomaPorId(kSintomaDorTesta)), "[Head] PAIN, forehead");
    rep.setIdiomaPortugues(true);
    EXPECT_EQ(rep.textoSintoma(s), "[Mente] ANSIEDADE, manh\xE3, ao acordar");
    EXPECT_EQ(rep.textoSintoma(rep.sintomaPorId(kSintomaDorTesta)), "[Cabe\xE7" "a] DOR, testa");
}

// The chapter follows the repertory's stored language, while the node texts follow the
// process-wide flag, which is changed here on its own.
TEST_F(BRepertorioTest, TextoSintomaTakesTheChapterFromTheRepertorysOwnLanguage) {
    rep.setIdiomaPortugues(true);
    BNoSintoma::definirIdiomaPortugues(false);
    EXPECT_EQ(rep.textoSintoma(rep.sintomaPorId(kSintomaAnsiedadeNoite)), "[Mente] ANXIETY, night");
}

TEST_F(BRepertorioTest, TemModalidadesWhenAnySymptomHasOne) {
    EXPECT_TRUE(rep.temModalidades());
    // PAIN morning's time modality is turned off, yet a modality remains. Once the Eye line's
    // climate modality is also off, none is left.
    rep.sintomaPorId(kSintomaDorManha)->setModalidadeHorario(false);
    EXPECT_TRUE(rep.temModalidades());
    rep.sintomaPorId(kSintomaLacrimejamento)->setModalidadeClima(false);
    EXPECT_FALSE(rep.temModalidades());
}

TEST_F(BRepertorioTest, EsvaziarEstruturaEmptiesEveryListButKeepsNameAndLanguage) {
    rep.setNome("Kent");
    rep.setIdiomaPortugues(true);
    // Every list is emptied and only the rubric level remains, so each lookup below throws. The
    // name and language are kept.
    rep.esvaziarEstrutura();
    EXPECT_EQ(rep.getSintomas().numeroItens(), 0);
    EXPECT_EQ(rep.getTiposSintomas().numeroItens(), 0);
    EXPECT_EQ(rep.getRubricas().numeroItens(), 0);
    EXPECT_EQ(rep.numeroNiveis(), 1);
    EXPECT_THROW(rep.sintomaPorId(kSintomaDor), BExcecaoValorInvalido);
    EXPECT_THROW(rep.rubricaPorId(kDor), BExcecaoValorInvalido);
    EXPECT_THROW(rep.tipoSintomaPorId(kMente), BExcecaoValorInvalido);
    EXPECT_THROW(rep.subrubricas(0), BExcecaoValorInvalido);
    EXPECT_EQ(rep.getNome(), "Kent");
    EXPECT_TRUE(rep.getIdiomaPortugues());
    // The lists can be filled again.
    montarRepertorioExemplo(rep);
    // The rebuilt symptom is linked to the rebuilt rubric.
    EXPECT_EQ(rep.sintomaPorId(kSintomaDor)->getRubrica(), rep.rubricaPorId(kDor));
}

}  // namespace
