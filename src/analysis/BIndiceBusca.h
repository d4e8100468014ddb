#pragma once
// What the word search reads of a repertory, laid out flat: every rubric and subrubric text
// normalised (no accents, lower case) in one buffer per list, and every line as the positions of
// its nodes in those lists, with each node's lines listed with it. Built on the first search of a
// repertory and kept while the repertory's generation, its list sizes and the language of texts
// stay; any load, emptying or node or line set in place makes the next search build it anew.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class BRepertorio;
class BSintoma;

class BIndiceBusca {
public:
    // One list of nodes (the rubrics, or the subrubrics of one level), in list order.
    class Lista {
    public:
        std::size_t numeroNos() const { return nos_.size(); }
        // Node j's text, normalised whole; without blanks and tabs at either end; in display form.
        std::string_view texto(std::size_t j) const { return parte(j, 0, nos_[j].tamanho); }
        std::string_view aparado(std::size_t j) const { return parte(j, nos_[j].aparadoInicio, nos_[j].aparadoFim); }
        std::string_view exibicao(std::size_t j) const { return parte(j, nos_[j].corte, nos_[j].tamanho); }
        int id(std::size_t j) const { return nos_[j].id; }
        // Every text one after the other, each followed by a line break; where node j starts.
        std::string_view textos() const { return textos_; }
        std::uint32_t inicio(std::size_t j) const { return inicios_[j]; }
        // The lines (by position in ID order) holding node j at this list's place.
        const std::uint32_t* linhasInicio(std::size_t j) const { return linhas_.data() + inicioLinhas_[j]; }
        const std::uint32_t* linhasFim(std::size_t j) const { return linhas_.data() + inicioLinhas_[j + 1]; }
        // The size of the longest text as stored in the repertory.
        std::size_t maiorTexto() const { return maiorTexto_; }

    private:
        friend class BIndiceBusca;
        struct No {
            int id = 0;
            std::uint32_t tamanho = 0;
            std::uint32_t aparadoInicio = 0;
            std::uint32_t aparadoFim = 0;
            std::uint32_t corte = 0;
        };
        std::string_view parte(std::size_t j, std::uint32_t de, std::uint32_t ate) const {
            return std::string_view(textos_).substr(inicios_[j] + de, ate - de);
        }

        std::string textos_;
        std::vector<std::uint32_t> inicios_;  // one per node, and the end
        std::vector<No> nos_;
        std::vector<std::uint32_t> inicioLinhas_;  // one per node, and the end
        std::vector<std::uint32_t> linhas_;
        std::size_t maiorTexto_ = 0;
    };

    // How the full text of a line is made.
    enum class Composicao : std::uint8_t {
        Nos,         // from the texts of its nodes here
        Linha,       // from the line itself: one of its nodes is not in the repertory's lists
        Irregular,   // from the line itself, and always tested on it: no rubric, or more levels
                     // than the repertory has
    };

    // The index of the repertory as it is now, from the process-wide store of the last ones built.
    static std::shared_ptr<const BIndiceBusca> de(const BRepertorio& repertorio);

    explicit BIndiceBusca(const BRepertorio& repertorio);

    // Appends texto to saida without accents and in lower case (removerAcentos, then paraMinusculas).
    static void anexarNormalizado(std::string& saida, std::string_view texto);

    const Lista& rubricas() const { return rubricas_; }
    // Subrubric levels of the repertory, and the list of each.
    std::size_t niveis() const { return niveis_.size(); }
    const Lista& nivel(std::size_t k) const { return niveis_[k]; }

    // The lines ascending by ID, equal IDs in list order; by their position p in that order:
    std::size_t numeroLinhas() const { return sintomas_.size(); }
    const BSintoma* sintoma(std::size_t p) const { return sintomas_[p]; }
    int idLinha(std::size_t p) const { return idsLinhas_[p]; }
    // Its position in the repertory's symptom list.
    std::uint32_t posicaoLista(std::size_t p) const { return posicoesLista_[p]; }
    // Its rubric's position in the rubric list, and its subrubric's at level k (k < niveis());
    // -1 where it has none there or one outside the list.
    std::int32_t rubrica(std::size_t p) const { return rubricasLinhas_[p]; }
    std::int32_t entrada(std::size_t p, std::size_t k) const { return entradas_[p * niveis_.size() + k]; }
    // The levels of its full text (BSintoma::numeroNiveis), and how that text is made.
    std::uint32_t niveisLinha(std::size_t p) const { return niveisLinhas_[p]; }
    Composicao composicao(std::size_t p) const { return composicoes_[p]; }
    // The full text of a line of Composicao::Nos as textoCompletoNormalizado makes it.
    void textoCompleto(std::size_t p, std::string& saida) const;

    // The first rubric, else subrubric (level by level), whose text is longer than limite, in list
    // order: true and its ID and kind (true: rubric) when there is one.
    bool textoLongo(std::size_t limite, int& id, bool& rubrica) const;

private:
    bool atual(const BRepertorio& repertorio, bool idiomaPortugues) const;

    // What the index was built from.
    const BRepertorio* repertorio_ = nullptr;
    std::uint64_t geracao_ = 0;
    bool idiomaPortugues_ = false;
    std::vector<int> tamanhosListas_;  // symptoms, rubrics, then each level

    Lista rubricas_;
    std::vector<Lista> niveis_;
    std::vector<const BSintoma*> sintomas_;
    std::vector<int> idsLinhas_;
    std::vector<std::uint32_t> posicoesLista_;
    std::vector<std::int32_t> rubricasLinhas_;
    std::vector<std::int32_t> entradas_;
    std::vector<std::uint32_t> niveisLinhas_;
    std::vector<Composicao> composicoes_;
};
