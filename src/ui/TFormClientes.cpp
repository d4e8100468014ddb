/*
 * Runs the clinical-record widget for one patient. It has a section tree whose nodes map, by
 * index, to pages in a stacked widget, and each page is built on first use. A top strip is bound
 * to the patient table, and one context menu is shared by all text fields. Opening and creating a
 * patient first go through fecharSemAvisar, which posts pending edits and empties the follow-up
 * and prescription lists; depoisDeAbrir then re-enables the right panel and refreshes. Removing
 * calls that close after the data module drops the record. Changes are announced through avisos_
 * signals. Both the context menu and the field send buttons put selected text into
 * SintomaPendente, which ActionEnviarSintomaConformeRelatoExecute appends to the reported-symptoms
 * list.
 */
#include "ui/TFormClientes.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "model/Mensagens.h"
#include "model/Texto.h"
#include "records/BDataFicha.h"
#include "records/BEsquemaFichaClinica.h"
#include "records/BTabela.h"
#include "records/TDataModuleClientes.h"
#include "ui/ConversaoQt.h"
#include "ui/TAvisosFichaClinica.h"
#include "ui/TConstrutorPaginas.h"
#include "ui/TDialogos.h"
#include "ui/TDocumentoImpressao.h"
#include "ui/TImpressaoRichEdit.h"
#include "ui/TFormAbrirCliente.h"
#include "ui/TFormNovoCliente.h"
#include "ui/TFormRemoverCliente.h"
#include "ui/TPaginaSecao.h"
#include "ui/TSecoesFicha.h"
#include "ui/TSumarioCaso.h"
#include "ui/TVinculoCampos.h"

namespace {

// The selected text of a text field, as one line; the empty text for any other widget.
QString textoSelecionado(QWidget* campo) {
    QString texto;
    if (auto* e = qobject_cast<QLineEdit*>(campo))
        texto = e->selectedText();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(campo))
        texto = p->textCursor().selectedText();
    else if (auto* r = qobject_cast<QTextEdit*>(campo))
        texto = r->textCursor().selectedText();
    // QTextCursor::selectedText reports block breaks as U+2029, and line breaks may also appear.
    // All of them become spaces so the result is one line; "dor" + U+2029 + "forte" gives "dor
    // forte". This matters because the symptom list is later split on '\n'.
    for (QChar quebra : {QChar(0x2029), QChar(0x2028), QChar('\n'), QChar('\r')}) texto.replace(quebra, QLatin1Char(' '));
    return texto;
}

}  // namespace

