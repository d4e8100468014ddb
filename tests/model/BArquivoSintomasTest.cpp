/*
 * Tests the symptom database BArquivoSintomas together with BRepertorio and BMateriaMedica, using
 * the example program folder that ProgramaTemporario writes. The tests cover listing repertories,
 * building paths, loading structure, remedies and grades, answering queries, and failing loads.
 * Each test constructs a BArquivoSintomas before loading anything, because the last test shows
 * that a load with no live database throws BExcecaoViolacaoAcesso. Several tests first overwrite
 * an example file through the format writers, so the model reads data shaped for that case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <list>
#include <random>
#include <string>
#include <vector>

#include "model/BArquivoSintomas.h"
#include "model/BExcecao.h"
#include "model/BMateriaMedica.h"
#include "model/BNoSintoma.h"
#include "model/BRepertorio.h"
#include "model/Codificacao.h"
#include "model/formato/ArquivoEstruturaEscritor.h"
#include "model/formato/ArquivoGrausEscritor.h"
#include "model/formato/ArquivoMedicamentosEscritor.h"
#include "model/formato/ArquivoTemasEscritor.h"
#include "support/ProgramaTemporario.h"
#include "support/Verificacoes.h"

namespace fs = std::filesystem;

namespace {

// Before each test the fixture writes the example program and turns the Portuguese option off, so
// texts such as textoCompleto come out as the English strings the assertions expect.
class BArquivoSintomasTest : public ::testing::Test {
protected:
    void SetUp() override {
        programa.escreverExemplo();
        BNoSintoma::definirIdiomaPortugues(false);
    }

    ProgramaTemporario programa;
};

TEST_F(BArquivoSintomasTest, ListsRepertoriesAndIgnoresDotEntries) {
    std::ofstream(programa.pasta() / "repertorios" / "leia-me.txt") << "x";
    programa.repertorio(".oculto");
    BArquivoSintomas base(programa.caminhoPrograma());
    base.listarRepertorios();
    ASSERT_EQ(base.numeroRepertorios(), 3);
    EXPECT_EQ(base.nomeRepertorio(0), "Calvindo");
    EXPECT_EQ(base.nomeRepertorio(1), "Varenne");
    EXPECT_EQ(base.nomeRepertorio(2), "leia-me.txt");
    for (int i : {-1, 3})
        EXPECT_EQ(mensagemDe([&] { base.nomeRepertorio(i); }), cp("Índice do repertório fora dos limites."));
}

// The error names /nao/existe/repertorios, so the repertories folder is looked for beside the last
// component of the program path, not inside it.
TEST(BArquivoSintomasSemPasta, MissingRepertoriesFolderNamesThePath) {
    BArquivoSintomas base("/nao/existe/calvindo");
    EXPECT_EQ(mensagemDe([&] { base.listarRepertorios(); }),
              cp("Não foi possível encontrar pasta de repertórios. \nO caminho /nao/existe/repertorios não é válido."));
}

// Spaces and tabs around the program path are trimmed. montarCaminho with a repertory name places
// the file under repertorios/<name>, and without one places it directly in the program folder.
TEST_F(BArquivoSintomasTest, ProgramPathWithBlanksResolvesTheSameFolders) {
    BArquivoSintomas base(" \t" + programa.caminhoPrograma() + "\t ");
    EXPECT_EQ(base.montarCaminho("rubricas.db", "X"), programa.pasta() / "repertorios" / "X" / "rubricas.db");
    EXPECT_EQ(base.montarCaminho("medicamentos.db"), programa.pasta() / "medicamentos.db");
}

TEST_F(BArquivoSintomasTest, LoadsTheStructure) {
    BArquivoSintomas base(programa.caminhoPrograma());
    BRepertorio rep;
    rep.setNome("Calvindo");
    rep.carregar();
    ASSERT_EQ(rep.getTiposSintomas().numeroItens(), 2);
    // Symptom types are sorted by text, so "Head" is item 0 whatever its ID, and the absent ID 5
    // is not found.
    EXPECT_EQ(rep.getTiposSintomas().item(0)->getTextoIngles(), "Head");  // sorted by text
    EXPECT_FALSE(rep.getTiposSintomas().contemId(5));
    EXPECT_EQ(rep.rubricaPorId(4)->getTipoSintoma(), rep.tipoSintomaPorId(2));
    EXPECT_EQ(rep.rubricaPorId(4)->getTextoIngles(), "&xPain");  // markers stay in the model
    EXPECT_EQ(rep.numeroNiveis(), 3);
    ASSERT_EQ(rep.getSintomas().numeroItens(), 5);
    const BSintoma* s12 = rep.sintomaPorId(12);
    EXPECT_EQ(s12->numeroNiveis(), 2);
    // textoCompleto joins the upper-cased rubric with each subrubric level using the given
    // separator, and reads parents through the shared subrubric tables.
    EXPECT_EQ(s12->textoCompleto(", "), "FEAR, night, alone");
    EXPECT_EQ(rep.sintomaPorId(10)->numeroNiveis(), 0);
    EXPECT_EQ(rep.sintomaPorId(14)->numeroNiveis(), 1);  // level 1 is the end marker
    EXPECT_EQ(rep.sintomaPorId(14)->textoCompleto(", "), "PAIN, morning");
    EXPECT_TRUE(rep.sintomaPorId(11)->getModalidadeHorario());
    EXPECT_FALSE(rep.sintomaPorId(12)->getModalidadeHorario());
    EXPECT_EQ(rep.sintomaPai(s12), rep.sintomaPorId(11));
}

// Lines deeper than most repertories (nine levels) keep every level, as do the shallow lines
// beside them and a line with an empty level in between.
TEST_F(BArquivoSintomasTest, DeepLinesKeepEveryLevel) {
    // This builds a nine-level repertory: one file per subrubric level, each holding an empty
    // record 1 and a record 2 whose text is "n" followed by the level.
    const fs::path pasta = programa.repertorio("Calvindo");
    constexpr int kNiveis = 9;  // the rubric and eight subrubric levels
    for (int nivel = 0; nivel < kNiveis - 1; ++nivel) {
        TabelaComId<RegistroSubrubrica> subs;
        subs.maiorId = 2;
        subs.registros = {{1, "", ""}, {2, "n" + std::to_string(nivel), "n" + std::to_string(nivel)}};
        ArquivoEstruturaEscritor::gravarSubrubricas(pasta / ("subrubricas" + std::to_string(nivel) + ".db"), subs);
    }
    // Codes store the ID plus one, so codigo(2) is {3, 0} and names subrubric 2, while codigo(-1)
    // is {0, 0} and marks a level as absent.
    const auto codigo = [](int id) { return CodigoNo{id + 1, 0}; };
    TabelaSintomas sintomas;
    sintomas.niveis = kNiveis;
    sintomas.maiorId = 14;  // the IDs the example's other files name
    RegistroSintoma fundo{10, codigo(4), std::vector<CodigoNo>(kNiveis - 1, codigo(2))};
    RegistroSintoma raso{11, codigo(4), std::vector<CodigoNo>(kNiveis - 1, codigo(-1))};
    raso.subrubricas[0] = codigo(2);
    RegistroSintoma vazado = fundo;
    vazado.id = 12;
    vazado.subrubricas[3] = codigo(-1);
    RegistroSintoma rubrica = raso;
    rubrica.subrubricas[0] = codigo(-1);
    sintomas.registros = {fundo, raso, vazado, rubrica, rubrica};
    sintomas.registros[3].id = 13;
    sintomas.registros[4].id = 14;
    ArquivoEstruturaEscritor::gravarSintomas(pasta / "sintomas.db", sintomas);

    BArquivoSintomas base(programa.caminhoPrograma());
    BRepertorio rep;
    rep.setNome("Calvindo");
    rep.carregar();
    ASSERT_EQ(rep.numeroNiveis(), kNiveis);
    EXPECT_EQ(rep.sintomaPorId(10)->numeroNiveis(), kNiveis - 1);
    EXPECT_EQ(rep.sintomaPorId(10)->textoCompleto(", "), "PAIN, n0, n1, n2, n3, n4, n5, n6, n7");
    EXPECT_EQ(rep.sintomaPorId(11)->numeroNiveis(), 1);
    EXPECT_EQ(rep.sintomaPorId(11)->textoCompleto(", "), "PAIN, n0");
    // The gap at level 3 stops the level count at 3, yet the stored vector keeps all eight
    // entries, so idSubrubrica(7) still reads 2.
    EXPECT_EQ(rep.sintomaPorId(12)->numeroNiveis(), 3);
    EXPECT_EQ(rep.sintomaPorId(12)->subrubrica(3), nullptr);
    EXPECT_EQ(rep.sintomaPorId(12)->idSubrubrica(7), 2);
    EXPECT_EQ(rep.sintomaPorId(12)->getSubrubricas().size(), std::size_t{kNiveis - 1});
    EXPECT_EQ(rep.sintomaPorId(13)->textoCompleto(", "), "PAIN");
    EXPECT_EQ(rep.sintomaPai(rep.sintomaPorId(11)), rep.sintomaPorId(13));
}

TEST_F(BArquivoSintomasTest, LoadingAThenBThenAGivesTheSameA) {
    BArquivoSintomas base(programa.caminhoPrograma());
    BRepertorio a, b;
    a.setNome("Calvindo");
    b.setNome("Varenne");
    // The snapshot lists each symptom's text in load order. Reloading Calvindo after Varenne must
    // give the same list, which shows that nothing from Varenne carries over.
    auto retrato = [](const BRepertorio& r) {
        std::vector<std::string> linhas;
        for (const auto& s : r.getSintomas()) linhas.push_back(r.textoSintoma(s.get()));
        return linhas;
    };
    a.carregar();
    const auto primeiro = retrato(a);
    b.carregar();
    EXPECT_EQ(b.getTiposSintomas().item(0)->getTextoIngles(), "V-Head");
    a.carregar();
    EXPECT_EQ(retrato(a), primeiro);
    EXPECT_EQ(a.getSintomas().numeroItens(), 5);
    // Queries follow the repertory loaded last.
    std::vector<BGrau> graus;
    BMateriaMedica mm;
    mm.carregar();
    // The three grades are the ones GradeQueries traces for symptom 10.
    EXPECT_EQ(a.grausSintoma(*a.sintomaPorId(10), mm.getMedicamentos()).size(), 3u);
}

TEST_F(BArquivoSintomasTest, MissingFilesLoadAsEmpty) {
    // Without sintomas.db, Varenne still loads its two symptom types, has no symptoms, and reports
    // a single level. A repertory name with no folder loads as empty instead of throwing.
    fs::remove(programa.pasta() / "repertorios" / "Varenne" / "sintomas.db");
    BArquivoSintomas base(programa.caminhoPrograma());
    BRepertorio rep;
    rep.setNome("Varenne");
    rep.carregar();
    EXPECT_EQ(rep.getTiposSintomas().numeroItens(), 2);
    EXPECT_EQ(rep.getSintomas().numeroItens(), 0);
    EXPECT_EQ(rep.numeroNiveis(), 1);  // no subrubric file was read
    BRepertorio inexistente;
    inexistente.setNome("Nenhum");
    EXPECT_NO_THROW(inexistente.carregar());
    EXPECT_EQ(inexistente.getTiposSintomas().numeroItens(), 0);
}

// The first load succeeds. The rewritten file then points at rubric -1, and the failed reload
// leaves symptoms and rubrics empty instead of keeping the earlier data.
TEST_F(BArquivoSintomasTest, DanglingReferencesFailTheLoadAndLeaveTheRepertoryEmpty) {
    BArquivoSintomas base(programa.caminhoPrograma());
    BRepertorio rep;
    rep.setNome("Calvindo");
    rep.carregar();
    TabelaSintomas s;
    s.niveis = 1;
    s.maiorId = 3;
    RegistroSintoma r;
    r.id = 1;
    r.rubrica = CodigoNo{0, 0};  // asks for rubric -1
    s.registros = {r};
    ArquivoEstruturaEscritor::gravarSintomas(programa.pasta() / "repertorios" / "Calvindo" / "sintomas.db", s);
    EXPECT_EQ(mensagemDe([&] { rep.carregar(); }), cp("Nenhum objeto encontrado na lista com o índice -1."));
    EXPECT_EQ(rep.getSintomas().numeroItens(), 0);
    EXPECT_EQ(rep.getRubricas().numeroItens(), 0);
}

TEST_F(BArquivoSintomasTest, ACorruptFileFailsTheLoadNamingTheFile) {
    const fs::path rubricas = programa.pasta() / "repertorios" / "Calvindo" / "rubricas.db";
    // Cutting three bytes off rubricas.db makes the load throw BExcecaoES with a message naming
    // that file. Afterwards even the symptom types are empty.
    fs::resize_file(rubricas, fs::file_size(rubricas) - 3);
    BArquivoSintomas base(programa.caminhoPrograma());
    BRepertorio rep;
    rep.setNome("Calvindo");
    try {
        rep.carregar();
        FAIL() << "a truncated file loaded";
    } catch (const BExcecaoES& e) {
        EXPECT_NE(e.getMensagem().find("rubricas.db"), std::string::npos) << e.getMensagem();
    }
    EXPECT_EQ(rep.getTiposSintomas().numeroItens(), 0);
}

TEST_F(BArquivoSintomasTest, RemediesWithEquivalencesAndProfiles) {
    BArquivoSintomas base(programa.caminhoPrograma());
    BMateriaMedica mm;
    mm.carregar();
    ASSERT_EQ(mm.numeroMedicamentos(), 4);
    // Sorted by Latin name.
    EXPECT_EQ(mm.medicamento(0)->getNomeLatino(), "Aconitum napellus");
    EXPECT_EQ(mm.medicamento(3)->getNomeLatino(), "Conium maculatum");
    // Conium is looked up by ID, not by its position in the sorted list.
    const BMedicamento* conium = mm.medicamentoPorId(3);
    EXPECT_EQ(conium->getOrigem(), 3);  // 259: only the lowest byte counts
    EXPECT_EQ(conium->getPerfil().texto("Perfil"), "y");
    const BMedicamento* cicuta = mm.medicamentoPorId(4);
    EXPECT_EQ(cicuta->getEquivalente(), conium);
    EXPECT_EQ(cicuta->getAbreviatura(), "Con.");
    // The abbreviation lookup matches "CON." against "Con." and returns Conium, not its equivalent
    // Cicuta.
    EXPECT_EQ(mm.medicamentoPorAbreviatura("CON."), conium);
    EXPECT_EQ(mm.medicamentoPorId(2)->getPerfil().texto("Mental"), cp("delírio"));
    // Loading again replaces everything (profiles are not merged).
    mm.carregar();
    EXPECT_EQ(mm.medicamentoPorId(2)->getPerfil().secoes().size(), 1u);
}

TEST_F(BArquivoSintomasTest, BadEquivalencesAreRejected) {
    struct Caso { int equivalencia; bool corrompido; };
    // An equivalence to the absent ID 9 fails as a lookup of index 9. Remedy 4 made equivalent to
    // itself is reported as a corrupt medicamentos.db. Either failure leaves the materia medica
    // empty.
    for (const Caso c : {Caso{9, false}, Caso{4, true}}) {  // absent ID; a remedy equivalent to itself
        programa.escreverMedicamentos(c.equivalencia);
        BArquivoSintomas base(programa.caminhoPrograma());
        BMateriaMedica mm;
        const std::string m = mensagemDe([&] { mm.carregar(); });
        if (c.corrompido)
            EXPECT_NE(m.find("medicamentos.db"), std::string::npos) << m;
        else
            EXPECT_EQ(m, cp("Nenhum objeto encontrado na lista com o índice 9."));
        EXPECT_EQ(mm.numeroMedicamentos(), 0);
    }
}

TEST_F(BArquivoSintomasTest, GradeQueries) {
    BArquivoSintomas base(programa.caminhoPrograma());
    BMateriaMedica mm;
    mm.carregar();
    BRepertorio rep;
    rep.setNome("Calvindo");
    rep.carregar();
    // Values 1, 3, 3 come out as the two 3s by abbreviation, then the 1.
    const auto graus = rep.grausSintoma(*rep.sintomaPorId(10), mm.getMedicamentos());
    ASSERT_EQ(graus.size(), 3u);
    EXPECT_EQ(graus[0].getMedicamento().getAbreviatura(), "Bell.");
    EXPECT_EQ(graus[1].getMedicamento().getAbreviatura(), "Con.");
    EXPECT_EQ(graus[2].getValor(), 1);
    EXPECT_TRUE(rep.grausSintoma(*rep.sintomaPorId(12), mm.getMedicamentos()).empty());
    // An equivalent's grades are its root's, and refer to the equivalent asked for.
    const BMedicamento* cicuta = mm.medicamentoPorId(4);
    // Cicuta's grades come from Conium's lines, but each BGrau refers back to Cicuta, ordered by
    // value with symptom 10 (grade 3) before 14.
    const auto doCicuta = rep.grausMedicamento(*cicuta);
    ASSERT_EQ(doCicuta.size(), 2u);
    EXPECT_EQ(&doCicuta[0].getMedicamento(), cicuta);
    EXPECT_EQ(doCicuta[0].getSintoma().getId(), 10);  // grade 3 first
    EXPECT_EQ(doCicuta[1].getSintoma().getId(), 14);
    std::list<BMedicamento> remedios;
    std::list<int> valores;
    // Unlike grausSintoma, medicamentosSintoma keeps the grade file's order, so Acon. with value 1
    // comes first.
    rep.medicamentosSintoma(*rep.sintomaPorId(10), remedios, valores);
    EXPECT_EQ(std::vector<int>(valores.begin(), valores.end()), (std::vector<int>{1, 3, 3}));  // file order
    EXPECT_EQ(remedios.front().getAbreviatura(), "Acon.");
    EXPECT_FALSE(rep.ehVazio(rep.sintomaPorId(12)) == false);  // no child, no remedy
    EXPECT_FALSE(rep.ehVazio(rep.sintomaPorId(11)));           // has a child
    EXPECT_FALSE(rep.ehVazio(rep.sintomaPorId(13)));           // has a remedy
}

TEST_F(BArquivoSintomasTest, AGradeNamingAnAbsentRemedyFailsTheQuery) {
    // The repertory loads even though the grade names remedy 77. The lookup only fails when
    // grausSintoma resolves the remedy against the materia medica.
    ArquivoGrausEscritor::gravar(programa.pasta() / "repertorios" / "Calvindo" / "graus1.db", {{10, 77, 1}});
    BArquivoSintomas base(programa.caminhoPrograma());
    BMateriaMedica mm;
    mm.carregar();
    BRepertorio rep;
    rep.setNome("Calvindo");
    rep.carregar();
    EXPECT_EQ(mensagemDe([&] { rep.grausSintoma(*rep.sintomaPorId(10), mm.getMedicamentos()); }),
              cp("Nenhum objeto encontrado na lista com o índice 77."));
}

TEST_F(BArquivoSintomasTest, SymptomLookupsAndSeeAlso) {
    BArquivoSintomas base(programa.caminhoPrograma());
    BRepertorio rep;
    rep.setNome("Calvindo");
    rep.carregar();
    EXPECT_EQ(base.idSintoma(9, 2, 2), 0);
    // The rubric-only line 10 comes before the match and has no level to compare.
    EXPECT_EQ(mensagemDe([&] { base.idSintoma(3, 2, 2); }), cp("Nível inválido (1). Sintoma possui apenas 0 níveis."));
    std::list<int> ids;
    base.sintomasRubrica(ids, *rep.rubricaPorId(3));
    EXPECT_EQ(std::vector<int>(ids.begin(), ids.end()), (std::vector<int>{10, 11, 12}));
    // The same list is reused and holds only the new result, so these queries clear their output
    // before filling it.
    base.sintomasRubricaSubrubrica(ids, *rep.rubricaPorId(3), *rep.subrubricaPorId(2, 0));
    EXPECT_EQ(std::vector<int>(ids.begin(), ids.end()), (std::vector<int>{11, 12}));
    std::vector<int> vistos;
    base.consultarTambem(vistos, *rep.sintomaPorId(10));
    EXPECT_EQ(vistos, (std::vector<int>{13, 14}));  // both directions, each once, ascending
    base.consultarTambem(vistos, *rep.sintomaPorId(12));
    EXPECT_EQ(vistos, (std::vector<int>{12}));  // a pair naming the symptom twice
    // Symptom 11 has no see-also pair, and the vector is emptied instead of keeping the previous
    // 12.
    base.consultarTambem(vistos, *rep.sintomaPorId(11));
    EXPECT_TRUE(vistos.empty());
}

TEST_F(BArquivoSintomasTest, ReservedOperations) {
    BArquivoSintomas base(programa.caminhoPrograma());
    // Three of the reserved operations return without throwing. The others throw the "not
    // implemented" message, and the loop checks each one.
    EXPECT_NO_THROW(base.reservada1());
    EXPECT_NO_THROW(base.reservada4());
    EXPECT_NO_THROW(base.reservada5());
    for (auto op : {&BArquivoSintomas::reservada3, &BArquivoSintomas::reservada8, &BArquivoSintomas::reservada9,
                    &BArquivoSintomas::reservada12, &BArquivoSintomas::reservada13})
        EXPECT_EQ(mensagemDe([&] { (base.*op)(); }), cp("Não implementado ainda."));
}

TEST_F(BArquivoSintomasTest, TheLastDatabaseConstructedIsTheCurrentOne) {
    {
        // The database constructed last, segunda, becomes BBaseDadosSintomas::instancia().
        BArquivoSintomas primeira(programa.caminhoPrograma());
        BArquivoSintomas segunda(programa.caminhoPrograma());
        EXPECT_EQ(BBaseDadosSintomas::instancia(), &segunda);
    }
    // Once both objects are destroyed at the end of the block, instancia() is null, and a
    // repertory load then throws BExcecaoViolacaoAcesso.
    EXPECT_EQ(BBaseDadosSintomas::instancia(), nullptr);
    BRepertorio rep;
    EXPECT_THROW(rep.carregar(), BExcecaoViolacaoAcesso);
}

}  // namespace
