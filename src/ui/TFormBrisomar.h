#pragma once
// The main window: menus, tool bar, the four tool modes (clinical record, repertorization,
// materia medica, search) as full-size panels of which one is in front, the two-panel status bar,
// the title, the patient commands and the shut-down. Building it initialises the symptom
// interface and builds the pages from the active repertory.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QMainWindow>
#include <QMessageBox>
#include <QString>
#include <QWebEnginePage>

#include "ui/TOperacaoStatus.h"

class BConfiguracoes;
class BInterfaceSintomas;
class BListBox;
class BMateriaMedica;
class BMedicamento;
class BRepertorio;
class BRepertorizacao;
class BSintoma;
class QAction;
class QActionGroup;
class QCloseEvent;
class QResizeEvent;
class QUrl;
class QComboBox;
class QDialog;
class QLabel;
class QListWidget;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QSplitter;
class QTextEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QStackedWidget;
class QTabWidget;
class QToolBar;
class TBarraStatus;
class TDicaListas;
class TFichaClinica;
class TFormCriarSinonimo;
class TFormFiltroAnalise;
class TNavegador;

class TFormBrisomar : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window and, through inicializar, loads the repertories and the materia medica.
    // Start-up failures of the symptom interface (no repertories folder, no repertory that can be
    // active) leave the constructor as BExcecao.
    TFormBrisomar(BInterfaceSintomas& interfaceSintomas, BConfiguracoes& configuracoes, const QString& pastaPrograma,
                  QWidget* pai = nullptr);
    ~TFormBrisomar() override;

    // The clinical-record side and the dialogs of the menus, created after this window.
    void definirFichaClinica(TFichaClinica* ficha) { ficha_ = ficha; }
    void definirDialogos(QDialog* formSobre, QDialog* formDicas);

    // Mode switches: bring the mode's panel to the front, press its tool button, check its menu item.
    void ModoFichaClinica();
    void ModoRepertorizacao();
    void ModoMateriaMedica();
    void ModoBusca();
    // Caption "Calvindo" or "Calvindo - [patient]"; the clinic actions only while a patient is open.
    void AtualizarTitulo();

    // Repertory page: jumps to a symptom (chapter, tree path, selection, characteristics); writes
    // and shows the remedy mini page of a symptom, or the empty page.
    void MostrarSintoma(const BSintoma& sintoma);
    void GerarPaginaMateriaMedica(const BSintoma& sintoma);
    void LimparPaginaMateriaMedica();
    // The symptom the right side of the repertory page shows (0: none).
    int idSintomaMostrado() const { return idSintomaMostrado_; }
    // Shows a remedy in the materia medica mode (its book page).
    void MostrarMedicamento(const BMedicamento& medicamento);

    // Analysis page: runs the repertorization of the listed symptoms and shows the results.
    void ExecutarAnalise();

    // Writes the analysis results page html/analise.html and shows it on the tab "Resultados".
    void GerarPaginaAnalise();
    // The remedy rows the results page shows: all (nothing) when the row count's text is empty.
    std::optional<int> linhasPaginaAnalise() const;
    // The path of the results page.
    QString caminhoPaginaAnalise() const;

    // Shows a local file in a browser of the window.
    static void Navegar(TNavegador* navegador, const QString& caminho);
    // A message box owned by this window, caption "Calvindo"; the button pressed.
    QMessageBox::StandardButton CaixaMensagem(const QString& texto,
                                              QMessageBox::StandardButtons botoes = QMessageBox::Ok,
                                              QMessageBox::Icon icone = QMessageBox::NoIcon);
    // Runs the work of a long command under the status-bar protocol.
    void executarComStatus(TOperacaoStatus::Operacao operacao, const std::function<void()>& trabalho);

    // The remedy abbreviations for the prescriptions: "\n", then each abbreviation and "\n", in
    // abbreviation order, an abbreviation equal to the one before written once.
    static std::string textoListaRemedios(const BMateriaMedica& materiaMedica);

signals:
    // The window closed: the run ends.
    void fechada();

