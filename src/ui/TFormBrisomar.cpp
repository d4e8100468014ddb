/*
 * Builds the program's main window: actions, menus, a tool bar and a stack of four pages (the
 * clinical record panel, repertorisation, materia medica and search) that the mode actions switch
 * between. Pages ask for each other through signals caught here, and this window passes repertory,
 * language, nomenclature, synonym and patient changes on to them. The clinical record, backup,
 * dialogs, option form, medical documents and saved-analysis controller arrive later through the
 * definir methods, so each command checks its pointer and does nothing while it is null. The
 * constructor restores the geometry and runs inicializar, which activates the repertory before the
 * window is shown; closeEvent asks about the open analysis, stores the geometry and closes the
 * patient.
 */
#include "ui/TFormBrisomar.h"

#include <algorithm>
#include <vector>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStackedWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWebEngineView>

#include "analysis/BInterfaceSintomas.h"
#include "model/BExcecao.h"
#include "model/BMateriaMedica.h"
#include "model/BMedicamento.h"
#include "model/BRepertorio.h"
#include "model/Mensagens.h"
#include "model/Texto.h"
#include "settings/BConfiguracoes.h"
#include "ui/Componentes.h"
#include "ui/ConversaoQt.h"
#include "ui/TBarraStatus.h"
#include "ui/TDialogos.h"
#include "ui/TDicaListas.h"
#include "ui/TAtualizador.h"
#include "ui/TAvisosFichaClinica.h"
#include "ui/TBackupFichaClinica.h"
#include "ui/TControladorAnalisesSalvas.h"
#include "ui/TFormAbrirAnalise.h"
#include "ui/TFormGravarAnalseButtonSave.h"
#include "ui/TFichaClinica.h"
#include "ui/TFormAjuda.h"
#include "ui/TFormDocumentoMedico.h"
#include "ui/TFormOpcoes.h"
#include "ui/TGeometriaJanela.h"
#include "ui/TNavegador.h"
#include "ui/TPaginaBusca.h"
#include "ui/TPaginaMateriaMedica.h"
#include "ui/TPaginaRepertorizacao.h"

// pastaAtualizador_ is the folder of the running executable, apart from pastaPrograma_; the
// updater is looked for there.
TFormBrisomar::TFormBrisomar(BInterfaceSintomas& interfaceSintomas, BConfiguracoes& configuracoes,
                             const QString& pastaPrograma, const QString& pastaPaginas, QWidget* pai)
    : QMainWindow(pai),
      interface_(interfaceSintomas),
      configuracoes_(configuracoes),
      pastaPrograma_(pastaPrograma),
      pastaPaginas_(pastaPaginas),
      pastaAtualizador_(QCoreApplication::applicationDirPath()) {
    setObjectName(QStringLiteral("FormBrisomar"));
    setWindowTitle(QStringLiteral("Calvindo"));
    StatusBar = new TBarraStatus(this);
    setStatusBar(StatusBar);
    // The order matters: menus and tool bar take the actions made by criarAcoes, conectarPaginas
    // needs the pages, and inicializar needs the connections so that its repertorioMudou reaches
    // every page.
    criarAcoes();
    criarMenus();
    criarBarraFerramentas();
    criarPaginas();
    conectarPaginas();
    // The help window is created once with this window as parent and reused for every help
    // request.
    formAjuda_ = new TFormAjuda(QDir(pastaPrograma_).filePath(QStringLiteral("html/ajuda")), this);

    // The geometry is restored from the settings before inicializar activates the repertory.
    TGeometriaJanela::restaurar(*this, configuracoes_.settings());

    inicializar();

    // The application's hint rule for list boxes.
    dicaListas_ = new TDicaListas(this);
    // Installed on the application, so the filter sees the events of every widget, not only this
    // window's.
    qApp->installEventFilter(dicaListas_);
}

TFormBrisomar::~TFormBrisomar() = default;

void TFormBrisomar::definirFichaClinica(TFichaClinica* ficha) {
    ficha_ = ficha;
    // A null record, or one without avisos, leaves the signals unconnected but still sets the
    // state of the two patient actions below.
    if (ficha_ != nullptr && ficha_->avisos() != nullptr) {
        TAvisosFichaClinica* avisos = ficha_->avisos();
        // A patient change updates the title first, then passes pacienteMudou on to the pages and
        // documents.
        connect(avisos, &TAvisosFichaClinica::pacienteMudou, this, [this] {
            AtualizarTitulo();
            emit pacienteMudou();
        });
        connect(avisos, &TAvisosFichaClinica::nomePacienteMudou, this, &TFormBrisomar::AtualizarTitulo);
        // A change in the reported symptoms is passed on as a patient change, so the
        // repertorisation page reads the report again.
        connect(avisos, &TAvisosFichaClinica::sintomasConformeRelatoMudaram, this, &TFormBrisomar::pacienteMudou);
    }
    for (QAction* acao : {ActionClienteNovo, ActionClienteAbrir}) {
        acao->setEnabled(ficha_ != nullptr);
        // The tooltip tells why the action is off; an empty string removes it once a record is
        // there.
        acao->setToolTip(ficha_ != nullptr ? QString() : textoUi(msg::kAindaNaoDisponivel));
    }
}

