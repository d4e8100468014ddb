#include "analysis/BMateriaMedicaComparada.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>
#include <numeric>

#include "analysis/TextoCompleto.h"
#include "model/BBaseDadosSintomas.h"
#include "model/BExcecao.h"
#include "model/BMedicamento.h"
#include "model/BRepertorio.h"
#include "model/BSintoma.h"
#include "model/Mensagens.h"
#include "model/Texto.h"
#include "model/formato/PaginasGrandes.h"

namespace {

// Symptom IDs up to this find their row in a table by ID; others (and a second symptom with the
// same ID) through a hash map.
constexpr int kMaiorIdNaTabela = 1 << 22;

std::string textoCapitulo(const BSintoma* sintoma) {
    const BTipoSintoma* capitulo = sintoma != nullptr ? sintoma->tipoSintoma() : nullptr;
    return capitulo != nullptr ? nomeExibicao(capitulo->getTexto()) : std::string();
}

std::string textoCompleto(const BSintoma* sintoma) {
    return sintoma != nullptr ? sintoma->textoCompleto(", ") : std::string();
}

bool mesmoPar(const BMedicamento* x, const BMedicamento* y, const BMedicamento* a, const BMedicamento* b) {
    if (x == nullptr || y == nullptr) return false;
    const int ix = x->idRaiz(), iy = y->idRaiz(), ia = a->idRaiz(), ib = b->idRaiz();
    return (ix == ia && iy == ib) || (ix == ib && iy == ia);
}

template <typename T>
void liberar(T& v) {
    T().swap(v);
}

// One grade as BRepertorio::grausMedicamento sorts them, with the line's level count worked out
// once instead of at every comparison.
struct GrauLido {
    const BSintoma* sintoma;
    int valor;
    int niveis;
};

const BNoSintoma* noDoPasso(const BSintoma& s, int passo) {
    if (passo == 0) return s.getRubrica();
    return s.getSubrubricas()[static_cast<std::size_t>(passo - 1)];
}

// BRepertorio's line order: node by node from the rubric, by the text of the first node whose ID
// differs; a line and a line that continues it compare equal. It is not a strict weak order, so
// the stable sort must see exactly the answers that order gives.
bool linhaAntes(const GrauLido& a, const GrauLido& b) {
    for (int passo = 0;; ++passo) {
        const BNoSintoma* noA = noDoPasso(*a.sintoma, passo);
        const BNoSintoma* noB = noDoPasso(*b.sintoma, passo);
        const int idA = noA != nullptr ? noA->getId() : 0;
        const int idB = noB != nullptr ? noB->getId() : 0;
        if (idA != idB) {
            const std::string_view textoA = noA != nullptr ? std::string_view(noA->getTexto()) : std::string_view();
            const std::string_view textoB = noB != nullptr ? std::string_view(noB->getTexto()) : std::string_view();
            return compararSemAcento(textoA, textoB) < 0;
        }
        if (passo >= a.niveis || passo >= b.niveis) return false;
    }
}

// How compararSemAcento weighs each byte.
struct Pesos {
    unsigned char peso[256];
    Pesos() {
        for (int c = 0; c < 256; ++c)
            peso[c] = static_cast<unsigned char>(maiusculaSemAcento(static_cast<char>(static_cast<unsigned char>(c))));
    }
};

const unsigned char* pesos() {
    static const Pesos p;
    return p.peso;
}

// compararSemAcento(a, b), with the weights from a table and runs of equal bytes skipped eight
// at a time (texts of one rubric share long beginnings).
int compararTextos(std::string_view a, std::string_view b) {
    const unsigned char* peso = pesos();
    const auto* x = reinterpret_cast<const unsigned char*>(a.data());
    const auto* y = reinterpret_cast<const unsigned char*>(b.data());
    const std::size_t n = std::min(a.size(), b.size());
    std::size_t i = 0;
    while (i < n) {
        if (i + 8 <= n) {
            std::uint64_t u, v;
            std::memcpy(&u, x + i, 8);
            std::memcpy(&v, y + i, 8);
            if (u == v) {
                i += 8;
                continue;
            }
            const std::uint64_t diferenca = u ^ v;
            i += static_cast<std::size_t>(std::endian::native == std::endian::little ? std::countr_zero(diferenca)
                                                                                      : std::countl_zero(diferenca)) / 8;
        } else if (x[i] == y[i]) {
            ++i;
            continue;
        }
        const unsigned char px = peso[x[i]], py = peso[y[i]];
        if (px != py) return static_cast<signed char>(px) - static_cast<signed char>(py);
        ++i;
    }
    const int px = n < a.size() ? peso[x[n]] : 0;
    const int py = n < b.size() ? peso[y[n]] : 0;
    return px - py;
}

// The first 8 bytes of a text as compararSemAcento weighs them (top bit flipped, so that unsigned
// order is its signed order; zeros past the end), big-endian. Texts without NUL bytes whose keys
// differ compare as their keys.
std::uint64_t prefixo(std::string_view texto) {
    const unsigned char* peso = pesos();
    std::uint64_t chave = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        const unsigned char b = i < texto.size() ? static_cast<unsigned char>(peso[static_cast<unsigned char>(texto[i])] ^ 0x80u) : 0;
        chave = (chave << 8) | b;
    }
    return chave;
}

}  // namespace

