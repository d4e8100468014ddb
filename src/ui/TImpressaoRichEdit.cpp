#include "ui/TImpressaoRichEdit.h"

#include <algorithm>
#include <cmath>

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include "model/Mensagens.h"
#include "ui/ConversaoQt.h"
#include "ui/TArquivoPdf.h"
#include "ui/TDialogos.h"

namespace {

// The document laid out for the printer's paper: a copy whose pages are the text rectangle.
struct Disposicao {
    std::unique_ptr<QTextDocument> documento;
    QPointF origem;    // of the text, from the paper's top-left corner (device pixels)
    QSizeF tamanho;    // of the text rectangle of one page
};

// Makes the empty paragraphs lower so that the laid-out document fits on one page, when a factor
// of at least the minimum does it. The layout rounds each line and counts the gap a page break
// leaves, so the factor is found in a few rounds of measuring the whole height.
void ajustarLinhasVazias(QTextDocument& documento, double alturaPagina) {
    if (documento.pageCount() <= 1) return;
    QAbstractTextDocumentLayout* disposicao = documento.documentLayout();
    double alturaTexto = 0;
    std::vector<int> vazias;
    for (QTextBlock bloco = documento.begin(); bloco.isValid(); bloco = bloco.next()) {
        if (bloco.length() <= 1)
            vazias.push_back(bloco.position());
        else
            alturaTexto += disposicao->blockBoundingRect(bloco).height();
    }
    if (vazias.empty()) return;
    auto alturaTotal = [&] { return disposicao->blockBoundingRect(documento.lastBlock()).bottom(); };
    // A little below the exact fit, so that rounding does not push the last line over.
    const double alvo = (alturaPagina - alturaTexto) * 0.995;
    double fator = 1.0;
    for (int rodada = 0; rodada < 8; ++rodada) {
        const double alturaVazias = alturaTotal() - alturaTexto;
        if (alturaVazias <= 0) return;
        const double proximo = std::min(1.0, fator * alvo / alturaVazias);
        if (proximo < TImpressaoRichEdit::kFatorMinimoLinhasVazias) {
            // Too much text for one page: it stays as composed (the first round changed nothing).
            if (rodada == 0) return;
            break;
        }
        if (std::fabs(proximo - fator) < 0.001 && documento.pageCount() == 1) break;
        fator = proximo;
        QTextCursor cursor(&documento);
        for (int posicao : vazias) {
            cursor.setPosition(posicao);
            QTextBlockFormat formato = cursor.blockFormat();
            formato.setLineHeight(fator * 100, QTextBlockFormat::ProportionalHeight);
            cursor.setBlockFormat(formato);
        }
    }
}

Disposicao dispor(const QTextDocument& original, QPrinter& impressora, TImpressaoRichEdit::Ajuste ajuste) {
    // Painting starts at the paper's corner, whatever the printer's own margins.
    impressora.setFullPage(true);
    const QRectF papel = impressora.paperRect(QPrinter::DevicePixel);
    const double dpiX = impressora.logicalDpiX();
    const double dpiY = impressora.logicalDpiY();
    Disposicao disposicao;
    disposicao.origem = QPointF(TImpressaoRichEdit::kMargemEsquerda * dpiX, TImpressaoRichEdit::kMargemSuperior * dpiY);
    disposicao.tamanho =
        QSizeF(std::max(1.0, papel.width() - (TImpressaoRichEdit::kMargemEsquerda + TImpressaoRichEdit::kMargemDireita) * dpiX),
               std::max(1.0, papel.height() - (TImpressaoRichEdit::kMargemSuperior + TImpressaoRichEdit::kMargemInferior) * dpiY));

    disposicao.documento.reset(original.clone());
    QTextDocument& copia = *disposicao.documento;
    copia.documentLayout()->setPaintDevice(&impressora);
    copia.setDocumentMargin(0);
    QTextOption opcao = copia.defaultTextOption();
    // A tab stop every half inch. The layout takes the distance in pixels of 96 per inch and scales
    // it to the printer's resolution itself.
    opcao.setTabStopDistance(96.0 / 2);
    // A word longer than the line is broken anywhere, so that every line holds something.
    opcao.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    copia.setDefaultTextOption(opcao);
    copia.setPageSize(disposicao.tamanho);
    if (ajuste == TImpressaoRichEdit::Ajuste::LinhasVaziasNaPagina) ajustarLinhasVazias(copia, disposicao.tamanho.height());
    return disposicao;
}

int numeroPaginas(const Disposicao& disposicao) { return std::max(1, disposicao.documento->pageCount()); }

// The page (from 0) of a line that starts at y; the layout never lets a line cross into the next page.
int paginaDaLinha(double y, double alturaPagina, int totalPaginas) {
    return std::clamp(static_cast<int>(std::floor(y / alturaPagina)), 0, totalPaginas - 1);
}

std::vector<tagTPageOffset> tabelaPaginas(const Disposicao& disposicao) {
    const QTextDocument& documento = *disposicao.documento;
    const double altura = disposicao.tamanho.height();
    const QRectF retangulo(QPointF(0, 0), disposicao.tamanho);
    std::vector<tagTPageOffset> paginas(static_cast<std::size_t>(numeroPaginas(disposicao)), tagTPageOffset{-1, -1, retangulo});
    auto marcar = [&](double y, int primeiro, int ultimo) {
        tagTPageOffset& pagina = paginas[static_cast<std::size_t>(paginaDaLinha(y, altura, static_cast<int>(paginas.size())))];
        if (pagina.primeiroCaractere < 0) pagina.primeiroCaractere = primeiro;
        pagina.ultimoCaractere = std::max(pagina.ultimoCaractere, ultimo);
    };
    QAbstractTextDocumentLayout* disposicaoTexto = documento.documentLayout();
    for (QTextBlock bloco = documento.begin(); bloco.isValid(); bloco = bloco.next()) {
        const QRectF caixa = disposicaoTexto->blockBoundingRect(bloco);
        const QTextLayout* linhas = bloco.layout();
        const int fimBloco = bloco.position() + bloco.length() - 1;  // its paragraph end
        if (linhas == nullptr || linhas->lineCount() == 0) {
            marcar(caixa.top(), bloco.position(), fimBloco);
            continue;
        }
        for (int i = 0; i < linhas->lineCount(); ++i) {
            const QTextLine linha = linhas->lineAt(i);
            const int primeiro = bloco.position() + linha.textStart();
            const int ultimo = i + 1 == linhas->lineCount() ? fimBloco : primeiro + linha.textLength() - 1;
            marcar(caixa.top() + linha.y(), primeiro, std::max(primeiro, ultimo));
        }
    }
    // A page that no line starts on (only the rest of a line taller than a page) holds nothing.
    int fimAnterior = -1;
    for (tagTPageOffset& pagina : paginas) {
        if (pagina.primeiroCaractere < 0) {
            pagina.primeiroCaractere = fimAnterior + 1;
            pagina.ultimoCaractere = fimAnterior;
        }
        fimAnterior = pagina.ultimoCaractere;
    }
    return paginas;
}

// Page numbers from 1 that the printer's page choice asks for, within the document.
std::vector<int> paginasEscolhidas(const QPrinter& impressora, int total) {
    std::vector<int> escolhidas;
    const bool porNumero = impressora.printRange() == QPrinter::PageRange && !impressora.pageRanges().isEmpty();
    for (int pagina = 1; pagina <= total; ++pagina)
        if (!porNumero || impressora.pageRanges().contains(pagina)) escolhidas.push_back(pagina);
    return escolhidas;
}

// Draws the lines that start on the page (those of its table entry), each where the layout put it.
void desenharPagina(QPainter& pintor, const Disposicao& disposicao, int indice) {
    const QTextDocument& documento = *disposicao.documento;
    const double altura = disposicao.tamanho.height();
    const int total = numeroPaginas(disposicao);
    QAbstractTextDocumentLayout* disposicaoTexto = documento.documentLayout();
    pintor.save();
    pintor.translate(disposicao.origem);
    pintor.setClipRect(QRectF(QPointF(0, 0), disposicao.tamanho));
    pintor.setPen(Qt::black);
    for (QTextBlock bloco = documento.begin(); bloco.isValid(); bloco = bloco.next()) {
        const QRectF caixa = disposicaoTexto->blockBoundingRect(bloco);
        if (caixa.bottom() < indice * altura || caixa.top() >= (indice + 1) * altura) continue;
        const QTextLayout* linhas = bloco.layout();
        if (linhas == nullptr) continue;
        for (int i = 0; i < linhas->lineCount(); ++i) {
            const QTextLine linha = linhas->lineAt(i);
            if (paginaDaLinha(caixa.top() + linha.y(), altura, total) != indice) continue;
            linha.draw(&pintor, QPointF(caixa.left(), caixa.top() - indice * altura));
        }
    }
    pintor.restore();
}

}  // namespace

