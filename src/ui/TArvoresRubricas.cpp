/*
 * Builds and drives the rubric trees of the repertorization mode: one QTreeWidget per chapter,
 * held in a stack whose visible page the chapter chooser decides. Each node stores three things in
 * item data roles: the raw pointer of its symptom, a flag telling whether its children were
 * created, and its picture index. Children are created lazily by carregarFilhos when a node is
 * expanded, read through sintomaSelecionado or passed by abrirSintoma. The set marcados_ remembers
 * which symptoms are in the analysis, so nodes created later still get the right picture.
 * construir must run first, because lookups map chapter ids to trees by position in the active
 * repertory's chapter list.
 */
#include "ui/TArvoresRubricas.h"

#include <algorithm>

#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "analysis/BInterfaceSintomas.h"
#include "model/BExcecao.h"
#include "model/BRepertorio.h"
#include "model/BSintoma.h"
#include "model/BTipoSintoma.h"
#include "model/Mensagens.h"
#include "model/Texto.h"
#include "ui/ConversaoQt.h"
#include "ui/TDialogos.h"

namespace {

// Data of a node: its symptom, whether its children were created, its image index.
constexpr int kPapelSintoma = Qt::UserRole;
constexpr int kPapelFilhosCarregados = Qt::UserRole + 1;
constexpr int kPapelImagem = Qt::UserRole + 2;

// Index 1 is the analysis picture; any other index, including one out of range, falls back to the
// plain rubric picture.
const QIcon& imagemRubrica(int indice) {
    static const QIcon imagens[] = {QIcon(QStringLiteral(":/imagens/rubrica.svg")),
                                    QIcon(QStringLiteral(":/imagens/rubrica-analise.svg"))};
    return imagens[indice == 1 ? 1 : 0];
}

// Turns the pointer stored by novoNo back into the symptom. A null node gives nullptr, and so does
// a node without stored data, since value<quintptr>() then yields 0.
BSintoma* sintomaDoNo(const QTreeWidgetItem* no) {
    if (no == nullptr) return nullptr;
    return reinterpret_cast<BSintoma*>(no->data(0, kPapelSintoma).value<quintptr>());
}

void definirImagem(QTreeWidgetItem* no, int imagem) {
    no->setData(0, kPapelImagem, imagem);
    no->setIcon(0, imagemRubrica(imagem));
}

}  // namespace

