#pragma once
// The clinical-record data module: owns the connection to the database of the alias
// "Calvindo_FichaClinica" and one table object per table, keeps the section tables on the current
// patient, and offers the operations of the patient forms, of the analysis manager (saved
// repertorizations) and of backup and restore.
//
// Every value reaches the database as a bound parameter. Identifiers (patient, prescription,
// saved repertorization) are issued as the highest plus one inside a write transaction that
// excludes other writers, so two programs sharing the database never issue the same one. A new
// patient's rows, a saved repertorization and a patient's removal are written all or nothing.
//
// Positions 0 to 29 of tabela() are the patient master and the 29 sections (BEsquemaFichaClinica),
// 30 the follow-ups and 31 the prescriptions. The master opens when a patient is first located.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QDate>
#include <QString>

#include "records/BConfiguracaoBanco.h"
#include "records/RegistrosFichaClinica.h"
#include "settings/BMedico.h"

class BBancoFichaClinica;
class BTabela;

class TDataModuleClientes {
public:
    // Connects, brings the structure up to date and opens the tables (AbreTabelas).
    // medico: the doctor's data of this run, handed out by DadosMedico (may be null).
    explicit TDataModuleClientes(const BConfiguracaoBanco& configuracao, BMedico* medico = nullptr);
    // Posts pending changes and closes everything.
    ~TDataModuleClientes();
    TDataModuleClientes(const TDataModuleClientes&) = delete;
    TDataModuleClientes& operator=(const TDataModuleClientes&) = delete;

    // Opens the connection, creates missing tables, runs AtualizaEstrutura, opens the sections,
    // the follow-ups and the prescriptions.
    void AbreTabelas();
    // Posts pending changes, closes every table and the connection (the files can then be copied).
    void FechaTabelas();

    // Moves the master to the patient, and the sections with it (a missing section row is created
    // empty). False, with no patient current, when there is no such patient.
    bool LocalizaCliente(int id);
    // Posts pending changes and closes the master; the sections stay on the last patient.
    void FechaCliente();
    // Creates a patient (its 30 rows, the name empty) and moves to it; answers its identifier.
    int NovoCliente();
    // Deletes the current patient: the 30 rows, the follow-ups, the prescriptions and the saved
    // repertorizations, all or nothing. Afterwards no patient is current.
    void RemoveCliente();
    // The current patient, 0 when none.
    int IdClienteAtual() const;

    // A new prescription of the current patient, numbered one above the patient's highest; it
    // becomes the current prescription. Answers its number.
    int NovaPrescricao();
    // A follow-up of the current patient dated today; it becomes current. A second one on the same
    // day is refused with BExcecaoBanco (chaveDuplicada()) and nothing is written.
    void NovoRetorno();
    // Stands the prescriptions on number n of the current patient; 0 or a missing number closes them.
    bool LocalizaPrescricao(int numero);
    // Stands the follow-ups on this day of the current patient; a null date or a missing day closes them.
    bool LocalizaRetorno(const QDate& data);

    // Every patient, by name (ignoring case and accents), with the birth date as stored.
    std::vector<BItemCliente> ListaClientes();
    // Every patient's name by name, followed by " [" + id + "]" when asked.
    std::vector<std::string> ListaNomesClientes(bool comIdentificadores);
    // The prescription numbers of the current patient, ascending.
    std::vector<int> ListaPrescricoes();
    // The follow-up days of the current patient, ascending.
    std::vector<QDate> ListaRetornos();

    // The saved repertorizations of a patient made in a repertory, by number, each with its
    // symptoms; an empty title reads "Repertorização N".
    std::vector<BRepertorizacaoSalva> CarregaRepertorizacoes(int idCliente, int idRepertorio);
    std::vector<BSintomaSalvo> CarregaSintomasRepertorizacao(int idCliente, int idRepertorizacao);
    // Saves a repertorization for the current patient (0 when none) with the next number; its
    // idCliente and id are not used. Answers the number. Saving twice makes two.
    int GravaRepertorizacao(const BRepertorizacaoSalva& repertorizacao);
    void RemoveRepertorizacao(int idCliente, int idRepertorizacao);
    // Gives a saved repertorization of the current patient a new title.
    void RenomeiaRepertorizacao(int idRepertorizacao, int idRepertorio, const std::string& titulo);
    // Whether any saved repertorization, of any patient and repertory, has exactly this title.
    bool ExisteTitulo(const std::string& titulo);

    // Runs one statement; false when the engine refuses it.
    bool ExecutaSQL(const QString& sql);
    BMedico& DadosMedico();

    void AtualizaEstrutura();
    void AtualizaCampo(const QString& tabela, const QString& coluna, char tipo, int tamanho);
    int TamanhoCampo(const QString& tabela, const QString& coluna);

    // Highest identifiers, 0 when there is none.
    int MaxIdCliente();
    int MaxIdPrescricao(int idCliente);
    int MaxIdRepertorizacao(int idCliente);

    // The table at a position (0 to 31), by component name ("TableAmor") or by data-source name
    // ("DataSourceAmor"); nullptr for an unknown name.
    BTabela& tabela(int posicao);
    BTabela* tabela(const QString& componente);
    BTabela* fonteDados(const QString& nome);
    BTabela& TableClientes() { return tabela(0); }
    BTabela& TableRetornosSubsequentes();
    BTabela& TablePrescricoes();

    BBancoFichaClinica& banco() { return *banco_; }
    // The source of today's date (the system clock unless replaced).
    void definirRelogio(std::function<QDate()> hoje) { hoje_ = std::move(hoje); }
    QDate hoje() const { return hoje_(); }

private:
    void LocalizaRegistro(BTabela& tabela, int id);
    void InsereRegistro(BTabela& tabela, int id);
    void inserirLinha(int posicao, int id);
    // Deletes every row of the patient in every table.
    void apagarLinhasCliente(int id);
    void SincronizaTabelas(int id);
    void TableClientesAfterScroll();
    void gravarPendentes();
    int exigirCliente() const;
    int maximo(const QString& sql, const QVariantList& valores);

    std::unique_ptr<BBancoFichaClinica> banco_;
    std::vector<std::unique_ptr<BTabela>> tabelas_;
    BMedico medicoProprio_;
    BMedico* medico_;
    bool SuspendeSincronizacao_ = false;
    std::function<QDate()> hoje_;
};
