#include "ui/TAbaResultados.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

#include "analysis/BControladorFiltrosAnalise.h"
#include "analysis/BFiltroCombinado.h"
#include "analysis/BFiltroPonderado.h"
#include "analysis/BInterfaceSintomas.h"
#include "analysis/BRepertorizacao.h"
#include "model/BExcecao.h"
#include "reports/BPaginaAnalise.h"
#include "ui/Componentes.h"
#include "ui/TDialogos.h"
#include "ui/TFormFiltroAnalise.h"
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
    numeroLinhas->setRange(0, 99999);
    numeroLinhas->setValue(20);
    navegadorResultados = new TNavegador(this);
    navegadorResultados->setObjectName(QStringLiteral("CppWebBrowserResultados"));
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
    layout->addWidget(navegadorResultados, 1);

    ActionImprimirAnalise = novaAcao(this, "ActionImprimirAnalise", QStringLiteral("Imprimir"), QStringLiteral("imprimir"));
    ActionSalvarPdfAnalise = novaAcao(this, "ActionSalvarPdfAnalise", QStringLiteral("Salvar PDF..."));
    ActionSalvarPdfAnalise->setToolTip(QStringLiteral("Salvar os resultados da análise em um arquivo PDF"));
    ActionSemFiltro = novaAcao(this, "ActionSemFiltro", QStringLiteral("Análise simples"), QStringLiteral("sem-filtro"));
    ActionFiltro = novaAcao(this, "ActionFiltro", QStringLiteral("Aplicar filtros"), QStringLiteral("filtro"));
    const std::vector<std::pair<QAction*, const char*>> botoes = {
        {ActionImprimirAnalise, "ToolButtonImprimirAnalise"},
        {ActionSalvarPdfAnalise, "ToolButtonSalvarPdfAnalise"},
        {ActionSemFiltro, "ToolButtonSemFiltro"},
        {ActionFiltro, "ToolButtonFiltro"},
    };
    for (const auto& [acao, nome] : botoes) {
        barraResultados->addAction(acao);
        barraResultados->widgetForAction(acao)->setObjectName(QLatin1String(nome));
    }
    conectarComando(ActionImprimirAnalise, this, [this] { ToolButtonImprimirAnaliseClick(); });
    conectarComando(ActionSalvarPdfAnalise, this, [this] {
        TPdfNavegador::salvarComDialogo(*navegadorResultados, this, QStringLiteral("Resultados da análise.pdf"));
    });
    conectarComando(ActionSemFiltro, this, [this] { ToolButtonSemFiltroClick(); });
    conectarComando(ActionFiltro, this, [this] { ToolButtonFiltroClick(); });
    formFiltroAnalise = new TFormFiltroAnalise(this);

    connect(escolhaOrdem, &QComboBox::activated, this, [this] { TDialogos::protegido([this] { GerarPaginaAnalise(); }); });
    connect(numeroLinhas, &QSpinBox::valueChanged, this, [this] {
        if (visivel_) TDialogos::protegido([this] { GerarPaginaAnalise(); });
    });
}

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
        BPaginaAnalise::gravar(repertorizacao, escolhaOrdem->currentIndex(), linhasPaginaAnalise(),
                               QFile::encodeName(caminho).toStdString());
    } catch (const BExcecaoES& erro) {
        TDialogos::mostrarMensagem(erro);
        return;
    }
    navegadorResultados->navegar(caminho);
    emit paginaGerada();
}

std::optional<int> TAbaResultados::linhasPaginaAnalise() const {
    if (numeroLinhas->cleanText().isEmpty()) return std::nullopt;
    return numeroLinhas->value();
}

QString TAbaResultados::caminhoPaginaAnalise() const {
    return QDir(pastaPaginas_).filePath(QStringLiteral("html/analise.html"));
}

void TAbaResultados::ToolButtonSemFiltroClick() {
    BControladorFiltrosAnalise& controlador = interface_.obterRepertorizacao().getControlador();
    controlador.getFiltroCombinado().setAtivo(false);
    controlador.getFiltroPonderado().setAtivo(false);
    GerarPaginaAnalise();
}

void TAbaResultados::ToolButtonFiltroClick() {
    if (formFiltroAnalise->executar(interface_.obterRepertorizacao())) GerarPaginaAnalise();
}

void TAbaResultados::ToolButtonImprimirAnaliseClick() { navegadorResultados->imprimirComDialogo(); }
