// The binder of the clinical-record pages over real tables: every widget kind filled from the
// current row and written back, the edit posted when the field is left, refusals shown with the
// edit kept, on SQLite and (with CALVINDO_PG_TESTE) on PostgreSQL.

#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

#include "FichaDeTeste.h"
#include "RegistroTestes.h"
#include "records/BTabela.h"
#include "records/TDataModuleClientes.h"
#include "ui/TVinculoCampos.h"

namespace {

// Delivers a synthetic focus-out straight to the widget. The binder treats this as leaving the
// field, so no window has to be shown and no real focus has to move.
void sair(QWidget* campo) {
    QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(campo, &saida);
}

}  // namespace

class TVinculoCamposTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void preencheAoMudarDeRegistro_data() { BancoDeTeste::linhasMotores(); }
    void preencheAoMudarDeRegistro();
    void gravaAoSairDoCampo_data() { BancoDeTeste::linhasMotores(); }
    void gravaAoSairDoCampo();
    void cadaTipoDeCampo_data() { BancoDeTeste::linhasMotores(); }
    void cadaTipoDeCampo();
    void dataInvalidaRecusadaEEdicaoFica();
    void textoLongoDemaisRecusadoSemCortar();
    void colagemLongaDemaisRecusada();
    void gravacaoRecusadaPeloBancoFicaPendente_data() { BancoDeTeste::linhasMotores(); }
    void gravacaoRecusadaPeloBancoFicaPendente();
    void outroCampoDaMesmaColunaAcompanha();

private:
    // Opens the database and data module with no patient loaded, so a binder linked right after
    // sees a closed master.
    void abrir(bool postgres);
    // Patients 1 "Abel" and 2 "Bruna" with their section rows, the data module on patient 1.
    void doisPacientes();
    // Reads straight from the physical table, under names like "clientes" rather than the
    // module's, so the test sees what was actually written and not the module's buffer. toString
    // turns null into an empty QString, so it cannot tell null from empty; the emptied-field
    // checks query with isNull instead.
    QString texto(const QString& tabela, const QString& coluna, int id = 1) {
        return banco->valor(QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE \"IdCliente\" = ?").arg(coluna, tabela), {id})
            .toString();
    }

    std::unique_ptr<BancoDeTeste> banco;
    std::unique_ptr<TDataModuleClientes> dados;
    std::unique_ptr<DialogosDeTeste> dialogos;
    // Parent of every widget a test creates. cleanup deletes it first, taking the widgets with it,
    // after each test's local binders have already gone out of scope.
    std::unique_ptr<QWidget> janela;
};

void TVinculoCamposTest::init() {
    dialogos = std::make_unique<DialogosDeTeste>();
    janela = std::make_unique<QWidget>();
}

void TVinculoCamposTest::cleanup() {
    janela.reset();
    dados.reset();
    banco.reset();
    dialogos.reset();
}

void TVinculoCamposTest::abrir(bool postgres) {
    banco = std::make_unique<BancoDeTeste>(postgres);
    dados = banco->abrirModulo();
}

// Each NovoCliente makes the new patient current, so setValor names that patient. The final
// LocalizaCliente(1) is what leaves Abel current, as the default id of texto expects.
void TVinculoCamposTest::doisPacientes() {
    dados->NovoCliente();
    dados->TableClientes().setValor(QStringLiteral("Nome"), QStringLiteral("Abel"));
    dados->NovoCliente();
    dados->TableClientes().setValor(QStringLiteral("Nome"), QStringLiteral("Bruna"));
    dados->LocalizaCliente(1);
}

void TVinculoCamposTest::preencheAoMudarDeRegistro() {
    QFETCH(bool, postgres);
    abrir(postgres);
    auto* nome = new QLineEdit(janela.get());
    TVinculoCampos vinculo(dados->TableClientes());
    // Linked while no patient is open, so the widget must start empty and disabled.
    vinculo.ligar(nome, QStringLiteral("Nome"));
    // The master is closed: nothing to show, nothing to edit.
    QCOMPARE(nome->text(), QString());
    QVERIFY(!nome->isEnabled());

    // The binder is not called again: it follows the module's moves to patient 1, then 2, and then
    // the close. The 250 limit matches the one it reports for Nome when a paste is refused.
    doisPacientes();
    QCOMPARE(nome->text(), QStringLiteral("Abel"));
    QVERIFY(nome->isEnabled());
    QCOMPARE(nome->maxLength(), 250);
    dados->LocalizaCliente(2);
    QCOMPARE(nome->text(), QStringLiteral("Bruna"));
    dados->FechaCliente();
    QCOMPARE(nome->text(), QString());
    QVERIFY(!nome->isEnabled());
}

