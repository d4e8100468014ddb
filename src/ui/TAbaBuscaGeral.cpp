/*
 * Builds the word-search tab: a query field, three check boxes, a single-shot pause timer, the
 * chapter bar and the symptom list. Text edits and box toggles go through agendarPesquisa, which
 * restarts the timer. The timer's timeout, Enter and the button all reach executarPesquisa. That
 * method checks the query, searches into achados_ with BBuscaSintomas and swaps the found symptoms
 * into resultado_ only on success. preencherLista shows resultado_ minus the symptoms the
 * repertory hides, so chapter changes refill the list without a new search.
 */
#include "ui/TAbaBuscaGeral.h"


#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "analysis/BBuscaSintomas.h"
#include "analysis/BInterfaceSintomas.h"
#include "model/BExcecao.h"
#include "model/BRepertorio.h"
#include "model/Mensagens.h"
#include "model/Texto.h"
#include "settings/BRegistroOpcoes.h"
#include "ui/ConversaoQt.h"
#include "ui/TBarraStatus.h"
#include "ui/TBarraCapitulos.h"
#include "ui/TDialogos.h"
#include "ui/TListaSintomas.h"
#include "ui/TOperacaoStatus.h"

namespace {

// The characters of the text that Windows-1252 lacks, each once, one blank apart.
QString caracteresForaCp1252(const QString& texto) {
    // A character that comes back unchanged from paraCp1252 followed by deCp1252 is representable.
    // Any other character is listed once; toUcs4 keeps a character outside the basic plane whole
    // instead of splitting it into surrogate halves.
    QStringList fora;
    for (const char32_t c : texto.toUcs4()) {
        const QString caractere = QString::fromUcs4(&c, 1);
        if (deCp1252(paraCp1252(caractere)) != caractere && !fora.contains(caractere)) fora.append(caractere);
    }
    return fora.join(QLatin1Char(' '));
}

// The test runs on the converted text after aparar, so a field holding only what aparar trims
// counts as blank: it disables the button and searches nothing.
bool soBrancos(const QString& texto) {
    std::string aparado = paraCp1252(texto);
    aparar(aparado);
    return aparado.empty();
}

}  // namespace

