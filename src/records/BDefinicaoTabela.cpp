/*
 * Derives a table's SQL name and finds its columns by name.
 */
#include "records/BDefinicaoTabela.h"

QString BDefinicaoTabela::nomeSql() const {
    // Only the last extension is removed: "a.b.DB" gives "a.b", and a name with no dot stays
    // whole.
    const qsizetype ponto = arquivo.lastIndexOf(QLatin1Char('.'));
    return ponto < 0 ? arquivo : arquivo.left(ponto);
}

const BDefinicaoColuna* BDefinicaoTabela::coluna(const QString& nome) const {
    for (const BDefinicaoColuna& c : colunas)
        if (c.nome == nome) return &c;
    return nullptr;
}
