/*
 * Saves and restores the main window's normal rectangle and maximised flag in QSettings. restaurar
 * sets the geometry before the window is shown, mostrar then shows it normal or maximised, and
 * gravar stores both.
 */
#include "ui/TGeometriaJanela.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace {

const QString kGrupo = QStringLiteral("Software/Calvindo/Window");

QRect areaPrincipal() {
    const QScreen* tela = QGuiApplication::primaryScreen();
    // With no primary screen, a 1024 x 768 area at the origin is used.
    return tela != nullptr ? tela->availableGeometry() : QRect(0, 0, 1024, 768);
}

// Whether some screen shows enough of the rectangle to grab its title bar.
bool visivelEmAlgumaTela(const QRect& retangulo) {
    for (const QScreen* tela : QGuiApplication::screens()) {
        const QRect comum = tela->availableGeometry().intersected(retangulo);
        // An overlap of 100 x 50 with one screen's available area is enough, so a window that is
        // mostly off-screen still counts as visible.
        if (comum.width() >= 100 && comum.height() >= 50) return true;
    }
    return false;
}

}  // namespace

QRect TGeometriaJanela::centrado(const QRect& area, int largura, int altura) {
    QRect r(0, 0, largura, altura);
    // E.g. an area of 1920 x 1080 at the origin and a size of 780 x 570 give the top-left corner
    // (570, 255).
    r.moveCenter(area.center());
    return r;
}

void TGeometriaJanela::restaurar(QWidget& janela, QSettings& settings) {
    settings.beginGroup(kGrupo);
    bool okX = false, okY = false, okL = false, okA = false;
    const int x = settings.value(QStringLiteral("Left")).toInt(&okX);
    const int y = settings.value(QStringLiteral("Top")).toInt(&okY);
    const int largura = settings.value(QStringLiteral("Width")).toInt(&okL);
    const int altura = settings.value(QStringLiteral("Height")).toInt(&okA);
    settings.endGroup();

    const QRect area = areaPrincipal();
    // Any missing or non-numeric key, or a size below 200 x 150, falls back to the initial size
    // centred on the primary screen.
    if (!(okX && okY && okL && okA) || largura < 200 || altura < 150) {
        janela.setGeometry(centrado(area, kLarguraInicial, kAlturaInicial));
        return;
    }
    const QRect lembrado(x, y, largura, altura);
    // A rectangle that no screen shows keeps its remembered size but is centred on the primary
    // screen.
    janela.setGeometry(visivelEmAlgumaTela(lembrado) ? lembrado : centrado(area, largura, altura));
}

void TGeometriaJanela::mostrar(QWidget& janela, QSettings& settings) {
    // Read with the full key rather than inside the group; a missing key reads as false.
    const bool maximizada = settings.value(kGrupo + QStringLiteral("/Maximized")).toBool();
    if (maximizada)
        janela.showMaximized();
    else
        janela.show();
}

void TGeometriaJanela::gravar(const QWidget& janela, QSettings& settings) {
    // While the window is maximised or full screen, its normal geometry is stored, so the next run
    // restores the size it had before.
    const QRect normal = janela.isMaximized() || janela.isFullScreen() ? janela.normalGeometry() : janela.geometry();
    settings.beginGroup(kGrupo);
    // An invalid rectangle leaves the stored position and size unchanged.
    if (normal.isValid()) {
        settings.setValue(QStringLiteral("Left"), normal.x());
        settings.setValue(QStringLiteral("Top"), normal.y());
        settings.setValue(QStringLiteral("Width"), normal.width());
        settings.setValue(QStringLiteral("Height"), normal.height());
    }
    // A full-screen window is stored as not maximised.
    settings.setValue(QStringLiteral("Maximized"), janela.isMaximized());
    settings.endGroup();
}