void TFormBrisomar::definirSemFichaClinica(const QString& motivo) {
    ficha_ = nullptr;
    // Without a record the patient commands and backup and restore all go off with the given
    // reason as tooltip, whatever definirFichaClinica or definirBackup set before.
    for (QAction* acao : {ActionClienteNovo, ActionClienteAbrir, ActionFerramentasBackupFichaClinicaGravar,
                          ActionFerramentasBackupFichaClinicaRestaurar}) {
        acao->setEnabled(false);
        acao->setToolTip(motivo);
    }
}

void TFormBrisomar::definirBackup(TBackupFichaClinica* backup) {
    backup_ = backup;
    // Backup and restore follow only whether a backup object is set.
    for (QAction* acao : {ActionFerramentasBackupFichaClinicaGravar, ActionFerramentasBackupFichaClinicaRestaurar}) {
        acao->setEnabled(backup_ != nullptr);
        acao->setToolTip(backup_ != nullptr ? QString() : textoUi(msg::kAindaNaoDisponivel));
    }
}

void TFormBrisomar::definirDialogos(QDialog* formSobre, QDialog* formDicas) {
    formSobre_ = formSobre;
    formDicas_ = formDicas;
}

void TFormBrisomar::definirFormOpcoes(TFormOpcoes* formOpcoes) {
    formOpcoes_ = formOpcoes;
    // The option form's signals are re-emitted by this window, and conectarPaginas already
    // forwards them to the pages.
    connect(formOpcoes_, &TFormOpcoes::idiomaMudou, this, &TFormBrisomar::idiomaMudou);
    connect(formOpcoes_, &TFormOpcoes::nomenclaturaMudou, this, &TFormBrisomar::nomenclaturaMudou);
}

// ---------------------------------------------------------------------------------------------
// Components

