#pragma once
// The one error kind of the clinical-record database: a statement the engine refused, a connection
// that could not be opened, a row that another program removed. Carries the Portuguese message
// (Windows-1252) with the engine's own text, and whether the engine refused a duplicate key.

#include <string>

#include "model/BExcecao.h"

class QSqlError;

class BExcecaoBanco : public BExcecao {
public:
    explicit BExcecaoBanco(std::string mensagem, bool chaveDuplicada = false)
        : BExcecao(std::move(mensagem)), chaveDuplicada_(chaveDuplicada) {}
    // "Erro no banco de dados: " + the engine's text.
    explicit BExcecaoBanco(const QSqlError& erro);

    // The statement was refused because a row with the same key exists.
    bool chaveDuplicada() const { return chaveDuplicada_; }

private:
    bool chaveDuplicada_ = false;
};
