// The prescription window: what it shows, its fields and their limits, the two-line external-use
// box, the composed page and its blank-line arithmetic, printing and saving as PDF.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

#include "DocumentoMedicoTeste.h"
#include "PdfLido.h"
#include "ProgramaDeTeste.h"
#include "RegistroTestes.h"
#include "ui/TDialogos.h"
#include "ui/TFormReceituario.h"
#include "ui/TMemoLimitado.h"

namespace {

const QString kNomeMedico = QStringLiteral("Dra. Ana Beatriz Moreira");

// A text of n characters made of words, so that it wraps like an instruction.
QString textoDe(int n) {
    // Repeats the six-character "gotas " and cuts the result at n, so textoDe(10) gives "gotas
    // gota", textoDe(0) gives an empty string, and long texts have blanks where a line can wrap.
    QString texto;
    while (texto.size() < n) texto += QStringLiteral("gotas ");
    return texto.left(n);
}

}  // namespace

// Each slot gets a fresh form, temporary folder and dialog record from init, and loses them in
// cleanup, so text typed in one row of a data-driven test never reaches the next.
class TFormReceituarioTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void mostraMedicoEPaciente_data();
    void mostraMedicoEPaciente();
    void abrirLimpaSoAJanelaEscondida();
    void limitesDosCampos_data();
    void limitesDosCampos();
    void usoExternoTemDuasLinhas();
    void linhasDasInstrucoes_data();
    void linhasDasInstrucoes();
    void montaReceituario_data();
    void montaReceituario();
    void paginaImpressa_data();
    void paginaImpressa();
    void imprimirPeloDialogo();
    void cancelarNaoImprime();
    void salvarPdfPeloDialogo();
    void pdfNaoGravavelMantemOsCampos();

private:
    // Builds the form for a doctor with or without a council number and hooks the patient name to
    // the paciente field.
    void criar(bool comConselho = true);
    // Paths inside the per-test temporary folder, which is deleted with every PDF written into it
    // when cleanup resets pasta.
    QString caminho(const QString& nome) const { return pasta->filePath(nome); }
    template <typename T>
    T* filho(const char* nome) const {
        T* widget = form->findChild<T*>(QLatin1String(nome));
        if (widget == nullptr) qFatal("componente %s não encontrado", nome);
        return widget;
    }
    // Fills the items: remedies, right-hand texts and instructions of rows 1 to 3.
    void preencher(const QStringList& remedios, const QStringList& direita, const QStringList& instrucoes);

    BMedico medico;
    // Changed by abrirLimpaSoAJanelaEscondida, which is why init sets it again before every test.
    std::string paciente = "Jos\xe9 Ara\xfajo";
    // Owned by the test; rebuilt by criar and destroyed first in cleanup.
    std::unique_ptr<TFormReceituario> form;
    std::unique_ptr<QTemporaryDir> pasta;
    // Records the modal dialogs and messages the form raises; tests answer modals through its
    // responderModal hook.
    std::unique_ptr<RegistroDialogos> dialogos;
};

void TFormReceituarioTest::init() {
    paciente = "Jos\xe9 Ara\xfajo";
    pasta = std::make_unique<QTemporaryDir>();
    dialogos = std::make_unique<RegistroDialogos>();
    criar();
}

void TFormReceituarioTest::cleanup() {
    // Destroyed in the reverse order of creation in init: the form first, the temporary folder and
    // its files last.
    form.reset();
    dialogos.reset();
    pasta.reset();
}

void TFormReceituarioTest::criar(bool comConselho) {
    medico = medicoDeTeste(comConselho);
    form = std::make_unique<TFormReceituario>(medico);
    // The name is read through this callback each time, so assigning paciente later shows on the
    // next abrir without rebuilding the form.
    form->definirNomePaciente([this] { return paciente; });
}

