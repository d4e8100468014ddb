// The grade index against plain scans of the grade file.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "model/formato/IndiceGraus.h"

namespace {

// What a query does on a file sorted by key: scan from the start, stop at the first record past the key.
std::vector<RegistroGrau> varrerComParada(const std::vector<RegistroGrau>& arquivo, ChaveGrau chave, std::int32_t valor) {
    std::vector<RegistroGrau> saida;
    for (const RegistroGrau& r : arquivo) {
        const std::int32_t k = IndiceGraus::chaveDe(r, chave);
        if (k == valor)
            saida.push_back(r);
        else if (k > valor)
            break;
    }
    return saida;
}

// Every record of the key, in file order.
std::vector<RegistroGrau> filtrar(const std::vector<RegistroGrau>& arquivo, ChaveGrau chave, std::int32_t valor) {
    std::vector<RegistroGrau> saida;
    for (const RegistroGrau& r : arquivo)
        if (IndiceGraus::chaveDe(r, chave) == valor) saida.push_back(r);
    return saida;
}

std::vector<RegistroGrau> consultar(const IndiceGraus& indice, std::int32_t valor) {
    const auto v = indice.consultar(valor);
    return {v.begin(), v.end()};
}

}  // namespace

TEST(IndiceGrausTest, ArquivoOrdenadoDaOMesmoQueAVarreduraComParada) {
    // graus1.db sorted by symptom; graus2.db (same records) sorted by remedy. Values tell records apart.
    const std::vector<RegistroGrau> graus1 = {{1, 30, 1}, {1, 10, 2}, {3, 10, 3}, {3, 20, 4}, {3, 10, 5}, {8, 5, 6}};
    const std::vector<RegistroGrau> graus2 = {{8, 5, 6}, {1, 10, 2}, {3, 10, 3}, {3, 10, 5}, {3, 20, 4}, {1, 30, 1}};
    const IndiceGraus porSintoma(graus1, ChaveGrau::Sintoma);
    const IndiceGraus porMedicamento(graus2, ChaveGrau::Medicamento);
    EXPECT_TRUE(porSintoma.ordenadoNoArquivo());
    EXPECT_TRUE(porMedicamento.ordenadoNoArquivo());
    for (std::int32_t k = -1; k <= 35; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(consultar(porSintoma, k), varrerComParada(graus1, ChaveGrau::Sintoma, k));
        EXPECT_EQ(consultar(porMedicamento, k), varrerComParada(graus2, ChaveGrau::Medicamento, k));
    }
    EXPECT_EQ(consultar(porSintoma, 3), (std::vector<RegistroGrau>{{3, 10, 3}, {3, 20, 4}, {3, 10, 5}}));
    EXPECT_TRUE(consultar(porSintoma, 9).empty());  // beyond the last record
}

// Where the file is not sorted, the index returns every record of the key in file order, which a
// scan that stops at the first greater key does not.
TEST(IndiceGrausTest, ArquivoForaDeOrdemAgrupaTodosOsRegistrosDaChave) {
    const std::vector<RegistroGrau> arquivo = {{7, 1, 1}, {9, 1, 2}, {7, 2, 3}, {5, 3, 4}, {7, 4, 5}};
    const IndiceGraus indice(arquivo, ChaveGrau::Sintoma);
    EXPECT_FALSE(indice.ordenadoNoArquivo());
    EXPECT_EQ(varrerComParada(arquivo, ChaveGrau::Sintoma, 7), (std::vector<RegistroGrau>{{7, 1, 1}}));
    EXPECT_EQ(consultar(indice, 7), (std::vector<RegistroGrau>{{7, 1, 1}, {7, 2, 3}, {7, 4, 5}}));
    EXPECT_EQ(consultar(indice, 5), (std::vector<RegistroGrau>{{5, 3, 4}}));
    EXPECT_EQ(consultar(indice, 9), (std::vector<RegistroGrau>{{9, 1, 2}}));
}

TEST(IndiceGrausTest, ArquivosAleatoriosConferemComOFiltroCompleto) {
    std::mt19937 aleatorio(20240611);
    for (int rodada = 0; rodada < 50; ++rodada) {
        std::uniform_int_distribution<std::int32_t> chaves(-3, 12), tamanho(0, 60);
        std::vector<RegistroGrau> arquivo(static_cast<std::size_t>(tamanho(aleatorio)));
        std::int32_t valor = 0;
        for (RegistroGrau& r : arquivo) r = {chaves(aleatorio), chaves(aleatorio), valor++};
        for (const ChaveGrau chave : {ChaveGrau::Sintoma, ChaveGrau::Medicamento}) {
            const IndiceGraus indice(arquivo, chave);
            EXPECT_EQ(indice.numeroRegistros(), arquivo.size());
            for (std::int32_t k = -4; k <= 13; ++k) EXPECT_EQ(consultar(indice, k), filtrar(arquivo, chave, k));
        }
    }
}

TEST(IndiceGrausTest, IndiceVazioEChavesExtremas) {
    const IndiceGraus vazio;
    EXPECT_TRUE(vazio.consultar(1).empty());
    const std::int32_t minimo = std::numeric_limits<std::int32_t>::min(), maximo = std::numeric_limits<std::int32_t>::max();
    const IndiceGraus indice({{minimo, 1, 1}, {0, 1, 2}, {maximo, 1, 3}}, ChaveGrau::Sintoma);
    EXPECT_EQ(consultar(indice, minimo), (std::vector<RegistroGrau>{{minimo, 1, 1}}));
    EXPECT_EQ(consultar(indice, maximo), (std::vector<RegistroGrau>{{maximo, 1, 3}}));
}
