#pragma once
// The current structure of one clinical-record table: its names, its columns in order with their
// kinds and lengths, and its primary key.

#include <vector>

#include <QString>
#include <QStringList>

enum class TipoColuna {
    Inteiro,
    Logico,   // true/false (the form's check boxes)
    Alfa,     // text of at most `tamanho` characters
    Memo,     // long text
    Data,     // a calendar day
    Real,
    Binario,  // bytes kept as given (rich text)
};

struct BDefinicaoColuna {
    QString nome;
    TipoColuna tipo = TipoColuna::Alfa;
    int tamanho = 0;  // alpha columns only
};

struct BDefinicaoTabela {
    QString componente;  // "TableClientes"; empty for the tables used only through SQL
    QString arquivo;     // "clientes.DB"
    QString fonteDados;  // "DataSourceClientes"
    std::vector<BDefinicaoColuna> colunas;
    QStringList chave;       // primary key columns
    QString nomeIndice;      // name of the primary index when the structure declares one

    // The SQL table name: the file name less its extension ("clientes", "VontadeConduta").
    QString nomeSql() const;
    // The column of this exact name, or nullptr.
    const BDefinicaoColuna* coluna(const QString& nome) const;
};
