/*
 * Turns core texts into QString: Windows-1252 by way of UTF-8, and message texts directly as
 * UTF-8.
 */
#include "ui/ConversaoQt.h"

#include "model/Codificacao.h"

QString deCp1252(const std::string& cp1252) { return QString::fromStdString(cp1252ParaUtf8(cp1252)); }

QString textoUi(std::string_view mensagemUtf8) {
    return QString::fromUtf8(mensagemUtf8.data(), static_cast<qsizetype>(mensagemUtf8.size()));
}
