/*
 * Implements the patient chooser with type-ahead completion. carregar rebuilds the three-column
 * list from the given patients and resets the name field and OK. Each user edit goes to
 * EditNomeChange, which selects the first row whose name starts with the typed text and fills the
 * field with the full name, leaving the added part selected. The event filter records on each key
 * press whether it was Backspace or Delete, and that flag makes the next edit skip completion.
 * completando_ is raised while completion selects a row, so the selection handler does not rewrite
 * the text being completed.
 */
#include "ui/TFormAbrirCliente.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "model/Texto.h"
#include "ui/ConversaoQt.h"
#include "ui/TDialogos.h"

namespace {

// Column indices shared by carregar and the lookups; the ID column is hidden but still holds the
// text idEscolhido parses.
constexpr int kColunaNome = 0;
constexpr int kColunaTelefone = 1;
constexpr int kColunaId = 2;

// Whether the name begins with the typed text, ignoring case and accents.
bool comecaCom(const QString& nome, const QString& digitado) {
    // Both strings are converted to Cp1252 first because compararSemAcento works on byte strings.
    const std::string n = paraCp1252(nome);
    const std::string d = paraCp1252(digitado);
    // The size check means a name shorter than the typed text never matches; otherwise only the
    // first d.size() bytes of the name are compared, so typed "jo" is checked against "Jo" of
    // "José".
    return n.size() >= d.size() && compararSemAcento(std::string_view(n).substr(0, d.size()), d) == 0;
}

}  // namespace

