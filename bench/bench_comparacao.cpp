// The comparison of remedies as the doctor waits for it, on the generator's "grande" repertory
// (250,000 symptoms, 2,000,000 grades): from the 10 remedies with the most grades chosen to the
// four pages written on disk (what "Compara materia medica" and `calvindo-cli comparar` do after
// the repertory is loaded): reading each remedy's grades, merging them into rows, ordering the
// rows, reading the relationships and affinities, and writing mmsintomas.html (about 64 MB),
// mmperfis.html, mmrelacoes.html and mmafinidades.html, every chapter shown.
//
// The baseline does the same work on an SQLite database in memory holding the same data, loaded
// before timing as the program's repertory is: the grades (remedy, symptom, value) with an index
// by remedy, as graus2.db is indexed; each symptom with its chapter's display text and its full
// text, as the program shows them; the relationships, affinities, labels and profiles of the
// remedies. One query merges the chosen remedies' grades into one row per symptom with the grade
// of each remedy and the number of remedies, ordered as the program orders its rows (more remedies
// first, then chapter and symptom text by the program's own compararSemAcento, given to SQLite as a
// collation); the rows are written to the file as they come, through the same bounded page writer.
// The three small pages come from queries on the relationships, affinities and profiles. The run
// checks that both write the same bytes in all four files.
//
// Runs alternate (calvindo, SQLite, then SQLite, calvindo, ...), warm: one untimed run of each
// first. The first comparison after the load, which also reads graus2.db and indexes it, is timed
// once before and printed apart. Prints per side the median CPU time (user + system), the median
// wall time and the largest peak of resident memory above what the process held before the run
// (freed memory handed back first, so that a run's own memory is what counts); the ratio
// calvindo / SQLite of the CPU medians last. The whole process's peak is that of
// `/usr/bin/time -v calvindo-cli comparar ...`, which also loads the repertory.
//
//   bench_comparacao [--pasta PROGRAM_FOLDER] [--vezes N] [--so-calvindo]   (N >= 5; default 5)
// Without --pasta it generates "grande" (seed 1) in a temporary folder and removes it after.
// --so-calvindo runs only the program's side, N times after the first, for a profiler.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <malloc.h>
#include <unistd.h>
#include <vector>

#include <sqlite3.h>

#include "analysis/BInterfaceSintomas.h"
#include "analysis/BMateriaMedicaComparada.h"
#include "gerador/GeradorRepertorio.h"
#include "model/BArquivoSintomas.h"
#include "model/BMateriaMedica.h"
#include "model/BMedicamento.h"
#include "model/BPerfilMedicamento.h"
#include "model/BRelationship.h"
#include "model/BRepertorio.h"
#include "model/BSintoma.h"
#include "model/Codificacao.h"
#include "model/Texto.h"
#include "model/formato/ArquivoGrausLeitor.h"
#include "model/formato/ArquivoRelacoesLeitor.h"
#include "reports/BRelatorioMateriaMedicaComparada.h"
#include "reports/EscritorPagina.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMedicamentos = 10;
const char* const kPaginas[] = {"mmsintomas.html", "mmperfis.html", "mmrelacoes.html", "mmafinidades.html"};

// --- measuring -------------------------------------------------------------------------------

double cpuSegundos() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double realSegundos() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A field of /proc/self/status, in KiB.
long statusKiB(const char* campo) {
    std::ifstream status("/proc/self/status");
    std::string linha;
    const std::string prefixo = std::string(campo) + ":";
    while (std::getline(status, linha))
        if (linha.rfind(prefixo, 0) == 0) return std::strtol(linha.c_str() + prefixo.size(), nullptr, 10);
    return -1;
}

// Starts the peak of resident memory afresh (VmHWM back to VmRSS).
void zerarPico() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

struct Medida {
    double cpu = 0;
    double real = 0;
    long picoKiB = 0;  // peak resident memory above what the process held before
};

template <typename F>
Medida medir(F f) {
    malloc_trim(0);  // what earlier runs freed goes back, so that the peak counts this run's memory
    zerarPico();
    const long antes = statusKiB("VmRSS");
    const double c0 = cpuSegundos(), r0 = realSegundos();
    f();
    Medida m;
    m.cpu = cpuSegundos() - c0;
    m.real = realSegundos() - r0;
    m.picoKiB = statusKiB("VmHWM") - antes;
    return m;
}

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string lerArquivo(const fs::path& caminho) {
    std::ifstream arquivo(caminho, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(arquivo), {});
}

