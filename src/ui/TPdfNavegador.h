#pragma once
// "Salvar PDF..." for the pages shown in the program's browser (analysis results, comparisons):
// the shown page written to a PDF file on A4.

#include <QString>

class QWidget;
class TNavegador;

class TPdfNavegador {
public:
    // Margins of the PDF pages, in millimetres.
    static constexpr double kMargemMm = 10.0;

    // Writes the page shown in the browser to the PDF file and waits for the end. A file that
    // cannot be written: the message, and false.
    static bool salvar(TNavegador& navegador, const QString& caminho);
    // Asks for the PDF file (TArquivoPdf), then writes it. False when cancelled or failed.
    static bool salvarComDialogo(TNavegador& navegador, QWidget* dono, const QString& nomeSugerido);
};
