/*
 * Exercises BArvoreTemas, a tree of BTema values, and BBib::BOrderedTree. It checks that siblings
 * stay sorted by Portuguese text ignoring case and accents, that equivalent siblings are refused,
 * pre-order counting and ID search, the path text of a theme, and that every stored value is
 * deleted exactly once. Trees are built by passing end() as the parent for the root, then a
 * returned iterator as the parent of each child. The helpers make a theme from an ID and a text,
 * and list a node's children by walking its siblings until a default-constructed iterator. Contado
 * counts its live copies in a shared static, so clearing, replacing the root and destruction can
 * each be checked against zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/BArvoreTemas.h"
#include "model/BOrderedTree.h"
#include "model/Codificacao.h"

namespace {

// Accented literals go through utf8ParaCp1252 before they are stored in the model or compared with
// it.
std::string cp(const char* utf8) { return utf8ParaCp1252(utf8); }

// The English text is "en" followed by the ID, so tema(5, ...) gives "en5", which the copy test
// checks.
BTema tema(int id, const std::string& portugues) {
    BTema t;
    t.setId(id);
    t.setTextoIngles("en" + std::to_string(id));
    t.setTextoPortugues(portugues);
    return t;
}

// The Portuguese texts of the children of it, in sibling order.
std::vector<std::string> filhos(BArvoreTemas::const_iterator it) {
    std::vector<std::string> textos;
    // The copy of the iterator moves to the first child and then across the siblings. A
    // default-constructed const_iterator marks the end, so a leaf yields an empty vector.
    for (it.primeiroFilho(); it != BArvoreTemas::const_iterator(); it.proximoIrmao())
        textos.push_back(it->getTextoPortugues());
    return textos;
}

// A value that counts the live copies, to see that the tree deletes each exactly once.
struct Contado {
    explicit Contado(int c) : chave(c) { ++vivos; }
    Contado(const Contado& outro) : chave(outro.chave) { ++vivos; }
    ~Contado() { --vivos; }
    int chave;
    // One counter is shared by every instance and is never reset, so each test that uses it must
    // leave it at zero.
    static inline int vivos = 0;
};
struct OrdemContado {
    bool operator()(const Contado& a, const Contado& b) const { return a.chave < b.chave; }
};
using ArvoreContada = BBib::BOrderedTree<Contado, OrdemContado>;

TEST(BArvoreTemasTest, ChildrenAreKeptInTextOrderIgnoringCaseAndAccents) {
    BArvoreTemas arvore;
    // Inserting under end() creates the root and returns an iterator to it.
    const auto raiz = arvore.inserir(arvore.end(), tema(1, "temas"));
    for (const auto& [id, texto] : std::vector<std::pair<int, std::string>>{{2, "b"}, {3, "A"}, {4, "c"}})
        EXPECT_NE(arvore.inserir(raiz, tema(id, texto)), arvore.end());
    EXPECT_EQ(filhos(raiz), (std::vector<std::string>{"A", "b", "c"}));

    BArvoreTemas outra;
    const auto r = outra.inserir(outra.end(), tema(1, "temas"));
    // Every one of these themes has ID 0, so only the text decides the order.
    for (const char* texto : {"Zinco", "abelha", "Ácido"}) outra.inserir(r, tema(0, cp(texto)));
    // A plain byte order would put "Zinco" before "abelha". Here case is ignored and "Á" sorts as
    // "a", giving abelha, Ácido, Zinco.
    EXPECT_EQ(filhos(r), (std::vector<std::string>{"abelha", cp("Ácido"), "Zinco"}));
}

TEST(BArvoreTemasTest, ASiblingEqualApartFromCaseOrAccentsIsNotInserted) {
    BArvoreTemas arvore;
    const auto raiz = arvore.inserir(arvore.end(), tema(1, "temas"));
    const auto sonhos = arvore.inserir(raiz, tema(2, "sonhos"));
    for (const char* texto : {"Sonhos", "SÕNHOS"}) {
        // "Sonhos" and "SÕNHOS" both match "sonhos". inserir adds nothing and returns end(), while
        // filhoEquivalente returns the sibling that is already there.
        EXPECT_EQ(arvore.inserir(raiz, tema(9, cp(texto))), arvore.end()) << texto;
        EXPECT_EQ(arvore.filhoEquivalente(raiz, tema(9, cp(texto))), sonhos);
    }
    // Two themes, the root and "sonhos": the refused inserts left nothing behind.
    EXPECT_EQ(arvore.numeroTemas(), 2);
    EXPECT_EQ(arvore.filhoEquivalente(raiz, tema(9, "medos")), arvore.end());
}

TEST(BArvoreTemasTest, CountsAndSearchesInPreOrder) {
    BArvoreTemas vazia;
    EXPECT_EQ(vazia.numeroTemas(), 0);
    EXPECT_EQ(vazia.begin().contar(), 0);
    EXPECT_EQ(vazia.encontrarTema(1), vazia.end());

    BArvoreTemas arvore;
    const auto raiz = arvore.inserir(arvore.end(), tema(1, "temas"));
    EXPECT_EQ(raiz.contar(), 1);
    const auto a = arvore.inserir(raiz, tema(2, "a"));
    arvore.inserir(a, tema(7, "a1"));
    const auto b = arvore.inserir(raiz, tema(3, "b"));
    const auto b1 = arvore.inserir(b, tema(4, "b1"));
    arvore.inserir(b1, tema(7, "b11"));  // the same ID again, later in pre-order
    EXPECT_EQ(arvore.numeroTemas(), 6);
    // contar counts the node and all of its descendants: b, b1 and b11 make 3.
    EXPECT_EQ(b.contar(), 3);
    EXPECT_EQ(arvore.encontrarTema(4), b1);
    // ID 7 appears under a and under b1. The search is pre-order and a comes before b, so the
    // first match, "a1", is returned.
    EXPECT_EQ(arvore.encontrarTema(7)->getTextoPortugues(), "a1");
    EXPECT_EQ(arvore.encontrarTema(4).pai(), b);
    EXPECT_EQ(raiz.pai(), arvore.end());
    EXPECT_EQ(arvore.encontrarTema(99), arvore.end());
}

TEST(BArvoreTemasTest, ClearingAndReplacingTheRootDeleteEveryValueOnce) {
    {
        ArvoreContada arvore;
        const auto raiz = arvore.inserir(arvore.end(), Contado(0));
        for (int i = 1; i <= 3; ++i) {
            const auto filho = arvore.inserir(raiz, Contado(i));
            for (int j = 1; j <= 2; ++j) arvore.inserir(filho, Contado(10 * i + j));
        }
        // Ten values: the root, three children and two grandchildren each (1 + 3 + 6). The
        // temporaries passed to inserir are already destroyed, so only the tree's copies are
        // counted.
        EXPECT_EQ(Contado::vivos, 10);
        EXPECT_EQ(raiz.contar(), 10);
        arvore.limpar();
        EXPECT_EQ(Contado::vivos, 0);
        EXPECT_TRUE(arvore.vazia());

        // Inserting without a parent starts a new tree and deletes the old one.
        const auto velha = arvore.inserir(arvore.end(), Contado(1));
        arvore.inserir(velha, Contado(2));
        const auto nova = arvore.inserir(arvore.end(), Contado(5));
        // Only the new root is alive: the old root 1 and its child 2 were deleted when it replaced
        // them.
        EXPECT_EQ(Contado::vivos, 1);
        EXPECT_EQ(arvore.begin(), nova);
        // This child is left in place so that the destructor, not limpar, has something to delete.
        arvore.inserir(nova, Contado(6));
    }
    EXPECT_EQ(Contado::vivos, 0);  // the destructor deletes what is left
}

TEST(BArvoreTemasTest, AVeryDeepTreeIsCountedSearchedAndClearedWithoutRecursion) {
    BArvoreTemas arvore;
    auto no = arvore.inserir(arvore.end(), tema(0, "raiz"));
    // The chain is 200000 nodes deep, each one the only child of the last. Counting, searching and
    // clearing are expected to cope with that depth.
    const int profundidade = 200000;
    for (int i = 1; i < profundidade; ++i) no = arvore.inserir(no, tema(i, "t"));
    EXPECT_EQ(arvore.numeroTemas(), profundidade);
    // The last node inserted is the deepest one and holds ID profundidade - 1, which is 199999.
    EXPECT_EQ(arvore.encontrarTema(profundidade - 1), no);
    arvore.limpar();
    EXPECT_EQ(arvore.numeroTemas(), 0);
}

TEST(BTemaTest, ACopyKeepsIdAndTextsButNotTheSymptoms) {
    BTema original = tema(5, "sonhos");
    original.adicionarSintoma(10);
    original.adicionarSintoma(10);
    BTema copia(original);
    EXPECT_EQ(copia.getId(), 5);
    EXPECT_EQ(copia.getTextoIngles(), "en5");
    EXPECT_EQ(copia.getTextoPortugues(), "sonhos");
    // Copy construction keeps the ID and both texts but starts with an empty symptom list.
    EXPECT_TRUE(copia.getSintomas().empty());
    BTema atribuido = tema(6, "x");
    atribuido.adicionarSintoma(3);
    atribuido = original;
    EXPECT_TRUE(atribuido.getSintomas().empty());
    // The original keeps both additions of 10: duplicates are not merged, and copying left the
    // original untouched.
    EXPECT_EQ(original.getSintomas().size(), 2u);

    BArvoreTemas arvore;
    const auto raiz = arvore.inserir(arvore.end(), original);
    // inserir stores a copy, so the theme in the tree has no symptoms either.
    EXPECT_TRUE(raiz->getSintomas().empty());
}

}  // namespace

TEST(BArvoreTemasTest, PathTextNamesTheAncestorsBelowTheRoot) {
    BArvoreTemas arvore;
    const auto raiz = arvore.inserir(arvore.end(), tema(1, "temas"));
    const auto medo = arvore.inserir(raiz, tema(2, "medo"));
    const auto noite = arvore.inserir(medo, tema(3, "noite"));
    const auto escuro = arvore.inserir(noite, tema(4, "escuro"));
    const auto sonhosRel = arvore.inserir(noite, tema(5, cp("sonhos relacionados")));
    const auto ilusoesRel = arvore.inserir(medo, tema(6, cp("Ilusões Relacionadas")));
    const auto sonhosTopo = arvore.inserir(raiz, tema(7, cp("sonhos relacionados")));
    const auto acento = arvore.inserir(raiz, tema(8, cp("água")));
    const auto fundo = arvore.inserir(acento, tema(9, cp("fundo")));

    struct Caso {
        BArvoreTemas::const_iterator tema;
        bool trocar;
        std::string esperado;
    };
    // Each case gives a theme, the trocar flag and the expected text. The path lists the ancestors
    // below the root and then the theme, joined by " / ". The top-level theme is upper-cased when
    // others follow it, accents included, as in ÁGUA.
    const std::vector<Caso> casos = {
        {escuro, true, "MEDO / noite / escuro"},
        {medo, true, "medo"},                        // a top-level theme alone keeps its case
        {noite, false, "MEDO / noite"},
        {sonhosRel, true, "MEDO / noite"},          // stands for its parent
        {sonhosRel, false, "MEDO / noite / sonhos relacionados"},
        {ilusoesRel, true, "MEDO"},                 // its parent is top-level: upper-cased
        {sonhosTopo, true, "sonhos relacionados"},  // the root never stands for a theme
        {fundo, true, cp("ÁGUA / fundo")},
        {raiz, true, "temas"},
        {arvore.end(), true, ""},
    };
    // The expected text is streamed after a failing check, so the failure names the case.
    for (const Caso& caso : casos)
        EXPECT_EQ(BArvoreTemas::textoCaminho(caso.tema, caso.trocar), caso.esperado) << caso.esperado;
}