void TFormReceituarioTest::preencher(const QStringList& remedios, const QStringList& direita, const QStringList& instrucoes) {
    // value() gives an empty string past the end of a list, so preencher({"Arnica"}, {}, {}) also
    // empties rows 2 and 3.
    for (int i = 0; i < 3; ++i) {
        form->EditRemedio[i]->setText(remedios.value(i));
        form->EditComplemento[i]->setText(direita.value(i));
        form->EditInstrucao[i]->setText(instrucoes.value(i));
    }
}

void TFormReceituarioTest::mostraMedicoEPaciente_data() {
    QTest::addColumn<bool>("comConselho");
    QTest::addColumn<QString>("conselho");
    QTest::addColumn<QString>("linhaDocumento");
    // With a council, five blanks separate the document number from the council and its number on
    // the page's third line.
    QTest::newRow("com conselho") << true << "CRM-SP:" << "CPF - 123.456.789-09     CRM-SP - 123456";
    // Without a council the document line ends after the document number.
    QTest::newRow("sem conselho") << false << "" << "CPF - 123.456.789-09";
}

void TFormReceituarioTest::mostraMedicoEPaciente() {
    QFETCH(bool, comConselho);
    QFETCH(QString, conselho);
    QFETCH(QString, linhaDocumento);
    // Replaces the form made by init so that the doctor has or lacks a council.
    criar(comConselho);
    form->abrir();
    QCOMPARE(form->windowTitle(), QStringLiteral("Receituário"));
    QCOMPARE(form->size(), QSize(704, 408));
    // Equal minimum and maximum sizes keep the window at the fixed 704 by 408.
    QCOMPARE(form->minimumSize(), form->maximumSize());
    const QStringList esperados{kNomeMedico, "Homeopatia e Clínica Geral", "CPF:", "123.456.789-09", conselho,
                                "Paciente", "José Araújo", "Uso Interno", "Uso Externo", kNomeMedico,
                                "Consultório:", "Rua das Acácias, 100 - São Paulo", "Fones:", "(11) 5555-1234",
                                "E-Mail:", "ana@example.com"};
    // Paired index for index with esperados; in the "sem conselho" row LabelCRM is expected to
    // show an empty text.
    const char* rotulos[] = {"LabelNomeMedico", "LabelEspecialidade", "LabelCPF", "LabelNumeroCPF", "LabelCRM",
                             "LabelPaciente", "LabelNomePaciente", "LabelUsoInterno", "LabelUsoExterno", "LabelAssinatura",
                             "LabelConsultorio", "LabelEndereco", "LabelFones", "LabelTelefones", "LabelEMail", "LabelEmail"};
    QStringList mostrados;
    for (const char* rotulo : rotulos) mostrados << filho<QLabel>(rotulo)->text();
    QCOMPARE(mostrados, esperados);
    QCOMPARE(filho<QToolButton>("SpeedButtonImprimir")->toolTip(), QStringLiteral("Imprimir receituário"));
    QCOMPARE(filho<QToolButton>("SpeedButtonSalvarPdf")->text(), QStringLiteral("Salvar PDF..."));

    form->MontaReceituario();
    const QStringList texto = paragrafos(form->documento().documento());
    // Only the first three paragraphs of the composed page are checked here; montaReceituario
    // covers the rest.
    QCOMPARE(texto.mid(0, 3), (QStringList{kNomeMedico, "Homeopatia e Clínica Geral", linhaDocumento}));
}

void TFormReceituarioTest::abrirLimpaSoAJanelaEscondida() {
    form->abrir();
    QVERIFY(form->isVisible());
    preencher({"Arnica"}, {"CH 30"}, {"5 gotas"});
    form->MemoUsoExterno->setPlainText(QStringLiteral("Compressas\nfrias"));
    // The command on an open window brings it to the front as it is.
    form->abrir();
    QCOMPARE(form->EditRemedio[0]->text(), QStringLiteral("Arnica"));
    QCOMPARE(form->MemoUsoExterno->toPlainText(), QStringLiteral("Compressas\nfrias"));

    // Closed when the patient changes; opened again, it is empty and shows the new patient.
    form->pacienteMudou();
    QVERIFY(!form->isVisible());
    paciente = "Maria";
    form->abrir();
    for (int i = 0; i < 3; ++i) {
        QVERIFY(form->EditRemedio[i]->text().isEmpty());
        QVERIFY(form->EditComplemento[i]->text().isEmpty());
        QVERIFY(form->EditInstrucao[i]->text().isEmpty());
    }
    // The cleared external-use box keeps its two empty lines, so its plain text is a single line
    // end.
    QCOMPARE(form->MemoUsoExterno->toPlainText(), QStringLiteral("\n"));
    QCOMPARE(filho<QLabel>("LabelNomePaciente")->text(), QStringLiteral("Maria"));
}

