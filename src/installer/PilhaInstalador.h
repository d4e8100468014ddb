#pragma once
// The installer's string stack, as seen by one call of a plug-in command.

#include <optional>
#include <string>

#include "installer/aliasreg.h"

class PilhaInstalador {
public:
    // tamanhoTexto: the installer's maximum string length n (terminator included).
    PilhaInstalador(ItemPilhaInstalador** topo, int tamanhoTexto) : topo_(topo), tamanho_(tamanhoTexto) {}

    // Takes the top text off the stack (at most `limite` characters of it) and frees its item;
    // nothing when the stack is empty or missing.
    std::optional<std::string> tirar(std::size_t limite);
    // Puts a text on top (at most n - 1 characters); does nothing without a stack.
    void por(const std::string& texto);

private:
    ItemPilhaInstalador** topo_;
    int tamanho_;
};
