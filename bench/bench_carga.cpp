// Loading the generator's "grande" repertory (250,000 symptoms, 2,000,000 grades) and the first
// questions after it, in Portuguese:
//   carga/repertorio        a new repertory object loads "Calvindo" (every structure file read,
//                           the symptoms, nodes, themes and synonyms built); freed untimed
//   carga/leitura_simples   the same bytes read plainly: each file that load reads, read whole
//                           into memory once, from the page cache as the load finds them
//   carga_memoria_nova/...  both again, the heap given back to the system before each run, so
//                           that each fills fresh memory (a program's first load; the two above
//                           reuse the memory the run before freed, as a switch of repertories)
//   primeira/busca, primeira/graus_sintoma, primeira/graus_medicamento
//                           the program's load call returns (a new facade started on the folder
//                           as the program starts it, preparing the first questions; untimed),
//                           200 ms pass, then one word search / the grades of the symptom with
//                           most remedies / the grades of the remedy with most grades (timed)
//   quente/...              warm: the same question asked once untimed (whatever it builds is
//                           built), the same 200 ms pass, then it is asked again (timed); the
//                           processor's caches are as cold as for the first
//   repetida/...            the same question asked again at once (caches hot), printed only
// Prints load / plain read for both (goal: at most 8), the heap the load keeps per symptom (goal: at most
// 250 bytes) and first / warm of each question (goal: at most 3). A question of a tenth of a
// millisecond is mostly waits on memory after a pause: the warm baseline pauses as the first does,
// so that the ratio shows the work the first question still does, not the state of the caches.
// CALVINDO_BENCH_PASTA names a folder kept between runs (generated when empty).

#include <benchmark/benchmark.h>

#include "ColetorMedianas.h"
#include "PastaGrande.h"

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <list>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "analysis/BBuscaSintomas.h"
#include "analysis/BInterfaceSintomas.h"
#include "gerador/GeradorRepertorio.h"
#include "model/BArquivoSintomas.h"
#include "model/BMateriaMedica.h"
#include "model/BRepertorio.h"
#include "model/Texto.h"

namespace fs = std::filesystem;

namespace {

struct Ambiente {
    PastaGrande pastaGrande{"carga"};
    const fs::path& pasta = pastaGrande.caminho();
    std::unique_ptr<BArquivoSintomas> base;
    std::vector<fs::path> arquivosDaCarga;
    std::string palavra;
    int idSintoma = 0;         // the symptom with most remedies
    int idMedicamento = 0;     // the remedy with most grades
    int sintomas = 0;
    double bytesPorSintoma = 0;

