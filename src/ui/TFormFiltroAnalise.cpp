/*
 * Shows and edits the two analysis filters of a BRepertorizacao in a tabbed dialog. carregar
 * copies the two active flags, each slot's mark and each slot's weight from the repertorization's
 * controller into a checkable list and a two-column tree, and gravar copies them back. executar
 * runs carregar, then the modal dialog, then gravar. The weights exist only as the tree's text:
 * eventFilter changes them, pesos parses them, and accept refuses OK while any of them is not a
 * whole number.
 */
#include "ui/TFormFiltroAnalise.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "analysis/BRepertorizacao.h"
#include "model/BExcecao.h"
#include "model/BRepertorio.h"
#include "model/BSintoma.h"
#include "model/Mensagens.h"
#include "ui/ConversaoQt.h"
#include "ui/TDialogos.h"

namespace {

// Column indexes of the weight tree, shared by the constructor, carregar, pesos and eventFilter.
constexpr int kColunaSintoma = 0;
constexpr int kColunaPeso = 1;

// A stored weight as the whole number the list shows (truncated; NaN as 0, clamped to int).
QString textoPeso(double peso) {
    // The limits are checked before the cast because converting NaN or an out-of-range double to
    // int is undefined; for example, 3.9 shows "3", -2.5 shows "-2" and 1e12 shows 2147483647.
    if (std::isnan(peso)) return QStringLiteral("0");
    if (peso >= static_cast<double>(std::numeric_limits<int>::max()))
        return QString::number(std::numeric_limits<int>::max());
    if (peso <= static_cast<double>(std::numeric_limits<int>::min()))
        return QString::number(std::numeric_limits<int>::min());
    return QString::number(static_cast<int>(peso));
}

// The text of slot i: its symptom (the chosen symptom i until the filters first ran) with its
// chapter, in the repertory's language when the analysis has a repertory.
QString textoSintoma(const BRepertorizacao& repertorizacao, int i) {
    const BSintoma* sintoma = repertorizacao.getControlador().sintoma(i);
    // The bound on i keeps the fallback within the analysis's chosen symptoms; a slot past them
    // with no controller symptom gets empty text.
    if (sintoma == nullptr && i < repertorizacao.numeroSintomas()) sintoma = repertorizacao.sintoma(i);
    if (sintoma == nullptr) return {};
    if (const BRepertorio* repertorio = repertorizacao.getRepertorio())
        return deCp1252(repertorio->textoSintoma(sintoma));
    return deCp1252(sintoma->textoComCapitulo(", "));
}

}  // namespace

TFormFiltroAnalise::TFormFiltroAnalise(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("FormFiltroAnalise"));
    setWindowTitle(QStringLiteral("Filtros"));

    PageControlFiltros = new QTabWidget(this);
    PageControlFiltros->setObjectName(QStringLiteral("PageControlFiltros"));

    auto* abaCombinado = new QWidget;
    abaCombinado->setObjectName(QStringLiteral("TabSheetCombinado"));
    CheckBoxCombinado = new QCheckBox(QStringLiteral("Combinar sintomas"), abaCombinado);
    CheckBoxCombinado->setObjectName(QStringLiteral("CheckBoxCombinado"));
    CheckListBoxCombinado = new QListWidget(abaCombinado);
    CheckListBoxCombinado->setObjectName(QStringLiteral("CheckListBoxCombinado"));
    auto* layoutCombinado = new QVBoxLayout(abaCombinado);
    layoutCombinado->addWidget(CheckBoxCombinado);
    layoutCombinado->addWidget(CheckListBoxCombinado, 1);
    PageControlFiltros->addTab(abaCombinado, QStringLiteral("Filtro combinado"));

    auto* abaPonderada = new QWidget;
    abaPonderada->setObjectName(QStringLiteral("TabSheetPonderado"));
    CheckBoxPonderado = new QCheckBox(QStringLiteral("Utilizar pesos"), abaPonderada);
    CheckBoxPonderado->setObjectName(QStringLiteral("CheckBoxPonderado"));
    ListViewPesos = new QTreeWidget(abaPonderada);
    ListViewPesos->setObjectName(QStringLiteral("ListViewPesos"));
    ListViewPesos->setColumnCount(2);
    ListViewPesos->setHeaderLabels({QStringLiteral("Sintoma"), QStringLiteral("Peso")});
    ListViewPesos->setRootIsDecorated(false);
    ListViewPesos->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // No editing here, so the key filter installed below is the only way a weight changes; pesos
    // still parses the text, since it is read back as a string.
    ListViewPesos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewPesos->header()->setStretchLastSection(false);
    ListViewPesos->header()->setSectionResizeMode(kColunaSintoma, QHeaderView::Stretch);
    ListViewPesos->header()->setSectionResizeMode(kColunaPeso, QHeaderView::ResizeToContents);
    ListViewPesos->installEventFilter(this);
    auto* layoutPonderado = new QVBoxLayout(abaPonderada);
    layoutPonderado->addWidget(CheckBoxPonderado);
    layoutPonderado->addWidget(ListViewPesos, 1);
    PageControlFiltros->addTab(abaPonderada, QStringLiteral("Análise ponderada"));

    auto* botoes = TDialogos::botoesOkCancelar(*this, ButtonOK, ButtonCancelar);
    ButtonOK->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControlFiltros, 1);
    layout->addLayout(botoes);
    resize(480, 360);

    // Each list is shown only while its filter is checked; both start hidden and carregar sets
    // them from the stored flags.
    connect(CheckBoxCombinado, &QCheckBox::toggled, CheckListBoxCombinado, &QWidget::setVisible);
    connect(CheckBoxPonderado, &QCheckBox::toggled, ListViewPesos, &QWidget::setVisible);
    connect(ButtonOK, &QPushButton::clicked, this, &TFormFiltroAnalise::accept);
    CheckListBoxCombinado->setVisible(false);
    ListViewPesos->setVisible(false);
}

