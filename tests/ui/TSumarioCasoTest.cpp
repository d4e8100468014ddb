// The case summary: every line composed from the stored values of the open patient, in order,
// on SQLite and PostgreSQL (whose logical columns come back as another type); the first-checked
// rules of the therapeutic programme; and the form's commands, which post a pending edit first
// and write the summary to the PDF file the doctor chooses.
#include <memory>

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "FichaDeTeste.h"
#include "PdfLido.h"
#include "RegistroTestes.h"
#include "records/BTabela.h"
#include "records/TDataModuleClientes.h"
#include "ui/TDocumentoImpressao.h"
#include "ui/TFormClientes.h"
#include "ui/TPaginaSecao.h"
#include "ui/TSumarioCaso.h"
#include "ui/TVinculoCampos.h"

namespace {

// One value for gravar to store: the table as the data module names it, the column, and the value.
// The names are raw const char* so the test lists can be braced literals, which means the caller
// must keep the characters alive until gravar returns.
struct Valor {
    const char* tabela;
    const char* coluna;
    QVariant valor;
};

// The 94-character rule printed under each section heading. pacienteSemNadaPreenchido expects
// exactly six of them, one per section.
const QString kRegua(94, QLatin1Char('='));

}  // namespace

// Each slot gets a fresh database, data module and form: abrir builds them, and cleanup tears them
// down after every test function and data row.
class TSumarioCasoTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    // BancoDeTeste::linhasMotores supplies the rows, one per database engine, and each row's bool
    // column "postgres" is what the test fetches and passes to abrir.
    void todasAsLinhasNaOrdem_data() { BancoDeTeste::linhasMotores(); }
    void todasAsLinhasNaOrdem();
    void primeiraMarcadaDoPrograma_data();
    void primeiraMarcadaDoPrograma();
    void pacienteSemNadaPreenchido();
    void formularioGravaPendenteESalvaPdf();

private:
    void abrir(bool postgres);
    void gravar(const std::vector<Valor>& valores);
    QStringList linhasSumario();

    // The last three members depend on the one before: the form is built over *dados, and dados is
    // opened from banco.
    std::unique_ptr<BancoDeTeste> banco;
    std::unique_ptr<TDataModuleClientes> dados;
    std::unique_ptr<DialogosDeTeste> dialogos;
    std::unique_ptr<TFormClientes> form;
};

void TSumarioCasoTest::init() { dialogos = std::make_unique<DialogosDeTeste>(); }

// Resets in the reverse order of that dependency, so the form never outlives the module it reads
// and the module never outlives its database. The dialog stub goes last, since closing the form
// may still show a message.
void TSumarioCasoTest::cleanup() {
    form.reset();
    dados.reset();
    banco.reset();
    dialogos.reset();
}

void TSumarioCasoTest::abrir(bool postgres) {
    banco = std::make_unique<BancoDeTeste>(postgres);
    dados = banco->abrirModulo();
    // A fixed clock of 10/03/2024 makes the derived dates predictable. A birth on 15/08/1980 gives
    // 43 years, because the August birthday has not yet come in March, and a new patient's first
    // consultation shows 10/03/2024.
    dados->definirRelogio([] { return QDate(2024, 3, 10); });
    form = std::make_unique<TFormClientes>(*dados);
    // NovaFicha must leave a patient open, or the section tables have no current row for gravar to
    // write into.
    form->NovaFicha();
    QVERIFY(form->pacienteAberto());
}

// Each value is set on the named table and written at once, one write per value, so a later value
// never waits on an earlier one. A failed QVERIFY2 returns only from this helper; the calling test
// then fails on its own comparison.
void TSumarioCasoTest::gravar(const std::vector<Valor>& valores) {
    for (const Valor& v : valores) {
        BTabela* tabela = dados->tabela(QLatin1String(v.tabela));
        QVERIFY2(tabela != nullptr, v.tabela);
        tabela->setValor(QString::fromUtf8(v.coluna), v.valor);
        tabela->gravar();
    }
}

// Composes into a fresh document each time and splits on '\n' only. A trailing newline therefore
// yields a final empty element, which is why the expected lists end with QString().
QStringList TSumarioCasoTest::linhasSumario() {
    TDocumentoImpressao documento;
    TSumarioCaso::montar(*dados, documento);
    return documento.texto().split(QLatin1Char('\n'));
}

