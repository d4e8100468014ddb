#pragma once
// The repertorization mode: the rubric trees on the left and, beside them, one tab control with
// the tabs "Repertório" (the shown symptom), "Repertorização" (the symptoms of the case) and
// "Resultados" (the ranking). This class lays the four parts out and connects them; the parts
// never reach each other's widgets.

#include <functional>
#include <string>

#include <QString>
#include <QWidget>

class BInterfaceSintomas;
class BMedicamento;
class BSintoma;
class QSplitter;
class QTabWidget;
class TAbaAnalise;
class TAbaCaracteristicas;
class TAbaResultados;
class TArvoresRubricas;
class TBarraStatus;
class TControladorAnalisesSalvas;

class TPaginaRepertorizacao : public QWidget {
    Q_OBJECT
public:
    // pastaPaginas: the folder the generated pages are written in (BPastasPrograma::paginas).
    TPaginaRepertorizacao(BInterfaceSintomas& interfaceSintomas, const QString& pastaPaginas, TBarraStatus& barra,
                          QWidget* pai = nullptr);

    // Builds the page for the active repertory: the choosers, the trees, nothing shown, the
    // results hidden. A repertory without chapters (or any access error while building) is
    // reported and the page stays as far as it was built.
    void construir();
    // The repertory chooser shows the active repertory again (after a change that failed).
    void mostrarRepertorioAtivo();

    // Jumps to a symptom: its chapter and tree path opened, the tab "Repertório" shown, the
    // symptom selected and shown.
    void MostrarSintoma(const BSintoma& sintoma);
    // Closes the analysis: the list emptied, the tree marks removed, the results hidden.
    void fecharAnalise();
    // Whether the analysis lists any symptom.
    bool temSintomasNaAnalise() const;
    // The tab "Repertório" in front.
    void mostrarAbaRepertorio();
    // Whether the tab "Repertório" is in front (not "Repertorização" or "Resultados").
    bool abaRepertorioAtiva() const;
    // After a resize: the panels re-proportioned, the shown symptom written for the new width.
    void atualizarLayout();
    // From now on the page is closing: no more rewriting on resizes or selections.
    void encerrar() { fechando_ = true; }

    // Saving and opening analyses, and the question before an unsaved one is closed.
    void definirAnalisesSalvas(TControladorAnalisesSalvas* analises);

    // Where the open patient's symptoms as reported come from.
    void definirFonteRelato(std::function<std::string()> fonte);

    TArvoresRubricas& arvores() const { return *arvores_; }
    TAbaCaracteristicas& abaCaracteristicas() const { return *caracteristicas_; }
    TAbaAnalise& abaAnalise() const { return *analise_; }
    TAbaResultados& abaResultados() const { return *resultados_; }
    int idSintomaMostrado() const;

public slots:
    // The active repertory changed (the analysis was closed before): rebuild.
    void repertorioMudou();
    // The language of the repertory texts changed: the choosers and trees are rebuilt with the
    // analysis marks, the analysis list and the results shown are written again, and the symptom
    // selected is selected and shown again; the tab in front stays.
    void idiomaMudou();
    // A patient was opened or closed: the symptoms as reported follow.
    void pacienteMudou();

signals:
    void mostrarSintomaPedido(const BSintoma* sintoma);
    void mostrarMedicamentoPedido(const BMedicamento* medicamento);
    void mostrarTemaPedido(const std::string& caminhoTema);
    void sinonimosMudaram();
    // The doctor picked another repertory in the chooser.
    void repertorioEscolhido(const std::string& nome);

private:
    void conectarPartes();
    void atualizarSintomaMostrado();
    void adicionarSelecionado();
    void mostrarResultados(bool visivel);

    BInterfaceSintomas& interface_;
    TBarraStatus& barra_;
    bool construindo_ = true;
    bool fechando_ = false;
    bool atualizandoLayout_ = false;

    QSplitter* divisor = nullptr;
    QTabWidget* abas = nullptr;
    TArvoresRubricas* arvores_ = nullptr;
    TAbaCaracteristicas* caracteristicas_ = nullptr;
    TAbaAnalise* analise_ = nullptr;
    TAbaResultados* resultados_ = nullptr;
};