// What the row sort compares, worked out once per row.
struct BMateriaMedicaComparada::Chave {
    std::uint64_t prefixo;  // the first bytes of the full text, as compararSemAcento weighs them
    int linha;
    int contagem;
    int capitulo;  // the chapter's rank by text, or its index among the rows' chapters
};

void BMateriaMedicaComparada::Coluna::definir(std::size_t l, int v) {
    if (!largos && (v < -127 || v > 127)) {
        // A grade that does not fit in a byte: the column goes over to ints.
        valores.resize(curtos.size());
        presente.resize(curtos.size());
        for (std::size_t k = 0; k < curtos.size(); ++k) {
            presente[k] = curtos[k] != kSemGrau;
            valores[k] = presente[k] ? curtos[k] : 0;
        }
        liberar(curtos);
        largos = true;
    }
    if (largos) {
        valores[l] = v;
        presente[l] = 1;
    } else {
        curtos[l] = static_cast<std::int8_t>(v);
    }
}

void BMateriaMedicaComparada::Coluna::acrescentar() {
    if (largos) {
        valores.push_back(0);
        presente.push_back(0);
    } else {
        curtos.push_back(kSemGrau);
    }
}

void BMateriaMedicaComparada::Coluna::reservar(std::size_t n) {
    if (largos) {
        valores.reserve(n);
        presente.reserve(n);
    } else {
        curtos.reserve(n);
    }
}

void BMateriaMedicaComparada::limpar() {
    medicamentos_.clear();
    relacoes_.clear();
    afinidades_.clear();
    liberarLinhas();
}

void BMateriaMedicaComparada::liberarLinhas() {
    liberar(colunas_);
    liberar(colunaDe_);
    liberar(sintomas_);
    liberar(capituloDaLinha_);
    liberar(capitulos_);
    liberar(indiceCapitulo_);
    liberar(contagem_);
    liberar(ordem_);
    liberar(linhaPorId_);
    liberar(linhaOutros_);
    liberar(textos_);
    liberar(inicioTexto_);
    liberar(passes_);
    linhasAntesDosPasses_ = 0;
}

void BMateriaMedicaComparada::adicionarMedicamento(const BMedicamento* medicamento) {
    medicamentos_.push_back(medicamento);
    colunaDe_.push_back(coluna(medicamento));
}

int BMateriaMedicaComparada::coluna(const BMedicamento* medicamento) {
    for (std::size_t c = 0; c < colunas_.size(); ++c)
        if (colunas_[c].medicamento == medicamento) return static_cast<int>(c);
    Coluna& nova = colunas_.emplace_back();
    nova.medicamento = medicamento;
    nova.reservar(sintomas_.capacity());
    nova.curtos.assign(sintomas_.size(), Coluna::kSemGrau);
    return static_cast<int>(colunas_.size()) - 1;
}