protected:
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    // Components, as a form designer would lay them out.
    void criarAcoes();
    void criarMenus();
    void criarBarraFerramentas();
    void criarPaineis();
    QWidget* criarPainelRepertorizacao();
    QWidget* criarPainelMateriaMedica();
    QWidget* criarPainelBusca();
    QAction* novaAcao(const char* nome, const QString& texto, const QString& imagem = {});
    QWidget* novaAba(QTabWidget* abas, const char* nome, const QString& texto);
    QLabel* novoCabecalho(const char* nome, QWidget* pai);
    void conectar(QAction* acao, void (TFormBrisomar::*comando)());

    // Construction after the components exist.
    void inicializar();
    void mostrarRepertorioAtivo();
    void construirPaginaRepertorio();

    void trazerPainel(QWidget* painel, QAction* acao);

    // Repertory page (TFormBrisomarRepertorio.cpp).
    void criarAbaCaracteristicas();
    void criarArvoresRubricas(const BRepertorio& repertorio);
    QTreeWidgetItem* novoNoRubrica(BSintoma* sintoma, bool maiusculas) const;
    void carregarFilhos(QTreeWidgetItem* no) const;
    QTreeWidget* arvoreVisivel() const;
    QTreeWidget* arvoreDoCapitulo(int idCapitulo) const;
    static BSintoma* sintomaDoNo(const QTreeWidgetItem* no);
    void TreeViewRubricasChange();
    void atualizarCaracteristicas();
    void escreverCaracteristicas(const BSintoma& sintoma);
    void preencherConsultarTambem(const BSintoma& sintoma);
    void preencherTemas(const BSintoma& sintoma);
    void limparCaracteristicas();
    void proporcionarPaineis();
    bool abaRepertorioAtiva() const;
    void ComboBoxTiposSintomasChange(int indice);
    void ComboBoxRepertorioChange(int indice);
    void ListBoxConsultarTambemAbrir();
    void ListBoxTemasAbrir();
    void ActionCriarSinonimoExecute();
    bool antesNavegarMateriaMedica(const QUrl& destino);
    void Splitter1Moved();

    // Analysis page (TFormBrisomarAnalise.cpp).
    void criarAbaAnalise();
    void criarBarraResultados();
    void marcarNoSintoma(const BSintoma* sintoma, bool naAnalise);
    void depoisDeMudarListaSintomas();
    void ButtonAdicionaSintomaClick();
    void ButtonRemoverClick();
    void ButtonAnalisarClick();
    void ToolButtonSemFiltroClick();
    void ToolButtonFiltroClick();
    void ToolButtonImprimirAnaliseClick();
    void mostrarSintomasConformeRelato();
    void verificarDadosMedico();

    // Command handlers.
    void ActionClienteNovoExecute();
    void ActionClienteAbrirExecute();
    void ActionClienteFecharExecute();
    void ActionClienteRemoverExecute();
    void ActionImprimirReciboExecute();
    void ActionImprimirReceituarioExecute();
    void ActionClienteImprimirSumarioExecute();
    void ActionFerramentasOpcoesExecute();
    void ActionFecharAnaliseExecute();
    void ActionAjudaDicasExecute();
    void ActionAjudaSobreExecute();
    void EditarRecortar();
    void EditarCopiar();
    void EditarColar();
    // The steps of closing a patient after the record is closed.
    void depoisDeFecharPaciente();
    // Sends a clipboard command to the focused control.
    void editar(const char* comando, QWebEnginePage::WebAction acaoPagina);

    BInterfaceSintomas& interface_;
    BConfiguracoes& configuracoes_;
    QString pastaPrograma_;
    TFichaClinica* ficha_ = nullptr;
    QDialog* formSobre_ = nullptr;
    QDialog* formDicas_ = nullptr;
    TDicaListas* dicaListas_ = nullptr;

    // State of the run.
    bool paginasMedicamentoHabilitadas_ = true;
    bool construindo_ = true;
    bool fechando_ = false;
    bool atualizandoLayout_ = false;
    int idSintomaMostrado_ = 0;
    int idMedicamentoMostrado_ = 0;
    // The remedy list goes to the clinical record the first time its mode is entered.
    bool enviarListaRemedios_ = true;

    // Menus and actions.
    QMenuBar* MainMenu1 = nullptr;
    QAction* ActionClienteNovo = nullptr;
    QAction* ActionClienteAbrir = nullptr;
    QAction* ActionClienteFechar = nullptr;
    QAction* ActionClienteSalvar = nullptr;
    QAction* ActionClienteRemover = nullptr;
    QAction* ActionImprimirRecibo = nullptr;
    QAction* ActionImprimirReceituario = nullptr;
    QAction* ActionClienteImprimirSumario = nullptr;
    QAction* ActionClienteSair = nullptr;
    QAction* ActionEditarRecortar = nullptr;
    QAction* ActionEditarCopiar = nullptr;
    QAction* ActionEditarColar = nullptr;
    QActionGroup* GrupoModos = nullptr;
    QAction* ActionFerramentasFichaClinica = nullptr;
    QAction* ActionFerramentasRepertorizacao = nullptr;
    QAction* ActionFerramentasMateriaMedica = nullptr;
    QAction* ActionFerramentasBusca = nullptr;
    QAction* ActionFerramentasBackupFichaClinicaGravar = nullptr;
    QAction* ActionFerramentasBackupFichaClinicaRestaurar = nullptr;
    QAction* ActionFerramentasOpcoes = nullptr;
    QAction* ActionAjudaTopicos = nullptr;
    QAction* ActionAjudaDicas = nullptr;
    QAction* ActionAjudaUpdate = nullptr;
    QAction* ActionAjudaSobre = nullptr;
    QAction* ActionAbrirAnalise = nullptr;
    QAction* ActionSalvarAnalise = nullptr;
    QAction* ActionFecharAnalise = nullptr;
    QAction* ActionCriarSinonimo = nullptr;
    QToolBar* ToolBar5 = nullptr;
    TBarraStatus* StatusBar = nullptr;

    // The four mode panels.
    QStackedWidget* PanelModos = nullptr;
    QWidget* PanelFichaClinica = nullptr;
    QWidget* PanelRepertorizacao = nullptr;
    QWidget* PanelMateriaMedica = nullptr;
    QWidget* PanelBusca = nullptr;

    // Repertorization mode: repertory page (left and tab "Repertório"), analysis and results.
    QWidget* PanelSintomasEsquerda = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* ComboBoxRepertorio = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* ComboBoxTiposSintomas = nullptr;
    QStackedWidget* PanelArvoresRubricas = nullptr;
    // One rubric tree per chapter of the active repertory, in chapter order.
    std::vector<QTreeWidget*> TreeViewRubricas;
    QSplitter* Splitter1 = nullptr;
    QTabWidget* PageControlRubricas = nullptr;
    QWidget* TabSheetCaracteristicas = nullptr;
    QTextEdit* RichEditCaracteristicasRubrica = nullptr;
    QWidget* PanelConsultarTambem = nullptr;
    QListWidget* ListBoxConsultarTambem = nullptr;
    QWidget* PanelTemasRelativos = nullptr;
    QListWidget* ListBoxTemas = nullptr;
    QWidget* PanelMedicamentos = nullptr;
    QLabel* LabelMedicamentos = nullptr;
    TNavegador* CppWebBrowserMateriaMedica = nullptr;
    std::unique_ptr<BListBox> listaConsultarTambem_;
    std::unique_ptr<BListBox> listaTemas_;
    QWidget* TabSheetAnalise = nullptr;
    QToolBar* ToolBar2 = nullptr;
    QPushButton* ButtonAdicionaSintoma = nullptr;
    QPushButton* ButtonRemover = nullptr;
    QPushButton* ButtonRemoveTodosSintomas = nullptr;
    QTreeWidget* ListViewSintomas = nullptr;
    QPushButton* ButtonAnalisar = nullptr;
    QProgressBar* ProgressBarAnalise = nullptr;
    QTextEdit* RichEditSintomaConformeRelato = nullptr;
    QWidget* TabSheetResultados = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QAction* ActionImprimirAnalise = nullptr;
    QAction* ActionSemFiltro = nullptr;
    QAction* ActionFiltro = nullptr;
    TFormFiltroAnalise* FormFiltroAnalise = nullptr;
    TFormCriarSinonimo* FormCriarSinonimo = nullptr;
    QComboBox* ComboBoxOrdenar = nullptr;
    QSpinBox* CSpinEditNumItens = nullptr;
    TNavegador* CppWebBrowserResultados = nullptr;

    // Materia medica mode.
    QWidget* PanelMateriaMedicaEsquerda = nullptr;
    QLabel* LabelMateriaMedica = nullptr;
    QTabWidget* PageControlMateriaMedica = nullptr;
    QWidget* TabSheetMedicamentoLivros = nullptr;
    QWidget* TabSheetMedicamentoSintomas = nullptr;
    QWidget* TabSheetMedicamentoTemas = nullptr;
    QWidget* TabSheetMedicamentoAfinidades = nullptr;
    QWidget* TabSheetMedicamentoRelacoes = nullptr;
    QWidget* TabSheetModalidades = nullptr;
    QWidget* TabSheetMateriaMedicaComparada = nullptr;
    QWidget* TabSheetResultados2 = nullptr;
    TNavegador* CppWebBrowserMedicamento = nullptr;
    QLabel* PanelRepertorioReverso = nullptr;
    QLabel* PanelMateriaMedicaTemas = nullptr;
    QLabel* PanelModalidades = nullptr;

    // Search mode.
    QLabel* PanelLabelBusca = nullptr;
    QTabWidget* PageControlBusca = nullptr;
    QWidget* TabSheetBuscaTematica = nullptr;
    QWidget* TabSheetExpressoes = nullptr;
    QWidget* TabSheetEntidadesClinicas = nullptr;
    QWidget* TabSheetBuscaGeral = nullptr;
};
