/*
 * Builds and caches position numbers by which a repertory's symptoms and chapters sort. atualizar
 * makes a key for each symptom's full text and each chapter's display name, ranks the keys with
 * posicoes, and stores symptom ranks by ID and chapter ranks in a map. It then stamps the
 * repertory, generation, language and counts, which atualPara compares so that a call with nothing
 * changed returns at once. Lookups give kDepoisDeTodos for anything not recorded.
 */
#include "analysis/BOrdemSintomas.h"

#include <algorithm>
#include <numeric>

#include "model/BNoSintoma.h"
#include "model/BRepertorio.h"
#include "model/BSintoma.h"
#include "model/Texto.h"

namespace {

// Positions 0, 1, ... of the keys in ascending order; equal keys get the same position.
std::vector<int> posicoes(const std::vector<std::string>& chaves) {
    std::vector<int> ordem(chaves.size());
    std::iota(ordem.begin(), ordem.end(), 0);
    // std::sort is not stable, but that does not matter: equal keys end up sharing one position
    // anyway.
    std::sort(ordem.begin(), ordem.end(), [&chaves](int a, int b) {
        return chaves[static_cast<std::size_t>(a)] < chaves[static_cast<std::size_t>(b)];
    });
    std::vector<int> posicao(chaves.size());
    int atual = 0;
    for (std::size_t i = 0; i < ordem.size(); ++i) {
        const auto indice = static_cast<std::size_t>(ordem[i]);
        // A new key takes its index in sorted order, so ties skip numbers. Keys "b", "a", "b" sort
        // as indices 1, 0, 2 and get positions 1, 0, 1; a fourth key "c" would get 3.
        if (i > 0 && chaves[indice] != chaves[static_cast<std::size_t>(ordem[i - 1])]) atual = static_cast<int>(i);
        posicao[indice] = atual;
    }
    return posicao;
}

}  // namespace

std::string BOrdemSintomas::chave(std::string_view texto) {
    std::string resultado(texto);
    // Mapped as compararSemAcento maps; the top bit flipped so that unsigned byte order is the
    // signed order in which compararSemAcento weighs two different characters.
    for (char& c : resultado) c = static_cast<char>(static_cast<unsigned char>(maiusculaSemAcento(c)) ^ 0x80u);
    return resultado;
}

bool BOrdemSintomas::atualPara(const BRepertorio& repertorio) const {
    // The line and chapter counts are checked alongside the generation, so a repertory whose size
    // changed is always rebuilt.
    return repertorio_ == &repertorio && geracao_ == repertorio.geracao() &&
           idiomaPortugues_ == BNoSintoma::idiomaPortugues() &&
           numeroSintomas_ == repertorio.getSintomas().numeroItens() &&
           numeroCapitulos_ == repertorio.getTiposSintomas().numeroItens();
}

void BOrdemSintomas::atualizar(const BRepertorio& repertorio) {
    if (atualPara(repertorio)) return;
    const auto& sintomas = repertorio.getSintomas();
    const auto& capitulos = repertorio.getTiposSintomas();

    std::vector<std::string> chaves;
    chaves.reserve(static_cast<std::size_t>(sintomas.numeroItens()));
    for (const auto& s : sintomas) chaves.push_back(chave(s->textoCompleto(", ")));
    const std::vector<int> posicaoSintoma = posicoes(chaves);
    sintomaPorId_.assign(static_cast<std::size_t>(sintomas.maiorId()) + 1, nullptr);
    // ID slots that no symptom fills keep kDepoisDeTodos.
    posicaoPorId_.assign(sintomaPorId_.size(), kDepoisDeTodos);
    for (int i = 0; i < sintomas.numeroItens(); ++i) {
        const BSintoma* s = sintomas.item(i);
        // A symptom whose ID falls outside the table gets no slot, so posicaoSintoma later places
        // it after every line.
        if (s->getId() < 0 || static_cast<std::size_t>(s->getId()) >= sintomaPorId_.size()) continue;
        sintomaPorId_[static_cast<std::size_t>(s->getId())] = s;
        posicaoPorId_[static_cast<std::size_t>(s->getId())] = posicaoSintoma[static_cast<std::size_t>(i)];
    }

    chaves.clear();
    for (const auto& c : capitulos) chaves.push_back(chave(nomeExibicao(c->getTexto())));
    const std::vector<int> posicaoCapitulo = posicoes(chaves);
    // The map is rebuilt from scratch, so chapters from an earlier repertory do not linger.
    posicaoCapitulo_.clear();
    for (int i = 0; i < capitulos.numeroItens(); ++i)
        posicaoCapitulo_[capitulos.item(i)] = posicaoCapitulo[static_cast<std::size_t>(i)];

    repertorio_ = &repertorio;
    geracao_ = repertorio.geracao();
    idiomaPortugues_ = BNoSintoma::idiomaPortugues();
    numeroSintomas_ = sintomas.numeroItens();
    numeroCapitulos_ = capitulos.numeroItens();
}

int BOrdemSintomas::posicaoSintoma(const BSintoma& sintoma) const {
    const int id = sintoma.getId();
    if (id < 0 || static_cast<std::size_t>(id) >= sintomaPorId_.size()) return kDepoisDeTodos;
    // Another object holding the same ID, such as one from a different repertory, is not taken for
    // this line.
    if (sintomaPorId_[static_cast<std::size_t>(id)] != &sintoma) return kDepoisDeTodos;
    return posicaoPorId_[static_cast<std::size_t>(id)];
}

int BOrdemSintomas::posicaoCapitulo(const BTipoSintoma* capitulo) const {
    const auto it = posicaoCapitulo_.find(capitulo);
    return it == posicaoCapitulo_.end() ? kDepoisDeTodos : it->second;
}
