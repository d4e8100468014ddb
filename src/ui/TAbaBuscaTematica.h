#pragma once
// The tab "Busca temática" of the search page: the theme tree of the active repertory and the
// symptoms of the selected theme. Top-level themes show their name in capitals, deeper ones as
// they are; every node carries its theme.

#include <string>

#include <QWidget>

class BInterfaceSintomas;
class BSintoma;
class QTreeWidget;
class QTreeWidgetItem;
class TBarraStatus;
class TListaSintomas;

class TAbaBuscaTematica : public QWidget {
    Q_OBJECT
public:
    TAbaBuscaTematica(BInterfaceSintomas& interfaceSintomas, TBarraStatus& barra, QWidget* pai = nullptr);

    // Fills the tree from the active repertory's themes, depth first in the tree's order, and
    // selects the first top-level theme.
    void construir();
    // The repertory's texts changed language: the symptoms are shown in the new one.
    void textosMudaram();

    // Selects the theme of a path as the repertory page lists it ("MEDO / noite / escuro"): the
    // parts, split at "/" and trimmed, are matched level by level, ignoring case, among the
    // children of the theme matched one level up (the top-level themes first). A part that
    // matches nothing leaves the theme matched so far selected (nothing matched: the selection
    // stays). The tree is collapsed, then the selected theme shown, expanded one level and focused.
    void mostrarTema(const std::string& caminhoTema);

    QTreeWidget* arvore() const { return arvoreTemas; }
    TListaSintomas* lista() const { return listaSintomas; }

signals:
    void mostrarSintomaPedido(const BSintoma* sintoma);

private:
    // The symptoms of the theme of the node (none without one).
    void temaMudou(QTreeWidgetItem* no);

    BInterfaceSintomas& interface_;
    QTreeWidget* arvoreTemas = nullptr;
    TListaSintomas* listaSintomas = nullptr;
};
