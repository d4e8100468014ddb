/*
 * Exercises the patient data module against each database engine the fixture provides. A module
 * opened by abrirModulo is driven through creating, locating, closing and removing patients,
 * follow-ups, prescriptions and saved repertorizations. Its tables are then checked both through
 * the module's own table objects and with raw counts and queries on the test database, banco.
 * Helpers near the top count a patient's rows table by table by schema position. They also build a
 * patient with some history, so one test can compare the rows of two patients.
 */
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "FichaClinicaTeste.h"
#include "records/BBancoFichaClinica.h"
#include "records/BEsquemaFichaClinica.h"
#include "records/BExcecaoBanco.h"
#include "records/BTabela.h"
#include "support/Verificacoes.h"

namespace {

using DataModuleTest = FichaClinicaTeste;

// Indexes the schema list without a bounds check, so the position must be below tabelas().size().
QString nomeSql(int posicao) { return BEsquemaFichaClinica::tabelas()[posicao].nomeSql(); }
// Takes the first key column as the patient column, which matters where the spelling differs, as
// "IDCliente" in SensacaoTermica.
QString colunaCliente(int posicao) { return BEsquemaFichaClinica::tabelas()[posicao].chave.front(); }

// Rows of a patient in every table, by position.
std::vector<int> linhasDoCliente(BancoTeste& banco, int id) {
    // Holds one count per schema position from 0 through kSintomasRepertorizacao inclusive, so
    // tables after that position are never counted.
    std::vector<int> n;
    for (int i = 0; i <= BEsquemaFichaClinica::kSintomasRepertorizacao; ++i)
        n.push_back(banco.contar(nomeSql(i), QStringLiteral("\"%1\" = ?").arg(colunaCliente(i)), {id}));
    return n;
}

// A patient with one follow-up, one prescription and one saved repertorization of two symptoms.
int clienteComHistorico(TDataModuleClientes& m) {
    // NovoCliente makes the new patient current, and the three calls after it attach their rows to
    // that patient.
    const int id = m.NovoCliente();
    m.NovoRetorno();
    m.NovaPrescricao();
    // The two symptom entries become two rows in SintomasRepertorizacao, which is the 2 expected
    // at the end of the vector built in the removal test.
    m.GravaRepertorizacao({0, 0, 1, "Caso", {{11, true, 2.0}, {12, false, 1.0}}});
    return id;
}

// Posts the master row at once, so the name and phone are stored before the caller moves to
// another patient.
void nomear(TDataModuleClientes& m, const char* nomeUtf8, const char* telefone = "") {
    m.TableClientes().setTexto(QStringLiteral("Nome"), cp(nomeUtf8));
    m.TableClientes().setTexto(QStringLiteral("Telefone1"), telefone);
    m.TableClientes().gravar();
}

TEST_P(DataModuleTest, CreatesEveryTableWithItsCurrentStructureOnFirstUse) {
    auto m = abrirModulo();
    // Pins the schema at 34 tables, so adding or dropping one must change this number.
    ASSERT_EQ(BEsquemaFichaClinica::tabelas().size(), 34u);
    for (const BDefinicaoTabela& t : BEsquemaFichaClinica::tabelas()) {
        const std::vector<BCampoBanco> campos = m->banco().campos(t.nomeSql());
        ASSERT_EQ(campos.size(), t.colunas.size()) << t.nomeSql().toStdString();
        for (std::size_t i = 0; i < campos.size(); ++i) {
            EXPECT_EQ(campos[i].nome, t.colunas[i].nome);
            // Only text columns have their declared length compared; other types are checked by
            // name alone.
            if (t.colunas[i].tipo == TipoColuna::Alfa) {
                EXPECT_EQ(campos[i].tamanho, t.colunas[i].tamanho);
            }
        }
    }
    // The master opens with the first patient; the other tables stand open on no row.
    EXPECT_FALSE(m->TableClientes().estaAberta());
    // An identifier of 0 means no patient is current.
    EXPECT_EQ(m->IdClienteAtual(), 0);
    // Positions 1 through kPrescricoes are the detail tables, which are opened but hold no row
    // until a patient is chosen.
    for (int i = 1; i <= BEsquemaFichaClinica::kPrescricoes; ++i) {
        EXPECT_TRUE(m->tabela(i).estaAberta()) << i;
        EXPECT_FALSE(m->tabela(i).temRegistro()) << i;
    }
    // The data source name and the table name must resolve to the same table object.
    EXPECT_EQ(m->fonteDados(QStringLiteral("DataSourceProgramTerapeutico")), m->tabela(QStringLiteral("TableProgramaTerapeutico")));
}

TEST_P(DataModuleTest, FirstPatientGetsOneAndOneRowInEachOfTheThirtyTables) {
    auto m = abrirModulo();
    // On an empty database the highest identifier is 0, so NovoCliente hands out 0 + 1 = 1 and
    // then 2.
    EXPECT_EQ(m->MaxIdCliente(), 0);
    EXPECT_EQ(m->NovoCliente(), 1);
    EXPECT_EQ(m->IdClienteAtual(), 1);
    for (int i = 0; i < BEsquemaFichaClinica::kTabelasLista; ++i) {
        EXPECT_EQ(banco->contar(nomeSql(i)), 1) << nomeSql(i).toStdString();
        EXPECT_EQ(m->tabela(i).valor(colunaCliente(i)).toInt(), 1) << nomeSql(i).toStdString();
    }
    // A new master row starts with no name.
    EXPECT_EQ(m->TableClientes().valor(QStringLiteral("Nome")).toString(), QString());
    EXPECT_EQ(m->NovoCliente(), 2);
}

TEST_P(DataModuleTest, RemovingAPatientDeletesExactlyItsRowsAndTheReusedIdentifierStartsEmpty) {
    auto m = abrirModulo();
    clienteComHistorico(*m);
    clienteComHistorico(*m);
    const std::vector<int> doPrimeiro = linhasDoCliente(*banco, 1);
    // The list tables have one row each; after them come three tables with one row each, then the
    // symptoms table with the two saved symptoms.
    std::vector<int> esperado(BEsquemaFichaClinica::kTabelasLista, 1);
    esperado.insert(esperado.end(), {1, 1, 1, 2});
    ASSERT_EQ(linhasDoCliente(*banco, 2), esperado);

    // RemoveCliente acts on the current patient, which is the one created last.
    ASSERT_EQ(m->IdClienteAtual(), 2);
    m->RemoveCliente();
    EXPECT_EQ(m->IdClienteAtual(), 0);
    // Every table is emptied for patient 2, while each count for patient 1 stays as it was before
    // the removal.
    EXPECT_EQ(linhasDoCliente(*banco, 2), std::vector<int>(esperado.size(), 0));
    EXPECT_EQ(linhasDoCliente(*banco, 1), doPrimeiro);

    // The removed patient had the highest identifier: the next patient gets it, with nothing of the old one.
    EXPECT_EQ(m->NovoCliente(), 2);
    // The reused identifier 2 must not show the follow-ups, prescriptions or repertorizations of
    // the removed patient.
    EXPECT_TRUE(m->ListaPrescricoes().empty());
    EXPECT_TRUE(m->ListaRetornos().empty());
    EXPECT_TRUE(m->CarregaRepertorizacoes(2, 1).empty());
}

TEST_P(DataModuleTest, RowsLeftBehindByAnOlderEditionDoNotFallToTheNextPatient) {
    {
        // Opening the module once, inside this scope, creates the tables before rows are inserted
        // into them directly.
        auto m = abrirModulo();
    }
    // An older edition removed patient 1 from the master and the sections only.
    banco->executar(QStringLiteral("INSERT INTO \"Prescricoes\" (\"IdCliente\", \"IdPrescricao\", \"Remedio\") VALUES (1, 1, 'Sepia')"));
    // Leaves a section row for patient 1 with no master row behind it.
    banco->executar(QStringLiteral("INSERT INTO \"Evolucao\" (\"IdCliente\") VALUES (1)"));
    auto m = abrirModulo();
    // The master is empty, so the new patient gets identifier 1. The leftover prescription is not
    // listed, and Evolucao ends with one row for patient 1, not two.
    EXPECT_EQ(m->NovoCliente(), 1);
    EXPECT_TRUE(m->ListaPrescricoes().empty());
    EXPECT_EQ(banco->contar(QStringLiteral("Evolucao")), 1);
}

TEST_P(DataModuleTest, LocatingAPatientRecreatesMissingSectionRowsButNeverAMissingPatient) {
    auto m = abrirModulo();
    m->NovoCliente();
    // Closing first means no pending row of the module is written back after the direct deletes
    // below.
    m->FechaCliente();
    banco->executar(QStringLiteral("DELETE FROM \"Evolucao\""));
    banco->executar(QStringLiteral("DELETE FROM \"SensacaoTermica\""));

    // Locating patient 1 recreates the two deleted section rows, and the recreated fields start
    // null.
    EXPECT_TRUE(m->LocalizaCliente(1));
    EXPECT_EQ(banco->contar(QStringLiteral("Evolucao"), QStringLiteral("\"IdCliente\" = 1")), 1);
    EXPECT_EQ(banco->contar(QStringLiteral("SensacaoTermica"), QStringLiteral("\"IDCliente\" = 1")), 1);
    EXPECT_TRUE(m->tabela(QStringLiteral("TableSensacaoTermica"))->temRegistro());
    EXPECT_TRUE(m->tabela(QStringLiteral("TableSensacaoTermica"))->valor(QStringLiteral("Friorento")).isNull());

    // An unknown identifier returns false, clears the current patient and creates no rows in any
    // table.
    EXPECT_FALSE(m->LocalizaCliente(99));
    EXPECT_EQ(m->IdClienteAtual(), 0);
    EXPECT_EQ(banco->contar(QStringLiteral("clientes")), 1);
    EXPECT_EQ(banco->contar(QStringLiteral("Amor")), 1);
}

TEST_P(DataModuleTest, SectionsFollowTheCurrentPatientAndAPendingChangeIsPostedOnMoving) {
    auto m = abrirModulo();
    m->NovoCliente();
    BTabela& amor = *m->tabela(QStringLiteral("TableAmor"));
    // Setting a value puts the section table into edit mode without writing to the database.
    amor.setValor(QStringLiteral("Afetuoso"), true);
    amor.setTexto(QStringLiteral("Comentarios"), cp("Ciúmes do irmão"));
    EXPECT_TRUE(amor.emEdicao());

    // Moving to a new patient posts the pending edit to patient 1's row first. The section then
    // shows patient 2's empty row.
    m->NovoCliente();
    EXPECT_FALSE(amor.emEdicao());
    EXPECT_EQ(amor.valor(QStringLiteral("IdCliente")).toInt(), 2);
    EXPECT_TRUE(amor.valor(QStringLiteral("Comentarios")).isNull());
    EXPECT_EQ(banco->valor(QStringLiteral("SELECT \"Comentarios\" FROM \"Amor\" WHERE \"IdCliente\" = 1")).toString(),
              QStringLiteral("Ciúmes do irmão"));

    // Locating patient 1 again reads the posted values back into the same section table object.
    ASSERT_TRUE(m->LocalizaCliente(1));
    EXPECT_EQ(amor.valor(QStringLiteral("Afetuoso")), QVariant(true));
    EXPECT_EQ(amor.texto(QStringLiteral("Comentarios")), cp("Ciúmes do irmão"));
}

TEST_P(DataModuleTest, ClosingThePatientPostsItsChangesAndLeavesTheSectionsOnIt) {
    auto m = abrirModulo();
    m->NovoCliente();
    m->TableClientes().setTexto(QStringLiteral("Nome"), "Ana");
    m->NovaPrescricao();
    m->TablePrescricoes().setTexto(QStringLiteral("Remedio"), "Sulphur");

    // Closing posts both the master edit and the prescription edit, and it leaves the section
    // tables on patient 1.
    m->FechaCliente();
    EXPECT_FALSE(m->TableClientes().estaAberta());
    EXPECT_EQ(m->IdClienteAtual(), 0);
    EXPECT_FALSE(m->TablePrescricoes().emEdicao());
    EXPECT_EQ(banco->valor(QStringLiteral("SELECT \"Nome\" FROM \"clientes\"")).toString(), QStringLiteral("Ana"));
    EXPECT_EQ(banco->valor(QStringLiteral("SELECT \"Remedio\" FROM \"Prescricoes\"")).toString(), QStringLiteral("Sulphur"));
    EXPECT_EQ(m->tabela(1).valor(QStringLiteral("IdCliente")).toInt(), 1);
}

TEST_P(DataModuleTest, ASecondFollowUpOnTheSameDayIsRefusedAndLeavesNoHalfMadeRow) {
    auto m = abrirModulo();
    QDate hoje(2024, 5, 20);
    // The lambda captures hoje by reference, so each later change to hoje changes the date
    // NovoRetorno uses.
    m->definirRelogio([&hoje] { return hoje; });
    m->NovoCliente();
    m->NovoRetorno();
    BTabela& retornos = m->TableRetornosSubsequentes();
    retornos.setTexto(QStringLiteral("Texto"), cp("Melhora do sono"));

    try {
        // A second follow-up on the same date must fail with a duplicate-key error rather than add
        // a row.
        m->NovoRetorno();
        FAIL() << "a second follow-up on the same day was accepted";
    } catch (const BExcecaoBanco& e) {
        EXPECT_TRUE(e.chaveDuplicada());
    }
    // After the failure the table still holds the first follow-up, with its date and its unsaved
    // text intact.
    EXPECT_EQ(banco->contar(QStringLiteral("RetornosSubsequentes")), 1);
    EXPECT_EQ(retornos.valor(QStringLiteral("Data")).toDate(), hoje);
    EXPECT_EQ(retornos.texto(QStringLiteral("Texto")), cp("Melhora do sono"));

    // Other days, listed by date whatever the order they were made in.
    hoje = QDate(2024, 12, 31);
    // The dates are made out of order, December before March, yet ListaRetornos returns them
    // ascending.
    m->NovoRetorno();
    hoje = QDate(2024, 3, 1);
    m->NovoRetorno();
    EXPECT_EQ(m->ListaRetornos(), (std::vector<QDate>{QDate(2024, 3, 1), QDate(2024, 5, 20), QDate(2024, 12, 31)}));

    EXPECT_TRUE(m->LocalizaRetorno(QDate(2024, 5, 20)));
    EXPECT_EQ(retornos.texto(QStringLiteral("Texto")), cp("Melhora do sono"));
    // A date with no follow-up returns false and leaves the table closed; an invalid QDate does
    // the same.
    EXPECT_FALSE(m->LocalizaRetorno(QDate(2020, 1, 1)));
    EXPECT_FALSE(retornos.estaAberta());
    EXPECT_TRUE(m->LocalizaRetorno(QDate(2024, 3, 1)));
    EXPECT_FALSE(m->LocalizaRetorno(QDate()));
    EXPECT_FALSE(retornos.estaAberta());
}

TEST_P(DataModuleTest, PrescriptionNumbersRestartForEachPatient) {
    auto m = abrirModulo();
    m->NovoCliente();
    // Each prescription number is the patient's highest plus one, so a new patient starts again at
    // 1.
    EXPECT_EQ(m->NovaPrescricao(), 1);
    EXPECT_EQ(m->NovaPrescricao(), 2);
    EXPECT_EQ(m->NovaPrescricao(), 3);
    EXPECT_EQ(m->TablePrescricoes().valor(QStringLiteral("IdPrescricao")).toInt(), 3);
    m->NovoCliente();
    EXPECT_EQ(m->NovaPrescricao(), 1);
    EXPECT_EQ(m->ListaPrescricoes(), std::vector<int>{1});

    // Locating patient 1 reloads that patient's list, which is 1, 2 and 3.
    ASSERT_TRUE(m->LocalizaCliente(1));
    EXPECT_EQ(m->ListaPrescricoes(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(m->LocalizaPrescricao(2));
    EXPECT_EQ(m->TablePrescricoes().valor(QStringLiteral("IdPrescricao")).toInt(), 2);
    // A missing number, and also 0, returns false and closes the prescription table.
    EXPECT_FALSE(m->LocalizaPrescricao(7));
    EXPECT_FALSE(m->TablePrescricoes().estaAberta());
    EXPECT_TRUE(m->LocalizaPrescricao(1));
    EXPECT_FALSE(m->LocalizaPrescricao(0));
    EXPECT_FALSE(m->TablePrescricoes().estaAberta());

    m->FechaCliente();
    // With no current patient, both NovaPrescricao and NovoRetorno refuse with
    // BExcecaoValorInvalido.
    EXPECT_THROW(m->NovaPrescricao(), BExcecaoValorInvalido);
    EXPECT_THROW(m->NovoRetorno(), BExcecaoValorInvalido);
}

TEST_P(DataModuleTest, PatientsAreListedByNameIgnoringCaseAndAccents) {
    auto m = abrirModulo();
    // Identifiers follow creation order: bruno 1, Ávila 2, Caio 3, Abel 4. Only Caio gets a phone
    // number.
    for (const char* nome : {"bruno", "Ávila", "Caio", "Abel"}) {
        m->NovoCliente();
        nomear(*m, nome, nome[0] == 'C' ? "3333-4444" : "");
    }
    const std::vector<BItemCliente> lista = m->ListaClientes();
    ASSERT_EQ(lista.size(), 4u);
    EXPECT_EQ(lista[0].nome, "Abel");
    EXPECT_EQ(lista[0].id, 4);
    // Ávila sorts between Abel and bruno, so the accent and the case of the first letter are both
    // ignored.
    EXPECT_EQ(lista[1].nome, cp("Ávila"));
    EXPECT_EQ(lista[2].nome, "bruno");
    EXPECT_EQ(lista[3].telefone, "3333-4444");
    // Passing true appends the identifier in brackets to each name, as in "Abel [4]".
    EXPECT_EQ(m->ListaNomesClientes(true),
              (std::vector<std::string>{"Abel [4]", cp("Ávila [2]"), "bruno [1]", "Caio [3]"}));
    EXPECT_EQ(m->ListaNomesClientes(false).front(), "Abel");
}

TEST_P(DataModuleTest, SavedRepertorizationsRoundTripWithMarksWeightsAndQuotedTitles) {
    auto m = abrirModulo();
    m->NovoCliente();
    const std::vector<BSintomaSalvo> sintomas{{10, true, 2.5}, {3, false, 1.0}, {7, true, 0.25}};
    // Numbers count up per patient across both values of the third field: 1 and 2 with 1, then 3
    // with 2.
    EXPECT_EQ(m->GravaRepertorizacao({0, 0, 1, cp("d'Ávila"), sintomas}), 1);
    // An empty title is saved as "Repertorização" followed by the new number, here 2.
    EXPECT_EQ(m->GravaRepertorizacao({0, 0, 1, "", {{5, false, 3.0}}}), 2);
    EXPECT_EQ(m->GravaRepertorizacao({0, 0, 2, "Outro repertório", {}}), 3);  // numbered per patient

    // The second argument picks the entries saved with that value in the third field, so (1, 1)
    // returns two entries and (1, 2) returns one.
    std::vector<BRepertorizacaoSalva> lista = m->CarregaRepertorizacoes(1, 1);
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0].id, 1);
    EXPECT_EQ(lista[0].titulo, cp("d'Ávila"));
    EXPECT_EQ(lista[0].sintomas, sintomas);
    EXPECT_EQ(lista[1].titulo, cp("Repertorização 2"));
    EXPECT_EQ(m->CarregaRepertorizacoes(1, 2).size(), 1u);
    EXPECT_EQ(m->MaxIdRepertorizacao(1), 3);

    EXPECT_TRUE(m->ExisteTitulo(cp("d'Ávila")));
    // ExisteTitulo matches the exact text, so a different case or a missing accent is not found.
    EXPECT_FALSE(m->ExisteTitulo(cp("d'avila")));

    // A title is data, whatever it holds.
    const std::string perigoso = cp("x'); DELETE FROM \"clientes\"; --");
    m->RenomeiaRepertorizacao(1, 1, perigoso);
    EXPECT_EQ(m->CarregaRepertorizacoes(1, 1)[0].titulo, perigoso);
    EXPECT_FALSE(m->ExisteTitulo(cp("d'Ávila")));
    EXPECT_TRUE(m->ExisteTitulo(perigoso));
    EXPECT_EQ(banco->contar(QStringLiteral("clientes")), 1);

    // Removing an entry also deletes its symptom rows, so only entry 2 is left.
    m->RemoveRepertorizacao(1, 1);
    lista = m->CarregaRepertorizacoes(1, 1);
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].id, 2);
    EXPECT_EQ(banco->contar(QStringLiteral("SintomasRepertorizacao"), QStringLiteral("\"IdRepertorizacao\" = 1")), 0);

    // Without a patient the analysis is a case study (patient 0), numbered on its own.
    m->FechaCliente();
    // After FechaCliente the entry goes to patient 0, whose numbering starts at 1 of its own.
    EXPECT_EQ(m->GravaRepertorizacao({0, 0, 1, "Estudo", sintomas}), 1);
    EXPECT_EQ(m->CarregaRepertorizacoes(0, 1)[0].sintomas, sintomas);
}

