// The four commands of the installer plug-in.

#include <cstdio>
#include <string>

#include "installer/BArgumentosAlias.h"
#include "installer/BConfiguracaoAliases.h"
#include "installer/PilhaInstalador.h"
#include "installer/aliasreg.h"

namespace {

// The call in progress, and the debug flag, which outlives a call that ends without "OK".
struct EstadoChamada {
    void* janela = nullptr;
    int tamanhoTexto = 0;
    char* variaveis = nullptr;
    ItemPilhaInstalador** pilha = nullptr;
};
EstadoChamada chamada;
bool depuracao = false;

// Texts are popped into buffers of 1025 characters.
constexpr std::size_t kBuffer = 1024;

void registrar(void* janela, int tamanhoTexto, char* variaveis, ItemPilhaInstalador** pilha) {
    chamada = {janela, tamanhoTexto, variaveis, pilha};
}

std::size_t limiteLeitura() {
    const std::size_t n = chamada.tamanhoTexto > 0 ? static_cast<std::size_t>(chamada.tamanhoTexto) : 0;
    return n < kBuffer ? n : kBuffer;
}

// The debug message box of the installer window: here, a line on the standard error.
void mostrar(const std::string& texto) {
    std::fprintf(stderr, "Plugin Debug: %s\n", texto.c_str());
    std::fflush(stderr);
}

}  // namespace

extern "C" {

void AddAlias(void* janela, int tamanhoTexto, char* variaveis, ItemPilhaInstalador** pilha) {
    registrar(janela, tamanhoTexto, variaveis, pilha);
    PilhaInstalador p(chamada.pilha, chamada.tamanhoTexto);
    BArgumentosAlias args;
    for (int passo = 0; passo < 6; ++passo) {
        const std::optional<std::string> texto = p.tirar(limiteLeitura());
        if (!texto) continue;
        const std::string mensagem = args.ler(*texto);
        if (mensagem.empty())
            p.por(*texto);
        else if (depuracao)
            mostrar(mensagem);
    }
    if (args.alias.empty()) {
        p.por("Error-ALIAS");
        return;
    }
    // The engine's refusals (an alias of that name exists, the file cannot be written) are not
    // reported: the installer gets "OK" in every case.
    BConfiguracaoAliases motor(BConfiguracaoAliases::caminhoPadrao());
    if (motor.adicionar(args.alias, args.tipoDriver(), args.parametros())) motor.gravar();
    depuracao = false;
    p.por("OK");
}

void AddAliasDebug(void* janela, int tamanhoTexto, char* variaveis, ItemPilhaInstalador** pilha) {
    depuracao = true;
    AddAlias(janela, tamanhoTexto, variaveis, pilha);
}

void DeleteAlias(void* janela, int tamanhoTexto, char* variaveis, ItemPilhaInstalador** pilha) {
    registrar(janela, tamanhoTexto, variaveis, pilha);
    PilhaInstalador p(chamada.pilha, chamada.tamanhoTexto);
    BArgumentosAlias args;
    if (const std::optional<std::string> texto = p.tirar(limiteLeitura())) {
        const std::string mensagem = args.lerAlias(*texto);
        if (mensagem.empty())
            p.por(*texto);
        else if (depuracao)
            mostrar(mensagem);
    }
    if (args.alias.empty()) {
        p.por("Error-ALIAS");
        return;
    }
    BConfiguracaoAliases motor(BConfiguracaoAliases::caminhoPadrao());
    if (motor.remover(args.alias)) motor.gravar();
    depuracao = false;
    p.por("OK");
}

void DeleteAliasDebug(void* janela, int tamanhoTexto, char* variaveis, ItemPilhaInstalador** pilha) {
    depuracao = true;
    DeleteAlias(janela, tamanhoTexto, variaveis, pilha);
}

}  // extern "C"
