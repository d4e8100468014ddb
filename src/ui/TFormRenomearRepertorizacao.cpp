/*
 * Reuses TFormNomeAnalise for renaming: executar records which analysis is meant, and confirmar,
 * called with the accepted title, renames it through the manager.
 */
#include "ui/TFormRenomearRepertorizacao.h"

TFormRenomearRepertorizacao::TFormRenomearRepertorizacao(BGerenciadorAnalises& gerenciador, QWidget* pai)
    : TFormNomeAnalise(gerenciador, QStringLiteral("FormRenomearRepertorizacao"),
                       QStringLiteral("renomar repertorização"), QStringLiteral("renomear:"),
                       QStringLiteral("renomear"), QStringLiteral("renomearButton"), pai) {}

bool TFormRenomearRepertorizacao::executar(int idAnalise) {
    // Set before mostrar, because confirmar runs while the dialog is shown and reads it.
    idAnalise_ = idAnalise;
    return mostrar();
}

void TFormRenomearRepertorizacao::confirmar(const std::string& titulo) { gerenciador_.RenomearAnalise(idAnalise_, titulo); }
