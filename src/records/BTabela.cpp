/*
 * Keeps one current row of a table in memory as parallel lists of column names and values, with
 * the key the row was read by and the set of positions changed since. Every read and write is a
 * parameterized SQL statement through the database object. Locating and reloading fill the lists
 * through carregar, and the WHERE clause of a reload, a post or a delete is built from the stored
 * key by condicaoChave. The signals are sent only after the lists have been updated.
 */
#include "records/BTabela.h"

#include <algorithm>

#include <QSqlQuery>
#include <QSqlRecord>

#include "model/Mensagens.h"
#include "records/BExcecaoBanco.h"
#include "records/TextoBanco.h"

BTabela::BTabela(BBancoFichaClinica& banco, const BDefinicaoTabela& definicao, QObject* parent)
    : QObject(parent), banco_(banco), definicao_(definicao) {
    setObjectName(definicao_.componente);
}

void BTabela::abrir() {
    if (estaAberta()) return;
    // An empty list of fields is taken to mean the table does not exist. The names come from the
    // declared fields so that valor and setValor know the columns before any row is read.
    const std::vector<BCampoBanco> c = banco_.campos(nomeSql());
    if (c.empty())
        throw BExcecaoBanco(mensagem(msg::kItemNaoEncontrado, msg::kTabela, paraCp1252(definicao_.arquivo)));
    nomes_.clear();
    for (const BCampoBanco& campo : c) nomes_ << campo.nome;
    valores_ = QVariantList(nomes_.size());
    chave_.clear();
    alterados_.clear();
    temRegistro_ = false;
    estado_ = Estado::Navegacao;
    emit estadoMudou();
    emit registroMudou();
}

void BTabela::fechar() {
    if (!estaAberta()) return;
    // registroSaindo lets bound widgets hand over their edits so that the gravar below posts them.
    // If gravar throws, the table stays open and in edit state.
    if (temRegistro_) emit registroSaindo();
    if (emEdicao()) gravar();
    estado_ = Estado::Fechada;
    temRegistro_ = false;
    valores_ = QVariantList(nomes_.size());
    chave_.clear();
    alterados_.clear();
    emit estadoMudou();
    emit registroMudou();
}

int BTabela::indice(const QString& coluna) const {
    // An exact match is tried first, then the first name equal ignoring case, so "NOME" finds
    // "Nome".
    qsizetype i = nomes_.indexOf(coluna);
    if (i < 0) {
        for (qsizetype k = 0; k < nomes_.size(); ++k)
            if (nomes_[k].compare(coluna, Qt::CaseInsensitive) == 0) return static_cast<int>(k);
        throw BExcecaoBanco(
            mensagem(msg::kCampoNaoEncontrado, paraCp1252(coluna), paraCp1252(definicao_.arquivo)));
    }
    return static_cast<int>(i);
}

std::optional<TipoColuna> BTabela::tipo(const QString& coluna) const {
    if (const BDefinicaoColuna* c = definicao_.coluna(coluna)) return c->tipo;
    for (const BDefinicaoColuna& c : definicao_.colunas)
        if (c.nome.compare(coluna, Qt::CaseInsensitive) == 0) return c.tipo;
    // A column the definition does not list has no type, and its values pass without conversion.
    return std::nullopt;
}

QString BTabela::condicaoChave(QVariantList& valores) const {
    QStringList partes;
    for (qsizetype k = 0; k < definicao_.chave.size(); ++k) {
        partes << BBancoFichaClinica::citar(definicao_.chave[k]) + QStringLiteral(" = ?");
        // The key values are appended after anything already bound, so in gravar the SET values
        // come before the WHERE ones, in the order of their placeholders.
        valores << chave_.value(k);
    }
    return partes.join(QStringLiteral(" AND "));
}

