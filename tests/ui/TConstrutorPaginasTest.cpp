// The builder of the section pages: one declaration with every kind of item and modifier turned
// into named, labelled widgets bound to their columns, with the declared behaviours.

#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include "FichaDeTeste.h"
#include "RegistroTestes.h"
#include "records/BExcecaoBanco.h"
#include "records/BTabela.h"
#include "records/TDataModuleClientes.h"
#include "ui/TConstrutorPaginas.h"
#include "ui/TDeclaracaoPagina.h"
#include "ui/TPaginaSecao.h"
#include "ui/TSecoesFicha.h"
#include "ui/TVinculoCampos.h"

using namespace declaracao;

namespace {

// A page of "Sexualidade.DB" using every kind of item, a field of another table, and every modifier.
TDeclaracaoPagina paginaDeTeste() {
    // Declares page node 20 on TableSexualidade: an exclusive three-column group in which
    // "Aumentada" enables its comment, an editable two-choice list, a hidden memo and text field,
    // a panel with fields from two other tables, and four unbound items. It has eight bound fields
    // in total.
    return {20, QStringLiteral("PanelTeste"), QStringLiteral("TableSexualidade"), {
        grupo(QStringLiteral("LIBIDO"), {
            marca(QStringLiteral("Normal"), QStringLiteral("Normal")),
            marca(QStringLiteral("Aumentada"), QStringLiteral("Aumentada")).nome(QStringLiteral("DBCheckBoxAumentada"))
                .habilita(QStringLiteral("QuandoAumentada")),
            texto(QStringLiteral("Comentários"), QStringLiteral("QuandoAumentada")).enviar(QStringLiteral("SpeedButtonX")),
        }).colunas(3).exclusivos(),
        lista(QStringLiteral("Sentimento"), QStringLiteral("Sexualidade"), {QStringLiteral("Medo"), QStringLiteral("Normal")}),
        memo(QStringLiteral("Opção descritiva"), QStringLiteral("OpcaoDescreverSex")).enviarOculto(QStringLiteral("SpeedButtonY")),
        texto(QStringLiteral("Oculto"), QStringLiteral("Coito")).oculto(),
        painel(QStringLiteral("PanelInterno"), {
            rico(QStringLiteral("Comentários"), QStringLiteral("Comentarios")).tabela(QStringLiteral("TableCConst")),
            data(QStringLiteral("Data:"), QStringLiteral("Data")).tabela(QStringLiteral("TablePrimeiroRetorno")),
        }),
        dataLivre(QStringLiteral("Livre"), QStringLiteral("MaskEditLivre")),
        valor(QStringLiteral("Valor:"), QStringLiteral("LabelValor")),
        escolha(QStringLiteral("Escolha"), QStringLiteral("ComboBoxEscolha")),
        botao(QStringLiteral("Botão"), QStringLiteral("ButtonTeste")),
    }};
}

}  // namespace

class TConstrutorPaginasTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void widgetsNomeadosEVinculados();
    void comportamentosDeclarados();
    void colunaInexistenteRecusada();
    void declaracoesDasSecoes();

private:
    // cleanup frees these in reverse order of init: the page, bound to the module, goes before the
    // module, and the module before the database.
    std::unique_ptr<BancoDeTeste> banco;
    std::unique_ptr<TDataModuleClientes> dados;
    std::unique_ptr<DialogosDeTeste> dialogos;
    std::unique_ptr<TPaginaSecao> pagina;
};

void TConstrutorPaginasTest::init() {
    dialogos = std::make_unique<DialogosDeTeste>();
    banco = std::make_unique<BancoDeTeste>(false);
    dados = banco->abrirModulo();
    // A new patient gives the bound fields a record to show; it is found later as patient 1.
    dados->NovoCliente();
    // construir returns a new page that unique_ptr takes over.
    pagina.reset(TConstrutorPaginas(*dados).construir(paginaDeTeste()));
}

void TConstrutorPaginasTest::cleanup() {
    pagina.reset();
    dados.reset();
    banco.reset();
    dialogos.reset();
}

