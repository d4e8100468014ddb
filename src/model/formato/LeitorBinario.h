#pragma once
// Bounds-checked reader of the little-endian binary files of the repertory. The whole file is
// loaded at once; every read checks what is left, and any value the format cannot hold (a file
// that ends inside a record, a count the remaining bytes cannot hold, a text length outside its
// limit, bytes after the last record) throws BExcecaoES "Arquivo %s corrompido." naming the file.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/formato/Registros.h"

class LeitorBinario {
public:
    // Reads bytes already in memory; nome (Windows-1252) names the file in error messages.
    LeitorBinario(std::vector<std::uint8_t> bytes, std::string nome);
    LeitorBinario(const std::uint8_t* dados, std::size_t tamanho, std::string nome);

    // Loads the whole file; a file that cannot be opened or read gives an absent reader.
    static LeitorBinario abrir(const std::filesystem::path& caminho);

    // False when the file could not be opened: the callers treat it as empty, without error.
    bool presente() const { return presente_; }
    // The file's name as it appears in error messages (Windows-1252).
    const std::string& nome() const { return nome_; }
    std::size_t posicao() const { return posicao_; }
    std::size_t restante() const { return bytes_.size() - posicao_; }

    std::int32_t lerInt32() {
        exigir(4);
        const std::uint8_t* p = bytes_.data() + posicao_;
        const std::uint32_t valor = static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                                    (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
        posicao_ += 4;
        return static_cast<std::int32_t>(valor);
    }
    // An int32, non-zero meaning true.
    bool lerBool32() { return lerInt32() != 0; }
    std::uint8_t lerByte() {
        exigir(1);
        return bytes_[posicao_++];
    }
    void pular(std::size_t n) {
        exigir(n);
        posicao_ += n;
    }
    // An int32 byte count (0..maximo) followed by that many bytes.
    std::string lerTexto(std::int32_t maximo = kTamanhoMaximoTexto);
    // A record count: not negative, and count x tamanhoMinimoRegistro must fit in what is left.
    std::int32_t lerContagem(std::size_t tamanhoMinimoRegistro);
    // Checks a count read earlier as lerContagem does; returns it.
    std::int32_t exigirContagem(std::int32_t contagem, std::size_t tamanhoMinimoRegistro) const;
    // The highest-ID header field: at most kMaiorIdMaximo.
    std::int32_t lerMaiorId();
    // Checks that the file ends here.
    void exigirFim() const;
    // Throws the corrupt-file error for this file.
    [[noreturn]] void corrompido() const;

    // A whole plain record file: count, then count records read by lerRegistro, then the end.
    template <typename R, typename Funcao>
    std::vector<R> lerLista(std::size_t tamanhoMinimoRegistro, Funcao lerRegistro) {
        const std::int32_t contagem = lerContagem(tamanhoMinimoRegistro);
        std::vector<R> registros;
        registros.reserve(static_cast<std::size_t>(contagem));
        for (std::int32_t i = 0; i < contagem; ++i) registros.push_back(lerRegistro(*this));
        exigirFim();
        return registros;
    }

    // A whole ID-indexed file: count, highest ID, then count records, then the end.
    template <typename R, typename Funcao>
    TabelaComId<R> lerTabelaComId(std::size_t tamanhoMinimoRegistro, Funcao lerRegistro) {
        const std::int32_t contagem = lerInt32();
        TabelaComId<R> tabela;
        tabela.maiorId = lerMaiorId();
        exigirContagem(contagem, tamanhoMinimoRegistro);
        tabela.registros.reserve(static_cast<std::size_t>(contagem));
        for (std::int32_t i = 0; i < contagem; ++i) tabela.registros.push_back(lerRegistro(*this));
        exigirFim();
        return tabela;
    }

    // Opens the file at caminho and returns ler(leitor), or std::nullopt when it cannot be opened.
    template <typename Funcao>
    static auto lerArquivo(const std::filesystem::path& caminho, Funcao ler)
        -> std::optional<decltype(ler(std::declval<LeitorBinario&>()))> {
        LeitorBinario leitor = abrir(caminho);
        if (!leitor.presente()) return std::nullopt;
        return ler(leitor);
    }

private:
    LeitorBinario() = default;
    void exigir(std::size_t n) const {
        if (n > restante()) corrompido();
    }

    std::vector<std::uint8_t> bytes_;
    std::size_t posicao_ = 0;
    std::string nome_;
    bool presente_ = true;
};
