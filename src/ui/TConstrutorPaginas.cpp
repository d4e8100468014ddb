/*
 * Turns a page declaration into widgets on a TPaginaSecao. construir looks up the page's table,
 * then a Montagem walks the declared items depth first. criar makes, names and binds each widget
 * to its column through the page's binder, and montar places it in a grid. Groups and panels call
 * montar again for their children, with their own cells per row. Check boxes that enable a field
 * are only recorded during the walk; ligarHabilitacoes connects them after the whole page exists.
 */
#include "ui/TConstrutorPaginas.h"

#include <memory>

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "model/Mensagens.h"
#include "records/BExcecaoBanco.h"
#include "records/BTabela.h"
#include "records/TDataModuleClientes.h"
#include "ui/ConversaoQt.h"
#include "ui/TDeclaracaoPagina.h"
#include "ui/TPaginaSecao.h"
#include "ui/TVinculoCampos.h"

namespace {

using Tipo = TItemPagina::Tipo;

// Qt input mask: two, two and four required digits between slashes, blanks shown as underscores.
const QString kMascaraData = QStringLiteral("00/00/0000;_");

// Keeps letters and digits only, so a caption or column can go into an objectName: "Data nasc."
// gives "Datanasc".
QString letrasEDigitos(const QString& texto) {
    QString s;
    for (QChar c : texto)
        if (c.isLetterOrNumber()) s += c;
    return s;
}

QString prefixo(Tipo tipo) {
    switch (tipo) {
        case Tipo::Texto: return QStringLiteral("DBEdit");
        case Tipo::Lista: return QStringLiteral("DBComboBox");
        case Tipo::Marcacao: return QStringLiteral("DBCheckBox");
        case Tipo::Memo: return QStringLiteral("DBMemo");
        case Tipo::TextoRico: return QStringLiteral("DBRichEdit");
        case Tipo::Data: return QStringLiteral("DBEditData");
        case Tipo::Grupo: return QStringLiteral("GroupBox");
        default: return QStringLiteral("Controle");
    }
}

// A declared objectName wins. Otherwise the name is the type prefix plus the cleaned column, or
// the cleaned caption for a group: a Texto item on column "nome" becomes "DBEditnome". Two items
// with the same type and column get the same name.
QString nomeDe(const TItemPagina& item) {
    if (!item.nomeObjeto.isEmpty()) return item.nomeObjeto;
    return prefixo(item.tipo) + letrasEDigitos(item.tipo == Tipo::Grupo ? item.rotulo : item.coluna);
}

// The height of a text box showing `linhas` lines.
int alturaTexto(const QAbstractScrollArea& caixa, int linhas) {
    // Example: line spacing 16, 3 lines, frame 1 gives 16 * 3 + 2 + 8 = 58 pixels.
    return caixa.fontMetrics().lineSpacing() * linhas + 2 * caixa.frameWidth() + 8;
}

TVinculoCampos::Tipo tipoVinculo(Tipo tipo) {
    switch (tipo) {
        case Tipo::Texto: return TVinculoCampos::Tipo::Texto;
        case Tipo::Lista: return TVinculoCampos::Tipo::Lista;
        case Tipo::Marcacao: return TVinculoCampos::Tipo::Marcacao;
        case Tipo::Memo: return TVinculoCampos::Tipo::Memo;
        case Tipo::TextoRico: return TVinculoCampos::Tipo::TextoRico;
        case Tipo::Data: return TVinculoCampos::Tipo::Data;
        // Escolha, DataLivre, Valor and the other types without a binder type of their own map to
        // Automatico.
        default: return TVinculoCampos::Tipo::Automatico;
    }
}

// One building of one page.
class Montagem {
public:
    Montagem(TDataModuleClientes& dados, TPaginaSecao& pagina) : dados_(dados), pagina_(pagina) {}