TFormClientes::TFormClientes(TDataModuleClientes& dados, QWidget* pai)
    : QWidget(pai), dados_(dados), avisos_(new TAvisosFichaClinica(this)) {
    setObjectName(QStringLiteral("FormClientes"));
    setWindowTitle(QStringLiteral("Calvindo"));
    // One slot per tree node, null until pagina builds that node's page; paginaConstruida
    // range-checks against this size.
    paginas_.assign(TSecoesFicha::kNumeroNos, nullptr);

    FormNovoCliente = new TFormNovoCliente(this);
    // The dialog asks dados_.hoje() for the current date through this lambda each time it needs
    // one.
    FormNovoCliente->definirRelogio([this] { return dados_.hoje(); });
    // The name limit comes from the "Nome" column definition, which is dereferenced directly, so
    // the patient table must define that column.
    FormNovoCliente->definirTamanhoMaximoNome(dados_.TableClientes().definicao().coluna(QStringLiteral("Nome"))->tamanho);
    FormNovoCliente->definirVerificacaoRepetido([this](const QString& nome, const QDate& nascimento) {
        // The typed name is trimmed and converted to CP-1252 to match the std::string names in
        // ListaClientes.
        const std::string procurado = paraCp1252(nome.trimmed());
        for (const BItemCliente& c : dados_.ListaClientes()) {
            std::string existente = c.nome;
            aparar(existente);
            // Stored names are trimmed too, so trailing blanks on either side do not matter. A
            // duplicate needs compararSemAcento to give 0 and the parsed birth dates to be equal;
            // the first match returns true.
            if (compararSemAcento(existente, procurado) == 0 && BDataFicha::ler(deCp1252(c.nascimento)) == nascimento)
                return true;
        }
        return false;
    });
    FormAbrirCliente = new TFormAbrirCliente(this);
    FormRemoverCliente = new TFormRemoverCliente(this);

    // Creates TreeViewDadosCliente, so it must run before the splitter adds it below.
    criarArvore();

    PanelDireita = new QWidget(this);
    PanelDireita->setObjectName(QStringLiteral("PanelDireita"));
    PanelTopo = new QWidget(PanelDireita);
    PanelTopo->setObjectName(QStringLiteral("PanelTopo"));
    DBEditNomeTopo = new QLineEdit(PanelTopo);
    DBEditNomeTopo->setObjectName(QStringLiteral("DBEditNomeTopo"));
    auto* rotuloConsulta = new QLabel(QStringLiteral("Primeira consulta:"), PanelTopo);
    rotuloConsulta->setObjectName(QStringLiteral("LabelPrimeiraConsulta"));
    DBEditDataPrimeiraConsulta = new QLineEdit(PanelTopo);
    DBEditDataPrimeiraConsulta->setObjectName(QStringLiteral("DBEditDataPrimeiraConsulta"));
    // Wide enough for the sample date text plus 16 pixels of padding.
    DBEditDataPrimeiraConsulta->setMaximumWidth(DBEditDataPrimeiraConsulta->fontMetrics().horizontalAdvance(
                                                    QStringLiteral("00/00/00000")) + 16);
    rotuloConsulta->setBuddy(DBEditDataPrimeiraConsulta);
    auto* topo = new QHBoxLayout(PanelTopo);
    topo->setContentsMargins(6, 6, 6, 6);
    topo->addWidget(DBEditNomeTopo, 1);
    topo->addSpacing(12);
    topo->addWidget(rotuloConsulta);
    topo->addWidget(DBEditDataPrimeiraConsulta);
    // Binds the two top fields to patient-table columns; gravarPendentes posts through this
    // binding before the pages.
    vinculoTopo_ = new TVinculoCampos(dados_.TableClientes(), this);
    vinculoTopo_->ligar(DBEditNomeTopo, QStringLiteral("Nome"));
    vinculoTopo_->ligar(DBEditDataPrimeiraConsulta, QStringLiteral("PrimeiraConsulta"), TVinculoCampos::Tipo::Data);

    PanelPaginas = new QStackedWidget(PanelDireita);
    PanelPaginas->setObjectName(QStringLiteral("PanelPaginas"));
    auto* direita = new QVBoxLayout(PanelDireita);
    direita->setContentsMargins(0, 0, 0, 0);
    direita->setSpacing(0);
    direita->addWidget(PanelTopo);
    direita->addWidget(PanelPaginas, 1);

    auto* divisor = new QSplitter(Qt::Horizontal, this);
    divisor->setObjectName(QStringLiteral("Splitter1"));
    divisor->addWidget(TreeViewDadosCliente);
    divisor->addWidget(PanelDireita);
    divisor->setStretchFactor(1, 1);
    divisor->setSizes({217, 600});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(divisor);

    criarMenuCampos();
    for (QLineEdit* e : {DBEditNomeTopo, DBEditDataPrimeiraConsulta}) {
        e->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(e, &QWidget::customContextMenuRequested, this, [this, e](const QPoint& p) {
            TDialogos::protegido([this, e, p] {
                // Runs before the popup so the actions' enabled state and campoMenu_ reflect this
                // field.
                DBEditContextPopup(e);
                PopupMenuCampos->popup(e->mapToGlobal(p));
            });
        });
    }
    BTabela& mestre = dados_.TableClientes();
    // The title follows both a change of patient record and an edit of the Nome column, whose name
    // is matched case-insensitively.
    connect(&mestre, &BTabela::registroMudou, this, &TFormClientes::atualizarLegenda);
    connect(&mestre, &BTabela::valorMudou, this, [this](const QString& coluna) {
        if (coluna.compare(QStringLiteral("Nome"), Qt::CaseInsensitive) == 0) atualizarLegenda();
    });
    // The right panel stays disabled until a patient is open; depoisDeAbrir and fecharSemAvisar
    // toggle it.
    PanelDireita->setEnabled(pacienteAberto());
}

