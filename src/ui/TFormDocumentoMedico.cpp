/*
 * Base dialog for one-page medical documents. It is modeless and of fixed size, with buttons that
 * print the document or save it as PDF. criarCabecalho and criarRodape build the on-screen header
 * and footer labels with the doctor's data, and FormShow fills them when abrir first shows the
 * window. FormShow uses every header and footer label except the signature without a null check,
 * so both builders must have run before the first abrir. MontaTimbre writes the printed letterhead
 * into documento_ and MontaRodape appends the printed footer, and montar builds the whole document
 * again before each print or PDF.
 */
#include "ui/TFormDocumentoMedico.h"

#include <QFont>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPrinter>
#include <QToolButton>
#include <QVBoxLayout>

#include "settings/BMedico.h"
#include "ui/ConversaoQt.h"
#include "ui/TDialogos.h"
#include "ui/TImpressaoRichEdit.h"

namespace {

// A row of widgets with the given spacings between them, centred as a whole.
QHBoxLayout* linhaCentrada(std::initializer_list<std::pair<QWidget*, int>> itens) {
    // Zero margins and spacing, with a stretch on each side, centre the group as one block. For
    // example, {{A,5},{B,0}} gives stretch, A, 5 px, B, stretch.
    auto* linha = new QHBoxLayout;
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(0);
    linha->addStretch(1);
    for (const auto& [widget, espacoDepois] : itens) {
        linha->addWidget(widget);
        if (espacoDepois > 0) linha->addSpacing(espacoDepois);
    }
    linha->addStretch(1);
    return linha;
}

// The documents are one sheet each: their blank lines keep the footer at the bottom of the page, and
// they are made lower where the text would otherwise push the footer onto a second sheet.
constexpr auto kAjuste = TImpressaoRichEdit::Ajuste::LinhasVaziasNaPagina;

}  // namespace

TFormDocumentoMedico::TFormDocumentoMedico(const BMedico& medico, const QString& nomeObjeto, const QString& titulo,
                                           int largura, int altura, const QString& dicaImprimir, QWidget* pai)
    : QDialog(pai), medico_(medico) {
    setObjectName(nomeObjeto);
    setWindowTitle(titulo);
    // The window is modeless, so the doctor can keep working in other windows while it is open.
    setModal(false);
    setFixedSize(largura, altura);

    SpeedButtonImprimir = new QToolButton(this);
    SpeedButtonImprimir->setObjectName(QStringLiteral("SpeedButtonImprimir"));
    SpeedButtonImprimir->setText(QStringLiteral("Imprimir"));
    SpeedButtonImprimir->setIcon(QIcon(QStringLiteral(":/imagens/imprimir.svg")));
    SpeedButtonImprimir->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SpeedButtonImprimir->setToolTip(dicaImprimir);
    SpeedButtonImprimir->setAutoRaise(true);
    connect(SpeedButtonImprimir, &QToolButton::clicked, this,
            [this] { TDialogos::protegido([this] { SpeedButtonImprimirClick(); }); });

    SpeedButtonSalvarPdf = new QToolButton(this);
    SpeedButtonSalvarPdf->setObjectName(QStringLiteral("SpeedButtonSalvarPdf"));
    SpeedButtonSalvarPdf->setText(QStringLiteral("Salvar PDF..."));
    SpeedButtonSalvarPdf->setToolTip(QStringLiteral("Salvar em um arquivo PDF"));
    SpeedButtonSalvarPdf->setAutoRaise(true);
    connect(SpeedButtonSalvarPdf, &QToolButton::clicked, this,
            [this] { TDialogos::protegido([this] { SpeedButtonSalvarPdfClick(); }); });

    // Only the patient-name label is made here. The other labels are made by criarCabecalho and
    // criarRodape, which is why they are not ready until those run.
    LabelNomePaciente = novoRotulo("LabelNomePaciente");
}

TFormDocumentoMedico::~TFormDocumentoMedico() = default;

// Only the function is stored. The name is read each time FormShow runs, so it follows the patient
// at that moment.
void TFormDocumentoMedico::definirNomePaciente(FonteNomePaciente fonte) { fonteNomePaciente_ = std::move(fonte); }

