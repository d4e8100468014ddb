#pragma once
// The tips of the day: read from a text file, one tip per line, in a shuffled order, and shown
// one after the other, starting again at the first after the last. Texts are Windows-1252.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class BListaDicas {
public:
    // Gives a random number for each tip read.
    using Sorteio = std::function<unsigned()>;
    static constexpr std::size_t kTamanhoMaximoLinha = 999;

    // Reads the tips (a missing file gives none); reading stops at the end of the file or at the
    // first line longer than kTamanhoMaximoLinha characters. Each tip read goes to position
    // sorteio() modulo (tips so far + 1). The position of the next tip goes back to the first.
    void ler(const std::filesystem::path& arquivo, const Sorteio& sorteio);
    // Random numbers seeded with the current time.
    static Sorteio sorteioRelogio();

    std::size_t numeroDicas() const { return dicas_.size(); }
    const std::vector<std::string>& dicas() const { return dicas_; }

    // The tip at the position, then advances; after the last comes the first again. Empty when
    // there are no tips.
    std::string proxima();

private:
    std::vector<std::string> dicas_;
    std::size_t posicao_ = 0;
};
