/*
 * Adds two tabs to a shared QTabWidget for comparing remedies: a list tab to add, remove and
 * compare remedies, and a results tab, hidden at first, holding four browser pages. comparar fills
 * BMateriaMedicaComparada from the list, runs the analysis with a progress bar, writes every page
 * through gravarPaginas, then shows the results and loads them. resultado_ records whether results
 * are on show, and depoisDeMudarLista recomputes every command's enabling from it and from the
 * list. abasDoMedicamentoVisiveis tells the owner whether to show its remedy tabs.
 */
#include "ui/TAbasComparacao.h"

#include <algorithm>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QItemSelectionModel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "analysis/BInterfaceSintomas.h"
#include "analysis/BMateriaMedicaComparada.h"
#include "model/BExcecao.h"
#include "model/BMedicamento.h"
#include "model/BRepertorio.h"
#include "model/Mensagens.h"
#include "reports/BRelatorioMateriaMedicaComparada.h"
#include "ui/ConversaoQt.h"
#include "ui/TBarraCapitulos.h"
#include "ui/TBarraStatus.h"
#include "ui/TDialogos.h"
#include "ui/TListaMedicamentos.h"
#include "ui/TNavegador.h"
#include "ui/TOperacaoStatus.h"
#include "ui/TPdfNavegador.h"

namespace {

// Indexed by Pagina, in the same order as the tabs built in criarAbaResultados and the writers in
// gravarPaginas.
constexpr const char* kArquivos[] = {"mmsintomas.html", "mmperfis.html", "mmrelacoes.html", "mmafinidades.html"};

template <typename Comando>
void conectarBotao(QPushButton* botao, QObject* dono, Comando comando) {
    QObject::connect(botao, &QPushButton::clicked, dono, [comando] { TDialogos::protegido(comando); });
}

}  // namespace

// The tab widget is the parent, so this object goes with the tabs. The folder is stored as an
// absolute path, so the page paths built from it do not depend on the working directory.
TAbasComparacao::TAbasComparacao(BInterfaceSintomas& interfaceSintomas, const QString& pastaPaginas,
                                 TBarraStatus& barra, QTabWidget& abas)
    : QObject(&abas),
      interface_(interfaceSintomas),
      pastaPaginas_(QDir(pastaPaginas).absolutePath()),
      barra_(barra),
      abas_(abas) {
    acaoFechar_ = new QAction(QStringLiteral("Fechar"), this);
    acaoFechar_->setObjectName(QStringLiteral("ActionFecharMateriaMedicaComparada"));
    acaoFechar_->setToolTip(QStringLiteral("Fechar matéria médica comparada"));
    acaoFechar_->setStatusTip(acaoFechar_->toolTip());
    connect(acaoFechar_, &QAction::triggered, this, [this] { TDialogos::protegido([this] { fechar(); }); });
    acaoImprimir_ = new QAction(QIcon(QStringLiteral(":/imagens/imprimir.svg")), QStringLiteral("Imprimir"), this);
    acaoImprimir_->setToolTip(QStringLiteral("Imprimir o repertório reverso"));
    // Printing always uses the reverse repertory (symptoms) page, whichever result tab is in
    // front.
    connect(acaoImprimir_, &QAction::triggered, this,
            [this] { TDialogos::protegido([this] { navegadores_[kSintomas]->imprimirComDialogo(); }); });

    // The page of the result tab in front, as a PDF file.
    acaoSalvarPdf_ = new QAction(QStringLiteral("Salvar PDF..."), this);
    acaoSalvarPdf_->setObjectName(QStringLiteral("ActionSalvarPdfMateriaMedicaComparada"));
    acaoSalvarPdf_->setToolTip(QStringLiteral("Salvar a página em um arquivo PDF"));
    connect(acaoSalvarPdf_, &QAction::triggered, this, [this] { TDialogos::protegido([this] { salvarPdf(); }); });

    // The actions must exist first: criarAbaComparacao copies acaoFechar_'s tool tip, and
    // criarAbaResultados puts the actions on its tool bar.
    abaComparacao_ = criarAbaComparacao();
    abaResultados_ = criarAbaResultados();
    abas_.addTab(abaComparacao_, QStringLiteral("Materia Medica comparada"));
    abas_.addTab(abaResultados_, QStringLiteral("Resultados"));
    abas_.setTabVisible(abas_.indexOf(abaResultados_), false);
    // Sets the initial enabling for the empty list with no result.
    depoisDeMudarLista();
}