// --- SQLite ----------------------------------------------------------------------------------

void exigir(int codigo, sqlite3* db, const char* onde) {
    if (codigo != SQLITE_OK && codigo != SQLITE_DONE && codigo != SQLITE_ROW)
        throw std::runtime_error(std::string(onde) + ": " + sqlite3_errmsg(db));
}

class Comando {
public:
    Comando(sqlite3* db, const std::string& sql) : db_(db) {
        exigir(sqlite3_prepare_v2(db, sql.c_str(), -1, &st_, nullptr), db, sql.c_str());
    }
    ~Comando() { sqlite3_finalize(st_); }
    Comando(const Comando&) = delete;
    Comando& operator=(const Comando&) = delete;
    sqlite3_stmt* operator*() const { return st_; }
    void texto(int i, std::string_view t) { sqlite3_bind_text(st_, i, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT); }
    void inteiro(int i, int v) { sqlite3_bind_int(st_, i, v); }
    bool passo() {
        const int r = sqlite3_step(st_);
        exigir(r, db_, "step");
        return r == SQLITE_ROW;
    }
    void executar() {
        passo();
        sqlite3_reset(st_);
        sqlite3_clear_bindings(st_);
    }
    void reiniciar() { sqlite3_reset(st_); }
    std::string_view coluna(int i) const {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st_, i));
        return p ? std::string_view(p, static_cast<std::size_t>(sqlite3_column_bytes(st_, i))) : std::string_view();
    }
    bool nulo(int i) const { return sqlite3_column_type(st_, i) == SQLITE_NULL; }
    int inteiroColuna(int i) const { return sqlite3_column_int(st_, i); }

private:
    sqlite3* db_;
    sqlite3_stmt* st_ = nullptr;
};

int colacaoSemAcento(void*, int na, const void* a, int nb, const void* b) {
    return compararSemAcento(std::string_view(static_cast<const char*>(a), static_cast<std::size_t>(na)),
                             std::string_view(static_cast<const char*>(b), static_cast<std::size_t>(nb)));
}

// --- the program's side and the data -----------------------------------------------------------

struct Ambiente {
    fs::path pasta;
    bool temporaria = false;
    std::unique_ptr<BArquivoSintomas> base;
    BInterfaceSintomas interface;
    std::vector<const BMedicamento*> escolhidos;  // the remedies with most grades, most first
    sqlite3* db = nullptr;

    explicit Ambiente(fs::path p) : pasta(std::move(p)) {
        if (pasta.empty()) {
            pasta = fs::temp_directory_path() / ("calvindo-bench-comparacao-" + std::to_string(::getpid()));
            temporaria = true;
            gerarProgramaSintetico(pasta, EscalaGerador::Grande, 1);
        }
        base = std::make_unique<BArquivoSintomas>((pasta / "calvindo").string());
        interface.inicializar("Calvindo", true);
        escolher();
    }
    ~Ambiente() {
        if (db != nullptr) sqlite3_close(db);
        if (temporaria) {
            std::error_code erro;
            fs::remove_all(pasta, erro);
        }
    }

    // The 10 remedies with most grades, read from graus2.db itself (ties by ID), so that the
    // program's own reading of the grades is still to come.
    void escolher() {
        const auto registros = ArquivoGrausLeitor::ler(pasta / "repertorios" / "Calvindo" / "graus2.db");
        if (!registros) throw std::runtime_error("sem graus2.db em " + pasta.string());
        std::map<int, int> contagem;
        for (const RegistroGrau& r : *registros) ++contagem[r.idMedicamento];
        std::vector<std::pair<int, int>> lista(contagem.begin(), contagem.end());
        std::stable_sort(lista.begin(), lista.end(), [](auto& a, auto& b) { return a.second > b.second; });
        BMateriaMedica& mm = interface.obterMateriaMedica();
        for (int i = 0; i < kMedicamentos && i < static_cast<int>(lista.size()); ++i)
            escolhidos.push_back(mm.medicamentoPorId(lista[static_cast<std::size_t>(i)].first));
    }

    // The whole comparison, as the CLI does it: rows, then the four pages.
    void compararCalvindo(const fs::path& saida) {
        BMateriaMedicaComparada& comparacao = interface.obterMateriaMedicaComparada();
        comparacao.limpar();
        for (const BMedicamento* m : escolhidos) comparacao.adicionarMedicamento(m);
        comparacao.analisar();
        BRelatorioMateriaMedicaComparada relatorio;
        relatorio.setComparacao(&comparacao);
        const auto& capitulos = interface.repertorioAtivo().getTiposSintomas();
        for (int i = 0; i < capitulos.numeroItens(); ++i) relatorio.marcarCapitulo(capitulos.item(i), true);
        relatorio.gravarTodas(saida.string());
    }

