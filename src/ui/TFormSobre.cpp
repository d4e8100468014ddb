/*
 * Builds the about dialog from a picture, name, subtitle and version labels with a single OK
 * button; the version text is assembled from four numbers that the build defines as macros.
 */
#include "ui/TFormSobre.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#ifndef CALVINDO_VERSAO_MAIOR
#error "the build gives the program's version (CALVINDO_VERSAO_MAIOR, _MENOR, _REVISAO, _COMPILACAO)"
#endif

TFormSobre::TFormSobre(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("FormSobre"));
    setWindowTitle(QStringLiteral("Sobre o Calvindo"));

    auto* figura = new QLabel(this);
    figura->setObjectName(QStringLiteral("ImagePrograma"));
    // Loaded from the Qt resource system; a missing resource gives a null pixmap and an empty
    // label.
    figura->setPixmap(QPixmap(QStringLiteral(":/imagens/calvindo.svg")));

    LabelNome = new QLabel(QStringLiteral("CALVINDO"), this);
    LabelNome->setObjectName(QStringLiteral("LabelNome"));
    QFont fonteNome = LabelNome->font();
    // The name is shown at 2.2 times the inherited point size and bold, the subtitle at 1.3 times.
    fonteNome.setPointSizeF(fonteNome.pointSizeF() * 2.2);
    fonteNome.setBold(true);
    LabelNome->setFont(fonteNome);
    LabelSubtitulo = new QLabel(QStringLiteral("Homeopatia"), this);
    LabelSubtitulo->setObjectName(QStringLiteral("LabelSubtitulo"));
    QFont fonteSubtitulo = LabelSubtitulo->font();
    fonteSubtitulo.setPointSizeF(fonteSubtitulo.pointSizeF() * 1.3);
    LabelSubtitulo->setFont(fonteSubtitulo);
    LabelVersao = new QLabel(QStringLiteral("Versão: ") + QString::fromStdString(versaoPrograma()), this);
    LabelVersao->setObjectName(QStringLiteral("LabelVersao"));

    ButtonOK = new QPushButton(QStringLiteral("OK"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* textos = new QVBoxLayout;
    textos->addStretch(1);
    textos->addWidget(LabelNome);
    textos->addWidget(LabelSubtitulo);
    textos->addSpacing(12);
    textos->addWidget(LabelVersao);
    textos->addStretch(1);
    auto* corpo = new QHBoxLayout;
    corpo->addWidget(figura);
    corpo->addSpacing(16);
    corpo->addLayout(textos, 1);
    corpo->addSpacing(24);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(ButtonOK);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 16);
    layout->addLayout(corpo);
    layout->addLayout(botoes);
    // The dialog is fixed at the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

std::string TFormSobre::textoVersao(int maior, int menor, int revisao, int compilacao) {
    std::string texto = std::to_string(maior) + "." + std::to_string(menor);
    // Zero parts are left out independently, so (3, 1, 0, 0) gives "3.1" and (3, 0, 0, 2) gives
    // "3.0.2"; maior and menor are always written, even when zero.
    if (revisao != 0) texto += "." + std::to_string(revisao);
    if (compilacao != 0) texto += "." + std::to_string(compilacao);
    return texto;
}

std::string TFormSobre::versaoPrograma() {
    // The four macros must be defined at build time; the #error above stops compilation without
    // them.
    return textoVersao(CALVINDO_VERSAO_MAIOR, CALVINDO_VERSAO_MENOR, CALVINDO_VERSAO_REVISAO,
                       CALVINDO_VERSAO_COMPILACAO);
}
