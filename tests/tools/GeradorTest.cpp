/*
 * Tests the synthetic program generator by writing one minimal-scale folder with a fixed seed into
 * a temporary directory, then reading every file back through the format readers. The fixture
 * creates that folder once for the whole suite and deletes it afterwards, so the tests only read
 * it; the two seed tests also write a second folder of their own and remove it right after loading
 * its bytes. The small helpers load a folder's bytes, unwrap optional reads, gather IDs and check
 * ID ranges. The checks cover byte-for-byte repeatability, per-scale counts, cross-file
 * references, the shape of the symptom line tree and the spread of grades. Scale-name parsing is
 * tested separately, without the fixture.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "gerador/GeradorRepertorio.h"
#include "model/Texto.h"
#include "model/formato/ArquivoEstruturaLeitor.h"
#include "model/formato/ArquivoExpressoesLeitor.h"
#include "model/formato/ArquivoGrausLeitor.h"
#include "model/formato/ArquivoMedicamentosLeitor.h"
#include "model/formato/ArquivoRelacoesLeitor.h"
#include "model/formato/ArquivoTemasLeitor.h"

namespace fs = std::filesystem;

namespace {

// Fixed seed so every run generates the same data; the seed tests compare against runs with this
// value and with this value plus one.
constexpr std::uint64_t kSemente = 42;

// Returns an emptied folder path; it is not created here, the generator is left to write into it.
fs::path pastaTemporaria(const std::string& nome) {
    // The process ID keeps separate runs of the test binary from sharing a folder, and the name
    // keeps each test's folder apart from the shared one.
    const fs::path pasta =
        fs::temp_directory_path() /
        ("calvindo_gerador_" + nome + "_" + std::to_string(::getpid()));
    // Clears leftovers from an earlier run that had the same process ID, so stale files cannot
    // appear in the byte comparison.
    fs::remove_all(pasta);
    return pasta;
}

// Every file under pasta, by relative path, with its bytes.
std::map<std::string, std::string> conteudo(const fs::path& pasta) {
    std::map<std::string, std::string> arquivos;
    // Directories are skipped, so an empty subfolder adds no key and is not noticed by the
    // file-set check.
    for (const auto& entrada : fs::recursive_directory_iterator(pasta)) {
        if (!entrada.is_regular_file()) continue;
        std::ifstream arquivo(entrada.path(), std::ios::binary);
        arquivos[fs::relative(entrada.path(), pasta).generic_string()] =
            std::string(std::istreambuf_iterator<char>(arquivo), std::istreambuf_iterator<char>());
    }
    return arquivos;
}

// Unwraps a reader's optional result; on failure it records a non-fatal failure and returns a
// default T, so the test goes on with empty data instead of dereferencing nothing.
template <typename T>
T exigir(std::optional<T> valor, const fs::path& caminho) {
    if (!valor) ADD_FAILURE() << "could not open " << caminho;
    return valor ? std::move(*valor) : T{};
}

// Collects the id field of each record; duplicates collapse, so the size may be less than the
// record count.
template <typename R>
std::set<std::int32_t> ids(const std::vector<R>& registros) {
    std::set<std::int32_t> resultado;
    for (const R& r : registros) resultado.insert(r.id);
    return resultado;
}

// Requires each ID to lie in 1..maiorId and to appear once; the file name is added to each failure
// message.
template <typename R>
void exigirIdsValidos(const TabelaComId<R>& tabela, const char* arquivo) {
    std::set<std::int32_t> vistos;
    for (const R& r : tabela.registros) {
        EXPECT_GT(r.id, 0) << arquivo;
        EXPECT_LE(r.id, tabela.maiorId) << arquivo;
        EXPECT_TRUE(vistos.insert(r.id).second) << arquivo << ": repeated ID " << r.id;
    }
}

// The empty check guards the [0] access, so an empty text never counts as carrying a marker.
bool temMarcador(const std::string& texto, char marcador) {
    return !texto.empty() && texto[0] == marcador;
}

// One minimal program folder written with the fixed seed, shared by the tests that only read it.
class GeradorTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so every read-only test sees the same
    // generated folder and summary.
    static void SetUpTestSuite() {
        pasta_ = new fs::path(pastaTemporaria("base"));
        resumo_ = new ResumoGeracao(gerarProgramaSintetico(*pasta_, EscalaGerador::Minima, kSemente));
    }
    // Deletes the shared folder and frees both objects after the last test of the suite.
    static void TearDownTestSuite() {
        fs::remove_all(*pasta_);
        delete pasta_;
        delete resumo_;
    }

    static const fs::path& pasta() { return *pasta_; }
    static const ResumoGeracao& resumo() { return *resumo_; }
    static fs::path pastaRepertorio(const std::string& nome) { return *pasta_ / "repertorios" / nome; }

    // Reads medicamentos.db again on each call; a failed read yields an empty table after a
    // recorded failure.
    static TabelaComId<RegistroMedicamento> medicamentos() {
        return exigir(ArquivoMedicamentosLeitor::ler(pasta() / "medicamentos.db"), pasta() / "medicamentos.db");
    }
    // A root is a remedy whose equivalencia is 0; grades, relations and affinities are checked
    // against this set.
    static std::set<std::int32_t> raizes() {
        std::set<std::int32_t> resultado;
        for (const auto& m : medicamentos().registros)
            if (m.equivalencia == 0) resultado.insert(m.id);
        return resultado;
    }

private:
    static fs::path* pasta_;
    static ResumoGeracao* resumo_;
};

// Null until SetUpTestSuite runs, so the accessors are only valid inside tests of this suite.
fs::path* GeradorTest::pasta_ = nullptr;
ResumoGeracao* GeradorTest::resumo_ = nullptr;

TEST_F(GeradorTest, SameSeedWritesTheSameBytesAndEveryFile) {
    // A second folder written with the same seed, to be compared byte for byte with the shared
    // one.
    const fs::path outra = pastaTemporaria("mesma");
    gerarProgramaSintetico(outra, EscalaGerador::Minima, kSemente);
    const auto primeira = conteudo(pasta());
    const auto segunda = conteudo(outra);
    fs::remove_all(outra);

    // Expected file set: three top-level files, ten fixed files per repertory and one subrubricas
    // file per level, numbered from 0; a repertory with two levels adds twelve files.
    std::set<std::string> esperados = {"medicamentos.db", "relationship.db", "drugAffinities.db"};
    for (const TamanhoRepertorio& tamanho : GeradorRepertorio::parametros(EscalaGerador::Minima).repertorios) {
        for (const char* nome :
             {"tipossintomas.db", "rubricas.db", "sintomas.db", "graus1.db", "graus2.db", "expressoes.db",
              "refExpressoes.db", "temas.db", "sintomasTemas.db", "consultarTambem.db"})
            esperados.insert("repertorios/" + tamanho.nome + "/" + nome);
        for (std::size_t nivel = 0; nivel < tamanho.subrubricasPorNivel.size(); ++nivel)
            esperados.insert("repertorios/" + tamanho.nome + "/subrubricas" + std::to_string(nivel) + ".db");
    }
    std::set<std::string> gravados;
    for (const auto& [nome, bytes] : primeira) gravados.insert(nome);
    // Equality of sets fails both on a missing file and on any extra file.
    EXPECT_EQ(gravados, esperados);
    // The summary's file count must agree with the number of files actually expected.
    EXPECT_EQ(resumo().arquivos, esperados.size());

    ASSERT_EQ(primeira.size(), segunda.size());
    for (const auto& [nome, bytes] : primeira) {
        const auto outro = segunda.find(nome);
        ASSERT_NE(outro, segunda.end()) << nome;
        // EXPECT_TRUE on == keeps the failure message to the file name instead of printing both
        // byte strings.
        EXPECT_TRUE(bytes == outro->second) << nome << " differs between two runs with the same seed";
    }
}

TEST_F(GeradorTest, AnotherSeedWritesOtherData) {
    const fs::path outra = pastaTemporaria("outra");
    // Only the seed differs from the shared folder, so any change in bytes comes from the seed.
    gerarProgramaSintetico(outra, EscalaGerador::Minima, kSemente + 1);
    const auto primeira = conteudo(pasta());
    const auto segunda = conteudo(outra);
    fs::remove_all(outra);
    // Only these five files are required to change; other files may come out the same for both
    // seeds.
    for (const char* nome : {"medicamentos.db", "relationship.db", "repertorios/Calvindo/sintomas.db",
                             "repertorios/Calvindo/graus1.db", "repertorios/Calvindo/temas.db"}) {
        // ASSERT stops before at() could throw for a missing file.
        ASSERT_TRUE(primeira.count(nome) && segunda.count(nome)) << nome;
        EXPECT_FALSE(primeira.at(nome) == segunda.at(nome)) << nome << " is the same for two seeds";
    }
}

TEST_F(GeradorTest, StructureFilesReadBackWithTheScaleCounts) {
    const auto parametros = GeradorRepertorio::parametros(EscalaGerador::Minima);
    ASSERT_EQ(resumo().repertorios.size(), parametros.repertorios.size());
    for (std::size_t r = 0; r < parametros.repertorios.size(); ++r) {
        const TamanhoRepertorio& tamanho = parametros.repertorios[r];
        SCOPED_TRACE(tamanho.nome);
        const fs::path dir = pastaRepertorio(tamanho.nome);
        const auto capitulos = exigir(ArquivoEstruturaLeitor::lerTiposSintomas(dir / "tipossintomas.db"), dir);
        const auto rubricas = exigir(ArquivoEstruturaLeitor::lerRubricas(dir / "rubricas.db"), dir);
        const auto sintomas = exigir(ArquivoEstruturaLeitor::lerSintomas(dir / "sintomas.db"), dir);
        const auto niveis = tamanho.subrubricasPorNivel.size();

        // Each count read back must equal the value the minimal scale sets for this repertory.
        EXPECT_EQ(capitulos.registros.size(), static_cast<std::size_t>(tamanho.capitulos));
        EXPECT_EQ(rubricas.registros.size(), static_cast<std::size_t>(tamanho.rubricas));
        EXPECT_EQ(sintomas.registros.size(), static_cast<std::size_t>(tamanho.sintomas));
        // The symptom file counts the rubric as a level, so two subrubric files give a level count
        // of 3; the separate lerNiveis call must report the same number.
        EXPECT_EQ(sintomas.niveis, static_cast<std::int32_t>(niveis + 1));
        EXPECT_EQ(ArquivoEstruturaLeitor::lerNiveis(dir / "sintomas.db"), static_cast<std::int32_t>(niveis + 1));
        EXPECT_EQ(resumo().repertorios[r].sintomas, sintomas.registros.size());
        // No subrubric file may exist past the last level.
        EXPECT_FALSE(fs::exists(dir / ("subrubricas" + std::to_string(niveis) + ".db")));
        exigirIdsValidos(capitulos, "tipossintomas.db");
        exigirIdsValidos(rubricas, "rubricas.db");

        const auto idsCapitulos = ids(capitulos.registros);
        // Each rubric must point to a chapter present in tipossintomas.db.
        for (const auto& rubrica : rubricas.registros) EXPECT_TRUE(idsCapitulos.count(rubrica.idTipoSintoma));

        std::vector<std::set<std::int32_t>> idsNiveis;
        for (std::size_t nivel = 0; nivel < niveis; ++nivel) {
            const fs::path caminho = dir / ("subrubricas" + std::to_string(nivel) + ".db");
            const auto subrubricas = exigir(ArquivoEstruturaLeitor::lerSubrubricas(caminho), caminho);
            EXPECT_EQ(subrubricas.registros.size(), static_cast<std::size_t>(tamanho.subrubricasPorNivel[nivel]));
            exigirIdsValidos(subrubricas, "subrubricas");
            idsNiveis.push_back(ids(subrubricas.registros));
            // Entry ID 1 must exist on every level.
            EXPECT_TRUE(idsNiveis.back().count(1)) << "level " << nivel << " lacks the end-of-line entry";
        }

        // Every symptom is a line: rubric, then set levels, then only end-of-line codes. Every line
        // below the rubric extends another line of the file, and every depth occurs.
        std::set<std::vector<std::int32_t>> linhas;
        for (const auto& s : sintomas.registros) {
            // A line is the rubric code followed by every level code, including the ones set to 2.
            std::vector<std::int32_t> linha{s.rubrica.valor};
            for (const auto& codigo : s.subrubricas) linha.push_back(codigo.valor);
            linhas.insert(linha);
        }
        EXPECT_EQ(linhas.size(), sintomas.registros.size()) << "two symptoms share one line";
        // The symptom table is wrapped into a TabelaComId only to reuse the ID range and duplicate
        // check.
        exigirIdsValidos(TabelaComId<RegistroSintoma>{sintomas.maiorId, sintomas.registros}, "sintomas.db");
        const auto idsRubricas = ids(rubricas.registros);
        // Counts lines by depth, the number of set levels, from 0 for a rubric-only line up to
        // niveis.
        std::vector<std::size_t> porProfundidade(niveis + 1, 0);
        for (const auto& s : sintomas.registros) {
            EXPECT_TRUE(idsRubricas.count(s.rubrica.id())) << "symptom " << s.id;
            std::size_t profundidade = 0;
            // Depth is the count of leading levels whose code is not 2, the value this loop treats
            // as unset; each set level must name an existing entry of that level.
            while (profundidade < niveis && s.subrubricas[profundidade].valor != 2) {
                EXPECT_TRUE(idsNiveis[profundidade].count(s.subrubricas[profundidade].id())) << "symptom " << s.id;
                ++profundidade;
            }
            // Once one level is unset, every deeper one must be unset too.
            for (std::size_t nivel = profundidade; nivel < niveis; ++nivel)
                EXPECT_EQ(s.subrubricas[nivel].valor, 2) << "symptom " << s.id << " sets a level after its end";
            ++porProfundidade[profundidade];
            if (profundidade > 0) {
                // The parent keeps the first depth-1 levels and unsets the rest; with three
                // levels, a line [r, a, b, 2] of depth 2 gives the parent [r, a, 2, 2].
                std::vector<std::int32_t> pai{s.rubrica.valor};
                for (std::size_t nivel = 0; nivel < niveis; ++nivel)
                    pai.push_back(nivel + 1 < profundidade ? s.subrubricas[nivel].valor : 2);
                EXPECT_TRUE(linhas.count(pai)) << "symptom " << s.id << " has no parent line";
            }
        }
        for (std::size_t d = 0; d <= niveis; ++d) EXPECT_GT(porProfundidade[d], 0u) << "no line of depth " << d;
        // Depth-0 lines are rubric-only, so their count must equal the rubric count; with no
        // duplicate lines this means one per rubric.
        EXPECT_EQ(porProfundidade[0], rubricas.registros.size()) << "one rubric-only line per rubric";
    }
}

TEST_F(GeradorTest, TextsCarryAccentsAndDisplayMarkers) {
    const fs::path dir = pastaRepertorio("Calvindo");
    const auto capitulos = exigir(ArquivoEstruturaLeitor::lerTiposSintomas(dir / "tipossintomas.db"), dir);
    const auto rubricas = exigir(ArquivoEstruturaLeitor::lerRubricas(dir / "rubricas.db"), dir);
    const auto subrubricas = exigir(ArquivoEstruturaLeitor::lerSubrubricas(dir / "subrubricas0.db"), dir);
    // Windows-1252 bytes, not UTF-8: "Cabeça" has the single byte E7.
    EXPECT_TRUE(std::any_of(capitulos.registros.begin(), capitulos.registros.end(), [](const auto& c) {
        // The literal is split after \xE7 so that the following 'a' is not read as another hex
        // digit of the escape.
        return c.textoPortugues ==
               "Cabe\xE7"
               "a";
    }));
    // Each marker must begin at least one rubric in both languages and at least one level-0
    // subrubric in Portuguese.
    for (char marcador : {'&', '{'}) {
        EXPECT_TRUE(std::any_of(rubricas.registros.begin(), rubricas.registros.end(), [&](const auto& r) {
            return temMarcador(r.textoIngles, marcador) && temMarcador(r.textoPortugues, marcador);
        })) << marcador;
        EXPECT_TRUE(std::any_of(subrubricas.registros.begin(), subrubricas.registros.end(), [&](const auto& s) {
            return temMarcador(s.textoPortugues, marcador);
        })) << marcador;
    }
}

TEST_F(GeradorTest, GradeFilesAreSortedAndReferToExistingRootRemedies) {
    const auto raizesMateria = raizes();
    for (const TamanhoRepertorio& tamanho : GeradorRepertorio::parametros(EscalaGerador::Minima).repertorios) {
        SCOPED_TRACE(tamanho.nome);
        const fs::path dir = pastaRepertorio(tamanho.nome);
        const auto graus1 = exigir(ArquivoGrausLeitor::ler(dir / "graus1.db"), dir);
        const auto graus2 = exigir(ArquivoGrausLeitor::ler(dir / "graus2.db"), dir);
        const auto sintomas = exigir(ArquivoEstruturaLeitor::lerSintomas(dir / "sintomas.db"), dir);
        // ASSERT, since the later median and grade checks need a populated list.
        ASSERT_EQ(graus1.size(), static_cast<std::size_t>(tamanho.graus));

        // graus1 is ordered by symptom and graus2 by remedy; equal keys may come in any order.
        EXPECT_TRUE(std::is_sorted(graus1.begin(), graus1.end(),
                                   [](const auto& a, const auto& b) { return a.idSintoma < b.idSintoma; }));
        EXPECT_TRUE(std::is_sorted(graus2.begin(), graus2.end(),
                                   [](const auto& a, const auto& b) { return a.idMedicamento < b.idMedicamento; }));
        // Sorting both copies by the full triple removes their different orderings, so == compares
        // them as multisets of records.
        auto porPar = [](const RegistroGrau& a, const RegistroGrau& b) {
            return std::tie(a.idSintoma, a.idMedicamento, a.valor) < std::tie(b.idSintoma, b.idMedicamento, b.valor);
        };
        auto a = graus1, b = graus2;
        std::sort(a.begin(), a.end(), porPar);
        std::sort(b.begin(), b.end(), porPar);
        EXPECT_TRUE(a == b) << "the two grade files hold different records";

        const auto idsSintomas = ids(sintomas.registros);
        std::set<std::pair<std::int32_t, std::int32_t>> pares;
        std::map<std::int32_t, std::size_t> porValor, porRemedio;
        for (const auto& g : graus1) {
            EXPECT_TRUE(idsSintomas.count(g.idSintoma)) << g.idSintoma;
            EXPECT_TRUE(raizesMateria.count(g.idMedicamento))
                << "grade of a remedy that is no root: " << g.idMedicamento;
            // Each symptom and remedy pair may hold only one grade.
            EXPECT_TRUE(pares.insert({g.idSintoma, g.idMedicamento}).second) << "pair listed twice";
            ++porValor[g.valor];
            ++porRemedio[g.idMedicamento];
        }
        // Grades 1 to 4, each rarer than the one below.
        ASSERT_EQ(porValor.size(), 4u);
        EXPECT_EQ(porValor.begin()->first, 1);
        for (std::int32_t v = 1; v < 4; ++v) EXPECT_GT(porValor[v], porValor[v + 1]) << "grade " << v;

        // Polycrests: the most listed remedy is in far more symptoms than the typical one.
        std::vector<std::size_t> contagens;
        for (const auto& [id, n] : porRemedio) contagens.push_back(n);
        std::sort(contagens.begin(), contagens.end());
        // Median is the middle of the sorted counts; with counts {1, 2, 3, 13} the median is 3,
        // and 13 meets the required 4 × 3 = 12.
        EXPECT_GE(contagens.back(), 4 * contagens[contagens.size() / 2]);
    }
}

TEST_F(GeradorTest, EveryLineWithoutChildrenListsARemedy) {
    const fs::path dir = pastaRepertorio("Calvindo");
    // Only the Calvindo repertory's symptoms and graus1.db grades are checked here.
    const auto sintomas = exigir(ArquivoEstruturaLeitor::lerSintomas(dir / "sintomas.db"), dir);
    const auto graus = exigir(ArquivoGrausLeitor::ler(dir / "graus1.db"), dir);
    std::set<std::int32_t> comGraus;
    for (const auto& g : graus) comGraus.insert(g.idSintoma);
    // A line is a parent when another line equals it with one more level set.
    std::set<std::vector<std::int32_t>> pais;
    for (const auto& s : sintomas.registros) {
        std::vector<std::int32_t> linha{s.rubrica.valor};
        // Depth is counted over the record's own level list, not the scale's level count.
        std::size_t profundidade = 0;
        while (profundidade < s.subrubricas.size() && s.subrubricas[profundidade].valor != 2) ++profundidade;
        // Rubric-only lines have no parent, so they add nothing to the set.
        if (profundidade == 0) continue;
        // Builds the parent line the same way the structure test does and marks it as a parent.
        for (std::size_t nivel = 0; nivel < s.subrubricas.size(); ++nivel)
            linha.push_back(nivel + 1 < profundidade ? s.subrubricas[nivel].valor : 2);
        pais.insert(linha);
    }
    std::size_t folhas = 0;
    for (const auto& s : sintomas.registros) {
        // The full line is compared with the parent set; a line nobody extends is a leaf.
        std::vector<std::int32_t> linha{s.rubrica.valor};
        for (const auto& c : s.subrubricas) linha.push_back(c.valor);
        if (pais.count(linha)) continue;
        ++folhas;
        // Each leaf symptom must appear in at least one grade record.
        EXPECT_TRUE(comGraus.count(s.id)) << "line " << s.id << " has neither children nor remedies";
    }
    // Guards against the loop passing trivially because no leaves were found.
    EXPECT_GT(folhas, 0u);
}

TEST_F(GeradorTest, MateriaMedicaFilesReadBackConsistent) {
    const auto parametros = GeradorRepertorio::parametros(EscalaGerador::Minima);
    const auto tabela = medicamentos();
    ASSERT_EQ(tabela.registros.size(), static_cast<std::size_t>(parametros.medicamentos));
    exigirIdsValidos(tabela, "medicamentos.db");
    const auto raizesMateria = raizes();

    std::set<std::string> abreviaturas, secoes;
    std::size_t equivalentes = 0;
    for (const auto& m : tabela.registros) {
        // Abbreviations must be unique across all remedies, roots and equivalents alike.
        EXPECT_TRUE(abreviaturas.insert(m.abreviatura).second) << "repeated abbreviation " << m.abreviatura;
        if (m.equivalencia != 0) {
            ++equivalentes;
            // An equivalent must point to a root, never to another equivalent, so chains are one
            // step long.
            EXPECT_TRUE(raizesMateria.count(m.equivalencia)) << m.id << " is an equivalent of no root";
        }
        for (const auto& entrada : m.perfil) secoes.insert(entrada.secao);
    }
    EXPECT_GT(equivalentes, 0u);
    // The generator's reported equivalent count must match the file.
    EXPECT_EQ(equivalentes, resumo().equivalentes);
    // The empty section name is among the required ones; the accented names are split after their
    // escapes for the same reason as above.
    for (const char* secao : {"", "Perfil", "Regi\xE3o", "Mental",
                              "Compara\xE7\xF5"
                              "es sugeridas",
                              "Causas", "Agg.", "Amel."})
        EXPECT_TRUE(secoes.count(secao)) << "no profile has the section " << secao;

    const auto relacoes = exigir(ArquivoRelacoesLeitor::lerRelacoes(pasta() / "relationship.db"), pasta());
    EXPECT_EQ(relacoes.size(), static_cast<std::size_t>(parametros.relacoes));
    std::set<std::int32_t> tipos;
    for (const auto& r : relacoes) {
        // Relations link two distinct roots.
        EXPECT_TRUE(raizesMateria.count(r.idMedicamentoA) && raizesMateria.count(r.idMedicamentoB));
        EXPECT_NE(r.idMedicamentoA, r.idMedicamentoB);
        tipos.insert(r.tipo);
    }
    // Exactly types 1 to 4 occur: none missing and no others.
    EXPECT_EQ(tipos, (std::set<std::int32_t>{1, 2, 3, 4}));

    const auto afinidades = exigir(ArquivoRelacoesLeitor::lerAfinidades(pasta() / "drugAffinities.db"), pasta());
    EXPECT_EQ(afinidades.size(), static_cast<std::size_t>(parametros.afinidades));
    for (const auto& a : afinidades) {
        // Affinities, like relations, join two distinct roots.
        EXPECT_TRUE(raizesMateria.count(a.idOrigem) && raizesMateria.count(a.idDestino));
        EXPECT_NE(a.idOrigem, a.idDestino);
    }
}

TEST_F(GeradorTest, ExpressionThemeAndSeeAlsoReferencesResolve) {
    for (const TamanhoRepertorio& tamanho : GeradorRepertorio::parametros(EscalaGerador::Minima).repertorios) {
        SCOPED_TRACE(tamanho.nome);
        const fs::path dir = pastaRepertorio(tamanho.nome);
        // Symptom IDs of this repertory, used to resolve every reference below.
        const auto idsSintomas = ids(exigir(ArquivoEstruturaLeitor::lerSintomas(dir / "sintomas.db"), dir).registros);

        const auto expressoes = exigir(ArquivoExpressoesLeitor::lerExpressoes(dir / "expressoes.db"), dir);
        EXPECT_EQ(expressoes.registros.size(), static_cast<std::size_t>(tamanho.expressoes));
        exigirIdsValidos(expressoes, "expressoes.db");
        const auto idsExpressoes = ids(expressoes.registros);
        std::set<std::int32_t> tipos;
        for (const auto& e : expressoes.registros) tipos.insert(e.tipo);
        // Only types 1 and 3 may occur, and both must.
        EXPECT_EQ(tipos, (std::set<std::int32_t>{1, 3})) << "synonyms and clinical entities";
        // Each expression reference must name an existing expression and an existing symptom.
        for (const auto& ref : exigir(ArquivoExpressoesLeitor::lerReferencias(dir / "refExpressoes.db"), dir)) {
            EXPECT_TRUE(idsExpressoes.count(ref.idExpressao));
            EXPECT_TRUE(idsSintomas.count(ref.idSintoma));
        }

        const auto temas = exigir(ArquivoTemasLeitor::lerArvore(dir / "temas.db"), dir);
        ASSERT_EQ(temas.size(), static_cast<std::size_t>(tamanho.temas));
        // The first theme is the root, with parent -1.
        EXPECT_EQ(temas[0].pai, -1);
        std::set<std::int32_t> idsTemas;
        for (std::size_t i = 0; i < temas.size(); ++i) {
            EXPECT_TRUE(idsTemas.insert(temas[i].id).second) << "repeated theme ID " << temas[i].id;
            // Siblings differ in their Portuguese text even ignoring accents and case.
            for (std::size_t j = 1; j < i; ++j) {
                if (temas[j].pai == temas[i].pai) {
                    // compararSemAcento returns 0 when the texts match under its comparison.
                    EXPECT_NE(compararSemAcento(temas[i].textoPortugues, temas[j].textoPortugues), 0);
                }
            }
        }
        const auto sintomasTemas = exigir(ArquivoTemasLeitor::lerSintomasTemas(dir / "sintomasTemas.db"), dir);
        EXPECT_EQ(sintomasTemas.size(), static_cast<std::size_t>(tamanho.sintomasTemas));
        for (const auto& r : sintomasTemas) {
            // Each theme link must name a theme of temas.db and an existing symptom.
            EXPECT_TRUE(idsTemas.count(r.idTema));
            EXPECT_TRUE(idsSintomas.count(r.idSintoma));
        }

        const auto ligacoes = exigir(ArquivoTemasLeitor::lerConsultarTambem(dir / "consultarTambem.db"), dir);
        EXPECT_EQ(ligacoes.size(), static_cast<std::size_t>(tamanho.consultarTambem));
        for (const auto& l : ligacoes) {
            // See-also links join two distinct, existing symptoms.
            EXPECT_TRUE(idsSintomas.count(l.idSintomaA) && idsSintomas.count(l.idSintomaB));
            EXPECT_NE(l.idSintomaA, l.idSintomaB);
        }
    }
}

// Needs no generated data, so it runs outside the fixture.
TEST(GeradorEscalaTest, NamesOfTheScales) {
    EXPECT_EQ(GeradorRepertorio::escalaPorNome("minima"), EscalaGerador::Minima);
    EXPECT_EQ(GeradorRepertorio::escalaPorNome("kent"), EscalaGerador::Kent);
    EXPECT_EQ(GeradorRepertorio::escalaPorNome("grande"), EscalaGerador::Grande);
    // Matching is exact: an empty name, a different case, an unknown word and a trailing space are
    // all rejected.
    for (const char* invalido : {"", "Minima", "enorme", "kent "})
        EXPECT_FALSE(GeradorRepertorio::escalaPorNome(invalido));
}

}  // namespace
