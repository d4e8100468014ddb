#pragma once
// The arguments of the alias commands and what they make of them: the driver type and the
// parameter text handed to the engine.

#include <string>

class BArgumentosAlias {
public:
    static constexpr std::size_t kTamanhoValor = 1024;

    // Stores the value of a tagged argument ("*A*", "*P*", "*D*", "*O*", "*B*", any case) and
    // answers the debug message that shows it ("Alias: " + value...); empty when the text carries
    // no tag. A later argument of the same tag replaces the earlier one.
    std::string ler(const std::string& texto);
    // Only the alias tag counts (the delete command).
    std::string lerAlias(const std::string& texto);

    // STANDARD, PARADOX, DBASE, FOXPRO and ASCIIDRV, in any case.
    static bool ehDriverPadrao(const std::string& driver);
    // "PARADOX" for STANDARD, else the driver as passed.
    std::string tipoDriver() const;
    // Standard drivers: PATH:"p";DEFAULT DRIVER:"type";ENABLE BCD:"b". Other drivers:
    // DATABASE NAME:"p" (SERVER NAME for INTRBASE), ";", the other parameters, ENABLE BCD:"b".
    std::string parametros() const;

    // The text from the fourth character on, at most 1024 characters, without leading and trailing
    // blanks and control characters.
    static std::string valor(const std::string& texto);

    std::string alias;
    std::string caminho;
    std::string driver;
    std::string outros;
    std::string bcd;
};