void TFormFiltroAnalise::carregar(const BRepertorizacao& repertorizacao) {
    const BControladorFiltrosAnalise& controlador = repertorizacao.getControlador();
    const BFiltroCombinado& combinado = controlador.getFiltroCombinado();
    const BFiltroPonderado& ponderado = controlador.getFiltroPonderado();
    CheckBoxCombinado->setChecked(combinado.estaAtivo());
    CheckBoxPonderado->setChecked(ponderado.estaAtivo());
    // Visibility is set directly as well, because toggled fires only on a change; if a box already
    // matched the stored flag, no signal would fire and the list would keep its old visibility.
    CheckListBoxCombinado->setVisible(combinado.estaAtivo());
    ListViewPesos->setVisible(ponderado.estaAtivo());

    // Both lists are rebuilt from scratch, so a second carregar does not append rows; row i of
    // each list is slot i of the controller.
    CheckListBoxCombinado->clear();
    ListViewPesos->clear();
    for (int i = 0; i < controlador.numeroSintomas(); ++i) {
        const QString texto = textoSintoma(repertorizacao, i);
        auto* item = new QListWidgetItem(texto, CheckListBoxCombinado);
        // Checkable but not editable: the doctor can mark a slot but cannot alter its symptom
        // text.
        item->setFlags((item->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
        item->setCheckState(combinado.marcado(i) ? Qt::Checked : Qt::Unchecked);
        auto* linha = new QTreeWidgetItem(ListViewPesos, {texto, textoPeso(ponderado.peso(i))});
        linha->setFlags(linha->flags() & ~Qt::ItemIsEditable);
    }
}

std::vector<int> TFormFiltroAnalise::pesos() const {
    std::vector<int> valores;
    valores.reserve(static_cast<std::size_t>(ListViewPesos->topLevelItemCount()));
    for (int i = 0; i < ListViewPesos->topLevelItemCount(); ++i) {
        const QString texto = ListViewPesos->topLevelItem(i)->text(kColunaPeso);
        bool ok = false;
        // Base 10 after trimming, so " 3 " gives 3, while "", "2.5" or "x" fail and throw for that
        // row, numbered from 1 in the message (the third row is 3).
        const int valor = texto.trimmed().toInt(&ok, 10);
        if (!ok) throw BExcecaoValorInvalido(mensagem(msg::kPesoInvalido, i + 1, paraCp1252(texto)));
        valores.push_back(valor);
    }
    return valores;
}

bool TFormFiltroAnalise::gravar(BRepertorizacao& repertorizacao) const {
    std::vector<int> valores;
    try {
        valores = pesos();  // every weight checked before anything changes
    } catch (const BExcecao& erro) {
        TDialogos::mostrarMensagem(erro);
        return false;
    }
    BControladorFiltrosAnalise& controlador = repertorizacao.getControlador();
    BFiltroCombinado& combinado = controlador.getFiltroCombinado();
    BFiltroPonderado& ponderado = controlador.getFiltroPonderado();
    // Only slots present in all three (controller, mark list and parsed weights) are written, so
    // no list is indexed past its end if the slot count changed after carregar; for example, 5
    // slots and 4 rows write slots 0 to 3.
    const int n = std::min({controlador.numeroSintomas(), CheckListBoxCombinado->count(),
                                static_cast<int>(valores.size())});
    // The flags are stored even when n is 0.
    combinado.setAtivo(CheckBoxCombinado->isChecked());
    ponderado.setAtivo(CheckBoxPonderado->isChecked());
    for (int i = 0; i < n; ++i) {
        combinado.setMarcado(i, CheckListBoxCombinado->item(i)->checkState() == Qt::Checked);
        ponderado.setPeso(i, valores[static_cast<std::size_t>(i)]);
    }
    return true;
}

bool TFormFiltroAnalise::executar(BRepertorizacao& repertorizacao) {
    carregar(repertorizacao);
    // gravar runs only after OK; Cancel or closing returns false and leaves the repertorization
    // untouched.
    if (TDialogos::executarModal(*this) != QDialog::Accepted) return false;
    return gravar(repertorizacao);
}

void TFormFiltroAnalise::accept() {
    try {
        // The weights are parsed only to check them; the values are discarded, and gravar parses
        // them again.
        pesos();
    } catch (const BExcecao& erro) {
        TDialogos::mostrarMensagem(erro);
        return;
    }
    QDialog::accept();
}

bool TFormFiltroAnalise::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == ListViewPesos && evento->type() == QEvent::KeyPress) {
        const QString tecla = static_cast<QKeyEvent*>(evento)->text();
        // Only a single typed character from 1 to 4 counts. Returning true consumes the key so the
        // tree never receives it; any other key goes on to the normal handling.
        if (tecla.size() == 1 && tecla.front() >= QLatin1Char('1') && tecla.front() <= QLatin1Char('4')) {
            for (QTreeWidgetItem* linha : ListViewPesos->selectedItems()) linha->setText(kColunaPeso, tecla);
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}
