/*
 * Builds one of two tabs by Tipo: only the synonyms tab gets a chapter combo above the expression
 * list, whose BListBox wrapper adds keyboard search, and a TListaSintomas on the right, in a
 * splitter sharing width 1:2. construir fills chapters, then expressions; a selection, by click or
 * by a key search, runs expressaoEscolhida, which fills the symptoms and records idMostrado_. Each
 * refill blocks the widget's signals so rebuilding fires nothing, and preencherExpressoes clears
 * the symptoms and idMostrado_, so selecting an expression again afterwards shows its symptoms
 * anew.
 */
#include "ui/TAbaExpressoes.h"

#include <list>

#include <QComboBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QSplitter>
#include <QVBoxLayout>

#include "analysis/BInterfaceSintomas.h"
#include "model/BExpressao.h"
#include "model/BRepertorio.h"
#include "model/Texto.h"
#include "ui/BListBox.h"
#include "ui/ConversaoQt.h"
#include "ui/TDialogos.h"
#include "ui/TListaSintomas.h"

TAbaExpressoes::TAbaExpressoes(Tipo tipo, BInterfaceSintomas& interfaceSintomas, TBarraStatus& barra, QWidget* pai)
    : QWidget(pai), tipo_(tipo), interface_(interfaceSintomas) {
    const bool sinonimos = tipo_ == Tipo::Sinonimos;
    auto* esquerda = new QWidget(this);
    auto* layoutEsquerda = new QVBoxLayout(esquerda);
    layoutEsquerda->setContentsMargins(0, 0, 0, 0);
    layoutEsquerda->setSpacing(2);
    if (sinonimos) {
        escolhaCapitulo = new QComboBox(esquerda);
        escolhaCapitulo->setObjectName(QStringLiteral("ComboBoxTiposSintomasSinonimo"));
        escolhaCapitulo->setEditable(false);
        layoutEsquerda->addWidget(escolhaCapitulo);
    }
    expressoes = new QListWidget(esquerda);
    expressoes->setObjectName(sinonimos ? QStringLiteral("ListBoxSinonimos") : QStringLiteral("ListBoxEntidadesClinicas"));
    expressoes->setSelectionMode(QAbstractItemView::SingleSelection);
    expressoes->setUniformItemSizes(true);
    layoutEsquerda->addWidget(expressoes, 1);
    caixa_ = std::make_unique<BListBox>(expressoes);
    caixa_->ligarTeclado();

    listaSintomas = new TListaSintomas(false, barra, this);
    listaSintomas->setObjectName(sinonimos ? QStringLiteral("ListViewSintomasExpressao")
                                           : QStringLiteral("ListViewSintomasEntidadesClinicas"));

    auto* divisor = new QSplitter(Qt::Horizontal, this);
    divisor->addWidget(esquerda);
    divisor->addWidget(listaSintomas);
    divisor->setStretchFactor(0, 1);
    divisor->setStretchFactor(1, 2);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(divisor);

    // Only the synonyms tab has a combo; changing the chapter lists its expressions with none
    // selected.
    if (escolhaCapitulo != nullptr)
        connect(escolhaCapitulo, &QComboBox::currentIndexChanged, this,
                [this] { TDialogos::protegido([this] { preencherExpressoes(0); }); });
    auto escolher = [this] { TDialogos::protegido([this] { expressaoEscolhida(); }); };
    connect(expressoes, &QListWidget::itemSelectionChanged, this, escolher);
    // A key search that changes the selection runs the same handler as a click.
    connect(caixa_.get(), &BListBox::buscouPorTecla, this, escolher);
    connect(listaSintomas, &TListaSintomas::mostrarSintomaPedido, this, &TAbaExpressoes::mostrarSintomaPedido);
}

TAbaExpressoes::~TAbaExpressoes() = default;

std::string TAbaExpressoes::textoExibicao(const BExpressao& expressao, bool portugues) {
    std::string texto = expressao.texto(portugues);
    capitalizar(texto);
    return texto;
}

const BTipoSintoma* TAbaExpressoes::capituloEscolhido() const {
    // No combo, or an empty one (index -1), gives null; so does a stored ID the repertory no
    // longer has, checked with contemId before itemPorId.
    if (escolhaCapitulo == nullptr || escolhaCapitulo->currentIndex() < 0) return nullptr;
    const auto& capitulos = interface_.repertorioAtivo().getTiposSintomas();
    const int id = escolhaCapitulo->currentData().toInt();
    return capitulos.contemId(id) ? capitulos.itemPorId(id) : nullptr;
}

