#pragma once
// The engine configuration that the plug-in changes: the alias file, one INI section per alias
// with its driver type (TYPE) and parameter text (PARAMS). The program reads the same file
// (records/BArquivoAliases.h). Other sections and lines of the file are kept as they are.

#include <string>
#include <vector>

class BConfiguracaoAliases {
public:
    // CALVINDO_ALIASES when set; else Calvindo/aliases.ini in $XDG_CONFIG_HOME or ~/.config.
    static std::string caminhoPadrao();

    // Starting the engine: reads the file (a missing file is an empty configuration).
    explicit BConfiguracaoAliases(std::string arquivo);

    // False when an alias of this name exists already (names compare without regard to case) or
    // the name cannot be a section name; nothing changes then.
    bool adicionar(const std::string& nome, const std::string& tipo, const std::string& parametros);
    // False when there is no such alias.
    bool remover(const std::string& nome);
    // Writes the configuration (through a temporary file renamed over the old one, creating the
    // folder); false when it cannot be written.
    bool gravar() const;

private:
    struct Secao {
        std::string nome;                 // empty for the lines before the first section
        std::vector<std::string> linhas;  // the header line included
    };
    std::vector<Secao>::iterator procurar(const std::string& nome);

    std::string arquivo_;
    std::vector<Secao> secoes_;
};