void BMateriaMedicaComparada::reservarLinhas(std::size_t n) {
    // Room reserved and never written costs address space, not memory; growing by copies would
    // leave the old copies behind in the heap.
    sintomas_.reserve(n);
    contagem_.reserve(n);
    ordem_.reserve(n);
    for (Coluna& c : colunas_) c.reservar(n);
}

void BMateriaMedicaComparada::analisar() {
    BBaseDadosSintomas& base = BBaseDadosSintomas::atual();
    afinidades_.clear();
    for (const BMedicamento* m : medicamentos_) {
        std::list<BDrugAffinities> lidas;
        base.lerAfinidades(lidas, *m);
        afinidades_.splice(afinidades_.end(), lidas);
    }
    relacoes_.clear();
    for (const BMedicamento* m : medicamentos_) {
        std::list<BRelationship> lidas;
        base.lerRelacoes(*m, lidas);
        relacoes_.splice(relacoes_.end(), lidas);
    }
    const BRepertorio* repertorio = getRepertorio();
    if (repertorio == nullptr) throw BExcecaoViolacaoAcesso(textoMensagem(msg::kNenhumRepertorioAtivo));
    const auto& lista = repertorio->getSintomas();
    // The rows are at most the repertory's lines (and those already there).
    reservarLinhas(sintomas_.size() + idx(lista.numeroItens()));
    if (lista.maiorId() < kMaiorIdNaTabela && linhaPorId_.size() <= idx(lista.maiorId()))
        linhaPorId_.resize(idx(lista.maiorId()) + 1, -1);
    const int total = numeroMedicamentos();
    int feitos = 0;
    std::vector<BGrau> graus;
    for (const BMedicamento* m : medicamentos_) {
        // In the order read: the order grausMedicamento would give decides only between rows
        // that the row order finds equal, and ordenar works it out for those alone.
        base.lerGrausMedicamento(graus, *m, lista);
        mesclar(m, graus, false);
        if (progresso_) progresso_(++feitos, total);
    }
    liberar(graus);
    ordenar();
}

void BMateriaMedicaComparada::mesclarGraus(const BMedicamento* medicamento, const std::vector<BGrau>& graus) {
    mesclar(medicamento, graus, true);
}

int BMateriaMedicaComparada::linhaDoSintoma(const BSintoma* sintoma) const {
    const int id = sintoma->getId();
    if (id >= 0 && idx(id) < linhaPorId_.size()) {
        const int linha = linhaPorId_[idx(id)];
        if (linha < 0) return -1;  // a symptom whose slot was free never went to the map
        if (sintomas_[idx(linha)] == sintoma) return linha;
    }
    const auto it = linhaOutros_.find(sintoma);
    return it == linhaOutros_.end() ? -1 : it->second;
}

void BMateriaMedicaComparada::anteciparLinhaDoSintoma(const BSintoma& sintoma) const {
    const int id = sintoma.getId();
    if (id < 0 || idx(id) >= linhaPorId_.size()) return;
    __builtin_prefetch(&linhaPorId_[idx(id)]);
}

int BMateriaMedicaComparada::novaLinha(const BSintoma* sintoma) {
    const int linha = numeroItens();
    sintomas_.push_back(sintoma);
    contagem_.push_back(0);
    ordem_.push_back(linha);
    for (Coluna& c : colunas_) c.acrescentar();
    const int id = sintoma->getId();
    if (id >= 0 && id < kMaiorIdNaTabela) {
        if (linhaPorId_.size() <= idx(id)) linhaPorId_.resize(std::max(idx(id) + 1, 2 * linhaPorId_.size()), -1);
        if (linhaPorId_[idx(id)] < 0) {
            linhaPorId_[idx(id)] = linha;
            return linha;
        }
    }
    linhaOutros_.emplace(sintoma, linha);
    return linha;
}

