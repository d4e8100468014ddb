/*
 * Builds one synthetic repertory in memory from its TamanhoRepertorio. The constructor runs its
 * steps in a fixed order, each with its own derived stream, because later steps read what earlier
 * steps built. The steps are: chapters and rubrics; subrubric levels with a modality category for
 * each entry; symptom lines per rubric, which fill profundidade_, rubricaDoSintoma_ and temFilhos_
 * in step with sintomas_; grades over those lines and the given root remedies; and finally
 * expressions, the theme tree with its symptom links, and see-also links. In a symptom record a
 * rubric or subrubric is stored as its ID plus one, and position 0 of every level is the
 * end-of-line entry with ID 1.
 */
#include "gerador/RepertorioSintetico.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "gerador/PermutacaoIndices.h"
#include "gerador/SorteioSintetico.h"
#include "gerador/TabelaPesos.h"
#include "model/Texto.h"

namespace {

// Code value of the end-of-line subrubric (ID 1) in a symptom record.
constexpr std::int32_t kCodigoFimDeLinha = 2;
// Most lines one rubric may hold.
constexpr int kMaximoLinhasRubrica = 1500;
// Share (per thousand) of the symptoms in which one remedy may be listed at most.
constexpr std::uint64_t kLimiteSintomasMedicamentoPorMil = 450;

// Depth of a new line (1 = one subrubric below the rubric), by frequency.
constexpr std::uint64_t kPesosProfundidade[] = {450, 300, 150, 60, 30, 10, 5, 2};
// How many remedies a line attracts, by its depth (the general lines attract more).
constexpr std::uint64_t kPesoBaseProfundidade[] = {24, 12, 8, 6, 5, 4, 4, 4};

// Grades 1 to 4 by frequency.
const TabelaPesos& pesosGrau() {
    // The weights add up to 1000: grade 1 is drawn 55% of the time and grade 4 4%.
    static const TabelaPesos pesos({550, 280, 130, 40});
    return pesos;
}

// A display marker in front of some texts of a list ("&" hides 2 characters, "{" hides 3): by
// chance, and always on the list's entries 1 and 2 so that every list shows both kinds.
void marcar(ParTextos& textos, std::size_t posicao, GeradorAleatorio& aleatorio, std::uint32_t porMil) {
    // Both draws happen on every call, used or not, so each entry always takes two values from the
    // stream whatever the outcome.
    const bool sorteado = aleatorio.chance(porMil);
    const bool e = aleatorio.chance(500);
    // Entry 1 always gets "&*" and entry 2 always gets "{*}". Entry 0 is never forced. Any other
    // entry is marked with chance porMil, and then e picks its kind half the time.
    if (!sorteado && posicao != 1 && posicao != 2) return;
    const char* marcador = posicao == 1 ? "&*" : posicao == 2 ? "{*}" : e ? "&*" : "{*}";
    textos.ingles.insert(0, marcador);
    textos.portugues.insert(0, marcador);
}

// Sets at most one flag. Flags add up along a line because each new line starts as a copy of its
// parent.
void definirModalidade(RegistroSintoma& sintoma, CategoriaModalidade categoria) {
    switch (categoria) {
        case CategoriaModalidade::AgravacaoMelhora: sintoma.modalidadeAgravacaoMelhora = true; break;
        case CategoriaModalidade::Clima: sintoma.modalidadeClima = true; break;
        case CategoriaModalidade::DesejoAversao: sintoma.modalidadeDesejoAversao = true; break;
        case CategoriaModalidade::Lateralidade: sintoma.modalidadeLateralidade = true; break;
        case CategoriaModalidade::Horario: sintoma.modalidadeHorario = true; break;
        case CategoriaModalidade::Nenhuma: break;
    }
}

// Draws `quantidade` distinct positions (not yet stamped with `marca`) from `pesos`, stamping
// them; falls back to a scan when the draws keep hitting stamped positions. Positions of weight
// 0 are never taken.
template <typename Aceitar>
void sortearDistintos(const TabelaPesos& pesos, const std::vector<std::uint64_t>& pesoDe, std::size_t quantidade,
                      std::uint32_t marca, std::vector<std::uint32_t>& marcas, GeradorAleatorio& aleatorio,
                      Aceitar aceitar) {
    // quantidade * 30 + 1000 tries at most, and then a cyclic scan from a random start. The result
    // can fall short of quantidade when too few positions with weight above zero are still free.
    std::size_t obtidos = 0;
    const std::size_t limite = quantidade * 30 + 1000;
    for (std::size_t tentativas = 0; obtidos < quantidade && tentativas < limite; ++tentativas) {
        const std::size_t p = pesos.sortear(aleatorio);
        // Marks are per caller round: the same vector serves every round without being cleared,
        // and a position counts as taken only when it carries this round's mark.
        if (marcas[p] == marca) continue;
        marcas[p] = marca;
        aceitar(p);
        ++obtidos;
    }
    const std::size_t n = marcas.size();
    // With n at 0, abaixoDe gives 0 and the scan does not run.
    const std::size_t inicio = static_cast<std::size_t>(aleatorio.abaixoDe(n));
    for (std::size_t k = 0; obtidos < quantidade && k < n; ++k) {
        const std::size_t p = (inicio + k) % n;
        if (marcas[p] == marca || pesoDe[p] == 0) continue;
        marcas[p] = marca;
        aceitar(p);
        ++obtidos;
    }
}

}  // namespace

