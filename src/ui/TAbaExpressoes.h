#pragma once
// The two expression tabs of the search page. "Sinônimos correlatos": a chapter chooser above the
// synonyms linked to that chapter's symptoms (the doctor's own included), and the chapter's
// symptoms of the selected synonym. "Entidades clínicas": the repertory's clinical entities and the
// symptoms of the selected one. Each expression is shown in the repertorization language with its
// first letter in capitals and the rest in small letters. The list of expressions has type-ahead
// search (BListBox: "agua" finds "Água"); selecting an expression, by click, arrow or typing,
// shows its symptoms, and with nothing selected the symptoms shown stay.

#include <memory>
#include <string>

#include <QVariant>
#include <QWidget>

class BExpressao;
class BInterfaceSintomas;
class BListBox;
class BSintoma;
class BTipoSintoma;
class QComboBox;
class QListWidget;
class TBarraStatus;
class TListaSintomas;

class TAbaExpressoes : public QWidget {
    Q_OBJECT
public:
    enum class Tipo { Sinonimos, EntidadesClinicas };

    TAbaExpressoes(Tipo tipo, BInterfaceSintomas& interfaceSintomas, TBarraStatus& barra, QWidget* pai = nullptr);
    ~TAbaExpressoes() override;

    // Fills everything from the active repertory: for synonyms the chapter chooser (its first
    // chapter chosen) and that chapter's synonyms; for entities the entity list. No symptoms shown.
    void construir();
    // The repertory's language changed: chapters and expressions in the new language, the chosen
    // chapter and the selected expression kept where they still exist.
    void textosMudaram();
    // The doctor's synonyms changed: the synonyms of the chosen chapter listed again, the selected
    // one kept (with its symptoms shown again) when it still exists.
    void expressoesMudaram();

    // The expression's text as the lists show it.
    static std::string textoExibicao(const BExpressao& expressao, bool portugues);

    QComboBox* capitulos() const { return escolhaCapitulo; }  // null for entities
    QListWidget* listaExpressoes() const { return expressoes; }
    BListBox& caixaExpressoes() const { return *caixa_; }
    // The symptoms of the selected expression (within the chosen chapter for synonyms).
    TListaSintomas* lista() const { return listaSintomas; }
    // The ID of the expression whose symptoms are shown; 0 for none.
    int idMostrado() const { return idMostrado_; }

signals:
    void mostrarSintomaPedido(const BSintoma* sintoma);

private:
    const BTipoSintoma* capituloEscolhido() const;
    // Lists the chapters again; chooses the chapter of that ID when listed, else the first.
    void preencherCapitulos(const QVariant& capituloEscolher);
    // Lists the expressions again; selects the expression idSelecionar when it is listed.
    void preencherExpressoes(int idSelecionar);
    // Shows the symptoms of the selected expression; nothing selected: nothing changes.
    void expressaoEscolhida();
    void limparSintomas();

    Tipo tipo_;
    BInterfaceSintomas& interface_;
    int idMostrado_ = 0;

    QComboBox* escolhaCapitulo = nullptr;
    QListWidget* expressoes = nullptr;
    std::unique_ptr<BListBox> caixa_;
    TListaSintomas* listaSintomas = nullptr;
};
