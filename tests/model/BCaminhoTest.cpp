/*
 * Checks that BCaminho splits a path into folder, file name and extension with either kind of
 * slash, ignoring surrounding blanks, and that juntarCaminho joins parts with exactly one
 * separator.
 */
#include <gtest/gtest.h>

#include "model/BCaminho.h"

namespace {

TEST(BCaminhoTest, SplitsWithEitherSeparator) {
    struct Caso { const char* entrada; const char* pasta; const char* nome; const char* ext; };
    // The folder keeps its trailing separator. Only the last dot starts the extension, so "a.b.c"
    // gives "a.b" and ".c". A path without a folder or a dot leaves those parts empty.
    const Caso casos[] = {
        {"/opt/calvindo/calvindo", "/opt/calvindo/", "calvindo", ""},
        {" \t/opt/calvindo/calvindo.bin \t", "/opt/calvindo/", "calvindo", ".bin"},
        {"C:\\P\\calvindo.exe", "C:\\P\\", "calvindo", ".exe"},
        {"C:\\P/a.b.c", "C:\\P/", "a.b", ".c"},
        {"calvindo", "", "calvindo", ""},
        {"", "", "", ""},
    };
    for (const auto& c : casos) {
        BCaminho caminho(c.entrada);
        EXPECT_EQ(caminho.getPasta(), c.pasta) << c.entrada;
        EXPECT_EQ(caminho.getNomeArquivo(), c.nome) << c.entrada;
        EXPECT_EQ(caminho.getExtensao(), c.ext) << c.entrada;
        EXPECT_EQ(caminho.getNomeComExtensao(), std::string(c.nome) + c.ext) << c.entrada;
    }
}

TEST(BCaminhoTest, JuntarCaminhoPutsOneSeparator) {
    EXPECT_EQ(juntarCaminho("/p", "repertorios"), "/p/repertorios");
    // A trailing separator on the first part is not doubled.
    EXPECT_EQ(juntarCaminho("/p/", "repertorios"), "/p/repertorios");
    EXPECT_EQ(juntarCaminho(juntarCaminho(juntarCaminho("/p/", "repertorios"), "X"), "rubricas.db"),
              "/p/repertorios/X/rubricas.db");
}

}  // namespace
