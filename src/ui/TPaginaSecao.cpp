/*
 * A scroll area whose content widget holds the section's fields, with one binder per table in
 * vinculos_; lookups scan that list in creation order, and saving or discarding goes to every
 * binder.
 */
#include "ui/TPaginaSecao.h"

#include "records/BTabela.h"
#include "ui/TVinculoCampos.h"

TPaginaSecao::TPaginaSecao(const TDeclaracaoPagina& declaracao, BTabela& tabela, QWidget* pai)
    : QScrollArea(pai), declaracao_(declaracao), tabela_(tabela) {
    setObjectName(declaracao_.nome);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    auto* conteudo = new QWidget;
    conteudo->setObjectName(declaracao_.nome + QStringLiteral("Conteudo"));
    setWidget(conteudo);
}

// Matched by table object address; a new binder is appended, parented to the page, and found again
// on later calls.
TVinculoCampos& TPaginaSecao::vinculo(BTabela& tabela) {
    for (TVinculoCampos* v : vinculos_)
        if (&v->tabela() == &tabela) return *v;
    vinculos_.push_back(new TVinculoCampos(tabela, this));
    return *vinculos_.back();
}

TVinculoCampos* TPaginaSecao::vinculoDe(const QWidget* campo) const {
    for (TVinculoCampos* v : vinculos_)
        if (v->contem(campo)) return v;
    return nullptr;
}

QWidget* TPaginaSecao::campo(const QString& coluna, const QString& componenteTabela) const {
    BTabela* alvo = &tabela_;
    for (TVinculoCampos* v : vinculos_) {
        // Without a component name only the page's own table matches; with one, the first binder
        // of that component that holds the column wins.
        const bool estaTabela = componenteTabela.isEmpty() ? &v->tabela() == alvo
                                                           : v->tabela().definicao().componente == componenteTabela;
        if (estaTabela)
            if (QWidget* w = v->campo(coluna)) return w;
    }
    return nullptr;
}

bool TPaginaSecao::gravarPendentes() {
    bool tudo = true;
    // The binder call sits left of && so every binder still writes after one has refused.
    for (TVinculoCampos* v : vinculos_) tudo = v->gravarPendentes() && tudo;
    return tudo;
}

void TPaginaSecao::descartarPendentes() {
    for (TVinculoCampos* v : vinculos_) v->descartarPendentes();
}
