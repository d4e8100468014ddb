#pragma once
// One connection to the clinical-record database (Qt SQL): opening it with the engine's settings,
// running statements with bound values, reading a table's columns, and creating the tables that
// are missing with their current structure. Identifiers are always double-quoted.
//
// SQLite runs with its journal in WAL mode and full synchronisation, so that a committed change
// survives a killed process or a power cut, and waits up to 30 seconds for another program's lock.

#include <functional>
#include <vector>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include "records/BConfiguracaoBanco.h"
#include "records/BDefinicaoTabela.h"

// A column as the database declares it now.
struct BCampoBanco {
    QString nome;
    QString tipo;     // the declared type ("varchar(250)", "character varying(250)", "boolean")
    int tamanho = 0;  // the declared length of a text column, 0 for every other kind
};

class BBancoFichaClinica {
public:
    explicit BBancoFichaClinica(BConfiguracaoBanco configuracao);
    ~BBancoFichaClinica();
    BBancoFichaClinica(const BBancoFichaClinica&) = delete;
    BBancoFichaClinica& operator=(const BBancoFichaClinica&) = delete;

    // Opens the connection (creating the SQLite file and its folder). Throws BExcecaoBanco.
    void abrir();
    void fechar();
    bool estaAberto() const;

    const BConfiguracaoBanco& configuracao() const { return configuracao_; }
    BConfiguracaoBanco::Motor motor() const { return configuracao_.motor; }
    QSqlDatabase conexao() const;

    // "name" with every double quote doubled.
    static QString citar(const QString& identificador);
    // Points a connection at the database of the configuration (file, or server and account)
    // with the engine's connection options.
    static void configurarConexao(QSqlDatabase& db, const BConfiguracaoBanco& configuracao);
    // Runs sql on q with the values bound in order; false when the engine refuses it. Statements
    // without values run as they are: PostgreSQL cannot prepare DDL or LOCK.
    static bool executarConsulta(QSqlQuery& q, const QString& sql, const QVariantList& valores);

    // Runs one statement with its values bound in order; throws BExcecaoBanco when refused.
    QSqlQuery executar(const QString& sql, const QVariantList& valores = {});
    // The first column of the first row of a query, or a null value when there is no row.
    QVariant valorUnico(const QString& sql, const QVariantList& valores = {});
    // Runs one statement; false when the engine refuses it.
    bool executarSemErro(const QString& sql);

    // The columns of a table, in order; empty when there is no such table.
    std::vector<BCampoBanco> campos(const QString& tabela);
    bool existeTabela(const QString& tabela);

    // The SQL type of a column on this engine ("varchar(250)", "BOOLEAN", "BYTEA"...).
    QString tipoSql(const BDefinicaoColuna& coluna) const;
    // "CREATE TABLE" of a table with its current structure.
    QString sqlCriacao(const BDefinicaoTabela& tabela) const;
    // Creates every table of the clinical record that does not exist yet.
    void criarTabelasFaltantes();
    // Runs f while no other program changes the structure of the same database (on PostgreSQL an
    // advisory lock of the session; SQLite serialises structure changes by itself).
    void comEstruturaExclusiva(const std::function<void()>& f);

    // The value to bind for a column of this kind (dates as ISO text on SQLite, logical values as
    // booleans, texts as they are).
    QVariant valorParaBanco(TipoColuna tipo, const QVariant& valor) const;
    // A value read from a column of this kind, in the type the program uses (int, bool, QString,
    // QDate, double, QByteArray); null stays null.
    static QVariant valorDoBanco(TipoColuna tipo, const QVariant& valor);

private:
    BConfiguracaoBanco configuracao_;
    QString nomeConexao_;
};