    // Each cell spans two grid columns, label then field. An item takes celulas cells, or the
    // whole row when celulas is 0 or less, capped at the row's width. An item that would overflow
    // a partly filled row starts a new row. Example: width 2 with items of 1, 2 and 1 cells: the
    // first goes to row 0, grid column 0. The second does not fit beside it and fills row 1, grid
    // columns 0 to 3. The third starts row 2.
    void montar(const std::vector<TItemPagina>& itens, int celulasPorLinha, QWidget* container) {
        auto* grade = new QGridLayout(container);
        grade->setContentsMargins(container == pagina_.conteudo() ? 6 : 8, 6, 6, 6);
        grade->setHorizontalSpacing(6);
        grade->setVerticalSpacing(4);
        int linha = 0;
        int celula = 0;
        const int largura = std::max(1, celulasPorLinha);
        QList<QCheckBox*> marcas;
        for (const TItemPagina& item : itens) {
            QWidget* w = criar(item, container);
            // Check boxes are gathered before the invisible test, so an exclusive group also
            // clears its hidden boxes.
            if (auto* m = qobject_cast<QCheckBox*>(w)) marcas << m;
            // An invisible item is still created, named and bound; it only gets no grid cell.
            if (item.invisivel) {
                w->hide();
                continue;
            }
            const int celulas = item.celulas <= 0 ? largura : std::min(item.celulas, largura);
            if (celula > 0 && celula + celulas > largura) {
                ++linha;
                celula = 0;
            }
            QLayoutItem* conteudo = comBotaoEnviar(item, w);
            const int coluna = 2 * celula;
            const int span = 2 * celulas;
            // Containers, buttons and check boxes carry their own caption and take the whole span
            // with no separate label; a button is aligned left instead of stretched.
            if (item.ehContainer() || item.tipo == Tipo::Botao || item.tipo == Tipo::Marcacao) {
                adicionar(grade, conteudo, linha, coluna, span, item.tipo == Tipo::Botao);
            } else if (item.tipo == Tipo::Memo || item.tipo == Tipo::TextoRico) {
                // Memo and rich text put the label on a row of its own above the field; linha
                // advances, so the field and the items after it go one row lower.
                if (!item.rotulo.isEmpty()) grade->addWidget(rotulo(item, w, container), linha++, coluna, 1, span);
                adicionar(grade, conteudo, linha, coluna, span, false);
            } else if (item.rotulo.isEmpty()) {
                adicionar(grade, conteudo, linha, coluna, span, false);
            } else {
                // Otherwise the label takes the cell's first grid column and the field the
                // remaining span - 1.
                grade->addWidget(rotulo(item, w, container), linha, coluna);
                adicionar(grade, conteudo, linha, coluna + 1, span - 1, false);
            }
            celula += celulas;
            if (celula >= largura) {
                ++linha;
                celula = 0;
            }
        }
        // Only the field columns (odd indices) stretch, so labels keep their natural width.
        for (int c = 0; c < largura; ++c) grade->setColumnStretch(2 * c + 1, 1);
        // An empty stretching row below the last item keeps the page's fields at the top.
        if (container == pagina_.conteudo()) grade->setRowStretch(linha + 1, 1);
        if (exclusivo_.contains(container)) tornarExclusivas(marcas);
    }

    // After the whole page exists: check boxes that enable a field.
    void ligarHabilitacoes() {
        // Each check box reaches the binder that bound it, and through it the widget bound to the
        // column it enables; a column not bound there is skipped.
        for (const auto& [marca, coluna] : habilitacoes_) {
            TVinculoCampos* v = pagina_.vinculoDe(marca);
            QWidget* alvo = v ? v->campo(coluna) : nullptr;
            if (alvo == nullptr) continue;
            QPointer<QCheckBox> m = marca;
            QPointer<QWidget> a = alvo;
            // The QPointer guards let the lambda outlive either widget. The field is enabled only
            // while the box is checked and the table has a current row. The lambda runs on every
            // toggle, each time the binder fills its fields, and once now for the starting state.
            auto aplicar = [m, a, v] {
                if (m && a) a->setEnabled(m->isChecked() && v->tabela().temRegistro());
            };
            QObject::connect(marca, &QCheckBox::toggled, alvo, aplicar);
            QObject::connect(v, &TVinculoCampos::preenchido, alvo, aplicar);
            aplicar();
        }
    }

private:
    static void adicionar(QGridLayout* grade, QLayoutItem* item, int linha, int coluna, int span, bool esquerda) {
        // A bare widget is taken out of its QWidgetItem, and the wrapper deleted, so the grid can
        // align it; the row layout from comBotaoEnviar is added as it is.
        if (auto* w = item->widget()) {
            delete item;
            grade->addWidget(w, linha, coluna, 1, span, esquerda ? Qt::AlignLeft : Qt::Alignment());
        } else {
            grade->addLayout(item->layout(), linha, coluna, 1, span);
        }
    }

