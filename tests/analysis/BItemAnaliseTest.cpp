/*
 * Checks that BItemAnalise copies a remedy's identity into a row, and that its grades are bounded
 * by the size set with redimensionar.
 */
#include <gtest/gtest.h>

#include "analysis/BItemAnalise.h"
#include "model/BExcecao.h"
#include "model/BMedicamento.h"

namespace {

TEST(BItemAnaliseTest, CopiesTheRemedysNamesAndEquivalenceAndCanBeReused) {
    BMedicamento conium;
    conium.setId(3);
    conium.setAbreviatura("Con.");
    conium.setNomeLatino("Conium maculatum");
    conium.setNomeIngles("Poison hemlock");
    conium.setOrigem(2);
    conium.getPerfil().definir("Mental", "x");
    BMedicamento cicuta;
    cicuta.setId(5);
    cicuta.setNomeLatino("Cicuta virosa");
    cicuta.setEquivalente(&conium);

    BItemAnalise item;
    // Copying an equivalent keeps the equivalent's own id, but takes the abbreviation from its
    // root and points to that root.
    item.copiarMedicamento(cicuta);
    EXPECT_EQ(item.getMedicamento().getId(), 5);
    EXPECT_EQ(item.getMedicamento().getAbreviatura(), "Con.");  // the root's
    EXPECT_EQ(item.getMedicamento().getEquivalente(), &conium);
    // The same row takes another remedy, now a root, whole.
    item.copiarMedicamento(conium);
    EXPECT_EQ(item.getMedicamento().getId(), 3);
    EXPECT_FALSE(item.getMedicamento().ehEquivalente());
    EXPECT_EQ(item.getMedicamento().getAbreviatura(), "Con.");
    EXPECT_EQ(item.getMedicamento().getNomeLatino(), "Conium maculatum");
    EXPECT_EQ(item.getMedicamento().getNomeIngles(), "Poison hemlock");
    // With no Portuguese name set, the Latin name with "(Latim)" appended is read. The profile
    // section set on conium is not carried into the row.
    EXPECT_EQ(item.getMedicamento().getNomePortugues(), "Conium maculatum (Latim)");
    EXPECT_EQ(item.getMedicamento().getOrigem(), 2);
    EXPECT_TRUE(item.getMedicamento().getPerfil().secoes().empty());
}

TEST(BItemAnaliseTest, GradesBeyondTheRowReadZeroAndCannotBeSet) {
    BItemAnalise item;
    item.redimensionar(2);
    item.setGrau(1, 3);
    EXPECT_EQ(item.grau(1), 3);
    // Reading slot 2 of a two-slot row gives 0 rather than throwing, while setting that slot
    // throws. sintomasCobertos counts the one nonzero grade.
    EXPECT_EQ(item.grau(2), 0);
    EXPECT_EQ(item.sintomasCobertos(), 1);
    EXPECT_THROW(item.setGrau(2, 1), BExcecao);
    // Growing the row to 3 slots keeps grade 3 in slot 1 and starts slot 2 at 0.
    item.redimensionar(3);
    EXPECT_EQ(item.grau(2), 0);
    EXPECT_EQ(item.grau(1), 3);
}

}  // namespace
