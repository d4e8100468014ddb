/*
 * Tests the expression list of a repertory. It holds two stores: the repertory's own expressions,
 * which are synonyms and clinical entities with English and Portuguese texts linked to symptoms,
 * and the doctor's synonyms with their own links. The fixture builds the example repertory and
 * then fills the repertory store by hand, so every test starts from the four expressions listed
 * below. The queries are checked for sorting, language, empty texts and repeated links. Adding,
 * removing and replacing doctor's synonyms is checked for reuse of existing expressions, ID
 * numbering and keeping the two stores apart.
 */
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "model/BExcecao.h"
#include "model/BListaExpressoes.h"
#include "model/BRepertorio.h"
#include "model/Codificacao.h"
#include "support/RepertorioExemplo.h"

namespace {

using namespace exemplo;

// Accented literals go through utf8ParaCp1252 so they compare equal to the model's texts and
// messages.
std::string cp(const char* utf8) { return utf8ParaCp1252(utf8); }

// Collects texts in list order, so EXPECT_EQ checks the order as well as the content.
std::vector<std::string> textos(const std::list<const BExpressao*>& lista, bool portugues) {
    std::vector<std::string> t;
    for (const BExpressao* e : lista) t.push_back(e->texto(portugues));
    return t;
}

std::vector<int> ids(const std::list<const BSintoma*>& lista) {
    std::vector<int> v;
    for (const BSintoma* s : lista) v.push_back(s->getId());
    return v;
}

// The example repertory with four repertory expressions (highest ID 40) and their links:
//   5 "fear of dark" / "medo do escuro" (synonym)     -> FEAR, ANXIETY night
//   7 ""             / "angústia"       (synonym)     -> ANXIETY
//   9 "Migraine"     / "Enxaqueca"      (clinical entity) -> PAIN, PAIN forehead
//  12 "Anxiety"      / "ansiedade"      (synonym)     -> ANXIETY, ANXIETY (twice), PAIN morning
class BListaExpressoesTest : public ::testing::Test {
protected:
    // definirMaiorId(40) runs before any expression is added: the table's highest ID is 40 though
    // only 12 is used, which is why new doctor's synonyms start at 41.
    void SetUp() override {
        montarRepertorioExemplo(rep);
        auto& e = lista().getExpressoes();
        e.definirMaiorId(40);
        adicionar(5, "fear of dark", "medo do escuro", BExpressao::kSinonimo);
        // Expression 7 has no English text, so it shows up only in Portuguese queries.
        adicionar(7, "", cp("angústia"), BExpressao::kSinonimo);
        adicionar(9, "Migraine", "Enxaqueca", BExpressao::kEntidadeClinica);
        adicionar(12, "Anxiety", "ansiedade", BExpressao::kSinonimo);
        ligar(5, kSintomaMedo);
        ligar(5, kSintomaAnsiedadeNoite);
        ligar(7, kSintomaAnsiedade);
        ligar(9, kSintomaDor);
        ligar(9, kSintomaDorTesta);
        ligar(12, kSintomaAnsiedade);
        // The second link of 12 to ANXIETY is a deliberate repeat: some queries list it twice,
        // others once.
        ligar(12, kSintomaAnsiedade);
        ligar(12, kSintomaDorManha);
    }

    BListaExpressoes& lista() { return rep.getExpressoes(); }
    const BSintoma& sintoma(int id) { return *rep.sintomaPorId(id); }

    void adicionar(int id, const std::string& ingles, const std::string& portugues, unsigned char tipo) {
        auto e = std::make_unique<BExpressao>();
        e->setId(id);
        e->setTextoIngles(ingles);
        e->setTextoPortugues(portugues);
        e->setTipo(tipo);
        lista().getExpressoes().adicionar(std::move(e));
    }
    void ligar(int expressao, int sintomaId) {
        // The symptom pointer comes from rep, so every link points into the repertory built above.
        lista().getReferencias().emplace_back(lista().getExpressoes().itemPorId(expressao), &sintoma(sintomaId));
    }

