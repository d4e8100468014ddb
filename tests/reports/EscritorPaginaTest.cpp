/*
 * Tests EscritorPagina, which writes page text either into a std::string or into a file through a
 * buffer of a chosen size. The file mode needs concluir to finish. Random pieces go through
 * escrever, escreverEscapado and escreverNumero on both writers, and both must give the same bytes
 * as a string built directly. Failures to create or to write a file surface as a BExcecao message
 * naming the path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <unistd.h>

#include "reports/EscritorPagina.h"
#include "reports/PaginaHtml.h"
#include "support/Verificacoes.h"

namespace fs = std::filesystem;

namespace {

// Reads in binary so that NUL and high bytes come back unchanged.
std::string lerArquivo(const fs::path& caminho) {
    std::ifstream arquivo(caminho, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(arquivo), {});
}

// Pieces of every length up to three times the buffer, some to be escaped, some numbers: the
// file holds the same bytes as the string, whatever the buffer's size.
TEST(EscritorPaginaTest, ArquivoIgualAoTextoComQualquerBuffer) {
    const fs::path arquivo = fs::temp_directory_path() / ("calvindo-escritor-" + std::to_string(::getpid()));
    // Sizes 1 and 7 force a flush inside almost every piece; the library's own size is tested too.
    for (const std::size_t buffer : {std::size_t{1}, std::size_t{7}, std::size_t{4096}, EscritorPagina::kTamanhoBuffer}) {
        SCOPED_TRACE(buffer);
        // Seeding with the buffer size makes each run repeat exactly.
        std::mt19937 aleatorio(static_cast<std::uint32_t>(buffer));
        std::string texto, esperado;
        EscritorPagina paraTexto(texto);
        EscritorPagina paraArquivo(arquivo.string(), buffer);
        // Fewer pieces for the large buffers keep the run short, since pieces grow with the
        // buffer.
        const int pedacos = buffer > 4096 ? 24 : 400;
        for (int i = 0; i < pedacos; ++i) {
            // Lengths run from 0 to three buffers plus one, covering empty pieces and pieces that
            // span several flushes.
            std::string pedaco(aleatorio() % (3 * buffer + 2), 'a');
            // The seventh choice is the embedded NUL, so pieces can hold zero bytes.
            for (char& c : pedaco) c = "ab<&>\xE7\0"[aleatorio() % 7];
            const int numero = static_cast<int>(aleatorio()) - 1000;
            switch (aleatorio() % 3) {
                case 0:
                    paraTexto.escrever(pedaco);
                    paraArquivo.escrever(pedaco);
                    esperado += pedaco;
                    break;
                case 1:
                    paraTexto.escreverEscapado(pedaco);
                    paraArquivo.escreverEscapado(pedaco);
                    esperado += escaparHtml(pedaco);
                    break;
                default:
                    paraTexto.escreverNumero(numero);
                    paraArquivo.escreverNumero(numero);
                    esperado += std::to_string(numero);
            }
        }
        // Only the file writer needs concluir; the text writer has already appended everything.
        paraArquivo.concluir();
        EXPECT_EQ(texto, esperado);
        EXPECT_EQ(lerArquivo(arquivo), esperado);
    }
    fs::remove(arquivo);
}

// A file that cannot be created, and one whose writes fail (a full device), are reported.
TEST(EscritorPaginaTest, FalhasDeGravacaoInformadas) {
    const std::string semPasta = (fs::temp_directory_path() / "calvindo-sem-pasta" / "x" / "p.html").string();
    // Creating the writer on a path whose folders do not exist already throws.
    EXPECT_EQ(mensagemDe([&] { EscritorPagina e(semPasta); }),
              cp("Não foi possível gravar o arquivo ") + semPasta + ".");
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "sem /dev/full";
    EXPECT_EQ(mensagemDe([] {
                  // A 16-byte buffer makes the 100-byte write flush before concluir, so a failure
                  // in the middle of writing is reported.
                  EscritorPagina e("/dev/full", 16);
                  e.escrever(std::string(100, 'x'));
                  e.concluir();
              }),
              cp("Não foi possível gravar o arquivo /dev/full."));
}

}  // namespace
