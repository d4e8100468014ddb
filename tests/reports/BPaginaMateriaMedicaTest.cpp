/*
 * Tests BPaginaMateriaMedica, which builds an HTML row of cells from a list of BGrau entries and
 * writes it to a file. texto takes the grades and a width and returns the whole page. gravar
 * writes that same text to a path, and limpar empties a file. Each case compares exact strings, so
 * the fixed opening and closing markup below wrap every expected body.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "model/BExcecao.h"
#include "model/BGrau.h"
#include "model/BMedicamento.h"
#include "model/BSintoma.h"
#include "reports/BPaginaMateriaMedica.h"
#include "support/Verificacoes.h"

namespace fs = std::filesystem;

namespace {

const std::string kInicio =
    "<html><head><style type='text/css'>A {text-decoration: none}</style></head><body topmargin='0'>"
    "<table width='100%' border='0' cellspacing='0' cellpadding='0'><tr>";
const std::string kFim = "</tr></table></body></html>";

// Four remedies with ids only, so each link target can be checked. agn's abbreviation holds an
// accented letter to test capitals. cicuta has no abbreviation of its own.
class BPaginaMateriaMedicaTest : public ::testing::Test {
protected:
    BPaginaMateriaMedicaTest() {
        acon.setId(1);
        acon.setAbreviatura("acon.");
        agn.setId(7);
        agn.setAbreviatura(cp("agn.-é"));
        cicuta.setId(12);
        con.setId(3);
        con.setAbreviatura("con.");
        // Cicuta's cell shows this root's abbreviation but still links to its own id, 12.
        cicuta.setEquivalente(&con);
    }
    BSintoma sintoma;
    BMedicamento acon, agn, con, cicuta;
};

// One cell per grade, coloured by grade; grades 3 and 4 in capitals (accents included); an
// equivalent links to itself and reads as its root.
TEST_F(BPaginaMateriaMedicaTest, CelulasPorGrau) {
    // Colour follows grade: 4 red, 3 green, 2 blue, 1 black. Grades 0 and 5 give empty cells.
    // Cells keep the input order, not the grade order.
    const std::vector<BGrau> graus = {{&sintoma, &cicuta, 4}, {&sintoma, &agn, 3}, {&sintoma, &acon, 2},
                                      {&sintoma, &con, 1},    {&sintoma, &acon, 0}, {&sintoma, &agn, 5}};
    EXPECT_EQ(BPaginaMateriaMedica::texto(graus, 0),
              kInicio +
                  "<td><a href='12.html'><font color='red' size='2'>CON.</font></a></td>"
                  "<td><a href='7.html'><font color='green' size='2'>AGN.-\xC9</font></a></td>"
                  "<td><a href='1.html'><font color='blue' size='2'>acon.</font></a></td>"
                  "<td><a href='3.html'><font color='black' size='2'>con.</font></a></td>"
                  "<td>&nbsp;</td><td>&nbsp;</td>" +
                  kFim);
}

TEST_F(BPaginaMateriaMedicaTest, CelulasPorLinhaSegundoALargura) {
    const std::vector<BGrau> tres = {{&sintoma, &acon, 1}, {&sintoma, &acon, 1}, {&sintoma, &acon, 1}};
    const std::string c = "<td><a href='1.html'><font color='black' size='2'>acon.</font></a></td>";
    struct Caso {
        int largura;
        std::string corpo;
    };
    // Cells per row are largura / 75 - 1, and a row closes after each full row. At 150 that is 1
    // cell per row, and at 225 it is 2. A width of zero or less, such as -10 or 149, means no
    // breaks. At 1000 the limit of 12 is never reached.
    const Caso casos[] = {
        {-10, c + c + c},                                 // no width: one row
        {149, c + c + c},                                 // 149 / 75 - 1 = 0
        {150, c + "</tr><tr>" + c + "</tr><tr>" + c + "</tr><tr>"},
        {225, c + c + "</tr><tr>" + c},
        {300, c + c + c + "</tr><tr>"},                   // a full last row still closes
        {1000, c + c + c},
    };
    for (const Caso& k : casos) EXPECT_EQ(BPaginaMateriaMedica::texto(tres, k.largura), kInicio + k.corpo + kFim) << k.largura;
    // No grades still give the complete page frame.
    EXPECT_EQ(BPaginaMateriaMedica::texto({}, 300), kInicio + kFim);
}

TEST_F(BPaginaMateriaMedicaTest, AbreviaturaEscapada) {
    BMedicamento m;
    m.setId(5);
    m.setAbreviatura("a&b<c>'");
    // Escaping comes after capitals, otherwise the entities would read &AMP;. The apostrophe is
    // left as is.
    EXPECT_EQ(BPaginaMateriaMedica::texto({{&sintoma, &m, 4}}, 0),
              kInicio + "<td><a href='5.html'><font color='red' size='2'>A&amp;B&lt;C&gt;'</font></a></td>" + kFim);
}

TEST_F(BPaginaMateriaMedicaTest, GravaLimpaOuInformaFalha) {
    // The process id keeps parallel runs from sharing a folder. remove_all starts it absent, so
    // the first writes must fail.
    const fs::path pasta = fs::temp_directory_path() / ("calvindo-mmedica-" + std::to_string(::getpid()));
    fs::remove_all(pasta);
    const std::string pagina = BPaginaMateriaMedica::caminho(pasta.string());
    const std::string vazia = BPaginaMateriaMedica::caminhoVazio(pasta.string());
    EXPECT_EQ(pagina, (pasta / "mmedica.html").string());
    EXPECT_EQ(vazia, (pasta / "temp.html").string());
    const std::vector<BGrau> graus = {{&sintoma, &acon, 2}};
    // Writing into a missing folder reports the path in the message and does not crash.
    EXPECT_EQ(mensagemDe([&] { BPaginaMateriaMedica::gravar(graus, 0, pagina); }),
              cp("Não foi possível gravar o arquivo ") + pagina + ".");
    EXPECT_THROW(BPaginaMateriaMedica::limpar(vazia), BExcecaoES);

    fs::create_directories(pasta);
    auto ler = [](const std::string& caminho) {
        std::ifstream arquivo(caminho, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(arquivo), {});
    };
    BPaginaMateriaMedica::gravar(graus, 0, pagina);
    EXPECT_EQ(ler(pagina), BPaginaMateriaMedica::texto(graus, 0));
    // The file holds old text so that limpar can be seen to truncate it, not delete it.
    std::ofstream(vazia) << "antiga";
    BPaginaMateriaMedica::limpar(vazia);
    EXPECT_TRUE(fs::exists(vazia));
    EXPECT_EQ(ler(vazia), "");
    fs::remove_all(pasta);
}

}  // namespace
