#pragma once
// The repertorization: the doctor's chosen symptoms and the ranking of the remedies that cover
// them. Each remedy with a grade in at least one chosen symptom gets one row (in order of first
// appearance); the filters turn the rows into the scored result, sorted in the chosen order.
// The index of a symptom in the chosen list is its index in the rows and in the filter slots.

#include <functional>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "analysis/BAnalise.h"
#include "analysis/BControladorFiltrosAnalise.h"
#include "analysis/BItemAnalise.h"

class BSintoma;

class BRepertorizacao : public BAnalise {
public:
    // Whether row a goes strictly before row b.
    using Ordenacao = bool (*)(const BItemAnalise* a, const BItemAnalise* b);
    // Called by analisar after each merged symptom with (symptoms merged, symptom count).
    using Progresso = std::function<void(int feitos, int total)>;

    BRepertorizacao() = default;
    explicit BRepertorizacao(BMateriaMedica* materiaMedica) : BAnalise(materiaMedica) {}
    ~BRepertorizacao() override;

    void setId(int id) { id_ = id; }
    int getId() const { return id_; }
    void setNome(const std::string& nome) { nome_ = nome; }
    const std::string& getNome() const { return nome_; }

    // Appends a symptom and grows the filter slots to match (marks and weights already set stay).
    void adicionarSintoma(const BSintoma* sintoma);
    int numeroSintomas() const { return static_cast<int>(sintomas_.size()); }
    // Throws BExcecaoValorInvalido "Índice do sintoma fora dos limites." outside the list.
    const BSintoma* sintoma(int i) const;
    // Replaces the chosen symptoms (and empties the rows) for a re-run from the symptom list:
    // every symptom that was chosen before keeps its mark and weights, wherever it now stands;
    // new symptoms are unmarked with weight 1.
    void definirSintomas(const std::vector<const BSintoma*>& sintomas);

    // Empties the rows, then the symptoms; the filter slots keep their size until the next
    // adicionarSintoma or aplicarFiltros.
    void limpar();
    void limparItens();
    // Merges the remedies of symptom i into the rows: a remedy already in a row (same remedy
    // identifier) gets its grade at i, a new one is appended as a new row.
    void processarSintoma(int i);
    // Empties the rows, merges every symptom in order, applies the filters and sorts.
    void analisar() override;
    // Builds the result from the rows through the filters (the result order is the row order).
    void aplicarFiltros();

    // Each chooses its order and sorts the result with it.
    void ordenarPorGraus();
    void ordenarPorNumeroSintomas();
    void ordenarPorMedicamento();
    // Sorts the result with the chosen order; nothing while no order was chosen.
    void ordenar();
    Ordenacao getOrdenacao() const { return ordenacao_; }

    int numeroResultados() const { return static_cast<int>(resultado_.size()); }
    // Throws BExcecaoValorInvalido "Índice do item fora da faixa." outside the result.
    BItemAnalise* resultado(int i) const;
    const std::list<BItemAnalise>& getItens() const { return itens_; }

    BControladorFiltrosAnalise& getControlador() { return controlador_; }
    const BControladorFiltrosAnalise& getControlador() const { return controlador_; }

    void setProgresso(Progresso progresso) { progresso_ = std::move(progresso); }

    // The three orders: higher total, then more symptoms covered, then abbreviation; more
    // symptoms covered, then higher total, then abbreviation; abbreviation alone. The
    // abbreviation is that of the root remedy, compared as unsigned bytes.
    static bool antesPorGraus(const BItemAnalise* a, const BItemAnalise* b);
    static bool antesPorNumeroSintomas(const BItemAnalise* a, const BItemAnalise* b);
    static bool antesPorMedicamento(const BItemAnalise* a, const BItemAnalise* b);

private:
    void ordenarCom(Ordenacao ordenacao);

    int id_ = 0;
    std::string nome_;
    std::vector<const BSintoma*> sintomas_;
    std::list<BItemAnalise> itens_;
    // The row of each remedy identifier, so that merging a grade does not walk the rows: a table
    // by identifier up to the materia medica's largest identifier, a map beyond it.
    BItemAnalise*& linhaDoMedicamento(int id);
    std::vector<BItemAnalise*> linhaPorId_;
    std::unordered_map<int, BItemAnalise*> linhaForaDaTabela_;
    std::vector<BItemAnalise*> resultado_;
    BControladorFiltrosAnalise controlador_;
    Ordenacao ordenacao_ = nullptr;
    Progresso progresso_;
};