    // The same data in an SQLite database in memory.
    void carregarSqlite() {
        exigir(sqlite3_open(":memory:", &db), db, "open");
        exigir(sqlite3_create_collation(db, "SEMACENTO", SQLITE_UTF8, nullptr, colacaoSemAcento), db, "collation");
        exigir(sqlite3_exec(db,
                            "PRAGMA temp_store = MEMORY;"
                            "CREATE TABLE sintomas (id INTEGER PRIMARY KEY, capitulo TEXT, texto TEXT);"
                            "CREATE TABLE graus (medicamento INTEGER, sintoma INTEGER, valor INTEGER);"
                            "CREATE TABLE medicamentos (id INTEGER PRIMARY KEY, raiz INTEGER, rotulo TEXT);"
                            "CREATE TABLE perfis (medicamento INTEGER, secao TEXT, texto TEXT,"
                            "  PRIMARY KEY (medicamento, secao));"
                            "CREATE TABLE relacoes (a INTEGER, b INTEGER, raiz_a INTEGER, raiz_b INTEGER, tipo INTEGER);"
                            "CREATE TABLE afinidades (ordem INTEGER PRIMARY KEY, origem INTEGER, raiz_destino INTEGER,"
                            "  valor INTEGER);"
                            "BEGIN;",
                            nullptr, nullptr, nullptr),
               db, "schema");
        const BRepertorio& repertorio = interface.repertorioAtivo();
        {
            Comando ins(db, "INSERT INTO sintomas VALUES (?, ?, ?)");
            for (const auto& s : repertorio.getSintomas()) {
                const BTipoSintoma* tipo = s->tipoSintoma();
                ins.inteiro(1, s->getId());
                ins.texto(2, tipo ? nomeExibicao(tipo->getTexto()) : std::string());
                ins.texto(3, s->textoCompleto(", "));
                ins.executar();
            }
        }
        {
            const auto registros = ArquivoGrausLeitor::ler(pasta / "repertorios" / "Calvindo" / "graus2.db");
            Comando ins(db, "INSERT INTO graus VALUES (?, ?, ?)");
            for (const RegistroGrau& r : *registros) {
                ins.inteiro(1, r.idMedicamento);
                ins.inteiro(2, r.idSintoma);
                ins.inteiro(3, r.valor);
                ins.executar();
            }
        }
        BMateriaMedica& mm = interface.obterMateriaMedica();
        {
            Comando ins(db, "INSERT INTO medicamentos VALUES (?, ?, ?)");
            Comando perfil(db, "INSERT INTO perfis VALUES (?, ?, ?)");
            for (const auto& m : mm.getMedicamentos()) {
                ins.inteiro(1, m->getId());
                ins.inteiro(2, m->idRaiz());
                ins.texto(3, m->getAbreviatura());
                ins.executar();
                for (const auto& [secao, texto] : m->getPerfil().secoes()) {
                    perfil.inteiro(1, m->getId());
                    perfil.texto(2, secao);
                    perfil.texto(3, texto);
                    perfil.executar();
                }
            }
        }
        const auto raiz = [&mm](int id) { return mm.medicamentoPorId(id)->idRaiz(); };
        if (const auto relacoes = ArquivoRelacoesLeitor::lerRelacoes(pasta / "relationship.db")) {
            Comando ins(db, "INSERT INTO relacoes VALUES (?, ?, ?, ?, ?)");
            for (const RegistroRelacao& r : *relacoes) {
                ins.inteiro(1, r.idMedicamentoA);
                ins.inteiro(2, r.idMedicamentoB);
                ins.inteiro(3, raiz(r.idMedicamentoA));
                ins.inteiro(4, raiz(r.idMedicamentoB));
                ins.inteiro(5, r.tipo & 0xFF);
                ins.executar();
            }
        }
        if (const auto afinidades = ArquivoRelacoesLeitor::lerAfinidades(pasta / "drugAffinities.db")) {
            Comando ins(db, "INSERT INTO afinidades (origem, raiz_destino, valor) VALUES (?, ?, ?)");
            for (const RegistroAfinidade& r : *afinidades) {
                ins.inteiro(1, r.idOrigem);
                ins.inteiro(2, raiz(r.idDestino));
                ins.inteiro(3, r.valor);
                ins.executar();
            }
        }
        exigir(sqlite3_exec(db,
                            "COMMIT; CREATE INDEX graus_medicamento ON graus (medicamento);"
                            "CREATE INDEX afinidades_origem ON afinidades (origem); ANALYZE;",
                            nullptr, nullptr, nullptr),
               db, "index");
    }

