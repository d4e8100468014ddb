/*
 * Sets up a single-selection, read-only symptom table over its own TModeloSintomas and routes its
 * events. A header click sorts the model by that column and then updates the header's arrow. A
 * double-click, or Enter, opens the row's symptom by emitting mostrarSintomaPedido inside a
 * TOperacaoStatus operation. Both paths run inside TDialogos::protegido. The view's own sorting is
 * off, so the model's order alone decides the rows.
 */
#include "ui/TListaSintomas.h"

#include <QHeaderView>
#include <QKeyEvent>

#include "ui/TBarraStatus.h"
#include "ui/TDialogos.h"
#include "ui/TOperacaoStatus.h"

TListaSintomas::TListaSintomas(bool comGrau, TBarraStatus& barra, QWidget* pai)
    : QTableView(pai), modelo_(new TModeloSintomas(comGrau, this)), barra_(barra) {
    setModel(modelo_);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every row gets the same fixed height: the font's height plus 4 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Sorting stays in the model; header clicks reach cabecalhoClicado instead.
    setSortingEnabled(false);

    QHeaderView* cabecalho = horizontalHeader();
    cabecalho->setSectionsClickable(true);
    cabecalho->setSortIndicatorShown(true);
    cabecalho->setHighlightSections(false);
    cabecalho->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    cabecalho->setStretchLastSection(false);
    cabecalho->setSectionResizeMode(QHeaderView::Interactive);
    cabecalho->setSectionResizeMode(TModeloSintomas::kSintoma, QHeaderView::Stretch);
    cabecalho->resizeSection(TModeloSintomas::kCapitulo, 110);
    if (comGrau) cabecalho->resizeSection(TModeloSintomas::kGrau, 56);
    mostrarIndicadorOrdem();

    connect(cabecalho, &QHeaderView::sectionClicked, this, [this](int coluna) { cabecalhoClicado(coluna); });
    connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex& indice) {
        if (indice.isValid()) abrir(modelo_->sintoma(indice.row()));
    });
}

const BSintoma* TListaSintomas::sintomaSelecionado() const {
    const QModelIndexList linhas = selectionModel()->selectedRows();
    // With single selection there is at most one selected row, so the first one is the only one.
    return linhas.isEmpty() ? nullptr : modelo_->sintoma(linhas.front().row());
}

void TListaSintomas::cabecalhoClicado(int coluna) {
    TDialogos::protegido([this, coluna] {
        modelo_->ordenar(coluna);
        mostrarIndicadorOrdem();
    });
}

void TListaSintomas::mostrarIndicadorOrdem() {
    const int coluna = modelo_->colunaOrdenacao();
    // The grade sorts highest first, so its arrow shows descending, and the other columns show
    // ascending. Clicking the same column again sorts it again in the same direction and does not
    // reverse it.
    horizontalHeader()->setSortIndicator(coluna,
                                         coluna == TModeloSintomas::kGrau ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void TListaSintomas::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        // Enter is consumed even when nothing is selected; abrir then does nothing.
        abrir(sintomaSelecionado());
        evento->accept();
        return;
    }
    QTableView::keyPressEvent(evento);
}

void TListaSintomas::abrir(const BSintoma* sintoma) {
    if (sintoma == nullptr) return;
    TDialogos::protegido([this, sintoma] {
        TOperacaoStatus::executar(TOperacaoStatus::Operacao::ListaSintomas, barra_,
                                  [this, sintoma] { emit mostrarSintomaPedido(sintoma); });
    });
}