void TFormReceituarioTest::limitesDosCampos_data() {
    QTest::addColumn<QString>("campo");
    QTest::addColumn<int>("limite");
    QTest::newRow("remédio") << "EditRemedio1" << 35;
    QTest::newRow("lado direito") << "EditComplemento2" << 25;
    QTest::newRow("instrução") << "EditInstrucao3" << 150;
}

void TFormReceituarioTest::limitesDosCampos() {
    QFETCH(QString, campo);
    QFETCH(int, limite);
    form->abrir();
    auto* edicao = form->findChild<QLineEdit*>(campo);
    QVERIFY(edicao != nullptr);
    // Typing exactly the limit fills the field; the three extra keys are then dropped without
    // replacing anything.
    QTest::keyClicks(edicao, QString(limite, QLatin1Char('a')));
    QCOMPARE(edicao->text().size(), limite);
    QTest::keyClicks(edicao, QStringLiteral("bcd"));
    QCOMPARE(edicao->text(), QString(limite, QLatin1Char('a')));
}

void TFormReceituarioTest::usoExternoTemDuasLinhas() {
    form->abrir();
    TMemoLimitado* caixa = form->MemoUsoExterno;
    caixa->setFocus();
    QTest::keyClicks(caixa, QStringLiteral("Compressas"));
    // Return on the first line opens the second; the Enter that follows adds nothing, since the
    // box holds only two lines.
    QTest::keyClick(caixa, Qt::Key_Return);
    QTest::keyClick(caixa, Qt::Key_Enter);
    QCOMPARE(caixa->toPlainText(), QStringLiteral("Compressas\n"));
    // Down reaches the second line; the Return typed after "frias" there is ignored as well.
    QTest::keyClick(caixa, Qt::Key_Down);
    QTest::keyClicks(caixa, QStringLiteral("frias"));
    QTest::keyClick(caixa, Qt::Key_Return);
    QCOMPARE(caixa->toPlainText(), QStringLiteral("Compressas\nfrias"));
    QCOMPARE(caixa->blockCount(), 2);

    // Pasted line ends become blanks.
    QApplication::clipboard()->setText(QStringLiteral(" à\nnoite\r\nsempre"));
    // Both the "\n" and the "\r\n" become one blank each, so " à noite sempre" is added to the
    // second line.
    caixa->paste();
    QCOMPARE(caixa->toPlainText(), QStringLiteral("Compressas\nfrias à noite sempre"));

    // 200 characters in all; what goes beyond is not taken, typed or pasted.
    QTest::keyClicks(caixa, QString(300, QLatin1Char('x')));
    // Only as many x as bring the box to 200 characters are taken; the rest are dropped, and so is
    // the later paste.
    QCOMPARE(caixa->numeroCaracteres(), 200);
    caixa->paste();
    QCOMPARE(caixa->numeroCaracteres(), 200);
    // A character composed with a dead key neither.
    QInputMethodEvent composto;
    composto.setCommitString(QStringLiteral("é"));
    QCoreApplication::sendEvent(caixa, &composto);
    QCOMPARE(caixa->numeroCaracteres(), 200);
    // The refused composition adds no character and no line.
    QCOMPARE(caixa->blockCount(), 2);
    // Deleting one character makes room for exactly one more, so the same composed é is then
    // accepted at the end.
    caixa->textCursor().deletePreviousChar();
    QCoreApplication::sendEvent(caixa, &composto);
    QVERIFY(caixa->toPlainText().endsWith(QStringLiteral("xé")));

    // Lines joined by Backspace: Enter gives the second line back, never a third.
    caixa->limpar();
    QTest::keyClicks(caixa, QStringLiteral("ab"));
    QTest::keyClick(caixa, Qt::Key_Down);
    // Backspace at the start of the empty second line joins it to the first, leaving one line.
    QTest::keyClick(caixa, Qt::Key_Backspace);
    QCOMPARE(caixa->blockCount(), 1);
    QTest::keyClick(caixa, Qt::Key_Return);
    // The first Return restores the second line; this second one finds both lines in use and adds
    // nothing.
    QTest::keyClick(caixa, Qt::Key_Return);
    QCOMPARE(caixa->blockCount(), 2);
}

