/*
 * Builds the analysis tab: a list of chosen symptoms, buttons to add and remove them, a button
 * that runs the repertorization with a progress bar, and a read-only view of the patient's report.
 * Each list row stores its BSintoma address in its item data, so the tree widget itself holds the
 * case's symptoms and sintomas() reads them back in row order. Adding, removing and closing all
 * end in depoisDeMudarLista or fecharAnalise. Both emit listaMudou and turn "Fechar" off until
 * executar finishes a run. ExecutarAnalise hands the list to the interface's BRepertorizacao,
 * processes each symptom by index, applies the filters and emits analiseExecutada.
 */
#include "ui/TAbaAnalise.h"

#include <list>

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "analysis/BInterfaceSintomas.h"
#include "analysis/BRepertorizacao.h"
#include "model/BMedicamento.h"
#include "model/BRepertorio.h"
#include "model/BSintoma.h"
#include "model/BTipoSintoma.h"
#include "model/Mensagens.h"
#include "model/Texto.h"
#include "ui/Componentes.h"
#include "ui/ConversaoQt.h"
#include "ui/TBarraStatus.h"
#include "ui/TDialogos.h"
#include "ui/TOperacaoStatus.h"

namespace {

// Item data role under which each row keeps its symptom's address as a quintptr.
constexpr int kPapelSintoma = Qt::UserRole;

// Reads back the address stored by adicionarSintoma; an item without that data yields a zero
// quintptr and so a null pointer, which atualizarTextos skips.
const BSintoma* sintomaDoItem(const QTreeWidgetItem* item) {
    return reinterpret_cast<const BSintoma*>(item->data(0, kPapelSintoma).value<quintptr>());
}

// The button is parented to pai, so Qt deletes it together with the tab.
QPushButton* novoBotao(QWidget* pai, const char* nome, const QString& texto) {
    auto* botao = new QPushButton(texto, pai);
    botao->setObjectName(QLatin1String(nome));
    return botao;
}

}  // namespace

