/*
 * Builds one BTabela for each schema position from 0 through kPrescricoes over a single
 * BBancoFichaClinica connection, and keeps the section tables on the master's patient through the
 * master's registroMudou signal. Every write goes through banco_->executar, with identifiers
 * quoted by q and values bound as parameters. New numbers are read as MAX plus one inside a
 * BTransacao that names the table being numbered. The constructor connects the signal before
 * AbreTabelas runs. FechaTabelas closes the follow-ups and prescriptions, then the list tables,
 * then the connection.
 */
#include "records/TDataModuleClientes.h"

#include <algorithm>

#include <QSqlQuery>
#include <QtDebug>

#include "model/BExcecao.h"
#include "model/Mensagens.h"
#include "model/Texto.h"
#include "records/BAtualizacaoEstrutura.h"
#include "records/BBancoFichaClinica.h"
#include "records/BEsquemaFichaClinica.h"
#include "records/BExcecaoBanco.h"
#include "records/BTabela.h"
#include "records/BTransacao.h"
#include "records/TextoBanco.h"

namespace {

// Every table and column name spliced into SQL text passes through here; values never do, they go
// as bound parameters.
QString q(const QString& identificador) { return BBancoFichaClinica::citar(identificador); }

// The patient column named directly in the master, follow-up, prescription and
// saved-repertorization queries.
const QString kIdCliente = QStringLiteral("IdCliente");

// The column of the patient identifier: the first key column ("IDCliente" in two tables).
const QString& colunaCliente(const BDefinicaoTabela& t) { return t.chave.front(); }

// The positions of tabelas_ equal these schema positions because the constructor builds tabelas_
// from this same list, in order.
const BDefinicaoTabela& definicao(int posicao) { return BEsquemaFichaClinica::tabelas()[posicao]; }

QString nomeSql(int posicao) { return definicao(posicao).nomeSql(); }

// The largest number of characters of a title.
int tamanhoTitulo() {
    // Read from the schema on each call, so the limit always follows the Titulo column's declared
    // size.
    return definicao(BEsquemaFichaClinica::kRepertorizacoes).coluna(QStringLiteral("Titulo"))->tamanho;
}

// A strict ordering for std::sort. Names are compared first with compararSemAcento. Names it finds
// equal fall back to a byte comparison, and identical names fall back to the id, so the order of
// the list never depends on the order the rows arrive in.
bool antes(const BItemCliente& a, const BItemCliente& b) {
    const int c = compararSemAcento(a.nome, b.nome);
    if (c != 0) return c < 0;
    if (a.nome != b.nome) return a.nome < b.nome;
    return a.id < b.id;
}

}  // namespace

// medico_ points either at the caller's object or at medicoProprio_, so DadosMedico always has an
// object to return. hoje_ reads the system clock until definirRelogio replaces it.
TDataModuleClientes::TDataModuleClientes(const BConfiguracaoBanco& configuracao, BMedico* medico)
    : banco_(std::make_unique<BBancoFichaClinica>(configuracao)),
      medico_(medico ? medico : &medicoProprio_),
      hoje_([] { return QDate::currentDate(); }) {
    const auto& definicoes = BEsquemaFichaClinica::tabelas();
    // Creates kPrescricoes + 1 tables, so tabela(i) and definicao(i) describe the same table for
    // each i in that range.
    for (int i = 0; i <= BEsquemaFichaClinica::kPrescricoes; ++i)
        tabelas_.push_back(std::make_unique<BTabela>(*banco_, definicoes[i]));
    // Each move of the master re-locates the sections through TableClientesAfterScroll. The
    // connection is made before AbreTabelas so that no move is missed.
    QObject::connect(tabelas_[0].get(), &BTabela::registroMudou, [this] { TableClientesAfterScroll(); });
    AbreTabelas();
}

// FechaTabelas can throw BExcecao. It is caught and logged so that the exception does not leave
// the destructor.
TDataModuleClientes::~TDataModuleClientes() {
    try {
        FechaTabelas();
    } catch (const BExcecao& e) {
        qWarning("%s", paraQString(e.getMensagem()).toLocal8Bit().constData());
    }
}

// at() throws std::out_of_range for a position outside the tables built by the constructor.
BTabela& TDataModuleClientes::tabela(int posicao) { return *tabelas_.at(static_cast<std::size_t>(posicao)); }

