// The clinical record form on a real database (SQLite, and PostgreSQL with CALVINDO_PG_TESTE):
// creating, opening, closing and removing patients through the dialogs, the fields of its own
// pages saved and found again by a new data module, follow-ups, prescriptions, the first return,
// the section tree, the symptoms as reported and the birth date.

#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "FichaDeTeste.h"
#include "RegistroTestes.h"
#include "records/BBancoFichaClinica.h"
#include "records/BEsquemaFichaClinica.h"
#include "records/BTabela.h"
#include "records/TDataModuleClientes.h"
#include "ui/TAvisosFichaClinica.h"
#include "ui/TFormAbrirCliente.h"
#include "ui/TFormClientes.h"
#include "ui/TFormNovoCliente.h"
#include "ui/TFormRemoverCliente.h"
#include "ui/TPaginaSecao.h"
#include "ui/TSecoesFicha.h"

namespace {

// Sends the focus-out event straight to the field, so the field saves as if the doctor had tabbed
// away, without real focus or a visible window.
void sair(QWidget* campo) {
    QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(campo, &saida);
}

// Sets the text by widget kind and then leaves the field, which is when it saves. Any other kind
// of widget receives only the focus-out.
void escrever(QWidget* campo, const QString& texto) {
    if (auto* e = qobject_cast<QLineEdit*>(campo)) {
        e->setText(texto);
    } else if (auto* c = qobject_cast<QComboBox*>(campo)) {
        c->setEditText(texto);
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(campo)) {
        m->setPlainText(texto);
    }
    sair(campo);
}

// Gives an empty string for any widget that is not a line edit, combo box or plain text edit.
QString textoDe(QWidget* campo) {
    if (auto* e = qobject_cast<QLineEdit*>(campo)) return e->text();
    if (auto* c = qobject_cast<QComboBox*>(campo)) return c->currentText();
    if (auto* m = qobject_cast<QPlainTextEdit*>(campo)) return m->toPlainText();
    return {};
}

// Identificação: column and a distinct value of every field written by the doctor.
const QList<QPair<QString, QString>> kIdentificacao = {
    {"EstadoCivil", "Casado (a)"},      {"Religiao", "Católica"},       {"Responsavel", "João \"Jota\" <Lima>"},
    {"Profissao", "Médica"},            {"Endereco", "Rua d'Ávila, 12"}, {"Cidade", "Curitiba"},
    {"Telefone1", "(41) 3333-0000"},    {"Email", "ana@exemplo.br"},     {"Estado", "PR"},
    {"Telefone2", "(41) 9999-0000"},    {"Convenio", "Unimed"},
};

// Holds an apostrophe, angle brackets, quotes and accented letters, all of which must come back
// unchanged from the database, the title and the fields.
const QString kNomeAna = QStringLiteral("Ana D'Ávila <i>\"Zé\"</i>");

}  // namespace

class TFormClientesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    // The rows come from BancoDeTeste::linhasMotores, and each gives the bool column "postgres"
    // read by the test.
    void criarPreencherFecharEReabrir_data() { BancoDeTeste::linhasMotores(); }
    void criarPreencherFecharEReabrir();
    void duasInstanciasGravamColunasDiferentes_data() { BancoDeTeste::linhasMotores(); }
    void duasInstanciasGravamColunasDiferentes();
    void removerApagaTudoDoPaciente_data() { BancoDeTeste::linhasMotores(); }
    void removerApagaTudoDoPaciente();
    void remediosReselecionadosAoAbrirOutro();
    void nomeLongoDemaisRecusado();
    void arvorePulaNosDeGrupo();
    void enviarSintomaConformeRelato();
    void marcacoesExclusivas();
    void dataDeNascimentoEIdade();

private:
    void abrirBanco(bool postgres);
    std::unique_ptr<TFormClientes> novoFormulario();
    bool criarPaciente(TFormClientes& form, const QString& nome, const QString& digitosData, int sexo);
    bool abrirPorNome(TFormClientes& form, const QString& digitado);
    // The table and column are put into the text with double quotes, and the patient id is passed
    // as a bound parameter.
    QVariant valorBanco(const QString& tabela, const QString& coluna, int id) {
        return banco->valor(QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE \"IdCliente\" = ?").arg(coluna, tabela), {id});
    }
    template <typename T>
    T* widget(TFormClientes& form, int no, const char* nome) {
        TPaginaSecao* p = form.pagina(no);
        return p ? p->findChild<T*>(QString::fromUtf8(nome)) : nullptr;
    }

    // The day used as "today" by the data module's clock. Tests move it forward, and cleanup sets
    // it back for the next test.
    QDate hoje{2020, 5, 19};
    std::unique_ptr<BancoDeTeste> banco;
    std::unique_ptr<TDataModuleClientes> dados;
    std::unique_ptr<DialogosDeTeste> dialogos;
};

void TFormClientesTest::init() { dialogos = std::make_unique<DialogosDeTeste>(); }

// The data module goes before the database it was opened on.
void TFormClientesTest::cleanup() {
    dados.reset();
    banco.reset();
    dialogos.reset();
    hoje = QDate(2020, 5, 19);
}

