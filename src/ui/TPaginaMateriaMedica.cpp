/*
 * Builds and drives the materia medica page: the remedy list on the left, and on the right a
 * heading over tabs for the selected remedy's book, reverse repertory, themes, affinities,
 * relations and modalities, plus the comparison tabs that TAbasComparacao adds to the same tab
 * widget. A new selection runs mostrarSelecionado under the status protocol. It reads the remedy's
 * grades once into graus_ and fills the tabs from them and from the active repertory.
 * idMedicamentoMostrado_ holds the remedy the tabs show, and a zero there makes the next selection
 * rebuild them. Changes of repertory, language and nomenclature arrive through slots that clear,
 * refill or relabel the tabs.
 */
#include "ui/TPaginaMateriaMedica.h"

#include <algorithm>
#include <list>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include "analysis/BInterfaceSintomas.h"
#include "model/BArvoreTemas.h"
#include "model/BBaseDadosSintomas.h"
#include "model/BDrugAffinities.h"
#include "model/BExcecao.h"
#include "model/BMateriaMedica.h"
#include "model/BRelationship.h"
#include "model/BRepertorio.h"
#include "model/Mensagens.h"
#include "model/Texto.h"
#include "settings/BConfiguracoes.h"
#include "ui/BListBox.h"
#include "ui/Componentes.h"
#include "ui/ConversaoQt.h"
#include "ui/TAbasComparacao.h"
#include "ui/TBarraCapitulos.h"
#include "ui/TDialogos.h"
#include "ui/TImagens.h"
#include "ui/TListaMedicamentos.h"
#include "ui/TListaSintomas.h"
#include "ui/TModeloMedicamentos.h"
#include "ui/TNavegador.h"
#include "ui/TOperacaoStatus.h"
#include "ui/TPainelRelacoes.h"

namespace {

// Hints of the modality buttons, in the order of the filter's groups.
const char* const kModalidades[] = {"Horário", "Agravações e melhoras", "Relações com o clima",
                                    "Desejos e aversões", "Lateralidade"};

}  // namespace

// Both folders are made absolute, so the book paths built later are absolute local files.
TPaginaMateriaMedica::TPaginaMateriaMedica(BInterfaceSintomas& interfaceSintomas, BConfiguracoes& configuracoes,
                                           const QString& pastaPrograma, const QString& pastaPaginas,
                                           TBarraStatus& barra, QWidget* pai)
    : QWidget(pai),
      interface_(interfaceSintomas),
      configuracoes_(configuracoes),
      pastaPrograma_(QDir(pastaPrograma).absolutePath()),
      pastaPaginas_(QDir(pastaPaginas).absolutePath()),
      barra_(barra) {
    setObjectName(QStringLiteral("PanelMateriaMedica"));
    criarComponentes();
    // The start page is never cancelled: antesNavegarLivro returns false for it without doing
    // anything else.
    CppWebBrowserMedicamento->navegar(QDir(pastaPrograma_).filePath(QStringLiteral("html/start.html")));
    // Made before the symptom interface starts, the page is built at the first repertorioMudou.
    mostrarAbasDoMedicamento(true);
    // When a repertory is already active, its pages are built here. Otherwise the first
    // repertorioMudou builds them.
    if (interface_.temRepertorioAtivo()) repertorioMudou();
    PageControlMateriaMedica->setCurrentWidget(TabSheetMedicamentoLivros);
}

TPaginaMateriaMedica::~TPaginaMateriaMedica() = default;

// ---------------------------------------------------------------------------------------------
// Components