TFormClientes::~TFormClientes() = default;

void TFormClientes::criarArvore() {
    TreeViewDadosCliente = new QTreeWidget(this);
    TreeViewDadosCliente->setObjectName(QStringLiteral("TreeViewDadosCliente"));
    TreeViewDadosCliente->setHeaderHidden(true);
    TreeViewDadosCliente->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeViewDadosCliente->setSelectionMode(QAbstractItemView::SingleSelection);
    TreeViewDadosCliente->setMinimumWidth(160);
    // Long captions scroll sideways instead of being cut.
    TreeViewDadosCliente->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    TreeViewDadosCliente->header()->setStretchLastSection(false);
    std::vector<QTreeWidgetItem*> pais;
    for (const TNoFicha& no : TSecoesFicha::nos()) {
        // pais is the ancestor stack, cut to the node's level. For levels 0,1,1,0, the two level-1
        // nodes hang under the first item and the last is top-level. Levels may rise by at most
        // one from node to node.
        pais.resize(static_cast<std::size_t>(no.nivel));
        auto* item = pais.empty() ? new QTreeWidgetItem(TreeViewDadosCliente) : new QTreeWidgetItem(pais.back());
        item->setText(0, no.legenda);
        // The node index stored here equals the item's position in itensArvore_ and in
        // TSecoesFicha::nos(); noAtual and TreeViewDadosClienteChange read it back.
        item->setData(0, Qt::UserRole, static_cast<int>(itensArvore_.size()));
        itensArvore_.push_back(item);
        pais.push_back(item);
    }
    const QIcon pasta = style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon folha = style()->standardIcon(QStyle::SP_FileIcon);
    // Icons are chosen only after every item exists, since childCount is known only then.
    for (QTreeWidgetItem* item : itensArvore_) item->setIcon(0, item->childCount() > 0 ? pasta : folha);
    TreeViewDadosCliente->expandAll();
    connect(TreeViewDadosCliente, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        TDialogos::protegido([this, item] { TreeViewDadosClienteChange(item); });
    });
}

void TFormClientes::criarMenuCampos() {
    PopupMenuCampos = new QMenu(this);
    PopupMenuCampos->setObjectName(QStringLiteral("PopupMenuCampos"));
    auto acao = [this](const char* nome, const QString& legenda, QKeySequence atalho) {
        auto* a = new QAction(legenda, this);
        a->setObjectName(QString::fromUtf8(nome));
        if (!atalho.isEmpty()) a->setShortcut(atalho);
        // With Qt::WidgetShortcut these keys act only where the action is added, the menu, so they
        // do not take over the fields' own Ctrl+X/C/V.
        a->setShortcutContext(Qt::WidgetShortcut);
        PopupMenuCampos->addAction(a);
        return a;
    };
    ActionRecortar = acao("ActionRecortar", QStringLiteral("&Recortar"), QKeySequence(Qt::CTRL | Qt::Key_X));
    ActionCopiar = acao("ActionCopiar", QStringLiteral("&Copiar"), QKeySequence(Qt::CTRL | Qt::Key_C));
    ActionColar = acao("ActionColar", QStringLiteral("Co&lar"), QKeySequence(Qt::CTRL | Qt::Key_V));
    PopupMenuCampos->addSeparator();
    ActionEnviarSintomaConformeRelato =
        acao("ActionEnviarSintomaConformeRelato", QStringLiteral("Enviar sintoma conforme relato"), {});
    connect(ActionRecortar, &QAction::triggered, this, [this] {
        // Acts on campoMenu_, the field the menu was last opened for, by its widget type; any
        // other widget type is ignored.
        if (auto* e = qobject_cast<QLineEdit*>(campoMenu_)) e->cut();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(campoMenu_)) p->cut();
        else if (auto* r = qobject_cast<QTextEdit*>(campoMenu_)) r->cut();
    });
    connect(ActionCopiar, &QAction::triggered, this, [this] {
        if (auto* e = qobject_cast<QLineEdit*>(campoMenu_)) e->copy();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(campoMenu_)) p->copy();
        else if (auto* r = qobject_cast<QTextEdit*>(campoMenu_)) r->copy();
    });
    connect(ActionColar, &QAction::triggered, this, [this] {
        // Paste is dropped when no field was recorded or TVinculoCampos::colagemCabe rejects the
        // clipboard text for that field.
        if (campoMenu_ == nullptr || !TVinculoCampos::colagemCabe(campoMenu_, QApplication::clipboard()->text())) return;
        if (auto* e = qobject_cast<QLineEdit*>(campoMenu_)) e->paste();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(campoMenu_)) p->paste();
        else if (auto* r = qobject_cast<QTextEdit*>(campoMenu_)) r->paste();
    });
    connect(ActionEnviarSintomaConformeRelato, &QAction::triggered, this,
            [this] { TDialogos::protegido([this] { ActionEnviarSintomaConformeRelatoExecute(); }); });
}

