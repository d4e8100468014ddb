#pragma once
// The doctor's data for one run. The four editable texts are read once at start from the settings
// store (group "Software/Calvindo/Doctor") and written back when the object is destroyed at a normal
// exit, only if they were read in this run. The store must outlive this object.
//
// The five identity texts come from a read-only file of the installation, medico.ini in the program
// folder, which the program never writes. It is an INI file in UTF-8 with one section:
//
//     [Medico]
//     Nome=Dra. Ana Beatriz Moreira
//     Documento=CPF
//     CPF=123.456.789-09
//     Conselho=CRM-SP
//     CRM=123456
//
// A missing file or key gives an empty text. A value holding a comma may be quoted ("Souza, Ana");
// unquoted, its parts are joined again with ", ".

#include <QString>

#include "settings/BMedico.h"

class QSettings;

class BRegistroMedico {
public:
    BRegistroMedico(QSettings& settings, const QString& arquivoIdentidade);
    ~BRegistroMedico();
    BRegistroMedico(const BRegistroMedico&) = delete;
    BRegistroMedico& operator=(const BRegistroMedico&) = delete;

    // Reads the identity file and, when the group exists, the four texts (a missing or
    // non-text value reads as empty).
    void ler();
    bool foiLido() const { return lido_; }

    BMedico& getMedico() { return medico_; }
    const BMedico& getMedico() const { return medico_; }

    // The identity texts of the file (Windows-1252); all empty when it cannot be read.
    static BMedico::Identidade lerIdentidade(const QString& arquivo);

private:
    void gravar();

    QSettings& settings_;
    QString arquivoIdentidade_;
    BMedico medico_;
    bool lido_ = false;
};
