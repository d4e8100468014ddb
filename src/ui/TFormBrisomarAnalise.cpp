// The analysis page of the main window: the symptoms of the case picked in the rubric trees, the
// run of the repertorization with its progress, and the result page re-sorted, cut and filtered
// without running again.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <list>

#include "analysis/BFiltroCombinado.h"
#include "analysis/BFiltroPonderado.h"
#include "analysis/BInterfaceSintomas.h"
#include "analysis/BRepertorizacao.h"
#include "model/BMedicamento.h"
#include "model/BRepertorio.h"
#include "model/BSintoma.h"
#include "model/BTipoSintoma.h"
#include "model/Mensagens.h"
#include "model/Texto.h"
#include "ui/ConversaoQt.h"
#include "ui/TBarraStatus.h"
#include "ui/TDialogos.h"
#include "ui/TFichaClinica.h"
#include "ui/TFormBrisomar.h"
#include "ui/TFormFiltroAnalise.h"
#include "ui/TNavegador.h"

namespace {

// Builds and runs the analysis tab. criarAbaAnalise lays out the add and remove buttons, the
// symptom list, the run button with its progress bar and the read-only report text, and routes
// each click through TDialogos::protegido. Each list item holds a raw BSintoma pointer under
// kPapelSintoma, and the matching rubric tree node shows the analysis icon through kPapelImagem;
// these roles have the same values as in the repertory page, so sintomaDoNo reads both. Any change
// to the list hides the results tab and enables the run button only when the list has rows. A run
// hands the listed pointers to the repertorization in list order, processes them one at a time
// with progress, applies the filters and rebuilds the result page; the filter buttons rebuild that
// page from the existing result without processing again.
constexpr int kPapelSintoma = Qt::UserRole;
constexpr int kPapelImagem = Qt::UserRole + 2;

// The button is owned by pai, so Qt deletes it with the tab, and it is given nome as its QObject
// name.
QPushButton* novoBotao(QWidget* pai, const char* nome, const QString& texto) {
    auto* botao = new QPushButton(texto, pai);
    botao->setObjectName(QLatin1String(nome));
    return botao;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Components

void TFormBrisomar::criarAbaAnalise() {
    // It holds the same QAction objects as ToolBar1, so enabling or disabling an action changes
    // both toolbars at once.
    ToolBar2 = new QToolBar(TabSheetAnalise);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    ToolBar2->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ToolBar2->addActions({ActionAbrirAnalise, ActionSalvarAnalise, ActionFecharAnalise});

    ButtonAdicionaSintoma = novoBotao(TabSheetAnalise, "ButtonAdicionaSintoma", QStringLiteral(">"));
    ButtonRemover = novoBotao(TabSheetAnalise, "ButtonRemover", QStringLiteral("<"));
    ButtonRemoveTodosSintomas = novoBotao(TabSheetAnalise, "ButtonRemoveTodosSintomas", QStringLiteral("<<"));
    ButtonRemoveTodosSintomas->setToolTip(QStringLiteral("Fechar análise"));
    for (QPushButton* botao : {ButtonAdicionaSintoma, ButtonRemover, ButtonRemoveTodosSintomas})
        botao->setFixedWidth(36);

    ListViewSintomas = new QTreeWidget(TabSheetAnalise);
    ListViewSintomas->setObjectName(QStringLiteral("ListViewSintomas"));
    ListViewSintomas->setHeaderLabels({QStringLiteral("Capítulo"), QStringLiteral("Sintoma")});
    ListViewSintomas->setRootIsDecorated(false);
    ListViewSintomas->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListViewSintomas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewSintomas->header()->setStretchLastSection(true);
    ListViewSintomas->setColumnWidth(0, 110);

    ButtonAnalisar = novoBotao(TabSheetAnalise, "ButtonAnalisar", QStringLiteral("&Analisar"));
    // It stays disabled until depoisDeMudarListaSintomas finds at least one row in the list.
    ButtonAnalisar->setEnabled(false);
    ProgressBarAnalise = new QProgressBar(TabSheetAnalise);
    ProgressBarAnalise->setObjectName(QStringLiteral("ProgressBarAnalise"));
    // It is shown only while ExecutarAnalise runs.
    ProgressBarAnalise->setVisible(false);
    auto* rotuloRelato = new QLabel(QStringLiteral("Sintomas conforme relato"), TabSheetAnalise);
    rotuloRelato->setObjectName(QStringLiteral("LabelSintomasConformeRelato"));
    RichEditSintomaConformeRelato = new QTextEdit(TabSheetAnalise);
    RichEditSintomaConformeRelato->setObjectName(QStringLiteral("RichEditSintomaConformeRelato"));
    RichEditSintomaConformeRelato->setReadOnly(true);

    auto* botoes = new QVBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(ButtonAdicionaSintoma);
    botoes->addWidget(ButtonRemover);
    botoes->addWidget(ButtonRemoveTodosSintomas);
    botoes->addStretch(1);
    auto* lista = new QHBoxLayout;
    lista->addLayout(botoes);
    lista->addWidget(ListViewSintomas, 1);
    auto* analisar = new QHBoxLayout;
    analisar->addWidget(ButtonAnalisar);
    analisar->addWidget(ProgressBarAnalise, 1);
    analisar->addStretch(0);
    auto* layout = new QVBoxLayout(TabSheetAnalise);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(ToolBar2);
    layout->addLayout(lista, 3);
    layout->addLayout(analisar);
    layout->addWidget(rotuloRelato);
    layout->addWidget(RichEditSintomaConformeRelato, 1);

    connect(ButtonAdicionaSintoma, &QPushButton::clicked, this,
            [this] { TDialogos::protegido([this] { ButtonAdicionaSintomaClick(); }); });
    connect(ButtonRemover, &QPushButton::clicked, this, [this] { TDialogos::protegido([this] { ButtonRemoverClick(); }); });
    // Works even while the close action is disabled.
    connect(ButtonRemoveTodosSintomas, &QPushButton::clicked, this,
            [this] { TDialogos::protegido([this] { ActionFecharAnaliseExecute(); }); });
    connect(ButtonAnalisar, &QPushButton::clicked, this, [this] { TDialogos::protegido([this] { ButtonAnalisarClick(); }); });
}

void TFormBrisomar::criarBarraResultados() {
    ToolBar1->setIconSize(QSize(20, 20));
    ToolBar1->addActions({ActionAbrirAnalise, ActionSalvarAnalise, ActionFecharAnalise});
    ToolBar1->addSeparator();
    ActionImprimirAnalise = novaAcao("ActionImprimirAnalise", QStringLiteral("Imprimir"), QStringLiteral("imprimir"));
    ActionSemFiltro = novaAcao("ActionSemFiltro", QStringLiteral("Análise simples"), QStringLiteral("sem-filtro"));
    ActionFiltro = novaAcao("ActionFiltro", QStringLiteral("Aplicar filtros"), QStringLiteral("filtro"));
    const std::vector<std::pair<QAction*, const char*>> botoes = {
        {ActionImprimirAnalise, "ToolButtonImprimirAnalise"},
        {ActionSemFiltro, "ToolButtonSemFiltro"},
        {ActionFiltro, "ToolButtonFiltro"},
    };
    for (const auto& [acao, nome] : botoes) {
        ToolBar1->addAction(acao);
        ToolBar1->widgetForAction(acao)->setObjectName(QLatin1String(nome));
    }
    conectar(ActionImprimirAnalise, &TFormBrisomar::ToolButtonImprimirAnaliseClick);
    conectar(ActionSemFiltro, &TFormBrisomar::ToolButtonSemFiltroClick);
    conectar(ActionFiltro, &TFormBrisomar::ToolButtonFiltroClick);
    FormFiltroAnalise = new TFormFiltroAnalise(this);
}

// ---------------------------------------------------------------------------------------------
// The symptom list

void TFormBrisomar::marcarNoSintoma(const BSintoma* sintoma, bool naAnalise) {
    // A null symptom, a symptom with no chapter, or a chapter with no tree does nothing. Only
    // nodes created so far are visited; nodes loaded later take their icon from novoNoRubrica,
    // which checks the list itself.
    const BTipoSintoma* capitulo = sintoma != nullptr ? sintoma->tipoSintoma() : nullptr;
    QTreeWidget* arvore = capitulo != nullptr ? arvoreDoCapitulo(capitulo->getId()) : nullptr;
    if (arvore == nullptr) return;
    // Index 1 is the analysis icon and 0 the plain rubric icon, as in imagemRubrica.
    const int imagem = naAnalise ? 1 : 0;
    for (QTreeWidgetItemIterator it(arvore); *it != nullptr; ++it) {
        if (sintomaDoNo(*it) != sintoma) continue;
        (*it)->setData(0, kPapelImagem, imagem);
        (*it)->setIcon(0, QIcon(imagem == 1 ? QStringLiteral(":/imagens/rubrica-analise.svg")
                                            : QStringLiteral(":/imagens/rubrica.svg")));
    }
}

void TFormBrisomar::depoisDeMudarListaSintomas() {
    // Any shown result was computed for the old list, so the results tab is hidden and closing is
    // disabled until the next run.
    PageControlRubricas->setTabVisible(PageControlRubricas->indexOf(TabSheetResultados), false);
    // With an empty list there is nothing to run.
    ButtonAnalisar->setEnabled(ListViewSintomas->topLevelItemCount() > 0);
    ActionFecharAnalise->setEnabled(false);
}

// Adds the selected node of the visible tree. When no node is selected, only the after-change step
// runs, which still hides the results.
void TFormBrisomar::ButtonAdicionaSintomaClick() {
    QTreeWidget* arvore = arvoreVisivel();
    QTreeWidgetItem* no = arvore != nullptr ? arvore->currentItem() : nullptr;
    const BSintoma* sintoma = (no != nullptr && no->isSelected()) ? sintomaDoNo(no) : nullptr;
    if (sintoma != nullptr) {
        // A symptom already listed ends the call here, so the results tab stays as it was.
        for (int i = 0; i < ListViewSintomas->topLevelItemCount(); ++i)
            if (sintomaDoNo(ListViewSintomas->topLevelItem(i)) == sintoma) return;
        std::list<BMedicamento> medicamentos;
        std::list<int> graus;
        // Only whether the remedy list is empty is used here; a symptom with no remedies of its
        // own is refused with a message.
        interface_.repertorioAtivo().medicamentosSintoma(*sintoma, medicamentos, graus);
        if (medicamentos.empty()) {
            TDialogos::mostrarMensagem(textoUi(msg::kSintomaSoComSubsintoma));
            return;
        }
        marcarNoSintoma(sintoma, true);
        const BRepertorio& repertorio = interface_.repertorioAtivo();
        const BTipoSintoma* capitulo = sintoma->tipoSintoma();
        // The chapter column uses the repertory's language, or stays empty when the symptom has no
        // chapter.
        const std::string nomeCapitulo =
            capitulo == nullptr ? std::string()
                                : nomeExibicao(repertorio.getIdiomaPortugues() ? capitulo->getTextoPortugues()
                                                                                : capitulo->getTextoIngles());
        auto* item = new QTreeWidgetItem(QStringList{deCp1252(nomeCapitulo), deCp1252(sintoma->textoCompleto(", "))});
        // The pointer is stored as an integer and points into the active repertory;
        // ComboBoxRepertorioChange closes the analysis before another repertory is built, so these
        // pointers are not kept across the switch.
        item->setData(0, kPapelSintoma, QVariant::fromValue(reinterpret_cast<quintptr>(sintoma)));
        ListViewSintomas->addTopLevelItem(item);
        PageControlRubricas->setCurrentWidget(TabSheetAnalise);
    }
    depoisDeMudarListaSintomas();
}

void TFormBrisomar::ButtonRemoverClick() {
    // The selection is copied first because each delete removes its item from the tree.
    const QList<QTreeWidgetItem*> selecionados = ListViewSintomas->selectedItems();
    for (QTreeWidgetItem* item : selecionados) {
        // The mark is cleared before the delete, because the pointer is read from the item.
        marcarNoSintoma(sintomaDoNo(item), false);
        delete item;
    }
    depoisDeMudarListaSintomas();
}

void TFormBrisomar::ActionFecharAnaliseExecute() {
    // The marks are cleared before clear(), which deletes the items that hold the pointers.
    for (int i = 0; i < ListViewSintomas->topLevelItemCount(); ++i)
        marcarNoSintoma(sintomaDoNo(ListViewSintomas->topLevelItem(i)), false);
    ListViewSintomas->clear();
    // The repertorization forgets the case too: its symptoms, marks and weights.
    if (interface_.temRepertorioAtivo()) interface_.obterRepertorizacao().definirSintomas({});
    PageControlRubricas->setTabVisible(PageControlRubricas->indexOf(TabSheetResultados), false);
    ButtonAnalisar->setEnabled(false);
    // Unlike a single add or remove, closing also disables saving.
    ActionSalvarAnalise->setEnabled(false);
    ActionFecharAnalise->setEnabled(false);
}

// ---------------------------------------------------------------------------------------------
// Running and showing

void TFormBrisomar::ButtonAnalisarClick() {
    // A run that fails is reported by the status protocol and leaves the actions as they were.
    bool analisado = false;
    // The flag is set only after ExecutarAnalise returns normally, so an exception thrown out of
    // it leaves the flag false.
    executarComStatus(TOperacaoStatus::Operacao::Analise, [this, &analisado] {
        ExecutarAnalise();
        analisado = true;
    });
    if (!analisado) return;
    ActionSalvarAnalise->setEnabled(true);
    ActionFecharAnalise->setEnabled(true);
}

void TFormBrisomar::ExecutarAnalise() {
    const int n = ListViewSintomas->topLevelItemCount();
    BRepertorizacao& repertorizacao = interface_.obterRepertorizacao();
    ProgressBarAnalise->setVisible(true);
    // The bar hides again also when the run fails.
    struct Esconder {
        QProgressBar* barra;
        ~Esconder() { barra->setVisible(false); }
    } esconder{ProgressBarAnalise};

    // A symptom that stays in the list keeps its mark and weights.
    std::vector<const BSintoma*> sintomas;
    sintomas.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) sintomas.push_back(sintomaDoNo(ListViewSintomas->topLevelItem(i)));
    // The list order decides the indices that processarSintoma(j) receives below.
    repertorizacao.definirSintomas(sintomas);

    // With 4 symptoms the bar goes 0, 1, 2, 3, 4. The repaint calls are needed because the loop
    // never returns to the event loop, so the bar would not be drawn otherwise.
    ProgressBarAnalise->setRange(0, n);
    ProgressBarAnalise->setValue(0);
    ProgressBarAnalise->repaint();
    for (int j = 0; j < n; ++j) {
        repertorizacao.processarSintoma(j);
        ProgressBarAnalise->setValue(j + 1);
        ProgressBarAnalise->repaint();
    }
    // Filters are applied once, after every symptom has been processed.
    repertorizacao.aplicarFiltros();
    StatusBar->setTextoPainel(1, textoUi(msg::kAtualizandoTabelaResultados));
    StatusBar->repaint();
    GerarPaginaAnalise();
}

void TFormBrisomar::ToolButtonSemFiltroClick() {
    BControladorFiltrosAnalise& controlador = interface_.obterRepertorizacao().getControlador();
    // Both filters are turned off and the page is rebuilt from the result already computed.
    controlador.getFiltroCombinado().setAtivo(false);
    controlador.getFiltroPonderado().setAtivo(false);
    GerarPaginaAnalise();
}

void TFormBrisomar::ToolButtonFiltroClick() {
    // The page is rebuilt only when the dialog's executar returns true.
    if (FormFiltroAnalise->executar(interface_.obterRepertorizacao())) GerarPaginaAnalise();
}

void TFormBrisomar::ToolButtonImprimirAnaliseClick() { CppWebBrowserResultados->imprimirComDialogo(); }

void TFormBrisomar::mostrarSintomasConformeRelato() {
    // With no clinical record the text box is emptied.
    const std::string relato = ficha_ != nullptr ? ficha_->TextoSintomasConformeRelato() : std::string();
    RichEditSintomaConformeRelato->setPlainText(deCp1252(relato));
}
