#pragma once
// Runs the built calvindo-cli as a separate process, with the options kept in a settings file of
// the test's own, and collects what it wrote and its exit status.

#include <filesystem>
#include <string>
#include <vector>

struct ResultadoCli {
    int codigo = -1;     // exit status; -1 when the program did not exit by itself
    std::string saida;   // standard output, as written (UTF-8)
    std::string erros;   // standard error
};

class ExecucaoCli {
public:
    // settings: the INI file the program reads its options from (CALVINDO_SETTINGS).
    explicit ExecucaoCli(std::filesystem::path settings) : settings_(std::move(settings)) {}

    // calvindo-cli with these arguments (UTF-8), waiting for its end.
    ResultadoCli executar(const std::vector<std::string>& argumentos) const;

private:
    std::filesystem::path settings_;
};
