// Composed documents and their printing: the eight text styles, empty lines, margins, pages,
// the print dialog's page choice, cancelling, failing printers and PDF files, the file choice.

#include <QBrush>
#include <QFile>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include "PdfLido.h"
#include "ProgramaDeTeste.h"
#include "RegistroTestes.h"
#include "ui/TArquivoPdf.h"
#include "ui/TDialogos.h"
#include "ui/TDocumentoImpressao.h"
#include "ui/TImpressaoRichEdit.h"

namespace {

// Width of an A4 sheet (210 mm) in PDF points of 1/72 inch. Positions read back from the PDFs are
// measured from the top left corner and compared against it.
constexpr double kLarguraA4 = 595.276;   // points
constexpr double kAlturaA4 = 841.89;
// One inch in points. The tests expect the text to start one inch from the left and the top, to
// stop one inch from the right, and to stop half an inch (36 points) from the bottom.
constexpr double kPolegada = 72.0;
// Slack allowed in every position compared below: one millimetre, as given by pontosDeMm. It
// absorbs the rounding of glyph boxes in the PDF.
const double kTolerancia = pontosDeMm(1.0);

// The character format of the last character of the document.
QTextCharFormat formatoFinal(const QTextDocument& documento) {
    // QTextCursor needs a non-const document pointer. This cursor only moves and reads, so nothing
    // in the document changes.
    QTextCursor cursor(const_cast<QTextDocument*>(&documento));
    cursor.movePosition(QTextCursor::End);
    // At the End position, charFormat is the format of the character just before the cursor, that
    // is, of the text inserted last.
    return cursor.charFormat();
}

// "Linha 001" to "Linha n", one paragraph each, in style 6.
void linhasNumeradas(TDocumentoImpressao& documento, int n) {
    // Style 6 is Liberation Sans at 13 points, so every numbered line has the same height.
    documento.AplicarEstiloTexto(6);
    for (int i = 1; i <= n; ++i) {
        // The break goes before every line except the first, so n lines give n-1 breaks and no
        // trailing empty paragraph. With n of zero or less, only the style is applied.
        if (i > 1) documento.AdicionarLinhasVazias(1);
        // Zero-padded to three digits, so 7 gives "Linha 007". A startsWith or contains check on
        // one line then never matches another line, as "Linha 1" would match "Linha 12".
        documento.inserir(QStringLiteral("Linha %1").arg(i, 3, 10, QLatin1Char('0')));
    }
}

// The paragraph text at a character position.
QString paragrafoEm(const QTextDocument& documento, int posicao) { return documento.findBlock(posicao).text(); }

}  // namespace

// Each test slot gets a new document, a new temporary folder and a new dialog record from init.
// Each slot ending in _data supplies the rows for the slot of the same name.
class TImpressaoRichEditTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void estilosDeTexto_data();
    void estilosDeTexto();
    void estiloForaDaTabelaNaoMuda_data();
    void estiloForaDaTabelaNaoMuda();
    void fontesDosEstilosNoPdf();
    void linhasVazias_data();
    void linhasVazias();
    void margens();
    void papelA4SemPadraoDaImpressora();
    void paginas_data();
    void paginas();
    void dialogoEIntervaloDePaginas();
    void cancelarNaoImprimeNada();
    void impressoraQueFalha();
    void pdfNaoGravavel_data();
    void pdfNaoGravavel();
    void palavraMaiorQueALinha();
    void linhasVaziasCabemNaPagina();
    void escolhaDoArquivoPdf();

private:
    // Every file a test writes goes into the per-test temporary folder, which cleanup deletes.
    QString caminho(const QString& nome) const { return pasta->filePath(nome); }

    std::unique_ptr<TDocumentoImpressao> documento;
    std::unique_ptr<QTemporaryDir> pasta;
    // Stands in the place of the real dialogs. Tests read what was shown through mensagens,
    // textos() and modais, and script answers through responderModal.
    std::unique_ptr<RegistroDialogos> dialogos;
};

