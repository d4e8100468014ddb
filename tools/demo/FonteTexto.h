#pragma once
// A readable source file of the demo data: UTF-8 without byte-order mark, checked and converted to
// Windows-1252 and split into lines. Every error it raises names the file (its path relative to the
// sources folder) and, where there is one, the line.

#include <filesystem>
#include <string>
#include <vector>

class FonteTexto {
public:
    // Reads pastaDados/relativo. A missing file throws "Arquivo %s não encontrado."; a byte-order
    // mark, malformed UTF-8, a character outside Windows-1252 or a control character other than TAB
    // throws BExcecaoValorInvalido naming the line.
    static FonteTexto ler(const std::filesystem::path& pastaDados, const std::string& relativo);
    // The same checks on a text already in memory; nome (UTF-8) names it in messages.
    FonteTexto(const std::string& nome, const std::string& textoUtf8);

    // The relative path, in Windows-1252, as messages name the file.
    const std::string& nome() const { return nome_; }
    // The lines in Windows-1252 without their LF; line n of the file is linhas()[n - 1].
    const std::vector<std::string>& linhas() const { return linhas_; }
    // The whole text in Windows-1252, line ends as in the file.
    const std::string& texto() const { return texto_; }

    // Throws BExcecaoValorInvalido "<file>, linha <n>: <problema>".
    [[noreturn]] void erro(int linha, const std::string& problema) const;
    // Throws BExcecaoValorInvalido "<file>: <problema>" for a problem of the whole file.
    [[noreturn]] void erro(const std::string& problema) const;

private:
    std::string nome_;
    std::string texto_;
    std::vector<std::string> linhas_;
};