// Linear search; the first table whose definition has this component name wins.
BTabela* TDataModuleClientes::tabela(const QString& componente) {
    for (auto& t : tabelas_)
        if (t->definicao().componente == componente) return t.get();
    return nullptr;
}

BTabela* TDataModuleClientes::fonteDados(const QString& nome) {
    for (auto& t : tabelas_)
        if (t->nomeFonteDados() == nome) return t.get();
    return nullptr;
}

BTabela& TDataModuleClientes::TableRetornosSubsequentes() { return tabela(BEsquemaFichaClinica::kRetornosSubsequentes); }
BTabela& TDataModuleClientes::TablePrescricoes() { return tabela(BEsquemaFichaClinica::kPrescricoes); }

// Missing tables are created and the structure is updated inside comEstruturaExclusiva, before any
// table object reads them. The list tables from 1 upward are closed and then reopened, so a call
// after FechaTabelas starts them afresh. The master (0) is not opened here.
void TDataModuleClientes::AbreTabelas() {
    banco_->abrir();
    banco_->comEstruturaExclusiva([this] {
        banco_->criarTabelasFaltantes();
        AtualizaEstrutura();
    });
    for (int i = 1; i < BEsquemaFichaClinica::kTabelasLista; ++i) {
        tabela(i).fechar();
        tabela(i).abrir();
    }
    TableRetornosSubsequentes().abrir();
    TablePrescricoes().abrir();
}

// Returns at once when the connection is already closed, so a second call (such as the
// destructor's after an explicit close) does nothing.
void TDataModuleClientes::FechaTabelas() {
    if (!banco_->estaAberto()) return;
    TableRetornosSubsequentes().fechar();
    TablePrescricoes().fechar();
    for (int i = 0; i < BEsquemaFichaClinica::kTabelasLista; ++i) tabela(i).fechar();
    banco_->fechar();
}

// Gives 0 when the master is closed or has no current row; callers read 0 as "no patient".
int TDataModuleClientes::IdClienteAtual() const {
    const BTabela& mestre = *tabelas_[0];
    if (!mestre.estaAberta() || !mestre.temRegistro()) return 0;
    return mestre.valor(kIdCliente).toInt();
}

// Zero and negative identifiers are both refused, with the no-patient-open message.
int TDataModuleClientes::exigirCliente() const {
    const int id = IdClienteAtual();
    if (id <= 0) throw BExcecaoValorInvalido(textoMensagem(msg::kNenhumPacienteAberto));
    return id;
}