RepertorioSintetico::RepertorioSintetico(const VocabularioSintetico& vocabulario, const TamanhoRepertorio& tamanho,
                                         const std::vector<std::int32_t>& raizesPorPopularidade,
                                         GeradorAleatorio aleatorio)
    : tamanho_(tamanho) {
    // The order matters: lines need the level sizes, and grades, themes and see-also links need
    // the lines and the vectors that run in step with them.
    gerarCapitulosERubricas(vocabulario, aleatorio.derivar(1));
    gerarSubrubricas(vocabulario, aleatorio.derivar(2));
    gerarLinhas(aleatorio.derivar(3));
    gerarGraus(raizesPorPopularidade, aleatorio.derivar(4));
    gerarExpressoes(vocabulario, aleatorio.derivar(5));
    gerarTemas(vocabulario, aleatorio.derivar(6));
    gerarConsultarTambem(aleatorio.derivar(7));
}

void RepertorioSintetico::gerarCapitulosERubricas(const VocabularioSintetico& vocabulario, GeradorAleatorio aleatorio) {
    // There is always at least one chapter, even when the size asks for none.
    const auto numeroCapitulos = static_cast<std::size_t>(std::max(tamanho_.capitulos, 1));
    std::int32_t ultimoId = 0;
    std::vector<std::uint64_t> pesos;
    for (std::size_t i = 0; i < numeroCapitulos; ++i) {
        const ParTextos textos = vocabulario.capitulo(i);
        capitulos_.registros.push_back(
            {SorteioSintetico::proximoId(ultimoId, aleatorio, 50), textos.ingles, textos.portugues});
        pesos.push_back(vocabulario.pesoCapitulo(i));
    }
    capitulos_.maiorId = ultimoId;

    // Every chapter has a rubric; the rest go to chapters by their size.
    const auto numeroRubricas = static_cast<std::size_t>(std::max<int>(tamanho_.rubricas, numeroCapitulos));
    std::vector<std::size_t> porCapitulo(numeroCapitulos, 1);
    const TabelaPesos tabela(pesos);
    // Rubrics are written chapter by chapter, so the rubric list stays grouped in chapter order.
    for (std::size_t k = numeroCapitulos; k < numeroRubricas; ++k) ++porCapitulo[tabela.sortear(aleatorio)];

    const PermutacaoIndices textos(vocabulario.numeroRubricasDistintas(), aleatorio);
    ultimoId = 0;
    std::size_t indice = 0;
    for (std::size_t c = 0; c < numeroCapitulos; ++c) {
        for (std::size_t k = 0; k < porCapitulo[c]; ++k) {
            ParTextos texto = vocabulario.rubrica(textos(indice));
            // indice runs over the whole rubric list, so only the list's entries 1 and 2 are
            // forced to carry markers, not the first entries of each chapter.
            marcar(texto, indice++, aleatorio, 20);
            rubricas_.registros.push_back({SorteioSintetico::proximoId(ultimoId, aleatorio, 30),
                                           std::move(texto.ingles), std::move(texto.portugues),
                                           capitulos_.registros[c].id});
        }
    }
    rubricas_.maiorId = ultimoId;
}

