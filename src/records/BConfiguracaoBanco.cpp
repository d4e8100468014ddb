/*
 * Turns an entry of the alias file, or its absence, into a BConfiguracaoBanco, and finds the data
 * folder that SQLite files fall back to. doAlias picks the data folder and hands it to doAliasEm,
 * which reads the alias entry. daEntradaEm then maps the entry's driver type and parameters to
 * either a SQLite file or a PostgreSQL server. The factories sqlite and postgres set only their
 * own engine's fields and leave the others at their defaults.
 */
#include "records/BConfiguracaoBanco.h"

#include <initializer_list>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "model/BPastasPrograma.h"
#include "model/Mensagens.h"
#include "records/BExcecaoBanco.h"
#include "records/TextoBanco.h"

namespace {

// Compares case-insensitively against each listed name, so an entry typed "Paradox" takes the same
// branch as "PARADOX"; false when no name matches.
bool umDe(const QString& tipo, std::initializer_list<const char*> nomes) {
    for (const char* n : nomes)
        if (tipo.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return true;
    return false;
}

}  // namespace

// Existence is checked in order. For a program folder /opt/app/bin, /opt/app/bin/dados is taken if
// it is a folder, else /opt/app/dados (cleanPath folds the ".."), else /opt/app/bin/dados even
// though it does not exist yet.
QString BConfiguracaoBanco::pastaDados(const QString& pastaPrograma) {
    const QDir programa(pastaPrograma);
    const QString propria = programa.filePath(QStringLiteral("dados"));
    if (QFileInfo(propria).isDir()) return propria;
    const QString acima = QDir::cleanPath(programa.filePath(QStringLiteral("../dados")));
    if (QFileInfo(acima).isDir()) return acima;
    return propria;
}

QString BConfiguracaoBanco::pastaDados(const BPastasPrograma& pastas) {
    if (!pastas.separada())
        return pastaDados(QFile::decodeName(QByteArray::fromStdString(pastas.programa().string())));
    // When the program writes apart, the "dados" folder under gravacao() is returned without
    // checking that it exists.
    return QFile::decodeName(QByteArray::fromStdString((pastas.gravacao() / "dados").string()));
}

BConfiguracaoBanco BConfiguracaoBanco::sqlite(const QString& arquivo) {
    BConfiguracaoBanco c;
    c.motor = Motor::Sqlite;
    c.arquivo = arquivo;
    return c;
}

BConfiguracaoBanco BConfiguracaoBanco::postgres(const QString& banco, const QString& servidor, int porta,
                                                const QString& usuario, const QString& senha,
                                                const QString& opcoes) {
    BConfiguracaoBanco c;
    c.motor = Motor::Postgres;
    c.banco = banco;
    c.servidor = servidor;
    c.porta = porta;
    c.usuario = usuario;
    c.senha = senha;
    c.opcoes = opcoes;
    return c;
}

BConfiguracaoBanco BConfiguracaoBanco::doAlias(const QString& pastaPrograma, const QString& arquivoAliases) {
    return doAliasEm(pastaDados(pastaPrograma), arquivoAliases);
}

BConfiguracaoBanco BConfiguracaoBanco::doAlias(const BPastasPrograma& pastas, const QString& arquivoAliases) {
    return doAliasEm(pastaDados(pastas), arquivoAliases);
}

BConfiguracaoBanco BConfiguracaoBanco::doAliasEm(const QString& pastaDados, const QString& arquivoAliases) {
    const std::optional<BEntradaAlias> entrada = BArquivoAliases::ler(arquivoAliases, kAlias);
    if (!entrada) return sqlite(QDir(pastaDados).filePath(kArquivoSqlite));
    return daEntradaEm(*entrada, pastaDados);
}

BConfiguracaoBanco BConfiguracaoBanco::daEntrada(const BEntradaAlias& entrada, const QString& pastaPrograma) {
    return daEntradaEm(entrada, pastaDados(pastaPrograma));
}

BConfiguracaoBanco BConfiguracaoBanco::daEntradaEm(const BEntradaAlias& entrada, const QString& pastaDados) {
    const QMap<QString, QString> p = BArquivoAliases::parametros(entrada.parametros);
    const QString& tipo = entrada.tipo;
    if (umDe(tipo, {"STANDARD", "PARADOX", "DBASE", "FOXPRO", "ASCIIDRV"})) {
        // An absent PATH and an empty PATH both fall back to the data folder, since QMap::value
        // yields an empty string for a missing key.
        const QString pasta = p.value(QStringLiteral("PATH")).isEmpty() ? pastaDados : p.value(QStringLiteral("PATH"));
        return sqlite(QDir(pasta).filePath(kArquivoSqlite));
    }
    // DATABASE NAME is used as given and is not joined to the data folder, so a relative name does
    // not land there.
    if (umDe(tipo, {"SQLITE"})) return sqlite(p.value(QStringLiteral("DATABASE NAME")));
    if (umDe(tipo, {"POSTGRESQL", "POSTGRES", "PSQL", "QPSQL"})) {
        QString servidor = p.value(QStringLiteral("HOST"));
        if (servidor.isEmpty()) servidor = p.value(QStringLiteral("SERVER NAME"));
        bool ok = false;
        // A PORT that is missing or not a number ("" or "abc") leaves ok false and becomes -1, the
        // driver's default; "5432" becomes 5432.
        const int porta = p.value(QStringLiteral("PORT")).toInt(&ok);
        return postgres(p.value(QStringLiteral("DATABASE NAME")), servidor, ok ? porta : -1,
                        p.value(QStringLiteral("USER NAME")), p.value(QStringLiteral("PASSWORD")),
                        p.value(QStringLiteral("CONNECT OPTIONS")));
    }
    throw BExcecaoBanco(mensagem(msg::kTipoBancoNaoSuportado, paraCp1252(tipo)));
}
