/*
 * Checks the HTML that BPaginaAnalise::gerar builds from an analysis, and how
 * BPaginaAnalise::gravar writes it to disk. The fixture loads a fixed repertory and materia medica
 * into memory. analisar then runs a fresh analysis on the chosen symptoms, and each test compares
 * the page byte for byte with strings assembled from shared header, row and footer constants. The
 * tests cover the sort choices, the row limit, the repertory's language, escaping, and failed and
 * shorter file writes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <unistd.h>

#include "analysis/BRepertorizacao.h"
#include "model/BExcecao.h"
#include "model/BMateriaMedica.h"
#include "model/BRepertorio.h"
#include "reports/BPaginaAnalise.h"
#include "support/BaseDadosMemoria.h"
#include "support/RepertorioExemplo.h"
#include "support/Verificacoes.h"

namespace fs = std::filesystem;
using namespace exemplo;

namespace {

// Two symptoms, four remedies: Cicuta stands for Conium, so its row reads "Con.".
//   FEAR: Acon. 1, Bell. 3, Con. 3        PAIN, forehead: Acon. 2, Cicuta 2
class BPaginaAnaliseTest : public ::testing::Test {
protected:
    // The remedy and grade rows must be filled before materiaMedica.carregar reads them. The
    // repertory is set to English because the expected texts are English.
    void SetUp() override {
        base.medicamentos = {{1, "Acon.", "Aconitum"}, {2, "Bell.", "Belladonna"}, {3, "Con.", "Conium"},
                             {4, "", "Cicuta", 3}};
        // Each grade row reads symptom, remedy, grade, so {kSintomaMedo, 2, 3} gives Belladonna
        // grade 3 for FEAR.
        base.graus = {{kSintomaMedo, 1, 1}, {kSintomaMedo, 2, 3}, {kSintomaMedo, 3, 3},
                      {kSintomaDorTesta, 1, 2}, {kSintomaDorTesta, 4, 2}};
        montarRepertorioExemplo(repertorio);
        repertorio.setIdiomaPortugues(false);
        materiaMedica.carregar();
        rep.setMateriaMedica(&materiaMedica);
        rep.setRepertorio(&repertorio);
    }

    void analisar(std::initializer_list<int> ids) {
        // Clearing first means each call analyses only the listed symptoms, not those of an
        // earlier call.
        rep.limpar();
        for (int id : ids) rep.adicionarSintoma(repertorio.sintomaPorId(id));
        rep.analisar();
    }

    BaseDadosMemoria base;
    BRepertorio repertorio;
    BMateriaMedica materiaMedica;
    BRepertorizacao rep;
};

// Rows alternate between the classes 'even' and 'odd', starting at 'even', so a row's constant
// only fits at its position.
const std::string kCabecalho =
    "<html><head><link rel='stylesheet' type='text/css' href='css/style.css' /></head><body>"
    "<h1>An\xE1lise dos sintomas</h1>"
    "<p><a id='sintoma1'></a> 1. [Mind] FEAR<br/><a id='sintoma2'></a> 2. [Head] PAIN, forehead<br/></p>"
    "<table class='outer'><tr><th rowspan='2'>Medicamento</th>"
    "<th colspan='2' align='center'>Sintoma analisado</th></tr><tr>"
    "<th width='20' align='center'><a title='[Mind] FEAR'>S1</a></th>"
    "<th width='20' align='center'><a title='[Head] PAIN, forehead'>S2</a></th></tr>";
// "( 3/ 2)" is the total grade, 1 + 2 = 3, over the 2 symptoms covered, each padded to width two.
const std::string kAcon =
    "<tr class='even'><td align='left'><a title='Aconitum'>Acon.</a> ( 3/ 2)</td>"
    "<td align='center'>1</td><td align='center'>2</td></tr>";
const std::string kBell =
    "<tr class='odd'><td align='left'><a title='Belladonna'>Bell.</a> ( 3/ 1)</td>"
    "<td align='center'>3</td><td align='center'>0</td></tr>";
const std::string kCon =
    "<tr class='even'><td align='left'><a title='Conium'>Con.</a> ( 3/ 1)</td>"
    "<td align='center'>3</td><td align='center'>0</td></tr>";
// Cicuta has no abbreviation of its own, so its title is Cicuta but its link text is Con.
const std::string kCicuta =
    "<tr class='odd'><td align='left'><a title='Cicuta'>Con.</a> ( 2/ 1)</td>"
    "<td align='center'>0</td><td align='center'>2</td></tr>";
const std::string kFim = "</table></body></html>";

// Ordered by grade, the totals run 3, 3, 3, 2. The three remedies tied at 3 keep their row order.
TEST_F(BPaginaAnaliseTest, PaginaInteiraPorGraus) {
    analisar({kSintomaMedo, kSintomaDorTesta});
    EXPECT_EQ(BPaginaAnalise::gerar(rep, BPaginaAnalise::kPorGraus, std::nullopt),
              kCabecalho + kAcon + kBell + kCon + kCicuta + kFim);
}

TEST_F(BPaginaAnaliseTest, NumeroDeLinhas) {
    analisar({kSintomaMedo, kSintomaDorTesta});
    struct Caso {
        std::optional<int> linhas;
        std::string corpo;
    };
    // No limit, or a limit above the four rows, gives every row; 0 or a negative limit gives none.
    const Caso casos[] = {
        {std::nullopt, kAcon + kBell + kCon + kCicuta},
        {20, kAcon + kBell + kCon + kCicuta},
        {2, kAcon + kBell},
        {1, kAcon},
        {0, ""},
        {-3, ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(BPaginaAnalise::gerar(rep, BPaginaAnalise::kPorGraus, c.linhas), kCabecalho + c.corpo + kFim)
            << (c.linhas ? std::to_string(*c.linhas) : "vazio");
}

// The page follows the sort choice without a new analysis; the row classes start at "even"
// whatever the order.
TEST_F(BPaginaAnaliseTest, OrdemEscolhidaSemNovaAnalise) {
    analisar({kSintomaMedo, kSintomaDorTesta});
    // By abbreviation: Acon., Bell., then Conium and Cicuta (both "Con.", kept in row order).
    EXPECT_EQ(BPaginaAnalise::gerar(rep, BPaginaAnalise::kPorMedicamento, std::nullopt),
              kCabecalho + kAcon + kBell + kCon + kCicuta + kFim);
    // By symptoms covered: Acon. (2) first, then the totals.
    EXPECT_EQ(BPaginaAnalise::gerar(rep, BPaginaAnalise::kPorNumeroSintomas, 2), kCabecalho + kAcon + kBell + kFim);
    // An unknown choice keeps the order the filters give (the row order).
    EXPECT_EQ(BPaginaAnalise::gerar(rep, 7, std::nullopt),
              kCabecalho + kAcon + kBell + kCon + kCicuta + kFim);
}

TEST_F(BPaginaAnaliseTest, SemSintomas) {
    // analisar is never called, so the page has no symptoms, a colspan of 0 and no remedy rows.
    rep.setRepertorio(&repertorio);
    EXPECT_EQ(BPaginaAnalise::gerar(rep, BPaginaAnalise::kPorGraus, std::nullopt),
              "<html><head><link rel='stylesheet' type='text/css' href='css/style.css' /></head><body>"
              "<h1>An\xE1lise dos sintomas</h1><p></p>"
              "<table class='outer'><tr><th rowspan='2'>Medicamento</th>"
              "<th colspan='0' align='center'>Sintoma analisado</th></tr><tr></tr></table></body></html>");
}

// Numbers of two digits fill the field; the symptom texts come in the repertory's language.
TEST_F(BPaginaAnaliseTest, DezSintomasEmPortugues) {
    repertorio.setIdiomaPortugues(true);
    analisar({kSintomaMedo, kSintomaAnsiedade, kSintomaAnsiedadeNoite, kSintomaAnsiedadeNoiteMeiaNoite,
              kSintomaAnsiedadeManha, kSintomaAnsiedadeManhaAoAcordar, kSintomaDor, kSintomaDorTesta,
              kSintomaDorManha, kSintomaLacrimejamento});
    const std::string pagina = BPaginaAnalise::gerar(rep, BPaginaAnalise::kPorGraus, std::nullopt);
    repertorio.setIdiomaPortugues(false);
    // The number field is two wide, so 9 is preceded by a space and 10 fills the field.
    EXPECT_NE(pagina.find("<a id='sintoma9'></a> 9. [Cabe\xE7" "a] DOR, manh\xE3<br/>"), std::string::npos);
    EXPECT_NE(pagina.find("<a id='sintoma10'></a>10. [Olho] LACRIMEJAMENTO<br/></p>"), std::string::npos);
    EXPECT_NE(pagina.find("<th colspan='10' align='center'>"), std::string::npos);
    EXPECT_NE(pagina.find("<a title='[Olho] LACRIMEJAMENTO'>S10</a></th></tr><tr class='even'>"), std::string::npos);
    // The page is written as a single line, with no newline anywhere.
    EXPECT_EQ(pagina.find('\n'), std::string::npos);
}

// Texts from the data are escaped; an apostrophe only where it would end the attribute.
TEST_F(BPaginaAnaliseTest, TextosEscapados) {
    // Adds symptom 999 under the FEAR rubric and a remedy 5 whose texts hold &, < and an
    // apostrophe, then reloads the materia medica to pick up remedy 5.
    RepertorioExemplo r(repertorio);
    const BSubrubrica* sub = r.subrubrica(0, 9, "mother's <fear> & co", "x");
    r.sintoma(999, repertorio.rubricaPorId(kMedo), {sub});
    base.medicamentos.push_back({5, "A&b<", "d'arnica"});
    base.graus.push_back({999, 5, 2});
    materiaMedica.carregar();
    analisar({999});
    // The apostrophe becomes &#39; only inside title attributes, while &, < and > are escaped
    // everywhere. The remedy name is shown capitalised, as D&#39;arnica.
    EXPECT_EQ(BPaginaAnalise::gerar(rep, BPaginaAnalise::kPorGraus, std::nullopt),
              "<html><head><link rel='stylesheet' type='text/css' href='css/style.css' /></head><body>"
              "<h1>An\xE1lise dos sintomas</h1>"
              "<p><a id='sintoma1'></a> 1. [Mind] FEAR, mother's &lt;fear&gt; &amp; co<br/></p>"
              "<table class='outer'><tr><th rowspan='2'>Medicamento</th>"
              "<th colspan='1' align='center'>Sintoma analisado</th></tr><tr>"
              "<th width='20' align='center'><a title='[Mind] FEAR, mother&#39;s &lt;fear&gt; &amp; co'>S1</a></th>"
              "</tr><tr class='even'><td align='left'><a title='D&#39;arnica'>A&amp;b&lt;</a> ( 2/ 1)</td>"
              "<td align='center'>2</td></tr></table></body></html>");
}

TEST_F(BPaginaAnaliseTest, GravaOuInformaFalha) {
    analisar({kSintomaMedo, kSintomaDorTesta});
    // The process id in the folder name keeps concurrent runs out of each other's files.
    const fs::path pasta = fs::temp_directory_path() / ("calvindo-pagina-" + std::to_string(::getpid()));
    fs::remove_all(pasta);
    const std::string caminho = BPaginaAnalise::caminho(pasta.string());
    EXPECT_EQ(caminho, (pasta / "html" / "analise.html").string());

    // No html folder: the caller hears of it.
    EXPECT_EQ(mensagemDe([&] { BPaginaAnalise::gravar(rep, 0, std::nullopt, caminho); }),
              cp("Não foi possível gravar o arquivo ") + caminho + ".");
    EXPECT_THROW(BPaginaAnalise::gravar(rep, 0, std::nullopt, caminho), BExcecaoES);

    // A longer page is replaced by the new one, byte for byte.
    fs::create_directories(pasta / "html");
    // The 5000 bytes written first are longer than the new page, so an exact match shows the file
    // was truncated and not just overwritten.
    std::ofstream(caminho) << std::string(5000, 'x');
    // Order 0 with a one-row limit produces the header, Aconitum's row and the footer.
    BPaginaAnalise::gravar(rep, 0, 1, caminho);
    std::ifstream arquivo(caminho, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(arquivo), {}), kCabecalho + kAcon + kFim);
    fs::remove_all(pasta);
}

}  // namespace
