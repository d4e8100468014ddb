#pragma once
// The chart of the analysis results ("Gráfico" on the tab "Resultados"), drawn with Qt Charts:
// the bars of BGraficoAnalise, each a stack of one segment per symptom coloured by the remedy's
// grade in that symptom (a legend names the grades), the strongest grades at the foot and equal
// grades in the order the symptoms were chosen; the abbreviation under each bar and
// "total/symptoms" above it. A segment's tool tip names the remedy, the symptom and the grade. It
// prints, and saves as PDF (A4 landscape) or PNG.

#include <vector>

#include <QChartView>
#include <QList>
#include <QString>
#include <QStringList>

#include "reports/BGraficoAnalise.h"

class QBarCategoryAxis;
class QGraphicsSimpleTextItem;
class QPagedPaintDevice;
class QStackedBarSeries;

class TGraficoResultados : public QChartView {
    Q_OBJECT
public:
    explicit TGraficoResultados(QWidget* pai = nullptr);

    // Shows the bars (heights by the order: BPaginaAnalise's choice). sintomas: the texts of the
    // repertorization's symptoms, by index.
    void mostrar(const std::vector<BBarraGrafico>& barras, const QStringList& sintomas, int ordem);

    // What the chart shows, bar by bar: the text under it, the text above it, and the height
    // its segments add up to.
    struct BarraMostrada {
        QString abreviatura;
        QString rotulo;
        double altura = 0;
    };
    QList<BarraMostrada> barrasMostradas() const;
    // The segments of bar k from the foot: (grade, value).
    QList<QPair<int, double>> segmentos(int k) const;
    // The title of the value axis.
    QString tituloEixo() const;

    // The chart drawn over the printable area of the device's page, its shape kept. False when
    // nothing could be drawn there.
    bool desenhar(QPagedPaintDevice& pagina);
    // The chart as a PNG picture twice the size shown; false when the file cannot be written.
    bool salvarPng(const QString& caminho);

    // The commands of the tab: the system print dialog, then the printer; the PDF or PNG file
    // asked for, then written. A failure is told in a message box.
    void imprimirComDialogo();
    void salvarPdfComDialogo();
    void salvarPngComDialogo();

    // The colour of a grade's segments.
    static QColor corGrau(int grau);

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    // Places the texts above the bars for the plot area as it is now.
    void posicionarRotulos();

    QStackedBarSeries* serie_ = nullptr;
    QBarCategoryAxis* eixoX_ = nullptr;
    std::vector<BBarraGrafico> barras_;
    QStringList categorias_;
    std::vector<QGraphicsSimpleTextItem*> rotulos_;       // above the bars
    std::vector<QGraphicsSimpleTextItem*> abreviaturas_;  // under them
    std::size_t numeroLegendas_ = 0;  // the sets, first in the series, that only name a grade
    // Per segment set (after those), the symptom of each bar's segment (-1: none).
    std::vector<std::vector<int>> segmentosConjuntos_;
};
