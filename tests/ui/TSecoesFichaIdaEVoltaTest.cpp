// Every field of the 30 section pages through the widgets and back, on SQLite and (with
// CALVINDO_PG_TESTE) PostgreSQL: typed, selected and ticked by hand, each edit read back at once
// with plain SQL (its own column changes, nothing else does), the whole record again after the
// patient is closed, and shown again by a new data module and form; then the other way: values
// written with SQL, shown in the widgets.

#include <map>
#include <memory>
#include <set>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

#include "FichaDeTeste.h"
#include "RegistroTestes.h"
#include "records/BBancoFichaClinica.h"
#include "records/BEsquemaFichaClinica.h"
#include "records/TDataModuleClientes.h"
#include "ui/TDeclaracaoPagina.h"
#include "ui/TFormClientes.h"
#include "ui/TPaginaSecao.h"
#include "ui/TSecoesFicha.h"

namespace {

using Tipo = TItemPagina::Tipo;
using Coluna = std::pair<QString, QString>;  // SQL table, column

// A bound field of a page, tied to the schema table whose component it binds and to that table's
// column of the same name; chave() gives the (SQL table, column) key under which esperados keeps
// its value.
struct Campo {
    const TDeclaracaoPagina* pagina;
    const TItemPagina* item;
    const BDefinicaoTabela* tabela;
    const BDefinicaoColuna* coluna;
    Coluna chave() const { return {tabela->nomeSql(), coluna->nome}; }
};

// Walks the declarations in order and, within each, their bound items in order, so the fields of
// one page come together; both tests number the fields by this order (k), so reordering
// declarations changes every value typed or written.
std::vector<Campo> todosOsCampos() {
    std::vector<Campo> campos;
    for (const TDeclaracaoPagina& d : TSecoesFicha::declaracoes())
        for (const TItemPagina* item : d.camposVinculados()) {
            // An item with no tabelaCampo binds the page's own table.
            const QString componente = item->tabelaCampo.isEmpty() ? d.tabela : item->tabelaCampo;
            for (const BDefinicaoTabela& t : BEsquemaFichaClinica::tabelas())
                if (t.componente == componente) campos.push_back({&d, item, &t, t.coluna(item->coluna)});
        }
    return campos;
}

// The check boxes that exclude each other (ProgramaTerapeutico).
const std::vector<std::set<QString>> kExclusivas = {
    {"NivelUm", "NivelDois", "NivelTres", "Placebo", "Paliativo"},
    {"RemedioUnico", "Plural", "Complexos"},
};

// Fields the doctor does not enter on their page: the birth date goes through the masked field,
// the first prescription is shown, disabled, once recorded.
const std::set<Coluna> kNaoDigitadas = {
    {"clientes", "DN"},
    {"ProgramaTerapeutico", "Remedio"},   {"ProgramaTerapeutico", "Potencia"},  {"ProgramaTerapeutico", "Dose"},
    {"ProgramaTerapeutico", "Remedio2"},  {"ProgramaTerapeutico", "Potencia2"}, {"ProgramaTerapeutico", "Dose2"},
    {"ProgramaTerapeutico", "Remedio3"},  {"ProgramaTerapeutico", "Potencia3"}, {"ProgramaTerapeutico", "Dose3"},
};

// A stored value as compared here: null, a bool, or a text (rich text as the text it shows).
QVariant normalizar(const BDefinicaoColuna& c, const QVariant& bruto) {
    // A NULL column stays an invalid QVariant, which matches only an expected value that is itself
    // null.
    if (bruto.isNull()) return {};
    // The raw value is first converted by valorDoBanco for the column's type, then reduced below
    // to one of three kinds.
    const QVariant v = BBancoFichaClinica::valorDoBanco(c.tipo, bruto);
    if (c.tipo == TipoColuna::Logico) return v.toBool();
    // Binary columns hold HTML as UTF-8 bytes and are compared by the text they show: "<p>sql 5
    // <b>rico</b></p>" becomes "sql 5 rico", so markup differences never fail a check.
    if (c.tipo == TipoColuna::Binario) {
        QTextDocument documento;
        documento.setHtml(QString::fromUtf8(v.toByteArray()));
        return documento.toPlainText();
    }
    return v.toString();
}

// Sends a FocusOut as if Tab left the widget; the tests read the database right after each edit,
// so they rely on leaving a field to store what was typed.
void sair(QWidget* campo) {
    QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(campo, &saida);
}

// An item of a drop-down with a text, from the k-th on.
int itemNaoVazio(const QComboBox& c, int k) {
    // Wraps around from k: with 4 items and k = 6, it tries 2, 3, 0, 1 in turn; with no items, or
    // only empty ones, it returns -1.
    for (int i = 0; i < c.count(); ++i) {
        const int j = (k + i) % c.count();
        if (!c.itemText(j).isEmpty()) return j;
    }
    return -1;
}

}  // namespace