void TSumarioCasoTest::todasAsLinhasNaOrdem() {
    QFETCH(bool, postgres);
    abrir(postgres);
    // The dominant symptoms are stored as A "tristeza" and C "cefaleia", yet the expected line
    // reads "cefaleia, tristeza". Placebo is checked but does not appear among the auxiliary
    // therapies, and Remedio2 is left empty on purpose.
    gravar({
        {"TableClientes", "Nome", QStringLiteral("Ana D'Ávila")},
        {"TableClientes", "PrimeiraConsulta", QStringLiteral("02/01/2024")},
        {"TableClientes", "Sexo", QStringLiteral("Feminino")},
        {"TableClientes", "DN", QStringLiteral("15/08/1980")},
        {"TableClientes", "EstadoCivil", QStringLiteral("Casado (a)")},
        {"TableClientes", "Religiao", QStringLiteral("Católica")},
        {"TableClientes", "Responsavel", QStringLiteral("João")},
        // Periodicity and the relations with the weather are stored but not summarised.
        {"TableCConst", "Cor", QStringLiteral("Parda")},
        {"TableCConst", "Cabelos", QStringLiteral("castanhos")},
        {"TableCConst", "Olhos", QStringLiteral("verdes")},
        {"TableCConst", "Altura", QStringLiteral("1,62")},
        {"TableCConst", "Peso", QStringLiteral("58 kg")},
        {"TableCConst", "AspectosFaciais", QStringLiteral("olhar vivo")},
        {"TableCConst", "TipoConstitucional", QStringLiteral("fosfórico")},
        {"TableRelato", "MotivoConsulta", QStringLiteral("enxaqueca")},
        {"TableRelato", "RelatoPrincipal", QStringLiteral("dor à esquerda\r\npior ao sol")},
        {"TableRelato", "RelatoSecundario", QStringLiteral("insônia")},
        {"TableModalizacao", "Fator desencadeante", QStringLiteral("luto")},
        {"TableModalizacao", "Periodicidade", QStringLiteral("semanal")},
        {"TableModalizacao", "Agravacoes", QStringLiteral("calor")},
        {"TableModalizacao", "Melhoras", QStringLiteral("escuro")},
        {"TableModalizacao", "Relacoes com o clima", QStringLiteral("pior no verão")},
        {"TableModalizacao", "Relacao horaria", QStringLiteral("16h")},
        {"TableSintomaConformeRelato", "SintomaDominanteA", QStringLiteral("tristeza")},
        {"TableSintomaConformeRelato", "SintomaDominanteC", QStringLiteral("cefaleia")},
        {"TableSintomaConformeRelato", "NucleoRepertPrimario", QStringLiteral("Nat-m")},
        {"TableSintomaConformeRelato", "NucleoRepertSecundario", QStringLiteral("Ign")},
        {"TableSintomaConformeRelato", "DiagnosticoClinico", QStringLiteral("migrânea")},
        {"TableProgramaTerapeutico", "NivelDois", true},
        {"TableProgramaTerapeutico", "Placebo", true},
        {"TableProgramaTerapeutico", "Drenagem", true},
        {"TableProgramaTerapeutico", "BarreiraMiasmatica", true},
        {"TableProgramaTerapeutico", "Plural", true},
        {"TableProgramaTerapeutico", "Remedio", QStringLiteral("Nat-m")},
        {"TableProgramaTerapeutico", "Potencia", QStringLiteral("30CH")},
        {"TableProgramaTerapeutico", "Dose", QStringLiteral("glóbulos")},
        {"TableProgramaTerapeutico", "Remedio3", QStringLiteral("Ign")},
        {"TableProgramaTerapeutico", "Dose3", QStringLiteral("gotas")},
    });
    // Layout traced from this data: heading, rule, then "Label:    value" with four spaces, and
    // two blank lines between sections. A free-text field puts its label on its own line and
    // indents only the value's first line. The stored "\r\n" comes back as a bare break with no
    // '\r' and no indent on "pior ao sol".
    const QStringList esperado = {
        QStringLiteral("SUMÁRIO DO CASO"),
        QString(),
        QString(),
        QStringLiteral("Nome:    Ana D'Ávila"),
        QStringLiteral("Primeira consulta:    02/01/2024"),
        QString(),
        QStringLiteral("DADOS PESSOAIS:"),
        kRegua,
        QStringLiteral("Sexo:    Feminino"),
        QStringLiteral("Data:    15/08/1980"),
        QStringLiteral("Idade:    43 anos"),
        QStringLiteral("Estado civil:    Casado (a)"),
        QStringLiteral("Religião:    Católica"),
        QStringLiteral("Responsável:    João"),
        QString(),
        QString(),
        QStringLiteral("CONSTITUIÇÃO FÍSICA:"),
        kRegua,
        QStringLiteral("Cor:    Parda"),
        QStringLiteral("Cabelos:    castanhos"),
        QStringLiteral("Olhos:    verdes"),
        QStringLiteral("Altura:    1,62"),
        QStringLiteral("Peso:    58 kg"),
        QStringLiteral("Aspectos faciais:    olhar vivo"),
        QStringLiteral("Tipo constitucional:    fosfórico"),
        QString(),
        QString(),
        QStringLiteral("RELATO DA QUEIXA:"),
        kRegua,
        QStringLiteral("Motivo da consulta:"),
        QStringLiteral("    enxaqueca"),
        QString(),
        QStringLiteral("Relato da queixa principal:"),
        QStringLiteral("    dor à esquerda"),
        QStringLiteral("pior ao sol"),
        QString(),
        QStringLiteral("Relato da queixa secundária:"),
        QStringLiteral("    insônia"),
        QString(),
        QString(),
        QStringLiteral("MODALIZAÇÃO:"),
        kRegua,
        QStringLiteral("Fator desencadeante:    luto"),
        QStringLiteral("Agravação:    calor"),
        QStringLiteral("Melhoras:    escuro"),
        QStringLiteral("Relação horária:    16h"),
        QString(),
        QString(),
        QStringLiteral("DIAGNÓSTICO:"),
        kRegua,
        QStringLiteral("Sintomas dominantes:    cefaleia, tristeza"),
        QStringLiteral("Núcleo repertorial primário:    Nat-m"),
        QStringLiteral("Núcleo repertorial secundário:    Ign"),
        QStringLiteral("Diagnóstico clínico:    migrânea"),
        QString(),
        QString(),
        QStringLiteral("PROGRAMA TERAPÊUTICO:"),
        kRegua,
        QStringLiteral("Nível terapêutico:    segundo"),
        QStringLiteral("Terapêutica auxiliar:    barreira miasmática, drenagem"),
        QStringLiteral("Método terapêutico:    plural"),
        QStringLiteral("Primeira prescrição:"),
        QStringLiteral("    Remédio 1:  Nat-m    Potência:  30CH    Forma-dose:  glóbulos"),
        QStringLiteral("    Remédio 2:      Potência:      Forma-dose:  "),
        QStringLiteral("    Remédio 3:  Ign    Potência:      Forma-dose:  gotas"),
        QString(),
    };
    // The whole list is compared, not a subset, so an extra, dropped or reordered line fails. The
    // same list must come out on both engines, even though PostgreSQL returns the logical columns
    // as another type.
    QCOMPARE(linhasSumario(), esperado);
}

