/*
 * Builds the removal confirmation: preparar writes the question and resets the box and OK, each
 * toggle of the box enables or disables OK, and confirmado reads the outcome after the dialog
 * closes.
 */
#include "ui/TFormRemoverCliente.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/Mensagens.h"
#include "ui/ConversaoQt.h"
#include "ui/TDialogos.h"

TFormRemoverCliente::TFormRemoverCliente(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("FormRemoverCliente"));
    setWindowTitle(QStringLiteral("Remover paciente"));

    LabelDesejaRemover = new QLabel(this);
    LabelDesejaRemover->setObjectName(QStringLiteral("LabelDesejaRemover"));
    LabelDesejaRemover->setWordWrap(true);
    // Plain text, so a patient's name containing markup is shown literally.
    LabelDesejaRemover->setTextFormat(Qt::PlainText);
    LabelDesejaRemover->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    CheckBoxConfirmacao = new QCheckBox(QStringLiteral("Desejo remover o paciente da base de dados."), this);
    CheckBoxConfirmacao->setObjectName(QStringLiteral("CheckBoxConfirmacao"));
    auto* botoes = TDialogos::botoesOkCancelar(*this, ButtonOK, ButtonCancelar);
    ButtonOK->setDefault(true);
    ButtonOK->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelDesejaRemover, 1);
    layout->addWidget(CheckBoxConfirmacao);
    layout->addLayout(botoes);
    setMinimumSize(329, 195);
    resize(329, 195);

    connect(CheckBoxConfirmacao, &QCheckBox::toggled, this, [this] { CheckBoxConfirmacaoClick(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        // Checked again here, so OK accepts only while the box is checked, even if the button was
        // enabled some other way.
        if (CheckBoxConfirmacao->isChecked()) accept();
    });
}

void TFormRemoverCliente::preparar(const QString& nomePaciente) {
    // The name is converted with paraCp1252 for mensagem, and the resulting text is converted back
    // with deCp1252.
    LabelDesejaRemover->setText(deCp1252(mensagem(msg::kDesejaRemoverPaciente, paraCp1252(nomePaciente))));
    CheckBoxConfirmacao->setChecked(false);
    ButtonOK->setEnabled(false);
}

// Cancel or closing the window leaves the result rejected, so this returns false.
bool TFormRemoverCliente::confirmado() const { return result() == QDialog::Accepted && CheckBoxConfirmacao->isChecked(); }

void TFormRemoverCliente::CheckBoxConfirmacaoClick() { ButtonOK->setEnabled(CheckBoxConfirmacao->isChecked()); }
