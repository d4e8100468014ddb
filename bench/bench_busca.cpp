// Word search on the generator's "grande" repertory (250,000 symptoms, 40,000 rubrics), in
// Portuguese: the most frequent word and the rarest word of four letters or more (both with
// "Todas as palavras", so that every candidate is tested and the count equals grep's), the two
// most frequent words with "Todas as palavras" and a two-word phrase in double quotes with
// "Palavras exatas". The same run writes every symptom's normalised full text to a file, one line
// per symptom, and times GNU grep on it (run through /bin/sh, as typed) for the same questions:
//   word:    grep -c -F WORD
//   two:     grep -F W1 | grep -c -F W2
//   phrase:  grep -c -w -F "W1 W2"
// Prints the words, the counts found by both and, per query, the ratio search / grep (limit 1).
// A prefix of two letters with the operators on (the two letters that begin a word in the most
// lines, as "do*") must take under 20 ms; grep does the same with
//   prefix:  grep -c -E '(^|[ (,.:;?{])PP'
// Searches reuse the repertory's index; busca/primeira_apos_mudanca times the first search after
// a change, which builds the index anew.
// CALVINDO_BENCH_PASTA names a folder kept between runs (generated when empty).

#include <benchmark/benchmark.h>

#include "ColetorMedianas.h"
#include "PastaGrande.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <string>
#include <unistd.h>
#include <vector>

#include "analysis/BBuscaSintomas.h"
#include "gerador/GeradorRepertorio.h"
#include "model/BArquivoSintomas.h"
#include "model/BMateriaMedica.h"
#include "model/BRepertorio.h"
#include "model/Texto.h"

namespace fs = std::filesystem;

namespace {

struct Consulta {
    std::string nome;
    std::string texto;   // as typed, normalised already (no accents, lower case)
    bool todas = false;
    bool exatas = false;
    std::string grep;    // the shell command on the file of full texts, printing a count
    bool operadores = false;
    double limiteMs = 0;  // the search's own limit, where it has one
};

std::string aspasShell(const std::string& s) {
    std::string r = "'";
    for (char c : s) {
        if (c == '\'') r += "'\\''";
        else r += c;
    }
    return r + "'";
}

// Words of a normalised text: runs of letters (ASCII or Windows-1252 letters above 191).
std::vector<std::string> palavras(const std::string& texto) {
    std::vector<std::string> r;
    std::string atual;
    for (char c : texto) {
        const unsigned char u = static_cast<unsigned char>(c);
        if ((u >= 'a' && u <= 'z') || u >= 192) {
            atual += c;
        } else if (!atual.empty()) {
            r.push_back(atual);
            atual.clear();
        }
    }
    if (!atual.empty()) r.push_back(atual);
    return r;
}

struct Ambiente {
    PastaGrande pastaGrande{"busca"};
    const fs::path& pasta = pastaGrande.caminho();
    fs::path arquivoTextos;
    std::unique_ptr<BArquivoSintomas> base;
    BMateriaMedica materiaMedica;
    BRepertorio repertorio;
    std::vector<Consulta> consultas;

