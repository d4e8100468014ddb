#include "ui/TFormBrisomar.h"

#include <algorithm>
#include <vector>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWebEngineView>

#include "analysis/BInterfaceSintomas.h"
#include "analysis/BRepertorizacao.h"
#include "model/BExcecao.h"
#include "model/BMateriaMedica.h"
#include "model/BRepertorio.h"
#include "model/Mensagens.h"
#include "model/Texto.h"
#include "reports/BPaginaAnalise.h"
#include "settings/BConfiguracoes.h"
#include "ui/BListBox.h"
#include "ui/ConversaoQt.h"
#include "ui/TBarraStatus.h"
#include "ui/TDialogos.h"
#include "ui/TDicaListas.h"
#include "ui/TFichaClinica.h"
#include "ui/TNavegador.h"

TFormBrisomar::TFormBrisomar(BInterfaceSintomas& interfaceSintomas, BConfiguracoes& configuracoes,
                             const QString& pastaPrograma, QWidget* pai)
    : QMainWindow(pai), interface_(interfaceSintomas), configuracoes_(configuracoes), pastaPrograma_(pastaPrograma) {
    setObjectName(QStringLiteral("FormBrisomar"));
    setWindowTitle(QStringLiteral("Calvindo"));
    criarAcoes();
    criarMenus();
    criarBarraFerramentas();
    criarPaineis();
    StatusBar = new TBarraStatus(this);
    setStatusBar(StatusBar);

    resize(780, 570);
    if (const QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());

    inicializar();

    // The application's hint rule for list boxes.
    dicaListas_ = new TDicaListas(this);
    qApp->installEventFilter(dicaListas_);
}

TFormBrisomar::~TFormBrisomar() = default;

void TFormBrisomar::definirDialogos(QDialog* formSobre, QDialog* formDicas) {
    formSobre_ = formSobre;
    formDicas_ = formDicas;
}

// ---------------------------------------------------------------------------------------------
// Components

QAction* TFormBrisomar::novaAcao(const char* nome, const QString& texto, const QString& imagem) {
    auto* acao = new QAction(texto, this);
    acao->setObjectName(QLatin1String(nome));
    if (!imagem.isEmpty()) acao->setIcon(QIcon(QStringLiteral(":/imagens/") + imagem + QStringLiteral(".svg")));
    return acao;
}

void TFormBrisomar::conectar(QAction* acao, void (TFormBrisomar::*comando)()) {
    connect(acao, &QAction::triggered, this, [this, comando] { TDialogos::protegido([this, comando] { (this->*comando)(); }); });
}

