#pragma once
// "Abrir paciente": every patient by name, with the first telephone and the hidden identifier.
// Typing a name completes it from the first patient whose name begins with the typed text,
// ignoring case and accents ("jose" finds "José"), selecting the completed remainder so that
// further typing replaces it; after Backspace or Delete the text changes without completion.
// "OK" (Enter) is enabled while a patient is selected; a double click on the list acts as "OK".

#include <vector>

#include <QDialog>

#include "records/RegistrosFichaClinica.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class TFormAbrirCliente : public QDialog {
    Q_OBJECT
public:
    explicit TFormAbrirCliente(QWidget* pai = nullptr);

    // FormShow: the list of patients (name order), nothing selected, the name field empty, "OK" disabled.
    void carregar(const std::vector<BItemCliente>& clientes);
    // The chosen patient: the hidden "ID" of the selected row; 0 when none is selected.
    int idEscolhido() const;

    void EditNomeChange(const QString& texto);
    void ListViewAbrirClientesSelectItem();
    void ListViewAbrirClientesDblClick();

    QLabel* LabelDigite;
    QLineEdit* EditNome;
    QTreeWidget* ListViewAbrirClientes;
    QPushButton* ButtonOK;
    QPushButton* ButtonCancelar;

protected:
    // EditNomeKeyDown: remembers whether the last key pressed in the name field was Backspace or Delete.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool ultimaTeclaApagou_ = false;
    bool completando_ = false;
};
