#pragma once
// The common part of the prescription and receipt windows: documents of the open patient on the
// doctor's letterhead. Each window shows the doctor's header and footer from BMedico and the
// patient's name, composes its document and prints it ("Imprimir") or saves it as PDF
// ("Salvar PDF..."). Not modal; the main window opens it with abrir() and closes it when the
// patient is closed or another is opened (pacienteMudou()).

#include <functional>
#include <memory>
#include <string>

#include <QDialog>
#include <QString>

#include "ui/TDocumentoImpressao.h"

class BMedico;
class QLabel;
class QPrinter;
class QToolButton;

class TFormDocumentoMedico : public QDialog {
    Q_OBJECT
public:
    // The open patient's name (Windows-1252, empty when none is open).
    using FonteNomePaciente = std::function<std::string()>;

    ~TFormDocumentoMedico() override;

    void definirNomePaciente(FonteNomePaciente fonte);

    // The window's command: a hidden window is emptied, filled from the doctor's data and the
    // patient and shown; an open one is brought to the front as it is.
    void abrir();
    // Fills the header, the footer and the patient's name.
    void FormShow();

    // Composes the window's document from what is on screen.
    virtual void montar() = 0;
    const TDocumentoImpressao& documento() const { return documento_; }
    // The printer of this window, made at the first print and kept for the next ones (A4 unless
    // the printer has its own default).
    QPrinter& impressora();

    // Composes and prints through the print dialog.
    void SpeedButtonImprimirClick();
    // Composes and saves as PDF, asking for the file.
    void SpeedButtonSalvarPdfClick();
    // Composes and writes the PDF file; false (after the message) when it cannot be written.
    bool salvarPdf(const QString& caminho);

public slots:
    // The patient was closed or another was opened: the window belongs to the old one and closes.
    void pacienteMudou();

protected:
    TFormDocumentoMedico(const BMedico& medico, const QString& nomeObjeto, const QString& titulo, int largura,
                         int altura, const QString& dicaImprimir, QWidget* pai);

    // Empties what the doctor typed.
    virtual void limparCampos() = 0;
    // The name proposed for the PDF file, without folder.
    virtual QString nomeArquivo() const = 0;

    const BMedico& medico() const { return medico_; }
    QString nomePaciente() const;
    TDocumentoImpressao& documentoEmMontagem() { return documento_; }

    // The document's letterhead: the doctor's name, specialty and document line, centred.
    void MontaTimbre();
    // The document's footer, centred: name, address, telephones and e-mail, one line each.
    void MontaRodape();

    // The on-screen header (name, specialty, document and council line), centred.
    QWidget* criarCabecalho();
    // The on-screen footer: the signature (when asked), "Consultório:" and "Fones:"/"E-Mail:".
    QWidget* criarRodape(bool assinatura);
    // A label of the given object name and text, bold when asked.
    QLabel* novoRotulo(const char* nomeObjeto, const QString& texto = {}, bool negrito = false);

    QToolButton* SpeedButtonImprimir;
    QToolButton* SpeedButtonSalvarPdf;
    QLabel* LabelNomePaciente;

private:
    const BMedico& medico_;
    FonteNomePaciente fonteNomePaciente_;
    std::unique_ptr<QPrinter> impressora_;
    TDocumentoImpressao documento_;

    QLabel* LabelNomeMedico = nullptr;
    QLabel* LabelEspecialidade = nullptr;
    QLabel* LabelCPF = nullptr;
    QLabel* LabelNumeroCPF = nullptr;
    QLabel* LabelCRM = nullptr;
    QLabel* LabelNumeroCRM = nullptr;
    QLabel* LabelAssinatura = nullptr;
    QLabel* LabelEndereco = nullptr;
    QLabel* LabelTelefones = nullptr;
    QLabel* LabelEmail = nullptr;
};
