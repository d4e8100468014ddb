#pragma once
// The tab "Relações" of the materia medica page: the four relation lists of the shown remedy,
// "Complementos", "Remédios que seguem bem", "Inimigos" and "Antídotos", in two rows of two. With
// W x H the tab's size, each list is (W - 15) / 2 wide and (H - 54) / 2 high, at (5, 18),
// (10 + w, 18), (5, 36 + h) and (10 + w, 36 + h); each label sits directly above its list.

#include <array>

#include <QWidget>

class QLabel;
class TListaMedicamentos;

class TPainelRelacoes : public QWidget {
    Q_OBJECT
public:
    explicit TPainelRelacoes(QWidget* pai = nullptr);

    // The list of relation kind tipo (1 complement, 2 follows well, 3 inimical, 4 antidote), or null.
    TListaMedicamentos* lista(int tipo) const;
    QLabel* rotulo(int tipo) const;

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    std::array<TListaMedicamentos*, 4> listas_{};
    std::array<QLabel*, 4> rotulos_{};
};