// Builds an INSERT of the table's patient column. For the master it also sets Nome to an empty
// string, and the placeholder count follows the column count. For position 0 this gives INSERT
// INTO master (IdCliente, Nome) VALUES (?, ?), with the names quoted.
void TDataModuleClientes::inserirLinha(int posicao, int id) {
    const BDefinicaoTabela& t = definicao(posicao);
    QStringList colunas{q(colunaCliente(t))};
    QVariantList valores{id};
    if (posicao == 0) {
        colunas << q(QStringLiteral("Nome"));
        valores << QString(QLatin1String(""));
    }
    banco_->executar(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                         .arg(q(t.nomeSql()), colunas.join(QStringLiteral(", ")),
                              QStringList(colunas.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                     valores);
}

// Finds t's position by comparing pointers, so t must be one of this module's tables.
void TDataModuleClientes::InsereRegistro(BTabela& t, int id) {
    int posicao = 0;
    while (tabelas_[static_cast<std::size_t>(posicao)].get() != &t) ++posicao;
    try {
        inserirLinha(posicao, id);
    } catch (const BExcecaoBanco& e) {
        if (!e.chaveDuplicada()) throw;  // another program created the row meanwhile
    }
}

// Opens a closed table first, then locates by that table's own patient column.
void TDataModuleClientes::LocalizaRegistro(BTabela& t, int id) {
    if (!t.estaAberta()) t.abrir();
    if (t.localizar({colunaCliente(t.definicao())}, {id})) return;
    // A section row missing for an existing patient (an older data folder) is created empty. The
    // master row is not: a patient that does not exist is not brought back to life by a locate.
    if (id > 0 && &t != tabelas_[0].get()) {
        InsereRegistro(t, id);
        // Locates again so the table stands on the row that was just inserted (or on the row
        // another program inserted).
        t.localizar({colunaCliente(t.definicao())}, {id});
    }
}

// Only positions 1 up to kTabelasLista move with the patient. The master moved itself, and the
// follow-ups and prescriptions are positioned by LocalizaRetorno and LocalizaPrescricao.
void TDataModuleClientes::SincronizaTabelas(int id) {
    for (int i = 1; i < BEsquemaFichaClinica::kTabelasLista; ++i) LocalizaRegistro(tabela(i), id);
}

// When no patient is current, the id passed down is 0; LocalizaRegistro then inserts nothing,
// because it only creates rows for an id above 0.
void TDataModuleClientes::TableClientesAfterScroll() {
    if (!SuspendeSincronizacao_ && TableClientes().estaAberta()) SincronizaTabelas(IdClienteAtual());
}

// Also false for id 0 or less, even though IdClienteAtual would then match.
bool TDataModuleClientes::LocalizaCliente(int id) {
    LocalizaRegistro(TableClientes(), id);
    return IdClienteAtual() == id && id > 0;
}

// Posts every table in edit mode, in position order.
void TDataModuleClientes::gravarPendentes() {
    for (auto& t : tabelas_)
        if (t->emEdicao()) t->gravar();
}

// The section tables are not closed, so they keep their rows.
void TDataModuleClientes::FechaCliente() {
    gravarPendentes();
    TableClientes().fechar();
}

// MAX over no rows is NULL, which gives 0 here, so the first identifier issued is 1.
int TDataModuleClientes::maximo(const QString& sql, const QVariantList& valores) {
    const QVariant v = banco_->valorUnico(sql, valores);
    return v.isNull() ? 0 : v.toInt();
}

int TDataModuleClientes::MaxIdCliente() {
    return maximo(QStringLiteral("SELECT MAX(%1) FROM %2").arg(q(kIdCliente), q(nomeSql(0))), {});
}

int TDataModuleClientes::MaxIdPrescricao(int idCliente) {
    return maximo(QStringLiteral("SELECT MAX(%1) FROM %2 WHERE %3 = ?")
                      .arg(q(QStringLiteral("IdPrescricao")), q(nomeSql(BEsquemaFichaClinica::kPrescricoes)),
                           q(kIdCliente)),
                  {idCliente});
}

int TDataModuleClientes::MaxIdRepertorizacao(int idCliente) {
    return maximo(QStringLiteral("SELECT MAX(%1) FROM %2 WHERE %3 = ?")
                      .arg(q(QStringLiteral("IdRepertorizacao")), q(nomeSql(BEsquemaFichaClinica::kRepertorizacoes)),
                           q(kIdCliente)),
                  {idCliente});
}

// Pending edits are posted before the transaction, so they are not mixed into the new patient's
// writes. Example: with a highest id of 41, the patient becomes 42. Any stray rows of 42 are
// deleted, and then kTabelasLista empty rows are inserted.
int TDataModuleClientes::NovoCliente() {
    gravarPendentes();
    int id = 0;
    {
        // The transaction names the master table, whose MAX sets the new identifier.
        BTransacao transacao(*banco_, {nomeSql(0)});
        id = MaxIdCliente() + 1;
        // Rows of this identifier without a master row belong to a patient removed by an older
        // edition, which left them behind: they must not become the new patient's.
        apagarLinhasCliente(id);
        for (int i = 0; i < BEsquemaFichaClinica::kTabelasLista; ++i) inserirLinha(i, id);
        transacao.confirmar();
    }
    // Locating after the commit moves the master, and the signal then brings the sections to the
    // committed rows.
    LocalizaCliente(id);
    return id;
}

// Deletes from every schema position from 0 through kSintomasRepertorizacao, each table filtered
// by its own patient column.
void TDataModuleClientes::apagarLinhasCliente(int id) {
    for (int i = 0; i <= BEsquemaFichaClinica::kSintomasRepertorizacao; ++i)
        banco_->executar(
            QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(q(nomeSql(i)), q(colunaCliente(definicao(i)))), {id});
}

// Does nothing when no patient is current.
void TDataModuleClientes::RemoveCliente() {
    const int id = IdClienteAtual();
    if (id <= 0) return;
    {
        BTransacao transacao(*banco_);
        apagarLinhasCliente(id);
        transacao.confirmar();
    }
    // The rows are gone: their pending changes go with them, the sections first, the master last.
    SuspendeSincronizacao_ = true;
    // Walks from the last position down to 0. Only tables still standing on the removed id drop
    // their row; a table on another patient keeps its row.
    for (int i = static_cast<int>(tabelas_.size()) - 1; i >= 0; --i) {
        BTabela& t = tabela(i);
        if (t.temRegistro() && t.valor(colunaCliente(t.definicao())).toInt() == id) t.soltarRegistro();
    }
    SuspendeSincronizacao_ = false;
}

// Posts an open prescription edit before the new row exists. Example: a patient with prescriptions
// 1, 2 and 5 gets 6, and the prescriptions table then stands on 6.
int TDataModuleClientes::NovaPrescricao() {
    const int id = exigirCliente();
    if (TablePrescricoes().emEdicao()) TablePrescricoes().gravar();
    const QString tabelaSql = nomeSql(BEsquemaFichaClinica::kPrescricoes);
    int numero = 0;
    {
        BTransacao transacao(*banco_, {tabelaSql});
        numero = MaxIdPrescricao(id) + 1;
        banco_->executar(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)")
                             .arg(q(tabelaSql), q(kIdCliente), q(QStringLiteral("IdPrescricao"))),
                         {id, numero});
        transacao.confirmar();
    }
    LocalizaPrescricao(numero);
    return numero;
}

// The date comes from hoje_, so a replaced clock decides both the stored day and the day that is
// located afterwards. valorParaBanco converts the QDate into the stored form.
void TDataModuleClientes::NovoRetorno() {
    const int id = exigirCliente();
    if (TableRetornosSubsequentes().emEdicao()) TableRetornosSubsequentes().gravar();
    const QDate hoje = hoje_();
    banco_->executar(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)")
                         .arg(q(nomeSql(BEsquemaFichaClinica::kRetornosSubsequentes)), q(kIdCliente),
                              q(QStringLiteral("Data"))),
                     {id, banco_->valorParaBanco(TipoColuna::Data, hoje)});
    LocalizaRetorno(hoje);
}

