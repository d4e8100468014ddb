// "Salvar PDF..." of the pages shown in the program's browser.

#include <fstream>

#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>

#include "EsperaNavegador.h"
#include "PdfLido.h"
#include "ProgramaDeTeste.h"
#include "RegistroTestes.h"
#include "ui/TNavegador.h"
#include "ui/TPdfNavegador.h"

class TPdfNavegadorTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void salvaPaginaMostrada();
    void arquivoNaoGravavel();

private:
    QString caminho(const char* nome) const { return pasta->filePath(QLatin1String(nome)); }

    std::unique_ptr<QTemporaryDir> pasta;
    std::unique_ptr<RegistroDialogos> dialogos;
    std::unique_ptr<TNavegador> navegador;
};

// Before each case a small page is written as raw bytes into the temporary folder and loaded into
// a 600x400 browser. The case stops there if loading fails.
void TPdfNavegadorTest::init() {
    pasta = std::make_unique<QTemporaryDir>();
    dialogos = std::make_unique<RegistroDialogos>();
    navegador = std::make_unique<TNavegador>();
    navegador->resize(600, 400);
    std::ofstream(caminho("analise.html").toStdString(), std::ios::binary)
        << "<html><body><h1>Resultado da an\xe1lise</h1><p>Pulsatilla 12</p></body></html>";
    QVERIFY(carregarPagina(*navegador, caminho("analise.html")));
}

void TPdfNavegadorTest::cleanup() {
    navegador.reset();
    dialogos.reset();
    pasta.reset();
}

void TPdfNavegadorTest::salvaPaginaMostrada() {
    QString sugerido;
    // Handles the file dialog. It records the file name the dialog suggests, then picks
    // "resultado" with no extension; the file checked afterwards is resultado.pdf, so the
    // extension is added.
    dialogos->responderModal = [&](QDialog& dialogo) {
        auto& arquivo = static_cast<QFileDialog&>(dialogo);
        sugerido = QFileInfo(arquivo.selectedFiles().value(0)).fileName();
        arquivo.selectFile(caminho("resultado"));
    };
    QVERIFY(TPdfNavegador::salvarComDialogo(*navegador, nullptr, QStringLiteral("Análise.pdf")));
    QCOMPARE(sugerido, QStringLiteral("Análise.pdf"));
    QVERIFY(dialogos->mensagens.empty());
    // The written PDF must be one A4 page that holds both texts of the page.
    const PdfLido pdf(caminho("resultado.pdf"));
    QCOMPARE(pdf.paginas(), 1);
    QVERIFY(pdf.tamanhoPagina().contains(QStringLiteral("(A4)")));
    const QString texto = pdf.texto();
    QVERIFY(texto.contains(QStringLiteral("Resultado da análise")));
    QVERIFY(texto.contains(QStringLiteral("Pulsatilla 12")));
}

void TPdfNavegadorTest::arquivoNaoGravavel() {
    const QString destino = caminho("nao-existe/resultado.pdf");
    // The folder nao-existe is never created, so salvar returns false and shows exactly one
    // message naming the full destination.
    QVERIFY(!TPdfNavegador::salvar(*navegador, destino));
    QCOMPARE(dialogos->textos(), QStringList{QStringLiteral("Não foi possível gravar o arquivo %1.").arg(destino)});
    // The page stays shown.
    QCOMPARE(textoPagina(*navegador), QStringLiteral("Resultado da análise\n\nPulsatilla 12"));
}

REGISTRAR_TESTE(TPdfNavegadorTest);
#include "TPdfNavegadorTest.moc"
