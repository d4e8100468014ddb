// The comparison tabs of the materia medica page on the demo data: collecting the remedies to
// compare, the tabs shown before and after a comparison, the four pages in the program's browser
// with their style sheet and pictures, the result bar rewriting them, and a page folder that cannot
// be written.

#include <filesystem>
#include <fstream>
#include <iterator>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "EsperaNavegador.h"
#include "PdfLido.h"
#include "PaginaMateriaMedicaDemo.h"
#include "RegistroTestes.h"
#include "model/BMedicamento.h"
#include "ui/TAbasComparacao.h"
#include "ui/TBarraCapitulos.h"
#include "ui/TBarraStatus.h"
#include "ui/TListaMedicamentos.h"
#include "ui/TNavegador.h"
#include "ui/TPaginaMateriaMedica.h"

using Demo = PaginaMateriaMedicaDemo;
namespace fs = std::filesystem;

namespace {

// The tabs of a single remedy, in order, as shown before any comparison.
const QStringList kAbasDoMedicamento{"Livros", "Repertório reverso", "Afinidades", "Relações", "Modalidades",
                                     "Materia Medica comparada"};
const QStringList kAbasDaComparacao{"Materia Medica comparada", "Resultados"};

// runJavaScript answers through a callback; qWaitFor spins the event loop for up to 10 s, and on a
// timeout a readable marker string comes back, so the comparison that uses it fails with text
// instead of an empty variant.
QVariant executar(TNavegador& navegador, const QString& script) {
    QVariant resultado;
    bool pronto = false;
    navegador.page()->runJavaScript(script, [&](const QVariant& v) {
        resultado = v;
        pronto = true;
    });
    if (!QTest::qWaitFor([&] { return pronto; }, 10000)) return QStringLiteral("(sem resposta da página)");
    return resultado;
}

std::string lerArquivo(const QString& caminho) {
    // The bytes are read as they are, with no decoding, so tests search the page file's raw bytes;
    // a missing file gives an empty string.
    std::ifstream entrada(QFile::encodeName(caminho).toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}

// Waits until the browser shows the file and is done loading it.
bool mostra(TNavegador& navegador, const QString& caminho) {
    // The URL alone is not enough: the page must also have finished loading; the wait lasts up to
    // 20 s.
    return QTest::qWaitFor([&] {
        return navegador.url() == QUrl::fromLocalFile(caminho) && !navegador.page()->isLoading();
    }, 20000);
}

}  // namespace

// Each slot builds its own Demo, so the window, settings and comparison state are new in every
// test, while the demo folder is shared across the run.
class TAbasComparacaoTest : public QObject {
    Q_OBJECT
private slots:
    void adicionarSemRepetir();
    void abasAntesEDepoisDaComparacao();
    void paginasNoNavegadorComEstiloEFiguras();
    void barraDoResultadoReescreveAsPaginas();
    void pastaSemGravacaoNaoMostraPaginaVelha();
    void imprimirORepertorioReverso();
    void salvarPdfDaPaginaNaFrente();
};

void TAbasComparacaoTest::adicionarSemRepetir() {
    Demo d;
    auto* adicionar = d.filho<QPushButton>("ButtonAdicionarMateriaMedicaComparada");
    auto* comparar = d.filho<QPushButton>("ButtonComparaMateriaMedica");
    auto* lista = d.filho<TListaMedicamentos>("ListViewMateriaMedicaComparada");
    auto* remover = d.filho<QPushButton>("ButtonRemoverMateriaMedicaComparada");
    auto* fechar = d.filho<QPushButton>("ButtonFecharMateriaMedicaComparada");
    // Nothing to add, compare, remove or close yet.
    for (QPushButton* botao : {adicionar, comparar, remover, fechar}) QVERIFY2(!botao->isEnabled(), qPrintable(botao->text()));
    QVERIFY(!d.pagina->comparacao().acaoFechar()->isEnabled());
    // Selecting a remedy in the main list is what enables adding.
    d.selecionar(d.medicamento("bell"));
    QVERIFY(adicionar->isEnabled());
    adicionar->click();
    // The second click adds nothing, since the list keeps each remedy once.
    adicionar->click();
    QCOMPARE(Demo::linhas(*lista->model()), (QStringList{"bell | Belladonna"}));
    // Adding brings the comparison tab to the front.
    QCOMPARE(d.filho<QTabWidget>("PageControlMateriaMedica")->currentWidget(),
             d.filho<QWidget>("TabSheetMateriaMedicaComparada"));
    QVERIFY(comparar->isEnabled());
    QVERIFY(fechar->isEnabled());
    // Remove stays off because nothing in the comparison list is selected yet.
    QVERIFY(!remover->isEnabled());

    // The popup of a relation list adds every selected row, Belladonna's own row left out.
    auto* seguemBem = d.filho<TListaMedicamentos>("ListViewSeguemBem");
    // With no row selected in the relation list, its add action is off.
    QVERIFY(!seguemBem->acaoAdicionarComparacao()->isEnabled());
    // Rows 0 and 15 are selected whole, through the Rows flag, so the action sees two selected
    // remedies.
    seguemBem->selectionModel()->select(seguemBem->model()->index(0, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    seguemBem->selectionModel()->select(seguemBem->model()->index(15, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QVERIFY(seguemBem->acaoAdicionarComparacao()->isEnabled());
    seguemBem->acaoAdicionarComparacao()->trigger();
    auto* afinidades = d.filho<TListaMedicamentos>("ListViewDrugAffinities");
    afinidades->selectionModel()->select(afinidades->model()->index(2, 0),  // stram again
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // The expected list holds each remedy once, in the order it was added.
    afinidades->acaoAdicionarComparacao()->trigger();
    QCOMPARE(Demo::linhas(*lista->model()),
             (QStringList{"bell | Belladonna", "acon | Aconitum napellus", "stram | Stramonium"}));

    // "<" removes the selected rows; with none left, nothing can be compared.
    lista->selectAll();
    // Selecting rows of the comparison list enables "<".
    QVERIFY(remover->isEnabled());
    remover->click();
    QCOMPARE(lista->model()->rowCount(), 0);
    // Add is not checked here, because Belladonna is still selected in the main list.
    for (QPushButton* botao : {comparar, remover, fechar}) QVERIFY2(!botao->isEnabled(), qPrintable(botao->text()));
}

void TAbasComparacaoTest::abasAntesEDepoisDaComparacao() {
    Demo d;
    QCOMPARE(d.abasVisiveis(), kAbasDoMedicamento);
    TAbasComparacao& comparacao = d.pagina->comparacao();
    // Adding alone leaves the remedy's tabs as they are.
    comparacao.adicionar({d.medicamento("bell"), d.medicamento("acon")});
    QCOMPARE(d.abasVisiveis(), kAbasDoMedicamento);

    QStringList paineis;
    // The page is the context object, so the connection ends with the page.
    connect(&comparacao.navegador(TAbasComparacao::kSintomas), &QWebEngineView::loadStarted, d.pagina,
            [&] { paineis << d.barra->textoPainel(1); });
    d.filho<QPushButton>("ButtonComparaMateriaMedica")->click();
    QCOMPARE(d.abasVisiveis(), kAbasDaComparacao);
    auto* abas = d.filho<QTabWidget>("PageControlMateriaMedica");
    // After comparing, the result tab is in front with the reverse repertory page selected.
    QCOMPARE(abas->currentWidget(), d.filho<QWidget>("TabSheetResultados2"));
    auto* paginas = d.filho<QTabWidget>("PageControlResultados2");
    QCOMPARE(paginas->currentIndex(), int(TAbasComparacao::kSintomas));
    QCOMPARE(paginas->isTabVisible(TAbasComparacao::kPerfis), true);
    QCOMPARE(paginas->isTabVisible(TAbasComparacao::kRelacoes), false);
    // Once the comparison ends, the progress bar is hidden and status panel 1 is cleared.
    QVERIFY(!d.filho<QProgressBar>("ProgressBarMateriaMedicaComparada")->isVisible());
    QCOMPARE(d.barra->textoPainel(1), QString());
    QCOMPARE(d.interface->obterMateriaMedicaComparada().numeroMedicamentos(), 2);

    // Adding keeps the other tabs hidden and hides the result until the next comparison.
    comparacao.adicionar({d.medicamento("stram")});
    // Adding after a comparison hides both the remedy's tabs and the result.
    QCOMPARE(d.abasVisiveis(), (QStringList{"Materia Medica comparada"}));
    d.filho<QPushButton>("ButtonComparaMateriaMedica")->click();
    QCOMPARE(d.abasVisiveis(), kAbasDaComparacao);
    // Comparing again takes the third remedy in.
    QCOMPARE(d.interface->obterMateriaMedicaComparada().numeroMedicamentos(), 3);

    // "<<" (also on the result tool bar) gives the remedy's tabs back, "Temas" still hidden.
    comparacao.acaoFechar()->trigger();
    QCOMPARE(d.abasVisiveis(), kAbasDoMedicamento);
    // Closing also empties the remedies to compare, so Compare turns off.
    QCOMPARE(comparacao.medicamentos().size(), std::size_t{0});
    QVERIFY(!d.filho<QPushButton>("ButtonComparaMateriaMedica")->isEnabled());
    QCOMPARE(comparacao.acaoFechar()->toolTip(), QStringLiteral("Fechar matéria médica comparada"));
}

void TAbasComparacaoTest::paginasNoNavegadorComEstiloEFiguras() {
    Demo d;
    TAbasComparacao& comparacao = d.pagina->comparacao();
    comparacao.adicionar({d.medicamento("bell"), d.medicamento("acon"), d.medicamento("stram")});
    // Every chapter is marked first, so the reverse repertory has data rows; unmarked, it holds
    // its head row only.
    comparacao.barraCapitulos().acaoMarcarTodos()->trigger();
    comparacao.comparar();
    // The four pages are indexed 0 to 3, so the loop casts each int to a Pagina.
    for (int p = 0; p < 4; ++p) {
        const auto pagina = static_cast<TAbasComparacao::Pagina>(p);
        TNavegador& navegador = comparacao.navegador(pagina);
        // On failure the message is the page's path.
        QVERIFY2(mostra(navegador, comparacao.caminhoPagina(pagina)), qPrintable(comparacao.caminhoPagina(pagina)));
        // The style sheet next to the pages is applied.
        QCOMPARE(executar(navegador, QStringLiteral("getComputedStyle(document.querySelector('h1'))"
                                                    ".getPropertyValue('border-bottom-width')"))
                     .toString(),
                 QStringLiteral("2px"));
    }
    // Belladonna and Aconitum: the complement and follows-well pictures, found and decoded.
    TNavegador& relacoes = comparacao.navegador(TAbasComparacao::kRelacoes);
    // Each probe itself waits for the script's answer; the outer wait lasts up to 5 s until every
    // image has finished.
    QVERIFY(QTest::qWaitFor([&] {
        return executar(relacoes, QStringLiteral("Array.from(document.images).every(function (i) { return i.complete; })"))
            .toBool();
    }, 5000));
    // Only images with a nonzero natural width were decoded; their src attributes are collected.
    const QStringList figuras =
        executar(relacoes, QStringLiteral("Array.from(document.images).filter(function (i) { return i.naturalWidth > 0; })"
                                          ".map(function (i) { return i.getAttribute('src'); })"))
            .toStringList();
    QVERIFY2(figuras.contains(QStringLiteral("seguebem.png")), qPrintable(figuras.join(' ')));
    // Equal counts mean every image on the page was decoded, with none broken.
    QCOMPARE(executar(relacoes, QStringLiteral("document.images.length")).toInt(), figuras.size());
    // The reverse repertory: the remedies' columns, the three-remedy rows first.
    TNavegador& sintomas = comparacao.navegador(TAbasComparacao::kSintomas);
    // Two fixed head cells come first, then one per remedy in the order added.
    QCOMPARE(executar(sintomas, QStringLiteral("Array.from(document.querySelectorAll('th')).map(function (c) {"
                                               " return c.textContent; }).join(' ')"))
                 .toString(),
             QStringLiteral("Capítulo Sintoma bell acon stram"));
    // Five cells are 2 fixed plus 3 remedies; rows[1] is the first row after the head.
    QCOMPARE(executar(sintomas, QStringLiteral("document.querySelector('table').rows[1].cells.length")).toInt(), 5);
}

void TAbasComparacaoTest::barraDoResultadoReescreveAsPaginas() {
    Demo d;
    TAbasComparacao& comparacao = d.pagina->comparacao();
    comparacao.adicionar({d.medicamento("bell"), d.medicamento("acon")});
    TBarraCapitulos& barra = comparacao.barraCapitulos();
    const QString caminho = comparacao.caminhoPagina(TAbasComparacao::kSintomas);
    // Built with every chapter up: the reverse repertory has its head row only.
    comparacao.comparar();
    // The demo data has 39 chapter buttons, and none is pressed after a plain comparison.
    QCOMPARE(barra.numeroBotoes(), 39);
    QVERIFY(!barra.pressionado(0));
    // No <td> in the file means no data rows were written.
    QVERIFY(lerArquivo(caminho).find("<td>") == std::string::npos);
    QVERIFY(mostra(comparacao.navegador(TAbasComparacao::kSintomas), caminho));

    // "Mente" pressed: only its rows.
    QSignalSpy recarregada(&comparacao.navegador(TAbasComparacao::kSintomas), &QWebEngineView::loadFinished);
    // The file is read right after the click, so the page has already been rewritten when the
    // click returns.
    barra.botao(0)->click();
    const std::string mente = lerArquivo(caminho);
    QVERIFY(mente.find("<td>Mente</td>") != std::string::npos);
    // Another chapter's cell is absent from the file.
    QVERIFY(mente.find("<td>Cabe\xE7" "a</td>") == std::string::npos);
    QString texto;
    // The browser reloads asynchronously, so the shown text is polled for up to 10 s.
    const bool mostrou = QTest::qWaitFor([&] {
        texto = textoPagina(comparacao.navegador(TAbasComparacao::kSintomas));
        return texto.contains(QStringLiteral("DELÍRIO"));
    }, 10000);
    QVERIFY2(mostrou, qPrintable(texto.left(300)));
    // Inverted: every chapter but "Mente".
    barra.acaoInverterMarcacao()->trigger();
    const std::string outros = lerArquivo(caminho);
    QVERIFY(outros.find("<td>Mente</td>") == std::string::npos);
    QVERIFY(outros.find("<td>Cabe\xE7" "a</td>") != std::string::npos);
    // With every chapter unpressed, the file is back to its head row.
    barra.acaoDesmarcarTodos()->trigger();
    QVERIFY(lerArquivo(caminho).find("<td>") == std::string::npos);
}

void TAbasComparacaoTest::pastaSemGravacaoNaoMostraPaginaVelha() {
    Demo d;
    TAbasComparacao& comparacao = d.pagina->comparacao();
    comparacao.adicionar({d.medicamento("bell"), d.medicamento("acon")});
    comparacao.comparar();
    TNavegador& sintomas = comparacao.navegador(TAbasComparacao::kSintomas);
    QVERIFY(mostra(sintomas, comparacao.caminhoPagina(TAbasComparacao::kSintomas)));

    // The profiles page cannot be written (a folder stands in its place; permissions do not stop root).
    const QString perfis = comparacao.caminhoPagina(TAbasComparacao::kPerfis);
    const fs::path bloqueio = QFile::encodeName(perfis).toStdString();
    // Any existing file is removed and a folder of the same name takes its place, so writing the
    // page file fails.
    fs::remove(bloqueio);
    fs::create_directory(bloqueio);
    // The destructor removes the folder even when a failed check returns early from this function.
    struct Desbloquear {
        fs::path caminho;
        ~Desbloquear() { fs::remove_all(caminho); }
    } desbloquear{bloqueio};

    comparacao.adicionar({d.medicamento("stram")});
    // Comparing again must rewrite every page, and writing the profiles page fails.
    comparacao.comparar();
    // Exactly one message is shown, naming the profiles page's path.
    QCOMPARE(d.dialogos.textos(), (QStringList{QStringLiteral("Não foi possível gravar o arquivo %1.").arg(perfis)}));
    // No result tab, and no browser keeps a page of the earlier comparison.
    QCOMPARE(d.abasVisiveis(), kAbasDoMedicamento);
    for (int p = 0; p < 4; ++p) {
        TNavegador& navegador = comparacao.navegador(static_cast<TAbasComparacao::Pagina>(p));
        // The QTRY_ macros poll with the event loop running until the condition holds or their
        // timeout passes.
        QTRY_VERIFY(!navegador.page()->isLoading());
        // Every browser is blanked, so none keeps showing the earlier comparison.
        QTRY_COMPARE(navegador.url().toString(), QStringLiteral("about:blank"));
        QTRY_COMPARE(textoPagina(navegador), QString());
    }
    // Status panel 0 ends empty after the failure.
    QCOMPARE(d.barra->textoPainel(0), QString());
}

void TAbasComparacaoTest::imprimirORepertorioReverso() {
    Demo d;
    TAbasComparacao& comparacao = d.pagina->comparacao();
    // Printing stays off until a comparison exists.
    QVERIFY(!comparacao.acaoImprimir()->isEnabled());
    comparacao.adicionar({d.medicamento("bell"), d.medicamento("acon")});
    comparacao.comparar();
    QVERIFY(comparacao.acaoImprimir()->isEnabled());
    // The print button asks for the printer in the system print dialog (printing a shown page is
    // the browser wrapper's own test); the dialog's PDF printer aimed at a folder cannot take the
    // page, and the doctor is told.
    QTemporaryDir pasta;
    QStringList dialogos;
    // Runs before the registry accepts the dialog: it picks a printer whose name contains PDF and,
    // when the dialog has a "filename" field, aims it at a folder.
    d.dialogos.responderModal = [&](QDialog& dialogo) {
        dialogos << QString::fromLatin1(dialogo.metaObject()->className());
        if (auto* impressoras = dialogo.findChild<QComboBox*>(QStringLiteral("printers")))
            for (int i = 0; i < impressoras->count(); ++i)
                if (impressoras->itemText(i).contains(QStringLiteral("PDF"))) impressoras->setCurrentIndex(i);
        if (auto* arquivo = dialogo.findChild<QLineEdit*>(QStringLiteral("filename"))) arquivo->setText(pasta.path());
    };
    comparacao.acaoImprimir()->trigger();
    // Exactly one modal dialog opened, and its class was QPrintDialog.
    QCOMPARE(dialogos, QStringList{QStringLiteral("QPrintDialog")});
    // The failed print gives exactly this one message.
    QCOMPARE(d.dialogos.textos(), QStringList{QStringLiteral("Não foi possível imprimir a página.")});
    // Closed, there is nothing to print.
    comparacao.acaoFechar()->trigger();
    QVERIFY(!comparacao.acaoImprimir()->isEnabled());
}

void TAbasComparacaoTest::salvarPdfDaPaginaNaFrente() {
    Demo d;
    TAbasComparacao& comparacao = d.pagina->comparacao();
    QVERIFY(!comparacao.acaoSalvarPdf()->isEnabled());
    comparacao.adicionar({d.medicamento("bell"), d.medicamento("acon")});
    comparacao.comparar();
    QVERIFY(comparacao.acaoSalvarPdf()->isEnabled());
    // Both pages must be loaded before either is saved.
    for (int p : {TAbasComparacao::kSintomas, TAbasComparacao::kPerfis})
        QVERIFY(mostra(comparacao.navegador(static_cast<TAbasComparacao::Pagina>(p)),
                       comparacao.caminhoPagina(static_cast<TAbasComparacao::Pagina>(p))));
    // Each result tab saves its own page, under its own suggested name.
    QTemporaryDir pasta;
    const struct {
        TAbasComparacao::Pagina pagina;
        const char* sugerido;
    } casos[] = {
        {TAbasComparacao::kSintomas, "Materia medica comparada - Repertório reverso.pdf"},
        {TAbasComparacao::kPerfis, "Materia medica comparada - Perfis.pdf"},
    };
    QStringList textos;
    for (const auto& caso : casos) {
        // The current result tab decides which page is saved.
        d.pagina->findChild<QTabWidget*>(QStringLiteral("PageControlResultados2"))->setCurrentIndex(caso.pagina);
        // The file is named after the page's numeric value, one file per case.
        const QString destino = pasta.filePath(QString::number(caso.pagina) + QStringLiteral(".pdf"));
        QString sugerido;
        // A new responder is set for each case; it reads the suggested name before replacing it
        // with destino, and the cast assumes the modal is a file dialog.
        d.dialogos.responderModal = [&](QDialog& dialogo) {
            auto& arquivo = static_cast<QFileDialog&>(dialogo);
            sugerido = QFileInfo(arquivo.selectedFiles().value(0)).fileName();
            arquivo.selectFile(destino);
        };
        comparacao.acaoSalvarPdf()->trigger();
        QCOMPARE(sugerido, QString::fromUtf8(caso.sugerido));
        // The message log carries over between cases, so an empty log means neither save reported
        // a problem.
        QVERIFY2(d.dialogos.mensagens.empty(), qPrintable(d.dialogos.textos().join(u'|')));
        // simplified collapses whitespace; if pdftotext fails the text is empty, and the next
        // check fails.
        textos << PdfLido(destino).texto().simplified();
        QVERIFY(!textos.back().isEmpty());
    }
    // Two different pages were written.
    QVERIFY(textos[0] != textos[1]);
    // The first case is the reverse repertory, whose head row holds "Sintoma".
    QVERIFY2(textos[0].contains(QStringLiteral("Sintoma")), qPrintable(textos[0].left(200)));
}

// The static registration runs before main, which then creates and runs this class.
REGISTRAR_TESTE(TAbasComparacaoTest);
#include "TAbasComparacaoTest.moc"