void TFormReceituarioTest::linhasDasInstrucoes_data() {
    QTest::addColumn<QList<int>>("tamanhos");
    QTest::addColumn<int>("linhas");
    // The expected counts are one line per started 80 characters of each field: 80 gives 1, 81
    // gives 2.
    QTest::newRow("vazias") << QList<int>{0, 0, 0} << 0;
    QTest::newRow("80") << QList<int>{80, 0, 0} << 1;
    QTest::newRow("81") << QList<int>{0, 81, 0} << 2;
    // Typing stops at the field's 150 characters, which still take two lines.
    QTest::newRow("160 não cabe: 150") << QList<int>{0, 0, 160} << 2;
    // One, 80 and 81 characters count 1 + 1 + 2 = 4 lines.
    QTest::newRow("1, 80 e 81") << QList<int>{1, 80, 81} << 4;
    // Three full fields of 150 characters take 2 lines each, 6 in all.
    QTest::newRow("no limite") << QList<int>{150, 150, 150} << 6;
}

void TFormReceituarioTest::linhasDasInstrucoes() {
    QFETCH(QList<int>, tamanhos);
    QFETCH(int, linhas);
    form->abrir();
    for (int i = 0; i < 3; ++i) {
        form->EditInstrucao[i]->setFocus();
        // Typed rather than set, so the field limit cuts the 160-character row down to 150.
        QTest::keyClicks(form->EditInstrucao[i], textoDe(tamanhos[i]));
    }
    QCOMPARE(form->linhasInstrucoes(), linhas);
}

void TFormReceituarioTest::montaReceituario_data() {
    QTest::addColumn<int>("instrucao");      // length of the first instruction; the others are empty
    QTest::addColumn<QString>("usoExterno");
    QTest::addColumn<int>("quebrasAntes");   // line ends between the third instruction and "Uso Externo"
    QTest::addColumn<int>("quebrasDepois");  // line ends between the external-use text and the footer
    // With no instruction lines there are 15 spare line ends before "Uso Externo"; each
    // instruction line takes one away: 14 for one line of 80, 13 for two lines at 81.
    QTest::newRow("sem instruções, duas linhas") << 0 << "Compressas\nfrias" << 2 + 15 + 1 << 20;
    QTest::newRow("instrução de 80") << 80 << "Compressas\nfrias" << 2 + 14 + 1 << 15 - 2;
    QTest::newRow("instrução de 81") << 81 << "Compressas\nfrias" << 2 + 13 + 1 << 15 - 2;
    // The one-line box leaves 14 line ends after it, against 20 for the two-line box in the first
    // row.
    QTest::newRow("sem instruções, uma linha") << 0 << "Compressas" << 2 + 15 + 1 << 15 - 1;
}

