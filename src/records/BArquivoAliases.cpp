/*
 * Finds the alias file's path, reads one alias section from it, and splits a PARAMS text into keys
 * and values. ler returns the raw PARAMS text that parametros then takes apart.
 */
#include "records/BArquivoAliases.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QtGlobal>

QString BArquivoAliases::caminhoPadrao() {
    const QString variavel = qEnvironmentVariable("CALVINDO_ALIASES");
    if (!variavel.isEmpty()) return variavel;
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/Calvindo/aliases.ini");
}

std::optional<BEntradaAlias> BArquivoAliases::ler(const QString& arquivo, const QString& alias) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    // The whole file is decoded as UTF-8 and split on LF; the chop below drops the CR of CRLF
    // lines.
    const QStringList linhas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    std::optional<BEntradaAlias> entrada;
    bool naSecao = false;
    for (QString linha : linhas) {
        if (linha.endsWith(QLatin1Char('\r'))) linha.chop(1);
        const QString aparada = linha.trimmed();
        if (aparada.isEmpty() || aparada.startsWith(QLatin1Char(';')) || aparada.startsWith(QLatin1Char('#')))
            continue;
        if (aparada.startsWith(QLatin1Char('[')) && aparada.endsWith(QLatin1Char(']'))) {
            const QString nome = aparada.mid(1, aparada.size() - 2).trimmed();
            naSecao = nome.compare(alias, Qt::CaseInsensitive) == 0;
            // The entry is made at the first matching section and keeps the file's spelling of the
            // name. A later section with the same name reopens it, and its keys overwrite. A
            // matched section with no keys gives empty fields.
            if (naSecao && !entrada) entrada = BEntradaAlias{nome, {}, {}};
            continue;
        }
        if (!naSecao) continue;
        const qsizetype igual = linha.indexOf(QLatin1Char('='));
        if (igual < 0) continue;
        const QString chave = linha.left(igual).trimmed();
        // The value is cut from the untrimmed line at the first '='. TYPE is trimmed below, but
        // PARAMS keeps its spaces.
        const QString valor = linha.mid(igual + 1);
        if (chave.compare(QLatin1String("TYPE"), Qt::CaseInsensitive) == 0)
            entrada->tipo = valor.trimmed();
        else if (chave.compare(QLatin1String("PARAMS"), Qt::CaseInsensitive) == 0)
            entrada->parametros = valor;
    }
    return entrada;
}

QMap<QString, QString> BArquivoAliases::parametros(const QString& texto) {
    QMap<QString, QString> resultado;
    QStringList entradas;
    QString atual;
    bool entreAspas = false;
    for (const QChar c : texto) {
        if (c == QLatin1Char('"')) entreAspas = !entreAspas;
        // Only a ';' outside double quotes ends an entry, and the quotes stay until the value is
        // unquoted below. Example: PATH:"/a;b";ENABLE BCD:FALSE gives PATH /a;b and ENABLE BCD
        // FALSE.
        if (c == QLatin1Char(';') && !entreAspas) {
            entradas << atual;
            atual.clear();
        } else {
            atual += c;
        }
    }
    entradas << atual;
    for (const QString& e : entradas) {
        const qsizetype doisPontos = e.indexOf(QLatin1Char(':'));
        // An entry with no ':' or an empty key is dropped; for a repeated key, insert keeps the
        // last value.
        if (doisPontos <= 0) continue;
        QString valor = e.mid(doisPontos + 1).trimmed();
        if (valor.size() >= 2 && valor.startsWith(QLatin1Char('"')) && valor.endsWith(QLatin1Char('"')))
            valor = valor.mid(1, valor.size() - 2);
        resultado.insert(e.left(doisPontos).trimmed().toUpper(), valor);
    }
    return resultado;
}
