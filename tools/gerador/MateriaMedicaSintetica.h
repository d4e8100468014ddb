#pragma once
// The synthetic materia medica: the remedy records of "medicamentos.db" (with profiles, origins
// and a few equivalents of root remedies) and the relationship and affinity records, all between
// root remedies. Built in memory from a seed; GeradorRepertorio writes it.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gerador/GeradorAleatorio.h"
#include "gerador/VocabularioSintetico.h"
#include "model/formato/Registros.h"

class MateriaMedicaSintetica {
public:
    MateriaMedicaSintetica(const VocabularioSintetico& vocabulario, int medicamentos, int relacoes, int afinidades,
                           GeradorAleatorio aleatorio);

    const TabelaComId<RegistroMedicamento>& medicamentos() const { return medicamentos_; }
    const std::vector<RegistroRelacao>& relacoes() const { return relacoes_; }
    const std::vector<RegistroAfinidade>& afinidades() const { return afinidades_; }
    // IDs of the root remedies, the most popular first (the order the grades follow).
    const std::vector<std::int32_t>& raizesPorPopularidade() const { return raizes_; }
    std::size_t equivalentes() const { return medicamentos_.registros.size() - raizes_.size(); }

private:
    void gerarMedicamentos(const VocabularioSintetico& vocabulario, int quantidade, GeradorAleatorio aleatorio);
    void gerarRelacoes(const VocabularioSintetico& vocabulario, int quantidade, GeradorAleatorio aleatorio);
    void gerarAfinidades(int quantidade, GeradorAleatorio aleatorio);

    TabelaComId<RegistroMedicamento> medicamentos_;
    std::vector<std::int32_t> raizes_;
    std::vector<RegistroRelacao> relacoes_;
    std::vector<RegistroAfinidade> afinidades_;
};
