/*
 * Builds page declarations as value trees. The factories in namespace declaracao each create one
 * kind of item with its label, column and default cell width. Each modifier returns a changed
 * copy, so calls chain without touching the original, and containers own their children by value
 * in filhos. camposVinculados walks the tree depth-first and collects pointers to the bound items.
 */
#include "ui/TDeclaracaoPagina.h"

#include <utility>

// Only the six kinds that edit a column count as bound. Groups, panels, free dates, values,
// choices and buttons return false even if coluna were set.
bool TItemPagina::vinculado() const {
    switch (tipo) {
        case Tipo::Texto:
        case Tipo::Lista:
        case Tipo::Marcacao:
        case Tipo::Memo:
        case Tipo::TextoRico:
        case Tipo::Data: return true;
        default: return false;
    }
}

// Copies the item and changes one field. Every modifier below follows this pattern, so one base
// item can be refined in several ways.
TItemPagina TItemPagina::nome(const QString& n) const {
    TItemPagina c = *this;
    c.nomeObjeto = n;
    return c;
}

TItemPagina TItemPagina::tabela(const QString& componente) const {
    TItemPagina c = *this;
    c.tabelaCampo = componente;
    return c;
}

TItemPagina TItemPagina::enviar(const QString& nomeBotao) const {
    TItemPagina c = *this;
    c.botaoEnviar = nomeBotao;
    c.botaoEnviarVisivel = true;
    return c;
}

// Reuses enviar so the button name is set the same way, then only hides it: enviarOculto("X")
// gives botaoEnviar "X" with botaoEnviarVisivel false.
TItemPagina TItemPagina::enviarOculto(const QString& nomeBotao) const {
    TItemPagina c = enviar(nomeBotao);
    c.botaoEnviarVisivel = false;
    return c;
}

TItemPagina TItemPagina::habilita(const QString& coluna) const {
    TItemPagina c = *this;
    c.colunaHabilitada = coluna;
    return c;
}

TItemPagina TItemPagina::oculto() const {
    TItemPagina c = *this;
    c.invisivel = true;
    return c;
}

TItemPagina TItemPagina::largura(int n) const {
    TItemPagina c = *this;
    c.celulas = n;
    return c;
}

TItemPagina TItemPagina::colunas(int n) const {
    TItemPagina c = *this;
    c.celulasPorLinha = n;
    return c;
}

TItemPagina TItemPagina::exclusivos() const {
    TItemPagina c = *this;
    c.grupoExclusivo = true;
    return c;
}

TItemPagina TItemPagina::linhas(int n) const {
    TItemPagina c = *this;
    c.linhasTexto = n;
    return c;
}

namespace {

// Pre-order walk: a bound item is pushed before its children, and every item's children are
// visited, not only a container's, so the order matches the declaration at any depth. The pointers
// point into itens, which must outlive the result.
void juntarCampos(const std::vector<TItemPagina>& itens, std::vector<const TItemPagina*>& campos) {
    for (const TItemPagina& item : itens) {
        if (item.vinculado()) campos.push_back(&item);
        juntarCampos(item.filhos, campos);
    }
}

TItemPagina item(TItemPagina::Tipo tipo, const QString& rotulo, const QString& coluna, int celulas = 1) {
    TItemPagina i;
    i.tipo = tipo;
    i.rotulo = rotulo;
    i.coluna = coluna;
    i.celulas = celulas;
    return i;
}

}  // namespace

std::vector<const TItemPagina*> TDeclaracaoPagina::camposVinculados() const {
    std::vector<const TItemPagina*> campos;
    juntarCampos(itens, campos);
    return campos;
}

namespace declaracao {

QString u(const char* texto) { return QString::fromUtf8(texto); }

QStringList itens(std::initializer_list<const char*> textos) {
    QStringList lista;
    for (const char* t : textos) lista << QString::fromUtf8(t);
    return lista;
}

TItemPagina grupo(const QString& titulo, std::vector<TItemPagina> itens) {
    // Width 0 makes the group take the whole row; the children are moved in, not copied.
    TItemPagina i = item(TItemPagina::Tipo::Grupo, titulo, {}, 0);
    i.filhos = std::move(itens);
    return i;
}

TItemPagina painel(const QString& nome, std::vector<TItemPagina> itens) {
    TItemPagina i = item(TItemPagina::Tipo::Painel, {}, {}, 0);
    i.nomeObjeto = nome;
    i.filhos = std::move(itens);
    return i;
}

TItemPagina texto(const QString& rotulo, const QString& coluna) { return item(TItemPagina::Tipo::Texto, rotulo, coluna); }

TItemPagina lista(const QString& rotulo, const QString& coluna, const QStringList& itens) {
    TItemPagina i = item(TItemPagina::Tipo::Lista, rotulo, coluna);
    i.itensLista = itens;
    return i;
}

TItemPagina marca(const QString& legenda, const QString& coluna) {
    return item(TItemPagina::Tipo::Marcacao, legenda, coluna);
}

// Memo and rich text default to width 0 (the whole row), unlike the one-cell kinds.
TItemPagina memo(const QString& rotulo, const QString& coluna) { return item(TItemPagina::Tipo::Memo, rotulo, coluna, 0); }

TItemPagina rico(const QString& rotulo, const QString& coluna) {
    return item(TItemPagina::Tipo::TextoRico, rotulo, coluna, 0);
}

TItemPagina data(const QString& rotulo, const QString& coluna) { return item(TItemPagina::Tipo::Data, rotulo, coluna); }

// Unbound kinds get no column. Their nome becomes the objectName by which the form attaches its
// logic, and vinculado() leaves them out of camposVinculados.
TItemPagina dataLivre(const QString& rotulo, const QString& nome) {
    return item(TItemPagina::Tipo::DataLivre, rotulo, {}).nome(nome);
}

TItemPagina valor(const QString& rotulo, const QString& nome) {
    return item(TItemPagina::Tipo::Valor, rotulo, {}).nome(nome);
}

TItemPagina escolha(const QString& rotulo, const QString& nome) {
    return item(TItemPagina::Tipo::Escolha, rotulo, {}).nome(nome);
}

TItemPagina botao(const QString& legenda, const QString& nome) {
    return item(TItemPagina::Tipo::Botao, legenda, {}).nome(nome);
}

}  // namespace declaracao