void BTabela::carregar(QSqlQuery& q) {
    const bool achou = q.next();
    const QSqlRecord r = q.record();
    // The names are taken from the result's columns. With no row found, every value is null and no
    // key is kept.
    nomes_.clear();
    valores_.clear();
    for (int i = 0; i < r.count(); ++i) {
        nomes_ << r.fieldName(i);
        const std::optional<TipoColuna> t = tipo(r.fieldName(i));
        const QVariant v = achou ? q.value(i) : QVariant();
        valores_ << (t ? BBancoFichaClinica::valorDoBanco(*t, v) : v);
    }
    chave_.clear();
    if (achou)
        for (const QString& k : definicao_.chave) chave_ << banco_.valorParaBanco(*tipo(k), valores_[indice(k)]);
    temRegistro_ = achou;
    alterados_.clear();
}

bool BTabela::localizar(const QStringList& colunas, const QVariantList& valores) {
    if (!estaAberta()) abrir();
    // The table leaves its row and posts first, so a failed post throws before the row moves.
    if (temRegistro_) emit registroSaindo();
    if (emEdicao()) gravar();
    QStringList condicao;
    QVariantList ligados;
    for (qsizetype k = 0; k < colunas.size(); ++k) {
        condicao << BBancoFichaClinica::citar(colunas[k]) + QStringLiteral(" = ?");
        const std::optional<TipoColuna> t = tipo(colunas[k]);
        // A column the definition does not know is bound as given. The others are converted to
        // database form for their type.
        ligados << (t ? banco_.valorParaBanco(*t, valores.value(k)) : valores.value(k));
    }
    QStringList ordem;
    // Ordering by the key fixes which row is first when several match.
    for (const QString& k : definicao_.chave) ordem << BBancoFichaClinica::citar(k);
    QSqlQuery q = banco_.executar(QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY %3 LIMIT 1")
                                      .arg(BBancoFichaClinica::citar(nomeSql()), condicao.join(QStringLiteral(" AND ")),
                                           ordem.join(QStringLiteral(", "))),
                                  ligados);
    carregar(q);
    emit registroMudou();
    return temRegistro_;
}

void BTabela::recarregar() {
    exigirRegistro();
    QVariantList ligados;
    const QString condicao = condicaoChave(ligados);
    // The edit state is taken before the reload so that estadoMudou is sent only when a pending
    // change was dropped.
    const bool estavaEditando = emEdicao();
    QSqlQuery q = banco_.executar(
        QStringLiteral("SELECT * FROM %1 WHERE %2").arg(BBancoFichaClinica::citar(nomeSql()), condicao), ligados);
    carregar(q);
    estado_ = Estado::Navegacao;
    if (estavaEditando) emit estadoMudou();
    emit registroMudou();
}

void BTabela::soltarRegistro() {
    if (!estaAberta()) return;
    const bool estavaEditando = emEdicao();
    temRegistro_ = false;
    // The values become nulls of the same count, so a position stays valid for valor(int).
    valores_ = QVariantList(nomes_.size());
    chave_.clear();
    alterados_.clear();
    estado_ = Estado::Navegacao;
    if (estavaEditando) emit estadoMudou();
    emit registroMudou();
}

QVariant BTabela::valor(const QString& coluna) const {
    const int i = indice(coluna);
    // The column is checked even without a row, so an unknown name throws either way.
    return temRegistro_ ? valores_.value(i) : QVariant();
}

QVariant BTabela::valor(int posicao) const {
    if (posicao < 0 || posicao >= nomes_.size())
        throw BExcecaoBanco(mensagem(msg::kCampoNaoEncontrado, std::to_string(posicao), paraCp1252(definicao_.arquivo)));
    return temRegistro_ ? valores_.value(posicao) : QVariant();
}

std::string BTabela::texto(const QString& coluna) const { return paraCp1252(valor(coluna).toString()); }

