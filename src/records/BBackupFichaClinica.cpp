/*
 * Writes and restores ZIP backups of the SQLite data folder. gravar takes a VACUUM INTO copy of
 * the database through a connection of its own and archives it with the folder's other plain
 * files. restaurar first checks every entry of the archive, the current folder, the free space and
 * whether the database is in use. It then makes the new folder through BTrocaPastas, fills it,
 * checks the database with verificarBanco, syncs the files and swaps the folders. Any failure
 * after the new folder is made discards it. ConexaoAvulsa gives each check a uniquely named Qt
 * connection, added and removed with the object.
 */
#include "records/BBackupFichaClinica.h"

#include <atomic>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <sys/statvfs.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>

#include "model/BExcecao.h"
#include "model/Mensagens.h"
#include "records/BArquivoZip.h"
#include "records/BEsquemaFichaClinica.h"
#include "records/BSistemaArquivos.h"
#include "records/TDataModuleClientes.h"
#include "records/TextoBanco.h"

namespace {

// Numbers the connection names, so two ConexaoAvulsa alive at once, even on different threads,
// never share a name.
std::atomic<int> proximaConexao{0};

// A connection of its own to one SQLite file, removed with it.
class ConexaoAvulsa {
public:
    ConexaoAvulsa(const QString& arquivo, const QString& opcoes)
        : nome_(QStringLiteral("Calvindo_Backup-%1").arg(++proximaConexao)) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome_);
        db.setDatabaseName(arquivo);
        db.setConnectOptions(opcoes);
        aberta_ = db.open();
        if (!aberta_) erro_ = db.lastError().text();
    }
    // The handle is released in an inner scope before removeDatabase, because Qt expects no
    // QSqlDatabase copy of the connection to remain when it is removed. Queries from consulta also
    // hold it, so they must be destroyed first; declaring them after the object does this.
    ~ConexaoAvulsa() {
        {
            QSqlDatabase db = QSqlDatabase::database(nome_, false);
            if (db.isOpen()) db.close();
        }
        QSqlDatabase::removeDatabase(nome_);
    }
    ConexaoAvulsa(const ConexaoAvulsa&) = delete;
    ConexaoAvulsa& operator=(const ConexaoAvulsa&) = delete;

    bool aberta() const { return aberta_; }
    const QString& erro() const { return erro_; }
    QSqlQuery consulta() const { return QSqlQuery(QSqlDatabase::database(nome_, false)); }

private:
    QString nome_;
    bool aberta_ = false;
    QString erro_;
};

std::string utf8ParaMensagem(const std::string& utf8) { return paraCp1252(QString::fromUtf8(utf8.c_str())); }

bool separador(char c) { return c == '/' || c == '\\'; }

// The name of an entry without its folders, after the checks of a name that leaves the folder.
QString nomePlano(const std::string& nome) {
    // Example: 'C:ficha.db' and '/ficha.db' are refused here, 'a/../ficha.db' is refused in the
    // loop, and 'a/b/ficha.db' gives 'ficha.db'.
    const bool letraUnidade = nome.size() >= 2 && nome[1] == ':' &&
                              ((nome[0] >= 'A' && nome[0] <= 'Z') || (nome[0] >= 'a' && nome[0] <= 'z'));
    if ((!nome.empty() && separador(nome[0])) || letraUnidade)
        throw BExcecaoValorInvalido(mensagem(msg::kBackupEntradaAbsoluta, utf8ParaMensagem(nome)));
    std::string parte;
    std::string ultima;
    // The loop runs one step past the end so the last part is also checked and kept. A name that
    // ends in a separator therefore gives an empty name, which restaurar skips.
    for (std::size_t i = 0; i <= nome.size(); ++i) {
        if (i < nome.size() && !separador(nome[i])) {
            parte += nome[i];
            continue;
        }
        if (parte == "..") throw BExcecaoValorInvalido(mensagem(msg::kBackupEntradaForaDaPasta, utf8ParaMensagem(nome)));
        ultima = parte;
        parte.clear();
    }
    return QString::fromUtf8(ultima.c_str());
}