void TFormClientesTest::abrirBanco(bool postgres) {
    banco = std::make_unique<BancoDeTeste>(postgres);
    dados = banco->abrirModulo();
    // The lambda captures this, so a later change to hoje is seen by the clock without setting it
    // again.
    dados->definirRelogio([this] { return hoje; });
}

std::unique_ptr<TFormClientes> TFormClientesTest::novoFormulario() {
    auto form = std::make_unique<TFormClientes>(*dados);
    // Newline-separated names. The remedy combos then hold 4 entries, an empty one at index 0 and
    // then Arn, Bell and Nux-v at 1 to 3.
    form->CarregaListaRemedios("\nArn\nBell\nNux-v\n");
    return form;
}

bool TFormClientesTest::criarPaciente(TFormClientes& form, const QString& nome, const QString& digitosData, int sexo) {
    // The lambda captures the arguments by reference. This holds because NovoPaciente shows the
    // dialog and returns before criarPaciente does.
    dialogos->responder = [&](QDialog& d) {
        auto& f = dynamic_cast<TFormNovoCliente&>(d);
        f.EditNome->setText(nome);
        f.MaskEditDN->home(false);
        // Typing from the start of the mask fills it digit by digit, so "20051980" becomes
        // "20/05/1980".
        QTest::keyClicks(f.MaskEditDN, digitosData);
        f.ComboBoxSexo->setCurrentIndex(sexo);
        f.ButtonInserir->click();
        // If Inserir did not accept the dialog, for example after a refused name, Cancelar closes
        // it and NovoPaciente returns false.
        if (f.result() != QDialog::Accepted) f.ButtonCancelar->click();
    };
    return form.NovoPaciente();
}

bool TFormClientesTest::abrirPorNome(TFormClientes& form, const QString& digitado) {
    dialogos->responder = [&](QDialog& d) {
        auto& f = dynamic_cast<TFormAbrirCliente&>(d);
        QTest::keyClicks(f.EditNome, digitado);
        // OK is enabled only when the typed text matches a patient; otherwise the dialog is
        // cancelled and AbreFicha returns false.
        if (f.ButtonOK->isEnabled())
            f.ButtonOK->click();
        else
            f.ButtonCancelar->click();
    };
    return form.AbreFicha();
}

