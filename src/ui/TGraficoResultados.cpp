/*
 * Draws the analysis results as stacked bars, one bar per element of barras, each made of segments
 * coloured by grade, with an abbreviation below and a total/symptoms text above. mostrar builds a
 * new QChart on each call and keeps the bars, the symptom of each segment, the category names and
 * the text items. posicionarRotulos then places those texts from the plot area whenever the chart
 * or the view changes. barrasMostradas, segmentos and tituloEixo read back what is drawn. desenhar
 * renders the view onto a paged device for printing and PDF, and salvarPng renders an image at
 * twice the view's size.
 */
#include "ui/TGraficoResultados.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QCursor>
#include <QFont>
#include <QFontMetrics>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QLegendMarker>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStackedBarSeries>
#include <QToolTip>
#include <QValueAxis>

#include "model/Mensagens.h"
#include "reports/BPaginaAnalise.h"
#include "ui/ConversaoQt.h"
#include "ui/TArquivoPdf.h"
#include "ui/TDialogos.h"

namespace {

// The property of a set that holds its grade (-1 for the sets that only name a grade in the legend).
const char* const kGrau = "grau";

// A step of 1, 2 or 5 times a power of ten giving about five ticks up to maximo.
double passoEixo(double maximo) {
    // E.g. maximo 37 gives bruto 7.4 and potencia 1; since 1, 2 and 5 are all below 7.4, the step
    // is 10. Maximo 120 gives bruto 24, potencia 10 and step 50. Any maximo up to 5 gives step 1.
    const double bruto = std::max(1.0, maximo / 5);
    const double potencia = std::pow(10.0, std::floor(std::log10(bruto)));
    for (const double fator : {1.0, 2.0, 5.0})
        if (fator * potencia >= bruto) return fator * potencia;
    return 10 * potencia;
}

}  // namespace

QColor TGraficoResultados::corGrau(int grau) {
    // From light to dark: the stronger the grade, the darker the segment.
    static const QColor cores[] = {QColor(0xfd, 0xd4, 0x9e), QColor(0xfc, 0x8d, 0x59), QColor(0xd7, 0x30, 0x1f),
                                   QColor(0x7f, 0x00, 0x00)};
    // Grade 0 or below is grey, and grades above 4 take the darkest colour.
    if (grau < 1) return QColor(0xcc, 0xcc, 0xcc);
    return cores[std::min(grau, 4) - 1];
}

TGraficoResultados::TGraficoResultados(QWidget* pai) : QChartView(pai) {
    setObjectName(QStringLiteral("ChartViewResultados"));
    setRenderHint(QPainter::Antialiasing);
    // Starts with an empty chart, so chart(), serie_ and eixoX_ exist before the first real call.
    mostrar({}, {}, BPaginaAnalise::kPorGraus);
}

