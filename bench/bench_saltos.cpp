// The core look-ups behind a jump to a symptom and a click on a rubric on the generator's
// "grande" repertory (250,000 symptoms), in Portuguese, as the repertory page makes them:
//   salto/mais_fundo      the deepest line: its chain of parents up to the rubric, the children
//                         of every line of the chain (the tree opened down to it), then its
//                         see-also lines, its themes and its grades
//   selecao/mais_remedios the rubric-only line with the most remedies: its children, see-also
//                         lines, themes and grades
//   pai, filhos           the parent of the deepest line; the children of the line with the most
//   consultar_tambem, temas_sintoma   the see-also lines and the themes of the line with the
//                         most see-also links
//   salto/primeiro_apos_mudanca       the jump right after the repertory's lines changed: the
//                         line index is built anew, then used
// Prints the median of each in milliseconds against the goal of 1 ms for the look-ups.
// CALVINDO_BENCH_PASTA names a folder kept between runs (generated when empty).

#include <benchmark/benchmark.h>

#include "ColetorMedianas.h"
#include "PastaGrande.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <unordered_map>
#include <vector>

#include "analysis/BInterfaceSintomas.h"
#include "gerador/GeradorRepertorio.h"
#include "model/BArquivoSintomas.h"
#include "model/BRepertorio.h"
#include "model/formato/ArquivoTemasLeitor.h"

namespace fs = std::filesystem;

namespace {

struct Ambiente {
    PastaGrande pastaGrande{"saltos"};
    const fs::path& pasta = pastaGrande.caminho();
    std::unique_ptr<BArquivoSintomas> base;
    std::unique_ptr<BInterfaceSintomas> interface;
    const BSintoma* maisFundo = nullptr;
    const BSintoma* maisRemedios = nullptr;
    const BSintoma* maisFilhos = nullptr;
    const BSintoma* maisConsultas = nullptr;

