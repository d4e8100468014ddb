#include <gtest/gtest.h>

#include <string>

#include "model/Codificacao.h"
#include "model/Texto.h"

namespace {

// Test texts are written in UTF-8 and handed to the helpers in Windows-1252.
std::string cp(const char* utf8) { return utf8ParaCp1252(utf8); }

int sinal(int v) { return (v > 0) - (v < 0); }

TEST(TextoTest, MaiusculaSemAcentoMapsEveryAccentedLetter) {
    struct Caso { int entrada; char saida; };
    const Caso casos[] = {
        {'a', 'A'}, {'z', 'Z'}, {'A', 'A'}, {192, 'A'}, {198, 'A'}, {224, 'A'}, {230, 'A'},
        {199, 'C'}, {231, 'C'}, {200, 'E'}, {235, 'E'}, {204, 'I'}, {239, 'I'}, {208, 'D'},
        {209, 'N'}, {241, 'N'}, {210, 'O'}, {214, 'O'}, {242, 'O'}, {246, 'O'}, {217, 'U'},
        {252, 'U'}, {215, static_cast<char>(215)}, {216, static_cast<char>(216)},
        {247, static_cast<char>(247)}, {255, static_cast<char>(255)}, {'1', '1'},
    };
    for (const auto& c : casos)
        EXPECT_EQ(maiusculaSemAcento(static_cast<char>(c.entrada)), c.saida) << "byte " << c.entrada;
}

TEST(TextoTest, MinusculaAndMaiusculaFollowTheirTablesOnly) {
    // Bytes that one mapping changes and the other must leave alone.
    for (int b : {197, 198, 208, 216, 222}) EXPECT_EQ(minuscula(static_cast<char>(b)), static_cast<char>(b)) << b;
    for (int b : {229, 230, 240, 248, 254, 255}) EXPECT_EQ(maiuscula(static_cast<char>(b)), static_cast<char>(b)) << b;
    EXPECT_EQ(minuscula(static_cast<char>(0xC7)), static_cast<char>(0xE7));  // Ç -> ç
    EXPECT_EQ(maiuscula(static_cast<char>(0xE3)), static_cast<char>(0xC3));  // ã -> Ã
    EXPECT_EQ(minuscula(static_cast<char>(221)), static_cast<char>(253));
    EXPECT_EQ(maiuscula(static_cast<char>(253)), static_cast<char>(221));
}

TEST(TextoTest, CaseConversionsOfWholeTexts) {
    std::string t = cp("DOR DE CABEÇA");
    capitalizar(t);
    EXPECT_EQ(t, cp("Dor de cabeça"));
    t = cp("ação");
    paraMaiusculas(t);
    EXPECT_EQ(t, cp("AÇÃO"));
    t = cp("Ação Ñ");
    removerAcentos(t);
    EXPECT_EQ(t, "ACAO N");
    t.clear();
    capitalizar(t);
    EXPECT_EQ(t, "");
}

TEST(TextoTest, CompararSemAcentoOrders) {
    struct Caso { const char* a; const char* b; int esperado; };
    const Caso casos[] = {
        {"ação", "acao", 0}, {"Bola", "casa", -1}, {"Casa", "casa", 0}, {"casa", "casas", -1},
        {"casas", "casa", 1}, {"", "", 0}, {"", "a", -1}, {"Índia", "india", 0}, {"zebra", "Ábaco", 1},
    };
    for (const auto& c : casos)
        EXPECT_EQ(sinal(compararSemAcento(cp(c.a), cp(c.b))), c.esperado) << c.a << " vs " << c.b;
}

TEST(TextoTest, CompararSemAcentoSignedWhileBothRunUnsignedAtTheEnd) {
    // Inside the texts the difference is signed: a high byte (negative) sorts before a letter.
    const std::string alto(1, static_cast<char>(0xD7));  // × has no mapping
    EXPECT_LT(compararSemAcento(alto, "A"), 0);
    // At the end of one text the difference is unsigned: a prefix sorts before a longer text
    // even when the next byte is high.
    EXPECT_LT(compararSemAcento("a", "a" + alto), 0);
    EXPECT_GT(compararSemAcento("a" + alto, "a"), 0);
}

TEST(TextoTest, CompararMinusculasCountsAccents) {
    EXPECT_EQ(compararMinusculas(cp("Ação"), cp("ação")), 0);
    EXPECT_NE(compararMinusculas(cp("ação"), cp("acao")), 0);
    EXPECT_LT(compararMinusculas("abc", "ABD"), 0);
    EXPECT_LT(compararMinusculas("ab", "abc"), 0);
}

TEST(TextoTest, Aparar) {
    struct Caso { const char* entrada; const char* inicio; const char* fim; const char* ambos; };
    const Caso casos[] = {
        {" \t a b \t ", "a b \t ", " \t a b", "a b"},
        {" \t\t ", "", "", ""},
        {"", "", "", ""},
        {"x", "x", "x", "x"},
    };
    for (const auto& c : casos) {
        std::string a = c.entrada, b = c.entrada, d = c.entrada;
        aparaInicio(a);
        aparaFim(b);
        aparar(d);
        EXPECT_EQ(a, c.inicio);
        EXPECT_EQ(b, c.fim);
        EXPECT_EQ(d, c.ambos);
    }
}

TEST(TextoTest, ComecaComBrancoOuDigito) {
    EXPECT_TRUE(comecaComBranco(" a"));
    EXPECT_FALSE(comecaComBranco("\ta"));
    EXPECT_FALSE(comecaComBranco(""));
    EXPECT_TRUE(comecaComDigito("1a"));
    EXPECT_FALSE(comecaComDigito("a1"));
    EXPECT_FALSE(comecaComDigito(""));
}

TEST(TextoTest, ContemPalavraWordBoundaries) {
    struct Caso { const char* texto; const char* palavra; bool esperado; };
    const Caso casos[] = {
        {"(dor)", "dor", true},
        {"dor, forte", "dor", true},
        {"muita dor", "dor", true},
        {"dor-", "dor", false},
        {"-dor", "dor", false},
        {"dores e dor", "dor", true},  // first occurrence rejected, second counts
        {"{dor}", "dor", true},
        {"dor?", "dor", true},
        {"condor", "dor", false},
        {"", "dor", false},
        // An empty word counts where a start delimiter stands before an end delimiter.
        {"", "", true},
        {"a b", "", false},
        {"a  b", "", true},
        {"abc", "", false},
        {"abc ", "", true},
    };
    for (const auto& c : casos)
        EXPECT_EQ(contemPalavra(c.texto, c.palavra), c.esperado) << '"' << c.texto << "\" / \"" << c.palavra << '"';
}

TEST(TextoTest, ContemInicioPalavraLetsTheWordGoOn) {
    struct Caso { const char* texto; const char* prefixo; bool esperado; };
    const Caso casos[] = {
        {"nauseas", "nause", true},
        {"nause", "nause", true},               // the whole word
        {"com (nauseas)", "nause", true},
        {"anauseas", "nause", false},
        {"anause, nauseas", "nause", true},     // the second occurrence starts a word
        {"pos-parto", "parto", false},          // a hyphen joins the word
        {"pos-parto", "pos-", true},
        {"", "nause", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(contemInicioPalavra(c.texto, c.prefixo), c.esperado) << '"' << c.texto << "\" / \"" << c.prefixo << '"';
}

TEST(TextoTest, QueryMatchers) {
    struct Caso { const char* texto; const char* consulta; bool alguma; bool algumaExata; bool todas; bool todasExatas; };
    const Caso casos[] = {
        {"dor de cabeca", "dor cabeca", true, true, true, true},
        {"dor nas costas", "dor cabeca", true, true, false, false},
        {"cabecadas", "cabeca", true, false, true, false},
        {"nada aqui", "dor cabeca", false, false, false, false},
        // Phrases match contiguous words only.
        {"dor de cabeca", "\"dor de\"", true, true, true, true},
        {"dor forte de cabeca", "\"dor de\"", false, false, false, false},
        // An unclosed quote makes the rest of the query one phrase.
        {"dor de cabeca", "\"de cabeca", true, true, true, true},
        {"cabeca de dor", "\"de cabeca", false, false, false, false},
        // Characters right before an opening quote are dropped.
        {"dor de cabeca", "xyz\"de cabeca\"", true, true, true, true},
        // A closing quote followed by another character starts the next token there.
        {"dor de cabeca", "\"dor\"cabeca", true, true, true, true},
        {"dor de cabeca", "\"dor\"pes", true, true, false, false},
        // Empty query: one empty token for the "any" forms; nothing to test for the "all" forms.
        {"dor", "", true, false, true, true},
        {"", "", true, true, true, true},
        // Two blanks make an empty token, present in every text as a substring.
        {"xyz", "dor  pes", true, false, false, false},
        // Texts of blanks only.
        {"   ", "dor", false, false, false, false},
        {"   ", "\"", true, true, true, true},
        {"dor", "\"", true, false, true, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.texto) + " / " + c.consulta);
        EXPECT_EQ(algumaPalavra(c.texto, c.consulta), c.alguma);
        EXPECT_EQ(algumaPalavraExata(c.texto, c.consulta), c.algumaExata);
        EXPECT_EQ(todasPalavras(c.texto, c.consulta), c.todas);
        EXPECT_EQ(todasPalavrasExatas(c.texto, c.consulta), c.todasExatas);
    }
}

TEST(TextoTest, NomeExibicao) {
    struct Caso { const char* entrada; const char* saida; };
    const Caso casos[] = {
        {"&xHead", "Head"}, {"{xyHead", "Head"}, {"Head", "Head"}, {"&", ""}, {"&x", ""},
        {"{x", ""}, {"", ""}, {"a&b", "a&b"},
    };
    for (const auto& c : casos) EXPECT_EQ(nomeExibicao(c.entrada), c.saida) << c.entrada;
}

TEST(CodificacaoTest, RoundTripsEveryByte) {
    std::string todos;
    for (int b = 1; b < 256; ++b) todos += static_cast<char>(b);
    EXPECT_EQ(utf8ParaCp1252(cp1252ParaUtf8(todos)), todos);
}

TEST(CodificacaoTest, TheRange80To9FUsesTheWindowsCharacters) {
    EXPECT_EQ(cp1252ParaUtf8("\x80"), "\u20AC");
    EXPECT_EQ(cp1252ParaUtf8("\x93x\x94"), "\u201Cx\u201D");
    EXPECT_EQ(cp1252ParaUtf8("\x9F"), "\u0178");
    EXPECT_EQ(cp1252ParaUtf8("\xE7\xE3o"), "ção");
    EXPECT_EQ(utf8ParaCp1252("\u2014"), "\x97");
}

TEST(CodificacaoTest, UnmappableAndMalformedBecomeQuestionMarks) {
    EXPECT_EQ(utf8ParaCp1252("\u4E2D"), "?");              // CJK
    EXPECT_EQ(utf8ParaCp1252("\xF0\x9F\x98\x80"), "?");    // emoji
    EXPECT_EQ(utf8ParaCp1252("a\xC3"), "a?");              // truncated sequence
    EXPECT_EQ(utf8ParaCp1252("\xFFz"), "?z");
}

}  // namespace
