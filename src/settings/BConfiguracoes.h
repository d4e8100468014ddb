#pragma once
// The settings of one run: the store, the options and the doctor's data. Keep one for the whole
// run; ler() at start; the options and the doctor's data are written back when it is destroyed.
// Store: the INI file named by the environment variable CALVINDO_SETTINGS when set, else the
// user's settings of the organisation "Calvindo", application "Calvindo".

#include <memory>

#include <QSettings>
#include <QString>

#include "settings/BRegistroMedico.h"
#include "settings/BRegistroOpcoes.h"

class BConfiguracoes {
public:
    // The store above; the doctor's identity from medico.ini in the program folder.
    explicit BConfiguracoes(const QString& pastaPrograma);
    // A store (not null) and an identity file given by the caller.
    BConfiguracoes(std::unique_ptr<QSettings> settings, const QString& arquivoIdentidade);
    BConfiguracoes(const BConfiguracoes&) = delete;
    BConfiguracoes& operator=(const BConfiguracoes&) = delete;

    // Reads the options and the doctor's data.
    void ler();

    BRegistroOpcoes& opcoes() { return opcoes_; }
    const BRegistroOpcoes& opcoes() const { return opcoes_; }
    BRegistroMedico& medico() { return medico_; }
    const BRegistroMedico& medico() const { return medico_; }
    QSettings& settings() { return *settings_; }

    // The store named by CALVINDO_SETTINGS, or the user's settings.
    static std::unique_ptr<QSettings> abrirSettings();
    // The user's data folder: QStandardPaths' AppDataLocation of the application "Calvindo"
    // (~/.local/share/Calvindo), where a run whose program folder cannot be written keeps what it
    // writes. Names the application "Calvindo" first, whatever executable asks.
    static QString pastaDadosUsuario();

private:
    // Declared first so that it is destroyed last, after the registries have written into it.
    std::unique_ptr<QSettings> settings_;
    BRegistroOpcoes opcoes_;
    BRegistroMedico medico_;
};
