/*
 * Builds the settings of one run: it opens the store, hands it by reference to the options and
 * doctor registries, and reads both through ler(), options first.
 */
#include "settings/BConfiguracoes.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QtGlobal>

// The identity file is medico.ini joined to the program folder, and the store comes from
// abrirSettings().
BConfiguracoes::BConfiguracoes(const QString& pastaPrograma)
    : BConfiguracoes(abrirSettings(), QDir(pastaPrograma).filePath(QStringLiteral("medico.ini"))) {}

// settings_ is initialised before opcoes_ and medico_, so dereferencing it here is valid as long
// as the caller passed a non-null store.
BConfiguracoes::BConfiguracoes(std::unique_ptr<QSettings> settings, const QString& arquivoIdentidade)
    : settings_(std::move(settings)), opcoes_(*settings_), medico_(*settings_, arquivoIdentidade) {}

void BConfiguracoes::ler() {
    opcoes_.ler();
    medico_.ler();
}

std::unique_ptr<QSettings> BConfiguracoes::abrirSettings() {
    // An empty or unset variable falls through to the native user store.
    const QString arquivo = qEnvironmentVariable("CALVINDO_SETTINGS");
    if (!arquivo.isEmpty())
        return std::make_unique<QSettings>(arquivo, QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Calvindo"),
                                       QStringLiteral("Calvindo"));
}

QString BConfiguracoes::pastaDadosUsuario() {
    // AppDataLocation includes the application name, so the name is set first, and it stays set
    // for the rest of the process.
    QCoreApplication::setApplicationName(QStringLiteral("Calvindo"));
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}
