/*
 * Builds the results tab: a tool bar of commands, the order combo, the row-count spin box, and a
 * stacked view holding an HTML browser (the table) and a chart. Every refresh goes through
 * GerarPaginaAnalise, which writes html/analise.html from the repertorization, loads it and marks
 * the chart stale. The chart is rebuilt only while it is on show or when the view switches to it,
 * as tracked by graficoAtual_. A user's choice of order always regenerates the page, while a
 * row-count change does so only after definirVisivel(true).
 */
#include "ui/TAbaResultados.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "analysis/BControladorFiltrosAnalise.h"
#include "analysis/BFiltroCombinado.h"
#include "analysis/BFiltroPonderado.h"
#include "analysis/BInterfaceSintomas.h"
#include "analysis/BRepertorizacao.h"
#include "model/BExcecao.h"
#include "model/BRepertorio.h"
#include "reports/BGraficoAnalise.h"
#include "reports/BPaginaAnalise.h"
#include "ui/Componentes.h"
#include "ui/ConversaoQt.h"
#include "ui/TDialogos.h"
#include "ui/TFormFiltroAnalise.h"
#include "ui/TGraficoResultados.h"
#include "ui/TNavegador.h"
#include "ui/TPdfNavegador.h"

TAbaResultados::TAbaResultados(BInterfaceSintomas& interfaceSintomas, const QString& pastaPaginas, QWidget* pai)
    : QWidget(pai), interface_(interfaceSintomas), pastaPaginas_(pastaPaginas) {
    setObjectName(QStringLiteral("TabSheetResultados"));
    barraResultados = new QToolBar(this);
    barraResultados->setObjectName(QStringLiteral("ToolBar1"));
    barraResultados->setIconSize(QSize(20, 20));
    auto* rotuloOrdenar = new QLabel(QStringLiteral("Ordenar por: "), this);
    rotuloOrdenar->setObjectName(QStringLiteral("LabelOrdenar"));
    escolhaOrdem = new QComboBox(this);
    escolhaOrdem->setObjectName(QStringLiteral("ComboBoxOrdenar"));
    escolhaOrdem->addItems({QStringLiteral("grau"), QStringLiteral("Número de sintomas"), QStringLiteral("Materia medica")});
    escolhaOrdem->setCurrentIndex(0);
    auto* rotuloMostrar = new QLabel(QStringLiteral("Mostrar: "), this);
    rotuloMostrar->setObjectName(QStringLiteral("LabelMostrar"));
    numeroLinhas = new QSpinBox(this);
    numeroLinhas->setObjectName(QStringLiteral("CSpinEditNumItens"));
    // The spin box starts at 20. linhasPaginaAnalise turns only an empty text, not the value 0,
    // into "all rows".
    numeroLinhas->setRange(0, 99999);
    numeroLinhas->setValue(20);
    // The browser is added first and the chart second. graficoMostrado compares the current widget
    // itself, not its index.
    vistas = new QStackedWidget(this);
    vistas->setObjectName(QStringLiteral("PanelVistasResultados"));
    navegadorResultados = new TNavegador(vistas);
    navegadorResultados->setObjectName(QStringLiteral("CppWebBrowserResultados"));
    graficoResultados = new TGraficoResultados(vistas);
    vistas->addWidget(navegadorResultados);
    vistas->addWidget(graficoResultados);
    ActionResultadosTabela =
        novaAcao(this, "ActionResultadosTabela", QStringLiteral("Tabela"), QStringLiteral("resultados-tabela"));
    ActionResultadosTabela->setToolTip(QStringLiteral("Tabela: os resultados em uma tabela"));
    ActionResultadosGrafico =
        novaAcao(this, "ActionResultadosGrafico", QStringLiteral("Gráfico"), QStringLiteral("resultados-grafico"));
    ActionResultadosGrafico->setToolTip(QStringLiteral("Gráfico: os resultados em um gráfico de barras"));
    auto* grupoVistas = new QActionGroup(this);
    grupoVistas->setExclusive(true);
    // The exclusive checkable group keeps exactly one of "Tabela" and "Gráfico" checked.
    // mostrarGrafico checks the matching action itself, so a switch made in code keeps the buttons
    // in step.
    for (QAction* acao : {ActionResultadosTabela, ActionResultadosGrafico}) {
        acao->setCheckable(true);
        grupoVistas->addAction(acao);
    }
    ActionResultadosTabela->setChecked(true);
    // The tool bar has a row of its own, so that every command fits a narrow window.
    barraResultados->setToolButtonStyle(Qt::ToolButtonIconOnly);
    auto* controles = new QHBoxLayout;
    controles->addWidget(rotuloOrdenar);
    controles->addWidget(escolhaOrdem);
    controles->addWidget(rotuloMostrar);
    controles->addWidget(numeroLinhas);
    controles->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(barraResultados);
    layout->addLayout(controles);
    layout->addWidget(vistas, 1);

    ActionImprimirAnalise = novaAcao(this, "ActionImprimirAnalise", QStringLiteral("Imprimir"), QStringLiteral("imprimir"));
    ActionSalvarPdfAnalise = novaAcao(this, "ActionSalvarPdfAnalise", QStringLiteral("Salvar PDF..."));
    ActionSalvarPdfAnalise->setToolTip(QStringLiteral("Salvar os resultados da análise em um arquivo PDF"));
    ActionSalvarPngAnalise = novaAcao(this, "ActionSalvarPngAnalise", QStringLiteral("Salvar PNG..."));
    ActionSalvarPngAnalise->setToolTip(QStringLiteral("Salvar o gráfico dos resultados em uma imagem PNG"));
    // Disabled at start because the table is shown first. mostrarGrafico enables it together with
    // the chart.
    ActionSalvarPngAnalise->setEnabled(false);
    ActionSemFiltro = novaAcao(this, "ActionSemFiltro", QStringLiteral("Análise simples"), QStringLiteral("sem-filtro"));
    ActionFiltro = novaAcao(this, "ActionFiltro", QStringLiteral("Aplicar filtros"), QStringLiteral("filtro"));
    // Each action is paired with the object name for the button the tool bar creates for it.
    // widgetForAction returns that button only after addAction, so the naming follows the adding.
    const std::vector<std::pair<QAction*, const char*>> botoes = {
        {ActionImprimirAnalise, "ToolButtonImprimirAnalise"},
        {ActionSalvarPdfAnalise, "ToolButtonSalvarPdfAnalise"},
        {ActionSalvarPngAnalise, "ToolButtonSalvarPngAnalise"},
        {ActionSemFiltro, "ToolButtonSemFiltro"},
        {ActionFiltro, "ToolButtonFiltro"},
    };
    for (const auto& [acao, nome] : botoes) {
        barraResultados->addAction(acao);
        barraResultados->widgetForAction(acao)->setObjectName(QLatin1String(nome));
    }
    // The view of the results, on the same row (a tool bar folds what does not fit).
    barraResultados->addSeparator();
    for (const auto& [acao, nome] : {std::pair{ActionResultadosTabela, "ToolButtonTabela"},
                                     std::pair{ActionResultadosGrafico, "ToolButtonGrafico"}}) {
        barraResultados->addAction(acao);
        barraResultados->widgetForAction(acao)->setObjectName(QLatin1String(nome));
    }
    conectarComando(ActionImprimirAnalise, this, [this] { ToolButtonImprimirAnaliseClick(); });
    // The PDF follows the view on show: the chart saves itself, and otherwise the browser's page
    // is saved under a default file name.
    conectarComando(ActionSalvarPdfAnalise, this, [this] {
        if (graficoMostrado()) graficoResultados->salvarPdfComDialogo();
        else TPdfNavegador::salvarComDialogo(*navegadorResultados, this, QStringLiteral("Resultados da análise.pdf"));
    });
    conectarComando(ActionSalvarPngAnalise, this, [this] { graficoResultados->salvarPngComDialogo(); });
    conectarComando(ActionResultadosTabela, this, [this] { mostrarGrafico(false); });
    conectarComando(ActionResultadosGrafico, this, [this] { mostrarGrafico(true); });
    conectarComando(ActionSemFiltro, this, [this] { ToolButtonSemFiltroClick(); });
    conectarComando(ActionFiltro, this, [this] { ToolButtonFiltroClick(); });
    formFiltroAnalise = new TFormFiltroAnalise(this);

    // activated fires only on a user's choice, not on setCurrentIndex, so setting the order in
    // code does not regenerate the page.
    connect(escolhaOrdem, &QComboBox::activated, this, [this] { TDialogos::protegido([this] { GerarPaginaAnalise(); }); });
    // valueChanged also fires on each keystroke and on setValue. While the tab is not marked
    // visible, the new count waits until the next regeneration.
    connect(numeroLinhas, &QSpinBox::valueChanged, this, [this] {
        if (visivel_) TDialogos::protegido([this] { GerarPaginaAnalise(); });
    });
}