void TVinculoCamposTest::gravaAoSairDoCampo() {
    QFETCH(bool, postgres);
    abrir(postgres);
    doisPacientes();
    auto* cidade = new QLineEdit(janela.get());
    TVinculoCampos vinculo(dados->TableClientes());
    vinculo.ligar(cidade, QStringLiteral("Cidade"));

    // Typing alone changes neither the module's buffer nor the table. The edit is only pending
    // until the field is left.
    QTest::keyClicks(cidade, QStringLiteral("Curitiba"));
    // Typed, not left: nothing written yet.
    QVERIFY(dados->TableClientes().valor(QStringLiteral("Cidade")).isNull());
    QVERIFY(vinculo.pendente(cidade));
    QCOMPARE(texto(QStringLiteral("clientes"), QStringLiteral("Cidade")), QString());
    sair(cidade);
    QVERIFY(!vinculo.pendente(cidade));
    QCOMPARE(texto(QStringLiteral("clientes"), QStringLiteral("Cidade")), QStringLiteral("Curitiba"));

    // Typed and not left: moving to another patient posts it too.
    cidade->setText(QStringLiteral("Recife"));
    dados->LocalizaCliente(2);
    QCOMPARE(texto(QStringLiteral("clientes"), QStringLiteral("Cidade")), QStringLiteral("Recife"));
    QCOMPARE(cidade->text(), QString());
    // Emptied: null, not an empty text.
    dados->LocalizaCliente(1);
    // Clearing and leaving must store NULL, not an empty string, so the table is queried with
    // isNull rather than through texto.
    cidade->clear();
    sair(cidade);
    QVERIFY(banco->valor(QStringLiteral("SELECT \"Cidade\" FROM \"clientes\" WHERE \"IdCliente\" = 1")).isNull());
    QVERIFY(dialogos->mensagens.empty());
}