int BTabela::tamanhoMaximo(const QString& coluna) const {
    // The row's own spelling of the name is used for the definition lookup, so a name given in
    // another case still finds its column.
    const BDefinicaoColuna* c = definicao_.coluna(nomes_.value(indice(coluna)));
    return c && c->tipo == TipoColuna::Alfa ? c->tamanho : 0;
}

void BTabela::exigirRegistro() const {
    if (!temRegistro_) throw BExcecaoBanco(mensagem(msg::kTabelaSemRegistro, paraCp1252(definicao_.arquivo)));
}

void BTabela::editar() {
    exigirRegistro();
    if (emEdicao()) return;
    estado_ = Estado::Edicao;
    emit estadoMudou();
}

void BTabela::setValor(const QString& coluna, const QVariant& valor) {
    const int i = indice(coluna);
    exigirRegistro();
    const std::optional<TipoColuna> t = tipo(nomes_[i]);
    // The length is checked before editar, so a refused text leaves both the row and the state as
    // they were.
    if (t == TipoColuna::Alfa && !valor.isNull()) {
        const int maximo = tamanhoMaximo(nomes_[i]);
        if (maximo > 0 && valor.toString().size() > maximo)
            throw BExcecaoBanco(mensagem(msg::kValorLongoDemais, paraCp1252(nomes_[i]), maximo));
    }
    editar();
    QVariant v = valor;
    // The value is converted to database form and back, so the row holds it in the same form a
    // reload would give.
    if (t && !valor.isNull()) v = BBancoFichaClinica::valorDoBanco(*t, banco_.valorParaBanco(*t, valor));
    valores_[i] = v;
    alterados_.insert(i);
    emit valorMudou(nomes_[i]);
}

void BTabela::setTexto(const QString& coluna, std::string_view cp1252) { setValor(coluna, paraQString(cp1252)); }

void BTabela::gravar() {
    if (!emEdicao()) return;
    if (!alterados_.isEmpty()) {
        QStringList atribuicoes;
        QVariantList ligados;
        // The changed positions are sorted so that the SET list and its bound values follow the
        // table's column order.
        QList<int> ordem(alterados_.begin(), alterados_.end());
        std::sort(ordem.begin(), ordem.end());
        for (int i : ordem) {
            atribuicoes << BBancoFichaClinica::citar(nomes_[i]) + QStringLiteral(" = ?");
            const std::optional<TipoColuna> t = tipo(nomes_[i]);
            ligados << (t ? banco_.valorParaBanco(*t, valores_[i]) : valores_[i]);
        }
        const QString condicao = condicaoChave(ligados);
        QSqlQuery q = banco_.executar(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                          .arg(BBancoFichaClinica::citar(nomeSql()),
                                               atribuicoes.join(QStringLiteral(", ")), condicao),
                                      ligados);
        // No affected row means no row matched the key that was read. The state is not reset, so
        // the change stays pending.
        if (q.numRowsAffected() == 0)
            throw BExcecaoBanco(mensagem(msg::kRegistroRemovido, paraCp1252(definicao_.arquivo)));
        chave_.clear();
        // The key is read again from the values, because an edited key column now names the row by
        // its new key.
        for (const QString& k : definicao_.chave) chave_ << banco_.valorParaBanco(*tipo(k), valores_[indice(k)]);
    }
    alterados_.clear();
    estado_ = Estado::Navegacao;
    emit estadoMudou();
}

void BTabela::cancelar() {
    if (!emEdicao()) return;
    // A pending change is dropped by reading the row again.
    recarregar();
}

void BTabela::excluir() {
    exigirRegistro();
    QVariantList ligados;
    const QString condicao = condicaoChave(ligados);
    banco_.executar(QStringLiteral("DELETE FROM %1 WHERE %2").arg(BBancoFichaClinica::citar(nomeSql()), condicao),
                    ligados);
    // The row is dropped without a post, as it no longer exists.
    soltarRegistro();
}

std::vector<BCampoBanco> BTabela::campos() const { return banco_.campos(nomeSql()); }
