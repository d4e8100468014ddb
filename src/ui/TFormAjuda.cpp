/*
 * Builds the help window as a separate top-level widget holding a tool bar and a text browser
 * rooted at the help folder. mostrarTopico checks that the page file exists, loads it only when it
 * differs from the one shown, and brings the window forward. The browser's history signals switch
 * Voltar and Avançar on and off, and each change of page puts the page's title in the window
 * title.
 */
#include "ui/TFormAjuda.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include "model/Mensagens.h"
#include "ui/Componentes.h"
#include "ui/ConversaoQt.h"
#include "ui/TDialogos.h"

namespace {

const QString kTitulo = QStringLiteral("Ajuda do Calvindo");

}  // namespace

TFormAjuda::TFormAjuda(const QString& pastaAjuda, QWidget* pai)
    : QWidget(pai, Qt::Window), pastaAjuda_(QDir(pastaAjuda).absolutePath()) {
    setObjectName(QStringLiteral("FormAjuda"));
    setWindowTitle(kTitulo);

    ActionAjudaVoltar = novaAcao(this, "ActionAjudaVoltar", QStringLiteral("Voltar"));
    ActionAjudaVoltar->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    ActionAjudaVoltar->setShortcut(QKeySequence::Back);
    // Both start disabled and are then driven by the browser's backwardAvailable and
    // forwardAvailable signals.
    ActionAjudaVoltar->setEnabled(false);
    ActionAjudaAvancar = novaAcao(this, "ActionAjudaAvancar", QStringLiteral("Avançar"));
    ActionAjudaAvancar->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    ActionAjudaAvancar->setShortcut(QKeySequence::Forward);
    ActionAjudaAvancar->setEnabled(false);
    ActionAjudaIndice = novaAcao(this, "ActionAjudaIndice", QStringLiteral("Índice"), QStringLiteral("ajuda"));

    ToolBarAjuda = new QToolBar(this);
    ToolBarAjuda->setObjectName(QStringLiteral("ToolBarAjuda"));
    ToolBarAjuda->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolBarAjuda->setIconSize(QSize(16, 16));
    ToolBarAjuda->addActions({ActionAjudaVoltar, ActionAjudaAvancar, ActionAjudaIndice});

    TextBrowserAjuda = new QTextBrowser(this);
    TextBrowserAjuda->setObjectName(QStringLiteral("TextBrowserAjuda"));
    // Links to outside addresses are handed to the system's browser instead of being loaded here.
    TextBrowserAjuda->setOpenExternalLinks(true);
    // The search path lets relative references inside the pages, such as pictures, resolve in the
    // help folder.
    TextBrowserAjuda->setSearchPaths({pastaAjuda_});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBarAjuda);
    layout->addWidget(TextBrowserAjuda, 1);
    resize(860, 640);

    connect(TextBrowserAjuda, &QTextBrowser::backwardAvailable, ActionAjudaVoltar, &QAction::setEnabled);
    connect(TextBrowserAjuda, &QTextBrowser::forwardAvailable, ActionAjudaAvancar, &QAction::setEnabled);
    connect(TextBrowserAjuda, &QTextBrowser::sourceChanged, this, [this] { paginaMudou(); });
    connect(ActionAjudaVoltar, &QAction::triggered, TextBrowserAjuda, &QTextBrowser::backward);
    connect(ActionAjudaAvancar, &QAction::triggered, TextBrowserAjuda, &QTextBrowser::forward);
    conectarComando(ActionAjudaIndice, this, [this] { mostrarTopico(QLatin1String(kIndice)); });
}

bool TFormAjuda::mostrarTopico(const QString& pagina) {
    const QString caminho = QDir(pastaAjuda_).filePath(pagina);
    // A missing file gives a message with the full path in native separators put in place of the
    // %s in the message text, and the window is left as it was.
    if (!QFileInfo(caminho).isFile()) {
        TDialogos::mostrarMensagem(textoUi(msg::kAjudaNaoEncontrada).replace(QStringLiteral("%s"), QDir::toNativeSeparators(caminho)));
        return false;
    }
    const QUrl destino = QUrl::fromLocalFile(caminho);
    // Loading only a different page means a repeated request for the page already shown just
    // brings the window forward.
    if (TextBrowserAjuda->source() != destino)
        TextBrowserAjuda->setSource(destino);
    show();
    // A minimised window is restored before it is raised and activated.
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
    return true;
}

QString TFormAjuda::paginaAtual() const { return QFileInfo(TextBrowserAjuda->source().toLocalFile()).fileName(); }

void TFormAjuda::paginaMudou() {
    const QString titulo = TextBrowserAjuda->documentTitle();
    // A page without a title falls back to the fixed window title.
    setWindowTitle(titulo.isEmpty() ? kTitulo : titulo);
}