void RepertorioSintetico::gerarSubrubricas(const VocabularioSintetico& vocabulario, GeradorAleatorio aleatorio) {
    for (int entradas : tamanho_.subrubricasPorNivel) {
        TabelaComId<RegistroSubrubrica> nivel;
        std::vector<CategoriaModalidade> categorias;
        // Each level's count includes this entry, so a level of 40 has 39 entries with text.
        nivel.registros.push_back({1, {}, {}});  // the end-of-line entry
        categorias.push_back(CategoriaModalidade::Nenhuma);
        const PermutacaoIndices textos(vocabulario.numeroSubrubricasDistintas(), aleatorio);
        // ultimoId starts at the end-of-line entry's reserved ID 1.
        std::int32_t ultimoId = 1;
        for (int k = 1; k < entradas; ++k) {
            TextoSubrubrica texto = vocabulario.subrubrica(textos(static_cast<std::size_t>(k)));
            marcar(texto.textos, static_cast<std::size_t>(k), aleatorio, 30);
            nivel.registros.push_back({SorteioSintetico::proximoId(ultimoId, aleatorio, 20),
                                       std::move(texto.textos.ingles), std::move(texto.textos.portugues)});
            // categorias_ runs in step with the level's records, index for index, the end-of-line
            // entry included.
            categorias.push_back(texto.categoria);
        }
        nivel.maiorId = ultimoId;
        subrubricas_.push_back(std::move(nivel));
        categorias_.push_back(std::move(categorias));
    }
}