void TVinculoCamposTest::cadaTipoDeCampo() {
    QFETCH(bool, postgres);
    abrir(postgres);
    doisPacientes();
    auto* sexo = new QComboBox(janela.get());
    sexo->setEditable(true);
    sexo->addItems({QStringLiteral("Feminino"), QStringLiteral("Masculino")});
    auto* placebo = new QCheckBox(janela.get());
    auto* sangramento = new QCheckBox(janela.get());
    auto* historia = new QPlainTextEdit(janela.get());
    auto* comentarios = new QTextEdit(janela.get());
    auto* data = new QLineEdit(janela.get());
    // One binder per table, each following the patient the master is on, and each widget kind
    // linked to a column of its own.
    TVinculoCampos mestre(dados->TableClientes());
    mestre.ligar(sexo, QStringLiteral("Sexo"));
    TVinculoCampos programa(*dados->tabela(QStringLiteral("TableProgramaTerapeutico")));
    programa.ligar(placebo, QStringLiteral("Placebo"));
    TVinculoCampos menopausa(*dados->tabela(QStringLiteral("TableMenopausa")));
    menopausa.ligar(sangramento, QStringLiteral("Sangramento"));
    TVinculoCampos hist(*dados->tabela(QStringLiteral("TableHist")));
    hist.ligar(historia, QStringLiteral("Historia"));
    TVinculoCampos constituicao(*dados->tabela(QStringLiteral("TableCConst")));
    constituicao.ligar(comentarios, QStringLiteral("Comentarios"));
    TVinculoCampos retorno(*dados->tabela(QStringLiteral("TablePrimeiroRetorno")));
    retorno.ligar(data, QStringLiteral("Data"), TVinculoCampos::Tipo::Data);

    // The item is chosen and posted, then typed over with free text that is not in the list. The
    // text posted last is what is stored.
    sexo->setCurrentIndex(1);
    sair(sexo);
    sexo->setEditText(QStringLiteral("Não informado"));
    sair(sexo);
    placebo->click();  // a check box posts at the click
    sangramento->click();
    historia->setPlainText(QStringLiteral("linha 1\nlinha 2"));
    sair(historia);
    comentarios->setHtml(QStringLiteral("<p>texto <b>forte</b></p>"));
    sair(comentarios);
    // Typed as eight bare digits and stored as "05/03/2021".
    QTest::keyClicks(data, QStringLiteral("05032021"));
    sair(data);
    QVERIFY2(dialogos->mensagens.empty(), qPrintable(dialogos->textos().join('\n')));

    QCOMPARE(texto(QStringLiteral("clientes"), QStringLiteral("Sexo")), QStringLiteral("Não informado"));
    QCOMPARE(banco->valor(QStringLiteral("SELECT \"Placebo\" FROM \"ProgramaTerapeutico\" WHERE \"IdCliente\" = 1"))
                 .toBool(),
             true);
    // Sangramento is a text column, so a checked box stores the word "True", while Placebo comes
    // back as a value that converts to true.
    QCOMPARE(texto(QStringLiteral("menopausa"), QStringLiteral("Sangramento")), QStringLiteral("True"));
    QCOMPARE(texto(QStringLiteral("historia"), QStringLiteral("Historia")), QStringLiteral("linha 1\nlinha 2"));
    // Read as bytes and searched for the bold style, proving the markup was stored and not just
    // the plain text.
    const QByteArray rico = banco->valor(QStringLiteral("SELECT \"Comentarios\" FROM \"Constituicao\" WHERE \"IDCliente\" = 1"))
                                .toByteArray();
    QVERIFY2(rico.contains("forte") && rico.contains("font-weight"), rico.constData());
    QCOMPARE(texto(QStringLiteral("PrimeiroRetorno"), QStringLiteral("Data")), QStringLiteral("05/03/2021"));

    // Another patient and back: every widget shows the stored value again.
    dados->LocalizaCliente(2);
    QCOMPARE(sexo->currentText(), QString());
    QVERIFY(!placebo->isChecked() && !sangramento->isChecked());
    QCOMPARE(comentarios->toPlainText(), QString());
    dados->LocalizaCliente(1);
    // "Não informado" is not an item, so no index is selected and the text shows in the edit with
    // the cursor at 0.
    QCOMPARE(sexo->currentIndex(), -1);
    QCOMPARE(sexo->currentText(), QStringLiteral("Não informado"));
    QCOMPARE(sexo->lineEdit()->cursorPosition(), 0);  // a text wider than the box shows its beginning
    QVERIFY(placebo->isChecked() && sangramento->isChecked());
    QCOMPARE(historia->toPlainText(), QStringLiteral("linha 1\nlinha 2"));
    QCOMPARE(comentarios->toPlainText(), QStringLiteral("texto forte"));
    QVERIFY(comentarios->toHtml().contains(QStringLiteral("font-weight")));
    QCOMPARE(data->text(), QStringLiteral("05/03/2021"));

    // Unchecking stores "False" in the text column; a stored item is selected again.
    sangramento->click();
    QCOMPARE(texto(QStringLiteral("menopausa"), QStringLiteral("Sangramento")), QStringLiteral("False"));
    // Changed behind the module's back. Locating patient 1 again re-reads the row, and the stored
    // "Masculino" selects item 1.
    banco->executar(QStringLiteral("UPDATE \"clientes\" SET \"Sexo\" = 'Masculino' WHERE \"IdCliente\" = 1"));
    dados->LocalizaCliente(1);
    QCOMPARE(sexo->currentIndex(), 1);
    // A date stored by hand with dots or as yyyy-MM-dd is shown as dd/MM/yyyy.
    for (const char* guardada : {"05.03.2021", "2021-03-05"}) {
        banco->executar(QStringLiteral("UPDATE \"PrimeiroRetorno\" SET \"Data\" = ? WHERE \"IdCliente\" = 1"),
                        {QString::fromLatin1(guardada)});
        dados->LocalizaCliente(1);
        QCOMPARE(data->text(), QStringLiteral("05/03/2021"));
    }
}

void TVinculoCamposTest::dataInvalidaRecusadaEEdicaoFica() {
    abrir(false);
    doisPacientes();
    auto* data = new QLineEdit(janela.get());
    TVinculoCampos retorno(*dados->tabela(QStringLiteral("TablePrimeiroRetorno")));
    retorno.ligar(data, QStringLiteral("Data"), TVinculoCampos::Tipo::Data);
    QTest::keyClicks(data, QStringLiteral("05032021"));
    sair(data);
    // "31022020" names a day February lacks, and "0503202" has only seven digits. home() puts the
    // cursor at the start so the digits fill from the first position. The text is captured as the
    // widget shows it, to prove the refusal keeps the edit untouched.
    for (const char* invalida : {"31022020", "0503202"}) {
        dialogos->limpar();
        data->clear();
        data->home(false);
        QTest::keyClicks(data, QString::fromLatin1(invalida));
        const QString digitado = data->text();
        sair(data);
        QCOMPARE(dialogos->textos(), QStringList{QStringLiteral("Data inválida.")});
        QCOMPARE(data->text(), digitado);
        QVERIFY(retorno.pendente(data));
        // The earlier valid date stays in the table while the refused edit stays pending.
        QCOMPARE(texto(QStringLiteral("PrimeiroRetorno"), QStringLiteral("Data")), QStringLiteral("05/03/2021"));
    }
    // Emptied: the date goes.
    dialogos->limpar();
    data->clear();
    sair(data);
    QVERIFY(dialogos->mensagens.empty());
    QVERIFY(banco->valor(QStringLiteral("SELECT \"Data\" FROM \"PrimeiroRetorno\" WHERE \"IdCliente\" = 1")).isNull());
}

