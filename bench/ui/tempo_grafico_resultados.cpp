// How long the chart of the analysis results takes, in the main window: the 20 rubrics of the
// repertory with the most remedies analysed, 50 remedy rows shown, then "Gráfico" from the table:
// from the toggle until the chart is painted into an offscreen picture, each time on a result the
// chart has not drawn yet (the order changed while the table was shown). Prints every time, the
// median of them (goal: under 50 ms), and the median CPU time of the program's thread; then the
// same for a change of the order while the chart is shown.
// With --capturas DIR it saves pictures of the window and of the chart (PNG, as "Salvar PNG..."
// writes it) by grade, by number of symptoms, and with the first symptoms combined.
//
//   tempo_grafico_resultados --pasta PROGRAM_FOLDER [--vezes N] [--capturas DIR]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "ExecucaoBench.h"
#include "analysis/BFiltroCombinado.h"
#include "analysis/BInterfaceSintomas.h"
#include "analysis/BRepertorizacao.h"
#include "model/BRepertorio.h"
#include "model/BSintoma.h"
#include "settings/BConfiguracoes.h"
#include "ui/TAbaAnalise.h"
#include "ui/TAbaResultados.h"
#include "ui/TFormBrisomar.h"
#include "ui/TGraficoResultados.h"
#include "ui/TPaginaRepertorizacao.h"
#include "ui/TPrograma.h"

