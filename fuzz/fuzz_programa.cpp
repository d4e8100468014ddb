// The whole product on a program folder built from the input: the materia medica files and one
// repertory of valid structure, written through the writers, with hostile values (huge and
// negative grades, IDs at the limits of the format, empty texts and texts of the longest length,
// display markers, equivalence cycles and references that the loader must refuse, duplicate
// themes, links to absent symptoms). The folder is then loaded, every line's parent and children
// are looked up, its see-also lines, themes and grades read, an analysis run and its page
// written, a word search made, remedies compared and their four pages written, and the doctor's
// synonyms of a line replaced and read back.
//
// A refusal of the data (a BExcecao) is an answer; any other exception, a crash, a sanitizer
// report or a failed check is a finding. Checks:
//   - a line's parent and children are those a walk over every line finds;
//   - with the plain filter only, a remedy's total is its grades' sum brought into the int range,
//     and the rows come highest total first;
//   - after the doctor's synonyms of a line are saved, the next load shows each of them on the
//     line, and the doctor's synonyms of every other line as they were.
// The folder lives in /dev/shm when there is one (the writers flush every file to the disk).

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <list>
#include <map>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "Verificacao.h"
#include "analysis/BBuscaSintomas.h"
#include "analysis/BInterfaceSintomas.h"
#include "analysis/BMateriaMedicaComparada.h"
#include "analysis/BRepertorizacao.h"
#include "model/BArquivoSintomas.h"
#include "model/BRepertorio.h"
#include "model/Texto.h"
#include "model/formato/ArquivoEstruturaEscritor.h"
#include "model/formato/ArquivoExpressoesEscritor.h"
#include "model/formato/ArquivoGrausEscritor.h"
#include "model/formato/ArquivoMedicamentosEscritor.h"
#include "model/formato/ArquivoRelacoesEscritor.h"
#include "model/formato/ArquivoTemasEscritor.h"
#include "reports/BGraficoAnalise.h"
#include "reports/BPaginaAnalise.h"
#include "reports/BPaginaMateriaMedica.h"
#include "reports/BRelatorioMateriaMedicaComparada.h"

namespace fs = std::filesystem;

namespace {

constexpr std::int32_t kMaior = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMenor = std::numeric_limits<std::int32_t>::min();

// The node code of a symptom record for a node ID (ID + 1, wrapping as the format does).
CodigoNo codigo(std::int32_t id) { return CodigoNo{static_cast<std::int32_t>(static_cast<std::uint32_t>(id) + 1u), 0}; }

fs::path pastaDoProcesso() {
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    return base / ("calvindo-fuzz-programa-" + std::to_string(::getpid()));
}

// Rare choices are taken on the highest value of their range: once the input runs out, every
// choice reads its lowest value, and the folder built from then on must stay ordinary.
class Gerador {
public:
    // One list of IDs (or none) ends at the highest ID the format allows: its ID table is large,
    // and one such table is enough to reach every limit.
    explicit Gerador(FuzzedDataProvider& d) : d_(d), listaNoLimite_(d.ConsumeIntegralInRange<int>(0, 63)) {}