// Space usable without privileges: available blocks times the fragment size, e.g. 1000 blocks of
// 4096 bytes give 4 096 000 bytes. A failing statvfs is passed to BSistemaArquivos::falhar.
std::uint64_t espacoLivre(const QString& pasta) {
    struct statvfs info;
    if (::statvfs(BSistemaArquivos::nativo(pasta).c_str(), &info) != 0) BSistemaArquivos::falhar(pasta);
    return static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
}

// The files SQLite keeps beside a database while it is open.
bool arquivoDeApoio(const QString& nome, const QString& banco) {
    // Example: for 'ficha.db' these are 'ficha.db-wal', 'ficha.db-shm' and 'ficha.db-journal'.
    // gravar leaves them out, and restaurar neither keeps them nor counts them.
    return nome == banco + QStringLiteral("-wal") || nome == banco + QStringLiteral("-shm") ||
           nome == banco + QStringLiteral("-journal");
}

void copiar(const QString& origem, const QString& destino) {
    if (!QFile::copy(origem, destino))
        throw BExcecaoES(mensagem(msg::kErroSistemaArquivo, paraCp1252(origem), paraCp1252(QFile(origem).errorString())));
}

}  // namespace

// With PostgreSQL, pastaDados_ and nomeBanco_ stay empty; the operations that use them check the
// engine first.
BBackupFichaClinica::BBackupFichaClinica(const BConfiguracaoBanco& configuracao) : configuracao_(configuracao) {
    if (configuracao_.motor != BConfiguracaoBanco::Motor::Sqlite) return;
    const QFileInfo banco(configuracao_.arquivo);
    pastaDados_ = banco.absolutePath();
    nomeBanco_ = banco.fileName();
}

void BBackupFichaClinica::exigirPasta() const {
    if (configuracao_.motor != BConfiguracaoBanco::Motor::Sqlite)
        throw BExcecaoValorInvalido(textoMensagem(msg::kBackupNoServidor));
}

void BBackupFichaClinica::gravar(const QString& arquivoZip) const {
    exigirPasta();
    const QDir pasta(pastaDados_);
    const QString destino = QFileInfo(arquivoZip).absoluteFilePath();
    // The copy of the database is made beside the archive, where there is room for the archive.
    const QString pastaDestino = QFileInfo(destino).absolutePath();
    // QTemporaryDir replaces XXXXXX with a unique suffix. The folder and the copy in it are
    // removed when temporaria goes out of scope, after BArquivoZip::gravar has read them.
    QTemporaryDir temporaria(QDir(pastaDestino).filePath(QStringLiteral(".calvindo-backup-XXXXXX")));
    if (!temporaria.isValid())
        throw BExcecaoES(mensagem(msg::kErroSistemaArquivo, paraCp1252(pastaDestino), paraCp1252(temporaria.errorString())));

    std::vector<std::pair<std::string, QString>> arquivos;
    const QString banco = pasta.filePath(nomeBanco_);
    // Without a database file the archive holds only the other files, and restaurar would refuse
    // it for lacking the database.
    if (QFileInfo::exists(banco)) {
        // One read transaction: a consistent copy even while another program writes.
        const QString copia = temporaria.filePath(nomeBanco_);
        // Waits up to 30 s for a writer's lock instead of failing at once.
        ConexaoAvulsa conexao(banco, QStringLiteral("QSQLITE_BUSY_TIMEOUT=30000"));
        if (!conexao.aberta())
            throw BExcecaoES(mensagem(msg::kErroSistemaArquivo, paraCp1252(banco), paraCp1252(conexao.erro())));
        QSqlQuery q = conexao.consulta();
        // VACUUM INTO writes a compacted copy to the bound path; the fresh temporary folder holds
        // no earlier file of that name.
        if (!q.prepare(QStringLiteral("VACUUM INTO ?"))) throw BExcecaoES(mensagem(msg::kErroBanco, paraCp1252(q.lastError().text())));
        q.addBindValue(copia);
        if (!q.exec()) throw BExcecaoES(mensagem(msg::kErroBanco, paraCp1252(q.lastError().text())));
        arquivos.emplace_back(nomeBanco_.toStdString(), copia);
    }
    // Only the folder's own plain files go in: subfolders are not listed, links are skipped, and
    // the live database and its support files give way to the copy above.
    for (const QFileInfo& info : pasta.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        const QString nome = info.fileName();
        if (info.isSymLink() || !info.isFile() || nome == nomeBanco_ || arquivoDeApoio(nome, nomeBanco_)) continue;
        arquivos.emplace_back(nome.toUtf8().toStdString(), info.absoluteFilePath());
    }
    BArquivoZip::gravar(destino, arquivos);
}

