#include "analysis/BBuscaSintomas.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/BExcecao.h"
#include "model/BRepertorio.h"
#include "model/Mensagens.h"
#include "model/Texto.h"

// How the search stays fast on a large repertory. Every rubric and subrubric text is read once
// per search and compared with the query while it is normalised, byte by byte. The nodes whose
// text holds some word of the query are kept by address, with the query words that the display
// form of their text holds (worked out in a buffer of kTamanhoMaximo + 1 bytes); a symptom is a
// candidate when one of its nodes is such a node, so a symptom that is none costs a glance at its
// own entries. A candidate is then decided from the words its nodes hold, without composing its
// full text: the words of a line's full text are those of its texts, for every word without
// blanks or tabs (such a word can neither run across the blank between two texts nor touch the
// blanks trimmed from a text) and, for whole words, not empty. Any other word that is not found
// within one text sends the candidate to the full-text test.

namespace {

using Tabela = std::array<char, 256>;

// removerAcentos followed by paraMinusculas, as one table of bytes. Upper-casing first (as the
// rubric of a full text is) changes nothing in the result, so one table serves every text.
const Tabela& tabelaNormal() {
    static const Tabela tabela = [] {
        Tabela t{};
        for (int c = 0; c < 256; ++c) t[c] = minuscula(maiusculaSemAcento(static_cast<char>(c)));
        return t;
    }();
    return tabela;
}

// A text normalised into a buffer of the search's size; a longer text must be refused first.
class TextoNormal {
public:
    std::string_view normalizar(std::string_view texto) {
        const Tabela& tabela = tabelaNormal();
        const std::size_t n = std::min(texto.size(), buffer_.size());
        for (std::size_t i = 0; i < n; ++i) buffer_[i] = tabela[static_cast<unsigned char>(texto[i])];
        return {buffer_.data(), n};
    }

private:
    std::array<char, BBuscaSintomas::kTamanhoMaximo + 1> buffer_{};
};

// True when the text, once normalised, holds the normalised word as a plain substring. Each
// place is tried on its first two characters at once: single letters are too common a start.
bool contemNormalizado(std::string_view texto, std::string_view palavra) {
    if (palavra.size() > texto.size()) return false;
    if (palavra.empty()) return true;
    const Tabela& tabela = tabelaNormal();
    auto normal = [&tabela, texto](std::size_t i) { return tabela[static_cast<unsigned char>(texto[i])]; };
    if (palavra.size() == 1) {
        for (std::size_t i = 0; i < texto.size(); ++i)
            if (normal(i) == palavra[0]) return true;
        return false;
    }
    // The two characters at a place as one number, so that each place costs one comparison.
    auto par = [](char a, char b) {
        return static_cast<unsigned>(static_cast<unsigned char>(a)) << 8 | static_cast<unsigned char>(b);
    };
    const unsigned inicio = par(palavra[0], palavra[1]);
    const std::size_t ultima = texto.size() - palavra.size();
    unsigned janela = par(0, normal(0));
    for (std::size_t i = 0; i <= ultima; ++i) {
        janela = (janela << 8 | static_cast<unsigned char>(normal(i + 1))) & 0xFFFF;
        if (janela == inicio) {
            std::size_t j = 2;
            while (j < palavra.size() && normal(i + j) == palavra[j]) ++j;
            if (j == palavra.size()) return true;
        }
    }
    return false;
}

void anexarNormalizado(std::string& saida, std::string_view texto) {
    const Tabela& tabela = tabelaNormal();
    for (char c : texto) saida += tabela[static_cast<unsigned char>(c)];
}

// Characters that the display form (nomeExibicao) hides at the start of a node text.
std::size_t corteExibicao(std::string_view texto) {
    std::size_t corte = 0;
    if (!texto.empty() && texto[0] == '&') corte = 2;
    else if (!texto.empty() && texto[0] == '{') corte = 3;
    return std::min(corte, texto.size());
}

// The text without blanks and tabs at either end (aparar).
std::string_view aparado(std::string_view texto) {
    std::size_t inicio = 0;
    std::size_t fim = texto.size();
    while (fim > 0 && (texto[fim - 1] == ' ' || texto[fim - 1] == '\t')) --fim;
    while (inicio < fim && (texto[inicio] == ' ' || texto[inicio] == '\t')) ++inicio;
    return texto.substr(inicio, fim - inicio);
}

void recusarSeLongo(std::size_t tamanho, std::string_view tipo, int id) {
    if (tamanho > BBuscaSintomas::kTamanhoMaximo)
        throw BExcecaoValorInvalido(
            mensagem(msg::kTextoLongoDemaisPesquisa, tipo, id, static_cast<int>(BBuscaSintomas::kTamanhoMaximo)));
}

// The words of a query that todasPalavras (todas) or the algumaPalavra forms test, in order:
// blanks cut words; a double quote opens a phrase that runs to the next one or to the end and
// drops what stood right before it; a blank after a closing quote is skipped. The last word (or
// a phrase left open) is tested by the "all" forms only when it is not empty; a phrase closed at
// the very end is always tested. The "all" forms pass when every word passes, the "some" forms
// when one does.
std::vector<std::string> palavrasTestadas(std::string_view consulta, bool todas) {
    std::vector<std::string> palavras;
    const std::size_t n = consulta.size();
    std::size_t i = 0;
    while (true) {
        std::string palavra;
        bool frase = false;
        while (i < n && consulta[i] != ' ') {
            if (consulta[i] == '"') {
                palavra.clear();
                frase = true;
                ++i;
                while (i < n && consulta[i] != '"') palavra += consulta[i++];
                break;
            }
            palavra += consulta[i++];
        }
        if (i >= n) {  // the last word, or a phrase left open
            if (!(todas && palavra.empty())) palavras.push_back(std::move(palavra));
            return palavras;
        }
        palavras.push_back(std::move(palavra));
        ++i;  // the blank, or the closing quote
        if (frase && i < n && consulta[i] == ' ') ++i;
        if (frase && i >= n) return palavras;  // a phrase closed at the very end
    }
}

// The query as the search uses it.
struct Consulta {
    std::string texto;                  // trimmed, without accents, lower case
    std::vector<std::string> algumas;   // the words algumaPalavra tests (the pre-selection)
    std::vector<std::string> testadas;  // the words of the candidate test (at most 64 are used)
    bool exatas = false;                // the candidate test takes whole words
    bool emBits = false;                // at most 64 tested words: the texts' words are kept as bits
    std::uint64_t todas = 0;            // one bit per tested word
    bool palavrasDecidem = false;       // the words found in the texts decide a candidate alone