void TFormBrisomar::criarAcoes() {
    ActionClienteNovo = novaAcao(this, "ActionClienteNovo", QStringLiteral("&Novo paciente"), QStringLiteral("paciente-novo"));
    ActionClienteNovo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    ActionClienteAbrir =
        novaAcao(this, "ActionClienteAbrir", QStringLiteral("&Abrir paciente..."), QStringLiteral("paciente-abrir"));
    ActionClienteAbrir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    ActionClienteFechar = novaAcao(this, "ActionClienteFechar", QStringLiteral("&Fechar paciente"));
    // Close, remove, receipt and prescription start disabled; opening or creating a patient, and
    // AtualizarTitulo for the print actions, turn them on.
    ActionClienteFechar->setEnabled(false);
    ActionClienteSalvar = novaAcao(this, "ActionClienteSalvar", QStringLiteral("&Salvar paciente"));
    ActionClienteSalvar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    ActionClienteSalvar->setVisible(false);
    ActionClienteRemover = novaAcao(this, "ActionClienteRemover", QStringLiteral("Remo&ver paciente"));
    ActionClienteRemover->setEnabled(false);
    ActionImprimirRecibo = novaAcao(this, "ActionImprimirRecibo", QStringLiteral("Recibo..."));
    ActionImprimirRecibo->setEnabled(false);
    ActionImprimirReceituario = novaAcao(this, "ActionImprimirReceituario", QStringLiteral("Receituário..."));
    ActionImprimirReceituario->setEnabled(false);
    ActionClienteImprimirSumario =
        novaAcao(this, "ActionClienteImprimirSumario", QStringLiteral("Im&primir sumário"), QStringLiteral("imprimir"));
    ActionClienteImprimirSumario->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    ActionClienteImprimirSumario->setToolTip(QStringLiteral("Imprimir sumário de caso"));
    ActionClienteSalvarSumarioPdf =
        novaAcao(this, "ActionClienteSalvarSumarioPdf", QStringLiteral("Salvar sumário em P&DF..."));
    ActionClienteSalvarSumarioPdf->setToolTip(QStringLiteral("Salvar o sumário de caso em um arquivo PDF"));
    ActionClienteSair = novaAcao(this, "ActionClienteSair", QStringLiteral("Sai&r"));
    ActionClienteSair->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));

    ActionEditarRecortar = novaAcao(this, "ActionEditarRecortar", QStringLiteral("&Recortar"), QStringLiteral("recortar"));
    ActionEditarRecortar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    ActionEditarCopiar = novaAcao(this, "ActionEditarCopiar", QStringLiteral("&Copiar"), QStringLiteral("copiar"));
    ActionEditarCopiar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    ActionEditarColar = novaAcao(this, "ActionEditarColar", QStringLiteral("Co&lar"), QStringLiteral("colar"));
    ActionEditarColar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));

    GrupoModos = new QActionGroup(this);
    GrupoModos->setObjectName(QStringLiteral("GrupoModos"));
    // Exclusive group: checking one mode unchecks the others, so only one mode shows as checked at
    // a time.
    GrupoModos->setExclusive(true);
    ActionFerramentasFichaClinica =
        novaAcao(this, "ActionFerramentasFichaClinica", QStringLiteral("Ficha Clínica"), QStringLiteral("ficha-clinica"));
    ActionFerramentasRepertorizacao = novaAcao(this, "ActionFerramentasRepertorizacao", QStringLiteral("Repertorização"),
                                               QStringLiteral("repertorizacao"));
    ActionFerramentasMateriaMedica = novaAcao(this, "ActionFerramentasMateriaMedica", QStringLiteral("Materia Medica"),
                                              QStringLiteral("materia-medica"));
    ActionFerramentasBusca = novaAcao(this, "ActionFerramentasBusca", QStringLiteral("&Busca"), QStringLiteral("busca"));
    for (QAction* modo : {ActionFerramentasFichaClinica, ActionFerramentasRepertorizacao,
                          ActionFerramentasMateriaMedica, ActionFerramentasBusca}) {
        modo->setCheckable(true);
        GrupoModos->addAction(modo);
    }
    // No patient is open at start.
    ActionFerramentasFichaClinica->setEnabled(false);

    ActionFerramentasBackupFichaClinicaGravar =
        novaAcao(this, "ActionFerramentasBackupFichaClinicaGravar", QStringLiteral("Gravar"));
    ActionFerramentasBackupFichaClinicaRestaurar =
        novaAcao(this, "ActionFerramentasBackupFichaClinicaRestaurar", QStringLiteral("Restaurar"));
    ActionFerramentasOpcoes = novaAcao(this, "ActionFerramentasOpcoes", QStringLiteral("&Opções..."));

    ActionAjudaTopicos = novaAcao(this, "ActionAjudaTopicos", QStringLiteral("Tópicos"), QStringLiteral("ajuda"));
    ActionAjudaTopicos->setShortcut(QKeySequence(Qt::Key_F1));
    ActionAjudaDicas = novaAcao(this, "ActionAjudaDicas", QStringLiteral("Dicas..."));
    ActionAjudaUpdate = novaAcao(this, "ActionAjudaUpdate", QStringLiteral("Verificar atualizações"));
    ActionAjudaUpdate->setVisible(false);
    ActionAjudaSobre = novaAcao(this, "ActionAjudaSobre", QStringLiteral("&Sobre o Calvindo..."));

    conectarComando(ActionClienteNovo, this, [this] { ActionClienteNovoExecute(); });
    conectarComando(ActionClienteAbrir, this, [this] { ActionClienteAbrirExecute(); });
    conectarComando(ActionClienteFechar, this, [this] { ActionClienteFecharExecute(); });
    conectarComando(ActionClienteRemover, this, [this] { ActionClienteRemoverExecute(); });
    conectarComando(ActionImprimirRecibo, this, [this] { ActionImprimirReciboExecute(); });
    conectarComando(ActionImprimirReceituario, this, [this] { ActionImprimirReceituarioExecute(); });
    conectarComando(ActionClienteImprimirSumario, this, [this] { ActionClienteImprimirSumarioExecute(); });
    conectarComando(ActionClienteSalvarSumarioPdf, this, [this] {
        if (ficha_ != nullptr) ficha_->SalvarSumarioPdf();
    });
    // Sair closes the window, so it goes through closeEvent and its analysis question like any
    // other close.
    connect(ActionClienteSair, &QAction::triggered, this, &QWidget::close);
    conectarComando(ActionEditarRecortar, this, [this] { EditarRecortar(); });
    conectarComando(ActionEditarCopiar, this, [this] { EditarCopiar(); });
    conectarComando(ActionEditarColar, this, [this] { EditarColar(); });
    conectarComando(ActionFerramentasFichaClinica, this, [this] { ModoFichaClinica(); });
    conectarComando(ActionFerramentasRepertorizacao, this, [this] { ModoRepertorizacao(); });
    conectarComando(ActionFerramentasMateriaMedica, this, [this] { ModoMateriaMedica(); });
    conectarComando(ActionFerramentasBusca, this, [this] { ModoBusca(); });
    conectarComando(ActionFerramentasBackupFichaClinicaGravar, this, [this] {
        if (backup_ != nullptr) backup_->gravar();
    });
    conectarComando(ActionFerramentasBackupFichaClinicaRestaurar, this, [this] {
        // restaurar receives fecharPaciente as a callback, which returns false when the open
        // analysis may not be closed.
        if (backup_ != nullptr) backup_->restaurar([this] { return fecharPaciente(); });
    });
    conectarComando(ActionFerramentasOpcoes, this, [this] { ActionFerramentasOpcoesExecute(); });
    conectarComando(ActionAjudaTopicos, this, [this] { ActionAjudaTopicosExecute(); });
    conectarComando(ActionAjudaUpdate, this, [this] { ActionAjudaUpdateExecute(); });
    conectarComando(ActionAjudaDicas, this, [this] { ActionAjudaDicasExecute(); });
    conectarComando(ActionAjudaSobre, this, [this] { ActionAjudaSobreExecute(); });
    // Until a clinical record joins the program: the patient commands and backup and restore.
    for (QAction* acao : {ActionClienteNovo, ActionClienteAbrir, ActionFerramentasBackupFichaClinicaGravar,
                          ActionFerramentasBackupFichaClinicaRestaurar})
        marcarIndisponivel(acao);
}