// The two test slots run once per row of BancoDeTeste::linhasMotores(), each row giving the
// postgres flag read by QFETCH.
class TSecoesFichaIdaEVoltaTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void digitadoGravadoERelido_data() { BancoDeTeste::linhasMotores(); }
    void digitadoGravadoERelido();
    void gravadoComSqlMostrado_data() { BancoDeTeste::linhasMotores(); }
    void gravadoComSqlMostrado();

private:
    void abrirBanco(bool postgres);
    void novoFormulario();
    // A new patient with a first return, a follow-up and a prescription: every page is live.
    int criarPacienteCompleto();
    // The stored row of a table against the expected values; names the first column that differs.
    void conferirLinha(const BDefinicaoTabela& t, int id, const QString& depoisDe);
    void lerEsperados(int id);
    // Every field of the open patient shows its expected value.
    void conferirCampos();

    // Fixed date given to the data module's clock, so dates and ages come out the same on every
    // run.
    QDate hoje{2020, 5, 19};
    std::unique_ptr<BancoDeTeste> banco;
    std::unique_ptr<TDataModuleClientes> dados;
    std::unique_ptr<DialogosDeTeste> dialogos;
    std::unique_ptr<TFormClientes> form;
    // Expected normalized value per (SQL table, column); filled from the stored rows, then changed
    // with each edit. operator[] on a missing key yields a null QVariant.
    std::map<Coluna, QVariant> esperados;
};

void TSecoesFichaIdaEVoltaTest::init() { dialogos = std::make_unique<DialogosDeTeste>(); }

// The form holds a reference to the data module and both use the database, so they are destroyed
// in this order; esperados is emptied for the next data row.
void TSecoesFichaIdaEVoltaTest::cleanup() {
    form.reset();
    dados.reset();
    banco.reset();
    dialogos.reset();
    esperados.clear();
}

void TSecoesFichaIdaEVoltaTest::abrirBanco(bool postgres) {
    banco = std::make_unique<BancoDeTeste>(postgres);
    dados = banco->abrirModulo();
    dados->definirRelogio([this] { return hoje; });
}

void TSecoesFichaIdaEVoltaTest::novoFormulario() {
    form = std::make_unique<TFormClientes>(*dados);
    form->CarregaListaRemedios("\nArn\nBell\nNux-v\n");
}

int TSecoesFichaIdaEVoltaTest::criarPacienteCompleto() {
    // After NovaFicha, the insert buttons on pages 29, 30 and 31 create the first return,
    // follow-up and prescription rows, so that lerEsperados finds a row in every table with a
    // component.
    form->NovaFicha();
    for (auto [no, botao] : {std::pair{29, "ButtonInserirPrimeiroRetorno"}, std::pair{30, "ButtonInserirRetorno"},
                             std::pair{31, "ButtonInserirPrescricao"}})
        form->pagina(no)->findChild<QPushButton*>(QString::fromLatin1(botao))->click();
    return dados->IdClienteAtual();
}

