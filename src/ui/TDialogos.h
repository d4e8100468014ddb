#pragma once
// The program's message boxes and modal dialogs, in one place. Every box carries the caption
// "Calvindo". Tests replace the two functions that show something, so that nothing waits for a user.

#include <exception>
#include <functional>

#include <QMessageBox>
#include <QString>

class BExcecao;
class QDialog;
class QHBoxLayout;
class QPushButton;
class QWidget;

class TDialogos {
public:
    using Mensageiro = std::function<QMessageBox::StandardButton(QWidget* dono, const QString& texto,
                                                                 QMessageBox::StandardButtons botoes,
                                                                 QMessageBox::Icon icone, const QString& titulo)>;
    using ExecutorModal = std::function<int(QDialog& dialogo)>;

    // A message box owned by dono with the given buttons and icon; the button pressed. The caption
    // is "Calvindo" unless another is given; the buttons Yes, No and Cancel read "Sim", "Não" and
    // "Cancelar".
    static QMessageBox::StandardButton mensagem(QWidget* dono, const QString& texto,
                                                QMessageBox::StandardButtons botoes = QMessageBox::Ok,
                                                QMessageBox::Icon icone = QMessageBox::NoIcon,
                                                const QString& titulo = QStringLiteral("Calvindo"));
    // The plain message box: the text and an OK button, no icon.
    static void mostrarMensagem(const QString& texto);
    static void mostrarMensagem(const BExcecao& erro);
    // The standard display of an error that no handler took: the message with the error icon.
    static void mostrarExcecao(const std::exception& erro);

    // Shows the dialog modally; its result (QDialog::Accepted or Rejected).
    static int executarModal(QDialog& dialogo);

    // Runs a command handler; an error that leaves it goes to the standard display, as the
    // message loop's own handler does. Every handler connected to a widget runs through this.
    static void protegido(const std::function<void()>& comando);

    // The "OK" and "Cancelar" buttons of a dialog, right-aligned in a row, neither pressed by Enter
    // from another control; Cancelar rejects the dialog, OK is left to the caller to connect.
    static QHBoxLayout* botoesOkCancelar(QDialog& dialogo, QPushButton*& ok, QPushButton*& cancelar);

    // For tests: replace what shows boxes and dialogs; an empty function restores the default.
    static void definirMensageiro(Mensageiro mensageiro);
    static void definirExecutorModal(ExecutorModal executor);
};
