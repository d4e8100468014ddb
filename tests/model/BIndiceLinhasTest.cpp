// The parents and children of lines, answered from the index of the lines, against a walk over
// every line (what they mean), on the example repertory and after each kind of change the index
// must notice.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/BRepertorio.h"
#include "support/RepertorioExemplo.h"

namespace {

using namespace exemplo;

// The parent and the children of a line by a walk over every line.
BSintoma* paiPorVarredura(const BRepertorio& r, const BSintoma* s) {
    if (s->numeroNiveis() == 0) return nullptr;
    for (const auto& candidato : r.getSintomas())
        if (s->ehFilhoDe(candidato.get())) return candidato.get();
    return nullptr;
}

std::vector<BSintoma*> filhosPorVarredura(const BRepertorio& r, const BSintoma* s) {
    std::vector<BSintoma*> filhos;
    for (const auto& candidato : r.getSintomas())
        if (candidato->ehFilhoDe(s)) filhos.push_back(candidato.get());
    std::stable_sort(filhos.begin(), filhos.end(), BRepertorio::compararSintomas);
    return filhos;
}

class BIndiceLinhasTest : public ::testing::Test {
protected:
    void SetUp() override {
        idiomaAntes_ = BNoSintoma::idiomaPortugues();
        BNoSintoma::definirIdiomaPortugues(false);
        montarRepertorioExemplo(rep);
    }
    void TearDown() override { BNoSintoma::definirIdiomaPortugues(idiomaAntes_); }

    // Every line of the repertory, and a line that is not in it, answered as the walk answers.
    void confereComVarredura(const BSintoma* deFora = nullptr) {
        std::vector<const BSintoma*> linhas;
        for (const auto& s : rep.getSintomas()) linhas.push_back(s.get());
        if (deFora != nullptr) linhas.push_back(deFora);
        for (const BSintoma* s : linhas) {
            SCOPED_TRACE(s->getId());
            EXPECT_EQ(rep.sintomaPai(s), paiPorVarredura(rep, s));
            EXPECT_EQ(rep.sintomasFilhos(s), filhosPorVarredura(rep, s));
        }
    }

    BRepertorio rep;

private:
    bool idiomaAntes_ = false;
};

TEST_F(BIndiceLinhasTest, AnswersAsAWalkOverTheLinesAfterEveryChange) {
    RepertorioExemplo e(rep);
    BRubrica* ansiedade = rep.rubricaPorId(kAnsiedade);
    // A line object outside the repertory, equal to ANXIETY, night: it has the same children.
    BSintoma deFora;
    deFora.setRubrica(ansiedade);
    deFora.setSubrubrica(rep.subrubricaPorId(kNoite, 0), 0);
    deFora.setSubrubrica(rep.subrubricaPorId(1, 1), 1);
    confereComVarredura(&deFora);
    ASSERT_EQ(rep.sintomasFilhos(&deFora).size(), 1u);

    const std::vector<std::pair<const char*, std::function<void()>>> mudancas = {
        {"a line added", [&] { e.sintoma(115, ansiedade, {rep.subrubricaPorId(kNoite, 0), e.subrubrica(1, 4, "alone", "só")}); }},
        {"a line moved to another parent",
         [&] { rep.sintomaPorId(kSintomaAnsiedadeManhaAoAcordar)->setSubrubrica(rep.subrubricaPorId(kNoite, 0), 0); }},
        {"a subrubric's ID becomes the end-of-line marker",
         [&] { rep.subrubricaPorId(kMeiaNoite, 1)->setId(1); }},
        {"a subrubric's text changes the order of its line",
         [&] { rep.subrubricaPorId(kManha, 0)->setTextoIngles("zz morning"); }},
        {"the language changes without a new generation", [] { BNoSintoma::definirIdiomaPortugues(true); }},
        {"a rubric's ID changes", [&] { ansiedade->setId(99); }},
    };
    for (const auto& [nome, mudar] : mudancas) {
        SCOPED_TRACE(nome);
        mudar();
        confereComVarredura(&deFora);
    }
}

TEST_F(BIndiceLinhasTest, ChildrenFollowTheLanguageOfTexts) {
    // English: "morning" before "night"; Portuguese: "manhã" before "noite" too, but "zz" moves it.
    rep.subrubricaPorId(kManha, 0)->setTextoPortugues("zz");
    const BSintoma* ansiedade = rep.sintomaPorId(kSintomaAnsiedade);
    std::vector<int> ingles, portugues;
    for (const BSintoma* s : rep.sintomasFilhos(ansiedade)) ingles.push_back(s->getId());
    BNoSintoma::definirIdiomaPortugues(true);
    for (const BSintoma* s : rep.sintomasFilhos(ansiedade)) portugues.push_back(s->getId());
    EXPECT_EQ(ingles, (std::vector<int>{kSintomaAnsiedadeManha, kSintomaAnsiedadeNoite}));
    EXPECT_EQ(portugues, (std::vector<int>{kSintomaAnsiedadeNoite, kSintomaAnsiedadeManha}));
}

TEST_F(BIndiceLinhasTest, AnEmptiedRepertoryHasNoLinesLeft) {
    const BSintoma fora = *rep.sintomaPorId(kSintomaAnsiedadeNoite);  // a copy: it outlives the lists
    EXPECT_EQ(rep.sintomasFilhos(&fora).size(), 1u);
    BSintoma copia;
    copia.setId(fora.getId());
    rep.esvaziarEstrutura();
    EXPECT_TRUE(rep.sintomasFilhos(&copia).empty());
    EXPECT_EQ(rep.sintomaPai(&copia), nullptr);
    montarRepertorioExemplo(rep);
    confereComVarredura();
}

}  // namespace
