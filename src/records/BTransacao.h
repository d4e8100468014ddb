#pragma once
// A transaction on the clinical-record database that is rolled back unless confirmed.
// It is meant for writing: on SQLite it takes the database's write lock at once (BEGIN IMMEDIATE),
// so that reading a highest identifier and inserting the next one cannot interleave with another
// program; on PostgreSQL it locks the named tables against other writers (readers go on) for the
// same reason. Transactions do not nest.

#include <QStringList>

class BBancoFichaClinica;

class BTransacao {
public:
    explicit BTransacao(BBancoFichaClinica& banco, const QStringList& tabelasBloqueadas = {});
    ~BTransacao();
    BTransacao(const BTransacao&) = delete;
    BTransacao& operator=(const BTransacao&) = delete;

    // Commits; throws BExcecaoBanco when the engine refuses (the changes are then rolled back).
    void confirmar();
    // Rolls back now.
    void desfazer();

private:
    BBancoFichaClinica& banco_;
    bool ativa_ = false;
};