void TImpressaoRichEdit::prepararImpressora(QPrinter& impressora) {
    const bool semPadrao = impressora.outputFormat() == QPrinter::PdfFormat ||
                           !QPrinterInfo::printerInfo(impressora.printerName()).defaultPageSize().isValid();
    if (semPadrao) impressora.setPageSize(QPageSize(QPageSize::A4));
}

std::unique_ptr<QPrinter> TImpressaoRichEdit::novaImpressora() {
    auto impressora = std::make_unique<QPrinter>(QPrinter::HighResolution);
    prepararImpressora(*impressora);
    return impressora;
}

std::vector<tagTPageOffset> TImpressaoRichEdit::paginar(const QTextDocument& documento, QPrinter& impressora,
                                                        Ajuste ajuste) {
    return tabelaPaginas(dispor(documento, impressora, ajuste));
}

bool TImpressaoRichEdit::imprimir(const QTextDocument& documento, QPrinter& impressora, Ajuste ajuste) {
    const Disposicao disposicao = dispor(documento, impressora, ajuste);
    const std::vector<int> paginas = paginasEscolhidas(impressora, numeroPaginas(disposicao));
    if (paginas.empty()) return true;
    QPainter pintor;
    if (!pintor.begin(&impressora)) return false;
    bool primeira = true;
    for (int pagina : paginas) {
        if (!primeira && !impressora.newPage()) {
            pintor.end();
            return false;
        }
        primeira = false;
        desenharPagina(pintor, disposicao, pagina - 1);
    }
    return pintor.end() && impressora.printerState() != QPrinter::Error;
}

