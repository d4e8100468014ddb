/*
 * Tests how the program picks its folders. It writes in the program folder when that folder can be
 * written, and otherwise in a user folder prepared with copies of the assets the generated html
 * pages link. The fixture fills a temporary program folder's html folder with a stylesheet,
 * scripts in nested folders, images with lower and upper case extensions, and files the pages do
 * not need. A second temporary folder stands for the user's folder. The tests check the resulting
 * paths, the copies' bytes and permissions, and the failure text, and that the program folder is
 * left unchanged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "model/BExcecao.h"
#include "model/BPastasPrograma.h"
#include "model/Codificacao.h"
#include "support/ProgramaTemporario.h"
#include "support/Verificacoes.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file in binary, so copies are compared byte for byte.
std::string bytesDe(const fs::path& caminho) {
    std::ifstream arquivo(caminho, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(arquivo), {});
}

// Makes the parent folders first, so one call can write a deep path.
void escrever(const fs::path& caminho, const std::string& bytes) {
    fs::create_directories(caminho.parent_path());
    std::ofstream(caminho, std::ios::binary) << bytes;
}

// The names in a folder and below it, relative, sorted.
std::vector<std::string> conteudo(const fs::path& pasta) {
    std::vector<std::string> nomes;
    for (const auto& entrada : fs::recursive_directory_iterator(pasta))
        nomes.push_back(fs::relative(entrada.path(), pasta).string());
    // Sorted so that comparisons do not depend on directory iteration order.
    std::sort(nomes.begin(), nomes.end());
    return nomes;
}

// A program folder with the html pages' assets (each with its own bytes), a book page and the
// start page, which the generated pages do not need.
class BPastasProgramaTest : public ::testing::Test {
protected:
    void SetUp() override {
        escrever(html() / "css" / "style.css", "body { color: black }");
        escrever(html() / "js" / "sorttable.js", "function ordenar() {}");
        escrever(html() / "js" / "extra" / "ajuda.js", "var x;");
        escrever(html() / "complemento.png", std::string("\x89PNG\r\n\x1a\n", 8) + "complemento");
        escrever(html() / "Antidoto.PNG", std::string("\x89PNG\r\n\x1a\n", 8) + "antidoto");
        escrever(html() / "start.html", "<html>inicio</html>");
        escrever(html() / "br" / "acon.html", "<html>Aconitum</html>");
        escrever(html() / "dicas.txt", "Dica 1\n");
    }

    fs::path html() const { return programa.pasta() / "html"; }

    ProgramaTemporario programa;
    ProgramaTemporario usuario;
};

}  // namespace

TEST_F(BPastasProgramaTest, AFolderIsWritableWhenAFileCanBeCreatedAndRemovedInIt) {
    const auto antes = conteudo(programa.pasta());
    EXPECT_TRUE(BPastasPrograma::gravavel(programa.pasta()));
    EXPECT_EQ(conteudo(programa.pasta()), antes);  // nothing left behind
    // A missing folder and a plain file both count as not writable.
    EXPECT_FALSE(BPastasPrograma::gravavel(programa.pasta() / "nao-existe"));
    EXPECT_FALSE(BPastasPrograma::gravavel(html() / "start.html"));
    // Root writes anywhere; an ordinary user cannot write a folder without write permission.
    if (::geteuid() != 0) {
        // The owner can read and enter the folder but not write it. Write permission is restored
        // before the test ends.
        fs::permissions(html(), fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(BPastasPrograma::gravavel(html()));
        fs::permissions(html(), fs::perms::owner_all);
    }
}

TEST_F(BPastasProgramaTest, AWritableProgramFolderKeepsEverythingAndTouchesNoUserFolder) {
    // The user folder is removed first so the test can check that decidir does not create it.
    fs::remove_all(usuario.pasta());
    const auto antes = conteudo(programa.pasta());
    // The program folder is writable, so separada() is false and writes and pages stay in it.
    const BPastasPrograma pastas = BPastasPrograma::decidir(programa.pasta(), usuario.pasta());
    EXPECT_FALSE(pastas.separada());
    EXPECT_EQ(pastas.programa(), programa.pasta());
    EXPECT_EQ(pastas.gravacao(), programa.pasta());
    EXPECT_EQ(pastas.paginas(), programa.pasta());
    EXPECT_EQ(pastas.falha(), "");
    EXPECT_EQ(conteudo(programa.pasta()), antes);
    EXPECT_FALSE(fs::exists(usuario.pasta()));
}

TEST_F(BPastasProgramaTest, WritingApartPreparesTheUserFolderWithWhatTheGeneratedPagesLink) {
    const fs::path destino = usuario.pasta() / "share" / "Calvindo";  // made with its parents
    // A copy of an older installation is replaced; a page the program wrote there stays.
    escrever(destino / "html" / "css" / "style.css", "body { color: red }");
    escrever(destino / "html" / "analise.html", "<html>antiga</html>");
    // An installed file is read only: its copy can still be replaced later.
    fs::permissions(html() / "js" / "sorttable.js", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const auto programaAntes = conteudo(programa.pasta());

    const BPastasPrograma pastas = BPastasPrograma::emDestino(programa.pasta(), destino);
    EXPECT_TRUE(pastas.separada());
    EXPECT_EQ(pastas.falha(), "");
    EXPECT_EQ(pastas.programa(), programa.pasta());
    EXPECT_EQ(pastas.gravacao(), destino);
    EXPECT_EQ(pastas.paginas(), destino);
    // Only the assets are copied: start.html, br/ and dicas.txt stay behind, and the older
    // analise.html is kept.
    EXPECT_EQ(conteudo(destino / "html"),
              (std::vector<std::string>{"Antidoto.PNG", "analise.html", "complemento.png", "css", "css/style.css", "js",
                                        "js/extra", "js/extra/ajuda.js", "js/sorttable.js"}));
    for (const char* arquivo : {"css/style.css", "js/sorttable.js", "js/extra/ajuda.js", "complemento.png", "Antidoto.PNG"})
        EXPECT_EQ(bytesDe(destino / "html" / arquivo), bytesDe(html() / arquivo)) << arquivo;
    EXPECT_EQ(bytesDe(destino / "html" / "analise.html"), "<html>antiga</html>");
    // The copy gets owner write even though its source is read only.
    EXPECT_NE(fs::status(destino / "html" / "js" / "sorttable.js").permissions() & fs::perms::owner_write, fs::perms::none);
    EXPECT_EQ(conteudo(programa.pasta()), programaAntes);

    // The next start finds the copies as they are and leaves them.
    const auto escrito = fs::last_write_time(destino / "html" / "css" / "style.css");
    EXPECT_EQ(BPastasPrograma::emDestino(programa.pasta(), destino).falha(), "");
    // An unchanged modification time shows the copy was not rewritten.
    EXPECT_EQ(fs::last_write_time(destino / "html" / "css" / "style.css"), escrito);
}

// In each case a plain file blocks a folder that has to be made. The failure is reported through
// falha() rather than thrown. gravacao and paginas still point at the destination, and the
// blocking file is left as it was.
TEST_F(BPastasProgramaTest, AUserFolderThatCannotBeMadeIsReportedAndNothingIsWrittenInTheProgramFolder) {
    struct Caso {
        const char* nome;
        const char* arquivo;  // a plain file in this place, under the user folder
        const char* destino;  // the user folder, under the temporary folder
    };
    const Caso casos[] = {
        {"a file in the user folder's place", "Calvindo", "Calvindo"},
        {"a file in the place of a folder above it", "share", "share/Calvindo"},
        {"a file in the place of its html folder", "Calvindo/html", "Calvindo"},
    };
    const auto programaAntes = conteudo(programa.pasta());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ProgramaTemporario raiz;
        escrever(raiz.pasta() / c.arquivo, "ocupado");
        const fs::path destino = raiz.pasta() / c.destino;
        const BPastasPrograma pastas = BPastasPrograma::emDestino(programa.pasta(), destino);
        const std::string esperado = cp("Não foi possível preparar a pasta de dados ") + destino.string() + " (";
        // rfind(esperado, 0) == 0 checks that falha() starts with esperado.
        EXPECT_EQ(pastas.falha().rfind(esperado, 0), 0u) << pastas.falha();
        EXPECT_NE(pastas.falha().find(cp("Os repertórios continuam disponíveis.")), std::string::npos);
        // The writes still go there, and fail there.
        EXPECT_EQ(pastas.gravacao(), destino);
        EXPECT_EQ(pastas.paginas(), destino);
        EXPECT_EQ(bytesDe(raiz.pasta() / c.arquivo), "ocupado");
    }
    EXPECT_EQ(conteudo(programa.pasta()), programaAntes);
}

TEST_F(BPastasProgramaTest, ThePagesCanMoveToAFolderOfTheirOwn) {
    fs::remove_all(usuario.pasta());
    // A plain file in the user folder's place makes emDestino fail, so the pages need another
    // place.
    std::ofstream(usuario.pasta()) << "ocupado";
    BPastasPrograma pastas = BPastasPrograma::emDestino(programa.pasta(), usuario.pasta());
    ASSERT_NE(pastas.falha(), "");
    ProgramaTemporario temporaria;
    // paginasEm copies the assets under the new folder and moves only the pages there. gravacao
    // stays in the failed user folder.
    pastas.paginasEm(temporaria.pasta() / "paginas");
    EXPECT_EQ(pastas.paginas(), temporaria.pasta() / "paginas");
    EXPECT_EQ(pastas.gravacao(), usuario.pasta());
    EXPECT_EQ(bytesDe(temporaria.pasta() / "paginas" / "html" / "css" / "style.css"), bytesDe(html() / "css" / "style.css"));
    // A folder that cannot be made either: the pages stay where they were.
    const std::string m = mensagemDe([&] { pastas.paginasEm(usuario.pasta() / "paginas"); });
    // The message starts with the requested path followed by ": ".
    EXPECT_EQ(m.rfind((usuario.pasta() / "paginas").string() + ": ", 0), 0u) << m;
    EXPECT_EQ(pastas.paginas(), temporaria.pasta() / "paginas");
}
