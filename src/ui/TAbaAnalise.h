#pragma once
// The tab "Repertorização": the symptoms of the case, added from the rubric trees, the run of
// the repertorization with its progress, and the patient's symptoms as reported. Its actions
// "Abrir", "Salvar" and "Fechar" also sit on the results tool bar.

#include <functional>
#include <string>
#include <vector>

#include <QWidget>

class BInterfaceSintomas;
class BSintoma;
class QAction;
class QProgressBar;
class QPushButton;
class QTextEdit;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class TBarraStatus;

class TAbaAnalise : public QWidget {
    Q_OBJECT
public:
    TAbaAnalise(BInterfaceSintomas& interfaceSintomas, TBarraStatus& barra, QWidget* pai = nullptr);

    // Appends a symptom to the list. A symptom already listed changes nothing; one without remedies
    // is refused with its message. True when it was added.
    bool adicionarSintoma(const BSintoma* sintoma);
    // Empties the list and the repertorization (symptoms, marks, weights); the actions go off.
    void fecharAnalise();
    // Replaces the list by these symptoms, keeping what the repertorization holds for them (their
    // marks and weights), and runs the analysis.
    void carregarAnalise(const std::vector<const BSintoma*>& lista);
    // Asked before "<<" or "Fechar" closes the analysis; false keeps it.
    void definirConfirmacaoFechar(std::function<bool()> confirmar) { confirmarFechar_ = std::move(confirmar); }
    // Runs the repertorization of the listed symptoms with its progress, under the status
    // protocol; a run that fails leaves the actions as they were.
    void executar();
    // The listed symptoms, in order.
    std::vector<const BSintoma*> sintomas() const;
    int numeroSintomas() const;
    // Writes the chapter and symptom texts of every listed symptom again, in the repertory's
    // language (after a change of language).
    void atualizarTextos();

    // Where the patient's symptoms as reported come from (the open patient; empty when none).
    void definirFonteRelato(std::function<std::string()> fonte) { fonteRelato_ = std::move(fonte); }
    // Shows the patient's symptoms as reported again.
    void mostrarSintomasConformeRelato();

    // Whether analyses can be saved and opened (the clinical records are there to keep them).
    // Without it "Abrir" and "Salvar" stay disabled and say they are not available yet.
    void definirGravacaoDisponivel(bool disponivel);

    QAction* acaoAbrir() const { return ActionAbrirAnalise; }
    QAction* acaoSalvar() const { return ActionSalvarAnalise; }
    QAction* acaoFechar() const { return ActionFecharAnalise; }

signals:
    // The doctor asks to add the selected node of the visible rubric tree (">").
    void adicionarPedido();
    void sintomaAdicionado(const BSintoma* sintoma);
    void sintomaRemovido(const BSintoma* sintoma);
    // The list changed: results of an older list are no longer valid.
    void listaMudou();
    // The run ended well: the results can be shown.
    void analiseExecutada();
    // The analysis was closed (the list emptied).
    void analiseFechada();

private:
    void ButtonRemoverClick();
    void ButtonAnalisarClick();
    void ExecutarAnalise();
    void depoisDeMudarLista();
    void escreverTextos(QTreeWidgetItem* item, const BSintoma& sintoma) const;

    BInterfaceSintomas& interface_;
    TBarraStatus& barra_;
    std::function<std::string()> fonteRelato_;
    bool gravacaoDisponivel_ = false;
    std::function<bool()> confirmarFechar_;
    void fecharPeloDoutor();

    QAction* ActionAbrirAnalise = nullptr;
    QAction* ActionSalvarAnalise = nullptr;
    QAction* ActionFecharAnalise = nullptr;
    QToolBar* barraAnalise = nullptr;
    QPushButton* botaoAdicionar = nullptr;
    QPushButton* botaoRemover = nullptr;
    QPushButton* botaoRemoverTodos = nullptr;
    QTreeWidget* listaSintomas = nullptr;
    QPushButton* botaoAnalisar = nullptr;
    QProgressBar* progresso = nullptr;
    QTextEdit* textoRelato = nullptr;
};