// QTest runs init before every test function and every data row, so nothing written by one case is
// seen by the next.
void TImpressaoRichEditTest::init() {
    documento = std::make_unique<TDocumentoImpressao>();
    pasta = std::make_unique<QTemporaryDir>();
    dialogos = std::make_unique<RegistroDialogos>();
}

void TImpressaoRichEditTest::cleanup() {
    dialogos.reset();
    documento.reset();
    // The temporary folder goes last, and with it every PDF the test wrote.
    pasta.reset();
}

// fonteWindows is the name kept in the style table. fonte is the single family the document format
// must actually carry.
void TImpressaoRichEditTest::estilosDeTexto_data() {
    QTest::addColumn<int>("estilo");
    QTest::addColumn<QString>("fonteWindows");
    QTest::addColumn<QString>("fonte");
    QTest::addColumn<bool>("negrito");
    QTest::addColumn<int>("pontos");
    QTest::newRow("0") << 0 << "Arial" << "Liberation Sans" << true << 18;
    QTest::newRow("1") << 1 << "Tahoma" << "DejaVu Sans" << true << 14;
    QTest::newRow("2") << 2 << "Arial" << "Liberation Sans" << false << 10;
    QTest::newRow("3") << 3 << "Arial" << "Liberation Sans" << true << 14;
    QTest::newRow("4") << 4 << "Arial" << "Liberation Sans" << false << 14;
    QTest::newRow("5") << 5 << "Arial" << "Liberation Sans" << true << 13;
    QTest::newRow("6") << 6 << "Arial" << "Liberation Sans" << false << 13;
    QTest::newRow("7") << 7 << "Times New Roman" << "Liberation Serif" << false << 10;
}

// For each style, checks its table entry and then the full character format it leaves on newly
// inserted text.
void TImpressaoRichEditTest::estilosDeTexto() {
    QFETCH(int, estilo);
    QFETCH(QString, fonteWindows);
    QFETCH(QString, fonte);
    QFETCH(bool, negrito);
    QFETCH(int, pontos);
    // Only the table's fonteWindows name is checked against the row. The format itself must carry
    // the other family, fonte.
    QCOMPARE(QString::fromLatin1(TDocumentoImpressao::estilo(estilo)->fonteWindows), fonteWindows);
    // Starting from the opposite weight, so that the style really sets it.
    documento->AplicarEstiloTexto(negrito ? 2 : 0);
    documento->inserir(QStringLiteral("a"));
    documento->AplicarEstiloTexto(estilo);
    documento->inserir(QStringLiteral("b"));
    // formatoFinal reads the format of "b", the character inserted after the style under test.
    const QTextCharFormat formato = formatoFinal(documento->documento());
    // Exactly one family, with no fallback list. For example, style 1 must give ["DejaVu Sans"].
    QCOMPARE(formato.fontFamilies().toStringList(), QStringList{fonte});
    QCOMPARE(formato.fontWeight() == QFont::Bold, negrito);
    QCOMPARE(formato.fontPointSize(), double(pontos));
    // Every style also sets the text upright and black, whatever came before.
    QVERIFY(!formato.fontItalic());
    QCOMPARE(formato.foreground().color(), QColor(Qt::black));
}

// Indices outside 0..7: negative, one past the end, and far past the end.
void TImpressaoRichEditTest::estiloForaDaTabelaNaoMuda_data() {
    QTest::addColumn<int>("estilo");
    QTest::newRow("-1") << -1;
    QTest::newRow("8") << 8;
    QTest::newRow("1000") << 1000;
}

// An index outside the table must leave the format in force. "b" must get exactly the format of
// "a", set by style 0.
void TImpressaoRichEditTest::estiloForaDaTabelaNaoMuda() {
    QFETCH(int, estilo);
    documento->AplicarEstiloTexto(0);
    documento->inserir(QStringLiteral("a"));
    const QTextCharFormat antes = formatoFinal(documento->documento());
    documento->AplicarEstiloTexto(estilo);
    documento->inserir(QStringLiteral("b"));
    // QTextCharFormat equality compares every property, so any change made by the bad index fails
    // here.
    QCOMPARE(formatoFinal(documento->documento()), antes);
}