void TFormReceituarioTest::montaReceituario() {
    QFETCH(int, instrucao);
    QFETCH(QString, usoExterno);
    QFETCH(int, quebrasAntes);
    QFETCH(int, quebrasDepois);
    form->abrir();
    // Only the first instruction is given; the second and third are left empty by preencher.
    preencher({"Arnica montana", "Bryonia"}, {"CH 30", "6 CH"}, {textoDe(instrucao)});
    form->MemoUsoExterno->setPlainText(usoExterno);
    form->MontaReceituario();
    const QTextDocument& documento = form->documento().documento();
    const QStringList texto = paragrafos(documento);

    // Letterhead: three centred lines, then 7 line ends before the patient.
    QCOMPARE(texto.indexOf(QStringLiteral("Paciente: José Araújo")), 2 + 7);
    QCOMPARE(documento.findBlockByNumber(0).blockFormat().alignment(), Qt::AlignHCenter);
    // Paragraph 9 is the patient line, two below the third letterhead line plus the 7 line ends.
    QCOMPARE(documento.findBlockByNumber(9).blockFormat().alignment(), Qt::AlignLeft);
    // "Paciente: " bold, the name not, both 14 points.
    const QTextBlock blocoPaciente = documento.findBlockByNumber(9);
    const QTextFragment rotulo = blocoPaciente.begin().fragment();
    const QTextFragment nome = (++blocoPaciente.begin()).fragment();
    QCOMPARE(rotulo.text(), QStringLiteral("Paciente: "));
    QCOMPARE(rotulo.charFormat().fontWeight(), int(QFont::Bold));
    QCOMPARE(nome.charFormat().fontWeight(), int(QFont::Normal));
    QCOMPARE(nome.charFormat().fontPointSize(), 14.0);
    // "Uso Interno" is four paragraphs below the patient, at 13.
    QCOMPARE(texto.indexOf(QStringLiteral("Uso Interno")), 9 + 4);

    // Items: 30 blanks after the first remedy, 40 after the others; an empty line around each
    // instruction.
    const int item1 = texto.indexOf(QStringLiteral("1-  Arnica montana") + QString(30, QLatin1Char(' ')) + QStringLiteral("CH 30"));
    QCOMPARE(item1, 9 + 4 + 1);
    // Each item takes four paragraphs: remedy, empty line, instruction, empty line; so item 2
    // starts at item1 + 4.
    QCOMPARE(texto[item1 + 2], textoDe(instrucao));
    QCOMPARE(texto[item1 + 4], QStringLiteral("2-  Bryonia") + QString(40, QLatin1Char(' ')) + QStringLiteral("6 CH"));
    // An empty third remedy still gets its number and the 40 blanks, with nothing after them.
    QCOMPARE(texto[item1 + 8], QStringLiteral("3-  ") + QString(40, QLatin1Char(' ')));
    // The third instruction is two paragraphs below the third remedy line at item1 + 8.
    const int instrucao3 = item1 + 10;

    const int usoExternoRotulo = texto.indexOf(QStringLiteral("Uso Externo"));
    QCOMPARE(usoExternoRotulo - instrucao3, quebrasAntes);
    const QStringList linhasExternas = usoExterno.split(QLatin1Char('\n'));
    // The external-use lines start three paragraphs below their label, in the order typed.
    QCOMPARE(texto.mid(usoExternoRotulo + 3, linhasExternas.size()), linhasExternas);
    // For two lines the text fills label + 3 and label + 4, so fimExterno is label + 4.
    const int fimExterno = usoExternoRotulo + 3 + static_cast<int>(linhasExternas.size()) - 1;
    // lastIndexOf skips the doctor's name at the top of the page and finds the footer.
    const int rodape = texto.lastIndexOf(kNomeMedico);
    QCOMPARE(rodape - fimExterno, quebrasDepois);
    // Footer: centred, each line followed by a line end.
    QCOMPARE(texto.mid(rodape),
             (QStringList{kNomeMedico, "Rua das Acácias, 100 - São Paulo", "(11) 5555-1234", "ana@example.com", ""}));
    QCOMPARE(documento.findBlockByNumber(rodape).blockFormat().alignment(), Qt::AlignHCenter);
    QCOMPARE(documento.findBlockByNumber(rodape).begin().fragment().charFormat().fontFamilies().toStringList(),
             QStringList{"Liberation Serif"});
}

void TFormReceituarioTest::paginaImpressa_data() {
    QTest::addColumn<bool>("noLimite");
    QTest::newRow("curto") << false;
    QTest::newRow("campos no limite") << true;
}

