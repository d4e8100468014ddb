// How long the repertory page takes: the program's start (activating the remembered repertory
// and building its page), each switch from one repertory to another until the page is ready,
// a jump to the deepest symptom (MostrarSintoma), jumps that each open a new branch of the tree,
// a click on the rubric with the most remedies and plain selections. The jump and the click are timed until the remedy mini page is asked to
// navigate (the page's load runs on its own afterwards), each after showing another symptom, and
// their medians are set against the goal of 16 ms, each beside the median processor time of the
// user-interface thread (on a busy machine the wall time also holds the waits for the processor
// and for the threads that composite the window). Prints the median of each in milliseconds and
// the number of tree nodes that exist after building (only the top-level lines of each chapter).
// With --capturas DIR it also saves pictures of the window: a symptom shown on the repertory
// page, and the results of an analysis of the first symptoms with remedies.
//
//   tempo_pagina_repertorio --pasta PROGRAM_FOLDER [--vezes N] [--capturas DIR]
//
// The folder needs at least two repertories to time a switch.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <unordered_map>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QWebEngineView>

#include "ExecucaoBench.h"
#include "analysis/BInterfaceSintomas.h"
#include "model/BRepertorio.h"
#include "model/BSintoma.h"
#include "settings/BConfiguracoes.h"
#include "ui/TFormBrisomar.h"
#include "ui/TPrograma.h"

