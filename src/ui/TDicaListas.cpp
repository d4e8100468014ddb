/*
 * Takes over ToolTip events for list boxes. It finds the QListWidget under the event and the item
 * whose text needs a hint. It then shows the hint at once, or, when another hint is on screen or
 * the delay is running, stores the list and position for the single-shot timer to show through
 * mostrarPendente. listaMostrada_ and itemMostrado_ record the hint on screen, so a repeated event
 * over the same item is not delayed.
 */
#include "ui/TDicaListas.h"

#include <QEvent>
#include <QHelpEvent>
#include <QListWidget>
#include <QToolTip>

TDicaListas::TDicaListas(QObject* pai) : QObject(pai) {
    reexibicao_.setSingleShot(true);
    reexibicao_.setInterval(kAtrasoReexibicaoMs);
    connect(&reexibicao_, &QTimer::timeout, this, &TDicaListas::mostrarPendente);
}

bool TDicaListas::eventFilter(QObject* alvo, QEvent* evento) {
    if (evento->type() != QEvent::ToolTip) return false;
    // A list box receives the mouse on its viewport.
    auto* lista = qobject_cast<QListWidget*>(alvo);
    if (lista == nullptr && alvo->parent() != nullptr) {
        lista = qobject_cast<QListWidget*>(alvo->parent());
        // Having a list as parent is not enough; only the list's viewport counts, so its other
        // child widgets keep their own hints.
        if (lista != nullptr && lista->viewport() != alvo) lista = nullptr;
    }
    if (lista == nullptr) return false;
    // A position on the list itself is shifted by the viewport's offset so that itemAt gets
    // viewport coordinates.
    const QPoint naViewport = static_cast<QHelpEvent*>(evento)->pos() -
                              (alvo == lista ? lista->viewport()->pos() : QPoint());
    QListWidgetItem* item = itemComDica(*lista, naViewport);
    const bool outraDicaNaTela = QToolTip::isVisible() && listaMostrada_ != nullptr &&
                                 (listaMostrada_ != lista || itemMostrado_ != item);
    if (item == nullptr) {
        reexibicao_.stop();
        QToolTip::hideText();
        itemMostrado_ = nullptr;
    } else if (outraDicaNaTela || reexibicao_.isActive()) {
        // From one hint to another: the new one waits for the re-show delay.
        QToolTip::hideText();
        itemMostrado_ = nullptr;
        listaPendente_ = lista;
        posicaoPendente_ = naViewport;
        reexibicao_.start();
    } else {
        mostrarDica(*lista, item);
    }
    // The event is consumed over a list even when no hint shows, so the default item tooltip never
    // appears.
    return true;
}

QListWidgetItem* TDicaListas::itemComDica(QListWidget& lista, const QPoint& posicaoMouse) {
    QListWidgetItem* item = lista.itemAt(posicaoMouse);
    if (item == nullptr || !precisaDica(lista.fontMetrics().horizontalAdvance(item->text()), lista.width()))
        return nullptr;
    return item;
}

void TDicaListas::mostrarDica(QListWidget& lista, QListWidgetItem* item) {
    const QListWidgetItem* topo = lista.itemAt(QPoint(0, 0));
    const int linhaTopo = topo != nullptr ? lista.row(topo) : 0;
    const QPoint posicao = posicaoDica(lista.row(item), linhaTopo, lista.visualItemRect(item).height());
    // Qt moves a tip 2 pixels right and 16 down from the point it is given; undo it so that the
    // tip lies over the item.
    const QPoint deslocamentoQt(2, 16);
    QToolTip::showText(lista.mapToGlobal(posicao) - deslocamentoQt, item->text(), &lista, QRect(), kTempoExibicaoMs);
    listaMostrada_ = &lista;
    itemMostrado_ = item;
}

void TDicaListas::mostrarPendente() {
    if (listaPendente_ == nullptr) return;
    // The item is looked up again because the list may have scrolled or resized during the delay.
    // QPointer nulls listaPendente_ if the list was destroyed.
    if (QListWidgetItem* item = itemComDica(*listaPendente_, posicaoPendente_)) mostrarDica(*listaPendente_, item);
}
