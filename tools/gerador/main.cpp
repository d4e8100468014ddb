// calvindo-gerador: writes a synthetic program folder (materia medica and repertories) of a
// given scale; the same scale and seed always write the same bytes.
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "gerador/GeradorRepertorio.h"
#include "model/BExcecao.h"
#include "model/Codificacao.h"

namespace {

// Usage text: printed to stdout for --help and to stderr after every argument error.
constexpr const char* kUso =
    "uso: calvindo-gerador --escala {minima,kent,grande} --semente N --pasta DIR\n"
    "Grava em DIR medicamentos.db, relationship.db, drugAffinities.db e os repertórios em DIR/repertorios.\n";

// Exit status 2 marks a bad command line, apart from the status 1 that main returns when
// generation itself fails.
int erroDeUso(const char* detalhe) {
    std::fprintf(stderr, "calvindo-gerador: %s\n%s", detalhe, kUso);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<EscalaGerador> escala;
    std::optional<std::uint64_t> semente;
    std::optional<std::filesystem::path> pasta;
    // Arguments are read as option/value pairs in any order, and a repeated option keeps its last
    // value; --help is checked before a value is needed, so it works even as the last argument.
    for (int i = 1; i < argc; ++i) {
        const std::string_view opcao = argv[i];
        if (opcao == "--help" || opcao == "-h") {
            std::printf("%s", kUso);
            return 0;
        }
        // A trailing option with no value after it is rejected here, before argv[++i] would read
        // past the end.
        if (i + 1 >= argc) return erroDeUso("falta o valor de uma opção");
        const std::string_view valor = argv[++i];
        if (opcao == "--escala") {
            escala = GeradorRepertorio::escalaPorNome(valor);
            if (!escala) return erroDeUso("escala desconhecida");
        } else if (opcao == "--semente") {
            std::uint64_t numero = 0;
            // from_chars accepts only decimal digits: an empty value or a leading sign gives
            // invalid_argument, and a value above the uint64 range gives result_out_of_range.
            const auto [fim, erro] = std::from_chars(valor.data(), valor.data() + valor.size(), numero);
            // The end check rejects trailing text, e.g. "42x" parses 42 but leaves fim on 'x'.
            if (erro != std::errc() || fim != valor.data() + valor.size()) return erroDeUso("semente inválida");
            semente = numero;
        } else if (opcao == "--pasta") {
            pasta = std::filesystem::path(valor);
        } else {
            return erroDeUso("opção desconhecida");
        }
    }
    // All three options are required; nothing is written unless each one was given.
    if (!escala || !semente || !pasta) return erroDeUso("faltam opções");

    try {
        // The steady clock times only the generation, for the seconds on the summary line.
        const auto inicio = std::chrono::steady_clock::now();
        const ResumoGeracao resumo = gerarProgramaSintetico(*pasta, *escala, *semente);
        const std::chrono::duration<double> tempo = std::chrono::steady_clock::now() - inicio;
        std::printf("medicamentos: %zu (%zu equivalentes), relações: %zu, afinidades: %zu\n", resumo.medicamentos,
                    resumo.equivalentes, resumo.relacoes, resumo.afinidades);
        for (const ResumoRepertorio& r : resumo.repertorios) {
            std::printf(
                "repertório %s: %zu capítulos, %zu rubricas, %d níveis, %zu sintomas, %zu graus, "
                "%zu expressões, %zu temas\n",
                r.nome.c_str(), r.capitulos, r.rubricas, r.niveis, r.sintomas, r.graus, r.expressoes, r.temas);
        }
        std::printf("%zu arquivos, %ju bytes, %.2f s\n", resumo.arquivos, static_cast<std::uintmax_t>(resumo.bytes),
                    tempo.count());
        return 0;
    } catch (const BExcecao& erro) {
        // The exception's message is Windows-1252 and is converted to UTF-8 before it is printed.
        std::fprintf(stderr, "calvindo-gerador: %s\n", cp1252ParaUtf8(erro.getMensagem()).c_str());
    } catch (const std::exception& erro) {
        std::fprintf(stderr, "calvindo-gerador: %s\n", erro.what());
    }
    // Reached only when one of the handlers above caught an exception.
    return 1;
}
