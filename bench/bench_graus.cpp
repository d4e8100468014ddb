// Grade queries on a large repertory: 250,000 symptoms, 2,500 remedies, 2,000,000 grade records.
// Prints the median time of a query for symptoms in the first and in the last tenth of "graus1.db",
// and of a plain scan from the start of the file for the last tenth, then the two ratios.

#include <benchmark/benchmark.h>

#include "ColetorMedianas.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "model/BArquivoSintomas.h"
#include "model/BGrau.h"
#include "model/BMateriaMedica.h"
#include "model/BRepertorio.h"
#include "model/formato/ArquivoEstruturaEscritor.h"
#include "model/formato/ArquivoGrausEscritor.h"
#include "model/formato/ArquivoMedicamentosEscritor.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSintomas = 250000;
constexpr int kMedicamentos = 2500;
constexpr int kGraus = 2000000;

// Adds a fixed step to estado on each call and scrambles the sum, so the same seed always yields
// the same sequence, and the data file and key lists repeat from run to run.
std::uint64_t proximo(std::uint64_t& estado) {
    std::uint64_t z = (estado += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Writes a one-level repertory with 250,000 symptoms, 2,500 remedies and 2,000,000 grade records
// into a temporary folder, then loads it for the queries.
struct Ambiente {
    fs::path pasta;
    std::unique_ptr<BArquivoSintomas> base;
    BMateriaMedica materiaMedica;
    BRepertorio repertorio;

    Ambiente() {
        // The process id in the folder name keeps two runs at the same time from sharing files.
        pasta = fs::temp_directory_path() / ("calvindo-bench-graus-" + std::to_string(::getpid()));
        const fs::path rep = pasta / "repertorios" / "Grande";
        fs::create_directories(rep);
        ArquivoEstruturaEscritor::gravarTiposSintomas(rep / "tipossintomas.db", {1, {{1, "Mind", "Mente"}}});
        ArquivoEstruturaEscritor::gravarRubricas(rep / "rubricas.db", {1, {{1, "Fear", "Medo", 1}}});
        TabelaSintomas sintomas;
        sintomas.niveis = 1;
        sintomas.maiorId = kSintomas;
        sintomas.registros.resize(kSintomas);
        for (int i = 0; i < kSintomas; ++i) {
            sintomas.registros[i].id = i + 1;
            sintomas.registros[i].rubrica = CodigoNo{2, 0};
        }
        ArquivoEstruturaEscritor::gravarSintomas(rep / "sintomas.db", sintomas);
        TabelaComId<RegistroMedicamento> medicamentos;
        medicamentos.maiorId = kMedicamentos;
        for (int i = 1; i <= kMedicamentos; ++i)
            medicamentos.registros.push_back({i, "Remedium " + std::to_string(i), "Rem" + std::to_string(i), "", "", {}, 0, 0});
        ArquivoMedicamentosEscritor::gravar(pasta / "medicamentos.db", medicamentos);
        // Eight grades per symptom on average, sorted by symptom.
        std::vector<RegistroGrau> graus;
        graus.reserve(kGraus);
        std::uint64_t estado = 42;
        for (int g = 0; g < kGraus; ++g) {
            // The 64-bit product avoids int overflow (1,999,999 × 250,000 is about 5e11), and the
            // division gives g/8, so records 0–7 go to symptom 1 and 8–15 to symptom 2; each
            // symptom gets exactly eight, written in symptom order.
            const int sintoma = static_cast<int>(static_cast<std::int64_t>(g) * kSintomas / kGraus) + 1;
            // In a braced list the two draws run left to right, so the remedy (1..2500) takes the
            // first draw and the grade (1..4) the second.
            graus.push_back({sintoma, static_cast<int>(proximo(estado) % kMedicamentos) + 1,
                             static_cast<int>(proximo(estado) % 4) + 1});
        }
        ArquivoGrausEscritor::gravar(rep / "graus1.db", graus);
        base = std::make_unique<BArquivoSintomas>((pasta / "calvindo").string());
        materiaMedica.carregar();
        repertorio.setNome("Grande");
        repertorio.carregar();
    }
    // Runs when the function-local static is destroyed at exit, removing every file the
    // constructor wrote.
    ~Ambiente() { fs::remove_all(pasta); }
};

Ambiente& ambiente() {
    // Built on the first call, so the cost of writing and loading the files falls before any timed
    // loop.
    static Ambiente a;
    return a;
}

// Symptom IDs spread over one tenth of the file.
std::vector<int> chavesDoDecimo(bool ultimo) {
    std::vector<int> chaves;
    std::uint64_t estado = ultimo ? 7 : 3;
    // For the last tenth the keys run from 225,001 to 250,000, and for the first tenth from 1 to
    // 25,000; each list uses a different seed.
    const int inicio = ultimo ? kSintomas - kSintomas / 10 : 0;
    for (int i = 0; i < 512; ++i) chaves.push_back(inicio + static_cast<int>(proximo(estado) % (kSintomas / 10)) + 1);
    return chaves;
}

void consultar(benchmark::State& state, bool ultimo) {
    Ambiente& a = ambiente();
    const auto chaves = chavesDoDecimo(ultimo);
    std::vector<BGrau> graus;
    std::size_t i = 0;
    a.base->lerGrausSintoma(graus, *a.repertorio.sintomaPorId(1), a.materiaMedica.getMedicamentos());  // first use builds the index
    for (auto _ : state) {
        // Cycles through the 512 keys, so successive iterations hit different symptoms.
        a.base->lerGrausSintoma(graus, *a.repertorio.sintomaPorId(chaves[i++ % chaves.size()]),
                                a.materiaMedica.getMedicamentos());
        benchmark::DoNotOptimize(graus.data());
    }
}

// The plain query: open the file, read records from the start, stop at the first past the key.
std::size_t varreduraSimples(const fs::path& arquivo, int chave) {
    std::ifstream f(arquivo, std::ios::binary);
    std::int32_t contagem = 0;
    // The file starts with a 4-byte record count, followed by 12-byte records of three int32
    // values with the symptom id first.
    f.read(reinterpret_cast<char*>(&contagem), 4);
    std::vector<std::int32_t> bloco(3 * 4096);
    std::size_t achados = 0;
    for (std::int32_t lidos = 0; lidos < contagem;) {
        // The last block is shorter: 2,000,000 records make 488 full blocks of 4,096 and one of
        // 1,152.
        const std::int32_t n = std::min<std::int32_t>(4096, contagem - lidos);
        f.read(reinterpret_cast<char*>(bloco.data()), 12 * n);
        for (int r = 0; r < n; ++r) {
            // Records are sorted by symptom, so the first larger id ends the search; for a
            // last-tenth key the scan reads about nine tenths of the file.
            if (bloco[3 * r] == chave) ++achados;
            else if (bloco[3 * r] > chave) return achados;
        }
        lidos += n;
    }
    return achados;
}

void varrer(benchmark::State& state) {
    Ambiente& a = ambiente();
    const auto chaves = chavesDoDecimo(true);
    const fs::path arquivo = a.pasta / "repertorios" / "Grande" / "graus1.db";
    std::size_t i = 0;
    // Uses the same keys as the last-tenth query, so the printed ratio compares equal lookups.
    for (auto _ : state) benchmark::DoNotOptimize(varreduraSimples(arquivo, chaves[i++ % chaves.size()]));
}
}  // namespace

// The capture name yields "consultar/primeiro_decimo", the label that main looks up in the
// collector.
BENCHMARK_CAPTURE(consultar, primeiro_decimo, false)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(consultar, ultimo_decimo, true)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(varrer)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    ColetorMedianas coletor;
    benchmark::RunSpecifiedBenchmarks(&coletor);
    const double primeiro = coletor.realNs("consultar/primeiro_decimo");
    const double ultimo = coletor.realNs("consultar/ultimo_decimo");
    const double varredura = coletor.realNs("varrer");
    // Prints only when all three medians are positive, so a zero median never divides.
    if (primeiro > 0 && ultimo > 0 && varredura > 0) {
        // Both limits are only printed; the program returns 0 whatever the ratios are.
        std::printf("\nultimo decimo / primeiro decimo: %.2f (limite 2)\n", ultimo / primeiro);
        std::printf("varredura simples / consulta no ultimo decimo: %.0f (minimo 100)\n", varredura / ultimo);
    }
    benchmark::Shutdown();
    return 0;
}