void TFormBrisomar::criarAcoes() {
    ActionClienteNovo = novaAcao("ActionClienteNovo", QStringLiteral("&Novo paciente"), QStringLiteral("paciente-novo"));
    ActionClienteNovo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    ActionClienteAbrir =
        novaAcao("ActionClienteAbrir", QStringLiteral("&Abrir paciente..."), QStringLiteral("paciente-abrir"));
    ActionClienteAbrir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    ActionClienteFechar = novaAcao("ActionClienteFechar", QStringLiteral("&Fechar paciente"));
    ActionClienteFechar->setEnabled(false);
    ActionClienteSalvar = novaAcao("ActionClienteSalvar", QStringLiteral("&Salvar paciente"));
    ActionClienteSalvar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    ActionClienteSalvar->setVisible(false);
    ActionClienteRemover = novaAcao("ActionClienteRemover", QStringLiteral("Remo&ver paciente"));
    ActionClienteRemover->setEnabled(false);
    ActionImprimirRecibo = novaAcao("ActionImprimirRecibo", QStringLiteral("Recibo..."));
    ActionImprimirRecibo->setEnabled(false);
    ActionImprimirReceituario = novaAcao("ActionImprimirReceituario", QStringLiteral("Receituário..."));
    ActionImprimirReceituario->setEnabled(false);
    ActionClienteImprimirSumario =
        novaAcao("ActionClienteImprimirSumario", QStringLiteral("Im&primir sumário"), QStringLiteral("imprimir"));
    ActionClienteImprimirSumario->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    ActionClienteSair = novaAcao("ActionClienteSair", QStringLiteral("Sai&r"));
    ActionClienteSair->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));

    ActionEditarRecortar = novaAcao("ActionEditarRecortar", QStringLiteral("&Recortar"), QStringLiteral("recortar"));
    ActionEditarRecortar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    ActionEditarCopiar = novaAcao("ActionEditarCopiar", QStringLiteral("&Copiar"), QStringLiteral("copiar"));
    ActionEditarCopiar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    ActionEditarColar = novaAcao("ActionEditarColar", QStringLiteral("Co&lar"), QStringLiteral("colar"));
    ActionEditarColar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));

    GrupoModos = new QActionGroup(this);
    GrupoModos->setObjectName(QStringLiteral("GrupoModos"));
    GrupoModos->setExclusive(true);
    ActionFerramentasFichaClinica =
        novaAcao("ActionFerramentasFichaClinica", QStringLiteral("Ficha Clínica"), QStringLiteral("ficha-clinica"));
    ActionFerramentasRepertorizacao = novaAcao("ActionFerramentasRepertorizacao", QStringLiteral("Repertorização"),
                                               QStringLiteral("repertorizacao"));
    ActionFerramentasMateriaMedica = novaAcao("ActionFerramentasMateriaMedica", QStringLiteral("Materia Medica"),
                                              QStringLiteral("materia-medica"));
    ActionFerramentasBusca = novaAcao("ActionFerramentasBusca", QStringLiteral("&Busca"), QStringLiteral("busca"));
    for (QAction* modo : {ActionFerramentasFichaClinica, ActionFerramentasRepertorizacao,
                          ActionFerramentasMateriaMedica, ActionFerramentasBusca}) {
        modo->setCheckable(true);
        GrupoModos->addAction(modo);
    }
    // No patient is open at start.
    ActionFerramentasFichaClinica->setEnabled(false);

    ActionFerramentasBackupFichaClinicaGravar =
        novaAcao("ActionFerramentasBackupFichaClinicaGravar", QStringLiteral("Gravar"));
    ActionFerramentasBackupFichaClinicaRestaurar =
        novaAcao("ActionFerramentasBackupFichaClinicaRestaurar", QStringLiteral("Restaurar"));
    ActionFerramentasOpcoes = novaAcao("ActionFerramentasOpcoes", QStringLiteral("&Opções..."));

    ActionAjudaTopicos = novaAcao("ActionAjudaTopicos", QStringLiteral("Tópicos"), QStringLiteral("ajuda"));
    ActionAjudaTopicos->setShortcut(QKeySequence(Qt::Key_F1));
    ActionAjudaDicas = novaAcao("ActionAjudaDicas", QStringLiteral("Dicas..."));
    ActionAjudaUpdate = novaAcao("ActionAjudaUpdate", QStringLiteral("Verificar atualizações"));
    ActionAjudaUpdate->setVisible(false);
    ActionAjudaSobre = novaAcao("ActionAjudaSobre", QStringLiteral("&Sobre o Calvindo..."));

    // The analysis actions, placed by the analysis page; they start disabled.
    ActionAbrirAnalise = novaAcao("ActionAbrirAnalise", QStringLiteral("Abrir"));
    ActionAbrirAnalise->setToolTip(QStringLiteral("Abrir análise"));
    ActionSalvarAnalise = novaAcao("ActionSalvarAnalise", QStringLiteral("Salvar"));
    ActionSalvarAnalise->setToolTip(QStringLiteral("Salvar análise"));
    ActionFecharAnalise = novaAcao("ActionFecharAnalise", QStringLiteral("Fechar"));
    ActionFecharAnalise->setToolTip(QStringLiteral("Fechar análise"));
    ActionCriarSinonimo = novaAcao("ActionCriarSinonimo", QStringLiteral("Criar um sinônimo..."));

    conectar(ActionClienteNovo, &TFormBrisomar::ActionClienteNovoExecute);
    conectar(ActionClienteAbrir, &TFormBrisomar::ActionClienteAbrirExecute);
    conectar(ActionClienteFechar, &TFormBrisomar::ActionClienteFecharExecute);
    conectar(ActionClienteRemover, &TFormBrisomar::ActionClienteRemoverExecute);
    conectar(ActionImprimirRecibo, &TFormBrisomar::ActionImprimirReciboExecute);
    conectar(ActionImprimirReceituario, &TFormBrisomar::ActionImprimirReceituarioExecute);
    conectar(ActionClienteImprimirSumario, &TFormBrisomar::ActionClienteImprimirSumarioExecute);
    connect(ActionClienteSair, &QAction::triggered, this, &QWidget::close);
    conectar(ActionEditarRecortar, &TFormBrisomar::EditarRecortar);
    conectar(ActionEditarCopiar, &TFormBrisomar::EditarCopiar);
    conectar(ActionEditarColar, &TFormBrisomar::EditarColar);
    conectar(ActionFerramentasFichaClinica, &TFormBrisomar::ModoFichaClinica);
    conectar(ActionFerramentasRepertorizacao, &TFormBrisomar::ModoRepertorizacao);
    conectar(ActionFerramentasMateriaMedica, &TFormBrisomar::ModoMateriaMedica);
    conectar(ActionFerramentasBusca, &TFormBrisomar::ModoBusca);
    conectar(ActionFerramentasOpcoes, &TFormBrisomar::ActionFerramentasOpcoesExecute);
    conectar(ActionAjudaDicas, &TFormBrisomar::ActionAjudaDicasExecute);
    conectar(ActionAjudaSobre, &TFormBrisomar::ActionAjudaSobreExecute);
    conectar(ActionFecharAnalise, &TFormBrisomar::ActionFecharAnaliseExecute);
    // Backup and restore, help topics and the updater: their own work connects them.
}

