#pragma once
// "Remover paciente": asks to confirm the removal of the open patient. "OK" is enabled exactly
// while "Desejo remover o paciente da base de dados." is checked; the box starts unchecked every
// time the dialog is prepared, so that no removal is a single OK.

#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QPushButton;

class TFormRemoverCliente : public QDialog {
    Q_OBJECT
public:
    explicit TFormRemoverCliente(QWidget* pai = nullptr);

    // The question with the patient's name; the box unchecked, "OK" disabled.
    void preparar(const QString& nomePaciente);
    // Accepted with the box checked.
    bool confirmado() const;

    void CheckBoxConfirmacaoClick();

    QLabel* LabelDesejaRemover;
    QCheckBox* CheckBoxConfirmacao;
    QPushButton* ButtonOK;
    QPushButton* ButtonCancelar;
};