    Ambiente() {
        base = std::make_unique<BArquivoSintomas>((pasta / "calvindo").string());
        base->listarRepertorios();
        materiaMedica.carregar();
        repertorio.setNome("Calvindo");
        repertorio.setIdiomaPortugues(true);
        repertorio.carregar();

        // One line per symptom: its normalised full text. Words counted by lines holding them.
        arquivoTextos = pasta / "textos.txt";
        std::ofstream saida(arquivoTextos, std::ios::binary);
        std::map<std::string, int> linhasPorPalavra;
        std::map<std::string, int> linhasPorInicio;  // lines with a word beginning with two letters
        std::string texto;
        for (const auto& s : repertorio.getSintomas()) {
            BBuscaSintomas::textoCompletoNormalizado(*s, texto);
            saida << texto << '\n';
            const auto ps = palavras(texto);
            std::set<std::string> inicios;
            for (const std::string& p : std::set<std::string>(ps.begin(), ps.end())) {
                ++linhasPorPalavra[p];
                if (p.size() >= 2) inicios.insert(p.substr(0, 2));
            }
            for (const std::string& i : inicios) ++linhasPorInicio[i];
        }
        saida.close();

        // The two most frequent words of four letters or more, and the rarest such word.
        std::vector<std::pair<int, std::string>> frequencias;
        for (const auto& [p, n] : linhasPorPalavra)
            if (p.size() >= 4) frequencias.emplace_back(n, p);
        std::stable_sort(frequencias.begin(), frequencias.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        const std::string frequente = frequencias[0].second;
        const std::string segunda = frequencias[1].second;
        const std::string rara = frequencias.back().second;
        // A phrase: the two words that most often open a subrubric of a line (ties: the first in
        // byte order, so every run picks the same).
        std::map<std::string, int> aberturas;
        for (const auto& s : repertorio.getSintomas())
            for (int i = 0; i < s->numeroNiveis(); ++i) {
                std::string normal = nomeExibicao(s->subrubrica(i)->getTexto());
                removerAcentos(normal);
                paraMinusculas(normal);
                const std::size_t b1 = normal.find(' ');
                if (b1 == std::string::npos) continue;
                const std::string duas = normal.substr(0, std::min(normal.find(' ', b1 + 1), normal.size()));
                const auto ps = palavras(duas);
                if (ps.size() == 2 && ps[0].size() + ps[1].size() + 1 == duas.size()) ++aberturas[duas];
            }
        std::string frase;
        int usosFrase = 0;
        for (const auto& [duas, n] : aberturas)
            if (n > usosFrase) {
                usosFrase = n;
                frase = duas;
            }

        std::string inicio;
        int usosInicio = 0;
        for (const auto& [i, n] : linhasPorInicio)
            if (n > usosInicio) {
                usosInicio = n;
                inicio = i;
            }

        const std::string arquivo = aspasShell(arquivoTextos.string());
        consultas = {
            {"palavra_frequente", frequente, true, false, "LC_ALL=C grep -c -F " + aspasShell(frequente) + " " + arquivo},
            {"palavra_rara", rara, true, false, "LC_ALL=C grep -c -F " + aspasShell(rara) + " " + arquivo},
            {"duas_palavras", frequente + " " + segunda, true, false,
             "LC_ALL=C grep -F " + aspasShell(frequente) + " " + arquivo + " | LC_ALL=C grep -c -F " + aspasShell(segunda)},
            {"frase", "\"" + frase + "\"", false, true, "LC_ALL=C grep -c -w -F " + aspasShell(frase) + " " + arquivo},
            {"prefixo_duas_letras", inicio + "*", false, false,
             "LC_ALL=C grep -c -E " + aspasShell("(^|[ (,.:;?{])" + inicio) + " " + arquivo, true, 20},
        };
    }
};

Ambiente& ambiente() {
    static Ambiente a;
    return a;
}

std::size_t contagemBusca(const Consulta& c) {
    std::list<const BSintoma*> resultado;
    BBuscaSintomas buscador(&ambiente().repertorio);
    buscador.setOperadores(c.operadores);
    buscador.buscar(resultado, c.texto, c.todas, c.exatas);
    return resultado.size();
}

long contagemGrep(const Consulta& c) {
    FILE* saida = ::popen(c.grep.c_str(), "r");
    if (saida == nullptr) return -1;
    long n = -1;
    if (std::fscanf(saida, "%ld", &n) != 1) n = -1;
    ::pclose(saida);
    return n;
}

void busca(benchmark::State& state, std::size_t i) {
    const Consulta& c = ambiente().consultas[i];
    BBuscaSintomas buscador(&ambiente().repertorio);
    buscador.setOperadores(c.operadores);
    std::list<const BSintoma*> resultado;
    for (auto _ : state) {
        buscador.buscar(resultado, c.texto, c.todas, c.exatas);
        benchmark::DoNotOptimize(resultado.size());
    }
    state.counters["encontrados"] = static_cast<double>(resultado.size());
}

// The first search after the repertory changed: the index is built anew, then searched.
void primeiraBusca(benchmark::State& state) {
    const Consulta& c = ambiente().consultas[0];
    BBuscaSintomas buscador(&ambiente().repertorio);
    std::list<const BSintoma*> resultado;
    for (auto _ : state) {
        BNoSintoma::registrarAlteracao();
        buscador.buscar(resultado, c.texto, c.todas, c.exatas);
        benchmark::DoNotOptimize(resultado.size());
    }
}

// grep's count is read through a pipe, as the program reads its own result: with its output sent
// to /dev/null GNU grep stops at the first match and would be timed for much less than the count.
void grep(benchmark::State& state, std::size_t i) {
    const Consulta& c = ambiente().consultas[i];
    long n = -1;
    for (auto _ : state) {
        n = contagemGrep(c);
        benchmark::DoNotOptimize(n);
    }
    state.counters["encontrados"] = static_cast<double>(n);
}
}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const Ambiente& a = ambiente();
    for (std::size_t i = 0; i < a.consultas.size(); ++i) {
        const Consulta& c = a.consultas[i];
        std::printf("%-18s %-40s busca: %zu  grep: %ld\n", c.nome.c_str(), c.texto.c_str(), contagemBusca(c),
                    contagemGrep(c));
        benchmark::RegisterBenchmark(("busca/" + c.nome).c_str(), busca, i)
            ->Repetitions(9)->ReportAggregatesOnly(true)->UseRealTime()->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("grep/" + c.nome).c_str(), grep, i)
            ->Repetitions(9)->ReportAggregatesOnly(true)->UseRealTime()->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("busca/primeira_apos_mudanca", primeiraBusca)
        ->Repetitions(3)->ReportAggregatesOnly(true)->UseRealTime()->Unit(benchmark::kMillisecond);
    ColetorMedianas coletor;
    benchmark::RunSpecifiedBenchmarks(&coletor);
    std::printf("\n");
    for (const Consulta& c : a.consultas) {
        const double nossa = coletor.realNs("busca/" + c.nome);
        const double delas = coletor.realNs("grep/" + c.nome);
        if (nossa > 0 && delas > 0 && c.limiteMs > 0)
            std::printf("%-18s busca %.2f ms (limite %.0f ms), grep %.2f ms\n", c.nome.c_str(), nossa / 1e6,
                        c.limiteMs, delas / 1e6);
        else if (nossa > 0 && delas > 0)
            std::printf("%-18s busca %.2f ms, grep %.2f ms, busca / grep: %.2f (limite 1)\n", c.nome.c_str(),
                        nossa / 1e6, delas / 1e6, nossa / delas);
    }
    benchmark::Shutdown();
    return 0;
}