void TFormBrisomar::criarMenus() {
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

    QMenu* consultorio = MainMenu1->addMenu(QStringLiteral("&Consultório"));
    consultorio->setObjectName(QStringLiteral("MenuConsultorio"));
    consultorio->addActions({ActionClienteNovo, ActionClienteAbrir, ActionClienteFechar, ActionClienteSalvar,
                             ActionClienteRemover});
    consultorio->addSeparator();
    consultorio->addActions({ActionImprimirRecibo, ActionImprimirReceituario, ActionClienteImprimirSumario});
    consultorio->addSeparator();
    consultorio->addAction(ActionClienteSair);

    QMenu* editar = MainMenu1->addMenu(QStringLiteral("&Editar"));
    editar->setObjectName(QStringLiteral("MenuEditar"));
    editar->addActions({ActionEditarRecortar, ActionEditarCopiar, ActionEditarColar});

    QMenu* ferramentas = MainMenu1->addMenu(QStringLiteral("&Ferramentas"));
    ferramentas->setObjectName(QStringLiteral("MenuFerramentas"));
    ferramentas->addActions(GrupoModos->actions());
    ferramentas->addSeparator();
    QMenu* backup = ferramentas->addMenu(QStringLiteral("Backup da ficha clínica"));
    backup->setObjectName(QStringLiteral("MenuBackupFichaClinica"));
    backup->addActions({ActionFerramentasBackupFichaClinicaGravar, ActionFerramentasBackupFichaClinicaRestaurar});
    ferramentas->addSeparator();
    ferramentas->addAction(ActionFerramentasOpcoes);

    QMenu* ajuda = MainMenu1->addMenu(QStringLiteral("A&juda"));
    ajuda->setObjectName(QStringLiteral("MenuAjuda"));
    ajuda->addActions({ActionAjudaTopicos, ActionAjudaDicas, ActionAjudaUpdate});
    ajuda->addSeparator();
    ajuda->addAction(ActionAjudaSobre);
}

void TFormBrisomar::criarBarraFerramentas() {
    ToolBar5 = addToolBar(QStringLiteral("Ferramentas"));
    ToolBar5->setObjectName(QStringLiteral("ToolBar5"));
    ToolBar5->setMovable(false);
    ToolBar5->setIconSize(QSize(24, 24));
    const std::vector<std::pair<QAction*, const char*>> botoes = {
        {ActionClienteNovo, "ToolButtonNovoPaciente"},
        {ActionClienteAbrir, "ToolButtonAbrirPaciente"},
        {ActionClienteImprimirSumario, "ToolButtonImprimirSumario"},
        {nullptr, nullptr},
        {ActionEditarRecortar, "ToolButtonRecortar"},
        {ActionEditarCopiar, "ToolButtonCopiar"},
        {ActionEditarColar, "ToolButtonColar"},
        {nullptr, nullptr},
        {ActionFerramentasFichaClinica, "ToolButtonFichaClinica"},
        {ActionFerramentasRepertorizacao, "ToolButtonRepertorizacao"},
        {ActionFerramentasMateriaMedica, "ToolButtonMateriaMedica"},
        {ActionFerramentasBusca, "ToolButtonBusca"},
        {nullptr, nullptr},
        {ActionAjudaTopicos, "ToolButtonAjuda"},
    };
    for (const auto& [acao, nome] : botoes) {
        if (acao == nullptr) {
            ToolBar5->addSeparator();
            continue;
        }
        ToolBar5->addAction(acao);
        ToolBar5->widgetForAction(acao)->setObjectName(QLatin1String(nome));
    }
}

QWidget* TFormBrisomar::novaAba(QTabWidget* abas, const char* nome, const QString& texto) {
    auto* aba = new QWidget(abas);
    aba->setObjectName(QLatin1String(nome));
    abas->addTab(aba, texto);
    return aba;
}

QLabel* TFormBrisomar::novoCabecalho(const char* nome, QWidget* pai) {
    auto* cabecalho = new QLabel(pai);
    cabecalho->setObjectName(QLatin1String(nome));
    cabecalho->setFrameShape(QFrame::StyledPanel);
    cabecalho->setAlignment(Qt::AlignCenter);
    cabecalho->setMargin(3);
    QFont fonte = cabecalho->font();
    fonte.setBold(true);
    cabecalho->setFont(fonte);
    return cabecalho;
}