void TFormClientesTest::criarPreencherFecharEReabrir() {
    QFETCH(bool, postgres);
    abrirBanco(postgres);
    // An English locale while the patient is created shows that the dates below are written
    // dd/MM/yyyy regardless of locale. It is reset at the end of the block.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    {
        auto form = novoFormulario();
        QSignalSpy paciente(form->avisos(), &TAvisosFichaClinica::pacienteMudou);
        // Sex index 0 is shown as "Feminino".
        QVERIFY(criarPaciente(*form, kNomeAna, QStringLiteral("20051980"), 0));
        QCOMPARE(dialogos->modais, QStringList{QStringLiteral("FormNovoCliente")});
        QVERIFY(!paciente.isEmpty());
        const int id = dados->IdClienteAtual();
        // The first patient of an empty database gets id 1.
        QCOMPARE(id, 1);
        // One row of the new patient in each of the 30 tables.
        for (int i = 0; i < BEsquemaFichaClinica::kTabelasLista; ++i) {
            const BDefinicaoTabela& t = BEsquemaFichaClinica::tabelas()[static_cast<std::size_t>(i)];
            QVERIFY2(banco->contar(t.nomeSql(), BBancoFichaClinica::citar(t.chave.front()) + " = ?", {id}) == 1,
                     qPrintable(t.nomeSql()));
        }
        // NomePaciente gives single-byte text: \xc1 is Á and \xe9 is é.
        QCOMPARE(form->NomePaciente(), std::string("Ana D'\xc1vila <i>\"Z\xe9\"</i>"));
        QCOMPARE(form->windowTitle(), kNomeAna);
        QCOMPARE(form->paginaVisivel(), form->pagina(TSecoesFicha::kIdentificacao));
        TPaginaSecao* identificacao = form->pagina(TSecoesFicha::kIdentificacao);
        QCOMPARE(textoDe(identificacao->campo("Nome")), kNomeAna);
        QCOMPARE(form->DBEditNomeTopo->text(), kNomeAna);
        QCOMPARE(widget<QLineEdit>(*form, 0, "MaskEditDN")->text(), QStringLiteral("20/05/1980"));
        // Born 20/05/1980 and today is 19/05/2020, one day short of 40, so "39 anos". After the
        // clock moves to 20/05/2020 the reopened record shows "40 anos".
        QCOMPARE(form->textoIdade(), QStringLiteral("39 anos"));
        QCOMPARE(textoDe(identificacao->campo("Sexo")), QStringLiteral("Feminino"));
        QCOMPARE(form->DBEditDataPrimeiraConsulta->text(), QStringLiteral("19/05/2020"));
        // Written dd/MM/yyyy although the program's locale writes dates otherwise.
        QCOMPARE(valorBanco("clientes", "PrimeiraConsulta", id).toString(), QStringLiteral("19/05/2020"));
        QCOMPARE(valorBanco("clientes", "DN", id).toString(), QStringLiteral("20/05/1980"));
        QCOMPARE(valorBanco("clientes", "Nome", id).toString(), kNomeAna);

        for (const auto& [coluna, valor] : kIdentificacao) escrever(identificacao->campo(coluna), valor);

        // Two follow-ups, the second on the same day refused.
        form->selecionarNo(TSecoesFicha::kRetornosSubsequentes);
        auto* escolhaRetorno = widget<QComboBox>(*form, 30, "ComboBoxRetornosSubsequentes");
        QCOMPARE(escolhaRetorno->count(), 0);
        QVERIFY(!form->pagina(30)->campo("Texto")->isEnabled());  // no follow-up: the text is inert
        // The first follow-up takes today's date, 19/05/2020, and becomes the selected one.
        widget<QPushButton>(*form, 30, "ButtonInserirRetorno")->click();
        QCOMPARE(escolhaRetorno->currentText(), QStringLiteral("19/05/2020"));
        escrever(form->pagina(30)->campo("Texto"), QStringLiteral("primeiro retorno: melhor"));
        // Clears earlier messages so the next check sees only the duplicate warning.
        dialogos->limpar();
        widget<QPushButton>(*form, 30, "ButtonInserirRetorno")->click();
        QCOMPARE(dialogos->textos(), QStringList{QStringLiteral("Já existe um retorno deste cliente com a data de hoje.")});
        QCOMPARE(dialogos->mensagens.front().icone, QMessageBox::Warning);
        QCOMPARE(escolhaRetorno->count(), 1);
        QCOMPARE(banco->contar("RetornosSubsequentes"), 1);
        // Moving the clock one day lets a second follow-up in. It is selected and starts with an
        // empty text.
        hoje = QDate(2020, 5, 20);
        widget<QPushButton>(*form, 30, "ButtonInserirRetorno")->click();
        QCOMPARE(escolhaRetorno->count(), 2);
        QCOMPARE(escolhaRetorno->currentText(), QStringLiteral("20/05/2020"));
        QCOMPARE(textoDe(form->pagina(30)->campo("Texto")), QString());
        escrever(form->pagina(30)->campo("Texto"), QStringLiteral("segundo retorno"));

        // A prescription.
        form->selecionarNo(TSecoesFicha::kPrescricoes);
        TPaginaSecao* prescricao = form->pagina(TSecoesFicha::kPrescricoes);
        // The first prescription is numbered "1".
        widget<QPushButton>(*form, 31, "ButtonInserirPrescricao")->click();
        QCOMPARE(widget<QComboBox>(*form, 31, "ComboBoxPrescricoes")->currentText(), QStringLiteral("1"));
        auto* remedio = widget<QComboBox>(*form, 31, "DBComboBoxRemedioAnalise");
        QCOMPARE(remedio->count(), 4);
        // Index 2 is Bell in the list given by novoFormulario.
        remedio->setCurrentIndex(2);
        sair(remedio);
        escrever(prescricao->campo("Potencia"), QStringLiteral("30CH"));
        // The second argument picks the "Texto" field of TableAnalise out of the page's fields of
        // that name.
        escrever(prescricao->campo("Texto", "TableAnalise"), QStringLiteral("conclusão geral"));
        auto* dataPrescricao = qobject_cast<QLineEdit*>(prescricao->campo("Data"));
        dataPrescricao->home(false);
        QTest::keyClicks(dataPrescricao, QStringLiteral("20052020"));
        sair(dataPrescricao);

        // The first return.
        form->selecionarNo(TSecoesFicha::kPrimeiroRetorno);
        auto* painelRetorno = widget<QWidget>(*form, 29, "PanelPrimeiroRetorno1");
        auto* botaoRetorno = widget<QPushButton>(*form, 29, "ButtonInserirPrimeiroRetorno");
        // Before the first return exists its panel is hidden and its insert button is shown;
        // inserting swaps them.
        QVERIFY(painelRetorno->isHidden() && !botaoRetorno->isHidden());
        botaoRetorno->click();
        QVERIFY(!painelRetorno->isHidden() && botaoRetorno->isHidden());
        // The first return takes today's date, which the clock has moved to 20/05/2020.
        QCOMPARE(textoDe(form->pagina(29)->campo("Data")), QStringLiteral("20/05/2020"));
        qobject_cast<QCheckBox*>(form->pagina(29)->campo("MelhoraProgressiva"))->click();

        // The only message so far must be the duplicate follow-up warning.
        QVERIFY2(dialogos->mensagens.size() == 1, qPrintable(dialogos->textos().join('\n')));
        form->FechaFicha();
        QCOMPARE(form->NomePaciente(), std::string());
        QCOMPARE(form->windowTitle(), QStringLiteral("Calvindo"));
        // Closing clears the name and title and disables the right-hand panel.
        QVERIFY(!form->PanelDireita->isEnabled());
    }
    QLocale::setDefault(QLocale::system());

    // Another program start: a new data module and a new form.
    dialogos->limpar();
    // A new data module over the same database acts as a program restart, so every value below is
    // read back from storage.
    dados = banco->abrirModulo();
    dados->definirRelogio([this] { return hoje; });
    auto form = novoFormulario();
    // Lower case and no accent still find "Ana D'Ávila ...", so the search ignores case and this
    // accent.
    QVERIFY(abrirPorNome(*form, QStringLiteral("ana d'avila")));
    QCOMPARE(form->NomePaciente(), std::string("Ana D'\xc1vila <i>\"Z\xe9\"</i>"));
    TPaginaSecao* identificacao = form->pagina(TSecoesFicha::kIdentificacao);
    for (const auto& [coluna, valor] : kIdentificacao) QCOMPARE(textoDe(identificacao->campo(coluna)), valor);
    QCOMPARE(widget<QLineEdit>(*form, 0, "MaskEditDN")->text(), QStringLiteral("20/05/1980"));
    QCOMPARE(form->textoIdade(), QStringLiteral("40 anos"));
    QCOMPARE(form->DBEditDataPrimeiraConsulta->text(), QStringLiteral("19/05/2020"));

    auto* escolhaRetorno = widget<QComboBox>(*form, 30, "ComboBoxRetornosSubsequentes");
    // Both follow-ups come back, with the latest one selected, as it was at closing.
    QCOMPARE(escolhaRetorno->count(), 2);
    QCOMPARE(escolhaRetorno->currentText(), QStringLiteral("20/05/2020"));
    QCOMPARE(textoDe(form->pagina(30)->campo("Texto")), QStringLiteral("segundo retorno"));
    // Choosing the other follow-up loads its own text into the shared field.
    escolhaRetorno->setCurrentIndex(0);
    QCOMPARE(textoDe(form->pagina(30)->campo("Texto")), QStringLiteral("primeiro retorno: melhor"));

    TPaginaSecao* prescricao = form->pagina(TSecoesFicha::kPrescricoes);
    QCOMPARE(widget<QComboBox>(*form, 31, "ComboBoxPrescricoes")->currentText(), QStringLiteral("1"));
    QCOMPARE(widget<QComboBox>(*form, 31, "DBComboBoxRemedioAnalise")->currentIndex(), 2);
    QCOMPARE(textoDe(prescricao->campo("Potencia")), QStringLiteral("30CH"));
    QCOMPARE(textoDe(prescricao->campo("Data")), QStringLiteral("20/05/2020"));
    QCOMPARE(textoDe(prescricao->campo("Texto", "TableAnalise")), QStringLiteral("conclusão geral"));

    QVERIFY(!widget<QWidget>(*form, 29, "PanelPrimeiroRetorno1")->isHidden());
    QCOMPARE(textoDe(form->pagina(29)->campo("Data")), QStringLiteral("20/05/2020"));
    QVERIFY(qobject_cast<QCheckBox*>(form->pagina(29)->campo("MelhoraProgressiva"))->isChecked());
    QVERIFY2(dialogos->mensagens.empty(), qPrintable(dialogos->textos().join('\n')));
}

