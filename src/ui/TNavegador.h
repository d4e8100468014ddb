#pragma once
// The embedded browser of the program's pages: shows a local file, prints the shown page and
// lets its owner cancel a navigation before it happens. The generated pages are Windows-1252
// without a charset, so that is the default text encoding.

#include <functional>

#include <QString>
#include <QUrl>
#include <QWebEngineView>

class QPrinter;

class TNavegador : public QWebEngineView {
    Q_OBJECT
public:
    // Called before every navigation of the main frame, with its target; true cancels it.
    using AntesNavegar = std::function<bool(const QUrl& destino)>;

    explicit TNavegador(QWidget* pai = nullptr);

    // Shows the local file at caminho.
    void navegar(const QString& caminho);
    void definirAntesNavegar(AntesNavegar antesNavegar);

    // Prints the shown page and waits for the end; false when printing failed.
    bool imprimir(QPrinter& impressora);
    // Asks for the printer in the print dialog, then prints; nothing when the user cancels, a
    // message when printing fails.
    void imprimirComDialogo();

private:
    bool aceitarNavegacao(const QUrl& destino) const;

    AntesNavegar antesNavegar_;

    friend class TPaginaNavegador;
};