void TFormBrisomar::criarPaineis() {
    PanelModos = new QStackedWidget(this);
    PanelModos->setObjectName(QStringLiteral("PanelModos"));
    setCentralWidget(PanelModos);

    PanelFichaClinica = new QWidget(PanelModos);
    PanelFichaClinica->setObjectName(QStringLiteral("PanelFichaClinica"));
    auto* ficha = new QVBoxLayout(PanelFichaClinica);
    ficha->setContentsMargins(0, 0, 0, 0);

    PanelRepertorizacao = criarPainelRepertorizacao();
    PanelMateriaMedica = criarPainelMateriaMedica();
    PanelBusca = criarPainelBusca();
    for (QWidget* painel : {PanelFichaClinica, PanelRepertorizacao, PanelMateriaMedica, PanelBusca})
        PanelModos->addWidget(painel);
}

QWidget* TFormBrisomar::criarPainelRepertorizacao() {
    auto* painel = new QWidget(PanelModos);
    painel->setObjectName(QStringLiteral("PanelRepertorizacao"));
    auto* divisor = new QSplitter(Qt::Horizontal, painel);
    divisor->setObjectName(QStringLiteral("Splitter1"));
    Splitter1 = divisor;
    auto* layout = new QHBoxLayout(painel);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(divisor);

    // Left: repertory and chapter choosers above the rubric trees (one per chapter).
    PanelSintomasEsquerda = new QWidget(divisor);
    PanelSintomasEsquerda->setObjectName(QStringLiteral("PanelSintomasEsquerda"));
    Label2 = new QLabel(textoUi(msg::kRepertorio), PanelSintomasEsquerda);
    Label2->setObjectName(QStringLiteral("Label2"));
    ComboBoxRepertorio = new QComboBox(PanelSintomasEsquerda);
    ComboBoxRepertorio->setObjectName(QStringLiteral("ComboBoxRepertorio"));
    Label3 = new QLabel(QStringLiteral("Capítulo"), PanelSintomasEsquerda);
    Label3->setObjectName(QStringLiteral("Label3"));
    ComboBoxTiposSintomas = new QComboBox(PanelSintomasEsquerda);
    ComboBoxTiposSintomas->setObjectName(QStringLiteral("ComboBoxTiposSintomas"));
    PanelArvoresRubricas = new QStackedWidget(PanelSintomasEsquerda);
    PanelArvoresRubricas->setObjectName(QStringLiteral("PanelArvoresRubricas"));
    auto* esquerda = new QVBoxLayout(PanelSintomasEsquerda);
    esquerda->setContentsMargins(0, 0, 0, 0);
    esquerda->addWidget(Label2);
    esquerda->addWidget(ComboBoxRepertorio);
    esquerda->addWidget(Label3);
    esquerda->addWidget(ComboBoxTiposSintomas);
    esquerda->addWidget(PanelArvoresRubricas, 1);

    // Right: the symptom's characteristics, the analysis and its results.
    PageControlRubricas = new QTabWidget(divisor);
    PageControlRubricas->setObjectName(QStringLiteral("PageControlRubricas"));
    TabSheetCaracteristicas = novaAba(PageControlRubricas, "TabSheetCaracteristicas", textoUi(msg::kRepertorio));
    TabSheetAnalise = novaAba(PageControlRubricas, "TabSheetAnalise", QStringLiteral("Repertorização"));
    TabSheetResultados = novaAba(PageControlRubricas, "TabSheetResultados", QStringLiteral("Resultados"));

    ToolBar1 = new QToolBar(TabSheetResultados);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    auto* rotuloOrdenar = new QLabel(QStringLiteral("Ordenar por: "), TabSheetResultados);
    rotuloOrdenar->setObjectName(QStringLiteral("LabelOrdenar"));
    ComboBoxOrdenar = new QComboBox(TabSheetResultados);
    ComboBoxOrdenar->setObjectName(QStringLiteral("ComboBoxOrdenar"));
    ComboBoxOrdenar->addItems({QStringLiteral("grau"), QStringLiteral("Número de sintomas"),
                               QStringLiteral("Materia medica")});
    auto* rotuloMostrar = new QLabel(QStringLiteral("Mostrar: "), TabSheetResultados);
    rotuloMostrar->setObjectName(QStringLiteral("LabelMostrar"));
    CSpinEditNumItens = new QSpinBox(TabSheetResultados);
    CSpinEditNumItens->setObjectName(QStringLiteral("CSpinEditNumItens"));
    CSpinEditNumItens->setRange(0, 99999);
    CSpinEditNumItens->setValue(20);
    CppWebBrowserResultados = new TNavegador(TabSheetResultados);
    CppWebBrowserResultados->setObjectName(QStringLiteral("CppWebBrowserResultados"));
    auto* controles = new QHBoxLayout;
    controles->addWidget(ToolBar1);
    controles->addStretch(1);
    controles->addWidget(rotuloOrdenar);
    controles->addWidget(ComboBoxOrdenar);
    controles->addWidget(rotuloMostrar);
    controles->addWidget(CSpinEditNumItens);
    auto* resultados = new QVBoxLayout(TabSheetResultados);
    resultados->setContentsMargins(2, 2, 2, 2);
    resultados->addLayout(controles);
    resultados->addWidget(CppWebBrowserResultados, 1);

    criarAbaCaracteristicas();
    criarAbaAnalise();
    criarBarraResultados();
    connect(ComboBoxOrdenar, &QComboBox::activated, this, [this] { TDialogos::protegido([this] { GerarPaginaAnalise(); }); });
    connect(CSpinEditNumItens, &QSpinBox::valueChanged, this, [this] {
        if (PageControlRubricas->isTabVisible(PageControlRubricas->indexOf(TabSheetResultados)))
            TDialogos::protegido([this] { GerarPaginaAnalise(); });
    });

    divisor->addWidget(PanelSintomasEsquerda);
    divisor->addWidget(PageControlRubricas);
    divisor->setStretchFactor(0, 2);
    divisor->setStretchFactor(1, 3);
    divisor->setSizes({300, 460});
    return painel;
}