void TFormReceituarioTest::paginaImpressa() {
    QFETCH(bool, noLimite);
    form->abrir();
    if (noLimite) {
        // Every field at its maximum: remedies 35, complements 25, instructions 150 characters.
        preencher({QString(35, QLatin1Char('R')), QString(35, QLatin1Char('S')), QString(35, QLatin1Char('T'))},
                  {QString(25, QLatin1Char('d')), QString(25, QLatin1Char('e')), QString(25, QLatin1Char('f'))},
                  {textoDe(150), textoDe(150), textoDe(150)});
        form->MemoUsoExterno->setPlainText(textoDe(100) + QLatin1Char('\n') + textoDe(100));
    } else {
        preencher({"Arnica montana", "Bryonia alba"}, {"CH 30", "6 CH"},
                  {"5 gotas 3 vezes ao dia", "10 gotas antes de dormir"});
        form->MemoUsoExterno->setPlainText(QStringLiteral("Compressas frias\nDuas vezes ao dia"));
    }
    const QString arquivo = caminho("receituario.pdf");
    // salvarPdf reports success with true; a failed write is covered by
    // pdfNaoGravavelMantemOsCampos.
    QVERIFY(form->salvarPdf(arquivo));
    guardarCaptura(arquivo, form.get(), noLimite ? QStringLiteral("receituario-no-limite") : QStringLiteral("receituario"));
    const PdfLido pdf(arquivo);
    // One A4 sheet: the letterhead, the patient, the items, the footer.
    QCOMPARE(pdf.paginas(), 1);
    QVERIFY(pdf.tamanhoPagina().contains(QStringLiteral("(A4)")));
    const QString texto = pdf.texto().simplified();
    for (const QString& esperado : {kNomeMedico, QStringLiteral("Homeopatia e Clínica Geral"),
                                    QStringLiteral("CPF - 123.456.789-09 CRM-SP - 123456"), QStringLiteral("Paciente: José Araújo"),
                                    QStringLiteral("Uso Interno"), QStringLiteral("Uso Externo"),
                                    QStringLiteral("Rua das Acácias, 100 - São Paulo (11) 5555-1234 ana@example.com")})
        QVERIFY2(texto.contains(esperado), qPrintable(esperado));
    // Every character of the instructions is printed (nothing cut at the margin).
    const QString semBrancos = QString(texto).remove(QLatin1Char(' '));
    for (int i = 0; i < 3; ++i)
        QVERIFY(semBrancos.contains(QString(form->EditInstrucao[i]->text()).remove(QLatin1Char(' '))));
    const PalavraPdf paciente = pdf.palavra(QStringLiteral("Paciente:"));
    // 72 points is one inch from the left edge; the patient line must start there within one
    // millimetre.
    QVERIFY2(qAbs(paciente.xMin - 72) <= pontosDeMm(1), qPrintable(QString::number(paciente.xMin)));
    // The footer closes the page, just above the bottom margin.
    const PalavraPdf email = pdf.palavra(QStringLiteral("ana@example.com"));
    // 841.89 points is the A4 height; the e-mail must end above a 36-point bottom margin, and at
    // most 40 points above it.
    QVERIFY2(email.yMax < 841.89 - 36 && email.yMax > 841.89 - 36 - 40, qPrintable(QString::number(email.yMax)));
}