void TPaginaMateriaMedica::criarComponentes() {
    auto* divisor = new QSplitter(Qt::Horizontal, this);
    divisor->setObjectName(QStringLiteral("SplitterMateriaMedica"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(divisor);

    // Left: the remedies.
    ListViewMateriaMedica = new QListView(divisor);
    ListViewMateriaMedica->setObjectName(QStringLiteral("ListViewMateriaMedica"));
    modeloMedicamentos_ = new TModeloMedicamentos({QStringLiteral("Medicamento")}, this);
    ListViewMateriaMedica->setModel(modeloMedicamentos_);
    ListViewMateriaMedica->setUniformItemSizes(true);
    ListViewMateriaMedica->setIconSize(QSize(16, 16));
    ListViewMateriaMedica->setSelectionMode(QAbstractItemView::SingleSelection);
    ListViewMateriaMedica->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The comparison hears of the selection before the remedy's tabs are filled.
    connect(ListViewMateriaMedica->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (comparacao_ != nullptr) comparacao_->selecaoMudou();
        medicamentoSelecionadoMudou();
    });
    // A click also reaches a remedy that is already selected. mostrarSelecionado rebuilds it only
    // if its tabs were reset, for example by a filter change.
    connect(ListViewMateriaMedica, &QListView::clicked, this, [this] { medicamentoSelecionadoMudou(); });

    // Right: the heading and the tabs.
    auto* direita = new QWidget(divisor);
    LabelMateriaMedica = new QLabel(direita);
    LabelMateriaMedica->setObjectName(QStringLiteral("LabelMateriaMedica"));
    QFont fonte = LabelMateriaMedica->font();
    fonte.setBold(true);
    // The heading is bold and 1.2 times the list's font size.
    fonte.setPointSizeF(fonte.pointSizeF() * 1.2);
    LabelMateriaMedica->setFont(fonte);
    PageControlMateriaMedica = new QTabWidget(direita);
    PageControlMateriaMedica->setObjectName(QStringLiteral("PageControlMateriaMedica"));

    TabSheetMedicamentoLivros =
        novaAba(PageControlMateriaMedica, "TabSheetMedicamentoLivros", QStringLiteral("Livros"));
    CppWebBrowserMedicamento = new TNavegador(TabSheetMedicamentoLivros);
    CppWebBrowserMedicamento->setObjectName(QStringLiteral("CppWebBrowserMedicamento"));
    // The browser consults this page before every navigation of its main frame.
    CppWebBrowserMedicamento->definirAntesNavegar([this](const QUrl& destino) { return antesNavegarLivro(destino); });
    auto* livros = new QVBoxLayout(TabSheetMedicamentoLivros);
    livros->setContentsMargins(0, 0, 0, 0);
    livros->addWidget(CppWebBrowserMedicamento);

    TabSheetMedicamentoSintomas = criarAbaSintomas();
    TabSheetMedicamentoTemas = criarAbaTemas();

    TabSheetMedicamentoAfinidades =
        novaAba(PageControlMateriaMedica, "TabSheetMedicamentoAfinidades", QStringLiteral("Afinidades"));
    ListViewDrugAffinities =
        new TListaMedicamentos({QStringLiteral("Abreviatura"), QStringLiteral("Nome"), QStringLiteral("Grau")},
                               {.enterEscolhe = false, .menuComparacao = true}, TabSheetMedicamentoAfinidades);
    ListViewDrugAffinities->setObjectName(QStringLiteral("ListViewDrugAffinities"));
    connect(ListViewDrugAffinities->header(), &QHeaderView::sectionClicked, this,
            [this](int coluna) { afinidadesCabecalhoClicado(coluna); });
    auto* afinidades = new QVBoxLayout(TabSheetMedicamentoAfinidades);
    afinidades->setContentsMargins(2, 2, 2, 2);
    afinidades->addWidget(ListViewDrugAffinities);

    TabSheetMedicamentoRelacoes =
        novaAba(PageControlMateriaMedica, "TabSheetMedicamentoRelacoes", QStringLiteral("Relações"));
    painelRelacoes_ = new TPainelRelacoes(TabSheetMedicamentoRelacoes);
    painelRelacoes_->setObjectName(QStringLiteral("PanelRelacoes"));
    auto* relacoes = new QVBoxLayout(TabSheetMedicamentoRelacoes);
    relacoes->setContentsMargins(0, 0, 0, 0);
    relacoes->addWidget(painelRelacoes_);

    TabSheetModalidades = criarAbaModalidades();
    comparacao_ = new TAbasComparacao(interface_, pastaPaginas_, barra_, *PageControlMateriaMedica);
    // The comparison asks for the selected remedy through this callback, not through a stored
    // pointer.
    comparacao_->definirMedicamentoSelecionado([this] { return medicamentoSelecionado(); });
    // The remedy's own tabs are hidden while the comparison wants its result in front.
    connect(comparacao_, &TAbasComparacao::abasDoMedicamentoVisiveis, this,
            [this](bool visiveis) { mostrarAbasDoMedicamento(visiveis); });

    // Both kinds of remedy list choose a remedy by double-click, and add to the comparison from their popup.
    std::vector<TListaMedicamentos*> listasMedicamentos{ListViewDrugAffinities};
    // The relations panel has one list for each type from 1 to 4, the same four types that
    // preencherRelacoes fills.
    for (int tipo = 1; tipo <= 4; ++tipo) listasMedicamentos.push_back(painelRelacoes_->lista(tipo));
    for (TListaMedicamentos* lista : listasMedicamentos) {
        connect(lista, &TListaMedicamentos::medicamentoEscolhido, this,
                [this](const BMedicamento* m) { escolherMedicamento(m); });
        connect(lista, &TListaMedicamentos::adicionarComparacaoPedido, this,
                [this](const std::vector<const BMedicamento*>& ms) {
                    TDialogos::protegido([this, &ms] { comparacao_->adicionar(ms); });
                });
    }

    auto* layoutDireita = new QVBoxLayout(direita);
    layoutDireita->setContentsMargins(0, 0, 0, 0);
    layoutDireita->addWidget(LabelMateriaMedica);
    layoutDireita->addWidget(PageControlMateriaMedica, 1);
    divisor->addWidget(ListViewMateriaMedica);
    divisor->addWidget(direita);
    divisor->setStretchFactor(1, 1);
    // The starting widths are 200 and 560. Extra width goes to the right side only.
    divisor->setSizes({200, 560});
}

QWidget* TPaginaMateriaMedica::criarAbaSintomas() {
    QWidget* aba =
        novaAba(PageControlMateriaMedica, "TabSheetMedicamentoSintomas", QStringLiteral("Repertório reverso"));
    PanelRepertorioReverso = novoCabecalho("PanelRepertorioReverso", aba);
    ToolbarFiltrosSintomas = new TBarraCapitulos(QStringLiteral("PopupMenuMateriaMedica"), aba);
    ToolbarFiltrosSintomas->setObjectName(QStringLiteral("ToolbarFiltrosSintomas"));
    // Marking or unmarking a chapter refilters the reverse repertory list without reading the
    // grades again.
    connect(ToolbarFiltrosSintomas, &TBarraCapitulos::marcacaoMudou, this, [this] { capitulosMudaram(); });
    ListViewSintomasMedicamento = new TListaSintomas(true, barra_, aba);
    ListViewSintomasMedicamento->setObjectName(QStringLiteral("ListViewSintomasMedicamento"));
    connect(ListViewSintomasMedicamento, &TListaSintomas::mostrarSintomaPedido, this,
            &TPaginaMateriaMedica::mostrarSintomaPedido);
    auto* corpo = new QHBoxLayout;
    corpo->setSpacing(2);
    corpo->addWidget(ToolbarFiltrosSintomas);
    corpo->addWidget(ListViewSintomasMedicamento, 1);
    auto* layout = new QVBoxLayout(aba);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(PanelRepertorioReverso);
    layout->addLayout(corpo, 1);
    return aba;
}

QWidget* TPaginaMateriaMedica::criarAbaTemas() {
    QWidget* aba = novaAba(PageControlMateriaMedica, "TabSheetMedicamentoTemas", QStringLiteral("Temas"));
    PanelMateriaMedicaTemas = novoCabecalho("PanelMateriaMedicaTemas", aba);
    ListBoxMedicamentoTemas = new QListWidget(aba);
    ListBoxMedicamentoTemas->setObjectName(QStringLiteral("ListBoxMedicamentoTemas"));
    listaTemas_ = std::make_unique<BListBox>(ListBoxMedicamentoTemas);
    connect(ListBoxMedicamentoTemas, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // The item text is the theme's path as preencherTemas listed it, converted back to CP1252
        // for the request.
        if (item != nullptr) TDialogos::protegido([this, item] { emit mostrarTemaPedido(paraCp1252(item->text())); });
    });
    auto* layout = new QVBoxLayout(aba);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(PanelMateriaMedicaTemas);
    layout->addWidget(ListBoxMedicamentoTemas, 1);
    return aba;
}

