/*
 * Builds the receipt window on TFormDocumentoMedico, adding the amount, payer, amount in words,
 * service text and date around the patient label the base provides. MontaRecibo writes these in
 * that order into the document being composed, between the letterhead and the footer, with labels
 * in one text style and values in another. Each text longer than its limit below counts as one
 * extra printed line, and the blank space before the footer shrinks by that count. Dates on screen
 * and on paper use the Brazilian short format.
 */
#include "ui/TFormRecibo.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Longer than this, the text takes a second printed line.
constexpr int kLimitePagador = 60;
// The amount in words takes a second line past 60 characters, the service text past 65.
constexpr int kLimiteValorExtenso = 60;
constexpr int kLimiteReferentes = 65;

QLineEdit* novoCampo(QWidget* pai, const char* nome, int maximo) {
    auto* campo = new QLineEdit(pai);
    campo->setObjectName(QLatin1String(nome));
    campo->setMaxLength(maximo);
    return campo;
}

}  // namespace

// A new QLocale on every call; the currency symbol and date format come from Qt's locale data for
// Portuguese in Brazil.
QLocale TFormRecibo::localidade() { return QLocale(QLocale::Portuguese, QLocale::Brazil); }

TFormRecibo::TFormRecibo(const BMedico& medico, QWidget* pai)
    : TFormDocumentoMedico(medico, QStringLiteral("FormRecibo"), QStringLiteral("Recibo"), kLargura, kAltura,
                           QStringLiteral("Imprimir recibo"), pai) {
    QWidget* cabecalho = criarCabecalho();

    auto* titulo = novoRotulo("LabelRecibo", QStringLiteral("RECIBO"), true);
    titulo->setAlignment(Qt::AlignHCenter);

    EditValor = novoCampo(this, "EditValor", kMaximoValor);
    // Wide enough for twelve zero digits plus 12 pixels, more than the nine characters the field
    // accepts.
    EditValor->setMaximumWidth(EditValor->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 12 + 12);
    EditPagador = novoCampo(this, "EditPagador", kMaximoPagador);
    EditValorExtenso = novoCampo(this, "EditValorExtenso", kMaximoValorExtenso);
    EditReferentes = novoCampo(this, "EditReferentes", kMaximoReferentes);
    DateTimePickerData = new QDateEdit(this);
    DateTimePickerData->setObjectName(QStringLiteral("DateTimePickerData"));
    DateTimePickerData->setCalendarPopup(true);
    DateTimePickerData->setLocale(localidade());
    // The display format comes from the same locale, so the picker and the printed date use the
    // same short form.
    DateTimePickerData->setDisplayFormat(localidade().dateFormat(QLocale::ShortFormat));
    DateTimePickerData->setDate(QDate::currentDate());

    auto* linhaValor = new QHBoxLayout;
    linhaValor->setSpacing(5);
    linhaValor->addStretch(1);
    // On screen the symbol comes from the locale, while MontaRecibo prints a literal "R$".
    linhaValor->addWidget(novoRotulo("LabelMoeda", localidade().currencySymbol(), true));
    linhaValor->addWidget(EditValor);

    auto* campos = new QGridLayout;
    campos->setHorizontalSpacing(8);
    campos->setVerticalSpacing(4);
    campos->addWidget(novoRotulo("LabelRecebiDo", QStringLiteral("Recebi do Sr.(a)")), 0, 0);
    campos->addWidget(EditPagador, 0, 1);
    campos->addWidget(novoRotulo("LabelImportancia", QStringLiteral("A Importância de ")), 1, 0);
    campos->addWidget(EditValorExtenso, 1, 1);
    campos->addWidget(novoRotulo("LabelReferentes", QStringLiteral("Referentes a ")), 2, 0);
    campos->addWidget(EditReferentes, 2, 1);
    campos->addWidget(novoRotulo("LabelPrestados", QStringLiteral("Prestados a")), 3, 0);
    campos->addWidget(LabelNomePaciente, 3, 1);
    // Spans both columns, because this row has no field.
    campos->addWidget(novoRotulo("LabelSobForma", QStringLiteral("Sob Forma de Consulta médica")), 4, 0, 1, 2);
    auto* linhaData = new QHBoxLayout;
    linhaData->addWidget(DateTimePickerData);
    linhaData->addStretch(1);
    campos->addWidget(novoRotulo("LabelNaData", QStringLiteral("Na data de")), 5, 0);
    campos->addLayout(linhaData, 5, 1);
    campos->setColumnStretch(1, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(SpeedButtonImprimir);
    botoes->addWidget(SpeedButtonSalvarPdf);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 6, 10, 6);
    layout->setSpacing(4);
    layout->addWidget(cabecalho);
    layout->addSpacing(4);
    layout->addWidget(titulo);
    layout->addLayout(linhaValor);
    layout->addLayout(campos);
    layout->addStretch(1);
    layout->addWidget(criarRodape(false));
    layout->addLayout(botoes);
}

