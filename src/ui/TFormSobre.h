#pragma once
// "Sobre o Calvindo": the program's picture, name, subtitle and version.

#include <string>

#include <QDialog>

class QLabel;
class QPushButton;

class TFormSobre : public QDialog {
    Q_OBJECT
public:
    explicit TFormSobre(QWidget* pai = nullptr);

    // "maior.menor", then ".revisao" when it is not 0, then ".compilacao" when it is not 0
    // (1.0.4.0 reads 1.0.4; 1.2.0.7 reads 1.2.7).
    static std::string textoVersao(int maior, int menor, int revisao, int compilacao);
    // The version of this build, as textoVersao writes it.
    static std::string versaoPrograma();

    QLabel* LabelNome;
    QLabel* LabelSubtitulo;
    QLabel* LabelVersao;
    QPushButton* ButtonOK;
};