QWidget* TPaginaMateriaMedica::criarAbaModalidades() {
    QWidget* aba = novaAba(PageControlMateriaMedica, "TabSheetModalidades", QStringLiteral("Modalidades"));
    PanelModalidades = novoCabecalho("PanelModalidades", aba);
    ToolBar6 = new QToolBar(aba);
    ToolBar6->setObjectName(QStringLiteral("ToolBar6"));
    ToolBar6->setIconSize(QSize(16, 16));
    // The index i ties each button to its hint and icon and to botoesModalidades_. Indexes 0 to 4
    // are time, aggravations and ameliorations, weather, desires and aversions, and laterality, in
    // the order modalidadesMudaram and repertorioMudou read them.
    for (int i = 0; i < 5; ++i) {
        QAction* botao = ToolBar6->addAction(TImagens::iconeModalidade(i), QString::fromUtf8(kModalidades[i]));
        botao->setCheckable(true);
        botao->setToolTip(QString::fromUtf8(kModalidades[i]));
        connect(botao, &QAction::triggered, this, [this] { modalidadesMudaram(); });
        botoesModalidades_[static_cast<std::size_t>(i)] = botao;
    }
    ListViewModalidades = new TListaSintomas(true, barra_, aba);
    ListViewModalidades->setObjectName(QStringLiteral("ListViewModalidades"));
    connect(ListViewModalidades, &TListaSintomas::mostrarSintomaPedido, this,
            &TPaginaMateriaMedica::mostrarSintomaPedido);
    auto* layout = new QVBoxLayout(aba);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(PanelModalidades);
    layout->addWidget(ToolBar6);
    layout->addWidget(ListViewModalidades, 1);
    return aba;
}