bool BBackupFichaClinica::bancoEmUso() const {
    const QString banco = QDir(pastaDados_).filePath(nomeBanco_);
    // False for PostgreSQL, or when there is no database file yet.
    if (configuracao_.motor != BConfiguracaoBanco::Motor::Sqlite || !QFileInfo::exists(banco)) return false;
    // Every connection to the database holds a shared lock on it: an exclusive one is refused at once.
    ConexaoAvulsa conexao(banco, QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
    if (!conexao.aberta()) return false;
    QSqlQuery q = conexao.consulta();
    // In exclusive locking mode the lock taken by BEGIN EXCLUSIVE is kept until the connection
    // closes, which happens when conexao goes out of scope at return.
    q.exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
    // With a busy timeout of 0, a lock held elsewhere fails at once. Only the two codes below
    // count as in use; any other failure, like a failure to open, gives false.
    if (!q.exec(QStringLiteral("BEGIN EXCLUSIVE"))) {
        const QString codigo = q.lastError().nativeErrorCode();
        return codigo == QLatin1String("5") || codigo == QLatin1String("6");  // SQLITE_BUSY, SQLITE_LOCKED
    }
    q.exec(QStringLiteral("COMMIT"));
    return false;
}

void BBackupFichaClinica::verificarBanco(const QString& arquivo) const {
    auto danificada = [](const QString& motivo) {
        return BExcecaoValorInvalido(mensagem(msg::kBackupFichaDanificada, paraCp1252(motivo)));
    };
    {
        // The inner scope closes this connection before TDataModuleClientes opens the same file.
        ConexaoAvulsa conexao(arquivo, QString());
        if (!conexao.aberta()) throw danificada(conexao.erro());
        QSqlQuery q = conexao.consulta();
        if (!q.exec(QStringLiteral("PRAGMA integrity_check"))) throw danificada(q.lastError().text());
        QStringList problemas;
        while (q.next()) problemas << q.value(0).toString();
        // A sound database answers with exactly one row, 'ok'. Otherwise the first three problems,
        // joined with '; ', go into the message.
        if (problemas != QStringList{QStringLiteral("ok")}) throw danificada(problemas.mid(0, 3).join(QStringLiteral("; ")));
        q.finish();
        // The first table of the schema must exist, or the file is refused as having no clinical
        // record.
        const QString mestre = BEsquemaFichaClinica::tabelas()[0].nomeSql();
        if (!q.prepare(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?")))
            throw danificada(q.lastError().text());
        q.addBindValue(mestre);
        if (!q.exec() || !q.next()) throw danificada(q.lastError().text());
        if (q.value(0).toInt() == 0)
            throw BExcecaoValorInvalido(mensagem(msg::kBackupSemFichaClinica, paraCp1252(nomeBanco_)));
    }
    // Opened as the program opens it: the structure is brought up to date before the swap.
    try {
        // Built and destroyed within the try: any BExcecao raised while it opens the file or
        // updates the structure marks the backup as damaged.
        TDataModuleClientes modulo(BConfiguracaoBanco::sqlite(arquivo));
    } catch (const BExcecao& erro) {
        throw BExcecaoValorInvalido(mensagem(msg::kBackupFichaDanificada, erro.getMensagem()));
    }
}

void BBackupFichaClinica::concluirRestauracaoPendente() const {
    if (configuracao_.motor != BConfiguracaoBanco::Motor::Sqlite) return;
    BTrocaPastas(pastaDados_).concluirPendente();
}

void BBackupFichaClinica::restaurar(const QString& arquivoZip, BTrocaPastas::Modo modo) const {
    exigirPasta();
    BTrocaPastas troca(pastaDados_);
    // A restore left half done is finished or undone first, so troca.pasta() below is the folder
    // as it now stands.
    troca.concluirPendente();

    // The whole archive is checked before anything is written.
    const BArquivoZip arquivo(arquivoZip);
    std::vector<std::pair<std::size_t, QString>> extrair;
    std::set<QString> nomes;
    std::uint64_t necessario = 0;
    bool temBanco = false;
    for (std::size_t i = 0; i < arquivo.entradas().size(); ++i) {
        const BEntradaZip& entrada = arquivo.entradas()[i];
        // Runs before every other check, so a name with '..' or an absolute path is refused even
        // for a folder entry or a link.
        const QString nome = nomePlano(entrada.nome);
        if (!entrada.arquivoComum)
            throw BExcecaoValorInvalido(mensagem(msg::kBackupEntradaLink, utf8ParaMensagem(entrada.nome)));
        // Folder entries, names ending in a separator ('a/' gives '') and '.' have nothing to
        // extract.
        if (entrada.pasta || nome.isEmpty() || nome == QLatin1String(".")) continue;
        if (entrada.tamanho > kMaiorEntrada)
            throw BExcecaoValorInvalido(mensagem(msg::kBackupEntradaGrande, utf8ParaMensagem(entrada.nome)));
        // Names compare after folders are dropped: 'a/ficha.db' and 'b/ficha.db' both give
        // 'ficha.db' and are refused.
        if (!nomes.insert(nome).second)
            throw BExcecaoValorInvalido(mensagem(msg::kBackupEntradaRepetida, paraCp1252(nome)));
        temBanco = temBanco || nome == nomeBanco_;
        // The shared memory of a database that was open is never valid elsewhere.
        if (nome == nomeBanco_ + QStringLiteral("-shm")) continue;
        extrair.emplace_back(i, nome);
        // Declared sizes are summed; extrair throws on an entry longer than declared, so this sum
        // bounds what is written.
        necessario += entrada.tamanho;
    }
    if (!temBanco) throw BExcecaoValorInvalido(mensagem(msg::kBackupSemFichaClinica, paraCp1252(nomeBanco_)));

    // What the archive lacks stays as it is: the new folder starts with it.
    const QDir pasta(troca.pasta());
    QStringList manter;
    for (const QFileInfo& info :
         pasta.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        // The data folder must hold only plain files; a subfolder or link stops the restore before
        // anything is written.
        if (info.isSymLink() || !info.isFile())
            throw BExcecaoValorInvalido(mensagem(msg::kBackupPastaComSubpastas, paraCp1252(troca.pasta())));
        const QString nome = info.fileName();
        // Files the archive replaces, and the live database's support files, are neither kept nor
        // counted.
        if (nomes.count(nome) != 0 || arquivoDeApoio(nome, nomeBanco_)) continue;
        manter << nome;
        necessario += static_cast<std::uint64_t>(info.size());
    }
    // The new folder is made beside the data folder, so the free space is measured on its parent.
    // Example: 3 GiB to extract plus 1 GiB kept needs 4 GiB free there.
    const QString pai = QFileInfo(troca.pasta()).absolutePath();
    const std::uint64_t livre = espacoLivre(pai);
    if (necessario > livre)
        throw BExcecaoES(mensagem(msg::kBackupSemEspaco, paraCp1252(pai), std::to_string(necessario), std::to_string(livre)));
    // Checked before the new folder is made, so a database in use costs no copying.
    if (bancoEmUso()) throw BExcecaoValorInvalido(textoMensagem(msg::kBackupFichaEmUso));

    troca.criarPastaNova();
    // From here the data folder is untouched until trocar; any exception discards the new folder
    // and is passed on.
    try {
        const QDir nova(troca.pastaNova());
        for (const auto& [indice, nome] : extrair) arquivo.extrair(indice, nova.filePath(nome));
        for (const QString& nome : manter) copiar(pasta.filePath(nome), nova.filePath(nome));
        verificarBanco(nova.filePath(nomeBanco_));
        // Every file reaches the disk before the swap, so the folder swapped in holds no data that
        // is only in the cache.
        for (const QFileInfo& info : nova.entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
            if (!BSistemaArquivos::sincronizar(info.absoluteFilePath())) BSistemaArquivos::falhar(info.absoluteFilePath());
        // Checked again just before the swap: a program that opened the records meanwhile.
        if (bancoEmUso()) throw BExcecaoValorInvalido(textoMensagem(msg::kBackupFichaEmUso));
        troca.trocar(modo);
    } catch (...) {
        troca.descartarPastaNova();
        throw;
    }
}