// Inserting before the current first action puts the given actions at the head, followed by a
// separator. On an empty bar, value(0) yields null, and insertActions with a null action appends.
void TAbaResultados::adicionarAcoesAnalise(const QList<QAction*>& acoes) {
    QAction* primeira = barraResultados->actions().value(0);
    barraResultados->insertActions(primeira, acoes);
    barraResultados->insertSeparator(primeira);
}

void TAbaResultados::GerarPaginaAnalise() {
    BRepertorizacao& repertorizacao = interface_.obterRepertorizacao();
    const QString caminho = caminhoPaginaAnalise();
    // A page that cannot be written is reported instead of showing whatever the file held before.
    try {
        // The combo's index is passed as the sort order (0 "grau", 1 "Número de sintomas", 2
        // "Materia medica"), together with the same row limit the chart uses.
        BPaginaAnalise::gravar(repertorizacao, escolhaOrdem->currentIndex(), linhasPaginaAnalise(),
                               QFile::encodeName(caminho).toStdString());
    } catch (const BExcecaoES& erro) {
        TDialogos::mostrarMensagem(erro);
        return;
    }
    navegadorResultados->navegar(caminho);
    // The chart is marked stale first and rebuilt at once only if it is on show. Otherwise
    // mostrarGrafico rebuilds it on the next switch.
    graficoAtual_ = false;
    if (graficoMostrado()) atualizarGrafico();
    // Reached only after a successful write, because the error path returns before this.
    emit paginaGerada();
}

