/*
 * Tests the chapter filters: BFiltroSintomas on its own, and the symptom, grade and modality
 * filters that BRepertorio owns, on the example repertory that SetUp builds. Chapters are matched
 * by ID, and a chapter never marked is shown. On a standalone filter, marcarTodos changes only
 * chapters that were marked; on a repertory's filters it reaches every chapter. ocultaSintoma,
 * ocultaGrau and ocultaModalidade combine the filter state with whether the line belongs to the
 * repertory's lists.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/BFiltroSintomas.h"
#include "model/BGrau.h"
#include "model/BRepertorio.h"
#include "support/RepertorioExemplo.h"

namespace {

using namespace exemplo;

// Only the ID and the English text are set; the filters look at the ID alone.
BTipoSintoma capitulo(int id, const char* texto = "") {
    BTipoSintoma c;
    c.setId(id);
    c.setTextoIngles(texto);
    return c;
}

TEST(BFiltroSintomasTest, AStandaloneFilterIsOffAndMarkAllTouchesOnlyMarkedChapters) {
    BFiltroSintomas filtro;
    // A new standalone filter is inactive, yet mostra still answers true for any chapter.
    EXPECT_FALSE(filtro.getAtivo());
    EXPECT_TRUE(filtro.mostra(capitulo(7)));
    filtro.marcarTodos(false);  // no chapter was marked: everything still follows the default
    EXPECT_TRUE(filtro.mostra(capitulo(7)));
    filtro.marcar(capitulo(7, "Mind"), true);
    filtro.marcarTodos(false);
    EXPECT_FALSE(filtro.mostra(capitulo(7, "another copy, another text")));  // chapters are keyed by ID
    EXPECT_TRUE(filtro.mostra(capitulo(8)));
    filtro.marcar(capitulo(8), false);
    // The last mark wins: chapter 8, switched off and then on again, is shown.
    filtro.marcar(capitulo(8), true);
    EXPECT_TRUE(filtro.mostra(capitulo(8)));
}

class BFiltrosRepertorioTest : public ::testing::Test {
protected:
    void SetUp() override { montarRepertorioExemplo(rep); }

    // Wraps a line of the example repertory in a BGrau, with nullptr and 1 as the other arguments.
    BGrau grau(int idSintoma) { return BGrau(rep.sintomaPorId(idSintoma), nullptr, 1); }
    const BTipoSintoma& cap(int id) { return *rep.tipoSintomaPorId(id); }
    // The IDs, in list order, of the lines that ocultaSintoma does not hide.
    std::vector<int> sintomasVisiveis() {
        std::vector<int> ids;
        for (const auto& s : rep.getSintomas())
            if (!rep.ocultaSintoma(*s)) ids.push_back(s->getId());
        return ids;
    }

    BRepertorio rep;
};

TEST_F(BFiltrosRepertorioTest, MarkAllOnARepertorysFiltersReachesChaptersNeverMarked) {
    // The pages press or release every chapter button at once; the lists follow the buttons.
    for (BFiltroSintomas* filtro : {static_cast<BFiltroSintomas*>(&rep.getFiltroGraus()), &rep.getFiltroSintomas()}) {
        filtro->marcarTodos(false);
        // After marcarTodos(false), even chapters never marked one by one are hidden, unlike on
        // the standalone filter.
        for (int id : {kMente, kCabeca, kOlho}) EXPECT_FALSE(filtro->mostra(cap(id))) << id;
        filtro->marcar(cap(kOlho), true);
        EXPECT_TRUE(filtro->mostra(cap(kOlho)));
        filtro->marcarTodos(true);
        for (int id : {kMente, kCabeca, kOlho}) EXPECT_TRUE(filtro->mostra(cap(id))) << id;
    }
}

TEST_F(BFiltrosRepertorioTest, SymptomFilterHidesTheLinesOfChaptersSwitchedOff) {
    // The repertory's symptom filter starts active.
    EXPECT_TRUE(rep.getFiltroSintomas().getAtivo());
    rep.getFiltroSintomas().marcar(cap(kMente), false);
    rep.getFiltroSintomas().marcar(cap(kOlho), false);
    // With Mind and Eye switched off, only the three Head lines stay visible.
    EXPECT_EQ(sintomasVisiveis(), (std::vector<int>{kSintomaDor, kSintomaDorTesta, kSintomaDorManha}));
    // The grade filter is a filter of its own.
    EXPECT_FALSE(rep.ocultaGrau(grau(kSintomaMedo)));
    rep.getFiltroSintomas().setAtivo(false);
    // Once inactive, the filter hides nothing, and all 10 lines of the example show.
    EXPECT_EQ(sintomasVisiveis().size(), 10u);
}

TEST_F(BFiltrosRepertorioTest, GradeFilterHidesChaptersOffAndLinesThatAreNotOfThisRepertory) {
    BSintoma estranho;  // a line of no repertory: ID 0, no rubric
    BSintoma foraDaLista;
    foraDaLista.setId(999);
    foraDaLista.setRubrica(rep.rubricaPorId(kDor));
    BRubrica rubricaEstranha;
    rubricaEstranha.setId(77);
    rubricaEstranha.setTipoSintoma(rep.tipoSintomaPorId(kCabeca));
    // The forehead line now points to rubric 77, which is not in the rubric list, even though its
    // chapter is shown.
    rep.sintomaPorId(kSintomaDorTesta)->setRubrica(&rubricaEstranha);

    rep.getFiltroGraus().marcar(cap(kMente), false);
    struct Caso {
        const BSintoma* sintoma;
        bool oculto;
    };
    const Caso casos[] = {
        {rep.sintomaPorId(kSintomaMedo), true},       // chapter switched off
        {rep.sintomaPorId(kSintomaDor), false},       // chapter shown
        {rep.sintomaPorId(kSintomaDorTesta), true},   // rubric not in the rubric list
        {&estranho, true},                            // ID 0
        {&foraDaLista, true},                         // not in the symptom list
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sintoma->getId());
        EXPECT_EQ(rep.ocultaGrau(BGrau(c.sintoma, nullptr, 2)), c.oculto);
    }
    rep.getFiltroGraus().setAtivo(false);
    // Once inactive, the grade filter hides none of these lines, not even the ones foreign to the
    // repertory.
    for (const auto& c : casos) EXPECT_FALSE(rep.ocultaGrau(BGrau(c.sintoma, nullptr, 2)));
}

TEST_F(BFiltrosRepertorioTest, ModalityFilterShowsOnlyLinesOfASelectedGroup) {
    BFiltroModalidades& filtro = rep.getFiltroModalidades();
    EXPECT_TRUE(filtro.getAtivo());
    const int linhas[] = {kSintomaDorManha, kSintomaLacrimejamento, kSintomaMedo};  // time, weather, none
    auto ocultos = [&] {
        std::vector<bool> r;
        for (int id : linhas) r.push_back(rep.ocultaModalidade(grau(id)));
        return r;
    };
    EXPECT_EQ(ocultos(), (std::vector<bool>{true, true, true}));  // no group selected: the list is empty
    filtro.setHorario(true);
    EXPECT_EQ(ocultos(), (std::vector<bool>{false, true, true}));
    filtro.setHorario(false);
    filtro.setRelacoesClima(true);
    EXPECT_EQ(ocultos(), (std::vector<bool>{true, false, true}));
    filtro.setHorario(true);
    filtro.setAgravacoesMelhoras(true);
    filtro.setDesejosAversoes(true);
    filtro.setLateralidade(true);
    EXPECT_EQ(ocultos(), (std::vector<bool>{false, false, true}));  // a line without modality stays hidden
    BSintoma foraDaLista;
    foraDaLista.setId(999);
    foraDaLista.setModalidadeHorario(true);
    // A line outside the symptom list stays hidden, even with a selected group and a matching
    // modality.
    EXPECT_TRUE(rep.ocultaModalidade(BGrau(&foraDaLista, nullptr, 1)));
    filtro.setAtivo(false);  // switched off, the modality list shows nothing
    EXPECT_EQ(ocultos(), (std::vector<bool>{true, true, true}));
}

TEST_F(BFiltrosRepertorioTest, FiltersAreKeptWhenTheRepertoryIsEmptiedForALoad) {
    rep.getFiltroSintomas().marcar(cap(kCabeca), false);
    // esvaziarEstrutura empties the lists but keeps the marks. Because the marks are kept by
    // chapter ID, the Head lines are hidden again after the reload.
    rep.esvaziarEstrutura();
    montarRepertorioExemplo(rep);
    EXPECT_TRUE(rep.ocultaSintoma(*rep.sintomaPorId(kSintomaDor)));
    EXPECT_FALSE(rep.ocultaSintoma(*rep.sintomaPorId(kSintomaMedo)));
}

}  // namespace
