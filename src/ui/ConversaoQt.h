#pragma once
// Texts between the core (Windows-1252 bytes, UTF-8 message texts) and Qt widgets (QString).

#include <string>
#include <string_view>

#include <QString>

// A widget's text as the core holds it (paraCp1252: characters outside Windows-1252 become '?') is
// converted by the clinical-record layer's function, which the windows link.
#include "records/TextoBanco.h"

// Windows-1252 bytes of the core, as shown in a widget.
QString deCp1252(const std::string& cp1252);
// paraCp1252: a widget's text as the core holds it; characters outside Windows-1252 become '?'.
#include "records/TextoBanco.h"
// A message text of model/Mensagens.h (written in UTF-8), as shown in a widget.
QString textoUi(std::string_view mensagemUtf8);