// ---------------------------------------------------------------------------------------------
// The remedy list

void TPaginaMateriaMedica::preencherListaMedicamentos() {
    const BRegistroOpcoes& opcoes = configuracoes_.opcoes();
    const BMateriaMedica& materiaMedica = interface_.obterMateriaMedica();
    std::vector<const BMedicamento*> medicamentos;
    for (int i = 0; i < materiaMedica.numeroMedicamentos(); ++i) medicamentos.push_back(materiaMedica.medicamento(i));
    // The caption of each remedy; the list is sorted by it (stable, without regard to case and accents).
    using Legenda = const std::string& (BMedicamento::*)() const;
    Legenda legenda = &BMedicamento::getAbreviatura;
    // The caption is the abbreviation unless names are chosen. Names are then Latin, Portuguese,
    // or English for any other language setting.
    if (opcoes.getMostrarPorNome()) {
        switch (opcoes.getIdiomaMateriaMedica()) {
            case BRegistroOpcoes::kMedicamentoLatim: legenda = &BMedicamento::getNomeLatino; break;
            case BRegistroOpcoes::kMedicamentoPortugues: legenda = &BMedicamento::getNomePortugues; break;
            default: legenda = &BMedicamento::getNomeIngles; break;
        }
    }
    // The sort is stable, so remedies with equal captions keep their order in the materia medica.
    std::stable_sort(medicamentos.begin(), medicamentos.end(), [legenda](const BMedicamento* a, const BMedicamento* b) {
        return compararSemAcento((a->*legenda)(), (b->*legenda)()) < 0;
    });
    std::vector<TModeloMedicamentos::Linha> linhas;
    for (const BMedicamento* m : medicamentos) {
        // By abbreviation an equivalent would repeat its root's abbreviation: only roots are listed.
        if (!opcoes.getMostrarPorNome() && m->ehEquivalente()) continue;
        const std::string& texto = (m->*legenda)();
        // A remedy with an empty caption in the chosen language is left out of the list.
        if (!texto.empty()) linhas.push_back({m, texto, {}, 0});
    }
    // Refilling the model can change the selection. The flag keeps medicamentoSelecionadoMudou
    // from showing a remedy meanwhile.
    preenchendoLista_ = true;
    modeloMedicamentos_->definirLinhas(std::move(linhas));
    preenchendoLista_ = false;
}

const BMedicamento* TPaginaMateriaMedica::medicamentoSelecionado() const {
    const QModelIndexList selecionados = ListViewMateriaMedica->selectionModel()->selectedIndexes();
    // With single selection, the front index is the only one.
    return selecionados.isEmpty() ? nullptr : modeloMedicamentos_->medicamento(selecionados.front().row());
}

void TPaginaMateriaMedica::selecionarNaLista(const BMedicamento* medicamento) {
    const int linha = modeloMedicamentos_->linhaDe(medicamento);
    // A remedy that is not listed, such as an equivalent when listing by abbreviation, leaves the
    // selection as it was.
    if (linha < 0) return;
    const QModelIndex indice = modeloMedicamentos_->index(linha, 0);
    // ClearAndSelect sets the selection, which fires selectionChanged and so
    // medicamentoSelecionadoMudou, unless preenchendoLista_ is set.
    ListViewMateriaMedica->selectionModel()->setCurrentIndex(indice, QItemSelectionModel::ClearAndSelect);
    ListViewMateriaMedica->scrollTo(indice);
}

void TPaginaMateriaMedica::MostrarMedicamento(const BMedicamento& medicamento) {
    if (modeloMedicamentos_->linhaDe(&medicamento) < 0) return;
    selecionarNaLista(&medicamento);
    ListViewMateriaMedica->setFocus();
    // The selection shows it; when it was selected already, this shows it if it is not shown.
    medicamentoSelecionadoMudou();
}