void TSecoesFichaIdaEVoltaTest::lerEsperados(int id) {
    for (const BDefinicaoTabela& t : BEsquemaFichaClinica::tabelas()) {
        // Tables with no component have no page and are not checked.
        if (t.componente.isEmpty()) continue;
        // Each table is read by its first key column equal to the patient id; a missing row fails
        // the test.
        const QVariantMap linha = banco->linha(t.nomeSql(), BBancoFichaClinica::citar(t.chave.front()) + " = ?", {id});
        QVERIFY2(!linha.isEmpty(), qPrintable(t.nomeSql()));
        for (const BDefinicaoColuna& c : t.colunas)
            if (!t.chave.contains(c.nome)) esperados[{t.nomeSql(), c.nome}] = normalizar(c, linha.value(c.nome));
    }
}

// Compares every non-key column of the stored row with esperados. A failing QVERIFY2 only leaves
// this helper, so callers check QTest::currentTestFailed() themselves.
void TSecoesFichaIdaEVoltaTest::conferirLinha(const BDefinicaoTabela& t, int id, const QString& depoisDe) {
    const QVariantMap linha = banco->linha(t.nomeSql(), BBancoFichaClinica::citar(t.chave.front()) + " = ?", {id});
    QVERIFY2(!linha.isEmpty(), qPrintable(t.nomeSql()));
    for (const BDefinicaoColuna& c : t.colunas) {
        if (t.chave.contains(c.nome)) continue;
        const QVariant atual = normalizar(c, linha.value(c.nome));
        const QVariant esperado = esperados[{t.nomeSql(), c.nome}];
        QVERIFY2(atual == esperado, qPrintable(QStringLiteral("%1.%2 after %3: stored '%4', expected '%5'")
                                                   .arg(t.nomeSql(), c.nome, depoisDe, atual.toString(),
                                                        esperado.toString())));
    }
}

void TSecoesFichaIdaEVoltaTest::conferirCampos() {
    for (const Campo& f : todosOsCampos()) {
        QWidget* w = form->pagina(f.pagina->no)->campo(f.item->coluna, f.item->tabelaCampo);
        const QVariant esperado = esperados[f.chave()];
        const QString onde = f.tabela->nomeSql() + '.' + f.coluna->nome;
        // A check box is ticked for a bool true or, in an alpha column, for the text "True"; any
        // other value expects it unticked.
        if (auto* m = qobject_cast<QCheckBox*>(w)) {
            const bool marcado = esperado.typeId() == QMetaType::Bool ? esperado.toBool()
                                                                      : esperado.toString() == QLatin1String("True");
            QVERIFY2(m->isChecked() == marcado, qPrintable(onde));
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            QVERIFY2(c->currentText() == esperado.toString(), qPrintable(onde + ": " + c->currentText()));
            // A stored item is shown selected, not only as typed text.
            const int item = c->findText(esperado.toString(), Qt::MatchExactly | Qt::MatchCaseSensitive);
            // Skipped for an empty value, since an editable list can show empty text with or
            // without an empty item selected.
            if (!esperado.toString().isEmpty()) QVERIFY2(c->currentIndex() == item, qPrintable(onde));
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // A date field with nothing stored shows only its mask's separators, "//".
            const QString texto = f.item->tipo == Tipo::Data && esperado.isNull() ? QStringLiteral("//") : esperado.toString();
            QVERIFY2(e->text() == texto, qPrintable(onde + ": " + e->text()));
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
            QVERIFY2(p->toPlainText() == esperado.toString(), qPrintable(onde + ": " + p->toPlainText()));
        } else if (auto* r = qobject_cast<QTextEdit*>(w)) {
            QVERIFY2(r->toPlainText() == esperado.toString(), qPrintable(onde + ": " + r->toPlainText()));
        } else {
            QFAIL(qPrintable(onde + " of an unknown kind"));
        }
    }
}

