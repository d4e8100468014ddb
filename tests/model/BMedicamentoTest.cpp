/*
 * Tests a remedy's naming and equivalence rules, the grade object's null checks, and materia
 * medica lookup and sorting. An equivalent remedy points to another remedy, and through a chain of
 * such pointers to a root. The tests show which values it reads from that root and which setters
 * it refuses. preencher builds a materia medica by hand in two passes so that an equivalent can
 * name a remedy placed later in the list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/BExcecao.h"
#include "model/BGrau.h"
#include "model/BMateriaMedica.h"
#include "model/BMedicamento.h"
#include "model/Codificacao.h"

namespace {

std::string cp(const char* utf8) { return utf8ParaCp1252(utf8); }

// Sections are keyed by exact name. Defining a name again replaces its text, a name differing in
// case is a different section, an empty name is a valid key and an absent name gives "".
TEST(BPerfilMedicamentoTest, SectionsByExactName) {
    BPerfilMedicamento p;
    EXPECT_EQ(p.texto("Perfil"), "");
    p.definir("Perfil", "primeiro");
    p.definir("Perfil", "segundo");
    p.definir("", "sem titulo");
    EXPECT_EQ(p.texto("Perfil"), "segundo");
    EXPECT_EQ(p.texto("perfil"), "");
    EXPECT_EQ(p.texto(""), "sem titulo");
    BMedicamento m;
    m.getPerfil().definir("Mental", "x");
    // Copying a remedy carries its profile sections.
    BMedicamento copia = m;
    EXPECT_EQ(copia.getPerfil().texto("Mental"), "x");
}

// Only the first letter stays upper case, and this holds for accented cp1252 letters too.
TEST(BMedicamentoTest, LatinNameIsCapitalised) {
    BMedicamento m;
    m.setNomeLatino("ARNICA MONTANA");
    EXPECT_EQ(m.getNomeLatino(), "Arnica montana");
    m.setNomeLatino(cp("ÁCIDO NÍTRICO"));
    EXPECT_EQ(m.getNomeLatino(), cp("Ácido nítrico"));
}

// A root with no English or Portuguese name shows its Latin name with a language tag. An
// equivalent gets "" instead.
TEST(BMedicamentoTest, EmptyNamesOfARootFallBackToTheLatinName) {
    BMedicamento raiz;
    raiz.setNomeLatino("Arnica montana");
    EXPECT_EQ(raiz.getNomeIngles(), "Arnica montana (Latin)");
    EXPECT_EQ(raiz.getNomePortugues(), "Arnica montana (Latim)");
    BMedicamento comNome;
    comNome.setNomeLatino("Arnica montana");
    comNome.setNomeIngles("Leopard's bane");
    EXPECT_EQ(comNome.getNomeIngles(), "Leopard's bane");
    BMedicamento equivalente;
    equivalente.setNomeLatino("Arnica");
    equivalente.setEquivalente(&raiz);
    EXPECT_EQ(equivalente.getNomeIngles(), "");
    EXPECT_EQ(equivalente.getNomePortugues(), "");
}

// The chain is eq → meio → raiz. raiz() follows the whole chain, so abbreviation and origin come
// from raiz even though meio lies between, while the Latin name stays eq's own.
TEST(BMedicamentoTest, AnEquivalentTakesAbbreviationAndOriginFromItsRoot) {
    BMedicamento raiz;
    raiz.setId(1);
    raiz.setNomeLatino("Conium maculatum");
    raiz.setAbreviatura("Con.");
    raiz.setOrigem(3);
    BMedicamento meio;
    meio.setId(2);
    meio.setEquivalente(&raiz);
    BMedicamento eq;
    eq.setId(3);
    eq.setNomeLatino("Cicuta major");
    eq.setEquivalente(&meio);
    EXPECT_EQ(eq.raiz(), &raiz);
    EXPECT_EQ(eq.idRaiz(), 1);
    EXPECT_EQ(eq.getAbreviatura(), "Con.");
    EXPECT_EQ(eq.getOrigem(), 3);
    EXPECT_EQ(eq.getNomeLatino(), "Cicuta major");
    // Both setters throw BExcecaoViolacaoAcesso on an equivalent, and the root's values are left
    // unchanged.
    try {
        eq.setAbreviatura("Cic.");
        FAIL() << "an equivalent's abbreviation changed";
    } catch (const BExcecaoViolacaoAcesso& e) {
        EXPECT_EQ(e.getMensagem(),
                  cp("O medicamento Cicuta major é equivalente ao Conium maculatum, portanto sua abreviatura "
                     "não pode ser alterada."));
    }
    try {
        eq.setOrigem(1);
        FAIL() << "an equivalent's origin changed";
    } catch (const BExcecaoViolacaoAcesso& e) {
        EXPECT_NE(e.getMensagem().find("sua origem"), std::string::npos);
    }
    EXPECT_EQ(raiz.getAbreviatura(), "Con.");
    EXPECT_EQ(raiz.getOrigem(), 3);
}

// A grade can be built with null pointers. Only the getter for the null one throws; the value and
// the other pointer still read.
TEST(BGrauTest, NullPointersAreAccessViolations) {
    BMedicamento m;
    BGrau semSintoma(nullptr, &m, 2);
    EXPECT_EQ(semSintoma.getValor(), 2);
    EXPECT_EQ(&semSintoma.getMedicamento(), &m);
    EXPECT_THROW(semSintoma.getSintoma(), BExcecaoViolacaoAcesso);
    BGrau semMedicamento(nullptr, nullptr, 1);
    EXPECT_THROW(semMedicamento.getMedicamento(), BExcecaoViolacaoAcesso);
}

// A materia medica filled by hand: id, Latin name, abbreviation, equivalent-of id (0 for a root).
struct Remedio { int id; const char* latino; const char* abreviatura; int equivalenteDe; };

// The first pass sizes the list, sets the names and registers each position's ID. Equivalents are
// set only after every ID is registered, so itemPorId can find remedy 3 when remedy 2, earlier in
// the list, names it. The highest ID, 20, lies above every ID used here.
void preencher(BMateriaMedica& mm, std::initializer_list<Remedio> remedios) {
    auto& lista = mm.getMedicamentos();
    lista.redimensionar(static_cast<int>(remedios.size()));
    lista.definirMaiorId(20);
    int p = 0;
    for (const auto& r : remedios) {
        BMedicamento* m = lista.item(p);
        m->setNomeLatino(cp(r.latino));
        m->setAbreviatura(r.abreviatura);
        lista.registrarId(p++, r.id);
    }
    p = 0;
    for (const auto& r : remedios) {
        if (r.equivalenteDe) lista.item(p)->setEquivalente(lista.itemPorId(r.equivalenteDe));
        ++p;
    }
}

TEST(BMateriaMedicaTest, MedicamentoPorAbreviatura) {
    BMateriaMedica mm;
    preencher(mm, {{1, "Aconitum napellus", "Acon.", 0},
                   {2, "Cicuta major", "Cic.", 3},
                   {3, "Conium maculatum", "Con", 0},
                   {4, "Belladonna", "Bell.", 0}});
    // The query is matched ignoring case, so "bell." also finds "Bell.".
    EXPECT_EQ(mm.medicamentoPorAbreviatura("CONIUM")->getId(), 3);
    EXPECT_EQ(mm.medicamentoPorAbreviatura("con")->getId(), 3);
    EXPECT_EQ(mm.medicamentoPorAbreviatura("bell.")->getId(), 4);
    // "Cic." is not found: remedy 2 is an equivalent and reads its root's abbreviation.
    try {
        mm.medicamentoPorAbreviatura("Cic.");
        FAIL() << "an equivalent was found";
    } catch (const BExcecaoItemNaoEncontrado& e) {
        EXPECT_EQ(e.getMensagem(), cp("Medicamento Cic. não encontrado."));
    }
}

TEST(BMateriaMedicaTest, SortsAreStableAndAccentBlind) {
    BMateriaMedica mm;
    preencher(mm, {{1, "Zincum", "Zinc.", 0},
                   {2, "Ácidum", "Ac-x.", 0},
                   {3, "Beta", "B1.", 0},
                   {4, "beta", "B2.", 0},
                   {5, "Acidum", "Ac-y.", 0}});
    // The sort ignores accents and case and is stable. "Ácidum" (2) and "Acidum" (5) tie and keep
    // list order, and so do "Beta" (3) and "beta" (4).
    mm.ordenarPorNomeLatino();
    const int esperado[] = {2, 5, 3, 4, 1};
    for (int p = 0; p < 5; ++p) EXPECT_EQ(mm.medicamento(p)->getId(), esperado[p]) << p;
    // medicamentoPorId still finds a remedy after the list has been reordered.
    EXPECT_EQ(mm.medicamentoPorId(1), mm.medicamento(4));
    // By abbreviation, "Ac-x." comes first and "Zinc." last.
    mm.ordenarPorAbreviatura();
    EXPECT_EQ(mm.medicamento(0)->getId(), 2);
    EXPECT_EQ(mm.medicamento(4)->getId(), 1);
}

}  // namespace