void TImpressaoRichEditTest::fontesDosEstilosNoPdf() {
    // All eight styles in one document. The trailing space keeps the words of different styles
    // apart.
    for (int estilo = 0; estilo < TDocumentoImpressao::kNumeroEstilos; ++estilo) {
        documento->AplicarEstiloTexto(estilo);
        documento->inserir(QStringLiteral("Estilo %1 ").arg(estilo));
    }
    QVERIFY(TImpressaoRichEdit::salvarPdf(documento->documento(), caminho("estilos.pdf")));
    // The fonts installed with the program, not whatever the machine substitutes.
    QStringList fontes = PdfLido(caminho("estilos.pdf")).fontes();
    // Sorted because the PDF lists its fonts in no fixed order. Eight styles give four fonts:
    // styles 0, 3 and 5 share LiberationSans-Bold, styles 2, 4 and 6 share LiberationSans, style 1
    // is DejaVuSans-Bold and style 7 is LiberationSerif.
    fontes.sort();
    QCOMPARE(fontes, (QStringList{"DejaVuSans-Bold", "LiberationSans", "LiberationSans-Bold", "LiberationSerif"}));
}

void TImpressaoRichEditTest::linhasVazias_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("texto");
    // n counts paragraph breaks. 1 only ends the line of "a", 3 leaves two empty paragraphs
    // between "a" and "b", and zero or a negative count adds nothing.
    QTest::newRow("negativo") << -2 << "ab";
    QTest::newRow("zero") << 0 << "ab";
    QTest::newRow("uma") << 1 << "a\nb";
    QTest::newRow("tres") << 3 << "a\n\n\nb";
}

void TImpressaoRichEditTest::linhasVazias() {
    QFETCH(int, n);
    QFETCH(QString, texto);
    // "a" is set in style 2 (10 points) and the breaks are added under style 0 (18 points). An
    // empty line of 10 points would therefore show the wrong style.
    documento->AplicarEstiloTexto(2);
    documento->inserir(QStringLiteral("a"));
    documento->AplicarEstiloTexto(0);
    documento->AdicionarLinhasVazias(n);
    documento->inserir(QStringLiteral("b"));
    QCOMPARE(documento->texto(), texto);
    // The empty lines are as high as the style in force when they were added.
    for (QTextBlock bloco = documento->documento().begin(); bloco.isValid(); bloco = bloco.next())
        if (bloco.length() == 1) QCOMPARE(bloco.charFormat().fontPointSize(), 18.0);
}

