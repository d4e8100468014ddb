#pragma once
// The tab "Repertório" of the repertorization mode: the shown symptom's texts in both languages,
// the symptoms to consult also, the related themes, and the small page of its remedies with their
// grades. Its popup action "Criar um sinônimo..." edits the doctor's synonyms of the shown symptom.

#include <memory>
#include <string>

#include <QString>
#include <QWidget>

class BInterfaceSintomas;
class BListBox;
class BMedicamento;
class BSintoma;
class QAction;
class QLabel;
class QListWidget;
class QTextEdit;
class QUrl;
class TBarraStatus;
class TFormCriarSinonimo;
class TNavegador;

class TAbaCaracteristicas : public QWidget {
    Q_OBJECT
public:
    // pastaPaginas: the folder of "mmedica.html" and "temp.html" (BPastasPrograma::paginas).
    TAbaCaracteristicas(BInterfaceSintomas& interfaceSintomas, const QString& pastaPaginas, TBarraStatus& barra,
                        QWidget* pai = nullptr);
    ~TAbaCaracteristicas() override;

    // Starts again for the active repertory: nothing shown, the themes panel only when the
    // repertory has themes, the empty remedy page.
    void reiniciar();
    // Shows a symptom (nullptr: clears everything). The same symptom again rewrites nothing,
    // unless refazerLayout (a new width: the texts and the remedy page are written again).
    void mostrar(const BSintoma* sintoma, bool refazerLayout);
    // Forgets the shown symptom, so that showing it again writes everything.
    void esquecerMostrado() { definirMostrado(0); }
    // The symptom shown (0: none).
    int idSintomaMostrado() const { return idSintomaMostrado_; }

    // Writes and shows the remedy page of a symptom, or the empty page.
    void GerarPaginaMateriaMedica(const BSintoma& sintoma);
    void LimparPaginaMateriaMedica();
    // The share of the height of the three lists: 2:3:2, or 2:3 without themes.
    void proporcionarPaineis();

    QAction* acaoCriarSinonimo() const { return ActionCriarSinonimo; }

signals:
    void mostrarSintomaPedido(const BSintoma* sintoma);
    void mostrarMedicamentoPedido(const BMedicamento* medicamento);
    void mostrarTemaPedido(const std::string& caminhoTema);
    void sinonimosMudaram();

private:
    void definirMostrado(int id);
    void escreverCaracteristicas(const BSintoma& sintoma);
    void preencherConsultarTambem(const BSintoma& sintoma);
    void preencherTemas(const BSintoma& sintoma);
    void limpar();
    void ListBoxConsultarTambemAbrir();
    void ListBoxTemasAbrir();
    void ActionCriarSinonimoExecute();
    bool antesNavegarMateriaMedica(const QUrl& destino);

    BInterfaceSintomas& interface_;
    QString pastaPaginas_;
    TBarraStatus& barra_;
    int idSintomaMostrado_ = 0;

    QTextEdit* textoCaracteristicas = nullptr;
    QWidget* painelConsultarTambem = nullptr;
    QListWidget* listaConsultarTambem = nullptr;
    QWidget* painelTemas = nullptr;
    QListWidget* listaTemas = nullptr;
    QWidget* painelMedicamentos = nullptr;
    QLabel* rotuloMedicamentos = nullptr;
    TNavegador* navegadorMedicamentos = nullptr;
    std::unique_ptr<BListBox> consultarTambem_;
    std::unique_ptr<BListBox> temas_;
    QAction* ActionCriarSinonimo = nullptr;
    TFormCriarSinonimo* formCriarSinonimo = nullptr;
};