TFormAbrirCliente::TFormAbrirCliente(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("FormAbrirCliente"));
    setWindowTitle(QStringLiteral("Abrir paciente"));

    LabelDigite = new QLabel(QStringLiteral("Digite um nome ou selecione na lista:"), this);
    LabelDigite->setObjectName(QStringLiteral("LabelDigite"));
    EditNome = new QLineEdit(this);
    EditNome->setObjectName(QStringLiteral("EditNome"));
    EditNome->installEventFilter(this);
    LabelDigite->setBuddy(EditNome);

    ListViewAbrirClientes = new QTreeWidget(this);
    ListViewAbrirClientes->setObjectName(QStringLiteral("ListViewAbrirClientes"));
    ListViewAbrirClientes->setHeaderLabels({QStringLiteral("Nome"), QStringLiteral("Telefone"), QStringLiteral("ID")});
    ListViewAbrirClientes->setRootIsDecorated(false);
    ListViewAbrirClientes->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewAbrirClientes->setSelectionMode(QAbstractItemView::SingleSelection);
    ListViewAbrirClientes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewAbrirClientes->setUniformRowHeights(true);
    ListViewAbrirClientes->header()->setStretchLastSection(false);
    ListViewAbrirClientes->setColumnWidth(kColunaNome, 250);
    ListViewAbrirClientes->setColumnWidth(kColunaTelefone, 100);
    ListViewAbrirClientes->setColumnHidden(kColunaId, true);

    // botoesOkCancelar sets ButtonOK and ButtonCancelar through the references it is given, so
    // both are usable only from this line on.
    auto* botoes = TDialogos::botoesOkCancelar(*this, ButtonOK, ButtonCancelar);
    ButtonOK->setDefault(true);
    ButtonOK->setEnabled(false);

    auto* topo = new QHBoxLayout;
    topo->addWidget(LabelDigite);
    topo->addWidget(EditNome, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addWidget(ListViewAbrirClientes, 1);
    layout->addLayout(botoes);
    // At least 424 pixels wide, wider when the layout asks for more; the height is fixed at 290.
    setFixedSize(std::max(424, sizeHint().width()), 290);

    // textEdited fires only on user edits, not on setText, so the setText calls made during
    // completion do not re-enter EditNomeChange.
    connect(EditNome, &QLineEdit::textEdited, this,
            [this](const QString& texto) { TDialogos::protegido([this, texto] { EditNomeChange(texto); }); });
    connect(ListViewAbrirClientes, &QTreeWidget::itemSelectionChanged, this,
            [this] { TDialogos::protegido([this] { ListViewAbrirClientesSelectItem(); }); });
    connect(ListViewAbrirClientes, &QTreeWidget::itemDoubleClicked, this,
            [this] { TDialogos::protegido([this] { ListViewAbrirClientesDblClick(); }); });
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TFormAbrirCliente::carregar(const std::vector<BItemCliente>& clientes) {
    ListViewAbrirClientes->clear();
    QList<QTreeWidgetItem*> itens;
    for (const BItemCliente& c : clientes) {
        auto* item = new QTreeWidgetItem;
        item->setText(kColunaNome, deCp1252(c.nome));
        item->setText(kColunaTelefone, deCp1252(c.telefone));
        item->setText(kColunaId, QString::number(c.id));
        itens << item;
    }
    // The rows are added in one batch in the order given; nothing is sorted here.
    ListViewAbrirClientes->addTopLevelItems(itens);
    ListViewAbrirClientes->clearSelection();
    // Both the selection and the current item are reset, so no row is preselected and OK waits for
    // a choice.
    ListViewAbrirClientes->setCurrentItem(nullptr);
    EditNome->clear();
    // Reset so that the first character typed after showing completes, even if the previous
    // showing ended on a Backspace.
    ultimaTeclaApagou_ = false;
    ButtonOK->setEnabled(false);
    EditNome->setFocus();
}

int TFormAbrirCliente::idEscolhido() const {
    const QList<QTreeWidgetItem*> selecionados = ListViewAbrirClientes->selectedItems();
    // 0 is the "no choice" value, returned with no selection and also when the ID text does not
    // parse as a number.
    if (selecionados.isEmpty()) return 0;
    bool ok = false;
    const int id = selecionados.front()->text(kColunaId).toInt(&ok);
    return ok ? id : 0;
}

void TFormAbrirCliente::EditNomeChange(const QString& texto) {
    // After Backspace or Delete the text stays as typed; completing here would put back the
    // characters just removed.
    if (ultimaTeclaApagou_) return;
    QTreeWidgetItem* achado = nullptr;
    // Empty text skips the search, so achado stays null and the selection is cleared below.
    if (!texto.isEmpty())
        for (int i = 0; i < ListViewAbrirClientes->topLevelItemCount() && achado == nullptr; ++i)
            if (comecaCom(ListViewAbrirClientes->topLevelItem(i)->text(kColunaNome), texto))
                achado = ListViewAbrirClientes->topLevelItem(i);
    if (achado == nullptr) {
        ListViewAbrirClientes->clearSelection();
        return;
    }
    // The flag covers the selection change caused by setCurrentItem and setSelected, during which
    // ListViewAbrirClientesSelectItem must leave the field alone.
    completando_ = true;
    ListViewAbrirClientes->setCurrentItem(achado);
    achado->setSelected(true);
    completando_ = false;
    const QString nome = achado->text(kColunaNome);
    // The field now holds the stored name, with its own case and accents rather than the typed
    // ones.
    EditNome->setText(nome);
    // The caret after the typed characters, the completed remainder selected.
    EditNome->setCursorPosition(static_cast<int>(nome.size()));
    // Selects backwards from the end over the added part: typed "jo" and name "José" put the caret
    // at 4 and select the last 2 characters, so the next key replaces them.
    EditNome->cursorBackward(true, static_cast<int>(nome.size() - texto.size()));
    ListViewAbrirClientes->scrollToItem(achado);
}

void TFormAbrirCliente::ListViewAbrirClientesSelectItem() {
    const QList<QTreeWidgetItem*> selecionados = ListViewAbrirClientes->selectedItems();
    // OK follows whether any row is selected, whether by click or by completion.
    ButtonOK->setEnabled(!selecionados.isEmpty());
    if (!selecionados.isEmpty() && !completando_) EditNome->setText(selecionados.front()->text(kColunaNome));
}

void TFormAbrirCliente::ListViewAbrirClientesDblClick() {
    // A double click acts through the OK button only while it is enabled, so it accepts exactly as
    // OK would.
    if (ButtonOK->isEnabled()) ButtonOK->click();
}

bool TFormAbrirCliente::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == EditNome && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        // Set on every key press in the field, so any other key clears it again before the next
        // edit.
        ultimaTeclaApagou_ = tecla == Qt::Key_Backspace || tecla == Qt::Key_Delete;
    }
    // The event is always passed on, so the field still receives the key.
    return QDialog::eventFilter(objeto, evento);
}