void TFormBrisomar::criarMenus() {
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

    QMenu* consultorio = MainMenu1->addMenu(QStringLiteral("&Consultório"));
    consultorio->setObjectName(QStringLiteral("MenuConsultorio"));
    consultorio->addActions({ActionClienteNovo, ActionClienteAbrir, ActionClienteFechar, ActionClienteSalvar,
                             ActionClienteRemover});
    consultorio->addSeparator();
    consultorio->addActions(
        {ActionImprimirRecibo, ActionImprimirReceituario, ActionClienteImprimirSumario, ActionClienteSalvarSumarioPdf});
    consultorio->addSeparator();
    consultorio->addAction(ActionClienteSair);

    QMenu* editar = MainMenu1->addMenu(QStringLiteral("&Editar"));
    editar->setObjectName(QStringLiteral("MenuEditar"));
    editar->addActions({ActionEditarRecortar, ActionEditarCopiar, ActionEditarColar});

    QMenu* ferramentas = MainMenu1->addMenu(QStringLiteral("&Ferramentas"));
    ferramentas->setObjectName(QStringLiteral("MenuFerramentas"));
    // The menu lists the four mode actions in the order they joined the group.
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
    // A null pair stands for a separator; each button is named through widgetForAction, which only
    // has a widget once addAction has run.
    for (const auto& [acao, nome] : botoes) {
        if (acao == nullptr) {
            ToolBar5->addSeparator();
            continue;
        }
        ToolBar5->addAction(acao);
        ToolBar5->widgetForAction(acao)->setObjectName(QLatin1String(nome));
    }
}

void TFormBrisomar::criarPaginas() {
    PanelModos = new QStackedWidget(this);
    PanelModos->setObjectName(QStringLiteral("PanelModos"));
    setCentralWidget(PanelModos);

    PanelFichaClinica = new QWidget(PanelModos);
    PanelFichaClinica->setObjectName(QStringLiteral("PanelFichaClinica"));
    auto* ficha = new QVBoxLayout(PanelFichaClinica);
    ficha->setContentsMargins(0, 0, 0, 0);

    // The three content pages share this window's status bar.
    paginaRepertorizacao_ = new TPaginaRepertorizacao(interface_, pastaPaginas_, *StatusBar, PanelModos);
    paginaMateriaMedica_ =
        new TPaginaMateriaMedica(interface_, configuracoes_, pastaPrograma_, pastaPaginas_, *StatusBar, PanelModos);
    paginaBusca_ = new TPaginaBusca(interface_, configuracoes_, *StatusBar, PanelModos);
    // Pages are brought forward by pointer in trazerPagina, so this order only decides which page
    // the stack shows before ModoRepertorizacao runs.
    for (QWidget* pagina : std::initializer_list<QWidget*>{PanelFichaClinica, paginaRepertorizacao_,
                                                           paginaMateriaMedica_, paginaBusca_})
        PanelModos->addWidget(pagina);
}

