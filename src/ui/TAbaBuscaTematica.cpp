/*
 * Shows the active repertory's theme tree on the left and the symptoms of the selected theme on
 * the right, in a splitter. construir copies the BArvoreTemas nodes into tree items that each
 * carry their node's address. Selecting an item calls temaMudou, which loads that theme's symptoms
 * in the repertory and lists those whose IDs exist. mostrarTema walks a "/"-separated path down
 * the items, comparing names in capitals, and selects the deepest match.
 */
#include "ui/TAbaBuscaTematica.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QSplitter>
#include <QTreeWidget>

#include "analysis/BInterfaceSintomas.h"
#include "model/BRepertorio.h"
#include "model/Texto.h"
#include "ui/ConversaoQt.h"
#include "ui/TDialogos.h"
#include "ui/TListaSintomas.h"

namespace {

using No = BArvoreTemas::Node;

No* noDoItem(const QTreeWidgetItem* item) {
    // Null-safe, because currentItemChanged can pass a null item.
    return item != nullptr ? reinterpret_cast<No*>(item->data(0, Qt::UserRole).value<quintptr>()) : nullptr;
}

// A node for every child of pai, and below each its own children; the items are not yet in a
// view, so nothing is laid out while they are made.
void adicionarFilhos(No* pai, QTreeWidgetItem* itemPai, QList<QTreeWidgetItem*>* topo) {
    for (No* filho = pai->primeiroFilho; filho != nullptr; filho = filho->proximoIrmao) {
        std::string texto = filho->valor->getTextoPortugues();
        // Only the top level (topo not null) is put in capitals; deeper levels keep their text.
        // The recursive call passes nullptr, so the children go under their own item.
        if (topo != nullptr) paraMaiusculas(texto);
        auto* item = new QTreeWidgetItem(QStringList{deCp1252(texto)});
        item->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(filho)));
        if (topo != nullptr)
            topo->append(item);
        else
            itemPai->addChild(item);
        adicionarFilhos(filho, item, nullptr);
    }
}

// The parts of a theme path, trimmed and in capitals.
std::vector<std::string> partesCaminho(const std::string& caminho) {
    // " mente /sono " gives {"MENTE", "SONO"}; a path without "/" gives one part, and "a//b" gives
    // an empty middle part, which matches no item, so mostrarTema stops there.
    std::vector<std::string> partes;
    std::size_t inicio = 0;
    for (;;) {
        const std::size_t barra = caminho.find('/', inicio);
        std::string parte = caminho.substr(inicio, barra == std::string::npos ? std::string::npos : barra - inicio);
        aparar(parte);
        paraMaiusculas(parte);
        partes.push_back(std::move(parte));
        if (barra == std::string::npos) return partes;
        inicio = barra + 1;
    }
}

}  // namespace

TAbaBuscaTematica::TAbaBuscaTematica(BInterfaceSintomas& interfaceSintomas, TBarraStatus& barra, QWidget* pai)
    : QWidget(pai), interface_(interfaceSintomas) {
    arvoreTemas = new QTreeWidget(this);
    arvoreTemas->setObjectName(QStringLiteral("TreeViewTemas"));
    arvoreTemas->setHeaderHidden(true);
    arvoreTemas->setColumnCount(1);
    arvoreTemas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    arvoreTemas->setSelectionMode(QAbstractItemView::SingleSelection);
    arvoreTemas->setUniformRowHeights(true);
    listaSintomas = new TListaSintomas(false, barra, this);
    listaSintomas->setObjectName(QStringLiteral("ListViewSintomasTemas"));

    auto* divisor = new QSplitter(Qt::Horizontal, this);
    divisor->setObjectName(QStringLiteral("SplitterBuscaTematica"));
    divisor->addWidget(arvoreTemas);
    divisor->addWidget(listaSintomas);
    divisor->setStretchFactor(0, 1);
    divisor->setStretchFactor(1, 2);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(divisor);

    connect(arvoreTemas, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* atual) { TDialogos::protegido([this, atual] { temaMudou(atual); }); });
    connect(listaSintomas, &TListaSintomas::mostrarSintomaPedido, this, &TAbaBuscaTematica::mostrarSintomaPedido);
}

void TAbaBuscaTematica::construir() {
    {
        // Signals are blocked only while clearing, so temaMudou is not called as items go away;
        // the later setCurrentItem still signals.
        const QSignalBlocker bloqueio(arvoreTemas);
        arvoreTemas->clear();
    }
    BArvoreTemas& temas = interface_.repertorioAtivo().getArvoreTemas();
    No* raiz = temas.begin().no();
    // A tree without a root leaves the view empty and clears the list.
    if (raiz == nullptr) {
        temaMudou(nullptr);
        return;
    }
    QList<QTreeWidgetItem*> topo;
    adicionarFilhos(raiz, nullptr, &topo);
    // All top-level items are added in one call.
    arvoreTemas->addTopLevelItems(topo);
    if (topo.isEmpty())
        temaMudou(nullptr);
    else
        arvoreTemas->setCurrentItem(topo.front());
}

void TAbaBuscaTematica::textosMudaram() { listaSintomas->modelo().textosMudaram(); }

void TAbaBuscaTematica::temaMudou(QTreeWidgetItem* no) {
    No* tema = noDoItem(no);
    if (tema == nullptr) {
        listaSintomas->modelo().limpar();
        return;
    }
    const BRepertorio& repertorio = interface_.repertorioAtivo();
    // The theme's symptoms are loaded before its IDs are read.
    repertorio.carregarSintomasTema(*tema->valor);
    const auto& sintomas = repertorio.getSintomas();
    std::vector<TModeloSintomas::Linha> linhas;
    // Room for every ID; IDs the repertory lacks are skipped below, and each row's second field is
    // 0.
    linhas.reserve(tema->valor->getSintomas().size());
    // An ID the repertory lacks (a theme file out of step with it) is left out.
    for (int id : *tema->valor)
        if (sintomas.contemId(id)) linhas.push_back({sintomas.itemPorId(id), 0});
    listaSintomas->modelo().definirLinhas(repertorio, std::move(linhas));
}

void TAbaBuscaTematica::mostrarTema(const std::string& caminhoTema) {
    // Collapsing first leaves only the path to the selected item expanded.
    arvoreTemas->collapseAll();
    QTreeWidgetItem* pai = arvoreTemas->invisibleRootItem();
    QTreeWidgetItem* achado = nullptr;
    // Each part is matched against the children of the previous match, by their text in capitals,
    // and the first match wins. The walk stops at the first part with no match, so "MENTE/SONO"
    // with no SONO under MENTE selects MENTE.
    for (const std::string& parte : partesCaminho(caminhoTema)) {
        QTreeWidgetItem* proximo = nullptr;
        for (int i = 0; i < pai->childCount() && proximo == nullptr; ++i) {
            std::string texto = paraCp1252(pai->child(i)->text(0));
            paraMaiusculas(texto);
            if (texto == parte) proximo = pai->child(i);
        }
        if (proximo == nullptr) break;
        achado = proximo;
        pai = proximo;
    }
    // If not even the first part matched, the current item stays as it was, and it is still
    // expanded and scrolled to.
    if (achado != nullptr) arvoreTemas->setCurrentItem(achado);
    if (QTreeWidgetItem* selecionado = arvoreTemas->currentItem()) {
        for (QTreeWidgetItem* acima = selecionado->parent(); acima != nullptr; acima = acima->parent())
            acima->setExpanded(true);
        selecionado->setExpanded(true);
        arvoreTemas->scrollToItem(selecionado);
    }
    arvoreTemas->setFocus();
}