void BMateriaMedicaComparada::mesclar(const BMedicamento* medicamento, const std::vector<BGrau>& graus,
                                      bool ordemDada) {
    const std::size_t c = idx(coluna(medicamento));
    if (passes_.empty()) linhasAntesDosPasses_ = numeroItens();
    passes_.push_back({medicamento, ordemDada, numeroItens()});
    Coluna& col = colunas_[c];
    // A symptom read twice for the remedy keeps the grade merged last: the one given last, or in
    // grausMedicamento's order (higher grades first) the lowest. Telling a second grade of this
    // merge from one of an earlier merge of the same remedy takes a mark per row, needed only
    // when the column has been through a merge before.
    std::vector<bool> tocada;
    const bool marcar = !ordemDada && col.usada;
    for (std::size_t j = 0; j < graus.size(); ++j) {
        // The symptoms ahead and their rows' places are brought into the cache in steps.
        if (j + 16 < graus.size()) __builtin_prefetch(&graus[j + 16].getSintoma());
        if (j + 8 < graus.size()) anteciparLinhaDoSintoma(graus[j + 8].getSintoma());
        const BGrau& g = graus[j];
        const BSintoma* sintoma = &g.getSintoma();
        int linha = linhaDoSintoma(sintoma);
        if (linha < 0) linha = novaLinha(sintoma);
        const std::size_t l = idx(linha);
        const int valor = g.getValor();
        if (!col.tem(l)) {
            ++contagem_[l];
            col.definir(l, valor);
        } else if (ordemDada || (marcar && (l >= tocada.size() || !tocada[l]))) {
            col.definir(l, valor);
        } else {
            col.definir(l, std::min(col.valor(l), valor));
        }
        if (marcar) {
            if (tocada.size() <= l) tocada.resize(std::max(l + 1, sintomas_.size()), false);
            tocada[l] = true;
        }
    }
    col.usada = true;
}

std::vector<int> BMateriaMedicaComparada::posicoesDoPasse(int p) const {
    const Passe& passe = passes_[idx(p)];
    const int primeira = passe.primeiraLinha;
    const int depois = idx(p) + 1 < passes_.size() ? passes_[idx(p) + 1].primeiraLinha : numeroItens();
    std::vector<int> posicoes(idx(depois - primeira), -1);
    std::vector<BGrau> graus;
    BBaseDadosSintomas::atual().lerGrausMedicamento(graus, *passe.medicamento, getRepertorio()->getSintomas());
    std::vector<GrauLido> lidos;
    lidos.reserve(graus.size());
    for (const BGrau& g : graus) lidos.push_back({&g.getSintoma(), g.getValor(), g.getSintoma().numeroNiveis()});
    // The same stable sort on the same sequence with the same answers as grausMedicamento.
    std::stable_sort(lidos.begin(), lidos.end(), [](const GrauLido& a, const GrauLido& b) {
        if (a.valor != b.valor) return a.valor > b.valor;
        return linhaAntes(a, b);
    });
    for (std::size_t j = 0; j < lidos.size(); ++j) {
        const int linha = linhaDoSintoma(lidos[j].sintoma);
        if (linha < primeira || linha >= depois) continue;
        int& posicao = posicoes[idx(linha - primeira)];
        if (posicao < 0) posicao = static_cast<int>(j);
    }
    return posicoes;
}

std::vector<std::int64_t> BMateriaMedicaComparada::ordemDeEntrada() const {
    std::vector<std::int64_t> entrada(sintomas_.size());
    for (int i = 0; i < linhasAntesDosPasses_; ++i) entrada[idx(ordem_[idx(i)])] = i;
    for (std::size_t p = 0; p < passes_.size(); ++p) {
        const int primeira = passes_[p].primeiraLinha;
        const int depois = p + 1 < passes_.size() ? passes_[p + 1].primeiraLinha : numeroItens();
        if (primeira == depois) continue;
        const std::int64_t grupo = static_cast<std::int64_t>(p + 1) << 32;
        if (passes_[p].ordemDada) {
            // Rows made in the order given.
            for (int l = primeira; l < depois; ++l) entrada[idx(l)] = grupo | (l - primeira);
        } else {
            const std::vector<int> posicoes = posicoesDoPasse(static_cast<int>(p));
            for (int l = primeira; l < depois; ++l) entrada[idx(l)] = grupo | posicoes[idx(l - primeira)];
        }
    }
    return entrada;
}

