/*
 * Begins a write transaction in the constructor, through SQL on SQLite and through the Qt
 * connection on other engines. It ends the transaction only once: ativa_ is cleared by a commit or
 * a rollback, so a later confirmar, desfazer or destructor call does nothing.
 */
#include "records/BTransacao.h"

#include <QSqlError>

#include "records/BBancoFichaClinica.h"
#include "records/BExcecaoBanco.h"

BTransacao::BTransacao(BBancoFichaClinica& banco, const QStringList& tabelasBloqueadas) : banco_(banco) {
    if (banco_.motor() == BConfiguracaoBanco::Motor::Sqlite) {
        banco_.executar(QStringLiteral("BEGIN IMMEDIATE"));
        ativa_ = true;
        return;
    }
    QSqlDatabase db = banco_.conexao();
    if (!db.transaction()) throw BExcecaoBanco(db.lastError());
    ativa_ = true;
    // A failed lock rolls back the transaction already begun before the error passes, because the
    // destructor does not run for an object whose constructor threw.
    try {
        for (const QString& t : tabelasBloqueadas)
            banco_.executar(QStringLiteral("LOCK TABLE %1 IN SHARE ROW EXCLUSIVE MODE").arg(BBancoFichaClinica::citar(t)));
    } catch (...) {
        desfazer();
        throw;
    }
}

BTransacao::~BTransacao() { desfazer(); }

void BTransacao::confirmar() {
    if (!ativa_) return;
    if (banco_.motor() == BConfiguracaoBanco::Motor::Sqlite) {
        try {
            banco_.executar(QStringLiteral("COMMIT"));
        } catch (...) {
            desfazer();
            throw;
        }
        ativa_ = false;
        return;
    }
    QSqlDatabase db = banco_.conexao();
    if (!db.commit()) {
        const QSqlError erro = db.lastError();
        desfazer();
        throw BExcecaoBanco(erro);
    }
    ativa_ = false;
}

void BTransacao::desfazer() {
    if (!ativa_) return;
    // The flag is cleared before the rollback, so a rollback is never attempted twice, even by the
    // destructor.
    ativa_ = false;
    if (banco_.motor() == BConfiguracaoBanco::Motor::Sqlite)
        banco_.executarSemErro(QStringLiteral("ROLLBACK"));
    else
        banco_.conexao().rollback();
}