    Ambiente() {
        base = std::make_unique<BArquivoSintomas>((pasta / "calvindo").string());
        base->listarRepertorios();
        // What a load reads: the structure files, the themes and the synonyms (grades, see-also
        // and theme pairs are read when first asked for).
        const fs::path rep = pasta / "repertorios" / "Calvindo";
        for (const auto& e : fs::directory_iterator(rep)) {
            const std::string nome = e.path().filename().string();
            if (nome.rfind("graus", 0) == 0 || nome == "consultarTambem.db" || nome == "sintomasTemas.db") continue;
            arquivosDaCarga.push_back(e.path());
        }

        // The heap a load keeps, per symptom.
        malloc_trim(0);
        const std::size_t antes = mallinfo2().uordblks + mallinfo2().hblkhd;
        {
            BRepertorio r;
            r.setNome("Calvindo");
            r.setIdiomaPortugues(true);
            r.carregar();
            bytesPorSintoma = double(mallinfo2().uordblks + mallinfo2().hblkhd - antes) / r.getSintomas().numeroItens();
            sintomas = r.getSintomas().numeroItens();
        }

        BInterfaceSintomas interface;
        interface.inicializar("Calvindo", true);
        const BRepertorio& r = interface.repertorioAtivo();
        std::size_t maisGraus = 0;
        for (const auto& s : r.getSintomas()) {
            const std::size_t n = interface.grausSintoma(*s).size();
            if (n > maisGraus) {
                maisGraus = n;
                idSintoma = s->getId();
            }
        }
        maisGraus = 0;
        const auto& medicamentos = interface.obterMateriaMedica().getMedicamentos();
        for (int i = 0; i < medicamentos.numeroItens(); ++i) {
            const std::size_t n = r.grausMedicamento(*medicamentos.item(i)).size();
            if (n > maisGraus) {
                maisGraus = n;
                idMedicamento = medicamentos.item(i)->getId();
            }
        }
        // A word of four letters or more from the rubric half-way down the list.
        std::string texto;
        BBuscaSintomas::textoCompletoNormalizado(*r.getSintomas().item(r.getSintomas().numeroItens() / 2), texto);
        std::size_t i = 0;
        while (palavra.empty() && i < texto.size()) {
            const std::size_t fim = std::min(texto.find(' ', i), texto.size());
            if (fim - i >= 4) palavra = texto.substr(i, fim - i);
            i = fim + 1;
        }
    }
    ~Ambiente() {
        base.reset();
    }
};

Ambiente& ambiente() {
    static Ambiente a;
    return a;
}

// memoriaNova: the heap is given back to the system before each run (untimed), so that the run
// fills fresh memory, as the program's first load does; otherwise it reuses what the run before
// freed, as a switch of repertories does.
void cargaRepertorio(benchmark::State& state, bool memoriaNova) {
    Ambiente& a = ambiente();
    for (auto _ : state) {
        auto r = std::make_unique<BRepertorio>();
        r->setNome("Calvindo");
        r->setIdiomaPortugues(true);
        r->carregar();
        benchmark::DoNotOptimize(r->getSintomas().numeroItens());
        state.PauseTiming();
        r.reset();
        if (memoriaNova) malloc_trim(0);
        state.ResumeTiming();
    }
    state.counters["sintomas"] = a.sintomas;
}

void cargaLeituraSimples(benchmark::State& state, bool memoriaNova) {
    Ambiente& a = ambiente();
    std::size_t total = 0;
    for (auto _ : state) {
        total = 0;
        for (const fs::path& arquivo : a.arquivosDaCarga) {
            std::ifstream entrada(arquivo, std::ios::binary);
            std::vector<char> bytes(static_cast<std::size_t>(fs::file_size(arquivo)));
            entrada.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            total += static_cast<std::size_t>(entrada.gcount());
            benchmark::DoNotOptimize(bytes.data());
        }
        if (memoriaNova) {
            state.PauseTiming();
            malloc_trim(0);
            state.ResumeTiming();
        }
    }
    state.counters["bytes"] = static_cast<double>(total);
}

enum class Pergunta { Busca, GrausSintoma, GrausMedicamento };

void perguntar(BInterfaceSintomas& interface, Pergunta pergunta) {
    Ambiente& a = ambiente();
    BRepertorio& r = interface.repertorioAtivo();
    switch (pergunta) {
        case Pergunta::Busca: {
            std::list<const BSintoma*> achados;
            BBuscaSintomas(&r).buscar(achados, a.palavra, true, false);
            benchmark::DoNotOptimize(achados.size());
            break;
        }
        case Pergunta::GrausSintoma:
            benchmark::DoNotOptimize(interface.grausSintoma(*r.sintomaPorId(a.idSintoma)).size());
            break;
        case Pergunta::GrausMedicamento:
            benchmark::DoNotOptimize(
                r.grausMedicamento(*interface.obterMateriaMedica().getMedicamentos().itemPorId(a.idMedicamento)).size());
            break;
    }
}

enum class Vez { Primeira, Quente, Repetida };

void pergunta(benchmark::State& state, Pergunta qual, Vez vez) {
    ambiente();
    std::unique_ptr<BInterfaceSintomas> interface;
    for (auto _ : state) {
        state.PauseTiming();
        interface.reset();
        interface = std::make_unique<BInterfaceSintomas>();
        interface->definirPreparacao(true);
        interface->inicializar("Calvindo", true);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        if (vez != Vez::Primeira) perguntar(*interface, qual);
        if (vez == Vez::Quente) std::this_thread::sleep_for(std::chrono::milliseconds(200));
        state.ResumeTiming();
        perguntar(*interface, qual);
    }
}

}  // namespace

