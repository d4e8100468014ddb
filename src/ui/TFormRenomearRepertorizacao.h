#pragma once
// "renomar repertorização": gives a listed saved analysis a new title ("renomear:"). The title is
// validated as in the save dialog; "renomear" with a valid title stores it and closes, otherwise it
// shows "nome [title] " and the reason and the dialog stays open. The text stays between showings.

#include "ui/TFormNomeAnalise.h"

class TFormRenomearRepertorizacao : public TFormNomeAnalise {
    Q_OBJECT
public:
    explicit TFormRenomearRepertorizacao(BGerenciadorAnalises& gerenciador, QWidget* pai = nullptr);

    // Shows the dialog for the listed analysis of that number; true when it was renamed.
    bool executar(int idAnalise);

    QPushButton* renomearButton() const { return botaoConfirmar; }

protected:
    void confirmar(const std::string& titulo) override;

private:
    int idAnalise_ = 0;
};
