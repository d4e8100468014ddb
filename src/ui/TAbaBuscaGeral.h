#pragma once
// The tab "Geral" of the search page: the word search over the symptoms of the active repertory.
// The query field with "&Pesquisar" (Enter in the field does the same), the check boxes "Todas as
// palavras" and "Palavras exatas", the chapter tool bar that hides the found symptoms of the
// chapters switched off, and the list of the found symptoms. The status bar tells the steps and
// then "Itens encontrados: N", N counting every symptom found, hidden or not. The query's prefix
// ("nause*") and exclusion ("-dor") operators always count; the field's tool tip tells them.
//
// With "Pesquisar ao digitar" (kept in the options between runs) the search also runs on its own
// once typing pauses for kPausaDigitacaoMs, on the field's text at that moment; a change of the
// field or of a check box starts the pause again, and "&Pesquisar" or Enter searches at once and
// drops the pause. The search runs on the window's thread and is done before the next key is
// read, so the list never shows an older query's result after a newer one's.
//
// A query that holds only blanks searches nothing ("&Pesquisar" stays disabled); a query with
// characters that the repertory's texts cannot hold (outside Windows-1252) is refused with a
// message; a query the search refuses (too long) leaves the last result shown. While typing, such
// a refusal writes its message into the status bar instead of a message box.

#include <string>
#include <string_view>
#include <vector>

#include <QWidget>

class BInterfaceSintomas;
class BRegistroOpcoes;
class BSintoma;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTimer;
class TBarraCapitulos;
class TBarraStatus;
class TListaSintomas;

class TAbaBuscaGeral : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPausaDigitacaoMs = 150;

    // opcoes: where "Pesquisar ao digitar" is read at construction and kept on every change.
    TAbaBuscaGeral(BInterfaceSintomas& interfaceSintomas, TBarraStatus& barra, BRegistroOpcoes& opcoes,
                   QWidget* pai = nullptr);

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
    QCheckBox* caixaAoDigitar() const { return caixaPesquisarAoDigitar; }
    // Every symptom the last search found, ascending by ID.
    const std::vector<const BSintoma*>& resultado() const { return resultado_; }
    TListaSintomas* lista() const { return listaSintomas; }
    TBarraCapitulos* barraCapitulos() const { return barraCapitulos_; }

signals:
    void mostrarSintomaPedido(const BSintoma* sintoma);
    // A search ended and its result is in the list (the query as searched).
    void pesquisaConcluida(const QString& consulta);

private:
    // Lists the found symptoms that the chapter filter shows.
    void preencherLista();
    void limparLista();
    void mostrarEtapa(std::string_view texto);
    // The search of the field's text; aoDigitar: started by the pause in typing, so a refusal goes
    // to the status bar rather than to a message box.
    void executarPesquisa(bool aoDigitar);
    // With "Pesquisar ao digitar" on and a query in the field, the pause starts (again).
    void agendarPesquisa();
    // With "Pesquisar ao digitar" on: the storage of a result as large as the repertory, made
    // ahead (on building and when the box is checked), so that no search while typing waits for
    // memory.
    void prepararAoDigitar();

    BInterfaceSintomas& interface_;
    TBarraStatus& barra_;
    BRegistroOpcoes& opcoes_;
    QTimer* pausaDigitacao = nullptr;
    std::vector<const BSintoma*> resultado_;
    std::vector<const BSintoma*> achados_;  // the search's own, swapped with resultado_ when it ends

    QLineEdit* campoPesquisa = nullptr;
    QPushButton* botaoPesquisar = nullptr;
    QCheckBox* caixaTodasPalavras = nullptr;
    QCheckBox* caixaPalavrasExatas = nullptr;
    QCheckBox* caixaPesquisarAoDigitar = nullptr;
    TBarraCapitulos* barraCapitulos_ = nullptr;
    TListaSintomas* listaSintomas = nullptr;
};
