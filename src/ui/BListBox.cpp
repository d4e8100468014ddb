/*
 * Wraps a QListWidget so that each row carries an integer ID in its Qt::UserRole data, and adds
 * type-ahead search. Keys reach buscarIncremental either directly or through the event filter
 * installed by ligarTeclado(). The search keeps the typed text and the time of the last key
 * between calls, reading the time from a replaceable clock.
 */
#include "ui/BListBox.h"

#include <chrono>

#include <QKeyEvent>
#include <QListWidget>

#include "model/Texto.h"
#include "ui/ConversaoQt.h"

BListBox::BListBox(QListWidget* lista, QObject* pai) : QObject(pai), lista_(lista), relogio_(relogioSistema()) {}

BListBox::~BListBox() = default;

BListBox::Relogio BListBox::relogioSistema() {
    return [] {
        // Whole seconds since the epoch; this granularity decides how close together keys must be
        // to extend the typed text.
        return static_cast<long long>(
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count());
    };
}

void BListBox::definirRelogio(Relogio relogio) { relogio_ = relogio ? std::move(relogio) : relogioSistema(); }

void BListBox::adicionar(const std::string& textoCp1252, int id) { adicionar(deCp1252(textoCp1252), id); }

void BListBox::adicionar(const QString& texto, int id) {
    auto* item = new QListWidgetItem(texto);
    item->setData(Qt::UserRole, id);
    lista_->addItem(item);
}

void BListBox::limpar() { lista_->clear(); }

int BListBox::id(int linha) const {
    const QListWidgetItem* item = lista_->item(linha);
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

int BListBox::idSelecionado() const {
    const QList<QListWidgetItem*> selecionados = lista_->selectedItems();
    return selecionados.isEmpty() ? 0 : selecionados.front()->data(Qt::UserRole).toInt();
}

// The character is converted to a Windows-1252 byte first, and an empty conversion makes the call
// do nothing.
void BListBox::buscarIncremental(QChar ch) {
    const std::string byte = paraCp1252(QString(ch));
    if (!byte.empty()) buscarIncremental(byte.front());
}

void BListBox::buscarIncremental(char ch) {
    const long long agora = relogio_();
    // With the system clock, keys at seconds 10 and 11 extend the text (difference 1), while keys
    // at 10 and 12 start a new one. The first key after construction starts a new text because
    // ultimaTecla_ starts at 0.
    if (agora - ultimaTecla_ > 1)
        textoDigitado_.assign(1, ch);
    else
        textoDigitado_ += ch;
    for (int linha = 0; linha < lista_->count(); ++linha) {
        if (compararSemAcento(paraCp1252(lista_->item(linha)->text()), textoDigitado_) > 0) {
            lista_->setCurrentRow(linha);
            lista_->scrollToItem(lista_->item(linha));
            break;
        }
    }
    ultimaTecla_ = agora;
}

void BListBox::ligarTeclado() {
    // Removing before installing keeps a single installation when ligarTeclado() is called again.
    lista_->removeEventFilter(this);
    lista_->installEventFilter(this);
}

bool BListBox::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == lista_ && evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        const QString texto = tecla->text();
        // Keys held with Ctrl, Alt or Meta pass on, so shortcuts keep working. Shift is not
        // checked, so capitals still search, while arrows and other keys with no printable text
        // reach the list unchanged.
        const bool comAtalho = tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        if (!comAtalho && texto.size() == 1 && texto.front().isPrint()) {
            buscarIncremental(texto.front());
            emit buscouPorTecla();
            return true;
        }
    }
    return QObject::eventFilter(objeto, evento);
}
