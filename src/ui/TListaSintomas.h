#pragma once
// A list of symptoms (a read-only report view with row select) over a TModeloSintomas, with the
// behaviour every symptom list of the materia medica and search pages shares: a click on a column
// head makes that column the sort key and sorts again; a double-click on a row, or Enter on the
// selected row, asks to show its symptom on the repertory page, under the status text "Localizando
// sintoma..." (a BExcecao of the receiver is shown in a message box). Double-clicking where there
// is no row does nothing.
//
// Fill it through modelo().definirLinhas; the list keeps the sort key across fills.

#include <QTreeView>

#include "ui/TModeloSintomas.h"

class BSintoma;
class TBarraStatus;

class TListaSintomas : public QTreeView {
    Q_OBJECT
public:
    // comGrau: the list has the "Grau" column (and starts sorted by it).
    TListaSintomas(bool comGrau, TBarraStatus& barra, QWidget* pai = nullptr);

    TModeloSintomas& modelo() { return *modelo_; }
    const TModeloSintomas& modelo() const { return *modelo_; }
    // The symptom of the selected row, or null.
    const BSintoma* sintomaSelecionado() const;

signals:
    // The doctor asked to see the symptom on the repertory page (the receiver enters the
    // repertorization mode and shows it).
    void mostrarSintomaPedido(const BSintoma* sintoma);

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void cabecalhoClicado(int coluna);
    void mostrarIndicadorOrdem();
    void abrir(const BSintoma* sintoma);

    TModeloSintomas* modelo_;
    TBarraStatus& barra_;
};
