/*
 * Holds remedy rows as a flat table model whose column count is the number of heads. Rows are
 * replaced with a model reset. They are appended and removed with row notifications, so views
 * update only those rows. Stable sorts reorder them in place between the layout signals. Column
 * texts are stored as Windows-1252 and converted to QString only when data asks for them.
 */
#include "ui/TModeloMedicamentos.h"

#include <algorithm>

#include "model/BMedicamento.h"
#include "model/Texto.h"
#include "ui/ConversaoQt.h"
#include "ui/TImagens.h"

TModeloMedicamentos::TModeloMedicamentos(QStringList cabecalhos, QObject* pai)
    : QAbstractTableModel(pai), cabecalhos_(std::move(cabecalhos)) {}

void TModeloMedicamentos::definirLinhas(std::vector<Linha> linhas) {
    beginResetModel();
    linhas_ = std::move(linhas);
    endResetModel();
}

void TModeloMedicamentos::adicionar(Linha linha) {
    const int n = rowCount();
    beginInsertRows({}, n, n);
    linhas_.push_back(std::move(linha));
    endInsertRows();
}

void TModeloMedicamentos::remover(std::vector<int> posicoes) {
    std::sort(posicoes.begin(), posicoes.end());
    posicoes.erase(std::unique(posicoes.begin(), posicoes.end()), posicoes.end());
    // After duplicates are removed, positions run from highest to lowest, so each removal leaves
    // the smaller positions still pointing at their rows. Out-of-range positions are skipped.
    // Example: {3, 1, 3} becomes {1, 3}, and row 3 is removed before row 1.
    for (auto it = posicoes.rbegin(); it != posicoes.rend(); ++it) {
        if (*it < 0 || *it >= rowCount()) continue;
        beginRemoveRows({}, *it, *it);
        linhas_.erase(linhas_.begin() + *it);
        endRemoveRows();
    }
}

void TModeloMedicamentos::limpar() { definirLinhas({}); }

template <typename Menor>
void TModeloMedicamentos::ordenar(Menor menor) {
    emit layoutAboutToBeChanged();
    std::stable_sort(linhas_.begin(), linhas_.end(), menor);
    emit layoutChanged();
}

void TModeloMedicamentos::ordenarPorAbreviatura() {
    ordenar([](const Linha& a, const Linha& b) {
        // A below-zero result from compararSemAcento puts a first.
        return compararSemAcento(a.medicamento->getAbreviatura(), b.medicamento->getAbreviatura()) < 0;
    });
}

void TModeloMedicamentos::ordenarPorGrau() {
    ordenar([](const Linha& a, const Linha& b) { return a.grau > b.grau; });
}

const BMedicamento* TModeloMedicamentos::medicamento(int linha) const {
    // An out-of-range row gives null.
    if (linha < 0 || linha >= rowCount()) return nullptr;
    return linhas_[static_cast<std::size_t>(linha)].medicamento;
}

int TModeloMedicamentos::linhaDe(const BMedicamento* medicamento) const {
    for (std::size_t i = 0; i < linhas_.size(); ++i)
        if (linhas_[i].medicamento == medicamento) return static_cast<int>(i);
    return -1;
}

int TModeloMedicamentos::rowCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : static_cast<int>(linhas_.size());
}

int TModeloMedicamentos::columnCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : static_cast<int>(cabecalhos_.size());
}

QVariant TModeloMedicamentos::data(const QModelIndex& indice, int papel) const {
    if (!indice.isValid() || indice.row() >= rowCount()) return {};
    const Linha& l = linhas_[static_cast<std::size_t>(indice.row())];
    if (papel == Qt::DisplayRole) {
        switch (indice.column()) {
            case 0: return deCp1252(l.texto);
            case 1: return deCp1252(l.textoSegundo);
            case 2: return QString::number(l.grau);
        }
    }
    // Column 0 carries the remedy's origin icon. Column 1 repeats its text as a tooltip only when
    // that text is not empty. Columns past 2 show nothing.
    if (papel == Qt::DecorationRole && indice.column() == 0) return TImagens::iconeOrigem(l.medicamento->getOrigem());
    if (papel == Qt::ToolTipRole && indice.column() == 1 && !l.textoSegundo.empty()) return deCp1252(l.textoSegundo);
    return {};
}

QVariant TModeloMedicamentos::headerData(int secao, Qt::Orientation orientacao, int papel) const {
    // Only horizontal display heads come from the list. Anything else, including sections past the
    // last head, falls to the base class.
    if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole && secao >= 0 && secao < cabecalhos_.size())
        return cabecalhos_[secao];
    return QAbstractTableModel::headerData(secao, orientacao, papel);
}