BENCHMARK_CAPTURE(cargaRepertorio, reusada, false)->Name("carga/repertorio")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(cargaLeituraSimples, reusada, false)->Name("carga/leitura_simples")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(cargaRepertorio, nova, true)->Name("carga_memoria_nova/repertorio")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(cargaLeituraSimples, nova, true)->Name("carga_memoria_nova/leitura_simples")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(pergunta, busca, Pergunta::Busca, Vez::Primeira)->Name("primeira/busca")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(pergunta, busca, Pergunta::Busca, Vez::Quente)->Name("quente/busca")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(pergunta, busca, Pergunta::Busca, Vez::Repetida)->Name("repetida/busca")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(pergunta, graus_sintoma, Pergunta::GrausSintoma, Vez::Primeira)->Name("primeira/graus_sintoma")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(pergunta, graus_sintoma, Pergunta::GrausSintoma, Vez::Quente)->Name("quente/graus_sintoma")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(pergunta, graus_sintoma, Pergunta::GrausSintoma, Vez::Repetida)->Name("repetida/graus_sintoma")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(pergunta, graus_medicamento, Pergunta::GrausMedicamento, Vez::Primeira)->Name("primeira/graus_medicamento")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(pergunta, graus_medicamento, Pergunta::GrausMedicamento, Vez::Quente)->Name("quente/graus_medicamento")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(pergunta, graus_medicamento, Pergunta::GrausMedicamento, Vez::Repetida)->Name("repetida/graus_medicamento")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

int main(int argc, char** argv) {
    // Medians of interleaved repetitions unless the command line says otherwise.
    std::vector<char*> args(argv, argv + argc);
    std::string repeticoes = "--benchmark_repetitions=5";
    std::string intercalar = "--benchmark_enable_random_interleaving=true";
    std::string agregados = "--benchmark_report_aggregates_only=true";
    args.insert(args.begin() + 1, {repeticoes.data(), intercalar.data(), agregados.data()});
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
    ColetorMedianas coletor;
    benchmark::RunSpecifiedBenchmarks(&coletor);
    benchmark::Shutdown();

    Ambiente& a = ambiente();
    std::printf("\nsintomas: %d; palavra buscada: %s; sintoma com mais remedios: %d; medicamento com mais graus: %d\n",
                a.sintomas, a.palavra.c_str(), a.idSintoma, a.idMedicamento);
    std::printf("memoria mantida pela carga: %.0f bytes por sintoma (meta: ate 250)\n", a.bytesPorSintoma);
    for (const char* memoria : {"carga", "carga_memoria_nova"}) {
        const double carga = coletor.realNs(std::string(memoria) + "/repertorio");
        const double leitura = coletor.realNs(std::string(memoria) + "/leitura_simples");
        if (leitura > 0)
            std::printf("%s: carga %.1f ms / leitura simples %.1f ms = %.1f (meta: ate 8)\n",
                        std::string(memoria) == "carga" ? "memoria reusada (troca de repertorio)"
                                                        : "memoria nova (primeira carga do programa)",
                        carga / 1e6, leitura / 1e6, carga / leitura);
    }
    for (const char* q : {"busca", "graus_sintoma", "graus_medicamento"}) {
        const double primeira = coletor.realNs(std::string("primeira/") + q);
        const double quente = coletor.realNs(std::string("quente/") + q);
        const double repetida = coletor.realNs(std::string("repetida/") + q);
        if (quente > 0)
            std::printf("%s: primeira %.3f ms / quente %.3f ms = %.1f (meta: ate 3); repetida logo depois %.3f ms\n",
                        q, primeira / 1e6, quente / 1e6, primeira / quente, repetida / 1e6);
    }
    return 0;
}
