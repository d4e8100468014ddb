#pragma once
// The clinical record's section pages described as data: one TDeclaracaoPagina per page names the
// page (its tree node, the objectName of its panel, its table) and holds a tree of items. The one
// builder, TConstrutorPaginas, turns a declaration into widgets bound to the columns through
// TVinculoCampos, when the page is first shown.
//
// Items are made with the functions of namespace declaracao and refined with modifiers:
//
//   grupo(titulo, {itens})          a group box; "" for a frame without a caption
//   painel(nome, {itens})           a container without a frame (an inner page the form shows or hides)
//   texto(rotulo, coluna)           a one-line edit
//   lista(rotulo, coluna, {itens})  an editable drop-down: the chosen item's text is stored, the doctor may type
//   marca(legenda, coluna)          a check box: a logical column, or "True"/"False" in an alpha column
//   memo(rotulo, coluna)            a multi-line plain text ("long text")
//   rico(rotulo, coluna)            a multi-line rich text (a binary column)
//   data(rotulo, coluna)            a masked date, stored as dd/MM/yyyy (an alpha or a date column)
//
// Widgets bound to no column, for the logic the form attaches by objectName:
//
//   dataLivre(rotulo, nome)         a masked date
//   valor(rotulo, nome)             a label followed by a text the form writes (the age)
//   escolha(rotulo, nome)           a drop-down of choices the form fills (the follow-up chooser)
//   botao(legenda, nome)            a push button
//
// Modifiers (each returns the changed item):
//
//   .nome("DBEditNome")             the widget's objectName; by default a prefix of its kind
//                                   ("DBEdit", "DBComboBox", "DBCheckBox", "DBMemo", "DBRichEdit",
//                                   "DBEditData") and the column's letters and digits
//   .tabela("TableTranspiracao")    bound to a column of another table (by component name) than the page's
//   .enviar("SpeedButtonX")         a send button (hint "Enviar sintoma conforme relato") after the field
//   .enviarOculto("SpeedButtonX")   the same button, hidden
//   .habilita("QuandoAumentada")    a check box that enables the field bound to that column of its
//                                   table exactly while it is checked
//   .oculto()                       the widget and its label are hidden
//   .largura(n)                     the item takes n cells of its group's row; 0 the whole row (the
//                                   default of memo, rich text, groups and panels; 1 of the others)
//   .colunas(n)                     a group's or panel's cells per row (default 2)
//   .exclusivos()                   the check boxes directly in this group exclude each other:
//                                   checking one unchecks the others (all may be unchecked)
//   .linhas(n)                      the lines a memo or rich text shows: its height (default 4)
//
// Layout: a group places its items left to right, n cells per row, in declaration order, which
// is also the tab order; a cell is a label and its widget (a check box is its own label; a memo's
// label stands above it). Top-level items of a page stand one under the other.

#include <initializer_list>
#include <vector>

#include <QString>
#include <QStringList>

struct TItemPagina {
    enum class Tipo { Grupo, Painel, Texto, Lista, Marcacao, Memo, TextoRico, Data, DataLivre, Valor, Escolha, Botao };

    Tipo tipo = Tipo::Texto;
    QString rotulo;            // label, check-box or button caption, group caption
    QString coluna;            // bound column; empty for unbound kinds
    QString nomeObjeto;        // objectName; empty: derived
    QString tabelaCampo;       // component of another table; empty: the page's
    QStringList itensLista;    // items of a drop-down
    QString botaoEnviar;       // objectName of the send button; empty: none
    bool botaoEnviarVisivel = true;
    QString colunaHabilitada;  // check boxes: the column enabled while checked
    bool invisivel = false;
    bool grupoExclusivo = false;
    int celulas = 1;           // cells taken in the row; 0: the whole row
    int celulasPorLinha = 2;   // groups and panels
    int linhasTexto = 4;       // memo and rich text
    std::vector<TItemPagina> filhos;  // groups and panels

    bool vinculado() const;
    bool ehContainer() const { return tipo == Tipo::Grupo || tipo == Tipo::Painel; }

    TItemPagina nome(const QString& n) const;
    TItemPagina tabela(const QString& componente) const;
    TItemPagina enviar(const QString& nomeBotao) const;
    TItemPagina enviarOculto(const QString& nomeBotao) const;
    TItemPagina habilita(const QString& coluna) const;
    TItemPagina oculto() const;
    TItemPagina largura(int n) const;
    TItemPagina colunas(int n) const;
    TItemPagina exclusivos() const;
    TItemPagina linhas(int n) const;
};

struct TDeclaracaoPagina {
    int no = -1;              // position of the page's node in the section tree
    QString nome;             // objectName of the page ("PanelDadosPessoais")
    QString tabela;           // component of the page's table ("TableClientes")
    std::vector<TItemPagina> itens;

    // The bound fields of the page (at any depth), in declaration order.
    std::vector<const TItemPagina*> camposVinculados() const;
};

namespace declaracao {
// Texts of the declarations, written in UTF-8.
QString u(const char* texto);
QStringList itens(std::initializer_list<const char*> textos);

TItemPagina grupo(const QString& titulo, std::vector<TItemPagina> itens);
TItemPagina painel(const QString& nome, std::vector<TItemPagina> itens);
TItemPagina texto(const QString& rotulo, const QString& coluna);
TItemPagina lista(const QString& rotulo, const QString& coluna, const QStringList& itens);
TItemPagina marca(const QString& legenda, const QString& coluna);
TItemPagina memo(const QString& rotulo, const QString& coluna);
TItemPagina rico(const QString& rotulo, const QString& coluna);
TItemPagina data(const QString& rotulo, const QString& coluna);
TItemPagina dataLivre(const QString& rotulo, const QString& nome);
TItemPagina valor(const QString& rotulo, const QString& nome);
TItemPagina escolha(const QString& rotulo, const QString& nome);
TItemPagina botao(const QString& legenda, const QString& nome);
}  // namespace declaracao
