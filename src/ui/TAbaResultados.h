#pragma once
// The tab "Resultados": the ranking of the last run as an HTML page, re-sorted ("Ordenar por"),
// cut ("Mostrar") and filtered without running again, and printed. "Tabela" and "Gráfico" switch
// between the page and a chart of the same rows (TGraficoResultados), which follows the order,
// the row count and the filters as the page does; printing and "Salvar PDF..." act on the one
// shown, and "Salvar PNG..." saves the chart as a picture (disabled with the table).

#include <optional>

#include <QList>
#include <QString>
#include <QWidget>

class BInterfaceSintomas;
class QAction;
class QComboBox;
class QSpinBox;
class QToolBar;
class QActionGroup;
class QStackedWidget;
class TFormFiltroAnalise;
class TGraficoResultados;
class TNavegador;

class TAbaResultados : public QWidget {
    Q_OBJECT
public:
    // pastaPaginas: the folder of "html/analise.html" (BPastasPrograma::paginas).
    TAbaResultados(BInterfaceSintomas& interfaceSintomas, const QString& pastaPaginas, QWidget* pai = nullptr);

    // Puts the analysis actions (open, save, close) at the head of the tool bar.
    void adicionarAcoesAnalise(const QList<QAction*>& acoes);
    // Filters and sorts the repertorization by the order chosen, writes html/analise.html for the
    // rows asked and shows it. A page that cannot be written is reported and nothing is shown.
    void GerarPaginaAnalise();
    // The remedy rows the page shows: all (nothing) when the row count's text is empty.
    std::optional<int> linhasPaginaAnalise() const;
    QString caminhoPaginaAnalise() const;
    // Whether the results are on show (a later change of the row count rewrites them).
    void definirVisivel(bool visivel) { visivel_ = visivel; }
    // Shows the chart (true) or the table.
    void mostrarGrafico(bool grafico);
    bool graficoMostrado() const;
    TGraficoResultados& grafico() const { return *graficoResultados; }

signals:
    // The page was written and is being shown.
    void paginaGerada();

private:
    void ToolButtonSemFiltroClick();
    void ToolButtonFiltroClick();
    void ToolButtonImprimirAnaliseClick();
    // The chart of the rows the page shows, from the repertorization as the page left it.
    void atualizarGrafico();

    BInterfaceSintomas& interface_;
    QString pastaPaginas_;
    bool visivel_ = false;
    bool graficoAtual_ = false;  // the chart shows the last rows written

    QToolBar* barraResultados = nullptr;
    QAction* ActionImprimirAnalise = nullptr;
    QAction* ActionSalvarPdfAnalise = nullptr;
    QAction* ActionSemFiltro = nullptr;
    QAction* ActionFiltro = nullptr;
    QAction* ActionSalvarPngAnalise = nullptr;
    QAction* ActionResultadosTabela = nullptr;
    QAction* ActionResultadosGrafico = nullptr;
    QComboBox* escolhaOrdem = nullptr;
    QSpinBox* numeroLinhas = nullptr;
    QStackedWidget* vistas = nullptr;
    TNavegador* navegadorResultados = nullptr;
    TGraficoResultados* graficoResultados = nullptr;
    TFormFiltroAnalise* formFiltroAnalise = nullptr;
};
