/*
 * Collects a new patient's name, birth date and sex and decides when the dialog may end.
 * MaskEditDNChange recomputes the age into a hidden label on every edit of the date, and
 * ButtonInserirClick reads an empty label as an unusable date. podeFechar_ is the gate that
 * closeEvent checks: ButtonInserirClick clears it and sets it again only just before accept, and
 * ButtonCancelarClick sets it before rejecting. The clock, the name limit and the duplicate check
 * come from the owner through the definir methods.
 */
#include "ui/TFormNovoCliente.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/Mensagens.h"
#include "records/BDataFicha.h"
#include "ui/ConversaoQt.h"
#include "ui/TDialogos.h"

// The clock defaults to the system date; definirRelogio replaces it.
TFormNovoCliente::TFormNovoCliente(QWidget* pai) : QDialog(pai), hoje_([] { return QDate::currentDate(); }) {
    setObjectName(QStringLiteral("FormNovoCliente"));
    setWindowTitle(QStringLiteral("Novo paciente"));

    LabelNome = new QLabel(QStringLiteral("Nome"), this);
    LabelNome->setObjectName(QStringLiteral("LabelNome"));
    EditNome = new QLineEdit(this);
    EditNome->setObjectName(QStringLiteral("EditNome"));
    LabelNome->setBuddy(EditNome);
    LabelDataNascimento = new QLabel(QStringLiteral("Nascimento"), this);
    LabelDataNascimento->setObjectName(QStringLiteral("LabelDataNascimento"));
    MaskEditDN = new QLineEdit(this);
    MaskEditDN->setObjectName(QStringLiteral("MaskEditDN"));
    // Eight required digits, with '_' shown for unfilled positions; the slashes are fixed.
    MaskEditDN->setInputMask(QStringLiteral("00/00/0000;_"));
    MaskEditDN->setMaxLength(10);
    LabelDataNascimento->setBuddy(MaskEditDN);
    LabelSexo = new QLabel(QStringLiteral("Sexo"), this);
    LabelSexo->setObjectName(QStringLiteral("LabelSexo"));
    ComboBoxSexo = new QComboBox(this);
    ComboBoxSexo->setObjectName(QStringLiteral("ComboBoxSexo"));
    ComboBoxSexo->addItems({QStringLiteral("F"), QStringLiteral("M")});
    LabelSexo->setBuddy(ComboBoxSexo);
    LabelIdade = new QLabel(this);
    LabelIdade->setObjectName(QStringLiteral("LabelIdade"));
    // Never shown: its text only records whether the typed date gave an age.
    LabelIdade->hide();

    ButtonCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    ButtonCancelar->setObjectName(QStringLiteral("ButtonCancelar"));
    ButtonCancelar->setAutoDefault(false);
    ButtonInserir = new QPushButton(QStringLiteral("Inserir"), this);
    ButtonInserir->setObjectName(QStringLiteral("ButtonInserir"));
    ButtonInserir->setDefault(true);

    auto* campos = new QGridLayout;
    campos->addWidget(LabelNome, 0, 0, 1, 2);
    campos->addWidget(EditNome, 1, 0, 1, 2);
    campos->addWidget(LabelDataNascimento, 2, 0);
    campos->addWidget(LabelSexo, 2, 1);
    campos->addWidget(MaskEditDN, 3, 0);
    campos->addWidget(ComboBoxSexo, 3, 1);
    campos->setColumnStretch(0, 1);
    campos->setColumnStretch(1, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(ButtonCancelar);
    botoes->addWidget(ButtonInserir);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addStretch(1);
    layout->addLayout(botoes);
    // A fixed size of at least 352 by 171, larger only when the layout needs more.
    setFixedSize(std::max(352, sizeHint().width()), std::max(171, sizeHint().height()));

    connect(MaskEditDN, &QLineEdit::textChanged, this, [this] { TDialogos::protegido([this] { MaskEditDNChange(); }); });
    connect(ButtonInserir, &QPushButton::clicked, this, [this] { TDialogos::protegido([this] { ButtonInserirClick(); }); });
    connect(ButtonCancelar, &QPushButton::clicked, this, [this] { ButtonCancelarClick(); });
}

void TFormNovoCliente::limpar() {
    EditNome->clear();
    MaskEditDN->clear();
    // Index -1 leaves no sex chosen, so sexo() is empty and Inserir refuses until the doctor picks
    // one.
    ComboBoxSexo->setCurrentIndex(-1);
    LabelIdade->clear();
    EditNome->setFocus();
}

QString TFormNovoCliente::nome() const { return EditNome->text().trimmed(); }

QString TFormNovoCliente::textoData() const { return MaskEditDN->text(); }

QDate TFormNovoCliente::dataNascimento() const { return BDataFicha::ler(MaskEditDN->text()); }

QString TFormNovoCliente::sexo() const { return ComboBoxSexo->currentText(); }

void TFormNovoCliente::MaskEditDNChange() {
    LabelIdade->clear();
    // A result below 0 from BDataFicha::anos leaves the label empty, and Inserir then refuses with
    // kDataInvalida.
    const int anos = BDataFicha::anos(dataNascimento(), hoje_());
    if (anos >= 0) LabelIdade->setText(QString::number(anos));
}

void TFormNovoCliente::ButtonInserirClick() {
    // Cleared first so that every early return below keeps the close box refused.
    podeFechar_ = false;
    if (nome().isEmpty() || textoData().isEmpty() || sexo().isEmpty()) {
        TDialogos::mostrarMensagem(textoUi(msg::kDadosPacienteIncompletos));
        return;
    }
    if (LabelIdade->text().isEmpty()) {
        TDialogos::mostrarMensagem(textoUi(msg::kDataInvalida));
        return;
    }
    // A name longer than its column is refused here, whole, before anything is written.
    if (tamanhoMaximoNome_ > 0 && nome().size() > tamanhoMaximoNome_) {
        // A limit of 0, the default, skips this check; with a limit of 60, a trimmed name of 61
        // characters is refused.
        TDialogos::mostrarMensagem(deCp1252(mensagem(msg::kValorLongoDemais, std::string("Nome"), tamanhoMaximoNome_)));
        return;
    }
    // The duplicate check runs only when one was supplied; when it reports a match, any answer
    // other than Yes leaves the dialog open.
    if (repetido_ && repetido_(nome(), dataNascimento()) &&
        TDialogos::mensagem(this,
                            deCp1252(mensagem(msg::kPacienteRepetido, paraCp1252(nome()),
                                              paraCp1252(BDataFicha::texto(dataNascimento())))),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::Question) != QMessageBox::Yes)
        return;
    podeFechar_ = true;
    accept();
}

void TFormNovoCliente::ButtonCancelarClick() {
    podeFechar_ = true;
    // QDialog::reject is called directly because this class's reject is overridden to come here,
    // and calling it would recurse.
    QDialog::reject();
}

void TFormNovoCliente::reject() {
    // Esc: the same as "Cancelar".
    ButtonCancelarClick();
}

void TFormNovoCliente::closeEvent(QCloseEvent* evento) {
    // Without the permission the close event is ignored and the dialog stays open.
    if (!podeFechar_) {
        evento->ignore();
        return;
    }
    QDialog::closeEvent(evento);
}
