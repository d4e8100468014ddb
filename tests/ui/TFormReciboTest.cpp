// The receipt window: what it shows ("R$" whatever the locale), its fields and their limits, the
// date, the composed page and its blank lines, the printed page.

#include <QDateEdit>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

#include "DocumentoMedicoTeste.h"
#include "PdfLido.h"
#include "ProgramaDeTeste.h"
#include "RegistroTestes.h"
#include "ui/TFormRecibo.h"

namespace {

// The doctor name expected in the letterhead and in the footer.
const QString kNomeMedico = QStringLiteral("Dra. Ana Beatriz Moreira");

QString textoDe(int n) {
    // Repeats the eight-character "cento e " and cuts at n, so textoDe(10) gives "cento e ce" and
    // textoDe(0) an empty string.
    QString texto;
    while (texto.size() < n) texto += QStringLiteral("cento e ");
    return texto.left(n);
}

}  // namespace

// Each slot gets a fresh form, temporary folder and dialog record from init and loses them in
// cleanup.
class TFormReciboTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void mostraTextosEMoeda();
    void abrirLimpaSoAJanelaEscondida();
    void limitesDosCampos_data();
    void limitesDosCampos();
    void montaRecibo_data();
    void montaRecibo();
    void paginaImpressa();
    void nomeDoPdf();

private:
    template <typename T>
    T* filho(const char* nome) const {
        T* widget = form->findChild<T*>(QLatin1String(nome));
        if (widget == nullptr) qFatal("componente %s não encontrado", nome);
        return widget;
    }
    void preencher(const QString& valor, const QString& pagador, const QString& extenso, const QString& referentes,
                   const QDate& data);

    // The same test doctor for every test, built with a council number by medicoDeTeste's default.
    BMedico medico = medicoDeTeste();
    std::string paciente;
    std::unique_ptr<TFormRecibo> form;
    std::unique_ptr<QTemporaryDir> pasta;
    std::unique_ptr<RegistroDialogos> dialogos;
};

void TFormReciboTest::init() {
    paciente = "Jos\xe9 Ara\xfajo";
    pasta = std::make_unique<QTemporaryDir>();
    dialogos = std::make_unique<RegistroDialogos>();
    form = std::make_unique<TFormRecibo>(medico);
    // The name is read through the callback, so the form always shows the current paciente.
    form->definirNomePaciente([this] { return paciente; });
}

void TFormReciboTest::cleanup() {
    form.reset();
    dialogos.reset();
    pasta.reset();
}

void TFormReciboTest::preencher(const QString& valor, const QString& pagador, const QString& extenso,
                                const QString& referentes, const QDate& data) {
    form->EditValor->setText(valor);
    form->EditPagador->setText(pagador);
    form->EditValorExtenso->setText(extenso);
    form->EditReferentes->setText(referentes);
    form->DateTimePickerData->setDate(data);
}

void TFormReciboTest::mostraTextosEMoeda() {
    // On a machine in another locale the receipt is still in reais.
    const QLocale anterior;
    // The form is built and opened under a United States locale, but the currency label must still
    // read "R$".
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    form = std::make_unique<TFormRecibo>(medico);
    form->definirNomePaciente([this] { return paciente; });
    form->abrir();
    // Restored before the checks, so a failed comparison cannot leave the foreign locale to later
    // tests.
    QLocale::setDefault(anterior);
    QCOMPARE(form->windowTitle(), QStringLiteral("Recibo"));
    QCOMPARE(form->size(), QSize(563, 383));
    QCOMPARE(form->minimumSize(), form->maximumSize());
    const QStringList esperados{kNomeMedico, "RECIBO", "R$", "Recebi do Sr.(a)", "A Importância de ", "Referentes a ",
                                "Prestados a", "José Araújo", "Sob Forma de Consulta médica", "Na data de",
                                "Consultório:", "Rua das Acácias, 100 - São Paulo", "Fones:", "E-Mail:"};
    const char* rotulos[] = {"LabelNomeMedico", "LabelRecibo", "LabelMoeda", "LabelRecebiDo", "LabelImportancia",
                             "LabelReferentes", "LabelPrestados", "LabelNomePaciente", "LabelSobForma", "LabelNaData",
                             "LabelConsultorio", "LabelEndereco", "LabelFones", "LabelEMail"};
    QStringList mostrados;
    for (const char* rotulo : rotulos) mostrados << filho<QLabel>(rotulo)->text();
    QCOMPARE(mostrados, esperados);
    QCOMPARE(filho<QToolButton>("SpeedButtonImprimir")->toolTip(), QStringLiteral("Imprimir recibo"));
    QCOMPARE(filho<QToolButton>("SpeedButtonSalvarPdf")->text(), QStringLiteral("Salvar PDF..."));
    // The date picker: today, short date with a drop-down calendar.
    QVERIFY(form->DateTimePickerData->calendarPopup());
    // The picker opens on today's date.
    QCOMPARE(form->DateTimePickerData->date(), QDate::currentDate());
    form->DateTimePickerData->setDate(QDate(2024, 3, 5));
    // The short date is day, month, year with leading zeros and slashes.
    QCOMPARE(form->DateTimePickerData->text(), QStringLiteral("05/03/2024"));
}

