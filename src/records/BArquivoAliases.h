#pragma once
// The alias file: the database engine's configuration, written by the installer plug-in (aliasreg)
// and read by the program. A UTF-8 INI file, one section per alias:
//
//     [Calvindo_FichaClinica]
//     TYPE=PARADOX
//     PARAMS=PATH:"/opt/calvindo/dados";DEFAULT DRIVER:"PARADOX";ENABLE BCD:"FALSE"
//
// TYPE is the driver type; PARAMS the parameter text, entries separated by ";", each a key, a
// colon and a value, the value between double quotes or bare. Section and key names compare
// without regard to case; a value runs to the end of its line. Lines starting with ";" or "#"
// are comments.

#include <optional>

#include <QMap>
#include <QString>

struct BEntradaAlias {
    QString nome;
    QString tipo;
    QString parametros;
};

class BArquivoAliases {
public:
    // CALVINDO_ALIASES when set; else "aliases.ini" in the folder "Calvindo" of the user's
    // configuration folder ($XDG_CONFIG_HOME, or ~/.config).
    static QString caminhoPadrao();

    // The entry of this alias, or nothing when the file or the section is missing.
    static std::optional<BEntradaAlias> ler(const QString& arquivo, const QString& alias);

    // The entries of a parameter text, keyed by the key in upper case, values without quotes.
    static QMap<QString, QString> parametros(const QString& texto);
};
