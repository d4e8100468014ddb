#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/BArquivoSintomas.h"
#include "model/BArvoreTemas.h"
#include "model/BExcecao.h"
#include "model/BMateriaMedica.h"
#include "model/BNoSintoma.h"
#include "model/BRepertorio.h"
#include "model/Codificacao.h"
#include "model/formato/ArquivoTemasEscritor.h"
#include "model/formato/ArquivoTemasLeitor.h"
#include "support/ProgramaTemporario.h"
#include "support/Verificacoes.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> filhos(BArvoreTemas::const_iterator it) {
    std::vector<std::string> textos;
    for (it.primeiroFilho(); it != BArvoreTemas::const_iterator(); it.proximoIrmao())
        textos.push_back(it->getTextoPortugues());
    return textos;
}

std::vector<int> ids(const std::vector<BSintoma*>& sintomas) {
    std::vector<int> v;
    for (const BSintoma* s : sintomas) v.push_back(s->getId());
    return v;
}

// The "Calvindo" repertory of ProgramaTemporario with a theme tree, in file (pre-)order:
//   1 Temas
//     2 Zinco
//     3 abelha
//       5 picada
//     4 Ácido
//     6 ABELHA          (equal to 3 ignoring case: its children go under 3)
//       7 mel
//       8 Picada        (equal to 5: skipped too, with its child)
//         9 dor
// and theme-symptom pairs (3,10) (3,11) (4,13) (3,10) (99,12).
class BArquivoSintomasTemasTest : public ::testing::Test {
protected:
    void SetUp() override {
        programa.escreverExemplo();
        BNoSintoma::definirIdiomaPortugues(false);
        ArquivoTemasEscritor::gravarArvore(pasta() / "temas.db", {{1, "Themes", "Temas", -1},
                                                                  {2, "Zinc", "Zinco", 0},
                                                                  {3, "Bee", "abelha", 0},
                                                                  {5, "Sting", "picada", 2},
                                                                  {4, "ACID", cp("Ácido"), 0},
                                                                  {6, "BEE", "ABELHA", 0},
                                                                  {7, "Honey", "mel", 5},
                                                                  {8, "Sting", "Picada", 5},
                                                                  {9, "Pain", "dor", 7}});
        ArquivoTemasEscritor::gravarSintomasTemas(pasta() / "sintomasTemas.db",
                                                  {{3, 10}, {3, 11}, {4, 13}, {3, 10}, {99, 12}});
        rep.setNome("Calvindo");
    }

    fs::path pasta() const { return programa.pasta() / "repertorios" / "Calvindo"; }

    ProgramaTemporario programa;
    BArquivoSintomas base{programa.caminhoPrograma()};
    BRepertorio rep;
};

TEST_F(BArquivoSintomasTemasTest, TheTreeIsReadInLowerCaseWithSiblingsInOrder) {
    rep.carregar();
    const BArvoreTemas& arvore = rep.getArvoreTemas();
    ASSERT_FALSE(arvore.vazia());
    EXPECT_EQ(arvore.begin()->getTextoIngles(), "themes");
    EXPECT_EQ(filhos(arvore.begin()), (std::vector<std::string>{"abelha", cp("ácido"), "zinco"}));
    EXPECT_EQ(rep.encontrarTema(4)->getTextoIngles(), "acid");
    EXPECT_TRUE(rep.temTemas());
}

TEST_F(BArquivoSintomasTemasTest, AThemeEqualToASiblingLendsItsChildrenToThatSibling) {
    rep.carregar();
    EXPECT_EQ(rep.numeroTemas(), 7);  // 6 and 8 were merged into 3 and 5, which stand for them
    EXPECT_EQ(rep.encontrarTema(6), rep.encontrarTema(3));
    EXPECT_EQ(rep.encontrarTema(8), rep.encontrarTema(5));
    const auto abelha = rep.encontrarTema(3);
    EXPECT_EQ(filhos(abelha), (std::vector<std::string>{"mel", "picada"}));
    EXPECT_EQ(rep.encontrarTema(9).pai(), rep.encontrarTema(5));
    EXPECT_EQ(rep.getArvoreTemas().begin()->getId(), 1);  // the root read first is still the root
}