    Ambiente() {
        base = std::make_unique<BArquivoSintomas>((pasta / "calvindo").string());
        interface = std::make_unique<BInterfaceSintomas>();
        interface->definirPreparacao(true);  // as the program loads
        interface->inicializar("Calvindo", true);
        const BRepertorio& r = interface->repertorioAtivo();
        // Counted apart from the look-ups timed here: children of rubric-only lines by rubric,
        // see-also links by symptom.
        std::unordered_map<int, std::size_t> filhosDaRubrica;
        for (const auto& s : r.getSintomas())
            if (s->numeroNiveis() == 1) ++filhosDaRubrica[s->idRubrica()];
        std::unordered_map<int, std::size_t> consultasDoSintoma;
        if (const auto pares = ArquivoTemasLeitor::lerConsultarTambem(base->montarCaminho("consultarTambem.db", "Calvindo")))
            for (const auto& par : *pares) {
                ++consultasDoSintoma[par.idSintomaA];
                ++consultasDoSintoma[par.idSintomaB];
            }
        std::size_t remedios = 0, filhos = 0, consultas = 0;
        for (const auto& s : r.getSintomas()) {
            if (maisFundo == nullptr || s->numeroNiveis() > maisFundo->numeroNiveis()) maisFundo = s.get();
            if (s->numeroNiveis() == 0) {
                const std::size_t n = interface->grausSintoma(*s).size();
                if (n > remedios) {
                    remedios = n;
                    maisRemedios = s.get();
                }
                if (filhosDaRubrica[s->idRubrica()] > filhos) {
                    filhos = filhosDaRubrica[s->idRubrica()];
                    maisFilhos = s.get();
                }
            }
            if (consultasDoSintoma[s->getId()] > consultas) {
                consultas = consultasDoSintoma[s->getId()];
                maisConsultas = s.get();
            }
        }
        std::printf("sintomas: %d; mais fundo: %d (%d niveis); mais remedios: %d (%zu); mais filhos: %d (%zu); "
                    "mais consultar tambem: %d (%zu)\n",
                    r.getSintomas().numeroItens(), maisFundo->getId(), maisFundo->numeroNiveis(),
                    maisRemedios->getId(), remedios, maisFilhos->getId(), filhos, maisConsultas->getId(), consultas);
    }
    ~Ambiente() {
        interface.reset();
        base.reset();
    }
};

Ambiente& ambiente() {
    static Ambiente a;
    return a;
}

// What the page asks of the core to show a symptom: see-also lines, themes and grades.
std::size_t mostrar(const BSintoma& sintoma) {
    const BRepertorio& r = ambiente().interface->repertorioAtivo();
    std::vector<int> temas;
    r.temasSintoma(temas, sintoma);
    return r.sintomasConsultarTambem(sintoma).size() + temas.size() + ambiente().interface->grausSintoma(sintoma).size();
}

std::size_t saltar(const BSintoma& sintoma) {
    const BRepertorio& r = ambiente().interface->repertorioAtivo();
    std::size_t n = 0;
    std::vector<const BSintoma*> cadeia{&sintoma};
    while (const BSintoma* pai = r.sintomaPai(cadeia.back())) cadeia.push_back(pai);
    for (const BSintoma* s : cadeia) n += r.sintomasFilhos(s).size();
    return n + mostrar(sintoma);
}

void salto(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(saltar(*ambiente().maisFundo));
}

void selecao(benchmark::State& state) {
    const BRepertorio& r = ambiente().interface->repertorioAtivo();
    const BSintoma& rubrica = *ambiente().maisRemedios;
    for (auto _ : state) benchmark::DoNotOptimize(r.sintomasFilhos(&rubrica).size() + mostrar(rubrica));
}

void pai(benchmark::State& state) {
    const BRepertorio& r = ambiente().interface->repertorioAtivo();
    for (auto _ : state) benchmark::DoNotOptimize(r.sintomaPai(ambiente().maisFundo));
}

void filhos(benchmark::State& state) {
    const BRepertorio& r = ambiente().interface->repertorioAtivo();
    for (auto _ : state) benchmark::DoNotOptimize(r.sintomasFilhos(ambiente().maisFilhos).size());
}

void consultarTambem(benchmark::State& state) {
    const BRepertorio& r = ambiente().interface->repertorioAtivo();
    for (auto _ : state) benchmark::DoNotOptimize(r.sintomasConsultarTambem(*ambiente().maisConsultas).size());
}

void temasSintoma(benchmark::State& state) {
    const BRepertorio& r = ambiente().interface->repertorioAtivo();
    std::vector<int> temas;
    for (auto _ : state) {
        r.temasSintoma(temas, *ambiente().maisConsultas);
        benchmark::DoNotOptimize(temas.size());
    }
}

void primeiroSalto(benchmark::State& state) {
    for (auto _ : state) {
        BNoSintoma::registrarAlteracao();
        benchmark::DoNotOptimize(saltar(*ambiente().maisFundo));
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    ambiente();
    const std::vector<std::pair<const char*, void (*)(benchmark::State&)>> consultas = {
        {"salto/mais_fundo", salto}, {"selecao/mais_remedios", selecao}, {"pai", pai}, {"filhos", filhos},
        {"consultar_tambem", consultarTambem}, {"temas_sintoma", temasSintoma}};
    for (const auto& [nome, funcao] : consultas)
        benchmark::RegisterBenchmark(nome, funcao)
            ->Repetitions(7)->ReportAggregatesOnly(true)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("salto/primeiro_apos_mudanca", primeiroSalto)
        ->Repetitions(5)->Iterations(1)->ReportAggregatesOnly(true)->UseRealTime()->Unit(benchmark::kMillisecond);
    ColetorMedianas coletor;
    benchmark::RunSpecifiedBenchmarks(&coletor);
    std::printf("\n");
    for (const auto& [nome, funcao] : consultas)
        std::printf("%-24s mediana %.3f ms (meta: abaixo de 1 ms)\n", nome, coletor.realNs(nome) / 1e6);
    std::printf("%-24s mediana %.3f ms\n", "salto/primeiro_apos_mudanca",
                coletor.realNs("salto/primeiro_apos_mudanca") / 1e6);
    benchmark::Shutdown();
    return 0;
}
