// Merging the grades of a repertorization on the generator's "grande" repertory (250,000
// symptoms, 2,500 remedies, 2,000,000 grade records): analyses of 10, 30 and 100 symptoms drawn
// from the symptoms with the most remedies. Measures the indexed merge of the repertorization
// and, on the same symptoms, the plain merge that reads each symptom's remedies as copies and
// looks every remedy up by walking the rows from the front. Prints the time per merged grade
// record for each size (whole merge, and merging again when every row exists), the ratios
// between 100 and 10 symptoms (limit 2) and the speed-ups over the walk.

#include <benchmark/benchmark.h>

#include "ColetorMedianas.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "analysis/BItemAnalise.h"
#include "analysis/BRepertorizacao.h"
#include "gerador/GeradorRepertorio.h"
#include "model/BArquivoSintomas.h"
#include "model/BGrau.h"
#include "model/BMateriaMedica.h"
#include "model/BRepertorio.h"

namespace fs = std::filesystem;

namespace {

constexpr int kTamanhos[] = {10, 30, 100};
constexpr std::size_t kReserva = 300;  // the symptoms with the most remedies, to draw from

struct Ambiente {
    fs::path pasta;
    std::unique_ptr<BArquivoSintomas> base;
    BMateriaMedica materiaMedica;
    BRepertorio repertorio;
    std::vector<const BSintoma*> reserva;
    std::map<int, std::vector<const BSintoma*>> escolhidos;  // by size
    std::map<int, std::size_t> grausMesclados;                // by size

    Ambiente() {
        pasta = fs::temp_directory_path() / ("calvindo-bench-repertorizacao-" + std::to_string(::getpid()));
        gerarProgramaSintetico(pasta, EscalaGerador::Grande, 1);
        base = std::make_unique<BArquivoSintomas>((pasta / "calvindo").string());
        base->listarRepertorios();
        materiaMedica.carregar();
        repertorio.setNome("Calvindo");
        repertorio.carregar();

        std::vector<std::pair<std::size_t, const BSintoma*>> contagens;
        std::vector<BGrau> graus;
        for (const auto& s : repertorio.getSintomas()) {
            base->lerGrausSintoma(graus, *s, materiaMedica.getMedicamentos());
            contagens.emplace_back(graus.size(), s.get());
        }
        std::stable_sort(contagens.begin(), contagens.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        for (std::size_t i = 0; i < kReserva && i < contagens.size(); ++i) reserva.push_back(contagens[i].second);

        std::mt19937 aleatorio(2024);
        for (int n : kTamanhos) {
            std::vector<const BSintoma*> sorteio = reserva;
            std::shuffle(sorteio.begin(), sorteio.end(), aleatorio);
            sorteio.resize(static_cast<std::size_t>(n));
            std::size_t total = 0;
            for (const BSintoma* s : sorteio) {
                base->lerGrausSintoma(graus, *s, materiaMedica.getMedicamentos());
                total += graus.size();
            }
            escolhidos[n] = sorteio;
            grausMesclados[n] = total;
        }
    }
    ~Ambiente() {
        std::error_code erro;
        fs::remove_all(pasta, erro);
    }
};

Ambiente& ambiente() {
    static Ambiente a;
    return a;
}

// The plain merge: the remedies of each symptom read as copies, each looked up by walking the
// rows from the front.
void mesclarPercorrendo(std::list<BItemAnalise>& itens, const BRepertorio& repertorio,
                        const std::vector<const BSintoma*>& sintomas) {
    itens.clear();
    const int n = static_cast<int>(sintomas.size());
    for (int i = 0; i < n; ++i) {
        std::list<BMedicamento> medicamentos;
        std::list<int> graus;
        repertorio.medicamentosSintoma(*sintomas[static_cast<std::size_t>(i)], medicamentos, graus);
        auto grau = graus.begin();
        for (const BMedicamento& m : medicamentos) {
            auto item = itens.begin();
            while (item != itens.end() && item->getMedicamento().getId() != m.getId()) ++item;
            if (item != itens.end()) {
                item->setGrau(i, *grau);
            } else {
                BItemAnalise novo;
                novo.redimensionar(n);
                novo.copiarMedicamento(m);
                novo.setGrau(i, *grau);
                itens.push_back(novo);
            }
            ++grau;
        }
    }
}

void prepararRepertorizacao(BRepertorizacao& rep, Ambiente& a, int n) {
    rep.setMateriaMedica(&a.materiaMedica);
    rep.setRepertorio(&a.repertorio);
    rep.definirSintomas(a.escolhidos[n]);
}

void indexado(benchmark::State& state) {
    Ambiente& a = ambiente();
    const int n = static_cast<int>(state.range(0));
    BRepertorizacao rep;
    prepararRepertorizacao(rep, a, n);
    for (auto _ : state) {
        rep.limparItens();
        for (int i = 0; i < n; ++i) rep.processarSintoma(i);
        benchmark::DoNotOptimize(rep.getItens().size());
    }
    state.counters["graus"] = static_cast<double>(a.grausMesclados[n]);
    state.counters["linhas"] = static_cast<double>(rep.getItens().size());
}

// Merging the same symptoms again: every remedy already has its row, so this is the cost of a
// grade that only updates a row, without the one-off cost of creating rows.
void atualizando(benchmark::State& state) {
    Ambiente& a = ambiente();
    const int n = static_cast<int>(state.range(0));
    BRepertorizacao rep;
    prepararRepertorizacao(rep, a, n);
    for (int i = 0; i < n; ++i) rep.processarSintoma(i);
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) rep.processarSintoma(i);
        benchmark::DoNotOptimize(rep.getItens().size());
    }
}

