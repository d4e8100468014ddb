#include "ui/TNavegador.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QPrintDialog>
#include <QPrinter>
#include <QWebEnginePage>
#include <QWebEngineSettings>

#include "model/Mensagens.h"
#include "ui/ConversaoQt.h"
#include "ui/TDialogos.h"

// The page of a TNavegador: asks its view before each navigation of the main frame.
class TPaginaNavegador : public QWebEnginePage {
public:
    TPaginaNavegador(TNavegador& navegador) : QWebEnginePage(&navegador), navegador_(navegador) {}

protected:
    bool acceptNavigationRequest(const QUrl& destino, NavigationType, bool quadroPrincipal) override {
        return !quadroPrincipal || navegador_.aceitarNavegacao(destino);
    }

private:
    TNavegador& navegador_;
};

TNavegador::TNavegador(QWidget* pai) : QWebEngineView(pai) {
    setPage(new TPaginaNavegador(*this));
    page()->settings()->setDefaultTextEncoding(QStringLiteral("windows-1252"));
    setContextMenuPolicy(Qt::NoContextMenu);
    // A page the browser's own process cannot hold (a comparison of many large remedies with every
    // chapter pressed runs to tens of megabytes) ends that process: the view would stay blank
    // without a word. The doctor is told, once per page, and the next navigation starts it again.
    connect(page(), &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus estado, int) {
                if (estado == QWebEnginePage::NormalTerminationStatus || QCoreApplication::closingDown()) return;
                const QUrl pagina = url();
                const QString nome = pagina.isLocalFile() ? QDir::toNativeSeparators(pagina.toLocalFile())
                                                          : pagina.toDisplayString();
                TDialogos::mostrarMensagem(textoUi(msg::kNavegadorParou).replace(QStringLiteral("%s"), nome));
            });
}

void TNavegador::navegar(const QString& caminho) { load(QUrl::fromLocalFile(caminho)); }

void TNavegador::definirAntesNavegar(AntesNavegar antesNavegar) { antesNavegar_ = std::move(antesNavegar); }

bool TNavegador::aceitarNavegacao(const QUrl& destino) const { return !antesNavegar_ || !antesNavegar_(destino); }

bool TNavegador::imprimir(QPrinter& impressora) {
    bool sucesso = false;
    QEventLoop espera;
    const auto conexao = connect(this, &QWebEngineView::printFinished, &espera, [&](bool ok) {
        sucesso = ok;
        espera.quit();
    });
    print(&impressora);
    espera.exec();
    disconnect(conexao);
    return sucesso;
}

void TNavegador::imprimirComDialogo() {
    QPrinter impressora;
    QPrintDialog dialogo(&impressora, this);
    if (TDialogos::executarModal(dialogo) != QDialog::Accepted) return;
    // A page that did not reach the printer is said so, not taken for printed.
    if (!imprimir(impressora)) TDialogos::mostrarMensagem(textoUi(msg::kFalhaImpressao));
}