void TPaginaMateriaMedica::mostrarLivros() {
    // The Livros tab is hidden while the comparison result is shown. It is then not brought
    // forward.
    if (PageControlMateriaMedica->isTabVisible(PageControlMateriaMedica->indexOf(TabSheetMedicamentoLivros)))
        PageControlMateriaMedica->setCurrentWidget(TabSheetMedicamentoLivros);
}

void TPaginaMateriaMedica::medicamentoSelecionadoMudou() {
    // Nothing is shown while the page is disabled or while the list is being refilled.
    if (!habilitada_ || preenchendoLista_) return;
    TDialogos::protegido([this] {
        // A BExcecao of these steps is shown in a plain message box.
        TOperacaoStatus::Regra regra = TOperacaoStatus::regra(TOperacaoStatus::Operacao::SelecaoMedicamento);
        // The rule is copied and only its BExcecao reporting is changed. Other errors are reported
        // as SelecaoMedicamento's rule says.
        regra.erroPrograma = TOperacaoStatus::Relato::CaixaMensagem;
        TOperacaoStatus::executar(regra, barra_, [this] { mostrarSelecionado(); });
    });
}

void TPaginaMateriaMedica::mostrarSelecionado() {
    const BMedicamento* medicamento = medicamentoSelecionado();
    // The ID check keeps repeated clicks or selections of the same remedy from reading and filling
    // everything again.
    if (medicamento == nullptr || medicamento->getId() == idMedicamentoMostrado_) return;
    mostrarMedicamento(*medicamento);
}

// ---------------------------------------------------------------------------------------------
// Showing a remedy

void TPaginaMateriaMedica::mostrarMedicamento(const BMedicamento& medicamento) {
    std::string titulo = medicamento.getNomeLatino();
    if (const BMedicamento* equivalente = medicamento.getEquivalente())
        titulo += " = " + equivalente->getNomeLatino();
    titulo += " (" + medicamento.getAbreviatura() + ")";
    LabelMateriaMedica->setText(deCp1252(titulo));

    CppWebBrowserMedicamento->navegar(caminhoLivro(medicamento));

    const BRepertorio& repertorio = interface_.repertorioAtivo();
    // The ID is zeroed before the fills and set only after all of them succeed. If one throws, the
    // next selection of this remedy tries again instead of taking partial tabs as current.
    idMedicamentoMostrado_ = 0;
    // In the order of the grade file: each list sorts its rows itself.
    BBaseDadosSintomas::atual().lerGrausMedicamento(graus_, medicamento, repertorio.getSintomas());
    preencherSintomas();
    preencherTemas(medicamento);
    preencherAfinidades(medicamento);
    preencherRelacoes(medicamento);
    idMedicamentoMostrado_ = medicamento.getId();
}

QString TPaginaMateriaMedica::caminhoLivro(const BMedicamento& medicamento) const {
    const std::string& abreviatura = medicamento.getAbreviatura();
    // The abbreviation "con" opens the book file conium.html. Every other abbreviation names its
    // own file, as in html/br/<abbreviation>.html.
    const QString arquivo = abreviatura == "con" ? QStringLiteral("conium") : deCp1252(abreviatura);
    return QDir(pastaPrograma_).filePath(QStringLiteral("html/br/") + arquivo + QStringLiteral(".html"));
}

bool TPaginaMateriaMedica::antesNavegarLivro(const QUrl& destino) {
    // The remedy is taken from the file name without folder or extension. For example,
    // .../html/br/conium.html gives "conium".
    const QString nome = QFileInfo(destino.path()).completeBaseName();
    if (nome.isEmpty() || nome == QStringLiteral("start")) return false;
    // Not inside the browser's own navigation callback: the selection navigates this browser again.
    QTimer::singleShot(0, this, [this, nome] { seguirLinkLivro(nome); });
    // Returning false lets the navigation go on. For a remedy's page, the remedy is selected one
    // event-loop turn later.
    return false;
}

void TPaginaMateriaMedica::seguirLinkLivro(const QString& nome) {
    if (!habilitada_) return;
    TDialogos::protegido([this, &nome] {
        const BMedicamento* medicamento = nullptr;
        try {
            // An unknown abbreviation comes back as a BExcecao. It is shown in a message box and
            // the selection stays as it was.
            medicamento = interface_.obterMateriaMedica().medicamentoPorAbreviatura(paraCp1252(nome));
        } catch (const BExcecao& erro) {
            TDialogos::mostrarMensagem(erro);
            return;
        }
        // The page of the shown remedy (or of the root of a shown equivalent) leaves it shown.
        const BMedicamento* selecionado = medicamentoSelecionado();
        if (selecionado != nullptr && selecionado->idRaiz() == medicamento->idRaiz() &&
            selecionado->getId() == idMedicamentoMostrado_)
            return;
        MostrarMedicamento(*medicamento);
    });
}