QWidget* TFormBrisomar::criarPainelMateriaMedica() {
    auto* painel = new QWidget(PanelModos);
    painel->setObjectName(QStringLiteral("PanelMateriaMedica"));
    auto* divisor = new QSplitter(Qt::Horizontal, painel);
    divisor->setObjectName(QStringLiteral("SplitterMateriaMedica"));
    auto* layout = new QHBoxLayout(painel);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(divisor);

    // Left: the remedy list.
    PanelMateriaMedicaEsquerda = new QWidget(divisor);
    PanelMateriaMedicaEsquerda->setObjectName(QStringLiteral("PanelMateriaMedicaEsquerda"));
    new QVBoxLayout(PanelMateriaMedicaEsquerda);

    // Right: the selected remedy's pages.
    auto* direita = new QWidget(divisor);
    LabelMateriaMedica = new QLabel(direita);
    LabelMateriaMedica->setObjectName(QStringLiteral("LabelMateriaMedica"));
    QFont fonte = LabelMateriaMedica->font();
    fonte.setBold(true);
    LabelMateriaMedica->setFont(fonte);
    PageControlMateriaMedica = new QTabWidget(direita);
    PageControlMateriaMedica->setObjectName(QStringLiteral("PageControlMateriaMedica"));
    TabSheetMedicamentoLivros = novaAba(PageControlMateriaMedica, "TabSheetMedicamentoLivros", QStringLiteral("Livros"));
    TabSheetMedicamentoSintomas =
        novaAba(PageControlMateriaMedica, "TabSheetMedicamentoSintomas", QStringLiteral("Repertório reverso"));
    TabSheetMedicamentoTemas = novaAba(PageControlMateriaMedica, "TabSheetMedicamentoTemas", QStringLiteral("Temas"));
    TabSheetMedicamentoAfinidades =
        novaAba(PageControlMateriaMedica, "TabSheetMedicamentoAfinidades", QStringLiteral("Afinidades"));
    TabSheetMedicamentoRelacoes =
        novaAba(PageControlMateriaMedica, "TabSheetMedicamentoRelacoes", QStringLiteral("Relações"));
    TabSheetModalidades = novaAba(PageControlMateriaMedica, "TabSheetModalidades", QStringLiteral("Modalidades"));
    TabSheetMateriaMedicaComparada = novaAba(PageControlMateriaMedica, "TabSheetMateriaMedicaComparada",
                                             QStringLiteral("Materia Medica comparada"));
    TabSheetResultados2 = novaAba(PageControlMateriaMedica, "TabSheetResultados2", QStringLiteral("Resultados"));
    PageControlMateriaMedica->setTabVisible(PageControlMateriaMedica->indexOf(TabSheetMedicamentoTemas), false);
    PageControlMateriaMedica->setTabVisible(PageControlMateriaMedica->indexOf(TabSheetResultados2), false);

    CppWebBrowserMedicamento = new TNavegador(TabSheetMedicamentoLivros);
    CppWebBrowserMedicamento->setObjectName(QStringLiteral("CppWebBrowserMedicamento"));
    auto* livros = new QVBoxLayout(TabSheetMedicamentoLivros);
    livros->setContentsMargins(0, 0, 0, 0);
    livros->addWidget(CppWebBrowserMedicamento);
    const std::vector<std::pair<QWidget*, QLabel**>> cabecalhos = {
        {TabSheetMedicamentoSintomas, &PanelRepertorioReverso},
        {TabSheetMedicamentoTemas, &PanelMateriaMedicaTemas},
        {TabSheetModalidades, &PanelModalidades},
    };
    const char* nomes[] = {"PanelRepertorioReverso", "PanelMateriaMedicaTemas", "PanelModalidades"};
    for (std::size_t i = 0; i < cabecalhos.size(); ++i) {
        auto [aba, cabecalho] = cabecalhos[i];
        *cabecalho = novoCabecalho(nomes[i], aba);
        auto* layoutAba = new QVBoxLayout(aba);
        layoutAba->setContentsMargins(2, 2, 2, 2);
        layoutAba->addWidget(*cabecalho);
        layoutAba->addStretch(1);
    }

    auto* layoutDireita = new QVBoxLayout(direita);
    layoutDireita->setContentsMargins(0, 0, 0, 0);
    layoutDireita->addWidget(LabelMateriaMedica);
    layoutDireita->addWidget(PageControlMateriaMedica, 1);
    divisor->addWidget(PanelMateriaMedicaEsquerda);
    divisor->addWidget(direita);
    divisor->setStretchFactor(1, 1);
    divisor->setSizes({220, 540});
    return painel;
}