// Two data modules and forms on one patient, as two running programs would be.
void TFormClientesTest::duasInstanciasGravamColunasDiferentes() {
    QFETCH(bool, postgres);
    abrirBanco(postgres);
    auto formA = novoFormulario();
    QVERIFY(criarPaciente(*formA, QStringLiteral("Bruna"), QStringLiteral("01021990"), 0));
    auto dadosB = banco->abrirModulo();
    TFormClientes formB(*dadosB);
    // abrirPaciente opens the patient by id without any dialog.
    QVERIFY(formB.abrirPaciente(1));

    TPaginaSecao* a = formA->pagina(0);
    TPaginaSecao* b = formB.pagina(0);
    // Each form changes a different column, and both changes must survive. A form that wrote its
    // whole row would overwrite the other's change.
    escrever(a->campo("Cidade"), QStringLiteral("Curitiba"));
    escrever(b->campo("Profissao"), QStringLiteral("Engenheira"));
    // Both lengths are under the 250-character limit of the name field, so both writes are
    // accepted.
    const QString religiaoA(200, QLatin1Char('a'));
    const QString religiaoB(180, QLatin1Char('b'));
    escrever(a->campo("Religiao"), religiaoA);
    escrever(b->campo("Religiao"), religiaoB);
    formA->FechaFicha();
    formB.FechaFicha();
    QVERIFY2(dialogos->mensagens.empty(), qPrintable(dialogos->textos().join('\n')));

    QCOMPARE(valorBanco("clientes", "Cidade", 1).toString(), QStringLiteral("Curitiba"));
    QCOMPARE(valorBanco("clientes", "Profissao", 1).toString(), QStringLiteral("Engenheira"));
    const QString religiao = valorBanco("clientes", "Religiao", 1).toString();
    // Both forms wrote Religiao, and the test accepts either value, since which write comes last
    // is not fixed.
    QVERIFY2(religiao == religiaoA || religiao == religiaoB, qPrintable(religiao));
    // The name, changed by neither form, keeps its value.
    QCOMPARE(valorBanco("clientes", "Nome", 1).toString(), QStringLiteral("Bruna"));
}

