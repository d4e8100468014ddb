// Readers and writers of the binary repertory files: exact layouts, round trips, and rejection of
// truncated or impossible files without crashing or allocating without bound.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "model/BExcecao.h"
#include "model/Mensagens.h"
#include "model/formato/ArquivoEstruturaEscritor.h"
#include "model/formato/ArquivoEstruturaLeitor.h"
#include "model/formato/ArquivoExpressoesEscritor.h"
#include "model/formato/ArquivoExpressoesLeitor.h"
#include "model/formato/ArquivoGrausEscritor.h"
#include "model/formato/ArquivoGrausLeitor.h"
#include "model/formato/ArquivoMedicamentosEscritor.h"
#include "model/formato/ArquivoMedicamentosLeitor.h"
#include "model/formato/ArquivoRelacoesEscritor.h"
#include "model/formato/ArquivoRelacoesLeitor.h"
#include "model/formato/ArquivoTemasEscritor.h"
#include "model/formato/ArquivoTemasLeitor.h"
#include "model/formato/EscritorBinario.h"
#include "model/formato/LeitorBinario.h"

namespace fs = std::filesystem;

namespace {

// Builds file bytes by hand, independently of EscritorBinario, to pin the layouts down.
struct Bytes {
    // Bytes appended so far. Every method appends and returns *this so that calls chain.
    std::vector<std::uint8_t> v;
    // Writes the two's-complement bits lowest byte first. For example, 259 becomes 03 01 00 00 and
    // -1 becomes FF FF FF FF.
    Bytes& i32(std::int32_t x) {
        const auto u = static_cast<std::uint32_t>(x);
        for (int i = 0; i < 4; ++i) v.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
        return *this;
    }
    Bytes& u8(std::uint8_t x) {
        v.push_back(x);
        return *this;
    }
    // A 4-byte length followed by the raw bytes, with no terminator, so "" is stored as four zero
    // bytes.
    Bytes& txt(std::string_view s) {
        i32(static_cast<std::int32_t>(s.size()));
        v.insert(v.end(), s.begin(), s.end());
        return *this;
    }
    // A node code: value, reserved byte, three zero padding bytes.
    Bytes& codigo(std::int32_t valor, std::uint8_t reservado) { return i32(valor).u8(reservado).u8(0).u8(0).u8(0); }
};

// The exact corrupt-file message the readers must produce for a given name.
std::string mensagemCorrompido(const std::string& nome) { return mensagem(msg::kArquivoCorrompido, nome); }

// Expects f() to throw BExcecaoES "Arquivo <nome> corrompido.".
template <typename F>
void esperarCorrompido(F&& f, const std::string& nome) {
    // Only BExcecaoES is caught. Any other exception escapes and fails the test, and a normal
    // return is recorded as a failure while the test goes on.
    try {
        f();
        ADD_FAILURE() << "no error for a corrupt file";
    } catch (const BExcecaoES& e) {
        EXPECT_EQ(e.getMensagem(), mensagemCorrompido(nome));
    }
}

// Makes a fresh folder under the system temp directory and deletes it with its contents on
// destruction. The name mixes the clock with random_device so that separate runs seldom pick the
// same folder.
class PastaTemporaria {
public:
    PastaTemporaria() {
        std::mt19937_64 aleatorio(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                                  std::random_device{}());
        caminho_ = fs::temp_directory_path() / ("calvindo_formato_" + std::to_string(aleatorio()));
        fs::create_directories(caminho_);
    }
    ~PastaTemporaria() {
        std::error_code erro;
        // Uses the error_code overload so a failed removal cannot throw from the destructor.
        fs::remove_all(caminho_, erro);
    }
    fs::path operator/(const std::string& nome) const { return caminho_ / nome; }
    const fs::path& caminho() const { return caminho_; }

private:
    fs::path caminho_;
};

// Reads the whole file as bytes. A file that cannot be opened yields an empty vector.
std::vector<std::uint8_t> lerBytes(const fs::path& caminho) {
    std::ifstream arquivo(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(arquivo), std::istreambuf_iterator<char>()};
}

// trunc replaces any existing content, so the file holds exactly these bytes.
void escreverBytes(const fs::path& caminho, const std::vector<std::uint8_t>& bytes) {
    std::ofstream arquivo(caminho, std::ios::binary | std::ios::trunc);
    arquivo.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// ---- Small fixtures: records and the bytes they are stored as. ----

TabelaComId<RegistroTipoSintoma> capitulos() { return {5, {{1, "Mind", "Mente"}, {5, "&yEyes", "&oOlhos"}, {3, "", ""}}}; }
// Layout: record count 3, then the largest ID 5, then each record as ID, English text and
// Portuguese text, in the same order as capitulos(). Records are not sorted by ID, and empty texts
// are just zero lengths.
std::vector<std::uint8_t> bytesCapitulos() {
    return Bytes{}.i32(3).i32(5).i32(1).txt("Mind").txt("Mente").i32(5).txt("&yEyes").txt("&oOlhos").i32(3).txt("").txt("").v;
}

TabelaComId<RegistroRubrica> rubricas() { return {9, {{2, "Anger", "Raiva", 1}, {9, "", "", 5}}}; }
// Same as the chapter layout, plus a trailing 4-byte integer per record. Here the count 2 is
// followed by the largest ID 9.
std::vector<std::uint8_t> bytesRubricas() {
    return Bytes{}.i32(2).i32(9).i32(2).txt("Anger").txt("Raiva").i32(1).i32(9).txt("").txt("").i32(5).v;
}

// With 3 levels each record stores the rubric code and only two subrubric codes, that is niveis-1.
// The 0xAB and 7 reserved bytes check that the reserved byte survives a round trip.
TabelaSintomas sintomas() {
    TabelaSintomas t;
    t.niveis = 3;
    t.maiorId = 10;
    t.registros.push_back({7, {3, 0xAB}, {{1, 0}, {2, 7}}, true, false, true, false, true});
    t.registros.push_back({10, {1, 0}, {{5, 0}, {0, 0}}, false, true, false, true, false});
    return t;
}
// Header: levels, count, largest ID. Each record is ID, rubric code, two subrubric codes and five
// flags stored as 4-byte integers: 4 + 8 + 2×8 + 5×4 = 48 bytes.
std::vector<std::uint8_t> bytesSintomas() {
    return Bytes{}
        .i32(3).i32(2).i32(10)
        .i32(7).codigo(3, 0xAB).codigo(1, 0).codigo(2, 7).i32(1).i32(0).i32(1).i32(0).i32(1)
        .i32(10).codigo(1, 0).codigo(5, 0).codigo(0, 0).i32(0).i32(1).i32(0).i32(1).i32(0)
        .v;
}

// Each remedy has four texts, then a profile count followed by that many (section, text) pairs,
// then two more integers. The first record stores 259 in the integer read back as the origin.
TabelaComId<RegistroMedicamento> medicamentos() {
    return {20,
            {{1, "Aconitum napellus", "Acon.", "Monkshood", "Ac\xF4nito", {{"", "geral"}, {"Perfil", "x"}, {"Perfil", "y"}}, 259, 0},
             {20, "", "", "", "", {}, 0, 1}}};
}
// Record 20 has four empty texts and a profile count of 0, followed by the integers 0 and 1.
std::vector<std::uint8_t> bytesMedicamentos() {
    return Bytes{}
        .i32(2).i32(20)
        .i32(1).txt("Aconitum napellus").txt("Acon.").txt("Monkshood").txt("Ac\xF4nito")
        .i32(3).txt("").txt("geral").txt("Perfil").txt("x").txt("Perfil").txt("y").i32(259).i32(0)
        .i32(20).txt("").txt("").txt("").txt("").i32(0).i32(0).i32(1)
        .v;
}

// Grade files have no largest-ID header: just a count, then three integers per record.
std::vector<RegistroGrau> graus() { return {{1, 10, 3}, {1, 20, 1}, {2, 10, 2}}; }
// Count 3 followed by the three triples exactly as in graus().
std::vector<std::uint8_t> bytesGraus() { return Bytes{}.i32(3).i32(1).i32(10).i32(3).i32(1).i32(20).i32(1).i32(2).i32(10).i32(2).v; }

// Same layout as rubrics: count, largest ID, then ID, two texts and a trailing integer per record.
TabelaComId<RegistroExpressao> expressoes() { return {4, {{1, "Fear", "Medo", 1}, {4, "Flu", "Gripe", 3}}}; }
std::vector<std::uint8_t> bytesExpressoes() {
    return Bytes{}.i32(2).i32(4).i32(1).txt("Fear").txt("Medo").i32(1).i32(4).txt("Flu").txt("Gripe").i32(3).v;
}

// A kind byte of 200 is stored widened with its sign.
std::vector<RegistroExpressao> expressoesUsuario() { return {{100, "a", "b", 1}, {100, "", "c", -56}}; }
// Unlike expressoes.db, there is no largest ID after the count. The kind 200 appears as 200 - 256
// = -56.
std::vector<std::uint8_t> bytesExpressoesUsuario() {
    return Bytes{}.i32(2).i32(100).txt("a").txt("b").i32(1).i32(100).txt("").txt("c").i32(-56).v;
}

// Pairs of integers after a count, with no largest ID. Repeated first or second values are
// allowed.
std::vector<RegistroReferenciaExpressao> referencias() { return {{1, 7}, {4, 7}, {1, 9}}; }
std::vector<std::uint8_t> bytesReferencias() { return Bytes{}.i32(3).i32(1).i32(7).i32(4).i32(7).i32(1).i32(9).v; }

// root(1) -> [2 -> [3], 4]
std::vector<RegistroTema> arvore() {
    // The last field is the list position of the parent, -1 for the root. Node 3's parent is 1,
    // the position of node 2, not its ID.
    return {{1, "root", "raiz", -1}, {2, "bee", "abelha", 0}, {3, "b", "b", 1}, {4, "zinc", "Zinco", 0}};
}
// The file stores no parents and no total count. Nodes follow in pre-order, each followed by its
// number of children: root 2, bee 1, b 0, zinc 0. The reader rebuilds the parent positions from
// these counts.
std::vector<std::uint8_t> bytesArvore() {
    return Bytes{}
        .i32(1).txt("root").txt("raiz").i32(2)
        .i32(2).txt("bee").txt("abelha").i32(1)
        .i32(3).txt("b").txt("b").i32(0)
        .i32(4).txt("zinc").txt("Zinco").i32(0)
        .v;
}

// Count, then (theme, symptom) pairs. Here two themes point at symptom 7.
std::vector<RegistroTemaSintoma> sintomasTemas() { return {{1, 7}, {2, 7}}; }
std::vector<std::uint8_t> bytesSintomasTemas() { return Bytes{}.i32(2).i32(1).i32(7).i32(2).i32(7).v; }

// The pairs (5, 9) and (9, 5) are both kept, so the file does not fold symmetric pairs together.
std::vector<RegistroConsultarTambem> consultarTambem() { return {{5, 9}, {9, 5}, {9, 7}}; }
std::vector<std::uint8_t> bytesConsultarTambem() { return Bytes{}.i32(3).i32(5).i32(9).i32(9).i32(5).i32(9).i32(7).v; }

// Three integers and a text per record. The text must stay under 100 bytes: 99 is accepted further
// down, 100 is rejected.
std::vector<RegistroRelacao> relacoes() { return {{10, 20, 1, ""}, {10, 30, 260, "Compl."}}; }
std::vector<std::uint8_t> bytesRelacoes() {
    return Bytes{}.i32(2).i32(10).i32(20).i32(1).txt("").i32(10).i32(30).i32(260).txt("Compl.").v;
}

// Identical records are both kept; nothing is deduplicated.
std::vector<RegistroAfinidade> afinidades() { return {{10, 20, 5}, {10, 20, 5}}; }
std::vector<std::uint8_t> bytesAfinidades() { return Bytes{}.i32(2).i32(10).i32(20).i32(5).i32(10).i32(20).i32(5).v; }

// Every reader, with a valid fixture: what each is read from and how.
struct CasoLeitor {
    // Name of the reader's file; also used as the file name in the expected corrupt message.
    const char* nome;
    // Bytes of a valid file for this reader.
    std::vector<std::uint8_t> bytes;
    // Runs the reader on data already in memory. Its result is discarded, because only whether it
    // throws is checked.
    std::function<void(LeitorBinario&)> ler;
};

// The subrubric reader reuses the chapter bytes because both files share one layout.
std::vector<CasoLeitor> casosLeitores() {
    return {
        {"tipossintomas", bytesCapitulos(), [](LeitorBinario& l) { ArquivoEstruturaLeitor::lerTiposSintomas(l); }},
        {"rubricas", bytesRubricas(), [](LeitorBinario& l) { ArquivoEstruturaLeitor::lerRubricas(l); }},
        {"subrubricas", bytesCapitulos(), [](LeitorBinario& l) { ArquivoEstruturaLeitor::lerSubrubricas(l); }},
        {"sintomas", bytesSintomas(), [](LeitorBinario& l) { ArquivoEstruturaLeitor::lerSintomas(l); }},
        {"medicamentos", bytesMedicamentos(), [](LeitorBinario& l) { ArquivoMedicamentosLeitor::ler(l); }},
        {"graus", bytesGraus(), [](LeitorBinario& l) { ArquivoGrausLeitor::ler(l); }},
        {"expressoes", bytesExpressoes(), [](LeitorBinario& l) { ArquivoExpressoesLeitor::lerExpressoes(l); }},
        {"expressoes_usuario", bytesExpressoesUsuario(),
         [](LeitorBinario& l) { ArquivoExpressoesLeitor::lerExpressoesUsuario(l); }},
        {"refExpressoes", bytesReferencias(), [](LeitorBinario& l) { ArquivoExpressoesLeitor::lerReferencias(l); }},
        {"temas", bytesArvore(), [](LeitorBinario& l) { ArquivoTemasLeitor::lerArvore(l); }},
        {"sintomasTemas", bytesSintomasTemas(), [](LeitorBinario& l) { ArquivoTemasLeitor::lerSintomasTemas(l); }},
        {"consultarTambem", bytesConsultarTambem(),
         [](LeitorBinario& l) { ArquivoTemasLeitor::lerConsultarTambem(l); }},
        {"relationship", bytesRelacoes(), [](LeitorBinario& l) { ArquivoRelacoesLeitor::lerRelacoes(l); }},
        {"drugAffinities", bytesAfinidades(), [](LeitorBinario& l) { ArquivoRelacoesLeitor::lerAfinidades(l); }},
    };
}

}  // namespace

// ---- The primitive reader and writer. ----

TEST(LeitorBinarioTest, LeInteirosLittleEndianBooleanosETextos) {
    // The first integer is built from bytes 03 01 00 00, so 3 + 1×256 = 259. The boolean stored as
    // 2 reads true, which shows any non-zero value counts.
    LeitorBinario l(Bytes{}.u8(3).u8(1).u8(0).u8(0).i32(-1).i32(2).i32(0).txt("").txt("\xC1gua").v, "x.db");
    EXPECT_EQ(l.lerInt32(), 259);
    EXPECT_EQ(l.lerInt32(), -1);
    EXPECT_TRUE(l.lerBool32());
    EXPECT_FALSE(l.lerBool32());
    EXPECT_EQ(l.lerTexto(), "");
    EXPECT_EQ(l.lerTexto(), "\xC1gua");
    // After the last text nothing is left, so exigirFim must not throw.
    EXPECT_EQ(l.restante(), 0u);
    l.exigirFim();
}

// 9999 bytes is the longest text accepted, and 10000 is rejected. The rejected cases also cover
// negative lengths and lengths larger than the bytes that remain.
TEST(LeitorBinarioTest, TamanhoDeTextoNosLimites) {
    const std::string maior(9999, 'x');
    LeitorBinario aceito(Bytes{}.txt(maior).v, "t.db");
    EXPECT_EQ(aceito.lerTexto(), maior);

    const std::vector<std::vector<std::uint8_t>> invalidos = {
        Bytes{}.txt(std::string(10000, 'x')).v,              // one byte over the limit
        Bytes{}.i32(-1).v,                                   // negative length
        Bytes{}.i32(std::numeric_limits<std::int32_t>::min()).v,
        Bytes{}.i32(5).u8('a').u8('b').v,                    // longer than what is left
    };
    for (const auto& bytes : invalidos) {
        LeitorBinario l(bytes, "t.db");
        esperarCorrompido([&] { l.lerTexto(); }, "t.db");
    }
}

// lerContagem(12) accepts a count only if count × 12 bytes fit in what remains. 3 × 12 = 36 passes
// with 36 bytes and fails with 35. INT32_MAX × 12 far exceeds 64 bytes. Negative counts fail, and
// a count of 0 passes on empty input.
TEST(LeitorBinarioTest, ContagemNegativaOuMaiorQueOArquivoEhRecusadaAntesDeAlocar) {
    struct Caso {
        std::int32_t contagem;
        std::size_t restoEmBytes;
        bool aceita;
    };
    const Caso casos[] = {
        {0, 0, true},         {3, 36, true},   {3, 35, false}, {-1, 100, false},
        {std::numeric_limits<std::int32_t>::max(), 64, false}, {std::numeric_limits<std::int32_t>::min(), 0, false},
    };
    for (const Caso& c : casos) {
        Bytes b;
        b.i32(c.contagem);
        // Pads with zero bytes after the count so exactly restoEmBytes remain.
        b.v.resize(4 + c.restoEmBytes, 0);
        LeitorBinario l(b.v, "c.db");
        if (c.aceita)
            EXPECT_EQ(l.lerContagem(12), c.contagem);
        else
            esperarCorrompido([&] { l.lerContagem(12); }, "c.db");
    }
}

// A missing file and a folder both read as absent: the optional is empty and the level count is 0,
// with no exception. A file holding only a zero count is present and empty, which keeps "empty"
// distinct from "absent".
TEST(LeitorBinarioTest, ArquivoAusenteOuIlegivelEhAusenteSemErro) {
    PastaTemporaria pasta;
    EXPECT_FALSE(LeitorBinario::abrir(pasta / "nao_existe.db").presente());
    EXPECT_FALSE(LeitorBinario::abrir(pasta.caminho()).presente());  // a folder cannot be read
    EXPECT_FALSE(ArquivoGrausLeitor::ler(pasta / "graus1.db").has_value());
    EXPECT_EQ(ArquivoEstruturaLeitor::lerNiveis(pasta / "sintomas.db"), 0);

    escreverBytes(pasta / "vazio.db", Bytes{}.i32(0).v);
    const auto vazio = ArquivoGrausLeitor::ler(pasta / "vazio.db");
    ASSERT_TRUE(vazio.has_value());
    EXPECT_TRUE(vazio->empty());
}

// The old 100 bytes must be gone entirely, not partly overwritten. The folder must hold only the
// target, so no temporary or backup file is left next to it.
TEST(EscritorBinarioTest, SalvarSubstituiOArquivoInteiro) {
    PastaTemporaria pasta;
    const fs::path alvo = pasta / "graus1.db";
    escreverBytes(alvo, std::vector<std::uint8_t>(100, 0xEE));
    ArquivoGrausEscritor::gravar(alvo, {{1, 2, 3}});
    EXPECT_EQ(lerBytes(alvo), Bytes{}.i32(1).i32(1).i32(2).i32(3).v);
    EXPECT_EQ(std::distance(fs::directory_iterator(pasta.caminho()), fs::directory_iterator()), 1);
}

TEST(EscritorBinarioTest, FalhaDeGravacaoNaoDestroiOArquivoExistente) {
    PastaTemporaria pasta;
    // Every write failure must surface as BExcecaoES with the write-error message naming the
    // target path.
    const auto falhaES = [](const fs::path& alvo, const std::function<void()>& gravar) {
        try {
            gravar();
            ADD_FAILURE() << "no error writing " << alvo;
        } catch (const BExcecaoES& e) {
            EXPECT_EQ(e.getMensagem(), mensagem(msg::kErroGravarArquivo, alvo.string()));
        }
    };

    // A folder that does not exist.
    const fs::path semPasta = pasta / "nao_existe" / "graus1.db";
    // The parent folder does not exist, so the file cannot be created.
    falhaES(semPasta, [&] { ArquivoGrausEscritor::gravar(semPasta, graus()); });

    // A target that cannot be replaced (a folder with contents): it stays, no temporary file is left.
    const fs::path ocupado = pasta / "temas.db";
    // The target path is a non-empty folder, which no rename or overwrite can replace.
    fs::create_directories(ocupado / "dentro");
    falhaES(ocupado, [&] { ArquivoTemasEscritor::gravarArvore(ocupado, arvore()); });
    EXPECT_TRUE(fs::is_directory(ocupado / "dentro"));
    // Only the folder is left in the temp folder, so no temporary file remains after the failure.
    EXPECT_EQ(std::distance(fs::directory_iterator(pasta.caminho()), fs::directory_iterator()), 1);

    // A record the format cannot hold: nothing is written.
    const fs::path existente = pasta / "relationship.db";
    // Writes a valid file first, so the next step can check that it is left as it was.
    const auto original = bytesRelacoes();
    escreverBytes(existente, original);
    std::vector<RegistroRelacao> longa = relacoes();
    // A 100-byte display text is one byte over what the relation format accepts.
    longa.push_back({1, 2, 1, std::string(100, 'x')});
    try {
        ArquivoRelacoesEscritor::gravarRelacoes(existente, longa);
        ADD_FAILURE() << "a 100-byte display text was written";
    } catch (const BExcecaoValorInvalido& e) {
        EXPECT_EQ(e.getMensagem(), mensagem(msg::kRegistroInvalido, existente.string()));
    }
    // The bad record is rejected before anything reaches the disk, so the old bytes are intact.
    EXPECT_EQ(lerBytes(existente), original);
}

TEST(EscritorBinarioTest, TextoDeMaisDe9999BytesNaoEhGravado) {
    // A writer built with only a file name collects its output in memory, and bytes() returns it.
    EscritorBinario e("x.db");
    e.escreverTexto(std::string(9999, 'a'));
    // 4 bytes of length plus 9999 bytes of text.
    EXPECT_EQ(e.bytes().size(), 4u + 9999u);
    EXPECT_THROW(e.escreverTexto(std::string(10000, 'a')), BExcecaoValorInvalido);
}

// ---- Every reader against every truncation of a valid file, and trailing bytes. ----

TEST(FormatoTruncadoTest, CadaLeitorRecusaOArquivoCortadoEmQualquerByte) {
    // For every reader: the whole valid file must parse. Every prefix, from empty up to one byte
    // short, must be reported corrupt. The valid file with one extra zero byte must also be
    // corrupt, so each reader demands that the data ends exactly where the records end.
    for (const CasoLeitor& caso : casosLeitores()) {
        SCOPED_TRACE(caso.nome);
        {
            LeitorBinario inteiro(caso.bytes, caso.nome);
            EXPECT_NO_THROW(caso.ler(inteiro));
        }
        for (std::size_t corte = 0; corte < caso.bytes.size(); ++corte) {
            SCOPED_TRACE(corte);
            // Copies the first `corte` bytes into a new reader, so each cut starts from the
            // beginning.
            LeitorBinario l(std::vector<std::uint8_t>(caso.bytes.begin(), caso.bytes.begin() + static_cast<std::ptrdiff_t>(corte)),
                            caso.nome);
            esperarCorrompido([&] { caso.ler(l); }, caso.nome);
        }
        std::vector<std::uint8_t> sobra = caso.bytes;
        sobra.push_back(0);
        LeitorBinario l(sobra, caso.nome);
        esperarCorrompido([&] { caso.ler(l); }, caso.nome);
    }
}

// Cutting 5 bytes from the end lands inside the last record. The message must quote the full path
// string of the file on disk, not just its file name.
TEST(FormatoTruncadoTest, ArquivoEmDiscoCortadoCitaOCaminho) {
    PastaTemporaria pasta;
    const fs::path caminho = pasta / "sintomas.db";
    auto bytes = bytesSintomas();
    bytes.resize(bytes.size() - 5);
    escreverBytes(caminho, bytes);
    esperarCorrompido([&] { ArquivoEstruturaLeitor::lerSintomas(caminho); }, caminho.string());
}

// Each header is impossible for its file: negative or huge counts, a largest ID above
// kMaiorIdMaximo, a level count below 0 or above kMaximoNiveis, text lengths of 10000 or -1, bad
// child counts, and a 100-byte relation text. All must be reported as corrupt instead of crashing
// or allocating.
TEST(FormatoTruncadoTest, CabecalhosImpossiveisSaoRecusados) {
    const std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const std::vector<CasoLeitor> casos = {
        {"contagem negativa", Bytes{}.i32(-1).i32(5).v, [](LeitorBinario& l) { ArquivoEstruturaLeitor::lerTiposSintomas(l); }},
        {"contagem enorme", Bytes{}.i32(kMax).i32(5).i32(1).txt("").txt("").v,
         [](LeitorBinario& l) { ArquivoEstruturaLeitor::lerTiposSintomas(l); }},
        {"maior ID alem do limite", Bytes{}.i32(0).i32(kMaiorIdMaximo + 1).v,
         [](LeitorBinario& l) { ArquivoEstruturaLeitor::lerRubricas(l); }},
        {"graus enorme", Bytes{}.i32(kMax).i32(1).i32(1).i32(1).v, [](LeitorBinario& l) { ArquivoGrausLeitor::ler(l); }},
        {"niveis negativos", Bytes{}.i32(-1).i32(0).i32(0).v, [](LeitorBinario& l) { ArquivoEstruturaLeitor::lerSintomas(l); }},
        {"niveis demais", Bytes{}.i32(kMaximoNiveis + 1).i32(0).i32(0).v,
         [](LeitorBinario& l) { ArquivoEstruturaLeitor::lerSintomas(l); }},
        {"perfil enorme", Bytes{}.i32(1).i32(1).i32(1).txt("").txt("").txt("").txt("").i32(kMax).i32(0).i32(0).v,
         [](LeitorBinario& l) { ArquivoMedicamentosLeitor::ler(l); }},
        {"perfil negativo", Bytes{}.i32(1).i32(1).i32(1).txt("").txt("").txt("").txt("").i32(-3).i32(0).i32(0).v,
         [](LeitorBinario& l) { ArquivoMedicamentosLeitor::ler(l); }},
        {"texto 10000", Bytes{}.i32(1).i32(1).i32(1).txt(std::string(10000, 'x')).txt("").i32(1).v,
         [](LeitorBinario& l) { ArquivoExpressoesLeitor::lerExpressoes(l); }},
        {"texto -1", Bytes{}.i32(1).i32(1).i32(1).i32(-1).txt("").i32(1).v,
         [](LeitorBinario& l) { ArquivoExpressoesLeitor::lerExpressoesUsuario(l); }},
        {"filhos negativos", Bytes{}.i32(1).txt("").txt("").i32(-1).v, [](LeitorBinario& l) { ArquivoTemasLeitor::lerArvore(l); }},
        {"filhos enormes", Bytes{}.i32(1).txt("").txt("").i32(kMax).i32(2).txt("").txt("").i32(0).v,
         [](LeitorBinario& l) { ArquivoTemasLeitor::lerArvore(l); }},
        {"texto de relacao com 100 bytes", Bytes{}.i32(1).i32(1).i32(2).i32(1).txt(std::string(100, 'x')).v,
         [](LeitorBinario& l) { ArquivoRelacoesLeitor::lerRelacoes(l); }},
    };
    for (const CasoLeitor& caso : casos) {
        SCOPED_TRACE(caso.nome);
        LeitorBinario l(caso.bytes, "h.db");
        esperarCorrompido([&] { caso.ler(l); }, "h.db");
    }
}

// The limits themselves are accepted. A negative largest ID such as -7 is also accepted, so only
// its upper bound is enforced.
TEST(FormatoTruncadoTest, ValoresNosLimitesSaoAceitos) {
    LeitorBinario maiorId(Bytes{}.i32(0).i32(kMaiorIdMaximo).v, "a.db");
    EXPECT_EQ(ArquivoEstruturaLeitor::lerRubricas(maiorId).maiorId, kMaiorIdMaximo);
    LeitorBinario maiorIdNegativo(Bytes{}.i32(0).i32(-7).v, "a.db");
    EXPECT_EQ(ArquivoEstruturaLeitor::lerRubricas(maiorIdNegativo).maiorId, -7);
    LeitorBinario niveis(Bytes{}.i32(kMaximoNiveis).i32(0).i32(0).v, "s.db");
    EXPECT_EQ(ArquivoEstruturaLeitor::lerSintomas(niveis).niveis, kMaximoNiveis);
    LeitorBinario relacao(Bytes{}.i32(1).i32(1).i32(2).i32(1).txt(std::string(99, 'x')).v, "r.db");
    EXPECT_EQ(ArquivoRelacoesLeitor::lerRelacoes(relacao).at(0).texto.size(), 99u);
}

// ---- Structure files. ----

TEST(ArquivoEstruturaTest, IdaEVoltaDeCadaArquivo) {
    // Round trip through real files. subrubricas0.db is written from the chapter table because the
    // layouts are the same.
    PastaTemporaria pasta;
    ArquivoEstruturaEscritor::gravarTiposSintomas(pasta / "tipossintomas.db", capitulos());
    ArquivoEstruturaEscritor::gravarRubricas(pasta / "rubricas.db", rubricas());
    ArquivoEstruturaEscritor::gravarSubrubricas(pasta / "subrubricas0.db", capitulos());
    ArquivoEstruturaEscritor::gravarSintomas(pasta / "sintomas.db", sintomas());
    EXPECT_EQ(ArquivoEstruturaLeitor::lerTiposSintomas(pasta / "tipossintomas.db"), capitulos());
    EXPECT_EQ(ArquivoEstruturaLeitor::lerRubricas(pasta / "rubricas.db"), rubricas());
    EXPECT_EQ(ArquivoEstruturaLeitor::lerSubrubricas(pasta / "subrubricas0.db"), capitulos());
    EXPECT_EQ(ArquivoEstruturaLeitor::lerSintomas(pasta / "sintomas.db"), sintomas());
    EXPECT_EQ(ArquivoEstruturaLeitor::lerNiveis(pasta / "sintomas.db"), 3);
}

// Writers must produce exactly the hand-built bytes, which fixes field order and widths
// independently of EscritorBinario.
TEST(ArquivoEstruturaTest, LayoutExatoDosArquivos) {
    EscritorBinario capitulo, rubrica, sintoma;
    ArquivoEstruturaEscritor::escreverTiposSintomas(capitulo, capitulos());
    ArquivoEstruturaEscritor::escreverRubricas(rubrica, rubricas());
    ArquivoEstruturaEscritor::escreverSintomas(sintoma, sintomas());
    EXPECT_EQ(capitulo.bytes(), bytesCapitulos());
    EXPECT_EQ(rubrica.bytes(), bytesRubricas());
    EXPECT_EQ(sintoma.bytes(), bytesSintomas());
    // 12 header bytes (levels, count, largest ID) plus two records of 48 bytes each.
    EXPECT_EQ(bytesSintomas().size(), 12u + 2 * 48u);  // levels 3: 48-byte records

    LeitorBinario l(bytesSintomas(), "sintomas.db");
    const TabelaSintomas lida = ArquivoEstruturaLeitor::lerSintomas(l);
    EXPECT_EQ(lida, sintomas());
    // The stored rubric value 3 reads back as ID 2, because id() is the stored value minus one.
    EXPECT_EQ(lida.registros[0].rubrica.id(), 2);
    EXPECT_EQ(lida.registros[0].rubrica.reservado, 0xAB);  // the reserved byte is kept
}

// With 0 or 1 levels a record stores no subrubric codes: 4 + 8 + 5×4 = 32 bytes.
TEST(ArquivoEstruturaTest, NiveisZeroEUmTemRegistrosDe32Bytes) {
    for (const std::int32_t niveis : {0, 1}) {
        SCOPED_TRACE(niveis);
        // Count 1, largest ID 4, then one record: ID 4, rubric code (1, 9) and five flags, the
        // last stored as 2.
        const auto bytes = Bytes{}.i32(niveis).i32(1).i32(4).i32(4).codigo(1, 9).i32(0).i32(0).i32(0).i32(0).i32(2).v;
        EXPECT_EQ(bytes.size(), 12u + 32u);
        LeitorBinario l(bytes, "sintomas.db");
        const TabelaSintomas t = ArquivoEstruturaLeitor::lerSintomas(l);
        EXPECT_EQ(t.niveis, niveis);
        ASSERT_EQ(t.registros.size(), 1u);
        EXPECT_TRUE(t.registros[0].subrubricas.empty());
        EXPECT_TRUE(t.registros[0].modalidadeHorario);  // any non-zero value is true
        EscritorBinario e;
        ArquivoEstruturaEscritor::escreverSintomas(e, t);
        // Only the size is compared: the flag stored as 2 is read as true, so the written bytes
        // need not match.
        EXPECT_EQ(e.bytes().size(), bytes.size());
    }
}

TEST(ArquivoEstruturaTest, CodigoDeNoComValorMinimoNaoTransborda) {
    // id() subtracts one from the stored value, so 0 gives -1. INT32_MIN gives INT32_MAX, which
    // the test requires to happen without overflow.
    EXPECT_EQ((CodigoNo{0, 0}).id(), -1);
    EXPECT_EQ((CodigoNo{std::numeric_limits<std::int32_t>::min(), 0}).id(), std::numeric_limits<std::int32_t>::max());
}

// Every record must carry exactly niveis-1 subrubric codes, so dropping one from record 1 throws.
// A table with more than kMaximoNiveis levels is also refused.
TEST(ArquivoEstruturaTest, EscritorRecusaSintomaComNumeroErradoDeNiveis) {
    TabelaSintomas t = sintomas();
    t.registros[1].subrubricas.pop_back();
    EscritorBinario e("sintomas.db");
    EXPECT_THROW(ArquivoEstruturaEscritor::escreverSintomas(e, t), BExcecaoValorInvalido);
    t = sintomas();
    t.niveis = kMaximoNiveis + 1;
    EXPECT_THROW(ArquivoEstruturaEscritor::escreverSintomas(e, t), BExcecaoValorInvalido);
}

// ---- Remedy and grade files. ----

TEST(ArquivoMedicamentosTest, IdaEVolta) {
    PastaTemporaria pasta;
    ArquivoMedicamentosEscritor::gravar(pasta / "medicamentos.db", medicamentos());
    EXPECT_EQ(ArquivoMedicamentosLeitor::ler(pasta / "medicamentos.db"), medicamentos());
}

// 259 is stored as 03 01 00 00, so masking with 0xFF reads back origin 3. The two "Perfil"
// sections are both kept, in file order.
TEST(ArquivoMedicamentosTest, LayoutExatoComPerfilEOrigemCrua) {
    EscritorBinario e;
    ArquivoMedicamentosEscritor::escrever(e, medicamentos());
    EXPECT_EQ(e.bytes(), bytesMedicamentos());
    LeitorBinario l(bytesMedicamentos(), "medicamentos.db");
    const auto tabela = ArquivoMedicamentosLeitor::ler(l);
    EXPECT_EQ(tabela.registros[0].origem & 0xFF, 3);          // 03 01 00 00: origin 3
    EXPECT_EQ(tabela.registros[0].perfil.size(), 3u);          // repeated sections kept in file order
    EXPECT_TRUE(tabela.registros[1].perfil.empty());
}

TEST(ArquivoGrausTest, IdaEVolta) {
    PastaTemporaria pasta;
    ArquivoGrausEscritor::gravar(pasta / "graus1.db", graus());
    EXPECT_EQ(ArquivoGrausLeitor::ler(pasta / "graus1.db"), graus());
    EscritorBinario e;
    ArquivoGrausEscritor::escrever(e, graus());
    EXPECT_EQ(e.bytes(), bytesGraus());
}

// ---- Expression files. ----

TEST(ArquivoExpressoesTest, IdaEVoltaDosQuatroArquivos) {
    // The user expressions and their references are written by one call into two files.
    PastaTemporaria pasta;
    ArquivoExpressoesEscritor::gravarExpressoes(pasta / "expressoes.db", expressoes());
    ArquivoExpressoesEscritor::gravarReferencias(pasta / "refExpressoes.db", referencias());
    ArquivoExpressoesEscritor::gravarArquivosUsuario(pasta / "expressoes_usuario.db", pasta / "refExpressoes_usuario.db",
                                                     expressoesUsuario(), {{100, 3}});
    EXPECT_EQ(ArquivoExpressoesLeitor::lerExpressoes(pasta / "expressoes.db"), expressoes());
    EXPECT_EQ(ArquivoExpressoesLeitor::lerReferencias(pasta / "refExpressoes.db"), referencias());
    EXPECT_EQ(ArquivoExpressoesLeitor::lerExpressoesUsuario(pasta / "expressoes_usuario.db"), expressoesUsuario());
    EXPECT_EQ(ArquivoExpressoesLeitor::lerReferencias(pasta / "refExpressoes_usuario.db"),
              (std::vector<RegistroReferenciaExpressao>{{100, 3}}));
}

// The user file has no largest-ID header, unlike expressoes.db. The reference file uses the same
// layout as refExpressoes.db.
TEST(ArquivoExpressoesTest, LayoutExatoArquivoDoUsuarioSemMaiorId) {
    EscritorBinario expressao, usuario, referencia;
    ArquivoExpressoesEscritor::escreverExpressoes(expressao, expressoes());
    ArquivoExpressoesEscritor::escreverExpressoesUsuario(usuario, expressoesUsuario());
    ArquivoExpressoesEscritor::escreverReferencias(referencia, referencias());
    EXPECT_EQ(expressao.bytes(), bytesExpressoes());
    EXPECT_EQ(usuario.bytes(), bytesExpressoesUsuario());
    EXPECT_EQ(referencia.bytes(), bytesReferencias());
}

TEST(ArquivoExpressoesTest, GravarUsuarioVazioOuInvalido) {
    // Empty lists still create both files, each holding a count of 0.
    PastaTemporaria pasta;
    const fs::path expr = pasta / "expressoes_usuario.db", refs = pasta / "refExpressoes_usuario.db";
    ArquivoExpressoesEscritor::gravarArquivosUsuario(expr, refs, {}, {});
    EXPECT_EQ(lerBytes(expr), Bytes{}.i32(0).v);
    EXPECT_EQ(lerBytes(refs), Bytes{}.i32(0).v);

    // An expression that cannot be stored leaves both files as they were.
    EXPECT_THROW(ArquivoExpressoesEscritor::gravarArquivosUsuario(
                     expr, refs, {{1, std::string(10000, 'x'), "", 1}}, referencias()),
                 BExcecaoValorInvalido);
    EXPECT_EQ(lerBytes(expr), Bytes{}.i32(0).v);
    EXPECT_EQ(lerBytes(refs), Bytes{}.i32(0).v);
}

// ---- Theme and cross-reference files. ----

TEST(ArquivoTemasTest, IdaEVoltaDaArvoreEDosPares) {
    // Round trip of the tree and both pair files.
    PastaTemporaria pasta;
    ArquivoTemasEscritor::gravarArvore(pasta / "temas.db", arvore());
    ArquivoTemasEscritor::gravarSintomasTemas(pasta / "sintomasTemas.db", sintomasTemas());
    ArquivoTemasEscritor::gravarConsultarTambem(pasta / "consultarTambem.db", consultarTambem());
    EXPECT_EQ(ArquivoTemasLeitor::lerArvore(pasta / "temas.db"), arvore());
    EXPECT_EQ(ArquivoTemasLeitor::lerSintomasTemas(pasta / "sintomasTemas.db"), sintomasTemas());
    EXPECT_EQ(ArquivoTemasLeitor::lerConsultarTambem(pasta / "consultarTambem.db"), consultarTambem());
}

TEST(ArquivoTemasTest, LayoutExatoEmPreOrdemComContagemDeFilhos) {
    EscritorBinario e, s, c;
    ArquivoTemasEscritor::escreverArvore(e, arvore());
    ArquivoTemasEscritor::escreverSintomasTemas(s, sintomasTemas());
    ArquivoTemasEscritor::escreverConsultarTambem(c, consultarTambem());
    EXPECT_EQ(e.bytes(), bytesArvore());
    EXPECT_EQ(s.bytes(), bytesSintomasTemas());
    EXPECT_EQ(c.bytes(), bytesConsultarTambem());

    // A single root with 0 children reads back with parent -1.
    LeitorBinario raiz(Bytes{}.i32(8).txt("x").txt("y").i32(0).v, "temas.db");
    EXPECT_EQ(ArquivoTemasLeitor::lerArvore(raiz), (std::vector<RegistroTema>{{8, "x", "y", -1}}));
}

// A chain 100000 deep, where each node's parent is the previous position. Writing and reading it
// must not use one call frame per level, because that could overflow the stack at this depth.
TEST(ArquivoTemasTest, ArvoreMuitoProfundaNaoEsgotaAPilha) {
    const int profundidade = 100000;
    std::vector<RegistroTema> cadeia;
    for (int i = 0; i < profundidade; ++i) cadeia.push_back({i, "", "", i - 1});
    EscritorBinario e("temas.db");
    ArquivoTemasEscritor::escreverArvore(e, cadeia);
    LeitorBinario l(e.bytes(), "temas.db");
    EXPECT_EQ(ArquivoTemasLeitor::lerArvore(l), cadeia);
}

// The writer accepts only a list in pre-order with exactly one root first, where every parent is a
// node already written on the current path. Going back to node 2's subtree after node 3 has opened
// a sibling is refused.
TEST(ArquivoTemasTest, EscritorRecusaListaForaDePreOrdem) {
    const std::vector<std::vector<RegistroTema>> invalidas = {
        {},                                              // no root
        {{1, "", "", 0}},                                // root with a parent
        {{1, "", "", -1}, {2, "", "", -1}},              // two roots
        {{1, "", "", -1}, {2, "", "", 5}},               // parent not yet written
        {{1, "", "", -1}, {2, "", "", 0}, {3, "", "", 0}, {4, "", "", 1}},  // back into a closed subtree
    };
    for (const auto& nos : invalidas) {
        EscritorBinario e("temas.db");
        EXPECT_THROW(ArquivoTemasEscritor::escreverArvore(e, nos), BExcecaoValorInvalido);
    }
}

// An empty tree is not written at all. The writer neither creates a file nor overwrites an
// existing one.
TEST(ArquivoTemasTest, ArvoreVaziaNaoTocaOArquivo) {
    PastaTemporaria pasta;
    ArquivoTemasEscritor::gravarArvore(pasta / "temas.db", {});
    EXPECT_FALSE(fs::exists(pasta / "temas.db"));
    escreverBytes(pasta / "temas.db", bytesArvore());
    ArquivoTemasEscritor::gravarArvore(pasta / "temas.db", {});
    EXPECT_EQ(lerBytes(pasta / "temas.db"), bytesArvore());
}

// ---- Relationship and affinity files. ----

TEST(ArquivoRelacoesTest, IdaEVolta) {
    PastaTemporaria pasta;
    ArquivoRelacoesEscritor::gravarRelacoes(pasta / "relationship.db", relacoes());
    ArquivoRelacoesEscritor::gravarAfinidades(pasta / "drugAffinities.db", afinidades());
    EXPECT_EQ(ArquivoRelacoesLeitor::lerRelacoes(pasta / "relationship.db"), relacoes());
    EXPECT_EQ(ArquivoRelacoesLeitor::lerAfinidades(pasta / "drugAffinities.db"), afinidades());
}

TEST(ArquivoRelacoesTest, LayoutExato) {
    // The writers must reproduce the hand-built relation and affinity bytes exactly, including the
    // duplicated affinity record.
    EscritorBinario r, a;
    ArquivoRelacoesEscritor::escreverRelacoes(r, relacoes());
    ArquivoRelacoesEscritor::escreverAfinidades(a, afinidades());
    EXPECT_EQ(r.bytes(), bytesRelacoes());
    EXPECT_EQ(a.bytes(), bytesAfinidades());
}
