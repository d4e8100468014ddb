#pragma once
// "Editar sinônimos": the doctor's own synonyms of one symptom, beside the repertory's. The combo
// offers every synonym of the repertory; "Adicionar" appends its text to the doctor's list
// (refused when the list already holds it ignoring case), Delete removes the selected one. On OK
// the caller stores sinonimosUsuario() for the symptom.

#include <string>
#include <vector>

#include <QDialog>

class BInterfaceSintomas;
class BListBox;
class BRepertorio;
class BSintoma;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

class TFormCriarSinonimo : public QDialog {
    Q_OBJECT
public:
    // The longest synonym accepted, in characters.
    static constexpr int kTamanhoMaximoSinonimo = 999;

    explicit TFormCriarSinonimo(QWidget* pai = nullptr);

    // Fills the dialog for the symptom of the repertory, in the repertory's language: the combo
    // (its text cleared) with every synonym of the repertory, capitalised; the label with the
    // symptom's text; the repertory's synonyms of the symptom, each with its expression ID; the
    // doctor's synonyms of the symptom.
    void carregar(const BRepertorio& repertorio, const BSintoma& sintoma);
    // The same for the active repertory of the interface.
    void carregar(const BInterfaceSintomas& interface, const BSintoma& sintoma);

    // "Adicionar": the combo's text trimmed of blanks and tabs is appended to the doctor's list,
    // unless it is empty or the list holds it already ignoring case. A text longer than
    // kTamanhoMaximoSinonimo or with characters Windows-1252 lacks is refused with a message.
    void Adicionar();
    // Removes the selected item of the doctor's list, if any.
    void removerSelecionado();

    // The doctor's list, in order, as Windows-1252 texts.
    std::vector<std::string> sinonimosUsuario() const;
    BListBox& sinonimosOriginais() const { return *sinonimosOriginais_; }

    QLabel* LabelSintoma;
    QGroupBox* GroupBoxSinonimosUsuario;
    QListWidget* ListBoxSinonimosUsuario;
    QComboBox* ComboBoxSinonimos;
    QPushButton* ButtonAdicionar;
    QGroupBox* GroupBoxSinonimosOriginais;
    QListWidget* ListBoxSinonimosOriginais;
    QPushButton* ButtonOK;
    QPushButton* ButtonCancelar;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    BListBox* sinonimosOriginais_;
};
