#pragma once
// A report list of remedies over a TModeloMedicamentos (several rows may be selected): a
// double-click on a row (and, where asked, Enter) chooses its remedy; where asked, its popup offers
// "Adicionar à materia medica comparada" for every selected row. Used by the affinity, relation and
// comparison lists of the materia medica page.

#include <vector>

#include <QStringList>
#include <QTreeView>

#include "model/BMedicamento.h"
#include "ui/TModeloMedicamentos.h"

class QAction;
class QMenu;

class TListaMedicamentos : public QTreeView {
    Q_OBJECT
public:
    struct Opcoes {
        bool enterEscolhe = false;      // Enter chooses the selected row, as a double-click does
        bool menuComparacao = false;    // popup "Adicionar à materia medica comparada"
    };

    TListaMedicamentos(QStringList cabecalhos, Opcoes opcoes, QWidget* pai = nullptr);

    TModeloMedicamentos& modelo() { return *modelo_; }
    const TModeloMedicamentos& modelo() const { return *modelo_; }
    // The remedies of the selected rows, in row order.
    std::vector<const BMedicamento*> selecionados() const;
    std::vector<int> linhasSelecionadas() const;
    // The popup, or null when the list has none.
    QMenu* menu() const { return menu_; }
    QAction* acaoAdicionarComparacao() const { return adicionarComparacao_; }

signals:
    // A double-click on a row (or Enter) chose its remedy.
    void medicamentoEscolhido(const BMedicamento* medicamento);
    // The popup asked to add these remedies to the comparison.
    void adicionarComparacaoPedido(const std::vector<const BMedicamento*>& medicamentos);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void contextMenuEvent(QContextMenuEvent* evento) override;

private:
    TModeloMedicamentos* modelo_;
    Opcoes opcoes_;
    QMenu* menu_ = nullptr;
    QAction* adicionarComparacao_ = nullptr;
};
