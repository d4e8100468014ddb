// calvindo-cli, every command run on a small program folder: the exact output, error text and
// exit status.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ExecucaoCli.h"
#include "model/Codificacao.h"
#include "model/formato/ArquivoExpressoesEscritor.h"
#include "model/formato/ArquivoExpressoesLeitor.h"
#include "model/formato/ArquivoRelacoesEscritor.h"
#include "model/formato/ArquivoTemasEscritor.h"
#include "support/ProgramaTemporario.h"

namespace fs = std::filesystem;

namespace {

// Converts a UTF-8 literal to Windows-1252, the encoding the synonym file stores, for comparing
// bytes read back from it.
std::string cp(const char* utf8) { return utf8ParaCp1252(utf8); }

// The usual program folder of ProgramaTemporario ("Calvindo" and "Varenne", remedies Acon.,
// Bell., Con. and Cic.), and in "Calvindo":
//   themes   1 temas { 2 medo { 5 escuro }, 3 sonhos, 4 "Medo" (equal to 2: merged into it) }
//   pairs    (2,10) (4,11) (3,12) (5,11)
//   expressions 1 "fear of dark" / "medo do escuro" (synonym) -> 10, 11;
//               3 "Migraine" / "Enxaqueca" (clinical entity) -> 13, 14
// relationships: Acon. complements Bell. ("Bell. (complemento)"), Con. is an enemy of Acon.;
// affinities: Acon. -> Con. 3, Acon. -> Bell. 1, Bell. -> Acon. 2.
class CliTest : public ::testing::Test {
protected:
    void SetUp() override {
        programa.escreverExemplo();
        // Theme, pair and expression files go in the Calvindo repertory only; the relationship and
        // affinity files go in the program folder, outside both repertories.
        const fs::path calvindo = programa.pasta() / "repertorios" / "Calvindo";
        ArquivoTemasEscritor::gravarArvore(calvindo / "temas.db", {{1, "themes", "temas", -1},
                                                                   {2, "fear", "medo", 0},
                                                                   {5, "dark", "escuro", 1},
                                                                   {3, "dreams", "sonhos", 0},
                                                                   {4, "Fear", "Medo", 0}});
        // Pairs of theme and symptom: symptom 11 is tied to themes 4 and 5, and through 4's merge
        // to 2.
        ArquivoTemasEscritor::gravarSintomasTemas(calvindo / "sintomasTemas.db", {{2, 10}, {4, 11}, {3, 12}, {5, 11}});
        ArquivoExpressoesEscritor::gravarExpressoes(
            calvindo / "expressoes.db",
            {10, {{1, "fear of dark", "medo do escuro", 1}, {3, "Migraine", "Enxaqueca", 3}}});
        // Expression 1 refers to symptoms 10 and 11 and expression 3 to 13 and 14; their kinds put
        // 1 under sinonimos and 3 under entidades.
        ArquivoExpressoesEscritor::gravarReferencias(calvindo / "refExpressoes.db", {{1, 10}, {1, 11}, {3, 13}, {3, 14}});
        ArquivoRelacoesEscritor::gravarRelacoes(programa.pasta() / "relationship.db",
                                                {{1, 2, 1, "Bell. (complemento)"}, {3, 1, 3, ""}});
        ArquivoRelacoesEscritor::gravarAfinidades(programa.pasta() / "drugAffinities.db",
                                                  {{1, 3, 3}, {1, 2, 1}, {2, 1, 2}});
    }

    // calvindo-cli --pasta <the folder> followed by the arguments.
    ResultadoCli cli(std::vector<std::string> argumentos) const {
        // Prepended, so every run reads this test's folder whatever the arguments; global options
        // such as --repertorio still follow it.
        argumentos.insert(argumentos.begin(), {"--pasta", programa.pasta().string()});
        // A new ExecucaoCli per call, with the options file inside the folder: runs share state
        // only through the files they write, as the synonyms test shows.
        return ExecucaoCli(programa.pasta() / "opcoes.ini").executar(argumentos);
    }