QWidget* TAbasComparacao::criarAbaComparacao() {
    auto* aba = new QWidget(&abas_);
    aba->setObjectName(QStringLiteral("TabSheetMateriaMedicaComparada"));
    botaoAdicionar_ = new QPushButton(QStringLiteral(">"), aba);
    botaoAdicionar_->setObjectName(QStringLiteral("ButtonAdicionarMateriaMedicaComparada"));
    botaoAdicionar_->setToolTip(QStringLiteral("Adicionar o medicamento selecionado"));
    botaoRemover_ = new QPushButton(QStringLiteral("<"), aba);
    botaoRemover_->setObjectName(QStringLiteral("ButtonRemoverMateriaMedicaComparada"));
    botaoRemover_->setToolTip(QStringLiteral("Remover os medicamentos selecionados"));
    botaoFechar_ = new QPushButton(QStringLiteral("<<"), aba);
    botaoFechar_->setObjectName(QStringLiteral("ButtonFecharMateriaMedicaComparada"));
    botaoFechar_->setToolTip(acaoFechar_->toolTip());
    for (QPushButton* b : {botaoAdicionar_, botaoRemover_, botaoFechar_}) b->setFixedWidth(36);

    lista_ = new TListaMedicamentos({QStringLiteral("Abreviatura"), QStringLiteral("Nome")}, {}, aba);
    lista_->setObjectName(QStringLiteral("ListViewMateriaMedicaComparada"));
    botaoComparar_ = new QPushButton(QStringLiteral("Compara materia medica"), aba);
    botaoComparar_->setObjectName(QStringLiteral("ButtonComparaMateriaMedica"));
    progresso_ = new QProgressBar(aba);
    progresso_->setObjectName(QStringLiteral("ProgressBarMateriaMedicaComparada"));
    progresso_->setVisible(false);

    auto* botoes = new QVBoxLayout;
    botoes->addWidget(botaoAdicionar_);
    botoes->addWidget(botaoRemover_);
    botoes->addWidget(botaoFechar_);
    botoes->addStretch(1);
    auto* meio = new QHBoxLayout;
    meio->addLayout(botoes);
    meio->addWidget(lista_, 1);
    auto* baixo = new QHBoxLayout;
    baixo->addWidget(botaoComparar_);
    baixo->addWidget(progresso_, 1);
    baixo->addStretch(0);
    auto* layout = new QVBoxLayout(aba);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(meio, 1);
    layout->addLayout(baixo);

    // Any selection change recomputes the enabling, which "<" needs because it acts on the
    // selected rows.
    connect(lista_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { depoisDeMudarLista(); });
    conectarBotao(botaoAdicionar_, this, [this] {
        // Uses the callback given to definirMedicamentoSelecionado. With no callback, or when it
        // returns null, nothing is added.
        if (const BMedicamento* m = selecionado_ ? selecionado_() : nullptr) adicionar({m});
    });
    conectarBotao(botaoRemover_, this, [this] { removerSelecionados(); });
    conectarBotao(botaoFechar_, this, [this] { fechar(); });
    conectarBotao(botaoComparar_, this, [this] { comparar(); });
    return aba;
}

