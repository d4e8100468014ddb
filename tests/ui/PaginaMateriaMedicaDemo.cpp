/*
 * Builds a window that holds only the materia medica page over demo data, for UI tests. pastaDemo
 * builds the demo program folder once per process into a static temporary directory, so every demo
 * in one run shares it. The constructor saves the process-wide Portuguese flag, reads fresh
 * settings from its own temporary folder, applies the naming options, opens the archive and the
 * symptom interface, then mounts the status bar and the page in the window and waits until it is
 * shown. The destructor puts the saved flag back. The other helpers find widgets by object name
 * and flatten models to text.
 */
#include "PaginaMateriaMedicaDemo.h"

#include <filesystem>

#include <QDir>
#include <QFile>
#include <QListView>
#include <QTabWidget>
#include <QTest>

#include "demo/ConstrutorDemo.h"
#include "model/BMateriaMedica.h"
#include "model/BNoSintoma.h"
#include "ui/TBarraStatus.h"
#include "ui/TModeloMedicamentos.h"
#include "ui/TPaginaMateriaMedica.h"

// The folder and the flag are static, so they live until the process ends and the build runs only
// on the first call.
QString PaginaMateriaMedicaDemo::pastaDemo() {
    static QTemporaryDir pasta;
    static bool construida = false;
    if (!construida) {
        // The sources are the "data" folder one level above the test source folder.
        const std::filesystem::path fontes = std::filesystem::path(QT_TESTCASE_SOURCEDIR).parent_path() / "data";
        // encodeName gives the local 8-bit form of the path, so a temporary path with non-ASCII
        // characters still reaches the std::string API.
        ConstrutorDemo(fontes).construir(QFile::encodeName(pasta.path()).toStdString());
        // The flag is set only after construir returns, so a build that throws is tried again on
        // the next call.
        construida = true;
    }
    return pasta.path();
}

PaginaMateriaMedicaDemo::PaginaMateriaMedicaDemo(bool portugues, bool porNome, int idiomaMateriaMedica)
    : idiomaAntes_(BNoSintoma::idiomaPortugues()) {
    const QString pasta = pastaDemo();
    // The ini lives in pastaConfiguracoes, a folder of this object alone, so options set by one
    // test do not reach the next.
    configuracoes = std::make_unique<BConfiguracoes>(
        std::make_unique<QSettings>(pastaConfiguracoes.filePath(QStringLiteral("calvindo.ini")), QSettings::IniFormat),
        QString());
    // ler runs before the setters, so the values read do not overwrite the options chosen here.
    configuracoes->ler();
    configuracoes->opcoes().setMostrarPorNome(porNome);
    // The int is narrowed to int8_t; values outside -128..127 wrap.
    configuracoes->opcoes().setIdiomaMateriaMedica(static_cast<std::int8_t>(idiomaMateriaMedica));
    base = std::make_unique<BArquivoSintomas>(QDir(pasta).filePath(QStringLiteral("calvindo")).toStdString());
    interface = std::make_unique<BInterfaceSintomas>();
    interface->inicializar("Calvindo", portugues);
    barra = new TBarraStatus(&janela);
    janela.setStatusBar(barra);
    // The page keeps references to interface, configuracoes and barra; janela is declared after
    // them, so it and its child widgets are destroyed first.
    pagina = new TPaginaMateriaMedica(*interface, *configuracoes, pasta, pasta, *barra, &janela);
    janela.setCentralWidget(pagina);
    janela.resize(1000, 700);
    janela.show();
    // A window that never shows only logs a warning; the test goes on.
    if (!QTest::qWaitForWindowExposed(&janela)) qWarning("the materia medica page was not exposed");
}

PaginaMateriaMedicaDemo::~PaginaMateriaMedicaDemo() { BNoSintoma::definirIdiomaPortugues(idiomaAntes_); }

const BMedicamento* PaginaMateriaMedicaDemo::medicamento(const char* abreviatura) {
    return interface->obterMateriaMedica().medicamentoPorAbreviatura(abreviatura);
}

void PaginaMateriaMedicaDemo::selecionar(const BMedicamento* m) {
    auto* lista = filho<QListView>("ListViewMateriaMedica");
    // Assumes the list's model is a TModeloMedicamentos; linhaDe maps the remedy to its row.
    const auto* modelo = static_cast<const TModeloMedicamentos*>(lista->model());
    lista->setCurrentIndex(modelo->index(modelo->linhaDe(m), 0));
}

QStringList PaginaMateriaMedicaDemo::abasVisiveis() const {
    auto* abas = filho<QTabWidget>("PageControlMateriaMedica");
    QStringList titulos;
    // Hidden tabs are skipped, and the captions keep their tab order.
    for (int i = 0; i < abas->count(); ++i)
        if (abas->isTabVisible(i)) titulos << abas->tabText(i);
    return titulos;
}

QStringList PaginaMateriaMedicaDemo::linhas(const QAbstractItemModel& modelo, int n) {
    QStringList resultado;
    // A negative n means no limit, so n = 2 on a five-row model gives two lines; only top-level
    // rows are read.
    for (int r = 0; r < modelo.rowCount() && (n < 0 || r < n); ++r) {
        QStringList celulas;
        for (int c = 0; c < modelo.columnCount(); ++c) celulas << modelo.index(r, c).data().toString();
        resultado << celulas.join(QStringLiteral(" | "));
    }
    return resultado;
}