void TImpressaoRichEditTest::margens() {
    documento->AplicarEstiloTexto(6);
    documento->inserir(QStringLiteral("Margem"));
    documento->AdicionarLinhasVazias(1);
    QString longo;
    // 2000 words of nine characters plus a space: enough text at 13 points to run past the first
    // page.
    for (int i = 0; i < 2000; ++i) longo += QStringLiteral("palavra%1 ").arg(i % 10);
    documento->inserir(longo);
    QVERIFY(TImpressaoRichEdit::salvarPdf(documento->documento(), caminho("margens.pdf")));
    const PdfLido pdf(caminho("margens.pdf"));
    // A second page is needed to measure where the text starts on it.
    QVERIFY(pdf.paginas() > 1);
    QVERIFY(pdf.tamanhoPagina().contains(QStringLiteral("(A4)")));
    const PalavraPdf primeira = pdf.palavra(QStringLiteral("Margem"));
    QCOMPARE(primeira.pagina, 1);
    // The first word must sit one inch from the left and one inch from the top, within a
    // millimetre.
    QVERIFY2(qAbs(primeira.xMin - kPolegada) <= kTolerancia, qPrintable(QString::number(primeira.xMin)));
    QVERIFY2(qAbs(primeira.yMin - kPolegada) <= kTolerancia, qPrintable(QString::number(primeira.yMin)));
    double direita = 0;
    double baixo = 0;
    // Starts at the page height so the minimum can only fall. If page 2 had no words, the value
    // would stay there and the check below would fail.
    double topoPagina2 = kAlturaA4;
    for (const PalavraPdf& p : pdf.palavras()) {
        direita = std::max(direita, p.xMax);
        if (p.pagina == 1) baixo = std::max(baixo, p.yMax);
        if (p.pagina == 2) topoPagina2 = std::min(topoPagina2, p.yMin);
    }
    // Right margin 1 inch: the lines fill the width up to it (within a word) and never pass it.
    QVERIFY2(direita <= kLarguraA4 - kPolegada + kTolerancia && direita > kLarguraA4 - kPolegada - 60,
             qPrintable(QString::number(direita)));
    // Bottom margin half an inch: no line below it, and less than a line of 13 points above it free.
    QVERIFY2(baixo <= kAlturaA4 - kPolegada / 2 + kTolerancia && baixo > kAlturaA4 - kPolegada / 2 - 17,
             qPrintable(QString::number(baixo)));
    // Page 2 also starts one inch below the top edge.
    QVERIFY2(qAbs(topoPagina2 - kPolegada) <= kTolerancia, qPrintable(QString::number(topoPagina2)));
}

void TImpressaoRichEditTest::papelA4SemPadraoDaImpressora() {
    // A PDF file has no paper of its own: whatever was set before, A4.
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setPageSize(QPageSize(QPageSize::Letter));
    TImpressaoRichEdit::prepararImpressora(impressora);
    // The paper is read back from the page layout, which is what printing actually uses.
    QCOMPARE(impressora.pageLayout().pageSize().id(), QPageSize::A4);
}

void TImpressaoRichEditTest::paginas_data() {
    QTest::addColumn<int>("linhas");
    QTest::addColumn<int>("paginas");
    // An empty document still gives one page. 120 lines of 13 points overflow onto three pages.
    QTest::newRow("vazio") << 0 << 1;
    QTest::newRow("uma linha") << 1 << 1;
    QTest::newRow("tres paginas") << 120 << 3;
}

void TImpressaoRichEditTest::paginas() {
    QFETCH(int, linhas);
    QFETCH(int, paginas);
    linhasNumeradas(*documento, linhas);
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(caminho("paginas.pdf"));
    // The printer is set up before paginating, so the page breaks are measured on A4 with its
    // margins.
    TImpressaoRichEdit::prepararImpressora(impressora);
    // One entry per page, with the first and last character positions both included.
    const auto tabela = TImpressaoRichEdit::paginar(documento->documento(), impressora);
    QCOMPARE(static_cast<int>(tabela.size()), paginas);
    // The pages follow each other without a gap, from the first character to the last.
    QCOMPARE(tabela.front().primeiroCaractere, 0);
    for (std::size_t i = 1; i < tabela.size(); ++i)
        QCOMPARE(tabela[i].primeiroCaractere, tabela[i - 1].ultimoCaractere + 1);
    // characterCount includes the final paragraph separator, so the last index is characterCount -
    // 1. For an empty document that is 0, and the single page is 0..0.
    QCOMPARE(tabela.back().ultimoCaractere, documento->documento().characterCount() - 1);

    QVERIFY(TImpressaoRichEdit::imprimir(documento->documento(), impressora));
    const PdfLido pdf(caminho("paginas.pdf"));
    QCOMPARE(pdf.paginas(), paginas);
    // Each printed page starts with the paragraph its table entry starts with.
    for (int i = 0; i < paginas && linhas > 0; ++i) {
        const QString primeira = paragrafoEm(documento->documento(), tabela[static_cast<std::size_t>(i)].primeiroCaractere);
        // trimmed drops the whitespace the PDF text extraction puts before the first line.
        QVERIFY2(pdf.textoPagina(i + 1).trimmed().startsWith(primeira), qPrintable(primeira));
    }
}