// Number 0 skips the lookup. On any failure the table is closed, so no earlier prescription stays
// current.
bool TDataModuleClientes::LocalizaPrescricao(int numero) {
    BTabela& t = TablePrescricoes();
    if (numero != 0 && t.localizar({kIdCliente, QStringLiteral("IdPrescricao")}, {IdClienteAtual(), numero}))
        return true;
    t.fechar();
    return false;
}

// A null date skips the lookup. On failure the table is closed, as with prescriptions.
bool TDataModuleClientes::LocalizaRetorno(const QDate& data) {
    BTabela& t = TableRetornosSubsequentes();
    if (data.isValid() && t.localizar({kIdCliente, QStringLiteral("Data")}, {IdClienteAtual(), data})) return true;
    t.fechar();
    return false;
}

// All master rows are read, with texts converted to Windows-1252, and sorted in memory with antes
// rather than by SQL. The SELECT order (id, name, phone, DN) differs from the field order of
// BItemCliente, hence the indices 1, 2, 0, 3.
std::vector<BItemCliente> TDataModuleClientes::ListaClientes() {
    std::vector<BItemCliente> itens;
    QSqlQuery consulta = banco_->executar(QStringLiteral("SELECT %1, %2, %3, %4 FROM %5")
                                              .arg(q(kIdCliente), q(QStringLiteral("Nome")),
                                                   q(QStringLiteral("Telefone1")), q(QStringLiteral("DN")),
                                                   q(nomeSql(0))));
    while (consulta.next())
        itens.push_back({paraCp1252(consulta.value(1).toString()), paraCp1252(consulta.value(2).toString()),
                         consulta.value(0).toInt(), paraCp1252(consulta.value(3).toString())});
    std::sort(itens.begin(), itens.end(), antes);
    return itens;
}

// Example: name "Ana" with id 7 gives "Ana [7]" when comIdentificadores is true.
std::vector<std::string> TDataModuleClientes::ListaNomesClientes(bool comIdentificadores) {
    std::vector<std::string> nomes;
    for (const BItemCliente& c : ListaClientes())
        nomes.push_back(comIdentificadores ? c.nome + " [" + std::to_string(c.id) + "]" : c.nome);
    return nomes;
}