void TFormBrisomar::conectarPaginas() {
    // Requests from one page to another.
    connect(paginaRepertorizacao_, &TPaginaRepertorizacao::mostrarSintomaPedido, this,
            [this](const BSintoma* s) { if (s != nullptr) MostrarSintoma(*s); });
    connect(paginaMateriaMedica_, &TPaginaMateriaMedica::mostrarSintomaPedido, this,
            [this](const BSintoma* s) { if (s != nullptr) MostrarSintoma(*s); });
    connect(paginaBusca_, &TPaginaBusca::mostrarSintomaPedido, this,
            [this](const BSintoma* s) { if (s != nullptr) MostrarSintoma(*s); });
    connect(paginaRepertorizacao_, &TPaginaRepertorizacao::mostrarMedicamentoPedido, this,
            [this](const BMedicamento* m) { if (m != nullptr) MostrarMedicamento(*m); });
    connect(paginaRepertorizacao_, &TPaginaRepertorizacao::mostrarTemaPedido, this, &TFormBrisomar::MostrarTema);
    connect(paginaRepertorizacao_, &TPaginaRepertorizacao::repertorioEscolhido, this,
            [this](const std::string& nome) { TDialogos::protegido([this, nome] { trocarRepertorio(nome); }); });
    connect(paginaRepertorizacao_, &TPaginaRepertorizacao::sinonimosMudaram, this, &TFormBrisomar::sinonimosMudaram);

    // What every page follows.
    connect(this, &TFormBrisomar::repertorioMudou, paginaRepertorizacao_, &TPaginaRepertorizacao::repertorioMudou);
    connect(this, &TFormBrisomar::repertorioMudou, paginaMateriaMedica_, &TPaginaMateriaMedica::repertorioMudou);
    connect(this, &TFormBrisomar::repertorioMudou, paginaBusca_, &TPaginaBusca::repertorioMudou);
    connect(this, &TFormBrisomar::idiomaMudou, paginaRepertorizacao_, &TPaginaRepertorizacao::idiomaMudou);
    connect(this, &TFormBrisomar::idiomaMudou, paginaMateriaMedica_, &TPaginaMateriaMedica::idiomaMudou);
    connect(this, &TFormBrisomar::idiomaMudou, paginaBusca_, &TPaginaBusca::idiomaMudou);
    connect(this, &TFormBrisomar::nomenclaturaMudou, paginaMateriaMedica_, &TPaginaMateriaMedica::nomenclaturaMudou);
    connect(this, &TFormBrisomar::sinonimosMudaram, paginaBusca_, &TPaginaBusca::sinonimosMudaram);
    connect(this, &TFormBrisomar::pacienteMudou, paginaRepertorizacao_, &TPaginaRepertorizacao::pacienteMudou);
    // The page reads the patient's reported symptoms on demand through this callback, and gets an
    // empty string while no record is set.
    paginaRepertorizacao_->definirFonteRelato(
        [this] { return ficha_ != nullptr ? ficha_->TextoSintomasConformeRelato() : std::string(); });
}

// ---------------------------------------------------------------------------------------------
// Construction

void TFormBrisomar::inicializar() {
    // construindo_ keeps resizeEvent from laying out the repertorisation page during start-up.
    construindo_ = true;
    fechando_ = false;
    const BRegistroOpcoes& opcoes = configuracoes_.opcoes();
    interface_.definirPreparacao(true);
    // The second argument is true only when the stored language is Portuguese; any other stored
    // value gives false.
    interface_.inicializar(opcoes.getRepertorioAtivo(),
                           opcoes.getIdiomaRepertorizacao() == BRegistroOpcoes::kIdiomaPortugues);
    // No repertory that can be active ends the start-up here, before any page is built.
    interface_.repertorioAtivo();
    // The pages learn of the repertory only once it is active, and then the repertorisation page
    // comes to the front.
    emit repertorioMudou();
    ModoRepertorizacao();
    construindo_ = false;
}

// ---------------------------------------------------------------------------------------------
// Between the pages

void TFormBrisomar::MostrarSintoma(const BSintoma& sintoma) {
    // The page comes forward first and then shows the symptom.
    ModoRepertorizacao();
    paginaRepertorizacao_->MostrarSintoma(sintoma);
}

void TFormBrisomar::MostrarMedicamento(const BMedicamento& medicamento) {
    // Unlike MostrarSintoma, the materia medica page is filled before it comes to the front.
    paginaMateriaMedica_->MostrarMedicamento(medicamento);
    paginaMateriaMedica_->mostrarLivros();
    ModoMateriaMedica();
}

void TFormBrisomar::MostrarTema(const std::string& caminhoTema) {
    paginaBusca_->mostrarTema(caminhoTema);
    ModoBusca();
}

