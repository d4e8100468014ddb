#pragma once
// The page printer of composed documents (TDocumentoImpressao): lays the text out on the paper
// with margins of 1 inch left, top and right and half an inch at the bottom, splits it into pages,
// lets the doctor choose printer and pages in the print dialog and prints them; or writes every
// page to a PDF file. Paper: the printer's own default, else A4.

#include <memory>
#include <vector>

#include <QRectF>
#include <QString>

class QPrinter;
class QTextDocument;
class QWidget;

// One page of a print run: its first and last character and the rectangle its text is laid out
// in (device pixels, from the text's origin 1 inch from the paper's left and top edges).
struct tagTPageOffset {
    int primeiroCaractere;
    int ultimoCaractere;
    QRectF retangulo;
};

class TImpressaoRichEdit {
public:
    enum class Resultado { Impresso, Cancelado, Falhou };

    // How a document meant for one sheet is fitted to the paper.
    enum class Ajuste {
        Nenhum,
        // When the text runs past the first page, its empty lines are made lower (down to a
        // quarter of their height) so that the whole fits on one page; the composed document
        // itself is not changed.
        LinhasVaziasNaPagina,
    };
    // The lowest an empty line is made, as a part of its height.
    static constexpr double kFatorMinimoLinhasVazias = 0.25;

    // Margins, in inches.
    static constexpr double kMargemEsquerda = 1.0;
    static constexpr double kMargemSuperior = 1.0;
    static constexpr double kMargemDireita = 1.0;
    static constexpr double kMargemInferior = 0.5;

    // Paper A4 when the printer has no default paper of its own (a PDF file, an unknown printer).
    static void prepararImpressora(QPrinter& impressora);
    // The system's default printer at its full resolution, prepared as above. A window keeps one,
    // so that the printer and paper chosen in its print dialog stay for its next print.
    static std::unique_ptr<QPrinter> novaImpressora();

    // The pages of the document on this printer's paper, in order; at least one (an empty
    // document is one empty page). The split always ends: a line taller than a page gets a page
    // of its own.
    static std::vector<tagTPageOffset> paginar(const QTextDocument& documento, QPrinter& impressora,
                                               Ajuste ajuste = Ajuste::Nenhum);

    // Prints the pages whose numbers (from 1) satisfy the printer's page choice: all pages, or the
    // chosen page numbers within the document. False when the printer failed.
    static bool imprimir(const QTextDocument& documento, QPrinter& impressora, Ajuste ajuste = Ajuste::Nenhum);

    // The print command: paginates, shows the print dialog (pages 1 to the last, page numbers may
    // be chosen) and prints. Cancelled: nothing. A printer that fails: the message, nothing else
    // changes.
    static Resultado ImprimirRichEdit(const QTextDocument& documento, QPrinter& impressora, QWidget* dono,
                                      Ajuste ajuste = Ajuste::Nenhum);

    // Writes every page, on A4, to the PDF file. A file that cannot be written: the message.
    static bool salvarPdf(const QTextDocument& documento, const QString& caminho, Ajuste ajuste = Ajuste::Nenhum);
    // Asks for the PDF file (see TArquivoPdf), then writes it. False when cancelled or failed.
    static bool salvarPdfComDialogo(const QTextDocument& documento, QWidget* dono, const QString& nomeSugerido,
                                    Ajuste ajuste = Ajuste::Nenhum);
};