// The component name must be known to the data module, since the returned pointer is dereferenced.
BTabela& TFormClientes::tabela(const char* componente) const { return *dados_.tabela(QString::fromUtf8(componente)); }

// An id of 0 means no patient is open.
bool TFormClientes::pacienteAberto() const { return dados_.IdClienteAtual() != 0; }

std::string TFormClientes::NomePaciente() const {
    if (!pacienteAberto()) return {};
    // The patient name is converted to CP-1252; it is empty when no patient is open.
    return paraCp1252(dados_.TableClientes().valor(QStringLiteral("Nome")).toString());
}

std::string TFormClientes::TextoSintomasConformeRelato() const {
    if (!pacienteAberto()) return {};
    return paraCp1252(tabela("TableSintomaConformeRelato").valor(QStringLiteral("SintomaConformeRelato")).toString());
}

void TFormClientes::atualizarLegenda() {
    const QString nome = pacienteAberto() ? dados_.TableClientes().valor(QStringLiteral("Nome")).toString() : QString();
    // Falls back to "Calvindo" when no patient is open or the name is blank.
    setWindowTitle(nome.isEmpty() ? QStringLiteral("Calvindo") : nome);
    emit avisos_->nomePacienteMudou();
}

// ---------------------------------------------------------------------------------------------
// Patients

bool TFormClientes::gravarPendentes() {
    // The call is placed before "&& tudo", so every page is still asked after an earlier refusal.
    // The result is false if any one refused.
    bool tudo = vinculoTopo_->gravarPendentes();
    for (TPaginaSecao* p : paginas_)
        if (p != nullptr) tudo = p->gravarPendentes() && tudo;
    return tudo;
}

void TFormClientes::fecharSemAvisar() {
    // Its result is not checked, so a refused edit does not stop the close.
    gravarPendentes();
    // Puts the first-return page back in its collapsed state, but only if that page was built;
    // widgetDaPagina gives nullptr otherwise.
    if (auto* p = widgetDaPagina<QWidget>(TSecoesFicha::kPrimeiroRetorno, "PanelPrimeiroRetorno1")) p->hide();
    if (auto* b = widgetDaPagina<QWidget>(TSecoesFicha::kPrimeiroRetorno, "ButtonInserirPrimeiroRetorno")) b->show();
    dados_.FechaCliente();
    // The current follow-up and prescription positions are reset and the cached lists emptied, so
    // the refill below leaves both choosers empty.
    dados_.LocalizaRetorno({});
    dados_.LocalizaPrescricao(0);
    retornos_.clear();
    prescricoes_.clear();
    preencherEscolhaRetornos();
    preencherEscolhaPrescricoes();
    PanelDireita->setEnabled(false);
    atualizarLegenda();
}