void TFormBrisomar::trocarRepertorio(const std::string& nome) {
    // Choosing the repertory already active does nothing, so the analysis is kept.
    if (interface_.temRepertorioAtivo() && nome == interface_.repertorioAtivo().getNome()) return;
    // The listed symptoms belong to the repertory being left: the analysis cannot follow. An
    // analysis that has run and is not saved gets the save question (Sim saves first); otherwise
    // the doctor confirms that the listed symptoms go.
    if (paginaRepertorizacao_->temSintomasNaAnalise()) {
        // With an unsaved analysis the saved-analyses controller asks; otherwise, or while no
        // controller is set, a Yes/No question decides.
        const bool seguir =
            analisesSalvas_ != nullptr && analisesSalvas_->temAnaliseNaoSalva()
                ? analisesSalvas_->podeFecharAnalise()
                : TDialogos::mensagem(this, textoUi(msg::kTrocarRepertorioFechaAnalise),
                                      QMessageBox::Yes | QMessageBox::No, QMessageBox::Question) == QMessageBox::Yes;
        if (!seguir) {
            // On refusal the chooser is set back to the active repertory, since it already shows
            // the one picked.
            paginaRepertorizacao_->mostrarRepertorioAtivo();
            return;
        }
    }
    try {
        interface_.ativarRepertorio(nome, true);
    } catch (const BExcecao&) {
        // The repertory that failed stays inactive, with the analysis: the chooser shows the one
        // still in use.
        paginaRepertorizacao_->mostrarRepertorioAtivo();
        throw;
    }
    // The listed symptoms belong to the repertory left: its grades are no longer the ones read,
    // and coming back reloads it, so the analysis closes with the change.
    paginaRepertorizacao_->fecharAnalise();
    // The option is stored only after activation succeeded, so a failure keeps the previous
    // repertory for the next start.
    configuracoes_.opcoes().setRepertorioAtivo(nome);
    emit repertorioMudou();
}

// ---------------------------------------------------------------------------------------------
// Modes and title

void TFormBrisomar::trazerPagina(QWidget* pagina, QAction* acao) {
    PanelModos->setCurrentWidget(pagina);
    // Checking the action keeps the mode group in step when a mode is reached by code rather than
    // through its own action.
    acao->setChecked(true);
}

void TFormBrisomar::ModoRepertorizacao() {
    trazerPagina(paginaRepertorizacao_, ActionFerramentasRepertorizacao);
    // The case summary belongs to the clinical record alone, so every other mode turns it off.
    ativarSumario(false);
}

void TFormBrisomar::ModoMateriaMedica() {
    trazerPagina(paginaMateriaMedica_, ActionFerramentasMateriaMedica);
    ativarSumario(false);
}

void TFormBrisomar::ModoBusca() {
    trazerPagina(paginaBusca_, ActionFerramentasBusca);
    ativarSumario(false);
}

void TFormBrisomar::ModoFichaClinica() {
    trazerPagina(PanelFichaClinica, ActionFerramentasFichaClinica);
    if (ficha_ != nullptr) {
        QWidget* formulario = ficha_->formulario();
        // The record's form is hidden, put into the panel's layout when its parent is not the
        // panel yet, and shown again; addWidget also reparents it to the panel.
        formulario->hide();
        if (formulario->parentWidget() != PanelFichaClinica) PanelFichaClinica->layout()->addWidget(formulario);
        formulario->show();
    }
    AtualizarTitulo();
    // The remedy list is sent only while enviarListaRemedios_ is set; the flag is cleared before
    // sending, so later showings skip it.
    if (enviarListaRemedios_ && ficha_ != nullptr) {
        enviarListaRemedios_ = false;
        ficha_->CarregaListaRemedios(textoListaRemedios(interface_.obterMateriaMedica()));
    }
    // The remedies of the first prescription are selected again at every showing.
    if (ficha_ != nullptr) ficha_->SelecionaRemedios();
    // Checked at the end, after the record is in front, so the message and the options form open
    // over it.
    verificarDadosMedico();
}

void TFormBrisomar::verificarDadosMedico() {
    // Asked at every showing of the clinical record, until the practice address is filled in.
    if (!configuracoes_.medico().getMedico().getEndereco().empty()) return;
    TDialogos::mostrarMensagem(textoUi(msg::kDadosMedicoIncompletos));
    if (formOpcoes_ != nullptr) formOpcoes_->mostrarDadosPessoais();
    ActionFerramentasOpcoesExecute();
}

void TFormBrisomar::AtualizarTitulo() {
    const std::string nome = ficha_ != nullptr ? ficha_->NomePaciente() : std::string();
    // A record whose patient name is empty counts as no patient open.
    const bool aberto = !nome.empty();
    setWindowTitle(aberto ? QStringLiteral("Calvindo - [") + deCp1252(nome) + QStringLiteral("]")
                          : QStringLiteral("Calvindo"));
    ActionFerramentasFichaClinica->setEnabled(aberto);
    // Receipt and prescription need both an open patient and their form, set by
    // definirDocumentosMedicos.
    ActionImprimirReceituario->setEnabled(aberto && formReceituario_ != nullptr);
    ActionImprimirRecibo->setEnabled(aberto && formRecibo_ != nullptr);
    // The case summary: only with the clinical record in front.
    ativarSumario(aberto && PanelModos->currentWidget() == PanelFichaClinica);
}

void TFormBrisomar::ativarSumario(bool ativo) {
    ActionClienteImprimirSumario->setEnabled(ativo);
    ActionClienteSalvarSumarioPdf->setEnabled(ativo);
}