    // The same four pages from SQLite.
    void compararSqlite(const fs::path& saida) {
        exigir(sqlite3_exec(db, "DROP TABLE IF EXISTS temp.escolhidos; CREATE TEMP TABLE escolhidos (coluna INTEGER "
                                "PRIMARY KEY, medicamento INTEGER, raiz INTEGER);",
                            nullptr, nullptr, nullptr),
               db, "escolhidos");
        {
            Comando ins(db, "INSERT INTO escolhidos VALUES (?, ?, ?)");
            for (std::size_t c = 0; c < escolhidos.size(); ++c) {
                ins.inteiro(1, static_cast<int>(c));
                ins.inteiro(2, escolhidos[c]->getId());
                ins.inteiro(3, escolhidos[c]->idRaiz());
                ins.executar();
            }
        }
        std::vector<std::string> rotulos;
        {
            Comando sel(db, "SELECT m.rotulo FROM escolhidos e JOIN medicamentos m ON m.id = e.medicamento ORDER BY e.coluna");
            while (sel.passo()) rotulos.emplace_back(sel.coluna(0));
        }
        const auto cabecas = [&](EscritorPagina& e) {
            for (const std::string& r : rotulos) {
                e.escrever("<th>");
                e.escreverEscapado(r);
                e.escrever("</th>");
            }
        };
        const auto celula = [](EscritorPagina& e, bool nulo, int v) {
            if (nulo || v <= 0) {
                e.escrever("<td>&nbsp;</td>");
                return;
            }
            e.escrever("<td class='affinity");
            e.escreverNumero(v);
            e.escrever("'>");
            e.escreverNumero(v);
            e.escrever("</td>");
        };
        const char* const cabecalho = "<html><head><link rel='stylesheet' type='text/css' href='css/style.css' />"
                                      "<script src='js/sorttable.js'></script></head><body>";
        const int n = static_cast<int>(escolhidos.size());

        {  // The reverse repertory: one query, rows written as they come.
            std::string sql = "SELECT s.capitulo, s.texto, count(DISTINCT g.medicamento) AS n";
            std::string lista;
            for (int c = 1; c <= n; ++c) {
                sql += ", min(CASE WHEN g.medicamento = ?" + std::to_string(c) + " THEN g.valor END)";
                lista += (c > 1 ? ", ?" : "?") + std::to_string(c);
            }
            sql += " FROM graus g JOIN sintomas s ON s.id = g.sintoma WHERE g.medicamento IN (" + lista +
                   ") GROUP BY g.sintoma ORDER BY n DESC, s.capitulo COLLATE SEMACENTO, s.texto COLLATE SEMACENTO";
            Comando sel(db, sql);
            for (int c = 1; c <= n; ++c) sel.inteiro(c, escolhidos[static_cast<std::size_t>(c - 1)]->idRaiz());
            EscritorPagina e((saida / "mmsintomas.html").string());
            e.escrever(cabecalho);
            e.escrever("<h1>Repert&oacute;rio reverso</h1><table border='1' class='sortable'><tr>");
            e.escrever(utf8ParaCp1252("<th>Capítulo</th>"));
            e.escrever("<th>Sintoma</th>");
            cabecas(e);
            e.escrever("</tr>");
            while (sel.passo()) {
                e.escrever("<tr><td>");
                e.escreverEscapado(sel.coluna(0));
                e.escrever("</td><td>");
                e.escreverEscapado(sel.coluna(1));
                e.escrever("</td>");
                for (int c = 0; c < n; ++c) celula(e, sel.nulo(3 + c), sel.inteiroColuna(3 + c));
                e.escrever("</tr>");
            }
            e.escrever("</table></body></html>");
            e.concluir();
        }
        {  // Profiles.
            static const std::string secoes[] = {"", "Perfil", utf8ParaCp1252("Região"), "Mental",
                                                 utf8ParaCp1252("Comparações sugeridas"), "Causas", "Agg.", "Amel."};
            Comando sel(db, "SELECT texto FROM perfis WHERE medicamento = ? AND secao = ?");
            EscritorPagina e((saida / "mmperfis.html").string());
            e.escrever(cabecalho);
            e.escrever("<h1>Perfis</h1>");
            if (n > 3)
                e.escrever("<p><font color='#ff0000'>Para mais de 3 medicamentos, a visualiza&ccedil;&atilde;o dos "
                           "perfis pode ficar confusa.</font></p>");
            e.escrever("<table border='1'><tr>");
            cabecas(e);
            e.escrever("</tr>");
            for (const std::string& secao : secoes) {
                e.escrever("<tr>");
                for (const BMedicamento* m : escolhidos) {
                    sel.inteiro(1, m->getId());
                    sel.texto(2, secao);
                    const bool achou = sel.passo() && !sel.coluna(0).empty();
                    if (!achou) {
                        e.escrever("<td>&nbsp;</td>");
                    } else {
                        e.escrever("<td>");
                        if (!secao.empty()) {
                            e.escrever("<h2>");
                            e.escrever(secao);
                            e.escrever("</h2>");
                        }
                        e.escreverEscapado(sel.coluna(0));
                        e.escrever("</td>");
                    }
                    sel.reiniciar();
                }
                e.escrever("</tr>");
            }
            e.escrever("</table></body></html>");
            e.concluir();
        }
        {  // Relationships: for each pair, the kinds stored between them either way.
            struct Imagem {
                int tipo;
                const char* arquivo;
                std::string texto;
            };
            static const Imagem imagens[] = {
                {BRelationship::kComplemento, "complemento.png", "Complementos"},
                {BRelationship::kSegueBem, "seguebem.png", utf8ParaCp1252("Remédios que seguem bem")},
                {BRelationship::kInimigo, "inimigo.png", "Inimigos"},
                {BRelationship::kAntidoto, "antidoto.png", utf8ParaCp1252("Antídotos")},
            };
            Comando sel(db, "SELECT EXISTS (SELECT 1 FROM relacoes WHERE tipo = ?3 AND ("
                            "(a = ?1 AND raiz_b = ?2) OR (a = ?2 AND raiz_b = ?1) OR"
                            "(b = ?1 AND raiz_a = ?2) OR (b = ?2 AND raiz_a = ?1)))");
            EscritorPagina e((saida / "mmrelacoes.html").string());
            e.escrever(cabecalho);
            e.escrever("<h1>Rela&ccedil;&otilde;es</h1><table border='1'><tr><th>&nbsp;</th>");
            cabecas(e);
            e.escrever("</tr>");
            for (std::size_t a = 0; a < escolhidos.size(); ++a) {
                e.escrever("<tr><th>");
                e.escreverEscapado(rotulos[a]);
                e.escrever("</th>");
                for (const BMedicamento* b : escolhidos) {
                    e.escrever("<td>");
                    for (const Imagem& i : imagens) {
                        sel.inteiro(1, escolhidos[a]->idRaiz());
                        sel.inteiro(2, b->idRaiz());
                        sel.inteiro(3, i.tipo);
                        const bool tem = sel.passo() && sel.inteiroColuna(0) != 0;
                        sel.reiniciar();
                        if (!tem) continue;
                        e.escrever("<img src='");
                        e.escrever(i.arquivo);
                        e.escrever("' alt='");
                        e.escrever(i.texto);
                        e.escrever("' />");
                    }
                    e.escrever("&nbsp;</td>");
                }
                e.escrever("</tr>");
            }
            e.escrever("</table></body></html>");
            e.concluir();
        }
        {  // Affinities: the first stored for the pair, remedy after remedy in the compared order.
            Comando sel(db, "SELECT f.valor FROM escolhidos e JOIN afinidades f ON f.origem = e.raiz"
                            " WHERE (e.raiz = ?1 AND f.raiz_destino = ?2) OR (e.raiz = ?2 AND f.raiz_destino = ?1)"
                            " ORDER BY e.coluna, f.ordem LIMIT 1");
            EscritorPagina e((saida / "mmafinidades.html").string());
            e.escrever(cabecalho);
            e.escrever("<h1>Afinidades</h1><table border='1'><tr><th>&nbsp;</th>");
            cabecas(e);
            e.escrever("</tr>");
            for (std::size_t a = 0; a < escolhidos.size(); ++a) {
                e.escrever("<tr><th>");
                e.escreverEscapado(rotulos[a]);
                e.escrever("</th>");
                for (const BMedicamento* b : escolhidos) {
                    sel.inteiro(1, escolhidos[a]->idRaiz());
                    sel.inteiro(2, b->idRaiz());
                    const bool tem = sel.passo();
                    celula(e, !tem, tem ? sel.inteiroColuna(0) : 0);
                    sel.reiniciar();
                }
                e.escrever("</tr>");
            }
            e.escrever("</table></body></html>");
            e.concluir();
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    fs::path pasta;
    int vezes = 5;
    bool soCalvindo = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--pasta" && i + 1 < argc) pasta = argv[++i];
        else if (a == "--vezes" && i + 1 < argc) vezes = std::max(5, std::atoi(argv[++i]));
        else if (a == "--so-calvindo") soCalvindo = true;
        else {
            std::fprintf(stderr, "uso: bench_comparacao [--pasta PASTA_DO_PROGRAMA] [--vezes N]\n");
            return 2;
        }
    }
    try {
        Ambiente a(pasta);
        const fs::path saida = fs::temp_directory_path() / ("calvindo-bench-comparacao-saida-" + std::to_string(::getpid()));
        const fs::path nossa = saida / "calvindo", dela = saida / "sqlite";
        fs::create_directories(nossa);
        fs::create_directories(dela);

        std::printf("medicamentos:");
        for (const BMedicamento* m : a.escolhidos) std::printf(" %s", cp1252ParaUtf8(m->getAbreviatura()).c_str());
        std::printf("\n");
        const Medida primeira = medir([&] { a.compararCalvindo(nossa); });
        const BMateriaMedicaComparada& c = a.interface.obterMateriaMedicaComparada();
        std::printf("linhas: %d; mmsintomas.html: %ju bytes\n", c.numeroItens(),
                    static_cast<std::uintmax_t>(fs::file_size(nossa / "mmsintomas.html")));
        std::printf("primeira comparação após a carga (lê graus2.db e o indexa): %.0f ms CPU, %.0f ms real, "
                    "pico %.1f MiB acima da base\n",
                    primeira.cpu * 1e3, primeira.real * 1e3, static_cast<double>(primeira.picoKiB) / 1024);

        if (soCalvindo) {
            std::vector<double> cpu;
            for (int i = 0; i < vezes; ++i) cpu.push_back(medir([&] { a.compararCalvindo(nossa); }).cpu);
            fs::remove_all(saida);
            std::printf("calvindo: %.0f ms CPU (mediana de %d)\n", mediana(cpu) * 1e3, vezes);
            return 0;
        }
        a.carregarSqlite();
        a.compararSqlite(dela);
        for (const char* p : kPaginas) {
            if (lerArquivo(nossa / p) != lerArquivo(dela / p)) {
                std::fprintf(stderr, "%s: as páginas de calvindo e do SQLite diferem\n", p);
                fs::remove_all(saida);
                return 1;
            }
        }
        a.compararCalvindo(nossa);  // warm, as the SQLite side now is

        std::vector<Medida> nossas, delas;
        for (int i = 0; i < vezes; ++i) {
            if (i % 2 == 0) {
                nossas.push_back(medir([&] { a.compararCalvindo(nossa); }));
                delas.push_back(medir([&] { a.compararSqlite(dela); }));
            } else {
                delas.push_back(medir([&] { a.compararSqlite(dela); }));
                nossas.push_back(medir([&] { a.compararCalvindo(nossa); }));
            }
        }
        fs::remove_all(saida);

        const auto linha = [](const char* nome, const std::vector<Medida>& m) {
            std::vector<double> cpu, real;
            long pico = 0;
            for (const Medida& x : m) {
                cpu.push_back(x.cpu);
                real.push_back(x.real);
                pico = std::max(pico, x.picoKiB);
            }
            std::printf("%-18s %12.0f %12.0f %16.1f\n", nome, mediana(cpu) * 1e3, mediana(real) * 1e3,
                        static_cast<double>(pico) / 1024);
            return mediana(cpu);
        };
        std::printf("\n%d rodadas alternadas, quentes\n%-18s %12s %12s %16s\n", vezes, "", "CPU ms", "real ms",
                    "pico MiB (+base)");
        const double cpuNossa = linha("calvindo", nossas);
        const double cpuDela = linha("sqlite em memória", delas);
        std::printf("calvindo / sqlite (CPU): %.2f\n", cpuNossa / cpuDela);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "erro: %s\n", e.what());
        return 1;
    }
    return 0;
}
