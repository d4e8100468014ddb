#pragma once
// Brings the tables of an older data folder up to the current structure, every time they are
// opened: text columns are widened (or narrowed) to their listed length and missing columns are
// added, by the fixed list of column steps; then every column of the current structure still
// missing is added and every text column still narrower than it is widened.
// Every step looks at the table as it is now, so running the update again changes nothing.
//
// A column is rebuilt through a temporary column TEMP inside one transaction: the first statement
// the engine refuses stops the rebuild and rolls it back, so the old column and its values stay.

#include <vector>

#include <QHash>
#include <QString>
#include <QStringList>

#include "records/BBancoFichaClinica.h"

class BAtualizacaoEstrutura {
public:
    explicit BAtualizacaoEstrutura(BBancoFichaClinica& banco) : banco_(banco) {}

    // Runs every step, then completes the current structure.
    // A missing table raises BExcecaoBanco.
    void atualizaEstrutura();
    // One step. Type 'A': alpha of `tamanho` characters; 'L': logical; any other letter: integer.
    void atualizaCampo(const QString& tabela, const QString& coluna, char tipo, int tamanho);
    // The declared length of the column of exactly this name, 0 when there is none (or it is not text).
    int tamanhoCampo(const QString& tabela, const QString& coluna);

    // The statements that tried to change the structure since this object was made, in order.
    const QStringList& comandos() const { return comandos_; }

private:
    // The columns of a table as the database declares them, read again after every change.
    const std::vector<BCampoBanco>& campos(const QString& tabela);
    bool existeColuna(const QString& tabela, const QString& coluna);
    bool executar(const QString& tabela, const QString& sql);
    void reconstruir(const QString& tabela, const QString& coluna, int tamanho);
    // Adds the columns of the current structure still missing and widens the text columns still
    // narrower than it (a column spelt with other capitals counts as the same column).
    void completarEstrutura();

    BBancoFichaClinica& banco_;
    QStringList comandos_;
    QHash<QString, std::vector<BCampoBanco>> campos_;
};