namespace {





int nosNasArvores(TFormBrisomar& janela) {
    int nos = 0;
    for (QTreeWidget* arvore : janela.findChildren<QTreeWidget*>())
        if (arvore->objectName().startsWith(QStringLiteral("TreeViewRubricas")))
            for (QTreeWidgetItemIterator it(arvore); *it != nullptr; ++it) ++nos;
    return nos;
}

// The deepest line of the repertory with the most levels: the longest jump.
const BSintoma* sintomaMaisFundo(const BRepertorio& repertorio) {
    const BSintoma* fundo = nullptr;
    for (const auto& s : repertorio.getSintomas())
        if (fundo == nullptr || s->numeroNiveis() > fundo->numeroNiveis()) fundo = s.get();
    return fundo;
}

// The rubric-only line with the most remedies: the longest remedy page a click writes.
const BSintoma* rubricaComMaisRemedios(const BInterfaceSintomas& interface) {
    const BSintoma* escolhida = nullptr;
    std::size_t maior = 0;
    for (const auto& s : interface.repertorioAtivo().getSintomas()) {
        if (s->numeroNiveis() != 0) continue;
        const std::size_t n = interface.grausSintoma(*s).size();
        if (n > maior) {
            maior = n;
            escolhida = s.get();
        }
    }
    return escolhida;
}

// Waits until the browsers of the window finished loading what they were given.
void esperarPaginas(TFormBrisomar& janela) {
    for (QWebEngineView* navegador : janela.findChildren<QWebEngineView*>())
        if (!QTest::qWaitFor([navegador] { return !navegador->page()->isLoading(); }, 5000))
            std::printf("pagina ainda carregando: %s\n", qPrintable(navegador->objectName()));
    QTest::qWait(300);
}

void capturar(TFormBrisomar& janela, const QString& arquivo) {
    esperarPaginas(janela);
    janela.grab().save(arquivo);
    std::printf("captura: %s\n", qPrintable(arquivo));
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication aplicacao(argc, argv);

    const auto argumentos = lerArgumentosBench("tempo_pagina_repertorio", 5, 1);
    if (!argumentos) return 2;
    const QString pasta = argumentos->pasta;
    const QString capturas = argumentos->capturas;
    const int vezes = argumentos->vezes;
    QTemporaryDir configuracoes;
    configuracoesDaExecucao(configuracoes, false);

    auto inicio = Relogio::now();
    TPrograma programa(pasta, std::make_unique<BConfiguracoes>(pasta));
    if (!programa.iniciar()) return 1;
    const double partida = ms(inicio);
    TFormBrisomar& janela = *programa.formBrisomar();
    janela.resize(1100, 760);
    janela.show();
    QTest::qWait(200);
    BInterfaceSintomas& interface = programa.interfaceSintomas();
    const std::string primeiro = interface.repertorioAtivo().getNome();
    std::printf("partida (ler a materia medica, ativar \"%s\", montar a pagina): %.1f ms\n", primeiro.c_str(), partida);
    std::printf("nos nas arvores depois de montar: %d (sintomas do repertorio: %d)\n", nosNasArvores(janela),
                interface.repertorioAtivo().getSintomas().numeroItens());

    auto* repertorios = janela.findChild<QComboBox*>(QStringLiteral("ComboBoxRepertorio"));
    std::vector<std::vector<double>> trocas(static_cast<std::size_t>(repertorios->count()));
    if (repertorios->count() > 1) {
        for (int vez = 0; vez < vezes; ++vez) {
            for (int i = 0; i < repertorios->count(); ++i) {
                const int destino = (repertorios->currentIndex() + 1) % repertorios->count();
                repertorios->setCurrentIndex(destino);
                inicio = Relogio::now();
                emit repertorios->activated(destino);
                QCoreApplication::processEvents();
                trocas[static_cast<std::size_t>(destino)].push_back(ms(inicio));
            }
        }
        for (int i = 0; i < repertorios->count(); ++i)
            std::printf("trocar para \"%s\" ate a pagina pronta: mediana %.1f ms (%d vezes)\n",
                        qPrintable(repertorios->itemText(i)), mediana(trocas[static_cast<std::size_t>(i)]), vezes);
    }
    // Back to the first repertory for the symptom figures.
    const int indicePrimeiro = repertorios->findText(QString::fromStdString(primeiro));
    if (repertorios->currentIndex() != indicePrimeiro) {
        repertorios->setCurrentIndex(indicePrimeiro);
        emit repertorios->activated(indicePrimeiro);
    }
    const BRepertorio& repertorio = interface.repertorioAtivo();
    const BSintoma* fundo = sintomaMaisFundo(repertorio);
    const BSintoma* maisRemedios = rubricaComMaisRemedios(interface);
    // Between two timed runs another symptom is shown, so that each run shows a new one, and its
    // pages are left to finish loading, as they have by a doctor's next click (a run started while
    // the browsers still load skips their part of the window's repaint and times lower).
    const BSintoma* outro = nullptr;
    for (const auto& s : repertorio.getSintomas())
        if (s.get() != fundo && s.get() != maisRemedios && s->numeroNiveis() == 0) {
            outro = s.get();
            break;
        }
    const int medidas = std::max(5, vezes);
    // Shows antes (when given) and waits for its pages, then times the jump to destino: the wall
    // time and the interface thread's processor time, each added to its list.
    const auto medirSalto = [&](const BSintoma* antes, const BSintoma& destino, std::vector<double>& paredes,
                                std::vector<double>& processador) {
        if (antes != nullptr) {
            janela.MostrarSintoma(*antes);
            esperarPaginas(janela);
        }
        const auto comeco = Relogio::now();
        const double cpuInicio = cpuMs();
        janela.MostrarSintoma(destino);
        paredes.push_back(ms(comeco));
        processador.push_back(cpuMs() - cpuInicio);
    };
    std::vector<double> saltos;
    std::vector<double> saltosCpu;
    for (int vez = 0; vez < medidas && fundo != nullptr && outro != nullptr; ++vez)
        medirSalto(vez > 0 ? outro : nullptr, *fundo, saltos, saltosCpu);
    if (!saltos.empty())
        std::printf("MostrarSintoma da linha mais funda (%d niveis), ate o pedido da mini pagina: primeira vez %.1f ms, "
                    "mediana de %zu %.1f ms (meta: abaixo de 16 ms), processador %.1f ms; nos depois: %d\n",
                    fundo->numeroNiveis(), saltos.front(), saltos.size(), mediana(saltos), mediana(saltosCpu),
                    nosNasArvores(janela));

    // After its first run the jump above goes down a branch it has already opened. These jumps
    // open a new branch each: the deepest line of each of the rubrics with the deepest lines, one
    // rubric per run.
    if (fundo != nullptr && outro != nullptr && maisRemedios != nullptr) {
        std::unordered_map<int, const BSintoma*> maisFundaDaRubrica;
        for (const auto& s : repertorio.getSintomas()) {
            const BSintoma*& atual = maisFundaDaRubrica[s->idRubrica()];
            if (atual == nullptr || s->numeroNiveis() > atual->numeroNiveis()) atual = s.get();
        }
        std::vector<const BSintoma*> ramos;
        for (const auto& [rubrica, s] : maisFundaDaRubrica)
            if (rubrica != fundo->idRubrica() && rubrica != outro->idRubrica() && rubrica != maisRemedios->idRubrica())
                ramos.push_back(s);
        std::sort(ramos.begin(), ramos.end(), [](const BSintoma* a, const BSintoma* b) {
            return a->numeroNiveis() != b->numeroNiveis() ? a->numeroNiveis() > b->numeroNiveis() : a->getId() < b->getId();
        });
        if (ramos.size() > static_cast<std::size_t>(medidas)) ramos.resize(static_cast<std::size_t>(medidas));
        std::vector<double> novos;
        std::vector<double> novosCpu;
        for (const BSintoma* s : ramos) medirSalto(outro, *s, novos, novosCpu);
        if (!novos.empty())
            std::printf("MostrarSintoma de linhas fundas em ramos ainda nao abertos (%d a %d niveis), ate o pedido da "
                        "mini pagina: mediana de %zu %.1f ms (meta: abaixo de 16 ms), processador %.1f ms\n",
                        ramos.back()->numeroNiveis(), ramos.front()->numeroNiveis(), novos.size(), mediana(novos),
                        mediana(novosCpu));
    }

    // A click on the rubric with the most remedies, found in its tree by showing it once.
    auto* pilha = janela.findChild<QStackedWidget*>(QStringLiteral("PanelArvoresRubricas"));
    if (maisRemedios != nullptr && outro != nullptr && pilha != nullptr) {
        janela.MostrarSintoma(*maisRemedios);
        auto* arvore = qobject_cast<QTreeWidget*>(pilha->currentWidget());
        QTreeWidgetItem* rubrica = arvore != nullptr ? arvore->currentItem() : nullptr;
        QTreeWidgetItem* vizinho = nullptr;
        for (int i = 0; arvore != nullptr && i < arvore->topLevelItemCount() && vizinho == nullptr; ++i)
            if (arvore->topLevelItem(i) != rubrica) vizinho = arvore->topLevelItem(i);
        std::vector<double> cliques;
        std::vector<double> cliquesCpu;
        for (int vez = 0; vez < medidas && rubrica != nullptr && vizinho != nullptr; ++vez) {
            arvore->setCurrentItem(vizinho);
            esperarPaginas(janela);
            inicio = Relogio::now();
            const double cpuInicio = cpuMs();
            arvore->setCurrentItem(rubrica);
            cliques.push_back(ms(inicio));
            cliquesCpu.push_back(cpuMs() - cpuInicio);
        }
        if (!cliques.empty())
            std::printf("selecionar a rubrica com mais remedios (%zu), ate o pedido da mini pagina: mediana de %zu "
                        "%.1f ms (meta: abaixo de 16 ms), processador %.1f ms\n",
                        interface.grausSintoma(*maisRemedios).size(), cliques.size(), mediana(cliques),
                        mediana(cliquesCpu));
    }

    // Selecting top-level rubrics one after the other, as a click does: children created, the
    // right side written.
    if (auto* arvore = qobject_cast<QTreeWidget*>(
            janela.findChild<QStackedWidget*>(QStringLiteral("PanelArvoresRubricas"))->currentWidget())) {
        std::vector<double> cliques;
        for (int i = 0; i < vezes * 4 && i < arvore->topLevelItemCount(); ++i) {
            inicio = Relogio::now();
            arvore->setCurrentItem(arvore->topLevelItem(i));
            cliques.push_back(ms(inicio));
        }
        std::printf("selecionar uma rubrica (filhos criados, lado direito escrito): mediana %.1f ms (%zu vezes)\n",
                    mediana(cliques), cliques.size());
    }

    if (!capturas.isEmpty()) {
        QDir().mkpath(capturas);
        // A symptom with remedies, see-also and themes where there is one.
        const BSintoma* mostrado = nullptr;
        std::size_t melhor = 0;
        for (const auto& s : repertorio.getSintomas()) {
            if (s->numeroNiveis() == 0) continue;
            const std::size_t n = interface.grausSintoma(*s).size() + 5 * repertorio.sintomasConsultarTambem(*s).size();
            if (n > melhor) {
                melhor = n;
                mostrado = s.get();
            }
            if (melhor > 40) break;
        }
        if (mostrado != nullptr) janela.MostrarSintoma(*mostrado);
        capturar(janela, QDir(capturas).filePath(QStringLiteral("pagina-repertorio.png")));
        // Analyse the shown symptom and a few rubrics of the first chapter.
        auto* adicionar = janela.findChild<QPushButton*>(QStringLiteral("ButtonAdicionaSintoma"));
        adicionar->click();
        int acrescentados = 0;
        for (const auto& s : repertorio.getSintomas()) {
            if (acrescentados == 3) break;
            if (s->numeroNiveis() != 1 || interface.grausSintoma(*s).size() < 8) continue;
            janela.MostrarSintoma(*s);
            adicionar->click();
            ++acrescentados;
        }
        janela.findChild<QPushButton*>(QStringLiteral("ButtonAnalisar"))->click();
        capturar(janela, QDir(capturas).filePath(QStringLiteral("pagina-resultados.png")));
    }
    // Ends without closing the window: closing asks the doctor to make a backup.
    return 0;
}
