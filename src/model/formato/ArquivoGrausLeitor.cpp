#include "model/formato/ArquivoGrausLeitor.h"

#include <bit>
#include <cstdint>
#include <fstream>

#include "model/formato/PaginasGrandes.h"

namespace {

constexpr std::size_t kTamanhoRegistro = 12;

// A grade file of millions of records read straight into the record list, without a copy of the
// file in between: where the machine is little-endian, a record lies in memory exactly as in the
// file. Only a file whose size is exactly its count's records is read this way; anything else
// (unreadable, short, a wrong count, bytes after the last record, a file changing meanwhile)
// goes to the checked reader, which gives the usual answer for it.
std::optional<std::vector<RegistroGrau>> lerDireto(const std::filesystem::path& caminho) {
    if constexpr (std::endian::native != std::endian::little || sizeof(RegistroGrau) != kTamanhoRegistro) {
        return std::nullopt;
    } else {
        std::error_code erro;
        const std::uintmax_t tamanho = std::filesystem::file_size(caminho, erro);
        if (erro || tamanho < 4) return std::nullopt;
        std::ifstream arquivo(caminho, std::ios::binary);
        std::int32_t contagem = 0;
        if (!arquivo.read(reinterpret_cast<char*>(&contagem), 4) || contagem < 0 ||
            4 + static_cast<std::uintmax_t>(contagem) * kTamanhoRegistro != tamanho)
            return std::nullopt;
        std::vector<RegistroGrau> registros;
        reservarComPaginasGrandes(registros, static_cast<std::size_t>(contagem));
        registros.resize(static_cast<std::size_t>(contagem));
        const auto bytes = static_cast<std::streamsize>(registros.size() * kTamanhoRegistro);
        if (bytes > 0 && !arquivo.read(reinterpret_cast<char*>(registros.data()), bytes)) return std::nullopt;
        if (arquivo.peek() != std::char_traits<char>::eof()) return std::nullopt;
        return registros;
    }
}

}  // namespace

std::optional<std::vector<RegistroGrau>> ArquivoGrausLeitor::ler(const std::filesystem::path& caminho) {
    if (auto direto = lerDireto(caminho)) return direto;
    return LeitorBinario::lerArquivo(caminho, [](LeitorBinario& l) { return ler(l); });
}

std::vector<RegistroGrau> ArquivoGrausLeitor::ler(LeitorBinario& leitor) {
    return leitor.lerLista<RegistroGrau>(kTamanhoRegistro, [](LeitorBinario& l) {
        RegistroGrau registro;
        registro.idSintoma = l.lerInt32();
        registro.idMedicamento = l.lerInt32();
        registro.valor = l.lerInt32();
        return registro;
    });
}
