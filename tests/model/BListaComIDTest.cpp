/*
 * Tests BListaComID and the BExcecao family whose messages its failures carry. The list owns its
 * items by position and finds them by ID through a table that definirMaiorId sizes and registrarId
 * fills. Items are made in bulk by redimensionar or added one at a time with adicionar. ordenar
 * reorders the positions, while lookups by ID still reach the same objects. Failed lookups and
 * registrations throw BExcecaoValorInvalido, and mensagemDe catches a chosen exception type and
 * returns its message.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/BExcecao.h"
#include "model/BListaComID.h"
#include "model/Codificacao.h"

namespace {

// The list needs only getId and setId; chave is free data used to sort on and to tell objects
// apart.
struct Item {
    int id = 0;
    int chave = 0;
    int getId() const { return id; }
    void setId(int novo) { id = novo; }
};

std::string cp(const char* utf8) { return utf8ParaCp1252(utf8); }

template <typename Excecao, typename F>
std::string mensagemDe(F f) {
    try {
        f();
    } catch (const Excecao& e) {
        return e.getMensagem();
    }
    return "(nada lançado)";
}

TEST(BListaComIDTest, NewListIsEmptyAndLookupsThrow) {
    BListaComID<Item> l;
    EXPECT_EQ(l.numeroItens(), 0);
    // A new list holds no ID, not even 0. item and itemPorId throw with different messages, and
    // index -1 is out of range just as index 0 is.
    EXPECT_FALSE(l.contemId(0));
    EXPECT_EQ(mensagemDe<BExcecaoValorInvalido>([&] { l.item(0); }), cp("Índice do item fora da faixa."));
    EXPECT_EQ(mensagemDe<BExcecaoValorInvalido>([&] { l.itemPorId(0); }),
              cp("Nenhum objeto encontrado na lista com o índice 0."));
    EXPECT_EQ(mensagemDe<BExcecaoValorInvalido>([&] { l.item(-1); }), cp("Índice do item fora da faixa."));
}

TEST(BListaComIDTest, RedimensionarKeepsItemsOnlyForTheSameCount) {
    BListaComID<Item> l;
    l.redimensionar(5);
    l.item(0)->chave = 42;
    Item* primeiro = l.item(0);
    // The same count keeps the existing objects, with the same pointer and chave 42. Any other
    // count gives fresh default items, and a negative count gives an empty list.
    l.redimensionar(5);
    EXPECT_EQ(l.item(0), primeiro);
    EXPECT_EQ(l.item(0)->chave, 42);
    l.redimensionar(4);
    EXPECT_EQ(l.numeroItens(), 4);
    EXPECT_EQ(l.item(0)->chave, 0);
    l.redimensionar(-3);
    EXPECT_EQ(l.numeroItens(), 0);
}

// Items made together share one block, large ones too (a repertory's lines), and items added
// alone live beside them; every item keeps its own state and all are freed (the sanitizer runs
// check the freeing) whether the block is replaced, emptied or dies with the list.
TEST(BListaComIDTest, ABlockOfManyItemsAndItemsAddedAlone) {
    struct ComTexto {
        int id = 0;
        std::string texto = "vazio, e longo o bastante para ficar fora do objeto";
        int getId() const { return id; }
        void setId(int novo) { id = novo; }
    };
    constexpr int kMuitos = 300000;  // several megabytes
    BListaComID<ComTexto> l;
    l.redimensionar(kMuitos);
    // The table must be sized before registrarId, which throws on a list that has no table.
    l.definirMaiorId(kMuitos + 1);
    // Position 0 gets ID 300000 and the last position gets ID 1. Sorting by ID reverses the block
    // and puts the item added alone, ID 300001, last.
    for (int p = 0; p < kMuitos; ++p) l.registrarId(p, kMuitos - p);
    auto avulso = std::make_unique<ComTexto>();
    avulso->id = kMuitos + 1;
    avulso->texto = "sozinho";
    l.adicionar(std::move(avulso));
    l.ordenar([](const ComTexto* a, const ComTexto* b) { return a->getId() < b->getId(); });
    ASSERT_EQ(l.numeroItens(), kMuitos + 1);
    EXPECT_EQ(l.item(0)->getId(), 1);
    EXPECT_EQ(l.itemPorId(kMuitos + 1)->texto, "sozinho");
    // ID 77 was registered at position 299923 and still holds the default text.
    EXPECT_EQ(l.itemPorId(77)->texto, "vazio, e longo o bastante para ficar fora do objeto");
    l.redimensionar(kMuitos / 2);  // a new block; the old one and the item alone are freed
    EXPECT_EQ(l.numeroItens(), kMuitos / 2);
    // Resizing made fresh default items, so the last one has ID 0.
    EXPECT_EQ(l.item(kMuitos / 2 - 1)->getId(), 0);
}

TEST(BListaComIDTest, DefinirMaiorIdResetsTheTable) {
    BListaComID<Item> l;
    l.redimensionar(2);
    l.definirMaiorId(10);
    l.registrarId(0, 3);
    EXPECT_TRUE(l.contemId(3));
    // Calling definirMaiorId again, even with the same value, clears the registered IDs. A zero or
    // negative value leaves maiorId at 0 and the table holding no ID.
    l.definirMaiorId(10);
    EXPECT_FALSE(l.contemId(3));
    EXPECT_EQ(l.maiorId(), 10);
    for (int n : {0, -5}) {
        l.definirMaiorId(n);
        EXPECT_EQ(l.maiorId(), 0);
        for (int id : {-1, 0, 1, 3, 10}) EXPECT_FALSE(l.contemId(id)) << n << " " << id;
    }
}

TEST(BListaComIDTest, SparseIdsSurviveSorting) {
    BListaComID<Item> l;
    l.redimensionar(2);
    l.definirMaiorId(9);
    l.item(0)->chave = 2;
    l.registrarId(0, 3);
    l.item(1)->chave = 1;
    l.registrarId(1, 7);
    EXPECT_FALSE(l.contemId(5));
    Item* sete = l.itemPorId(7);
    EXPECT_EQ(sete, l.item(1));
    // Sorting by chave moves ID 7 (chave 1) from position 1 to position 0, and itemPorId still
    // finds the same object.
    l.ordenar([](const Item* a, const Item* b) { return a->chave < b->chave; });
    EXPECT_EQ(l.item(0), sete);
    EXPECT_EQ(l.itemPorId(7), sete);
    EXPECT_EQ(l.itemPorId(3)->chave, 2);
}

TEST(BListaComIDTest, OrdenarIsStable) {
    BListaComID<Item> l;
    const int chaves[] = {2, 1, 2, 1, 2, 1, 0};
    l.redimensionar(7);
    l.definirMaiorId(7);
    for (int p = 0; p < 7; ++p) {
        l.item(p)->chave = chaves[p];
        l.registrarId(p, p + 1);
    }
    l.ordenar([](const Item* a, const Item* b) { return a->chave < b->chave; });
    // Keys 2,1,2,1,2,1,0 belong to IDs 1 to 7. The 0 comes first (ID 7), then the 1s in their old
    // order (2, 4, 6), then the 2s (1, 3, 5).
    const int idsEsperados[] = {7, 2, 4, 6, 1, 3, 5};
    for (int p = 0; p < 7; ++p) EXPECT_EQ(l.item(p)->getId(), idsEsperados[p]) << p;
}

TEST(BListaComIDTest, RegistrarIdNeverWritesOutsideTheTable) {
    BListaComID<Item> l;
    l.redimensionar(2);
    l.definirMaiorId(4);
    struct Caso { int posicao; int id; };
    // IDs above maiorId 4, negative IDs, positions outside 0 to 1, and a huge ID all throw, and
    // afterwards the table is still empty.
    const Caso casos[] = {{0, 5}, {0, -1}, {2, 1}, {-1, 1}, {0, 1 << 30}};
    for (const auto& c : casos) {
        EXPECT_THROW(l.registrarId(c.posicao, c.id), BExcecaoValorInvalido) << c.posicao << " " << c.id;
    }
    for (int id = 0; id <= 4; ++id) EXPECT_FALSE(l.contemId(id));
    BListaComID<Item> semTabela;
    semTabela.redimensionar(1);
    // Without definirMaiorId there is no table, so even ID 0 is refused.
    EXPECT_THROW(semTabela.registrarId(0, 0), BExcecaoValorInvalido);
}

TEST(BListaComIDTest, AdicionarGrowsTheTable) {
    BListaComID<Item> l;
    auto novo = std::make_unique<Item>();
    novo->setId(12);
    // adicionar returns the stored item and makes ID 12 reachable; the IDs in between stay absent.
    Item* p = l.adicionar(std::move(novo));
    EXPECT_EQ(l.itemPorId(12), p);
    EXPECT_EQ(l.numeroItens(), 1);
    EXPECT_FALSE(l.contemId(11));
}

TEST(BExcecaoTest, MessagesOfTheFamily) {
    EXPECT_EQ(BExcecao().getMensagem(), "Erro!");
    EXPECT_EQ(BExcecao("x").getMensagem(), "x");
    // The not-found message joins the kind and the name, then adds " não encontrado.".
    EXPECT_EQ(BExcecaoItemNaoEncontrado(cp("Repertório"), "Kent").getMensagem(), cp("Repertório Kent não encontrado."));
    EXPECT_EQ(BExcecaoViolacaoAcesso().getMensagem(), cp("Violação de acesso."));
    EXPECT_EQ(BExcecaoErroInterno().getMensagem(), "Erro interno.");
    EXPECT_EQ(BExcecaoNaoImplementadoAinda().getMensagem(), cp("Não implementado ainda."));
    // A copy made while throwing keeps the text, and any subclass is caught as the base.
    EXPECT_EQ(mensagemDe<BExcecao>([] { throw BExcecaoES("falhou"); }), "falhou");
}

// "%s" and "%d" in the name come out unchanged in the message.
TEST(BExcecaoTest, PlaceholdersAreNotReinterpreted) {
    // A name that itself holds "%s" or "%d" is inserted as it is.
    EXPECT_EQ(BExcecaoItemNaoEncontrado("Medicamento", "%s%d").getMensagem(), cp("Medicamento %s%d não encontrado."));
}

}  // namespace
