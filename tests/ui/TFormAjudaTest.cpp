// Help and the updater in the whole program: F1 opens the help page of the screen in front, the help
// window moves between pages and shows their pictures, a missing page is named, every command and
// shortcut that the help pages name exists in the program, and "Verificar atualizações" starts
// calvindo-update beside the executable or says it is not there.

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QShortcut>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "ProgramaDeTeste.h"
#include "RegistroTestes.h"
#include "records/TDataModuleClientes.h"
#include "ui/TFormAjuda.h"
#include "ui/TFormBrisomar.h"
#include "ui/TFormClientes.h"
#include "ui/TPrograma.h"
#include "ui/TSecoesFicha.h"

namespace fs = std::filesystem;

namespace {

// The help pages laid out by the build.
const fs::path kAjudaConstruida = fs::path(CALVINDO_PROGRAM_DIR) / "html" / "ajuda";

// Puts the built help pages into the test program's folder under html/ajuda. The parent folders
// are created first because fs::copy makes only the last level of the target. overwrite_existing
// lets the copy succeed over files that are already there.
void copiarAjuda(ProgramaDeTeste& teste) {
    const fs::path destino = teste.pasta().pasta() / "html" / "ajuda";
    fs::create_directories(destino);
    fs::copy(kAjudaConstruida, destino, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

// An unreadable or missing file gives an empty string, so that page yields no marked texts instead
// of stopping the test.
QString lerUtf8(const fs::path& arquivo) {
    QFile f(QString::fromStdString(arquivo.string()));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A caption as the doctor reads it: without the '&' of its accelerator, blanks simplified.
QString legenda(QString texto) { return texto.remove(QLatin1Char('&')).simplified(); }

// The texts of an element of a class in the help page: <tag class="classe">...</tag>, decoded.
QStringList marcados(const QString& html, const QString& tag, const QString& classe) {
    // Collects one entry per match, in page order and with duplicates kept, so each mention is
    // counted on its own.
    QStringList textos;
    // For tag "span" and class "comando" the pattern is <span class="comando">(.*?)</span>. The
    // lazy group keeps two marks on one line apart, and DotMatchesEverything lets a mark run over
    // a line break. Only an element whose sole attribute is exactly this class is matched.
    const QRegularExpression padrao(QStringLiteral("<%1 class=\"%2\">(.*?)</%1>").arg(tag, classe),
                                    QRegularExpression::DotMatchesEverythingOption);
    for (auto it = padrao.globalMatch(html); it.hasNext();)
        textos << QTextDocumentFragment::fromHtml(it.next().captured(1)).toPlainText().simplified();
    return textos;
}

// Every caption the doctor can see in the window and its dialogs: actions, menus, buttons, tabs,
// group boxes, labels, drop-down items, tree items, column heads and window titles.
std::set<QString> legendasDoPrograma(QWidget* janela) {
    // A set keeps each caption once, however many widgets carry it, and gives quick lookups for
    // the help check.
    std::set<QString> legendas;
    // Every text passes through legenda first, and a caption that is empty once stripped is
    // dropped. Widgets without text therefore add nothing.
    auto juntar = [&legendas](const QString& texto) {
        const QString t = legenda(texto);
        if (!t.isEmpty()) legendas.insert(t);
    };
    for (QAction* a : janela->findChildren<QAction*>()) juntar(a->text());
    for (QMenu* m : janela->findChildren<QMenu*>()) juntar(m->title());
    for (QAbstractButton* b : janela->findChildren<QAbstractButton*>()) juntar(b->text());
    for (QTabWidget* t : janela->findChildren<QTabWidget*>())
        for (int i = 0; i < t->count(); ++i) juntar(t->tabText(i));
    for (QGroupBox* g : janela->findChildren<QGroupBox*>()) juntar(g->title());
    for (QLabel* l : janela->findChildren<QLabel*>()) juntar(l->text());
    for (QComboBox* c : janela->findChildren<QComboBox*>())
        for (int i = 0; i < c->count(); ++i) juntar(c->itemText(i));
    for (QTreeWidget* arvore : janela->findChildren<QTreeWidget*>())
        for (QTreeWidgetItemIterator it(arvore); *it != nullptr; ++it) juntar((*it)->text(0));
    // Column heads come from each view's model, read with horizontal orientation; a view with no
    // model is skipped.
    for (QAbstractItemView* v : janela->findChildren<QAbstractItemView*>())
        if (v->model() != nullptr)
            for (int c = 0; c < v->model()->columnCount(); ++c) juntar(v->model()->headerData(c, Qt::Horizontal).toString());
    juntar(janela->windowTitle());
    // Dialogs created as children of the main window are windows of their own, so their titles are
    // gathered here along with the main window's.
    for (QWidget* w : janela->findChildren<QWidget*>())
        if (w->isWindow()) juntar(w->windowTitle());
    return legendas;
}

// Every shortcut of the window's commands, as written in the help ("Ctrl+N", "F1", "Del").
std::set<QString> atalhosDoPrograma(QWidget* janela) {
    std::set<QString> atalhos;
    // PortableText writes keys in the fixed English form ("Ctrl+N", "Del") used in the help,
    // whatever the system language.
    for (QAction* a : janela->findChildren<QAction*>())
        for (const QKeySequence& s : a->shortcuts()) atalhos.insert(s.toString(QKeySequence::PortableText));
    // Shortcuts not tied to an action exist as QShortcut objects and are gathered too.
    for (QShortcut* s : janela->findChildren<QShortcut*>()) atalhos.insert(s->key().toString(QKeySequence::PortableText));
    return atalhos;
}

}  // namespace

// Each private slot is a test run by QTest; a slot named with _data fills the rows for the slot of
// the same name.
class TFormAjudaTest : public QObject {
    Q_OBJECT
private slots:
    void f1AbreAPaginaDaTelaDaFrente_data();
    void f1AbreAPaginaDaTelaDaFrente();
    void ajudaQueFaltaEDita_data();
    void ajudaQueFaltaEDita();
    void janelaNavegaEMostraAsFiguras();
    void comandosEAtalhosCitadosExistem();
    void atualizador_data();
    void atualizador();
};

// Each row pairs a screen key, read by the test's branches, with the help file that F1 must open
// for it.
void TFormAjudaTest::f1AbreAPaginaDaTelaDaFrente_data() {
    QTest::addColumn<QString>("tela");
    QTest::addColumn<QString>("pagina");
    QTest::newRow("repertório") << QStringLiteral("repertorio") << QStringLiteral("repertorio.html");
    QTest::newRow("repertorização") << QStringLiteral("analise") << QStringLiteral("analise.html");
    QTest::newRow("matéria médica") << QStringLiteral("materia-medica") << QStringLiteral("materia-medica.html");
    QTest::newRow("busca") << QStringLiteral("busca") << QStringLiteral("busca.html");
    QTest::newRow("ficha clínica") << QStringLiteral("ficha") << QStringLiteral("ficha-clinica.html");
}

void TFormAjudaTest::f1AbreAPaginaDaTelaDaFrente() {
    QFETCH(QString, tela);
    QFETCH(QString, pagina);
    ProgramaDeTeste teste;
    // The help pages are put in place before the program starts.
    copiarAjuda(teste);
    QVERIFY(teste.iniciar());
    TFormBrisomar* janela = teste.programa().formBrisomar();
    FichaFalsa ficha;
    // The window is given a clinical record before it is shown, so the "ficha" row can bring the
    // record to the front.
    janela->definirFichaClinica(&ficha);
    janela->mostrarJanela();
    // The F1 click goes to the window, so the test waits until the window is active before sending
    // keys.
    QVERIFY(QTest::qWaitForWindowActive(janela));

    // Each branch brings one screen to the front. The "repertorio" row takes none, because it
    // checks the screen the window starts with.
    if (tela == QLatin1String("analise")) {
        auto* abas = janela->findChild<QTabWidget*>(QStringLiteral("PageControlRubricas"));
        abas->setCurrentWidget(janela->findChild<QWidget*>(QStringLiteral("TabSheetAnalise")));
    } else if (tela == QLatin1String("materia-medica")) {
        janela->ModoMateriaMedica();
    } else if (tela == QLatin1String("busca")) {
        janela->ModoBusca();
    } else if (tela == QLatin1String("ficha")) {
        janela->findChild<QAction*>(QStringLiteral("ActionClienteNovo"))->trigger();
        // The new-patient command can move activation away from the main window, so it is made
        // active again before F1 is sent.
        QApplication::setActiveWindow(janela);
        QVERIFY(QTest::qWaitForWindowActive(janela));
    }
    QTest::keyClick(janela, Qt::Key_F1);

    // The help window belongs to the main window. QTRY_VERIFY polls because the help window may
    // become visible only after events are processed.
    const TFormAjuda& ajuda = janela->formAjuda();
    QTRY_VERIFY(ajuda.isVisible());
    QCOMPARE(ajuda.paginaAtual(), pagina);
    QVERIFY2(ajuda.windowTitle().startsWith(QStringLiteral("Ajuda do Calvindo - ")), qPrintable(ajuda.windowTitle()));
    QVERIFY(!ajuda.navegador()->toPlainText().isEmpty());
    // No message besides the doctor-data reminder of the clinical record.
    for (const auto& m : teste.dialogos.mensagens)
        QVERIFY2(!m.texto.contains(QStringLiteral("ajuda")), qPrintable(m.texto));
}

// The help page is missing in both rows: the first has no help folder at all, the second has a
// folder holding only index.html.
void TFormAjudaTest::ajudaQueFaltaEDita_data() {
    QTest::addColumn<bool>("comIndice");
    QTest::newRow("pasta da ajuda ausente") << false;
    QTest::newRow("página da tela ausente") << true;
}

// Both rows must give the same single message, naming the page that "Tópicos" asks for as an
// absolute path with native separators.
void TFormAjudaTest::ajudaQueFaltaEDita() {
    QFETCH(bool, comIndice);
    ProgramaDeTeste teste;
    const fs::path ajuda = teste.pasta().pasta() / "html" / "ajuda";
    if (comIndice) {
        fs::create_directories(ajuda);
        // The stream is a temporary, so the file is written and closed by the end of this
        // statement.
        std::ofstream(ajuda / "index.html") << "<html><body>Ajuda</body></html>";
    }
    QVERIFY(teste.iniciar());
    TFormBrisomar* janela = teste.programa().formBrisomar();
    janela->findChild<QAction*>(QStringLiteral("ActionAjudaTopicos"))->trigger();

    // The expected path is built as the program should report it, with the system's own separator,
    // for example backslashes on Windows.
    const QString caminho = QDir::toNativeSeparators(
        QDir(QString::fromStdString(ajuda.string())).absoluteFilePath(QStringLiteral("repertorio.html")));
    QCOMPARE(teste.dialogos.textos(),
             QStringList{QStringLiteral("Não foi possível abrir a ajuda: %1 não encontrado.").arg(caminho)});
    // After the failure the help window stays hidden and keeps no current page.
    QVERIFY(!janela->formAjuda().isVisible());
    QVERIFY(janela->formAjuda().paginaAtual().isEmpty());
}

void TFormAjudaTest::janelaNavegaEMostraAsFiguras() {
    ProgramaDeTeste teste;
    copiarAjuda(teste);
    QVERIFY(teste.iniciar());
    TFormBrisomar* janela = teste.programa().formBrisomar();
    TFormAjuda& ajuda = janela->formAjuda();
    // Finds an action of the help window by object name; it gives null if there is none.
    auto acao = [&ajuda](const char* nome) { return ajuda.findChild<QAction*>(QLatin1String(nome)); };
    janela->findChild<QAction*>(QStringLiteral("ActionAjudaTopicos"))->trigger();
    QCOMPARE(ajuda.paginaAtual(), QStringLiteral("repertorio.html"));
    QCOMPARE(ajuda.windowTitle(), QStringLiteral("Ajuda do Calvindo - A página do repertório"));
    // "Voltar" is disabled on the first page because there is no history yet.
    QVERIFY(!acao("ActionAjudaVoltar")->isEnabled());

    // Every picture of the page loads from the help folder.
    int figuras = 0;
    QTextBrowser* navegador = ajuda.navegador();
    // Walks every block and every fragment of the shown page. Each picture is a fragment with an
    // image format whose name is the picture's source.
    for (QTextBlock b = navegador->document()->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat formato = it.fragment().charFormat();
            if (!formato.isImageFormat()) continue;
            const QString nome = formato.toImageFormat().name();
            // loadResource resolves the name as the browser itself would, and empty bytes mean the
            // picture was not found.
            QVERIFY2(!navegador->loadResource(QTextDocument::ImageResource, QUrl(nome)).toByteArray().isEmpty(),
                     qPrintable(nome));
            ++figuras;
        }
    }
    // At least one picture must exist, or the loop above could pass without checking anything.
    QVERIFY(figuras > 0);

    // Going to the index and then back and forward checks the history in both directions.
    acao("ActionAjudaIndice")->trigger();
    QCOMPARE(ajuda.paginaAtual(), QStringLiteral("index.html"));
    QCOMPARE(ajuda.windowTitle(), QStringLiteral("Ajuda do Calvindo - Índice"));
    QVERIFY(acao("ActionAjudaVoltar")->isEnabled());
    acao("ActionAjudaVoltar")->trigger();
    QCOMPARE(ajuda.paginaAtual(), QStringLiteral("repertorio.html"));
    QVERIFY(acao("ActionAjudaAvancar")->isEnabled());
    acao("ActionAjudaAvancar")->trigger();
    QCOMPARE(ajuda.paginaAtual(), QStringLiteral("index.html"));
    QVERIFY(teste.dialogos.mensagens.empty());
}

// Needs no copy of the help, because the pages are read straight from the build folder and the
// program never opens them.
void TFormAjudaTest::comandosEAtalhosCitadosExistem() {
    ProgramaDeTeste teste;
    QVERIFY(teste.iniciar());
    TFormBrisomar* janela = teste.programa().formBrisomar();
    // Every page of the clinical record, built on demand, is built now.
    auto* ficha = janela->findChild<TFormClientes*>(QStringLiteral("FormClientes"));
    QVERIFY(ficha != nullptr);
    // Calling pagina(no) builds that page, so the captions of all its widgets can be gathered.
    for (int no = 0; no < TSecoesFicha::kNumeroNos; ++no) ficha->pagina(no);
    const std::set<QString> legendas = legendasDoPrograma(janela);
    const std::set<QString> atalhos = atalhosDoPrograma(janela);

    QStringList faltam;
    int comandos = 0;
    int teclas = 0;
    for (const auto& entrada : fs::directory_iterator(kAjudaConstruida)) {
        // Only .html files are scanned; pictures and other files in the folder are skipped.
        if (entrada.path().extension() != ".html") continue;
        const QString html = lerUtf8(entrada.path());
        const QString pagina = QString::fromStdString(entrada.path().filename().string());
        for (const QString& texto : marcados(html, QStringLiteral("span"), QStringLiteral("comando"))) {
            ++comandos;
            // Each miss is named with its page and text, so one failing run lists every stale
            // mention at once.
            if (!legendas.contains(texto)) faltam << pagina + QStringLiteral(": comando \"") + texto + QLatin1Char('"');
        }
        for (const QString& texto : marcados(html, QStringLiteral("kbd"), QStringLiteral("atalho"))) {
            ++teclas;
            if (!atalhos.contains(texto)) faltam << pagina + QStringLiteral(": atalho \"") + texto + QLatin1Char('"');
        }
    }
    QVERIFY2(faltam.isEmpty(), qPrintable(faltam.join(QLatin1Char('\n'))));
    // The help does name commands and shortcuts: an empty pass would prove nothing.
    QVERIFY(comandos > 100);
    QVERIFY(teclas >= 10);
}

// Columns: the file name written, or none; whether it gets the owner's execute permission; and
// whether the updater must start.
void TFormAjudaTest::atualizador_data() {
    QTest::addColumn<QString>("programa");
    QTest::addColumn<bool>("executavel");
    QTest::addColumn<bool>("inicia");
    QTest::newRow("presente") << QStringLiteral("calvindo-update") << true << true;
    QTest::newRow("ausente") << QString() << false << false;
    QTest::newRow("sem permissão de execução") << QStringLiteral("calvindo-update") << false << false;
    QTest::newRow("com outro nome") << QStringLiteral("CalvindoUpdate.exe") << true << false;
}

// The script writes a file "iniciado" beside itself, so the existence of that mark proves it was
// run.
void TFormAjudaTest::atualizador() {
    QFETCH(QString, programa);
    QFETCH(bool, executavel);
    QFETCH(bool, inicia);
    // The temporary folder and everything in it are removed when the test ends.
    QTemporaryDir pasta;
    const QString marca = pasta.filePath(QStringLiteral("iniciado"));
    // An empty name is the "ausente" row, where no file is written at all.
    if (!programa.isEmpty()) {
        QFile script(pasta.filePath(programa));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho iniciado > \"$(dirname \"$0\")/iniciado\"\n");
        script.close();
        // Read and write for the owner only; execute is added just in the rows that ask for it.
        QFile::Permissions permissoes = QFile::ReadOwner | QFile::WriteOwner;
        if (executavel) permissoes |= QFile::ExeOwner;
        QVERIFY(script.setPermissions(permissoes));
    }
    ProgramaDeTeste teste;
    QVERIFY(teste.iniciar());
    TFormBrisomar* janela = teste.programa().formBrisomar();
    // Points the window's updater search at the temporary folder instead of the executable's own
    // folder.
    janela->definirPastaAtualizador(pasta.path());
    janela->findChild<QAction*>(QStringLiteral("ActionAjudaUpdate"))->trigger();
    if (inicia) {
        // The script runs as a separate process, so the test polls until the mark appears.
        QTRY_VERIFY(QFile::exists(marca));
        QVERIFY(teste.dialogos.mensagens.empty());
    } else {
        QCOMPARE(teste.dialogos.textos(), QStringList{QStringLiteral("Could not find calvindo-update.")});
        // The 200 ms wait gives a wrongly started process time to write its mark, so the check
        // that follows is not met merely because it came too early.
        QTest::qWait(200);
        QVERIFY(!QFile::exists(marca));
    }
}

REGISTRAR_TESTE(TFormAjudaTest);
#include "TFormAjudaTest.moc"