void TFormClientesTest::removerApagaTudoDoPaciente() {
    QFETCH(bool, postgres);
    abrirBanco(postgres);
    auto form = novoFormulario();
    QSignalSpy paciente(form->avisos(), &TAvisosFichaClinica::pacienteMudou);
    // Each patient gets a city, a follow-up, a prescription and a saved repertorização, so rows
    // exist across the tables.
    auto comHistoria = [&](const QString& nome, const QString& cidade) {
        QVERIFY(criarPaciente(*form, nome, QStringLiteral("01021990"), 1));
        escrever(form->pagina(0)->campo("Cidade"), cidade);
        widget<QPushButton>(*form, 30, "ButtonInserirRetorno")->click();
        escrever(form->pagina(30)->campo("Texto"), QStringLiteral("retorno de ") + nome);
        widget<QPushButton>(*form, 31, "ButtonInserirPrescricao")->click();
        escrever(form->pagina(31)->campo("Potencia"), QStringLiteral("200CH"));
        BRepertorizacaoSalva salva;
        salva.titulo = "caso";
        salva.sintomas = {{10, true, 1.0}};
        dados->GravaRepertorizacao(salva);
    };
    comHistoria(QStringLiteral("Abel"), QStringLiteral("Natal"));
    comHistoria(QStringLiteral("Bruno"), QStringLiteral("Belém"));
    // The second patient stays open, and he is the one the removal dialog names.
    QCOMPARE(dados->IdClienteAtual(), 2);

    // Not confirmed: nothing goes.
    dialogos->responder = [](QDialog& d) { dynamic_cast<TFormRemoverCliente&>(d).ButtonOK->click(); };
    QVERIFY(!form->RemoverPaciente());
    QCOMPARE(banco->contar("clientes"), 2);

    // Clears earlier signals so the check below sees only the removal's signal.
    paciente.clear();
    dialogos->responder = [](QDialog& d) {
        auto& f = dynamic_cast<TFormRemoverCliente&>(d);
        // The confirmation starts unchecked, and the question names the open patient.
        QVERIFY(!f.CheckBoxConfirmacao->isChecked());
        QVERIFY(f.LabelDesejaRemover->text().contains(QStringLiteral("paciente Bruno?")));
        f.CheckBoxConfirmacao->click();
        f.ButtonOK->click();
    };
    QVERIFY(form->RemoverPaciente());
    QCOMPARE(form->NomePaciente(), std::string());
    QCOMPARE(form->windowTitle(), QStringLiteral("Calvindo"));
    QVERIFY(!paciente.isEmpty());
    // Every row of the removed patient goes, in the 34 tables; the other patient keeps all of his.
    for (const BDefinicaoTabela& t : BEsquemaFichaClinica::tabelas()) {
        const QString porCliente = BBancoFichaClinica::citar(t.chave.front()) + " = ?";
        QVERIFY2(banco->contar(t.nomeSql(), porCliente, {2}) == 0, qPrintable(t.nomeSql()));
        // Each table must still hold at least one row of patient 1.
        QVERIFY2(banco->contar(t.nomeSql(), porCliente, {1}) >= 1, qPrintable(t.nomeSql()));
    }

    // The next new patient is given the removed one's identifier, and none of its rows.
    QVERIFY(criarPaciente(*form, QStringLiteral("Carla"), QStringLiteral("03041985"), 0));
    // The id freed by the removal, 2, is given again, and the new patient must start with none of
    // the old rows.
    QCOMPARE(dados->IdClienteAtual(), 2);
    QCOMPARE(textoDe(form->pagina(0)->campo("Cidade")), QString());
    QCOMPARE(widget<QComboBox>(*form, 30, "ComboBoxRetornosSubsequentes")->count(), 0);
    QCOMPARE(widget<QComboBox>(*form, 31, "ComboBoxPrescricoes")->count(), 0);
    QCOMPARE(dados->CarregaRepertorizacoes(2, 0).size(), std::size_t(0));
    QVERIFY2(dialogos->mensagens.empty(), qPrintable(dialogos->textos().join('\n')));
}

