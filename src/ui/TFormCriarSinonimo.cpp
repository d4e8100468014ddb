/*
 * Builds and runs the synonym editor dialog. The constructor lays out the doctor's group (an
 * editable combo, an "Adicionar" button and a plain list) beside the repertory's group, whose list
 * is wrapped in a BListBox. It then wires "Adicionar" and OK. carregar fills all three widgets
 * from one repertory and symptom, turning each Windows-1252 string into a QString with deCp1252.
 * Adicionar and the Delete key edit only the doctor's list, and sinonimosUsuario turns that list
 * back into Windows-1252 for the caller.
 */
#include "ui/TFormCriarSinonimo.h"

#include <list>

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "analysis/BInterfaceSintomas.h"
#include "model/BExpressao.h"
#include "model/BRepertorio.h"
#include "model/BSintoma.h"
#include "model/Mensagens.h"
#include "model/Texto.h"
#include "ui/BListBox.h"
#include "ui/ConversaoQt.h"
#include "ui/TDialogos.h"

TFormCriarSinonimo::TFormCriarSinonimo(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("FormCriarSinonimo"));
    setWindowTitle(QStringLiteral("Editar sinônimos"));

    LabelSintoma = new QLabel(this);
    LabelSintoma->setObjectName(QStringLiteral("LabelSintoma"));
    LabelSintoma->setWordWrap(true);

    GroupBoxSinonimosUsuario = new QGroupBox(QStringLiteral("Sinônimos do usuário"), this);
    GroupBoxSinonimosUsuario->setObjectName(QStringLiteral("GroupBoxSinonimosUsuario"));
    ListBoxSinonimosUsuario = new QListWidget(GroupBoxSinonimosUsuario);
    ListBoxSinonimosUsuario->setObjectName(QStringLiteral("ListBoxSinonimosUsuario"));
    // The dialog filters this list's events so that the Delete key reaches eventFilter and removes
    // the selected synonym.
    ListBoxSinonimosUsuario->installEventFilter(this);
    ComboBoxSinonimos = new QComboBox(GroupBoxSinonimosUsuario);
    ComboBoxSinonimos->setObjectName(QStringLiteral("ComboBoxSinonimos"));
    ComboBoxSinonimos->setEditable(true);
    // Pressing Enter in the combo adds nothing to its own items. The typed text is only read by
    // Adicionar, which puts it in the doctor's list instead.
    ComboBoxSinonimos->setInsertPolicy(QComboBox::NoInsert);
    ComboBoxSinonimos->setMaxVisibleItems(20);
    ButtonAdicionar = new QPushButton(QStringLiteral("Adicionar"), GroupBoxSinonimosUsuario);
    ButtonAdicionar->setObjectName(QStringLiteral("ButtonAdicionar"));
    // Without this the button would become the default when focused, and Enter would add a synonym
    // instead of reaching the dialog's default button.
    ButtonAdicionar->setAutoDefault(false);
    auto* linhaAdicionar = new QHBoxLayout;
    linhaAdicionar->addWidget(ComboBoxSinonimos, 1);
    linhaAdicionar->addWidget(ButtonAdicionar);
    auto* layoutUsuario = new QVBoxLayout(GroupBoxSinonimosUsuario);
    layoutUsuario->addWidget(ListBoxSinonimosUsuario, 1);
    layoutUsuario->addLayout(linhaAdicionar);

    GroupBoxSinonimosOriginais = new QGroupBox(QStringLiteral("Sinônimos originais"), this);
    GroupBoxSinonimosOriginais->setObjectName(QStringLiteral("GroupBoxSinonimosOriginais"));
    ListBoxSinonimosOriginais = new QListWidget(GroupBoxSinonimosOriginais);
    ListBoxSinonimosOriginais->setObjectName(QStringLiteral("ListBoxSinonimosOriginais"));
    auto* layoutOriginais = new QVBoxLayout(GroupBoxSinonimosOriginais);
    layoutOriginais->addWidget(ListBoxSinonimosOriginais);
    // The original list is handled through BListBox so that each entry can carry its expression ID
    // (see carregar) and gets its keyboard behaviour from ligarTeclado.
    sinonimosOriginais_ = new BListBox(ListBoxSinonimosOriginais, this);
    sinonimosOriginais_->ligarTeclado();

    auto* botoes = TDialogos::botoesOkCancelar(*this, ButtonOK, ButtonCancelar);

    auto* grupos = new QHBoxLayout;
    grupos->addWidget(GroupBoxSinonimosUsuario, 1);
    grupos->addWidget(GroupBoxSinonimosOriginais, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelSintoma);
    layout->addLayout(grupos, 1);
    layout->addLayout(botoes);
    resize(640, 400);

    connect(ButtonAdicionar, &QPushButton::clicked, this, [this] { TDialogos::protegido([this] { Adicionar(); }); });
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TFormCriarSinonimo::carregar(const BInterfaceSintomas& interface, const BSintoma& sintoma) {
    carregar(interface.repertorioAtivo(), sintoma);
}

