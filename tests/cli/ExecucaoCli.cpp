/*
 * Runs the program under test in a forked child with standard output and error redirected to two
 * files beside the settings file, waits for it, then reads both files back. The child inherits the
 * parent's environment, except that any inherited CALVINDO_SETTINGS or CALVINDO_PASTA entry is
 * dropped and the test's settings path is added.
 */
#include "ExecucaoCli.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

std::string conteudo(const std::filesystem::path& caminho) {
    std::ifstream arquivo(caminho, std::ios::binary);
    // An unopenable or missing file yields an empty string.
    return std::string(std::istreambuf_iterator<char>(arquivo), {});
}

}  // namespace

ResultadoCli ExecucaoCli::executar(const std::vector<std::string>& argumentos) const {
    const std::filesystem::path saida = settings_.parent_path() / "saida.txt";
    const std::filesystem::path erros = settings_.parent_path() / "erros.txt";
    // The environment of the tests, with the settings file of the test and no program folder
    // taken from outside.
    std::vector<std::string> ambiente;
    for (char** v = environ; *v != nullptr; ++v) {
        const std::string variavel = *v;
        // rfind with position 0 tests for a prefix.
        if (variavel.rfind("CALVINDO_SETTINGS=", 0) != 0 && variavel.rfind("CALVINDO_PASTA=", 0) != 0)
            ambiente.push_back(variavel);
    }
    ambiente.push_back("CALVINDO_SETTINGS=" + settings_.string());
    std::vector<char*> envp;
    // These pointers reference ambiente's buffers, so ambiente must not change afterwards.
    for (std::string& v : ambiente) envp.push_back(v.data());
    envp.push_back(nullptr);
    std::vector<std::string> copia{CALVINDO_CLI};
    copia.insert(copia.end(), argumentos.begin(), argumentos.end());
    std::vector<char*> argv;
    for (std::string& a : copia) argv.push_back(a.data());
    argv.push_back(nullptr);

    const pid_t filho = ::fork();
    if (filho == 0) {
        const int fdSaida = ::open(saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int fdErros = ::open(erros.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // 127 also reports a failed execve.
        if (fdSaida < 0 || fdErros < 0) ::_exit(127);
        ::dup2(fdSaida, STDOUT_FILENO);
        ::dup2(fdErros, STDERR_FILENO);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ResultadoCli resultado;
    int estado = 0;
    // codigo stays -1 when fork or waitpid fails or the child dies from a signal.
    if (filho > 0 && ::waitpid(filho, &estado, 0) == filho && WIFEXITED(estado)) resultado.codigo = WEXITSTATUS(estado);
    resultado.saida = conteudo(saida);
    resultado.erros = conteudo(erros);
    return resultado;
}
