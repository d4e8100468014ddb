#pragma once
// The comparison side of the materia medica page: the tab "Materia Medica comparada" (the remedies
// to compare, ">", "<", "<<", "Compara materia medica" and its progress bar) and the tab
// "Resultados" (the four comparison pages in the program's browser, the chapter bar of the reverse
// repertory page with its popup, printing and closing).
//
// The two tabs live in the page's tab control; this object shows, hides and activates them and
// tells the page, through abasDoMedicamentoVisiveis, when the tabs of the single remedy are to be
// hidden (a comparison is shown) or shown again ("<<").

#include <functional>
#include <vector>

#include <QObject>
#include <QString>

class BInterfaceSintomas;
class BMedicamento;
class QAction;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QWidget;
class TBarraCapitulos;
class TBarraStatus;
class TListaMedicamentos;
class TNavegador;

class TAbasComparacao : public QObject {
    Q_OBJECT
public:
    // The four result pages, in the order they are written.
    enum Pagina { kSintomas = 0, kPerfis = 1, kRelacoes = 2, kAfinidades = 3 };

    // Makes both tabs inside abas (the page's tab control); the result tab starts hidden. The four
    // pages are written in the folder "html" of pastaPaginas (BPastasPrograma::paginas).
    TAbasComparacao(BInterfaceSintomas& interfaceSintomas, const QString& pastaPaginas, TBarraStatus& barra,
                    QTabWidget& abas);

    QWidget* abaComparacao() const { return abaComparacao_; }
    QWidget* abaResultados() const { return abaResultados_; }
    TListaMedicamentos& lista() const { return *lista_; }
    TBarraCapitulos& barraCapitulos() const { return *barraCapitulos_; }
    TNavegador& navegador(Pagina pagina) const { return *navegadores_[pagina]; }
    QAction* acaoFechar() const { return acaoFechar_; }
    QAction* acaoImprimir() const { return acaoImprimir_; }
    QAction* acaoSalvarPdf() const { return acaoSalvarPdf_; }
    // The remedies listed for comparison, in list order.
    std::vector<const BMedicamento*> medicamentos() const;
    // True while the result tab shows a comparison.
    bool resultadoVisivel() const { return resultado_; }
    // The path of a result page: html/<file> under the pages' folder.
    QString caminhoPagina(Pagina pagina) const;

    // What ">" adds: the remedy selected in the page's remedy list (null: none).
    void definirMedicamentoSelecionado(std::function<const BMedicamento*()> selecionado);
    // The selection of the page's remedy list changed (">" is enabled while there is one).
    void selecaoMudou();

    // Adds the remedies not listed yet, then makes the comparison tab active and hides the result.
    void adicionar(const std::vector<const BMedicamento*>& medicamentos);
    // "<": removes the selected remedies and hides the result.
    void removerSelecionados();
    // "<<": empties the list, hides the result and gives the single remedy's tabs back.
    void fechar();
    // "Compara materia medica": compares the listed remedies and shows the four pages.
    void comparar();
    // Writes the four pages again from the last comparison (the result bar changed).
    void reescreverPaginas();

    // The active repertory changed: the result bar is built for its chapters and a shown
    // comparison is made again in it.
    void repertorioMudou();
    // The repertorization language changed: hints of the result bar; a shown comparison is made
    // again (its order and texts follow the language).
    void idiomaMudou();

signals:
    // The tabs of the single remedy are to be shown (true) or hidden (false).
    void abasDoMedicamentoVisiveis(bool visiveis);

private:
    // "Salvar PDF...": the page of the result tab in front.
    void salvarPdf();
    QWidget* criarAbaComparacao();
    QWidget* criarAbaResultados();
    void depoisDeMudarLista();
    void mostrarResultado(bool visivel);
    // Writes the four pages; on a write error every result browser is emptied (no page of an
    // earlier comparison stays) and the error is returned.
    bool gravarPaginas(QString& erro);
    // Loads each written page into its browser.
    void mostrarPaginas();
    void limparNavegadores();

    BInterfaceSintomas& interface_;
    QString pastaPaginas_;
    TBarraStatus& barra_;
    QTabWidget& abas_;
    std::function<const BMedicamento*()> selecionado_;
    bool resultado_ = false;

    QWidget* abaComparacao_ = nullptr;
    QWidget* abaResultados_ = nullptr;
    TListaMedicamentos* lista_ = nullptr;
    QPushButton* botaoAdicionar_ = nullptr;
    QPushButton* botaoRemover_ = nullptr;
    QPushButton* botaoFechar_ = nullptr;
    QPushButton* botaoComparar_ = nullptr;
    QProgressBar* progresso_ = nullptr;
    QTabWidget* paginasResultado_ = nullptr;
    TBarraCapitulos* barraCapitulos_ = nullptr;
    TNavegador* navegadores_[4] = {};
    QAction* acaoFechar_ = nullptr;
    QAction* acaoImprimir_ = nullptr;
    QAction* acaoSalvarPdf_ = nullptr;
};
