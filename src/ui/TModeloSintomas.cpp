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
    static BOrdemSintomas ordem;
    ordem.atualizar(repertorio);
    return ordem;
}

void TModeloSintomas::definirLinhas(const BRepertorio& repertorio, std::vector<Linha> linhas) {
    beginResetModel();
    if (repertorio_ != &repertorio) textosCapitulos_.clear();
    repertorio_ = &repertorio;
    linhas_ = std::move(linhas);
    ordenarLinhas();
    endResetModel();
}

void TModeloSintomas::limpar() {
    beginResetModel();
    linhas_.clear();
    repertorio_ = nullptr;
    textosCapitulos_.clear();
    endResetModel();
}

void TModeloSintomas::ordenar(int coluna) {
    if (coluna < 0 || coluna >= columnCount()) return;
    coluna_ = coluna;
    emit layoutAboutToBeChanged();
    ordenarLinhas();
    emit layoutChanged();
}

void TModeloSintomas::textosMudaram() {
    textosCapitulos_.clear();
    emit layoutAboutToBeChanged();
    ordenarLinhas();
    emit layoutChanged();
    if (!linhas_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void TModeloSintomas::ordenarLinhas() {
    if (repertorio_ == nullptr || linhas_.size() < 2) return;
    const BOrdemSintomas& ordem = ordemAtual(*repertorio_);
    // One integer key per row (and its present position, so that equal keys keep their order).
    struct Chave {
        std::uint64_t valor;
        std::uint32_t posicao;
        bool operator<(const Chave& outra) const {
            return valor != outra.valor ? valor < outra.valor : posicao < outra.posicao;
        }
    };
    std::vector<Chave> chaves(linhas_.size());
    for (std::size_t i = 0; i < linhas_.size(); ++i) {
        const Linha& l = linhas_[i];
        std::uint64_t valor = 0;
        if (coluna_ == kCapitulo) {
            valor = static_cast<std::uint32_t>(ordem.posicaoCapitulo(l.sintoma->tipoSintoma()));
        } else {
            const auto texto = static_cast<std::uint32_t>(ordem.posicaoSintoma(*l.sintoma));
            // Higher grade first: the grade's distance below the largest int leads the key.
            const auto grau = coluna_ == kGrau ? static_cast<std::uint64_t>(static_cast<std::int64_t>(
                                                     std::numeric_limits<std::int32_t>::max()) - l.grau)
                                               : 0;
            valor = (grau << 32) | texto;
        }
        chaves[i] = {valor, static_cast<std::uint32_t>(i)};
    }
    std::sort(chaves.begin(), chaves.end());
    std::vector<Linha> ordenadas;
    ordenadas.reserve(linhas_.size());
    for (const Chave& c : chaves) ordenadas.push_back(linhas_[c.posicao]);
    linhas_ = std::move(ordenadas);
}

const BSintoma* TModeloSintomas::sintoma(int linha) const {
    if (linha < 0 || linha >= rowCount()) return nullptr;
    return linhas_[static_cast<std::size_t>(linha)].sintoma;
}

int TModeloSintomas::grau(int linha) const {
    if (linha < 0 || linha >= rowCount()) return 0;
    return linhas_[static_cast<std::size_t>(linha)].grau;
}

int TModeloSintomas::rowCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : static_cast<int>(linhas_.size());
}

int TModeloSintomas::columnCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : (comGrau_ ? 3 : 2); }

QString TModeloSintomas::textoCapitulo(const BTipoSintoma* capitulo) const {
    if (capitulo == nullptr) return {};
    auto it = textosCapitulos_.find(capitulo);
    if (it == textosCapitulos_.end()) it = textosCapitulos_.insert(capitulo, deCp1252(nomeExibicao(capitulo->getTexto())));
    return *it;
}

QVariant TModeloSintomas::data(const QModelIndex& indice, int papel) const {
    if (!indice.isValid() || indice.row() >= rowCount()) return {};
    const Linha& l = linhas_[static_cast<std::size_t>(indice.row())];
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
    if (orientacao != Qt::Horizontal || papel != Qt::DisplayRole) return QAbstractTableModel::headerData(secao, orientacao, papel);
    switch (secao) {
        case kCapitulo: return QStringLiteral("Capítulo");
        case kSintoma: return QStringLiteral("Sintoma");
        case kGrau: return QStringLiteral("Grau");
    }
    return {};
}