void percorrendo(benchmark::State& state) {
    Ambiente& a = ambiente();
    const int n = static_cast<int>(state.range(0));
    std::list<BItemAnalise> itens;
    for (auto _ : state) {
        mesclarPercorrendo(itens, a.repertorio, a.escolhidos[n]);
        benchmark::DoNotOptimize(itens.size());
    }
}

// Both merges must give the same rows before their times mean anything.
bool mesmasLinhas() {
    Ambiente& a = ambiente();
    for (int n : kTamanhos) {
        BRepertorizacao rep;
        prepararRepertorizacao(rep, a, n);
        for (int i = 0; i < n; ++i) rep.processarSintoma(i);
        std::list<BItemAnalise> itens;
        mesclarPercorrendo(itens, a.repertorio, a.escolhidos[n]);
        if (itens.size() != rep.getItens().size()) return false;
        auto x = itens.begin();
        for (const BItemAnalise& y : rep.getItens()) {
            if (x->getMedicamento().getId() != y.getMedicamento().getId()) return false;
            for (int i = 0; i < n; ++i)
                if (x->grau(i) != y.grau(i)) return false;
            ++x;
        }
    }
    return true;
}
}  // namespace

BENCHMARK(indexado)->Arg(10)->Arg(30)->Arg(100)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(atualizando)->Arg(10)->Arg(30)->Arg(100)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(percorrendo)->Arg(10)->Arg(30)->Arg(100)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!mesmasLinhas()) {
        std::fprintf(stderr, "as duas mesclas deram linhas diferentes\n");
        return 1;
    }
    ColetorMedianas coletor;
    benchmark::RunSpecifiedBenchmarks(&coletor);
    Ambiente& a = ambiente();
    std::printf("\n%-9s %8s %8s %14s %14s %14s %10s\n", "sintomas", "graus", "linhas", "ns/grau index",
                "ns/grau atual.", "ns/grau lista", "aceleracao");
    std::map<int, double> porGrau, porGrauAtualizando;
    for (int n : kTamanhos) {
        const std::string arg = std::to_string(n);
        const double tIndice = coletor.cpuNs("indexado/" + arg);
        const double tLista = coletor.cpuNs("percorrendo/" + arg);
        const double tAtualizando = coletor.cpuNs("atualizando/" + arg);
        const double graus = static_cast<double>(a.grausMesclados[n]);
        if (tIndice <= 0 || graus <= 0) continue;
        BRepertorizacao rep;
        prepararRepertorizacao(rep, a, n);
        for (int i = 0; i < n; ++i) rep.processarSintoma(i);
        porGrau[n] = tIndice / graus;
        porGrauAtualizando[n] = tAtualizando / graus;
        std::printf("%-9d %8.0f %8zu %14.1f %14.1f %14.1f %10.1f\n", n, graus, rep.getItens().size(), tIndice / graus,
                    tAtualizando / graus, tLista / graus, tLista > 0 ? tLista / tIndice : 0.0);
    }
    // Creating a row costs more than updating one and happens once per remedy, so the time per
    // grade of a whole merge falls as the rows fill up; it must never grow.
    if (porGrau.count(10) && porGrau.count(100))
        std::printf("ns/grau com 100 / com 10 sintomas: %.2f (maximo 2)\n", porGrau[100] / porGrau[10]);
    if (porGrauAtualizando.count(10) && porGrauAtualizando.count(100) && porGrauAtualizando[10] > 0)
        std::printf("ns/grau atualizando com 100 / com 10 sintomas: %.2f (maximo 2)\n",
                    porGrauAtualizando[100] / porGrauAtualizando[10]);
    const double t100 = coletor.cpuNs("indexado/100");
    const double l100 = coletor.cpuNs("percorrendo/100");
    if (t100 > 0 && l100 > 0) std::printf("aceleracao com 100 sintomas: %.1f (minimo 20)\n", l100 / t100);
    benchmark::Shutdown();
    return 0;
}
