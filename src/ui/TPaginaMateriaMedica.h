#pragma once
// The materia medica mode: all remedies on the left (with their origin pictures, captioned and
// sorted as the naming options say) and the selected remedy on the right, in the tabs "Livros"
// (its book page), "Repertório reverso" (its symptoms in the active repertory, filtered by
// chapter), "Temas" (always hidden), "Afinidades", "Relações", "Modalidades" (shown when the
// repertory has modality data), "Materia Medica comparada" and "Resultados" (TAbasComparacao).
// Selecting a remedy rebuilds every tab at once; the remedy's grades are read once and kept, so the
// chapter and modality filters refill their lists from memory.
//
// What the frame connects (TFormBrisomar):
//   mostrarSintomaPedido(const BSintoma*)      -> enter the repertorization mode and MostrarSintoma
//   mostrarTemaPedido(const std::string&)      -> jump to the theme on the search page
//   repertorioMudou()  <- after the active repertory changed (the page rebuilds from it)
//   idiomaMudou()      <- after the repertorization language changed
//   nomenclaturaMudou()<- after the options of remedy names changed
//   MostrarMedicamento(const BMedicamento&) <- to show a remedy (the repertory page's remedy links),
//                         then mostrarLivros(); the frame brings this mode to the front itself
//   encerrar()         <- when the window starts closing (a selection then does nothing)

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <QString>
#include <QWidget>

#include "model/BArvoreTemas.h"
#include "model/BGrau.h"
#include "ui/TModeloSintomas.h"

class BConfiguracoes;
class BInterfaceSintomas;
class BListBox;
class BMedicamento;
class BRepertorio;
class BSintoma;
class QAction;
class QLabel;
class QListView;
class QListWidget;
class QTabWidget;
class QToolBar;
class QUrl;
class TAbasComparacao;
class TBarraCapitulos;
class TBarraStatus;
class TListaMedicamentos;
class TListaSintomas;
class TModeloMedicamentos;
class TNavegador;
class TPainelRelacoes;

class TPaginaMateriaMedica : public QWidget {
    Q_OBJECT
public:
    // Builds the page from the active repertory and the materia medica of interfaceSintomas (already
    // initialised) and points the book browser at html/start.html of pastaPrograma. The comparison
    // pages are written under pastaPaginas (BPastasPrograma::paginas).
    TPaginaMateriaMedica(BInterfaceSintomas& interfaceSintomas, BConfiguracoes& configuracoes,
                         const QString& pastaPrograma, const QString& pastaPaginas, TBarraStatus& barra,
                         QWidget* pai = nullptr);
    ~TPaginaMateriaMedica() override;

    // The remedy whose tabs are shown (0: none); reset to 0 by the filters to force a refresh.
    int idMedicamentoMostrado() const { return idMedicamentoMostrado_; }
    const BMedicamento* medicamentoSelecionado() const;
    TAbasComparacao& comparacao() const { return *comparacao_; }

    // Selects the remedy's item in the list (the first whose remedy is that one), scrolls to it and
    // focuses the list; the selection shows it. Nothing when the list does not hold it.
    void MostrarMedicamento(const BMedicamento& medicamento);
    // The tab "Livros" in front (when it is shown: a comparison hides it).
    void mostrarLivros();

public slots:
    void repertorioMudou();
    void idiomaMudou();
    void nomenclaturaMudou();
    // The window is closing: from now on a selection does nothing.
    void encerrar() { habilitada_ = false; }

signals:
    void mostrarSintomaPedido(const BSintoma* sintoma);
    void mostrarTemaPedido(const std::string& caminhoTema);

private:
    void criarComponentes();
    QWidget* criarAbaSintomas();
    QWidget* criarAbaTemas();
    QWidget* criarAbaModalidades();

    void preencherListaMedicamentos();
    void selecionarNaLista(const BMedicamento* medicamento);
    // The selection handler: shows the selected remedy under the status protocol.
    void medicamentoSelecionadoMudou();
    void mostrarSelecionado();
    void mostrarMedicamento(const BMedicamento& medicamento);
    QString caminhoLivro(const BMedicamento& medicamento) const;
    bool antesNavegarLivro(const QUrl& destino);
    void seguirLinkLivro(const QString& nome);

    void preencherSintomas();
    // The themes of the repertory by ID, made once per repertory load.
    struct IndiceTemas {
        const BRepertorio* repertorio = nullptr;
        std::uint64_t geracao = 0;
        int numeroTemas = 0;
        std::unordered_map<int, BArvoreTemas::const_iterator> porId;
    };
    const IndiceTemas& indiceTemas(const BRepertorio& repertorio);
    void preencherTemas(const BMedicamento& medicamento);
    void preencherAfinidades(const BMedicamento& medicamento);
    void preencherRelacoes(const BMedicamento& medicamento);
    TModeloSintomas::Filtro filtroCapitulos() const;
    TModeloSintomas::Filtro filtroModalidades() const;
    void limparMedicamento();
    void capitulosMudaram();
    void modalidadesMudaram();
    void afinidadesCabecalhoClicado(int coluna);
    void escolherMedicamento(const BMedicamento* medicamento);
    void mostrarCabecalhos();
    void mostrarAbasDoMedicamento(bool visiveis);

    BInterfaceSintomas& interface_;
    BConfiguracoes& configuracoes_;
    QString pastaPrograma_;
    QString pastaPaginas_;
    TBarraStatus& barra_;

    bool habilitada_ = true;
    bool preenchendoLista_ = false;
    int idMedicamentoMostrado_ = 0;
    // All grades of the remedy shown, read once per selection.
    std::vector<BGrau> graus_;
    IndiceTemas indiceTemas_;

    QListView* ListViewMateriaMedica = nullptr;
    TModeloMedicamentos* modeloMedicamentos_ = nullptr;
    QLabel* LabelMateriaMedica = nullptr;
    QTabWidget* PageControlMateriaMedica = nullptr;
    QWidget* TabSheetMedicamentoLivros = nullptr;
    QWidget* TabSheetMedicamentoSintomas = nullptr;
    QWidget* TabSheetMedicamentoTemas = nullptr;
    QWidget* TabSheetMedicamentoAfinidades = nullptr;
    QWidget* TabSheetMedicamentoRelacoes = nullptr;
    QWidget* TabSheetModalidades = nullptr;
    TNavegador* CppWebBrowserMedicamento = nullptr;
    QLabel* PanelRepertorioReverso = nullptr;
    TBarraCapitulos* ToolbarFiltrosSintomas = nullptr;
    TListaSintomas* ListViewSintomasMedicamento = nullptr;
    QLabel* PanelMateriaMedicaTemas = nullptr;
    QListWidget* ListBoxMedicamentoTemas = nullptr;
    std::unique_ptr<BListBox> listaTemas_;
    TListaMedicamentos* ListViewDrugAffinities = nullptr;
    TPainelRelacoes* painelRelacoes_ = nullptr;
    QLabel* PanelModalidades = nullptr;
    QToolBar* ToolBar6 = nullptr;
    std::array<QAction*, 5> botoesModalidades_{};
    TListaSintomas* ListViewModalidades = nullptr;
    TAbasComparacao* comparacao_ = nullptr;
};