void RepertorioSintetico::gerarLinhas(GeradorAleatorio aleatorio) {
    const std::size_t niveis = subrubricas_.size();
    const std::size_t numeroRubricas = rubricas_.registros.size();
    // The rubric counts as a level of its own.
    sintomas_.niveis = static_cast<std::int32_t>(niveis) + 1;

    // Lines per rubric: one rubric-only line each, the rest by a heavy-tailed rubric size, within
    // what the first subrubric level can tell apart.
    int maximo = 1;
    // With one level a rubric holds its rubric-only line plus one line per entry with text: 15
    // entries allow 15 lines.
    if (niveis == 1) maximo = static_cast<int>(subrubricas_[0].registros.size());
    // With more levels the limit is twice the first level's entries with text, up to 1500: 40
    // entries give 78. With no levels, maximo stays 1 and each rubric has only its rubric line.
    if (niveis > 1) maximo = std::min(kMaximoLinhasRubrica, 2 * static_cast<int>(subrubricas_[0].registros.size() - 1));
    std::vector<int> linhas(numeroRubricas, 1);
    {
        std::vector<std::uint64_t> pesos(numeroRubricas);
        // Weights from 2^0 to 2^8, so one rubric can be up to 256 times as likely as another.
        for (auto& peso : pesos) peso = 1ull << aleatorio.abaixoDe(9);
        const TabelaPesos tabela(pesos);
        const auto total = static_cast<std::size_t>(std::max(tamanho_.sintomas, 0));
        std::size_t atribuidas = numeroRubricas;
        // Each rubric already has one line. When every rubric is full the loop stops early, so
        // there can be fewer symptoms than asked. A total below the rubric count still leaves one
        // line per rubric.
        for (; atribuidas < total; ++atribuidas) {
            std::size_t r = tabela.sortear(aleatorio);
            std::size_t passos = 0;
            while (linhas[r] >= maximo && passos++ < numeroRubricas) r = (r + 1) % numeroRubricas;
            if (linhas[r] >= maximo) break;  // every rubric is full
            ++linhas[r];
        }
    }

    // Per level: drawing table of its entries (a few are common, like "night"), the end-of-line
    // entry excluded.
    std::vector<TabelaPesos> pesosNivel;
    for (const auto& nivel : subrubricas_) {
        std::vector<std::uint64_t> pesos(nivel.registros.size(), 0);
        // The end-of-line entry keeps weight 0 and is never drawn. Entry k weighs 1e9/(k+4): entry
        // 1 weighs 200,000,000 and entry 6 weighs 100,000,000.
        for (std::size_t k = 1; k < pesos.size(); ++k) pesos[k] = 1'000'000'000ull / (k + 4);
        pesosNivel.emplace_back(pesos);
    }
    // Cut to the number of levels, up to 8, so a drawn depth never exceeds the deepest level.
    std::vector<std::uint64_t> pesosProfundidade(kPesosProfundidade,
                                                 kPesosProfundidade + std::min<std::size_t>(niveis, 8));
    const TabelaPesos tabelaProfundidade(pesosProfundidade);

    std::int32_t ultimoId = 0;
    // Both tables use line indexes local to the current rubric: porProfundidade[d] lists the lines
    // of depth d.
    std::vector<std::vector<std::uint32_t>> porProfundidade(niveis + 1);
    std::vector<std::vector<std::int32_t>> filhos;  // per line of the rubric: subrubric positions used below it
    for (std::size_t r = 0; r < numeroRubricas; ++r) {
        for (auto& lista : porProfundidade) lista.clear();
        filhos.clear();
        // primeiro + local index gives the line's position in sintomas_.
        const std::size_t primeiro = sintomas_.registros.size();

        RegistroSintoma raiz;
        raiz.id = SorteioSintetico::proximoId(ultimoId, aleatorio, 20);
        // Every level starts with the end-of-line code until a line below sets one.
        raiz.rubrica.valor = rubricas_.registros[r].id + 1;
        raiz.subrubricas.assign(niveis, CodigoNo{kCodigoFimDeLinha, 0});
        sintomas_.registros.push_back(std::move(raiz));
        profundidade_.push_back(0);
        rubricaDoSintoma_.push_back(static_cast<std::uint32_t>(r));
        porProfundidade[0].push_back(0);
        filhos.emplace_back();

        for (int k = 1; k < linhas[r]; ++k) {
            for (int tentativa = 0; tentativa < 20; ++tentativa) {
                // When no line at depth d-1 exists to extend, the new line goes shallower. A
                // rubric's second line always becomes depth 1.
                std::size_t d = tabelaProfundidade.sortear(aleatorio) + 1;
                while (d > 1 && porProfundidade[d - 1].empty()) --d;
                const auto& candidatos = porProfundidade[d - 1];
                // The parent is chosen uniformly among the lines of depth d-1, and the new line
                // sets level d-1 of the parent's record.
                const std::uint32_t pai = candidatos[aleatorio.abaixoDe(candidatos.size())];
                const auto& nivel = subrubricas_[d - 1].registros;
                auto& usados = filhos[pai];
                // A parent can take one child per entry with text. After 20 failed tries the line
                // is dropped, so a rubric may end up with fewer lines than linhas[r].
                if (usados.size() + 1 >= nivel.size()) continue;  // every entry is used below this line
                auto livre = [&usados](std::int32_t p) {
                    return std::find(usados.begin(), usados.end(), p) == usados.end();
                };
                std::int32_t escolhida = 0;
                // Up to 8 draws, half from the weighted table and half uniform over entries 1 to
                // size-1. The scan that follows always finds a free entry, because the size check
                // above leaves at least one.
                for (int t = 0; t < 8 && escolhida == 0; ++t) {
                    const auto p =
                        static_cast<std::int32_t>(aleatorio.chance(500) ? pesosNivel[d - 1].sortear(aleatorio)
                                                                        : 1 + aleatorio.abaixoDe(nivel.size() - 1));
                    if (livre(p)) escolhida = p;
                }
                if (escolhida == 0) {
                    const auto inicio = static_cast<std::int32_t>(aleatorio.abaixoDe(nivel.size() - 1));
                    for (std::size_t t = 0; t + 1 < nivel.size() && escolhida == 0; ++t) {
                        const auto p = 1 + static_cast<std::int32_t>((inicio + t) % (nivel.size() - 1));
                        if (livre(p)) escolhida = p;
                    }
                }
                usados.push_back(escolhida);

                // The copy keeps the parent's codes and flags. Its deeper levels still hold the
                // end-of-line code, since the parent has depth d-1.
                RegistroSintoma linha = sintomas_.registros[primeiro + pai];
                linha.id = SorteioSintetico::proximoId(ultimoId, aleatorio, 20);
                linha.subrubricas[d - 1].valor = nivel[static_cast<std::size_t>(escolhida)].id + 1;
                definirModalidade(linha, categorias_[d - 1][static_cast<std::size_t>(escolhida)]);
                sintomas_.registros.push_back(std::move(linha));
                profundidade_.push_back(static_cast<std::uint8_t>(d));
                rubricaDoSintoma_.push_back(static_cast<std::uint32_t>(r));
                // The new line's local index is filhos.size() before the push below.
                porProfundidade[d].push_back(static_cast<std::uint32_t>(filhos.size()));
                filhos.emplace_back();
                break;
            }
        }
        // Appended in the order this rubric's lines were added, which keeps temFilhos_ in step
        // with sintomas_.
        for (std::size_t i = 0; i < filhos.size(); ++i) temFilhos_.push_back(!filhos[i].empty());
    }
    sintomas_.maiorId = ultimoId;
}

