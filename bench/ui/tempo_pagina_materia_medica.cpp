// How long the materia medica page takes, on the page alone (no main window):
//   - from selecting the remedy with most grades to its reverse repertory filled, sorted by grade
//     and painted once (an offscreen grab of the list), for the first selection after start-up
//     (each in a fresh process: the grades of the repertory are read then) and for a later one;
//   - from a click on a chapter button of the reverse repertory to the refilled, painted list;
//   - from "Compara materia medica" for the 10 remedies with most grades, all chapters pressed,
//     until the reverse repertory page first shows in the program's browser.
// Prints the median of each in milliseconds. With --capturas DIR it saves a picture of every tab
// for one remedy (--medicamento, default "bell") and of a comparison instead of timing.
//
//   tempo_pagina_materia_medica --pasta PROGRAM_FOLDER [--vezes N] [--capturas DIR] [--medicamento ABBR]
//                               [--sem-primeira] [--sem-comparacao]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QListView>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "analysis/BInterfaceSintomas.h"
#include "model/BArquivoSintomas.h"
#include "model/BMateriaMedica.h"
#include "model/BRepertorio.h"
#include "model/formato/ArquivoGrausLeitor.h"
#include "settings/BConfiguracoes.h"
#include "ui/TAbasComparacao.h"
#include "ui/TBarraCapitulos.h"
#include "ui/TBarraStatus.h"
#include "ui/TDialogos.h"
#include "ui/TListaMedicamentos.h"
#include "ui/TListaSintomas.h"
#include "ui/TModeloMedicamentos.h"
#include "ui/TNavegador.h"
#include "ui/TPaginaMateriaMedica.h"