QWidget* TFormBrisomar::criarPainelBusca() {
    auto* painel = new QWidget(PanelModos);
    painel->setObjectName(QStringLiteral("PanelBusca"));
    PanelLabelBusca = novoCabecalho("PanelLabelBusca", painel);
    PageControlBusca = new QTabWidget(painel);
    PageControlBusca->setObjectName(QStringLiteral("PageControlBusca"));
    TabSheetBuscaTematica = novaAba(PageControlBusca, "TabSheetBuscaTematica", QStringLiteral("Busca temática"));
    TabSheetExpressoes = novaAba(PageControlBusca, "TabSheetExpressoes", QStringLiteral("Sinônimos correlatos"));
    TabSheetEntidadesClinicas =
        novaAba(PageControlBusca, "TabSheetEntidadesClinicas", QStringLiteral("Entidades clínicas"));
    TabSheetBuscaGeral = novaAba(PageControlBusca, "TabSheetBuscaGeral", QStringLiteral("Geral"));
    auto* layout = new QVBoxLayout(painel);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(PanelLabelBusca);
    layout->addWidget(PageControlBusca, 1);
    return painel;
}

// ---------------------------------------------------------------------------------------------
// Construction

void TFormBrisomar::inicializar() {
    paginasMedicamentoHabilitadas_ = true;
    construindo_ = true;
    fechando_ = false;
    atualizandoLayout_ = false;
    idSintomaMostrado_ = 0;
    idMedicamentoMostrado_ = 0;
    // The help viewer wrapper for the help pages is created here when help joins the program.

    Navegar(CppWebBrowserMedicamento, QDir(pastaPrograma_).filePath(QStringLiteral("html/start.html")));

    const BRegistroOpcoes& opcoes = configuracoes_.opcoes();
    interface_.inicializar(opcoes.getRepertorioAtivo(),
                           opcoes.getIdiomaRepertorizacao() == BRegistroOpcoes::kIdiomaPortugues);
    mostrarRepertorioAtivo();
    construirPaginaRepertorio();

    const BRepertorio& repertorio = interface_.repertorioAtivo();
    PageControlMateriaMedica->setTabVisible(PageControlMateriaMedica->indexOf(TabSheetModalidades),
                                            repertorio.temModalidades());
    // The search page, the remedy list, the theme tree and the chapter tool bars of the symptom
    // filters are built here by their own pages.
    PageControlRubricas->setTabVisible(PageControlRubricas->indexOf(TabSheetResultados), false);

    ComboBoxOrdenar->setCurrentIndex(0);
    PageControlMateriaMedica->setCurrentWidget(TabSheetMedicamentoLivros);
    PageControlRubricas->setCurrentWidget(TabSheetCaracteristicas);
    PageControlBusca->setCurrentWidget(TabSheetBuscaTematica);
    ActionSalvarAnalise->setEnabled(false);
    ActionFecharAnalise->setEnabled(false);
    ModoRepertorizacao();
    construindo_ = false;
}

void TFormBrisomar::mostrarRepertorioAtivo() {
    ComboBoxRepertorio->clear();
    for (int i = 0; i < interface_.numeroRepertorios(); ++i)
        ComboBoxRepertorio->addItem(deCp1252(interface_.nomeRepertorio(i)));
    const std::string& ativo = interface_.repertorioAtivo().getNome();
    for (int i = 0; i < interface_.numeroRepertorios(); ++i)
        if (interface_.nomeRepertorio(i) == ativo) ComboBoxRepertorio->setCurrentIndex(i);
    const QString legenda = textoUi(msg::kRepertorio) + QStringLiteral(": ") + deCp1252(ativo);
    for (QLabel* cabecalho : {PanelModalidades, PanelRepertorioReverso, PanelMateriaMedicaTemas, PanelLabelBusca})
        cabecalho->setText(legenda);
}

