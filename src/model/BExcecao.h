#pragma once
// The error family of the model, the repertory files and the engine. Each error carries one
// Portuguese message in Windows-1252, the text the user finally sees.

#include <exception>
#include <string>

class BExcecao : public std::exception {
public:
    BExcecao();                                   // "Erro!"
    explicit BExcecao(std::string mensagem);      // the text, in Windows-1252
    BExcecao(const BExcecao&) = default;
    BExcecao& operator=(const BExcecao&) = default;
    ~BExcecao() override = default;

    virtual const std::string& getMensagem() const { return mensagem_; }
    const char* what() const noexcept override { return mensagem_.c_str(); }

private:
    std::string mensagem_;
};

class BExcecaoValorInvalido : public BExcecao {
public:
    explicit BExcecaoValorInvalido(std::string mensagem) : BExcecao(std::move(mensagem)) {}
};

class BExcecaoItemNaoEncontrado : public BExcecao {
public:
    // "%s %s não encontrado." with the kind ("Repertório", "Medicamento") and the name.
    BExcecaoItemNaoEncontrado(const std::string& tipo, const std::string& nome);
    explicit BExcecaoItemNaoEncontrado(std::string mensagem) : BExcecao(std::move(mensagem)) {}
};

class BExcecaoViolacaoAcesso : public BExcecao {
public:
    BExcecaoViolacaoAcesso();                     // "Violação de acesso."
    explicit BExcecaoViolacaoAcesso(std::string mensagem) : BExcecao(std::move(mensagem)) {}
};

class BExcecaoErroInterno : public BExcecao {
public:
    BExcecaoErroInterno();                        // "Erro interno."
};

class BExcecaoES : public BExcecao {
public:
    explicit BExcecaoES(std::string mensagem) : BExcecao(std::move(mensagem)) {}
};

class BExcecaoNaoImplementadoAinda : public BExcecao {
public:
    BExcecaoNaoImplementadoAinda();               // "Não implementado ainda."
};
