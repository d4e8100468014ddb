// The preparation of a loaded repertory's first questions on a second thread: its steps, its
// cancelling, and a facade that prepares answering exactly as one that does not, whatever the
// doctor does right after the load. These tests also run under ThreadSanitizer.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "analysis/BBuscaSintomas.h"
#include "analysis/BInterfaceSintomas.h"
#include "model/BArquivoSintomas.h"
#include "model/BExcecao.h"
#include "model/BMedicamento.h"
#include "model/BNoSintoma.h"
#include "model/BPreparacao.h"
#include "model/BRepertorio.h"
#include "support/ProgramaTemporario.h"

namespace fs = std::filesystem;

namespace {

TEST(BPreparacaoTest, StepsRunInOrderAFailedStepIsDroppedAndACancelInsideAStepStopsTheRest) {
    std::vector<int> feitos;  // written by the preparation's thread, read after it ended
    BPreparacao::iniciar({[&] { feitos.push_back(1); }, [] { throw std::runtime_error("falhou"); },
                          [&] { feitos.push_back(3); }});
    BPreparacao::esperar();
    EXPECT_EQ(feitos, (std::vector<int>{1, 3}));

    feitos.clear();
    BPreparacao::iniciar({[&] {
                              feitos.push_back(1);
                              BPreparacao::cancelar();  // from inside a step: only asks
                          },
                          [&] { feitos.push_back(2); }});
    BPreparacao::esperar();
    EXPECT_EQ(feitos, (std::vector<int>{1}));

    // A new preparation waits for the one under way and replaces it.
    std::atomic<int> contagem{0};
    for (int i = 0; i < 20; ++i) BPreparacao::iniciar({[&] { ++contagem; }, [&] { ++contagem; }});
    BPreparacao::esperar();
    EXPECT_GE(contagem.load(), 2);
    EXPECT_LE(contagem.load(), 40);
}

// Grades of symptom 10 and the symptoms found for a word, as the active repertory answers them.
struct Respostas {
    std::vector<std::pair<std::string, int>> graus;
    std::vector<int> achados;
    bool operator==(const Respostas&) const = default;
};

Respostas responder(BInterfaceSintomas& interface, const std::string& palavra) {
    Respostas r;
    BRepertorio& rep = interface.repertorioAtivo();
    for (const BGrau& g : interface.grausSintoma(*rep.sintomaPorId(10)))
        r.graus.emplace_back(g.getMedicamento().getAbreviatura(), g.getValor());
    std::list<const BSintoma*> achados;
    BBuscaSintomas(&rep).buscar(achados, palavra, false, false);
    for (const BSintoma* s : achados) r.achados.push_back(s->getId());
    return r;
}

class BPreparacaoFachadaTest : public ::testing::Test {
protected:
    void SetUp() override {
        programa.escreverExemplo();
        BNoSintoma::definirIdiomaPortugues(false);
    }
    void TearDown() override { BPreparacao::esperar(); }

    // What a facade without preparation answers after the same steps.
    Respostas semPreparacao(const std::string& repertorio, bool portugues, const std::string& palavra) {
        BArquivoSintomas base(programa.caminhoPrograma());
        BInterfaceSintomas interface;
        interface.inicializar(repertorio, portugues);
        return responder(interface, palavra);
    }

    ProgramaTemporario programa;
};

// What the doctor may do right after the load, while the preparation runs: each case must
// answer exactly as a facade that never prepares.
TEST_F(BPreparacaoFachadaTest, AnswersAsWithoutPreparationWhateverFollowsTheLoad) {
    struct Caso {
        const char* nome;
        void (*depois)(BInterfaceSintomas&);
        const char* repertorio;  // active at the end
        bool portugues;          // language at the end
        const char* palavra;
    };
    const Caso casos[] = {
        {"nothing", [](BInterfaceSintomas&) {}, "Calvindo", false, "night"},
        {"waits for it", [](BInterfaceSintomas&) { BPreparacao::esperar(); }, "Calvindo", false, "night"},
        {"switches repertory", [](BInterfaceSintomas& i) { i.ativarRepertorio("Varenne", true); }, "Varenne",
         false, "night"},
        {"switches and comes back",
         [](BInterfaceSintomas& i) {
             i.ativarRepertorio("Varenne", true);
             i.ativarRepertorio("Calvindo", true);
         },
         "Calvindo", false, "night"},
        {"changes language", [](BInterfaceSintomas& i) { i.repertorioAtivo().setIdiomaPortugues(true); }, "Calvindo",
         true, "noite"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const Respostas esperadas = semPreparacao(c.repertorio, c.portugues, c.palavra);
        ASSERT_FALSE(esperadas.graus.empty());
        ASSERT_FALSE(esperadas.achados.empty());
        BNoSintoma::definirIdiomaPortugues(false);
        BArquivoSintomas base(programa.caminhoPrograma());
        BInterfaceSintomas interface;
        interface.definirPreparacao(true);
        interface.inicializar("Calvindo", false);
        c.depois(interface);
        EXPECT_EQ(interface.repertorioAtivo().getNome(), c.repertorio);
        EXPECT_EQ(responder(interface, c.palavra), esperadas);
        BNoSintoma::definirIdiomaPortugues(false);
    }
}

// The grade indexes are built while the doctor has not asked yet: once the preparation has run,
// the grades come from memory even with the file gone; without it, the first question reads the
// file then.
TEST_F(BPreparacaoFachadaTest, TheGradesAreIndexedBeforeTheFirstQuestion) {
    const Respostas esperadas = semPreparacao("Calvindo", false, "night");
    for (const bool preparar : {true, false}) {
        SCOPED_TRACE(preparar);
        BArquivoSintomas base(programa.caminhoPrograma());
        BInterfaceSintomas interface;
        interface.definirPreparacao(preparar);
        interface.inicializar("Calvindo", false);
        BPreparacao::esperar();
        const fs::path graus = programa.repertorio("Calvindo") / "graus1.db";
        const fs::path guardado = programa.pasta() / "graus1.guardado";
        fs::rename(graus, guardado);
        EXPECT_EQ(responder(interface, "night").graus.empty(), !preparar);
        if (preparar) {
            EXPECT_EQ(responder(interface, "night"), esperadas);
        }
        fs::rename(guardado, graus);
    }
}

// A grade file that cannot be read fails the preparation's step without a word; the doctor's
// question then reports it as it always did.
TEST_F(BPreparacaoFachadaTest, ACorruptGradeFileIsReportedByTheQuestion) {
    const fs::path graus = programa.repertorio("Calvindo") / "graus1.db";
    fs::resize_file(graus, fs::file_size(graus) - 5);
    BArquivoSintomas base(programa.caminhoPrograma());
    BInterfaceSintomas interface;
    interface.definirPreparacao(true);
    interface.inicializar("Calvindo", false);
    BPreparacao::esperar();
    EXPECT_THROW(responder(interface, "night"), BExcecaoES);
}

}  // namespace