void RepertorioSintetico::gerarGraus(const std::vector<std::int32_t>& raizes, GeradorAleatorio aleatorio) {
    const std::size_t n = sintomas_.registros.size();
    const auto alvo = static_cast<std::size_t>(std::max(tamanho_.graus, 0));
    // When any input is empty, graus_ stays empty.
    if (n == 0 || raizes.empty() || alvo == 0) return;

    // Weight of each symptom: general lines attract more remedies, a few big rubrics list hundreds
    // (factor 2^0 .. 2^8 by the multiplier's draw); a quarter of the lines that have children are
    // headings without remedies of their own.
    std::vector<std::uint64_t> pesoSintoma(n);
    std::size_t elegiveis = 0;
    // The drawn index is a shift. Shifts 0 and 1 are drawn 30% of the time each, 5 and 7 never,
    // and 8 0.2%. A rubric-only line drawing 8 weighs 24 << 8 = 6144.
    const TabelaPesos multiplicador({300, 300, 200, 120, 70, 0, 8, 0, 2});
    for (std::size_t s = 0; s < n; ++s) {
        // The heading chance is drawn only for lines with children, and a heading skips the
        // multiplier draw.
        const bool titulo = temFilhos_[s] && aleatorio.chance(250);
        pesoSintoma[s] = titulo ? 0
                                : kPesoBaseProfundidade[std::min<std::size_t>(profundidade_[s], 7)]
                                      << multiplicador.sortear(aleatorio);
        if (pesoSintoma[s] != 0) ++elegiveis;
    }
    const TabelaPesos tabelaSintomas(pesoSintoma);

    std::vector<std::uint64_t> pesoRemedio(raizes.size());
    // Weights follow the popularity rank of raizes, rank 0 first.
    for (std::size_t k = 0; k < raizes.size(); ++k) pesoRemedio[k] = SorteioSintetico::pesoZipf(k);
    const TabelaPesos tabelaRemedios(pesoRemedio);

    graus_.reserve(alvo);
    auto adicionar = [this, &aleatorio, &raizes](std::size_t sintoma, std::size_t remedio) {
        graus_.push_back({sintomas_.registros[sintoma].id, raizes[remedio],
                          static_cast<std::int32_t>(pesosGrau().sortear(aleatorio)) + 1});
    };

    // First every line without children gets one remedy, so no leaf is empty.
    std::vector<std::vector<std::uint32_t>> primeiros(raizes.size());
    // Each leaf gets one remedy before anything else, unless alvo runs out first. primeiros keeps
    // those symptoms so the later round does not give the same remedy to them twice.
    for (std::size_t s = 0; s < n && graus_.size() < alvo; ++s) {
        if (temFilhos_[s]) continue;
        const std::size_t remedio = tabelaRemedios.sortear(aleatorio);
        primeiros[remedio].push_back(static_cast<std::uint32_t>(s));
        adicionar(s, remedio);
    }

    // The rest in proportion to popularity, each remedy in at most a fixed share of the symptoms:
    // what a capped remedy cannot take is shared among the others in the same proportion.
    std::uint64_t restante = alvo - graus_.size();
    // The cap is counted in eligible symptoms and is at least 1; teto subtracts the leaf grades a
    // remedy already has.
    const std::uint64_t limite = std::max<std::uint64_t>(1, elegiveis * kLimiteSintomasMedicamentoPorMil / 1000);
    std::vector<std::uint64_t> quota(raizes.size(), 0), teto(raizes.size());
    for (std::size_t k = 0; k < raizes.size(); ++k)
        teto[k] = limite > primeiros[k].size() ? limite - primeiros[k].size() : 0;
    // Each round splits what is left among the uncapped remedies by weight, each limited by its
    // room. Example: 10 left, weights 3 and 1, rooms 5 and 100: the first takes min(5, 7) = 5 and
    // the second 2. That leaves 3, and the next round gives all 3 to the second.
    while (restante > 0) {
        std::uint64_t pesoLivre = 0;
        for (std::size_t k = 0; k < raizes.size(); ++k)
            if (quota[k] < teto[k]) pesoLivre += pesoRemedio[k];
        // When this happens, fewer grades than asked are written.
        if (pesoLivre == 0) break;  // every remedy is at its cap
        std::uint64_t dado = 0;
        for (std::size_t k = 0; k < raizes.size(); ++k) {
            if (quota[k] >= teto[k]) continue;
            const std::uint64_t parte = std::min(teto[k] - quota[k], restante * pesoRemedio[k] / pesoLivre);
            quota[k] += parte;
            dado += parte;
        }
        // This happens when every share rounds down to 0.
        if (dado == 0) {  // only rounding is left: one more each, most popular first
            for (std::size_t k = 0; k < raizes.size() && dado < restante; ++k)
                if (quota[k] < teto[k]) ++quota[k], ++dado;
        }
        restante -= dado;
    }

    std::vector<std::uint32_t> marcas(n, 0);
    for (std::size_t k = 0; k < raizes.size(); ++k) {
        // A mark is never 0, so the zero initial marks mean free. Stamping the leaf symptoms first
        // keeps each (symptom, remedy) pair unique.
        const auto marca = static_cast<std::uint32_t>(k + 1);
        for (std::uint32_t s : primeiros[k]) marcas[s] = marca;
        // A quota may go unmet when too few eligible symptoms remain; headings have weight 0 and
        // are never taken.
        sortearDistintos(tabelaSintomas, pesoSintoma, quota[k], marca, marcas, aleatorio,
                         [&](std::size_t s) { adicionar(s, k); });
    }

    // Sorts by symptom and then by remedy, the order graus1.db is written in.
    std::sort(graus_.begin(), graus_.end(), [](const RegistroGrau& a, const RegistroGrau& b) {
        return a.idSintoma != b.idSintoma ? a.idSintoma < b.idSintoma : a.idMedicamento < b.idMedicamento;
    });
}

