/*
 * Builds the search page: a header label over a tab widget holding four search tabs, which all
 * share the symptom interface and the status bar. Each tab's mostrarSintomaPedido is forwarded as
 * the page's own signal. The slots repertorioMudou, idiomaMudou and sinonimosMudaram pass changes
 * of the active repertory down to the tabs. When no repertory is active, only the header is
 * touched. A Ctrl+F shortcut brings the word search tab forward and focuses it.
 */
#include "ui/TPaginaBusca.h"

#include <QLabel>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

#include "analysis/BInterfaceSintomas.h"
#include "model/BRepertorio.h"
#include "model/Mensagens.h"
#include "settings/BConfiguracoes.h"
#include "ui/Componentes.h"
#include "ui/ConversaoQt.h"
#include "ui/TAbaBuscaGeral.h"
#include "ui/TAbaBuscaTematica.h"
#include "ui/TAbaExpressoes.h"
#include "ui/TDialogos.h"

TPaginaBusca::TPaginaBusca(BInterfaceSintomas& interfaceSintomas, BConfiguracoes& configuracoes, TBarraStatus& barra,
                           QWidget* pai)
    : QWidget(pai), interface_(interfaceSintomas) {
    setObjectName(QStringLiteral("PanelBusca"));
    cabecalho = novoCabecalho("PanelLabelBusca", this);
    abas = new QTabWidget(this);
    abas->setObjectName(QStringLiteral("PageControlBusca"));
    tematica_ = new TAbaBuscaTematica(interfaceSintomas, barra, abas);
    tematica_->setObjectName(QStringLiteral("TabSheetBuscaTematica"));
    sinonimos_ = new TAbaExpressoes(TAbaExpressoes::Tipo::Sinonimos, interfaceSintomas, barra, abas);
    sinonimos_->setObjectName(QStringLiteral("TabSheetExpressoes"));
    entidades_ = new TAbaExpressoes(TAbaExpressoes::Tipo::EntidadesClinicas, interfaceSintomas, barra, abas);
    entidades_->setObjectName(QStringLiteral("TabSheetEntidadesClinicas"));
    geral_ = new TAbaBuscaGeral(interfaceSintomas, barra, configuracoes.opcoes(), abas);
    geral_->setObjectName(QStringLiteral("TabSheetBuscaGeral"));
    abas->addTab(tematica_, QStringLiteral("Busca temática"));
    abas->addTab(sinonimos_, QStringLiteral("Sinônimos correlatos"));
    abas->addTab(entidades_, QStringLiteral("Entidades clínicas"));
    abas->addTab(geral_, QStringLiteral("Geral"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(cabecalho);
    layout->addWidget(abas, 1);
    // The thematic tab starts in front. repertorioMudou hides it later if the repertory has no
    // themes.
    abas->setCurrentWidget(tematica_);

    // Signal-to-signal connections: each tab's request leaves this page unchanged, with the same
    // symptom pointer.
    connect(tematica_, &TAbaBuscaTematica::mostrarSintomaPedido, this, &TPaginaBusca::mostrarSintomaPedido);
    connect(sinonimos_, &TAbaExpressoes::mostrarSintomaPedido, this, &TPaginaBusca::mostrarSintomaPedido);
    connect(entidades_, &TAbaExpressoes::mostrarSintomaPedido, this, &TPaginaBusca::mostrarSintomaPedido);
    connect(geral_, &TAbaBuscaGeral::mostrarSintomaPedido, this, &TPaginaBusca::mostrarSintomaPedido);

    // Only while this page is shown: a hidden page takes no shortcut.
    auto* atalhoPesquisa = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
    atalhoPesquisa->setObjectName(QStringLiteral("AtalhoPesquisar"));
    // Window context: the shortcut fires when any widget of this page's window has focus, not only
    // a widget of the page itself.
    atalhoPesquisa->setContext(Qt::WindowShortcut);
    connect(atalhoPesquisa, &QShortcut::activated, this, [this] { focarPesquisa(); });
}

// Only the tab is shown or hidden. The widget keeps its index in abas, so indexOf finds it again
// on the next change.
void TPaginaBusca::mostrarAba(QWidget* aba, bool visivel) { abas->setTabVisible(abas->indexOf(aba), visivel); }

void TPaginaBusca::repertorioMudou() {
    const bool ativo = interface_.temRepertorioAtivo();
    cabecalho->setText(textoUi(msg::kRepertorio) + QStringLiteral(": ") +
                       (ativo ? deCp1252(interface_.repertorioAtivo().getNome()) : QString()));
    // With no active repertory the header shows the label with an empty name, and the tabs keep
    // what they last showed.
    if (!ativo) return;
    const BRepertorio& repertorio = interface_.repertorioAtivo();
    mostrarAba(tematica_, repertorio.temTemas());
    sinonimos_->construir();
    const bool entidades = repertorio.temEntidadesClinicas();
    mostrarAba(entidades_, entidades);
    // The clinical entities tab is built even when hidden, so that its contents match the
    // repertory if idiomaMudou shows it later.
    entidades_->construir();
    tematica_->construir();
    geral_->construir();
}

void TPaginaBusca::idiomaMudou() {
    if (!interface_.temRepertorioAtivo()) return;
    // Here the tabs only relabel their texts. Their contents are not rebuilt from the repertory.
    sinonimos_->textosMudaram();
    // Clinical entities can exist in one language only.
    mostrarAba(entidades_, interface_.repertorioAtivo().temEntidadesClinicas());
    entidades_->textosMudaram();
    tematica_->textosMudaram();
    geral_->textosMudaram();
}

void TPaginaBusca::sinonimosMudaram() {
    // Only the synonym tab is told. Without an active repertory there is nothing to refresh.
    if (interface_.temRepertorioAtivo()) sinonimos_->expressoesMudaram();
}

void TPaginaBusca::mostrarTema(const std::string& caminhoTema) {
    // The tab is brought forward before the theme is looked up, so the tab is shown even if the
    // look-up finds nothing.
    abas->setCurrentWidget(tematica_);
    tematica_->mostrarTema(caminhoTema);
}

void TPaginaBusca::focarPesquisa() {
    abas->setCurrentWidget(geral_);
    geral_->focarPesquisa();
}