void TPaginaMateriaMedica::preencherSintomas() {
    // Both lists hold every grade of the remedy, sorted once; their filters choose what they show.
    const BRepertorio& repertorio = interface_.repertorioAtivo();
    std::vector<TModeloSintomas::Linha> linhas;
    linhas.reserve(graus_.size());
    for (const BGrau& g : graus_) linhas.push_back({&g.getSintoma(), g.getValor()});
    // The first list gets a copy and the second takes the vector by move. The move has to stay on
    // the last call.
    ListViewSintomasMedicamento->modelo().definirLinhas(repertorio, linhas, filtroCapitulos());
    ListViewModalidades->modelo().definirLinhas(repertorio, std::move(linhas), filtroModalidades());
}

TModeloSintomas::Filtro TPaginaMateriaMedica::filtroCapitulos() const {
    const BRepertorio* repertorio = &interface_.repertorioAtivo();
    return [repertorio](const TModeloSintomas::Linha& l) {
        // A temporary grade with no remedy is built only to ask the repertory's chapter filter
        // whether that symptom and grade are hidden.
        return !repertorio->ocultaGrau(BGrau(l.sintoma, nullptr, l.grau));
    };
}

TModeloSintomas::Filtro TPaginaMateriaMedica::filtroModalidades() const {
    const BRepertorio* repertorio = &interface_.repertorioAtivo();
    const BFiltroModalidades& modalidades = repertorio->getFiltroModalidades();
    // With no group selected (the buttons all up) every row is hidden: nothing to ask row by row.
    if (!modalidades.getHorario() && !modalidades.getAgravacoesMelhoras() && !modalidades.getRelacoesClima() &&
        !modalidades.getDesejosAversoes() && !modalidades.getLateralidade())
        return [](const TModeloSintomas::Linha&) { return false; };
    return [repertorio](const TModeloSintomas::Linha& l) {
        return !repertorio->ocultaModalidade(BGrau(l.sintoma, nullptr, l.grau));
    };
}

const TPaginaMateriaMedica::IndiceTemas& TPaginaMateriaMedica::indiceTemas(const BRepertorio& repertorio) {
    // The cached index is kept while the repertory object, its generation and its theme count are
    // all unchanged. Otherwise it is rebuilt.
    if (indiceTemas_.repertorio == &repertorio && indiceTemas_.geracao == repertorio.geracao() &&
        indiceTemas_.numeroTemas == repertorio.numeroTemas())
        return indiceTemas_;
    // One pre-order walk, keeping the first theme of each ID (the one encontrarTema finds).
    indiceTemas_ = {&repertorio, repertorio.geracao(), repertorio.numeroTemas(), {}};
    // The walk uses an explicit stack. Each popped theme pushes its next sibling and then its
    // first child, so the child is popped first and the order is pre-order. A default iterator
    // marks a missing sibling or child.
    std::vector<BArvoreTemas::const_iterator> pendentes{repertorio.getArvoreTemas().begin()};
    while (!pendentes.empty()) {
        BArvoreTemas::const_iterator tema = pendentes.back();
        pendentes.pop_back();
        if (tema == BArvoreTemas::const_iterator()) continue;
        // emplace does not replace an existing key, so a repeated ID keeps its first theme.
        indiceTemas_.porId.emplace(tema->getId(), tema);
        BArvoreTemas::const_iterator irmao = tema;
        pendentes.push_back(irmao.proximoIrmao());
        BArvoreTemas::const_iterator filho = tema;
        pendentes.push_back(filho.primeiroFilho());
    }
    return indiceTemas_;
}

void TPaginaMateriaMedica::preencherTemas(const BMedicamento& medicamento) {
    const BRepertorio& repertorio = interface_.repertorioAtivo();
    listaTemas_->limpar();
    std::vector<int> ids;
    repertorio.temasMedicamento(ids, medicamento);
    const IndiceTemas& indice = indiceTemas(repertorio);
    bool faltou = false;
    for (int id : ids) {
        const auto tema = indice.porId.find(id);
        // IDs that are not in the theme tree are skipped. A single message is shown after the list
        // is filled, however many were missing.
        if (tema == indice.porId.end()) {
            faltou = true;
            continue;
        }
        listaTemas_->adicionar(BArvoreTemas::textoCaminho(tema->second, false), id);
    }
    if (faltou) TDialogos::mostrarMensagem(textoUi(msg::kErroListaTemas));
}

