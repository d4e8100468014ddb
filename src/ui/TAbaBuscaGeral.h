#pragma once
// The tab "Geral" of the search page: the word search over the symptoms of the active repertory.
// The query field with "&Pesquisar" (Enter in the field does the same), the check boxes "Todas as
// palavras" and "Palavras exatas", the chapter tool bar that hides the found symptoms of the
// chapters switched off, and the list of the found symptoms. The status bar tells the steps and
// then "Itens encontrados: N", N counting every symptom found, hidden or not.
//
// A query that holds only blanks searches nothing ("&Pesquisar" stays disabled); a query with
// characters that the repertory's texts cannot hold (outside Windows-1252) is refused with a
// message; a query the search refuses (too long) leaves the last result shown.

#include <string>
#include <string_view>
#include <vector>

#include <QWidget>

class BInterfaceSintomas;
class BSintoma;
class QCheckBox;
class QLineEdit;
class QPushButton;
class TBarraCapitulos;
class TBarraStatus;
class TListaSintomas;

class TAbaBuscaGeral : public QWidget {
    Q_OBJECT
public:
    TAbaBuscaGeral(BInterfaceSintomas& interfaceSintomas, TBarraStatus& barra, QWidget* pai = nullptr);

    // Starts again on the active repertory: no result, the chapter bar of its chapters. The query
    // and the check boxes stay.
    void construir();
    // The repertory's language changed: the list and the chapter hints in the new one.
    void textosMudaram();
    // Runs the search of the query field (what "&Pesquisar" and Enter do).
    void pesquisar();
    // The focus in the query field, its text selected.
    void focarPesquisa();

    QLineEdit* campo() const { return campoPesquisa; }
    // Every symptom the last search found, ascending by ID.
    const std::vector<const BSintoma*>& resultado() const { return resultado_; }
    TListaSintomas* lista() const { return listaSintomas; }
    TBarraCapitulos* barraCapitulos() const { return barraCapitulos_; }

signals:
    void mostrarSintomaPedido(const BSintoma* sintoma);

private:
    // Lists the found symptoms that the chapter filter shows.
    void preencherLista();
    void limparLista();
    void mostrarEtapa(std::string_view texto);

    BInterfaceSintomas& interface_;
    TBarraStatus& barra_;
    std::vector<const BSintoma*> resultado_;

    QLineEdit* campoPesquisa = nullptr;
    QPushButton* botaoPesquisar = nullptr;
    QCheckBox* caixaTodasPalavras = nullptr;
    QCheckBox* caixaPalavrasExatas = nullptr;
    TBarraCapitulos* barraCapitulos_ = nullptr;
    TListaSintomas* listaSintomas = nullptr;
};
