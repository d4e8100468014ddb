#pragma once
// The opening screen: a picture the window takes the size of, "Não mostrar essa janela
// novamente" and "Fechar". Closing it stores the show-start option (not ticked = show again).

#include <QDialog>

class BRegistroOpcoes;
class QCheckBox;
class QPushButton;

class TFormAbertura : public QDialog {
    Q_OBJECT
public:
    TFormAbertura(BRegistroOpcoes& opcoes, QWidget* pai = nullptr);

    void done(int resultado) override;
    // "Fechar" is also the cancel button: every way of closing ends with OK.
    void reject() override { accept(); }

    QCheckBox* CheckBoxNaoMostrar;
    QPushButton* ButtonFechar;

private:
    BRegistroOpcoes& opcoes_;
};