void TVinculoCamposTest::textoLongoDemaisRecusadoSemCortar() {
    abrir(false);
    doisPacientes();
    // A multi-line widget has no length limit of its own: the column's is enforced at the write.
    auto* endereco = new QPlainTextEdit(janela.get());
    TVinculoCampos vinculo(dados->TableClientes());
    vinculo.ligar(endereco, QStringLiteral("Endereco"));
    // 300 characters against the column's 250: the write is refused with a message naming the
    // column. The text is not truncated, the edit stays pending, and the table keeps its empty
    // value.
    const QString longo(300, QLatin1Char('x'));
    endereco->setPlainText(longo);
    sair(endereco);
    QCOMPARE(dialogos->textos(), QStringList{QStringLiteral("O campo Endereco aceita no máximo 250 caracteres.")});
    QCOMPARE(endereco->toPlainText(), longo);
    QVERIFY(vinculo.pendente(endereco));
    QCOMPARE(texto(QStringLiteral("clientes"), QStringLiteral("Endereco")), QString());
}

void TVinculoCamposTest::colagemLongaDemaisRecusada() {
    abrir(false);
    doisPacientes();
    auto* nome = new QLineEdit(janela.get());
    TVinculoCampos vinculo(dados->TableClientes());
    vinculo.ligar(nome, QStringLiteral("Nome"));
    // A paste that would exceed 250 characters is refused before it is inserted, so the name keeps
    // "Abel". No focus-out is needed, because the check happens at the paste.
    QApplication::clipboard()->setText(QString(300, QLatin1Char('y')));
    QTest::keySequence(nome, QKeySequence::Paste);
    QCOMPARE(dialogos->textos(), QStringList{QStringLiteral("O campo Nome aceita no máximo 250 caracteres.")});
    QCOMPARE(nome->text(), QStringLiteral("Abel"));
    // A paste that fits goes in.
    dialogos->limpar();
    QApplication::clipboard()->setText(QStringLiteral(" Souza"));
    // The cursor is moved to the end so " Souza" is appended rather than inserted at the cursor's
    // current place.
    nome->end(false);
    QTest::keySequence(nome, QKeySequence::Paste);
    QVERIFY(dialogos->mensagens.empty());
    QCOMPARE(nome->text(), QStringLiteral("Abel Souza"));
}

void TVinculoCamposTest::gravacaoRecusadaPeloBancoFicaPendente() {
    QFETCH(bool, postgres);
    abrir(postgres);
    doisPacientes();
    auto* cidade = new QLineEdit(janela.get());
    TVinculoCampos vinculo(dados->TableClientes());
    vinculo.ligar(cidade, QStringLiteral("Cidade"));
    // Another program removes the patient while this one edits it.
    banco->executar(QStringLiteral("DELETE FROM \"clientes\" WHERE \"IdCliente\" = 1"));
    cidade->setText(QStringLiteral("Natal"));
    sair(cidade);
    QCOMPARE(dialogos->textos(),
             QStringList{QStringLiteral("O registro foi removido da tabela clientes.DB por outro usuário.")});
    // The refused edit stays in the widget and pending, so nothing the user typed is lost.
    QCOMPARE(cidade->text(), QStringLiteral("Natal"));
    QVERIFY(vinculo.pendente(cidade));
    dados->TableClientes().soltarRegistro();
}

void TVinculoCamposTest::outroCampoDaMesmaColunaAcompanha() {
    abrir(false);
    doisPacientes();
    // Two binders over the same table and column, as on a page and a top strip.
    auto* nome = new QLineEdit(janela.get());
    auto* topo = new QLineEdit(janela.get());
    TVinculoCampos pagina(dados->TableClientes());
    pagina.ligar(nome, QStringLiteral("Nome"));
    TVinculoCampos faixa(dados->TableClientes());
    faixa.ligar(topo, QStringLiteral("Nome"));
    // Position 4 is just after "Abel", so the typing appends " Lima". Once the edit is posted, the
    // other widget shows the new value without being touched.
    nome->setCursorPosition(4);
    QTest::keyClicks(nome, QStringLiteral(" Lima"));
    sair(nome);
    QCOMPARE(topo->text(), QStringLiteral("Abel Lima"));
    QCOMPARE(nome->text(), QStringLiteral("Abel Lima"));
}

REGISTRAR_TESTE(TVinculoCamposTest);
#include "TVinculoCamposTest.moc"