    Consulta(std::string_view consulta, bool todasPalavras, bool palavrasExatas) : exatas(palavrasExatas) {
        anexarNormalizado(texto, aparado(consulta));
        algumas = palavrasTestadas(texto, false);
        testadas = palavrasTestadas(texto, todasPalavras);
        emBits = testadas.size() <= 64;
        todas = testadas.size() >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << testadas.size()) - 1;
        palavrasDecidem = emBits &&
                          std::all_of(testadas.begin(), testadas.end(), [palavrasExatas](const std::string& p) {
                              return p.find_first_of(" \t") == std::string::npos && !(palavrasExatas && p.empty());
                          });
    }

    // Bit i set when the text holds tested word i (as a whole word in the exact forms).
    std::uint64_t palavrasEm(std::string_view texto) const {
        std::uint64_t bits = 0;
        for (std::size_t i = 0; emBits && i < testadas.size(); ++i) {
            const bool tem = exatas ? contemPalavra(texto, testadas[i]) : texto.find(testadas[i]) != std::string_view::npos;
            if (tem) bits |= std::uint64_t{1} << i;
        }
        return bits;
    }
};

// The nodes of a list whose text holds some word of the query, by address (open addressing,
// linear probing), each with the tested words that the display form of its text holds. A bit
// filter small enough to stay in the processor's cache turns most other addresses away at once.
class NosMarcados {
public:
    NosMarcados() : filtro_(kPalavrasFiltro, 0) {}

    void inserir(const void* no, std::uint64_t palavras) {
        if ((quantidade_ + 1) * 2 > tabela_.size()) crescer();
        const std::uint64_t h = espalhar(no);
        filtro_[(h >> 48) >> 6] |= std::uint64_t{1} << ((h >> 48) & 63);
        std::size_t p = static_cast<std::size_t>(h >> deslocamento_);
        while (tabela_[p].no != nullptr && tabela_[p].no != no) p = (p + 1) & (tabela_.size() - 1);
        if (tabela_[p].no == nullptr) ++quantidade_;
        tabela_[p] = {no, palavras};
    }
    // False when the node is surely not marked (true says only "maybe").
    bool talvez(const void* no) const { return talvez(filtro_.data(), no); }
    // The same with the bit filter given by filtro().
    static bool talvez(const std::uint64_t* filtro, const void* no) {
        const std::uint64_t h = espalhar(no) >> 48;
        return (filtro[h >> 6] >> (h & 63)) & 1;
    }
    const std::uint64_t* filtro() const { return filtro_.data(); }
    // The entry of the node, or null when it is not marked.
    const std::uint64_t* procurar(const void* no) const {
        if (quantidade_ == 0 || no == nullptr || !talvez(no)) return nullptr;
        const std::uint64_t h = espalhar(no);
        for (std::size_t p = static_cast<std::size_t>(h >> deslocamento_);; p = (p + 1) & (tabela_.size() - 1)) {
            if (tabela_[p].no == no) return &tabela_[p].palavras;
            if (tabela_[p].no == nullptr) return nullptr;
        }
    }
    bool vazio() const { return quantidade_ == 0; }

private:
    struct Entrada {
        const void* no = nullptr;
        std::uint64_t palavras = 0;
    };
    static constexpr std::size_t kPalavrasFiltro = (std::size_t{1} << 16) / 64;  // 65,536 bits