void TConstrutorPaginasTest::widgetsNomeadosEVinculados() {
    QCOMPARE(pagina->objectName(), QStringLiteral("PanelTeste"));
    QCOMPARE(paginaDeTeste().camposVinculados().size(), std::size_t(8));
    struct Caso {
        const char* coluna;
        const char* tabela;
        const char* nome;
        const char* classe;
    };
    // An empty table means the page's own table. Names join the widget kind and the column, except
    // "Aumentada", whose name was declared.
    for (const Caso& c : {Caso{"Normal", "", "DBCheckBoxNormal", "QCheckBox"},
                          Caso{"Aumentada", "", "DBCheckBoxAumentada", "QCheckBox"},
                          Caso{"QuandoAumentada", "", "DBEditQuandoAumentada", "QLineEdit"},
                          Caso{"Sexualidade", "", "DBComboBoxSexualidade", "QComboBox"},
                          Caso{"OpcaoDescreverSex", "", "DBMemoOpcaoDescreverSex", "QPlainTextEdit"},
                          Caso{"Coito", "", "DBEditCoito", "QLineEdit"},
                          Caso{"Comentarios", "TableCConst", "DBRichEditComentarios", "QTextEdit"},
                          Caso{"Data", "TablePrimeiroRetorno", "DBEditDataData", "QLineEdit"}}) {
        QWidget* w = pagina->campo(QString::fromLatin1(c.coluna), QString::fromLatin1(c.tabela));
        QVERIFY2(w != nullptr, c.coluna);
        QCOMPARE(w->objectName(), QString::fromLatin1(c.nome));
        QCOMPARE(w->metaObject()->className(), c.classe);
        QVERIFY(pagina->vinculoDe(w) != nullptr);
    }
    // There is one binding per table used (the page's own and the two in the panel), not one per
    // field.
    QCOMPARE(pagina->vinculos().size(), std::size_t(3));  // Sexualidade, Constituicao, PrimeiroRetorno
    QCOMPARE(pagina->findChild<QGroupBox*>(QStringLiteral("GroupBoxLIBIDO"))->title(), QStringLiteral("LIBIDO"));
    // Each text field gets a label named "Label" plus the field's name, with its buddy set to that
    // field.
    QCOMPARE(qobject_cast<QLabel*>(pagina->findChild<QLabel*>(QStringLiteral("LabelDBEditQuandoAumentada")))->buddy(),
             pagina->campo(QStringLiteral("QuandoAumentada")));
    // A lista item gives an editable combo with its two declared choices; escolha at 619 gives a
    // non-editable one.
    QCOMPARE(qobject_cast<QComboBox*>(pagina->campo(QStringLiteral("Sexualidade")))->count(), 2);
    QVERIFY(qobject_cast<QComboBox*>(pagina->campo(QStringLiteral("Sexualidade")))->isEditable());
    QVERIFY(pagina->campo(QStringLiteral("Coito"))->isHidden());
    QVERIFY(pagina->findChild<QWidget*>(QStringLiteral("PanelInterno")) != nullptr);
    // dataLivre is unbound but still gets an input mask.
    QVERIFY(!pagina->findChild<QLineEdit*>(QStringLiteral("MaskEditLivre"))->inputMask().isEmpty());
    QVERIFY(pagina->findChild<QLabel*>(QStringLiteral("LabelValor")) != nullptr);
    QVERIFY(!pagina->findChild<QComboBox*>(QStringLiteral("ComboBoxEscolha"))->isEditable());
    QCOMPARE(pagina->findChild<QPushButton*>(QStringLiteral("ButtonTeste"))->text(), QStringLiteral("Botão"));
    // Bound: a value stored shows up.
    dados->tabela(QStringLiteral("TableSexualidade"))->setValor(QStringLiteral("Sexualidade"), QStringLiteral("Medo"));
    dados->LocalizaCliente(1);
    QCOMPARE(qobject_cast<QComboBox*>(pagina->campo(QStringLiteral("Sexualidade")))->currentIndex(), 0);
}

