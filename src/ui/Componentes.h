#pragma once
// Small builders shared by the window's pages: named actions with their pictures, tab sheets,
// the bold caption panels above lists, and the Enter key of a list.

#include <functional>

#include <QObject>
#include <QString>

class QAction;
class QLabel;
class QTabWidget;
class QWidget;

// An action named nome (its objectName) with the caption and, when given, the picture
// ":/imagens/<imagem>.svg".
QAction* novaAcao(QObject* dono, const char* nome, const QString& texto, const QString& imagem = {});
// Connects the action to a command that runs as a protected handler.
void conectarComando(QAction* acao, QObject* contexto, std::function<void()> comando);
// A command whose work is not built yet: disabled, its tool tip "Ainda não disponível.".
void marcarIndisponivel(QAction* acao);
// A new tab sheet named nome at the end of the tab control.
QWidget* novaAba(QTabWidget* abas, const char* nome, const QString& texto);
// A bold, centred caption panel.
QLabel* novoCabecalho(const char* nome, QWidget* pai);

// Calls acao when Enter is pressed in the widget it is installed on.
class TeclaEnter : public QObject {
public:
    TeclaEnter(QObject* pai, std::function<void()> acao) : QObject(pai), acao_(std::move(acao)) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    std::function<void()> acao_;
};