namespace {

using Relogio = std::chrono::steady_clock;

double ms(Relogio::time_point inicio) { return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count(); }

double mediana(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The page in a window of its own, on a program folder.
struct Bancada {
    QTemporaryDir pastaConfiguracoes;
    std::unique_ptr<BConfiguracoes> configuracoes;
    std::unique_ptr<BArquivoSintomas> base;
    BInterfaceSintomas interface;
    QMainWindow janela;
    TBarraStatus* barra = nullptr;
    TPaginaMateriaMedica* pagina = nullptr;

    explicit Bancada(const QString& pasta) {
        auto settings = std::make_unique<QSettings>(pastaConfiguracoes.filePath(QStringLiteral("calvindo.ini")),
                                                    QSettings::IniFormat);
        configuracoes = std::make_unique<BConfiguracoes>(std::move(settings), QString());
        configuracoes->ler();
        configuracoes->opcoes().descartar();
        base = std::make_unique<BArquivoSintomas>(QDir(pasta).filePath(QStringLiteral("calvindo")).toStdString());
        interface.inicializar("Calvindo", true);
        barra = new TBarraStatus(&janela);
        janela.setStatusBar(barra);
        pagina = new TPaginaMateriaMedica(interface, *configuracoes, pasta, pasta, *barra, &janela);
        janela.setCentralWidget(pagina);
        janela.resize(1100, 760);
        janela.show();
        if (!QTest::qWaitForWindowExposed(&janela)) std::fprintf(stderr, "a janela nao foi exposta\n");
    }
    template <typename T>
    T* filho(const char* nome) const { return pagina->findChild<T*>(QLatin1String(nome)); }
    QTabWidget* abas() const { return filho<QTabWidget>("PageControlMateriaMedica"); }
    TListaSintomas* sintomas() const { return filho<TListaSintomas>("ListViewSintomasMedicamento"); }
    void selecionar(const BMedicamento* m) {
        auto* lista = filho<QListView>("ListViewMateriaMedica");
        auto* modelo = static_cast<TModeloMedicamentos*>(lista->model());
        lista->setCurrentIndex(modelo->index(modelo->linhaDe(m), 0));
    }
    // Selects and waits until the reverse repertory list is filled, sorted and painted once.
    double selecionarEPintar(const BMedicamento* m) {
        const auto inicio = Relogio::now();
        selecionar(m);
        sintomas()->viewport()->grab();
        return ms(inicio);
    }
};

// Remedy IDs by number of grades in the active repertory, most first (read from the grade file
// itself, so the program's own reading is still to come).
std::vector<std::pair<int, int>> medicamentosPorGraus(const QString& pasta, const std::string& repertorio) {
    const auto registros = ArquivoGrausLeitor::ler(
        (QDir(pasta).filePath(QStringLiteral("repertorios/")) + QString::fromStdString(repertorio) + "/graus2.db")
            .toStdString());
    std::map<int, int> contagem;
    if (registros) for (const RegistroGrau& r : *registros) ++contagem[r.idMedicamento];
    std::vector<std::pair<int, int>> lista(contagem.begin(), contagem.end());
    std::stable_sort(lista.begin(), lista.end(), [](auto& a, auto& b) { return a.second > b.second; });
    return lista;
}

void esperarCarregado(QWebEngineView& navegador) {
    if (!QTest::qWaitFor([&] { return !navegador.page()->isLoading(); }, 20000))
        std::fprintf(stderr, "a pagina nao terminou de carregar em 20 s\n");
}

int capturar(Bancada& b, const QString& pastaCapturas, const std::string& abreviatura) {
    QDir().mkpath(pastaCapturas);
    BMateriaMedica& mm = b.interface.obterMateriaMedica();
    const BMedicamento* m = mm.medicamentoPorAbreviatura(abreviatura);
    b.selecionar(m);
    auto* livro = b.filho<TNavegador>("CppWebBrowserMedicamento");
    QTest::qWait(300);
    esperarCarregado(*livro);
    QTest::qWait(500);
    // Two modality groups pressed, so that the tab shows rows.
    for (int botao : {0, 1}) b.filho<QToolBar>("ToolBar6")->actions().at(botao)->trigger();
    QTabWidget* abas = b.abas();
    for (int i = 0; i < abas->count(); ++i) {
        if (!abas->isTabVisible(i)) continue;
        abas->setCurrentIndex(i);
        QTest::qWait(400);
        const QString arquivo = QDir(pastaCapturas).filePath(QStringLiteral("aba-%1.png").arg(abas->widget(i)->objectName()));
        b.janela.grab().save(arquivo);
        std::printf("captura: %s\n", qPrintable(arquivo));
    }
    // A comparison of the remedy with two of its relations, and its result.
    TAbasComparacao& comparacao = b.pagina->comparacao();
    comparacao.adicionar({m, mm.medicamentoPorAbreviatura("acon"), mm.medicamentoPorAbreviatura("stram")});
    QTest::qWait(300);
    b.janela.grab().save(QDir(pastaCapturas).filePath(QStringLiteral("comparacao-lista.png")));
    comparacao.barraCapitulos().acaoMarcarTodos()->trigger();
    comparacao.comparar();
    for (int p = 0; p < 4; ++p) esperarCarregado(comparacao.navegador(static_cast<TAbasComparacao::Pagina>(p)));
    auto* paginas = b.filho<QTabWidget>("PageControlResultados2");
    paginas->setCurrentIndex(TAbasComparacao::kPerfis);
    QTest::qWait(1000);
    b.janela.grab().save(QDir(pastaCapturas).filePath(QStringLiteral("comparacao-perfis.png")));
    paginas->setCurrentIndex(TAbasComparacao::kSintomas);
    QTest::qWait(1000);
    b.janela.grab().save(QDir(pastaCapturas).filePath(QStringLiteral("comparacao-resultado.png")));
    std::printf("capturas em %s\n", qPrintable(pastaCapturas));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication aplicacao(argc, argv);
    // A message of the page (the browser's process stopping under a page too large, say) is
    // printed, not waited for.
    TDialogos::definirMensageiro([](QWidget*, const QString& texto, QMessageBox::StandardButtons, QMessageBox::Icon,
                                    const QString&) {
        std::printf("mensagem: %s\n", qPrintable(texto));
        return QMessageBox::Ok;
    });

    QString pasta, capturas, abreviatura = QStringLiteral("bell");
    int vezes = 5;
    bool soPrimeira = false;
    bool semPrimeira = false;
    bool semComparacao = false;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QStringLiteral("--primeira")) soPrimeira = true;
        else if (args[i] == QStringLiteral("--sem-primeira")) semPrimeira = true;
        else if (args[i] == QStringLiteral("--sem-comparacao")) semComparacao = true;
        else if (i + 1 < args.size() && args[i] == QStringLiteral("--pasta")) pasta = args[++i];
        else if (i + 1 < args.size() && args[i] == QStringLiteral("--vezes")) vezes = std::max(1, args[++i].toInt());
        else if (i + 1 < args.size() && args[i] == QStringLiteral("--capturas")) capturas = args[++i];
        else if (i + 1 < args.size() && args[i] == QStringLiteral("--medicamento")) abreviatura = args[++i];
    }
    if (pasta.isEmpty()) {
        std::fprintf(stderr, "uso: tempo_pagina_materia_medica --pasta PASTA [--vezes N] [--capturas PASTA] "
                             "[--medicamento ABREVIATURA]\n");
        return 2;
    }

    // The comparison writes its pages into html/ (a generated folder may lack it).
    QDir(pasta).mkpath(QStringLiteral("html"));
    auto inicio = Relogio::now();
    Bancada b(pasta);
    const double partida = ms(inicio);
    if (!capturas.isEmpty()) return capturar(b, capturas, abreviatura.toStdString());

    BMateriaMedica& mm = b.interface.obterMateriaMedica();
    const BRepertorio& repertorio = b.interface.repertorioAtivo();
    const auto porGraus = medicamentosPorGraus(pasta, repertorio.getNome());
    if (porGraus.size() < 2) return 1;
    const BMedicamento* maior = mm.medicamentoPorId(porGraus.front().first);
    const BMedicamento* outro = mm.medicamentoPorId(porGraus.back().first);
    b.abas()->setCurrentWidget(b.filho<QWidget>("TabSheetMedicamentoSintomas"));
    QTest::qWait(100);

