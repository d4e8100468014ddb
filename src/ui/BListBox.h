#pragma once
// A list box whose items each carry an integer ID, with type-ahead search: the keys typed within
// a second of one another build a text, and the first item greater than it (ignoring case and
// accents) is selected.

#include <functional>
#include <string>

#include <QObject>
#include <QString>

class QListWidget;

class BListBox : public QObject {
    Q_OBJECT
public:
    // The clock of the search, in whole seconds.
    using Relogio = std::function<long long()>;

    // Wraps lista (not owned; it must outlive this object unless it is this object's parent).
    explicit BListBox(QListWidget* lista, QObject* pai = nullptr);
    ~BListBox() override;

    QListWidget* lista() const { return lista_; }

    // Appends an item with its ID; the text is Windows-1252 (or already a QString).
    void adicionar(const std::string& textoCp1252, int id);
    void adicionar(const QString& texto, int id);
    // Empties the list (items and IDs).
    void limpar();
    // The ID of the selected item; 0 when none is selected.
    int idSelecionado() const;
    // The ID of item linha; 0 outside the list.
    int id(int linha) const;

    // Type-ahead: when more than 1 second passed since the last key, the typed text becomes ch,
    // else ch is appended; then the first item, in list order, greater than the typed text is
    // selected (an item equal to it is passed over); with no such item the selection stays.
    void buscarIncremental(char ch);  // a Windows-1252 character
    void buscarIncremental(QChar ch);
    const std::string& textoDigitado() const { return textoDigitado_; }

    // Sends every printable key pressed in the list to buscarIncremental (the key is consumed,
    // then buscouPorTecla is emitted). Off until called.
    void ligarTeclado();
    // The clock in use; by default the system clock (seconds since the epoch).
    void definirRelogio(Relogio relogio);
    static Relogio relogioSistema();

signals:
    // A key pressed in the list ran the search (whether or not the selection changed).
    void buscouPorTecla();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QListWidget* lista_;
    std::string textoDigitado_;
    long long ultimaTecla_ = 0;
    Relogio relogio_;
};
