#pragma once
// A document composed for printing, as the prescription, the receipt and the case summary write
// it: text is always inserted at the end, in the style chosen last, into paragraphs aligned as
// chosen last. Print it or save it as PDF with TImpressaoRichEdit.
//
// The eight text styles name Windows fonts; the document uses metric-compatible fonts installed
// with the program (Debian fonts-liberation2 and fonts-dejavu-core), so that lines and pages
// come out the same on every machine.

#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

class TDocumentoImpressao {
public:
    struct EstiloTexto {
        const char* fonteWindows;  // the font the style is designed for
        const char* fonte;         // the font used here
        bool negrito;
        int pontos;
    };

    // Stands in for Tahoma, which has no metric-compatible free font: DejaVu Sans, of the same
    // humanist design, close in width.
    static constexpr const char* kSubstitutoTahoma = "DejaVu Sans";
    static constexpr const char* kSubstitutoArial = "Liberation Sans";
    static constexpr const char* kSubstitutoTimesNewRoman = "Liberation Serif";
    static constexpr int kNumeroEstilos = 8;

    // Style 0 to 7; nullptr for any other number.
    static const EstiloTexto* estilo(int numero);
    // The character format of a style: its font, size and weight, black, never italic.
    static QTextCharFormat formatoEstilo(const EstiloTexto& estilo);

    TDocumentoImpressao();
    TDocumentoImpressao(const TDocumentoImpressao&) = delete;
    TDocumentoImpressao& operator=(const TDocumentoImpressao&) = delete;

    // Empties the document: left-aligned, style 2.
    void limpar();
    // Aligns the current paragraph and the ones that follow.
    void centralizar();
    void alinharEsquerda();
    // The text inserted next takes the style; any number other than 0 to 7 changes nothing.
    void AplicarEstiloTexto(int estilo);
    // Inserts the text at the end; "\n" starts a new paragraph, "\t" goes to the next tab stop
    // (every half inch).
    void inserir(const QString& texto);
    // Appends n line ends (each starts a new, empty paragraph in the current style); n <= 0 does
    // nothing.
    void AdicionarLinhasVazias(int n);

    const QTextDocument& documento() const { return documento_; }
    // The plain text, paragraphs separated by "\n".
    QString texto() const { return documento_.toPlainText(); }

private:
    QTextBlockFormat formatoParagrafo() const;

    QTextDocument documento_;
    QTextCursor cursor_;
    QTextCharFormat formato_;
    Qt::Alignment alinhamento_ = Qt::AlignLeft;
};