void TFormClientes::FechaFicha() {
    fecharSemAvisar();
    // The quiet close is used inside open and new so that each change emits pacienteMudou only
    // once.
    emit avisos_->pacienteMudou();
}

void TFormClientes::FecharFormulario() { FechaFicha(); }

void TFormClientes::depoisDeAbrir() {
    PanelDireita->setEnabled(true);
    // Enables the panel first, then refreshes the patient-dependent parts with the tree reset,
    // then the title, then the signal.
    AtualizaFicha(true);
    atualizarLegenda();
    emit avisos_->pacienteMudou();
}

bool TFormClientes::abrirPaciente(int id) {
    fecharSemAvisar();
    if (!dados_.LocalizaCliente(id)) {
        // The previous patient is already closed here, so pacienteMudou is emitted even on
        // failure. For id 42, the message reports patient 42 as not found.
        TDialogos::mostrarMensagem(deCp1252(mensagem(msg::kItemNaoEncontrado, msg::kPaciente, std::to_string(id))));
        emit avisos_->pacienteMudou();
        return false;
    }
    depoisDeAbrir();
    return true;
}

bool TFormClientes::AbreFicha() {
    // Edits are posted before the dialog loads the patient list, so the list reflects them.
    gravarPendentes();
    FormAbrirCliente->carregar(dados_.ListaClientes());
    if (TDialogos::executarModal(*FormAbrirCliente) != QDialog::Accepted) return false;
    const int id = FormAbrirCliente->idEscolhido();
    // An id of 0 means nothing was chosen.
    if (id == 0) return false;
    return abrirPaciente(id);
}

void TFormClientes::NovaFicha() {
    fecharSemAvisar();
    dados_.NovoCliente();
    selecionarNo(TSecoesFicha::kIdentificacao);
    BTabela& mestre = dados_.TableClientes();
    // The first-consultation date is stored as BDataFicha text of today and posted at once.
    mestre.setValor(QStringLiteral("PrimeiraConsulta"), BDataFicha::texto(dados_.hoje()));
    mestre.gravar();
    depoisDeAbrir();
}

bool TFormClientes::NovoPaciente() {
    gravarPendentes();
    FormNovoCliente->limpar();
    if (TDialogos::executarModal(*FormNovoCliente) != QDialog::Accepted) return false;
    const QString nome = FormNovoCliente->nome();
    const QDate nascimento = FormNovoCliente->dataNascimento();
    const QString sexo = FormNovoCliente->sexo();
    // This is checked after the dialog is accepted; an empty name or invalid date creates no
    // record.
    if (nome.isEmpty() || !nascimento.isValid()) return false;
    NovaFicha();
    BTabela& mestre = dados_.TableClientes();
    mestre.setValor(QStringLiteral("Nome"), nome);
    mestre.gravar();
    mestre.setValor(QStringLiteral("DN"), BDataFicha::texto(nascimento));
    mestre.gravar();
    // Only "F" and "M" set Sexo, as "Feminino" or "Masculino"; any other value leaves the column
    // as NovaFicha left it.
    if (sexo == QLatin1String("F") || sexo == QLatin1String("M")) {
        mestre.setValor(QStringLiteral("Sexo"), sexo == QLatin1String("F") ? QStringLiteral("Feminino")
                                                                           : QStringLiteral("Masculino"));
        mestre.gravar();
    }
    return true;
}

void TFormClientes::RemoveFicha() {
    // The data module removes the record before the form closes it.
    dados_.RemoveCliente();
    FechaFicha();
}

bool TFormClientes::RemoverPaciente() {
    if (!pacienteAberto()) return false;
    FormRemoverCliente->preparar(dados_.TableClientes().valor(QStringLiteral("Nome")).toString());
    TDialogos::executarModal(*FormRemoverCliente);
    // The dialog's return code is ignored; only confirmado() decides.
    if (!FormRemoverCliente->confirmado()) return false;
    RemoveFicha();
    return true;
}