void TFormClientesTest::remediosReselecionadosAoAbrirOutro() {
    abrirBanco(false);
    // Two patients are created straight through the data module and closed, then their stored
    // remedies are set by SQL.
    dados->NovoCliente();
    dados->NovoCliente();
    dados->FechaCliente();
    banco->executar(QStringLiteral("UPDATE \"ProgramaTerapeutico\" SET \"Remedio\" = 'Bell', \"Potencia\" = '30CH' "
                                   "WHERE \"IdCliente\" = 1"));
    banco->executar(QStringLiteral("UPDATE \"ProgramaTerapeutico\" SET \"Remedio2\" = 'Nux-v' WHERE \"IdCliente\" = 2"));
    // Made without a remedy list, so that the list arrives after the patient is open.
    auto form = std::make_unique<TFormClientes>(*dados);
    QVERIFY(form->abrirPaciente(1));
    form->selecionarNo(TSecoesFicha::kProgramaTerapeutico);
    // Page 27 is the therapeutic programme.
    auto* remedio1 = widget<QComboBox>(*form, 27, "DBComboBoxRemedio1");
    auto* remedio2 = widget<QComboBox>(*form, 27, "DBComboBoxRemedio2");
    auto* grupo = widget<QWidget>(*form, 27, "GroupBoxPrimeiraPrescricao");
    // The remedy list arrives after the patient was opened: the stored value is selected in it.
    QCOMPARE(remedio1->currentText(), QStringLiteral("Bell"));
    form->CarregaListaRemedios("\nArn\nBell\nNux-v\n");
    QCOMPARE(remedio1->count(), 4);
    // Once the list arrives, the stored "Bell" is selected at index 2.
    QCOMPARE(remedio1->currentIndex(), 2);
    QVERIFY(!grupo->isHidden() && !grupo->isEnabled());  // recorded: shown, not editable
    // Patient 2 has no Remedio, so index 0, the empty entry; its Remedio2 Nux-v is index 3.
    QVERIFY(form->abrirPaciente(2));
    QCOMPARE(remedio1->currentIndex(), 0);
    QCOMPARE(remedio2->currentIndex(), 3);
    QVERIFY(form->abrirPaciente(1));
    // Reopening patient 1 and calling SelecionaRemedios restores its indices 2 and 0.
    form->SelecionaRemedios();
    QCOMPARE(remedio1->currentIndex(), 2);
    QCOMPARE(remedio2->currentIndex(), 0);
    // Nothing recorded: the group is hidden.
    dados->NovoCliente();
    form->FechaFicha();
    QVERIFY(form->abrirPaciente(3));
    QVERIFY(grupo->isHidden());
    // Re-selecting changed nothing stored.
    QCOMPARE(valorBanco("ProgramaTerapeutico", "Remedio", 1).toString(), QStringLiteral("Bell"));
    QVERIFY(valorBanco("ProgramaTerapeutico", "Remedio", 2).isNull());
}

void TFormClientesTest::nomeLongoDemaisRecusado() {
    abrirBanco(false);
    auto form = novoFormulario();
    const QString longo(300, QLatin1Char('n'));
    // 300 characters exceed the 250 allowed, so the dialog refuses the name and no patient row is
    // written.
    QVERIFY(!criarPaciente(*form, longo, QStringLiteral("01021990"), 0));
    QCOMPARE(dialogos->textos(), QStringList{QStringLiteral("O campo Nome aceita no máximo 250 caracteres.")});
    QCOMPARE(banco->contar("clientes"), 0);

    dialogos->limpar();
    QVERIFY(criarPaciente(*form, QStringLiteral("Ana"), QStringLiteral("01021990"), 0));
    auto* nome = qobject_cast<QLineEdit*>(form->pagina(0)->campo("Nome"));
    nome->selectAll();
    QApplication::clipboard()->setText(longo);
    // Pasting 300 characters over the selected name is refused with the same message, and the
    // field keeps "Ana".
    QTest::keySequence(nome, QKeySequence::Paste);
    QCOMPARE(dialogos->textos(), QStringList{QStringLiteral("O campo Nome aceita no máximo 250 caracteres.")});
    QCOMPARE(nome->text(), QStringLiteral("Ana"));
    // Leaving the field stores the kept name, not the pasted text.
    sair(nome);
    QCOMPARE(valorBanco("clientes", "Nome", 1).toString(), QStringLiteral("Ana"));
}

void TFormClientesTest::arvorePulaNosDeGrupo() {
    abrirBanco(false);
    auto form = novoFormulario();
    QVERIFY(criarPaciente(*form, QStringLiteral("Ana"), QStringLiteral("01021990"), 0));
    QTreeWidget* arvore = form->TreeViewDadosCliente;
    int nos = 0;
    for (QTreeWidgetItemIterator it(arvore); *it; ++it) ++nos;
    // The tree holds 34 nodes when counted through every level.
    QCOMPARE(nos, 34);
    // Four levels deep; the text is compared exactly, trailing blank included.
    QCOMPARE(arvore->topLevelItem(5)->child(0)->child(0)->child(2)->text(0), QStringLiteral("Humor "));
    QCOMPARE(form->noAtual(), 0);
    struct Caso {
        int escolhido;
        int selecionado;
        const char* pagina;
    };
    // Choosing a group node (7, 13, 28) selects the node after it (8, 14, 29), while a leaf (26,
    // 6, 27) selects itself. Nodes 6 and 26 show the same page.
    for (const Caso& c : {Caso{7, 8, "PanelEmocoes"}, Caso{13, 14, "PanelReacoesClima"},
                          Caso{28, 29, "PanelPrimeiroRetorno"}, Caso{26, 26, "PanelDiagnostico"},
                          Caso{6, 6, "PanelDiagnostico"}, Caso{27, 27, "PanelProgramaTerapeutico"}}) {
        form->selecionarNo(c.escolhido);
        QCOMPARE(form->noAtual(), c.selecionado);
        QCOMPARE(form->paginaVisivel()->objectName(), QString::fromLatin1(c.pagina));
    }
    // Pages are built when first shown.
    QVERIFY(form->paginaConstruida(TSecoesFicha::kDiagnostico) != nullptr);
    QVERIFY(form->paginaConstruida(TSecoesFicha::kPrescricoes) == nullptr);
}