TEST_P(DataModuleTest, ExecutaSQLAnswersWhetherTheEngineRanTheStatement) {
    auto m = abrirModulo();
    // The clientes table is empty here, so true means the statement ran, not that any row changed.
    EXPECT_TRUE(m->ExecutaSQL(QStringLiteral("UPDATE \"clientes\" SET \"Nome\" = 'x'")));
    EXPECT_FALSE(m->ExecutaSQL(QStringLiteral("ALTER TABLE \"Tabela inexistente\" ADD COLUMN \"x\" INTEGER")));
}

TEST_P(DataModuleTest, ClosingAndReopeningTheTablesKeepsEverythingAndReleasesTheDatabase) {
    auto m = abrirModulo();
    m->NovoCliente();
    nomear(*m, "Ana");
    m->tabela(QStringLiteral("TableHist"))->setTexto(QStringLiteral("Historia"), cp("Começou em março."));
    // FechaTabelas closes every table at positions 0 through kPrescricoes and also the database
    // connection.
    m->FechaTabelas();
    for (int i = 0; i <= BEsquemaFichaClinica::kPrescricoes; ++i) EXPECT_FALSE(m->tabela(i).estaAberta());
    EXPECT_FALSE(m->banco().estaAberto());
    if (GetParam() == MotorTeste::Sqlite) {
        // Everything is in the database file itself, ready to be copied by a backup.
        EXPECT_FALSE(QFile::exists(banco->configuracao().arquivo + QStringLiteral("-wal")));
        const QString copia = QDir(banco->pasta()).filePath(QStringLiteral("copia.db"));
        ASSERT_TRUE(QFile::copy(banco->configuracao().arquivo, copia));
        {
            // The copy is read through its own named connection. The block ends before
            // removeDatabase, so no QSqlDatabase object still uses that connection.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("copia"));
            db.setDatabaseName(copia);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(QStringLiteral("SELECT \"Historia\" FROM \"historia\"")) && q.next());
            EXPECT_EQ(q.value(0).toString(), QStringLiteral("Começou em março."));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("copia"));
    }
    // Reopening leaves no patient current, so patient 1 must be located before its values can be
    // read.
    m->AbreTabelas();
    ASSERT_TRUE(m->LocalizaCliente(1));
    EXPECT_EQ(m->TableClientes().texto(QStringLiteral("Nome")), "Ana");
    EXPECT_EQ(m->tabela(QStringLiteral("TableHist"))->texto(QStringLiteral("Historia")), cp("Começou em março."));
}

// Runs every test above once for each engine value that GetParam returns.
EM_CADA_MOTOR(DataModuleTest);

}  // namespace