    QLabel* rotulo(const TItemPagina& item, QWidget* w, QWidget* container) {
        auto* r = new QLabel(item.rotulo, container);
        r->setObjectName(QStringLiteral("Label") + w->objectName());
        // The buddy gives the label's mnemonic to the field.
        r->setBuddy(w);
        return r;
    }

    QLayoutItem* comBotaoEnviar(const TItemPagina& item, QWidget* w) {
        // Without a send button the field is wrapped alone. With one, the field and an arrow
        // button share a row, and the field takes the stretch.
        if (item.botaoEnviar.isEmpty()) return new QWidgetItem(w);
        auto* botao = new QToolButton(w->parentWidget());
        botao->setObjectName(item.botaoEnviar);
        botao->setToolTip(QString::fromUtf8(TConstrutorPaginas::dicaEnviar()));
        botao->setIcon(botao->style()->standardIcon(QStyle::SP_ArrowForward));
        botao->setFocusPolicy(Qt::NoFocus);  // the field keeps its focus and its selection
        botao->setAutoRaise(true);
        botao->setVisible(item.botaoEnviarVisivel);
        QPointer<QWidget> campo = w;
        TPaginaSecao* pagina = &pagina_;
        // The click reports the field only while it still exists; the page decides what sending
        // means.
        QObject::connect(botao, &QToolButton::clicked, &pagina_, [pagina, campo] {
            if (campo) emit pagina->envioSintomaPedido(campo);
        });
        auto* linha = new QHBoxLayout;
        linha->setSpacing(2);
        linha->addWidget(w, 1);
        linha->addWidget(botao, 0, Qt::AlignTop);
        return linha;
    }

    BTabela& tabelaDe(const TItemPagina& item) {
        // Items without tabelaCampo use the page's own table; a named table must exist in the data
        // module, or the build throws.
        if (item.tabelaCampo.isEmpty()) return pagina_.tabela();
        BTabela* t = dados_.tabela(item.tabelaCampo);
        if (t == nullptr)
            throw BExcecaoBanco(mensagem(msg::kItemNaoEncontrado, msg::kTabela, paraCp1252(item.tabelaCampo)));
        return *t;
    }

    void menuDeContexto(QWidget* w, QWidget* origem) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        TPaginaSecao* pagina = &pagina_;
        QPointer<QWidget> campo = w;
        // origem is the widget whose coordinates p is in: the viewport for the scrolling text
        // boxes, so mapToGlobal gives the true screen point.
        QObject::connect(w, &QWidget::customContextMenuRequested, &pagina_, [pagina, campo, origem](const QPoint& p) {
            if (campo) emit pagina->menuContextoPedido(campo, origem->mapToGlobal(p));
        });
    }

