#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "analysis/BRepertorizacao.h"
#include "model/BMateriaMedica.h"
#include "model/BRepertorio.h"
#include "reports/BGraficoAnalise.h"
#include "reports/BPaginaAnalise.h"
#include "support/BaseDadosMemoria.h"
#include "support/RepertorioExemplo.h"

using namespace exemplo;

namespace {

// The results page's fixture: two symptoms, four remedies, Cicuta shown as "Con.".
//   FEAR: Acon. 1, Bell. 3, Con. 3        PAIN, forehead: Acon. 2, Cicuta 2
class BGraficoAnaliseTest : public ::testing::Test {
protected:
    void SetUp() override {
        base.medicamentos = {{1, "Acon.", "Aconitum"}, {2, "Bell.", "Belladonna"}, {3, "Con.", "Conium"},
                             {4, "", "Cicuta", 3}};
        base.graus = {{kSintomaMedo, 1, 1}, {kSintomaMedo, 2, 3}, {kSintomaMedo, 3, 3},
                      {kSintomaDorTesta, 1, 2}, {kSintomaDorTesta, 4, 2}};
        montarRepertorioExemplo(repertorio);
        materiaMedica.carregar();
        rep.setMateriaMedica(&materiaMedica);
        rep.setRepertorio(&repertorio);
        rep.adicionarSintoma(repertorio.sintomaPorId(kSintomaMedo));
        rep.adicionarSintoma(repertorio.sintomaPorId(kSintomaDorTesta));
        rep.analisar();
    }

    // Each bar as "name total/symptoms height: symptom:grade=part ...", after the page's own
    // filtering and sorting for the order.
    std::vector<std::string> barras(int ordem, std::optional<int> linhas = std::nullopt) {
        BPaginaAnalise::gerar(rep, ordem, linhas);
        std::vector<std::string> textos;
        for (const BBarraGrafico& b : BGraficoAnalise::barras(rep, ordem, linhas)) {
            std::string t = b.nomeLatino + " " + b.abreviatura + " " + std::to_string(b.total) + "/" +
                            std::to_string(b.sintomas) + " " + std::to_string(b.altura) + ":";
            int soma = 0;
            for (const BSegmentoGrafico& s : b.segmentos) {
                t += " S" + std::to_string(s.sintoma + 1) + ":" + std::to_string(s.grau) + "=" + std::to_string(s.valor);
                soma += s.valor;
            }
            EXPECT_EQ(soma, b.altura) << t;  // the segments fill the bar exactly
            textos.push_back(t);
        }
        return textos;
    }

    BaseDadosMemoria base;
    BRepertorio repertorio;
    BMateriaMedica materiaMedica;
    BRepertorizacao rep;
};

using Barras = std::vector<std::string>;

TEST_F(BGraficoAnaliseTest, HeightIsTheKeyOfEachOrder) {
    EXPECT_EQ(barras(BPaginaAnalise::kPorGraus),
              (Barras{"Aconitum Acon. 3/2 3: S1:1=1 S2:2=2", "Belladonna Bell. 3/1 3: S1:3=3",
                      "Conium Con. 3/1 3: S1:3=3", "Cicuta Con. 2/1 2: S2:2=2"}));
    // One unit per symptom covered, coloured by its grade.
    EXPECT_EQ(barras(BPaginaAnalise::kPorNumeroSintomas),
              (Barras{"Aconitum Acon. 3/2 2: S1:1=1 S2:2=1", "Belladonna Bell. 3/1 1: S1:3=1",
                      "Conium Con. 3/1 1: S1:3=1", "Cicuta Con. 2/1 1: S2:2=1"}));
    EXPECT_EQ(barras(BPaginaAnalise::kPorMedicamento, 3),
              (Barras{"Aconitum Acon. 3/2 3: S1:1=1 S2:2=2", "Belladonna Bell. 3/1 3: S1:3=3",
                      "Conium Con. 3/1 3: S1:3=3"}));
    EXPECT_EQ(barras(BPaginaAnalise::kPorGraus, 1), (Barras{"Aconitum Acon. 3/2 3: S1:1=1 S2:2=2"}));
    EXPECT_EQ(barras(BPaginaAnalise::kPorGraus, 0), Barras{});
    EXPECT_EQ(barras(BPaginaAnalise::kPorGraus, -2), Barras{});
}

TEST_F(BGraficoAnaliseTest, FiltersChangeTheBarsAsTheyChangeTheScore) {
    // Weights 2 and 1: each symptom's part is its grade times its weight.
    BFiltroPonderado& pesos = rep.getControlador().getFiltroPonderado();
    pesos.setAtivo(true);
    pesos.setPeso(0, 2);
    EXPECT_EQ(barras(BPaginaAnalise::kPorGraus),
              (Barras{"Belladonna Bell. 6/1 6: S1:3=6", "Conium Con. 6/1 6: S1:3=6",
                      "Aconitum Acon. 4/2 4: S1:1=2 S2:2=2", "Cicuta Con. 2/1 2: S2:2=2"}));
    // A weight of 0 leaves the grade out of the score and out of the bar; counting symptoms, it stays.
    pesos.setPeso(1, 0);
    EXPECT_EQ(barras(BPaginaAnalise::kPorGraus, 3),
              (Barras{"Belladonna Bell. 6/1 6: S1:3=6", "Conium Con. 6/1 6: S1:3=6", "Aconitum Acon. 2/2 2: S1:1=2"}));
    EXPECT_EQ(barras(BPaginaAnalise::kPorNumeroSintomas, 1), (Barras{"Aconitum Acon. 2/2 2: S1:1=1 S2:2=1"}));
    pesos.setAtivo(false);
    // Both symptoms combined: only the remedy present in both.
    BFiltroCombinado& combinado = rep.getControlador().getFiltroCombinado();
    combinado.setAtivo(true);
    combinado.setMarcado(0, true);
    combinado.setMarcado(1, true);
    EXPECT_EQ(barras(BPaginaAnalise::kPorGraus), (Barras{"Aconitum Acon. 3/2 3: S1:1=1 S2:2=2"}));
}

}  // namespace
