/*
 * Converts between the core's Windows-1252 bytes and QString by passing through UTF-8, using the
 * Codificacao converters in both directions.
 */
#include "records/TextoBanco.h"

#include "model/Codificacao.h"

QString paraQString(std::string_view cp1252) {
    const std::string utf8 = cp1252ParaUtf8(cp1252);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string paraCp1252(const QString& texto) {
    const QByteArray utf8 = texto.toUtf8();
    return utf8ParaCp1252(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}
