#pragma once
// The choice of the PDF file a document or a page is saved to ("Salvar PDF..."), and of the PNG
// file a picture is saved to ("Salvar PNG...").

#include <QString>

class QWidget;

class TArquivoPdf {
public:
    // The save dialog for a PDF file, in the folder used last (at first the home folder), with the
    // suggested name; ".pdf" is added to a name without it. An existing file is replaced only
    // when the doctor confirms. Empty when cancelled.
    static QString escolher(QWidget* dono, const QString& nomeSugerido);
    // The same for a PNG picture (".png" added), in the same last folder.
    static QString escolherPng(QWidget* dono, const QString& nomeSugerido);
};
