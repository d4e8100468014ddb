/*
 * Exercises BRegistroOpcoes against a settings file managed by ArquivoConfiguracoes. Each test
 * either starts from an empty file or writes raw bytes with escrever, opens settings with abrir,
 * builds the options on them, calls ler and checks the getters. Tests that check what is stored
 * let the options object go out of scope, then reopen the file with lerDoDisco or inspect its
 * bytes. Together the tests pin down the read rules: exact, case-sensitive text matches, and
 * defaults for missing, empty or non-text values. They also fix the text forms that get stored,
 * and show that writing happens only when an object that has called ler is destroyed.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include <QPoint>
#include <QStringList>

#include "settings/BRegistroOpcoes.h"
#include "ArquivoConfiguracoes.h"

namespace {

// Prefix of every option key in settings opened from disk; joined with a value name it addresses
// one option, and used as a group it makes childKeys list only the options.
const QString kGrupo = QStringLiteral("Software/Calvindo/Options/");

// Puts the lines under the section header, so that a line written as Calvindo\Options\name=value
// is found under kGrupo + name.
QByteArray grupoOpcoes(const QByteArray& linhas) { return "[Software]\n" + linhas; }

// Each wrapper turns one getter into the same int-returning signature, so each row of a case table
// can hold a plain function pointer; bool results become 0 or 1.
int repertorizacao(const BRegistroOpcoes& o) { return o.getIdiomaRepertorizacao(); }
int materiaMedica(const BRegistroOpcoes& o) { return o.getIdiomaMateriaMedica(); }
int porNome(const BRegistroOpcoes& o) { return o.getMostrarPorNome(); }
int abertura(const BRegistroOpcoes& o) { return o.getMostrarAbertura(); }
int dicas(const BRegistroOpcoes& o) { return o.getMostrarDicas(); }
int aoDigitar(const BRegistroOpcoes& o) { return o.getPesquisarAoDigitar(); }

TEST(BRegistroOpcoesTest, FirstRunUsesDefaultsAndStoresThemAtExit) {
    ArquivoConfiguracoes arquivo;
    auto settings = arquivo.abrir();
    {
        BRegistroOpcoes opcoes(*settings);
        opcoes.ler();
        EXPECT_TRUE(opcoes.foiLido());
        EXPECT_EQ(opcoes.getRepertorioAtivo(), "Calvindo");
        EXPECT_EQ(opcoes.getIdiomaRepertorizacao(), BRegistroOpcoes::kIdiomaIngles);
        EXPECT_EQ(opcoes.getIdiomaMateriaMedica(), BRegistroOpcoes::kMedicamentoLatim);
        EXPECT_FALSE(opcoes.getMostrarPorNome());
        EXPECT_TRUE(opcoes.getMostrarAbertura());
        EXPECT_TRUE(opcoes.getMostrarDicas());
        EXPECT_FALSE(opcoes.getPesquisarAoDigitar());
        // Checked inside the block, before destruction: ler on an absent file must not create it,
        // so any file seen afterwards was written by the destructor.
        EXPECT_FALSE(arquivo.existe());  // reading creates nothing
    }
    auto disco = arquivo.lerDoDisco();
    // Every default is stored as text, never as a number or bool: the language constants become
    // "English" and "Latin", and a false by-name flag becomes "Abbreviation".
    const std::pair<const char*, const char*> esperados[] = {
        {"ActiveRepertory", "Calvindo"},       {"repertorizationLanguage", "English"},
        {"materiaMedicaSortOrder", "Abbreviation"}, {"materiaMedicaLanguage", "Latin"},
        {"showStart", "Yes"},                  {"showTips", "Yes"},
        {"searchAsYouType", "No"},
    };
    for (const auto& [nome, valor] : esperados) {
        const QVariant guardado = disco->value(kGrupo + nome);
        EXPECT_EQ(guardado.typeId(), QMetaType::QString) << nome;
        EXPECT_EQ(guardado.toString(), QString::fromUtf8(valor)) << nome;
    }
    disco->beginGroup(kGrupo);
    // Exactly seven keys: nothing beyond the listed options is written into the group.
    EXPECT_EQ(disco->childKeys().size(), 7);
}

TEST(BRegistroOpcoesTest, ReadConvertsEachValue) {
    struct Caso {
        const char* nome;
        const char* valor;  // nullptr: the group exists without this value
        int (*membro)(const BRegistroOpcoes&);
        int esperado;
    };
    // Each value is compared exactly and case-sensitively with one word, and anything else takes
    // the other branch: "portuguese" gives 0 like English, "abbreviation" gives by-name 1, "no"
    // leaves showStart on, "yes" leaves searchAsYouType off. For materiaMedicaLanguage anything
    // but Portuguese or English gives -1.
    const Caso casos[] = {
        {"repertorizationLanguage", "Portuguese", repertorizacao, 1},
        {"repertorizationLanguage", "portuguese", repertorizacao, 0},
        {"repertorizationLanguage", "English", repertorizacao, 0},
        {"repertorizationLanguage", nullptr, repertorizacao, 0},
        {"materiaMedicaSortOrder", "Abbreviation", porNome, 0},
        {"materiaMedicaSortOrder", "abbreviation", porNome, 1},
        {"materiaMedicaSortOrder", "Name", porNome, 1},
        {"materiaMedicaSortOrder", nullptr, porNome, 1},
        {"materiaMedicaLanguage", "Portuguese", materiaMedica, 1},
        {"materiaMedicaLanguage", "English", materiaMedica, 0},
        {"materiaMedicaLanguage", "Latin", materiaMedica, -1},
        {"materiaMedicaLanguage", "Klingon", materiaMedica, -1},
        {"materiaMedicaLanguage", nullptr, materiaMedica, -1},
        {"showStart", "No", abertura, 0},
        {"showStart", "no", abertura, 1},
        {"showStart", "", abertura, 1},
        {"showStart", nullptr, abertura, 1},
        {"showTips", "No", dicas, 0},
        {"showTips", "NO", dicas, 1},
        {"showTips", "Yes", dicas, 1},
        {"searchAsYouType", "Yes", aoDigitar, 1},
        {"searchAsYouType", "yes", aoDigitar, 0},
        {"searchAsYouType", "No", aoDigitar, 0},
        {"searchAsYouType", nullptr, aoDigitar, 0},
    };
    for (const auto& c : casos) {
        ArquivoConfiguracoes arquivo;
        // With no value the file still gets a line, "outro=x", so the missing case reads a file
        // whose options group exists but lacks this name.
        const QByteArray linha = c.valor ? QByteArray("Calvindo\\Options\\") + c.nome + "=" + c.valor
                                         : QByteArray("Calvindo\\Options\\outro=x");
        arquivo.escrever(grupoOpcoes(linha + "\n"));
        auto settings = arquivo.abrir();
        BRegistroOpcoes opcoes(*settings);
        opcoes.ler();
        EXPECT_EQ(c.membro(opcoes), c.esperado) << c.nome << "=" << (c.valor ? c.valor : "(missing)");
    }
}

TEST(BRegistroOpcoesTest, ActiveRepertoryEmptyOrMissingIsCalvindo) {
    const std::pair<QByteArray, std::string> casos[] = {
        {"Calvindo\\Options\\ActiveRepertory=Kent\n", "Kent"},
        {"Calvindo\\Options\\ActiveRepertory=\n", "Calvindo"},
        {"Calvindo\\Options\\showTips=No\n", "Calvindo"},
    };
    for (const auto& [linhas, esperado] : casos) {
        ArquivoConfiguracoes arquivo;
        arquivo.escrever(grupoOpcoes(linhas));
        auto settings = arquivo.abrir();
        BRegistroOpcoes opcoes(*settings);
        // Set before ler to show that ler replaces it: an empty or absent ActiveRepertory yields
        // "Calvindo", not the earlier "Outro".
        opcoes.setRepertorioAtivo("Outro");
        opcoes.ler();
        EXPECT_EQ(opcoes.getRepertorioAtivo(), esperado) << linhas.constData();
    }
}

// The name is read and written as "ActiveRepertory"; a value kept under another spelling
// (as a case-blind store would have it) is still read, and is replaced by the written one.
TEST(BRegistroOpcoesTest, ActiveRepertoryComesBackUnderEitherSpelling) {
    struct Caso { QByteArray linhas; std::string esperado; };
    const Caso casos[] = {
        {"Calvindo\\Options\\activeRepertory=Kent\n", "Kent"},
        {"Calvindo\\Options\\ACTIVEREPERTORY=Kent\n", "Kent"},
        {"Calvindo\\Options\\activeRepertory=Velho\nCalvindo\\Options\\ActiveRepertory=Kent\n", "Kent"},
    };
    for (const auto& c : casos) {
        ArquivoConfiguracoes arquivo;
        arquivo.escrever(grupoOpcoes(c.linhas));
        {
            auto settings = arquivo.abrir();
            BRegistroOpcoes opcoes(*settings);
            opcoes.ler();
            EXPECT_EQ(opcoes.getRepertorioAtivo(), c.esperado) << c.linhas.constData();
            // Changing the value makes the destructor write it, which is what the check below
            // inspects.
            opcoes.setRepertorioAtivo("Boenninghausen");
        }
        auto disco = arquivo.lerDoDisco();
        disco->beginGroup(kGrupo);
        // A case-blind filter catches every spelling; exactly one key, "ActiveRepertory", may
        // remain, so the other spelling must be gone after the write. In the third case both
        // spellings exist and the exact one ("Kent") wins over "Velho".
        const QStringList nomes = disco->childKeys().filter(QStringLiteral("activerepertory"), Qt::CaseInsensitive);
        EXPECT_EQ(nomes, QStringList{QStringLiteral("ActiveRepertory")}) << c.linhas.constData();
        EXPECT_EQ(disco->value(QStringLiteral("ActiveRepertory")).toString(), QStringLiteral("Boenninghausen"));
    }
}

TEST(BRegistroOpcoesTest, ChangesComeBackInTheNextRun) {
    struct Caso {
        std::string repertorio;  // Windows-1252
        std::uint8_t idioma;
        std::int8_t idiomaMateriaMedica;
        bool porNome, abertura, dicas, aoDigitar;
    };
    // The names carry characters the settings format has to escape or quote (a quote, a backslash,
    // a comma, a leading @) as well as a non-ASCII byte. Together the cases cover the materia
    // medica values 1, 0 and -1 and both values of each flag.
    const Caso casos[] = {
        {"S\xEDntese, 9.1", 1, 1, true, false, false, true},
        {"@Kent \"1877\"", 0, 0, false, true, false, false},
        {"Murphy\\3", 1, -1, true, false, true, true},
    };
    for (const auto& c : casos) {
        ArquivoConfiguracoes arquivo;
        {
            auto settings = arquivo.abrir();
            BRegistroOpcoes opcoes(*settings);
            opcoes.ler();
            opcoes.setRepertorioAtivo(c.repertorio);
            opcoes.setIdiomaRepertorizacao(c.idioma);
            opcoes.setIdiomaMateriaMedica(c.idiomaMateriaMedica);
            opcoes.setMostrarPorNome(c.porNome);
            opcoes.setMostrarAbertura(c.abertura);
            opcoes.setMostrarDicas(c.dicas);
            opcoes.setPesquisarAoDigitar(c.aoDigitar);
        }
        auto disco = arquivo.lerDoDisco();
        // Read back through a fresh object on the reopened file, the way the next run would read
        // it.
        BRegistroOpcoes opcoes(*disco);
        opcoes.ler();
        EXPECT_EQ(opcoes.getRepertorioAtivo(), c.repertorio);
        EXPECT_EQ(opcoes.getIdiomaRepertorizacao(), c.idioma) << c.repertorio;
        EXPECT_EQ(opcoes.getIdiomaMateriaMedica(), c.idiomaMateriaMedica) << c.repertorio;
        EXPECT_EQ(opcoes.getMostrarPorNome(), c.porNome) << c.repertorio;
        EXPECT_EQ(opcoes.getMostrarAbertura(), c.abertura) << c.repertorio;
        EXPECT_EQ(opcoes.getMostrarDicas(), c.dicas) << c.repertorio;
        EXPECT_EQ(opcoes.getPesquisarAoDigitar(), c.aoDigitar) << c.repertorio;
    }
    // Stored as Unicode text, readable by any other tool.
    ArquivoConfiguracoes arquivo;
    {
        auto settings = arquivo.abrir();
        BRegistroOpcoes opcoes(*settings);
        opcoes.ler();
        opcoes.setRepertorioAtivo("S\xEDntese");
    }
    // The Windows-1252 byte must appear on disk as its two-byte UTF-8 form; the check uses the raw
    // bytes rather than a settings object.
    EXPECT_TRUE(arquivo.bytes().contains("ActiveRepertory=S\xC3\xADntese"));
}

TEST(BRegistroOpcoesTest, LanguagesOutsideTheTableAreStoredAsTheDefaults) {
    ArquivoConfiguracoes arquivo;
    {
        auto settings = arquivo.abrir();
        BRegistroOpcoes opcoes(*settings);
        opcoes.ler();
        // The setters accept values outside the table; on disk such values come out as the default
        // texts, English and Latin.
        opcoes.setIdiomaRepertorizacao(7);
        opcoes.setIdiomaMateriaMedica(-5);
    }
    auto disco = arquivo.lerDoDisco();
    EXPECT_EQ(disco->value(kGrupo + "repertorizationLanguage").toString(), QStringLiteral("English"));
    EXPECT_EQ(disco->value(kGrupo + "materiaMedicaLanguage").toString(), QStringLiteral("Latin"));
}

// Values of another type than text read as if the value held some other text.
TEST(BRegistroOpcoesTest, NonTextValuesReadAsTheOtherwiseBranch) {
    ArquivoConfiguracoes origem;
    {
        auto settings = origem.abrir();
        // Written directly through the settings API, so the file holds byte-array, list, point and
        // invalid variants instead of text.
        settings->setValue(kGrupo + "ActiveRepertory", QByteArray("Kent"));
        settings->setValue(kGrupo + "repertorizationLanguage", (QStringList{"Portuguese", "English"}));
        settings->setValue(kGrupo + "materiaMedicaSortOrder", QByteArray("Abbreviation"));
        settings->setValue(kGrupo + "materiaMedicaLanguage", QPoint(1, 0));
        settings->setValue(kGrupo + "showStart", QStringList{"No", "No"});
        settings->setValue(kGrupo + "showTips", QVariant());
    }
    auto disco = origem.lerDoDisco();
    for (const QString& nome : disco->allKeys())
        ASSERT_NE(disco->value(nome).typeId(), QMetaType::QString) << nome.toStdString();
    BRegistroOpcoes opcoes(*disco);
    opcoes.ler();
    // Each expectation is the no-match branch: the default name, language 0, by-name true (the
    // value is not the text "Abbreviation"), -1, and the flags left on.
    EXPECT_EQ(opcoes.getRepertorioAtivo(), "Calvindo");
    EXPECT_EQ(opcoes.getIdiomaRepertorizacao(), 0);
    EXPECT_TRUE(opcoes.getMostrarPorNome());
    EXPECT_EQ(opcoes.getIdiomaMateriaMedica(), -1);
    EXPECT_TRUE(opcoes.getMostrarAbertura());
    EXPECT_TRUE(opcoes.getMostrarDicas());
}

TEST(BRegistroOpcoesTest, GarbageAroundTheValuesDoesNotStopTheRead) {
    ArquivoConfiguracoes arquivo;
    // The explicit length 28 keeps the embedded zero bytes in the array; otherwise the literal
    // would stop at the first NUL. Junk and an unclosed header come before the real section.
    arquivo.escrever(QByteArray("\xFF\xFE\x00\x01 ]][[ =\n=\n\\\\\\\n[Software\n", 28) +
                     "[Software]\nCalvindo\\Options\\showTips=No\n"
                     "Calvindo\\Options\\showStart=\xFF\xFENo\n"
                     "Calvindo\\Options\\materiaMedicaLanguage=@Variant(\\0\\0\\0)\n");
    auto settings = arquivo.abrir();
    BRegistroOpcoes opcoes(*settings);
    opcoes.ler();
    // The clean showTips line still reads, while the prefixed showStart value and the @Variant
    // value match nothing and fall back to their defaults.
    EXPECT_FALSE(opcoes.getMostrarDicas());
    EXPECT_TRUE(opcoes.getMostrarAbertura());
    EXPECT_EQ(opcoes.getIdiomaMateriaMedica(), -1);
    EXPECT_EQ(opcoes.getRepertorioAtivo(), "Calvindo");
}

TEST(BRegistroOpcoesTest, NothingIsWrittenUnlessReadAndDestroyed) {
    ArquivoConfiguracoes arquivo;
    arquivo.escrever(grupoOpcoes("Calvindo\\Options\\showTips=No\n"));
    const QByteArray antes = arquivo.bytes();
    {
        auto settings = arquivo.abrir();
        BRegistroOpcoes opcoes(*settings);
        // Without ler, the destructor must write nothing even though values were changed.
        opcoes.setMostrarDicas(true);
        opcoes.setRepertorioAtivo("Kent");
    }
    EXPECT_EQ(arquivo.bytes(), antes);

    // A run that ends abnormally leaves the stored options as they were.
    EXPECT_EXIT(
        {
            auto settings = arquivo.abrir();
            BRegistroOpcoes opcoes(*settings);
            opcoes.ler();
            opcoes.setMostrarDicas(true);
            opcoes.setRepertorioAtivo("Kent");
            std::abort();
        },
        testing::KilledBySignal(SIGABRT), "");
    // EXPECT_EXIT runs the block in a child process, where abort skips the destructor; the file
    // must keep the bytes it had before.
    EXPECT_EQ(arquivo.bytes(), antes);
}

}  // namespace
