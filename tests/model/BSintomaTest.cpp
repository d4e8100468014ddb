/*
 * Tests BSintoma, a symptom line built from a rubric and one subrubric pointer per level. It
 * checks how many levels count, how the display texts are composed, how out-of-range levels are
 * handled, how storage grows and is copied, the parent/child test and the modality flags. The
 * fixture builds one chapter, two rubrics under it, and subrubric nodes for levels 0 and 1. The
 * language used for texts is process-wide state, so SetUp saves it and forces English before any
 * expectation is written, and TearDown restores it so later tests in the same process see the old
 * value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/BExcecao.h"
#include "model/BSintoma.h"

namespace {

// Sets the ID and both texts of a node in one call. The strings are taken by value and moved into
// the node.
void textos(BNoSintoma& no, int id, std::string ingles, std::string portugues) {
    no.setId(id);
    no.setTextoIngles(std::move(ingles));
    no.setTextoPortugues(std::move(portugues));
}

// A chapter, a rubric and subrubrics of two levels, with the end-of-line subrubric (ID 1) of
// each level; the process-wide language is restored after each test.
class BSintomaTest : public ::testing::Test {
protected:
    // Only the two rubrics are linked to the chapter through setTipoSintoma, which is where
    // textoComCapitulo finds its bracketed prefix. The subrubrics are never linked to a parent.
    // fim0 and fim1 get empty texts, so their only role is the level stop.
    void SetUp() override {
        idiomaAntes_ = BNoSintoma::idiomaPortugues();
        BNoSintoma::definirIdiomaPortugues(false);
        textos(capitulo, 1, "Mind", "Mente");
        textos(rubrica, 10, "Anxiety", "Ansiedade");
        rubrica.setTipoSintoma(&capitulo);
        textos(outraRubrica, 11, "Fear", "Medo");
        outraRubrica.setTipoSintoma(&capitulo);
        textos(fim0, 1, "", "");
        textos(noite, 2, "night", "noite");
        textos(manha, 3, "morning", "manh\xE3");
        textos(fim1, 1, "", "");
        textos(meiaNoite, 2, "midnight", "meia-noite");
        textos(aoAcordar, 3, "on waking", "ao acordar");
    }
    void TearDown() override { BNoSintoma::definirIdiomaPortugues(idiomaAntes_); }

    // Places subs[i] at level i, so the vector order is the level order. A nullptr entry is stored
    // as an empty level, not skipped.
    BSintoma linha(BRubrica* r, const std::vector<const BSubrubrica*>& subs) {
        BSintoma s;
        s.setRubrica(r);
        for (std::size_t i = 0; i < subs.size(); ++i) s.setSubrubrica(subs[i], static_cast<int>(i));
        return s;
    }

    bool idiomaAntes_ = false;
    BTipoSintoma capitulo;
    BRubrica rubrica, outraRubrica;
    BSubrubrica fim0, noite, manha, fim1, meiaNoite, aoAcordar;
};

// Counting starts at level 0 and stops at the first entry that is null or an end marker. Anything
// after that stop is ignored. For example, {&fim0, &meiaNoite} counts 0 even though level 1 holds
// a real subrubric.
TEST_F(BSintomaTest, NumeroNiveisStopsAtEndMarkerOrEmptyEntry) {
    struct Caso {
        const char* nome;
        std::vector<const BSubrubrica*> subs;
        int niveis;
    };
    const std::vector<Caso> casos = {
        {"no entries", {}, 0},
        {"end marker at level 0", {&fim0, &fim1}, 0},
        {"one level then end marker", {&noite, &fim1}, 1},
        {"two levels", {&noite, &meiaNoite}, 2},
        {"empty entry ends the line", {&noite, nullptr}, 1},
        {"empty level 0 hides the rest", {nullptr, &meiaNoite}, 0},
        {"nothing counts after the end marker", {&fim0, &meiaNoite}, 0},
    };
    for (const auto& caso : casos) {
        // All cases share one EXPECT, so the trace names the failing case.
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(linha(&rubrica, caso.subs).numeroNiveis(), caso.niveis);
    }
}

// With only end markers the line has no levels, so both texts fall back to the rubric.
// textoCompleto gives it in capitals; textoUltimoNivel gives it as stored.
TEST_F(BSintomaTest, EndMarkerAtLevelZeroLeavesTheRubricAloneInTexts) {
    const BSintoma s = linha(&rubrica, {&fim0, &fim1});
    EXPECT_EQ(s.textoCompleto(", "), "ANXIETY");
    EXPECT_EQ(s.textoUltimoNivel(), "Anxiety");
}

// The separator goes between every pair of parts. textoComCapitulo adds the chapter in brackets
// plus one space in front of the same composed text.
TEST_F(BSintomaTest, ComposedTextPutsRubricInCapitalsAndSubrubricsAfterSeparator) {
    const BSintoma s = linha(&rubrica, {&noite, &meiaNoite});
    EXPECT_EQ(s.textoCompleto(", "), "ANXIETY, night, midnight");
    EXPECT_EQ(s.textoCompleto(" "), "ANXIETY night midnight");
    EXPECT_EQ(s.textoComCapitulo(", "), "[Mind] ANXIETY, night, midnight");
    EXPECT_EQ(s.textoUltimoNivel(), "midnight");
}

// The line is built once and read in both languages. The switch shows up on the next call without
// rebuilding, so the texts are chosen at call time, not stored in the line.
TEST_F(BSintomaTest, ComposedTextFollowsTheProcessWideLanguage) {
    const BSintoma s = linha(&rubrica, {&manha, &aoAcordar});
    BNoSintoma::definirIdiomaPortugues(false);
    EXPECT_EQ(s.textoComCapitulo(", "), "[Mind] ANXIETY, morning, on waking");
    EXPECT_EQ(s.textoUltimoNivel(), "on waking");
    BNoSintoma::definirIdiomaPortugues(true);
    EXPECT_EQ(s.textoComCapitulo(", "), "[Mente] ANSIEDADE, manh\xE3, ao acordar");
    EXPECT_EQ(s.textoUltimoNivel(), "ao acordar");
}

// Each case overwrites the English texts of the fixture nodes, which is why it relies on SetUp
// having chosen English. A leading "&X" or "{a}" is dropped from the display form, but the same
// sequences later in the text are kept. A rubric of just "&" displays empty, leaving only the
// separator before "night".
TEST_F(BSintomaTest, ComposedTextUsesDisplayFormOfEveryNode) {
    struct Caso {
        const char* capitulo;
        const char* rubrica;
        const char* subrubrica;
        const char* esperado;
    };
    const std::vector<Caso> casos = {
        {"&XMind", "&Xanxiety", "&Xnight", "[Mind] ANXIETY, night"},
        {"{a}Mind", "{a}anxiety", "{a}night", "[Mind] ANXIETY, night"},
        {"Mind", "&", "night", "[Mind] , night"},
        {"Mind", "anxiety &X", "night {ab}", "[Mind] ANXIETY &X, night {ab}"},
        // Upper case reaches the accented letters of the code page; subrubrics keep their case.
        {"Mente", "a\xE7\xE3o \xFF", "cora\xE7\xE3o", "[Mente] A\xC7\xC3O \xFF, cora\xE7\xE3o"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.esperado);
        // Every case sets all three texts, so the order of the cases does not matter even though
        // the fixture nodes are mutated.
        capitulo.setTextoIngles(caso.capitulo);
        rubrica.setTextoIngles(caso.rubrica);
        noite.setTextoIngles(caso.subrubrica);
        EXPECT_EQ(linha(&rubrica, {&noite, &fim1}).textoComCapitulo(", "), caso.esperado);
    }
}

// subrubrica(i) is checked against the stored entries, not against numeroNiveis. Index 2 on a
// two-entry line throws, and the message quotes the level as 3 (index plus one) and the stored
// count as 2.
TEST_F(BSintomaTest, SubrubricaOutsideStoredEntriesThrowsLevelMessage) {
    const BSintoma s = linha(&rubrica, {&noite, &meiaNoite});
    EXPECT_EQ(s.subrubrica(1), &meiaNoite);
    try {
        s.subrubrica(2);
        FAIL() << "no exception";
    } catch (const BExcecaoValorInvalido& e) {
        EXPECT_EQ(e.getMensagem(), "N\xEDvel inv\xE1lido (3). Sintoma possui apenas 2 n\xEDveis.");
    }
    EXPECT_THROW(s.subrubrica(-1), BExcecaoValorInvalido);
    // A default-built line stores no entries, so even level 0 is out of range.
    EXPECT_THROW(BSintoma().subrubrica(0), BExcecaoValorInvalido);
}

// Setting level 2 on an empty line pads levels 0 and 1 with null. idSubrubrica returns 0 for a
// null level or one past the end instead of throwing. numeroNiveis is 0 because level 0 is empty.
// A negative level throws.
TEST_F(BSintomaTest, SetSubrubricaBeyondTheEndLeavesEmptyLevelsInFront) {
    BSintoma s;
    s.setRubrica(&rubrica);
    s.setSubrubrica(&meiaNoite, 2);
    EXPECT_EQ(s.subrubrica(0), nullptr);
    EXPECT_EQ(s.subrubrica(1), nullptr);
    EXPECT_EQ(s.subrubrica(2), &meiaNoite);
    EXPECT_EQ(s.idSubrubrica(0), 0);
    EXPECT_EQ(s.idSubrubrica(2), 2);
    EXPECT_EQ(s.idSubrubrica(3), 0);
    EXPECT_EQ(s.numeroNiveis(), 0);
    EXPECT_THROW(s.setSubrubrica(&noite, -1), BExcecaoValorInvalido);
}

// A line keeps its first levels inside itself and moves them out when it grows longer: every
// way of setting levels gives the same entries, whatever the length, and copies keep theirs.
TEST_F(BSintomaTest, LinesOfAnyLengthKeepTheirEntries) {
    // Runs each way of filling a line over empty, short and longer lengths, so that both the
    // in-object and the moved-out storage are exercised.
    for (const std::size_t niveis : {std::size_t{0}, std::size_t{1}, std::size_t{6}, std::size_t{7}, std::size_t{12}}) {
        SCOPED_TRACE(niveis);
        std::vector<const BSubrubrica*> esperadas;
        // Alternates two real subrubrics that are neither null nor end markers, so numeroNiveis
        // must equal the full length.
        for (std::size_t i = 0; i < niveis; ++i) esperadas.push_back(i % 2 == 0 ? &noite : &meiaNoite);
        // Copies the range from getSubrubricas into a vector so it can be compared with == and
        // printed on failure.
        const auto entradas = [](const BSintoma& s) {
            return std::vector<const BSubrubrica*>(s.getSubrubricas().begin(), s.getSubrubricas().end());
        };

        BSintoma deUmaVez;
        deUmaVez.setSubrubricas(esperadas);
        BSintoma doFimParaOInicio;
        // The `i-- > 0` loop counts from niveis-1 down to 0 without unsigned wrap. The first call
        // sets the highest level and pads every level below it with null; the later calls fill
        // that padding.
        for (std::size_t i = niveis; i-- > 0;) doFimParaOInicio.setSubrubrica(esperadas[i], static_cast<int>(i));
        BSintoma crescendo;
        for (std::size_t i = 0; i < niveis; ++i) crescendo.setSubrubrica(esperadas[i], static_cast<int>(i));
        for (const BSintoma* s : {&deUmaVez, &doFimParaOInicio, &crescendo}) {
            EXPECT_EQ(entradas(*s), esperadas);
            EXPECT_EQ(s->numeroNiveis(), static_cast<int>(niveis));
        }
        // The copy is taken before the original shrinks and then grows again, so it must not share
        // entries with the original.
        BSintoma copia = crescendo;
        crescendo.setSubrubricas({&aoAcordar});  // shorter again: the copy keeps its own
        EXPECT_EQ(entradas(copia), esperadas);
        EXPECT_EQ(entradas(crescendo), std::vector<const BSubrubrica*>{&aoAcordar});
        // Growing after a shrink pads levels 1 to 7 with null and keeps level 0 untouched.
        crescendo.setSubrubrica(&manha, 8);
        EXPECT_EQ(crescendo.subrubrica(0), &aoAcordar);
        EXPECT_EQ(crescendo.subrubrica(7), nullptr);
        EXPECT_EQ(crescendo.subrubrica(8), &manha);
    }
}

// With no rubric the IDs read as 0 and the texts are empty. textoComCapitulo still emits the
// brackets and the trailing space.
TEST_F(BSintomaTest, WithoutRubricIdsAreZeroAndTextsStayEmpty) {
    BSintoma s;
    EXPECT_EQ(s.idRubrica(), 0);
    EXPECT_EQ(s.tipoSintoma(), nullptr);
    EXPECT_EQ(s.textoCompleto(", "), "");
    EXPECT_EQ(s.textoComCapitulo(", "), "[] ");
    EXPECT_EQ(s.textoUltimoNivel(), "");
}

// The child needs the same rubric, exactly one counted level more than the parent, and the same
// subrubrics on the levels they share. For example, child {noite, meiaNoite} against parent
// {manha, fim1} has one level more but differs at level 0, so it is false.
TEST_F(BSintomaTest, EhFilhoDeNeedsOneMoreLevelOnTheSameLine) {
    struct Caso {
        const char* nome;
        BRubrica* rubricaFilho;
        std::vector<const BSubrubrica*> filho;
        BRubrica* rubricaPai;
        std::vector<const BSubrubrica*> pai;
        bool esperado;
    };
    const std::vector<Caso> casos = {
        {"rubric line and its first level", &rubrica, {&noite, &fim1}, &rubrica, {&fim0, &fim1}, true},
        {"second level below the first", &rubrica, {&noite, &meiaNoite}, &rubrica, {&noite, &fim1}, true},
        {"end marker in the parent is not a level", &rubrica, {&noite}, &rubrica, {&fim0, &meiaNoite}, true},
        {"two levels more", &rubrica, {&noite, &meiaNoite}, &rubrica, {&fim0, &fim1}, false},
        {"same number of levels", &rubrica, {&noite, &fim1}, &rubrica, {&manha, &fim1}, false},
        {"the reverse direction", &rubrica, {&noite, &fim1}, &rubrica, {&noite, &meiaNoite}, false},
        {"other level-0 subrubric", &rubrica, {&noite, &meiaNoite}, &rubrica, {&manha, &fim1}, false},
        {"other rubric", &rubrica, {&noite, &fim1}, &outraRubrica, {&fim0, &fim1}, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const BSintoma filho = linha(caso.rubricaFilho, caso.filho);
        const BSintoma pai = linha(caso.rubricaPai, caso.pai);
        EXPECT_EQ(filho.ehFilhoDe(&pai), caso.esperado);
    }
    // A null parent gives false rather than throwing.
    EXPECT_FALSE(linha(&rubrica, {&noite}).ehFilhoDe(nullptr));
}

TEST_F(BSintomaTest, TemModalidadeWhenAnyFlagIsSet) {
    using Setter = void (BSintoma::*)(bool);
    using Getter = bool (BSintoma::*)() const;
    // Pairs of member-function pointers let one loop set each flag on its own.
    const std::vector<std::pair<Setter, Getter>> flags = {
        {&BSintoma::setModalidadeAgravacaoMelhora, &BSintoma::getModalidadeAgravacaoMelhora},
        {&BSintoma::setModalidadeClima, &BSintoma::getModalidadeClima},
        {&BSintoma::setModalidadeDesejoAversao, &BSintoma::getModalidadeDesejoAversao},
        {&BSintoma::setModalidadeLateralidade, &BSintoma::getModalidadeLateralidade},
        {&BSintoma::setModalidadeHorario, &BSintoma::getModalidadeHorario},
    };
    // A new line has no flag set.
    EXPECT_FALSE(BSintoma().temModalidade());
    for (std::size_t i = 0; i < flags.size(); ++i) {
        SCOPED_TRACE(i);
        BSintoma s;
        (s.*flags[i].first)(true);
        EXPECT_TRUE(s.temModalidade());
        // Only the flag just set reads true, which shows the five flags are stored separately and
        // that temModalidade is true for each one alone.
        for (std::size_t j = 0; j < flags.size(); ++j) EXPECT_EQ((s.*flags[j].second)(), i == j);
    }
}

}  // namespace
