#pragma once
// One table of the clinical record as the forms see it: open or closed, standing on one current
// row (or on none), that row's values by column name or position, and the edit state with post
// and cancel. Data-bound widgets follow it through its signals.
//
// A change to the current row is kept in the table until it is posted: explicitly (gravar), or
// when the table moves to another row or is closed. Posting writes only the changed columns, as
// one UPDATE keyed by the table's primary key, with every value bound.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "records/BBancoFichaClinica.h"
#include "records/BDefinicaoTabela.h"

class BTabela : public QObject {
    Q_OBJECT

public:
    enum class Estado { Fechada, Navegacao, Edicao };

    BTabela(BBancoFichaClinica& banco, const BDefinicaoTabela& definicao, QObject* parent = nullptr);

    const BDefinicaoTabela& definicao() const { return definicao_; }
    QString nomeSql() const { return definicao_.nomeSql(); }
    QString nomeFonteDados() const { return definicao_.fonteDados; }

    // Opening checks that the table exists (BExcecaoBanco otherwise); it stands on no row.
    void abrir();
    // Posts a pending change, then closes.
    void fechar();
    bool estaAberta() const { return estado_ != Estado::Fechada; }
    Estado estado() const { return estado_; }
    bool emEdicao() const { return estado_ == Estado::Edicao; }
    bool temRegistro() const { return temRegistro_; }

    // Posts a pending change, then stands on the first row, in key order, whose columns equal the
    // values (exact comparison); on no row when there is none. Opens the table when closed.
    bool localizar(const QStringList& colunas, const QVariantList& valores);
    // Reads the current row again from the database (a pending change is dropped).
    void recarregar();
    // Drops the current row and any pending change, without writing (its row is gone).
    void soltarRegistro();

    // The columns of the current row, in the table's order.
    const QStringList& nomesCampos() const { return nomes_; }
    // The value of a column of the current row: int, bool, QString, QDate, double or QByteArray;
    // null when the column is empty or there is no current row. BExcecaoBanco for an unknown column.
    QVariant valor(const QString& coluna) const;
    QVariant valor(int posicao) const;
    // A text column in Windows-1252 (empty when null).
    std::string texto(const QString& coluna) const;
    // The largest number of characters an alpha column takes, 0 for other kinds.
    int tamanhoMaximo(const QString& coluna) const;

    // Puts the current row in edit state (BExcecaoBanco when there is none).
    void editar();
    // Sets a column of the current row, entering edit state when needed. A text longer than its
    // alpha column is refused with BExcecaoBanco. Logical columns take bool or "True"/"False".
    void setValor(const QString& coluna, const QVariant& valor);
    void setTexto(const QString& coluna, std::string_view cp1252);
    // Writes the pending change; on failure the change stays pending (edit state) and the error passes.
    void gravar();
    // Drops the pending change.
    void cancelar();
    // Deletes the current row; the table then stands on no row.
    void excluir();

    // The columns as the database declares them now (name, type, length).
    std::vector<BCampoBanco> campos() const;

signals:
    // The table is about to leave its current row (a locate, closing): the last moment to set the
    // values of edits not handed over yet, so that they are posted with the row.
    void registroSaindo();
    // The current row is another one, or none (a locate, a delete, closing).
    void registroMudou();
    // Opened, closed, edit entered, posted or cancelled.
    void estadoMudou();
    // A value of the current row was set.
    void valorMudou(const QString& coluna);

private:
    int indice(const QString& coluna) const;
    std::optional<TipoColuna> tipo(const QString& coluna) const;
    void carregar(QSqlQuery& q);
    void exigirRegistro() const;
    QString condicaoChave(QVariantList& valores) const;

    BBancoFichaClinica& banco_;
    BDefinicaoTabela definicao_;
    Estado estado_ = Estado::Fechada;
    bool temRegistro_ = false;
    QStringList nomes_;
    QVariantList valores_;
    QVariantList chave_;  // the key of the current row as read
    QSet<int> alterados_;
};
