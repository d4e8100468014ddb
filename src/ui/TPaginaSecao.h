#pragma once
// A section page of the clinical record as TConstrutorPaginas built it from its declaration: the
// widgets, one binder per table its fields are bound to, and the requests its fields make of the
// form (the context menu of a text field, a send button's click).

#include <vector>

#include <QPoint>
#include <QScrollArea>
#include <QString>

#include "ui/TDeclaracaoPagina.h"

class BTabela;
class TVinculoCampos;

class TPaginaSecao : public QScrollArea {
    Q_OBJECT
public:
    TPaginaSecao(const TDeclaracaoPagina& declaracao, BTabela& tabela, QWidget* pai = nullptr);

    const TDeclaracaoPagina& declaracao() const { return declaracao_; }
    // The page's own table.
    BTabela& tabela() const { return tabela_; }
    // The widgets' parent.
    QWidget* conteudo() const { return widget(); }

    // The binder of a table, created the first time it is asked for.
    TVinculoCampos& vinculo(BTabela& tabela);
    const std::vector<TVinculoCampos*>& vinculos() const { return vinculos_; }
    // The binder a widget is bound by, or nullptr.
    TVinculoCampos* vinculoDe(const QWidget* campo) const;
    // The widget bound to a column of the page's table, or of the table of that component name.
    QWidget* campo(const QString& coluna, const QString& componenteTabela = {}) const;

    // Writes every pending edit of the page; false when one was refused (and shown).
    bool gravarPendentes();
    void descartarPendentes();

signals:
    // A text field asks for the context menu at a global position.
    void menuContextoPedido(QWidget* campo, const QPoint& posicaoGlobal);
    // A send button "Enviar sintoma conforme relato" was pressed for its field.
    void envioSintomaPedido(QWidget* campo);

private:
    TDeclaracaoPagina declaracao_;
    BTabela& tabela_;
    std::vector<TVinculoCampos*> vinculos_;
};