bool TFormClientes::montarSumario() {
    if (!pacienteAberto() || !gravarPendentes()) return false;
    // The document is created once and refilled by TSumarioCaso::montar on each call.
    if (!RichEditImprimirResumo) RichEditImprimirResumo = std::make_unique<TDocumentoImpressao>();
    TSumarioCaso::montar(dados_, *RichEditImprimirResumo);
    return true;
}

void TFormClientes::ImprimirSumario() {
    if (!montarSumario()) return;
    // The printer is created on first print and kept, so its settings carry over between prints.
    if (!impressora_) impressora_ = TImpressaoRichEdit::novaImpressora();
    TImpressaoRichEdit::ImprimirRichEdit(RichEditImprimirResumo->documento(), *impressora_, this);
}

void TFormClientes::SalvarSumarioPdf() {
    if (!montarSumario()) return;
    QString paciente = dados_.TableClientes().valor(QStringLiteral("Nome")).toString();
    // A '/' in the name would act as a path separator, so "Ana/Maria" suggests "Sumário do caso -
    // Ana-Maria.pdf".
    paciente.replace(QLatin1Char('/'), QLatin1Char('-'));
    TImpressaoRichEdit::salvarPdfComDialogo(RichEditImprimirResumo->documento(), this,
                                            QStringLiteral("Sumário do caso - ") + paciente + QStringLiteral(".pdf"));
}

void TFormClientes::MostrarReceituario() {}
void TFormClientes::MostrarRecibo() {}

// ---------------------------------------------------------------------------------------------
// Section tree and pages

void TFormClientes::selecionarNo(int no) {
    // at() throws for a node outside the tree.
    QTreeWidgetItem* item = itensArvore_.at(static_cast<std::size_t>(no));
    // Setting the item that is already current emits no change signal, so the handler is called
    // directly to still show the page.
    if (TreeViewDadosCliente->currentItem() == item)
        TreeViewDadosClienteChange(item);
    else
        TreeViewDadosCliente->setCurrentItem(item);
}

int TFormClientes::noAtual() const {
    QTreeWidgetItem* item = TreeViewDadosCliente->currentItem();
    // -1 when no item is current; paginaConstruida treats it as out of range.
    return item ? item->data(0, Qt::UserRole).toInt() : -1;
}

void TFormClientes::TreeViewDadosClienteChange(QTreeWidgetItem* item) {
    if (item == nullptr) return;
    const int no = item->data(0, Qt::UserRole).toInt();
    const int seguinte = TSecoesFicha::noSeguinte(no);
    // For a grouping node, noSeguinte names another node. Moving there fires currentItemChanged
    // again, and that second call shows the page.
    if (seguinte != no && itensArvore_.size() > 1) {
        TreeViewDadosCliente->setCurrentItem(itensArvore_[static_cast<std::size_t>(seguinte)]);
        return;
    }
    // A node with no declared page leaves the current page in front.
    if (!TSecoesFicha::nos()[static_cast<std::size_t>(no)].pagina.isEmpty()) mostrarPagina(no);
}

void TFormClientes::mostrarPagina(int no) {
    if (TPaginaSecao* p = pagina(no)) PanelPaginas->setCurrentWidget(p);
}

TPaginaSecao* TFormClientes::paginaConstruida(int no) const {
    // Guards against the -1 from noAtual and any index past the nodes.
    if (no < 0 || no >= static_cast<int>(paginas_.size())) return nullptr;
    return paginas_[static_cast<std::size_t>(no)];
}

QWidget* TFormClientes::widgetPagina(int no, const char* nome) const {
    TPaginaSecao* p = paginaConstruida(no);
    // findChild searches the page's whole subtree by objectName.
    return p ? p->findChild<QWidget*>(QString::fromUtf8(nome)) : nullptr;
}

