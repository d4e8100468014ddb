/*
 * Binds the base name dialog to one repertorization: executar holds it in repertorizacao_ only
 * while the dialog runs, and confirmar, reached from the confirm button with a valid title,
 * renames and saves it.
 */
#include "ui/TFormGravarAnalseButtonSave.h"

#include "analysis/BRepertorizacao.h"
#include "model/BExcecao.h"
#include "model/Mensagens.h"
#include "ui/ConversaoQt.h"
#include "ui/TDialogos.h"

TFormGravarAnalseButtonSave::TFormGravarAnalseButtonSave(BGerenciadorAnalises& gerenciador, QWidget* pai)
    : TFormNomeAnalise(gerenciador, QStringLiteral("FormGravarAnalseButtonSave"), QStringLiteral("gravar análise"),
                       QStringLiteral("gravar como:"), QStringLiteral("gravar"), QStringLiteral("gravarButton"), pai) {}

bool TFormGravarAnalseButtonSave::executar(BRepertorizacao& repertorizacao) {
    repertorizacao_ = &repertorizacao;
    const bool gravada = mostrar();
    repertorizacao_ = nullptr;
    return gravada;
}

void TFormGravarAnalseButtonSave::confirmar(const std::string& titulo) {
    // Reached only outside executar, when no repertorization is held.
    if (repertorizacao_ == nullptr) throw BExcecaoViolacaoAcesso();
    const std::string anterior = repertorizacao_->getNome();
    repertorizacao_->setNome(titulo);
    try {
        gerenciador_.GravarAnalise(*repertorizacao_);
    } catch (...) {
        repertorizacao_->setNome(anterior);
        throw;
    }
    TDialogos::mostrarMensagem(deCp1252(BGerenciadorAnalises::mensagemNome(BGerenciadorAnalises::Valido, titulo)));
}