// The pairs of a merged theme belong to the sibling that kept its place: 6 is read as 3 and 8 as
// 5, in every theme query; a symptom of both 3 and 6 lists 3 once, and 3 lists it once (the pair
// met first wins); the file's own repeat of a pair stays.
TEST_F(BArquivoSintomasTemasTest, AMergedThemesSymptomsStayWithTheSiblingThatKeptItsPlace) {
    ArquivoTemasEscritor::gravarSintomasTemas(
        pasta() / "sintomasTemas.db", {{6, 12}, {3, 10}, {8, 14}, {3, 11}, {6, 11}, {4, 12}, {3, 12}, {3, 10}});
    BMateriaMedica mm;
    mm.carregar();
    rep.carregar();
    BTema& abelha = *rep.encontrarTema(3);
    rep.carregarSintomasTema(abelha);
    EXPECT_EQ(std::vector<int>(abelha.begin(), abelha.end()), (std::vector<int>{12, 10, 11, 10}));
    const auto fundido = rep.encontrarTema(8);
    ASSERT_NE(fundido, rep.getArvoreTemas().end());
    BTema& picada = *fundido;
    ASSERT_EQ(picada.getId(), 5);
    rep.carregarSintomasTema(picada);
    EXPECT_EQ(std::vector<int>(picada.begin(), picada.end()), (std::vector<int>{14}));
    std::vector<int> temas;
    rep.temasSintoma(temas, *rep.sintomaPorId(12));
    EXPECT_EQ(temas, (std::vector<int>{3, 4}));
    rep.temasSintoma(temas, *rep.sintomaPorId(11));
    EXPECT_EQ(temas, (std::vector<int>{3}));
    rep.temasMedicamento(temas, *mm.medicamentoPorId(3));  // Conium: symptoms 10 and 14
    EXPECT_EQ(temas, (std::vector<int>{3, 5}));
}

TEST_F(BArquivoSintomasTemasTest, ARootAloneOrNoFileGivesASmallOrEmptyTree) {
    ArquivoTemasEscritor::gravarArvore(pasta() / "temas.db", {{1, "Themes", "Temas", -1}});
    rep.carregar();
    EXPECT_EQ(rep.numeroTemas(), 1);
    EXPECT_FALSE(rep.temTemas());
    fs::remove(pasta() / "temas.db");
    rep.carregar();
    EXPECT_EQ(rep.numeroTemas(), 0);
    EXPECT_FALSE(rep.temTemas());
}

TEST_F(BArquivoSintomasTemasTest, ATreeIsReplacedAtEveryLoadAndWrittenBackInTheSameLayout) {
    rep.carregar();
    BRepertorio varenne;
    varenne.setNome("Varenne");
    varenne.carregar();  // no theme file
    EXPECT_EQ(varenne.numeroTemas(), 0);
    rep.carregar();
    EXPECT_EQ(rep.numeroTemas(), 7);

    base.gravarArvoreTemas(rep.getArvoreTemas());
    const auto nos = ArquivoTemasLeitor::lerArvore(pasta() / "temas.db");
    ASSERT_TRUE(nos);
    std::vector<std::pair<int, int>> idEPai;
    for (const RegistroTema& no : *nos) idEPai.emplace_back(no.id, no.pai);
    // Pre-order, children in tree order, parents by position.
    EXPECT_EQ(idEPai, (std::vector<std::pair<int, int>>{{1, -1}, {3, 0}, {7, 1}, {5, 1}, {9, 3}, {4, 0}, {2, 0}}));
    EXPECT_EQ((*nos)[5].textoPortugues, cp("ácido"));

    BArvoreTemas vazia;
    base.gravarArvoreTemas(vazia);  // leaves the file untouched
    EXPECT_EQ(ArquivoTemasLeitor::lerArvore(pasta() / "temas.db"), nos);
}

