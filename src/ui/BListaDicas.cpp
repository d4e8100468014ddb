/*
 * Holds the tips in shuffled order: ler() shuffles them while reading, and proxima() walks the
 * result in a cycle.
 */
#include "ui/BListaDicas.h"

#include <chrono>
#include <fstream>
#include <memory>
#include <random>

void BListaDicas::ler(const std::filesystem::path& arquivo, const Sorteio& sorteio) {
    dicas_.clear();
    posicao_ = 0;
    std::ifstream entrada(arquivo, std::ios::binary);
    std::string linha;
    while (std::getline(entrada, linha)) {
        // Files written on Windows end their lines with CR LF.
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        if (linha.size() > kTamanhoMaximoLinha) break;
        // Inserting each line at a random one of size+1 slots shuffles the tips as they are read.
        // For example, with 2 tips held and a draw of 5, 5 % 3 = 2 puts the new line last.
        const std::size_t posicao = sorteio() % (dicas_.size() + 1);
        dicas_.insert(dicas_.begin() + static_cast<std::ptrdiff_t>(posicao), linha);
    }
}

BListaDicas::Sorteio BListaDicas::sorteioRelogio() {
    auto gerador = std::make_shared<std::mt19937>(
        static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count()));
    // The generator is shared, so copies of the returned function draw from one sequence instead
    // of each repeating the same numbers.
    return [gerador] { return static_cast<unsigned>((*gerador)()); };
}

std::string BListaDicas::proxima() {
    if (posicao_ >= dicas_.size()) posicao_ = 0;
    if (dicas_.empty()) return {};
    return dicas_[posicao_++];
}
