/*
 * A scroll area for one record page that groups its field bindings by table. Each BTabela gets one
 * TVinculoCampos, which is created on the first request for that table and parented to the page.
 * Field look-ups, saving and discarding go through every binding in creation order.
 */
#include "ui/TPaginaFicha.h"

#include "records/BTabela.h"
#include "ui/TVinculoCampos.h"

TPaginaFicha::TPaginaFicha(const TDeclaracaoPagina& declaracao, BTabela& tabela, QWidget* pai)
    : QScrollArea(pai), declaracao_(declaracao), tabela_(tabela) {
    setObjectName(declaracao_.nome);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    auto* conteudo = new QWidget;
    conteudo->setObjectName(declaracao_.nome + QStringLiteral("Conteudo"));
    setWidget(conteudo);
}

// Tables are matched by address, so asking twice for the same table returns the same binding.
TVinculoCampos& TPaginaFicha::vinculo(BTabela& tabela) {
    for (TVinculoCampos* v : vinculos_)
        if (&v->tabela() == &tabela) return *v;
    vinculos_.push_back(new TVinculoCampos(tabela, this));
    return *vinculos_.back();
}

TVinculoCampos* TPaginaFicha::vinculoDe(const QWidget* campo) const {
    for (TVinculoCampos* v : vinculos_)
        if (v->contem(campo)) return v;
    return nullptr;
}

// An empty componenteTabela means the page's own table. Otherwise, bindings are matched by the
// component name in the table definition. The first matching binding that has the column wins.
QWidget* TPaginaFicha::campo(const QString& coluna, const QString& componenteTabela) const {
    BTabela* alvo = &tabela_;
    for (TVinculoCampos* v : vinculos_) {
        const bool estaTabela = componenteTabela.isEmpty() ? &v->tabela() == alvo
                                                           : v->tabela().definicao().componente == componenteTabela;
        if (estaTabela)
            if (QWidget* w = v->campo(coluna)) return w;
    }
    return nullptr;
}

bool TPaginaFicha::gravarPendentes() {
    bool tudo = true;
    // The call comes before && so that every binding still saves after an earlier one has failed.
    // The result is false if any of them failed.
    for (TVinculoCampos* v : vinculos_) tudo = v->gravarPendentes() && tudo;
    return tudo;
}

void TPaginaFicha::descartarPendentes() {
    for (TVinculoCampos* v : vinculos_) v->descartarPendentes();
}
