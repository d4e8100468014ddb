// Grade files and their index.
#include <algorithm>
#include <limits>
#include <set>

#include "Verificacao.h"
#include "model/formato/ArquivoGrausEscritor.h"
#include "model/formato/ArquivoGrausLeitor.h"
#include "model/formato/IndiceGraus.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const auto lidos = idaEVolta(
        dados, tamanho, [](LeitorBinario& l) { return ArquivoGrausLeitor::ler(l); }, ArquivoGrausEscritor::escrever,
        true);
    // lidos is empty on rejection; otherwise it holds the one grade file read, which is indexed
    // once by symptom and once by remedy.
    for (const std::vector<RegistroGrau>& arquivo : lidos) {
        for (const ChaveGrau chave : {ChaveGrau::Sintoma, ChaveGrau::Medicamento}) {
            const IndiceGraus indice(arquivo, chave);
            std::set<std::int32_t> chaves;
            // chaveDe gives a record's key for the chosen side; the set keeps each distinct key
            // once, in ascending order, so rbegin is the largest.
            for (const RegistroGrau& r : arquivo) chaves.insert(IndiceGraus::chaveDe(r, chave));
            // Every record is found under its key exactly once, and in file order.
            std::size_t total = 0;
            for (const std::int32_t k : chaves) {
                const auto achados = indice.consultar(k);
                total += achados.size();
                std::vector<RegistroGrau> esperados;
                // Rescanning the whole file for each key costs keys times records, so the exact
                // in-order comparison runs only with up to 64 keys; with more, each result's key
                // is still checked.
                if (chaves.size() <= 64) {
                    for (const RegistroGrau& r : arquivo)
                        if (IndiceGraus::chaveDe(r, chave) == k) esperados.push_back(r);
                    VERIFICAR(std::equal(achados.begin(), achados.end(), esperados.begin(), esperados.end()));
                }
                for (const RegistroGrau& r : achados) VERIFICAR(IndiceGraus::chaveDe(r, chave) == k);
            }
            VERIFICAR(total == arquivo.size());
            // A key one above the largest present must find nothing; the guard keeps the +1 from
            // overflowing int32.
            if (!chaves.empty() && *chaves.rbegin() < std::numeric_limits<std::int32_t>::max())
                VERIFICAR(indice.consultar(*chaves.rbegin() + 1).empty());
        }
    }
    return 0;
}