void TSecoesFichaIdaEVoltaTest::digitadoGravadoERelido() {
    QFETCH(bool, postgres);
    abrirBanco(postgres);
    novoFormulario();
    const int id = criarPacienteCompleto();
    lerEsperados(id);
    // lerEsperados cannot stop this test by itself, hence the explicit check.
    if (QTest::currentTestFailed()) return;

    // The birth date is typed into its masked field.
    TPaginaSecao* identificacao = form->pagina(TSecoesFicha::kIdentificacao);
    auto* mascara = identificacao->findChild<QLineEdit*>(QStringLiteral("MaskEditDN"));
    // Cleared and sent home so the eight digits fill the mask from its first position; the mask
    // supplies the slashes, hence "02/03/1970" expected.
    mascara->clear();
    mascara->home(false);
    QTest::keyClicks(mascara, QStringLiteral("02031970"));
    sair(mascara);
    esperados[{"clientes", "DN"}] = QStringLiteral("02/03/1970");

    // Fields found hidden or disabled on their page; at the end they must be exactly
    // kNaoDigitadas, no more and no fewer.
    std::set<Coluna> naoDigitadas;
    int k = 0;
    int paginaAtual = -1;
    for (const Campo& f : todosOsCampos()) {
        ++k;
        if (f.pagina->no != paginaAtual) form->selecionarNo(paginaAtual = f.pagina->no);
        TPaginaSecao* p = form->pagina(f.pagina->no);
        QWidget* w = p->campo(f.item->coluna, f.item->tabelaCampo);
        // Checked against the page, not the screen, since the form is never shown here.
        if (!w->isVisibleTo(p) || !w->isEnabled()) {
            naoDigitadas.insert(f.chave());
            continue;
        }
        const bool alfa = f.coluna->tipo == TipoColuna::Alfa;
        // A text unique to each field, with an apostrophe and a non-ASCII letter: page 11, k = 40
        // gives "p11c40 d'Água".
        const QString texto = QStringLiteral("p%1c%2 d'Água").arg(f.pagina->no).arg(k);
        QVariant valor;
        QString feito = f.chave().first + '.' + f.chave().second;
        switch (f.item->tipo) {
            case Tipo::Marcacao: {
                auto* m = qobject_cast<QCheckBox*>(w);
                m->click();
                // An alpha column stores the box as "True"/"False", a logical one as a bool.
                valor = alfa ? QVariant(QStringLiteral("True")) : QVariant(true);
                // Ticking one box of an exclusive ProgramaTerapeutico group clears any other box
                // of that group expected true, so the row check below expects them false.
                for (const std::set<QString>& grupo : kExclusivas)
                    if (f.tabela->nomeSql() == QLatin1String("ProgramaTerapeutico") && grupo.count(f.coluna->nome))
                        for (const QString& outra : grupo)
                            if (outra != f.coluna->nome && esperados[{"ProgramaTerapeutico", outra}] == QVariant(true))
                                esperados[{"ProgramaTerapeutico", outra}] = false;
                // Every third box is unticked again (not one that unlocks a field).
                if (k % 3 == 0 && f.item->colunaHabilitada.isEmpty()) {
                    // The ticked state is verified before the second click, so both transitions
                    // are checked.
                    esperados[f.chave()] = valor;
                    conferirLinha(*f.tabela, id, feito + " ticked");
                    m->click();
                    valor = alfa ? QVariant(QStringLiteral("False")) : QVariant(false);
                    feito += " unticked";
                }
                break;
            }
            case Tipo::Texto: {
                auto* e = qobject_cast<QLineEdit*>(w);
                // Selecting all makes the typed text replace what the field held.
                e->selectAll();
                QTest::keyClicks(e, texto);
                sair(e);
                valor = texto;
                break;
            }
            case Tipo::Data: {
                auto* e = qobject_cast<QLineEdit*>(w);
                e->clear();
                e->home(false);
                // k = 10 gives 11/01/2019, typed as "11012019" and expected back as "11/01/2019".
                const QDate data = QDate(2019, 1, 1).addDays(k);
                QTest::keyClicks(e, data.toString(QStringLiteral("ddMMyyyy")));
                sair(e);
                valor = data.toString(QStringLiteral("dd/MM/yyyy"));
                break;
            }
            case Tipo::Lista: {
                auto* c = qobject_cast<QComboBox*>(w);
                const int item = itemNaoVazio(*c, k);
                // Even k with a non-empty item picks it from the list; otherwise free text is
                // typed, so both ways of entering a list are covered.
                if (k % 2 == 0 && item >= 0) {
                    c->setCurrentIndex(item);
                    valor = c->itemText(item);
                } else {
                    c->lineEdit()->clear();
                    QTest::keyClicks(c->lineEdit(), texto);
                    valor = texto;
                }
                sair(c);
                break;
            }
            case Tipo::Memo: {
                auto* m = qobject_cast<QPlainTextEdit*>(w);
                m->clear();
                QTest::keyClicks(m, texto);
                // Return puts a line break into the memo, so the expected text joins both lines
                // with "\n".
                QTest::keyClick(m, Qt::Key_Return);
                QTest::keyClicks(m, QStringLiteral("segunda linha"));
                sair(m);
                valor = texto + QStringLiteral("\nsegunda linha");
                break;
            }
            case Tipo::TextoRico: {
                auto* r = qobject_cast<QTextEdit*>(w);
                r->clear();
                QTest::keyClicks(r, texto);
                sair(r);
                // The rich text is expected as plain text, as normalizar reduces it.
                valor = texto;
                break;
            }
            // QFAIL returns from the whole test.
            default: QFAIL("a bound field of an unknown kind");
        }
        esperados[f.chave()] = valor;
        // Its own column changed, nothing else of its table or of its page's table.
        conferirLinha(*f.tabela, id, feito);
        // A field bound to another table than its page's also must leave the page's own row
        // unchanged.
        if (f.tabela->componente != f.pagina->tabela)
            for (const BDefinicaoTabela& t : BEsquemaFichaClinica::tabelas())
                if (t.componente == f.pagina->tabela) conferirLinha(t, id, feito);
        // Stops at the first difference, since the helpers cannot end the test themselves.
        if (QTest::currentTestFailed()) return;
    }
    QCOMPARE(naoDigitadas, kNaoDigitadas);
    // Any dialog raised during typing fails the test with its texts.
    QVERIFY2(dialogos->mensagens.empty(), qPrintable(dialogos->textos().join('\n')));

    // Closed: the whole record as typed.
    form->FechaFicha();
    // After closing, every row with a component must still hold exactly what was typed.
    for (const BDefinicaoTabela& t : BEsquemaFichaClinica::tabelas())
        if (!t.componente.isEmpty()) conferirLinha(t, id, QStringLiteral("closing"));
    if (QTest::currentTestFailed()) return;

    // Another program start shows it all again.
    form.reset();
    dados = banco->abrirModulo();
    dados->definirRelogio([this] { return hoje; });
    novoFormulario();
    QVERIFY(form->abrirPaciente(id));
    conferirCampos();
    // The masked birth date on page 0 is checked apart, since DN's bound widget is not the field
    // typed into.
    QCOMPARE(form->pagina(0)->findChild<QLineEdit*>(QStringLiteral("MaskEditDN"))->text(), QStringLiteral("02/03/1970"));
    QVERIFY2(dialogos->mensagens.empty(), qPrintable(dialogos->textos().join('\n')));
}