std::string TFormBrisomar::textoListaRemedios(const BMateriaMedica& materiaMedica) {
    std::vector<const std::string*> abreviaturas;
    for (int i = 0; i < materiaMedica.numeroMedicamentos(); ++i)
        abreviaturas.push_back(&materiaMedica.medicamento(i)->getAbreviatura());
    // stable_sort keeps entries that compare equal in materia medica order, and the loop below
    // drops a string identical to the one before it: "Sulph", "Acon", "Sulph" give
    // "\nAcon\nSulph\n".
    std::stable_sort(abreviaturas.begin(), abreviaturas.end(),
                     [](const std::string* a, const std::string* b) { return compararSemAcento(*a, *b) < 0; });
    // The text starts with an empty line, and each abbreviation is followed by a newline.
    std::string texto = "\n";
    const std::string* anterior = nullptr;
    for (const std::string* abreviatura : abreviaturas) {
        // Only identical strings that end up next to each other after sorting are dropped;
        // abbreviations that differ in case or accents all stay.
        if (anterior != nullptr && *anterior == *abreviatura) continue;
        texto += *abreviatura + "\n";
        anterior = abreviatura;
    }
    return texto;
}

// ---------------------------------------------------------------------------------------------
// Browsers, messages

void TFormBrisomar::Navegar(TNavegador* navegador, const QString& caminho) { navegador->navegar(caminho); }

QMessageBox::StandardButton TFormBrisomar::CaixaMensagem(const QString& texto, QMessageBox::StandardButtons botoes,
                                                         QMessageBox::Icon icone) {
    return TDialogos::mensagem(this, texto, botoes, icone);
}

// ---------------------------------------------------------------------------------------------
// Commands

void TFormBrisomar::ActionClienteNovoExecute() {
    // Any step can stop the command: no record, an open analysis that may not close, or the
    // record's own new-patient step returning false.
    if (ficha_ == nullptr || !podeFecharAnalise() || !ficha_->NovoPaciente()) return;
    ActionClienteFechar->setEnabled(true);
    ActionClienteRemover->setEnabled(true);
    // The analysis closes only after the record has moved to the new patient.
    paginaRepertorizacao_->fecharAnalise();
    emit pacienteMudou();
    ModoFichaClinica();
}

void TFormBrisomar::ActionClienteAbrirExecute() {
    // Same chain as a new patient: the analysis question comes before the record opens its
    // chooser.
    if (ficha_ == nullptr || !podeFecharAnalise() || !ficha_->AbreFicha()) return;
    paginaRepertorizacao_->fecharAnalise();
    emit pacienteMudou();
    ModoFichaClinica();
    ActionClienteFechar->setEnabled(true);
    ActionClienteRemover->setEnabled(true);
}

void TFormBrisomar::ActionClienteFecharExecute() { fecharPaciente(); }

bool TFormBrisomar::fecharPaciente() {
    // During shut-down closeEvent has already asked about the analysis, so the question is
    // skipped.
    if (!fechando_ && !podeFecharAnalise()) return false;
    if (ficha_ != nullptr) ficha_->FechaFicha();
    depoisDeFecharPaciente();
    return true;
}

void TFormBrisomar::ActionClienteRemoverExecute() {
    // Removal skips the analysis question; the record's own removal step alone decides whether to
    // go on.
    if (ficha_ == nullptr || !ficha_->RemoverPaciente()) return;
    depoisDeFecharPaciente();
}

void TFormBrisomar::depoisDeFecharPaciente() {
    // Shared ending of close and remove: title and print actions, the repertorisation page back on
    // its repertory tab and in front, the analysis closed, close and remove turned off, and
    // pacienteMudou for pages and documents.
    AtualizarTitulo();
    paginaRepertorizacao_->mostrarAbaRepertorio();
    ModoRepertorizacao();
    paginaRepertorizacao_->fecharAnalise();
    ActionClienteRemover->setEnabled(false);
    ActionClienteFechar->setEnabled(false);
    emit pacienteMudou();
}

void TFormBrisomar::ActionImprimirReciboExecute() {
    if (formRecibo_ != nullptr) formRecibo_->abrir();
}

void TFormBrisomar::ActionImprimirReceituarioExecute() {
    if (formReceituario_ != nullptr) formReceituario_->abrir();
}

void TFormBrisomar::definirDocumentosMedicos(TFormDocumentoMedico* receituario, TFormDocumentoMedico* recibo) {
    formReceituario_ = receituario;
    formRecibo_ = recibo;
    for (TFormDocumentoMedico* documento : {receituario, recibo}) {
        // Each document reads the patient's name through this callback when it needs it, getting
        // an empty string without a record.
        documento->definirNomePaciente([this] { return ficha_ != nullptr ? ficha_->NomePaciente() : std::string(); });
        // They belong to the open patient.
        connect(this, &TFormBrisomar::pacienteMudou, documento, &TFormDocumentoMedico::pacienteMudou);
    }
    // Run again now that the forms exist, so the print actions turn on if a patient is already
    // open.
    AtualizarTitulo();
}