// Three cases. In "nenhuma" nothing is checked and all three labels print with no value. In "a
// ultima de cada grupo" a lone checked box still shows. In "a primeira vence" NivelUm beats
// NivelTres and RemedioUnico beats Complexos, while the auxiliary line lists both checked
// therapies joined by ", ".
void TSumarioCasoTest::primeiraMarcadaDoPrograma_data() {
    // The checked boxes of the programme; the three lines they give.
    QTest::addColumn<QStringList>("marcadas");
    QTest::addColumn<QString>("nivel");
    QTest::addColumn<QString>("auxiliar");
    QTest::addColumn<QString>("metodo");
    QTest::newRow("nenhuma") << QStringList() << QString() << QString() << QString();
    QTest::newRow("a ultima de cada grupo")
        << QStringList{"Paliativo", "Nosodios", "Complexos"} << "paliativo" << "nosodios" << "complexos";
    QTest::newRow("a primeira vence")
        << QStringList{"NivelTres", "NivelUm", "Complexos", "RemedioUnico", "Nosodios", "ComplAlopatica"}
        << "primeiro" << "complementação alopática, nosodios" << "remédio único";
}

// Only the programme columns named in the row are set to true; every other box stays as a new
// patient has it.
void TSumarioCasoTest::primeiraMarcadaDoPrograma() {
    QFETCH(QStringList, marcadas);
    QFETCH(QString, nivel);
    QFETCH(QString, auxiliar);
    QFETCH(QString, metodo);
    abrir(false);
    std::vector<Valor> valores;
    std::vector<QByteArray> colunas;
    // The UTF-8 bytes are kept in colunas because Valor holds only a pointer. The second loop
    // takes the pointers only after the first has finished filling the vector, so no later
    // push_back moves an element whose pointer is already held.
    for (const QString& c : marcadas) colunas.push_back(c.toUtf8());
    for (const QByteArray& c : colunas) valores.push_back({"TableProgramaTerapeutico", c.constData(), true});
    gravar(valores);
    const QStringList linhas = linhasSumario();
    // The title sits at index 0, so a found heading is always above 0. mid(i + 2, 3) skips the
    // heading and its rule and takes the level, auxiliary and method lines.
    const int i = linhas.indexOf(QStringLiteral("PROGRAMA TERAPÊUTICO:"));
    QVERIFY(i > 0);
    QCOMPARE(linhas.mid(i + 2, 3), (QStringList{QStringLiteral("Nível terapêutico:    ") + nivel,
                                                QStringLiteral("Terapêutica auxiliar:    ") + auxiliar,
                                                QStringLiteral("Método terapêutico:    ") + metodo}));
}

