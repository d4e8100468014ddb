// The repertory page of the main window: the chapter chooser and one rubric tree per chapter on
// the left; on the tab "Repertório" the shown symptom's texts in both languages, the symptoms to
// consult also, the related themes and the small page of its remedies.

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "analysis/BInterfaceSintomas.h"
#include "model/BArvoreTemas.h"
#include "model/BExcecao.h"
#include "model/BMateriaMedica.h"
#include "model/BMedicamento.h"
#include "model/BRepertorio.h"
#include "model/BSintoma.h"
#include "model/BTipoSintoma.h"
#include "model/Mensagens.h"
#include "model/Texto.h"
#include "reports/BPaginaMateriaMedica.h"
#include "settings/BConfiguracoes.h"
#include "ui/BListBox.h"
#include "ui/ConversaoQt.h"
#include "ui/TDialogos.h"
#include "ui/TFormBrisomar.h"
#include "ui/TFormCriarSinonimo.h"
#include "ui/TNavegador.h"

namespace {

// Data of a rubric tree node: its symptom, whether its children were created, its image index.
constexpr int kPapelSintoma = Qt::UserRole;
// Marks whether carregarFilhos has already created the children of a node.
constexpr int kPapelFilhosCarregados = Qt::UserRole + 1;
constexpr int kPapelImagem = Qt::UserRole + 2;

// The icons are built once. Any index other than 1 gives the plain rubric icon.
QIcon imagemRubrica(int indice) {
    static const QIcon imagens[] = {QIcon(QStringLiteral(":/imagens/rubrica.svg")),
                                    QIcon(QStringLiteral(":/imagens/rubrica-analise.svg"))};
    return imagens[indice == 1 ? 1 : 0];
}

// A list with a caption above it.
QWidget* painelComLista(QWidget* pai, const char* nome, const QString& legenda, QListWidget*& lista,
                        const char* nomeLista) {
    // lista is an out-parameter, so the caller's pointer is set here. The list gets stretch 1
    // below its label.
    auto* painel = new QWidget(pai);
    painel->setObjectName(QLatin1String(nome));
    auto* rotulo = new QLabel(legenda, painel);
    lista = new QListWidget(painel);
    lista->setObjectName(QLatin1String(nomeLista));
    auto* layout = new QVBoxLayout(painel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(rotulo);
    layout->addWidget(lista, 1);
    return painel;
}

// Calls acao when Enter is pressed in the list.
class TeclaEnter : public QObject {
public:
    // The filter is owned by pai and is deleted with it.
    TeclaEnter(QObject* pai, std::function<void()> acao) : QObject(pai), acao_(std::move(acao)) {}

protected:
    // Return and keypad Enter are consumed (return true), so the list does not handle them itself;
    // every other event passes on.
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                acao_();
                return true;
            }
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    std::function<void()> acao_;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Components

void TFormBrisomar::criarAbaCaracteristicas() {
    RichEditCaracteristicasRubrica = new QTextEdit(TabSheetCaracteristicas);
    RichEditCaracteristicasRubrica->setObjectName(QStringLiteral("RichEditCaracteristicasRubrica"));
    RichEditCaracteristicasRubrica->setReadOnly(true);
    RichEditCaracteristicasRubrica->setLineWrapMode(QTextEdit::NoWrap);
    // The height fits two lines, the symptom and its other-language line, plus 14 px. Without
    // wrapping, each of them stays on one line.
    RichEditCaracteristicasRubrica->setFixedHeight(RichEditCaracteristicasRubrica->fontMetrics().lineSpacing() * 2 + 14);

    PanelConsultarTambem = painelComLista(TabSheetCaracteristicas, "PanelConsultarTambem",
                                          QStringLiteral("Consultar também"), ListBoxConsultarTambem,
                                          "ListBoxConsultarTambem");
    PanelTemasRelativos = painelComLista(TabSheetCaracteristicas, "PanelTemasRelativos",
                                         QStringLiteral("Temas relacionados"), ListBoxTemas, "ListBoxTemas");
    // The BListBox wrappers fill these lists and read their selected id.
    listaConsultarTambem_ = std::make_unique<BListBox>(ListBoxConsultarTambem);
    listaTemas_ = std::make_unique<BListBox>(ListBoxTemas);
    connect(ListBoxConsultarTambem, &QListWidget::itemDoubleClicked, this,
            [this] { TDialogos::protegido([this] { ListBoxConsultarTambemAbrir(); }); });
    // Enter opens a "consult also" entry just as a double click does; the themes list opens on
    // double click only.
    ListBoxConsultarTambem->installEventFilter(
        new TeclaEnter(ListBoxConsultarTambem, [this] { TDialogos::protegido([this] { ListBoxConsultarTambemAbrir(); }); }));
    connect(ListBoxTemas, &QListWidget::itemDoubleClicked, this,
            [this] { TDialogos::protegido([this] { ListBoxTemasAbrir(); }); });

    PanelMedicamentos = new QWidget(TabSheetCaracteristicas);
    PanelMedicamentos->setObjectName(QStringLiteral("PanelMedicamentos"));
    LabelMedicamentos = new QLabel(textoUi(msg::kMateriaMedica), PanelMedicamentos);
    LabelMedicamentos->setObjectName(QStringLiteral("LabelMedicamentos"));
    CppWebBrowserMateriaMedica = new TNavegador(PanelMedicamentos);
    CppWebBrowserMateriaMedica->setObjectName(QStringLiteral("CppWebBrowserMateriaMedica"));
    // Each navigation in the remedy page is first passed to antesNavegarMateriaMedica.
    CppWebBrowserMateriaMedica->definirAntesNavegar(
        [this](const QUrl& destino) { return antesNavegarMateriaMedica(destino); });
    auto* medicamentos = new QVBoxLayout(PanelMedicamentos);
    medicamentos->setContentsMargins(0, 0, 0, 0);
    medicamentos->setSpacing(1);
    medicamentos->addWidget(LabelMedicamentos);
    medicamentos->addWidget(CppWebBrowserMateriaMedica, 1);

    auto* layout = new QVBoxLayout(TabSheetCaracteristicas);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(RichEditCaracteristicasRubrica);
    layout->addWidget(PanelConsultarTambem, 2);
    layout->addWidget(PanelMedicamentos, 3);
    layout->addWidget(PanelTemasRelativos, 2);

    connect(ComboBoxTiposSintomas, &QComboBox::activated, this,
            [this](int indice) { TDialogos::protegido([this, indice] { ComboBoxTiposSintomasChange(indice); }); });
    connect(ComboBoxRepertorio, &QComboBox::activated, this,
            [this](int indice) { TDialogos::protegido([this, indice] { ComboBoxRepertorioChange(indice); }); });
    connect(PageControlRubricas, &QTabWidget::currentChanged, this, [this] {
        // Tab changes made while the page is being built or while the window is closing are
        // ignored.
        if (construindo_ || fechando_) return;
        // Back on "Repertório": show the symptom selected meanwhile.
        if (abaRepertorioAtiva()) TDialogos::protegido([this] { TreeViewRubricasChange(); });
        // The report text is reread every time the analysis tab becomes current.
        if (PageControlRubricas->currentWidget() == TabSheetAnalise) mostrarSintomasConformeRelato();
    });
    connect(Splitter1, &QSplitter::splitterMoved, this, [this] { TDialogos::protegido([this] { Splitter1Moved(); }); });
    connect(ActionCriarSinonimo, &QAction::triggered, this,
            [this] { TDialogos::protegido([this] { ActionCriarSinonimoExecute(); }); });

    FormCriarSinonimo = new TFormCriarSinonimo(this);
}

// ---------------------------------------------------------------------------------------------
// Building the page

void TFormBrisomar::construirPaginaRepertorio() {
    // Index i of the chooser, of getTiposSintomas and of TreeViewRubricas must all mean the same
    // chapter; arvoreDoCapitulo and ComboBoxTiposSintomasChange rely on this.
    const BRepertorio& repertorio = interface_.repertorioAtivo();
    try {
        ComboBoxTiposSintomas->clear();
        const auto& capitulos = repertorio.getTiposSintomas();
        for (int i = 0; i < capitulos.numeroItens(); ++i) {
            const BTipoSintoma* capitulo = capitulos.item(i);
            ComboBoxTiposSintomas->addItem(deCp1252(nomeExibicao(
                repertorio.getIdiomaPortugues() ? capitulo->getTextoPortugues() : capitulo->getTextoIngles())));
        }
        if (ComboBoxTiposSintomas->count() > 0) ComboBoxTiposSintomas->setCurrentIndex(0);

        // This throws when the repertory has no chapters. The steps below are then skipped and the
        // catch shows the message.
        criarArvoresRubricas(repertorio);

        // Resetting the shown id makes the next selection always rewrite the page, even for a
        // symptom with the same id.
        idSintomaMostrado_ = 0;
        limparCaracteristicas();
        PanelTemasRelativos->setVisible(repertorio.temTemas());
        PageControlMateriaMedica->setTabVisible(PageControlMateriaMedica->indexOf(TabSheetMedicamentoTemas), false);
        LimparPaginaMateriaMedica();
        proporcionarPaineis();
    } catch (const BExcecaoViolacaoAcesso& erro) {
        // The page stays as far as it was built; the run goes on.
        TDialogos::mostrarMensagem(erro);
    }
}

void TFormBrisomar::criarArvoresRubricas(const BRepertorio& repertorio) {
    // Signals are blocked before each old tree is removed and deleted, so its handlers do not run
    // while it goes.
    for (QTreeWidget* arvore : TreeViewRubricas) {
        arvore->blockSignals(true);
        PanelArvoresRubricas->removeWidget(arvore);
        delete arvore;
    }
    TreeViewRubricas.clear();
    // This check comes after the old trees are deleted, so an empty repertory leaves the panel
    // with no trees.
    if (repertorio.getTiposSintomas().numeroItens() == 0)
        throw BExcecaoViolacaoAcesso(mensagem(msg::kRepertorioVazio, repertorio.getNome()));

    // One tree is built for each entry returned, and each top-level rubric is shown in capitals.
    const std::vector<std::vector<BSintoma*>> rubricas = repertorio.sintomasRubricasCapitulos();
    for (std::size_t i = 0; i < rubricas.size(); ++i) {
        auto* arvore = new QTreeWidget(PanelArvoresRubricas);
        arvore->setObjectName(QStringLiteral("TreeViewRubricas%1").arg(i));
        arvore->setHeaderHidden(true);
        arvore->setColumnCount(1);
        arvore->setEditTriggers(QAbstractItemView::NoEditTriggers);
        arvore->setIconSize(QSize(16, 16));
        arvore->setUniformRowHeights(true);
        arvore->setContextMenuPolicy(Qt::ActionsContextMenu);
        arvore->addAction(ActionCriarSinonimo);
        // Filled before its handlers are connected: nothing is loaded on demand while filling.
        QList<QTreeWidgetItem*> raizes;
        raizes.reserve(static_cast<qsizetype>(rubricas[i].size()));
        for (BSintoma* sintoma : rubricas[i]) raizes.append(novoNoRubrica(sintoma, true));
        arvore->addTopLevelItems(raizes);

        // currentItemChanged can also fire in hidden trees, so only the visible tree updates the
        // page; itemClicked can only come from the visible one.
        connect(arvore, &QTreeWidget::currentItemChanged, this, [this, arvore] {
            if (arvore == arvoreVisivel()) TDialogos::protegido([this] { TreeViewRubricasChange(); });
        });
        connect(arvore, &QTreeWidget::itemClicked, this,
                [this] { TDialogos::protegido([this] { TreeViewRubricasChange(); }); });
        // Children are created when a node is first expanded.
        connect(arvore, &QTreeWidget::itemExpanded, this,
                [this](QTreeWidgetItem* no) { TDialogos::protegido([this, no] { carregarFilhos(no); }); });
        connect(arvore, &QTreeWidget::itemDoubleClicked, this,
                [this] { TDialogos::protegido([this] { ButtonAdicionaSintomaClick(); }); });
        PanelArvoresRubricas->addWidget(arvore);
        TreeViewRubricas.push_back(arvore);
    }
    if (!TreeViewRubricas.empty()) PanelArvoresRubricas->setCurrentWidget(TreeViewRubricas.front());
}

// Nodes start with ShowIndicator because their children are unknown; after carregarFilhos runs, a
// node without children loses its expand arrow.
QTreeWidgetItem* TFormBrisomar::novoNoRubrica(BSintoma* sintoma, bool maiusculas) const {
    std::string texto = nomeExibicao(sintoma->textoUltimoNivel());
    if (maiusculas) paraMaiusculas(texto);
    auto* no = new QTreeWidgetItem(QStringList(deCp1252(texto)));
    no->setData(0, kPapelSintoma, QVariant::fromValue(reinterpret_cast<quintptr>(sintoma)));
    no->setData(0, kPapelFilhosCarregados, false);
    // A symptom already in the analysis list is marked.
    int imagem = 0;
    // The whole analysis list is scanned for every new node, so a symptom added earlier gets its
    // mark even when its node is created later.
    for (int i = 0; i < ListViewSintomas->topLevelItemCount(); ++i)
        if (sintomaDoNo(ListViewSintomas->topLevelItem(i)) == sintoma) imagem = 1;
    no->setData(0, kPapelImagem, imagem);
    no->setIcon(0, imagemRubrica(imagem));
    // Whether there are children is known once they are created.
    no->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return no;
}

// This reverses the setData calls in novoNoRubrica and ButtonAdicionaSintomaClick. An item without
// the role yields 0, which gives null.
BSintoma* TFormBrisomar::sintomaDoNo(const QTreeWidgetItem* no) {
    if (no == nullptr) return nullptr;
    return reinterpret_cast<BSintoma*>(no->data(0, kPapelSintoma).value<quintptr>());
}

void TFormBrisomar::carregarFilhos(QTreeWidgetItem* no) const {
    if (no == nullptr || no->data(0, kPapelFilhosCarregados).toBool()) return;
    // The flag is set before the children are created, so expanding the node again adds no
    // duplicates. It is set even when the node has no symptom.
    no->setData(0, kPapelFilhosCarregados, true);
    if (BSintoma* sintoma = sintomaDoNo(no)) {
        QList<QTreeWidgetItem*> filhos;
        for (BSintoma* filho : interface_.repertorioAtivo().sintomasFilhos(sintoma))
            filhos.append(novoNoRubrica(filho, false));
        no->addChildren(filhos);
    }
    no->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

QTreeWidget* TFormBrisomar::arvoreVisivel() const {
    return qobject_cast<QTreeWidget*>(PanelArvoresRubricas->currentWidget());
}

QTreeWidget* TFormBrisomar::arvoreDoCapitulo(int idCapitulo) const {
    const auto& capitulos = interface_.repertorioAtivo().getTiposSintomas();
    // The chapter id is matched to its position, within the shorter of the two sizes; null when no
    // chapter matches.
    for (int i = 0; i < capitulos.numeroItens() && i < static_cast<int>(TreeViewRubricas.size()); ++i)
        if (capitulos.item(i)->getId() == idCapitulo) return TreeViewRubricas[static_cast<std::size_t>(i)];
    return nullptr;
}

void TFormBrisomar::proporcionarPaineis() {
    // The three lists share the height below the characteristics as 2:3:2, or 2:3 without themes.
    auto* layout = qobject_cast<QVBoxLayout*>(TabSheetCaracteristicas->layout());
    // isVisibleTo is checked against the tab, so it gives the right answer while the tab itself is
    // hidden. Without themes, stretch 0 leaves the height to the other two panels.
    const int temas = PanelTemasRelativos->isVisibleTo(TabSheetCaracteristicas) ? 1 : 0;
    layout->setStretchFactor(PanelConsultarTambem, 2);
    layout->setStretchFactor(PanelMedicamentos, 3);
    layout->setStretchFactor(PanelTemasRelativos, 2 * temas);
}

bool TFormBrisomar::abaRepertorioAtiva() const { return PageControlRubricas->currentWidget() == TabSheetCaracteristicas; }

// ---------------------------------------------------------------------------------------------
// The shown symptom

void TFormBrisomar::TreeViewRubricasChange() {
    // Selection changes made while building or closing are ignored; otherwise the update runs as a
    // status operation.
    if (construindo_ || fechando_) return;
    executarComStatus(TOperacaoStatus::Operacao::MudancaRubrica, [this] { atualizarCaracteristicas(); });
}

void TFormBrisomar::atualizarCaracteristicas() {
    QTreeWidget* arvore = arvoreVisivel();
    if (arvore == nullptr) return;
    PanelArvoresRubricas->setCurrentWidget(arvore);
    QTreeWidgetItem* no = arvore->currentItem();
    // Without a selected node the page is cleared and the id reset, so selecting the same symptom
    // again rewrites everything.
    if (no == nullptr || !no->isSelected()) {
        limparCaracteristicas();
        LimparPaginaMateriaMedica();
        idSintomaMostrado_ = 0;
        return;
    }
    // Loading the children here settles the expand arrow of the current node.
    carregarFilhos(no);
    const BSintoma* sintoma = sintomaDoNo(no);
    if (sintoma == nullptr) return;
    if (sintoma->getId() == idSintomaMostrado_) {
        // Only a new layout rewrites what is shown: the remedy page's row length follows the width.
        if (atualizandoLayout_ && abaRepertorioAtiva()) {
            escreverCaracteristicas(*sintoma);
            GerarPaginaMateriaMedica(*sintoma);
        }
        return;
    }
    // On another tab nothing is written and the id is kept. Returning to the Repertório tab calls
    // this again, and the new symptom is shown then.
    if (!abaRepertorioAtiva()) return;
    escreverCaracteristicas(*sintoma);
    preencherConsultarTambem(*sintoma);
    preencherTemas(*sintoma);
    GerarPaginaMateriaMedica(*sintoma);
    idSintomaMostrado_ = sintoma->getId();
}

void TFormBrisomar::escreverCaracteristicas(const BSintoma& sintoma) {
    const BRepertorio& repertorio = interface_.repertorioAtivo();
    RichEditCaracteristicasRubrica->clear();
    QTextCursor cursor(RichEditCaracteristicasRubrica->document());
    QTextCharFormat formato;
    formato.setForeground(Qt::black);
    formato.setFontItalic(false);
    formato.setFontWeight(QFont::Bold);
    cursor.insertText(deCp1252(repertorio.textoSintoma(&sintoma)) + QStringLiteral("\n"), formato);

    // The same line in the other language.
    const bool outraPortugues = !repertorio.getIdiomaPortugues();
    auto texto = [outraPortugues](const BNoSintoma& no) {
        return nomeExibicao(outraPortugues ? no.getTextoPortugues() : no.getTextoIngles());
    };
    std::string outra = "[";
    if (const BTipoSintoma* capitulo = sintoma.tipoSintoma())
        outra += nomeExibicao(outraPortugues ? capitulo->getTextoPortugues() : capitulo->getTextoIngles());
    outra += "] ";
    if (const BRubrica* rubrica = sintoma.getRubrica()) {
        std::string nomeRubrica = texto(*rubrica);
        paraMaiusculas(nomeRubrica);
        outra += nomeRubrica;
    }
    for (int nivel = 0; nivel < sintoma.numeroNiveis(); ++nivel)
        if (const BSubrubrica* subrubrica = sintoma.subrubrica(nivel)) outra += ", " + texto(*subrubrica);
    formato.setFontWeight(QFont::Normal);
    cursor.insertText(deCp1252(outra), formato);

    // Lines are not wrapped and may be cut off, so the full text is also given as the tooltip.
    RichEditCaracteristicasRubrica->setToolTip(RichEditCaracteristicasRubrica->toPlainText());
}

void TFormBrisomar::preencherConsultarTambem(const BSintoma& sintoma) {
    const BRepertorio& repertorio = interface_.repertorioAtivo();
    listaConsultarTambem_->limpar();
    for (const BSintoma* outro : repertorio.sintomasConsultarTambem(sintoma))
        if (outro != nullptr) listaConsultarTambem_->adicionar(repertorio.textoSintoma(outro), outro->getId());
}

void TFormBrisomar::preencherTemas(const BSintoma& sintoma) {
    const BRepertorio& repertorio = interface_.repertorioAtivo();
    listaTemas_->limpar();
    std::vector<int> ids;
    // Theme ids not found in the tree are skipped. At most one message is shown after the loop,
    // however many were missing.
    repertorio.temasSintoma(ids, sintoma);
    bool faltou = false;
    for (int id : ids) {
        const BArvoreTemas::const_iterator tema = repertorio.encontrarTema(id);
        // A default-constructed iterator means the theme was not found.
        if (tema == BArvoreTemas::const_iterator()) {
            faltou = true;
            continue;
        }
        listaTemas_->adicionar(BArvoreTemas::textoCaminho(tema, true), id);
    }
    if (faltou) TDialogos::mostrarMensagem(textoUi(msg::kErroListaTemas));
}

void TFormBrisomar::limparCaracteristicas() {
    RichEditCaracteristicasRubrica->clear();
    RichEditCaracteristicasRubrica->setToolTip(QString());
    listaConsultarTambem_->limpar();
    listaTemas_->limpar();
}

void TFormBrisomar::GerarPaginaMateriaMedica(const BSintoma& sintoma) {
    const std::vector<BGrau> graus = interface_.grausSintoma(sintoma);
    // The page is written to a file under the program folder and then opened. The browser's width
    // is passed so the row length follows it.
    const std::string caminho = BPaginaMateriaMedica::caminho(QFile::encodeName(pastaPrograma_).toStdString());
    BPaginaMateriaMedica::gravar(graus, CppWebBrowserMateriaMedica->width(), caminho);
    Navegar(CppWebBrowserMateriaMedica, QFile::decodeName(QByteArray::fromStdString(caminho)));
    QString legenda = textoUi(msg::kMateriaMedica);
    // With 12 grades the label reads the base caption plus " (12)"; when there are no grades, no
    // count is shown.
    if (!graus.empty()) legenda += QStringLiteral(" (%1)").arg(graus.size());
    LabelMedicamentos->setText(legenda);
}

void TFormBrisomar::LimparPaginaMateriaMedica() {
    // The empty page is written to its own file and opened, and the label goes back to the plain
    // caption.
    const std::string caminho = BPaginaMateriaMedica::caminhoVazio(QFile::encodeName(pastaPrograma_).toStdString());
    BPaginaMateriaMedica::limpar(caminho);
    Navegar(CppWebBrowserMateriaMedica, QFile::decodeName(QByteArray::fromStdString(caminho)));
    LabelMedicamentos->setText(textoUi(msg::kMateriaMedica));
}

bool TFormBrisomar::antesNavegarMateriaMedica(const QUrl& destino) {
    // The link's base file name is taken as a remedy id: a path ending in 123.html gives 123. The
    // names mmedica and temp, and any name that is not a number, return false at once.
    const QString nome = QFileInfo(destino.path()).completeBaseName();
    if (nome == QStringLiteral("mmedica") || nome == QStringLiteral("temp")) return false;
    bool numero = false;
    const int id = nome.toInt(&numero);
    if (!numero) return false;
    BMedicamento* medicamento = interface_.obterMateriaMedica().getMedicamentos().itemPorId(id);
    // An id that no remedy has returns true without showing anything.
    if (medicamento == nullptr) return true;
    TDialogos::protegido([this, medicamento] {
        MostrarMedicamento(*medicamento);
        PageControlMateriaMedica->setCurrentWidget(TabSheetMedicamentoLivros);
        ModoMateriaMedica();
    });
    return true;
}

void TFormBrisomar::MostrarMedicamento(const BMedicamento& medicamento) {
    idMedicamentoMostrado_ = medicamento.getId();
    LabelMateriaMedica->setText(deCp1252(medicamento.getNomeLatino()));
    // The book page: html/br/<abbreviation>.html, conium.html for "con".
    const std::string& abreviatura = medicamento.getAbreviatura();
    const QString arquivo = abreviatura == "con" ? QStringLiteral("conium") : deCp1252(abreviatura);
    Navegar(CppWebBrowserMedicamento, QDir(pastaPrograma_).filePath(QStringLiteral("html/br/") + arquivo +
                                                                       QStringLiteral(".html")));
}

void TFormBrisomar::MostrarSintoma(const BSintoma& sintoma) {
    const BRepertorio& repertorio = interface_.repertorioAtivo();
    // The chain from the top-level line down to the symptom.
    std::vector<const BSintoma*> cadeia{&sintoma};
    while (const BSintoma* pai = repertorio.sintomaPai(cadeia.back())) cadeia.push_back(pai);

    const BTipoSintoma* capitulo = sintoma.tipoSintoma();
    QTreeWidget* arvore = capitulo != nullptr ? arvoreDoCapitulo(capitulo->getId()) : nullptr;
    QTreeWidgetItem* no = nullptr;
    if (arvore == nullptr) {
        // With no tree for the chapter the chooser is left with no selection.
        ComboBoxTiposSintomas->setCurrentIndex(-1);
    } else {
        // The chooser index is the tree's position in TreeViewRubricas.
        ComboBoxTiposSintomas->setCurrentIndex(static_cast<int>(
            std::find(TreeViewRubricas.begin(), TreeViewRubricas.end(), arvore) - TreeViewRubricas.begin()));
        PanelArvoresRubricas->setCurrentWidget(arvore);
        QTreeWidgetItem* atual = arvore->invisibleRootItem();
        // At each level the child with the matching id is looked up and its children are loaded,
        // so the next level exists. When a level is not found, atual becomes null and no node is
        // selected.
        for (auto passo = cadeia.rbegin(); passo != cadeia.rend() && atual != nullptr; ++passo) {
            QTreeWidgetItem* achado = nullptr;
            for (int i = 0; i < atual->childCount() && achado == nullptr; ++i) {
                const BSintoma* s = sintomaDoNo(atual->child(i));
                if (s != nullptr && s->getId() == (*passo)->getId()) achado = atual->child(i);
            }
            if (achado != nullptr) carregarFilhos(achado);
            atual = achado;
        }
        no = atual;
    }
    ModoRepertorizacao();
    PageControlRubricas->setCurrentWidget(TabSheetCaracteristicas);
    if (arvore != nullptr && no != nullptr && no != arvore->invisibleRootItem()) {
        {
            // Signals are blocked so that currentItemChanged does not update the page before the
            // tab is switched; TreeViewRubricasChange is called once, explicitly, afterwards.
            const QSignalBlocker bloqueio(arvore);
            arvore->setCurrentItem(no);
            no->setSelected(true);
        }
        arvore->scrollToItem(no);
        arvore->setFocus();
        TreeViewRubricasChange();
    }
}

// ---------------------------------------------------------------------------------------------
// Choosers, lists, layout

void TFormBrisomar::ComboBoxTiposSintomasChange(int indice) {
    // Out-of-range indices, including -1 for no selection, are ignored.
    if (indice < 0 || indice >= static_cast<int>(TreeViewRubricas.size())) return;
    PanelArvoresRubricas->setCurrentWidget(TreeViewRubricas[static_cast<std::size_t>(indice)]);
    if (abaRepertorioAtiva()) TreeViewRubricasChange();
}

void TFormBrisomar::ComboBoxRepertorioChange(int indice) {
    if (indice < 0 || indice >= interface_.numeroRepertorios()) return;
    const std::string nome = interface_.nomeRepertorio(indice);
    // Choosing the repertory already active does nothing.
    if (interface_.temRepertorioAtivo() && nome == interface_.repertorioAtivo().getNome()) return;
    // The current remedy tab is remembered and restored at the end, because the rebuild below
    // hides and shows tabs of that control.
    QWidget* paginaMateriaMedica = PageControlMateriaMedica->currentWidget();
    try {
        // On failure the chooser is reset and the exception is rethrown, so none of the steps
        // below run.
        interface_.ativarRepertorio(nome, true);
    } catch (const BExcecao&) {
        // The repertory that failed stays inactive, with the analysis: the chooser shows the one
        // still in use.
        mostrarRepertorioAtivo();
        throw;
    }
    // The listed symptoms belong to the repertory left: its grades are no longer the ones read,
    // and coming back reloads it, so the analysis closes with the change.
    ActionFecharAnaliseExecute();
    configuracoes_.opcoes().setRepertorioAtivo(nome);
    // While construindo_ is set, the tab-change, resize and rubric-change handlers return at once
    // during the rebuild.
    construindo_ = true;
    construirPaginaRepertorio();
    PageControlMateriaMedica->setTabVisible(PageControlMateriaMedica->indexOf(TabSheetModalidades),
                                            interface_.repertorioAtivo().temModalidades());
    construindo_ = false;
    idMedicamentoMostrado_ = 0;
    mostrarRepertorioAtivo();
    PageControlMateriaMedica->setCurrentWidget(paginaMateriaMedica);
}

void TFormBrisomar::ListBoxConsultarTambemAbrir() {
    const int id = listaConsultarTambem_->idSelecionado();
    // A non-positive id is ignored.
    if (id <= 0) return;
    executarComStatus(TOperacaoStatus::Operacao::ConsultarTambem, [this, id] {
        if (const BSintoma* sintoma = interface_.repertorioAtivo().sintomaPorId(id)) MostrarSintoma(*sintoma);
    });
}

void TFormBrisomar::ListBoxTemasAbrir() {
    // The theme opens in the search mode's thematic search.
    if (listaTemas_->idSelecionado() <= 0) return;
    PageControlBusca->setCurrentWidget(TabSheetBuscaTematica);
    ModoBusca();
}

void TFormBrisomar::Splitter1Moved() {
    if (fechando_) return;
    // The flag makes atualizarCaracteristicas rewrite the same symptom at the new width, then it
    // is cleared.
    atualizandoLayout_ = true;
    TreeViewRubricasChange();
    atualizandoLayout_ = false;
}

void TFormBrisomar::resizeEvent(QResizeEvent* evento) {
    QMainWindow::resizeEvent(evento);
    // A resize is ignored during building or closing, or when no trees exist yet.
    if (construindo_ || fechando_ || TreeViewRubricas.empty()) return;
    TDialogos::protegido([this] {
        atualizandoLayout_ = true;
        proporcionarPaineis();
        TreeViewRubricasChange();
        atualizandoLayout_ = false;
    });
}

void TFormBrisomar::ActionCriarSinonimoExecute() {
    // An id below 1 means no symptom is shown, so there is nothing to edit.
    if (idSintomaMostrado_ < 1) return;
    BRepertorio& repertorio = interface_.repertorioAtivo();
    const BSintoma* sintoma = repertorio.sintomaPorId(idSintomaMostrado_);
    if (sintoma == nullptr) return;
    FormCriarSinonimo->carregar(interface_, *sintoma);
    // Nothing changes unless the dialog is accepted.
    if (TDialogos::executarModal(*FormCriarSinonimo) != QDialog::Accepted) return;
    // Replaces the doctor's synonyms of the symptom and writes them; a failed write is reported
    // and the edit stays in memory, so saving again can succeed.
    repertorio.substituirSinonimosUsuario(*sintoma, FormCriarSinonimo->sinonimosUsuario());
}