    BRepertorio rep;
};

TEST_F(BListaExpressoesTest, SynonymListsLeaveOutKindsAndEmptyTextsAndAreSorted) {
    // If sinonimos did not clear its output first, textos would dereference this nullptr.
    std::list<const BExpressao*> saida{nullptr};  // emptied first
    lista().sinonimos(saida, false);
    // In English, 7 has no text and 9 is a clinical entity, which leaves 12 and 5 in text order.
    EXPECT_EQ(textos(saida, false), (std::vector<std::string>{"Anxiety", "fear of dark"}));
    lista().sinonimos(saida, true);
    EXPECT_EQ(textos(saida, true), (std::vector<std::string>{cp("angústia"), "ansiedade", "medo do escuro"}));

    // ANXIETY is linked to 7 once and to 12 twice, yet each synonym appears once.
    lista().sinonimosSintoma(saida, sintoma(kSintomaAnsiedade), true);
    EXPECT_EQ(textos(saida, true), (std::vector<std::string>{cp("angústia"), "ansiedade"}));  // each once
    lista().sinonimosSintoma(saida, sintoma(kSintomaAnsiedade), false);
    EXPECT_EQ(textos(saida, false), (std::vector<std::string>{"Anxiety"}));
    lista().sinonimosSintoma(saida, sintoma(kSintomaDor), false);
    EXPECT_TRUE(saida.empty());  // only a clinical entity

    lista().entidadesClinicas(saida, false);
    EXPECT_EQ(textos(saida, false), (std::vector<std::string>{"Migraine"}));
    EXPECT_TRUE(lista().temEntidadesClinicas(true));
    // With 9's English text emptied, no clinical entity has English text left.
    lista().getExpressoes().itemPorId(9)->setTextoIngles("");
    EXPECT_FALSE(lista().temEntidadesClinicas(false));
}

TEST_F(BListaExpressoesTest, ChapterQueriesCoverBothStoresAndKeepRepeats) {
    const BTipoSintoma& mente = *rep.tipoSintomaPorId(kMente);
    const BTipoSintoma& cabeca = *rep.tipoSintomaPorId(kCabeca);
    // "throbbing" is a doctor's synonym on PAIN forehead, in the Head chapter.
    lista().adicionarSinonimoUsuario(sintoma(kSintomaDorTesta), "throbbing", false);
    std::list<const BExpressao*> saida;
    // Head gets 12 through its link to PAIN morning, plus the doctor's "throbbing". Mind gets 12
    // and 5, with 7 left out for its empty English text.
    lista().sinonimosTipo(saida, cabeca, false);
    EXPECT_EQ(textos(saida, false), (std::vector<std::string>{"Anxiety", "throbbing"}));
    lista().sinonimosTipo(saida, mente, false);
    EXPECT_EQ(textos(saida, false), (std::vector<std::string>{"Anxiety", "fear of dark"}));

    std::list<const BSintoma*> sintomas;
    const BExpressao& ansiedade = *lista().expressao(12);
    lista().sintomasExpressaoTipo(sintomas, ansiedade, mente);
    // Both of 12's links to ANXIETY are kept. PAIN morning is in Head, so it is left out.
    EXPECT_EQ(ids(sintomas), (std::vector<int>{kSintomaAnsiedade, kSintomaAnsiedade}));
    // A doctor's link to the repertory synonym counts, after the repertory's own links.
    lista().adicionarSinonimoUsuario(sintoma(kSintomaMedo), "ANXIETY", false);
    lista().sintomasExpressaoTipo(sintomas, ansiedade, mente);
    EXPECT_EQ(ids(sintomas), (std::vector<int>{kSintomaAnsiedade, kSintomaAnsiedade, kSintomaMedo}));
    lista().sintomasDaExpressao(sintomas, ansiedade);  // the repertory's links only, every chapter
    EXPECT_EQ(ids(sintomas), (std::vector<int>{kSintomaAnsiedade, kSintomaAnsiedade, kSintomaDorManha}));
}

TEST_F(BListaExpressoesTest, AddingATextEqualToARepertorySynonymLinksThatSynonym) {
    // Leading and trailing blanks and case are ignored when matching. Repertory expression 5 is
    // returned and only a link is stored.
    const BExpressao* e = lista().adicionarSinonimoUsuario(sintoma(kSintomaMedo), "  MEDO DO ESCURO\t", true);
    EXPECT_EQ(e, lista().expressao(5));
    EXPECT_TRUE(lista().getExpressoesUsuario().empty());
    std::list<const BExpressao*> saida;
    lista().sinonimosUsuarioSintoma(saida, sintoma(kSintomaMedo), true);
    EXPECT_EQ(textos(saida, true), (std::vector<std::string>{"medo do escuro"}));
    // Accents count: a different text makes a new synonym, stored as typed.
    const BExpressao* novo = lista().adicionarSinonimoUsuario(sintoma(kSintomaMedo), cp("Médo do escuro"), true);
    EXPECT_NE(novo, lista().expressao(5));
    EXPECT_EQ(novo->getTextoPortugues(), cp("Médo do escuro"));
    EXPECT_EQ(novo->getTextoIngles(), "");
    EXPECT_EQ(novo->getTipo(), BExpressao::kSinonimo);
    // A clinical entity of that text is not a synonym to link.
    const BExpressao* enxaqueca = lista().adicionarSinonimoUsuario(sintoma(kSintomaDor), "enxaqueca", true);
    EXPECT_NE(enxaqueca, lista().expressao(9));
    // A text of blanks only gives nullptr and stores no link.
    EXPECT_EQ(lista().adicionarSinonimoUsuario(sintoma(kSintomaDor), " \t ", true), nullptr);
    // There are three links: FEAR to 5, FEAR to the accented synonym, and PAIN to "enxaqueca".
    EXPECT_EQ(lista().getReferenciasUsuario().size(), 3u);
}

TEST_F(BListaExpressoesTest, NewSynonymsTakeTheNextIdAfterBothStores) {
    const BExpressao* a = lista().adicionarSinonimoUsuario(sintoma(kSintomaMedo), "dread", false);
    EXPECT_EQ(a->getId(), 41);  // the repertory's table covers up to 40
    BExpressao alto;
    alto.setId(90);
    alto.setTipo(BExpressao::kSinonimo);
    // A doctor's expression with ID 90, pushed directly, shows that the next ID comes from the
    // highest ID of both stores: 90 + 1 = 91.
    lista().getExpressoesUsuario().push_back(alto);
    EXPECT_EQ(lista().adicionarSinonimoUsuario(sintoma(kSintomaMedo), "terror", false)->getId(), 91);
    // The same new text for a second symptom reuses the doctor's synonym.
    EXPECT_EQ(lista().adicionarSinonimoUsuario(sintoma(kSintomaDor), "Dread", false), a);
    // The three doctor's expressions are "dread", the ID-90 one and "terror". There are three
    // links because the ID-90 expression has none.
    EXPECT_EQ(lista().getExpressoesUsuario().size(), 3u);
    EXPECT_EQ(lista().getReferenciasUsuario().size(), 3u);
    // expressao finds IDs in either store. An ID in neither store throws BExcecaoValorInvalido.
    EXPECT_EQ(lista().expressao(41), a);
    EXPECT_EQ(lista().expressao(12)->getTextoIngles(), "Anxiety");
    try {
        lista().expressao(13);
        FAIL() << "an absent ID was found";
    } catch (const BExcecaoValorInvalido& e) {
        EXPECT_EQ(e.getMensagem(), cp("Nenhum objeto encontrado na lista com o índice 13."));
    }
}

TEST_F(BListaExpressoesTest, RemovingDropsASynonymOnlyWhenNoOtherSymptomUsesIt) {
    // FEAR ends up linked to "dread", "panic" and repertory expression 12, and PAIN to "dread".
    // Removing FEAR's links drops "panic", keeps "dread" for PAIN and leaves expression 12 in the
    // repertory store.
    lista().adicionarSinonimoUsuario(sintoma(kSintomaMedo), "dread", false);
    lista().adicionarSinonimoUsuario(sintoma(kSintomaMedo), "panic", false);
    lista().adicionarSinonimoUsuario(sintoma(kSintomaMedo), "anxiety", false);  // the repertory's
    lista().adicionarSinonimoUsuario(sintoma(kSintomaDor), "dread", false);
    lista().removerSinonimosUsuario(sintoma(kSintomaMedo));
    ASSERT_EQ(lista().getExpressoesUsuario().size(), 1u);
    EXPECT_EQ(lista().getExpressoesUsuario().front().getTextoIngles(), "dread");
    ASSERT_EQ(lista().getReferenciasUsuario().size(), 1u);
    EXPECT_EQ(lista().getReferenciasUsuario().front().second, &sintoma(kSintomaDor));
    EXPECT_EQ(lista().getExpressoes().numeroItens(), 4);  // repertory expressions stay
}

TEST_F(BListaExpressoesTest, ReplacingKeepsTheEditorsTextsInOrder) {
    // normalizarTextos trims, drops blanks and repeats ignoring case, and keeps the first spelling
    // and the input order. Accents still make two texts differ.
    EXPECT_EQ(BListaExpressoes::normalizarTextos({" dread ", "", "DREAD", "\t", cp("Dréad"), "panic"}),
              (std::vector<std::string>{"dread", cp("Dréad"), "panic"}));
    lista().adicionarSinonimoUsuario(sintoma(kSintomaMedo), "old", false);
    // "old" goes and "panic " is trimmed. "Panic" is dropped as its repeat, and "fear of dark"
    // links repertory expression 5.
    lista().substituirSinonimosUsuario(sintoma(kSintomaMedo), {"panic ", "Panic", "fear of dark"}, false);
    std::vector<std::string> ligados;
    for (const auto& [e, s] : lista().getReferenciasUsuario()) ligados.push_back(e->getTextoIngles());
    EXPECT_EQ(ligados, (std::vector<std::string>{"panic", "fear of dark"}));
    ASSERT_EQ(lista().getExpressoesUsuario().size(), 1u);  // "old" went, "fear of dark" is the repertory's
    // esvaziar clears both stores and their links and resets the highest ID to 0.
    lista().esvaziar();
    EXPECT_TRUE(lista().getReferenciasUsuario().empty());
    EXPECT_EQ(lista().getExpressoes().numeroItens(), 0);
    EXPECT_EQ(lista().getExpressoes().maiorId(), 0);
}

}  // namespace
