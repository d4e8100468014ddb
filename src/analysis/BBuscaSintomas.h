#pragma once
// Word search over the symptoms of a repertory (the "Geral" tab of the search page). Query and
// texts are compared without accents and case. Rubric and subrubric texts, far fewer than the
// symptoms, pick the candidates; only a candidate's full text is composed and tested. The search
// reads the repertory through its index (BIndiceBusca), built on the first search and again after
// the repertory changes.

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <vector>

class BRepertorio;
class BSintoma;

class BBuscaSintomas {
public:
    // Longest query, and longest rubric, subrubric or full symptom text the search normalises,
    // in bytes; a longer one makes the search throw BExcecaoValorInvalido.
    static constexpr std::size_t kTamanhoMaximo = 999;

    BBuscaSintomas() = default;
    explicit BBuscaSintomas(BRepertorio* repertorio) : repertorio_(repertorio) {}
    virtual ~BBuscaSintomas() = default;

    // The repertory to search; not owned.
    void setRepertorio(BRepertorio* repertorio) { repertorio_ = repertorio; }
    BRepertorio* getRepertorio() const { return repertorio_; }

    // Whether the query's operators count (off at construction). A word outside double quotes
    // that ends in "*" is a prefix ("nause*": some word of the text begins with "nause"); one that
    // begins with "-" is an exclusion ("-dor": the text must not hold "dor"; "-nause*" and
    // -"dor de cabeca" exclude a prefix and a phrase). "*" or "-" alone, inside quotes or inside a
    // word ("pos-parto") are text, and a query without operators finds what it finds with them off.
    // With operators every word is tested on the full text: the positive ones, all of them
    // (todasPalavras) or some, a prefix at the start of a word, another as the mode takes it
    // (whole with palavrasExatas); excluded ones, taken the same way, never. The candidates are
    // the lines whose rubric or some subrubric holds a positive word (a prefix without its "*");
    // with exclusions alone, every line.
    void setOperadores(bool operadores) { operadores_ = operadores; }
    bool getOperadores() const { return operadores_; }

    // Replaces resultado with the symptoms matching texto, ascending by ID. Candidates are the
    // symptoms whose rubric text, or whose subrubric text at some level, holds some word of the
    // query; a candidate then passes on its full text: all words (todasPalavras), all as whole
    // words (both), some word as a whole word (palavrasExatas), or at once (neither). Words in
    // double quotes form one phrase. Without a repertory nothing happens. A query or text longer
    // than kTamanhoMaximo throws BExcecaoValorInvalido, and resultado is left as it was. The
    // lines must point at the nodes of the repertory's own lists, as loading makes them. Any change
    // to the repertory through its own operations, the node and line setters or its list sizes is
    // seen by the next search.
    void buscar(std::list<const BSintoma*>& resultado, std::string_view texto, bool todasPalavras,
                bool palavrasExatas) const;
    // The same search into a vector, whose storage is kept from one search to the next (the list
    // form copies from this one). A refusal leaves it empty.
    void buscar(std::vector<const BSintoma*>& resultado, std::string_view texto, bool todasPalavras,
                bool palavrasExatas) const;

    // The full text that the search tests: the symptom's textoCompleto with a blank as separator,
    // without accents and in lower case. Written into saida (replaced).
    static void textoCompletoNormalizado(const BSintoma& sintoma, std::string& saida);

private:
    BRepertorio* repertorio_ = nullptr;
    bool operadores_ = false;
};
