#pragma once
// A plain text box of a fixed number of lines and a limited number of characters (line ends not
// counted): Enter adds a line only while the box holds fewer than its lines, and pasted or
// dropped line ends become blanks; text beyond the limit is not taken.

#include <QPlainTextEdit>

class TMemoLimitado : public QPlainTextEdit {
    Q_OBJECT
public:
    TMemoLimitado(int linhas, int maximoCaracteres, QWidget* pai = nullptr);

    // The box emptied to its lines, each empty.
    void limpar();
    int numeroCaracteres() const;
    int maximoCaracteres() const { return maximoCaracteres_; }
    // The lines of text as the box shows them: each of its lines, wrapped at the box's width.
    int linhasOcupadas() const;

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void insertFromMimeData(const QMimeData* origem) override;
    void inputMethodEvent(QInputMethodEvent* evento) override;

private:
    // How many more characters fit, the selection being replaced.
    int cabem() const;
    // Inserts at the cursor what fits of the text, its line ends made blanks.
    void inserirLimitado(const QString& texto);

    int linhas_;
    int maximoCaracteres_;
};
