#pragma once
// Where the main window was: its normal position and size and whether it was maximised, kept in
// the settings group "Software/Calvindo/Window" between runs. The first run opens at 780 x 570,
// centred; a remembered place that no screen shows any more is centred again.

#include <QRect>

class QSettings;
class QWidget;

class TGeometriaJanela {
public:
    static constexpr int kLarguraInicial = 780;
    static constexpr int kAlturaInicial = 570;

    // Sizes and places the (not yet shown) window as remembered.
    static void restaurar(QWidget& janela, QSettings& settings);
    // Shows the window, maximised when it was.
    static void mostrar(QWidget& janela, QSettings& settings);
    // Remembers the window's normal geometry and its maximised state.
    static void gravar(const QWidget& janela, QSettings& settings);

    // The rectangle a window of this size takes centred in the area.
    static QRect centrado(const QRect& area, int largura, int altura);
};