void TImpressaoRichEditTest::dialogoEIntervaloDePaginas() {
    linhasNumeradas(*documento, 120);
    const QString antes = documento->texto();
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(caminho("intervalo.pdf"));
    // 120 numbered lines give three pages here too. The dialog below is expected to offer that
    // count.
    const auto tabela = TImpressaoRichEdit::paginar(documento->documento(), impressora);
    QCOMPARE(tabela.size(), std::size_t{3});
    int minimo = 0, maximo = 0, de = 0, ate = 0;
    bool escolhaDePaginas = false;
    // Takes the place of the print dialog's exec. The lambda records the range the dialog offers,
    // picks page 2 alone, and returns Accepted as the exec result without showing anything.
    TDialogos::definirExecutorModal([&](QDialog& dialogo) {
        auto& impressao = static_cast<QPrintDialog&>(dialogo);
        minimo = impressao.minPage();
        maximo = impressao.maxPage();
        de = impressao.fromPage();
        ate = impressao.toPage();
        escolhaDePaginas = impressao.testOption(QAbstractPrintDialog::PrintPageRange);
        impressao.setPrintRange(QAbstractPrintDialog::PageRange);
        impressao.setFromTo(2, 2);
        return static_cast<int>(QDialog::Accepted);
    });
    QCOMPARE(TImpressaoRichEdit::ImprimirRichEdit(documento->documento(), impressora, nullptr),
             TImpressaoRichEdit::Resultado::Impresso);
    // The dialog offered pages 1 to 3, with the whole range preselected, matching the three table
    // entries.
    QCOMPARE((QList<int>{minimo, maximo, de, ate}), (QList<int>{1, 3, 1, 3}));
    QVERIFY(escolhaDePaginas);
    // Only the second page, on one sheet.
    const PdfLido pdf(caminho("intervalo.pdf"));
    // Only the chosen page was printed, so the file has a single sheet.
    QCOMPARE(pdf.paginas(), 1);
    const QString texto = pdf.texto();
    QVERIFY(texto.trimmed().startsWith(paragrafoEm(documento->documento(), tabela[1].primeiroCaractere)));
    // The first line is on page 1 and the last on page 3, so neither may appear.
    QVERIFY(!texto.contains(QStringLiteral("Linha 001")));
    QVERIFY(!texto.contains(QStringLiteral("Linha 120")));
    QCOMPARE(documento->texto(), antes);
    QVERIFY(dialogos->mensagens.empty());
}

void TImpressaoRichEditTest::cancelarNaoImprimeNada() {
    linhasNumeradas(*documento, 3);
    const QString antes = documento->texto();
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(caminho("cancelado.pdf"));
    // Every modal dialog is rejected, as if the user cancelled the print dialog.
    TDialogos::definirExecutorModal([](QDialog&) { return static_cast<int>(QDialog::Rejected); });
    QCOMPARE(TImpressaoRichEdit::ImprimirRichEdit(documento->documento(), impressora, nullptr),
             TImpressaoRichEdit::Resultado::Cancelado);
    // No file at all, so no page was started before the cancel took effect.
    QVERIFY(!QFile::exists(caminho("cancelado.pdf")));
    QCOMPARE(documento->texto(), antes);
    QVERIFY(dialogos->mensagens.empty());
}

void TImpressaoRichEditTest::impressoraQueFalha() {
    linhasNumeradas(*documento, 3);
    const QString antes = documento->texto();
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    // The output folder does not exist, so the PDF cannot be opened for writing.
    impressora.setOutputFileName(caminho("nao-existe/impressora.pdf"));
    QCOMPARE(TImpressaoRichEdit::ImprimirRichEdit(documento->documento(), impressora, nullptr),
             TImpressaoRichEdit::Resultado::Falhou);
    // The failure is reported by exactly one message, with this exact text.
    QCOMPARE(dialogos->textos(), QStringList{QStringLiteral("Não foi possível imprimir a página.")});
    QCOMPARE(documento->texto(), antes);
}

