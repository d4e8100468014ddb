#pragma once
// "Receituário": the prescription of the open patient on the doctor's letterhead, with up to three
// internal-use items (remedy, a right-hand text, an instruction) and a two-line external-use text.
// MontaReceituario composes the printed page; its blank lines keep the footer low on the page,
// fewer when the instructions or the external-use text take more lines.

#include <array>

#include "ui/TFormDocumentoMedico.h"

class QLineEdit;
class TMemoLimitado;

class TFormReceituario : public TFormDocumentoMedico {
    Q_OBJECT
public:
    static constexpr int kLargura = 704;
    static constexpr int kAltura = 408;
    static constexpr int kMaximoRemedio = 35;
    static constexpr int kMaximoComplemento = 25;
    static constexpr int kMaximoInstrucao = 150;
    static constexpr int kMaximoUsoExterno = 200;
    static constexpr int kLinhasUsoExterno = 2;
    // The instructions are counted as printed lines of this many characters.
    static constexpr int kCaracteresPorLinha = 80;

    // medico: the doctor's data, read at every opening; it must outlive the window.
    explicit TFormReceituario(const BMedico& medico, QWidget* pai = nullptr);

    // L: the instructions' lines, each instruction ceil(length / 80), an empty one 0.
    int linhasInstrucoes() const;
    // M: the lines of the external-use box as it shows them.
    int linhasUsoExterno() const;

    void MontaReceituario();
    void montar() override { MontaReceituario(); }

    std::array<QLineEdit*, 3> EditRemedio;
    std::array<QLineEdit*, 3> EditComplemento;
    std::array<QLineEdit*, 3> EditInstrucao;
    TMemoLimitado* MemoUsoExterno;

protected:
    void limparCampos() override;
    QString nomeArquivo() const override;
};
