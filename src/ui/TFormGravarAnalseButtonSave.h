#pragma once
// "gravar análise": saves the current repertorization under a title ("gravar como:") as a new
// saved analysis of the open patient (0 when none). On a valid title it takes the title, saves,
// shows "Análise [title] gravada com sucesso!" and closes; a title that begins with a blank or a
// digit, or that a saved analysis already has, is refused with its message and the dialog stays
// open. The text stays between showings. A database that refuses the write shows its message and
// leaves the repertorization as it was (its title too), unsaved.

#include "ui/TFormNomeAnalise.h"

class BRepertorizacao;

class TFormGravarAnalseButtonSave : public TFormNomeAnalise {
    Q_OBJECT
public:
    explicit TFormGravarAnalseButtonSave(BGerenciadorAnalises& gerenciador, QWidget* pai = nullptr);

    // Shows the dialog for the repertorization; true when it was saved.
    bool executar(BRepertorizacao& repertorizacao);

    QPushButton* gravarButton() const { return botaoConfirmar; }

protected:
    void confirmar(const std::string& titulo) override;

private:
    BRepertorizacao* repertorizacao_ = nullptr;
};
