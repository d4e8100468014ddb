// Merging the reverse repertory of a comparison on the generator's "grande" repertory: the 2, 5
// and 10 remedies with the most grades. Measures the comparison's merge through its symptom
// index followed by its sort, and, on the same grades, the plain merge that looks every symptom
// up by walking the rows from the front followed by a list sort that composes the texts at every
// comparison. Prints the time per grade read for each size and the speed-up over the walk.

#include <benchmark/benchmark.h>

#include "ColetorMedianas.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <unordered_map>
#include <vector>

#include "analysis/BMateriaMedicaComparada.h"
#include "gerador/GeradorRepertorio.h"
#include "model/BArquivoSintomas.h"
#include "model/BGrau.h"
#include "model/BMateriaMedica.h"
#include "model/BRepertorio.h"

namespace fs = std::filesystem;

namespace {

constexpr int kTamanhos[] = {2, 5, 10};
// The walk is quadratic: on the whole grades of ten polycrests (about a million) it runs for hours.
// It is compared on the first kAmostra grades of each remedy, the index timed on the same sample;
// the walk's cost per grade only grows with more rows, so the speed-up on the whole input is larger.
constexpr std::size_t kAmostra = 4000;

using GrausPorMedicamento = std::map<const BMedicamento*, std::vector<BGrau>>;

struct Ambiente {
    fs::path pasta;
    std::unique_ptr<BArquivoSintomas> base;
    BMateriaMedica materiaMedica;
    BRepertorio repertorio;
    std::vector<const BMedicamento*> maisGraus;             // the remedies with the most grades, first
    GrausPorMedicamento graus;    // each one's grades, as analisar reads them
    GrausPorMedicamento amostra;  // the first kAmostra grades of each

    Ambiente() {
        pasta = fs::temp_directory_path() / ("calvindo-bench-comparacao-" + std::to_string(::getpid()));
        gerarProgramaSintetico(pasta, EscalaGerador::Grande, 1);
        base = std::make_unique<BArquivoSintomas>((pasta / "calvindo").string());
        base->listarRepertorios();
        materiaMedica.carregar();
        repertorio.setNome("Calvindo");
        repertorio.carregar();

        std::unordered_map<int, std::size_t> contagem;
        std::vector<BGrau> lidos;
        for (const auto& s : repertorio.getSintomas()) {
            base->lerGrausSintoma(lidos, *s, materiaMedica.getMedicamentos());
            for (const BGrau& g : lidos) ++contagem[g.getMedicamento().getId()];
        }
        std::vector<std::pair<std::size_t, const BMedicamento*>> ordem;
        for (const auto& [id, n] : contagem) ordem.emplace_back(n, materiaMedica.medicamentoPorId(id));
        std::sort(ordem.begin(), ordem.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first > b.first : a.second->getId() < b.second->getId();
        });
        for (int i = 0; i < 10 && i < static_cast<int>(ordem.size()); ++i) {
            maisGraus.push_back(ordem[static_cast<std::size_t>(i)].second);
            const auto& todos = graus[maisGraus.back()] = repertorio.grausMedicamento(*maisGraus.back());
            amostra[maisGraus.back()].assign(todos.begin(), todos.begin() + std::min(kAmostra, todos.size()));
        }
    }
    ~Ambiente() {
        std::error_code erro;
        fs::remove_all(pasta, erro);
    }
    std::size_t grausLidos(const GrausPorMedicamento& g, int n) const {
        std::size_t total = 0;
        for (int i = 0; i < n; ++i) total += g.at(maisGraus[static_cast<std::size_t>(i)]).size();
        return total;
    }
};

Ambiente& ambiente() {
    static Ambiente a;
    return a;
}

void indexado(BMateriaMedicaComparada& comparacao, const Ambiente& a, const GrausPorMedicamento& graus, int n) {
    comparacao.limpar();
    for (int i = 0; i < n; ++i) {
        const BMedicamento* m = a.maisGraus[static_cast<std::size_t>(i)];
        comparacao.adicionarMedicamento(m);
        comparacao.mesclarGraus(m, graus.at(m));
    }
    comparacao.ordenar();
}

// The plain merge: every grade looks its symptom up by walking the rows from the front; then the
// rows are sorted with the row order.
void percorrendo(std::list<BItemMateriaMedicaComparada>& itens, const Ambiente& a, const GrausPorMedicamento& graus,
                 int n) {
    itens.clear();
    for (int i = 0; i < n; ++i) {
        const BMedicamento* m = a.maisGraus[static_cast<std::size_t>(i)];
        for (const BGrau& g : graus.at(m)) {
            auto item = itens.begin();
            while (item != itens.end() && item->getSintoma() != &g.getSintoma()) ++item;
            if (item == itens.end()) {
                BItemMateriaMedicaComparada novo;
                novo.setSintoma(&g.getSintoma());
                itens.push_back(novo);
                item = std::prev(itens.end());
            }
            item->setGrau(m, g.getValor());
        }
    }
    itens.sort(&BMateriaMedicaComparada::antes);
}

