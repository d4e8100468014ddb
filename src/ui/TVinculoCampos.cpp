/*
 * Binds form widgets to the columns of one BTabela in both directions. ligar registers a widget
 * under a column, chooses a Tipo from the widget's class when asked for Automatico, hooks its
 * change signal, installs this object as its event filter and fills it. Table signals drive the
 * other direction: registroMudou refills every field, valorMudou refills the fields of that
 * column, and registroSaindo writes pending edits. A user edit marks the widget in pendentes_. It
 * is written, through valorCampo's conversion to the column's type, on focus loss, on Enter, or at
 * once for check boxes. A refused write is shown in a dialog and stays pending. The counter
 * preenchendo_ keeps signals raised while code fills the widgets from counting as edits.
 */
#include "ui/TVinculoCampos.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>

#include "model/BExcecao.h"
#include "model/Mensagens.h"
#include "records/BDataFicha.h"
#include "records/BExcecaoBanco.h"
#include "records/BTabela.h"
#include "ui/ConversaoQt.h"
#include "ui/TDialogos.h"

namespace {

// Names of the dynamic properties set on each bound widget: its canonical column name and, for
// alpha columns, the maximum length.
const char* const kColuna = "colunaVinculada";
const char* const kTamanho = "tamanhoMaximo";
// A digit mask with '_' as the blank character; Qt's text() drops blanks, so an empty date field
// reads "//".
const QString kMascaraData = QStringLiteral("00/00/0000;_");

// Tries the exact lookup first, then a case-insensitive scan; callers store the definition's own
// spelling of the name.
const BDefinicaoColuna* definicaoColuna(const BTabela& tabela, const QString& coluna) {
    if (const BDefinicaoColuna* c = tabela.definicao().coluna(coluna)) return c;
    for (const BDefinicaoColuna& c : tabela.definicao().colunas)
        if (c.nome.compare(coluna, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

QString textoDe(const QVariant& valor) { return valor.isNull() ? QString() : valor.toString(); }

// Empty widget text is stored as null, so clearing a field nulls the column.
QVariant textoOuNulo(const QString& texto) { return texto.isEmpty() ? QVariant() : QVariant(texto); }

// The line edit a paste goes into: the widget itself or an editable combo's editor.
QLineEdit* editorDeLinha(QWidget* campo) {
    if (auto* e = qobject_cast<QLineEdit*>(campo)) return e;
    if (auto* c = qobject_cast<QComboBox*>(campo)) return c->lineEdit();
    return nullptr;
}

}  // namespace

TVinculoCampos::TVinculoCampos(BTabela& tabela, QObject* pai) : QObject(pai), tabela_(tabela), tabelaViva_(&tabela) {
    connect(&tabela_, &BTabela::registroSaindo, this, &TVinculoCampos::gravarPendentes);
    connect(&tabela_, &BTabela::registroMudou, this, &TVinculoCampos::preencher);
    connect(&tabela_, &BTabela::valorMudou, this, &TVinculoCampos::aoMudarValor);
}

void TVinculoCampos::ligar(QWidget* campo, const QString& coluna, Tipo tipo) {
    const BDefinicaoColuna* definicao = definicaoColuna(tabela_, coluna);
    // An unknown column throws before anything is registered, leaving the widget unbound.
    if (definicao == nullptr)
        throw BExcecaoBanco(mensagem(msg::kCampoNaoEncontrado, paraCp1252(coluna),
                                     paraCp1252(tabela_.definicao().arquivo)));
    if (tipo == Tipo::Automatico) {
        if (qobject_cast<QCheckBox*>(campo)) tipo = Tipo::Marcacao;
        else if (qobject_cast<QComboBox*>(campo)) tipo = Tipo::Lista;
        else if (qobject_cast<QPlainTextEdit*>(campo)) tipo = Tipo::Memo;
        else if (qobject_cast<QTextEdit*>(campo)) tipo = Tipo::TextoRico;
        else tipo = Tipo::Texto;
    }
    // The position in ligacoes_ is what porObjeto_ maps to; the widget, a combo's line edit and a
    // scroll area's viewport can all share one index, and entries are only appended.
    const int indice = static_cast<int>(ligacoes_.size());
    ligacoes_.append({campo, definicao->nome, tipo});
    porObjeto_.insert(campo, indice);
    campo->installEventFilter(this);
    campo->setProperty(kColuna, definicao->nome);
    // Only alpha columns get a length limit; for example, an Alfa column of 40 stores 40, while
    // other types store no property.
    const int tamanho = definicao->tipo == TipoColuna::Alfa ? definicao->tamanho : 0;
    if (tamanho > 0) campo->setProperty(kTamanho, tamanho);

    auto editado = [this, campo] { aoEditar(campo); };
    switch (tipo) {
        case Tipo::Texto:
        case Tipo::Data: {
            auto* e = qobject_cast<QLineEdit*>(campo);
            if (tipo == Tipo::Data) e->setInputMask(kMascaraData);
            connect(e, &QLineEdit::textChanged, this, editado);
            // Enter writes the field at once, without waiting for focus to leave.
            connect(e, &QLineEdit::returnPressed, this, [this, campo] { gravar(campo); });
            break;
        }
        case Tipo::Lista: {
            auto* c = qobject_cast<QComboBox*>(campo);
            // The editable combo's inner line edit is filtered too, so its paste keys and focus
            // changes reach eventFilter.
            if (QLineEdit* e = c->lineEdit()) {
                porObjeto_.insert(e, indice);
                e->installEventFilter(this);
            }
            connect(c, &QComboBox::currentTextChanged, this, editado);
            break;
        }
        case Tipo::Marcacao:
            connect(qobject_cast<QCheckBox*>(campo), &QCheckBox::toggled, this, editado);
            break;
        case Tipo::Memo:
            connect(qobject_cast<QPlainTextEdit*>(campo), &QPlainTextEdit::textChanged, this, editado);
            break;
        case Tipo::TextoRico:
            connect(qobject_cast<QTextEdit*>(campo), &QTextEdit::textChanged, this, editado);
            break;
        case Tipo::Automatico: break;
    }
    // Text edits receive mouse input on their viewport, so it is mapped as well for middle-click
    // pastes.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(campo)) {
        porObjeto_.insert(area->viewport(), indice);
        area->viewport()->installEventFilter(this);
    }
    // The first fill also enables or disables the widget according to whether the table has a
    // record.
    preencherCampo(ligacoes_.back(), true);
}

const TVinculoCampos::Ligacao* TVinculoCampos::ligacao(const QObject* objeto) const {
    const int i = porObjeto_.value(objeto, -1);
    // Objects never registered map to -1 and give nullptr.
    return i < 0 ? nullptr : &ligacoes_[i];
}

// Linear and case-insensitive; entries whose widget pointer is null are skipped.
QWidget* TVinculoCampos::campo(const QString& coluna) const {
    for (const Ligacao& l : ligacoes_)
        if (l.campo && l.coluna.compare(coluna, Qt::CaseInsensitive) == 0) return l.campo;
    return nullptr;
}

QString TVinculoCampos::coluna(const QWidget* campo) const {
    const Ligacao* l = ligacao(campo);
    return l ? l->coluna : QString();
}

QList<QWidget*> TVinculoCampos::campos() const {
    QList<QWidget*> lista;
    for (const Ligacao& l : ligacoes_)
        if (l.campo) lista << l.campo;
    return lista;
}

bool TVinculoCampos::pendente(const QWidget* campo) const { return pendentes_.contains(campo); }

void TVinculoCampos::preencher() {
    // Pending marks are dropped because every field is about to be overwritten with the record's
    // stored values.
    pendentes_.clear();
    for (const Ligacao& l : ligacoes_)
        if (l.campo) preencherCampo(l, true);
    emit preenchido();
}

void TVinculoCampos::reler(QWidget* campo) {
    // Refills one field without passing habilitar.
    if (const Ligacao* l = ligacao(campo)) preencherCampo(*l);
}

void TVinculoCampos::preencherCampo(const Ligacao& l, bool habilitar) {
    // The counter, not a flag, lets calls nest, as in definirItens, while the setters below raise
    // change signals that aoEditar must ignore.
    ++preenchendo_;
    const bool temRegistro = tabela_.temRegistro();
    // Without a record the value is null, so each field is cleared.
    const QVariant valor = temRegistro ? tabela_.valor(l.coluna) : QVariant();
    const QString texto = textoDe(valor);
    if (habilitar) l.campo->setEnabled(temRegistro);
    switch (l.tipo) {
        case Tipo::Texto: {
            auto* e = qobject_cast<QLineEdit*>(l.campo.data());
            const int tamanho = l.campo->property(kTamanho).toInt();
            // A value longer than its column (written by an older edition) is shown whole, never cut.
            if (tamanho > 0) e->setMaxLength(std::max(tamanho, static_cast<int>(texto.size())));
            e->setText(texto);
            e->setCursorPosition(0);
            break;
        }
        case Tipo::Data: {
            // A date column is used directly; a text column is parsed from its stored text.
            const QDate data = valor.typeId() == QMetaType::QDate ? valor.toDate() : BDataFicha::ler(texto);
            auto* e = qobject_cast<QLineEdit*>(l.campo.data());
            e->setText(BDataFicha::texto(data));
            e->setCursorPosition(0);
            break;
        }
        case Tipo::Lista: {
            auto* c = qobject_cast<QComboBox*>(l.campo.data());
            if (QLineEdit* e = c->lineEdit()) {
                const int tamanho = l.campo->property(kTamanho).toInt();
                if (tamanho > 0) e->setMaxLength(std::max(tamanho, static_cast<int>(texto.size())));
            }
            // An exact, case-sensitive match; a miss sets index -1, and an editable combo then
            // shows the raw stored text, so values outside the list stay visible.
            const int i = c->findText(texto, Qt::MatchExactly | Qt::MatchCaseSensitive);
            c->setCurrentIndex(i);
            if (i < 0 && c->isEditable()) c->setEditText(texto);
            // A text wider than the box is shown from its beginning.
            if (QLineEdit* e = c->lineEdit()) e->setCursorPosition(0);
            break;
        }
        case Tipo::Marcacao: {
            // A logical column is read directly; in a text column only "True", in any case, checks
            // the box, and any other text, "1" included, leaves it unchecked.
            const bool marcado = valor.typeId() == QMetaType::Bool
                                     ? valor.toBool()
                                     : texto.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
            qobject_cast<QCheckBox*>(l.campo.data())->setChecked(marcado);
            break;
        }
        case Tipo::Memo: qobject_cast<QPlainTextEdit*>(l.campo.data())->setPlainText(texto); break;
        case Tipo::TextoRico: {
            auto* e = qobject_cast<QTextEdit*>(l.campo.data());
            // A binary column holds UTF-8 bytes; Qt::mightBeRichText then decides between loading
            // HTML and loading plain text.
            const QString conteudo = valor.typeId() == QMetaType::QByteArray ? QString::fromUtf8(valor.toByteArray()) : texto;
            if (Qt::mightBeRichText(conteudo))
                e->setHtml(conteudo);
            else
                e->setPlainText(conteudo);
            break;
        }
        case Tipo::Automatico: break;
    }
    --preenchendo_;
}

QVariant TVinculoCampos::valorCampo(const QWidget* campo) const {
    const Ligacao* l = ligacao(campo);
    if (l == nullptr || !l->campo) return {};
    const BDefinicaoColuna* definicao = definicaoColuna(tabela_, l->coluna);
    // definicao is not checked here; ligar refused columns that have no definition.
    const TipoColuna tipoColuna = definicao->tipo;
    switch (l->tipo) {
        case Tipo::Texto: return textoOuNulo(qobject_cast<const QLineEdit*>(campo)->text());
        case Tipo::Data: {
            const QString texto = qobject_cast<const QLineEdit*>(campo)->text();
            QString digitos = texto;
            // Mask characters are stripped, so an untouched field becomes null, while "12/__/____"
            // leaves "12", fails to parse and throws, which gravar turns into a dialog.
            digitos.remove(QLatin1Char('/')).remove(QLatin1Char('_')).remove(QLatin1Char(' '));
            if (digitos.isEmpty()) return {};
            const QDate data = BDataFicha::ler(texto);
            if (!data.isValid()) throw BExcecaoValorInvalido(textoMensagem(msg::kDataInvalida));
            // Date columns receive a QDate; any other column receives the date re-rendered as form
            // text.
            if (tipoColuna == TipoColuna::Data) return data;
            return BDataFicha::texto(data);
        }
        case Tipo::Lista: return textoOuNulo(qobject_cast<const QComboBox*>(campo)->currentText());
        case Tipo::Marcacao: {
            const bool marcado = qobject_cast<const QCheckBox*>(campo)->isChecked();
            if (tipoColuna == TipoColuna::Logico) return marcado;
            // An alpha column receives the strings "True" or "False".
            return marcado ? QStringLiteral("True") : QStringLiteral("False");
        }
        case Tipo::Memo: return textoOuNulo(qobject_cast<const QPlainTextEdit*>(campo)->toPlainText());
        case Tipo::TextoRico: {
            const auto* e = qobject_cast<const QTextEdit*>(campo);
            if (e->document()->isEmpty()) return {};
            // An empty document gives null; otherwise a binary column gets the HTML as UTF-8 bytes
            // and other columns get it as text.
            if (tipoColuna == TipoColuna::Binario) return e->toHtml().toUtf8();
            return e->toHtml();
        }
        case Tipo::Automatico: break;
    }
    return {};
}

void TVinculoCampos::aoEditar(QWidget* campo) {
    // Signals raised by preencherCampo or definirItens are not user edits.
    if (preenchendo_ > 0) return;
    const Ligacao* l = ligacao(campo);
    if (l == nullptr || !tabelaViva_ || !tabela_.temRegistro()) return;
    pendentes_.insert(campo);
    // A check box is written on every toggle rather than on focus loss.
    if (l->tipo == Tipo::Marcacao) gravar(campo);
    emit campoEditado(campo, l->coluna);
}

void TVinculoCampos::aoMudarValor(const QString& coluna) {
    for (const Ligacao& l : ligacoes_)
        if (l.campo && l.campo != escrevendo_ && l.coluna.compare(coluna, Qt::CaseInsensitive) == 0)
            preencherCampo(l);
}

bool TVinculoCampos::gravar(QWidget* campo) {
    // A field with nothing pending counts as written, so repeated focus-outs do not rewrite it.
    if (!pendentes_.contains(campo)) return true;
    const Ligacao* l = ligacao(campo);
    // With no record, or no live table, the edit is dropped and reported as done.
    if (l == nullptr || !tabelaViva_ || !tabela_.temRegistro()) {
        pendentes_.remove(campo);
        return true;
    }
    try {
        const QVariant valor = valorCampo(campo);
        // escrevendo_ is set only around setValor, so any refill raised by tabela_.gravar()
        // reaches this widget again.
        escrevendo_ = campo;
        tabela_.setValor(l->coluna, valor);
        escrevendo_ = nullptr;
        tabela_.gravar();
    } catch (const std::exception& erro) {
        escrevendo_ = nullptr;
        mostrarRecusa(erro);
        return false;
    }
    pendentes_.remove(campo);
    return true;
}

bool TVinculoCampos::gravarPendentes() {
    bool tudo = true;
    // Copied first because gravar removes entries from pendentes_ during the loop.
    const QList<const QWidget*> lista(pendentes_.begin(), pendentes_.end());
    // gravar comes before && so every pending field is attempted even after an earlier one fails.
    for (const QWidget* campo : lista) tudo = gravar(const_cast<QWidget*>(campo)) && tudo;
    return tudo;
}

void TVinculoCampos::descartarPendentes() {
    pendentes_.clear();
    // The table's open edit is cancelled before the refill, so the fields show the stored values
    // again.
    if (tabela_.emEdicao()) tabela_.cancelar();
    preencher();
}

void TVinculoCampos::definirItens(QComboBox* combo, const QStringList& itens) {
    // Raised so the clear and the new items do not count as edits; the stored value is then
    // reselected among the new items.
    ++preenchendo_;
    combo->clear();
    combo->addItems(itens);
    if (const Ligacao* l = ligacao(combo)) preencherCampo(*l);
    --preenchendo_;
}

void TVinculoCampos::mostrarRecusa(const std::exception& erro) {
    // Guard against a second dialog: while one is shown, eventFilter also skips writing on focus
    // loss.
    if (mostrandoRecusa_) return;
    mostrandoRecusa_ = true;
    if (const auto* e = dynamic_cast<const BExcecao*>(&erro))
        TDialogos::mostrarMensagem(*e);
    else
        TDialogos::mostrarExcecao(erro);
    mostrandoRecusa_ = false;
}

bool TVinculoCampos::colagemCabe(QWidget* campo, const QString& texto) {
    const int tamanho = campo->property(kTamanho).toInt();
    if (tamanho <= 0) return true;
    // The final length is the pasted text plus the current text minus the selection; with a limit
    // of 10, "abcdef" with "cd" selected and "xyz" pasted gives 3+6-2=7, which is accepted.
    qsizetype resultado = texto.size();
    if (QLineEdit* e = editorDeLinha(campo)) {
        resultado += e->text().size() - e->selectedText().size();
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(campo)) {
        resultado += p->toPlainText().size() - p->textCursor().selectedText().size();
    } else {
        // Rich text editors are not length-checked.
        return true;
    }
    if (resultado <= tamanho) return true;
    TDialogos::mostrarMensagem(
        deCp1252(mensagem(msg::kValorLongoDemais, paraCp1252(campo->property(kColuna).toString()), tamanho)));
    return false;
}

bool TVinculoCampos::eventFilter(QObject* objeto, QEvent* evento) {
    const Ligacao* l = ligacao(objeto);
    // Objects this binder does not know about are passed to the base filter untouched.
    if (l == nullptr || !l->campo) return QObject::eventFilter(objeto, evento);
    QWidget* campo = l->campo;
    switch (evento->type()) {
        case QEvent::FocusOut: {
            const Qt::FocusReason razao = static_cast<QFocusEvent*>(evento)->reason();
            // A menu or a message box taking the focus is not the doctor leaving the field.
            if (razao != Qt::PopupFocusReason && razao != Qt::ActiveWindowFocusReason && !mostrandoRecusa_)
                gravar(campo);
            break;
        }
        case QEvent::FocusIn:
            // An empty date is typed from its first position, wherever the click landed.
            if (l->tipo == Tipo::Data) {
                auto* e = qobject_cast<QLineEdit*>(campo);
                // Deferred with a zero timer so the cursor is moved after Qt has placed it where
                // the click landed.
                if (e->text() == QLatin1String("//")) QTimer::singleShot(0, e, [e] { e->setCursorPosition(0); });
            }
            break;
        case QEvent::KeyPress: {
            auto* tecla = static_cast<QKeyEvent*>(evento);
            // Covers the platform paste keys and Shift+Insert; returning true below swallows the
            // key, so a paste that is too long never happens.
            const bool colar = tecla->matches(QKeySequence::Paste) ||
                               (tecla->key() == Qt::Key_Insert && tecla->modifiers() == Qt::ShiftModifier);
            if (colar && !colagemCabe(campo, QApplication::clipboard()->text())) return true;
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(evento);
            // A middle-click pastes the mouse selection only on platforms whose clipboard supports
            // it; too long a selection is swallowed the same way.
            if (mouse->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection() &&
                !colagemCabe(campo, QApplication::clipboard()->text(QClipboard::Selection)))
                return true;
            break;
        }
        default: break;
    }
    return QObject::eventFilter(objeto, evento);
}