// The chart is rebuilt before it becomes the current view, so it never appears with rows from an
// older page. The table needs no work, since the browser already holds the last page.
void TAbaResultados::mostrarGrafico(bool grafico) {
    (grafico ? ActionResultadosGrafico : ActionResultadosTabela)->setChecked(true);
    ActionSalvarPngAnalise->setEnabled(grafico);
    if (grafico && !graficoAtual_) atualizarGrafico();
    // The cast gives both branches of the conditional the common type QWidget*.
    vistas->setCurrentWidget(grafico ? static_cast<QWidget*>(graficoResultados) : navegadorResultados);
}

bool TAbaResultados::graficoMostrado() const { return vistas->currentWidget() == graficoResultados; }

void TAbaResultados::atualizarGrafico() {
    const BRepertorizacao& repertorizacao = interface_.obterRepertorizacao();
    QStringList sintomas;
    // One label per symptom, in the repertorization's order. The text comes from the
    // repertorization's repertory when it has one, and otherwise from the symptom with its chapter
    // joined by ", ". Each label is converted with deCp1252.
    for (int i = 0; i < repertorizacao.numeroSintomas(); ++i) {
        const BSintoma* sintoma = repertorizacao.sintoma(i);
        const BRepertorio* repertorio = repertorizacao.getRepertorio();
        sintomas << deCp1252(repertorio != nullptr ? repertorio->textoSintoma(sintoma) : sintoma->textoComCapitulo(", "));
    }
    const int ordem = escolhaOrdem->currentIndex();
    // Uses the same order and row limit as the page, so the bars match the table's rows.
    graficoResultados->mostrar(BGraficoAnalise::barras(repertorizacao, ordem, linhasPaginaAnalise()), sintomas, ordem);
    graficoAtual_ = true;
}

std::optional<int> TAbaResultados::linhasPaginaAnalise() const {
    // For example, a cleared field gives nullopt (all rows), and "20" gives 20.
    if (numeroLinhas->cleanText().isEmpty()) return std::nullopt;
    return numeroLinhas->value();
}

QString TAbaResultados::caminhoPaginaAnalise() const {
    // For example, a pastaPaginas_ of "/dados" gives "/dados/html/analise.html".
    return QDir(pastaPaginas_).filePath(QStringLiteral("html/analise.html"));
}

void TAbaResultados::ToolButtonSemFiltroClick() {
    // Only the active flags of the combined and weighted filters are turned off before
    // regenerating, so the page shows the plain analysis.
    BControladorFiltrosAnalise& controlador = interface_.obterRepertorizacao().getControlador();
    controlador.getFiltroCombinado().setAtivo(false);
    controlador.getFiltroPonderado().setAtivo(false);
    GerarPaginaAnalise();
}

void TAbaResultados::ToolButtonFiltroClick() {
    // The page is regenerated only when the filter dialog returns true; otherwise the page on show
    // stays as it is.
    if (formFiltroAnalise->executar(interface_.obterRepertorizacao())) GerarPaginaAnalise();
}

void TAbaResultados::ToolButtonImprimirAnaliseClick() {
    // Prints whichever view is on show, the chart or the browser's page.
    if (graficoMostrado()) graficoResultados->imprimirComDialogo();
    else navegadorResultados->imprimirComDialogo();
}
