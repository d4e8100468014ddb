/*
 * Wraps one Qt SQL connection to the clinical records on SQLite or PostgreSQL, named per object
 * and added to Qt only when abrir first runs. executar and valorUnico throw BExcecaoBanco on any
 * refused statement, while executarSemErro only returns false. campos reads the declared column
 * types from the engine's catalogue, and tipoSql and sqlCriacao turn the schema definitions into
 * CREATE TABLE text. valorParaBanco and valorDoBanco convert values between the schema's column
 * kinds and what each engine stores. comEstruturaExclusiva serialises structure changes between
 * PostgreSQL sessions with an advisory lock.
 */
#include "records/BBancoFichaClinica.h"

#include <atomic>

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>

#include "model/Mensagens.h"
#include "records/BEsquemaFichaClinica.h"
#include "records/BExcecaoBanco.h"
#include "records/BTransacao.h"

namespace {

// Makes each object's connection name distinct: the third object gets kAlias followed by '-3'.
std::atomic<int> proximaConexao{0};

// The length in a declared text type: "varchar(250)", "character varying(250)", "char(1)".
int tamanhoDeclarado(const QString& tipo) {
    // Case-insensitive and anchored at the start: 'varchar(250)' and 'character varying(250)' give
    // 250, and 'CHAR (1)' gives 1. 'INTEGER', 'TEXT' or an empty type give 0.
    static const QRegularExpression re(QStringLiteral(R"(^\s*(?:var)?char(?:acter)?(?:\s+varying)?\s*\(\s*(\d+)\s*\))"),
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(tipo);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

}  // namespace

BBancoFichaClinica::BBancoFichaClinica(BConfiguracaoBanco configuracao)
    : configuracao_(std::move(configuracao)),
      nomeConexao_(BConfiguracaoBanco::kAlias + QLatin1Char('-') + QString::number(++proximaConexao)) {}

// removeDatabase runs only after fechar, with no local QSqlDatabase copy of the connection left in
// this scope.
BBancoFichaClinica::~BBancoFichaClinica() {
    fechar();
    if (QSqlDatabase::contains(nomeConexao_)) QSqlDatabase::removeDatabase(nomeConexao_);
}

// false: getting the handle never opens the connection.
QSqlDatabase BBancoFichaClinica::conexao() const { return QSqlDatabase::database(nomeConexao_, false); }

bool BBancoFichaClinica::estaAberto() const {
    return QSqlDatabase::contains(nomeConexao_) && conexao().isOpen();
}

void BBancoFichaClinica::abrir() {
    // Does nothing on an open connection. The connection is added once and reused after fechar.
    if (estaAberto()) return;
    const bool sqlite = motor() == BConfiguracaoBanco::Motor::Sqlite;
    if (!QSqlDatabase::contains(nomeConexao_))
        QSqlDatabase::addDatabase(sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), nomeConexao_);
    QSqlDatabase db = conexao();
    if (!db.isValid()) throw BExcecaoBanco(db.lastError());
    // Creates the folder of the database file so SQLite can create a new file there.
    if (sqlite) QDir().mkpath(QFileInfo(configuracao_.arquivo).absolutePath());
    configurarConexao(db, configuracao_);
    if (!db.open()) throw BExcecaoBanco(db.lastError());
    if (!sqlite) return;
    // WAL keeps committed transactions intact across a killed process; FULL syncs the log at
    // every commit so that they also survive a power cut. Without them the database stays closed.
    try {
        const QVariant modo = valorUnico(QStringLiteral("PRAGMA journal_mode=WAL"));
        if (modo.toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
            throw BExcecaoBanco(mensagem(msg::kErroBanco, "journal_mode=WAL"));
        executar(QStringLiteral("PRAGMA synchronous=FULL"));
    } catch (...) {
        db.close();
        throw;
    }
}

void BBancoFichaClinica::fechar() {
    if (!QSqlDatabase::contains(nomeConexao_)) return;
    QSqlDatabase db = conexao();
    if (db.isOpen()) db.close();
}

QString BBancoFichaClinica::citar(const QString& identificador) {
    QString r = identificador;
    // Doubles inner quotes and wraps the name, as SQL quotes identifiers: a"b becomes "a""b".
    // Quoted names also keep their capitals in PostgreSQL.
    r.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + r + QLatin1Char('"');
}

void BBancoFichaClinica::configurarConexao(QSqlDatabase& db, const BConfiguracaoBanco& configuracao) {
    if (configuracao.motor == BConfiguracaoBanco::Motor::Sqlite) {
        db.setDatabaseName(configuracao.arquivo);
        // Waits up to 30 s for another connection's lock before a statement fails.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=30000"));
        return;
    }
    db.setDatabaseName(configuracao.banco);
    db.setHostName(configuracao.servidor);
    db.setPort(configuracao.porta);
    db.setUserName(configuracao.usuario);
    db.setPassword(configuracao.senha);
    db.setConnectOptions(configuracao.opcoes);
}

// Without values the text runs as it is; with values it is prepared, and the values are bound to
// its '?' marks in order.
bool BBancoFichaClinica::executarConsulta(QSqlQuery& q, const QString& sql, const QVariantList& valores) {
    if (valores.isEmpty()) return q.exec(sql);
    if (!q.prepare(sql)) return false;
    for (const QVariant& v : valores) q.addBindValue(v);
    return q.exec();
}

QSqlQuery BBancoFichaClinica::executar(const QString& sql, const QVariantList& valores) {
    QSqlQuery q(conexao());
    // Rows can only be read forward, which spares the driver from caching them.
    q.setForwardOnly(true);
    if (!executarConsulta(q, sql, valores)) throw BExcecaoBanco(q.lastError());
    return q;
}

QVariant BBancoFichaClinica::valorUnico(const QString& sql, const QVariantList& valores) {
    QSqlQuery q = executar(sql, valores);
    // First column of the first row, or a null QVariant when there is no row.
    return q.next() ? q.value(0) : QVariant();
}

// For statements whose refusal is an expected outcome: the error is dropped and only false comes
// back.
bool BBancoFichaClinica::executarSemErro(const QString& sql) {
    QSqlQuery q(conexao());
    return q.exec(sql);
}

std::vector<BCampoBanco> BBancoFichaClinica::campos(const QString& tabela) {
    std::vector<BCampoBanco> r;
    if (motor() == BConfiguracaoBanco::Motor::Sqlite) {
        // table_info gives one row per column (cid, name, type, …). A missing table gives no rows,
        // so an empty vector.
        QSqlQuery q = executar(QStringLiteral("PRAGMA table_info(%1)").arg(citar(tabela)));
        while (q.next()) {
            const QString tipo = q.value(2).toString();
            r.push_back({q.value(1).toString(), tipo, tamanhoDeclarado(tipo)});
        }
    } else {
        // Only ordinary tables of the current schema, in column order, with no system columns
        // (attnum ≤ 0) or dropped ones. The name must match exactly, capitals included.
        // format_type gives, e.g., 'character varying(250)' for tamanhoDeclarado.
        QSqlQuery q = executar(QStringLiteral(
                                   "SELECT a.attname, format_type(a.atttypid, a.atttypmod) "
                                   "FROM pg_catalog.pg_attribute a "
                                   "JOIN pg_catalog.pg_class c ON c.oid = a.attrelid "
                                   "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
                                   "WHERE n.nspname = current_schema() AND c.relname = ? AND c.relkind = 'r' "
                                   "AND a.attnum > 0 AND NOT a.attisdropped ORDER BY a.attnum"),
                               {tabela});
        while (q.next()) {
            const QString tipo = q.value(1).toString();
            r.push_back({q.value(0).toString(), tipo, tamanhoDeclarado(tipo)});
        }
    }
    return r;
}

// A missing table and a table that reports no columns look the same.
bool BBancoFichaClinica::existeTabela(const QString& tabela) { return !campos(tabela).empty(); }

QString BBancoFichaClinica::tipoSql(const BDefinicaoColuna& coluna) const {
    const bool sqlite = motor() == BConfiguracaoBanco::Motor::Sqlite;
    switch (coluna.tipo) {
        case TipoColuna::Inteiro: return QStringLiteral("INTEGER");
        case TipoColuna::Logico: return QStringLiteral("BOOLEAN");
        case TipoColuna::Alfa: return QStringLiteral("varchar(%1)").arg(coluna.tamanho);
        case TipoColuna::Memo: return QStringLiteral("TEXT");
        case TipoColuna::Data: return QStringLiteral("DATE");
        case TipoColuna::Real: return QStringLiteral("DOUBLE PRECISION");
        case TipoColuna::Binario: return sqlite ? QStringLiteral("BLOB") : QStringLiteral("BYTEA");
    }
    // Reached only by a value outside the enumerators.
    return QStringLiteral("TEXT");
}

QString BBancoFichaClinica::sqlCriacao(const BDefinicaoTabela& tabela) const {
    QStringList partes;
    // Example: columns A (integer) and B (alpha of 40) with key A give CREATE TABLE "T" ("A"
    // INTEGER, "B" varchar(40), PRIMARY KEY ("A")). When nomeIndice is set, CONSTRAINT "name"
    // comes before PRIMARY KEY.
    for (const BDefinicaoColuna& c : tabela.colunas) partes << citar(c.nome) + QLatin1Char(' ') + tipoSql(c);
    QStringList chave;
    for (const QString& k : tabela.chave) chave << citar(k);
    QString pk;
    if (!tabela.nomeIndice.isEmpty()) pk = QStringLiteral("CONSTRAINT %1 ").arg(citar(tabela.nomeIndice));
    partes << pk + QStringLiteral("PRIMARY KEY (%1)").arg(chave.join(QStringLiteral(", ")));
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(citar(tabela.nomeSql()), partes.join(QStringLiteral(", ")));
}

void BBancoFichaClinica::criarTabelasFaltantes() {
    // All missing tables are created in one transaction: executar throws at the first refusal,
    // before confirmar is reached.
    BTransacao transacao(*this);
    for (const BDefinicaoTabela& t : BEsquemaFichaClinica::tabelas())
        if (!existeTabela(t.nomeSql())) executar(sqlCriacao(t));
    transacao.confirmar();
}

void BBancoFichaClinica::comEstruturaExclusiva(const std::function<void()>& f) {
    // SQLite runs f directly, without a lock.
    if (motor() == BConfiguracaoBanco::Motor::Sqlite) {
        f();
        return;
    }
    const QString chave = QStringLiteral("1128352886");  // "Calv"
    // Blocks until no other session holds the lock on this key; the lock belongs to the session,
    // not to a transaction.
    executar(QStringLiteral("SELECT pg_advisory_lock(%1)").arg(chave));
    try {
        f();
    } catch (...) {
        // Unlocked without throwing, so the exception from f is the one passed on.
        executarSemErro(QStringLiteral("SELECT pg_advisory_unlock(%1)").arg(chave));
        throw;
    }
    executar(QStringLiteral("SELECT pg_advisory_unlock(%1)").arg(chave));
}

QVariant BBancoFichaClinica::valorParaBanco(TipoColuna tipo, const QVariant& valor) const {
    // A null value passes through unchanged for every kind.
    if (valor.isNull()) return valor;
    switch (tipo) {
        case TipoColuna::Inteiro: return valor.toLongLong();
        case TipoColuna::Logico:
            // Text counts as true only when it reads 'true' in any capitals; other values use
            // QVariant's own conversion.
            if (valor.typeId() == QMetaType::QString)
                return valor.toString().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
            return valor.toBool();
        case TipoColuna::Data: {
            const QDate d = valor.typeId() == QMetaType::QDate ? valor.toDate()
                                                               : QDate::fromString(valor.toString(), Qt::ISODate);
            // Text that is not an ISO date becomes null rather than an invalid date.
            if (!d.isValid()) return QVariant();
            // SQLite has no date type, so dates are stored as yyyy-MM-dd text; PostgreSQL receives
            // the QDate.
            if (motor() == BConfiguracaoBanco::Motor::Sqlite) return d.toString(Qt::ISODate);
            return d;
        }
        case TipoColuna::Real: return valor.toDouble();
        case TipoColuna::Binario: return valor.toByteArray();
        case TipoColuna::Alfa:
        case TipoColuna::Memo: return valor.toString();
    }
    return valor;
}

QVariant BBancoFichaClinica::valorDoBanco(TipoColuna tipo, const QVariant& valor) {
    // Any null becomes an empty QVariant without a type.
    if (valor.isNull()) return QVariant();
    switch (tipo) {
        case TipoColuna::Inteiro: return valor.toInt();
        case TipoColuna::Logico:
            // Accepts 'true' in any capitals, '1', and PostgreSQL's 't'.
            if (valor.typeId() == QMetaType::QString)
                return valor.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
                       valor.toString() == QLatin1String("1") || valor.toString() == QLatin1String("t");
            return valor.toBool();
        case TipoColuna::Data:
            return valor.typeId() == QMetaType::QDate ? valor.toDate()
                                                      : QDate::fromString(valor.toString().left(10), Qt::ISODate);
        case TipoColuna::Real: return valor.toDouble();
        case TipoColuna::Binario: return valor.toByteArray();
        case TipoColuna::Alfa:
        case TipoColuna::Memo: return valor.toString();
    }
    return valor;
}
