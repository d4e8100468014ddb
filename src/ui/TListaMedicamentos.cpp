/*
 * Builds a multi-select remedy list over its own TModeloMedicamentos, which is created with the
 * list as its parent, and turns user actions into two signals. A double-click, or Enter where the
 * options ask for it, emits medicamentoEscolhido for the row's remedy. The optional popup's one
 * action emits adicionarComparacaoPedido with the selected remedies in row order, which it reads
 * through linhasSelecionadas and selecionados.
 */
#include "ui/TListaMedicamentos.h"

#include <algorithm>

#include <QAction>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>

TListaMedicamentos::TListaMedicamentos(QStringList cabecalhos, Opcoes opcoes, QWidget* pai)
    : QTreeView(pai), modelo_(new TModeloMedicamentos(std::move(cabecalhos), this)), opcoes_(opcoes) {
    setModel(modelo_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setIconSize(QSize(16, 16));
    header()->setSectionsClickable(true);
    header()->setStretchLastSection(true);
    // Column 0 is 90 pixels wide. With three or more columns, the second column takes the spare
    // width instead of the last, and the third is 48 pixels.
    header()->resizeSection(0, 90);
    if (modelo_->columnCount() > 2) {
        header()->setStretchLastSection(false);
        header()->setSectionResizeMode(1, QHeaderView::Stretch);
        header()->resizeSection(2, 48);
    }
    connect(this, &QTreeView::doubleClicked, this, [this](const QModelIndex& indice) {
        // An invalid index, or a row the model has no remedy for, emits nothing.
        if (const BMedicamento* m = indice.isValid() ? modelo_->medicamento(indice.row()) : nullptr)
            emit medicamentoEscolhido(m);
    });
    if (opcoes_.menuComparacao) {
        menu_ = new QMenu(this);
        adicionarComparacao_ = menu_->addAction(QStringLiteral("Adicionar à materia medica comparada"));
        // The action stays disabled until rows are selected, and the next connection keeps it in
        // step with the selection.
        adicionarComparacao_->setEnabled(false);
        connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this] { adicionarComparacao_->setEnabled(selectionModel()->hasSelection()); });
        connect(adicionarComparacao_, &QAction::triggered, this, [this] {
            const std::vector<const BMedicamento*> escolhidos = selecionados();
            if (!escolhidos.empty()) emit adicionarComparacaoPedido(escolhidos);
        });
    }
}

std::vector<int> TListaMedicamentos::linhasSelecionadas() const {
    std::vector<int> linhas;
    // selectedRows comes in selection order, so it is sorted here to give row order.
    for (const QModelIndex& i : selectionModel()->selectedRows()) linhas.push_back(i.row());
    std::sort(linhas.begin(), linhas.end());
    return linhas;
}

std::vector<const BMedicamento*> TListaMedicamentos::selecionados() const {
    std::vector<const BMedicamento*> medicamentos;
    for (int linha : linhasSelecionadas()) medicamentos.push_back(modelo_->medicamento(linha));
    return medicamentos;
}

void TListaMedicamentos::keyPressEvent(QKeyEvent* evento) {
    if (opcoes_.enterEscolhe && (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter)) {
        const QModelIndex atual = currentIndex();
        // Enter chooses only when the current row is also selected. Either way the key is consumed
        // and never reaches the tree view.
        if (atual.isValid() && selectionModel()->isRowSelected(atual.row(), {}))
            emit medicamentoEscolhido(modelo_->medicamento(atual.row()));
        evento->accept();
        return;
    }
    QTreeView::keyPressEvent(evento);
}

void TListaMedicamentos::contextMenuEvent(QContextMenuEvent* evento) {
    // Without a menu, the tree view's own handling runs. With one, popup shows it and returns at
    // once.
    if (menu_ == nullptr) {
        QTreeView::contextMenuEvent(evento);
        return;
    }
    menu_->popup(evento->globalPos());
}
