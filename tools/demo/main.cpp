// calvindo-demo: builds the demo data of the program folder from its readable sources.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string_view>

#include "demo/ConstrutorDemo.h"
#include "model/BExcecao.h"
#include "model/Codificacao.h"

namespace {

// Printed to stdout for --help and -h, and to stderr after each usage error.
constexpr const char* kUso =
    "uso: calvindo-demo --dados PASTA_FONTES --pasta PASTA_PROGRAMA\n"
    "Lê as fontes legíveis dos dados de demonstração (a pasta data do código-fonte), confere-as e grava em\n"
    "PASTA_PROGRAMA os arquivos de medicamentos, os repertórios, as páginas html e medico.ini.\n"
    "Os demais arquivos de PASTA_PROGRAMA não são tocados.\n";

// Usage errors return 2, which keeps them apart from build failures, which return 1.
int erroDeUso(const char* detalhe) {
    std::fprintf(stderr, "calvindo-demo: %s\n%s", detalhe, kUso);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::filesystem::path> dados;
    std::optional<std::filesystem::path> pasta;
    // Every option takes the next argument as its value. --help is recognised only where an option
    // is expected, so "--dados --help" reads "--help" as a folder.
    for (int i = 1; i < argc; ++i) {
        const std::string_view opcao = argv[i];
        if (opcao == "--help" || opcao == "-h") {
            std::printf("%s", kUso);
            return 0;
        }
        // An option with no value after it is refused before argv[++i] is read.
        if (i + 1 >= argc) return erroDeUso("falta o valor de uma opção");
        const std::string_view valor = argv[++i];
        // When an option is repeated, the last value wins.
        if (opcao == "--dados")
            dados = std::filesystem::path(valor);
        else if (opcao == "--pasta")
            pasta = std::filesystem::path(valor);
        else
            return erroDeUso("opção desconhecida");
    }
    // Both folders are required, in any order.
    if (!dados || !pasta) return erroDeUso("faltam opções");

    try {
        // construir writes into the program folder and returns the counts printed below.
        const ResumoDemo resumo = ConstrutorDemo(*dados).construir(*pasta);
        std::printf("medicamentos: %zu (%zu equivalentes), relações: %zu, afinidades: %zu, páginas: %zu\n",
                    resumo.medicamentos, resumo.equivalentes, resumo.relacoes, resumo.afinidades, resumo.paginas);
        for (const ResumoRepertorioDemo& r : resumo.repertorios)
            std::printf(
                "repertório %s: %zu capítulos, %zu rubricas, %d níveis, %zu sintomas, %zu graus, %zu consultar "
                "também, %zu temas, %zu sintomas de temas, %zu expressões, %zu referências de expressões\n",
                r.nome.c_str(), r.capitulos, r.rubricas, r.niveis, r.sintomas, r.graus, r.consultarTambem, r.temas,
                r.sintomasTemas, r.expressoes, r.referenciasExpressoes);
        std::printf("%zu arquivos, %ju bytes\n", resumo.arquivos, static_cast<std::uintmax_t>(resumo.bytes));
        return 0;
    } catch (const BExcecao& erro) {
        // BExcecao messages are Windows-1252 text and are converted to UTF-8 before printing.
        std::fprintf(stderr, "calvindo-demo: %s\n", cp1252ParaUtf8(erro.getMensagem()).c_str());
    } catch (const std::exception& erro) {
        std::fprintf(stderr, "calvindo-demo: %s\n", erro.what());
    }
    // Reached only when an exception was caught; the build failed.
    return 1;
}
