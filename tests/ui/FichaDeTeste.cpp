/*
 * Provides the database and dialog fixtures of the clinical-record tests. BancoDeTeste points
 * either at a SQLite file in its own temporary folder or at a new, uniquely named schema on the
 * PostgreSQL server described by CALVINDO_PG_TESTE, with search_path set to that schema through
 * the connection options. Its own connection opens on the first query and is closed before the
 * destructor drops the schema. DialogosDeTeste replaces the program's message and modal-dialog
 * hooks while it lives, recording texts, icons and objectNames, and empties both hooks when it is
 * destroyed.
 */
#include "FichaDeTeste.h"

#include <atomic>

#include <QCoreApplication>
#include <QMap>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include "records/BBancoFichaClinica.h"
#include "records/TDataModuleClientes.h"
#include "ui/TDialogos.h"

namespace {

// A process-wide counter, so two fixtures in one process get different schema names even if the
// random draw repeats.
std::atomic<int> contador{0};

// "host=/tmp/x port=5432 user=postgres dbname=postgres" as a map.
QMap<QString, QString> parametros() {
    QMap<QString, QString> p;
    // Splits on spaces and skips tokens that have no '=' or start with one, so a value can't hold
    // a space; "port=5432" maps port to 5432.
    const QStringList partes = qEnvironmentVariable("CALVINDO_PG_TESTE").split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& parte : partes) {
        const qsizetype igual = parte.indexOf(QLatin1Char('='));
        if (igual > 0) p.insert(parte.left(igual), parte.mid(igual + 1));
    }
    return p;
}

BConfiguracaoBanco servidor() {
    const QMap<QString, QString> p = parametros();
    bool ok = false;
    // A missing or non-numeric port gives -1.
    const int porta = p.value(QStringLiteral("port")).toInt(&ok);
    // dbname defaults to "postgres"; a missing host, user or password stays empty.
    return BConfiguracaoBanco::postgres(p.value(QStringLiteral("dbname"), QStringLiteral("postgres")),
                                        p.value(QStringLiteral("host")), ok ? porta : -1,
                                        p.value(QStringLiteral("user")), p.value(QStringLiteral("password")));
}

void administrar(const QString& sql) {
    // Each statement gets a separate short-lived connection, apart from the test's own.
    BBancoFichaClinica admin(servidor());
    admin.abrir();
    admin.executar(sql);
}

}  // namespace

bool BancoDeTeste::postgresDisponivel() { return !qEnvironmentVariable("CALVINDO_PG_TESTE").isEmpty(); }

void BancoDeTeste::linhasMotores() {
    QTest::addColumn<bool>("postgres");
    QTest::newRow("sqlite") << false;
    if (postgresDisponivel()) QTest::newRow("postgres") << true;
}

BancoDeTeste::BancoDeTeste(bool postgres) : postgres_(postgres) {
    if (!postgres_) {
        configuracao_ = BConfiguracaoBanco::sqlite(pasta_.filePath(QStringLiteral("dados/FichaClinica.db")));
    } else {
        // Process id, counter and a random number, for example calvindo_ui_4312_1_83921, so
        // parallel test processes and repeated runs don't collide.
        esquema_ = QStringLiteral("calvindo_ui_%1_%2_%3")
                       .arg(QCoreApplication::applicationPid())
                       .arg(++contador)
                       .arg(QRandomGenerator::global()->bounded(1000000));
        administrar(QStringLiteral("CREATE SCHEMA %1").arg(esquema_));
        configuracao_ = servidor();
        // Every connection built from this configuration looks in the new schema first, so the
        // program's tables are created there.
        configuracao_.opcoes = QStringLiteral("options='-csearch_path=%1'").arg(esquema_);
    }
}

BancoDeTeste::~BancoDeTeste() {
    // The test's connection is closed first; CASCADE drops the schema together with all its
    // tables.
    conexao_.reset();
    if (postgres_) administrar(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(esquema_));
}

std::unique_ptr<TDataModuleClientes> BancoDeTeste::abrirModulo() const {
    return std::make_unique<TDataModuleClientes>(configuracao_);
}

BBancoFichaClinica& BancoDeTeste::conexao() {
    if (!conexao_) {
        // Opened on first use, so tests that only use data modules never open it.
        conexao_ = std::make_unique<BBancoFichaClinica>(configuracao_);
        conexao_->abrir();
    }
    return *conexao_;
}

QVariant BancoDeTeste::valor(const QString& sql, const QVariantList& valores) { return conexao().valorUnico(sql, valores); }

void BancoDeTeste::executar(const QString& sql, const QVariantList& valores) { conexao().executar(sql, valores); }

int BancoDeTeste::contar(const QString& tabela, const QString& condicao, const QVariantList& valores) {
    QString sql = QStringLiteral("SELECT COUNT(*) FROM %1").arg(BBancoFichaClinica::citar(tabela));
    // An empty condition counts the whole table.
    if (!condicao.isEmpty()) sql += QStringLiteral(" WHERE ") + condicao;
    return valor(sql, valores).toInt();
}

QVariantMap BancoDeTeste::linha(const QString& tabela, const QString& condicao, const QVariantList& valores) {
    QSqlQuery q = conexao().executar(
        QStringLiteral("SELECT * FROM %1 WHERE %2").arg(BBancoFichaClinica::citar(tabela), condicao), valores);
    QVariantMap mapa;
    // No matching row gives an empty map; only the first row is read.
    if (!q.next()) return mapa;
    const QSqlRecord registro = q.record();
    for (int i = 0; i < registro.count(); ++i) mapa.insert(registro.fieldName(i), q.value(i));
    return mapa;
}

DialogosDeTeste::DialogosDeTeste() {
    TDialogos::definirMensageiro(
        [this](QWidget*, const QString& texto, QMessageBox::StandardButtons botoes, QMessageBox::Icon icone, const QString&) {
            mensagens.push_back({texto, icone});
            // Only questions that offer Yes get the scripted resposta; every other box answers Ok.
            return botoes.testFlag(QMessageBox::Yes) ? resposta : QMessageBox::Ok;
        });
    TDialogos::definirExecutorModal([this](QDialog& dialogo) {
        modais << dialogo.objectName();
        // The dialog is never shown; it stays Rejected unless the responder ends it otherwise.
        dialogo.setResult(QDialog::Rejected);
        if (responder) responder(dialogo);
        return dialogo.result();
    });
}

DialogosDeTeste::~DialogosDeTeste() {
    // Both hooks are replaced with empty functions, so the lambdas that capture this are no longer
    // installed once it is gone.
    TDialogos::definirMensageiro({});
    TDialogos::definirExecutorModal({});
}

QStringList DialogosDeTeste::textos() const {
    QStringList lista;
    for (const Mensagem& m : mensagens) lista << m.texto;
    return lista;
}
