/*
 * Implements the per-test database and the test's own connection to it. parametros splits
 * CALVINDO_PG_TESTE into key/value pairs. criar either places an SQLite file in the test's
 * temporary folder, or creates a uniquely named schema through a separate maintenance connection
 * and points the search path at it. conexao opens one named Qt connection on first use, and
 * executar, valor and contar share it. The destructor closes that connection and drops the schema.
 * One atomic counter numbers the maintenance connections, the test connections and the schemas.
 */
#include "BancoTeste.h"

#include <atomic>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMap>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include "records/BBancoFichaClinica.h"

namespace {

// Atomic, so increments from different threads never hand out the same number.
std::atomic<int> contador{0};

// "host=/tmp/x port=5432 user=postgres dbname=postgres password=..." as a map.
QMap<QString, QString> parametros() {
    QMap<QString, QString> p;
    // Splits on spaces, dropping empty pieces. "host=/tmp/x port=5432" gives host -> "/tmp/x" and
    // port -> "5432", so a value cannot itself contain a space.
    const QStringList partes = qEnvironmentVariable("CALVINDO_PG_TESTE").split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& parte : partes) {
        const qsizetype igual = parte.indexOf(QLatin1Char('='));
        // Only the first '=' splits, so "password=a=b" gives "a=b". A piece with no '=' or one
        // starting with '=' is dropped.
        if (igual > 0) p.insert(parte.left(igual), parte.mid(igual + 1));
    }
    return p;
}

// Runs one statement on the server's maintenance database.
void administrar(const QString& sql) {
    // A new name on each call, so repeated calls never reuse a name still registered with Qt.
    const QString nome = QStringLiteral("admin-%1").arg(++contador);
    {
        // Connects to the dbname given in the variable, or to "postgres" when none is given.
        const BConfiguracaoBanco c = BancoTeste::configuracaoPostgres(parametros().value(QStringLiteral("dbname"),
                                                                                          QStringLiteral("postgres")));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nome);
        db.setDatabaseName(c.banco);
        db.setHostName(c.servidor);
        db.setPort(c.porta);
        db.setUserName(c.usuario);
        db.setPassword(c.senha);
        // A failed open only records a failure, so the exec below also fails and reports its own
        // error.
        if (!db.open()) ADD_FAILURE() << db.lastError().text().toStdString();
        QSqlQuery q(db);
        if (!q.exec(sql)) ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
    }
    // Called after the scope has destroyed the database and query handles, so no handle of this
    // connection is still alive when it is removed.
    QSqlDatabase::removeDatabase(nome);
}

}  // namespace

std::string nomeMotor(MotorTeste motor) { return motor == MotorTeste::Sqlite ? "Sqlite" : "Postgres"; }

bool BancoTeste::postgresDisponivel() { return !qEnvironmentVariable("CALVINDO_PG_TESTE").isEmpty(); }

BConfiguracaoBanco BancoTeste::configuracaoPostgres(const QString& banco) {
    const QMap<QString, QString> p = parametros();
    bool ok = false;
    // A missing or non-numeric port is passed on as -1.
    const int porta = p.value(QStringLiteral("port")).toInt(&ok);
    return BConfiguracaoBanco::postgres(banco, p.value(QStringLiteral("host")), ok ? porta : -1,
                                        p.value(QStringLiteral("user")), p.value(QStringLiteral("password")));
}

std::unique_ptr<BancoTeste> BancoTeste::criar(MotorTeste motor) {
    // A null result, which the fixture turns into a skipped case.
    if (motor == MotorTeste::Postgres && !postgresDisponivel()) return nullptr;
    // Plain new because the constructor is private and make_unique could not reach it.
    std::unique_ptr<BancoTeste> b(new BancoTeste);
    b->motor_ = motor;
    if (motor == MotorTeste::Sqlite) {
        // The file sits under "dados" inside the temporary folder, which is removed with the
        // object.
        b->configuracao_ = BConfiguracaoBanco::sqlite(b->pasta_.filePath(QStringLiteral("dados/FichaClinica.db")));
    } else {
        // One schema of the server's database per test, first on the search path of every
        // connection of the test: creating and dropping it is quick, and tests run in parallel.
        b->esquema_ = QStringLiteral("calvindo_teste_%1_%2_%3")
                          .arg(QCoreApplication::applicationPid())
                          .arg(++contador)
                          .arg(QRandomGenerator::global()->bounded(1000000));
        // The schema is created first, on the maintenance connection, before any connection that
        // uses it exists.
        administrar(QStringLiteral("CREATE SCHEMA %1").arg(b->esquema_));
        b->configuracao_ = configuracaoPostgres(parametros().value(QStringLiteral("dbname"), QStringLiteral("postgres")));
        // Every connection made from this configuration starts with the test's schema on its
        // search path, so the program's tables are created inside it.
        b->configuracao_.opcoes = QStringLiteral("options='-csearch_path=%1'").arg(b->esquema_);
    }
    return b;
}

BancoTeste::~BancoTeste() {
    // Empty when conexao was never called, so there is nothing to close.
    if (!conexao_.isEmpty()) {
        {
            // Passing false looks up the connection without opening it again. The inner scope
            // releases the handle before removeDatabase.
            QSqlDatabase db = QSqlDatabase::database(conexao_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(conexao_);
    }
    // CASCADE drops every table the test created in the schema, and IF EXISTS keeps the drop from
    // failing when the schema is not there.
    if (motor_ == MotorTeste::Postgres) administrar(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(esquema_));
}

QSqlDatabase BancoTeste::conexao() {
    // Opened only on the first call; later calls reuse the same named connection.
    if (conexao_.isEmpty()) {
        conexao_ = QStringLiteral("teste-%1").arg(++contador);
        QSqlDatabase db =
            QSqlDatabase::addDatabase(motor_ == MotorTeste::Sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"),
                                      conexao_);
        // Set up from the same configuration the program is given, so it reaches the same file or
        // schema.
        BBancoFichaClinica::configurarConexao(db, configuracao_);
        if (!db.open()) ADD_FAILURE() << db.lastError().text().toStdString();
    }
    return QSqlDatabase::database(conexao_, false);
}

void BancoTeste::executar(const QString& sql, const QVariantList& valores) {
    QSqlQuery q(conexao());
    // The values are bound by executarConsulta rather than written into the text.
    if (!BBancoFichaClinica::executarConsulta(q, sql, valores)) ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
}

QVariant BancoTeste::valor(const QString& sql, const QVariantList& valores) {
    QSqlQuery q(conexao());
    if (!BBancoFichaClinica::executarConsulta(q, sql, valores)) {
        ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
        return {};
    }
    // First column of the first row. No row, or a refused statement, gives a null QVariant.
    return q.next() ? q.value(0) : QVariant();
}

int BancoTeste::contar(const QString& tabela, const QString& condicao, const QVariantList& valores) {
    // contar("Amor") gives SELECT COUNT(*) FROM "Amor". A condition is appended as written, with
    // its values bound.
    QString sql = QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(tabela);
    if (!condicao.isEmpty()) sql += QStringLiteral(" WHERE ") + condicao;
    return valor(sql, valores).toInt();
}