void TFormReciboTest::abrirLimpaSoAJanelaEscondida() {
    form->abrir();
    preencher("150,00", "Maria", "cento e cinquenta reais", "consulta", QDate(2020, 1, 2));
    // A second abrir on the open window keeps the value and the date as they were.
    form->abrir();
    QCOMPARE(form->EditValor->text(), QStringLiteral("150,00"));
    QCOMPARE(form->DateTimePickerData->date(), QDate(2020, 1, 2));

    form->pacienteMudou();
    QVERIFY(!form->isVisible());
    form->abrir();
    for (QLineEdit* campo : {form->EditValor, form->EditPagador, form->EditValorExtenso, form->EditReferentes})
        QVERIFY(campo->text().isEmpty());
    // Reopened after the patient changes, every field is empty and the date is today again.
    QCOMPARE(form->DateTimePickerData->date(), QDate::currentDate());
}

void TFormReciboTest::limitesDosCampos_data() {
    QTest::addColumn<QString>("campo");
    QTest::addColumn<int>("limite");
    QTest::newRow("valor") << "EditValor" << 9;
    QTest::newRow("pagador") << "EditPagador" << 100;
    QTest::newRow("por extenso") << "EditValorExtenso" << 120;
    QTest::newRow("referentes") << "EditReferentes" << 120;
}

void TFormReciboTest::limitesDosCampos() {
    QFETCH(QString, campo);
    QFETCH(int, limite);
    form->abrir();
    auto* edicao = form->findChild<QLineEdit*>(campo);
    QVERIFY(edicao != nullptr);
    // Typing exactly the limit fills the field; the three extra digits are dropped.
    QTest::keyClicks(edicao, QString(limite, QLatin1Char('1')));
    QCOMPARE(edicao->text().size(), limite);
    QTest::keyClicks(edicao, QStringLiteral("234"));
    QCOMPARE(edicao->text(), QString(limite, QLatin1Char('1')));
}

void TFormReciboTest::montaRecibo_data() {
    QTest::addColumn<int>("pagador");
    QTest::addColumn<int>("extenso");
    QTest::addColumn<int>("referentes");
    QTest::addColumn<int>("quebrasFinais");  // line ends between the date and the footer
    // With every field on one line there are 17 line ends between the date and the footer.
    QTest::newRow("curtos") << 10 << 10 << 10 << 17;
    // The payer and the amount in words fit 60 characters on a line, the "referentes" text 65.
    QTest::newRow("no limite de uma linha") << 60 << 60 << 65 << 17;
    // One character past each of those widths wraps all three fields, and the page gives back 3
    // line ends: 14.
    QTest::newRow("61, 61 e 66") << 61 << 61 << 66 << 14;
    // Only the payer wraps, so one line end is given back: 16.
    QTest::newRow("só o pagador longo") << 61 << 0 << 0 << 16;
    QTest::newRow("campos cheios") << 100 << 120 << 120 << 14;
}

void TFormReciboTest::montaRecibo() {
    QFETCH(int, pagador);
    QFETCH(int, extenso);
    QFETCH(int, referentes);
    QFETCH(int, quebrasFinais);
    form->abrir();
    preencher("150,00", textoDe(pagador), textoDe(extenso), textoDe(referentes), QDate(2024, 3, 5));
    form->MontaRecibo();
    const QTextDocument& documento = form->documento().documento();
    const QStringList texto = paragrafos(documento);
    QCOMPARE(texto.mid(0, 3), (QStringList{kNomeMedico, "Homeopatia e Clínica Geral", "CPF - 123.456.789-09     CRM-SP - 123456"}));
    const int recibo = texto.indexOf(QStringLiteral("RECIBO"));
    // RECIBO comes two lines below the third letterhead line plus 7 line ends, at paragraph 9.
    QCOMPARE(recibo, 2 + 7);
    QCOMPARE(documento.findBlockByNumber(recibo).blockFormat().alignment(), Qt::AlignHCenter);
    // The value line is ten paragraphs below RECIBO.
    const int valor = recibo + 10;
    // Nine tabs, "R$", four blanks, then the value exactly as typed.
    QCOMPARE(texto[valor], QString(9, QLatin1Char('\t')) + QStringLiteral("R$    150,00"));
    QCOMPARE(documento.findBlockByNumber(valor).blockFormat().alignment(), Qt::AlignLeft);
    const QStringList linhas{"Recebi do Sr.(a)     " + textoDe(pagador), "A Importância de    " + textoDe(extenso),
                             "Referentes a    " + textoDe(referentes), "Prestados a    José Araújo",
                             "Sob a Forma de Consulta Médica", "Na data de     05/03/2024"};
    // The six body lines fill every other paragraph from valor + 4, with an empty paragraph
    // between each two.
    for (int i = 0; i < linhas.size(); ++i) QCOMPARE(texto[valor + 4 + 2 * i], linhas[i]);
    // The date is the sixth line: valor + 4 + 2 * 5.
    const int data = valor + 4 + 2 * 5;
    // lastIndexOf finds the footer, not the doctor's name at the top.
    const int rodape = texto.lastIndexOf(kNomeMedico);
    QCOMPARE(rodape - data, quebrasFinais);
    QCOMPARE(texto.mid(rodape),
             (QStringList{kNomeMedico, "Rua das Acácias, 100 - São Paulo", "(11) 5555-1234", "ana@example.com", ""}));
    // The label in bold, the text typed in plain, both 14 points.
    const QTextBlock blocoPagador = documento.findBlockByNumber(valor + 4);
    QCOMPARE(blocoPagador.begin().fragment().charFormat().fontWeight(), int(QFont::Bold));
    // Guarded because an empty payer leaves no second fragment to check.
    if (pagador > 0) QCOMPARE((++blocoPagador.begin()).fragment().charFormat().fontWeight(), int(QFont::Normal));
}