// When no patient is current, this asks for patient 0.
std::vector<int> TDataModuleClientes::ListaPrescricoes() {
    std::vector<int> numeros;
    QSqlQuery consulta = banco_->executar(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %1")
            .arg(q(QStringLiteral("IdPrescricao")), q(nomeSql(BEsquemaFichaClinica::kPrescricoes)), q(kIdCliente)),
        {IdClienteAtual()});
    while (consulta.next()) numeros.push_back(consulta.value(0).toInt());
    return numeros;
}

// valorDoBanco undoes the conversion that valorParaBanco applied in NovoRetorno.
std::vector<QDate> TDataModuleClientes::ListaRetornos() {
    std::vector<QDate> datas;
    QSqlQuery consulta = banco_->executar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %1")
                                              .arg(q(QStringLiteral("Data")),
                                                   q(nomeSql(BEsquemaFichaClinica::kRetornosSubsequentes)),
                                                   q(kIdCliente)),
                                          {IdClienteAtual()});
    while (consulta.next()) datas.push_back(BBancoFichaClinica::valorDoBanco(TipoColuna::Data, consulta.value(0)).toDate());
    return datas;
}

// The heading query is read to the end inside its own block, so it is finished and destroyed
// before each symptom query runs. An empty title becomes the kRepertorizacao message text, a space
// and the number; for number 3, that text followed by " 3".
std::vector<BRepertorizacaoSalva> TDataModuleClientes::CarregaRepertorizacoes(int idCliente, int idRepertorio) {
    std::vector<BRepertorizacaoSalva> lista;
    {
        QSqlQuery consulta = banco_->executar(
            QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ? AND %5 = ? ORDER BY %1")
                .arg(q(QStringLiteral("IdRepertorizacao")), q(QStringLiteral("Titulo")),
                     q(nomeSql(BEsquemaFichaClinica::kRepertorizacoes)), q(kIdCliente), q(QStringLiteral("IdRepertorio"))),
            {idCliente, idRepertorio});
        while (consulta.next()) {
            BRepertorizacaoSalva r;
            r.idCliente = idCliente;
            r.id = consulta.value(0).toInt();
            r.idRepertorio = idRepertorio;
            r.titulo = paraCp1252(consulta.value(1).toString());
            if (r.titulo.empty()) r.titulo = textoMensagem(msg::kRepertorizacao) + " " + std::to_string(r.id);
            lista.push_back(std::move(r));
        }
    }
    for (BRepertorizacaoSalva& r : lista) r.sintomas = CarregaSintomasRepertorizacao(idCliente, r.id);
    return lista;
}

// Symptoms come back in Ordem, the 1-based position that GravaRepertorizacao writes. Marcado is
// stored as an integer, and any non-zero value reads as true.
std::vector<BSintomaSalvo> TDataModuleClientes::CarregaSintomasRepertorizacao(int idCliente, int idRepertorizacao) {
    std::vector<BSintomaSalvo> sintomas;
    QSqlQuery consulta = banco_->executar(
        QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %5 = ? AND %6 = ? ORDER BY %7")
            .arg(q(QStringLiteral("IdSintoma")), q(QStringLiteral("Marcado")), q(QStringLiteral("Multiplicador")),
                 q(nomeSql(BEsquemaFichaClinica::kSintomasRepertorizacao)), q(kIdCliente),
                 q(QStringLiteral("IdRepertorizacao")), q(QStringLiteral("Ordem"))),
        {idCliente, idRepertorizacao});
    while (consulta.next())
        sintomas.push_back({consulta.value(0).toInt(), consulta.value(1).toInt() != 0, consulta.value(2).toDouble()});
    return sintomas;
}