void TFormReceituarioTest::imprimirPeloDialogo() {
    form->abrir();
    preencher({"Arnica montana"}, {"CH 30"}, {"5 gotas"});
    const QString arquivo = caminho("impresso.pdf");
    // The hook shows the print dialog, picks a printer whose name contains "PDF" when the list has
    // one, and writes the target into the file name field.
    dialogos->responderModal = [&](QDialog& dialogo) {
        dialogo.show();  // the dialog lists the printers when shown
        // The print dialog's own "print to file" choice.
        if (auto* impressoras = dialogo.findChild<QComboBox*>(QStringLiteral("printers")))
            for (int i = 0; i < impressoras->count(); ++i)
                if (impressoras->itemText(i).contains(QStringLiteral("PDF"))) impressoras->setCurrentIndex(i);
        if (auto* nome = dialogo.findChild<QLineEdit*>(QStringLiteral("filename"))) nome->setText(arquivo);
    };
    filho<QToolButton>("SpeedButtonImprimir")->click();
    // Exactly one modal, the print dialog, and no message box.
    QCOMPARE(dialogos->modais, QStringList{QStringLiteral("PrintDialog")});
    QVERIFY(dialogos->mensagens.empty());
    const PdfLido pdf(arquivo);
    QCOMPARE(pdf.paginas(), 1);
    QVERIFY(pdf.texto().contains(QStringLiteral("Arnica montana")));
    // Printing leaves the fields as typed.
    QCOMPARE(form->EditRemedio[0]->text(), QStringLiteral("Arnica montana"));
}

void TFormReceituarioTest::cancelarNaoImprime() {
    form->abrir();
    preencher({"Arnica montana"}, {}, {});
    QString saida;
    // The executor sets a PDF output file and still rejects, so the file can only appear if a
    // rejected dialog is printed anyway.
    TDialogos::definirExecutorModal([&](QDialog& dialogo) {
        auto& impressao = static_cast<QPrintDialog&>(dialogo);
        impressao.printer()->setOutputFormat(QPrinter::PdfFormat);
        saida = caminho("cancelado.pdf");
        impressao.printer()->setOutputFileName(saida);
        return static_cast<int>(QDialog::Rejected);
    });
    form->SpeedButtonImprimirClick();
    // A non-empty saida shows that the executor really ran.
    QVERIFY(!saida.isEmpty());
    QVERIFY(!QFile::exists(saida));
    QVERIFY(dialogos->mensagens.empty());
    QCOMPARE(form->EditRemedio[0]->text(), QStringLiteral("Arnica montana"));
}

void TFormReceituarioTest::salvarPdfPeloDialogo() {
    form->abrir();
    preencher({"Arnica montana"}, {}, {});
    QString sugerido;
    dialogos->responderModal = [&](QDialog& dialogo) {
        auto& arquivo = static_cast<QFileDialog&>(dialogo);
        // The suggested name is kept before the selection is moved into the temporary folder.
        sugerido = QFileInfo(arquivo.selectedFiles().value(0)).fileName();
        arquivo.selectFile(caminho("receita.pdf"));
    };
    filho<QToolButton>("SpeedButtonSalvarPdf")->click();
    // The suggestion is made of the window name and the patient name.
    QCOMPARE(sugerido, QStringLiteral("Receituário - José Araújo.pdf"));
    QVERIFY(dialogos->mensagens.empty());
    QVERIFY(PdfLido(caminho("receita.pdf")).texto().contains(QStringLiteral("Arnica montana")));
}

void TFormReceituarioTest::pdfNaoGravavelMantemOsCampos() {
    form->abrir();
    preencher({"Arnica montana"}, {"CH 30"}, {"5 gotas"});
    form->MemoUsoExterno->setPlainText(QStringLiteral("Compressas\nfrias"));
    // The subfolder does not exist, so the write fails.
    const QString destino = caminho("nao-existe/receita.pdf");
    QVERIFY(!form->salvarPdf(destino));
    // Exactly one message, naming the path that could not be written.
    QCOMPARE(dialogos->textos(), QStringList{QStringLiteral("Não foi possível gravar o arquivo %1.").arg(destino)});
    QVERIFY(form->isVisible());
    QCOMPARE(form->EditRemedio[0]->text(), QStringLiteral("Arnica montana"));
    QCOMPARE(form->EditInstrucao[0]->text(), QStringLiteral("5 gotas"));
    QCOMPARE(form->MemoUsoExterno->toPlainText(), QStringLiteral("Compressas\nfrias"));
}

REGISTRAR_TESTE(TFormReceituarioTest);
#include "TFormReceituarioTest.moc"
