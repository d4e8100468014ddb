#pragma once
// Where the clinical records live and how to reach them: one SQLite file, or a database of a
// PostgreSQL server. Built from the alias "Calvindo_FichaClinica" of the alias file.

#include <QString>

#include "records/BArquivoAliases.h"

class BPastasPrograma;

class BConfiguracaoBanco {
public:
    enum class Motor { Sqlite, Postgres };

    static inline const QString kAlias = QStringLiteral("Calvindo_FichaClinica");
    // The SQLite file in the data folder.
    static inline const QString kArquivoSqlite = QStringLiteral("FichaClinica.db");

    static BConfiguracaoBanco sqlite(const QString& arquivo);
    // The data folder of the clinical records: "dados" of the program folder when it exists,
    // otherwise "../dados" when that exists, otherwise "dados" of the program folder (created on
    // first use).
    static QString pastaDados(const QString& pastaPrograma);
    // The data folder of this run: "dados" of the user's folder when the program writes apart
    // from its program folder, otherwise pastaDados of the program folder.
    static QString pastaDados(const BPastasPrograma& pastas);
    static BConfiguracaoBanco postgres(const QString& banco, const QString& servidor, int porta,
                                       const QString& usuario, const QString& senha, const QString& opcoes = {});

    // The alias "Calvindo_FichaClinica" of the alias file. Without that entry: SQLite, the file
    // FichaClinica.db in the data folder (pastaDados).
    static BConfiguracaoBanco doAlias(const QString& pastaPrograma,
                                      const QString& arquivoAliases = BArquivoAliases::caminhoPadrao());
    // As above, with the data folder of this run (pastaDados of pastas).
    static BConfiguracaoBanco doAlias(const BPastasPrograma& pastas,
                                      const QString& arquivoAliases = BArquivoAliases::caminhoPadrao());

    // An alias entry. Standard drivers (STANDARD, PARADOX, DBASE, FOXPRO, ASCIIDRV): SQLite, the file
    // FichaClinica.db in the folder PATH (the data folder when PATH is empty). SQLITE: the file
    // DATABASE NAME. POSTGRESQL (also POSTGRES, PSQL, QPSQL): the database DATABASE NAME on the server
    // HOST (or SERVER NAME), PORT, USER NAME, PASSWORD, with CONNECT OPTIONS handed to the driver.
    // Throws BExcecaoBanco for any other driver type.
    static BConfiguracaoBanco daEntrada(const BEntradaAlias& entrada, const QString& pastaPrograma);

    Motor motor = Motor::Sqlite;
    QString arquivo;   // SQLite
    QString banco;     // PostgreSQL: the database name
    QString servidor;  // host name or socket folder; empty for the driver's default
    int porta = -1;    // -1 for the driver's default
    QString usuario;
    QString senha;
    QString opcoes;    // connect options of the driver, "key=value;key=value"

private:
    static BConfiguracaoBanco doAliasEm(const QString& pastaDados, const QString& arquivoAliases);
    static BConfiguracaoBanco daEntradaEm(const BEntradaAlias& entrada, const QString& pastaDados);
};
