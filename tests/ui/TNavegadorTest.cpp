// The embedded browser: local Windows-1252 pages, a navigation its owner cancels, printing.

#include <fstream>

#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "EsperaNavegador.h"
#include "RegistroTestes.h"
#include "ui/TDialogos.h"
#include "ui/TNavegador.h"

// Each test function builds its own TNavegador, and init gives every function a fresh temporary
// folder, so tests can reuse file names such as "a.html" without seeing each other's pages.
class TNavegadorTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void mostraPaginaCp1252();
    void antesDeNavegarPodeCancelar();
    void imprimePaginaMostrada();
    void processoDaPaginaQueParaEDito();

private:
    // Writes the bytes of conteudo as they are into the test folder and returns the full path.
    // Binary mode means no newline translation, and the stream is a temporary, so it is flushed
    // and closed before the path is used.
    QString arquivo(const char* nome, const char* conteudo) {
        const QString caminho = pasta->filePath(QLatin1String(nome));
        std::ofstream(caminho.toStdString(), std::ios::binary) << conteudo;
        return caminho;
    }

    std::unique_ptr<QTemporaryDir> pasta;
};

// init runs before every test function, so replacing the pointer deletes the previous folder
// together with its files.
void TNavegadorTest::init() { pasta = std::make_unique<QTemporaryDir>(); }

void TNavegadorTest::mostraPaginaCp1252() {
    TNavegador navegador;
    // The page bytes use single-byte accented characters rather than UTF-8, so the text matches
    // only if the local file is read in that encoding.
    QVERIFY(carregarPagina(navegador, arquivo("a.html", "<html><body>Mat\xe9ria m\xe9\x64ica</body></html>")));
    QCOMPARE(textoPagina(navegador), QStringLiteral("Matéria médica"));
}

void TNavegadorTest::antesDeNavegarPodeCancelar() {
    // b.html must exist on disk so the navigation that is allowed later can finish loading.
    arquivo("b.html", "<html><body>B</body></html>");
    const QString a = arquivo("a.html", "<html><body>A</body></html>");
    TNavegador navegador;
    QList<QUrl> pedidos;
    bool cancelar = true;
    // The callback is asked about each navigation, the first load included, and a true result
    // cancels it. Only b.html is refused, and only while cancelar holds, so a.html still loads.
    navegador.definirAntesNavegar([&](const QUrl& destino) {
        pedidos << destino;
        return cancelar && destino.fileName() == QLatin1String("b.html");
    });
    QVERIFY(carregarPagina(navegador, a));
    // The initial load of a.html already counts as one request.
    QCOMPARE(pedidos.size(), 1);

    // A link followed in the page asks first; cancelled, the page stays.
    navegador.page()->runJavaScript(QStringLiteral("location.href = 'b.html';"));
    // runJavaScript returns before the script runs, so the test waits for the second request
    // instead of checking at once.
    QVERIFY(QTest::qWaitFor([&] { return pedidos.size() == 2; }, 10000));
    QCOMPARE(pedidos.back().fileName(), QStringLiteral("b.html"));
    // A short wait gives an uncancelled navigation time to change the URL and text, so the checks
    // below would catch one.
    QTest::qWait(200);
    QCOMPARE(navegador.url().fileName(), QStringLiteral("a.html"));
    QCOMPARE(textoPagina(navegador), QStringLiteral("A"));

    // Allowed, it goes on.
    cancelar = false;
    // The spy is created before the script runs so that loadFinished cannot be missed.
    QSignalSpy carregada(&navegador, &QWebEngineView::loadFinished);
    navegador.page()->runJavaScript(QStringLiteral("location.href = 'b.html';"));
    QVERIFY(carregada.wait(20000));
    QCOMPARE(textoPagina(navegador), QStringLiteral("B"));
}

void TNavegadorTest::imprimePaginaMostrada() {
    TNavegador navegador;
    navegador.resize(600, 400);
    QVERIFY(carregarPagina(navegador, arquivo("a.html", "<html><body><h1>Resultado</h1></body></html>")));
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = pasta->filePath(QStringLiteral("pagina.pdf"));
    impressora.setOutputFileName(pdf);
    // Only success and the PDF file's five-byte header are checked, not what the page looks like.
    QVERIFY(navegador.imprimir(impressora));
    QFile arquivoPdf(pdf);
    QVERIFY(arquivoPdf.open(QIODevice::ReadOnly));
    QVERIFY(arquivoPdf.read(5) == "%PDF-");
}

// The browser's own process ending under a page (here made to crash) is told to the doctor with
// the page's file; the view then shows the next page as before.
void TNavegadorTest::processoDaPaginaQueParaEDito() {
    QStringList mensagens;
    // The messenger stands in for the message box: it records each text and answers Ok, so the
    // test never blocks on a dialog.
    TDialogos::definirMensageiro([&](QWidget*, const QString& texto, QMessageBox::StandardButtons, QMessageBox::Icon,
                                     const QString&) {
        mensagens << texto;
        return QMessageBox::Ok;
    });
    TNavegador navegador;
    navegador.resize(400, 300);
    navegador.show();
    const QString pagina = arquivo("grande.html", "<html><body><p>Matéria médica comparada</p></body></html>");
    QVERIFY(carregarPagina(navegador, pagina));
    QVERIFY(mensagens.isEmpty());

    QSignalSpy parou(navegador.page(), &QWebEnginePage::renderProcessTerminated);
    navegador.load(QUrl(QStringLiteral("chrome://crash")));
    QVERIFY(parou.wait(20000));
    // The messenger is reset before the checks below. A failing QCOMPARE returns from the
    // function, and the lambda would otherwise keep a reference to the local list after it is
    // gone.
    TDialogos::definirMensageiro({});
    QCOMPARE(mensagens.size(), 1);
    QVERIFY2(mensagens.front().startsWith(QStringLiteral("O navegador interno parou ao mostrar a página ")),
             qPrintable(mensagens.front()));

    const QString outra = arquivo("outra.html", "<html><body><p>Outra</p></body></html>");
    // After the crash the same view must load a page again, and it must report nothing more.
    QVERIFY(carregarPagina(navegador, outra));
    QCOMPARE(mensagens.size(), 1);
}

REGISTRAR_TESTE(TNavegadorTest);
#include "TNavegadorTest.moc"