void BMateriaMedicaComparada::atualizarTextos() const {
    const bool atuais =
        alteracoesTextos_ == BNoSintoma::alteracoes() && idiomaTextos_ == BNoSintoma::idiomaPortugues();
    if (atuais && inicioTexto_.size() == sintomas_.size() + 1) return;
    std::size_t desde = 0;
    if (atuais && !inicioTexto_.empty()) {
        desde = inicioTexto_.size() - 1;
    } else {
        textos_.clear();
        inicioTexto_.assign(1, 0);
    }
    inicioTexto_.reserve(sintomas_.size() + 1);
    capituloDaLinha_.reserve(sintomas_.size());
    const std::size_t n = sintomas_.size();
    for (std::size_t l = desde; l < n; ++l) {
        if (l == desde + 256) {
            // Room for the rest by the length of the first texts, so that the buffer is seldom
            // copied (a copy would leave the old one behind in the heap).
            const std::size_t media = (textos_.size() - inicioTexto_[desde]) / 256 + 1;
            reservarComPaginasGrandes(textos_, textos_.size() + (n - l) * media + (n - l) * media / 8);
        }
        // The lines ahead are brought into the cache in steps: the line itself, its nodes, their
        // texts.
        if (l + 24 < n) __builtin_prefetch(sintomas_[l + 24]);
        if (l + 16 < n) TextoCompleto::anteciparNos(*sintomas_[l + 16]);
        if (l + 8 < n) TextoCompleto::anteciparTextos(*sintomas_[l + 8]);
        const BSintoma& sintoma = *sintomas_[l];
        TextoCompleto::compor(sintoma, textos_);
        inicioTexto_.push_back(textos_.size());
        if (l < capituloDaLinha_.size()) continue;
        // The chapter, while the line's rubric is at hand.
        const BTipoSintoma* tipo = sintoma.tipoSintoma();
        if (capituloDaLinha_.empty() || tipo != capitulos_[idx(capituloDaLinha_.back())]) {
            const auto [it, novo] = indiceCapitulo_.emplace(tipo, static_cast<int>(capitulos_.size()));
            if (novo) capitulos_.push_back(tipo);
            capituloDaLinha_.push_back(it->second);
        } else {
            capituloDaLinha_.push_back(capituloDaLinha_.back());
        }
    }
    alteracoesTextos_ = BNoSintoma::alteracoes();
    idiomaTextos_ = BNoSintoma::idiomaPortugues();
}

std::string_view BMateriaMedicaComparada::textoItem(int i) const {
    if (i < 0 || i >= numeroItens()) throw BExcecaoValorInvalido(textoMensagem(msg::kIndiceForaDaFaixa));
    atualizarTextos();
    const std::size_t l = linha(i);
    return std::string_view(textos_).substr(inicioTexto_[l], inicioTexto_[l + 1] - inicioTexto_[l]);
}

void BMateriaMedicaComparada::anteciparItem(int i) const {
    if (i < 0 || i >= numeroItens()) return;
    const std::size_t l = linha(i);
    if (l + 1 < inicioTexto_.size()) __builtin_prefetch(&inicioTexto_[l]);
    if (l < capituloDaLinha_.size()) __builtin_prefetch(&capituloDaLinha_[l]);
    for (const Coluna& c : colunas_) {
        if (c.largos) {
            if (l < c.valores.size()) __builtin_prefetch(c.valores.data() + l);
        } else if (l < c.curtos.size()) {
            __builtin_prefetch(c.curtos.data() + l);
        }
    }
}