    QWidget* criar(const TItemPagina& item, QWidget* container) {
        QWidget* w = nullptr;
        switch (item.tipo) {
            case Tipo::Grupo: {
                auto* g = new QGroupBox(item.rotulo, container);
                if (item.grupoExclusivo) exclusivo_ << g;
                // A container's children are built and laid out before the container itself is
                // named, bound and placed by its caller.
                montar(item.filhos, item.celulasPorLinha, g);
                w = g;
                break;
            }
            case Tipo::Painel: {
                w = new QWidget(container);
                if (item.grupoExclusivo) exclusivo_ << w;
                montar(item.filhos, item.celulasPorLinha, w);
                break;
            }
            case Tipo::Texto:
            case Tipo::Data:
            case Tipo::DataLivre: {
                auto* e = new QLineEdit(container);
                // Only DataLivre gets the mask; Data is a plain line edit bound as a date.
                if (item.tipo == Tipo::DataLivre) e->setInputMask(kMascaraData);
                if (item.tipo == Tipo::Texto) menuDeContexto(e, e);
                w = e;
                break;
            }
            case Tipo::Lista:
            case Tipo::Escolha: {
                auto* c = new QComboBox(container);
                // Lista can be typed into, Escolha only picked from; NoInsert keeps typed text out
                // of the item list.
                c->setEditable(item.tipo == Tipo::Lista);
                c->setInsertPolicy(QComboBox::NoInsert);
                c->addItems(item.itensLista);
                // As wide as its cell allows, but never wider than the page because of a long item.
                c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
                c->setMinimumContentsLength(8);
                w = c;
                break;
            }
            case Tipo::Marcacao: {
                auto* m = new QCheckBox(item.rotulo, container);
                // The target field may belong to a later item, so the pair is only recorded here.
                if (!item.colunaHabilitada.isEmpty()) habilitacoes_.push_back({m, item.colunaHabilitada});
                w = m;
                break;
            }
            case Tipo::Memo: {
                auto* e = new QPlainTextEdit(container);
                e->setTabChangesFocus(true);  // Tab goes on to the next field, in reading order
                e->setFixedHeight(alturaTexto(*e, item.linhasTexto));
                menuDeContexto(e, e->viewport());
                w = e;
                break;
            }
            case Tipo::TextoRico: {
                auto* e = new QTextEdit(container);
                e->setTabChangesFocus(true);
                e->setFixedHeight(alturaTexto(*e, item.linhasTexto));
                menuDeContexto(e, e->viewport());
                w = e;
                break;
            }
            case Tipo::Valor: {
                auto* r = new QLabel(container);
                r->setTextFormat(Qt::PlainText);
                w = r;
                break;
            }
            case Tipo::Botao: w = new QPushButton(item.rotulo, container); break;
        }
        w->setObjectName(nomeDe(item));
        // Unbound items skip the binder. A missing field table throws from tabelaDe in the middle
        // of the walk.
        if (item.vinculado()) pagina_.vinculo(tabelaDe(item)).ligar(w, item.coluna, tipoVinculo(item.tipo));
        return w;
    }

    // Every box in one exclusive container gets a handler that unchecks all the others in the same
    // list.
    static void tornarExclusivas(const QList<QCheckBox*>& marcas) {
        for (QCheckBox* m : marcas)
            // Only the doctor's click excludes: a row that holds two of them checked is shown as it is.
            QObject::connect(m, &QCheckBox::clicked, m, [m, marcas](bool marcado) {
                if (!marcado) return;
                for (QCheckBox* outra : marcas)
                    if (outra != m) outra->setChecked(false);
            });
    }

    TDataModuleClientes& dados_;
    TPaginaSecao& pagina_;
    // Containers declared exclusive; montar checks membership after building each container's
    // children.
    QList<QWidget*> exclusivo_;
    // Each check box with the column it enables, connected by ligarHabilitacoes.
    std::vector<std::pair<QCheckBox*, QString>> habilitacoes_;
};

}  // namespace

const char* TConstrutorPaginas::dicaEnviar() { return "Enviar sintoma conforme relato"; }

TPaginaSecao* TConstrutorPaginas::construir(const TDeclaracaoPagina& declaracao, QWidget* pai) const {
    BTabela* tabela = dados_.tabela(declaracao.tabela);
    if (tabela == nullptr)
        throw BExcecaoBanco(mensagem(msg::kItemNaoEncontrado, msg::kTabela, paraCp1252(declaracao.tabela)));
    // The page is held by unique_ptr while it is built, so a throw from a missing table or column
    // frees it; release hands it to the caller on success.
    auto pagina = std::make_unique<TPaginaSecao>(declaracao, *tabela, pai);
    Montagem montagem(dados_, *pagina);
    // The page's content has one cell per row; nested containers declare their own.
    montagem.montar(pagina->declaracao().itens, 1, pagina->conteudo());
    montagem.ligarHabilitacoes();
    return pagina.release();
}
