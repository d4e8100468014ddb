#pragma once
// Writer of the little-endian binary files of the repertory, the mirror of LeitorBinario. The
// bytes are built in memory; salvar() writes them to a temporary file in the target's folder,
// flushes it to the disk and renames it over the target only when everything was written (then
// flushes the folder), so neither a failed write nor a power cut destroys an existing file. Values the format cannot hold throw BExcecaoValorInvalido "Registro inválido
// para o arquivo %s." before anything is written.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/formato/Registros.h"

class EscritorBinario {
public:
    // nome (Windows-1252) names the file in error messages.
    explicit EscritorBinario(std::string nome = {});
    // A writer whose messages name the file at caminho.
    static EscritorBinario para(const std::filesystem::path& caminho);

    const std::string& nome() const { return nome_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

    void escreverInt32(std::int32_t valor);
    // 1 for true, 0 for false.
    void escreverBool32(bool valor);
    void escreverByte(std::uint8_t valor);
    // The int32 byte count and the bytes; a text longer than maximo is rejected.
    void escreverTexto(std::string_view texto, std::int32_t maximo = kTamanhoMaximoTexto);
    // A record count as int32; more than the int32 maximum is rejected.
    void escreverContagem(std::size_t contagem);
    // The highest-ID header field; more than kMaiorIdMaximo is rejected.
    void escreverMaiorId(std::int32_t maiorId);
    // A whole plain record file: count, then each record through escreverRegistro.
    template <typename R, typename Funcao>
    void escreverLista(const std::vector<R>& registros, Funcao escreverRegistro) {
        escreverContagem(registros.size());
        for (const R& registro : registros) escreverRegistro(*this, registro);
    }

    // A whole ID-indexed file: count, highest ID, then each record through escreverRegistro.
    template <typename R, typename Funcao>
    void escreverTabelaComId(const TabelaComId<R>& tabela, Funcao escreverRegistro) {
        escreverContagem(tabela.registros.size());
        escreverMaiorId(tabela.maiorId);
        for (const R& registro : tabela.registros) escreverRegistro(*this, registro);
    }

    // Throws the invalid-record error for this file.
    [[noreturn]] void registroInvalido() const;

    // Writes the bytes to caminho through a temporary file and a rename; BExcecaoES
    // "Não foi possível gravar o arquivo %s." on failure, the old file untouched.
    void salvar(const std::filesystem::path& caminho) const;

    // The two halves of salvar, for files that are replaced together. salvarAoLado writes the
    // bytes to temporarioDe(caminho) (removed again on failure); substituirPeloTemporario renames
    // that file over caminho (left in place on failure). Both throw the BExcecaoES of salvar.
    static std::filesystem::path temporarioDe(const std::filesystem::path& caminho);
    void salvarAoLado(const std::filesystem::path& caminho) const;
    static void substituirPeloTemporario(const std::filesystem::path& caminho);
    // Throws the BExcecaoES of salvar when a rename cannot replace caminho (a folder is there), so
    // that files replaced together can be checked before the first of them is replaced.
    static void verificarSubstituivel(const std::filesystem::path& caminho);

private:
    std::vector<std::uint8_t> bytes_;
    std::string nome_;
};