QString TFormDocumentoMedico::nomePaciente() const {
    // When no source was set, the name is an empty text.
    return fonteNomePaciente_ ? deCp1252(fonteNomePaciente_()) : QString();
}

// The fields are cleared and filled only when the window is hidden. If it is already open, its
// contents and any edits stay, and the window is just raised and activated.
void TFormDocumentoMedico::abrir() {
    if (!isVisible()) {
        limparCampos();
        FormShow();
        show();
    }
    raise();
    activateWindow();
}

void TFormDocumentoMedico::FormShow() {
    const BMedico& m = medico_;
    LabelNomeMedico->setText(deCp1252(m.getNome()));
    LabelEspecialidade->setText(deCp1252(m.getEspecialidade()));
    LabelCPF->setText(deCp1252(m.getDocumento()) + QStringLiteral(":"));
    LabelNumeroCPF->setText(deCp1252(m.getCpf()));
    // When the council is empty, the label is left blank instead of showing a lone colon.
    LabelCRM->setText(m.getConselho().empty() ? QString() : deCp1252(m.getConselho()) + QStringLiteral(":"));
    LabelNumeroCRM->setText(deCp1252(m.getCrm()));
    // Only this label is checked for null, because criarRodape makes it only when a signature is
    // asked for.
    if (LabelAssinatura != nullptr) LabelAssinatura->setText(deCp1252(m.getNome()));
    LabelEndereco->setText(deCp1252(m.getEndereco()));
    LabelTelefones->setText(deCp1252(m.getTelefones()));
    LabelEmail->setText(deCp1252(m.getEmail()));
    LabelNomePaciente->setText(nomePaciente());
}

QPrinter& TFormDocumentoMedico::impressora() {
    // The printer is created at first use and kept. Every print from this form then receives the
    // same QPrinter object.
    if (!impressora_) impressora_ = TImpressaoRichEdit::novaImpressora();
    return *impressora_;
}

void TFormDocumentoMedico::SpeedButtonImprimirClick() {
    // The document is rebuilt from the current fields before each output, so a print or PDF never
    // shows stale contents.
    montar();
    TImpressaoRichEdit::ImprimirRichEdit(documento_.documento(), impressora(), this, kAjuste);
}

void TFormDocumentoMedico::SpeedButtonSalvarPdfClick() {
    montar();
    TImpressaoRichEdit::salvarPdfComDialogo(documento_.documento(), this, nomeArquivo(), kAjuste);
}

// Unlike the button, this saves without asking for a path, and it returns whether saving
// succeeded.
bool TFormDocumentoMedico::salvarPdf(const QString& caminho) {
    montar();
    return TImpressaoRichEdit::salvarPdf(documento_.documento(), caminho, kAjuste);
}

// The document belongs to the patient it was opened for, so a change of patient closes the window.
void TFormDocumentoMedico::pacienteMudou() { close(); }

// Starts a new document: it clears documento_, centres the text, and writes the name, the
// specialty and the ID line in text styles 0, 1 and 2. Seven blank lines then separate the
// letterhead from the body.
void TFormDocumentoMedico::MontaTimbre() {
    TDocumentoImpressao& d = documento_;
    const BMedico& m = medico_;
    d.limpar();
    d.centralizar();
    d.AplicarEstiloTexto(0);
    d.inserir(deCp1252(m.getNome()));
    d.AdicionarLinhasVazias(1);
    d.AplicarEstiloTexto(1);
    d.inserir(deCp1252(m.getEspecialidade()));
    // The leading newline puts the ID line below the specialty. With documento "CPF", cpf "1" and
    // an empty council, the line is "\nCPF - 1". A council adds five spaces and then "council -
    // CRM".
    QString linhaDocumento = QStringLiteral("\n") + deCp1252(m.getDocumento()) + QStringLiteral(" - ") + deCp1252(m.getCpf());
    if (!m.getConselho().empty())
        linhaDocumento += QStringLiteral("     ") + deCp1252(m.getConselho()) + QStringLiteral(" - ") + deCp1252(m.getCrm());
    d.AplicarEstiloTexto(2);
    d.inserir(linhaDocumento);
    d.AdicionarLinhasVazias(7);
}