// Whole grades of the remedies, through the index.
void comIndice(benchmark::State& state) {
    Ambiente& a = ambiente();
    const int n = static_cast<int>(state.range(0));
    BMateriaMedicaComparada comparacao;
    for (auto _ : state) {
        indexado(comparacao, a, a.graus, n);
        benchmark::DoNotOptimize(comparacao.numeroItens());
    }
    state.counters["graus"] = static_cast<double>(a.grausLidos(a.graus, n));
    state.counters["linhas"] = comparacao.numeroItens();
}

// The sample, through the index and by walking the rows.
void amostraComIndice(benchmark::State& state) {
    Ambiente& a = ambiente();
    const int n = static_cast<int>(state.range(0));
    BMateriaMedicaComparada comparacao;
    for (auto _ : state) {
        indexado(comparacao, a, a.amostra, n);
        benchmark::DoNotOptimize(comparacao.numeroItens());
    }
}

void amostraVarrendoLinhas(benchmark::State& state) {
    Ambiente& a = ambiente();
    const int n = static_cast<int>(state.range(0));
    std::list<BItemMateriaMedicaComparada> itens;
    for (auto _ : state) {
        percorrendo(itens, a, a.amostra, n);
        benchmark::DoNotOptimize(itens.size());
    }
}

// Both must give the same rows, in the same order, with the same grades (on the sample).
bool mesmasLinhas() {
    Ambiente& a = ambiente();
    for (int n : kTamanhos) {
        BMateriaMedicaComparada comparacao;
        indexado(comparacao, a, a.amostra, n);
        std::list<BItemMateriaMedicaComparada> itens;
        percorrendo(itens, a, a.amostra, n);
        if (itens.size() != comparacao.getItens().size()) return false;
        auto x = itens.begin();
        for (const BItemMateriaMedicaComparada& y : comparacao.getItens()) {
            if (x->getSintoma() != y.getSintoma() || x->numeroMedicamentos() != y.numeroMedicamentos()) return false;
            for (const BMedicamento* m : a.maisGraus)
                if (x->grau(m) != y.grau(m)) return false;
            ++x;
        }
    }
    return true;
}
}  // namespace

BENCHMARK(comIndice)->Arg(2)->Arg(5)->Arg(10)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(amostraComIndice)->Arg(2)->Arg(5)->Arg(10)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(amostraVarrendoLinhas)->Arg(2)->Arg(5)->Arg(10)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!mesmasLinhas()) {
        std::fprintf(stderr, "as duas mesclas deram linhas diferentes\n");
        return 1;
    }
    ColetorMedianas coletor;
    benchmark::RunSpecifiedBenchmarks(&coletor);
    Ambiente& a = ambiente();
    std::printf("\n%-12s %8s %8s %14s %10s %14s %14s %10s\n", "medicamentos", "graus", "linhas", "ns/grau index",
                "amostra", "ns/grau index", "ns/grau lista", "aceleracao");
    double ultimaAceleracao = 0;
    for (int n : kTamanhos) {
        const std::string arg = std::to_string(n);
        const double tIndice = coletor.cpuNs("comIndice/" + arg);
        const double tAmostra = coletor.cpuNs("amostraComIndice/" + arg);
        const double tLista = coletor.cpuNs("amostraVarrendoLinhas/" + arg);
        const double graus = static_cast<double>(a.grausLidos(a.graus, n));
        const double grausAmostra = static_cast<double>(a.grausLidos(a.amostra, n));
        if (tIndice <= 0 || tAmostra <= 0 || graus <= 0) continue;
        BMateriaMedicaComparada comparacao;
        indexado(comparacao, a, a.graus, n);
        ultimaAceleracao = tLista / tAmostra;
        std::printf("%-12d %8.0f %8d %14.1f %10.0f %14.1f %14.1f %10.1f\n", n, graus, comparacao.numeroItens(),
                    tIndice / graus, grausAmostra, tAmostra / grausAmostra, tLista / grausAmostra, ultimaAceleracao);
    }
    const double p2 = coletor.cpuNs("comIndice/2") / static_cast<double>(a.grausLidos(a.graus, 2));
    const double p10 = coletor.cpuNs("comIndice/10") / static_cast<double>(a.grausLidos(a.graus, 10));
    if (p2 > 0) std::printf("ns/grau com 10 / com 2 medicamentos: %.2f (maximo 2)\n", p10 / p2);
    std::printf("aceleracao com 10 medicamentos, na amostra: %.1f (minimo 20)\n", ultimaAceleracao);
    benchmark::Shutdown();
    return 0;
}
