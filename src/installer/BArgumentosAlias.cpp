/*
 * Reads installer arguments of the form "*X*value", stores each tagged value in its own field, and
 * builds from them the driver type and the parameter text. ler accepts every tag, while lerAlias
 * accepts only the alias tag. tipoDriver and parametros read the stored fields, so they reflect
 * whatever the last ler calls left there. Values are cut to kTamanhoValor characters and trimmed
 * of blanks and control characters.
 */
#include "installer/BArgumentosAlias.h"

#include <cctype>
#include <initializer_list>

namespace {

// Compares ASCII letters without regard to case, and is true only when both strings end at the
// same point. For example, "paradox" matches "PARADOX", but "PARADOXX" does not.
bool iguaisSemCaixa(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return i == a.size() && !b[i];
}

// Space, every control character below it, and DEL count as blank.
bool branco(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
}

// The tag letter of "*X*", upper case; 0 when the text does not begin with such a tag.
char etiqueta(const std::string& texto) {
    // The middle character can be anything: "*a*x" gives 'A', while a text shorter than three
    // characters gives 0.
    if (texto.size() < 3 || texto[0] != '*' || texto[2] != '*') return 0;
    return static_cast<char>(std::toupper(static_cast<unsigned char>(texto[1])));
}

}  // namespace

// The value starts after the three tag characters and is at most kTamanhoValor characters long.
// Blanks are then trimmed from both ends. For example, "*P*  C:\db \t" gives "C:\db", and a text
// of exactly three characters gives an empty value.
std::string BArgumentosAlias::valor(const std::string& texto) {
    std::string v = texto.size() > 3 ? texto.substr(3, kTamanhoValor) : std::string();
    std::size_t inicio = 0;
    while (inicio < v.size() && branco(v[inicio])) ++inicio;
    std::size_t fim = v.size();
    while (fim > inicio && branco(v[fim - 1])) --fim;
    return v.substr(inicio, fim - inicio);
}

std::string BArgumentosAlias::ler(const std::string& texto) {
    switch (etiqueta(texto)) {
        case 'A': alias = valor(texto); return "Alias: " + alias;
        case 'P': caminho = valor(texto); return "Path: " + caminho;
        case 'D': driver = valor(texto); return "Driver: " + driver;
        case 'O': outros = valor(texto); return "Other Parameters: " + outros;
        // The BCD flag is the only value converted to upper case.
        case 'B':
            bcd = valor(texto);
            for (char& c : bcd) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            return "Enable BCD: " + bcd;
        default: return {};
    }
}

std::string BArgumentosAlias::lerAlias(const std::string& texto) {
    if (etiqueta(texto) != 'A') return {};
    alias = valor(texto);
    return "Alias: " + alias;
}

bool BArgumentosAlias::ehDriverPadrao(const std::string& driver) {
    for (const char* d : {"STANDARD", "PARADOX", "DBASE", "FOXPRO", "ASCIIDRV"})
        if (iguaisSemCaixa(driver, d)) return true;
    return false;
}

// Only STANDARD is renamed to PARADOX. Other drivers, including "paradox" in lower case, are
// returned as passed.
std::string BArgumentosAlias::tipoDriver() const { return iguaisSemCaixa(driver, "STANDARD") ? "PARADOX" : driver; }

// For example, path "C:\db", driver "standard" and BCD "TRUE" give PATH:"C:\db";DEFAULT
// DRIVER:"PARADOX";ENABLE BCD:"TRUE".
std::string BArgumentosAlias::parametros() const {
    const std::string bcdTexto = "ENABLE BCD:\"" + bcd + "\"";
    if (ehDriverPadrao(driver))
        return "PATH:\"" + caminho + "\";DEFAULT DRIVER:\"" + tipoDriver() + "\";" + bcdTexto;
    // For a driver that is not standard, outros is inserted as given between the two semicolons,
    // even when it is empty.
    const char* chave = iguaisSemCaixa(driver, "INTRBASE") ? "SERVER NAME" : "DATABASE NAME";
    return std::string(chave) + ":\"" + caminho + "\";" + outros + ";" + bcdTexto;
}
