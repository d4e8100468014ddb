#pragma once
// The main window, a frame around the pages: menus, the mode tool bar, the four tool modes
// (clinical record, repertorization, materia medica, search) as full-size pages of which one is in
// front, the two-panel status bar, the title, the patient commands and the shut-down. Building it
// initialises the symptom interface and builds the pages from the active repertory.
//
// The pages never reach each other: what one asks of another (show a symptom, a remedy, a theme)
// and what all must follow (the active repertory, the language, the naming, the doctor's synonyms,
// the open patient) passes through this frame, wired in conectarPaginas.

#include <string>

#include <QMainWindow>
#include <QMessageBox>
#include <QString>
#include <QWebEnginePage>

class BConfiguracoes;
class BInterfaceSintomas;
class BMateriaMedica;
class BMedicamento;
class BSintoma;
class QAction;
class QActionGroup;
class QCloseEvent;
class QDialog;
class QMenuBar;
class QResizeEvent;
class QStackedWidget;
class QToolBar;
class TBackupFichaClinica;
class TBarraStatus;
class TControladorAnalisesSalvas;
class TDicaListas;
class TFormDocumentoMedico;
class TFichaClinica;
class TFormAjuda;
class TFormOpcoes;
class TNavegador;
class TPaginaBusca;
class TPaginaMateriaMedica;
class TPaginaRepertorizacao;

class TFormBrisomar : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window and, through inicializar, loads the repertories and the materia medica.
    // Start-up failures of the symptom interface (no repertories folder, no repertory that can be
    // active) leave the constructor as BExcecao. pastaPrograma: the installed data; pastaPaginas:
    // where the generated pages are written (BPastasPrograma::paginas).
    TFormBrisomar(BInterfaceSintomas& interfaceSintomas, BConfiguracoes& configuracoes, const QString& pastaPrograma,
                  const QString& pastaPaginas, QWidget* pai = nullptr);
    ~TFormBrisomar() override;

    // The clinical-record side, created after this window: the patient commands work on it.
    void definirFichaClinica(TFichaClinica* ficha);
    // The clinical records could not be opened: the patient commands stay disabled, their tool
    // tip saying why.
    void definirSemFichaClinica(const QString& motivo);
    // The prescription and receipt windows ("Receituário...", "Recibo...").
    void definirDocumentosMedicos(TFormDocumentoMedico* receituario, TFormDocumentoMedico* recibo);
    // Saving and opening analyses; from then on an unsaved analysis is never closed unasked.
    void definirAnalisesSalvas(TControladorAnalisesSalvas* analises);
    // Backup and restore of the clinical records ("Gravar", "Restaurar").
    void definirBackup(TBackupFichaClinica* backup);
    // The dialogs of the menus, created after this window.
    void definirDialogos(QDialog* formSobre, QDialog* formDicas);
    // The options dialog: what its OK changes (language, naming) every page follows.
    void definirFormOpcoes(TFormOpcoes* formOpcoes);
    // The folder where "Verificar atualizações" looks for calvindo-update (the executable's by default).
    void definirPastaAtualizador(const QString& pasta) { pastaAtualizador_ = pasta; }

    // Shows the window where it was at the end of the last run (maximised when it was); the
    // first run at 780 x 570, centred.
    void mostrarJanela();

    // Mode switches: bring the mode's page to the front, press its tool button, check its menu item.
    void ModoFichaClinica();
    void ModoRepertorizacao();
    void ModoMateriaMedica();
    void ModoBusca();
    // Caption "Calvindo" or "Calvindo - [patient]"; the clinic actions only while a patient is open.
    void AtualizarTitulo();

    // Enters the repertorization mode and shows the symptom on the repertory page.
    void MostrarSintoma(const BSintoma& sintoma);
    // Enters the materia medica mode on the remedy's book page.
    void MostrarMedicamento(const BMedicamento& medicamento);
    // Enters the search mode on the theme of the path.
    void MostrarTema(const std::string& caminhoTema);
    // Makes another repertory the active one; every page follows. The analysis closes with the
    // change, so while it lists symptoms the doctor is asked first; "Não" leaves everything on the
    // active repertory. A repertory that fails to load leaves everything on the active one and the
    // error passes.
    void trocarRepertorio(const std::string& nome);

    TPaginaRepertorizacao& paginaRepertorizacao() const { return *paginaRepertorizacao_; }
    TPaginaMateriaMedica& paginaMateriaMedica() const { return *paginaMateriaMedica_; }
    TPaginaBusca& paginaBusca() const { return *paginaBusca_; }
    TFormAjuda& formAjuda() const { return *formAjuda_; }
    // The help page of what is in front: the mode, and in the repertorization mode its tab.
    QString paginaAjuda() const;

    // Shows a local file in a browser of the window.
    static void Navegar(TNavegador* navegador, const QString& caminho);
    // A message box owned by this window, caption "Calvindo"; the button pressed.
    QMessageBox::StandardButton CaixaMensagem(const QString& texto,
                                              QMessageBox::StandardButtons botoes = QMessageBox::Ok,
                                              QMessageBox::Icon icone = QMessageBox::NoIcon);

    // The remedy abbreviations for the prescriptions: "\n", then each abbreviation and "\n", in
    // abbreviation order, an abbreviation equal to the one before written once.
    static std::string textoListaRemedios(const BMateriaMedica& materiaMedica);