void TAbaExpressoes::construir() {
    preencherCapitulos(QVariant());
    preencherExpressoes(0);
}

void TAbaExpressoes::preencherCapitulos(const QVariant& capituloEscolher) {
    if (escolhaCapitulo == nullptr) return;
    // Blocking keeps clear and addItem from running preencherExpressoes on every index change; the
    // callers fill the expressions themselves afterwards.
    const QSignalBlocker bloqueio(escolhaCapitulo);
    escolhaCapitulo->clear();
    const auto& capitulos = interface_.repertorioAtivo().getTiposSintomas();
    for (int i = 0; i < capitulos.numeroItens(); ++i) {
        const BTipoSintoma* capitulo = capitulos.item(i);
        escolhaCapitulo->addItem(deCp1252(nomeExibicao(capitulo->getTexto())), capitulo->getId());
    }
    // An invalid value skips the search; an ID not found gives -1, which falls back to the first
    // chapter.
    const int indice = capituloEscolher.isValid() ? escolhaCapitulo->findData(capituloEscolher) : -1;
    if (escolhaCapitulo->count() > 0) escolhaCapitulo->setCurrentIndex(indice >= 0 ? indice : 0);
}

void TAbaExpressoes::textosMudaram() {
    // Read before refilling, since refilling clears the list.
    const int idSelecionado = caixa_->idSelecionado();
    preencherCapitulos(escolhaCapitulo != nullptr ? escolhaCapitulo->currentData() : QVariant());
    preencherExpressoes(idSelecionado);
}

void TAbaExpressoes::expressoesMudaram() { preencherExpressoes(caixa_->idSelecionado()); }

void TAbaExpressoes::limparSintomas() {
    listaSintomas->modelo().limpar();
    idMostrado_ = 0;
}

void TAbaExpressoes::preencherExpressoes(int idSelecionar) {
    {
        const QSignalBlocker bloqueio(expressoes);
        caixa_->limpar();
        limparSintomas();
        const BRepertorio& repertorio = interface_.repertorioAtivo();
        std::list<const BExpressao*> lista;
        if (tipo_ == Tipo::Sinonimos) {
            const BTipoSintoma* capitulo = capituloEscolhido();
            // No chapter leaves the list empty and the symptoms cleared.
            if (capitulo == nullptr) return;
            repertorio.sinonimosTipo(lista, *capitulo);
        } else {
            repertorio.entidadesClinicas(lista);
        }
        const bool portugues = repertorio.getIdiomaPortugues();
        for (const BExpressao* expressao : lista) caixa_->adicionar(textoExibicao(*expressao, portugues), expressao->getId());
    }
    // ID 0 selects nothing, so no symptoms are shown.
    if (idSelecionar == 0) return;
    for (int linha = 0; linha < expressoes->count(); ++linha) {
        // Rows are searched by their stored ID, not by text, so a new language does not lose the
        // selection.
        if (caixa_->id(linha) == idSelecionar) {
            expressoes->setCurrentRow(linha);
            expressoes->scrollToItem(expressoes->item(linha));
            return;
        }
    }
}

void TAbaExpressoes::expressaoEscolhida() {
    // A click, or a typed key that found nothing, with no expression selected: the symptoms
    // shown stay (there is no expression 0 to ask for).
    const int id = caixa_->idSelecionado();
    if (id == 0 || id == idMostrado_) return;
    const BRepertorio& repertorio = interface_.repertorioAtivo();
    const BExpressao* expressao = repertorio.expressao(id);
    std::list<const BSintoma*> lista;
    if (tipo_ == Tipo::Sinonimos) {
        const BTipoSintoma* capitulo = capituloEscolhido();
        if (capitulo == nullptr) return;
        // Synonyms list only the symptoms of the chosen chapter; entities list all of theirs.
        repertorio.sintomasExpressaoTipo(lista, *expressao, *capitulo);
    } else {
        repertorio.sintomasDaExpressao(lista, *expressao);
    }
    std::vector<TModeloSintomas::Linha> linhas;
    linhas.reserve(lista.size());
    for (const BSintoma* sintoma : lista) linhas.push_back({sintoma, 0});
    listaSintomas->modelo().definirLinhas(repertorio, std::move(linhas));
    // Recorded after filling, so a repeated signal for the same expression is skipped.
    idMostrado_ = id;
}
