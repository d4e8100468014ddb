#pragma once
// The order in which lists show a repertory's symptoms and chapters by text: symptoms by their
// composed text (the rubric in capitals, then each subrubric after ", "), chapters by their
// display text, both in the current language and without regard to case and accents (the order
// of compararSemAcento: "Água" between "Agitação" and "Alegria"). Each symptom and chapter gets a
// position number, so a list of any size sorts by comparing integers.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class BRepertorio;
class BSintoma;
class BTipoSintoma;

class BOrdemSintomas {
public:
    // Makes the positions current for the repertory; nothing to do when they already are (same
    // repertory, same language, no change to its lines or texts since).
    void atualizar(const BRepertorio& repertorio);
    bool atualPara(const BRepertorio& repertorio) const;

    // Position of the symptom in text order; equal texts share a position. A symptom that is not
    // a line of the repertory last made current comes after every line.
    int posicaoSintoma(const BSintoma& sintoma) const;
    // Position of the chapter in text order; an unknown chapter (or none) comes after every one.
    int posicaoCapitulo(const BTipoSintoma* capitulo) const;

    // The key of a text: its bytes compare, as unsigned bytes, the way compararSemAcento compares
    // the texts.
    static std::string chave(std::string_view texto);

    static constexpr int kDepoisDeTodos = 0x7fffffff;

private:
    const BRepertorio* repertorio_ = nullptr;
    std::uint64_t geracao_ = 0;
    bool idiomaPortugues_ = false;
    int numeroSintomas_ = -1;
    int numeroCapitulos_ = -1;
    // By symptom ID: the symptom and its position.
    std::vector<const BSintoma*> sintomaPorId_;
    std::vector<int> posicaoPorId_;
    std::unordered_map<const BTipoSintoma*, int> posicaoCapitulo_;
};
