/*
 * Keeps every row of a symptom list in todas_, sorted by the chosen column, and keeps the shown
 * subset as positions into it in visiveis_. Each fill or new sort key first runs ordenarLinhas,
 * which builds 64-bit integer keys from the shared BOrdemSintomas positions and radix sorts them.
 * aplicarFiltro must then follow, because visiveis_ points into the sorted order; a filter change
 * alone runs only aplicarFiltro. All of this happens between beginResetModel and endResetModel.
 * The sort buffers are static and shared by every instance.
 */
#include "ui/TModeloSintomas.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "analysis/BOrdemSintomas.h"
#include "model/BRepertorio.h"
#include "model/BSintoma.h"
#include "model/Texto.h"
#include "ui/ConversaoQt.h"

TModeloSintomas::TModeloSintomas(bool comGrau, QObject* pai)
    : QAbstractTableModel(pai), comGrau_(comGrau), coluna_(comGrau ? kGrau : kCapitulo) {}

const BOrdemSintomas& TModeloSintomas::ordemAtual(const BRepertorio& repertorio) {
    // One order object serves every model, and each call brings it up to date for the repertory
    // passed.
    static BOrdemSintomas ordem;
    ordem.atualizar(repertorio);
    return ordem;
}

namespace {

// Stable LSD radix sort of (key, row) pairs by key, 16 bits per pass; a pass in which every key
// has the same digit is skipped.
struct Chave {
    // valor holds the sort key; posicao holds the row's index in todas_ before sorting.
    std::uint64_t valor;
    std::uint32_t posicao;
};

// Buffers of every sort, kept between sorts: a list of 100,000 rows is sorted at every selection.
std::vector<Chave>& chavesOrdenacao() {
    static std::vector<Chave> chaves;
    return chaves;
}
std::vector<Chave>& auxiliarOrdenacao() {
    static std::vector<Chave> auxiliar;
    return auxiliar;
}

// Gives v room for n elements, every page of it written once, keeping its elements.
template <typename T>
void prepararVetor(std::vector<T>& v, std::size_t n) {
    if (v.capacity() >= n) return;
    // Constructing n elements writes each of them. assign then copies the old elements back, which
    // leaves the size as before and the capacity at least n.
    std::vector<T> novo(n);
    novo.assign(v.begin(), v.end());
    v.swap(novo);
}

void ordenarPorChave(std::vector<Chave>& chaves, std::vector<Chave>& auxiliar) {
    auxiliar.resize(chaves.size());
    // Counts for the 65,536 values of a 16-bit digit, allocated once and reused by every pass of
    // every sort.
    static std::vector<std::uint32_t> contagem(1u << 16);
    for (int deslocamento = 0; deslocamento < 64; deslocamento += 16) {
        std::fill(contagem.begin(), contagem.end(), 0);
        for (const Chave& c : chaves) ++contagem[(c.valor >> deslocamento) & 0xffffu];
        // When one digit value counts every key, the pass would leave the order unchanged. Chapter
        // and symptom keys fit in 32 bits, so their two upper passes are skipped.
        if (std::find(contagem.begin(), contagem.end(), chaves.size()) != contagem.end()) continue;
        std::uint32_t soma = 0;
        // Turns the counts into each digit's first output position. Example: counts 2, 0, 3 become
        // 0, 2, 2.
        for (std::uint32_t& n : contagem) {
            const std::uint32_t aqui = n;
            n = soma;
            soma += aqui;
        }
        // Keys are scattered in input order, so equal digits keep their order. The swap leaves
        // each pass's result in chaves.
        for (const Chave& c : chaves) auxiliar[contagem[(c.valor >> deslocamento) & 0xffffu]++] = c;
        chaves.swap(auxiliar);
    }
}

}  // namespace

void TModeloSintomas::definirLinhas(const BRepertorio& repertorio, std::vector<Linha> linhas, Filtro filtro) {
    beginResetModel();
    // The chapter name cache is keyed by chapter pointers, so it is dropped only when the
    // repertory object changes.
    if (repertorio_ != &repertorio) textosCapitulos_.clear();
    repertorio_ = &repertorio;
    todas_ = std::move(linhas);
    filtro_ = std::move(filtro);
    ordenarLinhas();
    aplicarFiltro();
    endResetModel();
}

void TModeloSintomas::definirSintomas(const BRepertorio& repertorio, const std::vector<const BSintoma*>& sintomas,
                                      Filtro filtro) {
    beginResetModel();
    if (repertorio_ != &repertorio) textosCapitulos_.clear();
    repertorio_ = &repertorio;
    todas_.clear();
    todas_.reserve(sintomas.size());
    for (const BSintoma* sintoma : sintomas) todas_.push_back({sintoma, 0});
    filtro_ = std::move(filtro);
    ordenarLinhas();
    aplicarFiltro();
    endResetModel();
}

void TModeloSintomas::reservar(std::size_t linhas) {
    prepararVetor(todas_, linhas);
    prepararVetor(ordenadas_, linhas);
    prepararVetor(visiveis_, linhas);
    prepararVetor(chavesOrdenacao(), linhas);
    prepararVetor(auxiliarOrdenacao(), linhas);
}

void TModeloSintomas::filtrar(Filtro filtro) {
    beginResetModel();
    filtro_ = std::move(filtro);
    aplicarFiltro();
    endResetModel();
}

void TModeloSintomas::limpar() {
    beginResetModel();
    todas_.clear();
    visiveis_.clear();
    filtro_ = {};
    // Without a repertory, ordenarLinhas does nothing until the next fill. The sort key is kept.
    repertorio_ = nullptr;
    textosCapitulos_.clear();
    endResetModel();
}