void RepertorioSintetico::gerarExpressoes(const VocabularioSintetico& vocabulario, GeradorAleatorio aleatorio) {
    const std::size_t n = sintomas_.registros.size();
    const auto quantidade = static_cast<std::size_t>(std::max(tamanho_.expressoes, 0));
    // Without symptoms there is nothing to refer to, so no expressions are made even when some are
    // asked for.
    if (n == 0) return;
    const PermutacaoIndices sinonimos(vocabulario.numeroSinonimosDistintos(), aleatorio);
    std::size_t entidades = 0, outros = 0;
    std::int32_t ultimoId = 0;
    std::vector<std::int32_t> escolhidos;
    for (std::size_t i = 0; i < quantidade; ++i) {
        RegistroExpressao expressao;
        expressao.id = SorteioSintetico::proximoId(ultimoId, aleatorio, 30);
        // The first is a clinical entity and the second a synonym, then by chance.
        const bool entidade = i == 0 || (i > 1 && aleatorio.chance(200));
        const ParTextos textos =
            entidade ? vocabulario.entidadeClinica(entidades++) : vocabulario.sinonimo(sinonimos(outros++));
        expressao.textoIngles = textos.ingles;
        expressao.textoPortugues = textos.portugues;
        expressao.tipo = entidade ? 3 : 1;
        expressoes_.registros.push_back(std::move(expressao));

        // The symptoms it leads to: usually one or two, more for a clinical entity.
        const int alvos = entidade ? aleatorio.entre(2, 12) : (aleatorio.chance(400) ? aleatorio.entre(2, 6) : 1);
        escolhidos.clear();
        for (int k = 0; k < alvos; ++k) {
            const std::int32_t id = sintomas_.registros[aleatorio.abaixoDe(n)].id;
            if (std::find(escolhidos.begin(), escolhidos.end(), id) != escolhidos.end()) continue;
            escolhidos.push_back(id);
            // ultimoId here is the ID of the expression just added.
            referencias_.push_back({ultimoId, id});
        }
    }
    expressoes_.maiorId = ultimoId;
}