    ProgramaTemporario programa;
};

// What a command prints when it works: one record per line, fields separated by tabs.
TEST_F(CliTest, EachCommandPrintsItsRecords) {
    // Among the cases, buscar shows that accents are ignored in symptom texts ("manha" finds
    // "manhã") while the chapter name is not searched ("cabeca" finds nothing under Cabeça), and
    // that --ocultar 1 keeps the count of chapter 1's hits but lists none of them.
    struct Caso {
        // Global options (--repertorio, --idioma) come before the command, the command's own
        // options after it.
        std::vector<std::string> argumentos;
        // Compared whole, so a missing trailing tab or newline fails: the inactive repertory
        // prints "Varenne\t2\t" with an empty third field.
        std::string saida;
    };
    // In repertorizar, symptoms 10 and 13 give Acon. [1,4] = 5 over two symptoms and Bell. and
    // Con. [3,0] = 3 each; --pesos 1,2 turns Acon. into 1 + 4 x 2 = 9, and --combinar 2 keeps only
    // remedies graded in the second symptom. Bell. and Con. tie and stay in abbreviation order;
    // --linhas limits rows, with 0 leaving the header alone and todas printing every row; "Materia
    // medica" orders by abbreviation.
    const Caso casos[] = {
        {{"repertorios"}, "Calvindo\t1\tativo\nVarenne\t2\t\n"},
        {{"--repertorio", "Varenne", "repertorios"}, "Calvindo\t1\t\nVarenne\t2\tativo\n"},
        {{"capitulos"}, "2\tHead\tCabeça\n1\tMind\tÂnimo\n"},
        // Chapters sorted by the texts of the language at loading.
        {{"--idioma", "pt", "--repertorio", "Varenne", "capitulos"}, "1\tV-Mind\tÂnimo\n2\tV-Head\tCabeça\n"},
        {{"sintoma", "10"},
         "10\t[Mind] FEAR\t[Ânimo] MEDO\nBell.\t3\tBelladonna\nCon.\t3\tConium maculatum\nAcon.\t1\tAconitum napellus\n"},
        // The other repertory's grades of the same symptom.
        {{"--repertorio", "Varenne", "sintoma", "10"},
         "10\t[V-Mind] FEAR\t[Ânimo] MEDO\nAcon.\t4\tAconitum napellus\nCon.\t2\tConium maculatum\n"},
        {{"medicamento", "acon."},
         "abreviatura\tAcon.\nlatim\tAconitum napellus\ningles\tAconitum napellus (Latin)\n"
         "portugues\tAconitum napellus (Latim)\norigem\t2\nsintomas\t2\n"},
        {{"medicamento", "Con."},
         "abreviatura\tCon.\nlatim\tConium maculatum\ningles\tPoison hemlock\nportugues\tConium maculatum (Latim)\n"
         "origem\t3\nequivalente\tCicuta virosa\nsintomas\t2\nperfil\tPerfil\ty\n"},  // a repeated section keeps its last text
        {{"relacoes", "Acon."}, "Complementos\tBell.\tBell. (complemento)\nInimigos\tCon.\tConium maculatum\n"},
        {{"relacoes", "3"}, "Inimigos\tAcon.\tAconitum napellus\n"},
        {{"afinidades", "1"}, "Con.\tConium maculatum\t3\nBell.\tBelladonna\t1\n"},
        {{"afinidades", "Bell."}, "Acon.\tAconitum napellus\t2\n"},
        {{"sinonimos"}, "1\tFear of dark\t\n"},
        {{"sinonimos", "2"}, ""},
        {{"--idioma", "pt", "sinonimos", "1"}, "1\tMedo do escuro\t\n"},
        {{"sinonimo", "1"}, "10\t[Mind] FEAR\n11\t[Mind] FEAR, night\n"},
        {{"sinonimo", "1", "2"}, ""},
        {{"sinonimo", "1", "1"}, "10\t[Mind] FEAR\n11\t[Mind] FEAR, night\n"},
        {{"entidades"}, "3\tMigraine\t\n"},
        {{"entidade", "3"}, "13\t[Head] PAIN\n14\t[Head] PAIN, morning\n"},
        {{"sinonimos-sintoma", "11"}, "repertorio\t1\tFear of dark\n"},
        {{"temas"}, "0\t1\ttemas\tthemes\n1\t2\tmedo\tfear\n2\t5\tescuro\tdark\n1\t3\tsonhos\tdreams\n"},
        // Theme 4 was merged into its equal sibling 2: its pair (4,11) belongs to 2.
        {{"tema", "2"}, "10\t[Mind] FEAR\n11\t[Mind] FEAR, night\n"},
        {{"tema", "4"}, "10\t[Mind] FEAR\n11\t[Mind] FEAR, night\n"},
        {{"tema", "3"}, "12\t[Mind] FEAR, night, alone\n"},
        {{"consultar-tambem", "10"},
         "sintoma\t13\t[Head] PAIN\nsintoma\t14\t[Head] PAIN, morning\ntema\t2\tmedo\n"},
        {{"consultar-tambem", "11"}, "tema\t2\tmedo\ntema\t5\tescuro\n"},
        {{"temas-medicamento", "Acon."}, "tema\t2\tmedo\n"},
        {{"temas-medicamento", "Bell."}, "tema\t2\tmedo\ntema\t5\tescuro\n"},
        {{"buscar", "fear"}, "encontrados\t3\n10\tMind\tFEAR\n11\tMind\tFEAR, night\n12\tMind\tFEAR, night, alone\n"},
        {{"buscar", "--todas", "fear", "night"}, "encontrados\t2\n11\tMind\tFEAR, night\n12\tMind\tFEAR, night, alone\n"},
        {{"buscar", "--ocultar", "1", "fear"}, "encontrados\t3\n"},
        {{"--idioma", "pt", "buscar", "cabeca"}, "encontrados\t0\n"},
        {{"--idioma", "pt", "buscar", "manha"}, "encontrados\t1\n14\tCabeça\tDOR, manhã\n"},
        // A part of a word finds it unless exact words are asked for; with exact words alone, one
        // whole word is enough, with all words too, every word must be whole.
        {{"buscar", "nig"}, "encontrados\t2\n11\tMind\tFEAR, night\n12\tMind\tFEAR, night, alone\n"},
        {{"buscar", "--exatas", "nig"}, "encontrados\t0\n"},
        {{"buscar", "--exatas", "pain", "morn"}, "encontrados\t2\n13\tHead\tPAIN\n14\tHead\tPAIN, morning\n"},
        {{"buscar", "--todas", "--exatas", "pain", "morn"}, "encontrados\t0\n"},
        {{"buscar", "--todas", "--exatas", "pain", "morning"}, "encontrados\t1\n14\tHead\tPAIN, morning\n"},
        // Words in double quotes are one phrase: running from one subrubric into the next, it finds
        // nothing (the two words apart find 11 and 12).
        {{"buscar", "\"night alone\""}, "encontrados\t0\n"},
        // Prefix and exclusion only with --operadores; without it "nig*" and "-alone" are text.
        {{"buscar", "--operadores", "nig*"}, "encontrados\t2\n11\tMind\tFEAR, night\n12\tMind\tFEAR, night, alone\n"},
        {{"buscar", "--todas", "nig*"}, "encontrados\t0\n"},
        {{"buscar", "--operadores", "--todas", "fear", "-alone"},
         "encontrados\t2\n10\tMind\tFEAR\n11\tMind\tFEAR, night\n"},
        {{"buscar", "--todas", "fear", "-alone"}, "encontrados\t0\n"},
        {{"buscar", "--operadores", "--exatas", "-", "pai*"}, "encontrados\t2\n13\tHead\tPAIN\n14\tHead\tPAIN, morning\n"},
        {{"repertorizar", "10", "13"},
         "#\tabreviatura\tnome latino\ttotal\tsintomas\t[Mind] FEAR\t[Head] PAIN\n"
         "1\tAcon.\tAconitum napellus\t5\t2\t1\t4\n2\tBell.\tBelladonna\t3\t1\t3\t0\n"
         "3\tCon.\tConium maculatum\t3\t1\t3\t0\n"},
        {{"repertorizar", "--ordem", "Materia medica", "--linhas", "2", "10", "13"},
         "#\tabreviatura\tnome latino\ttotal\tsintomas\t[Mind] FEAR\t[Head] PAIN\n"
         "1\tAcon.\tAconitum napellus\t5\t2\t1\t4\n2\tBell.\tBelladonna\t3\t1\t3\t0\n"},
        {{"repertorizar", "--combinar", "2", "--pesos", "1,2", "10", "13"},
         "#\tabreviatura\tnome latino\ttotal\tsintomas\t[Mind] FEAR\t[Head] PAIN\n"
         "1\tAcon.\tAconitum napellus\t9\t2\t1\t4\n"},
        {{"repertorizar", "--linhas", "0", "10"},
         "#\tabreviatura\tnome latino\ttotal\tsintomas\t[Mind] FEAR\n"},
        {{"repertorizar", "--linhas", "todas", "10"},
         "#\tabreviatura\tnome latino\ttotal\tsintomas\t[Mind] FEAR\n"
         "1\tBell.\tBelladonna\t3\t1\t3\n2\tCon.\tConium maculatum\t3\t1\t3\n3\tAcon.\tAconitum napellus\t1\t1\t1\n"},
        // Each order on rows where it differs from the order by grade: FEAR weighs 3, so Bell. and
        // Con. score 9 and Acon. 7, but Acon. covers both symptoms.
        {{"repertorizar", "--pesos", "3,1", "10", "13"},
         "#\tabreviatura\tnome latino\ttotal\tsintomas\t[Mind] FEAR\t[Head] PAIN\n"
         "1\tBell.\tBelladonna\t9\t1\t3\t0\n2\tCon.\tConium maculatum\t9\t1\t3\t0\n"
         "3\tAcon.\tAconitum napellus\t7\t2\t1\t4\n"},
        {{"repertorizar", "--ordem", "Número de sintomas", "--pesos", "3,1", "10", "13"},
         "#\tabreviatura\tnome latino\ttotal\tsintomas\t[Mind] FEAR\t[Head] PAIN\n"
         "1\tAcon.\tAconitum napellus\t7\t2\t1\t4\n2\tBell.\tBelladonna\t9\t1\t3\t0\n"
         "3\tCon.\tConium maculatum\t9\t1\t3\t0\n"},
        {{"repertorizar", "--ordem", "Materia medica", "10"},
         "#\tabreviatura\tnome latino\ttotal\tsintomas\t[Mind] FEAR\n"
         "1\tAcon.\tAconitum napellus\t1\t1\t1\n2\tBell.\tBelladonna\t3\t1\t3\n3\tCon.\tConium maculatum\t3\t1\t3\n"},
    };
    for (const Caso& c : casos) {
        // The arguments joined by spaces name the case in a failure trace.
        std::string nome;
        for (const std::string& a : c.argumentos) nome += a + " ";
        SCOPED_TRACE(nome);
        const ResultadoCli r = cli(c.argumentos);
        // Success means status 0 and nothing on standard error, besides the exact output.
        EXPECT_EQ(r.codigo, 0);
        EXPECT_EQ(r.saida, c.saida);
        EXPECT_EQ(r.erros, "");
    }
}

// A wrong argument or a name the data lacks: a message that names what is wrong, on standard
// error, nothing on standard output; status 2 for a usage error (with the command's usage line),
// 1 for data the folder does not have.
TEST_F(CliTest, EachErrorIsNamedClearly) {
    // One failing run: the arguments, the expected exit status and the whole standard error text.
    struct Caso {
        std::vector<std::string> argumentos;
        int codigo;
        std::string erros;
    };
    // Unknown commands, bad global options, malformed ids and missing values are usage errors; a
    // name or id the folder lacks prints only its message, without the calvindo-cli prefix or a
    // usage line. The last case passes text that Windows-1252 cannot hold, which the message shows
    // as question marks.
    const std::vector<Caso> casos = {
        {{"ajuda"}, 2, "calvindo-cli: comando desconhecido: ajuda\n"},
        {{"--idioma", "fr", "capitulos"}, 2, "calvindo-cli: --idioma aceita pt ou en: fr\n"},
        {{"--cor", "azul", "capitulos"}, 2, "calvindo-cli: opção inválida: --cor azul\n"},
        {{"--repertorio"}, 2, "calvindo-cli: falta o valor de --repertorio\n"},
        {{"--repertorio", "Kent", "capitulos"}, 1, "Repertório Kent não encontrado.\n"},
        {{"sintoma"}, 2, "calvindo-cli: falta o argumento ID\nuso: calvindo-cli sintoma ID\n"},
        {{"sintoma", "dez"}, 2, "calvindo-cli: ID deve ser um número inteiro: dez\nuso: calvindo-cli sintoma ID\n"},
        {{"sintoma", "99999"}, 1, "Sintoma 99999 não encontrado.\n"},
        {{"consultar-tambem", "99999"}, 1, "Sintoma 99999 não encontrado.\n"},
        {{"sinonimos-sintoma", "99999"}, 1, "Sintoma 99999 não encontrado.\n"},
        {{"definir-sinonimos", "99999", "dread"}, 1, "Sintoma 99999 não encontrado.\n"},
        {{"repertorizar", "10", "99999"}, 1, "Sintoma 99999 não encontrado.\n"},
        {{"sinonimos", "9"}, 1, "Capítulo 9 não encontrado.\n"},
        {{"sinonimo", "1", "9"}, 1, "Capítulo 9 não encontrado.\n"},
        {{"buscar", "--ocultar", "9", "fear"}, 1, "Capítulo 9 não encontrado.\n"},
        {{"tema", "99"}, 1, "Tema 99 não encontrado.\n"},
        {{"sinonimo", "99"}, 1, "Expressão 99 não encontrada.\n"},
        {{"entidade", "99"}, 1, "Expressão 99 não encontrada.\n"},
        {{"medicamento", "Xyz."}, 1, "Medicamento Xyz. não encontrado.\n"},
        {{"relacoes", "99"}, 1, "Medicamento 99 não encontrado.\n"},
        {{"afinidades", "Xyz."}, 1, "Medicamento Xyz. não encontrado.\n"},
        {{"temas-medicamento", "Xyz."}, 1, "Medicamento Xyz. não encontrado.\n"},
        {{"comparar", "Acon.", "Xyz."}, 1, "Medicamento Xyz. não encontrado.\n"},
        {{"comparar"}, 2,
         "calvindo-cli: falta ao menos uma ABREVIATURA\n"
         "uso: calvindo-cli comparar [--saida PASTA] [--capitulos C,C...] ABREVIATURA...\n"},
        {{"comparar", "--saida"}, 2,
         "calvindo-cli: falta o valor de --saida\n"
         "uso: calvindo-cli comparar [--saida PASTA] [--capitulos C,C...] ABREVIATURA...\n"},
        {{"comparar", "--capitulos", "Eye", "Acon."}, 2,
         "calvindo-cli: --capitulos: capítulo desconhecido: Eye\n"
         "uso: calvindo-cli comparar [--saida PASTA] [--capitulos C,C...] ABREVIATURA...\n"},
        {{"buscar"}, 2,
         "calvindo-cli: falta o argumento TEXTO\nuso: calvindo-cli buscar [--todas] [--exatas] [--operadores] "
         "[--ocultar ID,...] TEXTO...\n"},
        {{"definir-sinonimos", "12", "ok", "日本"}, 2,
         "calvindo-cli: O sinônimo contém caracteres que não podem ser gravados: \"??\".\n"
         "uso: calvindo-cli definir-sinonimos ID [TEXTO...]\n"},
    };
    // Appended to every repertorizar usage error below.
    const std::string usoRepertorizar =
        "uso: calvindo-cli repertorizar [--ordem ORDEM] [--linhas N|todas] [--combinar P,P...] [--pesos W,W...] "
        "[--pagina | --pagina-em ARQUIVO] ID...\n";
    // Option checks of repertorizar: a repeated symptom, a --combinar position outside 1..N for N
    // symptoms, a negative weight or more weights than symptoms are each refused as a usage error.
    const std::vector<Caso> repertorizar = {
        {{"repertorizar"}, 2, "calvindo-cli: falta ao menos um ID de sintoma\n" + usoRepertorizar},
        {{"repertorizar", "--linhas", "-1", "10"}, 2,
         "calvindo-cli: --linhas espera um número não negativo ou \"todas\"\n" + usoRepertorizar},
        {{"repertorizar", "--linhas", "muitas", "10"}, 2,
         "calvindo-cli: --linhas espera um número inteiro: muitas\n" + usoRepertorizar},
        {{"repertorizar", "--ordem", "nome", "10"}, 2,
         "calvindo-cli: --ordem: \"grau\", \"Número de sintomas\" ou \"Materia medica\"\n" + usoRepertorizar},
        {{"repertorizar", "10", "10"}, 2, "calvindo-cli: um sintoma aparece mais de uma vez\n" + usoRepertorizar},
        {{"repertorizar", "--combinar", "3", "10", "13"}, 2,
         "calvindo-cli: --combinar: posição fora de 1..2\n" + usoRepertorizar},
        {{"repertorizar", "--pesos", "1,-2", "10", "13"}, 2,
         "calvindo-cli: --pesos espera números não negativos: -2\n" + usoRepertorizar},
        {{"repertorizar", "--pesos", "1,2,3", "10", "13"}, 2, "calvindo-cli: --pesos: mais pesos que sintomas\n" +
                                                                usoRepertorizar},
    };
    // Both tables go through the same checks; the list of pointers avoids copying them.
    for (const auto* tabela : {&casos, &repertorizar})
        for (const Caso& c : *tabela) {
            std::string nome;
            for (const std::string& a : c.argumentos) nome += a + " ";
            SCOPED_TRACE(nome);
            const ResultadoCli r = cli(c.argumentos);
            EXPECT_EQ(r.codigo, c.codigo);
            // An error writes nothing to standard output.
            EXPECT_EQ(r.saida, "");
            EXPECT_EQ(r.erros, c.erros);
        }
}

TEST_F(CliTest, HelpListsEveryCommandAndAMissingCommandIsAUsageError) {
    const ResultadoCli ajuda = cli({"--ajuda"});
    EXPECT_EQ(ajuda.codigo, 0);
    EXPECT_EQ(ajuda.erros, "");
    // rfind from position 0 can only match at the start, so this checks that the help begins with
    // the usage line.
    EXPECT_EQ(ajuda.saida.rfind("uso: calvindo-cli [--pasta PASTA] [--repertorio NOME] [--idioma pt|en] COMANDO "
                                "[ARGUMENTOS]\n",
                                0),
              0u);
    // Each command's entry starts a line indented by two spaces; only the start of each entry is
    // matched.
    for (const char* comando : {"repertorios", "capitulos", "sintoma ID", "medicamento ABREVIATURA",
                                "relacoes ABREVIATURA|ID", "afinidades ABREVIATURA|ID", "sinonimos [CAPITULO]",
                                "sinonimo ID [CAPITULO]", "entidades", "entidade ID", "sinonimos-sintoma ID",
                                "definir-sinonimos ID [TEXTO...]", "temas", "tema ID", "consultar-tambem ID",
                                "temas-medicamento ABREVIATURA", "buscar [--todas]", "comparar [--saida PASTA]",
                                "repertorizar [--ordem ORDEM]"})
        EXPECT_NE(ajuda.saida.find(std::string("\n  ") + comando), std::string::npos) << comando;
    // No command at all: status 2, and the whole help text goes to standard error instead of
    // standard output.
    const ResultadoCli semComando = cli({});
    EXPECT_EQ(semComando.codigo, 2);
    EXPECT_EQ(semComando.saida, "");
    EXPECT_EQ(semComando.erros, ajuda.saida);
}

TEST_F(CliTest, AFolderWithoutRepertoriesIsNamed) {
    // Without the repertories folder, repertorios fails with status 1; the message keeps a space
    // before its line break and names the full path.
    fs::remove_all(programa.pasta() / "repertorios");
    const ResultadoCli r = cli({"repertorios"});
    EXPECT_EQ(r.codigo, 1);
    EXPECT_EQ(r.saida, "");
    EXPECT_EQ(r.erros, "Não foi possível encontrar pasta de repertórios. \nO caminho " +
                           (programa.pasta() / "repertorios").string() + " não é válido.\n");
}

// The doctor's synonyms of a symptom replaced from the command line, then read by another run.
TEST_F(CliTest, DefinirSinonimosSavesTheDoctorsSynonymsOfTheActiveRepertory) {
    // " fear of dark" is taken as the repertory's expression 1 despite its leading blank and case,
    // and is listed without being stored again; "Pavor" and "pavor" become one synonym. The list
    // is in text order ignoring accents, so "Pânico" (a, n) precedes "Pavor" (a, v).
    const ResultadoCli r = cli({"definir-sinonimos", "12", " fear of dark", "Pavor", "pavor", "Pânico"});
    EXPECT_EQ(r.codigo, 0);
    EXPECT_EQ(r.erros, "");
    EXPECT_EQ(r.saida, "medico\t1\tFear of dark\nmedico\t12\tPânico\nmedico\t11\tPavor\n");
    // A second run reads the saved file and lists the same synonyms of symptom 12.
    EXPECT_EQ(cli({"sinonimos-sintoma", "12"}).saida, r.saida);
    // The repertory's expression has an empty third column; the doctor's ones show medico.
    EXPECT_EQ(cli({"sinonimos"}).saida, "1\tFear of dark\t\n12\tPânico\tmedico\n11\tPavor\tmedico\n");
    const fs::path varenne = programa.pasta() / "repertorios" / "Varenne";
    // Only the active repertory, Calvindo by default, gets a user file.
    EXPECT_FALSE(fs::exists(varenne / "expressoes_usuario.db"));
    const auto gravadas = ArquivoExpressoesLeitor::lerExpressoesUsuario(programa.pasta() / "repertorios" /
                                                                        "Calvindo" / "expressoes_usuario.db");
    ASSERT_TRUE(gravadas);
    // Two entries, Pavor then Pânico in argument order; expression 1 is not stored.
    ASSERT_EQ(gravadas->size(), 2u);
    EXPECT_EQ((*gravadas)[1].textoIngles, cp("Pânico"));  // stored in Windows-1252

    // No text: the doctor's synonyms of the symptom go.
    const ResultadoCli limpo = cli({"definir-sinonimos", "12"});
    // No texts: success with nothing printed, and only the repertory's synonym remains.
    EXPECT_EQ(limpo.codigo, 0);
    EXPECT_EQ(limpo.saida, "");
    EXPECT_EQ(cli({"sinonimos"}).saida, "1\tFear of dark\t\n");
}

// The four pages of a comparison, written where asked, and the results page of an analysis.
TEST_F(CliTest, CompararAndRepertorizarWriteTheirPages) {
    const fs::path saida = programa.pasta() / "comparacao";
    fs::create_directories(saida);
    // --pagina without a file writes html/analise.html in the program folder, so that folder must
    // exist.
    fs::create_directories(programa.pasta() / "html");
    // The abbreviation "acon." is matched regardless of case; the output lists the four pages
    // written, one path per line.
    const ResultadoCli r = cli({"comparar", "--saida", saida.string(), "Con.", "acon."});
    EXPECT_EQ(r.codigo, 0);
    EXPECT_EQ(r.erros, "");
    std::string esperada;
    for (const char* pagina : {"mmsintomas.html", "mmperfis.html", "mmrelacoes.html", "mmafinidades.html"}) {
        esperada += (saida / pagina).string() + "\n";
        EXPECT_GT(fs::file_size(saida / pagina), 0u) << pagina;
    }
    EXPECT_EQ(r.saida, esperada);
    std::ifstream reverso(saida / "mmsintomas.html", std::ios::binary);
    const std::string pagina((std::istreambuf_iterator<char>(reverso)), {});
    EXPECT_NE(pagina.find("Con."), std::string::npos);
    EXPECT_NE(pagina.find("Acon."), std::string::npos);

    const fs::path resultados = programa.pasta() / "resultados.html";
    // --pagina-em writes the results page to the given file and still prints the table; only
    // symptom 13 (PAIN) is chosen, so Acon. with grade 4 is the one row.
    const ResultadoCli analise = cli({"repertorizar", "--pagina-em", resultados.string(), "13"});
    EXPECT_EQ(analise.codigo, 0);
    EXPECT_EQ(analise.saida,
              "#\tabreviatura\tnome latino\ttotal\tsintomas\t[Head] PAIN\n1\tAcon.\tAconitum napellus\t4\t1\t4\n");
    std::ifstream arquivo(resultados, std::ios::binary);
    const std::string html((std::istreambuf_iterator<char>(arquivo)), {});
    EXPECT_NE(html.find("Aconitum napellus"), std::string::npos);
    const ResultadoCli padrao = cli({"repertorizar", "--pagina", "13"});
    EXPECT_EQ(padrao.codigo, 0);
    EXPECT_EQ(padrao.erros, "");
    EXPECT_EQ(padrao.saida, analise.saida);
    // The default page must equal, byte for byte, the page written with --pagina-em.
    std::ifstream analisePadrao(programa.pasta() / "html" / "analise.html", std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(analisePadrao)), {}), html);
}

