/*
 * Builds a read-only index of a repertory for symptom search. Each rubric and subrubric list
 * becomes one normalised text buffer with per-node offsets and trimmed bounds. Each symptom line
 * becomes a row of node positions, sorted by ID. While building, address-to-position maps turn the
 * lines' node pointers into positions, and counting then gives each node its lines. textoCompleto
 * rebuilds a line's normalised text from those positions, atual tells whether an index still fits
 * its repertory, and de serves indexes from a two-entry cache.
 */
#include "analysis/BIndiceBusca.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <utility>

#include "model/BRepertorio.h"
#include "model/Texto.h"

namespace {

using Tabela = std::array<char, 256>;

// removerAcentos followed by paraMinusculas, as one table of bytes.
const Tabela& tabelaNormal() {
    // Built once on first use; C++ makes this static initialisation thread-safe. Bytes are mapped
    // one by one, so the output is as long as the input.
    static const Tabela tabela = [] {
        Tabela t{};
        for (int c = 0; c < 256; ++c) t[c] = minuscula(maiusculaSemAcento(static_cast<char>(c)));
        return t;
    }();
    return tabela;
}

// Characters that the display form (nomeExibicao) hides at the start of a node text.
std::size_t corteExibicao(std::string_view texto) {
    std::size_t corte = 0;
    // The cut never passes the end: a one-byte text "&" gives min(2, 1) = 1.
    if (!texto.empty() && texto[0] == '&') corte = 2;
    else if (!texto.empty() && texto[0] == '{') corte = 3;
    return std::min(corte, texto.size());
}

// Node addresses to positions in their list (open addressing, linear probing).
class MapaNos {
public:
    explicit MapaNos(std::size_t quantidade) {
        // Capacity is the smallest power of two at least twice the count, and never below 16. The
        // table is therefore at most half full, and every probe reaches an empty slot. Example: 20
        // nodes give 64.
        std::size_t capacidade = 16;
        while (capacidade < quantidade * 2) capacidade *= 2;
        tabela_.assign(capacidade, Entrada{});
        // deslocamento_ ends as 64 minus log2 of the capacity, so the hash's top bits pick the
        // slot. For example, 64 slots give a shift of 58.
        for (std::size_t c = capacidade; c > 1; c >>= 1) --deslocamento_;
    }
    void inserir(const void* no, std::int32_t posicao) {
        std::size_t p = inicio(no);
        while (tabela_[p].no != nullptr && tabela_[p].no != no) p = (p + 1) & (tabela_.size() - 1);
        tabela_[p] = {no, posicao};
    }
    // The node's position, or -1 when it is not in the list.
    std::int32_t procurar(const void* no) const {
        // A null node is answered at once, since null marks an empty slot.
        if (no == nullptr) return -1;
        for (std::size_t p = inicio(no);; p = (p + 1) & (tabela_.size() - 1)) {
            if (tabela_[p].no == no) return tabela_[p].posicao;
            if (tabela_[p].no == nullptr) return -1;
        }
    }

private:
    struct Entrada {
        const void* no = nullptr;
        std::int32_t posicao = -1;
    };
    std::size_t inicio(const void* no) const {
        const auto h = (static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(no)) >> 4) * 0x9E3779B97F4A7C15ULL;
        return static_cast<std::size_t>(h >> deslocamento_);
    }
    std::vector<Entrada> tabela_;
    int deslocamento_ = 64;
};

// The last node met at one place of the lines and its position: neighbouring lines mostly share
// their rubric and first levels.
class UltimaPosicao {
public:
    explicit UltimaPosicao(const MapaNos& mapa) : mapa_(&mapa) {}
    // A lookup happens only when the node differs from the last one. The initial null already
    // holds -1, which is what MapaNos gives for null.
    std::int32_t procurar(const void* no) {
        if (no != no_) {
            no_ = no;
            posicao_ = mapa_->procurar(no);
        }
        return posicao_;
    }

private:
    const MapaNos* mapa_;
    const void* no_ = nullptr;
    std::int32_t posicao_ = -1;
};