void TFormClientesTest::enviarSintomaConformeRelato() {
    abrirBanco(false);
    auto form = novoFormulario();
    QVERIFY(criarPaciente(*form, QStringLiteral("Ana"), QStringLiteral("01021990"), 0));
    QSignalSpy relato(form->avisos(), &TAvisosFichaClinica::sintomasConformeRelatoMudaram);
    auto* cidade = qobject_cast<QLineEdit*>(form->pagina(0)->campo("Cidade"));
    // Selects the first selecionado.size() characters, opens the field's context menu, which
    // records the selection, and then sends it.
    auto enviarPeloMenu = [&](const QString& texto, const QString& selecionado) {
        cidade->setText(texto);
        cidade->setSelection(0, static_cast<int>(selecionado.size()));
        form->DBEditContextPopup(cidade);
        QCOMPARE(form->SintomaPendente, selecionado);
        form->ActionEnviarSintomaConformeRelato->trigger();
    };
    enviarPeloMenu(QStringLiteral("dor de cabeça ao sol"), QStringLiteral("dor de cabeça"));
    QCOMPARE(dialogos->textos(), QStringList{QStringLiteral("Sintoma conforme relato adicionado: 'dor de cabeça'")});
    // The text is single-byte; the literal is split so that \xe7 and the following "a" are not
    // read as one hex escape.
    QCOMPARE(form->TextoSintomasConformeRelato(), std::string("dor de cabe\xe7" "a"));
    enviarPeloMenu(QStringLiteral("febre"), QStringLiteral("febre"));
    enviarPeloMenu(QStringLiteral("dor de cabeça"), QStringLiteral("dor de cabeça"));
    // The sends were "dor de cabeça", "febre" and "dor de cabeça". The list is "febre\ndor de
    // cabeça", so a repeated symptom moves to the end rather than appearing twice, while every
    // send signals.
    QCOMPARE(valorBanco("SintomaConformeRelato", "SintomaConformeRelato", 1).toString(),
             QStringLiteral("febre\ndor de cabeça"));
    QCOMPARE(relato.count(), 3);

    // Empty lines go at each send; the list on "Diagnóstico" shows it.
    banco->executar(QStringLiteral("UPDATE \"SintomaConformeRelato\" SET \"SintomaConformeRelato\" = ? "
                                   "WHERE \"IdCliente\" = 1"),
                    {QStringLiteral("a\n\nb\r\n\n")});
    QVERIFY(form->abrirPaciente(1));
    cidade = qobject_cast<QLineEdit*>(form->pagina(0)->campo("Cidade"));
    enviarPeloMenu(QStringLiteral("c"), QStringLiteral("c"));
    auto* lista = qobject_cast<QPlainTextEdit*>(form->pagina(TSecoesFicha::kDiagnostico)->campo("SintomaConformeRelato"));
    // "a\n\nb\r\n\n" plus the sent "c" gives "a\nb\nc".
    QCOMPARE(lista->toPlainText(), QStringLiteral("a\nb\nc"));
    // The context menu with nothing selected appends an empty line.
    dialogos->limpar();
    enviarPeloMenu(QStringLiteral("nada"), QString());
    QCOMPARE(dialogos->textos(), QStringList{QStringLiteral("Sintoma conforme relato adicionado: ''")});
    // The empty send adds a trailing empty line. The next send removes it before adding its own
    // text, giving "a\nb\nc\nchora fácil".
    QCOMPARE(lista->toPlainText(), QStringLiteral("a\nb\nc\n"));

    // A send button with nothing selected says so; with a selection it sends it.
    auto* comentario = qobject_cast<QLineEdit*>(form->pagina(TSecoesFicha::kDiagnostico)->campo("ComentarioAtitudeConsulta"));
    auto* botao = widget<QToolButton>(*form, TSecoesFicha::kDiagnostico, "SpeedButtonDiagnosticoAtitude");
    // The button is hidden but clicked directly, which still runs its handler.
    QVERIFY(botao->isHidden());
    QCOMPARE(botao->toolTip(), QStringLiteral("Enviar sintoma conforme relato"));
    dialogos->limpar();
    comentario->setText(QStringLiteral("chora fácil"));
    botao->click();
    QCOMPARE(dialogos->textos(), QStringList{QStringLiteral("Nenhum texto selecionado.")});
    comentario->selectAll();
    botao->click();
    QCOMPARE(lista->toPlainText(), QStringLiteral("a\nb\nc\nchora fácil"));
    // What the doctor typed into the list itself is kept by a send.
    lista->setPlainText(QStringLiteral("a\nb\nc\nchora fácil\nsede"));
    enviarPeloMenu(QStringLiteral("frio"), QStringLiteral("frio"));
    QCOMPARE(lista->toPlainText(), QStringLiteral("a\nb\nc\nchora fácil\nsede\nfrio"));
    form->FechaFicha();
    // With the record closed there is no text.
    QCOMPARE(form->TextoSintomasConformeRelato(), std::string());
}