void TFormReciboTest::paginaImpressa() {
    form->abrir();
    preencher("150,00", "Maria da Silva", "cento e cinquenta reais", "consulta homeopática", QDate(2024, 3, 5));
    const QString arquivo = pasta->filePath(QStringLiteral("recibo.pdf"));
    QVERIFY(form->salvarPdf(arquivo));
    guardarCaptura(arquivo, form.get(), QStringLiteral("recibo"));
    const PdfLido pdf(arquivo);
    QCOMPARE(pdf.paginas(), 1);
    QVERIFY(pdf.tamanhoPagina().contains(QStringLiteral("(A4)")));
    const QString texto = pdf.texto().simplified();
    for (const QString& esperado :
         {kNomeMedico, QStringLiteral("CPF - 123.456.789-09 CRM-SP - 123456"), QStringLiteral("RECIBO"),
          QStringLiteral("R$ 150,00"), QStringLiteral("Recebi do Sr.(a) Maria da Silva"),
          QStringLiteral("A Importância de cento e cinquenta reais"), QStringLiteral("Referentes a consulta homeopática"),
          QStringLiteral("Prestados a José Araújo"), QStringLiteral("Sob a Forma de Consulta Médica"),
          QStringLiteral("Na data de 05/03/2024"), QStringLiteral("Rua das Acácias, 100 - São Paulo")})
        QVERIFY2(texto.contains(esperado), qPrintable(esperado));
    // Nine tabs of half an inch from the left margin.
    const PalavraPdf moeda = pdf.palavra(QStringLiteral("R$"));
    // 72 + 9 * 36 = 396 points: nine half-inch tabs after the one-inch left margin, within one
    // millimetre.
    QVERIFY2(qAbs(moeda.xMin - (72 + 9 * 36)) <= pontosDeMm(1), qPrintable(QString::number(moeda.xMin)));
    const PalavraPdf recebi = pdf.palavra(QStringLiteral("Recebi"));
    // The body lines start at the one-inch left margin.
    QVERIFY2(qAbs(recebi.xMin - 72) <= pontosDeMm(1), qPrintable(QString::number(recebi.xMin)));
    const PalavraPdf email = pdf.palavra(QStringLiteral("ana@example.com"));
    // 841.89 points is the A4 height; the footer must end within 40 points above the 36-point
    // bottom margin.
    QVERIFY2(email.yMax < 841.89 - 36 && email.yMax > 841.89 - 36 - 40, qPrintable(QString::number(email.yMax)));
}

void TFormReciboTest::nomeDoPdf() {
    form->abrir();
    form->DateTimePickerData->setDate(QDate(2024, 3, 5));
    QString sugerido;
    dialogos->responderModal = [&](QDialog& dialogo) {
        auto& arquivo = static_cast<QFileDialog&>(dialogo);
        sugerido = QFileInfo(arquivo.selectedFiles().value(0)).fileName();
        // The suggestion is read first, then the file is moved into the temporary folder.
        arquivo.selectFile(pasta->filePath(QStringLiteral("r.pdf")));
    };
    filho<QToolButton>("SpeedButtonSalvarPdf")->click();
    // The suggested name carries the patient and the picker's date as year-month-day.
    QCOMPARE(sugerido, QStringLiteral("Recibo - José Araújo - 2024-03-05.pdf"));
    // The chosen path, not the suggestion, receives the PDF.
    QVERIFY(PdfLido(pasta->filePath(QStringLiteral("r.pdf"))).texto().contains(QStringLiteral("RECIBO")));
}

REGISTRAR_TESTE(TFormReciboTest);
#include "TFormReciboTest.moc"
