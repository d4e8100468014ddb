#pragma once
// What the save and rename dialogs of saved analyses share: a label, the title edit `textInput`
// (at most 199 characters), the confirm button and "cancelar". The title's validation state
// (BGerenciadorAnalises::EstadoValidacaoNome) is computed afresh when the dialog is shown, on every
// change of the text and when the confirm button is pressed, so a title just saved is never taken
// again under a state kept from before. The confirm button acts only on a valid title; otherwise it
// shows "nome [title] " and the reason, and the dialog stays open. "cancelar", Escape and the
// window's close box end the dialog without doing anything.

#include <string>

#include <QDialog>

#include "records/BGerenciadorAnalises.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TFormNomeAnalise : public QDialog {
    Q_OBJECT
public:
    // The title as typed, cut at 199 characters.
    QString titulo() const;
    BGerenciadorAnalises::EstadoValidacaoNome EstadoValidacaoNome() const { return estado_; }
    // Validates the title now.
    BGerenciadorAnalises::EstadoValidacaoNome validar();
    // The confirm button's work: validates, then acts (confirmar) on a valid title and ends the
    // dialog, or shows why the title is refused.
    void confirmarClick();

    QLabel* label;
    QLineEdit* textInput;
    QPushButton* botaoConfirmar;
    QPushButton* cancelarButton;

protected:
    TFormNomeAnalise(BGerenciadorAnalises& gerenciador, const QString& nomeObjeto, const QString& titulo,
                     const QString& rotulo, const QString& textoConfirmar, const QString& nomeConfirmar,
                     QWidget* pai);

    // Shows the dialog modally after validating its title; true when confirmar succeeded.
    bool mostrar();
    // Does the dialog's work with a valid title (Windows-1252). An error leaves the dialog open.
    virtual void confirmar(const std::string& titulo) = 0;

    BGerenciadorAnalises& gerenciador_;

private:
    BGerenciadorAnalises::EstadoValidacaoNome estado_ = BGerenciadorAnalises::NaoValidado;
    bool confirmado_ = false;
};
