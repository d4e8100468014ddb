/*
 * Builds a print document by appending through a single cursor. formato_ holds the current style's
 * character format and alinhamento_ the paragraph alignment; every insert and new paragraph uses
 * them. limpar resets both to style 2, left-aligned. The constructor calls it after setting the
 * default font and a zero document margin.
 */
#include "ui/TDocumentoImpressao.h"

#include <QBrush>
#include <QFont>
#include <QTextBlock>
#include <QTextBlockFormat>

namespace {

// Indexed by style number 0 to 7. Each entry pairs the designed font with its local substitute, a
// bold flag and a point size.
constexpr TDocumentoImpressao::EstiloTexto kEstilos[TDocumentoImpressao::kNumeroEstilos] = {
    {"Arial", TDocumentoImpressao::kSubstitutoArial, true, 18},
    {"Tahoma", TDocumentoImpressao::kSubstitutoTahoma, true, 14},
    {"Arial", TDocumentoImpressao::kSubstitutoArial, false, 10},
    {"Arial", TDocumentoImpressao::kSubstitutoArial, true, 14},
    {"Arial", TDocumentoImpressao::kSubstitutoArial, false, 14},
    {"Arial", TDocumentoImpressao::kSubstitutoArial, true, 13},
    {"Arial", TDocumentoImpressao::kSubstitutoArial, false, 13},
    {"Times New Roman", TDocumentoImpressao::kSubstitutoTimesNewRoman, false, 10},
};

constexpr int kEstiloInicial = 2;

}  // namespace

// Guards the table: estilo(8) or estilo(-1) returns nullptr, which AplicarEstiloTexto treats as no
// change.
const TDocumentoImpressao::EstiloTexto* TDocumentoImpressao::estilo(int numero) {
    if (numero < 0 || numero >= kNumeroEstilos) return nullptr;
    return &kEstilos[numero];
}

QTextCharFormat TDocumentoImpressao::formatoEstilo(const EstiloTexto& estilo) {
    QTextCharFormat formato;
    formato.setFontFamilies({QString::fromLatin1(estilo.fonte)});
    formato.setFontPointSize(estilo.pontos);
    formato.setFontWeight(estilo.negrito ? QFont::Bold : QFont::Normal);
    formato.setFontItalic(false);
    formato.setForeground(QBrush(Qt::black));
    return formato;
}

TDocumentoImpressao::TDocumentoImpressao() {
    QFont fonte(QString::fromLatin1(kSubstitutoArial));
    fonte.setPointSize(kEstilos[kEstiloInicial].pontos);
    documento_.setDefaultFont(fonte);
    documento_.setDocumentMargin(0);
    limpar();
}

void TDocumentoImpressao::limpar() {
    documento_.clear();
    cursor_ = QTextCursor(&documento_);
    formato_ = formatoEstilo(kEstilos[kEstiloInicial]);
    alinhamento_ = Qt::AlignLeft;
    // The empty first block takes both formats at once, so its line height is style 2's before any
    // text arrives.
    cursor_.setBlockFormat(formatoParagrafo());
    cursor_.setBlockCharFormat(formato_);
}

void TDocumentoImpressao::centralizar() {
    alinhamento_ = Qt::AlignHCenter;
    cursor_.setBlockFormat(formatoParagrafo());
}

void TDocumentoImpressao::alinharEsquerda() {
    alinhamento_ = Qt::AlignLeft;
    cursor_.setBlockFormat(formatoParagrafo());
}

void TDocumentoImpressao::AplicarEstiloTexto(int numero) {
    const EstiloTexto* escolhido = estilo(numero);
    if (escolhido == nullptr) return;
    formato_ = formatoEstilo(*escolhido);
    // A paragraph still empty takes the style at once, so that its height is the style's.
    if (cursor_.block().length() == 1) cursor_.setBlockCharFormat(formato_);
}

void TDocumentoImpressao::inserir(const QString& texto) {
    cursor_.movePosition(QTextCursor::End);
    cursor_.insertText(texto, formato_);
}

void TDocumentoImpressao::AdicionarLinhasVazias(int n) {
    cursor_.movePosition(QTextCursor::End);
    // Each new block takes the current alignment and style; n <= 0 runs no iteration.
    for (int i = 0; i < n; ++i) cursor_.insertBlock(formatoParagrafo(), formato_);
}

QTextBlockFormat TDocumentoImpressao::formatoParagrafo() const {
    QTextBlockFormat formato;
    formato.setAlignment(alinhamento_);
    formato.setTopMargin(0);
    formato.setBottomMargin(0);
    formato.setLeftMargin(0);
    formato.setRightMargin(0);
    return formato;
}
