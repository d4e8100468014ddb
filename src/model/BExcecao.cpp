/*
 * Builds the error texts from the message catalogue: each constructor fetches its text by a msg
 * key. The missing-item error fills the kind and the name into its message.
 */
#include "model/BExcecao.h"

#include "model/Mensagens.h"

BExcecao::BExcecao() : mensagem_(mensagem(msg::kErro)) {}

BExcecao::BExcecao(std::string mensagem) : mensagem_(std::move(mensagem)) {}

BExcecaoItemNaoEncontrado::BExcecaoItemNaoEncontrado(const std::string& tipo, const std::string& nome)
    : BExcecao(mensagem(msg::kItemNaoEncontrado, tipo, nome)) {}

BExcecaoViolacaoAcesso::BExcecaoViolacaoAcesso() : BExcecao(mensagem(msg::kViolacaoAcesso)) {}

BExcecaoErroInterno::BExcecaoErroInterno() : BExcecao(mensagem(msg::kErroInterno)) {}

BExcecaoNaoImplementadoAinda::BExcecaoNaoImplementadoAinda()
    : BExcecao(mensagem(msg::kNaoImplementado)) {}
