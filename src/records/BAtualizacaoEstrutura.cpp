/*
 * Applies the schema steps to an open database. Each table's columns are read through a per-table
 * cache that every statement clears. atualizaEstrutura runs the fixed steps through atualizaCampo
 * and then completarEstrutura. Both add columns through executar, which records the statement and
 * runs it without throwing, and change a text column's length through reconstruir. A refused
 * statement leaves the table as it was, so a later run meets the same state and tries that step
 * again.
 */
#include "records/BAtualizacaoEstrutura.h"

#include "model/Mensagens.h"
#include "records/BBancoFichaClinica.h"
#include "records/BEsquemaFichaClinica.h"
#include "records/BExcecaoBanco.h"
#include "records/BTransacao.h"
#include "records/TextoBanco.h"

namespace {

const QString kTemp = QStringLiteral("TEMP");

QString q(const QString& identificador) { return BBancoFichaClinica::citar(identificador); }

}  // namespace

void BAtualizacaoEstrutura::atualizaEstrutura() {
    for (const BPassoEstrutura& p : BEsquemaFichaClinica::passosAtualizacao())
        atualizaCampo(p.tabela, p.coluna, p.tipo, p.tamanho);
    completarEstrutura();
}

const std::vector<BCampoBanco>& BAtualizacaoEstrutura::campos(const QString& tabela) {
    auto it = campos_.find(tabela);
    // Reads a table's columns once and keeps them until executar or reconstruir removes the entry;
    // QHash::insert returns an iterator to the new value.
    if (it == campos_.end()) it = campos_.insert(tabela, banco_.campos(tabela));
    return *it;
}

// Names compare exactly here, unlike in existeColuna: 'Nome' is not found for 'NOME' and gives 0,
// as does an integer column. A table that reports no columns is taken as missing and throws.
int BAtualizacaoEstrutura::tamanhoCampo(const QString& tabela, const QString& coluna) {
    const std::vector<BCampoBanco>& campos = this->campos(tabela);
    if (campos.empty())
        throw BExcecaoBanco(mensagem(msg::kItemNaoEncontrado, msg::kTabela, paraCp1252(tabela)));
    for (const BCampoBanco& c : campos)
        if (c.nome == coluna) return c.tamanho;
    return 0;
}

bool BAtualizacaoEstrutura::existeColuna(const QString& tabela, const QString& coluna) {
    for (const BCampoBanco& c : campos(tabela))
        if (c.nome.compare(coluna, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The cache is dropped before the statement runs, so even a refused statement is followed by a
// fresh read; a refusal returns false instead of throwing.
bool BAtualizacaoEstrutura::executar(const QString& tabela, const QString& sql) {
    comandos_ << sql;
    campos_.remove(tabela);
    return banco_.executarSemErro(sql);
}

void BAtualizacaoEstrutura::atualizaCampo(const QString& tabela, const QString& coluna, char tipo, int tamanho) {
    // Only %1 and %2 are filled here; %3 receives the column type below.
    const QString adicionar = QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(q(tabela), q(coluna));
    if (tipo == 'A') {
        // Example: step ('A', 60) on a varchar(40) column gives 40, which is neither 60 nor ≤ 0,
        // so the column is rebuilt. On a missing column it gives 0, and the column is added as
        // varchar(60).
        const int atual = tamanhoCampo(tabela, coluna);
        if (atual == tamanho) return;
        if (atual <= 0) {
            // A column of another kind, or spelt with other capitals, counts as present: the engine
            // would refuse the new one (SQLite), or make a second column beside it (PostgreSQL).
            if (!existeColuna(tabela, coluna)) executar(tabela, adicionar.arg(QStringLiteral("varchar(%1)").arg(tamanho)));
            return;
        }
        reconstruir(tabela, coluna, tamanho);
        return;
    }
    // 'L' and integer steps only add columns: an existing column of that name is never retyped.
    if (tamanhoCampo(tabela, coluna) > 0 || existeColuna(tabela, coluna)) return;
    executar(tabela, adicionar.arg(tipo == 'L' ? QStringLiteral("BOOLEAN") : QStringLiteral("INTEGER")));
}

void BAtualizacaoEstrutura::reconstruir(const QString& tabela, const QString& coluna, int tamanho) {
    const QString t = q(tabela);
    const QString c = q(coluna);
    const QString tipo = QStringLiteral("varchar(%1)").arg(tamanho);
    QStringList passos;
    // A TEMP column already in the table would make the next ADD COLUMN fail, so it is dropped
    // first, inside the same transaction.
    if (existeColuna(tabela, kTemp)) passos << QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(t, q(kTemp));
    passos << QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(t, q(kTemp), tipo)
           << QStringLiteral("UPDATE %1 SET %2 = %3").arg(t, q(kTemp), c)
           << QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(t, c)
           << QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(t, c, tipo)
           << QStringLiteral("UPDATE %1 SET %2 = %3").arg(t, c, q(kTemp))
           << QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(t, q(kTemp));
    campos_.remove(tabela);
    try {
        BTransacao transacao(banco_);
        for (const QString& sql : passos)
            if (!executar(tabela, sql)) return;  // rolled back: the old column keeps its values
        transacao.confirmar();
    } catch (const BExcecaoBanco&) {
        // The engine refused the transaction itself: nothing was changed.
    }
}

void BAtualizacaoEstrutura::completarEstrutura() {
    for (const BDefinicaoTabela& tabela : BEsquemaFichaClinica::tabelas()) {
        // A copy, not a reference: executar and reconstruir remove the cached entry, which would
        // leave a reference and the pointer atual dangling.
        const std::vector<BCampoBanco> campos = this->campos(tabela.nomeSql());
        for (const BDefinicaoColuna& coluna : tabela.colunas) {
            const BCampoBanco* atual = nullptr;
            for (const BCampoBanco& c : campos)
                if (!atual && c.nome.compare(coluna.nome, Qt::CaseInsensitive) == 0) atual = &c;
            if (!atual)
                executar(tabela.nomeSql(), QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                             .arg(q(tabela.nomeSql()), q(coluna.nome), banco_.tipoSql(coluna)));
            else if (coluna.tipo == TipoColuna::Alfa && atual->tamanho > 0 && atual->tamanho < coluna.tamanho)
                reconstruir(tabela.nomeSql(), atual->nome, coluna.tamanho);
        }
    }
}
