#pragma once
// Where a page's bytes go while it is being made: appended to a string, or written to a file
// through a buffer of fixed size, so that a page of tens of megabytes never lies whole in memory.
// Both receive exactly the same bytes in the same order.

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

class EscritorPagina {
public:
    static constexpr std::size_t kTamanhoBuffer = 64 * 1024;

    // Appends to destino.
    explicit EscritorPagina(std::string& destino);
    // Creates or truncates the file; BExcecaoES "Não foi possível gravar o arquivo <caminho>."
    // when it cannot be created. tamanhoBuffer (at least 1) bounds what is held before writing.
    explicit EscritorPagina(const std::string& caminho, std::size_t tamanhoBuffer = kTamanhoBuffer);
    EscritorPagina(const EscritorPagina&) = delete;
    EscritorPagina& operator=(const EscritorPagina&) = delete;
    // Closes a file not concluded (after an error), without reporting.
    ~EscritorPagina();

    void escrever(std::string_view texto) {
        if (destino_ != nullptr) destino_->append(texto);
        else if (texto.size() <= tamanho_ - usado_) {
            texto.copy(buffer_.get() + usado_, texto.size());
            usado_ += texto.size();
        } else escreverLongo(texto);
    }
    void escrever(char c) { escrever(std::string_view(&c, 1)); }
    // The text as escaparHtml gives it ("&", "<" and ">" as entities).
    void escreverEscapado(std::string_view texto);
    // An integer in decimal.
    void escreverNumero(int valor);
    // Writes what is held and closes the file; BExcecaoES as above when a write fails.
    void concluir();

private:
    void escreverLongo(std::string_view texto);
    void esvaziar();

    std::string* destino_ = nullptr;
    std::string caminho_;
    std::FILE* arquivo_ = nullptr;
    std::unique_ptr<char[]> buffer_;
    std::size_t tamanho_ = 0;
    std::size_t usado_ = 0;
    bool falhou_ = false;
};