void TModeloSintomas::ordenar(int coluna) {
    // A column the list lacks is ignored, such as 2 on a list without grade.
    if (coluna < 0 || coluna >= columnCount()) return;
    coluna_ = coluna;
    beginResetModel();
    ordenarLinhas();
    aplicarFiltro();
    endResetModel();
}

void TModeloSintomas::textosMudaram() {
    beginResetModel();
    // Chapter names are composed again on demand, and ordenarLinhas takes fresh positions from
    // ordemAtual.
    textosCapitulos_.clear();
    ordenarLinhas();
    aplicarFiltro();
    endResetModel();
}

void TModeloSintomas::aplicarFiltro() {
    visiveis_.clear();
    visiveis_.reserve(todas_.size());
    for (std::size_t i = 0; i < todas_.size(); ++i)
        if (!filtro_ || filtro_(todas_[i])) visiveis_.push_back(static_cast<std::uint32_t>(i));
}

void TModeloSintomas::ordenarLinhas() {
    // Without a repertory there is nothing to order by, and fewer than two rows are already in
    // order.
    if (repertorio_ == nullptr || todas_.size() < 2) return;
    const BOrdemSintomas& ordem = ordemAtual(*repertorio_);
    std::vector<Chave>& chaves = chavesOrdenacao();
    chaves.resize(todas_.size());
    // Neighbouring rows mostly share their chapter: its position is looked up again only when it changes.
    const BTipoSintoma* capitulo = nullptr;
    // Starting from the null chapter's position means rows without a chapter need no lookup
    // either.
    std::uint32_t posicaoCapitulo = static_cast<std::uint32_t>(ordem.posicaoCapitulo(nullptr));
    for (std::size_t i = 0; i < todas_.size(); ++i) {
        const Linha& l = todas_[i];
        std::uint64_t valor = 0;
        if (coluna_ == kCapitulo) {
            if (const BTipoSintoma* deste = l.sintoma->tipoSintoma(); deste != capitulo) {
                capitulo = deste;
                posicaoCapitulo = static_cast<std::uint32_t>(ordem.posicaoCapitulo(deste));
            }
            valor = posicaoCapitulo;
        } else {
            const auto texto = static_cast<std::uint32_t>(ordem.posicaoSintoma(*l.sintoma));
            // Higher grade first: the grade's distance below the largest int leads the key.
            const auto grau = coluna_ == kGrau ? static_cast<std::uint64_t>(static_cast<std::int64_t>(
                                                     std::numeric_limits<std::int32_t>::max()) - l.grau)
                                               : 0;
            // The high 32 bits hold the grade part and the low 32 bits hold the symptom's text
            // position; the high half is 0 for the symptom column. Example: grades 3 and 1 give
            // 2147483644 and 2147483646, so grade 3 comes first, and equal grades fall back to the
            // text position.
            valor = (grau << 32) | texto;
        }
        chaves[i] = {valor, static_cast<std::uint32_t>(i)};
    }
    ordenarPorChave(chaves, auxiliarOrdenacao());
    ordenadas_.clear();
    // Rows are copied in key order into ordenadas_ and then swapped in. The old vector stays as
    // storage for the next sort.
    for (const Chave& c : chaves) ordenadas_.push_back(todas_[c.posicao]);
    todas_.swap(ordenadas_);
}

const BSintoma* TModeloSintomas::sintoma(int linha) const {
    // Positions count shown rows and are mapped through visiveis_. Out of range gives null here
    // and 0 in grau.
    if (linha < 0 || linha >= rowCount()) return nullptr;
    return this->linha(linha).sintoma;
}

int TModeloSintomas::grau(int linha) const {
    if (linha < 0 || linha >= rowCount()) return 0;
    return this->linha(linha).grau;
}

int TModeloSintomas::rowCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : static_cast<int>(visiveis_.size());
}

int TModeloSintomas::columnCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : (comGrau_ ? 3 : 2); }

QString TModeloSintomas::textoCapitulo(const BTipoSintoma* capitulo) const {
    if (capitulo == nullptr) return {};
    auto it = textosCapitulos_.find(capitulo);
    // Each chapter's name is composed once and kept in the mutable cache, even though data is
    // const.
    if (it == textosCapitulos_.end())
        it = textosCapitulos_.insert(capitulo, deCp1252(nomeExibicao(capitulo->getTexto())));
    return *it;
}

QVariant TModeloSintomas::data(const QModelIndex& indice, int papel) const {
    if (!indice.isValid() || indice.row() >= rowCount()) return {};
    const Linha& l = linha(indice.row());
    // The symptom column also answers tooltips with its full text.
    if (papel == Qt::DisplayRole || (papel == Qt::ToolTipRole && indice.column() == kSintoma)) {
        switch (indice.column()) {
            case kCapitulo: return textoCapitulo(l.sintoma->tipoSintoma());
            case kSintoma: return deCp1252(l.sintoma->textoCompleto(", "));
            case kGrau: return QString::number(l.grau);
        }
    }
    return {};
}

QVariant TModeloSintomas::headerData(int secao, Qt::Orientation orientacao, int papel) const {
    if (orientacao != Qt::Horizontal || papel != Qt::DisplayRole)
        return QAbstractTableModel::headerData(secao, orientacao, papel);
    switch (secao) {
        case kCapitulo: return QStringLiteral("Capítulo");
        case kSintoma: return QStringLiteral("Sintoma");
        case kGrau: return QStringLiteral("Grau");
    }
    return {};
}
