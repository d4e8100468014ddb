/*
 * Builds and lays out the chapter buttons and keeps an optional filter in step with them.
 * construir makes one button per chapter and takes each pressed state from the filter. dispor
 * places the buttons in columns from the top on every resize and show. It fixes the bar's width
 * from largura only once the bar is visible and at least two buttons high. A click and each of the
 * three popup actions set the buttons first, then the filter, then emit marcacaoMudou, each inside
 * TDialogos::protegido.
 */
#include "ui/TBarraCapitulos.h"

#include <algorithm>

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QToolButton>

#include "model/BFiltroSintomas.h"
#include "model/BTipoSintoma.h"
#include "model/Texto.h"
#include "ui/ConversaoQt.h"
#include "ui/IndiceImagemCapitulo.h"
#include "ui/TDialogos.h"
#include "ui/TImagens.h"

TBarraCapitulos::TBarraCapitulos(const QString& nomeMenu, QWidget* pai) : QWidget(pai) {
    menu_ = new QMenu(this);
    menu_->setObjectName(nomeMenu);
    marcarTodos_ = menu_->addAction(QStringLiteral("Marcar &Todos"));
    marcarTodos_->setObjectName(QStringLiteral("MarcarTodos"));
    desmarcarTodos_ = menu_->addAction(QStringLiteral("&Desmarcar Todos"));
    desmarcarTodos_->setObjectName(QStringLiteral("DesmarcarTodos"));
    inverterMarcacao_ = menu_->addAction(QStringLiteral("&Inverter Marcação"));
    inverterMarcacao_->setObjectName(QStringLiteral("InverterMarcacao"));
    connect(marcarTodos_, &QAction::triggered, this, [this] { marcarTodos(true); });
    connect(desmarcarTodos_, &QAction::triggered, this, [this] { marcarTodos(false); });
    connect(inverterMarcacao_, &QAction::triggered, this, [this] { inverterMarcacao(); });
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // Two buttons high is the least the bar asks for, and it matches the height below which dispor
    // fixes no width.
    setMinimumHeight(2 * kLadoBotao);
    // One column until the bar has its height from the layout.
    setFixedWidth(kLadoBotao + 2);
}

// The old buttons are deleted by hand, not left to the parent, so the widget tree never keeps
// buttons the vectors no longer list. capitulos_ stays index-aligned with botoes_.
void TBarraCapitulos::construir(const BListaComID<BTipoSintoma>& capitulos) {
    for (QToolButton* botao : botoes_) delete botao;
    botoes_.clear();
    capitulos_.clear();
    for (int i = 0; i < capitulos.numeroItens(); ++i) {
        const BTipoSintoma* capitulo = capitulos.item(i);
        auto* botao = new QToolButton(this);
        botao->setObjectName(QStringLiteral("BotaoCapitulo%1").arg(capitulo->getId()));
        botao->setProperty("tag", capitulo->getId());
        botao->setCheckable(true);
        botao->setAutoRaise(true);
        botao->setFixedSize(kLadoBotao, kLadoBotao);
        botao->setIconSize(QSize(16, 16));
        botao->setIcon(TImagens::iconeCapitulo(IndiceImagemCapitulo(*capitulo)));
        // Without a filter every button starts up.
        botao->setChecked(filtro_ != nullptr && filtro_->mostra(*capitulo));
        const int indice = i;
        // The index is captured by value, so each button reports its own position: the third
        // button calls botaoClicado(2).
        connect(botao, &QToolButton::clicked, this, [this, indice] { botaoClicado(indice); });
        botoes_.push_back(botao);
        capitulos_.push_back(capitulo);
        // Qt does not show a child added to a widget that is already visible, so show() is needed
        // when construir runs again on a bar on screen.
        botao->show();
    }
    atualizarDicas();
    // Positions and width are worked out again at once; updateGeometry makes the layout read the
    // new sizeHint.
    dispor();
    updateGeometry();
}

void TBarraCapitulos::atualizarDicas() {
    for (std::size_t i = 0; i < botoes_.size(); ++i)
        botoes_[i]->setToolTip(deCp1252(nomeExibicao(capitulos_[i]->getTexto())));
}

