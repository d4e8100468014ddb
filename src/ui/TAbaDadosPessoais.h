#pragma once
// The tab "Dados pessoais" of the options: the doctor's identity as the installation gives it
// (name, personal document, council number; never edited here) and the four letterhead texts the
// doctor edits: practice address, specialty, telephones and e-mail.

#include "ui/TAbaDialogo.h"

class BMedico;
class QLabel;
class QLineEdit;

class TAbaDadosPessoais : public TAbaDialogo {
    Q_OBJECT
public:
    explicit TAbaDadosPessoais(BMedico& medico, QWidget* pai = nullptr);

    void carregar() override;
    // Refuses a text with characters that the doctor's data cannot hold (outside Windows-1252).
    bool validar() override;
    void gravar() override;

    QLabel* LabelNomeMedico;
    QLabel* LabelDocumentoMedico;  // the document's name, where the form says "CPF"
    QLabel* LabelCPFMedico;
    QLabel* LabelConselhoMedico;   // the council's name, where the form says "CRM"
    QLabel* LabelCRMMedico;
    QLineEdit* EditConsultorio;
    QLineEdit* EditEspecialidade;
    QLineEdit* EditTelefones;
    QLineEdit* EditEmail;

private:
    BMedico& medico_;
};