void TFormRecibo::limparCampos() {
    EditValor->clear();
    EditPagador->clear();
    EditValorExtenso->clear();
    EditReferentes->clear();
    // The date is not cleared but set back to today, so a new receipt always starts with a date.
    DateTimePickerData->setDate(QDate::currentDate());
}

int TFormRecibo::linhasExtras() const {
    // Each of the three texts counts 1 when longer than its limit, giving 0 to 3; the patient's
    // name is not counted.
    return (EditPagador->text().size() > kLimitePagador ? 1 : 0) +
           (EditValorExtenso->text().size() > kLimiteValorExtenso ? 1 : 0) +
           (EditReferentes->text().size() > kLimiteReferentes ? 1 : 0);
}

void TFormRecibo::MontaRecibo() {
    // Computed before composing; it sets the blank lines left before the footer.
    const int k = linhasExtras();
    TDocumentoImpressao& d = documentoEmMontagem();
    MontaTimbre();

    d.centralizar();
    d.AplicarEstiloTexto(3);
    d.inserir(QStringLiteral("RECIBO"));
    d.AdicionarLinhasVazias(10);

    d.alinharEsquerda();
    // Nine tabs move the amount towards the right of the line, as the stretch does on screen.
    d.inserir(QStringLiteral("\t\t\t\t\t\t\t\t\tR$    "));
    d.AplicarEstiloTexto(4);
    d.inserir(EditValor->text());
    d.AdicionarLinhasVazias(4);

    // Each row pairs a label, printed in style 3 with its trailing spaces as the gap, with its
    // value in style 4.
    const struct {
        const char* rotulo;
        QString texto;
    } linhas[] = {
        {"Recebi do Sr.(a)     ", EditPagador->text()},
        {"A Importância de    ", EditValorExtenso->text()},
        {"Referentes a    ", EditReferentes->text()},
        {"Prestados a    ", nomePaciente()},
    };
    for (const auto& linha : linhas) {
        d.AplicarEstiloTexto(3);
        d.inserir(QString::fromUtf8(linha.rotulo));
        d.AplicarEstiloTexto(4);
        d.inserir(linha.texto);
        d.AdicionarLinhasVazias(2);
    }
    d.AplicarEstiloTexto(3);
    d.inserir(QStringLiteral("Sob a Forma de Consulta Médica"));
    d.AdicionarLinhasVazias(2);
    d.AplicarEstiloTexto(3);
    d.inserir(QStringLiteral("Na data de     "));
    d.AplicarEstiloTexto(4);
    // Printed with the same locale and short format that the picker shows.
    d.inserir(localidade().toString(DateTimePickerData->date(), QLocale::ShortFormat));
    // With no long text 17 blank lines follow, with two long texts 15, and with all three 14.
    d.AdicionarLinhasVazias(17 - k);

    MontaRodape();
}

QString TFormRecibo::nomeArquivo() const {
    QString paciente = nomePaciente();
    // Slashes become hyphens so the name cannot split the path; the date is written year-month-day
    // whatever the locale, and a missing name gives "Recibo <date>.pdf".
    paciente.replace(QLatin1Char('/'), QLatin1Char('-'));
    const QString data = DateTimePickerData->date().toString(QStringLiteral("yyyy-MM-dd"));
    return paciente.isEmpty() ? QStringLiteral("Recibo ") + data + QStringLiteral(".pdf")
                              : QStringLiteral("Recibo - ") + paciente + QStringLiteral(" - ") + data + QStringLiteral(".pdf");
}
