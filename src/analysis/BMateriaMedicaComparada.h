#pragma once
// The comparative materia medica: several remedies side by side. For the chosen remedies it
// gathers the reverse repertory (every symptom of the active repertory in which one of them has
// a grade, with each one's grade), their relationships and their affinities.

#include <functional>
#include <list>
#include <string>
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
    void adicionarMedicamento(const BMedicamento* medicamento) { medicamentos_.push_back(medicamento); }
    // Reads the affinities and relationships of every remedy anew, merges each remedy's grades in
    // the active repertory into the rows (existing rows are kept: limpar first) and sorts them.
    void analisar() override;
    // What analisar tells after each remedy (nothing when empty).
    void setProgresso(Progresso progresso) { progresso_ = std::move(progresso); }

    int numeroMedicamentos() const { return static_cast<int>(medicamentos_.size()); }
    // The i-th remedy, in the order added; null for i equal to the count (or outside the list).
    const BMedicamento* medicamento(int i) const;
    const std::list<const BMedicamento*>& getMedicamentos() const { return medicamentos_; }

    int numeroItens() const { return static_cast<int>(itens_.size()); }
    // The symptom of the i-th row; BExcecaoValorInvalido outside the rows.
    const BSintoma* sintomaItem(int i) const;
    const std::list<BItemMateriaMedicaComparada>& getItens() const { return itens_; }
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
    std::list<const BMedicamento*> medicamentos_;
    std::list<BItemMateriaMedicaComparada> itens_;
    std::list<BRelationship> relacoes_;
    std::list<BDrugAffinities> afinidades_;
    Progresso progresso_;
    Ordenacao ordenacao_ = &antes;  // what ordenar applies (it composes each row's texts once)
    // The row of each symptom, so that merging a grade does not walk the rows.
    std::unordered_map<const BSintoma*, BItemMateriaMedicaComparada*> linhaDoSintoma_;
    // The rows in list order, for access by position; rebuilt when the rows change.
    mutable std::vector<const BItemMateriaMedicaComparada*> porPosicao_;
    mutable bool porPosicaoValido_ = false;
};