// Writes nothing after NovaFicha, so every value comes from the new row's defaults and the fixed
// clock.
void TSumarioCasoTest::pacienteSemNadaPreenchido() {
    // A new patient: every label still printed, the first consultation today, no age.
    abrir(false);
    const QStringList linhas = linhasSumario();
    // Index 3 is the name line, after the title and two blank lines. value() returns an empty
    // string past the end, so a short summary fails the comparison instead of crashing.
    QCOMPARE(linhas.value(3), QStringLiteral("Nome:    "));
    QCOMPARE(linhas.value(4), QStringLiteral("Primeira consulta:    10/03/2024"));
    QVERIFY(linhas.contains(QStringLiteral("Idade:    ")));
    QVERIFY(linhas.contains(QStringLiteral("Sintomas dominantes:    ")));
    // Six rules mean six sections were printed even with no data in any of them.
    QCOMPARE(linhas.count(kRegua), 6);
}

// Covers the save command: a pending edit is posted before the PDF is written, and a cancelled
// dialog leaves no file and no message.
void TSumarioCasoTest::formularioGravaPendenteESalvaPdf() {
    abrir(false);
    gravar({{"TableClientes", "Nome", QStringLiteral("Bruno Sá")}});
    // An edit still being typed on the first page reaches the summary.
    form->show();
    form->selecionarNo(0);
    // Page 0 must have been built by selecting node 0 first, or the Religiao widget would not
    // exist yet.
    auto* religiao = qobject_cast<QLineEdit*>(form->pagina(0)->campo(QStringLiteral("Religiao")));
    QVERIFY(religiao != nullptr);
    religiao->setFocus();
    religiao->setText(QStringLiteral("Espírita"));
    // setText without a focus-out leaves the edit pending in the binder, so the saved summary will
    // show it only if SalvarSumarioPdf posts it first.
    QVERIFY(form->paginaConstruida(0)->vinculoDe(religiao)->pendente(religiao));

    QTemporaryDir pasta;
    const QString destino = pasta.filePath(QStringLiteral("sumario.pdf"));
    QString sugerido;
    // Stands in for the user: it records the file name the dialog proposes, then points it at the
    // temporary directory and accepts. The dynamic_cast throws if the command opens some other
    // dialog.
    dialogos->responder = [&](QDialog& d) {
        auto& arquivo = dynamic_cast<QFileDialog&>(d);
        sugerido = QFileInfo(arquivo.selectedFiles().value(0)).fileName();
        arquivo.selectFile(destino);
        d.accept();
    };
    form->SalvarSumarioPdf();
    // The proposed name is built from the summary title and the patient name stored above.
    QCOMPARE(sugerido, QStringLiteral("Sumário do caso - Bruno Sá.pdf"));
    QVERIFY2(dialogos->mensagens.empty(), qPrintable(dialogos->textos().join(u'|')));
    // Religiao reached the table, proving the command posted the pending edit rather than only
    // printing the widget's text.
    QCOMPARE(dados->TableClientes().valor(QStringLiteral("Religiao")).toString(), QStringLiteral("Espírita"));
    // Reads the text back out of the written PDF, checking the title, the stored name, the posted
    // edit and the last section's heading.
    const QString texto = PdfLido(destino).texto();
    for (const char* parte : {"SUMÁRIO DO CASO", "Bruno Sá", "Espírita", "PROGRAMA TERAPÊUTICO:"})
        QVERIFY2(texto.contains(QString::fromUtf8(parte)), parte);

    // Cancelled: no file, no message.
    QFile::remove(destino);
    // A rejected dialog must write nothing and show no message; the old file was removed first so
    // its absence proves it.
    dialogos->responder = [](QDialog& d) { d.reject(); };
    form->SalvarSumarioPdf();
    QVERIFY(!QFile::exists(destino));
    QVERIFY(dialogos->mensagens.empty());
}

REGISTRAR_TESTE(TSumarioCasoTest);
#include "TSumarioCasoTest.moc"
