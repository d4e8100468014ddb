#pragma once
// The updater, a program of its own installed beside the executable ("calvindo-update"): started on
// request ("Verificar atualizações") as a separate process that the program does not watch.

#include <QString>

class TAtualizador {
public:
    static constexpr const char* kPrograma = "calvindo-update";

    // Starts <pasta>/calvindo-update; false when it is not there or could not be started.
    static bool iniciar(const QString& pasta);
};