void RepertorioSintetico::gerarTemas(const VocabularioSintetico& vocabulario, GeradorAleatorio aleatorio) {
    const auto total = static_cast<std::size_t>(std::max(tamanho_.temas, 0));
    if (total == 0) return;

    // The tree in creation order: the root, the categories, then themes below earlier themes (at
    // most four levels below the root).
    struct No {
        RegistroTema tema;
        std::size_t pai;
        int profundidade;
        std::vector<std::size_t> filhos;
    };
    std::vector<No> nos;
    std::set<std::pair<std::size_t, std::string>> chaves;  // (parent, text without accents or case)
    std::int32_t ultimoId = 0;
    auto inserir = [&](ParTextos textos, std::size_t pai) {
        // Siblings are told apart by their Portuguese text, ignoring accents and case.
        std::string chave = textos.portugues;
        removerAcentos(chave);
        paraMinusculas(chave);
        // A repeated sibling gets " 2", " 3"… on both texts until its key is new: a second "Medo"
        // under the same parent becomes "Medo 2".
        for (int k = 2; !chaves.insert({pai, chave}).second; ++k) {
            const std::string sufixo = std::string(" ").append(std::to_string(k));
            textos.ingles += sufixo;
            textos.portugues += sufixo;
            chave += sufixo;
        }
        // The root has depth 0 and is its own parent index. It is not added as its own child,
        // because that happens only once the tree holds more than one node.
        const int profundidade = nos.empty() ? 0 : nos[pai].profundidade + 1;
        nos.push_back({{SorteioSintetico::proximoId(ultimoId, aleatorio, 50), std::move(textos.ingles),
                        std::move(textos.portugues), -1},
                       pai,
                       profundidade,
                       {}});
        if (nos.size() > 1) nos[pai].filhos.push_back(nos.size() - 1);
    };
    inserir({"themes", "temas"}, 0);
    // The number of categories is (total-1)/3, limited by the vocabulary, at least 1 and never
    // more than total-1. With 20 themes there are 6 categories; with 1 theme there are none and
    // the tree is only the root.
    const std::size_t categorias =
        std::min(total - 1,
                 std::max<std::size_t>(std::min<std::size_t>(vocabulario.numeroCategoriasTema(), (total - 1) / 3), 1));
    for (std::size_t c = 0; c < categorias; ++c) inserir(vocabulario.categoriaTema(c), 0);
    const PermutacaoIndices textos(vocabulario.numeroTemasDistintos(), aleatorio);
    // Parents are drawn from index 1 up, so themes never hang directly on the root. A parent at
    // depth 4 is replaced by its ancestors, which keeps depth at 4 or less.
    for (std::size_t i = 0; nos.size() < total; ++i) {
        std::size_t pai = 1 + static_cast<std::size_t>(aleatorio.abaixoDe(nos.size() - 1));
        while (nos[pai].profundidade >= 4) pai = nos[pai].pai;
        inserir(vocabulario.tema(textos(i)), pai);
    }

    // Pre-order, children in creation order; pai becomes the parent's position in that order.
    std::vector<std::size_t> posicao(nos.size());
    // Children are pushed in reverse so they come off the stack in creation order.
    std::vector<std::size_t> pilha{0};
    while (!pilha.empty()) {
        const std::size_t i = pilha.back();
        pilha.pop_back();
        posicao[i] = temas_.size();
        RegistroTema tema = nos[i].tema;
        // Pre-order places a parent before its children, so its position is already known.
        tema.pai = i == 0 ? -1 : static_cast<std::int32_t>(posicao[nos[i].pai]);
        temas_.push_back(std::move(tema));
        for (auto f = nos[i].filhos.rbegin(); f != nos[i].filhos.rend(); ++f) pilha.push_back(*f);
    }

    // Symptoms of the themes (the root keeps none unless it is alone).
    const std::size_t n = sintomas_.registros.size();
    const auto registros = static_cast<std::size_t>(std::max(tamanho_.sintomasTemas, 0));
    if (n == 0 || registros == 0) return;
    std::vector<std::uint64_t> pesos(temas_.size());
    for (std::size_t t = 0; t < pesos.size(); ++t)
        pesos[t] = (t == 0 && pesos.size() > 1) ? 0 : 1 + aleatorio.abaixoDe(8);
    const TabelaPesos tabelaTemas(pesos);
    std::vector<std::size_t> quantos(temas_.size(), 0);
    // A theme takes at most half the symptoms, and at least 1. A full theme passes its draw to the
    // next, and the loop stops when every theme is full.
    const std::size_t limite = std::max<std::size_t>(1, n / 2);
    for (std::size_t k = 0; k < registros; ++k) {
        std::size_t t = tabelaTemas.sortear(aleatorio);
        for (std::size_t passos = 0; quantos[t] >= limite && passos < quantos.size(); ++passos)
            t = (t + 1) % quantos.size();
        if (quantos[t] >= limite) break;  // every theme is full
        ++quantos[t];
    }
    const std::vector<std::uint64_t> pesoUniforme(n, 1);
    const TabelaPesos tabelaSintomas(pesoUniforme);
    // One marks vector serves all themes with mark t+1, so a symptom can belong to several themes
    // but appears only once per theme.
    std::vector<std::uint32_t> marcas(n, 0);
    for (std::size_t t = 0; t < temas_.size(); ++t) {
        sortearDistintos(tabelaSintomas, pesoUniforme, quantos[t], static_cast<std::uint32_t>(t + 1), marcas, aleatorio,
                         [&](std::size_t s) {
                             sintomasTemas_.push_back({temas_[t].id, sintomas_.registros[s].id});
                         });
    }
}

