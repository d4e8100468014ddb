/*
 * Builds the four relation lists and their labels, slot i holding relation kind i + 1, and places
 * them by hand on every resize instead of through a layout.
 */
#include "ui/TPainelRelacoes.h"

#include <QLabel>

#include "model/BRelationship.h"
#include "ui/ConversaoQt.h"
#include "ui/TListaMedicamentos.h"

TPainelRelacoes::TPainelRelacoes(QWidget* pai) : QWidget(pai) {
    const char* nomes[] = {"ListViewComplementos", "ListViewSeguemBem", "ListViewInimigos", "ListViewAntidotos"};
    for (int i = 0; i < 4; ++i) {
        const auto tipo = static_cast<unsigned char>(i + 1);
        auto* lista = new TListaMedicamentos({QStringLiteral("Abreviatura"), QStringLiteral("Nome")},
                                             {.enterEscolhe = true, .menuComparacao = true}, this);
        lista->setObjectName(QLatin1String(nomes[i]));
        auto* rotulo = new QLabel(deCp1252(BRelationship::nomeTipo(tipo)), this);
        // mid(8) drops "ListView", so "ListViewInimigos" gives "LabelInimigos".
        rotulo->setObjectName(QStringLiteral("Label") + QLatin1String(nomes[i]).mid(8));
        rotulo->setBuddy(lista);
        listas_[static_cast<std::size_t>(i)] = lista;
        rotulos_[static_cast<std::size_t>(i)] = rotulo;
    }
}

TListaMedicamentos* TPainelRelacoes::lista(int tipo) const {
    return tipo >= 1 && tipo <= 4 ? listas_[static_cast<std::size_t>(tipo - 1)] : nullptr;
}

QLabel* TPainelRelacoes::rotulo(int tipo) const {
    return tipo >= 1 && tipo <= 4 ? rotulos_[static_cast<std::size_t>(tipo - 1)] : nullptr;
}

void TPainelRelacoes::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    // Example: a 415 x 254 tab gives w = 200 and h = 100, so the lists start at (5, 18), (210,
    // 18), (5, 136) and (210, 136); a tab narrower than 17 or lower than 56 gives zero-sized
    // lists.
    const int w = (width() - 15) / 2;
    const int h = (height() - 54) / 2;
    const QPoint cantos[] = {{5, 18}, {10 + w, 18}, {5, 36 + h}, {10 + w, 36 + h}};
    for (std::size_t i = 0; i < 4; ++i) {
        listas_[i]->setGeometry(QRect(cantos[i], QSize(std::max(w, 0), std::max(h, 0))));
        QLabel* rotulo = rotulos_[i];
        rotulo->adjustSize();
        // adjustSize comes first, so the label's bottom edge meets its list's top edge.
        rotulo->move(cantos[i].x(), cantos[i].y() - rotulo->height());
    }
}
