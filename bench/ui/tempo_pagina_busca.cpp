// How long the search page takes, in the main window: building the page from the active
// repertory (themes, synonym lists, clinical entities, chapter bar), and a word search from Enter
// in the field to the filled and painted list, for the most frequent word of four letters or more,
// the rarest such word and the two most frequent words together, each with "Todas as palavras"
// (so that every candidate line is tested). Prints the median of each in milliseconds, and the
// first search of the run apart (it also builds the search index and the list order). Beside each
// wall-clock median it prints the median CPU time of the program's thread, which other programs
// running on the machine do not inflate.
// Then "Pesquisar ao digitar": the most frequent word of eight letters typed into the field one key
// at a time, slowly enough (a pause of 250 ms after each key) that the search of every prefix runs
// and paints, twice, and then fast (50 ms apart, one search at the end). For each key it prints the longest
// time the window's thread spent on one event (the key itself, the search at the end of the pause,
// the painting of the list): every event the application dispatches is timed, from the moment it is
// handed to the application until it returns. The longest must stay under 50 ms.
// With --capturas DIR it also saves a picture of each tab, filled.
//
//   tempo_pagina_busca --pasta PROGRAM_FOLDER [--vezes N] [--capturas DIR]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "ExecucaoBench.h"
#include "analysis/BBuscaSintomas.h"
#include "analysis/BInterfaceSintomas.h"
#include "model/BRepertorio.h"
#include "model/BSintoma.h"
#include "settings/BConfiguracoes.h"
#include "ui/ConversaoQt.h"
#include "ui/TAbaBuscaGeral.h"
#include "ui/TAbaBuscaTematica.h"
#include "ui/TAbaExpressoes.h"
#include "ui/TBarraCapitulos.h"
#include "ui/TBarraStatus.h"
#include "ui/TFormBrisomar.h"
#include "ui/TListaSintomas.h"
#include "ui/TPaginaBusca.h"
#include "ui/TPrograma.h"

namespace {


// Times each event dispatched from the event loop (not the ones sent while another is handled:
// they are part of it), while medindo is true; keeps the longest (wall and thread CPU).
class AplicacaoCronometrada : public QApplication {
public:
    using QApplication::QApplication;
    bool medindo = false;
    double maiorMs = 0;
    double maiorCpuMs = 0;
    QString maiorEvento;