TAbaBuscaGeral::TAbaBuscaGeral(BInterfaceSintomas& interfaceSintomas, TBarraStatus& barra, BRegistroOpcoes& opcoes,
                               QWidget* pai)
    : QWidget(pai), interface_(interfaceSintomas), barra_(barra), opcoes_(opcoes) {
    campoPesquisa = new QLineEdit(this);
    campoPesquisa->setObjectName(QStringLiteral("EditPesquisar"));
    campoPesquisa->setToolTip(QStringLiteral(
        "Palavras separadas por espaços; \"...\" forma um trecho.\n"
        "palavra* procura as palavras que começam assim (náuse* encontra náuseas).\n"
        "-palavra exclui os sintomas que a contêm (dor -cabeça)."));
    botaoPesquisar = new QPushButton(QStringLiteral("&Pesquisar"), this);
    botaoPesquisar->setObjectName(QStringLiteral("ButtonPesquisar"));
    botaoPesquisar->setEnabled(false);
    botaoPesquisar->setAutoDefault(false);
    caixaTodasPalavras = new QCheckBox(QStringLiteral("Todas as palavras"), this);
    caixaTodasPalavras->setObjectName(QStringLiteral("CheckBoxTodasAsPalavras"));
    caixaPalavrasExatas = new QCheckBox(QStringLiteral("Palavras exatas"), this);
    caixaPalavrasExatas->setObjectName(QStringLiteral("CheckBoxPalavrasExatas"));
    caixaPesquisarAoDigitar = new QCheckBox(QStringLiteral("Pesquisar ao digitar"), this);
    caixaPesquisarAoDigitar->setObjectName(QStringLiteral("CheckBoxPesquisarAoDigitar"));
    // Set before the toggled connection below, so this initial state neither writes back to the
    // options nor reserves storage; construir does the reserving.
    caixaPesquisarAoDigitar->setChecked(opcoes_.getPesquisarAoDigitar());
    pausaDigitacao = new QTimer(this);
    // Single shot: each start() restarts the countdown, so only a pause of kPausaDigitacaoMs after
    // the last change fires it.
    pausaDigitacao->setSingleShot(true);
    pausaDigitacao->setInterval(kPausaDigitacaoMs);

    barraCapitulos_ = new TBarraCapitulos(QStringLiteral("PopupMenuBuscaGeral"), this);
    barraCapitulos_->setObjectName(QStringLiteral("ToolBarPesquisa"));
    listaSintomas = new TListaSintomas(false, barra, this);
    listaSintomas->setObjectName(QStringLiteral("ListViewSintomasPesquisa"));

    auto* topo = new QHBoxLayout;
    topo->addWidget(campoPesquisa, 1);
    topo->addWidget(botaoPesquisar);
    topo->addWidget(caixaTodasPalavras);
    topo->addWidget(caixaPalavrasExatas);
    topo->addWidget(caixaPesquisarAoDigitar);
    auto* corpo = new QHBoxLayout;
    corpo->setSpacing(2);
    corpo->addWidget(barraCapitulos_);
    corpo->addWidget(listaSintomas, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(topo);
    layout->addLayout(corpo, 1);

    // The button follows the blank test on every edit, and a pending typed search is scheduled
    // again.
    connect(campoPesquisa, &QLineEdit::textChanged, this, [this](const QString& texto) {
        botaoPesquisar->setEnabled(!soBrancos(texto));
        agendarPesquisa();
    });
    // Enter and the button share this lambda; pesquisar stops the timer, so a pending typed search
    // does not run a second time.
    auto executar = [this] { TDialogos::protegido([this] { pesquisar(); }); };
    connect(campoPesquisa, &QLineEdit::returnPressed, this, executar);
    connect(botaoPesquisar, &QPushButton::clicked, this, executar);
    connect(caixaTodasPalavras, &QCheckBox::toggled, this, [this] { agendarPesquisa(); });
    connect(caixaPalavrasExatas, &QCheckBox::toggled, this, [this] { agendarPesquisa(); });
    // The choice is saved at once. Turning it on reserves storage and schedules the current text;
    // turning it off drops any pending search.
    connect(caixaPesquisarAoDigitar, &QCheckBox::toggled, this, [this](bool ligada) {
        opcoes_.setPesquisarAoDigitar(ligada);
        if (ligada) {
            prepararAoDigitar();
            agendarPesquisa();
        } else {
            pausaDigitacao->stop();
        }
    });
    connect(pausaDigitacao, &QTimer::timeout, this,
            [this] { TDialogos::protegido([this] { executarPesquisa(true); }); });
    // A chapter change refills the list from resultado_ without searching again.
    connect(barraCapitulos_, &TBarraCapitulos::marcacaoMudou, this, [this] { preencherLista(); });
    connect(listaSintomas, &TListaSintomas::mostrarSintomaPedido, this, &TAbaBuscaGeral::mostrarSintomaPedido);
}

// resultado_ is cleared but achados_ is not, since each search refills achados_ anyway. The
// chapter bar gets the repertory's filter before its chapters. prepararAoDigitar comes last, so it
// sizes storage for the new repertory.
void TAbaBuscaGeral::construir() {
    resultado_.clear();
    limparLista();
    BRepertorio& repertorio = interface_.repertorioAtivo();
    barraCapitulos_->definirFiltro(&repertorio.getFiltroSintomas());
    barraCapitulos_->construir(repertorio.getTiposSintomas());
    prepararAoDigitar();
}

void TAbaBuscaGeral::prepararAoDigitar() {
    // Without an active repertory there is no symptom count to size by.
    if (!caixaPesquisarAoDigitar->isChecked() || !interface_.temRepertorioAtivo()) return;
    // Room for a result of every symptom (what one letter finds), made now rather than at a key.
    const auto linhas = static_cast<std::size_t>(interface_.repertorioAtivo().getSintomas().numeroItens());
    // For each vector whose capacity is below the symptom count, a vector of linhas elements is
    // built, the old contents are assigned into it, and the two are swapped. The assign shrinks
    // the size but not the capacity, so with 5000 symptoms and an empty vector the result is size
    // 0 with capacity at least 5000.
    for (std::vector<const BSintoma*>* v : {&achados_, &resultado_}) {
        if (v->capacity() >= linhas) continue;
        std::vector<const BSintoma*> novo(linhas);
        novo.assign(v->begin(), v->end());
        v->swap(novo);
    }
    // The list model is also given room for the same number of rows.
    listaSintomas->modelo().reservar(linhas);
}

void TAbaBuscaGeral::textosMudaram() {
    barraCapitulos_->atualizarDicas();
    listaSintomas->modelo().textosMudaram();
}

void TAbaBuscaGeral::focarPesquisa() {
    campoPesquisa->setFocus(Qt::ShortcutFocusReason);
    campoPesquisa->selectAll();
}

void TAbaBuscaGeral::mostrarEtapa(std::string_view texto) {
    barra_.setTextoPainel(1, textoUi(texto));
    barra_.repaint();
}

// Nothing is scheduled while the box is off or the field is blank.
void TAbaBuscaGeral::agendarPesquisa() {
    if (caixaPesquisarAoDigitar->isChecked() && !soBrancos(campoPesquisa->text())) pausaDigitacao->start();
}

void TAbaBuscaGeral::pesquisar() {
    pausaDigitacao->stop();
    executarPesquisa(false);
}

// The character check comes first, so a query with characters outside Windows-1252 never reaches
// the conversion. Its message replaces "%s" with those characters.
void TAbaBuscaGeral::executarPesquisa(bool aoDigitar) {
    const QString texto = campoPesquisa->text();
    if (const QString fora = caracteresForaCp1252(texto); !fora.isEmpty()) {
        const QString mensagem = textoUi(msg::kPesquisaCaractereInvalido).replace(QStringLiteral("%s"), fora);
        if (aoDigitar) barra_.setTextoPainel(1, mensagem);
        else TDialogos::mostrarMensagem(mensagem);
        return;
    }
    // A blank query returns silently, and the last result stays shown.
    if (soBrancos(texto)) return;
    const std::string consulta = paraCp1252(texto);
    const bool todas = caixaTodasPalavras->isChecked();
    const bool exatas = caixaPalavrasExatas->isChecked();
    BRepertorio& repertorio = interface_.repertorioAtivo();
    bool concluida = false;
    std::string recusa;  // while typing: the message of a query the search refused
    // Everything is captured by reference, because the body runs inside the call, before it
    // returns.
    TOperacaoStatus::executar(TOperacaoStatus::Operacao::BuscaPalavras, barra_, [&] {
        mostrarEtapa(msg::kLimpandoPesquisa);
        // The list is emptied before searching. On failure, both catch paths refill it from
        // resultado_, which still holds the previous result because the swap comes only after
        // success.
        limparLista();
        mostrarEtapa(msg::kPesquisandoPalavras);
        try {
            BBuscaSintomas busca(&repertorio);
            busca.setOperadores(true);
            busca.buscar(achados_, consulta, todas, exatas);
        } catch (const BExcecao& e) {
            // A query the search refuses leaves the last result as it was.
            preencherLista();
            // From the button or Enter the refusal is rethrown for the status protocol to report.
            // While typing, its message is kept for the status bar, and concluida stays false.
            if (!aoDigitar) throw;
            recusa = e.getMensagem();
            return;
        } catch (...) {
            preencherLista();
            throw;
        }
        // The previous result moves into achados_ and is overwritten by the next search; both
        // vectors keep the capacity made by prepararAoDigitar.
        resultado_.swap(achados_);
        mostrarEtapa(msg::kPreenchendoLista);
        preencherLista();
        concluida = true;
    });
    if (!concluida) {
        // Only a refusal while typing writes here; any other failure is left to the status
        // protocol.
        if (!recusa.empty()) barra_.setTextoPainel(1, deCp1252(recusa));
        return;
    }
    barra_.setTextoPainel(0, QString());
    // The count is resultado_.size(), so it includes the symptoms the list hides.
    barra_.setTextoPainel(1, textoUi(msg::kItensEncontrados) + QString::number(resultado_.size()));
    emit pesquisaConcluida(texto);
}

void TAbaBuscaGeral::limparLista() { listaSintomas->modelo().limpar(); }

void TAbaBuscaGeral::preencherLista() {
    const BRepertorio& repertorio = interface_.repertorioAtivo();
    // A row is kept when the repertory does not hide its symptom; the lambda captures repertorio
    // by reference and is used only during this call.
    listaSintomas->modelo().definirSintomas(repertorio, resultado_, [&repertorio](const TModeloSintomas::Linha& l) {
        return !repertorio.ocultaSintoma(*l.sintoma);
    });
}
