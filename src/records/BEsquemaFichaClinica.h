#pragma once
// The structure of the clinical-record database: every table with its current columns and keys,
// and the fixed list of column steps of the structure update.

#include <vector>

#include <QString>

#include "records/BDefinicaoTabela.h"

// One step of the structure update: a column that must exist at a given kind and length.
struct BPassoEstrutura {
    QString tabela;  // SQL table name
    QString coluna;
    char tipo = 'A';  // 'A' alpha of `tamanho` characters, 'L' logical, any other letter integer
    int tamanho = 0;
};

class BEsquemaFichaClinica {
public:
    // The patient master and the 29 section tables, in this order, open and close together.
    static constexpr int kTabelasLista = 30;
    static constexpr int kRetornosSubsequentes = 30;
    static constexpr int kPrescricoes = 31;
    static constexpr int kRepertorizacoes = 32;
    static constexpr int kSintomasRepertorizacao = 33;

    // Every table: positions 0 to 29 the list, then follow-ups, prescriptions and the two tables of
    // saved repertorizations.
    static const std::vector<BDefinicaoTabela>& tabelas();
    // The table of this SQL name (exact), or nullptr.
    static const BDefinicaoTabela* tabela(const QString& nomeSql);

    // The 186 steps, table by table, in the order they run.
    static const std::vector<BPassoEstrutura>& passosAtualizacao();
};