signals:
    // The window closed: the run ends.
    void fechada();
    // What every page follows.
    void repertorioMudou();
    void idiomaMudou();
    void nomenclaturaMudou();
    void sinonimosMudaram();
    void pacienteMudou();

protected:
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void criarAcoes();
    void criarMenus();
    void criarBarraFerramentas();
    void criarPaginas();
    void conectarPaginas();
    void inicializar();
    void trazerPagina(QWidget* pagina, QAction* acao);
    void verificarDadosMedico();
    // Asks before an unsaved analysis is closed; false: stay.
    bool podeFecharAnalise();

    // Command handlers.
    void ActionClienteNovoExecute();
    void ActionClienteAbrirExecute();
    void ActionClienteFecharExecute();
    // The close-patient steps; false when the doctor chose to keep the analysis on screen.
    bool fecharPaciente();
    void ActionClienteRemoverExecute();
    void ActionImprimirReciboExecute();
    void ActionImprimirReceituarioExecute();
    void ActionClienteImprimirSumarioExecute();
    // Enables or disables the two case-summary commands.
    void ativarSumario(bool ativo);
    void ActionFerramentasOpcoesExecute();
    void ActionAjudaTopicosExecute();
    void ActionAjudaUpdateExecute();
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
    QString pastaPaginas_;
    TFichaClinica* ficha_ = nullptr;
    QDialog* formSobre_ = nullptr;
    QDialog* formDicas_ = nullptr;
    TFormOpcoes* formOpcoes_ = nullptr;
    TDicaListas* dicaListas_ = nullptr;
    TFormDocumentoMedico* formReceituario_ = nullptr;
    TFormDocumentoMedico* formRecibo_ = nullptr;
    TControladorAnalisesSalvas* analisesSalvas_ = nullptr;
    TBackupFichaClinica* backup_ = nullptr;
    TFormAjuda* formAjuda_ = nullptr;
    QString pastaAtualizador_;

    bool construindo_ = true;
    bool fechando_ = false;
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
    QAction* ActionClienteSalvarSumarioPdf = nullptr;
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
    QToolBar* ToolBar5 = nullptr;
    TBarraStatus* StatusBar = nullptr;

    // The mode pages.
    QStackedWidget* PanelModos = nullptr;
    QWidget* PanelFichaClinica = nullptr;
    TPaginaRepertorizacao* paginaRepertorizacao_ = nullptr;
    TPaginaMateriaMedica* paginaMateriaMedica_ = nullptr;
    TPaginaBusca* paginaBusca_ = nullptr;
};