TArvoresRubricas::TArvoresRubricas(BInterfaceSintomas& interfaceSintomas, QWidget* pai)
    : QWidget(pai), interface_(interfaceSintomas) {
    setObjectName(QStringLiteral("PanelSintomasEsquerda"));
    rotuloRepertorio = new QLabel(textoUi(msg::kRepertorio), this);
    rotuloRepertorio->setObjectName(QStringLiteral("Label2"));
    escolhaRepertorio = new QComboBox(this);
    escolhaRepertorio->setObjectName(QStringLiteral("ComboBoxRepertorio"));
    rotuloCapitulo = new QLabel(QStringLiteral("Capítulo"), this);
    rotuloCapitulo->setObjectName(QStringLiteral("Label3"));
    escolhaCapitulo = new QComboBox(this);
    escolhaCapitulo->setObjectName(QStringLiteral("ComboBoxTiposSintomas"));
    pilhaArvores = new QStackedWidget(this);
    pilhaArvores->setObjectName(QStringLiteral("PanelArvoresRubricas"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(rotuloRepertorio);
    layout->addWidget(escolhaRepertorio);
    layout->addWidget(rotuloCapitulo);
    layout->addWidget(escolhaCapitulo);
    layout->addWidget(pilhaArvores, 1);

    // Both choosers react only to activated, which Qt emits for the user's picks and not for
    // setCurrentIndex. Filling or syncing them from code therefore switches no tree and requests
    // no repertory change. Each handler runs inside TDialogos::protegido.
    connect(escolhaCapitulo, &QComboBox::activated, this,
            [this](int indice) { TDialogos::protegido([this, indice] { escolherCapitulo(indice); }); });
    connect(escolhaRepertorio, &QComboBox::activated, this,
            [this](int indice) { TDialogos::protegido([this, indice] { escolherRepertorio(indice); }); });
}

// Clears and refills the repertory chooser, then selects the entry whose name equals the active
// repertory's name. With no active repertory it returns right after filling.
void TArvoresRubricas::mostrarRepertorioAtivo() {
    escolhaRepertorio->clear();
    for (int i = 0; i < interface_.numeroRepertorios(); ++i)
        escolhaRepertorio->addItem(deCp1252(interface_.nomeRepertorio(i)));
    if (!interface_.temRepertorioAtivo()) return;
    const std::string& ativo = interface_.repertorioAtivo().getNome();
    for (int i = 0; i < interface_.numeroRepertorios(); ++i)
        if (interface_.nomeRepertorio(i) == ativo) escolhaRepertorio->setCurrentIndex(i);
}

// The marks are cleared because every node is built anew. Chapter names follow the repertory's
// language flag, and entry i of the chooser corresponds to tree i, which mostrarCapitulo and
// abrirSintoma rely on.
void TArvoresRubricas::construir() {
    const BRepertorio& repertorio = interface_.repertorioAtivo();
    marcados_.clear();
    escolhaCapitulo->clear();
    const auto& capitulos = repertorio.getTiposSintomas();
    for (int i = 0; i < capitulos.numeroItens(); ++i) {
        const BTipoSintoma* capitulo = capitulos.item(i);
        escolhaCapitulo->addItem(deCp1252(
            nomeExibicao(repertorio.getIdiomaPortugues() ? capitulo->getTextoPortugues() : capitulo->getTextoIngles())));
    }
    if (escolhaCapitulo->count() > 0) escolhaCapitulo->setCurrentIndex(0);
    criarArvores(repertorio);
}

// Signals of each old tree are blocked before it is removed and deleted, so its teardown emits
// nothing into the handlers connected below.
void TArvoresRubricas::criarArvores(const BRepertorio& repertorio) {
    for (QTreeWidget* arvore : arvores_) {
        arvore->blockSignals(true);
        pilhaArvores->removeWidget(arvore);
        delete arvore;
    }
    arvores_.clear();
    // Thrown only after the old trees are gone, so a repertory without chapters leaves the stack
    // empty.
    if (repertorio.getTiposSintomas().numeroItens() == 0)
        throw BExcecaoViolacaoAcesso(mensagem(msg::kRepertorioVazio, repertorio.getNome()));

    // One vector of top-level rubrics per chapter. A tree is created for each, so numeroArvores
    // follows the size of this result.
    const std::vector<std::vector<BSintoma*>> rubricas = repertorio.sintomasRubricasCapitulos();
    for (std::size_t i = 0; i < rubricas.size(); ++i) {
        auto* arvore = new QTreeWidget(pilhaArvores);
        arvore->setObjectName(QStringLiteral("TreeViewRubricas%1").arg(i));
        arvore->setHeaderHidden(true);
        arvore->setColumnCount(1);
        arvore->setEditTriggers(QAbstractItemView::NoEditTriggers);
        arvore->setIconSize(QSize(16, 16));
        arvore->setUniformRowHeights(true);
        arvore->setContextMenuPolicy(Qt::ActionsContextMenu);
        arvore->addActions(acoesPopup_);
        // Filled before its handlers are connected: nothing is loaded on demand while filling.
        QList<QTreeWidgetItem*> raizes;
        raizes.reserve(static_cast<qsizetype>(rubricas[i].size()));
        for (BSintoma* sintoma : rubricas[i]) raizes.append(novoNo(sintoma, true));
        arvore->addTopLevelItems(raizes);

        // Only the visible tree announces current-item changes; a hidden tree changing its current
        // item is not reported.
        connect(arvore, &QTreeWidget::currentItemChanged, this, [this, arvore] {
            if (arvore == arvoreVisivel()) emit selecaoMudou();
        });
        // Emitted on every click, including a click on the node that is already current, where
        // currentItemChanged stays silent.
        connect(arvore, &QTreeWidget::itemClicked, this, [this] { emit selecaoMudou(); });
        connect(arvore, &QTreeWidget::itemExpanded, this,
                [this](QTreeWidgetItem* no) { TDialogos::protegido([this, no] { carregarFilhos(no); }); });
        connect(arvore, &QTreeWidget::itemDoubleClicked, this, [this] { emit adicionarPedido(); });
        pilhaArvores->addWidget(arvore);
        arvores_.push_back(arvore);
    }
    if (!arvores_.empty()) pilhaArvores->setCurrentWidget(arvores_.front());
}

// Roots are created with maiusculas true and children with false. The picture reflects marcados_
// at creation time, so a node created after marcarSintoma still shows the right mark.
QTreeWidgetItem* TArvoresRubricas::novoNo(BSintoma* sintoma, bool maiusculas) const {
    std::string texto = nomeExibicao(sintoma->textoUltimoNivel());
    if (maiusculas) paraMaiusculas(texto);
    auto* no = new QTreeWidgetItem(QStringList(deCp1252(texto)));
    no->setData(0, kPapelSintoma, QVariant::fromValue(reinterpret_cast<quintptr>(sintoma)));
    no->setData(0, kPapelFilhosCarregados, false);
    definirImagem(no, estaMarcado(sintoma) ? 1 : 0);
    // Whether there are children is known once they are created.
    no->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return no;
}

// Runs at most once per node, because the flag is set before the children are fetched. Afterwards
// the expand arrow disappears if no child was found.
void TArvoresRubricas::carregarFilhos(QTreeWidgetItem* no) const {
    if (no == nullptr || no->data(0, kPapelFilhosCarregados).toBool()) return;
    no->setData(0, kPapelFilhosCarregados, true);
    if (BSintoma* sintoma = sintomaDoNo(no)) {
        QList<QTreeWidgetItem*> filhos;
        for (BSintoma* filho : interface_.repertorioAtivo().sintomasFilhos(sintoma)) filhos.append(novoNo(filho, false));
        no->addChildren(filhos);
    }
    no->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

QTreeWidget* TArvoresRubricas::arvoreVisivel() const {
    return qobject_cast<QTreeWidget*>(pilhaArvores->currentWidget());
}

QTreeWidget* TArvoresRubricas::arvoreDoCapitulo(int idCapitulo) const {
    const auto& capitulos = interface_.repertorioAtivo().getTiposSintomas();
    // Tree i belongs to chapter i of the active repertory. The loop stops at the shorter of the
    // two lists and returns nullptr for an unknown chapter id.
    for (int i = 0; i < capitulos.numeroItens() && i < numeroArvores(); ++i)
        if (capitulos.item(i)->getId() == idCapitulo) return arvores_[static_cast<std::size_t>(i)];
    return nullptr;
}

// A node that is current but not selected counts as no selection. The node's children are created
// before the symptom is returned.
const BSintoma* TArvoresRubricas::sintomaSelecionado() {
    QTreeWidget* arvore = arvoreVisivel();
    if (arvore == nullptr) return nullptr;
    QTreeWidgetItem* no = arvore->currentItem();
    if (no == nullptr || !no->isSelected()) return nullptr;
    carregarFilhos(no);
    return sintomaDoNo(no);
}

// Example: for a symptom three levels deep the chain is [symptom, parent, grandparent]. The
// reverse walk finds the grandparent among the top-level items, then the parent among its children
// (created on the way), then the symptom.
bool TArvoresRubricas::abrirSintoma(const BSintoma& sintoma) {
    const BRepertorio& repertorio = interface_.repertorioAtivo();
    // The chain from the top-level line down to the symptom.
    std::vector<const BSintoma*> cadeia{&sintoma};
    while (const BSintoma* pai = repertorio.sintomaPai(cadeia.back())) cadeia.push_back(pai);

    const BTipoSintoma* capitulo = sintoma.tipoSintoma();
    QTreeWidget* arvore = capitulo != nullptr ? arvoreDoCapitulo(capitulo->getId()) : nullptr;
    if (arvore == nullptr) {
        // With no tree for the chapter, the chooser is set to no entry while the stack keeps
        // showing its current tree.
        escolhaCapitulo->setCurrentIndex(-1);
        return false;
    }
    escolhaCapitulo->setCurrentIndex(
        static_cast<int>(std::find(arvores_.begin(), arvores_.end(), arvore) - arvores_.begin()));
    pilhaArvores->setCurrentWidget(arvore);
    QTreeWidgetItem* atual = arvore->invisibleRootItem();
    // Nodes are matched by symptom id, not by pointer. A step that is not found sets atual to null
    // and ends the walk.
    for (auto passo = cadeia.rbegin(); passo != cadeia.rend() && atual != nullptr; ++passo) {
        QTreeWidgetItem* achado = nullptr;
        for (int i = 0; i < atual->childCount() && achado == nullptr; ++i) {
            const BSintoma* s = sintomaDoNo(atual->child(i));
            if (s != nullptr && s->getId() == (*passo)->getId()) achado = atual->child(i);
        }
        if (achado != nullptr) carregarFilhos(achado);
        atual = achado;
    }
    if (atual == nullptr || atual == arvore->invisibleRootItem()) return false;
    {
        // The selection is set with the tree's signals blocked, so the jump emits no selecaoMudou.
        const QSignalBlocker bloqueio(arvore);
        arvore->setCurrentItem(atual);
        atual->setSelected(true);
    }
    arvore->scrollToItem(atual);
    arvore->setFocus();
    return true;
}

// The set is updated even when the symptom's tree is not found, so a node created later still gets
// the mark. Only nodes that already exist can be repainted by the iteration.
void TArvoresRubricas::marcarSintoma(const BSintoma* sintoma, bool naAnalise) {
    if (sintoma == nullptr) return;
    if (naAnalise)
        marcados_.insert(sintoma);
    else
        marcados_.erase(sintoma);
    const BTipoSintoma* capitulo = sintoma->tipoSintoma();
    QTreeWidget* arvore = capitulo != nullptr ? arvoreDoCapitulo(capitulo->getId()) : nullptr;
    if (arvore == nullptr) return;
    for (QTreeWidgetItemIterator it(arvore); *it != nullptr; ++it)
        if (sintomaDoNo(*it) == sintoma) definirImagem(*it, naAnalise ? 1 : 0);
}

int TArvoresRubricas::indiceCapitulo() const { return escolhaCapitulo->currentIndex(); }

// Unlike escolherCapitulo, this sets both the chooser and the stack from code and emits nothing;
// an index out of range is ignored.
void TArvoresRubricas::mostrarCapitulo(int indice) {
    if (indice < 0 || indice >= numeroArvores()) return;
    escolhaCapitulo->setCurrentIndex(indice);
    pilhaArvores->setCurrentWidget(arvores_[static_cast<std::size_t>(indice)]);
}

// Runs when the user picks a chapter: the chooser already shows it, so only the stack changes, and
// the switch of visible tree is announced.
void TArvoresRubricas::escolherCapitulo(int indice) {
    if (indice < 0 || indice >= numeroArvores()) return;
    pilhaArvores->setCurrentWidget(arvores_[static_cast<std::size_t>(indice)]);
    emit selecaoMudou();
}

// Nothing is emitted when the picked repertory is already the active one. The change itself is
// left to the handler of repertorioEscolhido.
void TArvoresRubricas::escolherRepertorio(int indice) {
    if (indice < 0 || indice >= interface_.numeroRepertorios()) return;
    const std::string nome = interface_.nomeRepertorio(indice);
    if (interface_.temRepertorioAtivo() && nome == interface_.repertorioAtivo().getNome()) return;
    emit repertorioEscolhido(nome);
}
