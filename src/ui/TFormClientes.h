#pragma once
// The clinical record ("ficha clínica") of the open patient: the section tree on the left, the
// top strip with the patient's name and first consultation, and the section pages, each built
// from its declaration (TSecoesFicha) when first shown, its fields bound to the columns of the
// clinical-record tables. Edits reach the tables as they are typed and are posted when the doctor
// leaves the field; everything pending is posted before the form moves to another patient,
// another follow-up or another prescription, and when it closes.
//
// The form also holds the patient dialogs (new, open, remove), the age and birth-date logic,
// the symptoms as reported (the context menu's "Enviar sintoma conforme relato" and the send
// buttons), the first return, the follow-ups and the prescriptions. It is the TFichaClinica the
// main window docks into its clinical-record mode.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QDate>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "ui/TFichaClinica.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPrinter;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class BTabela;
class TAvisosFichaClinica;
class TDataModuleClientes;
class TDocumentoImpressao;
class TFormAbrirCliente;
class TFormNovoCliente;
class TFormRemoverCliente;
class TPaginaSecao;
class TVinculoCampos;

class TFormClientes : public QWidget, public TFichaClinica {
    Q_OBJECT
public:
    explicit TFormClientes(TDataModuleClientes& dados, QWidget* pai = nullptr);
    ~TFormClientes() override;

    // TFichaClinica
    QWidget* formulario() override { return this; }
    std::string NomePaciente() const override;
    bool NovoPaciente() override;
    bool AbreFicha() override;
    void FechaFicha() override;
    bool RemoverPaciente() override;
    void CarregaListaRemedios(const std::string& abreviaturas) override;
    void SelecionaRemedios() override;
    void ImprimirSumario() override;
    void SalvarSumarioPdf() override;
    // The prescription and receipt windows are the main window's: these do nothing here.
    void MostrarReceituario() override;
    void MostrarRecibo() override;
    void FecharFormulario() override;
    std::string TextoSintomasConformeRelato() const override;
    TAvisosFichaClinica* avisos() override { return avisos_; }

    TDataModuleClientes& dados() const { return dados_; }
    bool pacienteAberto() const;
    // Closes the open patient and opens this one; false (with a message) when it does not exist.
    bool abrirPaciente(int id);
    // A new patient, empty but for today's first consultation, open on "Identificação".
    void NovaFicha();
    // Removes the open patient and closes the record.
    void RemoveFicha();
    // Refreshes the patient-dependent parts: the first prescription, the first return, the
    // follow-up and prescription choosers (each on its last item); with reiniciarArvore, node 0.
    void AtualizaFicha(bool reiniciarArvore);
    // Writes every pending edit of the form; false when one was refused (and shown).
    bool gravarPendentes();

    // The section tree: selects a node (the grouping nodes 7, 13 and 28 pass on to the next).
    void selecionarNo(int no);
    int noAtual() const;
    // The page of a node, built when first asked for; nullptr for a node without a declared page.
    TPaginaSecao* pagina(int no);
    // The page of a node if it was built already.
    TPaginaSecao* paginaConstruida(int no) const;
    // The page in front.
    QWidget* paginaVisivel() const;

    // Symptoms as reported.
    QString SintomaPendente;
    void ActionEnviarSintomaConformeRelatoExecute();
    // A send button of a field: its selected text is sent, or "Nenhum texto selecionado." shown.
    void enviarSintomaDoCampo(QWidget* campo);
    // The context menu of a text field about to open: its selected text becomes the pending symptom.
    void DBEditContextPopup(QWidget* campo);

    void ButtonInserirPrimeiroRetornoClick();
    void ButtonInserirRetornoClick();
    void ButtonInserirPrescricaoClick();
    void ComboBoxRetornosSubsequentesChange();
    void ComboBoxPrescricoesChange();
    // The birth date typed in MaskEditDN: the age, and the date stored when it is before today.
    void MaskEditDNChange();
    // DN as loaded: shown in MaskEditDN with "/" between its parts (and stored so when it changed).
    void DBEditDNChange();
    // The age shown on "Identificação".
    QString textoIdade() const;
    const QStringList& listaRemedios() const { return remedios_; }

    TFormNovoCliente* FormNovoCliente;
    TFormAbrirCliente* FormAbrirCliente;
    TFormRemoverCliente* FormRemoverCliente;

    QTreeWidget* TreeViewDadosCliente;
    QWidget* PanelDireita;
    QWidget* PanelTopo;
    QLineEdit* DBEditNomeTopo;
    QLineEdit* DBEditDataPrimeiraConsulta;
    QStackedWidget* PanelPaginas;
    QMenu* PopupMenuCampos;
    QAction* ActionRecortar;
    QAction* ActionCopiar;
    QAction* ActionColar;
    QAction* ActionEnviarSintomaConformeRelato;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Posts the pending edits and composes the case summary; false when no patient is open or an
    // edit was refused (and shown).
    bool montarSumario();
    void criarArvore();
    void criarMenuCampos();
    void TreeViewDadosClienteChange(QTreeWidgetItem* item);
    void mostrarPagina(int no);
    void prepararPagina(int no, TPaginaSecao& pagina);
    void prepararIdentificacao(TPaginaSecao& pagina);
    void prepararProgramaTerapeutico(TPaginaSecao& pagina);
    void prepararPrimeiroRetorno(TPaginaSecao& pagina);
    void prepararRetornos(TPaginaSecao& pagina);
    void prepararPrescricoes(TPaginaSecao& pagina);
    void aplicarRemedios(int no);
    void atualizarPrimeiraPrescricao();
    void atualizarPrimeiroRetorno();
    void preencherEscolhaRetornos();
    void preencherEscolhaPrescricoes();
    void atualizarLegenda();
    void atualizarIdade(bool gravarData);
    void fecharSemAvisar();
    void depoisDeAbrir();
    BTabela& tabela(const char* componente) const;
    // A widget of a page by objectName; nullptr while the page is not built.
    QWidget* widgetPagina(int no, const char* nome) const;
    template <typename T>
    T* widgetDaPagina(int no, const char* nome) const {
        return qobject_cast<T*>(widgetPagina(no, nome));
    }

    TDataModuleClientes& dados_;
    TAvisosFichaClinica* avisos_;
    TVinculoCampos* vinculoTopo_ = nullptr;
    std::vector<QTreeWidgetItem*> itensArvore_;
    std::vector<TPaginaSecao*> paginas_;
    QWidget* campoMenu_ = nullptr;
    QStringList remedios_;
    std::vector<QDate> retornos_;
    std::vector<int> prescricoes_;
    bool dnEditado_ = false;
    bool sincronizandoDN_ = false;
    // The case summary as composed last, and the form's own printer (kept between prints).
    std::unique_ptr<TDocumentoImpressao> RichEditImprimirResumo;
    std::unique_ptr<QPrinter> impressora_;
};