void TFormClientesTest::marcacoesExclusivas() {
    abrirBanco(false);
    auto form = novoFormulario();
    QVERIFY(criarPaciente(*form, QStringLiteral("Ana"), QStringLiteral("01021990"), 0));
    form->selecionarNo(TSecoesFicha::kProgramaTerapeutico);
    auto marca = [&](const char* nome) { return widget<QCheckBox>(*form, 27, nome); };
    // Reads the stored column for patient 1 as a bool.
    auto gravado = [&](const char* coluna) { return valorBanco("ProgramaTerapeutico", coluna, 1).toBool(); };
    marca("DBCheckBoxNivelTerapeutico2")->click();
    // Checking Placebo unchecks level 2 on screen and in the database.
    marca("DBCheckBoxPlacebo")->click();
    QVERIFY(!marca("DBCheckBoxNivelTerapeutico2")->isChecked());
    QVERIFY(!gravado("NivelDois") && gravado("Placebo"));
    marca("DBCheckBoxRemedioUnico")->click();
    marca("DBCheckBoxPlural")->click();
    // Of the three, the last clicked stays checked, since each one clears the others.
    marca("DBCheckBoxComplexos")->click();
    QVERIFY(!gravado("RemedioUnico") && !gravado("Plural") && gravado("Complexos"));
    // Unchecking leaves the others as they are; the auxiliary therapies do not exclude each other.
    marca("DBCheckBoxComplexos")->click();
    QVERIFY(!gravado("Complexos") && !gravado("Plural") && gravado("Placebo"));
    auto* drenagem = qobject_cast<QCheckBox*>(form->pagina(27)->campo("Drenagem"));
    auto* nosodios = qobject_cast<QCheckBox*>(form->pagina(27)->campo("Nosodios"));
    drenagem->click();
    nosodios->click();
    QVERIFY(gravado("Drenagem") && gravado("Nosodios"));
    // A row holding two levels checked is shown as it is.
    banco->executar(QStringLiteral("UPDATE \"ProgramaTerapeutico\" SET \"NivelUm\" = ? WHERE \"IdCliente\" = 1"), {true});
    // A stored row with both level 1 and placebo checked is shown with both checked, so the
    // exclusion applies only to clicks.
    QVERIFY(form->abrirPaciente(1));
    QVERIFY(marca("DBCheckBoxNivelTerapeutico1")->isChecked() && marca("DBCheckBoxPlacebo")->isChecked());
}

void TFormClientesTest::dataDeNascimentoEIdade() {
    abrirBanco(false);
    auto form = novoFormulario();
    QVERIFY(criarPaciente(*form, QStringLiteral("Ana"), QStringLiteral("15032020"), 0));
    // From 15/03/2020 to today, 19/05/2020, is two whole months, so "2 meses".
    QCOMPARE(form->textoIdade(), QStringLiteral("2 meses"));
    auto* mascara = widget<QLineEdit>(*form, 0, "MaskEditDN");
    struct Caso {
        const char* guardada;
        const char* mostrada;
        const char* regravada;  // DN afterwards
        const char* idade;
    };
    // Stored with dots or hyphens: shown and rewritten with "/", unless the date is not before today.
    for (const Caso& c : {Caso{"20.05.1980", "20/05/1980", "20/05/1980", "39 anos"},
                          Caso{"1-5-2020", "01/05/2020", "01/05/2020", "18 dias"},
                          Caso{"18/05/2020", "18/05/2020", "18/05/2020", "1 dia"},
                          Caso{"20-05-2030", "20/05/2030", "20-05-2030", ""}}) {
        banco->executar(QStringLiteral("UPDATE \"clientes\" SET \"DN\" = ? WHERE \"IdCliente\" = 1"),
                        {QString::fromLatin1(c.guardada)});
        QVERIFY(form->abrirPaciente(1));
        QCOMPARE(mascara->text(), QString::fromLatin1(c.mostrada));
        QCOMPARE(form->textoIdade(), QString::fromUtf8(c.idade));
        QCOMPARE(valorBanco("clientes", "DN", 1).toString(), QString::fromLatin1(c.regravada));
    }
    // Typed: a past date is stored; today, an impossible date and an empty mask are refused when
    // the field is left, and the stored date stays.
    mascara->clear();
    mascara->home(false);
    QTest::keyClicks(mascara, QStringLiteral("02031970"));
    QCOMPARE(mascara->text(), QStringLiteral("02/03/1970"));
    // 02/03/1970 to 19/05/2020 gives "50 anos", and the date is stored as soon as the mask is
    // complete.
    QCOMPARE(form->textoIdade(), QStringLiteral("50 anos"));
    QCOMPARE(valorBanco("clientes", "DN", 1).toString(), QStringLiteral("02/03/1970"));
    // Today's date, 31 February and an empty mask. Each must give "Data inválida.", clear the age
    // and keep the stored 02/03/1970.
    for (const char* digitos : {"19052020", "31022020", ""}) {
        dialogos->limpar();
        mascara->clear();
        mascara->home(false);
        QTest::keyClick(mascara, Qt::Key_Delete);
        QTest::keyClicks(mascara, QString::fromLatin1(digitos));
        sair(mascara);
        QCOMPARE(dialogos->textos(), QStringList{QStringLiteral("Data inválida.")});
        QCOMPARE(form->textoIdade(), QString());
        QCOMPARE(valorBanco("clientes", "DN", 1).toString(), QStringLiteral("02/03/1970"));
    }
}

REGISTRAR_TESTE(TFormClientesTest);
#include "TFormClientesTest.moc"