void BMateriaMedicaComparada::anteciparTexto(int i) const {
    if (i < 0 || i >= numeroItens()) return;
    const std::size_t l = linha(i);
    if (l + 1 < inicioTexto_.size() && inicioTexto_[l] < textos_.size())
        __builtin_prefetch(textos_.data() + inicioTexto_[l]);
}

const BTipoSintoma* BMateriaMedicaComparada::capituloItem(int i) const {
    const std::size_t l = linha(i);
    if (l < capituloDaLinha_.size()) return capitulos_[idx(capituloDaLinha_[l])];
    return sintomas_[l]->tipoSintoma();  // a row whose text is still to be composed
}

void BMateriaMedicaComparada::ordenar() {
    atualizarTextos();
    const std::size_t n = sintomas_.size();
    const std::string_view todos(textos_);
    const auto texto = [&](int linha) {
        const std::size_t l = idx(linha);
        return todos.substr(inicioTexto_[l], inicioTexto_[l + 1] - inicioTexto_[l]);
    };
    // The display texts of the rows' chapters.
    std::vector<std::string_view> textosCapitulos;
    bool nulo = todos.find('\0') != std::string_view::npos;
    for (const BTipoSintoma* tipo : capitulos_) {
        const std::string_view t = tipo != nullptr ? vistaExibicao(tipo->getTexto()) : std::string_view();
        textosCapitulos.push_back(t);
        nulo = nulo || t.find('\0') != std::string_view::npos;
    }
    std::vector<Chave> chaves;
    reservarComPaginasGrandes(chaves, n);
    chaves.resize(n);
    for (std::size_t l = 0; l < n; ++l) chaves[l] = {0, static_cast<int>(l), contagem_[l], capituloDaLinha_[l]};

    if (nulo) {
        // A NUL byte makes compararSemAcento end a text early, and its order is then no plain
        // byte order: the rows go, as merged, through the same stable sort with the same answers.
        const std::vector<std::int64_t> entrada = ordemDeEntrada();
        std::sort(chaves.begin(), chaves.end(),
                  [&](const Chave& a, const Chave& b) { return entrada[idx(a.linha)] < entrada[idx(b.linha)]; });
        std::stable_sort(chaves.begin(), chaves.end(), [&](const Chave& a, const Chave& b) {
            if (a.contagem != b.contagem) return a.contagem > b.contagem;
            if (a.capitulo != b.capitulo) {
                const int capitulo = compararSemAcento(textosCapitulos[idx(a.capitulo)], textosCapitulos[idx(b.capitulo)]);
                if (capitulo != 0) return capitulo < 0;
            }
            return compararTextos(texto(a.linha), texto(b.linha)) < 0;
        });
    } else {
        // A plain byte order: chapters by rank, texts by the key of their first bytes and then
        // whole. Rows it finds equal then go in the order they were merged.
        std::vector<int> ordemCapitulos(textosCapitulos.size());
        std::iota(ordemCapitulos.begin(), ordemCapitulos.end(), 0);
        std::sort(ordemCapitulos.begin(), ordemCapitulos.end(), [&](int a, int b) {
            return compararSemAcento(textosCapitulos[idx(a)], textosCapitulos[idx(b)]) < 0;
        });
        std::vector<int> posto(textosCapitulos.size());
        for (std::size_t i = 0; i < ordemCapitulos.size(); ++i) {
            const bool igual = i > 0 && compararSemAcento(textosCapitulos[idx(ordemCapitulos[i])],
                                                          textosCapitulos[idx(ordemCapitulos[i - 1])]) == 0;
            posto[idx(ordemCapitulos[i])] = igual ? posto[idx(ordemCapitulos[i - 1])] : static_cast<int>(i);
        }
        for (Chave& k : chaves) {
            k.capitulo = posto[idx(k.capitulo)];
            k.prefixo = prefixo(texto(k.linha));
        }
        const auto comparar = [&](const Chave& a, const Chave& b) {
            if (a.contagem != b.contagem) return a.contagem > b.contagem ? -1 : 1;
            if (a.capitulo != b.capitulo) return a.capitulo < b.capitulo ? -1 : 1;
            if (a.prefixo != b.prefixo) return a.prefixo < b.prefixo ? -1 : 1;
            return compararTextos(texto(a.linha), texto(b.linha));
        };
        std::sort(chaves.begin(), chaves.end(), [&](const Chave& a, const Chave& b) { return comparar(a, b) < 0; });
        std::vector<std::int64_t> entrada;
        for (std::size_t i = 0; i + 1 < n;) {
            std::size_t fim = i + 1;
            while (fim < n && comparar(chaves[fim - 1], chaves[fim]) == 0) ++fim;
            if (fim - i > 1) {
                if (entrada.empty()) entrada = ordemDeEntrada();
                std::sort(chaves.begin() + static_cast<std::ptrdiff_t>(i), chaves.begin() + static_cast<std::ptrdiff_t>(fim),
                          [&](const Chave& a, const Chave& b) { return entrada[idx(a.linha)] < entrada[idx(b.linha)]; });
            }
            i = fim;
        }
    }
    for (std::size_t i = 0; i < n; ++i) ordem_[i] = chaves[i].linha;
    liberar(passes_);
    linhasAntesDosPasses_ = numeroItens();
}