void TConstrutorPaginasTest::comportamentosDeclarados() {
    // Clicking "Aumentada" enables its comment. Then clicking "Normal" unchecks it through the
    // exclusive group, disables the comment again, and leaves its stored column false.
    auto* normal = qobject_cast<QCheckBox*>(pagina->campo(QStringLiteral("Normal")));
    auto* aumentada = qobject_cast<QCheckBox*>(pagina->campo(QStringLiteral("Aumentada")));
    auto* comentario = qobject_cast<QLineEdit*>(pagina->campo(QStringLiteral("QuandoAumentada")));
    // The comment is enabled exactly while "Aumentada" is checked.
    QVERIFY(!comentario->isEnabled());
    aumentada->click();
    QVERIFY(comentario->isEnabled());
    // Exclusive group: checking "Normal" unchecks "Aumentada" (and disables its comment).
    normal->click();
    QVERIFY(!aumentada->isChecked());
    QVERIFY(!comentario->isEnabled());
    QCOMPARE(banco->valor(QStringLiteral("SELECT \"Aumentada\" FROM \"Sexualidade\" WHERE \"IdCliente\" = 1")).toBool(), false);
    // Send buttons: the hint, the request for their field; a hidden one stays hidden.
    auto* enviar = pagina->findChild<QToolButton*>(QStringLiteral("SpeedButtonX"));
    // The visible send button carries the fixed hint, and the button declared with enviarOculto
    // stays hidden.
    QCOMPARE(enviar->toolTip(), QStringLiteral("Enviar sintoma conforme relato"));
    QVERIFY(!enviar->isHidden());
    QVERIFY(pagina->findChild<QToolButton*>(QStringLiteral("SpeedButtonY"))->isHidden());
    QSignalSpy pedidos(pagina.get(), &TPaginaSecao::envioSintomaPedido);
    enviar->click();
    QCOMPARE(pedidos.count(), 1);
    // The request's first argument is the field the button was declared with, here the comment
    // line edit.
    QCOMPARE(pedidos.front().front().value<QWidget*>(), static_cast<QWidget*>(comentario));
    // Text fields ask the page for the context menu.
    QCOMPARE(comentario->contextMenuPolicy(), Qt::CustomContextMenu);
    // Emitting customContextMenuRequested stands for a right click; the page passes it on as
    // menuContextoPedido.
    QSignalSpy menus(pagina.get(), &TPaginaSecao::menuContextoPedido);
    emit comentario->customContextMenuRequested(QPoint(1, 1));
    QCOMPARE(menus.count(), 1);
}

void TConstrutorPaginasTest::colunaInexistenteRecusada() {
    TDeclaracaoPagina errada = paginaDeTeste();
    errada.itens.push_back(texto(QStringLiteral("?"), QStringLiteral("NaoExiste")));
    // A column or a table the database lacks makes construir throw BExcecaoBanco instead of
    // building a page with an unbound field.
    QVERIFY_THROWS_EXCEPTION(BExcecaoBanco, TConstrutorPaginas(*dados).construir(errada));
    TDeclaracaoPagina outraTabela = paginaDeTeste();
    outraTabela.tabela = QStringLiteral("TableNaoExiste");
    QVERIFY_THROWS_EXCEPTION(BExcecaoBanco, TConstrutorPaginas(*dados).construir(outraTabela));
}

void TConstrutorPaginasTest::declaracoesDasSecoes() {
    // Every declared page is built without error, on the node and table of the section tree.
    for (const TDeclaracaoPagina& d : TSecoesFicha::declaracoes()) {
        // d.no indexes the section tree, so each declaration's page name and table must equal its
        // node's.
        const TNoFicha& no = TSecoesFicha::nos()[static_cast<std::size_t>(d.no)];
        QCOMPARE(d.nome, no.pagina);
        QCOMPARE(d.tabela, no.tabela);
        std::unique_ptr<TPaginaSecao> p(TConstrutorPaginas(*dados).construir(d));
        // Every bound field of every declaration must be found by column and table.
        for (const TItemPagina* campo : d.camposVinculados())
            QVERIFY2(p->campo(campo->coluna, campo->tabelaCampo) != nullptr, qPrintable(d.nome + ' ' + campo->coluna));
    }
}

REGISTRAR_TESTE(TConstrutorPaginasTest);
#include "TConstrutorPaginasTest.moc"
