/*
 * Checks that BOrdemSintomas ranks a repertory's symptoms and chapters by their texts in the
 * current language. chave turns a text into a key whose plain comparison agrees in sign with
 * compararSemAcento. atualizar computes the positions from a repertory, atualPara tells whether
 * they still match it, and posicaoSintoma and posicaoCapitulo read them back. The fixture saves
 * the static language flag of BNoSintoma before each test and restores it after, so a test that
 * switches language leaves the next one as it found it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/BOrdemSintomas.h"
#include "model/BNoSintoma.h"
#include "model/BRepertorio.h"
#include "model/Texto.h"
#include "support/RepertorioExemplo.h"

using namespace exemplo;

namespace {

// Reduces a comparison result to -1, 0 or 1, so only directions are matched: 7 becomes 1 and -3
// becomes -1, whatever size each comparison returns.
int sinal(int v) { return (v > 0) - (v < 0); }

// The symptom IDs of the repertory in the order of their positions (stable: equal positions keep
// list order).
std::vector<int> idsEmOrdem(const BRepertorio& repertorio, const BOrdemSintomas& ordem) {
    std::vector<const BSintoma*> sintomas;
    for (const auto& s : repertorio.getSintomas()) sintomas.push_back(s.get());
    // stable_sort keeps list order among symptoms that share a position, which the expectations
    // rely on (symptoms 2 and 5 of the accent test).
    std::stable_sort(sintomas.begin(), sintomas.end(), [&ordem](const BSintoma* a, const BSintoma* b) {
        return ordem.posicaoSintoma(*a) < ordem.posicaoSintoma(*b);
    });
    std::vector<int> ids;
    for (const BSintoma* s : sintomas) ids.push_back(s->getId());
    return ids;
}

class BOrdemSintomasTest : public ::testing::Test {
protected:
    void SetUp() override { idiomaAntes = BNoSintoma::idiomaPortugues(); }
    // TearDown runs even after a failed expectation, so the language flag never leaks into later
    // tests.
    void TearDown() override { BNoSintoma::definirIdiomaPortugues(idiomaAntes); }
    bool idiomaAntes = false;
};

}  // namespace

TEST_F(BOrdemSintomasTest, ChaveComparaComoCompararSemAcento) {
    // Pairs of Windows-1252 texts: accents, case, prefixes, and characters that have no plain
    // letter (0xD8 "Ø", 0xB0 "°") against plain ones.
    const std::vector<std::pair<std::string, std::string>> pares = {
        {"\xC1gua", "Agita\xE7\xE3o"}, {"\xC1gua", "Alegria"}, {"\xC1gua", "Zumbido"}, {"casa", "Casa"},
        {"a\xE7\xE3o", "acao"},       {"Bola", "casa"},        {"dor", "dores"},      {"dor", "dor, noite"},
        {"\xD8ster", "Oster"},         {"x\xB0", "xa"},         {"", "a"},             {"abc", "abd"},
        {"DOR DE", "DOR, x"},          {"z", "\xE9"}};
    for (const auto& [a, b] : pares) {
        SCOPED_TRACE(a + " / " + b);
        const int esperado = sinal(compararSemAcento(a, b));
        // Both directions are checked, so a key that orders a before b but is not antisymmetric
        // still fails.
        EXPECT_EQ(sinal(BOrdemSintomas::chave(a).compare(BOrdemSintomas::chave(b))), esperado);
        EXPECT_EQ(sinal(BOrdemSintomas::chave(b).compare(BOrdemSintomas::chave(a))), -esperado);
    }
}

TEST_F(BOrdemSintomasTest, SintomasECapitulosNoIdiomaAtual) {
    BRepertorio repertorio;
    montarRepertorioExemplo(repertorio);
    BOrdemSintomas ordem;

    repertorio.setIdiomaPortugues(false);
    // Positions come only from atualizar, using the texts of the language the repertory has at
    // that moment.
    ordem.atualizar(repertorio);
    EXPECT_EQ(idsEmOrdem(repertorio, ordem),
              (std::vector<int>{kSintomaAnsiedade, kSintomaAnsiedadeManha, kSintomaAnsiedadeManhaAoAcordar,
                                kSintomaAnsiedadeNoite, kSintomaAnsiedadeNoiteMeiaNoite, kSintomaMedo,
                                kSintomaLacrimejamento, kSintomaDor, kSintomaDorTesta, kSintomaDorManha}));
    // Eye, Head, Mind.
    EXPECT_LT(ordem.posicaoCapitulo(repertorio.tipoSintomaPorId(kOlho)),
              ordem.posicaoCapitulo(repertorio.tipoSintomaPorId(kCabeca)));
    EXPECT_LT(ordem.posicaoCapitulo(repertorio.tipoSintomaPorId(kCabeca)),
              ordem.posicaoCapitulo(repertorio.tipoSintomaPorId(kMente)));

    // A language change makes the positions stale; made current, they follow the new texts
    // ("{*}testa" shows as "testa", after "manhã").
    repertorio.setIdiomaPortugues(true);
    // Changing the repertory's language alone does not recompute positions; atualPara reports them
    // stale until atualizar runs again.
    EXPECT_FALSE(ordem.atualPara(repertorio));
    ordem.atualizar(repertorio);
    EXPECT_TRUE(ordem.atualPara(repertorio));
    EXPECT_EQ(idsEmOrdem(repertorio, ordem),
              (std::vector<int>{kSintomaAnsiedade, kSintomaAnsiedadeManha, kSintomaAnsiedadeManhaAoAcordar,
                                kSintomaAnsiedadeNoite, kSintomaAnsiedadeNoiteMeiaNoite, kSintomaDor, kSintomaDorManha,
                                kSintomaDorTesta, kSintomaLacrimejamento, kSintomaMedo}));
    // Cabeça, Mente, Olho.
    EXPECT_LT(ordem.posicaoCapitulo(repertorio.tipoSintomaPorId(kCabeca)),
              ordem.posicaoCapitulo(repertorio.tipoSintomaPorId(kMente)));
    EXPECT_LT(ordem.posicaoCapitulo(repertorio.tipoSintomaPorId(kMente)),
              ordem.posicaoCapitulo(repertorio.tipoSintomaPorId(kOlho)));
}

TEST_F(BOrdemSintomasTest, AcentosNaoContamETextosIguaisDividemAPosicao) {
    BRepertorio repertorio;
    RepertorioExemplo r(repertorio);
    BTipoSintoma* mente = r.capitulo(1, "Mind", "Mente");
    r.fimDeLinha(0);
    // List order is not text order; 5 and 6 have the same text.
    r.sintoma(1, r.rubrica(1, mente, "Zumbido", "Zumbido"));
    r.sintoma(2, r.rubrica(2, mente, "\xC1gua", "\xC1gua"));
    r.sintoma(3, r.rubrica(3, mente, "Alegria", "Alegria"));
    r.sintoma(4, r.rubrica(4, mente, "Agita\xE7\xE3o", "Agita\xE7\xE3o"));
    r.sintoma(5, r.rubrica(5, mente, "agua", "agua"));
    repertorio.setIdiomaPortugues(true);
    BOrdemSintomas ordem;
    ordem.atualizar(repertorio);
    // Accents and case are ignored: "Água" ranks as "agua", after "Agitação" (g then i comes
    // before g then u) and before "Alegria". Symptoms 2 and 5 then tie, and 2 comes first only
    // because it is earlier in the list.
    EXPECT_EQ(idsEmOrdem(repertorio, ordem), (std::vector<int>{4, 2, 5, 3, 1}));
    // Equal texts get one position, not two adjacent ones.
    EXPECT_EQ(ordem.posicaoSintoma(*repertorio.sintomaPorId(2)), ordem.posicaoSintoma(*repertorio.sintomaPorId(5)));

    // A symptom of no repertory, and a chapter of none, come after all.
    BSintoma estranho;
    // Same id as symptom 2 of the repertory, yet a different object: the position is not found by
    // id alone.
    estranho.setId(2);
    EXPECT_EQ(ordem.posicaoSintoma(estranho), BOrdemSintomas::kDepoisDeTodos);
    EXPECT_EQ(ordem.posicaoCapitulo(nullptr), BOrdemSintomas::kDepoisDeTodos);
}