void TPaginaMateriaMedica::preencherAfinidades(const BMedicamento& medicamento) {
    std::list<BDrugAffinities> afinidades;
    try {
        // Only BExcecaoValorInvalido is absorbed here. Any other error leaves through the status
        // protocol.
        BBaseDadosSintomas::atual().lerAfinidades(afinidades, medicamento);
    } catch (const BExcecaoValorInvalido&) {
        // A record naming a remedy the materia medica lacks: the affinities read before it stay.
    }
    std::vector<TModeloMedicamentos::Linha> linhas;
    for (const BDrugAffinities& a : afinidades) {
        const BMedicamento* afim = a.getAfim();
        if (afim == nullptr) continue;
        linhas.push_back({afim, afim->getAbreviatura(), afim->getNomeLatino(), a.getGrau()});
    }
    ListViewDrugAffinities->modelo().definirLinhas(std::move(linhas));
    // Rows start sorted by grade. A header click re-sorts them.
    ListViewDrugAffinities->modelo().ordenarPorGrau();
}

void TPaginaMateriaMedica::preencherRelacoes(const BMedicamento& medicamento) {
    std::array<std::vector<TModeloMedicamentos::Linha>, 4> linhas;
    for (const BRelationship& r : interface_.obterMateriaMedica().lerRelacoes(medicamento)) {
        const BMedicamento* relacionado = r.getRelacionado();
        // Relations with a type outside 1 to 4, or with no related remedy, are skipped.
        if (r.getTipo() < 1 || r.getTipo() > 4 || relacionado == nullptr) continue;
        const std::string& abreviatura = relacionado->getAbreviatura();
        linhas[static_cast<std::size_t>(r.getTipo() - 1)].push_back(
            {relacionado, abreviatura, r.getTexto() != abreviatura ? r.getTexto() : relacionado->getNomeLatino(), 0});
    }
    for (int tipo = 1; tipo <= 4; ++tipo)
        painelRelacoes_->lista(tipo)->modelo().definirLinhas(std::move(linhas[static_cast<std::size_t>(tipo - 1)]));
}

// Only the grades and the two symptom lists are cleared. The heading, book, themes, affinities and
// relations keep their content until the next remedy is shown.
void TPaginaMateriaMedica::limparMedicamento() {
    idMedicamentoMostrado_ = 0;
    graus_.clear();
    ListViewSintomasMedicamento->modelo().limpar();
    ListViewModalidades->modelo().limpar();
}

// ---------------------------------------------------------------------------------------------
// Filters and lists

void TPaginaMateriaMedica::capitulosMudaram() {
    TDialogos::protegido([this] {
        // Zeroing the ID lets a later selection or click of the same remedy refill every tab
        // instead of being skipped.
        idMedicamentoMostrado_ = 0;
        ListViewSintomasMedicamento->modelo().filtrar(filtroCapitulos());
    });
}

void TPaginaMateriaMedica::modalidadesMudaram() {
    TDialogos::protegido([this] {
        idMedicamentoMostrado_ = 0;
        // The filter belongs to the active repertory, so the button states are stored there and
        // repertorioMudou restores them.
        BFiltroModalidades& filtro = interface_.repertorioAtivo().getFiltroModalidades();
        filtro.setHorario(botoesModalidades_[0]->isChecked());
        filtro.setAgravacoesMelhoras(botoesModalidades_[1]->isChecked());
        filtro.setRelacoesClima(botoesModalidades_[2]->isChecked());
        filtro.setDesejosAversoes(botoesModalidades_[3]->isChecked());
        filtro.setLateralidade(botoesModalidades_[4]->isChecked());
        ListViewModalidades->modelo().filtrar(filtroModalidades());
    });
}

void TPaginaMateriaMedica::afinidadesCabecalhoClicado(int coluna) {
    TDialogos::protegido([this, coluna] {
        // Column 0 sorts by abbreviation. The name and grade columns both sort by grade.
        if (coluna == 0)
            ListViewDrugAffinities->modelo().ordenarPorAbreviatura();
        else
            ListViewDrugAffinities->modelo().ordenarPorGrau();
    });
}

