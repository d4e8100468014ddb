#include "records/BExcecaoBanco.h"

#include <QSqlError>

#include "model/Mensagens.h"
#include "records/TextoBanco.h"

namespace {

// SQLite reports a refused key as SQLITE_CONSTRAINT (19) or its extended codes for primary and
// unique keys (1555, 2067); PostgreSQL as SQLSTATE 23505.
bool ehChaveDuplicada(const QSqlError& erro) {
    const QString codigo = erro.nativeErrorCode();
    return codigo == QLatin1String("19") || codigo == QLatin1String("1555") || codigo == QLatin1String("2067") ||
           codigo == QLatin1String("23505");
}

std::string textoErro(const QSqlError& erro) {
    const QString texto = erro.databaseText().isEmpty() ? erro.driverText() : erro.databaseText();
    return paraCp1252(texto.trimmed());
}

}  // namespace

BExcecaoBanco::BExcecaoBanco(const QSqlError& erro)
    : BExcecao(mensagem(msg::kErroBanco, textoErro(erro))), chaveDuplicada_(ehChaveDuplicada(erro)) {}
