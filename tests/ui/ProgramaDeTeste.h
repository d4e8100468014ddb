#pragma once
// Fixtures of the desktop program's tests: message boxes and modal dialogs recorded instead of
// shown, a fake clinical record, and a whole run on a small program folder with its own settings.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QByteArray>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include "support/ProgramaTemporario.h"
#include "ui/TFichaClinica.h"

class QDialog;
class TPrograma;

// While it lives, every message box and modal dialog of the program is recorded, not shown.
// A message box answers what responderMensagem says (when set), else agrees: OK, or "Sim" to a
// question without OK. A modal dialog is handed to responderModal (when set) and then accepted.
class RegistroDialogos {
public:
    struct Mensagem {
        QString texto;
        QMessageBox::Icon icone;
        QString titulo;
        QMessageBox::StandardButtons botoes;
    };

    RegistroDialogos();
    ~RegistroDialogos();
    RegistroDialogos(const RegistroDialogos&) = delete;
    RegistroDialogos& operator=(const RegistroDialogos&) = delete;

    std::vector<Mensagem> mensagens;
    QStringList modais;  // objectNames of the dialogs shown
    std::function<void(QDialog&)> responderModal;
    // The button a message box answers with (when set; otherwise Sim for a question, else OK).
    std::function<QMessageBox::StandardButton(const Mensagem&)> responderMensagem;

    QStringList textos() const;
};

// A clinical record that only records what the main window asks of it.
class FichaFalsa : public TFichaClinica {
public:
    FichaFalsa();
    ~FichaFalsa() override;

    QWidget* formulario() override { return formulario_; }
    std::string NomePaciente() const override { return nome; }
    bool NovoPaciente() override;
    bool AbreFicha() override;
    void FechaFicha() override;
    bool RemoverPaciente() override;
    void CarregaListaRemedios(const std::string& abreviaturas) override { listasRemedios.push_back(abreviaturas); }
    void SelecionaRemedios() override { ++selecoesRemedios; }
    void ImprimirSumario() override { ++sumariosImpressos; }
    void SalvarSumarioPdf() override { ++sumariosEmPdf; }
    void MostrarReceituario() override {}
    void MostrarRecibo() override {}
    void FecharFormulario() override { ++formularioFechado; }
    std::string TextoSintomasConformeRelato() const override { return relato; }

    std::string nome;                  // the open patient (Windows-1252)
    std::string relato;                // the symptoms as reported
    std::string nomeAoAbrir = "Maria";  // the patient the open and new dialogs "choose"
    std::vector<std::string> listasRemedios;
    int selecoesRemedios = 0;
    int fichasFechadas = 0;
    int formularioFechado = 0;
    int sumariosImpressos = 0;
    int sumariosEmPdf = 0;

private:
    QPointer<QWidget> formulario_;
};

// A program folder with the repertories "Calvindo" and "Outro", four remedies, the html folder
// with five tips, and a settings file of its own.
class ProgramaDeTeste {
public:
    // opcoes: values of the group Software/Calvindo/Options written before the run ("showStart").
    explicit ProgramaDeTeste(const std::map<QString, QString>& opcoes = {{"showStart", "No"}, {"showTips", "No"}});
    ~ProgramaDeTeste();

    ProgramaTemporario& pasta() { return pasta_; }
    QString caminhoPasta() const;
    // Creates the run (not yet started).
    TPrograma& criar();
    TPrograma& programa() { return *programa_; }
    // Creates the run and starts it; QVERIFY-friendly result of iniciar().
    bool iniciar();
    // Ends the run: the forms and then the settings go.
    void encerrar();

    QByteArray bytesConfiguracoes() const;
    QString caminhoConfiguracoes() const { return configuracoes_.filePath(QStringLiteral("calvindo.ini")); }
    // The alias file of the run (CALVINDO_ALIASES); missing unless a test writes it.
    QString caminhoAliases() const { return configuracoes_.filePath(QStringLiteral("aliases.ini")); }

    RegistroDialogos dialogos;

private:
    ProgramaTemporario pasta_;
    QTemporaryDir configuracoes_;
    std::unique_ptr<TPrograma> programa_;
};