    static std::uint64_t espalhar(const void* no) {
        return (static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(no)) >> 4) * 0x9E3779B97F4A7C15ULL;
    }
    void crescer() {
        std::vector<Entrada> antiga = std::move(tabela_);
        const std::size_t capacidade = std::max<std::size_t>(16, antiga.size() * 2);
        tabela_.assign(capacidade, Entrada{});
        deslocamento_ = 64;
        for (std::size_t c = capacidade; c > 1; c >>= 1) --deslocamento_;
        quantidade_ = 0;
        for (const Entrada& e : antiga)
            if (e.no != nullptr) inserir(e.no, e.palavras);
    }

    std::vector<Entrada> tabela_;
    std::vector<std::uint64_t> filtro_;
    std::size_t quantidade_ = 0;
    int deslocamento_ = 64;
};

// The pre-selection over one list (the rubrics, or the subrubrics of one level).
class ListaMarcada {
public:
    template <typename No>
    ListaMarcada(const BListaComID<No>& nos, const Consulta& consulta, std::string_view tipo, TextoNormal& normal) {
        for (const auto& no : nos) {
            const std::string& texto = no->getTexto();
            recusarSeLongo(texto.size(), tipo, no->getId());
            maiorTexto_ = std::max(maiorTexto_, texto.size());
            if (no->getId() == 1) fimDeLinha_ = no.get();
            // Blanks and tabs are the same before and after normalising: trimming goes first.
            const std::string_view aparada = aparado(texto);
            const bool alguma = std::any_of(consulta.algumas.begin(), consulta.algumas.end(),
                                            [aparada](const std::string& p) { return contemNormalizado(aparada, p); });
            if (alguma)
                marcados_.inserir(no.get(), consulta.palavrasEm(normal.normalizar(texto).substr(corteExibicao(texto))));
        }
    }

    const NosMarcados& marcados() const { return marcados_; }
    // The size of the longest text of the list (its display form is no longer).
    std::size_t maiorTexto() const { return maiorTexto_; }
    // The node with ID 1, which ends a line at its level; null when the list has none.
    const void* fimDeLinha() const { return fimDeLinha_; }

private:
    NosMarcados marcados_;
    std::size_t maiorTexto_ = 0;
    const void* fimDeLinha_ = nullptr;
};

// The answer for the node met last at one place of the lines (the rubric, or one level):
// neighbouring lines mostly share their rubric and first levels, so most need no look-up.
class UltimoNo {
public:
    explicit UltimoNo(const NosMarcados& marcados) : marcados_(&marcados) {}
    // The tested words held by the node's display form when the node is marked; null otherwise.
    const std::uint64_t* procurar(const void* no) {
        if (no != no_) {
            no_ = no;
            palavras_ = marcados_->procurar(no);
        }
        return palavras_;
    }

private:
    const NosMarcados* marcados_;
    const void* no_ = nullptr;
    const std::uint64_t* palavras_ = nullptr;
};

}  // namespace

void BBuscaSintomas::textoCompletoNormalizado(const BSintoma& sintoma, std::string& saida) {
    saida.clear();
    if (const BRubrica* rubrica = sintoma.getRubrica()) anexarNormalizado(saida, nomeExibicao(rubrica->getTexto()));
    const int niveis = sintoma.numeroNiveis();
    for (int i = 0; i < niveis; ++i) {
        saida += ' ';
        anexarNormalizado(saida, nomeExibicao(sintoma.subrubrica(i)->getTexto()));
    }
}

