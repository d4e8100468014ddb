#pragma once
// "Dica do dia": the tips of html/dicas.txt, one at a time. "Próxima" shows the next; closing
// stores the show-tips option (ticked "Não mostrar essa janela novamente" = do not show).

#include <filesystem>

#include <QDialog>

#include "ui/BListaDicas.h"

class BRegistroOpcoes;
class QCheckBox;
class QLabel;
class QPushButton;

class TFormDicas : public QDialog {
    Q_OBJECT
public:
    // Reads the tips of arquivo in the order sorteio gives and shows the first.
    TFormDicas(BRegistroOpcoes& opcoes, const std::filesystem::path& arquivo,
               const BListaDicas::Sorteio& sorteio = BListaDicas::sorteioRelogio(), QWidget* pai = nullptr);

    // Shows the next tip (the first again after the last).
    void MostrarDica();

    void done(int resultado) override;
    // "Fechar" is also the cancel button: every way of closing ends with OK.
    void reject() override { accept(); }

    QLabel* LabelDica;
    QCheckBox* CheckBoxNaoMostrar;
    QPushButton* ButtonProxima;
    QPushButton* ButtonFechar;

private:
    BRegistroOpcoes& opcoes_;
    BListaDicas dicas_;
};
