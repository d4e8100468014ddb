#pragma once
// The clinical-record side as the main window sees it: the clinical record form that docks into
// the clinical-record mode, the open patient, and the patient dialogs behind the patient commands.
// The clinical-record layer implements it; the main window works without one (no patient can be
// opened then).

#include <string>

class QWidget;
class TAvisosFichaClinica;

class TFichaClinica {
public:
    virtual ~TFichaClinica() = default;

    // The clinical record form, docked into the clinical-record mode.
    virtual QWidget* formulario() = 0;
    // The open patient's name (Windows-1252); empty when no patient is open.
    virtual std::string NomePaciente() const = 0;

    // The new-patient dialog; on OK a new record with the name, birth date and sex entered.
    // True when a patient was created (and is now open).
    virtual bool NovoPaciente() = 0;
    // The open-patient dialog; true when a patient was opened.
    virtual bool AbreFicha() = 0;
    // Closes the open patient's record (nothing when none is open).
    virtual void FechaFicha() = 0;
    // The remove dialog for the open patient; on OK removes the patient and closes the record.
    // True when the patient was removed.
    virtual bool RemoverPaciente() = 0;

    // The remedy abbreviations the prescriptions offer: "\n" then each abbreviation and "\n".
    virtual void CarregaListaRemedios(const std::string& abreviaturas) = 0;
    // Selects again the remedies of the first prescription from the stored values.
    virtual void SelecionaRemedios() = 0;
    // The case summary of the open patient: printed through the print dialog, or saved as a PDF
    // file the doctor chooses.
    virtual void ImprimirSumario() = 0;
    virtual void SalvarSumarioPdf() = 0;
    // The prescription and receipt windows (not modal).
    virtual void MostrarReceituario() = 0;
    virtual void MostrarRecibo() = 0;
    // Closes the clinical record form at the end of the run.
    virtual void FecharFormulario() = 0;
    // The open patient's symptoms as reported (plain text, one per line); empty when no patient is open.
    virtual std::string TextoSintomasConformeRelato() const = 0;
    // The signals of the changes of the open patient; nullptr when the record sends none.
    virtual TAvisosFichaClinica* avisos() { return nullptr; }
};
