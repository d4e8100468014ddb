#pragma once
// Fixtures of the clinical-record window tests: a fresh database per test (SQLite in a temporary
// folder, or a new schema of the PostgreSQL server named by CALVINDO_PG_TESTE, dropped at the
// end) with a connection of the test's own, and the program's message boxes and modal dialogs
// recorded instead of shown.

#include <functional>
#include <memory>
#include <vector>

#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantMap>

#include "records/BConfiguracaoBanco.h"

class BBancoFichaClinica;
class TDataModuleClientes;

class BancoDeTeste {
public:
    // The data rows "sqlite", and "postgres" when CALVINDO_PG_TESTE is set, of a column "postgres" (bool).
    static void linhasMotores();
    static bool postgresDisponivel();

    explicit BancoDeTeste(bool postgres);
    ~BancoDeTeste();
    BancoDeTeste(const BancoDeTeste&) = delete;
    BancoDeTeste& operator=(const BancoDeTeste&) = delete;

    const BConfiguracaoBanco& configuracao() const { return configuracao_; }
    // A data module of its own on this database (as a second program would have).
    std::unique_ptr<TDataModuleClientes> abrirModulo() const;

    // Plain SQL on the test's own connection (table and column names are quoted by the caller).
    QVariant valor(const QString& sql, const QVariantList& valores = {});
    void executar(const QString& sql, const QVariantList& valores = {});
    int contar(const QString& tabela, const QString& condicao = {}, const QVariantList& valores = {});
    // The first row of a table that meets the condition, column name -> value as the engine gives
    // it (empty when there is none).
    QVariantMap linha(const QString& tabela, const QString& condicao, const QVariantList& valores = {});

private:
    BBancoFichaClinica& conexao();

    bool postgres_;
    QTemporaryDir pasta_;
    QString esquema_;
    BConfiguracaoBanco configuracao_;
    std::unique_ptr<BBancoFichaClinica> conexao_;
};

// While it lives, message boxes are recorded (a question is answered with `resposta`) and a modal
// dialog is handed to `responder`, which presses its buttons; the dialog's own result is returned
// (Rejected when the responder closed nothing).
class DialogosDeTeste {
public:
    struct Mensagem {
        QString texto;
        QMessageBox::Icon icone;
    };

    DialogosDeTeste();
    ~DialogosDeTeste();
    DialogosDeTeste(const DialogosDeTeste&) = delete;
    DialogosDeTeste& operator=(const DialogosDeTeste&) = delete;

    QStringList textos() const;
    void limpar() { mensagens.clear(); }

    std::vector<Mensagem> mensagens;
    QStringList modais;
    QMessageBox::StandardButton resposta = QMessageBox::Yes;
    std::function<void(QDialog&)> responder;
};