namespace {





// The rubric-only lines with the most remedies, most first.
std::vector<const BSintoma*> rubricasComMaisRemedios(const BInterfaceSintomas& interface, std::size_t quantas) {
    std::vector<std::pair<std::size_t, const BSintoma*>> todas;
    for (const auto& s : interface.repertorioAtivo().getSintomas())
        if (s->numeroNiveis() == 0) todas.emplace_back(interface.grausSintoma(*s).size(), s.get());
    std::stable_sort(todas.begin(), todas.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<const BSintoma*> escolhidas;
    for (std::size_t i = 0; i < todas.size() && i < quantas; ++i) escolhidas.push_back(todas[i].second);
    return escolhidas;
}

// The chart painted into a picture of its size, as the screen would show it.
QImage pintar(TGraficoResultados& grafico) {
    QImage imagem(grafico.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    imagem.fill(Qt::white);
    QPainter pintor(&imagem);
    grafico.render(&pintor);
    return imagem;
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication aplicacao(argc, argv);

    const auto argumentos = lerArgumentosBench("tempo_grafico_resultados", 5, 5);
    if (!argumentos) return 2;
    const QString pasta = argumentos->pasta;
    const QString capturas = argumentos->capturas;
    const int vezes = argumentos->vezes;
    QTemporaryDir configuracoes;
    configuracoesDaExecucao(configuracoes, true);
    // The results page is written into html/ of the folder (a generated folder has none).
    QDir(pasta).mkpath(QStringLiteral("html"));

    TPrograma programa(pasta, std::make_unique<BConfiguracoes>(pasta));
    if (!programa.iniciar()) return 1;
    TFormBrisomar& janela = *programa.formBrisomar();
    janela.resize(1100, 760);
    janela.show();
    janela.ModoRepertorizacao();
    QTest::qWait(200);
    BInterfaceSintomas& interface = programa.interfaceSintomas();
    TPaginaRepertorizacao& pagina = janela.paginaRepertorizacao();
    TAbaResultados& resultados = pagina.abaResultados();
    resultados.findChild<QSpinBox*>(QStringLiteral("CSpinEditNumItens"))->setValue(50);
    const std::vector<const BSintoma*> sintomas = rubricasComMaisRemedios(interface, 20);
    for (const BSintoma* s : sintomas) pagina.abaAnalise().adicionarSintoma(s);
    pagina.abaAnalise().executar();
    QTest::qWait(300);
    BRepertorizacao& repertorizacao = interface.obterRepertorizacao();
    std::printf("repertorio \"%s\": %d sintomas analisados, %d medicamentos no resultado, %d no grafico\n",
                interface.repertorioAtivo().getNome().c_str(), repertorizacao.numeroSintomas(),
                repertorizacao.numeroResultados(), std::min(50, repertorizacao.numeroResultados()));

    auto* ordenar = resultados.findChild<QComboBox*>(QStringLiteral("ComboBoxOrdenar"));
    auto* acaoTabela = resultados.findChild<QAction*>(QStringLiteral("ActionResultadosTabela"));
    auto* acaoGrafico = resultados.findChild<QAction*>(QStringLiteral("ActionResultadosGrafico"));
    TGraficoResultados& grafico = resultados.grafico();
    auto mudarOrdem = [ordenar](int ordem) {
        ordenar->setCurrentIndex(ordem);
        emit ordenar->activated(ordem);
    };

    // From the table: a new order written, then "Gráfico" until painted.
    std::vector<double> tempos;
    std::vector<double> temposCpu;
    for (int vez = 0; vez < vezes; ++vez) {
        acaoTabela->trigger();
        mudarOrdem(vez % 2);
        QTest::qWait(50);
        const auto inicio = Relogio::now();
        const double inicioCpu = cpuMs();
        acaoGrafico->trigger();
        const QImage imagem = pintar(grafico);
        tempos.push_back(ms(inicio));
        temposCpu.push_back(cpuMs() - inicioCpu);
        if (imagem.isNull()) std::printf("grafico nao pintado\n");
        std::printf("  vez %d: %.1f ms (CPU %.1f ms)\n", vez + 1, tempos.back(), temposCpu.back());
        QCoreApplication::processEvents();
    }
    std::printf("\"Grafico\" ate a primeira pintura, %zu barras de ate %d sintomas: mediana %.1f ms (CPU %.1f ms), "
                "%d vezes (limite 50 ms)\n",
                static_cast<std::size_t>(grafico.barrasMostradas().size()), repertorizacao.numeroSintomas(), mediana(tempos),
                mediana(temposCpu), vezes);

    // With the chart shown: a new order, the page and the chart, until painted.
    tempos.clear();
    temposCpu.clear();
    for (int vez = 0; vez < vezes; ++vez) {
        const auto inicio = Relogio::now();
        const double inicioCpu = cpuMs();
        mudarOrdem((vez + 1) % 3);
        const QImage imagem = pintar(grafico);
        tempos.push_back(ms(inicio));
        temposCpu.push_back(cpuMs() - inicioCpu);
        QCoreApplication::processEvents();
    }
    std::printf("nova ordem com o grafico mostrado (pagina e grafico) ate a pintura: mediana %.1f ms (CPU %.1f ms), "
                "%d vezes\n",
                mediana(tempos), mediana(temposCpu), vezes);

    if (!capturas.isEmpty()) {
        QDir().mkpath(capturas);
        auto capturar = [&](const QString& nome) {
            QTest::qWait(150);
            janela.grab().save(QDir(capturas).filePath(nome + QStringLiteral("-janela.png")));
            grafico.salvarPng(QDir(capturas).filePath(nome + QStringLiteral(".png")));
            std::printf("captura: %s\n", qPrintable(QDir(capturas).filePath(nome)));
        };
        acaoGrafico->trigger();
        mudarOrdem(0);
        capturar(QStringLiteral("grafico-grau"));
        mudarOrdem(1);
        capturar(QStringLiteral("grafico-numero-sintomas"));
        mudarOrdem(2);
        capturar(QStringLiteral("grafico-materia-medica"));
        resultados.findChild<QSpinBox*>(QStringLiteral("CSpinEditNumItens"))->setValue(12);
        mudarOrdem(0);
        capturar(QStringLiteral("grafico-12"));
        // The first three symptoms combined.
        BFiltroCombinado& combinado = repertorizacao.getControlador().getFiltroCombinado();
        combinado.setAtivo(true);
        for (int i = 0; i < 3; ++i) combinado.setMarcado(i, true);
        mudarOrdem(0);
        capturar(QStringLiteral("grafico-combinado"));
    }
    // Ends without closing the window: closing asks the doctor to make a backup.
    return 0;
}
