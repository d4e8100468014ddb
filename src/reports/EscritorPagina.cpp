/*
 * Implements the two sinks of EscritorPagina. The string sink appends at once; the file sink fills
 * a fixed buffer and flushes it whenever it is full and at concluir. A failed write is only
 * recorded in falhou_, so writing goes on and the error is thrown once, by concluir.
 */
#include "reports/EscritorPagina.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "model/BExcecao.h"
#include "model/Mensagens.h"

namespace {

const char* entidade(char c) {
    switch (c) {
        case '&': return "&amp;";
        case '<': return "&lt;";
        case '>': return "&gt;";
        default: return nullptr;
    }
}

}  // namespace

EscritorPagina::EscritorPagina(std::string& destino) : destino_(&destino) {}

EscritorPagina::EscritorPagina(const std::string& caminho, std::size_t tamanhoBuffer)
    : caminho_(caminho), buffer_(std::make_unique<char[]>(std::max<std::size_t>(tamanhoBuffer, 1))),
      tamanho_(std::max<std::size_t>(tamanhoBuffer, 1)) {
    arquivo_ = std::fopen(caminho.c_str(), "wb");
    if (arquivo_ == nullptr) throw BExcecaoES(mensagem(msg::kErroGravarArquivo, caminho_));
    // stdio's own buffering is turned off so the bytes pass through buffer_ alone.
    std::setvbuf(arquivo_, nullptr, _IONBF, 0);  // this buffer is the only one
}

EscritorPagina::~EscritorPagina() {
    if (arquivo_ != nullptr) std::fclose(arquivo_);
}

void EscritorPagina::esvaziar() {
    // After one failed fwrite no later buffer is written. usado_ is reset either way, so writing
    // can continue.
    if (usado_ > 0 && !falhou_ && std::fwrite(buffer_.get(), 1, usado_, arquivo_) != usado_) falhou_ = true;
    usado_ = 0;
}

void EscritorPagina::escreverLongo(std::string_view texto) {
    while (!texto.empty()) {
        // With tamanho_ 4, usado_ 3 and "abcdef", one byte fills the buffer, which is flushed.
        // Four more bytes fill it again and it is flushed; the last byte stays held.
        if (usado_ == tamanho_) esvaziar();
        const std::size_t n = std::min(texto.size(), tamanho_ - usado_);
        texto.copy(buffer_.get() + usado_, n);
        usado_ += n;
        texto.remove_prefix(n);
    }
}

void EscritorPagina::escreverEscapado(std::string_view texto) {
    static const auto especial = [] {
        std::array<bool, 256> t{};
        t['&'] = t['<'] = t['>'] = true;
        return t;
    }();
    std::size_t inicio = 0;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        // Runs of ordinary bytes are written as one piece, so "a<b" goes out as "a", "&lt;", "b".
        if (!especial[static_cast<unsigned char>(texto[i])]) continue;
        const char* e = entidade(texto[i]);
        escrever(texto.substr(inicio, i - inicio));
        escrever(std::string_view(e));
        inicio = i + 1;
    }
    escrever(texto.substr(inicio));
}

void EscritorPagina::escreverNumero(int valor) {
    char numero[16];
    const auto fim = std::to_chars(numero, numero + sizeof numero, valor).ptr;
    escrever(std::string_view(numero, static_cast<std::size_t>(fim - numero)));
}

void EscritorPagina::concluir() {
    if (arquivo_ == nullptr) return;
    esvaziar();
    const bool fechou = std::fclose(arquivo_) == 0;
    // arquivo_ is cleared before any throw so the destructor does not close the file a second
    // time; a second concluir returns at once.
    arquivo_ = nullptr;
    if (falhou_ || !fechou) throw BExcecaoES(mensagem(msg::kErroGravarArquivo, caminho_));
}
