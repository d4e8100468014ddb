#pragma once
// "Abrir análise": the saved analyses of a patient in the active repertory. The hidden patient combo
// `ComboBoxClientes` holds "Estudo de caso" (patient 0) and every patient as "name [id]", by name;
// choosing one (done when the dialog is shown, for the patient asked) imports that patient's old
// analysis files and lists the saved analyses by title in `ListViewRepertorizacoes`. Clicking one
// lists the full texts of its symptoms in `ListBoxSintomas` and enables "Abrir". On the list,
// "Renomear" (F2) renames the selected analysis and "Excluir" (Del) removes it after a Yes/No
// question; both are in its context menu and act only while an analysis is selected.

#include <QDialog>

class BGerenciadorAnalises;
class BRepertorio;
class BRepertorizacao;
class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class TDataModuleClientes;
class TFormRenomearRepertorizacao;

class TFormAbrirAnalise : public QDialog {
    Q_OBJECT
public:
    TFormAbrirAnalise(BGerenciadorAnalises& gerenciador, TDataModuleClientes& dados, QWidget* pai = nullptr);

    // Shows the dialog for the patient (0 for a case study) and the repertory; the analysis chosen
    // with "Abrir" (owned by the manager, valid until its next listing), or null.
    BRepertorizacao* executar(int idCliente, BRepertorio& repertorio);

    // What showing does: empties the lists, fills the patient combo and chooses the patient.
    void carregar(int idCliente, BRepertorio& repertorio);
    // The patient of the combo's current entry (0 for "Estudo de caso"), -1 when none is chosen.
    int clienteSelecionado() const;
    // The analysis of the selected list item, or null.
    BRepertorizacao* analiseSelecionada() const;

    // "Renomear" and "Excluir" on the selected analysis (nothing when none is selected).
    void renomearSelecionada();
    void excluirSelecionada();

    TFormRenomearRepertorizacao& formRenomear() const { return *formRenomear_; }

    QComboBox* ComboBoxClientes;
    QLabel* LabelRepertorizacoes;
    QListWidget* ListViewRepertorizacoes;
    QLabel* LabelSintomas;
    QListWidget* ListBoxSintomas;
    QAction* ActionRenomear;
    QAction* ActionExcluir;
    QPushButton* ButtonAbrir;
    QPushButton* ButtonCancelar;

private:
    // Chooses the patient of the combo's current entry: lists its analyses.
    void ComboBoxClientesChange();
    // The selection of the analysis list changed.
    void ListViewRepertorizacoesChange();

    BGerenciadorAnalises& gerenciador_;
    TDataModuleClientes& dados_;
    BRepertorio* repertorio_ = nullptr;
    TFormRenomearRepertorizacao* formRenomear_;
};