    // A text: usually short, sometimes empty or of the longest length, with markers and high bytes.
    std::string texto() {
        switch (d_.ConsumeIntegralInRange<int>(0, 9)) {
        case 0: return {};
        case 1: return std::string(static_cast<std::size_t>(kTamanhoMaximoTexto), static_cast<char>(0xE1));
        case 2: return "&x" + d_.ConsumeRandomLengthString(12);
        case 3: return "{*}" + d_.ConsumeRandomLengthString(12);
        default: {
            std::string t = d_.ConsumeRandomLengthString(16);
            return t.empty() ? std::string("a") : t;
        }
        }
    }
    // A grade: an ordinary one, or a value at or near the int32 limits.
    std::int32_t grau() {
        switch (d_.ConsumeIntegralInRange<int>(0, 7)) {
        case 0: return kMaior;
        case 1: return kMenor;
        case 2: return kMaior - d_.ConsumeIntegralInRange<std::int32_t>(0, 3);
        case 3: return d_.ConsumeIntegral<std::int32_t>();
        case 4: return 0;
        default: return d_.ConsumeIntegralInRange<std::int32_t>(-1, 4);
        }
    }
    // One of the IDs of a list, or (rarely) an ID the list lacks.
    std::int32_t um(const std::vector<std::int32_t>& ids) {
        if (ids.empty() || d_.ConsumeIntegralInRange<int>(0, 31) == 31) {
            const std::int32_t fora[] = {0, -1, kMaior, kMenor, 9999};
            return fora[d_.ConsumeIntegralInRange<int>(0, 4)];
        }
        return ids[d_.ConsumeIntegralInRange<std::size_t>(0, ids.size() - 1)];
    }
    // n distinct IDs, mostly small; the last at the highest ID the format allows in the list
    // chosen for that.
    std::vector<std::int32_t> ids(int n, std::int32_t primeiro) {
        std::vector<std::int32_t> v;
        std::int32_t id = primeiro;
        for (int i = 0; i < n; ++i) {
            id += d_.ConsumeIntegralInRange<std::int32_t>(1, 3);
            v.push_back(id);
        }
        if (!v.empty() && listas_++ == listaNoLimite_) v.back() = kMaiorIdMaximo;
        return v;
    }
    std::int32_t maiorId(const std::vector<std::int32_t>& ids) {
        std::int32_t m = 0;
        for (std::int32_t id : ids) m = std::max(m, id);
        return m + (d_.ConsumeBool() ? 0 : d_.ConsumeIntegralInRange<std::int32_t>(0, 5));
    }
    FuzzedDataProvider& d() { return d_; }

private:
    FuzzedDataProvider& d_;
    int listaNoLimite_;
    int listas_ = 0;
};

// Writes the program folder; false when the writers refused a record (a legitimate answer).
bool escreverPrograma(Gerador& g, const fs::path& pasta, bool& portugues) {
    FuzzedDataProvider& d = g.d();
    const fs::path rep = pasta / "repertorios" / "Calvindo";
    fs::create_directories(rep);
    fs::create_directories(pasta / "html");
    portugues = d.ConsumeBool();

    // Remedies, with equivalences (a cycle among them is for the loader to refuse).
    const std::vector<std::int32_t> medicamentos = g.ids(d.ConsumeIntegralInRange<int>(1, 12), 0);
    TabelaComId<RegistroMedicamento> tabelaMedicamentos;
    tabelaMedicamentos.maiorId = g.maiorId(medicamentos);
    for (std::size_t i = 0; i < medicamentos.size(); ++i) {
        RegistroMedicamento m;
        m.id = medicamentos[i];
        m.nomeLatino = g.texto();
        m.abreviatura = "R" + std::to_string(i) + ".";
        m.nomeIngles = g.texto();
        m.nomePortugues = g.texto();
        if (d.ConsumeBool()) m.perfil.push_back({g.texto(), g.texto()});
        m.origem = d.ConsumeIntegral<std::int32_t>();
        if (d.ConsumeIntegralInRange<int>(0, 5) == 5) m.equivalencia = g.um(medicamentos);
        tabelaMedicamentos.registros.push_back(std::move(m));
    }
    ArquivoMedicamentosEscritor::gravar(pasta / "medicamentos.db", tabelaMedicamentos);
    std::vector<RegistroRelacao> relacoes;
    std::vector<RegistroAfinidade> afinidades;
    for (int i = d.ConsumeIntegralInRange<int>(0, 6); i > 0; --i) {
        relacoes.push_back({g.um(medicamentos), g.um(medicamentos), d.ConsumeIntegralInRange<std::int32_t>(0, 5),
                            d.ConsumeRandomLengthString(kTamanhoMaximoTextoRelacao)});
        afinidades.push_back({g.um(medicamentos), g.um(medicamentos), g.grau()});
    }
    ArquivoRelacoesEscritor::gravarRelacoes(pasta / "relationship.db", relacoes);
    ArquivoRelacoesEscritor::gravarAfinidades(pasta / "drugAffinities.db", afinidades);

    // Structure: chapters, rubrics, subrubric levels (ID 1 ends a line), symptoms.
    const std::vector<std::int32_t> capitulos = g.ids(d.ConsumeIntegralInRange<int>(1, 4), 0);
    TabelaComId<RegistroTipoSintoma> tabelaCapitulos{g.maiorId(capitulos), {}};
    for (std::int32_t id : capitulos) tabelaCapitulos.registros.push_back({id, g.texto(), g.texto()});
    ArquivoEstruturaEscritor::gravarTiposSintomas(rep / "tipossintomas.db", tabelaCapitulos);
    const std::vector<std::int32_t> rubricas = g.ids(d.ConsumeIntegralInRange<int>(1, 10), 0);
    TabelaComId<RegistroRubrica> tabelaRubricas{g.maiorId(rubricas), {}};
    for (std::int32_t id : rubricas) tabelaRubricas.registros.push_back({id, g.texto(), g.texto(), g.um(capitulos)});
    ArquivoEstruturaEscritor::gravarRubricas(rep / "rubricas.db", tabelaRubricas);
    const int niveis = d.ConsumeIntegralInRange<int>(1, 4);
    std::vector<std::vector<std::int32_t>> subrubricas;
    for (int nivel = 0; nivel + 1 < niveis; ++nivel) {
        std::vector<std::int32_t> ids = g.ids(d.ConsumeIntegralInRange<int>(0, 6), 1);
        ids.insert(ids.begin(), 1);
        TabelaComId<RegistroSubrubrica> tabela{g.maiorId(ids), {}};
        for (std::int32_t id : ids) tabela.registros.push_back({id, id == 1 ? std::string() : g.texto(), g.texto()});
        ArquivoEstruturaEscritor::gravarSubrubricas(rep / ("subrubricas" + std::to_string(nivel) + ".db"), tabela);
        subrubricas.push_back(std::move(ids));
    }
    const std::vector<std::int32_t> sintomas = g.ids(d.ConsumeIntegralInRange<int>(1, 40), 0);
    TabelaSintomas tabelaSintomas;
    tabelaSintomas.niveis = niveis;
    tabelaSintomas.maiorId = g.maiorId(sintomas);
    for (std::int32_t id : sintomas) {
        RegistroSintoma s;
        s.id = id;
        s.rubrica = codigo(g.um(rubricas));
        // A line goes down some levels, then ends with the end-of-line subrubric.
        bool fim = false;
        for (const auto& nivel : subrubricas) {
            fim = fim || d.ConsumeIntegralInRange<int>(0, 2) == 0;
            s.subrubricas.push_back(codigo(fim ? 1 : g.um(nivel)));
        }
        s.modalidadeHorario = d.ConsumeBool();
        s.modalidadeClima = d.ConsumeBool();
        tabelaSintomas.registros.push_back(std::move(s));
    }
    ArquivoEstruturaEscritor::gravarSintomas(rep / "sintomas.db", tabelaSintomas);

    // Grades, sorted by symptom in one file and by remedy in the other.
    std::vector<RegistroGrau> graus;
    for (int i = d.ConsumeIntegralInRange<int>(0, 60); i > 0; --i)
        graus.push_back({g.um(sintomas), g.um(medicamentos), g.grau()});
    std::stable_sort(graus.begin(), graus.end(), [](auto& a, auto& b) { return a.idSintoma < b.idSintoma; });
    ArquivoGrausEscritor::gravar(rep / "graus1.db", graus);
    std::stable_sort(graus.begin(), graus.end(), [](auto& a, auto& b) { return a.idMedicamento < b.idMedicamento; });
    ArquivoGrausEscritor::gravar(rep / "graus2.db", graus);

    // Themes (siblings may be equal), their pairs, and see-also pairs.
    std::vector<RegistroTema> temas{{1, g.texto(), g.texto(), -1}};
    std::vector<std::int32_t> idsTemas{1};
    for (int i = d.ConsumeIntegralInRange<int>(0, 8); i > 0; --i) {
        const std::int32_t pai = d.ConsumeIntegralInRange<std::int32_t>(0, static_cast<std::int32_t>(temas.size()) - 1);
        const std::int32_t id = static_cast<std::int32_t>(temas.size()) + 1;
        const std::string portugues = d.ConsumeBool() ? temas.back().textoPortugues : g.texto();
        temas.push_back({id, g.texto(), portugues, pai});
        idsTemas.push_back(id);
    }
    ArquivoTemasEscritor::gravarArvore(rep / "temas.db", temas);
    std::vector<RegistroTemaSintoma> sintomasTemas;
    std::vector<RegistroConsultarTambem> consultarTambem;
    for (int i = d.ConsumeIntegralInRange<int>(0, 12); i > 0; --i) {
        sintomasTemas.push_back({g.um(idsTemas), g.um(sintomas)});
        consultarTambem.push_back({g.um(sintomas), g.um(sintomas)});
    }
    ArquivoTemasEscritor::gravarSintomasTemas(rep / "sintomasTemas.db", sintomasTemas);
    ArquivoTemasEscritor::gravarConsultarTambem(rep / "consultarTambem.db", consultarTambem);

    // The repertory's expressions and the doctor's, with links (some to absent symptoms).
    const std::vector<std::int32_t> expressoes = g.ids(d.ConsumeIntegralInRange<int>(0, 6), 0);
    TabelaComId<RegistroExpressao> tabelaExpressoes{g.maiorId(expressoes), {}};
    for (std::int32_t id : expressoes)
        tabelaExpressoes.registros.push_back({id, g.texto(), g.texto(), d.ConsumeBool() ? 1 : 3});
    ArquivoExpressoesEscritor::gravarExpressoes(rep / "expressoes.db", tabelaExpressoes);
    std::vector<RegistroReferenciaExpressao> referencias;
    for (int i = d.ConsumeIntegralInRange<int>(0, 8); i > 0; --i) referencias.push_back({g.um(expressoes), g.um(sintomas)});
    ArquivoExpressoesEscritor::gravarReferencias(rep / "refExpressoes.db", referencias);
    if (d.ConsumeBool()) {
        const std::vector<std::int32_t> doMedico = g.ids(d.ConsumeIntegralInRange<int>(0, 4), tabelaExpressoes.maiorId);
        std::vector<RegistroExpressao> usuario;
        for (std::int32_t id : doMedico) usuario.push_back({id, g.texto(), g.texto(), 1});
        std::vector<RegistroReferenciaExpressao> ligacoes;
        for (int i = d.ConsumeIntegralInRange<int>(0, 6); i > 0; --i) ligacoes.push_back({g.um(doMedico), g.um(sintomas)});
        ArquivoExpressoesEscritor::gravarArquivosUsuario(rep / "expressoes_usuario.db",
                                                         rep / "refExpressoes_usuario.db", usuario, ligacoes);
    }
    return true;
}

BSintoma* paiPorVarredura(const BRepertorio& r, const BSintoma& s) {
    if (s.numeroNiveis() == 0) return nullptr;
    for (const auto& c : r.getSintomas())
        if (s.ehFilhoDe(c.get())) return c.get();
    return nullptr;
}

std::vector<BSintoma*> filhosPorVarredura(const BRepertorio& r, const BSintoma& s) {
    std::vector<BSintoma*> filhos;
    for (const auto& c : r.getSintomas())
        if (c->ehFilhoDe(&s)) filhos.push_back(c.get());
    std::stable_sort(filhos.begin(), filhos.end(), BRepertorio::compararSintomas);
    return filhos;
}

// The doctor's synonyms of every line, as (symptom ID, text in lower case).
std::multiset<std::pair<int, std::string>> sinonimosDoMedico(const BRepertorio& r) {
    std::multiset<std::pair<int, std::string>> todos;
    std::list<const BExpressao*> lista;
    for (const auto& s : r.getSintomas()) {
        r.sinonimosUsuarioSintoma(lista, *s);
        for (const BExpressao* e : lista) {
            std::string texto = e->texto(r.getIdiomaPortugues());
            paraMinusculas(texto);
            todos.emplace(s->getId(), texto);
        }
    }
    return todos;
}

// True when a doctor's synonym has the ID of one of the repertory's expressions: the format
// cannot then tell which one a link names.
bool idsDeExpressoesSeCruzam(const BRepertorio& r) {
    for (const BExpressao& e : r.getExpressoes().getExpressoesUsuario())
        if (r.getExpressoes().getExpressoes().contemId(e.getId())) return true;
    return false;
}

void exercitar(Gerador& g, const fs::path& pasta, bool portugues) {
    FuzzedDataProvider& d = g.d();
    BArquivoSintomas base((pasta / "calvindo").string());
    BInterfaceSintomas interface;
    try {
        interface.inicializar("Calvindo", portugues);
    } catch (const BExcecao&) {
        return;  // refused: a cycle, a reference to an absent ID...
    }
    if (!interface.temRepertorioAtivo()) return;
    BRepertorio& r = interface.repertorioAtivo();

    // Every line: parent and children against a walk, see-also, themes, grades, mini page.
    for (const auto& s : r.getSintomas()) {
        VERIFICAR(r.sintomaPai(s.get()) == paiPorVarredura(r, *s));
        VERIFICAR(r.sintomasFilhos(s.get()) == filhosPorVarredura(r, *s));
        try {
            r.sintomasConsultarTambem(*s);
        } catch (const BExcecao&) {
        }
        std::vector<int> temas;
        r.temasSintoma(temas, *s);
        for (int id : temas) BArvoreTemas::textoCaminho(r.encontrarTema(id), true);
        try {
            const std::vector<BGrau> graus = interface.grausSintoma(*s);
            BPaginaMateriaMedica::gravar(graus, d.ConsumeIntegralInRange<int>(0, 2000),
                                         (pasta / "html" / "mmedica.html").string());
        } catch (const BExcecao&) {
        }
        r.textoSintoma(s.get());
    }

    // An analysis of some lines with the plain filter only: totals are the saturated sums.
    std::vector<const BSintoma*> escolhidos;
    for (const auto& s : r.getSintomas())
        if (d.ConsumeBool() && escolhidos.size() < 8) escolhidos.push_back(s.get());
    try {
        BRepertorizacao& rep = interface.obterRepertorizacao();
        rep.definirSintomas(escolhidos);
        rep.ordenarPorGraus();
        rep.analisar();
        for (int i = 0; i < rep.numeroResultados(); ++i) {
            const BItemAnalise* item = rep.resultado(i);
            std::int64_t soma = 0;
            for (int k = 0; k < rep.numeroSintomas(); ++k) soma += item->grau(k);
            VERIFICAR(soma != 0);
            VERIFICAR(item->getTotal() == static_cast<int>(std::clamp<std::int64_t>(soma, kMenor, kMaior)));
            if (i > 0) VERIFICAR(rep.resultado(i - 1)->getTotal() >= item->getTotal());
        }
        // The same with marks and weights from the input, and the results page.
        auto& controlador = rep.getControlador();
        controlador.getFiltroCombinado().setAtivo(d.ConsumeBool());
        controlador.getFiltroPonderado().setAtivo(d.ConsumeBool());
        for (int k = 0; k < rep.numeroSintomas(); ++k) {
            controlador.getFiltroCombinado().setMarcado(k, d.ConsumeBool());
            controlador.getFiltroPonderado().setPeso(k, d.ConsumeFloatingPoint<double>());
        }
        rep.aplicarFiltros();
        rep.ordenarPorNumeroSintomas();
        BPaginaAnalise::gravar(rep, BPaginaAnalise::kPorNumeroSintomas, std::nullopt,
                               BPaginaAnalise::caminho(pasta.string()));
        BGraficoAnalise::barras(rep, BPaginaAnalise::kPorNumeroSintomas, std::nullopt);
    } catch (const BExcecao&) {
    }

    // A word search.
    try {
        std::list<const BSintoma*> achados;
        BBuscaSintomas busca(&r);
        busca.setOperadores(d.ConsumeBool());  // prefixes and exclusions read, or not
        busca.buscar(achados, d.ConsumeRandomLengthString(40), d.ConsumeBool(), d.ConsumeBool());
    } catch (const BExcecao&) {
    }

    // A comparison of some remedies and its four pages.
    try {
        BMateriaMedicaComparada& comparacao = interface.obterMateriaMedicaComparada();
        comparacao.limpar();
        for (const auto& m : interface.obterMateriaMedica().getMedicamentos())
            if (!m->ehEquivalente() && d.ConsumeBool()) comparacao.adicionarMedicamento(m.get());
        comparacao.analisar();
        BRelatorioMateriaMedicaComparada relatorio;
        relatorio.setComparacao(&comparacao);
        for (const auto& c : r.getTiposSintomas()) relatorio.marcarCapitulo(c.get(), d.ConsumeBool());
        relatorio.gravarTodas((pasta / "html").string());
        for (const auto& m : interface.obterMateriaMedica().getMedicamentos()) {
            interface.obterMateriaMedica().lerRelacoes(*m);
            interface.obterMateriaMedica().lerAfinidades(*m);
            std::vector<int> temas;
            r.temasMedicamento(temas, *m);
            r.grausMedicamento(*m);
        }
    } catch (const BExcecao&) {
    }

    // The doctor's synonyms of one line replaced, then read back by a new load.
    if (r.getSintomas().numeroItens() == 0 || idsDeExpressoesSeCruzam(r)) return;
    const BSintoma& linha =
        *r.getSintomas().item(d.ConsumeIntegralInRange<int>(0, r.getSintomas().numeroItens() - 1));
    const int idLinha = linha.getId();
    std::vector<std::string> textos;
    for (int i = d.ConsumeIntegralInRange<int>(0, 3); i > 0; --i) textos.push_back(g.texto());
    auto outros = sinonimosDoMedico(r);
    std::erase_if(outros, [idLinha](const auto& par) { return par.first == idLinha; });
    try {
        r.substituirSinonimosUsuario(linha, textos);
    } catch (const BExcecao&) {
        return;  // refused: a file that could not be read, a text the format cannot hold
    }
    try {
        interface.ativarRepertorio("Calvindo", true);  // already active: nothing is reloaded
        r.carregar();
    } catch (const BExcecao&) {
        VERIFICAR(false);  // what was just saved must load
    }
    auto depois = sinonimosDoMedico(r);
    std::multiset<std::pair<int, std::string>> daLinha;
    for (auto it = depois.begin(); it != depois.end();) {
        if (it->first == idLinha) {
            daLinha.insert(*it);
            it = depois.erase(it);
        } else {
            ++it;
        }
    }
    VERIFICAR(depois == outros);
    for (std::string texto : BListaExpressoes::normalizarTextos(textos)) {
        paraMinusculas(texto);
        VERIFICAR(daLinha.count({idLinha, texto}) > 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    static const fs::path pasta = pastaDoProcesso();
    std::error_code erro;
    fs::remove_all(pasta, erro);
    FuzzedDataProvider d(dados, tamanho);
    Gerador g(d);
    bool portugues = false;
    try {
        escreverPrograma(g, pasta, portugues);
    } catch (const BExcecao&) {
        fs::remove_all(pasta, erro);
        return 0;  // a record the writers refuse
    }
    exercitar(g, pasta, portugues);
    fs::remove_all(pasta, erro);
    return 0;
}