// These are the sizes of the symptom list, the rubric list and each subrubric list. atual compares
// them to catch a list that grew or shrank.
std::vector<int> tamanhosListas(const BRepertorio& repertorio) {
    std::vector<int> tamanhos{repertorio.getSintomas().numeroItens(), repertorio.getRubricas().numeroItens()};
    for (int k = 0; k < repertorio.numeroNiveis() - 1; ++k) tamanhos.push_back(repertorio.subrubricas(k).numeroItens());
    return tamanhos;
}

}  // namespace

void BIndiceBusca::anexarNormalizado(std::string& saida, std::string_view texto) {
    const Tabela& tabela = tabelaNormal();
    const std::size_t antes = saida.size();
    // saida is grown once and written through a pointer; the bytes before antes are kept.
    saida.resize(antes + texto.size());
    char* destino = saida.data() + antes;
    for (char c : texto) *destino++ = tabela[static_cast<unsigned char>(c)];
}

BIndiceBusca::BIndiceBusca(const BRepertorio& repertorio)
    : repertorio_(&repertorio),
      geracao_(repertorio.geracao()),
      idiomaPortugues_(BNoSintoma::idiomaPortugues()),
      tamanhosListas_(tamanhosListas(repertorio)) {
    const std::size_t niveis = static_cast<std::size_t>(repertorio.numeroNiveis() - 1);
    niveis_.resize(niveis);

    // The node lists. Each node's position is noted by address, and so is the node with ID 1
    // (the last one, when there are more), which ends a line at its level.
    auto encher = [](Lista& lista, const auto& nos, MapaNos& mapa, const void*& fimDeLinha) {
        // The reservation holds each text plus the '\n' that ends it in textos_.
        std::size_t total = 0;
        for (const auto& no : nos) total += no->getTexto().size() + 1;
        lista.textos_.reserve(total);
        lista.inicios_.reserve(static_cast<std::size_t>(nos.numeroItens()) + 1);
        lista.nos_.reserve(static_cast<std::size_t>(nos.numeroItens()));
        for (const auto& no : nos) {
            const std::string& texto = no->getTexto();
            // inicios_ gets one more entry than there are nodes, so node i spans inicios_[i] up to
            // inicios_[i + 1], its '\n' included.
            lista.inicios_.push_back(static_cast<std::uint32_t>(lista.textos_.size()));
            anexarNormalizado(lista.textos_, texto);
            lista.textos_ += '\n';
            // inicio and fim bound the text without leading or trailing blanks and tabs. An
            // all-blank text gives inicio = fim = 0.
            std::size_t fim = texto.size();
            std::size_t inicio = 0;
            while (fim > 0 && (texto[fim - 1] == ' ' || texto[fim - 1] == '\t')) --fim;
            while (inicio < fim && (texto[inicio] == ' ' || texto[inicio] == '\t')) ++inicio;
            lista.nos_.push_back({no->getId(), static_cast<std::uint32_t>(texto.size()),
                                  static_cast<std::uint32_t>(inicio), static_cast<std::uint32_t>(fim),
                                  static_cast<std::uint32_t>(corteExibicao(texto))});
            // maiorTexto_ lets textoLongo skip a list that has no text over its limit.
            lista.maiorTexto_ = std::max(lista.maiorTexto_, texto.size());
            if (no->getId() == 1) fimDeLinha = no.get();
            mapa.inserir(no.get(), static_cast<std::int32_t>(lista.nos_.size() - 1));
        }
        lista.inicios_.push_back(static_cast<std::uint32_t>(lista.textos_.size()));
    };
    MapaNos mapaRubricas(static_cast<std::size_t>(repertorio.getRubricas().numeroItens()));
    // A rubric ends no line, so the end-of-line node found in that list is discarded.
    const void* semUso = nullptr;
    encher(rubricas_, repertorio.getRubricas(), mapaRubricas, semUso);
    std::vector<MapaNos> mapasNiveis;
    std::vector<const void*> finsDeLinha(niveis, nullptr);
    mapasNiveis.reserve(niveis);
    for (std::size_t k = 0; k < niveis; ++k) {
        const auto& nos = repertorio.subrubricas(static_cast<int>(k));
        mapasNiveis.emplace_back(static_cast<std::size_t>(nos.numeroItens()));
        encher(niveis_[k], nos, mapasNiveis[k], finsDeLinha[k]);
    }

    // The lines, ascending by ID (a stable sort keeps equal IDs in list order).
    std::vector<const BSintoma*> naLista;
    naLista.reserve(static_cast<std::size_t>(repertorio.getSintomas().numeroItens()));
    for (const auto& s : repertorio.getSintomas()) naLista.push_back(s.get());
    std::vector<std::pair<int, std::uint32_t>> ordem;
    ordem.reserve(naLista.size());
    // Each pair holds an ID and a list position. Example: IDs 5, 2, 5 in list order sort to
    // positions 1, 0, 2.
    for (std::size_t i = 0; i < naLista.size(); ++i) ordem.emplace_back(naLista[i]->getId(), static_cast<std::uint32_t>(i));
    std::stable_sort(ordem.begin(), ordem.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    const std::size_t n = ordem.size();
    sintomas_.reserve(n);
    idsLinhas_.reserve(n);
    posicoesLista_.reserve(n);
    rubricasLinhas_.reserve(n);
    // Each line pushes exactly niveis entries, so the entries of line p form a block right after
    // those of line p - 1.
    entradas_.reserve(n * niveis);
    niveisLinhas_.reserve(n);
    composicoes_.reserve(n);
    UltimaPosicao rubricaVista(mapaRubricas);
    std::vector<UltimaPosicao> vistas;
    for (const MapaNos& mapa : mapasNiveis) vistas.emplace_back(mapa);
    for (const auto& [id, posicao] : ordem) {
        const BSintoma* sintoma = naLista[posicao];
        sintomas_.push_back(sintoma);
        idsLinhas_.push_back(id);
        posicoesLista_.push_back(posicao);
        const BRubrica* rubrica = sintoma->getRubrica();
        // The position is -1 when the rubric is null or is not in the rubric list.
        const std::int32_t r = rubricaVista.procurar(rubrica);
        rubricasLinhas_.push_back(r);
        // An entry past the line's own length is -1, and so is an entry whose node is missing from
        // its level's list.
        const auto linha = sintoma->getSubrubricas();
        for (std::size_t k = 0; k < niveis; ++k)
            entradas_.push_back(k < linha.size() ? vistas[k].procurar(linha[k]) : -1);
        // The levels of the line (numeroNiveis): up to the first empty entry or end-of-line node.
        std::size_t niveisLinha = 0;
        // Levels past the number of lists have no end-of-line node noted, so there the node's own
        // ID is tested against 1.
        while (niveisLinha < linha.size() && linha[niveisLinha] != nullptr &&
               (niveisLinha < niveis ? linha[niveisLinha] != finsDeLinha[niveisLinha]
                                     : linha[niveisLinha]->getId() != 1))
            ++niveisLinha;
        niveisLinhas_.push_back(static_cast<std::uint32_t>(niveisLinha));
        Composicao composicao = Composicao::Nos;
        // Irregular means no rubric, or more levels than lists. Linha means the rubric or a used
        // level's node is missing from its list. Nos means neither is the case.
        if (rubrica == nullptr || niveisLinha > niveis) {
            composicao = Composicao::Irregular;
        } else {
            bool foraDasListas = r < 0;
            // This line's block is the last niveis entries just pushed.
            const std::int32_t* entradas = entradas_.data() + entradas_.size() - niveis;
            for (std::size_t k = 0; k < niveisLinha; ++k) foraDasListas |= entradas[k] < 0;
            if (foraDasListas) composicao = Composicao::Linha;
        }
        composicoes_.push_back(composicao);
    }

    // Each node's lines, in ID order.
    auto ligar = [n](Lista& lista, auto&& posicaoNaLinha) {
        lista.inicioLinhas_.assign(lista.nos_.size() + 1, 0);
        for (std::size_t p = 0; p < n; ++p)
            if (const std::int32_t j = posicaoNaLinha(p); j >= 0) ++lista.inicioLinhas_[static_cast<std::size_t>(j) + 1];
        for (std::size_t j = 1; j < lista.inicioLinhas_.size(); ++j) lista.inicioLinhas_[j] += lista.inicioLinhas_[j - 1];
        lista.linhas_.resize(lista.inicioLinhas_.back());
        std::vector<std::uint32_t> proxima(lista.inicioLinhas_.begin(), lista.inicioLinhas_.end() - 1);
        // Lines are placed in ascending p, which is ID order, so each node's run stays sorted.
        for (std::size_t p = 0; p < n; ++p)
            if (const std::int32_t j = posicaoNaLinha(p); j >= 0)
                lista.linhas_[proxima[static_cast<std::size_t>(j)]++] = static_cast<std::uint32_t>(p);
    };
    ligar(rubricas_, [this](std::size_t p) { return rubricasLinhas_[p]; });
    for (std::size_t k = 0; k < niveis; ++k) ligar(niveis_[k], [this, k](std::size_t p) { return entrada(p, k); });
}

void BIndiceBusca::textoCompleto(std::size_t p, std::string& saida) const {
    saida.clear();
    // The rubric position and the entries are cast to indices without a check; all of them are
    // non-negative only for lines marked Nos.
    saida += rubricas_.exibicao(static_cast<std::size_t>(rubricasLinhas_[p]));
    const std::uint32_t niveis = niveisLinhas_[p];
    // Only the line's own levels are added, each after one blank.
    for (std::size_t k = 0; k < niveis; ++k) {
        saida += ' ';
        saida += niveis_[k].exibicao(static_cast<std::size_t>(entrada(p, k)));
    }
}

bool BIndiceBusca::textoLongo(std::size_t limite, int& id, bool& rubrica) const {
    auto procurar = [limite, &id](const Lista& lista) {
        // The test uses the untrimmed length in bytes, and the first node over the limit gives its
        // ID. Example: with a limit of 999, a 1000-byte text is found.
        if (lista.maiorTexto_ <= limite) return false;
        for (const Lista::No& no : lista.nos_)
            if (no.tamanho > limite) {
                id = no.id;
                return true;
            }
        return false;
    };
    // rubrica tells which kind of list held the long text. When none is found, rubrica is false
    // and id is unchanged.
    rubrica = true;
    if (procurar(rubricas_)) return true;
    rubrica = false;
    return std::any_of(niveis_.begin(), niveis_.end(), procurar);
}

bool BIndiceBusca::atual(const BRepertorio& repertorio, bool idiomaPortugues) const {
    // List sizes are compared along with the generation, so a list whose size changed is caught
    // even when the generation has not moved.
    return repertorio_ == &repertorio && geracao_ == repertorio.geracao() && idiomaPortugues_ == idiomaPortugues &&
           tamanhosListas_ == tamanhosListas(repertorio);
}

std::shared_ptr<const BIndiceBusca> BIndiceBusca::de(const BRepertorio& repertorio) {
    // The last two built: a program shows one repertory at a time, and may switch back and forth
    // between two languages or two repertories. An entry of a repertory that is gone is never
    // taken for another: a new repertory moves the generation on.
    static std::mutex mutex;
    static std::array<std::shared_ptr<const BIndiceBusca>, 2> guardados;
    // Lookup and any build happen under the lock, so a concurrent caller waits and then finds the
    // new index.
    const std::lock_guard<std::mutex> trava(mutex);
    const bool idioma = BNoSintoma::idiomaPortugues();
    for (std::size_t i = 0; i < guardados.size(); ++i)
        if (guardados[i] && guardados[i]->atual(repertorio, idioma)) {
            // A hit moves its entry to the front; with two entries, a hit at position 1 swaps
            // them.
            std::rotate(guardados.begin(), guardados.begin() + static_cast<std::ptrdiff_t>(i),
                        guardados.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            return guardados[0];
        }
    auto novo = std::make_shared<const BIndiceBusca>(repertorio);
    // A miss shifts the entries back by one and drops the older one. A caller still holding it
    // keeps it alive through its shared_ptr.
    std::rotate(guardados.begin(), guardados.end() - 1, guardados.end());
    guardados[0] = novo;
    return novo;
}
