#pragma once
// "Recibo": the receipt of a consultation of the open patient on the doctor's letterhead: the
// amount in figures and in words, the payer, the service and the date. MontaRecibo composes the
// printed page; its blank lines keep the footer low, fewer when long texts take two lines.

#include <QDate>
#include <QLocale>

#include "ui/TFormDocumentoMedico.h"

class QDateEdit;
class QLineEdit;

class TFormRecibo : public TFormDocumentoMedico {
    Q_OBJECT
public:
    static constexpr int kLargura = 563;
    static constexpr int kAltura = 383;
    static constexpr int kMaximoValor = 9;
    static constexpr int kMaximoPagador = 100;
    static constexpr int kMaximoValorExtenso = 120;
    static constexpr int kMaximoReferentes = 120;

    // medico: the doctor's data, read at every opening; it must outlive the window.
    explicit TFormRecibo(const BMedico& medico, QWidget* pai = nullptr);

    // The receipt is in reais: "R$" on screen and on paper, dates as in Brazil (dd/MM/yyyy).
    static QLocale localidade();

    // The number of long texts, each of which takes a second printed line.
    int linhasExtras() const;

    void MontaRecibo();
    void montar() override { MontaRecibo(); }

    QLineEdit* EditValor;
    QLineEdit* EditPagador;
    QLineEdit* EditValorExtenso;
    QLineEdit* EditReferentes;
    QDateEdit* DateTimePickerData;

protected:
    void limparCampos() override;
    QString nomeArquivo() const override;
};