void TSecoesFichaIdaEVoltaTest::gravadoComSqlMostrado() {
    QFETCH(bool, postgres);
    abrirBanco(postgres);
    novoFormulario();
    criarPacienteCompleto();  // another patient, so that the form has something else to leave
    const int id = criarPacienteCompleto();
    // Closed before the SQL updates, so the open form holds nothing of this patient when the
    // values change underneath.
    form->FechaFicha();
    lerEsperados(id);
    if (QTest::currentTestFailed()) return;

    int k = 0;
    for (const Campo& f : todosOsCampos()) {
        ++k;
        const bool alfa = f.coluna->tipo == TipoColuna::Alfa;
        QVariant gravado;
        QVariant esperado;
        switch (f.item->tipo) {
            case Tipo::Marcacao:
                // Odd k stores true, even k false, as text in alpha columns.
                esperado = alfa ? QVariant(k % 2 ? QStringLiteral("True") : QStringLiteral("False")) : QVariant(k % 2 == 1);
                gravado = esperado;
                break;
            case Tipo::Lista: {
                auto* c = qobject_cast<QComboBox*>(form->pagina(f.pagina->no)->campo(f.item->coluna, f.item->tabelaCampo));
                const int item = itemNaoVazio(*c, k);
                // Every third k, or a list with no non-empty item, stores text that is no item (k
                // = 9 gives "sql 9 não é item"); otherwise an existing item, so conferirCampos
                // also checks it is selected.
                esperado = k % 3 == 0 || item < 0 ? QStringLiteral("sql %1 não é item").arg(k) : c->itemText(item);
                gravado = esperado;
                break;
            }
            case Tipo::Data:
                // k = 1 gives "02/01/2018".
                esperado = QDate(2018, 1, 1).addDays(k).toString(QStringLiteral("dd/MM/yyyy"));
                gravado = esperado;
                break;
            case Tipo::TextoRico:
                esperado = QStringLiteral("sql %1 rico").arg(k);
                // Stored as UTF-8 HTML bytes; only the shown text is expected back.
                gravado = QStringLiteral("<p>sql %1 <b>rico</b></p>").arg(k).toUtf8();
                break;
            case Tipo::Memo:
                esperado = QStringLiteral("sql %1 \"ç\"\noutra linha").arg(k);
                gravado = esperado;
                break;
            default:
                esperado = QStringLiteral("sql %1 'ã'").arg(k);
                gravado = esperado;
                break;
        }
        // With the fixed clock at 19/05/2020, a birth on 20/05/1980 is one day short of 40, so the
        // age reads "39 anos".
        if (f.chave() == Coluna{"clientes", "DN"}) esperado = gravado = QStringLiteral("20/05/1980");
        esperados[f.chave()] = esperado;
        // Table and column names are quoted with citar, as some contain spaces and accents; the
        // value and id go as bound parameters.
        banco->executar(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                            .arg(BBancoFichaClinica::citar(f.tabela->nomeSql()), BBancoFichaClinica::citar(f.coluna->nome),
                                 BBancoFichaClinica::citar(f.tabela->chave.front())),
                        {gravado, id});
    }

    QVERIFY(form->abrirPaciente(id));
    // Every page is selected so that all are built before their widgets are checked.
    for (const TDeclaracaoPagina& d : TSecoesFicha::declaracoes()) form->selecionarNo(d.no);
    conferirCampos();
    // Recorded: the first prescription and the first return are shown.
    QVERIFY(!form->pagina(27)->findChild<QWidget*>(QStringLiteral("GroupBoxPrimeiraPrescricao"))->isHidden());
    QVERIFY(!form->pagina(29)->findChild<QWidget*>(QStringLiteral("PanelPrimeiroRetorno1"))->isHidden());
    QCOMPARE(form->textoIdade(), QStringLiteral("39 anos"));
    // Showing wrote nothing.
    form->FechaFicha();
    for (const BDefinicaoTabela& t : BEsquemaFichaClinica::tabelas())
        if (!t.componente.isEmpty()) conferirLinha(t, id, QStringLiteral("showing"));
    QVERIFY2(dialogos->mensagens.empty(), qPrintable(dialogos->textos().join('\n')));
}

REGISTRAR_TESTE(TSecoesFichaIdaEVoltaTest);
#include "TSecoesFichaIdaEVoltaTest.moc"
