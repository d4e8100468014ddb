/*
 * Keeps a plain text box within a count of lines and a count of characters by filtering every way
 * text comes in. Key presses, mime data and input method commits all pass through cabem, which
 * measures the room left while counting the selection as already freed. limpar fills the box with
 * its lines as empty blocks. Enter therefore adds blocks only while blockCount is below that
 * count.
 */
#include "ui/TMemoLimitado.h"

#include <algorithm>

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextLayout>

TMemoLimitado::TMemoLimitado(int linhas, int maximoCaracteres, QWidget* pai)
    : QPlainTextEdit(pai), linhas_(linhas), maximoCaracteres_(maximoCaracteres) {
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    limpar();
}

void TMemoLimitado::limpar() { setPlainText(QString(linhas_ - 1, QLatin1Char('\n'))); }

int TMemoLimitado::numeroCaracteres() const {
    const QString texto = toPlainText();
    // Line ends are not counted. For example, the text ab, a line end, then cd has 5 characters
    // and counts 5 - 1 = 4.
    return static_cast<int>(texto.size() - texto.count(QLatin1Char('\n')));
}

int TMemoLimitado::linhasOcupadas() const {
    // The usable width is the viewport's width less the document margin on both sides. Each block
    // is laid out again here with the widget's font and counts at least one line, even when empty.
    const double largura = viewport()->width() - 2 * document()->documentMargin();
    int total = 0;
    for (QTextBlock bloco = document()->begin(); bloco.isValid(); bloco = bloco.next()) {
        QTextLayout disposicao(bloco.text(), font());
        QTextOption opcao;
        opcao.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        disposicao.setTextOption(opcao);
        int linhasBloco = 0;
        disposicao.beginLayout();
        for (QTextLine linha = disposicao.createLine(); linha.isValid(); linha = disposicao.createLine()) {
            linha.setLineWidth(std::max(1.0, largura));
            ++linhasBloco;
        }
        disposicao.endLayout();
        total += std::max(1, linhasBloco);
    }
    return total;
}

void TMemoLimitado::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        // Enter is always consumed. At the line limit, or when read-only, it does nothing.
        if (blockCount() < linhas_ && !isReadOnly()) textCursor().insertBlock();
        evento->accept();
        return;
    }
    const QString texto = evento->text();
    const bool imprimivel = !texto.isEmpty() && texto.front().isPrint() &&
                            !(evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    // Printable text typed without Ctrl, Alt or Meta goes through the limit. Shortcuts, deletions
    // and movement keys fall to the base class.
    if (imprimivel && !isReadOnly()) {
        inserirLimitado(texto);
        evento->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(evento);
}

void TMemoLimitado::insertFromMimeData(const QMimeData* origem) {
    // Mime data without text is ignored entirely.
    if (origem != nullptr && origem->hasText()) inserirLimitado(origem->text());
}

void TMemoLimitado::inputMethodEvent(QInputMethodEvent* evento) {
    // A composed character (a dead key's accent) arrives here, not as a key press.
    const QString confirmado = evento->commitString();
    if (confirmado.isEmpty() || confirmado.size() <= cabem()) {
        QPlainTextEdit::inputMethodEvent(evento);
        return;
    }
    QInputMethodEvent ajustado(evento->preeditString(), evento->attributes());
    // Only the commit string is cut to the room left, never below zero. The preedit and the
    // replacement range pass unchanged.
    ajustado.setCommitString(confirmado.left(std::max(0, cabem())), evento->replacementStart(), evento->replacementLength());
    QPlainTextEdit::inputMethodEvent(&ajustado);
}

int TMemoLimitado::cabem() const {
    const QString selecionado = textCursor().selectedText();
    const auto selecionados = selecionado.size() - selecionado.count(QChar::ParagraphSeparator);
    // selectedText marks block breaks with U+2029, and these are not counted, just as
    // numeroCaracteres skips line ends. Example: limit 100, 90 characters, 5 of them selected
    // gives 100 - (90 - 5) = 15.
    return maximoCaracteres_ - (numeroCaracteres() - static_cast<int>(selecionados));
}

void TMemoLimitado::inserirLimitado(const QString& texto) {
    QString limpo = texto;
    // A Windows line end becomes one blank, not two, before the single line-end and tab characters
    // are replaced.
    limpo.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar& c : limpo)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator ||
            c == QChar::LineSeparator || c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
    const int cabe = cabem();
    if (cabe <= 0) return;
    QTextCursor cursor = textCursor();
    cursor.insertText(limpo.left(cabe));
    // The copy has moved past the inserted text; setting it back moves the box's cursor there too.
    setTextCursor(cursor);
}
