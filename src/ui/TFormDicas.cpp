/*
 * Shows the tip-of-the-day dialog, a picture beside a bold, word-wrapped tip, with a "do not show"
 * box and the "Próxima" and "Fechar" buttons. The constructor reads the tips of the file in the
 * order sorteio gives, shows the first, and sets the box from the stored option. "Próxima" calls
 * MostrarDica for the next tip. Every way of closing passes through done, which writes the option
 * back, so the choice is kept however the window is closed.
 */
#include "ui/TFormDicas.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "settings/BRegistroOpcoes.h"
#include "ui/ConversaoQt.h"

TFormDicas::TFormDicas(BRegistroOpcoes& opcoes, const std::filesystem::path& arquivo,
                       const BListaDicas::Sorteio& sorteio, QWidget* pai)
    : QDialog(pai), opcoes_(opcoes) {
    setObjectName(QStringLiteral("FormDicas"));
    setWindowTitle(QStringLiteral("Dica do dia"));

    auto* figura = new QLabel(this);
    figura->setObjectName(QStringLiteral("ImageDica"));
    figura->setPixmap(QPixmap(QStringLiteral(":/imagens/dica.svg")));
    figura->setAlignment(Qt::AlignTop);

    LabelDica = new QLabel(this);
    LabelDica->setObjectName(QStringLiteral("LabelDica"));
    LabelDica->setWordWrap(true);
    LabelDica->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    LabelDica->setMinimumSize(320, 110);
    QFont fonteDica = LabelDica->font();
    fonteDica.setBold(true);
    LabelDica->setFont(fonteDica);

    CheckBoxNaoMostrar = new QCheckBox(QStringLiteral("Não mostrar essa janela novamente"), this);
    CheckBoxNaoMostrar->setObjectName(QStringLiteral("CheckBoxNaoMostrar"));
    ButtonProxima = new QPushButton(QStringLiteral("Próxima"), this);
    ButtonProxima->setObjectName(QStringLiteral("ButtonProxima"));
    // "Próxima" never becomes the default button, so Enter activates "Fechar", the default,
    // instead of moving on to the next tip.
    ButtonProxima->setAutoDefault(false);
    ButtonFechar = new QPushButton(QStringLiteral("Fechar"), this);
    ButtonFechar->setObjectName(QStringLiteral("ButtonFechar"));
    ButtonFechar->setDefault(true);

    auto* corpo = new QHBoxLayout;
    corpo->addWidget(figura);
    corpo->addWidget(LabelDica, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(CheckBoxNaoMostrar);
    botoes->addStretch(1);
    botoes->addWidget(ButtonProxima);
    botoes->addWidget(ButtonFechar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(corpo, 1);
    layout->addLayout(botoes);

    connect(ButtonProxima, &QPushButton::clicked, this, &TFormDicas::MostrarDica);
    connect(ButtonFechar, &QPushButton::clicked, this, &QDialog::accept);

    // The tips must be read before MostrarDica runs, because MostrarDica takes the next tip from
    // dicas_ and shows it.
    dicas_.ler(arquivo, sorteio);
    MostrarDica();
    // The box shows the inverse of the stored option: when tips are shown, the box is unticked.
    CheckBoxNaoMostrar->setChecked(!opcoes_.getMostrarDicas());
}

void TFormDicas::MostrarDica() {
    LabelDica->clear();
    LabelDica->setText(deCp1252(dicas_.proxima()));
}

void TFormDicas::done(int resultado) {
    // The option is written back inverted from the box. Ticking "Não mostrar" stores false, so
    // tips are no longer shown.
    opcoes_.setMostrarDicas(!CheckBoxNaoMostrar->isChecked());
    QDialog::done(resultado);
}
