// calvindo-cli: the command-line companion of the program, on the same core. It starts like the
// program (program folder, options, the symptom database and its facade) and runs one command.

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include <QFile>
#include <QSettings>

#include "analysis/BInterfaceSintomas.h"
#include "cli/Cli.h"
#include "model/BArquivoSintomas.h"
#include "model/BExcecao.h"
#include "model/BPastasPrograma.h"
#include "model/Codificacao.h"
#include "settings/BConfiguracoes.h"
#include "settings/BRegistroOpcoes.h"

namespace fs = std::filesystem;

namespace {

// The command list in the help comes from comandos(), so each registered command shows its name,
// usage and help text.
void mostrarAjuda(std::ostream& saida) {
    saida << "uso: calvindo-cli [--pasta PASTA] [--repertorio NOME] [--idioma pt|en] COMANDO [ARGUMENTOS]\n"
             "  --pasta       pasta do programa (padrão: a pasta do executável, ou CALVINDO_PASTA)\n"
             "  --repertorio  repertório a ativar (padrão: o das opções, senão \"Calvindo\")\n"
             "  --idioma      idioma da repertorização (padrão: o das opções)\n"
             "comandos:\n";
    for (const Comando& c : comandos()) saida << "  " << c.nome << ' ' << c.uso << "\n      " << c.ajuda << '\n';
}

// On Linux, /proc/self/exe gives the real executable even when it is started through a link. If
// reading it fails, the folder of argv[0] made absolute is used.
fs::path pastaDoExecutavel(const char* argv0) {
    std::error_code erro;
    const fs::path proprio = fs::read_symlink("/proc/self/exe", erro);
    if (!erro) return proprio.parent_path();
    return fs::absolute(argv0, erro).parent_path();
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::string> pasta, repertorio, idioma;
    // CALVINDO_PASTA sets only a default folder, because --pasta is read afterwards and replaces
    // it.
    if (const char* env = std::getenv("CALVINDO_PASTA")) pasta = env;
    int i = 1;
    // Options are read only until the first word that does not start with "--". That word is the
    // command, and the words after it belong to the command.
    for (; i < argc && std::strncmp(argv[i], "--", 2) == 0; ++i) {
        const std::string opcao = argv[i];
        // Help is checked before the option's value, so --ajuda and --help need no value. They
        // print to stdout and exit with 0.
        if (opcao == "--ajuda" || opcao == "--help") {
            mostrarAjuda(std::cout);
            return 0;
        }
        // Usage errors in the program's own options exit with 2, the same code used for an unknown
        // command and for ErroUso.
        if (i + 1 >= argc) {
            std::cerr << "calvindo-cli: falta o valor de " << opcao << '\n';
            return 2;
        }
        const std::string valor = argv[++i];
        if (opcao == "--pasta") pasta = valor;
        else if (opcao == "--repertorio") repertorio = valor;
        else if (opcao == "--idioma") {
            if (valor != "pt" && valor != "en") {
                std::cerr << "calvindo-cli: --idioma aceita pt ou en: " << valor << '\n';
                return 2;
            }
            idioma = valor;
        } else {
            std::cerr << "calvindo-cli: opção inválida: " << opcao << ' ' << valor << '\n';
            return 2;
        }
    }
    if (i >= argc) {
        mostrarAjuda(std::cerr);
        return 2;
    }
    const std::string nomeComando = argv[i++];
    const Comando* comando = nullptr;
    // There is no break, so if two commands share a name the last one registered is used.
    for (const Comando& c : comandos())
        if (c.nome == nomeComando) comando = &c;
    if (comando == nullptr) {
        std::cerr << "calvindo-cli: comando desconhecido: " << nomeComando << '\n';
        return 2;
    }

    const fs::path pastaPrograma = pasta ? fs::path(*pasta) : pastaDoExecutavel(argv[0]);
    try {
        // The options are only looked at: the command line never changes the doctor's choices.
        auto settings = BConfiguracoes::abrirSettings();
        BRegistroOpcoes opcoes(*settings);
        opcoes.ler();
        opcoes.descartar();
        // An explicit --idioma takes priority over the language saved in the options.
        const bool portugues =
            idioma ? *idioma == "pt" : opcoes.getIdiomaRepertorizacao() == BRegistroOpcoes::kIdiomaPortugues;

        // Written pages and synonyms go where the desktop program puts them.
        const BPastasPrograma pastas = BPastasPrograma::decidir(
            pastaPrograma, QFile::encodeName(BConfiguracoes::pastaDadosUsuario()).toStdString());
        BArquivoSintomas base((pastaPrograma / "calvindo").string());
        // When the writable folder is separate from the program folder, the database is pointed at
        // it for the files it writes.
        if (pastas.separada()) base.definirPastaUsuario(pastas.gravacao());
        BInterfaceSintomas interface;
        interface.inicializar(opcoes.getRepertorioAtivo(), portugues);
        // The repertory named on the command line is converted to CP1252 and activated only after
        // initialisation has activated the one from the options.
        if (repertorio) interface.ativarRepertorio(utf8ParaCp1252(*repertorio), true);

        // The command receives the words after its name, stdout for its records, and the pages
        // folder that comparar uses as its default output.
        Contexto contexto{interface, std::vector<std::string>(argv + i, argv + argc), std::cout, pastas.paginas().string()};
        const int resultado = comando->executar(contexto);
        std::cout.flush();
        return resultado;
    } catch (const ErroUso& e) {
        std::cerr << "calvindo-cli: " << e.mensagem << "\nuso: calvindo-cli " << comando->nome << ' ' << comando->uso
                  << '\n';
        return 2;
    } catch (const BExcecao& e) {
        std::cerr << cp1252ParaUtf8(e.getMensagem()) << '\n';
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "calvindo-cli: " << e.what() << '\n';
        return 1;
    }
}
