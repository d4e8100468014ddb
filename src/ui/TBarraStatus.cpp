/*
 * Puts two label panels on the status bar, the second with stretch 1 so it takes the spare width.
 * painel turns an index into a label, and setTextoPainel and textoPainel both go through it.
 */
#include "ui/TBarraStatus.h"

#include <QLabel>

TBarraStatus::TBarraStatus(QWidget* pai) : QStatusBar(pai), painel0_(new QLabel(this)), painel1_(new QLabel(this)) {
    setObjectName(QStringLiteral("StatusBar"));
    painel0_->setObjectName(QStringLiteral("StatusBarPainel0"));
    painel1_->setObjectName(QStringLiteral("StatusBarPainel1"));
    painel0_->setFixedWidth(100);
    painel1_->setMinimumWidth(50);
    addWidget(painel0_);
    addWidget(painel1_, 1);
}

// Any index other than 0, negatives included, selects panel 1.
QLabel* TBarraStatus::painel(int indice) const { return indice == 0 ? painel0_ : painel1_; }

void TBarraStatus::setTextoPainel(int indice, const QString& texto) { painel(indice)->setText(texto); }

QString TBarraStatus::textoPainel(int indice) const { return painel(indice)->text(); }

void TBarraStatus::limpar() {
    painel0_->clear();
    painel1_->clear();
}