TImpressaoRichEdit::Resultado TImpressaoRichEdit::ImprimirRichEdit(const QTextDocument& documento, QPrinter& impressora,
                                                                   QWidget* dono, Ajuste ajuste) {
    const int total = static_cast<int>(paginar(documento, impressora, ajuste).size());
    QPrintDialog dialogo(&impressora, dono);
    dialogo.setObjectName(QStringLiteral("PrintDialog"));
    dialogo.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                       QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintCollateCopies);
    dialogo.setMinMax(1, total);
    dialogo.setFromTo(1, total);
    dialogo.setPrintRange(QAbstractPrintDialog::AllPages);
    if (TDialogos::executarModal(dialogo) != QDialog::Accepted) return Resultado::Cancelado;
    // The pages are laid out again for the paper chosen in the dialog.
    if (!imprimir(documento, impressora, ajuste)) {
        TDialogos::mostrarMensagem(textoUi(msg::kFalhaImpressao));
        return Resultado::Falhou;
    }
    return Resultado::Impresso;
}

bool TImpressaoRichEdit::salvarPdf(const QTextDocument& documento, const QString& caminho, Ajuste ajuste) {
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(caminho);
    impressora.setPageSize(QPageSize(QPageSize::A4));
    impressora.setCreator(QStringLiteral("Calvindo"));
    impressora.setDocName(QFileInfo(caminho).completeBaseName());
    if (caminho.isEmpty() || !imprimir(documento, impressora, ajuste)) {
        TDialogos::mostrarMensagem(deCp1252(mensagem(msg::kErroGravarArquivo, paraCp1252(caminho))));
        return false;
    }
    return true;
}

bool TImpressaoRichEdit::salvarPdfComDialogo(const QTextDocument& documento, QWidget* dono, const QString& nomeSugerido,
                                             Ajuste ajuste) {
    const QString caminho = TArquivoPdf::escolher(dono, nomeSugerido);
    return !caminho.isEmpty() && salvarPdf(documento, caminho, ajuste);
}
