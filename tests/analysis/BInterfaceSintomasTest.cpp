/*
 * Exercises BInterfaceSintomas on a temporary program, written by the fixture, whose repertories
 * folder holds Calvindo and Varenne. inicializar picks the starting repertory and language, and
 * ativarRepertorio switches between repertories. The tests check which repertory stays active,
 * when a repertory is loaded again, and that the file database keeps reading the active
 * repertory's folder after a switch fails. Each test opens a BArquivoSintomas on the program path
 * before creating the interface. Because the interface is declared later, it is destroyed first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "analysis/BInterfaceSintomas.h"
#include "model/BArquivoSintomas.h"
#include "model/BExcecao.h"
#include "model/BNoSintoma.h"
#include "model/Codificacao.h"
#include "model/formato/ArquivoExpressoesLeitor.h"
#include "model/formato/ArquivoTemasEscritor.h"
#include "support/ProgramaTemporario.h"
#include "support/Verificacoes.h"

namespace fs = std::filesystem;

namespace {

class BInterfaceSintomasTest : public ::testing::Test {
protected:
    // The Portuguese flag is set back to English before each test. It is set through the class
    // rather than on one object, and some tests turn it on.
    void SetUp() override {
        programa.escreverExemplo();
        BNoSintoma::definirIdiomaPortugues(false);
    }

    ProgramaTemporario programa;
};

TEST_F(BInterfaceSintomasTest, StartsOnTheRememberedRepertoryElseCalvindoElseNone) {
    struct Caso { const char* lembrado; bool removerCalvindo; const char* ativo; };
    // The cases share one program folder and run in order. Calvindo's folder is removed only in
    // the last case, so the earlier fallback cases still find Calvindo.
    const Caso casos[] = {
        {"Varenne", false, "Varenne"},
        {"varenne", false, "Calvindo"},  // names are compared exactly
        {"Apagado", false, "Calvindo"},
        {"Apagado", true, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.lembrado);
        if (c.removerCalvindo) fs::remove_all(programa.pasta() / "repertorios" / "Calvindo");
        BArquivoSintomas base(programa.caminhoPrograma());
        BInterfaceSintomas interface;
        interface.inicializar(c.lembrado, false);
        if (c.ativo == nullptr) {
            // With no repertory active, both accessors refuse, yet the materia medica below still
            // loads its 4 remedies.
            EXPECT_EQ(mensagemDe([&] { interface.repertorioAtivo(); }), cp("Não há nenhum repertório ativo."));
            EXPECT_EQ(mensagemDe([&] { interface.obterRepertorizacao(); }), cp("Não há nenhum repertório ativo."));
        } else {
            EXPECT_EQ(interface.repertorioAtivo().getNome(), c.ativo);
            EXPECT_EQ(interface.repertorioAtivo().getSintomas().numeroItens(), 5);
        }
        EXPECT_EQ(interface.obterMateriaMedica().numeroMedicamentos(), 4);
    }
}

TEST_F(BInterfaceSintomasTest, LanguageIsAppliedAfterTheFirstLoadAndHandedOver) {
    BArquivoSintomas base(programa.caminhoPrograma());
    BInterfaceSintomas interface;
    // With true, Portuguese is applied only after Calvindo has loaded. Its chapters therefore keep
    // the English order even though the class-wide flag is already on.
    interface.inicializar("Calvindo", true);
    BRepertorio& calvindo = interface.repertorioAtivo();
    EXPECT_TRUE(calvindo.getIdiomaPortugues());
    EXPECT_TRUE(BNoSintoma::idiomaPortugues());
    // The first repertory was sorted by its English texts: Head before Mind.
    EXPECT_EQ(calvindo.getTiposSintomas().item(0)->getTextoIngles(), "Head");
    // A repertory activated later takes the language and sorts by the Portuguese texts.
    interface.ativarRepertorio("Varenne", true);
    BRepertorio& varenne = interface.repertorioAtivo();
    EXPECT_TRUE(varenne.getIdiomaPortugues());
    EXPECT_EQ(varenne.getTiposSintomas().item(0)->getTextoPortugues(), cp("Ânimo"));
    EXPECT_EQ(interface.obterRepertorizacao().getRepertorio(), &varenne);
    EXPECT_EQ(interface.obterMateriaMedicaComparada().getRepertorio(), &varenne);
}

TEST_F(BInterfaceSintomasTest, ActivatingTheActiveRepertoryDoesNotReload) {
    BArquivoSintomas base(programa.caminhoPrograma());
    BInterfaceSintomas interface;
    interface.inicializar("Calvindo", false);
    // This pointer shows that activating the repertory already active keeps its symptoms in place
    // instead of loading them again.
    const BSintoma* antes = interface.repertorioAtivo().sintomaPorId(10);
    interface.ativarRepertorio("Calvindo", true);
    EXPECT_EQ(interface.repertorioAtivo().sintomaPorId(10), antes);
    interface.ativarRepertorio("Varenne", true);
    interface.ativarRepertorio("Calvindo", true);
    // Switching away and back loads Calvindo again, still with 5 symptoms.
    EXPECT_EQ(interface.repertorioAtivo().getSintomas().numeroItens(), 5);  // loaded again
}

TEST_F(BInterfaceSintomasTest, FailedActivationsKeepTheActiveRepertory) {
    BArquivoSintomas base(programa.caminhoPrograma());
    BInterfaceSintomas interface;
    interface.inicializar("Calvindo", false);
    EXPECT_EQ(mensagemDe([&] { interface.ativarRepertorio("Kent", true); }), cp("Repertório Kent não encontrado."));
    EXPECT_EQ(interface.repertorioAtivo().getNome(), "Calvindo");
    const fs::path rubricas = programa.pasta() / "repertorios" / "Varenne" / "rubricas.db";
    // Truncating the file to 5 bytes makes Varenne fail to load with a message naming rubricas.db.
    // Calvindo then stays active with its 5 symptoms.
    fs::resize_file(rubricas, 5);
    EXPECT_NE(mensagemDe([&] { interface.ativarRepertorio("Varenne", true); }).find("rubricas.db"), std::string::npos);
    EXPECT_EQ(interface.repertorioAtivo().getNome(), "Calvindo");
    EXPECT_EQ(interface.repertorioAtivo().getSintomas().numeroItens(), 5);
}

// What the active repertory reads from its folder after a switch that failed half-way, once the
// failed repertory had become the one whose folder the file database reads.
TEST_F(BInterfaceSintomasTest, AFailedSwitchLeavesTheFileDatabaseOnTheActiveRepertory) {
    const fs::path calvindo = programa.pasta() / "repertorios" / "Calvindo";
    const fs::path varenne = programa.pasta() / "repertorios" / "Varenne";
    // The repertories get distinct theme files: theme 7 in Calvindo, theme 8 in Varenne, and a
    // see-also link from 10 to 11 only in Varenne. The values read therefore show which folder
    // answered.
    ArquivoTemasEscritor::gravarSintomasTemas(calvindo / "sintomasTemas.db", {{7, 10}, {7, 13}});
    ArquivoTemasEscritor::gravarSintomasTemas(varenne / "sintomasTemas.db", {{8, 10}, {8, 11}});
    ArquivoTemasEscritor::gravarConsultarTambem(varenne / "consultarTambem.db", {{10, 11}});
    BArquivoSintomas base(programa.caminhoPrograma());
    BInterfaceSintomas interface;
    interface.inicializar("Calvindo", false);
    // Collects, in order: the grades of symptom 10, the symptom ids of remedy 1's grades, the
    // themes of symptom 10, the themes of remedy 1, symptom 10's see-also ids, and the members of
    // theme 7. temas is reused for both theme reads.
    auto lidos = [&] {
        BRepertorio& r = interface.repertorioAtivo();
        std::vector<int> v;
        for (const BGrau& g : interface.grausSintoma(*r.sintomaPorId(10))) v.push_back(g.getValor());
        for (const BGrau& g : r.grausMedicamento(*interface.obterMateriaMedica().medicamentoPorId(1)))
            v.push_back(g.getSintoma().getId());
        std::vector<int> temas;
        r.temasSintoma(temas, *r.sintomaPorId(10));
        v.insert(v.end(), temas.begin(), temas.end());
        r.temasMedicamento(temas, *interface.obterMateriaMedica().medicamentoPorId(1));
        v.insert(v.end(), temas.begin(), temas.end());
        for (const BSintoma* s : r.sintomasConsultarTambem(*r.sintomaPorId(10))) v.push_back(s->getId());
        BTema tema;
        tema.setId(7);
        r.carregarSintomasTema(tema);
        v.insert(v.end(), tema.begin(), tema.end());
        return v;
    };
    const std::vector<int> antes = lidos();
    // Grades 3, 3, 1 of symptom 10; remedy 1 in 13 and 10; theme 7 of 10 and of remedy 1;
    // see-also 13 and 14; theme 7 holds 10 and 13.
    EXPECT_EQ(antes, (std::vector<int>{3, 3, 1, 13, 10, 7, 7, 13, 14, 10, 13}));

    // A copy of Varenne's intact rubricas.db is kept so it can be restored after the deliberate
    // truncation.
    fs::copy_file(varenne / "rubricas.db", programa.pasta() / "rubricas.db");
    fs::resize_file(varenne / "rubricas.db", 5);
    EXPECT_NE(mensagemDe([&] { interface.ativarRepertorio("Varenne", true); }).find("rubricas.db"), std::string::npos);
    ASSERT_EQ(interface.repertorioAtivo().getNome(), "Calvindo");
    EXPECT_EQ(lidos(), antes);
    BRepertorio& ativo = interface.repertorioAtivo();
    // Synonyms recorded after the failed switch must land in Calvindo's folder, and no file may
    // appear in Varenne's.
    ativo.substituirSinonimosUsuario(*ativo.sintomaPorId(11), {"dread"});
    EXPECT_EQ(ArquivoExpressoesLeitor::lerExpressoesUsuario(calvindo / "expressoes_usuario.db")->size(), 1u);
    EXPECT_FALSE(fs::exists(varenne / "expressoes_usuario.db"));

    // Once it loads, the other repertory answers from its own folder; back again, the first.
    fs::copy_file(programa.pasta() / "rubricas.db", varenne / "rubricas.db", fs::copy_options::overwrite_existing);
    interface.ativarRepertorio("Varenne", true);
    // Varenne's own files give grades 4 and 2, remedy 1 in symptoms 10 and 11, theme 8 for the
    // symptom and for the remedy, see-also 11, and an empty theme 7.
    EXPECT_EQ(lidos(), (std::vector<int>{4, 2, 10, 11, 8, 8, 11}));
    interface.ativarRepertorio("Calvindo", true);
    EXPECT_EQ(lidos(), antes);

    // A repertory that fails to load again is left empty: its folder's synonyms cannot be
    // overwritten with nothing.
    fs::resize_file(calvindo / "rubricas.db", 5);
    // After its reload fails, the repertory refuses to record synonyms, and the one entry already
    // in Calvindo's file stays.
    EXPECT_THROW(ativo.carregar(), BExcecaoES);
    EXPECT_EQ(mensagemDe([&] { ativo.gravarExpressoesUsuario(); }),
              cp("Os sinônimos só podem ser gravados no repertório ativo."));
    EXPECT_EQ(ArquivoExpressoesLeitor::lerExpressoesUsuario(calvindo / "expressoes_usuario.db")->size(), 1u);
}

TEST_F(BInterfaceSintomasTest, GradesOfASymptomOfTheActiveRepertory) {
    BArquivoSintomas base(programa.caminhoPrograma());
    BInterfaceSintomas interface;
    interface.inicializar("Calvindo", false);
    const auto graus = interface.grausSintoma(*interface.repertorioAtivo().sintomaPorId(10));
    // Symptom 10 in Calvindo has three grades, the first of them 3. Varenne is listed at index 1
    // of the two repertories.
    ASSERT_EQ(graus.size(), 3u);
    EXPECT_EQ(graus[0].getValor(), 3);
    EXPECT_EQ(interface.numeroRepertorios(), 2);
    EXPECT_EQ(interface.nomeRepertorio(1), "Varenne");
}

TEST_F(BInterfaceSintomasTest, MissingRepertoriesFolderLeavesNoRepertory) {
    fs::remove_all(programa.pasta() / "repertorios");
    BArquivoSintomas base(programa.caminhoPrograma());
    BInterfaceSintomas interface;
    // Without the repertories folder, inicializar throws BExcecaoES and leaves no repertory
    // active.
    EXPECT_THROW(interface.inicializar("Calvindo", false), BExcecaoES);
    EXPECT_FALSE(interface.temRepertorioAtivo());
}

}  // namespace