void TGraficoResultados::mostrar(const std::vector<BBarraGrafico>& barras, const QStringList& sintomas, int ordem) {
    barras_ = barras;
    rotulos_.clear();
    abreviaturas_.clear();
    // A fresh chart on every call; the old one is deleted only after the view has switched to this
    // one.
    auto* grafico = new QChart;
    grafico->setAnimationOptions(QChart::NoAnimation);
    grafico->setTitle(QStringLiteral("Análise dos sintomas"));
    grafico->setMargins(QMargins(4, 4, 4, 4));
    grafico->legend()->setAlignment(Qt::AlignBottom);

    serie_ = new QStackedBarSeries;
    serie_->setBarWidth(0.7);
    const int n = static_cast<int>(barras.size());
    std::set<int> graus;
    double maior = 0;
    for (const BBarraGrafico& b : barras) {
        maior = std::max(maior, static_cast<double>(b.altura));
        // The std::set drops repeated grades and sorts them, giving the legend its order.
        for (const BSegmentoGrafico& s : b.segmentos) graus.insert(s.grau);
    }
    numeroLegendas_ = graus.size();
    // The legend: one empty set per grade, in grade order, at the foot of every stack.
    for (const int grau : graus) {
        auto* legenda = new QBarSet(QStringLiteral("Grau %1").arg(grau));
        legenda->setColor(corGrau(grau));
        legenda->setBorderColor(corGrau(grau));
        legenda->setProperty(kGrau, -1);
        // Zero in every bar, these sets add nothing to the heights, but they come first in the
        // series, so their markers are the first numeroLegendas_ legend entries.
        for (int k = 0; k < n; ++k) legenda->append(0);
        serie_->append(legenda);
    }
    // The segments, the strongest grades at the foot: set (g, j) holds each bar's j-th segment of
    // grade g (in symptom order), so that few sets make every stack.
    segmentosConjuntos_.clear();
    // E.g. bar A with segments of grades 3, 3, 1 and bar B with one of grade 3 give set (3,0)
    // holding A's first and B's segment, set (3,1) holding A's second and 0 for B, and set (1,0)
    // holding A's grade-1 segment; the search for (3,2) finds nothing and moves to the next grade.
    for (auto g = graus.rbegin(); g != graus.rend(); ++g) {
        const int grau = *g;
        for (int j = 0;; ++j) {
            QList<qreal> valores(n, 0);
            std::vector<int> sintomasSegmento(static_cast<std::size_t>(n), -1);
            bool algum = false;
            for (int k = 0; k < n; ++k) {
                int visto = 0;
                for (const BSegmentoGrafico& s : barras[static_cast<std::size_t>(k)].segmentos)
                    if (s.grau == grau && visto++ == j) {
                        valores[k] = s.valor;
                        sintomasSegmento[static_cast<std::size_t>(k)] = s.sintoma;
                        algum = true;
                        break;
                    }
            }
            if (!algum) break;
            auto* conjunto = new QBarSet(QStringLiteral("Grau %1").arg(grau));
            conjunto->setColor(corGrau(grau));
            conjunto->setBorderColor(Qt::white);
            conjunto->setProperty(kGrau, grau);
            conjunto->append(valores);
            serie_->append(conjunto);
            // Kept parallel to the segment sets: entry c belongs to the set at index
            // numeroLegendas_ + c, which the hover handler relies on.
            segmentosConjuntos_.push_back(std::move(sintomasSegmento));
        }
    }
    grafico->addSeries(serie_);
    const QList<QLegendMarker*> marcadores = grafico->legend()->markers(serie_);
    // Each marker after the legend sets belongs to a segment set and is hidden, so every grade
    // appears once in the legend, and the legend is hidden when there are no segments.
    for (qsizetype m = static_cast<qsizetype>(numeroLegendas_); m < marcadores.size(); ++m) marcadores[m]->setVisible(false);
    grafico->legend()->setVisible(!graus.empty());

    // Under each bar its abbreviation. The axis's own labels keep their room but are not drawn:
    // it hides the first one when the bars are narrow; the texts drawn instead are placed with
    // the others above the bars. A category must be unique, so a repeated abbreviation (an
    // equivalent shows its root's) gets invisible zero-width spaces there.
    categorias_.clear();
    QFont fonte = grafico->font();
    fonte.setPointSizeF(8);
    for (const BBarraGrafico& b : barras) {
        const QString abreviatura = deCp1252(b.abreviatura);
        // E.g. a second "Abc" becomes "Abc" plus one zero-width space, and a third gets two.
        QString categoria = abreviatura;
        while (categorias_.contains(categoria)) categoria += QChar(0x200B);
        categorias_ << categoria;
        auto* texto = new QGraphicsSimpleTextItem(abreviatura, grafico);
        texto->setFont(fonte);
        texto->setZValue(10);
        abreviaturas_.push_back(texto);
    }
    auto* eixoX = new QBarCategoryAxis;
    eixoX->append(categorias_);
    eixoX->setTruncateLabels(false);
    eixoX->setLabelsFont(fonte);
    // Transparent labels still reserve their height below the plot, and the drawn abbreviations
    // then use that room.
    eixoX->setLabelsColor(Qt::transparent);
    eixoX->setGridLineVisible(false);
    eixoX_ = eixoX;
    auto* eixoY = new QValueAxis;
    eixoY->setTitleText(ordem == BPaginaAnalise::kPorNumeroSintomas ? QStringLiteral("Número de sintomas")
                                                                    : QStringLiteral("Total"));
    eixoY->setLabelFormat(QStringLiteral("%d"));
    const double passo = passoEixo(maior);
    // Room above the highest bar for its text.
    eixoY->setRange(0, std::max(passo, std::ceil(maior * 1.12 / passo) * passo));
    eixoY->setTickType(QValueAxis::TicksDynamic);
    eixoY->setTickAnchor(0);
    eixoY->setTickInterval(passo);
    grafico->addAxis(eixoX, Qt::AlignBottom);
    grafico->addAxis(eixoY, Qt::AlignLeft);
    serie_->attachAxis(eixoX);
    serie_->attachAxis(eixoY);

    // Above each bar: total/symptoms covered.
    for (const BBarraGrafico& b : barras) {
        auto* rotulo = new QGraphicsSimpleTextItem(QStringLiteral("%1/%2").arg(b.total).arg(b.sintomas), grafico);
        rotulo->setFont(fonte);
        rotulo->setZValue(10);
        rotulos_.push_back(rotulo);
    }
    // Each change of the plot area moves the texts again, because they are placed in chart
    // coordinates.
    connect(grafico, &QChart::plotAreaChanged, this, [this] { posicionarRotulos(); });

    // sintomas is captured by value, so the tooltip texts outlive the caller's list.
    connect(serie_, &QStackedBarSeries::hovered, this, [this, sintomas](bool dentro, int k, QBarSet* conjunto) {
        const int grau = conjunto->property(kGrau).toInt();
        // The set's index minus the legend sets gives its row in segmentosConjuntos_; legend sets,
        // with grade -1, are turned away by the next check.
        const qsizetype c = serie_->barSets().indexOf(conjunto) - static_cast<qsizetype>(numeroLegendas_);
        if (!dentro || grau < 0 || c < 0 || k < 0 || k >= static_cast<int>(barras_.size())) {
            QToolTip::hideText();
            return;
        }
        const int i = segmentosConjuntos_[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)];
        // Shows the abbreviation, the 1-based symptom number, the symptom text (empty when i lies
        // outside sintomas) and the grade.
        QToolTip::showText(QCursor::pos(), QStringLiteral("%1: S%2 %3, grau %4")
                                               .arg(deCp1252(barras_[static_cast<std::size_t>(k)].abreviatura))
                                               .arg(i + 1)
                                               .arg(sintomas.value(i))
                                               .arg(grau),
                           this);
    });

    QChart* antigo = chart();
    setChart(grafico);
    // QChartView::setChart does not delete the chart it replaces; deleting it also removes its
    // series, axes and text items, whose pointers were already replaced above.
    delete antigo;
    posicionarRotulos();
}