// Does not clear the document but appends to it, so it has to come after the body. It writes four
// lines in style 7, each followed by one blank line.
void TFormDocumentoMedico::MontaRodape() {
    TDocumentoImpressao& d = documento_;
    const BMedico& m = medico_;
    d.centralizar();
    d.AplicarEstiloTexto(7);
    for (const std::string* texto : {&m.getNome(), &m.getEndereco(), &m.getTelefones(), &m.getEmail()}) {
        d.inserir(deCp1252(*texto));
        d.AdicionarLinhasVazias(1);
    }
}

QLabel* TFormDocumentoMedico::novoRotulo(const char* nomeObjeto, const QString& texto, bool negrito) {
    auto* rotulo = new QLabel(texto, this);
    rotulo->setObjectName(QLatin1String(nomeObjeto));
    // Plain text keeps a value taken from the doctor's settings from ever being read as rich-text
    // markup.
    rotulo->setTextFormat(Qt::PlainText);
    if (negrito) {
        QFont fonte = rotulo->font();
        fonte.setBold(true);
        rotulo->setFont(fonte);
    }
    return rotulo;
}

QWidget* TFormDocumentoMedico::criarCabecalho() {
    auto* cabecalho = new QWidget(this);
    cabecalho->setObjectName(QStringLiteral("PanelCabecalho"));
    LabelNomeMedico = novoRotulo("LabelNomeMedico", {}, true);
    QFont fonteNome = LabelNomeMedico->font();
    // The name is shown 1.4 times larger than the base font. For example, 9 pt becomes 12.6 pt.
    fonteNome.setPointSizeF(fonteNome.pointSizeF() * 1.4);
    LabelNomeMedico->setFont(fonteNome);
    LabelNomeMedico->setAlignment(Qt::AlignHCenter);
    LabelEspecialidade = novoRotulo("LabelEspecialidade", {}, true);
    LabelEspecialidade->setAlignment(Qt::AlignHCenter);
    LabelCPF = novoRotulo("LabelCPF");
    LabelNumeroCPF = novoRotulo("LabelNumeroCPF");
    LabelCRM = novoRotulo("LabelCRM");
    LabelNumeroCRM = novoRotulo("LabelNumeroCRM");
    auto* layout = new QVBoxLayout(cabecalho);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(LabelNomeMedico);
    layout->addWidget(LabelEspecialidade);
    layout->addLayout(linhaCentrada({{LabelCPF, 5}, {LabelNumeroCPF, 10}, {LabelCRM, 5}, {LabelNumeroCRM, 0}}));
    return cabecalho;
}

// The signature label exists only when assinatura is true. FormShow checks for it before filling
// it in.
QWidget* TFormDocumentoMedico::criarRodape(bool assinatura) {
    auto* rodape = new QWidget(this);
    rodape->setObjectName(QStringLiteral("PanelRodape"));
    auto* layout = new QVBoxLayout(rodape);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (assinatura) {
        LabelAssinatura = novoRotulo("LabelAssinatura");
        LabelAssinatura->setAlignment(Qt::AlignHCenter);
        layout->addWidget(LabelAssinatura);
    }
    LabelEndereco = novoRotulo("LabelEndereco");
    LabelTelefones = novoRotulo("LabelTelefones");
    LabelEmail = novoRotulo("LabelEmail");
    layout->addLayout(linhaCentrada({{novoRotulo("LabelConsultorio", QStringLiteral("Consultório:")), 5}, {LabelEndereco, 0}}));
    layout->addLayout(linhaCentrada({{novoRotulo("LabelFones", QStringLiteral("Fones:")), 5},
                                     {LabelTelefones, 10},
                                     {novoRotulo("LabelEMail", QStringLiteral("E-Mail:")), 5},
                                     {LabelEmail, 0}}));
    return rodape;
}
