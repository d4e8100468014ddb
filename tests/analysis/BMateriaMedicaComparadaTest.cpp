#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "analysis/BInterfaceSintomas.h"
#include "analysis/BMateriaMedicaComparada.h"
#include "model/BMateriaMedica.h"
#include "model/BRepertorio.h"
#include "model/BSintoma.h"
#include "support/BaseDadosComparacao.h"
#include "support/ComparacaoAleatoria.h"
#include "support/RepertorioExemplo.h"
#include "support/Verificacoes.h"

using namespace exemplo;

namespace {

// Acon.: FEAR 3, ANXIETY night 1, PAIN 2, LACHRYMATION 1. Bell.: FEAR 2, PAIN forehead 3,
// LACHRYMATION 1. Cicuta is an equivalent of Conium (grades by root).
class BMateriaMedicaComparadaTest : public ::testing::Test {
protected:
    void SetUp() override {
        base.medicamentos = {{1, "Acon.", "Aconitum"}, {2, "Bell.", "Belladonna"}, {3, "Con.", "Conium"},
                             {4, "", "Cicuta", 3}, {5, "Zinc.", "Zincum"}};
        base.graus = {{kSintomaMedo, 1, 3},       {kSintomaAnsiedadeNoite, 1, 1}, {kSintomaDor, 1, 2},
                      {kSintomaLacrimejamento, 1, 1}, {kSintomaMedo, 2, 2},       {kSintomaDorTesta, 2, 3},
                      {kSintomaLacrimejamento, 2, 1}, {kSintomaDorManha, 3, 4}};
        base.materiaMedica = &materiaMedica;
        montarRepertorioExemplo(repertorio);
        repertorio.setIdiomaPortugues(false);
        materiaMedica.carregar();
        comparacao.setMateriaMedica(&materiaMedica);
        comparacao.setRepertorio(&repertorio);
    }
    const BMedicamento* m(int id) const { return materiaMedica.medicamentoPorId(id); }
    const BSintoma* s(int id) const { return repertorio.sintomaPorId(id); }
    void comparar(std::initializer_list<int> ids) {
        comparacao.limpar();
        for (int id : ids) comparacao.adicionarMedicamento(m(id));
        comparacao.analisar();
    }
    std::vector<int> linhas() const {
        std::vector<int> ids;
        for (int i = 0; i < comparacao.numeroItens(); ++i) ids.push_back(comparacao.sintomaItem(i)->getId());
        return ids;
    }

