#pragma once
// The application's hint rule: every control shows its own hint, except list boxes. A list box
// shows a hint only for an item wider than the box less 10 pixels: the item's full text, laid
// over the item's own row, for 2.5 seconds. Moving from one item's hint to another's waits
// 500 ms before the new hint shows. Installed once on the application.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>

class QListWidget;
class QListWidgetItem;

class TDicaListas : public QObject {
    Q_OBJECT
public:
    static constexpr int kTempoExibicaoMs = 2500;
    static constexpr int kAtrasoReexibicaoMs = 500;

    explicit TDicaListas(QObject* pai = nullptr);

    bool eventFilter(QObject* alvo, QEvent* evento) override;

    // Whether an item whose text is larguraItem pixels wide needs a hint in a box of larguraLista.
    static bool precisaDica(int larguraItem, int larguraLista) { return larguraItem > larguraLista - 10; }
    // Where the hint of the item in row linha goes, in the list box's coordinates.
    static QPoint posicaoDica(int linha, int linhaTopo, int alturaItem) {
        return {-1, (linha - linhaTopo) * alturaItem - 3};
    }

private:
    // The item under the mouse when it needs a hint, else nullptr.
    static QListWidgetItem* itemComDica(QListWidget& lista, const QPoint& posicaoMouse);
    void mostrarDica(QListWidget& lista, QListWidgetItem* item);
    void mostrarPendente();

    // The item whose hint shows now, and the one waiting for the re-show delay.
    QPointer<QListWidget> listaMostrada_;
    QListWidgetItem* itemMostrado_ = nullptr;
    QPointer<QListWidget> listaPendente_;
    QPoint posicaoPendente_;
    QTimer reexibicao_;
};
