#pragma once
// The application's hint rule: every control shows its own hint, except list boxes. A list box
// shows a hint only for an item wider than the box less 10 pixels: the item's full text, laid
// over the item's own row, for 2.5 seconds. Installed once on the application.

#include <QObject>
#include <QPoint>

class QListWidget;
class QListWidgetItem;

class TDicaListas : public QObject {
    Q_OBJECT
public:
    static constexpr int kTempoExibicaoMs = 2500;

    explicit TDicaListas(QObject* pai = nullptr) : QObject(pai) {}

    bool eventFilter(QObject* alvo, QEvent* evento) override;

    // Whether an item whose text is larguraItem pixels wide needs a hint in a box of larguraLista.
    static bool precisaDica(int larguraItem, int larguraLista) { return larguraItem > larguraLista - 10; }
    // Where the hint of the item in row linha goes, in the list box's coordinates.
    static QPoint posicaoDica(int linha, int linhaTopo, int alturaItem) {
        return {-1, (linha - linhaTopo) * alturaItem - 3};
    }

private:
    // Shows the item's hint or none; always takes the event from the list box.
    static void mostrarDica(QListWidget& lista, const QPoint& posicaoMouse);
};