void TImpressaoRichEditTest::pdfNaoGravavel_data() {
    QTest::addColumn<QString>("nome");
    // Three destinations that cannot be written: a file in a missing folder, the temporary folder
    // itself, and an empty name.
    QTest::newRow("pasta inexistente") << "nao-existe/documento.pdf";
    QTest::newRow("uma pasta") << ".";
    QTest::newRow("vazio") << "";
}

void TImpressaoRichEditTest::pdfNaoGravavel() {
    QFETCH(QString, nome);
    // The "vazio" row passes an empty QString, not the folder path.
    const QString destino = nome.isEmpty() ? QString() : caminho(nome);
    linhasNumeradas(*documento, 3);
    const QString antes = documento->texto();
    QVERIFY(!TImpressaoRichEdit::salvarPdf(documento->documento(), destino));
    // The destination is placed in the message as given. For the empty name this reads "Não foi
    // possível gravar o arquivo .".
    QCOMPARE(dialogos->textos(), QStringList{QStringLiteral("Não foi possível gravar o arquivo %1.").arg(destino)});
    QCOMPARE(documento->texto(), antes);
}

void TImpressaoRichEditTest::palavraMaiorQueALinha() {
    documento->AplicarEstiloTexto(0);
    // 400 capital W at 18 points bold. That is far wider than the 451-point text width (595.276
    // minus two 72-point margins).
    documento->inserir(QString(400, QLatin1Char('W')));
    QVERIFY(TImpressaoRichEdit::salvarPdf(documento->documento(), caminho("palavra.pdf")));
    const PdfLido pdf(caminho("palavra.pdf"));
    QCOMPARE(pdf.paginas(), 1);
    const auto palavras = pdf.palavras();
    QVERIFY(palavras.size() > 1);  // broken over several lines
    QString junto;
    for (const PalavraPdf& p : palavras) {
        // No fragment of the broken word may cross the right margin.
        QVERIFY2(p.xMax <= kLarguraA4 - kPolegada + kTolerancia, qPrintable(QString::number(p.xMax)));
        junto += p.texto;
    }
    // Joined, the fragments give back the word, so no character was lost or doubled at the breaks.
    QCOMPARE(junto, QString(400, QLatin1Char('W')));
}

void TImpressaoRichEditTest::linhasVaziasCabemNaPagina() {
    // A heading, 80 empty lines of 13 points and a last line: two pages as composed.
    documento->AplicarEstiloTexto(6);
    documento->inserir(QStringLiteral("Topo"));
    documento->AdicionarLinhasVazias(80);
    documento->inserir(QStringLiteral("Fim"));
    const QString antes = documento->texto();
    // The same document is saved twice, once without and once with this adjustment.
    const auto ajuste = TImpressaoRichEdit::Ajuste::LinhasVaziasNaPagina;
    QVERIFY(TImpressaoRichEdit::salvarPdf(documento->documento(), caminho("composto.pdf")));
    // As composed, the 81 lines of 13 points do not fit on one A4 page.
    QCOMPARE(PdfLido(caminho("composto.pdf")).paginas(), 2);

    QVERIFY(TImpressaoRichEdit::salvarPdf(documento->documento(), caminho("ajustado.pdf"), ajuste));
    const PdfLido ajustado(caminho("ajustado.pdf"));
    QCOMPARE(ajustado.paginas(), 1);
    // The last line ends just above the bottom margin; the document itself is unchanged.
    const PalavraPdf fim = ajustado.palavra(QStringLiteral("Fim"));
    QCOMPARE(fim.pagina, 1);
    // "Fim" must end within 30 points above the bottom margin. The empty lines were made to fit
    // the page, with no large gap left below the text.
    QVERIFY2(fim.yMax <= kAlturaA4 - kPolegada / 2 + kTolerancia && fim.yMax > kAlturaA4 - kPolegada / 2 - 30,
             qPrintable(QString::number(fim.yMax)));
    QCOMPARE(documento->texto(), antes);

    // Too much text for one page even without empty lines: printed as composed.
    documento->AdicionarLinhasVazias(1);
    // 120 numbered lines are added after a break, far more than one page holds even without empty
    // lines.
    linhasNumeradas(*documento, 120);
    QVERIFY(TImpressaoRichEdit::salvarPdf(documento->documento(), caminho("longo.pdf")));
    QVERIFY(TImpressaoRichEdit::salvarPdf(documento->documento(), caminho("longo-ajustado.pdf"), ajuste));
    const int paginas = PdfLido(caminho("longo.pdf")).paginas();
    QVERIFY(paginas > 1);
    // Same page count and identical text: the adjustment has no effect when the text cannot fit on
    // one page.
    QCOMPARE(PdfLido(caminho("longo-ajustado.pdf")).paginas(), paginas);
    QCOMPARE(PdfLido(caminho("longo-ajustado.pdf")).texto(), PdfLido(caminho("longo.pdf")).texto());
}