void TGraficoResultados::posicionarRotulos() {
    QChart* grafico = chart();
    if (grafico == nullptr || serie_ == nullptr || rotulos_.empty()) return;
    // Each category gets an equal share of the plot width; e.g. 600 pixels and 10 bars give 60.
    const double larguraBarra = grafico->plotArea().width() / static_cast<double>(rotulos_.size());
    // The abbreviations written upwards when they do not fit side by side.
    const QFontMetrics medidas(eixoX_->labelsFont());
    int maisLarga = 0;
    for (const QString& c : categorias_) maisLarga = std::max(maisLarga, medidas.horizontalAdvance(c));
    // All abbreviations turn upright together when the widest one plus 6 pixels does not fit a
    // bar; the hidden axis labels turn too, so the room they keep below the plot matches.
    const int angulo = maisLarga + 6 > larguraBarra ? -90 : 0;
    if (eixoX_->labelsAngle() != angulo) eixoX_->setLabelsAngle(angulo);
    const double base = grafico->plotArea().bottom() + 4;
    for (std::size_t k = 0; k < abreviaturas_.size(); ++k) {
        QGraphicsSimpleTextItem* texto = abreviaturas_[k];
        const double centro = grafico->mapToPosition(QPointF(static_cast<double>(k), 0), serie_).x();
        const QRectF caixa = texto->boundingRect();
        texto->setRotation(angulo);
        // Rotated by -90, the text runs upwards from its position, so it is placed one text-width
        // below base and ends at base, centred on the bar by half its height.
        if (angulo != 0) texto->setPos(centro - caixa.height() / 2, base + caixa.width());
        else texto->setPos(centro - caixa.width() / 2, base);
    }
    // The texts above the bars likewise, all of them when one does not fit.
    double rotuloMaisLargo = 0;
    for (const QGraphicsSimpleTextItem* rotulo : rotulos_) rotuloMaisLargo = std::max(rotuloMaisLargo, rotulo->boundingRect().width());
    // A single label wider than the bar width minus 2 pixels turns every label upright, each
    // starting 3 pixels above its bar's top.
    const bool rotulosDeLado = rotuloMaisLargo + 2 > larguraBarra;
    for (std::size_t k = 0; k < rotulos_.size(); ++k) {
        QGraphicsSimpleTextItem* rotulo = rotulos_[k];
        const QPointF topo =
            grafico->mapToPosition(QPointF(static_cast<double>(k), barras_[k].altura), serie_);
        const QRectF caixa = rotulo->boundingRect();
        if (rotulosDeLado) {
            rotulo->setRotation(-90);
            rotulo->setPos(topo.x() - caixa.height() / 2, topo.y() - 3);
        } else {
            rotulo->setRotation(0);
            rotulo->setPos(topo.x() - caixa.width() / 2, topo.y() - caixa.height() - 1);
        }
    }
}

