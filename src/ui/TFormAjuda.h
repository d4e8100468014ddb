#pragma once
// The help window: the program's help pages (the folder html/ajuda of the program folder, plain
// local HTML with its pictures) in a browser with "Voltar", "Avançar" and "Índice". One window,
// beside the main window; each request brings it to the front on the page asked for.

#include <QString>
#include <QWidget>

class QAction;
class QTextBrowser;
class QToolBar;

class TFormAjuda : public QWidget {
    Q_OBJECT
public:
    // The pages of the help folder.
    static constexpr const char* kIndice = "index.html";
    static constexpr const char* kPrimeirosPassos = "primeiros-passos.html";
    static constexpr const char* kRepertorio = "repertorio.html";
    static constexpr const char* kAnalise = "analise.html";
    static constexpr const char* kAnalisesSalvas = "analises-salvas.html";
    static constexpr const char* kMateriaMedica = "materia-medica.html";
    static constexpr const char* kBusca = "busca.html";
    static constexpr const char* kFichaClinica = "ficha-clinica.html";
    static constexpr const char* kReceituario = "receituario.html";
    static constexpr const char* kBackup = "backup.html";
    static constexpr const char* kOpcoes = "opcoes.html";
    static constexpr const char* kTeclado = "teclado.html";

    // pastaAjuda: the folder of the pages (it need not exist).
    TFormAjuda(const QString& pastaAjuda, QWidget* pai);

    // Shows the page (a file name of the help folder) and brings the window to the front. A page
    // that is not there is reported ("Não foi possível abrir a ajuda: <caminho> não encontrado.")
    // and nothing else happens: false.
    bool mostrarTopico(const QString& pagina);

    const QString& pastaAjuda() const { return pastaAjuda_; }
    // The file name of the page shown; empty before the first.
    QString paginaAtual() const;
    QTextBrowser* navegador() const { return TextBrowserAjuda; }

private:
    void paginaMudou();

    QString pastaAjuda_;
    QToolBar* ToolBarAjuda = nullptr;
    QAction* ActionAjudaVoltar = nullptr;
    QAction* ActionAjudaAvancar = nullptr;
    QAction* ActionAjudaIndice = nullptr;
    QTextBrowser* TextBrowserAjuda = nullptr;
};
