#pragma once
// "Filtros": the combined filter (marks, "Combinar sintomas") and the weighted filter (weights,
// "Utilizar pesos") of a repertorization, one row per symptom slot. In the weight list the keys
// 1 to 4 set the weight of every selected row; the weights are edited only that way.

#include <vector>

#include <QDialog>

class BRepertorizacao;
class QCheckBox;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTreeWidget;

class TFormFiltroAnalise : public QDialog {
    Q_OBJECT
public:
    explicit TFormFiltroAnalise(QWidget* pai = nullptr);

    // Shows the filters of the repertorization: the two active flags, and for each symptom slot
    // its text, its mark and its weight.
    void carregar(const BRepertorizacao& repertorizacao);
    // Stores the active flags, marks and weights shown (one per slot, for the slots shown) and
    // returns true. A weight that is not a whole number stores nothing: its message is shown and
    // the result is false.
    bool gravar(BRepertorizacao& repertorizacao) const;

    // The whole command: loads the repertorization, shows the dialog modally and stores on OK.
    // True when the filters were stored (the caller then re-runs the analysis).
    bool executar(BRepertorizacao& repertorizacao);

    // The weights shown, as whole numbers; throws BExcecaoValorInvalido for the first row whose
    // text is not one.
    std::vector<int> pesos() const;

    // OK closes only when every weight is a whole number; otherwise the message is shown and the
    // dialog stays open.
    void accept() override;

    QTabWidget* PageControlFiltros;
    QCheckBox* CheckBoxCombinado;
    QListWidget* CheckListBoxCombinado;
    QCheckBox* CheckBoxPonderado;
    QTreeWidget* ListViewPesos;
    QPushButton* ButtonOK;
    QPushButton* ButtonCancelar;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
