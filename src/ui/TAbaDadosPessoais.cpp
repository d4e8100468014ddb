/*
 * Builds the options tab from the doctor's record: the name, document and council number as labels
 * the user can select but not edit, and four line edits for the letterhead texts. carregar copies
 * the record into the widgets, converting from Windows-1252, and gives the two captions the
 * installation's names; validar checks that each edit survives the conversion back; gravar writes
 * only the four edits, never the identity. Captions fall back to "CPF" and "CRM" when the record
 * has no name for them.
 */
#include "ui/TAbaDadosPessoais.h"

#include <utility>

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "model/Mensagens.h"
#include "settings/BMedico.h"
#include "ui/ConversaoQt.h"
#include "ui/TDialogos.h"

namespace {

QLineEdit* novaEdicao(QWidget* pai, const char* nome) {
    auto* edicao = new QLineEdit(pai);
    edicao->setObjectName(QLatin1String(nome));
    return edicao;
}

QLabel* novoRotulo(QWidget* pai, const char* nome, const QString& texto = {}) {
    auto* rotulo = new QLabel(texto, pai);
    rotulo->setObjectName(QLatin1String(nome));
    return rotulo;
}

// The caption the installation gives, else the one of the form.
QString legenda(const std::string& texto, const char* padrao) {
    // Empty text gives the form's default, e.g. an empty council name shows "CRM".
    return texto.empty() ? QLatin1String(padrao) : deCp1252(texto);
}

}  // namespace

TAbaDadosPessoais::TAbaDadosPessoais(BMedico& medico, QWidget* pai) : TAbaDialogo(pai), medico_(medico) {
    setObjectName(QStringLiteral("TabSheetDadosPessoais"));
    LabelNomeMedico = novoRotulo(this, "LabelNomeMedico");
    QFont negrito = LabelNomeMedico->font();
    negrito.setBold(true);
    LabelNomeMedico->setFont(negrito);
    // These defaults show until carregar sets the installation's names.
    LabelDocumentoMedico = novoRotulo(this, "LabelDocumentoMedico", QStringLiteral("CPF"));
    LabelCPFMedico = novoRotulo(this, "LabelCPFMedico");
    LabelConselhoMedico = novoRotulo(this, "LabelConselhoMedico", QStringLiteral("CRM"));
    LabelCRMMedico = novoRotulo(this, "LabelCRMMedico");
    EditConsultorio = novaEdicao(this, "EditConsultorio");
    EditEspecialidade = novaEdicao(this, "EditEspecialidade");
    EditTelefones = novaEdicao(this, "EditTelefones");
    EditEmail = novaEdicao(this, "EditEmail");
    for (QLabel* identidade : {LabelNomeMedico, LabelCPFMedico, LabelCRMMedico})
        identidade->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* layout = new QFormLayout(this);
    layout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    layout->addRow(novoRotulo(this, "LabelNome", QStringLiteral("Nome")), LabelNomeMedico);
    layout->addRow(LabelDocumentoMedico, LabelCPFMedico);
    layout->addRow(LabelConselhoMedico, LabelCRMMedico);
    // An 8-pixel gap separates the identity rows from the editable ones.
    layout->addItem(new QSpacerItem(0, 8));
    layout->addRow(QStringLiteral("Consultório"), EditConsultorio);
    layout->addRow(QStringLiteral("Especialidade"), EditEspecialidade);
    layout->addRow(QStringLiteral("Telefone"), EditTelefones);
    layout->addRow(QStringLiteral("E-mail"), EditEmail);
}

void TAbaDadosPessoais::carregar() {
    LabelNomeMedico->setText(deCp1252(medico_.getNome()));
    LabelDocumentoMedico->setText(legenda(medico_.getDocumento(), "CPF"));
    LabelCPFMedico->setText(deCp1252(medico_.getCpf()));
    LabelConselhoMedico->setText(legenda(medico_.getConselho(), "CRM"));
    LabelCRMMedico->setText(deCp1252(medico_.getCrm()));
    EditConsultorio->setText(deCp1252(medico_.getEndereco()));
    EditEspecialidade->setText(deCp1252(medico_.getEspecialidade()));
    EditTelefones->setText(deCp1252(medico_.getTelefones()));
    EditEmail->setText(deCp1252(medico_.getEmail()));
}

bool TAbaDadosPessoais::validar() {
    // The fields are checked in form order, so the message names and focuses the first bad one
    // only.
    const std::pair<QLineEdit*, const char*> campos[] = {
        {EditConsultorio, "Consultório"}, {EditEspecialidade, "Especialidade"}, {EditTelefones, "Telefone"},
        {EditEmail, "E-mail"}};
    for (const auto& [edicao, nome] : campos) {
        // Text that comes back the same after converting to Windows-1252 and back holds only
        // characters the record can store; any lost or changed character makes the texts differ.
        if (deCp1252(paraCp1252(edicao->text())) == edicao->text()) continue;
        TDialogos::mostrarMensagem(
            deCp1252(mensagem(msg::kCampoCaractereInvalido, paraCp1252(QString::fromUtf8(nome)))));
        edicao->setFocus();
        return false;
    }
    return true;
}

void TAbaDadosPessoais::gravar() {
    // Only the four edited texts are written; the identity fields stay as the installation gave
    // them.
    medico_.setEndereco(paraCp1252(EditConsultorio->text()));
    medico_.setEspecialidade(paraCp1252(EditEspecialidade->text()));
    medico_.setTelefones(paraCp1252(EditTelefones->text()));
    medico_.setEmail(paraCp1252(EditEmail->text()));
}