// The title length is checked in QString characters against the column size before any write. The
// number is the patient's highest plus one across every repertory, because MaxIdRepertorizacao
// filters only by patient. With no current patient, the id is 0 and the repertorization is saved
// under patient 0.
int TDataModuleClientes::GravaRepertorizacao(const BRepertorizacaoSalva& repertorizacao) {
    const int id = IdClienteAtual();
    const QString titulo = paraQString(repertorizacao.titulo);
    if (titulo.size() > tamanhoTitulo())
        throw BExcecaoBanco(mensagem(msg::kValorLongoDemais, std::string("Titulo"), tamanhoTitulo()));
    const QString cabecalho = nomeSql(BEsquemaFichaClinica::kRepertorizacoes);
    BTransacao transacao(*banco_, {cabecalho});
    const int numero = MaxIdRepertorizacao(id) + 1;
    banco_->executar(QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5) VALUES (?, ?, ?, ?)")
                         .arg(q(cabecalho), q(kIdCliente), q(QStringLiteral("IdRepertorizacao")),
                              q(QStringLiteral("IdRepertorio")), q(QStringLiteral("Titulo"))),
                     {id, numero, repertorizacao.idRepertorio, titulo});
    const QString insercao = QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6, %7) VALUES (?, ?, ?, ?, ?, ?)")
                                 .arg(q(nomeSql(BEsquemaFichaClinica::kSintomasRepertorizacao)), q(kIdCliente),
                                      q(QStringLiteral("IdRepertorizacao")), q(QStringLiteral("Ordem")),
                                      q(QStringLiteral("IdSintoma")), q(QStringLiteral("Marcado")),
                                      q(QStringLiteral("Multiplicador")));
    // Pre-increment, so three symptoms get Ordem 1, 2 and 3.
    int ordem = 0;
    for (const BSintomaSalvo& s : repertorizacao.sintomas)
        banco_->executar(insercao, {id, numero, ++ordem, s.idSintoma, s.marcado ? 1 : 0, s.multiplicador});
    transacao.confirmar();
    return numero;
}

// Header and symptom rows are deleted inside one transaction, matched by patient and number only,
// whatever the repertory.
void TDataModuleClientes::RemoveRepertorizacao(int idCliente, int idRepertorizacao) {
    BTransacao transacao(*banco_);
    for (int i : {BEsquemaFichaClinica::kRepertorizacoes, BEsquemaFichaClinica::kSintomasRepertorizacao})
        banco_->executar(QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND %3 = ?")
                             .arg(q(nomeSql(i)), q(kIdCliente), q(QStringLiteral("IdRepertorizacao"))),
                         {idCliente, idRepertorizacao});
    transacao.confirmar();
}

// The same length check as GravaRepertorizacao. The update matches the current patient, the number
// and the repertory together.
void TDataModuleClientes::RenomeiaRepertorizacao(int idRepertorizacao, int idRepertorio, const std::string& titulo) {
    const QString texto = paraQString(titulo);
    if (texto.size() > tamanhoTitulo())
        throw BExcecaoBanco(mensagem(msg::kValorLongoDemais, std::string("Titulo"), tamanhoTitulo()));
    banco_->executar(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ? AND %4 = ? AND %5 = ?")
                         .arg(q(nomeSql(BEsquemaFichaClinica::kRepertorizacoes)), q(QStringLiteral("Titulo")),
                              q(QStringLiteral("IdRepertorizacao")), q(kIdCliente), q(QStringLiteral("IdRepertorio"))),
                     {texto, idRepertorizacao, IdClienteAtual(), idRepertorio});
}

// Counts header rows whose title equals the converted text, in the database's own comparison,
// across all patients and repertories.
bool TDataModuleClientes::ExisteTitulo(const std::string& titulo) {
    const QVariant n = banco_->valorUnico(QStringLiteral("SELECT COUNT(%1) FROM %2 WHERE %1 = ?")
                                              .arg(q(QStringLiteral("Titulo")),
                                                   q(nomeSql(BEsquemaFichaClinica::kRepertorizacoes))),
                                          {paraQString(titulo)});
    return n.toInt() > 0;
}

bool TDataModuleClientes::ExecutaSQL(const QString& sql) { return banco_->executarSemErro(sql); }

BMedico& TDataModuleClientes::DadosMedico() { return *medico_; }

// Each structure call builds a fresh BAtualizacaoEstrutura over the same connection.
void TDataModuleClientes::AtualizaEstrutura() { BAtualizacaoEstrutura(*banco_).atualizaEstrutura(); }

void TDataModuleClientes::AtualizaCampo(const QString& tabela, const QString& coluna, char tipo, int tamanho) {
    BAtualizacaoEstrutura(*banco_).atualizaCampo(tabela, coluna, tipo, tamanho);
}

int TDataModuleClientes::TamanhoCampo(const QString& tabela, const QString& coluna) {
    return BAtualizacaoEstrutura(*banco_).tamanhoCampo(tabela, coluna);
}
