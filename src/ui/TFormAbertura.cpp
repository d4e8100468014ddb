/*
 * Builds the opening dialog from one picture and two controls, and writes the show-at-start option
 * back when it closes. The constructor sizes the window to the picture and places the check box
 * and the button in its bottom band; done() is where the option is stored, and Qt routes accept
 * and reject through done().
 */
#include "ui/TFormAbertura.h"

#include <QCheckBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "settings/BRegistroOpcoes.h"

TFormAbertura::TFormAbertura(BRegistroOpcoes& opcoes, QWidget* pai)
    : QDialog(pai), CheckBoxNaoMostrar(nullptr), ButtonFechar(nullptr), opcoes_(opcoes) {
    setObjectName(QStringLiteral("FormAbertura"));
    setWindowTitle(QStringLiteral("Calvindo"));

    const QPixmap figura(QStringLiteral(":/imagens/abertura.svg"));
    auto* imagem = new QLabel(this);
    imagem->setObjectName(QStringLiteral("ImageAbertura"));
    imagem->setPixmap(figura);
    imagem->setGeometry(QRect(QPoint(0, 0), figura.size()));
    setFixedSize(figura.size());

    // The controls lie on the light band at the bottom of the picture.
    CheckBoxNaoMostrar = new QCheckBox(QStringLiteral("Não mostrar essa janela novamente"), this);
    CheckBoxNaoMostrar->setObjectName(QStringLiteral("CheckBoxNaoMostrar"));
    ButtonFechar = new QPushButton(QStringLiteral("Fechar"), this);
    ButtonFechar->setObjectName(QStringLiteral("ButtonFechar"));
    ButtonFechar->setDefault(true);
    // base is the top of the 56-pixel band, and each control is centred in it: a 24-pixel-high
    // button sits at base + (56 - 24) / 2 = base + 16.
    const int base = figura.height() - 56;
    CheckBoxNaoMostrar->adjustSize();
    CheckBoxNaoMostrar->move(16, base + (56 - CheckBoxNaoMostrar->height()) / 2);
    ButtonFechar->adjustSize();
    ButtonFechar->move(figura.width() - ButtonFechar->width() - 16, base + (56 - ButtonFechar->height()) / 2);
    connect(ButtonFechar, &QPushButton::clicked, this, &QDialog::accept);
}

void TFormAbertura::done(int resultado) {
    // A ticked box means "do not show", so the stored flag is its negation.
    opcoes_.setMostrarAbertura(!CheckBoxNaoMostrar->isChecked());
    QDialog::done(resultado);
}