// ---------------------------------------------------------------------------------------------
// Modes and title

void TFormBrisomar::trazerPainel(QWidget* painel, QAction* acao) {
    PanelModos->setCurrentWidget(painel);
    acao->setChecked(true);
}

void TFormBrisomar::ModoRepertorizacao() {
    trazerPainel(PanelRepertorizacao, ActionFerramentasRepertorizacao);
    ActionClienteImprimirSumario->setEnabled(false);
}

void TFormBrisomar::ModoMateriaMedica() {
    trazerPainel(PanelMateriaMedica, ActionFerramentasMateriaMedica);
    ActionClienteImprimirSumario->setEnabled(false);
}

void TFormBrisomar::ModoBusca() {
    trazerPainel(PanelBusca, ActionFerramentasBusca);
    ActionClienteImprimirSumario->setEnabled(false);
}

void TFormBrisomar::ModoFichaClinica() {
    trazerPainel(PanelFichaClinica, ActionFerramentasFichaClinica);
    if (ficha_ != nullptr) {
        QWidget* formulario = ficha_->formulario();
        formulario->hide();
        if (formulario->parentWidget() != PanelFichaClinica) PanelFichaClinica->layout()->addWidget(formulario);
        formulario->show();
    }
    AtualizarTitulo();
    if (!enviarListaRemedios_) return;
    enviarListaRemedios_ = false;
    if (ficha_ != nullptr) {
        ficha_->CarregaListaRemedios(textoListaRemedios(interface_.obterMateriaMedica()));
        ficha_->SelecionaRemedios();
    }
    verificarDadosMedico();
}

void TFormBrisomar::verificarDadosMedico() {
    if (!configuracoes_.medico().getMedico().getEndereco().empty()) return;
    TDialogos::mostrarMensagem(textoUi(msg::kDadosMedicoIncompletos));
    ActionFerramentasOpcoesExecute();
}

void TFormBrisomar::AtualizarTitulo() {
    const std::string nome = ficha_ != nullptr ? ficha_->NomePaciente() : std::string();
    const bool aberto = !nome.empty();
    setWindowTitle(aberto ? QStringLiteral("Calvindo - [") + deCp1252(nome) + QStringLiteral("]")
                          : QStringLiteral("Calvindo"));
    for (QAction* acao :
         {ActionFerramentasFichaClinica, ActionImprimirReceituario, ActionImprimirRecibo, ActionClienteImprimirSumario})
        acao->setEnabled(aberto);
}

std::string TFormBrisomar::textoListaRemedios(const BMateriaMedica& materiaMedica) {
    std::vector<const std::string*> abreviaturas;
    for (int i = 0; i < materiaMedica.numeroMedicamentos(); ++i)
        abreviaturas.push_back(&materiaMedica.medicamento(i)->getAbreviatura());
    std::stable_sort(abreviaturas.begin(), abreviaturas.end(),
                     [](const std::string* a, const std::string* b) { return compararSemAcento(*a, *b) < 0; });
    std::string texto = "\n";
    const std::string* anterior = nullptr;
    for (const std::string* abreviatura : abreviaturas) {
        if (anterior != nullptr && *anterior == *abreviatura) continue;
        texto += *abreviatura + "\n";
        anterior = abreviatura;
    }
    return texto;
}

// ---------------------------------------------------------------------------------------------
// Results page, browsers, messages

void TFormBrisomar::GerarPaginaAnalise() {
    BRepertorizacao& repertorizacao = interface_.obterRepertorizacao();
    const QString caminho = caminhoPaginaAnalise();
    // Filters, sorts by the combo's choice and writes the page; a page that cannot be written is
    // reported instead of showing whatever the file held before.
    try {
        BPaginaAnalise::gravar(repertorizacao, ComboBoxOrdenar->currentIndex(), linhasPaginaAnalise(),
                               QFile::encodeName(caminho).toStdString());
    } catch (const BExcecaoES& erro) {
        TDialogos::mostrarMensagem(erro);
        return;
    }
    Navegar(CppWebBrowserResultados, caminho);
    PageControlRubricas->setTabVisible(PageControlRubricas->indexOf(TabSheetResultados), true);
    PageControlRubricas->setCurrentWidget(TabSheetResultados);
}

std::optional<int> TFormBrisomar::linhasPaginaAnalise() const {
    if (CSpinEditNumItens->cleanText().isEmpty()) return std::nullopt;
    return CSpinEditNumItens->value();
}

QString TFormBrisomar::caminhoPaginaAnalise() const {
    return QDir(pastaPrograma_).filePath(QStringLiteral("html/analise.html"));
}