QWidget* TFormClientes::paginaVisivel() const { return PanelPaginas->currentWidget(); }

TPaginaSecao* TFormClientes::pagina(int no) {
    if (TPaginaSecao* p = paginaConstruida(no)) return p;
    const TDeclaracaoPagina* declaracao = TSecoesFicha::declaracao(no);
    if (declaracao == nullptr) return nullptr;
    TPaginaSecao* p = TConstrutorPaginas(dados_).construir(*declaracao, PanelPaginas);
    PanelPaginas->addWidget(p);
    // The page is stored before prepararPagina runs, so lookups through paginaConstruida already
    // find it during preparation.
    paginas_[static_cast<std::size_t>(no)] = p;
    connect(p, &TPaginaSecao::menuContextoPedido, this, [this](QWidget* campo, const QPoint& posicao) {
        TDialogos::protegido([this, campo, posicao] {
            DBEditContextPopup(campo);
            // Unlike the top fields, the position is not mapped here, so the page signal must
            // carry global coordinates.
            PopupMenuCampos->popup(posicao);
        });
    });
    connect(p, &TPaginaSecao::envioSintomaPedido, this,
            [this](QWidget* campo) { TDialogos::protegido([this, campo] { enviarSintomaDoCampo(campo); }); });
    prepararPagina(no, *p);
    return p;
}

// ---------------------------------------------------------------------------------------------
// Symptoms as reported

void TFormClientes::DBEditContextPopup(QWidget* campo) {
    // Remembers the field for cut, copy and paste, and makes its selection the pending symptom.
    campoMenu_ = campo;
    SintomaPendente = textoSelecionado(campo);
    const bool temSelecao = !SintomaPendente.isEmpty();
    // Cut needs a selection and an enabled field, copy needs only a selection, and paste needs
    // only an enabled field.
    ActionRecortar->setEnabled(temSelecao && campo->isEnabled());
    ActionCopiar->setEnabled(temSelecao);
    ActionColar->setEnabled(campo->isEnabled());
    ActionEnviarSintomaConformeRelato->setEnabled(pacienteAberto());
}

void TFormClientes::enviarSintomaDoCampo(QWidget* campo) {
    const QString texto = textoSelecionado(campo);
    // The send-button path refuses an empty selection with a message, before touching
    // SintomaPendente.
    if (texto.isEmpty()) {
        TDialogos::mostrarMensagem(textoUi(msg::kNenhumTextoSelecionado));
        return;
    }
    SintomaPendente = texto;
    ActionEnviarSintomaConformeRelatoExecute();
}

void TFormClientes::ActionEnviarSintomaConformeRelatoExecute() {
    BTabela& lista = tabela("TableSintomaConformeRelato");
    // Needs an open patient and a current row in the reported-symptoms table.
    if (!pacienteAberto() || !lista.temRegistro()) return;
    // What the doctor typed into the list itself goes in first.
    gravarPendentes();
    const QString coluna = QStringLiteral("SintomaConformeRelato");
    // The text is split on '\n' and a trailing '\r' is stripped, so CRLF text compares equal.
    QStringList linhas = lista.valor(coluna).toString().split(QLatin1Char('\n'));
    for (QString& l : linhas)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    // Blank lines and any earlier copy of the symptom are dropped before it is appended, so it
    // appears once and last. "febre\r\ntosse" plus "febre" becomes "tosse\nfebre".
    linhas.removeIf([this](const QString& l) { return l.isEmpty() || l == SintomaPendente; });
    linhas << SintomaPendente;
    lista.setValor(coluna, linhas.join(QLatin1Char('\n')));
    // Posted at once: the list changes without the doctor ever leaving its field.
    lista.gravar();
    // The confirmation quotes the symptom, passed to mensagem in CP-1252 and converted back for
    // display.
    TDialogos::mostrarMensagem(deCp1252(mensagem(msg::kSintomaConformeRelatoAdicionado, paraCp1252(SintomaPendente))));
    emit avisos_->sintomasConformeRelatoMudaram();
}