QWidget* TAbasComparacao::criarAbaResultados() {
    auto* aba = new QWidget(&abas_);
    aba->setObjectName(QStringLiteral("TabSheetResultados2"));
    auto* ferramentas = new QToolBar(aba);
    ferramentas->setObjectName(QStringLiteral("ToolBarResultados2"));
    ferramentas->setIconSize(QSize(16, 16));
    ferramentas->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ferramentas->addAction(acaoImprimir_);
    ferramentas->addAction(acaoSalvarPdf_);
    ferramentas->addAction(acaoFechar_);

    paginasResultado_ = new QTabWidget(aba);
    paginasResultado_->setObjectName(QStringLiteral("PageControlResultados2"));
    paginasResultado_->setDocumentMode(true);
    const char* nomesAbas[] = {"TabSheetResultadosSintomas", "TabSheetResultadosPerfis", "TabSheetResultadosRelacoes",
                               "TabSheetResultadosAfinidades"};
    const char* nomesNavegadores[] = {
        "CppWebBrowserMateriaMedicaComparadaSintomas", "CppWebBrowserMateriaMedicaComparadaPerfis",
        "CppWebBrowserMateriaMedicaComparadaRelacoes", "CppWebBrowserMateriaMedicaComparadaAfinidades"};
    const QString titulos[] = {QStringLiteral("Repertório reverso"), QStringLiteral("Perfis"),
                               QStringLiteral("Relações"), QStringLiteral("Afinidades")};
    // i doubles as the Pagina value, so navegadores_[i] and tab i match kArquivos[i]. Only the
    // symptoms page gets the chapter bar.
    for (int i = 0; i < 4; ++i) {
        auto* pagina = new QWidget(paginasResultado_);
        pagina->setObjectName(QLatin1String(nomesAbas[i]));
        auto* navegador = new TNavegador(pagina);
        navegador->setObjectName(QLatin1String(nomesNavegadores[i]));
        navegadores_[i] = navegador;
        auto* layout = new QHBoxLayout(pagina);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(2);
        if (i == kSintomas) {
            barraCapitulos_ = new TBarraCapitulos(QStringLiteral("PopupMenuMateriaMedicaComparada"), pagina);
            barraCapitulos_->setObjectName(QStringLiteral("ToolbarFiltrosSintomas2"));
            layout->addWidget(barraCapitulos_);
        }
        layout->addWidget(navegador, 1);
        paginasResultado_->addTab(pagina, titulos[i]);
    }
    // The relations and affinities pages are written and loaded, but their tabs are not shown.
    paginasResultado_->setTabVisible(kRelacoes, false);
    paginasResultado_->setTabVisible(kAfinidades, false);
    // Toggling a chapter rewrites the pages from the analysis already made, without running it
    // again.
    connect(barraCapitulos_, &TBarraCapitulos::marcacaoMudou, this, [this] { reescreverPaginas(); });

    auto* layout = new QVBoxLayout(aba);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ferramentas);
    layout->addWidget(paginasResultado_, 1);
    return aba;
}

QString TAbasComparacao::caminhoPagina(Pagina pagina) const {
    // For example, kSintomas gives "<pastaPaginas_>/html/mmsintomas.html".
    return QDir(pastaPaginas_).filePath(QStringLiteral("html/") + QLatin1String(kArquivos[pagina]));
}

void TAbasComparacao::definirMedicamentoSelecionado(std::function<const BMedicamento*()> selecionado) {
    // The callback is evaluated at once, so "Adicionar" reflects the current selection.
    // selecaoMudou must be called again whenever the outside selection changes.
    selecionado_ = std::move(selecionado);
    selecaoMudou();
}

void TAbasComparacao::selecaoMudou() { botaoAdicionar_->setEnabled(selecionado_ && selecionado_() != nullptr); }

std::vector<const BMedicamento*> TAbasComparacao::medicamentos() const {
    std::vector<const BMedicamento*> lista;
    // Pointers in the list's row order, which is the order they are handed to the comparison.
    for (const auto& linha : lista_->modelo().linhas()) lista.push_back(linha.medicamento);
    return lista;
}

void TAbasComparacao::adicionar(const std::vector<const BMedicamento*>& medicamentos) {
    for (const BMedicamento* m : medicamentos) {
        // Null pointers and remedies already listed (linhaDe >= 0) are skipped, so adding a
        // duplicate only brings the list tab to the front and hides the results.
        if (m == nullptr || lista_->modelo().linhaDe(m) >= 0) continue;
        lista_->modelo().adicionar({m, m->getAbreviatura(), m->getNomeLatino(), 0});
    }
    abas_.setCurrentWidget(abaComparacao_);
    // Any change to the list hides the earlier results, since they no longer match the list.
    mostrarResultado(false);
    depoisDeMudarLista();
}