void TFormBrisomar::Navegar(TNavegador* navegador, const QString& caminho) { navegador->navegar(caminho); }

QMessageBox::StandardButton TFormBrisomar::CaixaMensagem(const QString& texto, QMessageBox::StandardButtons botoes,
                                                         QMessageBox::Icon icone) {
    return TDialogos::mensagem(this, texto, botoes, icone);
}

void TFormBrisomar::executarComStatus(TOperacaoStatus::Operacao operacao, const std::function<void()>& trabalho) {
    TOperacaoStatus::executar(operacao, *StatusBar, *this, trabalho);
}

// ---------------------------------------------------------------------------------------------
// Commands

void TFormBrisomar::ActionClienteNovoExecute() {
    if (ficha_ == nullptr || !ficha_->NovoPaciente()) return;
    ActionClienteFechar->setEnabled(true);
    ActionClienteRemover->setEnabled(true);
    ActionFecharAnaliseExecute();
    ModoFichaClinica();
}

void TFormBrisomar::ActionClienteAbrirExecute() {
    if (ficha_ == nullptr || !ficha_->AbreFicha()) return;
    ActionFecharAnaliseExecute();
    ModoFichaClinica();
    ActionClienteFechar->setEnabled(true);
    ActionClienteRemover->setEnabled(true);
}

void TFormBrisomar::ActionClienteFecharExecute() {
    if (ficha_ != nullptr) ficha_->FechaFicha();
    depoisDeFecharPaciente();
}

void TFormBrisomar::ActionClienteRemoverExecute() {
    if (ficha_ == nullptr || !ficha_->RemoverPaciente()) return;
    depoisDeFecharPaciente();
}

void TFormBrisomar::depoisDeFecharPaciente() {
    AtualizarTitulo();
    PageControlRubricas->setCurrentWidget(TabSheetCaracteristicas);
    ModoRepertorizacao();
    ActionFecharAnaliseExecute();
    ActionClienteRemover->setEnabled(false);
    ActionClienteFechar->setEnabled(false);
}

void TFormBrisomar::ActionImprimirReciboExecute() {
    if (ficha_ != nullptr) ficha_->MostrarRecibo();
}

void TFormBrisomar::ActionImprimirReceituarioExecute() {
    if (ficha_ != nullptr) ficha_->MostrarReceituario();
}

void TFormBrisomar::ActionClienteImprimirSumarioExecute() {
    if (ficha_ != nullptr) ficha_->ImprimirSumario();
}

void TFormBrisomar::ActionFerramentasOpcoesExecute() {
    // The options dialog opens here when it joins the program.
}

void TFormBrisomar::ActionAjudaDicasExecute() {
    if (formDicas_ != nullptr) TDialogos::executarModal(*formDicas_);
}

void TFormBrisomar::ActionAjudaSobreExecute() {
    if (formSobre_ != nullptr) TDialogos::executarModal(*formSobre_);
}

void TFormBrisomar::EditarRecortar() { editar("cut", QWebEnginePage::Cut); }
void TFormBrisomar::EditarCopiar() { editar("copy", QWebEnginePage::Copy); }
void TFormBrisomar::EditarColar() { editar("paste", QWebEnginePage::Paste); }

void TFormBrisomar::editar(const char* comando, QWebEnginePage::WebAction acaoPagina) {
    QWidget* foco = QApplication::focusWidget();
    if (foco == nullptr) return;
    // A browser has the focus on an inner widget.
    for (QWidget* w = foco; w != nullptr; w = w->parentWidget()) {
        if (auto* navegador = qobject_cast<QWebEngineView*>(w)) {
            navegador->triggerPageAction(acaoPagina);
            return;
        }
    }
    if (auto* combo = qobject_cast<QComboBox*>(foco); combo != nullptr && combo->lineEdit() != nullptr)
        foco = combo->lineEdit();
    const QByteArray assinatura = QByteArray(comando) + "()";
    if (foco->metaObject()->indexOfMethod(assinatura.constData()) >= 0) QMetaObject::invokeMethod(foco, comando);
}

// ---------------------------------------------------------------------------------------------
// Shut-down

void TFormBrisomar::closeEvent(QCloseEvent* evento) {
    evento->accept();
    if (fechando_) return;
    fechando_ = true;
    paginasMedicamentoHabilitadas_ = false;
    // A failing record operation is shown; the window closes all the same.
    TDialogos::protegido([this] { ActionClienteFecharExecute(); });
    if (ficha_ != nullptr) TDialogos::protegido([this] { ficha_->FecharFormulario(); });
    // The run-time buttons of the chapter tool bars go with their pages; the help viewer wrapper
    // is freed here when help joins the program.
    TDialogos::mostrarMensagem(textoUi(msg::kLembreteBackup));
    emit fechada();
}
