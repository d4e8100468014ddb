/*
 * Checks that the structural update brings a clinical-record database of an older edition up to
 * the current schema without losing any value, on every engine the parameterised tests are
 * instantiated for. criarEdicaoAntiga rebuilds each table of BEsquemaFichaClinica with columns
 * left out or narrowed as colunaAntiga derives them from the step list and the two sets below. It
 * then fills two rows through valorExemplo, and lerLinhas snapshots every table before and after
 * the module is opened. The other tests drive BAtualizacaoEstrutura directly to cover a refused
 * copy, a leftover TEMP column, exact matching of step column names and the counts of the step
 * list.
 */
#include <map>
#include <set>

#include <QSqlQuery>
#include <QSqlRecord>

#include "FichaClinicaTeste.h"
#include "records/BAtualizacaoEstrutura.h"
#include "records/BBancoFichaClinica.h"
#include "records/BEsquemaFichaClinica.h"
#include "records/BTabela.h"

namespace {

using AtualizacaoEstruturaTest = FichaClinicaTeste;
using Linhas = std::vector<std::map<QString, QVariant>>;

// Quotes a name as the database layer does, which names with blanks such as "Hora de mais sono"
// need.
QString q(const QString& nome) { return BBancoFichaClinica::citar(nome); }

// Columns an older edition did not have at all, besides the logical columns of the step list.
const std::set<std::pair<QString, QString>> kAusentes{
    {QStringLiteral("SensacaoTermica"), QStringLiteral("OpcaoDescrever")},
    {QStringLiteral("Sono"), QStringLiteral("Hora de mais sono")},
    {QStringLiteral("Amor"), QStringLiteral("Docura")},
};
// Text columns an older edition had narrower although the step list does not name them
// exactly ("Capacidadecognitiva" is listed with a small c).
const std::set<std::pair<QString, QString>> kEstreitasForaDaLista{
    {QStringLiteral("Intelecto"), QStringLiteral("CapacidadeCognitiva")},
    {QStringLiteral("clientes"), QStringLiteral("Cidade")},
};

// The column of an older edition: nothing when it did not exist, else its definition then.
std::optional<BDefinicaoColuna> colunaAntiga(const QString& tabela, BDefinicaoColuna c) {
    // Columns in kAusentes were missing from the older edition, whatever the step list says.
    if (kAusentes.count({tabela, c.nome})) return std::nullopt;
    // Each step naming this column is applied in turn, so the last one decides; a logical step
    // means the column was added later, and a text step sets the old width: the one 25-wide step
    // maps to 10, any other to 40.
    for (const BPassoEstrutura& p : BEsquemaFichaClinica::passosAtualizacao()) {
        if (p.tabela != tabela || p.coluna != c.nome) continue;
        if (p.tipo == 'L') return std::nullopt;
        c.tamanho = p.tamanho == 25 ? 10 : 40;
    }
    // These two are narrowed to 40 here because no step names them exactly.
    if (kEstreitasForaDaLista.count({tabela, c.nome})) c.tamanho = 40;
    return c;
}

QVariant valorExemplo(const BDefinicaoColuna& c, int id) {
    switch (c.tipo) {
        // Values depend on the row id so that the two rows differ: id 1 gives true, 1 January 2020
        // and 1.5; id 2 gives false, 2 January and 3.0.
        case TipoColuna::Inteiro: return id;
        case TipoColuna::Logico: return id % 2 == 1;
        // Cut to the column's old width so the insert fits: a 10-wide column keeps only the first
        // ten characters.
        case TipoColuna::Alfa: return QStringLiteral("%1 d'Ávila %2").arg(c.nome).arg(id).left(c.tamanho);
        case TipoColuna::Memo: return QStringLiteral("Relato longo de %1\ncom duas linhas").arg(id);
        case TipoColuna::Data: return QDate(2020, 1, id);
        case TipoColuna::Real: return 1.5 * id;
        // The explicit length 10 keeps the trailing zero byte in the value; a conversion from a
        // plain char pointer would stop before it.
        case TipoColuna::Binario: return QByteArray("{\\rtf1 x}\0", 10);
    }
    return {};
}

// Builds every table as an older edition left it, with two patients' rows in each.
void criarEdicaoAntiga(const BConfiguracaoBanco& configuracao) {
    BBancoFichaClinica banco(configuracao);
    banco.abrir();
    for (const BDefinicaoTabela& t : BEsquemaFichaClinica::tabelas()) {
        BDefinicaoTabela antiga = t;
        antiga.colunas.clear();
        for (const BDefinicaoColuna& c : t.colunas)
            if (auto a = colunaAntiga(t.nomeSql(), c)) antiga.colunas.push_back(*a);
        // The reduced definition still carries the current table name and key, since only its
        // columns were replaced.
        banco.executar(banco.sqlCriacao(antiga));
        for (int id = 1; id <= 2; ++id) {
            QStringList nomes, marcas;
            QVariantList valores;
            for (const BDefinicaoColuna& c : antiga.colunas) {
                nomes << q(c.nome);
                marcas << QStringLiteral("?");
                // Each value goes through valorParaBanco so it is stored as the engine stores that
                // type, and it is bound through a placeholder.
                valores << banco.valorParaBanco(c.tipo, valorExemplo(c, id));
            }
            banco.executar(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(q(t.nomeSql()), nomes.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
                           valores);
        }
    }
}

// Every row of a table, by key, each value as the program reads it.
Linhas lerLinhas(BancoTeste& banco, const BDefinicaoTabela& t) {
    QStringList chave;
    // Ordering by the table's key lines up the rows read before and after the update by index.
    for (const QString& k : t.chave) chave << q(k);
    QSqlQuery consulta(banco.conexao());
    EXPECT_TRUE(consulta.exec(
        QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(q(t.nomeSql()), chave.join(QStringLiteral(", ")))));
    Linhas linhas;
    while (consulta.next()) {
        std::map<QString, QVariant> linha;
        const QSqlRecord r = consulta.record();
        for (int i = 0; i < r.count(); ++i) {
            const BDefinicaoColuna* c = t.coluna(r.fieldName(i));
            // Columns of the definition are converted back as the program reads them; any other
            // column, such as a leftover TEMP, is kept raw.
            linha[r.fieldName(i)] = c ? BBancoFichaClinica::valorDoBanco(c->tipo, consulta.value(i)) : consulta.value(i);
        }
        linhas.push_back(linha);
    }
    return linhas;
}

TEST_P(AtualizacaoEstruturaTest, BringsAnOlderEditionUpToDateAndEveryValueSurvives) {
    criarEdicaoAntiga(banco->configuracao());
    std::map<QString, Linhas> antes;
    for (const BDefinicaoTabela& t : BEsquemaFichaClinica::tabelas()) antes[t.nomeSql()] = lerLinhas(*banco, t);

    // Opening the module is what runs the structural update on the older edition.
    auto m = abrirModulo();

    for (const BPassoEstrutura& p : BEsquemaFichaClinica::passosAtualizacao()) {
        // Capacidadecognitiva is skipped because step names are matched exactly and the real
        // column is CapacidadeCognitiva, which is checked below.
        if (p.tipo == 'A' && p.coluna != QStringLiteral("Capacidadecognitiva")) {
            EXPECT_EQ(m->TamanhoCampo(p.tabela, p.coluna), p.tamanho) << p.tabela.toStdString() << "." << p.coluna.toStdString();
        }
    }
    for (const BDefinicaoTabela& t : BEsquemaFichaClinica::tabelas()) {
        const std::vector<BCampoBanco> campos = m->banco().campos(t.nomeSql());
        EXPECT_EQ(campos.size(), t.colunas.size()) << t.nomeSql().toStdString();  // every column, no TEMP
        for (const BCampoBanco& c : campos) {
            const BDefinicaoColuna* d = t.coluna(c.nome);
            ASSERT_NE(d, nullptr) << t.nomeSql().toStdString() << "." << c.nome.toStdString();
            if (d->tipo == TipoColuna::Alfa) {
                // Text columns may end up wider than the definition but never narrower.
                EXPECT_GE(c.tamanho, d->tamanho) << c.nome.toStdString();
            }
        }
        // Every value of the older edition is still there; the new columns are empty.
        const Linhas depois = lerLinhas(*banco, t);
        const Linhas& eram = antes[t.nomeSql()];
        ASSERT_EQ(depois.size(), eram.size());
        for (std::size_t i = 0; i < eram.size(); ++i)
            for (const auto& [coluna, valor] : eram[i]) EXPECT_EQ(depois[i].at(coluna), valor) << coluna.toStdString();
    }
    ASSERT_TRUE(m->LocalizaCliente(1));
    // A column added by a logical step starts out null in existing rows.
    EXPECT_TRUE(m->tabela(QStringLiteral("TableConduta"))->valor(QStringLiteral("DesleixadoVontade")).isNull());
    EXPECT_EQ(m->tabela(QStringLiteral("TableIntelecto"))->texto(QStringLiteral("CapacidadeCognitiva")),
              "CapacidadeCognitiva d'\xC1vila 1");

    // Once up to date, the update has nothing left to do.
    BAtualizacaoEstrutura outraVez(m->banco());
    // A second update on the already updated database must issue no command at all.
    outraVez.atualizaEstrutura();
    EXPECT_EQ(outraVez.comandos(), QStringList());
}

TEST_P(AtualizacaoEstruturaTest, ARefusedCopyStopsTheRebuildAndLeavesTheOldColumnWithItsValues) {
    auto m = abrirModulo();
    m->NovoCliente();
    m->tabela(QStringLiteral("TableAmor"))->setTexto(QStringLiteral("Comentarios"), "guardado");
    m->FechaCliente();
    if (GetParam() == MotorTeste::Sqlite) {
        // The trigger makes any UPDATE on Amor fail, which refuses the copy step of a rebuild;
        // PostgreSQL needs a trigger function first.
        banco->executar(QStringLiteral("CREATE TRIGGER recusa BEFORE UPDATE ON \"Amor\" BEGIN SELECT RAISE(ABORT, 'recusado'); END"));
    } else {
        banco->executar(QStringLiteral(
            "CREATE FUNCTION recusa() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'recusado'; END $$ LANGUAGE plpgsql"));
        banco->executar(QStringLiteral("CREATE TRIGGER recusa BEFORE UPDATE ON \"Amor\" FOR EACH ROW EXECUTE FUNCTION recusa()"));
    }

    BAtualizacaoEstrutura atualizacao(m->banco());
    // Asking for width 100 forces a rebuild of the 250-wide column.
    atualizacao.atualizaCampo(QStringLiteral("Amor"), QStringLiteral("Comentarios"), 'A', 100);
    ASSERT_FALSE(atualizacao.comandos().isEmpty());
    EXPECT_TRUE(atualizacao.comandos().last().startsWith(QStringLiteral("UPDATE"))) << atualizacao.comandos().last().toStdString();
    EXPECT_EQ(atualizacao.comandos().size(), 2);  // add TEMP, copy into it: refused, nothing more
    // After the refusal the column keeps width 250, and no TEMP column remains, so tamanhoCampo
    // gives 0 for it.
    EXPECT_EQ(atualizacao.tamanhoCampo(QStringLiteral("Amor"), QStringLiteral("Comentarios")), 250);
    EXPECT_EQ(atualizacao.tamanhoCampo(QStringLiteral("Amor"), QStringLiteral("TEMP")), 0);
    EXPECT_EQ(banco->valor(QStringLiteral("SELECT \"Comentarios\" FROM \"Amor\"")).toString(), QStringLiteral("guardado"));
}

TEST_P(AtualizacaoEstruturaTest, AColumnOfAnyOtherLengthIsRebuiltAndALeftoverTempGoes) {
    auto m = abrirModulo();
    m->NovoCliente();
    m->tabela(QStringLiteral("TableAmor"))->setTexto(QStringLiteral("Comentarios"), "mantido");
    m->FechaCliente();
    // A leftover TEMP column of another width must not block the rebuild that uses that name.
    banco->executar(QStringLiteral("ALTER TABLE \"Amor\" ADD COLUMN \"TEMP\" varchar(5)"));

    m->AtualizaCampo(QStringLiteral("Amor"), QStringLiteral("Comentarios"), 'A', 255);
    EXPECT_EQ(m->TamanhoCampo(QStringLiteral("Amor"), QStringLiteral("Comentarios")), 255);
    EXPECT_EQ(m->TamanhoCampo(QStringLiteral("Amor"), QStringLiteral("TEMP")), 0);
    // Narrowing from 255 back to 250 is also a rebuild, and the text survives both rebuilds.
    m->AtualizaCampo(QStringLiteral("Amor"), QStringLiteral("Comentarios"), 'A', 250);
    EXPECT_EQ(m->TamanhoCampo(QStringLiteral("Amor"), QStringLiteral("Comentarios")), 250);
    EXPECT_EQ(banco->valor(QStringLiteral("SELECT \"Comentarios\" FROM \"Amor\"")).toString(), QStringLiteral("mantido"));
}

TEST_P(AtualizacaoEstruturaTest, ColumnNamesOfTheStepsMatchExactlyAndAddNoSecondColumn) {
    auto m = abrirModulo();
    const std::size_t colunas = m->banco().campos(QStringLiteral("Intelecto")).size();
    BAtualizacaoEstrutura atualizacao(m->banco());
    // tamanhoCampo gives 0 for a name that differs from the real column only in case.
    EXPECT_EQ(atualizacao.tamanhoCampo(QStringLiteral("Intelecto"), QStringLiteral("Capacidadecognitiva")), 0);
    atualizacao.atualizaCampo(QStringLiteral("Intelecto"), QStringLiteral("Capacidadecognitiva"), 'A', 250);
    atualizacao.atualizaCampo(QStringLiteral("SintomasEspecificos"), QStringLiteral("Apdigestivo"), 'A', 250);
    atualizacao.atualizaCampo(QStringLiteral("VontadeConduta"), QStringLiteral("DesleixadoVontade"), 'L', 0);
    // None of the three steps issues a command, and the column count stays the same.
    EXPECT_EQ(atualizacao.comandos(), QStringList());
    EXPECT_EQ(m->banco().campos(QStringLiteral("Intelecto")).size(), colunas);
    EXPECT_EQ(atualizacao.tamanhoCampo(QStringLiteral("Intelecto"), QStringLiteral("CapacidadeCognitiva")), 250);
}

TEST(PassosAtualizacaoTest, TheStepListHas186StepsOfTheListedKinds) {
    int alfa250 = 0, alfa25 = 0, logicos = 0;
    for (const BPassoEstrutura& p : BEsquemaFichaClinica::passosAtualizacao()) {
        if (p.tipo == 'L') ++logicos;
        if (p.tipo == 'A' && p.tamanho == 250) ++alfa250;
        if (p.tipo == 'A' && p.tamanho == 25) ++alfa25;
        EXPECT_NE(BEsquemaFichaClinica::tabela(p.tabela), nullptr) << p.tabela.toStdString();
    }
    // 151 + 1 + 34 makes 186, so every step is of one of the three counted kinds.
    EXPECT_EQ(BEsquemaFichaClinica::passosAtualizacao().size(), 186u);
    EXPECT_EQ(alfa250, 151);
    EXPECT_EQ(alfa25, 1);
    EXPECT_EQ(logicos, 34);
}

EM_CADA_MOTOR(AtualizacaoEstruturaTest);

}  // namespace