    BaseDadosComparacao base;
    BRepertorio repertorio;
    BMateriaMedica materiaMedica;
    BMateriaMedicaComparada comparacao;
};

TEST_F(BMateriaMedicaComparadaTest, UmMedicamentoPorCapituloESintoma) {
    comparar({1});
    // Eye, Head, Mind (ANXIETY before FEAR).
    EXPECT_EQ(linhas(), (std::vector<int>{kSintomaLacrimejamento, kSintomaDor, kSintomaAnsiedadeNoite, kSintomaMedo}));
    EXPECT_EQ(comparacao.grau(s(kSintomaMedo), m(1)), 3);
    EXPECT_EQ(comparacao.grau(s(kSintomaDorTesta), m(1)), 0);  // no row
}

TEST_F(BMateriaMedicaComparadaTest, SintomasComunsPrimeiro) {
    comparar({1, 2});
    EXPECT_EQ(linhas(), (std::vector<int>{kSintomaLacrimejamento, kSintomaMedo, kSintomaDor, kSintomaDorTesta,
                                          kSintomaAnsiedadeNoite}));
    EXPECT_EQ(comparacao.grau(s(kSintomaMedo), m(2)), 2);
    EXPECT_EQ(comparacao.grau(s(kSintomaDor), m(2)), 0);  // row without Bell.
    EXPECT_EQ(comparacao.medicamento(0), m(1));
    EXPECT_EQ(comparacao.medicamento(1), m(2));
    EXPECT_EQ(comparacao.medicamento(2), nullptr);
    EXPECT_EQ(mensagemDe([&] { comparacao.sintomaItem(5); }), cp("Índice do item fora da faixa."));
}

// In Portuguese the chapters sort differently: Cabeça, Mente, Olho.
TEST_F(BMateriaMedicaComparadaTest, OrdemNoIdiomaDoRepertorio) {
    repertorio.setIdiomaPortugues(true);
    comparar({1});
    repertorio.setIdiomaPortugues(false);
    EXPECT_EQ(linhas(), (std::vector<int>{kSintomaDor, kSintomaAnsiedadeNoite, kSintomaMedo, kSintomaLacrimejamento}));
}

TEST_F(BMateriaMedicaComparadaTest, MedicamentoDuasVezesEEquivalente) {
    comparar({2, 2, 4});
    EXPECT_EQ(comparacao.numeroMedicamentos(), 3);
    EXPECT_EQ(comparacao.item(0).numeroMedicamentos(), 1);  // Bell. counts once per row
    EXPECT_EQ(comparacao.grau(s(kSintomaDorManha), m(4)), 4);           // Cicuta has Conium's grades
    EXPECT_EQ(comparacao.grau(s(kSintomaDorManha), m(3)), 0);           // keyed by the object compared
    comparacao.limpar();
    EXPECT_EQ(comparacao.numeroMedicamentos(), 0);
    EXPECT_EQ(comparacao.numeroItens(), 0);
    EXPECT_EQ(comparacao.grau(s(kSintomaDorManha), m(4)), 0);
}

TEST_F(BMateriaMedicaComparadaTest, ProgressoDepoisDeCadaMedicamento) {
    std::vector<std::pair<int, int>> avisos;
    std::vector<int> linhasAoAvisar;
    comparacao.setProgresso([&](int feitos, int total) {
        avisos.emplace_back(feitos, total);
        linhasAoAvisar.push_back(comparacao.numeroItens());
    });
    comparar({1, 2, 3});
    EXPECT_EQ(avisos, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
    // Told after each remedy's grades are in: 4 rows for Acon., 1 more for Bell., 1 more for Con.
    EXPECT_EQ(linhasAoAvisar, (std::vector<int>{4, 5, 6}));
}

// compararSemAcento stops at a NUL byte that follows the end of the other text, and finds the
// two texts equal: "PAIN, x" and "PAIN, x<NUL>y" then keep the order they were merged in (the
// higher grade first), where a plain byte order would put the shorter first.
TEST_F(BMateriaMedicaComparadaTest, TextoComNuloOrdenaComoCompararSemAcento) {
    RepertorioExemplo r(repertorio);
    const BSubrubrica* x = r.subrubrica(0, 20, "x", "x");
    const BSubrubrica* xNulo = r.subrubrica(0, 21, std::string("x\0y", 3), std::string("x\0y", 3));
    r.sintoma(400, repertorio.rubricaPorId(kDor), {x});
    r.sintoma(401, repertorio.rubricaPorId(kDor), {xNulo});
    base.graus = {{400, 1, 1}, {401, 1, 3}};
    comparar({1});
    EXPECT_EQ(linhas(), (std::vector<int>{401, 400}));
}

TEST_F(BMateriaMedicaComparadaTest, RelacoesEAfinidadesNosDoisSentidos) {
    base.relacoes = {{1, 2, BRelationship::kComplemento}, {2, 3, BRelationship::kAntidoto}, {1, 5, 2}};
    base.afinidades = {{2, 1, 3}, {1, 2, 1}, {3, 1, 2}};
    comparar({1, 2, 4});
    EXPECT_TRUE(comparacao.temRelacao(m(1), m(2), BRelationship::kComplemento));
    EXPECT_TRUE(comparacao.temRelacao(m(2), m(1), BRelationship::kComplemento));
    EXPECT_FALSE(comparacao.temRelacao(m(1), m(2), BRelationship::kAntidoto));
    EXPECT_TRUE(comparacao.temRelacao(m(4), m(2), BRelationship::kAntidoto));  // through the root
    EXPECT_FALSE(comparacao.temRelacao(m(1), m(4), BRelationship::kSegueBem));
    // Affinities are listed remedy after remedy in the order compared: Acon.'s 1 towards Bell.
    // comes before Bell.'s 3 towards Acon., and is the one found in either direction.
    EXPECT_EQ(comparacao.afinidade(m(2), m(1)), 1);
    EXPECT_EQ(comparacao.afinidade(m(1), m(4)), 2);
    EXPECT_EQ(comparacao.afinidade(m(2), m(4)), 0);
    EXPECT_EQ(comparacao.getAfinidades().size(), 3u);
    EXPECT_EQ(comparacao.getRelacoes().size(), 5u);  // Acon. 2, Bell. 2, Cicuta 1
}

// The rows and their order are those of merging each grade by walking the rows from the front,
// then sorting with antes, on a random comparison.
TEST_F(BMateriaMedicaComparadaTest, MesmasLinhasQueAVarreduraDasLinhas) {
    std::mt19937 aleatorio(7);
    const std::vector<int> ids = {kSintomaMedo,     kSintomaAnsiedade, kSintomaAnsiedadeNoite, kSintomaAnsiedadeManha,
                                  kSintomaDor,      kSintomaDorTesta,  kSintomaDorManha,       kSintomaLacrimejamento,
                                  kSintomaAnsiedadeNoiteMeiaNoite, kSintomaAnsiedadeManhaAoAcordar};
    base.graus.clear();
    for (int remedio = 1; remedio <= 5; ++remedio)
        for (int id : ids)
            if (aleatorio() % 2) base.graus.push_back({id, remedio, static_cast<int>(aleatorio() % 4) + 1});
    comparar({5, 1, 2, 3});

    std::list<BItemMateriaMedicaComparada> esperado;
    for (int remedio : {5, 1, 2, 3})
        for (const BGrau& g : repertorio.grausMedicamento(*m(remedio))) {
            auto it = esperado.begin();
            while (it != esperado.end() && it->getSintoma() != &g.getSintoma()) ++it;
            if (it == esperado.end()) {
                esperado.emplace_back().setSintoma(&g.getSintoma());
                it = std::prev(esperado.end());
            }
            it->setGrau(m(remedio), g.getValor());
        }
    esperado.sort(&BMateriaMedicaComparada::antes);
    ASSERT_EQ(comparacao.numeroItens(), static_cast<int>(esperado.size()));
    auto it = esperado.begin();
    for (int i = 0; i < comparacao.numeroItens(); ++i) {
        const BItemMateriaMedicaComparada linha = comparacao.item(i);
        EXPECT_EQ(linha.getSintoma(), it->getSintoma());
        for (int remedio : {1, 2, 3, 5}) EXPECT_EQ(linha.grau(m(remedio)), it->grau(m(remedio)));
        ++it;
    }
}

// The rows, their order and every accessor agree with the plain merge and sort on random
// repertories full of rows that the row order finds equal (whose order then comes from each
// remedy's grade order), texts with NUL bytes, grades that do not fit in a byte, a remedy
// compared twice, an equivalent, and a second analysis onto the rows of the first.
TEST(BMateriaMedicaComparadaAleatoria, MesmasLinhasQueOMetodoPlano) {
    struct Caso {
        const char* nome;
        OpcoesComparacaoAleatoria opcoes;
        bool portugues;
        std::vector<int> medicamentos;
        std::vector<int> depois;  // added and analysed again without limpar
    };
    const Caso casos[] = {
        {"tres", {1}, false, {1, 2, 3}, {}},
        {"repetido e equivalente", {2}, true, {4, 1, 1, 7}, {}},
        {"nulos", {3, 800, true}, false, {1, 2, 5}, {}},
        {"graus largos", {4, 800, false, true}, false, {2, 3, 4, 5, 6}, {}},
        {"segunda analise", {5}, false, {1, 2}, {3, 2}},
        {"um so", {6, 300}, true, {6}, {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ComparacaoAleatoria dados(caso.opcoes);
        dados.repertorio.setIdiomaPortugues(caso.portugues);
        BMateriaMedicaComparada comparacao(&dados.materiaMedica);
        comparacao.setRepertorio(&dados.repertorio);
        std::vector<const BMedicamento*> medicamentos;
        std::list<BItemMateriaMedicaComparada> esperadas;
        for (const auto& lista : {caso.medicamentos, caso.depois}) {
            if (lista.empty()) continue;
            for (int id : lista) {
                medicamentos.push_back(dados.m(id));
                comparacao.adicionarMedicamento(dados.m(id));
            }
            comparacao.analisar();
            esperadas = dados.linhasPlanas(medicamentos, esperadas);
        }
        int empates = 0;
        for (auto a = esperadas.begin(), b = std::next(a); b != esperadas.end(); ++a, ++b)
            empates += !BMateriaMedicaComparada::antes(*a, *b) && !BMateriaMedicaComparada::antes(*b, *a);
        EXPECT_GT(empates, 0);  // the fixture does make rows that the row order finds equal
        ASSERT_EQ(comparacao.numeroItens(), static_cast<int>(esperadas.size()));
        auto esperada = esperadas.begin();
        for (int i = 0; i < comparacao.numeroItens(); ++i, ++esperada) {
            const BSintoma* s = esperada->getSintoma();
            ASSERT_EQ(comparacao.sintomaItem(i), s) << "linha " << i;
            EXPECT_EQ(comparacao.capituloItem(i), s->tipoSintoma());
            EXPECT_EQ(comparacao.textoItem(i), s->textoCompleto(", "));
            EXPECT_EQ(comparacao.numeroMedicamentosItem(i), esperada->numeroMedicamentos());
            EXPECT_EQ(comparacao.item(i).numeroMedicamentos(), esperada->numeroMedicamentos());
            for (std::size_t coluna = 0; coluna < medicamentos.size(); ++coluna) {
                EXPECT_EQ(comparacao.grauItem(i, static_cast<int>(coluna)), esperada->grau(medicamentos[coluna]));
                EXPECT_EQ(comparacao.grau(s, medicamentos[coluna]), esperada->grau(medicamentos[coluna]));
            }
        }
    }
    BNoSintoma::definirIdiomaPortugues(false);
}

// Grades merged in the order given (mesclarGraus) keep that order between equal rows, and the
// grade given last for a symptom stays.
TEST(BMateriaMedicaComparadaAleatoria, MesclaNaOrdemDada) {
    ComparacaoAleatoria dados({7});
    const auto invertidos = [&](const BMedicamento& m) {
        std::vector<BGrau> graus = dados.repertorio.grausMedicamento(m);
        std::reverse(graus.begin(), graus.end());
        return graus;
    };
    const std::vector<const BMedicamento*> medicamentos = {dados.m(3), dados.m(1), dados.m(3)};
    BMateriaMedicaComparada comparacao(&dados.materiaMedica);
    comparacao.setRepertorio(&dados.repertorio);
    for (const BMedicamento* m : medicamentos) {
        comparacao.adicionarMedicamento(m);
        comparacao.mesclarGraus(m, invertidos(*m));
    }
    comparacao.ordenar();
    const auto esperadas = dados.linhasPlanas(medicamentos, {}, invertidos);
    ASSERT_EQ(comparacao.numeroItens(), static_cast<int>(esperadas.size()));
    auto esperada = esperadas.begin();
    for (int i = 0; i < comparacao.numeroItens(); ++i, ++esperada) {
        ASSERT_EQ(comparacao.sintomaItem(i), esperada->getSintoma()) << "linha " << i;
        for (int coluna = 0; coluna < 3; ++coluna)
            EXPECT_EQ(comparacao.grauItem(i, coluna), esperada->grau(medicamentos[static_cast<std::size_t>(coluna)]));
    }
}

TEST(BMateriaMedicaComparadaFachada, SemRepertorioAtivo) {
    BaseDadosComparacao base;
    BInterfaceSintomas interface;
    EXPECT_EQ(mensagemDe([&] { interface.obterMateriaMedicaComparada(); }), cp("Não há nenhum repertório ativo."));
}

}  // namespace