bool TBarraCapitulos::pressionado(int i) const { return botao(i)->isChecked(); }

// Rows per column are the height in button sides minus one, at least one. Columns are the
// rounded-up count of buttons over rows. Example: 10 buttons, height 100, side 23: 100 / 23 = 4,
// minus 1 gives 3 rows; (10 - 1) / 3 + 1 = 4 columns, so 23 * 4 + 2 = 94 pixels. A count or side
// of zero or less gives the 2-pixel frame alone.
int TBarraCapitulos::largura(int numeroBotoes, int altura, int ladoBotao) {
    if (numeroBotoes <= 0 || ladoBotao <= 0) return 2;
    const int linhas = std::max(1, altura / ladoBotao - 1);
    return ladoBotao * ((numeroBotoes - 1) / linhas + 1) + 2;
}

QSize TBarraCapitulos::sizeHint() const {
    return {largura(numeroBotoes(), height(), kLadoBotao), std::max(height(), 2 * kLadoBotao)};
}

QSize TBarraCapitulos::minimumSizeHint() const { return {kLadoBotao + 2, 2 * kLadoBotao}; }

void TBarraCapitulos::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    dispor();
}

void TBarraCapitulos::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    dispor();
}

void TBarraCapitulos::dispor() {
    // Same row count as largura, so placement and width agree: button n goes to column n / linhas
    // and row n % linhas, inside a one-pixel margin.
    const int linhas = std::max(1, height() / kLadoBotao - 1);
    for (std::size_t i = 0; i < botoes_.size(); ++i) {
        const int n = static_cast<int>(i);
        botoes_[i]->move(1 + (n / linhas) * kLadoBotao, 1 + (n % linhas) * kLadoBotao);
    }
    // Before the layout gives the bar its height, the rule would ask for one column per button; so
    // would the passing heights of a bar laid out while hidden (a tab not in front), and the width
    // it fixed then would widen the whole window. The rule applies to a bar on screen.
    if (!isVisible() || height() < 2 * kLadoBotao) return;
    const int larguraNova = largura(numeroBotoes(), height(), kLadoBotao);
    // The width is set only when it differs, so the resize that setFixedWidth causes finds nothing
    // to change.
    if (width() != larguraNova) setFixedWidth(larguraNova);
}

void TBarraCapitulos::contextMenuEvent(QContextMenuEvent* evento) {
    // Each item enabled only when it would change a button.
    int pressionados = 0;
    for (int i = 0; i < numeroBotoes(); ++i) pressionados += pressionado(i) ? 1 : 0;
    marcarTodos_->setEnabled(pressionados < numeroBotoes());
    desmarcarTodos_->setEnabled(pressionados > 0);
    inverterMarcacao_->setEnabled(numeroBotoes() > 0);
    menu_->popup(evento->globalPos());
}

void TBarraCapitulos::botaoClicado(int i) {
    TDialogos::protegido([this, i] {
        // The click has already toggled the button, so its checked state is the doctor's new
        // choice for that chapter.
        if (filtro_ != nullptr) filtro_->marcar(*capitulo(i), pressionado(i));
        emit marcacaoMudou();
    });
}

void TBarraCapitulos::marcarTodos(bool pressionar) {
    TDialogos::protegido([this, pressionar] {
        // setChecked does not emit clicked, so botaoClicado does not run per button; the filter is
        // set once through marcarTodos instead.
        for (QToolButton* botao : botoes_) botao->setChecked(pressionar);
        if (filtro_ != nullptr) filtro_->marcarTodos(pressionar);
        emit marcacaoMudou();
    });
}

void TBarraCapitulos::inverterMarcacao() {
    TDialogos::protegido([this] {
        for (int i = 0; i < numeroBotoes(); ++i) {
            // Each button is flipped before pressionado reads it, so the filter gets the new
            // state.
            botao(i)->setChecked(!pressionado(i));
            if (filtro_ != nullptr) filtro_->marcar(*capitulo(i), pressionado(i));
        }
        emit marcacaoMudou();
    });
}
