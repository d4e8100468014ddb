/*
 * Tests reading remedy relationships and affinities from relationship.db and drugAffinities.db,
 * files each test writes itself. After writing its records, a test calls carregar to build the
 * symptom file reader on the program path and to load the materia medica. The helpers turn the
 * returned lists into tuples, so order and content are compared together. A relationship is found
 * from either side of its record, while an affinity is found only from its source side. An
 * equivalent remedy answers with its root's records under its own ID.
 */
#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "model/BArquivoSintomas.h"
#include "model/BDrugAffinities.h"
#include "model/BExcecao.h"
#include "model/BMateriaMedica.h"
#include "model/BRelationship.h"
#include "model/Codificacao.h"
#include "model/formato/ArquivoRelacoesEscritor.h"
#include "support/ProgramaTemporario.h"

namespace {

std::string cp(const char* utf8) { return utf8ParaCp1252(utf8); }

// Remedies of ProgramaTemporario: 1 Acon., 2 Bell., 3 Con., 4 Cicuta (equivalent of 3).
class BRelacoesTest : public ::testing::Test {
protected:
    // Writes the four remedies described above before any test adds its records.
    void SetUp() override { programa.escreverMedicamentos(); }

    void carregar() {
        // The reader is rebuilt on each carregar.
        base = std::make_unique<BArquivoSintomas>(programa.caminhoPrograma());
        materiaMedica.carregar();
    }
    void gravarRelacoes(const std::vector<RegistroRelacao>& registros) {
        ArquivoRelacoesEscritor::gravarRelacoes(programa.pasta() / "relationship.db", registros);
    }
    void gravarAfinidades(const std::vector<RegistroAfinidade>& registros) {
        ArquivoRelacoesEscritor::gravarAfinidades(programa.pasta() / "drugAffinities.db", registros);
    }
    const BMedicamento& m(int id) { return *materiaMedica.medicamentoPorId(id); }

    // (own remedy ID, related remedy ID, kind, text) of each relationship, in list order.
    using Linha = std::tuple<int, int, int, std::string>;
    std::vector<Linha> relacoes(int id) {
        std::vector<Linha> linhas;
        for (const BRelationship& r : materiaMedica.lerRelacoes(m(id)))
            linhas.emplace_back(r.getMedicamento()->getId(), r.getRelacionado()->getId(), r.getTipo(), r.getTexto());
        return linhas;
    }
    // (own remedy ID, related remedy ID, grade) of each affinity, in list order.
    std::vector<std::tuple<int, int, int>> afinidades(int id) {
        std::vector<std::tuple<int, int, int>> linhas;
        for (const BDrugAffinities& a : materiaMedica.lerAfinidades(m(id)))
            linhas.emplace_back(a.getMedicamento()->getId(), a.getAfim()->getId(), a.getGrau());
        return linhas;
    }