// The one expressoes list is passed to three repertory queries in turn. Only the combo's entries
// are capitalised; the two lists show the expression texts as they are.
void TFormCriarSinonimo::carregar(const BRepertorio& repertorio, const BSintoma& sintoma) {
    const bool portugues = repertorio.getIdiomaPortugues();
    std::list<const BExpressao*> expressoes;

    ComboBoxSinonimos->clear();
    ComboBoxSinonimos->clearEditText();
    repertorio.sinonimos(expressoes);
    QStringList itens;
    for (const BExpressao* expressao : expressoes) {
        std::string texto = expressao->texto(portugues);
        capitalizar(texto);
        itens.push_back(deCp1252(texto));
    }
    ComboBoxSinonimos->addItems(itens);
    // Clearing the index and then the edit text leaves the editable combo blank, rather than
    // showing one of the synonyms just added.
    ComboBoxSinonimos->setCurrentIndex(-1);
    ComboBoxSinonimos->clearEditText();

    LabelSintoma->setText(deCp1252(sintoma.textoCompleto(", ")));

    sinonimosOriginais_->limpar();
    repertorio.sinonimosSintoma(expressoes, sintoma);
    for (const BExpressao* expressao : expressoes)
        sinonimosOriginais_->adicionar(expressao->texto(portugues), expressao->getId());

    ListBoxSinonimosUsuario->clear();
    repertorio.sinonimosUsuarioSintoma(expressoes, sintoma);
    for (const BExpressao* expressao : expressoes) ListBoxSinonimosUsuario->addItem(deCp1252(expressao->texto(portugues)));
}

// The order of checks matters: the code-page check runs on the raw text, trimming comes next, then
// the empty check, then the length check, and the duplicate check comes last. A duplicate is
// dropped without a message.
void TFormCriarSinonimo::Adicionar() {
    const QString digitado = ComboBoxSinonimos->currentText();
    std::string texto = paraCp1252(digitado);
    // The text is converted to Windows-1252 and back. If the result differs from the typed text,
    // some character has no Windows-1252 form, so the text is refused before anything is trimmed.
    if (deCp1252(texto) != digitado) {
        TDialogos::mostrarMensagem(deCp1252(mensagem(msg::kSinonimoCaractereInvalido, texto)));
        return;
    }
    aparar(texto);
    if (texto.empty()) return;
    // Windows-1252 uses one byte per character, so the byte count is the character count. A
    // 1000-character text is refused, and one of 999 is accepted.
    if (texto.size() > static_cast<std::size_t>(kTamanhoMaximoSinonimo)) {
        TDialogos::mostrarMensagem(deCp1252(mensagem(msg::kSinonimoLongoDemais, kTamanhoMaximoSinonimo)));
        return;
    }
    // The comparison ignores case. If the list holds "Cefaleia" and " cefaleia " is typed, it
    // trims to "cefaleia", compares equal, and nothing is added.
    for (int i = 0; i < ListBoxSinonimosUsuario->count(); ++i)
        if (compararMinusculas(paraCp1252(ListBoxSinonimosUsuario->item(i)->text()), texto) == 0) return;
    ListBoxSinonimosUsuario->addItem(deCp1252(texto));
}

void TFormCriarSinonimo::removerSelecionado() {
    const QList<QListWidgetItem*> selecionados = ListBoxSinonimosUsuario->selectedItems();
    // Only the first selected item is removed. Deleting a QListWidgetItem also takes it out of its
    // list, so no other call is needed.
    if (!selecionados.isEmpty()) delete selecionados.front();
}

std::vector<std::string> TFormCriarSinonimo::sinonimosUsuario() const {
    std::vector<std::string> textos;
    textos.reserve(static_cast<std::size_t>(ListBoxSinonimosUsuario->count()));
    for (int i = 0; i < ListBoxSinonimosUsuario->count(); ++i)
        textos.push_back(paraCp1252(ListBoxSinonimosUsuario->item(i)->text()));
    return textos;
}

// The Delete key on the doctor's list is consumed here by returning true, so the list never
// handles it itself. Every other event goes on to QDialog.
bool TFormCriarSinonimo::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == ListBoxSinonimosUsuario && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Delete) {
        removerSelecionado();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}
