#pragma once
// The binder of a clinical-record page: a table of (widget, column) pairs over one BTabela. It
// fills the widgets whenever the table stands on another row (empty and disabled when it stands on
// none) and writes the doctor's edit of a field into its column, posting it, when the doctor
// leaves the field (a check box at the click), and, for every field still being edited, when the
// table is about to leave the row (another patient, closing). A write the table refuses (a text
// longer than its column, a date that does not exist, a row another program removed) is shown in
// a message box and the edit stays on screen, pending; nothing half-typed reaches the table.
//
// The widget's kind decides how a value is shown and stored:
//   QLineEdit       text of an alpha or memo column; its maximum length is the column's
//   QLineEdit, Data a masked date "__/__/____": dd/MM/yyyy text in an alpha column, or a date column
//   QComboBox       the item text (editable: the doctor may type); the matching item is selected
//   QCheckBox       a logical column, or "True"/"False" in an alpha column
//   QPlainTextEdit  plain text of a memo (or alpha) column
//   QTextEdit       rich text (HTML, UTF-8) in a binary column, or as text in a memo column
// An empty text is stored as null.

#include <exception>

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

class BTabela;
class QComboBox;
class QWidget;

class TVinculoCampos : public QObject {
    Q_OBJECT
public:
    enum class Tipo { Automatico, Texto, Lista, Marcacao, Memo, TextoRico, Data };

    explicit TVinculoCampos(BTabela& tabela, QObject* pai = nullptr);

    // Binds a widget to a column of the table; Automatico takes the kind from the widget's class
    // (a QLineEdit is Texto). Fills it from the current row.
    void ligar(QWidget* campo, const QString& coluna, Tipo tipo = Tipo::Automatico);

    BTabela& tabela() const { return tabela_; }
    // The first widget bound to the column, or nullptr.
    QWidget* campo(const QString& coluna) const;
    // The column of a bound widget (empty when not bound here).
    QString coluna(const QWidget* campo) const;
    QList<QWidget*> campos() const;
    bool contem(const QWidget* campo) const { return coluna(campo).size() > 0; }

    // Fills every widget from the current row.
    void preencher();
    // Fills one widget again from the current row (its item list may have changed).
    void reler(QWidget* campo);
    // Writes the widget's pending edit and posts it; a refusal is shown and the edit stays pending.
    // True when nothing of this widget remains pending.
    bool gravar(QWidget* campo);
    // The same for every widget with a pending edit; true when none remains.
    bool gravarPendentes();
    // Forgets the pending edits (their row is gone) and fills the widgets again.
    void descartarPendentes();
    bool pendente(const QWidget* campo) const;

    // Replaces the items of a bound drop-down, keeping the value it shows.
    void definirItens(QComboBox* combo, const QStringList& itens);
    // The value a widget holds, as it would be stored in its column. Throws BExcecao when it cannot
    // be stored (a date that does not exist).
    QVariant valorCampo(const QWidget* campo) const;

    // When a text pasted into the widget would make it longer than its column, shows the refusal
    // and answers false (nothing is pasted then).
    static bool colagemCabe(QWidget* campo, const QString& texto);

signals:
    // The widgets were filled from the table (another row, or none).
    void preenchido();
    // The doctor changed a field (not written yet, unless it is a check box).
    void campoEditado(QWidget* campo, const QString& coluna);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    struct Ligacao {
        QPointer<QWidget> campo;
        QString coluna;
        Tipo tipo;
    };

    const Ligacao* ligacao(const QObject* objeto) const;
    // habilitar: enabled exactly when the table stands on a row (a whole fill, not one column's change).
    void preencherCampo(const Ligacao& l, bool habilitar = false);
    void aoEditar(QWidget* campo);
    void aoMudarValor(const QString& coluna);
    void mostrarRecusa(const std::exception& erro);

    BTabela& tabela_;
    QPointer<BTabela> tabelaViva_;  // null once the table is gone: the widgets then write nothing
    QList<Ligacao> ligacoes_;
    QHash<const QObject*, int> porObjeto_;  // widget (and its inner editor) -> binding
    QSet<const QWidget*> pendentes_;
    int preenchendo_ = 0;
    const QWidget* escrevendo_ = nullptr;
    bool mostrandoRecusa_ = false;
};