    bool notify(QObject* receptor, QEvent* evento) override {
        if (!medindo || profundidade_ > 0) {
            ++profundidade_;
            const bool r = QApplication::notify(receptor, evento);
            --profundidade_;
            return r;
        }
        const int tipo = evento->type();
        const QString nome = receptor->metaObject()->className();
        timespec cpu0{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu0);
        const auto inicio = std::chrono::steady_clock::now();
        ++profundidade_;
        const bool r = QApplication::notify(receptor, evento);
        --profundidade_;
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
        timespec cpu1{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu1);
        if (ms > maiorMs) {
            maiorMs = ms;
            maiorCpuMs = static_cast<double>(cpu1.tv_sec - cpu0.tv_sec) * 1e3 +
                         static_cast<double>(cpu1.tv_nsec - cpu0.tv_nsec) / 1e6;
            maiorEvento = QStringLiteral("%1 em %2").arg(tipo).arg(nome);
        }
        return r;
    }
    void zerar() {
        maiorMs = 0;
        maiorCpuMs = 0;
        maiorEvento.clear();
    }

private:
    int profundidade_ = 0;
};




// The words of four letters or more of the normalised full texts, by the number of lines holding
// them, most first (ties in byte order).
std::vector<std::pair<int, std::string>> frequencias(const BRepertorio& repertorio) {
    std::map<std::string, int> linhasPorPalavra;
    std::string texto;
    for (const auto& s : repertorio.getSintomas()) {
        BBuscaSintomas::textoCompletoNormalizado(*s, texto);
        std::set<std::string> palavras;
        std::string palavra;
        for (const char c : texto + ' ') {
            if ((c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0xC0) {
                palavra += c;
            } else {
                if (palavra.size() >= 4) palavras.insert(palavra);
                palavra.clear();
            }
        }
        for (const std::string& p : palavras) ++linhasPorPalavra[p];
    }
    std::vector<std::pair<int, std::string>> lista;
    for (const auto& [p, n] : linhasPorPalavra) lista.emplace_back(n, p);
    std::stable_sort(lista.begin(), lista.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    return lista;
}

void capturar(QWidget& janela, const QString& arquivo) {
    QTest::qWait(100);
    janela.grab().save(arquivo);
    std::printf("captura: %s\n", qPrintable(arquivo));
}

// The item of the list whose symptoms are the most, up to limite.
void escolherMaisSintomas(TAbaExpressoes& aba, int limite) {
    QListWidget* lista = aba.listaExpressoes();
    int melhor = -1;
    int linhas = 0;
    for (int i = 0; i < lista->count(); ++i) {
        lista->setCurrentRow(i);
        const int n = aba.lista()->model()->rowCount();
        if (n > linhas && n <= limite) {
            linhas = n;
            melhor = i;
        }
    }
    if (melhor >= 0) lista->setCurrentRow(melhor);
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    AplicacaoCronometrada aplicacao(argc, argv);

    const auto argumentos = lerArgumentosBench("tempo_pagina_busca", 7, 5);
    if (!argumentos) return 2;
    const QString pasta = argumentos->pasta;
    const QString capturas = argumentos->capturas;
    const int vezes = argumentos->vezes;
    QTemporaryDir configuracoes;
    configuracoesDaExecucao(configuracoes, true);

    TPrograma programa(pasta, std::make_unique<BConfiguracoes>(pasta));
    if (!programa.iniciar()) return 1;
    TFormBrisomar& janela = *programa.formBrisomar();
    janela.resize(1100, 760);
    janela.show();
    janela.ModoBusca();
    QTest::qWait(200);
    TPaginaBusca& pagina = janela.paginaBusca();
    BRepertorio& repertorio = programa.interfaceSintomas().repertorioAtivo();
    std::printf("repertorio \"%s\": %d sintomas, %d temas, %d capitulos\n", repertorio.getNome().c_str(),
                repertorio.getSintomas().numeroItens(), repertorio.numeroTemas(),
                repertorio.getTiposSintomas().numeroItens());

    // Building the page (what a repertory change or the start asks of it).
    std::vector<double> construcoes;
    std::vector<double> construcoesCpu;
    for (int vez = 0; vez < vezes; ++vez) {
        const auto inicio = Relogio::now();
        const double inicioCpu = cpuMs();
        pagina.repertorioMudou();
        construcoes.push_back(ms(inicio));
        construcoesCpu.push_back(cpuMs() - inicioCpu);
    }
    std::printf("montar a pagina (temas: %d nos, sinonimos do 1o capitulo: %d, entidades: %d): mediana %.1f ms "
                "(CPU %.1f ms), primeira %.1f ms (%d vezes)\n",
                [&] {
                    int n = 0;
                    for (QTreeWidgetItemIterator it(pagina.abaTematica().arvore()); *it != nullptr; ++it) ++n;
                    return n;
                }(),
                pagina.abaSinonimos().listaExpressoes()->count(), pagina.abaEntidadesClinicas().listaExpressoes()->count(),
                mediana(construcoes), mediana(construcoesCpu), construcoes.front(), vezes);

    const auto palavras = frequencias(repertorio);
    if (palavras.size() < 2) {
        std::printf("palavras de menos no repertorio\n");
        return 1;
    }
    struct Caso {
        const char* nome;
        std::string texto;
    };
    const std::vector<Caso> casos = {{"palavra frequente", palavras[0].second},
                                     {"palavra rara", palavras.back().second},
                                     {"duas palavras", palavras[0].second + " " + palavras[1].second}};
    TAbaBuscaGeral& geral = pagina.abaGeral();
    pagina.focarPesquisa();
    janela.findChild<QCheckBox*>(QStringLiteral("CheckBoxTodasAsPalavras"))->setChecked(true);
    QTest::qWait(50);
    bool primeira = true;
    for (const Caso& caso : casos) {
        geral.campo()->setText(deCp1252(caso.texto));
        std::vector<double> tempos;
        std::vector<double> temposCpu;
        for (int vez = 0; vez < vezes; ++vez) {
            const auto inicio = Relogio::now();
            const double inicioCpu = cpuMs();
            QTest::keyClick(geral.campo(), Qt::Key_Return);
            // Painted: the list as the screen shows it.
            const QPixmap imagem = geral.lista()->viewport()->grab();
            tempos.push_back(ms(inicio));
            temposCpu.push_back(cpuMs() - inicioCpu);
            if (imagem.isNull()) std::printf("lista nao pintada\n");
            QCoreApplication::processEvents();
        }
        if (primeira) std::printf("primeira pesquisa do programa (indice e ordem da lista): %.1f ms\n", tempos.front());
        primeira = false;
        std::printf("%-18s \"%s\" (Todas as palavras): %zu encontrados, %d listados; do Enter a lista pintada: "
                    "mediana %.1f ms (CPU %.1f ms) (%d vezes)\n",
                    caso.nome, caso.texto.c_str(), geral.resultado().size(), geral.lista()->model()->rowCount(),
                    mediana(tempos), mediana(temposCpu), vezes);
    }

    // "Pesquisar ao digitar": an eight-letter word typed key by key, slowly then fast.
    std::string palavra8;
    for (const auto& [n, p] : palavras)
        if (p.size() == 8 && p.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos) {
            palavra8 = p;
            break;
        }
    if (!palavra8.empty()) {
        janela.findChild<QCheckBox*>(QStringLiteral("CheckBoxTodasAsPalavras"))->setChecked(false);
        const auto inicioCaixa = Relogio::now();
        geral.caixaAoDigitar()->setChecked(true);
        std::printf("marcar \"Pesquisar ao digitar\" (prepara a memoria de %d linhas): %.1f ms\n",
                    repertorio.getSintomas().numeroItens(), ms(inicioCaixa));
        int pesquisas = 0;
        QObject::connect(&geral, &TAbaBuscaGeral::pesquisaConcluida, &geral, [&pesquisas] { ++pesquisas; });
        int vez = 0;
        for (const int intervalo : {250, 250, 50}) {
            const char* quando = ++vez == 2 ? " (de novo)" : "";
            geral.campo()->clear();
            QTest::qWait(400);
            pesquisas = 0;
            double maior = 0;
            std::printf("pesquisar ao digitar \"%s\", uma tecla a cada %d ms%s:\n", palavra8.c_str(), intervalo, quando);
            for (std::size_t i = 0; i < palavra8.size(); ++i) {
                aplicacao.zerar();
                aplicacao.medindo = true;
                // The key as the window's event loop gets it, then the pause.
                QKeyEvent* tecla = new QKeyEvent(QEvent::KeyPress, Qt::Key_A + (palavra8[i] - 'a'), Qt::NoModifier,
                                                 QString(QLatin1Char(palavra8[i])));
                QCoreApplication::postEvent(geral.campo(), tecla);
                QTest::qWait(intervalo);
                if (i + 1 == palavra8.size()) QTest::qWait(400);  // the last pause runs out
                aplicacao.medindo = false;
                maior = std::max(maior, aplicacao.maiorMs);
                std::printf("  \"%s\": %zu encontrados, maior bloqueio %.1f ms (CPU %.1f ms; evento %s)\n",
                            palavra8.substr(0, i + 1).c_str(), geral.resultado().size(), aplicacao.maiorMs,
                            aplicacao.maiorCpuMs, qPrintable(aplicacao.maiorEvento));
            }
            std::printf("  %d pesquisas; maior bloqueio da janela por tecla: %.1f ms (limite 50 ms)\n", pesquisas, maior);
        }
        geral.caixaAoDigitar()->setChecked(false);
    }

    if (!capturas.isEmpty()) {
        QDir().mkpath(capturas);
        auto* abas = janela.findChild<QTabWidget*>(QStringLiteral("PageControlBusca"));
        // Themes: the first theme with a child, the child with the most symptoms among the first ones.
        QTreeWidget* arvore = pagina.abaTematica().arvore();
        for (int i = 0; i < arvore->topLevelItemCount(); ++i) {
            QTreeWidgetItem* topo = arvore->topLevelItem(i);
            if (topo->text(0) == QStringLiteral("MEDO") || i + 1 == arvore->topLevelItemCount()) {
                arvore->expandItem(topo);
                arvore->setCurrentItem(topo->childCount() > 0 ? topo->child(0) : topo);
                break;
            }
        }
        abas->setCurrentWidget(&pagina.abaTematica());
        capturar(janela, QDir(capturas).filePath(QStringLiteral("busca-tematica.png")));

        TAbaExpressoes& sinonimos = pagina.abaSinonimos();
        sinonimos.capitulos()->setCurrentIndex(0);
        escolherMaisSintomas(sinonimos, 30);
        abas->setCurrentWidget(&sinonimos);
        capturar(janela, QDir(capturas).filePath(QStringLiteral("sinonimos-correlatos.png")));

        TAbaExpressoes& entidades = pagina.abaEntidadesClinicas();
        escolherMaisSintomas(entidades, 30);
        abas->setCurrentWidget(&entidades);
        capturar(janela, QDir(capturas).filePath(QStringLiteral("entidades-clinicas.png")));

        janela.findChild<QCheckBox*>(QStringLiteral("CheckBoxTodasAsPalavras"))->setChecked(false);
        geral.campo()->setText(QStringLiteral("frio"));
        QTest::keyClick(geral.campo(), Qt::Key_Return);
        // Two chapters switched off, to show the bar's state.
        for (QToolButton* botao : {geral.barraCapitulos()->botao(0), geral.barraCapitulos()->botao(3)}) botao->click();
        abas->setCurrentWidget(&geral);
        capturar(janela, QDir(capturas).filePath(QStringLiteral("geral.png")));
        // The chapter bar enlarged, the first and the fourth chapter switched off.
        const QPixmap barra = geral.barraCapitulos()->grab();
        barra.scaled(barra.size() * 3).save(QDir(capturas).filePath(QStringLiteral("geral-barra-capitulos.png")));
    }
    // Ends without closing the window: closing asks the doctor to make a backup.
    return 0;
}
