// Writes the seed corpora of the fuzz targets: one small valid file per reader, through the writers,
// and for fuzz_programa a few byte strings from which it builds different program folders.
// Usage: calvindo_fuzz_sementes <folder>   (creates <folder>/<target>/<file>)

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/BExcecao.h"
#include "model/formato/ArquivoEstruturaEscritor.h"
#include "model/formato/ArquivoExpressoesEscritor.h"
#include "model/formato/ArquivoGrausEscritor.h"
#include "model/formato/ArquivoMedicamentosEscritor.h"
#include "model/formato/ArquivoRelacoesEscritor.h"
#include "model/formato/ArquivoTemasEscritor.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    // Exit codes are 2 for a wrong argument count, 1 when a writer throws BExcecao, and 0
    // otherwise.
    if (argc != 2) {
        std::fprintf(stderr, "uso: %s <pasta>\n", argv[0]);
        return 2;
    }
    const fs::path raiz = argv[1];
    // Creates the target's folder, with any missing parents, before returning its path, so each
    // writer below gets an existing directory.
    const auto pasta = [&raiz](const char* alvo) {
        fs::create_directories(raiz / alvo);
        return raiz / alvo;
    };
    try {
        const fs::path estrutura = pasta("fuzz_estrutura");
        // In each table the leading number equals the highest ID among its records, here 4 with
        // records 1 and 4.
        ArquivoEstruturaEscritor::gravarTiposSintomas(estrutura / "tipossintomas.db",
                                                      {4, {{1, "Mind", "Mente"}, {4, "&yEyes", "&oOlhos"}}});
        ArquivoEstruturaEscritor::gravarRubricas(estrutura / "rubricas.db",
                                                 {3, {{1, "Anger", "Raiva", 1}, {3, "Pain", "Dor", 4}}});
        // IDs 0 to 2 with the first two texts empty, so empty strings appear in the seed.
        ArquivoEstruturaEscritor::gravarSubrubricas(estrutura / "subrubricas0.db",
                                                    {2, {{0, "", ""}, {1, "", ""}, {2, "night", "noite"}}});
        TabelaSintomas sintomas;
        sintomas.niveis = 3;
        sintomas.maiorId = 6;
        // Two records, IDs 5 and 6, with maiorId set to the higher of them and different flag
        // patterns.
        sintomas.registros = {{5, {2, 0}, {{3, 0}, {2, 0}}, true, false, false, true, false},
                              {6, {4, 1}, {{1, 0}, {1, 0}}, false, false, true, false, true}};
        ArquivoEstruturaEscritor::gravarSintomas(estrutura / "sintomas.db", sintomas);
        // A second table leaves niveis at its default and gives its one record an empty third
        // member, a second shape for the same reader.
        TabelaSintomas umNivel;
        umNivel.maiorId = 2;
        umNivel.registros = {{2, {2, 0}, {}, false, true, false, false, false}};
        ArquivoEstruturaEscritor::gravarSintomas(estrutura / "sintomas_nivel1.db", umNivel);

        ArquivoMedicamentosEscritor::gravar(
            pasta("fuzz_medicamentos") / "medicamentos.db",
            {7,
             {{3, "Aconitum napellus", "Acon.", "Monkshood", "Ac\xF4nito", {{"", "geral"}, {"Mental", "medo"}}, 1, 0},
              {7, "Aconitum ferox", "Acon-f.", "", "", {}, 259, 3}}});

        const fs::path graus = pasta("fuzz_graus");
        // graus1 and graus2 hold the same three triples in different orders; fora_de_ordem has
        // first members 9, 7, 9, 7, which are not ascending.
        ArquivoGrausEscritor::gravar(graus / "graus1.db", {{5, 3, 2}, {5, 7, 1}, {6, 3, 3}});
        ArquivoGrausEscritor::gravar(graus / "graus2.db", {{5, 3, 2}, {6, 3, 3}, {5, 7, 1}});
        ArquivoGrausEscritor::gravar(graus / "fora_de_ordem.db", {{9, 3, 1}, {7, 3, 2}, {9, 7, 3}, {7, 7, 1}});

        const fs::path expressoes = pasta("fuzz_expressoes");
        ArquivoExpressoesEscritor::gravarExpressoes(expressoes / "expressoes.db",
                                                    {8, {{2, "Fear", "Medo", 1}, {8, "Flu", "Gripe", 3}}});
        // One call writes both user files: records 100 and 101, and the references linking 100 to
        // 5 and 101 to 6. Record 101 has an empty first text and a negative last field.
        ArquivoExpressoesEscritor::gravarArquivosUsuario(expressoes / "expressoes_usuario.db",
                                                         expressoes / "refExpressoes_usuario.db",
                                                         {{100, "anguish", "ang\xFAstia", 1}, {101, "", "x", -56}},
                                                         {{100, 5}, {101, 6}});
        ArquivoExpressoesEscritor::gravarReferencias(expressoes / "refExpressoes.db", {{2, 5}, {8, 6}, {2, 6}});

        const fs::path temas = pasta("fuzz_temas");
        // Node 0 is the root with parent -1, and each other parent is an earlier index (0, 1, 0),
        // the rule fuzz_temas checks on every tree it reads.
        ArquivoTemasEscritor::gravarArvore(temas / "temas.db", {{1, "themes", "temas", -1},
                                                                {2, "bee", "abelha", 0},
                                                                {3, "fear", "medo", 1},
                                                                {4, "zinc", "zinco", 0}});
        ArquivoTemasEscritor::gravarSintomasTemas(temas / "sintomasTemas.db", {{2, 5}, {3, 6}, {3, 5}});
        ArquivoTemasEscritor::gravarConsultarTambem(temas / "consultarTambem.db", {{5, 9}, {9, 5}, {9, 7}});

        const fs::path relacoes = pasta("fuzz_relacoes");
        // The literal is split after \xED because a hex escape takes every following hex digit and
        // d is one; the first record has an empty text.
        ArquivoRelacoesEscritor::gravarRelacoes(relacoes / "relationship.db",
                                                {{3, 7, 1, ""}, {3, 9, 260, "Acon. (ant\xED" "doto)"}});
        ArquivoRelacoesEscritor::gravarAfinidades(relacoes / "drugAffinities.db", {{3, 7, 5}, {7, 3, 2}});

        // fuzz_programa reads its input as a stream of choices: any bytes make a folder.
        const fs::path programa = pasta("fuzz_programa");
        for (int semente = 0; semente < 3; ++semente) {
            // Binary mode writes the bytes unchanged.
            std::ofstream arquivo(programa / ("semente" + std::to_string(semente)), std::ios::binary);
            // Each file starts from a different state and is 512 times semente+1 bytes long (512,
            // 1024, 1536). Every step applies the three shift-xor updates and writes the low byte
            // of the state.
            std::uint32_t estado = 2463534242u + static_cast<std::uint32_t>(semente);
            for (int i = 0; i < 512 * (semente + 1); ++i) {
                estado ^= estado << 13;
                estado ^= estado >> 17;
                estado ^= estado << 5;
                arquivo.put(static_cast<char>(estado & 0xFF));
            }
        }
    } catch (const BExcecao& e) {
        std::fprintf(stderr, "%s\n", e.getMensagem().c_str());
        return 1;
    }
    return 0;
}