void TAbasComparacao::removerSelecionados() {
    lista_->modelo().remover(lista_->linhasSelecionadas());
    mostrarResultado(false);
    depoisDeMudarLista();
}

void TAbasComparacao::fechar() {
    lista_->modelo().limpar();
    mostrarResultado(false);
    depoisDeMudarLista();
    // With the list emptied and the results hidden, the owner is told to show its remedy tabs
    // again.
    emit abasDoMedicamentoVisiveis(true);
}

void TAbasComparacao::depoisDeMudarLista() {
    const bool temMedicamentos = lista_->modelo().rowCount() > 0;
    botaoComparar_->setEnabled(temMedicamentos);
    // Each command enabled only while it has something to do.
    acaoFechar_->setEnabled(temMedicamentos || resultado_);
    // The "<<" button mirrors the close action: it is enabled while the list has rows or a result
    // is shown.
    botaoFechar_->setEnabled(acaoFechar_->isEnabled());
    botaoRemover_->setEnabled(!lista_->linhasSelecionadas().empty());
    acaoImprimir_->setEnabled(resultado_);
    acaoSalvarPdf_->setEnabled(resultado_);
}

void TAbasComparacao::mostrarResultado(bool visivel) {
    // The only place resultado_ changes, and the enabling is recomputed right after.
    resultado_ = visivel;
    abas_.setTabVisible(abas_.indexOf(abaResultados_), visivel);
    depoisDeMudarLista();
}

void TAbasComparacao::comparar() {
    if (lista_->modelo().rowCount() == 0) return;
    QString erro;
    bool gravou = false;
    // The outcome leaves the lambda through gravou and erro, which are captured by reference and
    // read after executar returns.
    TOperacaoStatus::executar(TOperacaoStatus::Operacao::ComparacaoMedicamentos, barra_, [&] {
        BMateriaMedicaComparada& comparacao = interface_.obterMateriaMedicaComparada();
        // The bar and the comparison's callback go back as they were, however the work ends.
        struct Fim {
            QProgressBar* barra;
            BMateriaMedicaComparada& comparacao;
            ~Fim() {
                // The callback captures this, so it is cleared here rather than left set on the
                // comparison.
                comparacao.setProgresso({});
                barra->setVisible(false);
            }
        } fim{progresso_, comparacao};
        // The bar runs from 0 to the list's row count. The callback's first argument becomes the
        // value, and its second is ignored.
        progresso_->setRange(0, lista_->modelo().rowCount());
        progresso_->setValue(0);
        progresso_->setVisible(true);
        // repaint rather than update, so the bar is drawn now instead of at a later event-loop
        // pass.
        progresso_->repaint();
        // The comparison is cleared and refilled from the list, so remedies from an earlier run do
        // not linger.
        comparacao.limpar();
        for (const BMedicamento* m : medicamentos())
            if (m != nullptr) comparacao.adicionarMedicamento(m);
        comparacao.setProgresso([this](int feitos, int) {
            progresso_->setValue(feitos);
            progresso_->repaint();
        });
        comparacao.analisar();
        barra_.setTextoPainel(1, textoUi(msg::kAtualizandoTabelaResultados));
        barra_.repaint();
        gravou = gravarPaginas(erro);
        // On a failed write the lambda returns before showing anything, and the code after
        // executar handles the failure.
        if (!gravou) return;
        // Shown first, then loaded: a browser starts its page at once when it is on screen.
        mostrarResultado(true);
        abas_.setCurrentWidget(abaResultados_);
        paginasResultado_->setCurrentIndex(kSintomas);
        mostrarPaginas();
    });
    // On failure the results are hidden and the owner shows its remedy tabs. A message appears
    // only when gravarPaginas filled erro.
    if (!gravou) {
        mostrarResultado(false);
        emit abasDoMedicamentoVisiveis(true);
        if (!erro.isEmpty()) TDialogos::mostrarMensagem(erro);
        return;
    }
    // On success the owner hides its remedy tabs while the results are shown.
    emit abasDoMedicamentoVisiveis(false);
}

