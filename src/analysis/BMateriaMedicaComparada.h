#pragma once
// The comparative materia medica: several remedies side by side. For the chosen remedies it
// gathers the reverse repertory (every symptom of the active repertory in which one of them has
// a grade, with each one's grade), their relationships and their affinities.
//
// The rows are kept in a few flat arrays rather than one object per row: a row is an index into
// the symptoms, their chapters, the counts and one column of grades per distinct remedy, and the
// row order is a permutation of those indices; each row's full text is composed once, into one
// buffer, for the sort and the pages. Ten remedies with the most grades of a large repertory give
// about 200,000 rows and 900,000 grades; flat, they take about 20 MB and are freed in a handful
// of calls.

#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "analysis/BAnalise.h"
#include "analysis/BItemMateriaMedicaComparada.h"
#include "model/BDrugAffinities.h"
#include "model/BGrau.h"
#include "model/BRelationship.h"

class BMedicamento;
class BSintoma;
class BTipoSintoma;

class BMateriaMedicaComparada : public BAnalise {
public:
    // Whether row a goes strictly before row b.
    using Ordenacao = bool (*)(const BItemMateriaMedicaComparada& a, const BItemMateriaMedicaComparada& b);
    // Told after the grades of each remedy are merged: remedies done and the remedies in all.
    using Progresso = std::function<void(int feitos, int total)>;

    BMateriaMedicaComparada() = default;
    explicit BMateriaMedicaComparada(BMateriaMedica* materiaMedica) : BAnalise(materiaMedica) {}
    ~BMateriaMedicaComparada() override = default;

    // Empties the remedies, the rows, the relationships and the affinities.
    void limpar();
    // Appends a remedy (a remedy added twice is compared twice).
    void adicionarMedicamento(const BMedicamento* medicamento);
    // Reads the affinities and relationships of every remedy anew, merges each remedy's grades in
    // the active repertory into the rows (existing rows are kept: limpar first) and sorts them.
    // The rows and their order are those of merging each remedy's grades in the order of
    // BRepertorio::grausMedicamento (higher grade first, then symptom-line order) and sorting the
    // rows stably with antes; that per-remedy order is only worked out for rows that antes finds
    // equal, as it decides nothing else.
    void analisar() override;
    // What analisar tells after each remedy (nothing when empty).
    void setProgresso(Progresso progresso) { progresso_ = std::move(progresso); }

    int numeroMedicamentos() const { return static_cast<int>(medicamentos_.size()); }
    // The i-th remedy, in the order added; null for i equal to the count (or outside the list).
    const BMedicamento* medicamento(int i) const;
    const std::list<const BMedicamento*>& getMedicamentos() const { return medicamentos_; }

    int numeroItens() const { return static_cast<int>(sintomas_.size()); }
    // The symptom of the i-th row; BExcecaoValorInvalido outside the rows.
    const BSintoma* sintomaItem(int i) const;
    // For the i-th row (callers pass 0 <= i < numeroItens()): its symptom's chapter; the grade
    // of the remedy compared at position coluna, 0 <= coluna < numeroMedicamentos() (0 without
    // a grade); the number of remedies with a grade.
    const BTipoSintoma* capituloItem(int i) const;
    int grauItem(int i, int coluna) const { return colunas_[colunaDe_[idx(coluna)]].valor(linha(i)); }
    int numeroMedicamentosItem(int i) const { return contagem_[linha(i)]; }
    // The full text of the i-th row's symptom (BSintoma::textoCompleto with ", "), composed once
    // for the row (again only after the repertory's texts or language changed); the view lasts
    // until the rows change. BExcecaoValorInvalido outside the rows.
    std::string_view textoItem(int i) const;
    // Hints to the processor for a row to be read soon (rows in their order lie anywhere in
    // memory): anteciparItem brings its place, chapter and grades, anteciparTexto (some rows
    // later, once the place is in the cache) its text. Nothing outside the rows.
    void anteciparItem(int i) const;
    void anteciparTexto(int i) const;
    // The i-th row as a row object; BExcecaoValorInvalido outside the rows.
    BItemMateriaMedicaComparada item(int i) const;
    // The remedy's grade in the row of the symptom; 0 without such a row or grade.
    int grau(const BSintoma* sintoma, const BMedicamento* medicamento) const;

    // True when a relationship of that kind joins a and b, read from either side. Remedies are
    // matched by their root, as equivalents share the relationships of their root.
    bool temRelacao(const BMedicamento* a, const BMedicamento* b, unsigned char tipo) const;
    // The grade of the first affinity between a and b in either direction (by root); 0 when none.
    int afinidade(const BMedicamento* a, const BMedicamento* b) const;
    const std::list<BRelationship>& getRelacoes() const { return relacoes_; }
    const std::list<BDrugAffinities>& getAfinidades() const { return afinidades_; }

