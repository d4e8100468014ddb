#pragma once
// One group of the settings store, used as a registry key ("Software/Calvindo/Options").
// Value names compare without regard to case, as registry names do; only text values count.
// Texts cross in Windows-1252 and are stored in UTF-8.

#include <optional>
#include <string>

#include <QSettings>
#include <QString>

class BChaveConfiguracoes {
public:
    BChaveConfiguracoes(QSettings& settings, const QString& caminho);

    // Whether the group holds any value (a registry key that could be opened).
    bool existe() const;

    // The text stored under this name or, when it is missing, under another spelling of it.
    // Nothing when missing or stored as something other than a text (a list, a number, bytes).
    std::optional<std::string> texto(const QString& nome) const;

    // Stores the text under exactly this spelling and removes the other spellings of the name.
    void gravar(const QString& nome, const std::string& texto);

private:
    QSettings& settings_;
    QString caminho_;
};
