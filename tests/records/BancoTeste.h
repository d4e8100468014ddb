#pragma once
// A fresh, empty clinical-record database for one test, on SQLite (a file in a temporary folder)
// or on PostgreSQL (a new schema of the database named by CALVINDO_PG_TESTE, dropped at the end).
// Also a second connection of the test's own, to look at and change the tables behind the
// program's back.

#include <memory>
#include <string>

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include "records/BConfiguracaoBanco.h"

enum class MotorTeste { Sqlite, Postgres };

std::string nomeMotor(MotorTeste motor);

class BancoTeste {
public:
    // Nothing when PostgreSQL is asked for and CALVINDO_PG_TESTE is not set.
    static std::unique_ptr<BancoTeste> criar(MotorTeste motor);
    ~BancoTeste();

    MotorTeste motor() const { return motor_; }
    const BConfiguracaoBanco& configuracao() const { return configuracao_; }
    // A folder of the test (the program folder of alias tests).
    QString pasta() const { return pasta_.path(); }

    // The test's own connection to the same database.
    QSqlDatabase conexao();
    // Runs a statement on it with bound values; fails the test when refused.
    void executar(const QString& sql, const QVariantList& valores = {});
    QVariant valor(const QString& sql, const QVariantList& valores = {});
    int contar(const QString& tabela, const QString& condicao = {}, const QVariantList& valores = {});

    static bool postgresDisponivel();
    // The parameters of CALVINDO_PG_TESTE as a configuration for a database of that server.
    static BConfiguracaoBanco configuracaoPostgres(const QString& banco);

private:
    BancoTeste() = default;

    MotorTeste motor_ = MotorTeste::Sqlite;
    QTemporaryDir pasta_;
    BConfiguracaoBanco configuracao_;
    QString esquema_;
    QString conexao_;
};

#define PULAR_SEM_BANCO(banco) \
    if (banco) {               \
    } else                     \
        GTEST_SKIP() << "PostgreSQL not available: set CALVINDO_PG_TESTE (see scripts/postgres-teste) to run " \
                    "these cases"