void TFormBrisomar::definirAnalisesSalvas(TControladorAnalisesSalvas* analises) {
    analisesSalvas_ = analises;
    // The repertorisation page gets the same controller, so both share one view of the unsaved
    // analysis.
    paginaRepertorizacao_->definirAnalisesSalvas(analises);
}

bool TFormBrisomar::podeFecharAnalise() {
    // While no controller is set nothing blocks closing.
    return analisesSalvas_ == nullptr || analisesSalvas_->podeFecharAnalise();
}

void TFormBrisomar::ActionClienteImprimirSumarioExecute() {
    if (ficha_ != nullptr) ficha_->ImprimirSumario();
}

void TFormBrisomar::ActionFerramentasOpcoesExecute() {
    if (formOpcoes_ != nullptr) formOpcoes_->executar();
}

QString TFormBrisomar::paginaAjuda() const {
    const QWidget* frente = PanelModos->currentWidget();
    if (frente == PanelFichaClinica) return QLatin1String(TFormAjuda::kFichaClinica);
    if (frente == paginaMateriaMedica_) return QLatin1String(TFormAjuda::kMateriaMedica);
    if (frente == paginaBusca_) return QLatin1String(TFormAjuda::kBusca);
    // The repertorisation page maps to two help pages, chosen by its active tab.
    return QLatin1String(paginaRepertorizacao_->abaRepertorioAtiva() ? TFormAjuda::kRepertorio : TFormAjuda::kAnalise);
}

void TFormBrisomar::ActionAjudaTopicosExecute() { formAjuda_->mostrarTopico(paginaAjuda()); }

void TFormBrisomar::ActionAjudaUpdateExecute() {
    // A false return means the updater could not be started from pastaAtualizador_, and a message
    // says so.
    if (!TAtualizador::iniciar(pastaAtualizador_)) TDialogos::mostrarMensagem(textoUi(msg::kAtualizadorNaoEncontrado));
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
    // The edit commands act on whichever widget has the focus in the application.
    QWidget* foco = QApplication::focusWidget();
    if (foco == nullptr) return;
    // A browser has the focus on an inner widget.
    for (QWidget* w = foco; w != nullptr; w = w->parentWidget()) {
        if (auto* navegador = qobject_cast<QWebEngineView*>(w)) {
            navegador->triggerPageAction(acaoPagina);
            return;
        }
    }
    // An editable combo passes the command to its line edit, which has the cut, copy and paste
    // slots.
    if (auto* combo = qobject_cast<QComboBox*>(foco); combo != nullptr && combo->lineEdit() != nullptr)
        foco = combo->lineEdit();
    // "copy" becomes the signature "copy()"; the slot is invoked only when the widget's
    // meta-object has it, so widgets without it ignore the command.
    const QByteArray assinatura = QByteArray(comando) + "()";
    if (foco->metaObject()->indexOfMethod(assinatura.constData()) >= 0) QMetaObject::invokeMethod(foco, comando);
}

void TFormBrisomar::resizeEvent(QResizeEvent* evento) {
    QMainWindow::resizeEvent(evento);
    // No layout while building or once shut-down has begun, when the page may already be ended.
    if (construindo_ || fechando_) return;
    TDialogos::protegido([this] { paginaRepertorizacao_->atualizarLayout(); });
}

// ---------------------------------------------------------------------------------------------
// Shut-down

void TFormBrisomar::mostrarJanela() { TGeometriaJanela::mostrar(*this, configuracoes_.settings()); }

void TFormBrisomar::closeEvent(QCloseEvent* evento) {
    // A further close after shut-down began is accepted at once, without repeating the steps.
    if (fechando_) {
        evento->accept();
        return;
    }
    // If the open analysis may not close, the window stays open and nothing is stored.
    if (!podeFecharAnalise()) {
        evento->ignore();
        return;
    }
    evento->accept();
    // fechando_ is set before the patient closes, so fecharPaciente skips the analysis question
    // already answered here.
    fechando_ = true;
    TGeometriaJanela::gravar(*this, configuracoes_.settings());
    // The pages are ended before the patient closes.
    paginaRepertorizacao_->encerrar();
    paginaMateriaMedica_->encerrar();
    // A failing record operation is shown; the window closes all the same.
    TDialogos::protegido([this] { ActionClienteFecharExecute(); });
    if (ficha_ != nullptr) TDialogos::protegido([this] { ficha_->FecharFormulario(); });
    // The run-time buttons of the chapter tool bars go with their pages; the help window closes
    // with the program.
    formAjuda_->close();
    // The backup reminder appears on every accepted close, after the patient is closed.
    TDialogos::mostrarMensagem(textoUi(msg::kLembreteBackup));
    // fechada is emitted last, once every shut-down step has run.
    emit fechada();
}
