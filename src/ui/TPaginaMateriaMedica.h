#pragma once
// The materia medica mode: the remedy list on the left and the shown remedy's tabs (book page,
// reverse repertory, themes, affinities, relations, modalities, the comparison and its results).

#include <QString>
#include <QWidget>

class BConfiguracoes;
class BInterfaceSintomas;
class BMedicamento;
class BSintoma;
class QLabel;
class QTabWidget;
class TBarraStatus;
class TNavegador;

class TPaginaMateriaMedica : public QWidget {
    Q_OBJECT
public:
    TPaginaMateriaMedica(BInterfaceSintomas& interfaceSintomas, BConfiguracoes& configuracoes,
                         const QString& pastaPrograma, TBarraStatus& barra, QWidget* pai = nullptr);

    // Shows a remedy: its name above the tabs and its book page (html/br/<abbreviation>.html,
    // conium.html for "con").
    void MostrarMedicamento(const BMedicamento& medicamento);
    // The tab "Livros" in front.
    void mostrarLivros();
    // From now on the page is closing: a remedy selection does nothing.
    void encerrar() { paginasHabilitadas_ = false; }
    int idMedicamentoMostrado() const { return idMedicamentoMostrado_; }

public slots:
    void repertorioMudou();
    void idiomaMudou() {}
    void nomenclaturaMudou() {}

signals:
    void mostrarSintomaPedido(const BSintoma* sintoma);

private:
    BInterfaceSintomas& interface_;
    QString pastaPrograma_;
    bool paginasHabilitadas_ = true;
    int idMedicamentoMostrado_ = 0;

    QLabel* rotuloMedicamento = nullptr;
    QTabWidget* abas = nullptr;
    QWidget* abaLivros = nullptr;
    QWidget* abaModalidades = nullptr;
    TNavegador* navegadorLivro = nullptr;
    QLabel* cabecalhoRepertorioReverso = nullptr;
    QLabel* cabecalhoTemas = nullptr;
    QLabel* cabecalhoModalidades = nullptr;
};
