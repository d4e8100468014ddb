/*
 * Lets the user pick one saved analysis of a patient and returns it from executar. carregar fills
 * the hidden patient combo with its signals blocked, then calls ComboBoxClientesChange itself.
 * That handler asks the manager to load the patient's analyses and lists them, each item carrying
 * the analysis id in Qt::UserRole. Selection changes go to ListViewRepertorizacoesChange, which
 * lists the symptom texts through the repertory and enables Abrir and the two list actions. Every
 * way back from an item to an analysis goes through gerenciador_.analisePorId, so the list and the
 * manager must stay in step after renames and removals.
 */
#include "ui/TFormAbrirAnalise.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "analysis/BRepertorizacao.h"
#include "model/BExcecao.h"
#include "model/BRepertorio.h"
#include "model/Mensagens.h"
#include "records/BGerenciadorAnalises.h"
#include "records/TDataModuleClientes.h"
#include "ui/ConversaoQt.h"
#include "ui/TDialogos.h"
#include "ui/TFormRenomearRepertorizacao.h"

TFormAbrirAnalise::TFormAbrirAnalise(BGerenciadorAnalises& gerenciador, TDataModuleClientes& dados, QWidget* pai)
    : QDialog(pai), gerenciador_(gerenciador), dados_(dados) {
    setObjectName(QStringLiteral("FormAbrirAnalise"));
    setWindowTitle(QStringLiteral("Abrir análise"));

    ComboBoxClientes = new QComboBox(this);
    ComboBoxClientes->setObjectName(QStringLiteral("ComboBoxClientes"));
    ComboBoxClientes->setVisible(false);

    LabelRepertorizacoes = new QLabel(QStringLiteral("Análises salvas"), this);
    LabelRepertorizacoes->setObjectName(QStringLiteral("LabelRepertorizacoes"));
    ListViewRepertorizacoes = new QListWidget(this);
    ListViewRepertorizacoes->setObjectName(QStringLiteral("ListViewRepertorizacoes"));
    ListViewRepertorizacoes->setSelectionMode(QAbstractItemView::SingleSelection);
    // ActionsContextMenu makes the two actions added below the list's right-click menu.
    ListViewRepertorizacoes->setContextMenuPolicy(Qt::ActionsContextMenu);
    LabelRepertorizacoes->setBuddy(ListViewRepertorizacoes);

    ActionRenomear = new QAction(QStringLiteral("Renomear"), ListViewRepertorizacoes);
    ActionRenomear->setObjectName(QStringLiteral("ActionRenomear"));
    ActionRenomear->setShortcut(QKeySequence(Qt::Key_F2));
    // WidgetShortcut limits F2 and Delete to the moments the list itself has the focus.
    ActionRenomear->setShortcutContext(Qt::WidgetShortcut);
    ActionExcluir = new QAction(QStringLiteral("Excluir"), ListViewRepertorizacoes);
    ActionExcluir->setObjectName(QStringLiteral("ActionExcluir"));
    ActionExcluir->setShortcut(QKeySequence(Qt::Key_Delete));
    ActionExcluir->setShortcutContext(Qt::WidgetShortcut);
    ListViewRepertorizacoes->addAction(ActionRenomear);
    ListViewRepertorizacoes->addAction(ActionExcluir);

    LabelSintomas = new QLabel(QStringLiteral("Sintomas"), this);
    LabelSintomas->setObjectName(QStringLiteral("LabelSintomas"));
    ListBoxSintomas = new QListWidget(this);
    ListBoxSintomas->setObjectName(QStringLiteral("ListBoxSintomas"));
    ListBoxSintomas->setSelectionMode(QAbstractItemView::NoSelection);

    ButtonAbrir = new QPushButton(QStringLiteral("Abrir"), this);
    ButtonAbrir->setObjectName(QStringLiteral("ButtonAbrir"));
    ButtonAbrir->setDefault(true);
    ButtonCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    ButtonCancelar->setObjectName(QStringLiteral("ButtonCancelar"));
    ButtonCancelar->setAutoDefault(false);

    auto* colunaAnalises = new QVBoxLayout;
    colunaAnalises->addWidget(LabelRepertorizacoes);
    colunaAnalises->addWidget(ListViewRepertorizacoes, 1);
    auto* colunaSintomas = new QVBoxLayout;
    colunaSintomas->addWidget(LabelSintomas);
    colunaSintomas->addWidget(ListBoxSintomas, 1);
    auto* listas = new QHBoxLayout;
    listas->addLayout(colunaAnalises, 2);
    listas->addLayout(colunaSintomas, 3);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(ButtonAbrir);
    botoes->addWidget(ButtonCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ComboBoxClientes);
    layout->addLayout(listas, 1);
    layout->addLayout(botoes);
    resize(760, 420);

    // Created once with the dialog as parent, so one rename dialog is reused for every rename.
    formRenomear_ = new TFormRenomearRepertorizacao(gerenciador_, this);

    connect(ComboBoxClientes, &QComboBox::currentIndexChanged, this,
            [this] { TDialogos::protegido([this] { ComboBoxClientesChange(); }); });
    connect(ListViewRepertorizacoes, &QListWidget::itemSelectionChanged, this,
            [this] { TDialogos::protegido([this] { ListViewRepertorizacoesChange(); }); });
    // A double click accepts only while Abrir is enabled, so it never accepts an item that does
    // not resolve to an analysis.
    connect(ListViewRepertorizacoes, &QListWidget::itemDoubleClicked, this, [this] {
        if (ButtonAbrir->isEnabled()) accept();
    });
    connect(ActionRenomear, &QAction::triggered, this, [this] { TDialogos::protegido([this] { renomearSelecionada(); }); });
    connect(ActionExcluir, &QAction::triggered, this, [this] { TDialogos::protegido([this] { excluirSelecionada(); }); });
    connect(ButtonAbrir, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // Run once at construction so that Abrir and both actions start disabled while the list is
    // empty.
    ListViewRepertorizacoesChange();
}

BRepertorizacao* TFormAbrirAnalise::executar(int idCliente, BRepertorio& repertorio) {
    // Loading comes before the modal loop, so the list is already filled when the dialog appears.
    carregar(idCliente, repertorio);
    ListViewRepertorizacoes->setFocus();
    // Cancelar, Esc or closing the window all give null; only an accepted dialog returns the
    // selected analysis.
    if (TDialogos::executarModal(*this) != QDialog::Accepted) return nullptr;
    return analiseSelecionada();
}

void TFormAbrirAnalise::carregar(int idCliente, BRepertorio& repertorio) {
    // Held as a pointer because the repertory arrives with each call; the combo and list handlers
    // do nothing while it is null.
    repertorio_ = &repertorio;
    ListViewRepertorizacoes->clear();
    ListBoxSintomas->clear();
    {
        // The blocker keeps clear and each addItem from firing currentIndexChanged, which would
        // load analyses once per added entry; the handler is called by hand after the block ends.
        const QSignalBlocker bloqueio(ComboBoxClientes);
        ComboBoxClientes->clear();
        // Entry 0 is the case study, with data 0.
        ComboBoxClientes->addItem(deCp1252(textoMensagem(msg::kEstudoDeCaso)), 0);
        for (const BItemCliente& cliente : dados_.ListaClientes())
            ComboBoxClientes->addItem(deCp1252(cliente.nome) + QStringLiteral(" [%1]").arg(cliente.id), cliente.id);
        // The entry is found by its patient number, whatever brackets the name holds.
        ComboBoxClientes->setCurrentIndex(ComboBoxClientes->findData(idCliente));
    }
    ComboBoxClientesChange();
}

int TFormAbrirAnalise::clienteSelecionado() const {
    // Entry 0 carries data 0, so the case study yields 0 and only the absence of a current entry
    // yields -1.
    return ComboBoxClientes->currentIndex() < 0 ? -1 : ComboBoxClientes->currentData().toInt();
}

void TFormAbrirAnalise::ComboBoxClientesChange() {
    // Abrir is disabled and both lists emptied before anything loads, so an early return or a
    // patient without analyses leaves nothing to open.
    ButtonAbrir->setEnabled(false);
    ListViewRepertorizacoes->clear();
    ListBoxSintomas->clear();
    const int idCliente = clienteSelecionado();
    if (idCliente < 0 || repertorio_ == nullptr) return;
    // A non-empty return string is a warning, not a failure: the analyses are still listed and the
    // message is shown after them.
    const std::string aviso = gerenciador_.CarregarAnalises(idCliente, *repertorio_);
    for (int i = 0; i < gerenciador_.numeroAnalises(); ++i) {
        const BRepertorizacao& analise = gerenciador_.analise(i);
        // The item text is only the title; the id in UserRole is what links the item back to the
        // manager, so equal titles stay distinct.
        auto* item = new QListWidgetItem(deCp1252(analise.getNome()), ListViewRepertorizacoes);
        item->setData(Qt::UserRole, analise.getId());
    }
    if (!aviso.empty()) TDialogos::mostrarMensagem(deCp1252(aviso));
}

BRepertorizacao* TFormAbrirAnalise::analiseSelecionada() const {
    const QList<QListWidgetItem*> selecionados = ListViewRepertorizacoes->selectedItems();
    if (selecionados.isEmpty()) return nullptr;
    // With single selection, front() is the one selected item; its id is looked up in the manager,
    // and callers treat the answer as possibly null.
    return gerenciador_.analisePorId(selecionados.front()->data(Qt::UserRole).toInt());
}

void TFormAbrirAnalise::ListViewRepertorizacoesChange() {
    ListBoxSintomas->clear();
    // The actions follow the item selection alone, while Abrir also needs the item's id to resolve
    // to an analysis.
    const bool selecionado = !ListViewRepertorizacoes->selectedItems().isEmpty();
    ActionRenomear->setEnabled(selecionado);
    ActionExcluir->setEnabled(selecionado);
    const BRepertorizacao* analise = analiseSelecionada();
    ButtonAbrir->setEnabled(analise != nullptr);
    if (analise == nullptr || repertorio_ == nullptr) return;
    // Each symptom of the analysis is shown by its full text from the repertory, in the analysis's
    // own order.
    for (int i = 0; i < analise->numeroSintomas(); ++i)
        ListBoxSintomas->addItem(deCp1252(repertorio_->textoSintoma(analise->sintoma(i))));
}

void TFormAbrirAnalise::renomearSelecionada() {
    const QList<QListWidgetItem*> selecionados = ListViewRepertorizacoes->selectedItems();
    if (selecionados.isEmpty()) return;
    QListWidgetItem* item = selecionados.front();
    const int id = item->data(Qt::UserRole).toInt();
    // When the rename dialog is not confirmed the list item keeps its text.
    if (!formRenomear_->executar(id)) return;
    // The new text is read back from the manager, so the list shows the name as stored.
    if (const BRepertorizacao* analise = gerenciador_.analisePorId(id)) item->setText(deCp1252(analise->getNome()));
}

void TFormAbrirAnalise::excluirSelecionada() {
    const QList<QListWidgetItem*> selecionados = ListViewRepertorizacoes->selectedItems();
    if (selecionados.isEmpty()) return;
    // The question comes before any lookup; any answer but Yes leaves the list and the manager
    // untouched.
    if (TDialogos::mensagem(this, deCp1252(textoMensagem(msg::kConfirmarExclusaoRepertorizacao)),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::Question,
                            deCp1252(textoMensagem(msg::kTituloExclusaoRepertorizacao))) != QMessageBox::Yes)
        return;
    QListWidgetItem* item = selecionados.front();
    // The selected item must still resolve to an analysis in the manager; if it does not, an error
    // is shown and the item stays.
    if (analiseSelecionada() == nullptr) {
        TDialogos::mostrarMensagem(deCp1252(textoMensagem(msg::kErroExcluirRepertorizacao)));
        return;
    }
    // The manager removes first and the item is deleted after, so a throw from RemoverAnalise
    // leaves the item listed.
    gerenciador_.RemoverAnalise(item->data(Qt::UserRole).toInt());
    delete item;
    // The selection is cleared and the change handler run by hand, so the symptom list empties and
    // Abrir and both actions turn off.
    ListViewRepertorizacoes->clearSelection();
    ListViewRepertorizacoesChange();
}