    // Merges one remedy's grades (symptom, value) into the rows, in order: the row of the symptom
    // gets the grade, a symptom without a row gets a new row at the end.
    void mesclarGraus(const BMedicamento* medicamento, const std::vector<BGrau>& graus);
    // Sorts the rows with the row order (stable).
    void ordenar();

    // The row order: more remedies with a grade first; then by chapter text, then by the
    // symptom's full text, both without regard to case and accents.
    static bool antes(const BItemMateriaMedicaComparada& a, const BItemMateriaMedicaComparada& b);
    Ordenacao getOrdenacao() const { return ordenacao_; }

private:
    static std::size_t idx(int i) { return static_cast<std::size_t>(i); }
    std::size_t linha(int i) const { return idx(ordem_[idx(i)]); }

    // The grades of one distinct remedy, by stored row: in a byte each while every grade fits in
    // one (kSemGrau where there is none), in an int with a presence flag each from the first that
    // does not.
    struct Coluna {
        static constexpr std::int8_t kSemGrau = -128;
        const BMedicamento* medicamento = nullptr;
        bool largos = false;
        bool usada = false;  // a merge has gone through it
        std::vector<std::int8_t> curtos;
        std::vector<int> valores;
        std::vector<std::uint8_t> presente;

        int valor(std::size_t l) const { return largos ? valores[l] : curtos[l] == kSemGrau ? 0 : curtos[l]; }
        bool tem(std::size_t l) const { return largos ? presente[l] != 0 : curtos[l] != kSemGrau; }
        void definir(std::size_t l, int v);
        void acrescentar();
        void reservar(std::size_t n);
    };
    // One merge of a remedy's grades since the last sort, and the rows it made (from
    // primeiraLinha up to the next pass's). Its grades came either in the order to keep
    // (mesclarGraus: the rows were made in that order) or in the order read, the kept order then
    // being that of BRepertorio::grausMedicamento, worked out only when a tie needs it.
    struct Passe {
        const BMedicamento* medicamento = nullptr;
        bool ordemDada = true;
        int primeiraLinha = 0;
    };
    struct Chave;

    int coluna(const BMedicamento* medicamento);
    int linhaDoSintoma(const BSintoma* sintoma) const;
    void anteciparLinhaDoSintoma(const BSintoma& sintoma) const;
    int novaLinha(const BSintoma* sintoma);
    void reservarLinhas(std::size_t n);
    void mesclar(const BMedicamento* medicamento, const std::vector<BGrau>& graus, bool ordemDada);
    // The place of each row made by pass p in that pass's kept order (by row, from its first).
    std::vector<int> posicoesDoPasse(int p) const;
    // The order in which the rows were merged, as one number per stored row (smaller first).
    std::vector<std::int64_t> ordemDeEntrada() const;
    // Composes the texts (and notes the chapters) of the rows that have none yet, or the texts
    // of every row when the repertory's texts or language changed since.
    void atualizarTextos() const;
    void liberarLinhas();

    std::list<const BMedicamento*> medicamentos_;
    std::list<BRelationship> relacoes_;
    std::list<BDrugAffinities> afinidades_;
    Progresso progresso_;
    Ordenacao ordenacao_ = &antes;  // the order ordenar applies (through precomputed keys)

    std::vector<Coluna> colunas_;  // one per distinct remedy compared or merged
    std::vector<int> colunaDe_;    // for each compared remedy, in order: its column
    // By stored row: the symptom and the number of remedies with a grade.
    std::vector<const BSintoma*> sintomas_;
    std::vector<int> contagem_;
    std::vector<int> ordem_;  // the stored rows in row order
    // The row of each symptom: by the symptom's ID, and the few whose ID slot another holds.
    std::vector<int> linhaPorId_;
    std::unordered_map<const BSintoma*, int> linhaOutros_;
    // The stored rows' full texts, one after the other: row l's runs from inicioTexto_[l] to
    // inicioTexto_[l + 1]. Composed in the language and at the change count noted with them.
    mutable std::string textos_;
    mutable std::vector<std::size_t> inicioTexto_;
    mutable std::uint64_t alteracoesTextos_ = 0;
    mutable bool idiomaTextos_ = false;
    // By stored row, noted with its text: its symptom's chapter, as an index into capitulos_.
    mutable std::vector<int> capituloDaLinha_;
    mutable std::vector<const BTipoSintoma*> capitulos_;
    mutable std::unordered_map<const BTipoSintoma*, int> indiceCapitulo_;

    // The merges since the last sort, and the rows (already in row order) before the first.
    std::vector<Passe> passes_;
    int linhasAntesDosPasses_ = 0;
};
