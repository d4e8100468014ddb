#pragma once
// "Novo paciente": the name, the birth date (masked dd/mm/yyyy) and the sex ("F" or "M") of a new
// patient. "Inserir" closes the dialog with OK only when the three are given, the name fits its
// column and the date is a calendar day before today; a patient with the same name and birth date
// as an existing one is inserted only when the doctor says so. The window's close box is refused
// until one of the two buttons has granted the permission to close; Esc acts as "Cancelar".

#include <functional>

#include <QDate>
#include <QDialog>
#include <QString>

class QCloseEvent;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TFormNovoCliente : public QDialog {
    Q_OBJECT
public:
    // Whether a patient with this name and this birth date exists already.
    using VerificacaoRepetido = std::function<bool(const QString& nome, const QDate& nascimento)>;

    explicit TFormNovoCliente(QWidget* pai = nullptr);

    // Name empty, date empty, no sex chosen, age label empty.
    void limpar();
    void definirTamanhoMaximoNome(int tamanho) { tamanhoMaximoNome_ = tamanho; }
    void definirVerificacaoRepetido(VerificacaoRepetido verificacao) { repetido_ = std::move(verificacao); }
    void definirRelogio(std::function<QDate()> hoje) { hoje_ = std::move(hoje); }

    QString nome() const;
    QString textoData() const;
    QDate dataNascimento() const;
    // "F", "M", or empty.
    QString sexo() const;

    void ButtonInserirClick();
    void ButtonCancelarClick();
    void MaskEditDNChange();
    bool permissaoFechar() const { return podeFechar_; }

    QLabel* LabelNome;
    QLineEdit* EditNome;
    QLabel* LabelDataNascimento;
    QLineEdit* MaskEditDN;
    QLabel* LabelSexo;
    QComboBox* ComboBoxSexo;
    QLabel* LabelIdade;
    QPushButton* ButtonCancelar;
    QPushButton* ButtonInserir;

public slots:
    void reject() override;

protected:
    // FormCloseQuery: the close box closes only with the permission granted.
    void closeEvent(QCloseEvent* evento) override;

private:
    bool podeFechar_ = false;
    int tamanhoMaximoNome_ = 0;
    VerificacaoRepetido repetido_;
    std::function<QDate()> hoje_;
};
