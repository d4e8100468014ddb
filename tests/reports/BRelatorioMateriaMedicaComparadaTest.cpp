/*
 * Tests BRelatorioMateriaMedicaComparada, which turns an analysed BMateriaMedicaComparada into
 * four HTML pages: reverse repertory, profiles, relations and affinities. The fixture loads a
 * small data set through BaseDadosComparacao and an example repertory, then links comparison to
 * report. Each case must call comparar, which clears, adds remedies and analyses, before asking
 * for pages. Chapters appear only once marked through marcarCapitulo. One test without the fixture
 * checks the reverse repertory against a plain rebuild on random data, both as a string and
 * through the buffered file writer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "analysis/BMateriaMedicaComparada.h"
#include "model/BExcecao.h"
#include "model/BMateriaMedica.h"
#include "model/BRepertorio.h"
#include "reports/BRelatorioMateriaMedicaComparada.h"
#include "reports/EscritorPagina.h"
#include "support/BaseDadosComparacao.h"
#include "support/ComparacaoAleatoria.h"
#include "support/RepertorioExemplo.h"
#include "support/Verificacoes.h"

namespace fs = std::filesystem;
using namespace exemplo;

namespace {

const std::string kCabecalho =
    "<html><head><link rel='stylesheet' type='text/css' href='css/style.css' />"
    "<script src='js/sorttable.js'></script></head><body>";
const std::string kRodape = "</body></html>";

// Acon.: FEAR 3, PAIN 2. Bell.: FEAR 2, LACHRYMATION 1. Cicuta (equivalent of Conium): PAIN 0, so
// PAIN has two remedies (a blank cell for the 0) and sorts with FEAR, before it by chapter.
class BRelatorioMateriaMedicaComparadaTest : public ::testing::Test {
protected:
    // Each medicamentos entry is id, abbreviation, name, and for Cicuta the id of its equivalent.
    // Each graus entry is symptom, remedy id and grade.
    void SetUp() override {
        base.medicamentos = {{1, "Acon.", "Aconitum"}, {2, "Bell.", "Belladonna"}, {3, "Con.", "Conium"},
                             {4, "", "Cicuta", 3}, {5, "Zinc.", "Zincum"}};
        base.graus = {{kSintomaMedo, 1, 3}, {kSintomaDor, 1, 2}, {kSintomaMedo, 2, 2},
                      {kSintomaLacrimejamento, 2, 1}, {kSintomaDor, 3, 0}};
        base.materiaMedica = &materiaMedica;
        montarRepertorioExemplo(repertorio);
        // English names give the chapter labels Head, Mind and Eye that the expected pages hold.
        repertorio.setIdiomaPortugues(false);
        materiaMedica.carregar();
        // The profiles are set after carregar so that they land on the loaded remedies. The text
        // with & and <> checks escaping in the profile page.
        materiaMedica.medicamentoPorId(1)->getPerfil().definir("", "Sudden & <violent>");
        materiaMedica.medicamentoPorId(1)->getPerfil().definir(cp("Região"), "Heart");
        materiaMedica.medicamentoPorId(2)->getPerfil().definir("Amel.", "Rest");
        // Outra is not one of the sections the profile page lists, so it must not appear.
        materiaMedica.medicamentoPorId(2)->getPerfil().definir("Outra", "never shown");
        comparacao.setMateriaMedica(&materiaMedica);
        comparacao.setRepertorio(&repertorio);
        relatorio.setComparacao(&comparacao);
    }
    // Clearing first lets one test compare several remedy sets in turn.
    void comparar(std::initializer_list<int> ids) {
        comparacao.limpar();
        for (int id : ids) comparacao.adicionarMedicamento(materiaMedica.medicamentoPorId(id));
        comparacao.analisar();
    }
    // Marks every chapter visible; a chapter left unmarked is hidden.
    void mostrarTodos() {
        for (int i = 0; i < repertorio.getTiposSintomas().numeroItens(); ++i)
            relatorio.marcarCapitulo(repertorio.getTiposSintomas().item(i), true);
    }

    BaseDadosComparacao base;
    BRepertorio repertorio;
    BMateriaMedica materiaMedica;
    BMateriaMedicaComparada comparacao;
    BRelatorioMateriaMedicaComparada relatorio;
};

TEST_F(BRelatorioMateriaMedicaComparadaTest, QuatroPaginas) {
    // Acon.-Bell. holds one relation in each direction. The cell shows both, in both directions.
    base.relacoes = {{1, 2, BRelationship::kAntidoto}, {2, 1, BRelationship::kComplemento}, {1, 3, 2}, {2, 3, 3}};
    base.afinidades = {{1, 2, 3}, {2, 1, 1}};
    // Cicuta (4) appears under its root's abbreviation, Con., in every header.
    comparar({1, 2, 4});
    mostrarTodos();
    EXPECT_EQ(relatorio.repertorioReverso(),
              kCabecalho +
                  "<h1>Repert&oacute;rio reverso</h1><table border='1' class='sortable'><tr><th>Cap\xEDtulo</th>"
                  "<th>Sintoma</th><th>Acon.</th><th>Bell.</th><th>Con.</th></tr>"
                  "<tr><td>Head</td><td>PAIN</td><td class='affinity2'>2</td><td>&nbsp;</td><td>&nbsp;</td></tr>"
                  "<tr><td>Mind</td><td>FEAR</td><td class='affinity3'>3</td><td class='affinity2'>2</td>"
                  "<td>&nbsp;</td></tr>"
                  "<tr><td>Eye</td><td>LACHRYMATION</td><td>&nbsp;</td><td class='affinity1'>1</td>"
                  "<td>&nbsp;</td></tr></table>" +
                  kRodape);
    // The heading row is followed by one row per profile section, eight in all, and each empty
    // section is a row of blank cells. The unnamed section has no h2, while named ones such as
    // Regi\xE3o and Amel. carry one.
    EXPECT_EQ(relatorio.perfis(),
              kCabecalho +
                  "<h1>Perfis</h1><table border='1'><tr><th>Acon.</th><th>Bell.</th><th>Con.</th></tr>"
                  "<tr><td>Sudden &amp; &lt;violent&gt;</td><td>&nbsp;</td><td>&nbsp;</td></tr>"
                  "<tr><td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td></tr>"
                  "<tr><td><h2>Regi\xE3o</h2>Heart</td><td>&nbsp;</td><td>&nbsp;</td></tr>"
                  "<tr><td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td></tr>"
                  "<tr><td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td></tr>"
                  "<tr><td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td></tr>"
                  "<tr><td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td></tr>"
                  "<tr><td>&nbsp;</td><td><h2>Amel.</h2>Rest</td><td>&nbsp;</td></tr></table>" +
                  kRodape);
    // Acon.-Bell.: complement and antidote in one cell, complement first; Acon.-Cicuta through
    // Conium: follows well; Bell.-Cicuta: inimical.
    const std::string compAnt =
        "<td><img src='complemento.png' alt='Complementos' /><img src='antidoto.png' alt='Ant\xED" "dotos' />&nbsp;</td>";
    const std::string segue = "<td><img src='seguebem.png' alt='Rem\xE9" "dios que seguem bem' />&nbsp;</td>";
    const std::string inimigo = "<td><img src='inimigo.png' alt='Inimigos' />&nbsp;</td>";
    EXPECT_EQ(relatorio.relacoes(),
              kCabecalho + "<h1>Rela&ccedil;&otilde;es</h1><table border='1'><tr><th>&nbsp;</th><th>Acon.</th>"
                           "<th>Bell.</th><th>Con.</th></tr>"
                           "<tr><th>Acon.</th><td>&nbsp;</td>" + compAnt + segue + "</tr>"
                           "<tr><th>Bell.</th>" + compAnt + "<td>&nbsp;</td>" + inimigo + "</tr>"
                           "<tr><th>Con.</th>" + segue + inimigo + "<td>&nbsp;</td></tr></table>" + kRodape);
    // Affinity 3 is stored for Acon.->Bell. and 1 for Bell.->Acon.. Both cells show 3. Cicuta has
    // none, and the diagonal is blank.
    EXPECT_EQ(relatorio.afinidades(),
              kCabecalho + "<h1>Afinidades</h1><table border='1'><tr><th>&nbsp;</th><th>Acon.</th><th>Bell.</th>"
                           "<th>Con.</th></tr>"
                           "<tr><th>Acon.</th><td>&nbsp;</td><td class='affinity3'>3</td><td>&nbsp;</td></tr>"
                           "<tr><th>Bell.</th><td class='affinity3'>3</td><td>&nbsp;</td><td>&nbsp;</td></tr>"
                           "<tr><th>Con.</th><td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td></tr></table>" +
                           kRodape);
}

// With no remedies each page keeps only its headings; the profile page still has its eight rows,
// each with no cells.
TEST_F(BRelatorioMateriaMedicaComparadaTest, SemMedicamentos) {
    comparar({});
    mostrarTodos();
    EXPECT_EQ(relatorio.afinidades(),
              kCabecalho + "<h1>Afinidades</h1><table border='1'><tr><th>&nbsp;</th></tr></table>" + kRodape);
    EXPECT_EQ(relatorio.relacoes(),
              kCabecalho + "<h1>Rela&ccedil;&otilde;es</h1><table border='1'><tr><th>&nbsp;</th></tr></table>" + kRodape);
    std::string oitoLinhas;
    for (int i = 0; i < 8; ++i) oitoLinhas += "<tr></tr>";
    EXPECT_EQ(relatorio.perfis(), kCabecalho + "<h1>Perfis</h1><table border='1'><tr></tr>" + oitoLinhas + "</table>" + kRodape);
    EXPECT_EQ(relatorio.repertorioReverso(),
              kCabecalho + "<h1>Repert&oacute;rio reverso</h1><table border='1' class='sortable'><tr>"
                           "<th>Cap\xEDtulo</th><th>Sintoma</th></tr></table>" + kRodape);
}

TEST_F(BRelatorioMateriaMedicaComparadaTest, AvisoDePerfisAcimaDeTres) {
    // The warning sits between the title and the table.
    const std::string aviso = "<h1>Perfis</h1><p><font color='#ff0000'>Para mais de 3 medicamentos, a "
                              "visualiza&ccedil;&atilde;o dos perfis pode ficar confusa.</font></p><table";
    // Three remedies: no warning.
    comparar({1, 2, 5});
    EXPECT_EQ(relatorio.perfis().find(aviso), std::string::npos);
    EXPECT_NE(relatorio.perfis().find("<h1>Perfis</h1><table"), std::string::npos);
    // Four entries with Zinc. twice still count as four, so the warning appears.
    comparar({1, 2, 5, 5});
    EXPECT_NE(relatorio.perfis().find(aviso), std::string::npos);
}

// Only chapters marked true show; a chapter never marked (as before any chapter button was
// pressed) is hidden.
TEST_F(BRelatorioMateriaMedicaComparadaTest, CapitulosOcultos) {
    // The fixture never calls mostrarTodos here, so every chapter starts hidden and the table has
    // only its header.
    comparar({1, 2});
    const std::string semLinhas = kCabecalho +
                                  "<h1>Repert&oacute;rio reverso</h1><table border='1' class='sortable'><tr>"
                                  "<th>Cap\xEDtulo</th><th>Sintoma</th><th>Acon.</th><th>Bell.</th></tr></table>" +
                                  kRodape;
    EXPECT_EQ(relatorio.repertorioReverso(), semLinhas);
    relatorio.marcarCapitulo(repertorio.tipoSintomaPorId(kCabeca), true);
    // Marking false hides Mind. Eye was never marked, so it stays hidden as well.
    relatorio.marcarCapitulo(repertorio.tipoSintomaPorId(kMente), false);
    const std::string pagina = relatorio.repertorioReverso();
    EXPECT_NE(pagina.find("<tr><td>Head</td><td>PAIN</td>"), std::string::npos);
    EXPECT_EQ(pagina.find("Mind"), std::string::npos);
    EXPECT_EQ(pagina.find("Eye"), std::string::npos);
    // Unmarking the last shown chapter returns the page to the empty table.
    relatorio.marcarCapitulo(repertorio.tipoSintomaPorId(kCabeca), false);
    EXPECT_EQ(relatorio.repertorioReverso(), semLinhas);
}

// On random comparisons, the reverse repertory, made as a string and written through the bounded
// buffer, is byte for byte the page composed whole from the plain merge and sort; the page is
// larger than the buffer, and one chapter is hidden.
TEST(BRelatorioMateriaMedicaComparadaAleatorio, PaginaIgualAoMetodoPlano) {
    struct Caso {
        const char* nome;
        OpcoesComparacaoAleatoria opcoes;
        bool portugues;
        std::vector<int> medicamentos;
    };
    // The second case repeats remedy 5 and uses Portuguese names, so duplicate columns and the
    // other language go through the same rebuild.
    const Caso casos[] = {
        {"quatro", {11, 1200}, false, {1, 2, 3, 4}},
        {"repetido, nulos e graus largos", {12, 1200, true, true}, true, {5, 6, 5, 7}},
    };
    const fs::path arquivo = fs::temp_directory_path() / ("calvindo-reverso-" + std::to_string(::getpid()) + ".html");
    // Each case builds its own data, comparison and report, and shares only the output file.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ComparacaoAleatoria dados(caso.opcoes);
        dados.repertorio.setIdiomaPortugues(caso.portugues);
        BMateriaMedicaComparada comparacao(&dados.materiaMedica);
        comparacao.setRepertorio(&dados.repertorio);
        std::vector<const BMedicamento*> medicamentos;
        for (int id : caso.medicamentos) {
            medicamentos.push_back(dados.m(id));
            comparacao.adicionarMedicamento(dados.m(id));
        }
        comparacao.analisar();
        BRelatorioMateriaMedicaComparada relatorio;
        relatorio.setComparacao(&comparacao);
        std::vector<const BTipoSintoma*> mostrados;
        // Every chapter is marked explicitly, and the one with id 4 is hidden. mostrados keeps the
        // shown chapters in repertory order for the plain rebuild.
        for (const auto& capitulo : dados.repertorio.getTiposSintomas()) {
            const bool mostrar = capitulo->getId() != 4;
            relatorio.marcarCapitulo(capitulo.get(), mostrar);
            if (mostrar) mostrados.push_back(capitulo.get());
        }
        const std::string esperada =
            ComparacaoAleatoria::paginaPlana(dados.linhasPlanas(medicamentos), medicamentos, mostrados);
        // A page larger than the buffer makes the file writer flush more than once, so the
        // byte-for-byte check covers flushes in the middle of the page.
        EXPECT_GT(esperada.size(), EscritorPagina::kTamanhoBuffer);
        EXPECT_EQ(relatorio.repertorioReverso(), esperada);
        relatorio.gravarRepertorioReverso(arquivo.string());
        std::ifstream lido(arquivo, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lido), {}), esperada);
    }
    fs::remove(arquivo);
    // The Portuguese case changes this static setting, so it is reset to English for later tests.
    BNoSintoma::definirIdiomaPortugues(false);
}

TEST_F(BRelatorioMateriaMedicaComparadaTest, GravaAsQuatroOuInformaFalha) {
    comparar({1});
    const fs::path pasta = fs::temp_directory_path() / ("calvindo-comparacao-" + std::to_string(::getpid()));
    fs::remove_all(pasta);
    // With the folder missing, the failure names mmsintomas.html, the reverse repertory's file.
    EXPECT_EQ(mensagemDe([&] { relatorio.gravarTodas(pasta.string()); }),
              cp("Não foi possível gravar o arquivo ") + (pasta / "mmsintomas.html").string() + ".");
    fs::create_directories(pasta);
    relatorio.gravarTodas(pasta.string());
    auto ler = [&](const char* nome) {
        std::ifstream arquivo(pasta / nome, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(arquivo), {});
    };
    // Each of the four files holds exactly what the matching page method returns.
    EXPECT_EQ(ler("mmsintomas.html"), relatorio.repertorioReverso());
    EXPECT_EQ(ler("mmperfis.html"), relatorio.perfis());
    EXPECT_EQ(ler("mmrelacoes.html"), relatorio.relacoes());
    EXPECT_EQ(ler("mmafinidades.html"), relatorio.afinidades());
    fs::remove_all(pasta);
}

}  // namespace