void TGraficoResultados::resizeEvent(QResizeEvent* evento) {
    QChartView::resizeEvent(evento);
    posicionarRotulos();
}

QList<TGraficoResultados::BarraMostrada> TGraficoResultados::barrasMostradas() const {
    QList<BarraMostrada> mostradas;
    for (std::size_t k = 0; k < rotulos_.size(); ++k) {
        BarraMostrada b;
        b.abreviatura = abreviaturas_[k]->text();
        b.rotulo = rotulos_[k]->text();
        // Sums every set at k, the zero legend sets included, so the height is that of the drawn
        // stack.
        for (const QBarSet* conjunto : serie_->barSets()) b.altura += conjunto->at(static_cast<int>(k));
        mostradas << b;
    }
    return mostradas;
}

QList<QPair<int, double>> TGraficoResultados::segmentos(int k) const {
    // Grade > 0 skips the legend sets, and zero values skip the sets in which bar k has no
    // segment; pairs come out in series order, highest grade first.
    QList<QPair<int, double>> lista;
    for (const QBarSet* conjunto : serie_->barSets())
        if (conjunto->property(kGrau).toInt() > 0 && conjunto->at(k) != 0)
            lista << qMakePair(conjunto->property(kGrau).toInt(), conjunto->at(k));
    return lista;
}

QString TGraficoResultados::tituloEixo() const {
    // Returns the title of the first vertical axis, which is the Y axis set in mostrar; empty when
    // the chart has none.
    for (QAbstractAxis* eixo : chart()->axes(Qt::Vertical)) return eixo->titleText();
    return {};
}

bool TGraficoResultados::desenhar(QPagedPaintDevice& pagina) {
    QPainter pintor;
    if (!pintor.begin(&pagina)) return false;
    pintor.setRenderHint(QPainter::Antialiasing);
    // Fits the whole view onto the device's page while keeping its proportions; an empty source
    // rectangle means the whole viewport.
    render(&pintor, QRectF(pintor.viewport()), QRect(), Qt::KeepAspectRatio);
    // end() reports whether painting finished, and its result is what the callers treat as
    // failure.
    return pintor.end();
}

bool TGraficoResultados::salvarPng(const QString& caminho) {
    // Twice the on-screen size in each direction; the ARGB32 buffer starts uninitialised, hence
    // the white fill.
    QImage imagem(viewport()->size() * 2, QImage::Format_ARGB32);
    imagem.fill(Qt::white);
    {
        QPainter pintor(&imagem);
        pintor.setRenderHint(QPainter::Antialiasing);
        render(&pintor, QRectF(imagem.rect()), QRect(), Qt::KeepAspectRatio);
    }
    // The painter's scope ends before save, so all painting has finished when the file is written.
    return imagem.save(caminho, "PNG");
}

void TGraficoResultados::imprimirComDialogo() {
    QPrinter impressora;
    impressora.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialogo(&impressora, this);
    // A cancelled print dialog returns without a message.
    if (TDialogos::executarModal(dialogo) != QDialog::Accepted) return;
    if (!desenhar(impressora)) TDialogos::mostrarMensagem(textoUi(msg::kFalhaImpressao));
}

void TGraficoResultados::salvarPdfComDialogo() {
    const QString caminho = TArquivoPdf::escolher(this, QStringLiteral("Resultados da análise.pdf"));
    // An empty path means the file choice was cancelled.
    if (caminho.isEmpty()) return;
    QPdfWriter escritor(caminho);
    escritor.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                                       QPageLayout::Millimeter));
    // A4 landscape with 10 mm margins at 300 dots per inch; desenhar scales the chart into the
    // remaining area.
    escritor.setResolution(300);
    if (!desenhar(escritor)) TDialogos::mostrarMensagem(deCp1252(mensagem(msg::kErroGravarArquivo, paraCp1252(caminho))));
}

void TGraficoResultados::salvarPngComDialogo() {
    const QString caminho = TArquivoPdf::escolherPng(this, QStringLiteral("Resultados da análise.png"));
    if (caminho.isEmpty()) return;
    if (!salvarPng(caminho)) TDialogos::mostrarMensagem(deCp1252(mensagem(msg::kErroGravarArquivo, paraCp1252(caminho))));
}