// --capitulos keeps the reverse repertory to the chapters named (without accents or case): Con.
// and Acon. share FEAR (Mind) and each has a PAIN line (Head).
TEST_F(CliTest, CompararKeepsTheReverseRepertoryToTheChaptersNamed) {
    // Runs comparar for Con. and Acon. with the given --capitulos arguments and reports whether
    // the symptoms page contains FEAR and PAIN.
    const auto reverso = [&](const std::vector<std::string>& capitulos) {
        const fs::path saida = programa.pasta() / "comparacao";
        // Emptied first, so a page from an earlier call cannot be read.
        fs::remove_all(saida);
        fs::create_directories(saida);
        std::vector<std::string> argumentos{"comparar", "--saida", saida.string()};
        argumentos.insert(argumentos.end(), capitulos.begin(), capitulos.end());
        argumentos.insert(argumentos.end(), {"Con.", "Acon."});
        const ResultadoCli r = cli(argumentos);
        EXPECT_EQ(r.codigo, 0);
        EXPECT_EQ(r.erros, "");
        // The symptoms page must be the first path printed.
        EXPECT_EQ(r.saida.rfind((saida / "mmsintomas.html").string() + "\n", 0), 0u) << r.saida;
        std::ifstream arquivo(saida / "mmsintomas.html", std::ios::binary);
        const std::string pagina((std::istreambuf_iterator<char>(arquivo)), {});
        return std::vector<bool>{pagina.find("FEAR") != std::string::npos, pagina.find("PAIN") != std::string::npos};
    };
    EXPECT_EQ(reverso({}), (std::vector<bool>{true, true}));
    // Chapter names match without regard to case: "head" selects Head.
    EXPECT_EQ(reverso({"--capitulos", "head"}), (std::vector<bool>{false, true}));
    EXPECT_EQ(reverso({"--capitulos", "Mind"}), (std::vector<bool>{true, false}));
    // A comma list keeps both chapters, as giving none does.
    EXPECT_EQ(reverso({"--capitulos", "Head,Mind"}), (std::vector<bool>{true, true}));
}

}  // namespace
