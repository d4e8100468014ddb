#pragma once
// The main window's status bar: panel 0 (100 pixels) for a short state word, panel 1 (at
// least 50 pixels, taking the rest) for the progress or result text.

#include <QStatusBar>
#include <QString>

class QLabel;

class TBarraStatus : public QStatusBar {
    Q_OBJECT
public:
    explicit TBarraStatus(QWidget* pai = nullptr);

    void setTextoPainel(int painel, const QString& texto);
    QString textoPainel(int painel) const;
    void limpar();

private:
    QLabel* painel(int indice) const;

    QLabel* painel0_;
    QLabel* painel1_;
};