    if (soPrimeira) {
        std::printf("%.3f\n", b.selecionarEPintar(maior));
        return 0;
    }
    std::printf("pagina montada (materia medica, barras, lista): %.1f ms; %d sintomas, %d medicamentos\n", partida,
                repertorio.getSintomas().numeroItens(), mm.numeroMedicamentos());

    // First selection after start-up: each in a fresh process.
    std::vector<double> primeiras;
    for (int vez = 0; vez < vezes && !semPrimeira; ++vez) {
        QProcess processo;
        processo.start(QCoreApplication::applicationFilePath(), {"--pasta", pasta, "--primeira"});
        processo.waitForFinished(600000);
        bool ok = false;
        const double t = QString::fromLatin1(processo.readAllStandardOutput()).trimmed().split('\n').last().toDouble(&ok);
        if (ok) primeiras.push_back(t);
    }
    std::printf("primeira selecao de %s (%d graus) ate o repertorio reverso pintado: mediana %.1f ms (%zu processos)\n",
                maior->getAbreviatura().c_str(), porGraus.front().second, mediana(primeiras), primeiras.size());

    // Later selections: another remedy in between, so that the largest is shown anew.
    b.selecionarEPintar(maior);
    std::vector<double> depois;
    for (int vez = 0; vez < vezes; ++vez) {
        b.selecionarEPintar(outro);
        depois.push_back(b.selecionarEPintar(maior));
    }
    std::printf("selecao posterior de %s ate o repertorio reverso pintado: mediana %.1f ms (%d vezes); linhas: %d\n",
                maior->getAbreviatura().c_str(), mediana(depois), vezes, b.sintomas()->model()->rowCount());

    // Chapter button: the chapter with most rows of the remedy, off and on again.
    auto* barraCapitulos = b.filho<TBarraCapitulos>("ToolbarFiltrosSintomas");
    std::map<const BTipoSintoma*, int> porCapitulo;
    const TModeloSintomas& modelo = b.sintomas()->modelo();
    for (int r = 0; r < modelo.rowCount(); ++r) ++porCapitulo[modelo.linha(r).sintoma->tipoSintoma()];
    int botao = 0;
    for (int i = 0; i < barraCapitulos->numeroBotoes(); ++i)
        if (porCapitulo[barraCapitulos->capitulo(i)] > porCapitulo[barraCapitulos->capitulo(botao)]) botao = i;
    std::vector<double> cliques;
    for (int vez = 0; vez < 2 * vezes; ++vez) {
        inicio = Relogio::now();
        barraCapitulos->botao(botao)->click();
        b.sintomas()->viewport()->grab();
        cliques.push_back(ms(inicio));
    }
    std::printf("clique no capitulo \"%s\" (%d linhas) ate a lista pintada: mediana %.1f ms (%zu cliques)\n",
                qPrintable(barraCapitulos->botao(botao)->toolTip()), porCapitulo[barraCapitulos->capitulo(botao)],
                mediana(cliques), cliques.size());

    if (semComparacao) return 0;
    // The comparison of the 10 remedies with most grades, every chapter of the result bar pressed.
    TAbasComparacao& comparacao = b.pagina->comparacao();
    std::vector<const BMedicamento*> dez;
    for (std::size_t i = 0; i < porGraus.size() && dez.size() < 10; ++i) dez.push_back(mm.medicamentoPorId(porGraus[i].first));
    comparacao.adicionar(dez);
    comparacao.barraCapitulos().acaoMarcarTodos()->trigger();
    auto* comparar = b.filho<QPushButton>("ButtonComparaMateriaMedica");
    TNavegador& navegador = comparacao.navegador(TAbasComparacao::kSintomas);
    bool processoTerminou = false;
    QObject::connect(navegador.page(), &QWebEnginePage::renderProcessTerminated, &navegador,
                     [&](QWebEnginePage::RenderProcessTerminationStatus, int) { processoTerminou = true; });
    std::vector<double> comparacoes, analises;
    int falhas = 0;
    for (int vez = 0; vez < vezes; ++vez) {
        QSignalSpy carregada(&navegador, &QWebEngineView::loadFinished);
        processoTerminou = false;
        inicio = Relogio::now();
        comparar->click();
        analises.push_back(ms(inicio));
        const bool chegou = carregada.wait(180000);
        comparacoes.push_back(ms(inicio));
        if (!chegou || !carregada.front().front().toBool() || processoTerminou) ++falhas;
    }
    std::printf("comparacao de 10 medicamentos (%d linhas, pagina de %lld bytes): comparar e gravar as paginas "
                "mediana %.1f ms; ate a pagina no navegador mediana %.1f ms (%d vezes, %d sem pagina mostrada)\n",
                b.interface.obterMateriaMedicaComparada().numeroItens(),
                static_cast<long long>(QFileInfo(comparacao.caminhoPagina(TAbasComparacao::kSintomas)).size()),
                mediana(analises), mediana(comparacoes), vezes, falhas);
    return 0;
}