TEST_F(BArquivoSintomasTemasTest, ThemeSymptomAndRemedyQueries) {
    rep.carregar();
    BTema& abelha = *rep.encontrarTema(3);
    for (int vez = 0; vez < 2; ++vez) {  // emptied each time, duplicates of the file kept
        rep.carregarSintomasTema(abelha);
        EXPECT_EQ(std::vector<int>(abelha.begin(), abelha.end()), (std::vector<int>{10, 11, 10}));
    }
    std::vector<int> temas{42};
    rep.temasSintoma(temas, *rep.sintomaPorId(10));
    EXPECT_EQ(temas, (std::vector<int>{3, 3}));
    rep.temasSintoma(temas, *rep.sintomaPorId(12));
    EXPECT_EQ(temas, (std::vector<int>{99}));  // not checked against the tree

    BMateriaMedica mm;
    mm.carregar();
    rep.temasMedicamento(temas, *mm.medicamentoPorId(1));  // Aconitum: symptoms 10 and 13
    EXPECT_EQ(temas, (std::vector<int>{3, 4}));
    BMedicamento semSintomas;
    semSintomas.setId(77);
    rep.temasMedicamento(temas, semSintomas);
    EXPECT_TRUE(temas.empty());

    // The pairs are read once per load of the repertory.
    fs::remove(pasta() / "sintomasTemas.db");
    rep.carregarSintomasTema(abelha);
    EXPECT_EQ(std::vector<int>(abelha.begin(), abelha.end()), (std::vector<int>{10, 11, 10}));
    rep.carregar();
    BTema& semPares = *rep.encontrarTema(3);
    rep.carregarSintomasTema(semPares);
    EXPECT_TRUE(semPares.getSintomas().empty());
    temas = {5};
    rep.temasMedicamento(temas, *mm.medicamentoPorId(1));
    EXPECT_EQ(temas, (std::vector<int>{5}));  // left as it was
}

TEST_F(BArquivoSintomasTemasTest, RemedyThemesUseTheGradeIndexOfTheLoad) {
    rep.carregar();
    BMateriaMedica mm;
    mm.carregar();
    std::vector<int> temas;
    rep.temasMedicamento(temas, *mm.medicamentoPorId(1));
    EXPECT_EQ(temas, (std::vector<int>{3, 4}));
    // The grade file is read once per load, not at every question.
    fs::remove(pasta() / "graus2.db");
    rep.temasMedicamento(temas, *mm.medicamentoPorId(2));  // Belladonna: symptoms 10 and 11
    EXPECT_EQ(temas, (std::vector<int>{3}));
    // Loaded again without it: the output is left as it was.
    rep.carregar();
    temas = {5};
    rep.temasMedicamento(temas, *mm.medicamentoPorId(1));
    EXPECT_EQ(temas, (std::vector<int>{5}));
}

TEST_F(BArquivoSintomasTemasTest, SeeAlsoKeepsOnlyLinesWithChildrenOrRemedies) {
    BMateriaMedica mm;
    mm.carregar();
    rep.carregar();
    // Pairs 10-13, 14-10, 12-12, 10-13: 13 and 14 have remedies; 12 has neither child nor remedy.
    EXPECT_EQ(ids(rep.sintomasConsultarTambem(*rep.sintomaPorId(10))), (std::vector<int>{13, 14}));
    EXPECT_EQ(ids(rep.sintomasConsultarTambem(*rep.sintomaPorId(13))), (std::vector<int>{10}));
    EXPECT_TRUE(rep.sintomasConsultarTambem(*rep.sintomaPorId(12)).empty());
    ArquivoTemasEscritor::gravarConsultarTambem(pasta() / "consultarTambem.db", {{11, 88}});
    rep.carregar();  // the pairs are read once per load
    EXPECT_THROW(rep.sintomasConsultarTambem(*rep.sintomaPorId(11)), BExcecaoValorInvalido);
}

}  // namespace
