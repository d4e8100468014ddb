#pragma once
// One synthetic repertory in memory: chapters, rubrics, subrubric levels, symptoms (real lines:
// a rubric-only line, then lines that extend an existing line by one subrubric), grades,
// expressions with their references, the theme tree with its symptoms and the see-also pairs.
// Built from a seed and the popularity order of the root remedies; GeradorRepertorio writes it.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gerador/GeradorAleatorio.h"
#include "gerador/GeradorRepertorio.h"
#include "gerador/VocabularioSintetico.h"
#include "model/formato/Registros.h"

class RepertorioSintetico {
public:
    RepertorioSintetico(const VocabularioSintetico& vocabulario, const TamanhoRepertorio& tamanho,
                        const std::vector<std::int32_t>& raizesPorPopularidade, GeradorAleatorio aleatorio);

    const TabelaComId<RegistroTipoSintoma>& capitulos() const { return capitulos_; }
    const TabelaComId<RegistroRubrica>& rubricas() const { return rubricas_; }
    // Entry i is subrubric level i; its first record is the end-of-line entry (ID 1).
    const std::vector<TabelaComId<RegistroSubrubrica>>& subrubricas() const { return subrubricas_; }
    const TabelaSintomas& sintomas() const { return sintomas_; }
    // Each (symptom, remedy) pair once, sorted by symptom ID and then remedy ID. Left open to the
    // writer, which re-sorts it by remedy for the second grade file.
    std::vector<RegistroGrau>& graus() { return graus_; }
    const TabelaComId<RegistroExpressao>& expressoes() const { return expressoes_; }
    const std::vector<RegistroReferenciaExpressao>& referenciasExpressoes() const { return referencias_; }
    // The theme tree in pre-order, the root first.
    const std::vector<RegistroTema>& temas() const { return temas_; }
    const std::vector<RegistroTemaSintoma>& sintomasTemas() const { return sintomasTemas_; }
    const std::vector<RegistroConsultarTambem>& consultarTambem() const { return consultarTambem_; }

private:
    void gerarCapitulosERubricas(const VocabularioSintetico& vocabulario, GeradorAleatorio aleatorio);
    void gerarSubrubricas(const VocabularioSintetico& vocabulario, GeradorAleatorio aleatorio);
    void gerarLinhas(GeradorAleatorio aleatorio);
    void gerarGraus(const std::vector<std::int32_t>& raizes, GeradorAleatorio aleatorio);
    void gerarExpressoes(const VocabularioSintetico& vocabulario, GeradorAleatorio aleatorio);
    void gerarTemas(const VocabularioSintetico& vocabulario, GeradorAleatorio aleatorio);
    void gerarConsultarTambem(GeradorAleatorio aleatorio);

    TamanhoRepertorio tamanho_;
    TabelaComId<RegistroTipoSintoma> capitulos_;
    TabelaComId<RegistroRubrica> rubricas_;
    std::vector<TabelaComId<RegistroSubrubrica>> subrubricas_;
    std::vector<std::vector<CategoriaModalidade>> categorias_;  // per level, parallel to the records
    TabelaSintomas sintomas_;
    std::vector<RegistroGrau> graus_;
    TabelaComId<RegistroExpressao> expressoes_;
    std::vector<RegistroReferenciaExpressao> referencias_;
    std::vector<RegistroTema> temas_;
    std::vector<RegistroTemaSintoma> sintomasTemas_;
    std::vector<RegistroConsultarTambem> consultarTambem_;

    // Per symptom, parallel to the symptom records.
    std::vector<std::uint8_t> profundidade_;  // number of subrubrics on the line
    std::vector<bool> temFilhos_;
    std::vector<std::uint32_t> rubricaDoSintoma_;  // position of the rubric
};