void TImpressaoRichEditTest::escolhaDoArquivoPdf() {
    QString sugerido;
    // Runs on each modal dialog shown. It records the name the dialog suggests and then selects
    // "receita", with no extension.
    dialogos->responderModal = [&](QDialog& dialogo) {
        auto& arquivo = static_cast<QFileDialog&>(dialogo);
        sugerido = arquivo.selectedFiles().value(0);
        arquivo.selectFile(caminho("receita"));
    };
    // A name without extension gets ".pdf".
    QCOMPARE(TArquivoPdf::escolher(nullptr, QStringLiteral("Receituário.pdf")), caminho("receita.pdf"));
    // The suggested name given to escolher is the one the dialog offers.
    QCOMPARE(QFileInfo(sugerido).fileName(), QStringLiteral("Receituário.pdf"));
    // modais records the object name of each modal dialog shown. Exactly one was shown: the save
    // dialog.
    QCOMPARE(dialogos->modais, QStringList{QStringLiteral("SaveDialogPdf")});

    // An existing file: replaced only when the doctor says yes.
    QFile existente(caminho("receita.pdf"));
    // An empty receita.pdf is created, so the next choice of "receita" collides with it.
    QVERIFY(existente.open(QIODevice::WriteOnly));
    existente.close();
    QMessageBox::StandardButton resposta = QMessageBox::No;
    QString pergunta;
    // Takes the place of the message box. It records the question and returns resposta, which is
    // captured by reference, so changing resposta changes the next answer.
    TDialogos::definirMensageiro([&](QWidget*, const QString& texto, QMessageBox::StandardButtons, QMessageBox::Icon,
                                     const QString&) {
        pergunta = texto;
        return resposta;
    });
    // Answered No, the choice is given up and an empty string comes back.
    QCOMPARE(TArquivoPdf::escolher(nullptr, QStringLiteral("x.pdf")), QString());
    QCOMPARE(pergunta, QStringLiteral("O arquivo receita.pdf já existe. Deseja substituí-lo?"));
    resposta = QMessageBox::Yes;
    QCOMPARE(TArquivoPdf::escolher(nullptr, QStringLiteral("x.pdf")), caminho("receita.pdf"));
    // The next choice starts in the folder used last.
    dialogos->responderModal = [&](QDialog& dialogo) { sugerido = static_cast<QFileDialog&>(dialogo).directory().absolutePath(); };
    TArquivoPdf::escolher(nullptr, QStringLiteral("y.pdf"));
    // This is the folder where receita.pdf was chosen before.
    QCOMPARE(sugerido, QDir(pasta->path()).absolutePath());
}

REGISTRAR_TESTE(TImpressaoRichEditTest);
#include "TImpressaoRichEditTest.moc"