void TPaginaMateriaMedica::escolherMedicamento(const BMedicamento* medicamento) {
    TDialogos::protegido([this, medicamento] {
        // Under the Afinidade rule: the hourglass only, a BExcecao in a plain box, and any other
        // error left to the caller.
        TOperacaoStatus::executar(TOperacaoStatus::Operacao::Afinidade, barra_,
                                  [this, medicamento] { MostrarMedicamento(*medicamento); });
    });
}

// ---------------------------------------------------------------------------------------------
// Tabs, repertory, language and names

void TPaginaMateriaMedica::mostrarCabecalhos() {
    const QString nome =
        interface_.temRepertorioAtivo() ? deCp1252(interface_.repertorioAtivo().getNome()) : QString();
    const QString legenda = textoUi(msg::kRepertorio) + QStringLiteral(": ") + nome;
    // The three headings show the same repertory label.
    for (QLabel* cabecalho : {PanelRepertorioReverso, PanelModalidades, PanelMateriaMedicaTemas})
        cabecalho->setText(legenda);
}

void TPaginaMateriaMedica::mostrarAbasDoMedicamento(bool visiveis) {
    auto mostrar = [this](QWidget* aba, bool visivel) {
        PageControlMateriaMedica->setTabVisible(PageControlMateriaMedica->indexOf(aba), visivel);
    };
    for (QWidget* aba : {TabSheetMedicamentoLivros, TabSheetMedicamentoSintomas, TabSheetMedicamentoAfinidades,
                         TabSheetMedicamentoRelacoes})
        mostrar(aba, visiveis);
    // The modalities tab needs both an active repertory that has modalities and the remedy's tabs
    // being shown.
    mostrar(TabSheetModalidades,
            visiveis && interface_.temRepertorioAtivo() && interface_.repertorioAtivo().temModalidades());
    // The themes tab is hidden whenever the remedy's tabs are shown or hidden here.
    mostrar(TabSheetMedicamentoTemas, false);
}

void TPaginaMateriaMedica::repertorioMudou() {
    // The tab in front is remembered, to be brought back if it is still visible after the rebuild.
    QWidget* abaAntes = PageControlMateriaMedica->currentWidget();
    // Nothing of the repertory shown before is kept.
    limparMedicamento();
    // The materia medica is loaded with the first repertory.
    if (modeloMedicamentos_->rowCount() == 0) preencherListaMedicamentos();
    mostrarCabecalhos();
    if (!interface_.temRepertorioAtivo()) return;
    BRepertorio& repertorio = interface_.repertorioAtivo();
    // The chapter toolbar marks and changes the new repertory's grade filter directly.
    ToolbarFiltrosSintomas->definirFiltro(&repertorio.getFiltroGraus());
    ToolbarFiltrosSintomas->construir(repertorio.getTiposSintomas());
    const BFiltroModalidades& modalidades = repertorio.getFiltroModalidades();
    const bool grupos[] = {modalidades.getHorario(), modalidades.getAgravacoesMelhoras(),
                           modalidades.getRelacoesClima(), modalidades.getDesejosAversoes(),
                           modalidades.getLateralidade()};
    // setChecked does not emit triggered, so restoring the buttons does not call
    // modalidadesMudaram.
    for (std::size_t i = 0; i < 5; ++i) botoesModalidades_[i]->setChecked(grupos[i]);
    // The remedy's tabs stay hidden while the comparison result is visible.
    mostrarAbasDoMedicamento(!comparacao_->resultadoVisivel());
    comparacao_->repertorioMudou();
    // The selected remedy's pages, rebuilt from the new repertory.
    medicamentoSelecionadoMudou();
    if (abaAntes != nullptr && PageControlMateriaMedica->isTabVisible(PageControlMateriaMedica->indexOf(abaAntes)))
        PageControlMateriaMedica->setCurrentWidget(abaAntes);
}

void TPaginaMateriaMedica::idiomaMudou() {
    // Only texts are relabelled. The shown remedy is not read again.
    ToolbarFiltrosSintomas->atualizarDicas();
    ListViewSintomasMedicamento->modelo().textosMudaram();
    ListViewModalidades->modelo().textosMudaram();
    comparacao_->idiomaMudou();
}

void TPaginaMateriaMedica::nomenclaturaMudou() {
    const BMedicamento* selecionado = medicamentoSelecionado();
    preencherListaMedicamentos();
    // The reselection is quiet, so idMedicamentoMostrado_ is unchanged and the tabs still match
    // the selected remedy.
    preenchendoLista_ = true;
    selecionarNaLista(selecionado);
    preenchendoLista_ = false;
}
