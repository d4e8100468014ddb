/*
 * Builds the repertorization page as a horizontal splitter with the rubric trees on the left and
 * three tabs on the right: the repertory view of a symptom, the analysis list and the results
 * page. The trees' selection feeds the "Repertório" tab, additions from the trees or the analysis
 * tab go into the analysis list, and a run of the analysis makes the results page, which brings
 * the hidden "Resultados" tab forward. The flags construindo_, fechando_ and atualizandoLayout_
 * are shared by the handlers: the first two mute updates while the trees are rebuilt or the window
 * closes, and the third tells the repertory tab that only the layout changed. Saving and opening
 * analyses only work after definirAnalisesSalvas gets a controller.
 */
#include "ui/TPaginaRepertorizacao.h"

#include <QAction>
#include <QHBoxLayout>
#include <QSplitter>
#include <QTabWidget>

#include "analysis/BInterfaceSintomas.h"
#include "model/BExcecao.h"
#include "model/Mensagens.h"
#include "ui/ConversaoQt.h"
#include "ui/TAbaAnalise.h"
#include "ui/TAbaCaracteristicas.h"
#include "ui/TAbaResultados.h"
#include "ui/TArvoresRubricas.h"
#include "ui/TControladorAnalisesSalvas.h"
#include "ui/TFormAbrirAnalise.h"
#include "ui/TFormGravarAnalseButtonSave.h"
#include "ui/TDialogos.h"
#include "ui/TOperacaoStatus.h"