void BBuscaSintomas::buscar(std::list<const BSintoma*>& resultado, std::string_view texto, bool todasPalavras,
                            bool palavrasExatas) const {
    if (repertorio_ == nullptr) return;
    if (texto.size() > kTamanhoMaximo)
        throw BExcecaoValorInvalido(mensagem(msg::kConsultaLongaDemais, static_cast<int>(kTamanhoMaximo)));
    const Consulta consulta(texto, todasPalavras, palavrasExatas);

    // Pre-selection: the rubrics, and the subrubrics of each level, holding some word of the query.
    TextoNormal normal;
    const ListaMarcada rubricas(repertorio_->getRubricas(), consulta, msg::kRubrica, normal);
    const std::size_t niveis = static_cast<std::size_t>(repertorio_->numeroNiveis() - 1);
    std::vector<ListaMarcada> subrubricas;
    subrubricas.reserve(niveis);
    std::vector<std::size_t> niveisMarcados;  // the levels where some subrubric holds a word
    for (std::size_t k = 0; k < niveis; ++k) {
        subrubricas.emplace_back(repertorio_->subrubricas(static_cast<int>(k)), consulta, msg::kSubrubrica, normal);
        if (!subrubricas.back().marcados().vazio()) niveisMarcados.push_back(k);
    }

    // The test of a candidate's full text.
    bool (*teste)(std::string_view, std::string_view) = nullptr;
    if (todasPalavras) teste = palavrasExatas ? todasPalavrasExatas : ::todasPalavras;
    else if (palavrasExatas) teste = algumaPalavraExata;
    auto bastam = [&](std::uint64_t palavras) { return todasPalavras ? palavras == consulta.todas : palavras != 0; };
    // No full text can be longer than the longest texts of every level together; only when that
    // is over the limit must each candidate's full text be measured.
    std::size_t maiorLinha = rubricas.maiorTexto();
    for (const ListaMarcada& nivel : subrubricas) maiorLinha += 1 + nivel.maiorTexto();
    const bool medirLinhas = maiorLinha > kTamanhoMaximo;

    std::vector<std::pair<std::size_t, const std::uint64_t*>> filtrosNiveis;  // of the marked levels
    for (const std::size_t k : niveisMarcados) filtrosNiveis.emplace_back(k, subrubricas[k].marcados().filtro());

    UltimoNo rubricaVista(rubricas.marcados());
    std::vector<UltimoNo> vistos;
    for (const ListaMarcada& nivel : subrubricas) vistos.emplace_back(nivel.marcados());

    std::vector<const BSintoma*> achados;
    std::string completo;
    for (const auto& sintoma : repertorio_->getSintomas()) {
        const BRubrica* rubrica = sintoma->getRubrica();
        const std::vector<const BSubrubrica*>& entradas = sintoma->getSubrubricas();
        const std::uint64_t* palavrasRubrica = rubricaVista.procurar(rubrica);
        bool candidato = palavrasRubrica != nullptr;
        if (!candidato) {
            // First the bit filters of the marked levels, without a branch per level: most lines
            // are turned away here; only a hint is then looked up for certain.
            bool talvez = false;
            const std::size_t n = entradas.size();
            for (const auto& [k, filtro] : filtrosNiveis) {
                const void* no = k < n ? entradas[k] : nullptr;
                talvez |= no != nullptr && NosMarcados::talvez(filtro, no);
            }
            for (std::size_t j = 0; talvez && j < niveisMarcados.size() && !candidato; ++j) {
                const std::size_t k = niveisMarcados[j];
                candidato = k < n && vistos[k].procurar(entradas[k]) != nullptr;
            }
            if (!candidato) continue;
        }
        if (teste != nullptr) {
            // The levels of the line (numeroNiveis): up to the first empty entry or end-of-line node.
            std::size_t niveisLinha = 0;
            while (niveisLinha < entradas.size() && entradas[niveisLinha] != nullptr &&
                   (niveisLinha < niveis ? entradas[niveisLinha] != subrubricas[niveisLinha].fimDeLinha()
                                         : entradas[niveisLinha]->getId() != 1))
                ++niveisLinha;
            bool passa = false;
            if (rubrica == nullptr || niveisLinha > niveis || medirLinhas || !consulta.emBits) {
                // Lines that loading never makes, repertories with very long texts, huge queries.
                textoCompletoNormalizado(*sintoma, completo);
                recusarSeLongo(completo.size(), msg::kSintoma, sintoma->getId());
                passa = teste(completo, consulta.texto);
            } else {
                std::uint64_t palavras = palavrasRubrica ? *palavrasRubrica : 0;
                for (std::size_t i = 0; i < niveisLinha && !bastam(palavras); ++i)
                    if (const std::uint64_t* p = vistos[i].procurar(entradas[i])) palavras |= *p;
                passa = bastam(palavras);
                if (!passa && !consulta.palavrasDecidem) {
                    textoCompletoNormalizado(*sintoma, completo);
                    passa = teste(completo, consulta.texto);
                }
            }
            if (!passa) continue;
        }
        achados.push_back(sintoma.get());
    }

    // The list is walked in its order, which is mostly ID order already.
    auto porId = [](const BSintoma* a, const BSintoma* b) { return a->getId() < b->getId(); };
    if (!std::is_sorted(achados.begin(), achados.end(), porId)) std::stable_sort(achados.begin(), achados.end(), porId);
    achados.erase(std::unique(achados.begin(), achados.end(),
                              [](const BSintoma* a, const BSintoma* b) { return a->getId() == b->getId(); }),
                  achados.end());
    resultado.assign(achados.begin(), achados.end());  // reuses the list's own entries
}
