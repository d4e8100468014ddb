/*
 * Prints the browser's page to an A4 portrait PDF with kMargemMm margins on all sides, blocking in
 * a local event loop until the page signals the end, and shows the write-error message whenever
 * the result is not a success.
 */
#include "ui/TPdfNavegador.h"

#include <QEventLoop>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QWebEnginePage>

#include "model/Mensagens.h"
#include "ui/ConversaoQt.h"
#include "ui/TArquivoPdf.h"
#include "ui/TDialogos.h"
#include "ui/TNavegador.h"

bool TPdfNavegador::salvar(TNavegador& navegador, const QString& caminho) {
    bool sucesso = false;
    // An empty path prints nothing, leaves sucesso false and so still shows the error message.
    if (!caminho.isEmpty()) {
        QWebEnginePage& pagina = *navegador.page();
        QEventLoop espera;
        // The lambda holds references to sucesso and espera, so the connection is removed before
        // they go out of scope.
        const auto conexao = QObject::connect(&pagina, &QWebEnginePage::pdfPrintingFinished, &espera,
                                              [&](const QString&, bool ok) {
                                                  sucesso = ok;
                                                  espera.quit();
                                              });
        const QPageLayout folha(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                QMarginsF(kMargemMm, kMargemMm, kMargemMm, kMargemMm), QPageLayout::Millimeter);
        pagina.printToPdf(caminho, folha);
        espera.exec();
        QObject::disconnect(conexao);
    }
    if (!sucesso) TDialogos::mostrarMensagem(deCp1252(mensagem(msg::kErroGravarArquivo, paraCp1252(caminho))));
    return sucesso;
}

bool TPdfNavegador::salvarComDialogo(TNavegador& navegador, QWidget* dono, const QString& nomeSugerido) {
    const QString caminho = TArquivoPdf::escolher(dono, nomeSugerido);
    // A cancelled dialog returns an empty path: false, with no error message.
    return !caminho.isEmpty() && salvar(navegador, caminho);
}
