/*
 * Gathers a file's bytes in memory, then saves them by writing a sibling ".gravando" file through
 * GravacaoDuravel and putting it in place of the target. Encoders call the escrever* methods in
 * layout order. Values the format cannot hold throw BExcecaoValorInvalido through
 * registroInvalido, and since nothing reaches the disk before salvar, a refused record leaves the
 * target as it was. I/O failures throw BExcecaoES naming the path.
 */
#include "model/formato/EscritorBinario.h"

#include <limits>
#include <system_error>

#include "model/BExcecao.h"
#include "model/Codificacao.h"
#include "model/Mensagens.h"
#include "model/formato/GravacaoDuravel.h"

namespace {
// Turns the path into CP-1252 text, built from its UTF-8 form, for use in error messages.
std::string nomeDoCaminho(const std::filesystem::path& caminho) {
    const auto texto = caminho.u8string();
    return utf8ParaCp1252(std::string_view(reinterpret_cast<const char*>(texto.data()), texto.size()));
}
}  // namespace

EscritorBinario::EscritorBinario(std::string nome) : nome_(std::move(nome)) {}

EscritorBinario EscritorBinario::para(const std::filesystem::path& caminho) {
    return EscritorBinario(nomeDoCaminho(caminho));
}

void EscritorBinario::registroInvalido() const {
    throw BExcecaoValorInvalido(mensagem(msg::kRegistroInvalido, nome_));
}

// Little-endian whatever the host. Example: 0x01020304 is written as bytes 04 03 02 01.
void EscritorBinario::escreverInt32(std::int32_t valor) {
    const auto v = static_cast<std::uint32_t>(valor);
    bytes_.push_back(static_cast<std::uint8_t>(v));
    bytes_.push_back(static_cast<std::uint8_t>(v >> 8));
    bytes_.push_back(static_cast<std::uint8_t>(v >> 16));
    bytes_.push_back(static_cast<std::uint8_t>(v >> 24));
}

void EscritorBinario::escreverBool32(bool valor) { escreverInt32(valor ? 1 : 0); }

void EscritorBinario::escreverByte(std::uint8_t valor) { bytes_.push_back(valor); }

// Writes the length, then the raw bytes with no terminator. The length is checked against maximo
// first, so an oversized text throws with none of it appended.
void EscritorBinario::escreverTexto(std::string_view texto, std::int32_t maximo) {
    if (texto.size() > static_cast<std::size_t>(maximo)) registroInvalido();
    escreverInt32(static_cast<std::int32_t>(texto.size()));
    bytes_.insert(bytes_.end(), texto.begin(), texto.end());
}

void EscritorBinario::escreverContagem(std::size_t contagem) {
    if (contagem > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) registroInvalido();
    escreverInt32(static_cast<std::int32_t>(contagem));
}

// An ID above kMaiorIdMaximo is refused before any of its bytes are written.
void EscritorBinario::escreverMaiorId(std::int32_t maiorId) {
    if (maiorId > kMaiorIdMaximo) registroInvalido();
    escreverInt32(maiorId);
}

// Example: "graus1.db" becomes "graus1.db.gravando" in the same folder as the target.
std::filesystem::path EscritorBinario::temporarioDe(const std::filesystem::path& caminho) {
    std::filesystem::path temporario = caminho;
    temporario += ".gravando";
    return temporario;
}

void EscritorBinario::salvar(const std::filesystem::path& caminho) const {
    // If the replacement fails, the complete temporary is removed before the error is rethrown, so
    // no stale ".gravando" file stays beside the target.
    salvarAoLado(caminho);
    try {
        substituirPeloTemporario(caminho);
    } catch (...) {
        std::error_code ignorado;
        std::filesystem::remove(temporarioDe(caminho), ignorado);
        throw;
    }
}

void EscritorBinario::salvarAoLado(const std::filesystem::path& caminho) const {
    const std::filesystem::path temporario = temporarioDe(caminho);
    // A failed write may leave a partial temporary, which is deleted. The error names the target,
    // not the temporary.
    if (!GravacaoDuravel::gravar(temporario, bytes_)) {
        std::error_code ignorado;
        std::filesystem::remove(temporario, ignorado);
        throw BExcecaoES(mensagem(msg::kErroGravarArquivo, nomeDoCaminho(caminho)));
    }
}

void EscritorBinario::verificarSubstituivel(const std::filesystem::path& caminho) {
    std::error_code erro;
    // symlink_status does not follow links, so only a real directory at the target is refused. A
    // missing path reports not_found and passes.
    if (std::filesystem::symlink_status(caminho, erro).type() == std::filesystem::file_type::directory)
        throw BExcecaoES(mensagem(msg::kErroGravarArquivo, nomeDoCaminho(caminho)));
}

void EscritorBinario::substituirPeloTemporario(const std::filesystem::path& caminho) {
    // This relies on salvarAoLado having already written the temporary for this target.
    if (!GravacaoDuravel::substituir(temporarioDe(caminho), caminho))
        throw BExcecaoES(mensagem(msg::kErroGravarArquivo, nomeDoCaminho(caminho)));
}