    ProgramaTemporario programa;
    std::unique_ptr<BArquivoSintomas> base;
    BMateriaMedica materiaMedica;
};

TEST_F(BRelacoesTest, ARelationshipIsReadFromBothRemediesWithTheOthersAbbreviationAsText) {
    gravarRelacoes({{1, 2, 1, ""}});
    carregar();
    // The record names 1 and 2, so both remedies see it. Its text is empty, so each side shows the
    // other remedy's abbreviation.
    EXPECT_EQ(relacoes(1), (std::vector<Linha>{{1, 2, 1, "Bell."}}));
    EXPECT_EQ(relacoes(2), (std::vector<Linha>{{2, 1, 1, "Acon."}}));
    EXPECT_TRUE(relacoes(3).empty());
}

TEST_F(BRelacoesTest, RelationshipsAreOrderedByRelatedRemedyThenKindAndRepeatsDropped) {
    gravarRelacoes({
        {3, 1, 2, "depois"},
        {1, 3, 2, "depois"},    // the same relationship seen from the other side: dropped
        {1, 2, 260, ""},        // only the lowest byte of the kind counts: 4
        {2, 1, 1, cp("também")},
        {1, 3, 1, "antes"},
        {1, 0, 1, "sem par"},   // no other remedy
        {2, 3, 3, ""},          // does not name remedy 1
        {1, 1, 3, ""},          // names remedy 1 on both sides: related to itself
    });
    carregar();
    // The self relation comes first as related ID 1. The two relations with remedy 2 are ordered
    // by kind, 1 then 260 mod 256 = 4, and a record's own text is kept instead of the
    // abbreviation.
    EXPECT_EQ(relacoes(1), (std::vector<Linha>{{1, 1, 3, "Acon."},
                                              {1, 2, 1, cp("também")},
                                              {1, 2, 4, "Bell."},
                                              {1, 3, 1, "antes"},
                                              {1, 3, 2, "depois"}}));
}

TEST_F(BRelacoesTest, AnEquivalentReadsTheRelationshipsOfItsRootAsItsOwn) {
    gravarRelacoes({{3, 1, 1, ""}, {2, 3, 4, "x"}});
    gravarAfinidades({{3, 2, 7}});
    carregar();
    // Remedy 4 is the equivalent of 3, so 3's records appear with 4 as the own remedy.
    EXPECT_EQ(relacoes(4), (std::vector<Linha>{{4, 1, 1, "Acon."}, {4, 2, 4, "x"}}));
    EXPECT_EQ(afinidades(4), (std::vector<std::tuple<int, int, int>>{{4, 2, 7}}));
    // The related remedy's text is the abbreviation of the root of its chain.
    gravarRelacoes({{1, 4, 2, ""}});
    EXPECT_EQ(relacoes(1), (std::vector<Linha>{{1, 4, 2, "Con."}}));
}

TEST_F(BRelacoesTest, AffinitiesAreReadFromTheSourceSideOnlyInFileOrderWithoutRepeats) {
    gravarAfinidades({{1, 3, 2}, {1, 2, 5}, {1, 3, 2}, {2, 1, 9}, {1, 2, 6}});
    carregar();
    // {1,3,2} appears once as an exact repeat. {1,2,5} and {1,2,6} differ in grade, so both stay.
    // {2,1,9} appears only in remedy 2's list.
    EXPECT_EQ(afinidades(1), (std::vector<std::tuple<int, int, int>>{{1, 3, 2}, {1, 2, 5}, {1, 2, 6}}));
    EXPECT_EQ(afinidades(2), (std::vector<std::tuple<int, int, int>>{{2, 1, 9}}));
    EXPECT_TRUE(afinidades(3).empty());
}

TEST_F(BRelacoesTest, MissingFilesGiveEmptyLists) {
    carregar();
    // Both lists start non-empty to check that the readers clear them when the file is missing.
    std::list<BRelationship> relacoes{BRelationship(&m(1), &m(2), 1, "velha")};
    std::list<BDrugAffinities> afins{BDrugAffinities(&m(1), &m(2), 1)};
    base->lerRelacoes(m(1), relacoes);
    base->lerAfinidades(afins, m(1));
    EXPECT_TRUE(relacoes.empty());
    EXPECT_TRUE(afins.empty());
}

TEST_F(BRelacoesTest, ARecordNamingAnAbsentRemedyFailsTheQueryAndLeavesTheListEmpty) {
    gravarRelacoes({{1, 2, 1, ""}, {1, 99, 1, ""}});
    gravarAfinidades({{1, 2, 1}, {1, 98, 1}});
    carregar();
    std::list<BRelationship> lidas{BRelationship(&m(1), &m(2), 1, "velha")};
    std::list<BDrugAffinities> afins{BDrugAffinities(&m(1), &m(2), 1)};
    // Returns the message of a BExcecaoValorInvalido, or a marker text when nothing was thrown.
    auto mensagemDe = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const BExcecaoValorInvalido& e) {
            return e.getMensagem();
        }
        return std::string("(nada lançado)");
    };
    EXPECT_EQ(mensagemDe([&] { base->lerRelacoes(m(1), lidas); }),
              cp("Nenhum objeto encontrado na lista com o índice 99."));
    EXPECT_EQ(mensagemDe([&] { base->lerAfinidades(afins, m(1)); }),
              cp("Nenhum objeto encontrado na lista com o índice 98."));
    // The valid records read before the bad one are not kept, so both lists end empty.
    EXPECT_TRUE(lidas.empty());
    EXPECT_TRUE(afins.empty());
    // A remedy the bad records do not name is unaffected by them.
    EXPECT_EQ(relacoes(2), (std::vector<Linha>{{2, 1, 1, "Acon."}}));
}

}  // namespace