TPaginaRepertorizacao::TPaginaRepertorizacao(BInterfaceSintomas& interfaceSintomas, const QString& pastaPaginas,
                                             TBarraStatus& barra, QWidget* pai)
    : QWidget(pai), interface_(interfaceSintomas), barra_(barra) {
    setObjectName(QStringLiteral("PanelRepertorizacao"));
    divisor = new QSplitter(Qt::Horizontal, this);
    divisor->setObjectName(QStringLiteral("Splitter1"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(divisor);

    arvores_ = new TArvoresRubricas(interface_, divisor);
    abas = new QTabWidget(divisor);
    abas->setObjectName(QStringLiteral("PageControlRubricas"));
    caracteristicas_ = new TAbaCaracteristicas(interface_, pastaPaginas, barra_, abas);
    analise_ = new TAbaAnalise(interface_, barra_, abas);
    resultados_ = new TAbaResultados(interface_, pastaPaginas, abas);
    abas->addTab(caracteristicas_, textoUi(msg::kRepertorio));
    abas->addTab(analise_, QStringLiteral("Repertorização"));
    abas->addTab(resultados_, QStringLiteral("Resultados"));
    // The results tab gets the analysis tab's own open, save and close actions, so both tabs act
    // on the same analysis.
    resultados_->adicionarAcoesAnalise({analise_->acaoAbrir(), analise_->acaoSalvar(), analise_->acaoFechar()});
    arvores_->definirAcoesPopup({caracteristicas_->acaoCriarSinonimo()});
    // "Resultados" starts hidden; only a generated page (paginaGerada) shows it again.
    mostrarResultados(false);

    divisor->addWidget(arvores_);
    divisor->addWidget(abas);
    // With stretch factors 2 and 3, a window made 50 pixels wider gives 20 to the trees and 30 to
    // the tabs.
    divisor->setStretchFactor(0, 2);
    divisor->setStretchFactor(1, 3);
    divisor->setSizes({300, 460});
    conectarPartes();
}

// Handlers started by the user run inside TDialogos::protegido, so an error inside them is handled
// there.
void TPaginaRepertorizacao::conectarPartes() {
    connect(arvores_, &TArvoresRubricas::selecaoMudou, this,
            [this] { TDialogos::protegido([this] { atualizarSintomaMostrado(); }); });
    connect(arvores_, &TArvoresRubricas::adicionarPedido, this,
            [this] { TDialogos::protegido([this] { adicionarSelecionado(); }); });
    connect(arvores_, &TArvoresRubricas::repertorioEscolhido, this, &TPaginaRepertorizacao::repertorioEscolhido);

    connect(analise_, &TAbaAnalise::adicionarPedido, this,
            [this] { TDialogos::protegido([this] { adicionarSelecionado(); }); });
    connect(analise_, &TAbaAnalise::sintomaAdicionado, this,
            [this](const BSintoma* sintoma) { arvores_->marcarSintoma(sintoma, true); });
    connect(analise_, &TAbaAnalise::sintomaRemovido, this,
            [this](const BSintoma* sintoma) { arvores_->marcarSintoma(sintoma, false); });
    // Any change to the analysis list hides "Resultados", since the page no longer matches the
    // list.
    connect(analise_, &TAbaAnalise::listaMudou, this, [this] { mostrarResultados(false); });
    connect(analise_, &TAbaAnalise::analiseExecutada, resultados_, &TAbaResultados::GerarPaginaAnalise);
    connect(resultados_, &TAbaResultados::paginaGerada, this, [this] {
        mostrarResultados(true);
        abas->setCurrentWidget(resultados_);
    });

    connect(caracteristicas_, &TAbaCaracteristicas::mostrarSintomaPedido, this,
            &TPaginaRepertorizacao::mostrarSintomaPedido);
    connect(caracteristicas_, &TAbaCaracteristicas::mostrarMedicamentoPedido, this,
            &TPaginaRepertorizacao::mostrarMedicamentoPedido);
    connect(caracteristicas_, &TAbaCaracteristicas::mostrarTemaPedido, this,
            &TPaginaRepertorizacao::mostrarTemaPedido);
    connect(caracteristicas_, &TAbaCaracteristicas::sinonimosMudaram, this,
            &TPaginaRepertorizacao::sinonimosMudaram);

    // A rebuild moves the current tab itself, so tab changes during construindo_ or fechando_ are
    // ignored.
    connect(abas, &QTabWidget::currentChanged, this, [this] {
        if (construindo_ || fechando_) return;
        // Back on "Repertório": show the symptom selected meanwhile.
        if (abaRepertorioAtiva()) TDialogos::protegido([this] { atualizarSintomaMostrado(); });
        if (abas->currentWidget() == analise_) analise_->mostrarSintomasConformeRelato();
    });
    // Dragging the splitter shows the symptom again with atualizandoLayout_ set, telling the
    // repertory tab that only the sizes changed.
    connect(divisor, &QSplitter::splitterMoved, this, [this] {
        if (fechando_) return;
        TDialogos::protegido([this] {
            atualizandoLayout_ = true;
            atualizarSintomaMostrado();
            atualizandoLayout_ = false;
        });
    });
}

// construindo_ stays set for the whole rebuild so that the trees' selection signals do not show
// symptoms from a half-built tree; because the access error is caught, the flag is always cleared
// again.
void TPaginaRepertorizacao::construir() {
    construindo_ = true;
    mostrarRepertorioAtivo();
    try {
        arvores_->construir();
        caracteristicas_->reiniciar();
    } catch (const BExcecaoViolacaoAcesso& erro) {
        // The page stays as far as it was built; the run goes on.
        TDialogos::mostrarMensagem(erro);
    }
    mostrarResultados(false);
    construindo_ = false;
}

void TPaginaRepertorizacao::repertorioMudou() { construir(); }

// Before rebuilding, the selected symptom, the chapter index, the front tab and whether results
// were visible are read, because arvores_->construir() discards them.
void TPaginaRepertorizacao::idiomaMudou() {
    // What the doctor is looking at, found again in the rebuilt trees.
    const BSintoma* selecionado = arvores_->sintomaSelecionado();
    const int capitulo = arvores_->indiceCapitulo();
    QWidget* abaNaFrente = abas->currentWidget();
    const bool comResultados = abas->isTabVisible(abas->indexOf(resultados_));

    construindo_ = true;
    try {
        arvores_->construir();
        // The rebuilt nodes start unmarked.
        for (const BSintoma* sintoma : analise_->sintomas()) arvores_->marcarSintoma(sintoma, true);
        // When there was no selection or it is not found in the new trees, the chapter index read
        // earlier is shown instead.
        if (selecionado == nullptr || !arvores_->abrirSintoma(*selecionado)) arvores_->mostrarCapitulo(capitulo);
    } catch (const BExcecaoViolacaoAcesso& erro) {
        TDialogos::mostrarMensagem(erro);
    }
    caracteristicas_->esquecerMostrado();
    analise_->atualizarTextos();
    // Results are made again only when they were visible, so the new language reaches them too.
    if (comResultados) resultados_->GerarPaginaAnalise();
    // Making the results page emits paginaGerada, which puts "Resultados" in front; e.g. with
    // "Repertorização" in front before, this line brings it back.
    abas->setCurrentWidget(abaNaFrente);
    // The flag is cleared before the last call, otherwise atualizarSintomaMostrado would return at
    // once.
    construindo_ = false;
    atualizarSintomaMostrado();
}

void TPaginaRepertorizacao::mostrarRepertorioAtivo() { arvores_->mostrarRepertorioAtivo(); }

bool TPaginaRepertorizacao::abaRepertorioAtiva() const { return abas->currentWidget() == caracteristicas_; }

int TPaginaRepertorizacao::idSintomaMostrado() const { return caracteristicas_->idSintomaMostrado(); }

// Runs under the status protocol as a rubric change; without a selection the repertory tab is
// cleared even when hidden.
void TPaginaRepertorizacao::atualizarSintomaMostrado() {
    if (construindo_ || fechando_) return;
    TOperacaoStatus::executar(TOperacaoStatus::Operacao::MudancaRubrica, barra_, [this] {
        const BSintoma* sintoma = arvores_->sintomaSelecionado();
        if (sintoma == nullptr) {
            caracteristicas_->mostrar(nullptr, false);
            return;
        }
        // Another tab in front: the symptom is shown when "Repertório" comes back.
        if (!abaRepertorioAtiva()) return;
        caracteristicas_->mostrar(sintoma, atualizandoLayout_);
    });
}

void TPaginaRepertorizacao::adicionarSelecionado() {
    // The analysis tab comes forward only when adicionarSintoma reports that the symptom was
    // added.
    if (analise_->adicionarSintoma(arvores_->sintomaSelecionado())) abas->setCurrentWidget(analise_);
}

void TPaginaRepertorizacao::mostrarResultados(bool visivel) {
    abas->setTabVisible(abas->indexOf(resultados_), visivel);
    resultados_->definirVisivel(visivel);
}

// The "Repertório" tab comes forward even when the symptom is not in the trees; only a symptom
// that was found is shown.
void TPaginaRepertorizacao::MostrarSintoma(const BSintoma& sintoma) {
    const bool achado = arvores_->abrirSintoma(sintoma);
    mostrarAbaRepertorio();
    if (achado) atualizarSintomaMostrado();
}

void TPaginaRepertorizacao::mostrarAbaRepertorio() { abas->setCurrentWidget(caracteristicas_); }

void TPaginaRepertorizacao::fecharAnalise() { analise_->fecharAnalise(); }

bool TPaginaRepertorizacao::temSintomasNaAnalise() const { return analise_->numeroSintomas() > 0; }

void TPaginaRepertorizacao::atualizarLayout() {
    // With no trees built there is nothing to size or show.
    if (construindo_ || fechando_ || arvores_->numeroArvores() == 0) return;
    atualizandoLayout_ = true;
    caracteristicas_->proporcionarPaineis();
    atualizarSintomaMostrado();
    atualizandoLayout_ = false;
}

// A null controller leaves saving unavailable in the analysis tab; otherwise closing asks the
// controller, and runs and closes of the analysis are reported to it.
void TPaginaRepertorizacao::definirAnalisesSalvas(TControladorAnalisesSalvas* analises) {
    if (analises == nullptr) return;
    analise_->definirGravacaoDisponivel(true);
    analise_->definirConfirmacaoFechar([analises] { return analises->podeFecharAnalise(); });
    connect(analise_, &TAbaAnalise::analiseExecutada, analises, &TControladorAnalisesSalvas::analiseExecutada);
    connect(analise_, &TAbaAnalise::analiseFechada, analises, &TControladorAnalisesSalvas::analiseFechada);
    connect(analise_->acaoSalvar(), &QAction::triggered, this, [this, analises] {
        TDialogos::protegido([this, analises] {
            // The save action is disabled after a successful save until the analysis changes
            // again.
            if (analises->salvar()) analise_->acaoSalvar()->setEnabled(false);
        });
    });
    connect(analise_->acaoAbrir(), &QAction::triggered, this, [this, analises] {
        TDialogos::protegido([this, analises] {
            const auto sintomas = analises->abrir();
            // An empty result from abrir() means nothing was opened, and the current analysis is
            // left as it is.
            if (!sintomas) return;
            analise_->carregarAnalise(*sintomas);
            // Just opened: it is saved as it stands.
            analises->analiseFechada();
            analise_->acaoSalvar()->setEnabled(false);
        });
    });
}

// The source of the case report is handed to the analysis tab, which uses it to order or mark its
// symptoms.
void TPaginaRepertorizacao::definirFonteRelato(std::function<std::string()> fonte) {
    analise_->definirFonteRelato(std::move(fonte));
}

// A new patient only refreshes how the analysis tab shows its symptoms against the report.
void TPaginaRepertorizacao::pacienteMudou() { analise_->mostrarSintomasConformeRelato(); }