void TAbasComparacao::reescreverPaginas() {
    // Without results on show there is nothing to rewrite. Otherwise only the pages change, using
    // the chapter marks as they are now.
    if (!resultado_) return;
    QString erro;
    if (gravarPaginas(erro))
        mostrarPaginas();
    else
        TDialogos::mostrarMensagem(erro);
}

bool TAbasComparacao::gravarPaginas(QString& erro) {
    const BMateriaMedicaComparada& comparacao = interface_.obterMateriaMedicaComparada();
    BRelatorioMateriaMedicaComparada relatorio;
    relatorio.setComparacao(&comparacao);
    // Marks only as many chapters as both the active repertory's symptom types and the bar's
    // buttons allow. For example, 12 types and 10 buttons give 10 marked chapters.
    const int capitulos =
        std::min(interface_.repertorioAtivo().getTiposSintomas().numeroItens(), barraCapitulos_->numeroBotoes());
    for (int j = 0; j < capitulos; ++j)
        relatorio.marcarCapitulo(barraCapitulos_->capitulo(j), barraCapitulos_->pressionado(j));
    using Gravar = void (BRelatorioMateriaMedicaComparada::*)(const std::string&) const;
    // Pointers to the writer methods, in the same order as kArquivos, so gravar[i] writes
    // caminhoPagina(i).
    const Gravar gravar[] = {&BRelatorioMateriaMedicaComparada::gravarRepertorioReverso,
                             &BRelatorioMateriaMedicaComparada::gravarPerfis,
                             &BRelatorioMateriaMedicaComparada::gravarRelacoes,
                             &BRelatorioMateriaMedicaComparada::gravarAfinidades};
    // All four are written before any is shown, so that a failed write leaves no browser loading a
    // page of this run next to pages of an earlier one.
    try {
        for (int i = 0; i < 4; ++i)
            (relatorio.*gravar[i])(QFile::encodeName(caminhoPagina(static_cast<Pagina>(i))).toStdString());
    } catch (const BExcecaoES& falha) {
        // The files may now mix this run with an earlier one, so every browser is blanked. The
        // error text is converted with deCp1252 for the caller to show.
        limparNavegadores();
        erro = deCp1252(falha.getMensagem());
        return false;
    }
    return true;
}

void TAbasComparacao::mostrarPaginas() {
    // All four pages are loaded, including those whose tabs are hidden.
    for (int i = 0; i < 4; ++i) navegadores_[i]->navegar(caminhoPagina(static_cast<Pagina>(i)));
}

void TAbasComparacao::limparNavegadores() {
    for (TNavegador* navegador : navegadores_) navegador->setUrl(QUrl(QStringLiteral("about:blank")));
}

void TAbasComparacao::repertorioMudou() {
    // The chapter bar is rebuilt from the new repertory's symptom types. A shown result is
    // compared again so the pages match.
    barraCapitulos_->construir(interface_.repertorioAtivo().getTiposSintomas());
    if (resultado_) comparar();
}

void TAbasComparacao::idiomaMudou() {
    // Only the bar's tips change here. A shown result is compared again so its pages follow the
    // new language.
    barraCapitulos_->atualizarDicas();
    if (resultado_) comparar();
}

void TAbasComparacao::salvarPdf() {
    // The clamp turns a currentIndex of -1 into page 0. The '&' is removed because Qt tab texts
    // use it for shortcut keys, so "Perfis" gives "Materia medica comparada - Perfis.pdf".
    const int aba = std::clamp(paginasResultado_->currentIndex(), 0, 3);
    const QString nome = paginasResultado_->tabText(aba).remove(QLatin1Char('&'));
    TPdfNavegador::salvarComDialogo(*navegadores_[aba], abas_.window(),
                                    QStringLiteral("Materia medica comparada - ") + nome + QStringLiteral(".pdf"));
}