bool BMateriaMedicaComparada::antes(const BItemMateriaMedicaComparada& a, const BItemMateriaMedicaComparada& b) {
    if (a.numeroMedicamentos() != b.numeroMedicamentos()) return a.numeroMedicamentos() > b.numeroMedicamentos();
    const int capitulo = compararSemAcento(textoCapitulo(a.getSintoma()), textoCapitulo(b.getSintoma()));
    if (capitulo != 0) return capitulo < 0;
    return compararSemAcento(textoCompleto(a.getSintoma()), textoCompleto(b.getSintoma())) < 0;
}

const BMedicamento* BMateriaMedicaComparada::medicamento(int i) const {
    if (i < 0 || i >= numeroMedicamentos()) return nullptr;
    return *std::next(medicamentos_.begin(), i);
}

const BSintoma* BMateriaMedicaComparada::sintomaItem(int i) const {
    if (i < 0 || i >= numeroItens()) throw BExcecaoValorInvalido(textoMensagem(msg::kIndiceForaDaFaixa));
    return sintomas_[linha(i)];
}

BItemMateriaMedicaComparada BMateriaMedicaComparada::item(int i) const {
    BItemMateriaMedicaComparada resultado;
    resultado.setSintoma(sintomaItem(i));
    const std::size_t l = linha(i);
    for (const Coluna& c : colunas_)
        if (c.tem(l)) resultado.setGrau(c.medicamento, c.valor(l));
    return resultado;
}

int BMateriaMedicaComparada::grau(const BSintoma* sintoma, const BMedicamento* medicamento) const {
    if (sintoma == nullptr) return 0;
    const int linha = linhaDoSintoma(sintoma);
    if (linha < 0) return 0;
    for (const Coluna& c : colunas_)
        if (c.medicamento == medicamento) return c.valor(idx(linha));
    return 0;
}

bool BMateriaMedicaComparada::temRelacao(const BMedicamento* a, const BMedicamento* b, unsigned char tipo) const {
    if (a == nullptr || b == nullptr) return false;
    return std::any_of(relacoes_.begin(), relacoes_.end(), [&](const BRelationship& r) {
        return r.getTipo() == tipo && mesmoPar(r.getMedicamento(), r.getRelacionado(), a, b);
    });
}

int BMateriaMedicaComparada::afinidade(const BMedicamento* a, const BMedicamento* b) const {
    if (a == nullptr || b == nullptr) return 0;
    for (const BDrugAffinities& f : afinidades_)
        if (mesmoPar(f.getMedicamento(), f.getAfim(), a, b)) return f.getGrau();
    return 0;
}