void RepertorioSintetico::gerarConsultarTambem(GeradorAleatorio aleatorio) {
    const std::size_t n = sintomas_.registros.size();
    const auto quantidade = static_cast<std::size_t>(std::max(tamanho_.consultarTambem, 0));
    // A link needs two distinct symptoms. Every rubric has a depth-0 line, so linhasRubrica is
    // never empty here.
    if (n < 2) return;
    std::vector<std::uint32_t> linhasRubrica;  // rubric-only lines, the usual side of a see-also link
    for (std::size_t s = 0; s < n; ++s)
        if (profundidade_[s] == 0) linhasRubrica.push_back(static_cast<std::uint32_t>(s));
    while (consultarTambem_.size() < quantidade) {
        // 70% of the time the first side is a rubric-only line.
        const std::size_t a = aleatorio.chance(700) ? linhasRubrica[aleatorio.abaixoDe(linhasRubrica.size())]
                                                    : static_cast<std::size_t>(aleatorio.abaixoDe(n));
        std::size_t b = static_cast<std::size_t>(aleatorio.abaixoDe(n));
        // Up to 10 redraws to take the second side from another rubric; after that, both sides may
        // share a rubric.
        for (int t = 0; t < 10 && rubricaDoSintoma_[b] == rubricaDoSintoma_[a]; ++t)
            b = static_cast<std::size_t>(aleatorio.abaixoDe(n));
        if (a == b) continue;
        const std::int32_t idA = sintomas_.registros[a].id, idB = sintomas_.registros[b].id;
        // Repeated pairs are not filtered, so the same link can be stored twice.
        consultarTambem_.push_back({idA, idB});
        // Now and then the same link is stored in both directions.
        if (consultarTambem_.size() < quantidade && aleatorio.chance(50)) consultarTambem_.push_back({idB, idA});
    }
}
