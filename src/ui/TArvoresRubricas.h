#pragma once
// The left side of the repertorization mode: the repertory and chapter choosers above one rubric
// tree per chapter of the active repertory. The roots of a tree are the chapter's rubric lines in
// capitals; the children of a node are created when it is selected, expanded or passed through
// by a jump. A node whose symptom is in the analysis shows the analysis picture.

#include <string>
#include <unordered_set>
#include <vector>

#include <QList>
#include <QWidget>

class BInterfaceSintomas;
class BRepertorio;
class BSintoma;
class QAction;
class QComboBox;
class QLabel;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

class TArvoresRubricas : public QWidget {
    Q_OBJECT
public:
    explicit TArvoresRubricas(BInterfaceSintomas& interfaceSintomas, QWidget* pai = nullptr);

    // The repertory chooser: the repertories in the interface's order, the active one selected.
    void mostrarRepertorioAtivo();
    // Fills the chapter chooser and builds the trees of the active repertory; every node starts
    // unmarked. BExcecaoViolacaoAcesso when the repertory has no chapters (no tree is left).
    void construir();
    // The actions of the trees' popup menu.
    void definirAcoesPopup(const QList<QAction*>& acoes) { acoesPopup_ = acoes; }

    // The symptom of the selected node of the visible tree, its children created; nullptr when
    // no node is selected.
    const BSintoma* sintomaSelecionado();
    // Jumps to a symptom: its chapter, the chain of its parents opened, the node selected (without
    // announcing the selection) and scrolled into view. False when its node was not found.
    bool abrirSintoma(const BSintoma& sintoma);
    // Shows the analysis picture (or the plain one) on every node of the symptom.
    void marcarSintoma(const BSintoma* sintoma, bool naAnalise);
    bool estaMarcado(const BSintoma* sintoma) const { return marcados_.count(sintoma) != 0; }

    QTreeWidget* arvoreVisivel() const;
    // Index of the chosen chapter (-1: none); bringing a chapter's tree to the front announces nothing.
    int indiceCapitulo() const;
    void mostrarCapitulo(int indice);
    int numeroArvores() const { return static_cast<int>(arvores_.size()); }

signals:
    // The selected node of the visible tree, or the visible tree, changed.
    void selecaoMudou();
    // A node was double-clicked: the doctor adds it to the analysis.
    void adicionarPedido();
    // The doctor picked another repertory in the chooser.
    void repertorioEscolhido(const std::string& nome);

private:
    void criarArvores(const BRepertorio& repertorio);
    QTreeWidgetItem* novoNo(BSintoma* sintoma, bool maiusculas) const;
    void carregarFilhos(QTreeWidgetItem* no) const;
    QTreeWidget* arvoreDoCapitulo(int idCapitulo) const;
    void escolherCapitulo(int indice);
    void escolherRepertorio(int indice);

    BInterfaceSintomas& interface_;
    QLabel* rotuloRepertorio = nullptr;
    QComboBox* escolhaRepertorio = nullptr;
    QLabel* rotuloCapitulo = nullptr;
    QComboBox* escolhaCapitulo = nullptr;
    QStackedWidget* pilhaArvores = nullptr;
    // One tree per chapter, in chapter order.
    std::vector<QTreeWidget*> arvores_;
    QList<QAction*> acoesPopup_;
    std::unordered_set<const BSintoma*> marcados_;
};