TAbaAnalise::TAbaAnalise(BInterfaceSintomas& interfaceSintomas, TBarraStatus& barra, QWidget* pai)
    : QWidget(pai), interface_(interfaceSintomas), barra_(barra) {
    setObjectName(QStringLiteral("TabSheetAnalise"));
    ActionAbrirAnalise = novaAcao(this, "ActionAbrirAnalise", QStringLiteral("Abrir"), QStringLiteral("analise-abrir"));
    ActionAbrirAnalise->setToolTip(QStringLiteral("Abrir análise"));
    ActionSalvarAnalise = novaAcao(this, "ActionSalvarAnalise", QStringLiteral("Salvar"), QStringLiteral("analise-salvar"));
    ActionSalvarAnalise->setToolTip(QStringLiteral("Salvar análise"));
    ActionSalvarAnalise->setEnabled(false);
    ActionFecharAnalise = novaAcao(this, "ActionFecharAnalise", QStringLiteral("Fechar"), QStringLiteral("analise-fechar"));
    ActionFecharAnalise->setToolTip(QStringLiteral("Fechar análise"));
    ActionFecharAnalise->setEnabled(false);
    // The close action goes through fecharPeloDoutor, so the confirmation callback, when one is
    // set, is asked first.
    conectarComando(ActionFecharAnalise, this, [this] { fecharPeloDoutor(); });
    // Must come after the actions exist, because it sets their enabled state and tool tips; with
    // false, Abrir and Salvar are marked unavailable until the owner enables recording.
    definirGravacaoDisponivel(false);

    barraAnalise = new QToolBar(this);
    barraAnalise->setObjectName(QStringLiteral("ToolBar2"));
    barraAnalise->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    barraAnalise->addActions({ActionAbrirAnalise, ActionSalvarAnalise, ActionFecharAnalise});

    botaoAdicionar = novoBotao(this, "ButtonAdicionaSintoma", QStringLiteral(">"));
    botaoRemover = novoBotao(this, "ButtonRemover", QStringLiteral("<"));
    botaoRemoverTodos = novoBotao(this, "ButtonRemoveTodosSintomas", QStringLiteral("<<"));
    botaoRemoverTodos->setToolTip(QStringLiteral("Fechar análise"));
    for (QPushButton* botao : {botaoAdicionar, botaoRemover, botaoRemoverTodos}) botao->setFixedWidth(36);

    listaSintomas = new QTreeWidget(this);
    listaSintomas->setObjectName(QStringLiteral("ListViewSintomas"));
    listaSintomas->setHeaderLabels({QStringLiteral("Capítulo"), QStringLiteral("Sintoma")});
    listaSintomas->setRootIsDecorated(false);
    // Several rows can be selected, and ButtonRemoverClick removes every selected row in one
    // click.
    listaSintomas->setSelectionMode(QAbstractItemView::ExtendedSelection);
    listaSintomas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listaSintomas->header()->setStretchLastSection(true);
    listaSintomas->setColumnWidth(0, 110);

    botaoAnalisar = novoBotao(this, "ButtonAnalisar", QStringLiteral("&Analisar"));
    // Stays disabled until depoisDeMudarLista finds at least one row in the list.
    botaoAnalisar->setEnabled(false);
    progresso = new QProgressBar(this);
    progresso->setObjectName(QStringLiteral("ProgressBarAnalise"));
    // Hidden except while ExecutarAnalise runs.
    progresso->setVisible(false);
    auto* rotuloRelato = new QLabel(QStringLiteral("Sintomas conforme relato"), this);
    rotuloRelato->setObjectName(QStringLiteral("LabelSintomasConformeRelato"));
    textoRelato = new QTextEdit(this);
    textoRelato->setObjectName(QStringLiteral("RichEditSintomaConformeRelato"));
    textoRelato->setReadOnly(true);

    auto* botoes = new QVBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(botaoAdicionar);
    botoes->addWidget(botaoRemover);
    botoes->addWidget(botaoRemoverTodos);
    botoes->addStretch(1);
    auto* lista = new QHBoxLayout;
    lista->addLayout(botoes);
    lista->addWidget(listaSintomas, 1);
    auto* analisar = new QHBoxLayout;
    analisar->addWidget(botaoAnalisar);
    analisar->addWidget(progresso, 1);
    analisar->addStretch(0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(barraAnalise);
    // The symptom list gets three parts of the spare height and the report text one part.
    layout->addLayout(lista, 3);
    layout->addLayout(analisar);
    layout->addWidget(rotuloRelato);
    layout->addWidget(textoRelato, 1);

    // ">" only emits adicionarPedido; the receiver picks the node and calls adicionarSintoma.
    connect(botaoAdicionar, &QPushButton::clicked, this, [this] { emit adicionarPedido(); });
    connect(botaoRemover, &QPushButton::clicked, this, [this] { TDialogos::protegido([this] { ButtonRemoverClick(); }); });
    // Works even while the close action is disabled.
    connect(botaoRemoverTodos, &QPushButton::clicked, this, [this] { TDialogos::protegido([this] { fecharPeloDoutor(); }); });
    connect(botaoAnalisar, &QPushButton::clicked, this, [this] { TDialogos::protegido([this] { ButtonAnalisarClick(); }); });
}

// The flag is read by executar after a successful run to decide whether Salvar turns on, so
// setting it to true does not by itself enable Salvar.
void TAbaAnalise::definirGravacaoDisponivel(bool disponivel) {
    gravacaoDisponivel_ = disponivel;
    if (disponivel) {
        ActionAbrirAnalise->setEnabled(true);
        ActionAbrirAnalise->setToolTip(QStringLiteral("Abrir análise"));
        ActionSalvarAnalise->setToolTip(QStringLiteral("Salvar análise"));
    } else {
        marcarIndisponivel(ActionAbrirAnalise);
        marcarIndisponivel(ActionSalvarAnalise);
    }
}

// Duplicates are found by comparing addresses in a linear scan of the rows. Adding the same
// pointer twice returns false the second time and emits nothing. A symptom with no remedies in the
// active repertory is refused with a message.
bool TAbaAnalise::adicionarSintoma(const BSintoma* sintoma) {
    if (sintoma == nullptr) return false;
    for (int i = 0; i < listaSintomas->topLevelItemCount(); ++i)
        if (sintomaDoItem(listaSintomas->topLevelItem(i)) == sintoma) return false;
    // The repertory fills both lists; only whether medicamentos is empty matters here.
    std::list<BMedicamento> medicamentos;
    std::list<int> graus;
    const BRepertorio& repertorio = interface_.repertorioAtivo();
    repertorio.medicamentosSintoma(*sintoma, medicamentos, graus);
    if (medicamentos.empty()) {
        TDialogos::mostrarMensagem(textoUi(msg::kSintomaSoComSubsintoma));
        return false;
    }
    auto* item = new QTreeWidgetItem;
    escreverTextos(item, *sintoma);
    // Only the address is kept, so the symptom must stay alive for as long as its row exists.
    item->setData(0, kPapelSintoma, QVariant::fromValue(reinterpret_cast<quintptr>(sintoma)));
    listaSintomas->addTopLevelItem(item);
    emit sintomaAdicionado(sintoma);
    // Every addition invalidates the last run: Fechar goes off and listaMudou is emitted.
    depoisDeMudarLista();
    return true;
}

// The chapter column uses the chapter's Portuguese or English text, following the active
// repertory's language flag, and is empty when the symptom has no chapter. The symptom column
// joins the full text with ", ". Both columns are converted from Windows-1252.
void TAbaAnalise::escreverTextos(QTreeWidgetItem* item, const BSintoma& sintoma) const {
    const BTipoSintoma* capitulo = sintoma.tipoSintoma();
    const bool portugues = interface_.repertorioAtivo().getIdiomaPortugues();
    const std::string nomeCapitulo =
        capitulo == nullptr ? std::string()
                            : nomeExibicao(portugues ? capitulo->getTextoPortugues() : capitulo->getTextoIngles());
    item->setText(0, deCp1252(nomeCapitulo));
    item->setText(1, deCp1252(sintoma.textoCompleto(", ")));
}

// Rows are rewritten in place, so their order and selection stay.
void TAbaAnalise::atualizarTextos() {
    for (int i = 0; i < listaSintomas->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = listaSintomas->topLevelItem(i);
        if (const BSintoma* sintoma = sintomaDoItem(item)) escreverTextos(item, *sintoma);
    }
}

// The selection is copied before any delete, because deleting an item takes it out of the tree;
// each address is read before its item goes. With nothing selected, only depoisDeMudarLista runs,
// which still turns Fechar off.
void TAbaAnalise::ButtonRemoverClick() {
    const QList<QTreeWidgetItem*> selecionados = listaSintomas->selectedItems();
    for (QTreeWidgetItem* item : selecionados) {
        const BSintoma* sintoma = sintomaDoItem(item);
        delete item;
        emit sintomaRemovido(sintoma);
    }
    depoisDeMudarLista();
}

// Fechar stays off until the next successful executar; Salvar is left as it was.
void TAbaAnalise::depoisDeMudarLista() {
    botaoAnalisar->setEnabled(listaSintomas->topLevelItemCount() > 0);
    ActionFecharAnalise->setEnabled(false);
    emit listaMudou();
}

// The addresses are copied first because clear() deletes the items that hold them; sintomaRemovido
// is emitted only after the list is already empty.
void TAbaAnalise::fecharAnalise() {
    const std::vector<const BSintoma*> listados = sintomas();
    listaSintomas->clear();
    for (const BSintoma* sintoma : listados) emit sintomaRemovido(sintoma);
    // The repertorization forgets the case too: its symptoms, marks and weights.
    if (interface_.temRepertorioAtivo()) interface_.obterRepertorizacao().definirSintomas({});
    botaoAnalisar->setEnabled(false);
    ActionSalvarAnalise->setEnabled(false);
    ActionFecharAnalise->setEnabled(false);
    emit listaMudou();
}

// Without a callback the analysis closes at once.
void TAbaAnalise::fecharPeloDoutor() {
    if (confirmarFechar_ && !confirmarFechar_()) return;
    fecharAnalise();
}

// Previous rows are dropped with sintomaRemovido, but the repertorization is not reset, so
// symptoms that come back keep their marks and weights. Duplicate and remedy-less entries are
// dropped by adicionarSintoma, and each accepted one emits listaMudou; the run happens only if at
// least one stayed.
void TAbaAnalise::carregarAnalise(const std::vector<const BSintoma*>& lista) {
    const std::vector<const BSintoma*> anteriores = sintomas();
    listaSintomas->clear();
    for (const BSintoma* sintoma : anteriores) emit sintomaRemovido(sintoma);
    for (const BSintoma* sintoma : lista) adicionarSintoma(sintoma);
    if (numeroSintomas() > 0) executar();
}

std::vector<const BSintoma*> TAbaAnalise::sintomas() const {
    std::vector<const BSintoma*> lista;
    // Reserving the row count means push_back never reallocates in the loop.
    lista.reserve(static_cast<std::size_t>(listaSintomas->topLevelItemCount()));
    for (int i = 0; i < listaSintomas->topLevelItemCount(); ++i) lista.push_back(sintomaDoItem(listaSintomas->topLevelItem(i)));
    return lista;
}

int TAbaAnalise::numeroSintomas() const { return listaSintomas->topLevelItemCount(); }

void TAbaAnalise::ButtonAnalisarClick() { executar(); }

// analisado becomes true only after ExecutarAnalise returns, so a throw inside the lambda leaves
// it false. After a good run, Salvar follows gravacaoDisponivel_ and Fechar turns on.
void TAbaAnalise::executar() {
    // A run that fails is reported by the status protocol and leaves the actions as they were.
    bool analisado = false;
    TOperacaoStatus::executar(TOperacaoStatus::Operacao::Analise, barra_, [this, &analisado] {
        ExecutarAnalise();
        analisado = true;
    });
    if (!analisado) return;
    ActionSalvarAnalise->setEnabled(gravacaoDisponivel_);
    ActionFecharAnalise->setEnabled(true);
}

void TAbaAnalise::ExecutarAnalise() {
    // n is read once, and definirSintomas gets exactly these n rows, so indices 0..n-1 in
    // processarSintoma match them; three rows give range 0..3 and values 1, 2, 3.
    const int n = listaSintomas->topLevelItemCount();
    BRepertorizacao& repertorizacao = interface_.obterRepertorizacao();
    progresso->setVisible(true);
    // The bar hides again also when the run fails.
    struct Esconder {
        QProgressBar* barra;
        ~Esconder() { barra->setVisible(false); }
    } esconder{progresso};

    // A symptom that stays in the list keeps its mark and weights.
    repertorizacao.definirSintomas(sintomas());
    progresso->setRange(0, n);
    progresso->setValue(0);
    // The loop never returns to the event loop, so repaint forces each step to show at once.
    progresso->repaint();
    for (int j = 0; j < n; ++j) {
        repertorizacao.processarSintoma(j);
        progresso->setValue(j + 1);
        progresso->repaint();
    }
    // Filters are applied only after every symptom has been processed.
    repertorizacao.aplicarFiltros();
    // The status text is shown before analiseExecutada, whose receivers fill the results table.
    barra_.setTextoPainel(1, textoUi(msg::kAtualizandoTabelaResultados));
    barra_.repaint();
    emit analiseExecutada();
}

void TAbaAnalise::mostrarSintomasConformeRelato() {
    // With no source set, the view shows an empty text.
    const std::string relato = fonteRelato_ ? fonteRelato_() : std::string();
    textoRelato->setPlainText(deCp1252(relato));
}
