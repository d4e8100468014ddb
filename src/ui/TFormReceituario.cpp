/*
 * Builds the prescription window on TFormDocumentoMedico. The base supplies the header, the
 * patient label, the print and PDF buttons and the footer, and this class adds three rows of
 * remedy, right-hand text and instruction, plus the external-use memo. MontaReceituario writes the
 * letterhead, these fields and the footer into the document the base is composing. It counts the
 * lines the instructions and the memo take to size the blank space between the blocks.
 * limparCampos empties every field.
 */
#include "ui/TFormReceituario.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/TMemoLimitado.h"

namespace {

// Creates a line edit with its object name and a character limit, so the field refuses text past
// maximo characters.
QLineEdit* novoCampo(QWidget* pai, const QString& nome, int maximo) {
    auto* campo = new QLineEdit(pai);
    campo->setObjectName(nome);
    campo->setMaxLength(maximo);
    return campo;
}

}  // namespace

TFormReceituario::TFormReceituario(const BMedico& medico, QWidget* pai)
    : TFormDocumentoMedico(medico, QStringLiteral("FormReceituario"), QStringLiteral("Receituário"), kLargura, kAltura,
                           QStringLiteral("Imprimir receituário"), pai) {
    QWidget* cabecalho = criarCabecalho();

    auto* linhaPaciente = new QHBoxLayout;
    linhaPaciente->setSpacing(5);
    linhaPaciente->addWidget(novoRotulo("LabelPaciente", QStringLiteral("Paciente"), true));
    linhaPaciente->addWidget(LabelNomePaciente, 1);
    linhaPaciente->addWidget(SpeedButtonImprimir);
    linhaPaciente->addWidget(SpeedButtonSalvarPdf);

    auto* itens = new QGridLayout;
    itens->setHorizontalSpacing(6);
    itens->setVerticalSpacing(2);
    // Item i takes grid rows 2i and 2i+1: remedy and right-hand text side by side, with the
    // instruction below spanning both columns, so item 3 uses rows 4 and 5.
    for (int i = 0; i < 3; ++i) {
        const QString numero = QString::number(i + 1);
        itens->addWidget(novoRotulo(qPrintable(QStringLiteral("LabelItem") + numero), numero + QStringLiteral("-")),
                         2 * i, 0);
        EditRemedio[i] = novoCampo(this, QStringLiteral("EditRemedio") + numero, kMaximoRemedio);
        EditComplemento[i] = novoCampo(this, QStringLiteral("EditComplemento") + numero, kMaximoComplemento);
        EditInstrucao[i] = novoCampo(this, QStringLiteral("EditInstrucao") + numero, kMaximoInstrucao);
        itens->addWidget(EditRemedio[i], 2 * i, 1);
        itens->addWidget(EditComplemento[i], 2 * i, 2);
        itens->addWidget(EditInstrucao[i], 2 * i + 1, 1, 1, 2);
    }
    itens->setColumnStretch(1, 3);
    itens->setColumnStretch(2, 2);

    MemoUsoExterno = new TMemoLimitado(kLinhasUsoExterno, kMaximoUsoExterno, this);
    MemoUsoExterno->setObjectName(QStringLiteral("MemoUsoExterno"));
    // Measured in the memo's own font, so the fixed height set below fits its lines whatever font
    // it uses.
    const int alturaLinha = MemoUsoExterno->fontMetrics().lineSpacing();
    // Room for its two lines; text wrapped beyond them scrolls.
    MemoUsoExterno->setFixedHeight(kLinhasUsoExterno * alturaLinha + 2 * MemoUsoExterno->frameWidth() +
                                   2 * static_cast<int>(MemoUsoExterno->document()->documentMargin()) + 8);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 6, 10, 6);
    layout->setSpacing(3);
    layout->addWidget(cabecalho);
    layout->addSpacing(4);
    layout->addLayout(linhaPaciente);
    layout->addWidget(novoRotulo("LabelUsoInterno", QStringLiteral("Uso Interno"), true));
    layout->addLayout(itens);
    layout->addWidget(novoRotulo("LabelUsoExterno", QStringLiteral("Uso Externo"), true));
    layout->addWidget(MemoUsoExterno);
    layout->addStretch(1);
    layout->addWidget(criarRodape(true));
}

void TFormReceituario::limparCampos() {
    for (int i = 0; i < 3; ++i) {
        EditRemedio[i]->clear();
        EditComplemento[i]->clear();
        EditInstrucao[i]->clear();
    }
    MemoUsoExterno->limpar();
}

int TFormReceituario::linhasInstrucoes() const {
    int linhas = 0;
    // Integer ceiling: 80 characters count 1 line, 81 count 2 and the 150-character maximum counts
    // 2, so the total stays between 0 and 6.
    for (const QLineEdit* instrucao : EditInstrucao)
        linhas += static_cast<int>((instrucao->text().size() + kCaracteresPorLinha - 1) / kCaracteresPorLinha);
    return linhas;
}

int TFormReceituario::linhasUsoExterno() const { return MemoUsoExterno->linhasOcupadas(); }

void TFormReceituario::MontaReceituario() {
    // Both counts are taken before anything is written; they set the blank lines that follow each
    // block.
    const int l = linhasInstrucoes();
    const int m = linhasUsoExterno();
    TDocumentoImpressao& d = documentoEmMontagem();
    MontaTimbre();

    d.alinharEsquerda();
    d.AplicarEstiloTexto(3);
    d.inserir(QStringLiteral("Paciente: "));
    d.AplicarEstiloTexto(4);
    d.inserir(nomePaciente());
    d.AdicionarLinhasVazias(4);

    d.AplicarEstiloTexto(5);
    d.inserir(QStringLiteral("Uso Interno"));
    d.AdicionarLinhasVazias(1);
    d.AplicarEstiloTexto(6);
    for (int i = 0; i < 3; ++i) {
        // The first item puts 30 spaces between its remedy and its right-hand text, the others 40.
        const int brancos = i == 0 ? 30 : 40;
        d.inserir(QString::number(i + 1) + QStringLiteral("-  ") + EditRemedio[i]->text() +
                  QString(brancos, QLatin1Char(' ')) + EditComplemento[i]->text());
        d.AdicionarLinhasVazias(2);
        d.inserir(EditInstrucao[i]->text());
        d.AdicionarLinhasVazias(2);
    }
    // With l = 3 this adds 12 blank lines, then one more; since l is at most 6, the count never
    // drops below 9.
    d.AdicionarLinhasVazias(15 - l);
    d.AdicionarLinhasVazias(1);

    d.AplicarEstiloTexto(5);
    d.inserir(QStringLiteral("Uso Externo"));
    d.AdicionarLinhasVazias(3);
    d.AplicarEstiloTexto(6);
    d.inserir(MemoUsoExterno->toPlainText());
    // With no instruction lines and both memo lines filled, 20 blank lines follow; otherwise 15 -
    // m, e.g. 13 for m = 2 when some instruction is present.
    d.AdicionarLinhasVazias(l == 0 && m == 2 ? 20 : 15 - m);

    MontaRodape();
}

QString TFormReceituario::nomeArquivo() const {
    QString paciente = nomePaciente();
    // A slash would act as a directory separator in the file name, so it becomes a hyphen: a name
    // "A/B" gives "Receituário - A-B.pdf", and no name gives "Receituário.pdf".
    paciente.replace(QLatin1Char('/'), QLatin1Char('-'));
    return paciente.isEmpty() ? QStringLiteral("Receituário.pdf") : QStringLiteral("Receituário - ") + paciente + QStringLiteral(".pdf");
}
