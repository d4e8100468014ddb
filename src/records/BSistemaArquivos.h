#pragma once
// The few file system calls of the backup and restore that Qt does not offer: flushing a file or
// a folder to the disk, and the system's text for a failed call.

#include <string>

#include <QString>

class BSistemaArquivos {
public:
    // The path as the system takes it.
    static std::string nativo(const QString& caminho);
    // Flushes a file or a folder (its list of names) to the disk. False when it cannot be opened or
    // flushed.
    static bool sincronizar(const QString& caminho);
    // "path: the system's text" for the last failed call (errno), in Windows-1252.
    static std::string erro(const QString& caminho);
    static std::string erro(const QString& caminho, int numeroErro);
    // Throws BExcecaoES with erro(caminho).
    [[noreturn]] static void falhar(const QString& caminho);
};
