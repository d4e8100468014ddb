/*
 * Loads a whole file into memory and reads its little-endian fields from a moving position.
 * Whenever a length, count or end check fails it throws the corrupt-file error; the header's
 * template readers are built on lerContagem, exigirContagem, lerMaiorId and exigirFim.
 */
#include "model/formato/LeitorBinario.h"

#include <fstream>

#include "model/BExcecao.h"
#include "model/Codificacao.h"
#include "model/Mensagens.h"
#include "model/formato/PaginasGrandes.h"

LeitorBinario::LeitorBinario(std::vector<std::uint8_t> bytes, std::string nome)
    : bytes_(std::move(bytes)), nome_(std::move(nome)) {}

LeitorBinario::LeitorBinario(const std::uint8_t* dados, std::size_t tamanho, std::string nome)
    : bytes_(dados, dados + tamanho), nome_(std::move(nome)) {}

LeitorBinario LeitorBinario::abrir(const std::filesystem::path& caminho) {
    LeitorBinario leitor;
    const auto texto = caminho.u8string();
    // The name is set before the open so that even an absent reader names its file.
    leitor.nome_ = utf8ParaCp1252(std::string_view(reinterpret_cast<const char*>(texto.data()), texto.size()));
    std::ifstream arquivo(caminho, std::ios::binary);
    if (!arquivo) {
        leitor.presente_ = false;
        return leitor;
    }
    // The whole file in one read into a buffer of its size; a file that grows meanwhile is read
    // on in blocks. Growing the buffer block by block would copy it again at every step.
    std::error_code erro;
    const std::uintmax_t tamanho = std::filesystem::file_size(caminho, erro);
    // When file_size fails or gives 0, this step is skipped and the block loop below does the
    // whole read. gcount shrinks the buffer when the file turned out shorter.
    if (!erro && tamanho > 0 && tamanho <= leitor.bytes_.max_size()) {
        reservarComPaginasGrandes(leitor.bytes_, static_cast<std::size_t>(tamanho));
        leitor.bytes_.resize(static_cast<std::size_t>(tamanho));
        arquivo.read(reinterpret_cast<char*>(leitor.bytes_.data()), static_cast<std::streamsize>(tamanho));
        leitor.bytes_.resize(static_cast<std::size_t>(arquivo.gcount()));
    }
    char bloco[65536];
    // A short last block sets failbit but still has gcount bytes to append, and then the loop
    // ends. Reaching the end is not bad(), so a normal read keeps the reader present.
    while (arquivo && (arquivo.read(bloco, sizeof bloco) || arquivo.gcount() > 0)) {
        leitor.bytes_.insert(leitor.bytes_.end(), reinterpret_cast<std::uint8_t*>(bloco),
                             reinterpret_cast<std::uint8_t*>(bloco) + arquivo.gcount());
        if (!arquivo) break;
    }
    if (arquivo.bad()) {  // unreadable (a folder, an I/O error): treated like a missing file
        leitor.bytes_.clear();
        leitor.presente_ = false;
    }
    return leitor;
}

void LeitorBinario::corrompido() const { throw BExcecaoES(mensagem(msg::kArquivoCorrompido, nome_)); }

std::string LeitorBinario::lerTexto(std::int32_t maximo) {
    const std::int32_t tamanho = lerInt32();
    // The range is checked before the cast, so a negative length cannot become a huge size_t.
    if (tamanho < 0 || tamanho > maximo) corrompido();
    const auto n = static_cast<std::size_t>(tamanho);
    exigir(n);
    std::string texto(reinterpret_cast<const char*>(bytes_.data() + posicao_), n);
    posicao_ += n;
    return texto;
}

std::int32_t LeitorBinario::lerContagem(std::size_t tamanhoMinimoRegistro) {
    return exigirContagem(lerInt32(), tamanhoMinimoRegistro);
}

std::int32_t LeitorBinario::exigirContagem(std::int32_t contagem, std::size_t tamanhoMinimoRegistro) const {
    if (contagem < 0) corrompido();
    // The product is taken in 64 bits so it cannot wrap. Example: 1000 records of 12 bytes need
    // 12000 bytes, so with 11999 left the file is corrupt. The count callers reserve is thus
    // bounded by the file's size.
    const auto minimo = static_cast<std::uint64_t>(contagem) * static_cast<std::uint64_t>(tamanhoMinimoRegistro);
    if (minimo > restante()) corrompido();
    return contagem;
}

std::int32_t LeitorBinario::lerMaiorId() {
    const std::int32_t maiorId = lerInt32();
    if (maiorId > kMaiorIdMaximo) corrompido();
    return maiorId;
}

void LeitorBinario::exigirFim() const {
    if (restante() != 0) corrompido();
}
