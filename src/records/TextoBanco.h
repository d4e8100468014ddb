#pragma once
// Texts cross between the core (Windows-1252 bytes) and the database (Unicode) only here.

#include <string>
#include <string_view>

#include <QString>

// A Windows-1252 text of the core as a QString.
QString paraQString(std::string_view cp1252);
// A QString as Windows-1252 bytes; characters outside Windows-1252 become '?'.
std::string paraCp1252(const QString& texto);
