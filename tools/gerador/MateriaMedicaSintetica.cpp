/*
 * Builds the synthetic materia medica in memory in three steps, each with its own derived stream:
 * the remedy records (IDs, names, unique abbreviations, origins, equivalences and profiles), then
 * the relationships, then the affinities. The last two steps draw only from raizes_, the IDs of
 * the remedies that are not equivalents. gerarMedicamentos fills raizes_ and shuffles it as its
 * last step, so it must run first. That shuffled position is the popularity rank: pesosRelacao
 * weighs rank k by 1/(k+2), and the repertories receive the same order for their grades.
 */
#include "gerador/MateriaMedicaSintetica.h"

#include <algorithm>
#include <set>
#include <string>
#include <tuple>

#include "gerador/PermutacaoIndices.h"
#include "gerador/SorteioSintetico.h"
#include "gerador/TabelaPesos.h"
#include "model/Codificacao.h"

namespace {

// Section names of a remedy profile, in the order the profile page shows them.
enum Secao { kGeral, kPerfil, kRegiao, kMental, kComparacoes, kCausas, kAgg, kAmel, kNumeroSecoes };

// The first section's name is empty. The accented names are converted to Windows-1252 before they
// are stored in profile entries.
const std::vector<std::string>& nomesSecoes() {
    static const std::vector<std::string> nomes = {
        "",     "Perfil", utf8ParaCp1252("Região"), "Mental", utf8ParaCp1252("Comparações sugeridas"), "Causas",
        "Agg.", "Amel."};
    return nomes;
}

// Chance, per thousand, that a remedy's profile has each section.
constexpr std::uint32_t kChanceSecao[kNumeroSecoes] = {1000, 850, 600, 650, 500, 400, 550, 500};

// Origins 1 to 6 (mineral, plant, animal, nosode, sarcode, imponderable) by frequency.
const TabelaPesos& pesosOrigem() {
    // The weights add up to 100, so origin 2 is drawn about 40 times in 100. sortear returns an
    // index from 0 to 5, and one is added when it is stored.
    static const TabelaPesos pesos({35, 40, 12, 6, 3, 4});
    return pesos;
}

// Relationship kinds 1 to 4 (complement, follows well, inimical, antidote) by frequency.
const TabelaPesos& pesosTipoRelacao() {
    // The weights also add up to 100, so a complement is drawn 35 times in 100 and an antidote 15.
    static const TabelaPesos pesos({35, 35, 15, 15});
    return pesos;
}

// Flatter popularity than the grades': weight 1 / (rank + 2).
TabelaPesos pesosRelacao(std::size_t raizes) {
    std::vector<std::uint64_t> pesos;
    pesos.reserve(raizes);
    // Rank 0 gets 500,000,000, rank 1 gets 333,333,333 and rank 8 gets 100,000,000, so the top
    // root is five times as likely as the ninth.
    for (std::size_t k = 0; k < raizes; ++k) pesos.push_back(1'000'000'000ull / (k + 2));
    return TabelaPesos(pesos);
}

// Appends " 2", " 3"... to a name repeated because the scale asks for more remedies than names.
std::string comRepeticao(std::string nome, std::size_t repeticao) {
    // Repetition 0 keeps the name as it is; repetition 1 gives "Name 2".
    if (repeticao > 0) (nome += ' ') += std::to_string(repeticao + 1);
    return nome;
}

}  // namespace

MateriaMedicaSintetica::MateriaMedicaSintetica(const VocabularioSintetico& vocabulario, int medicamentos, int relacoes,
                                               int afinidades, GeradorAleatorio aleatorio) {
    // Each step draws from its own stream, so changing how many relationships are drawn does not
    // change the affinities.
    gerarMedicamentos(vocabulario, medicamentos, aleatorio.derivar(1));
    gerarRelacoes(vocabulario, relacoes, aleatorio.derivar(2));
    gerarAfinidades(afinidades, aleatorio.derivar(3));
}

void MateriaMedicaSintetica::gerarMedicamentos(const VocabularioSintetico& vocabulario, int quantidade,
                                               GeradorAleatorio aleatorio) {
    // A negative count gives an empty list.
    const auto n = static_cast<std::size_t>(std::max(quantidade, 0));
    auto& registros = medicamentos_.registros;
    registros.resize(n);

    // Which remedies are equivalents of a root: about 3%, at least two in any list of ten or more.
    std::vector<bool> equivalente(n, false);
    std::size_t equivalentes = 0;
    // Index 0 is never an equivalent, so any non-empty list has at least one root, which the
    // equivalence draw below needs.
    for (std::size_t i = 1; i < n; ++i)
        if (aleatorio.chance(30)) equivalente[i] = true, ++equivalentes;
    // Lists of ten or more get at least two equivalents; the loop picks from indexes 1 to n-1 and
    // ends because at least nine candidates exist.
    const std::size_t minimo = n >= 10 ? 2 : 0;
    while (equivalentes < minimo) {
        const std::size_t i = 1 + static_cast<std::size_t>(aleatorio.abaixoDe(n - 1));
        if (!equivalente[i]) equivalente[i] = true, ++equivalentes;
    }

    // IDs, names and distinct abbreviations.
    const std::size_t distintos = vocabulario.numeroMedicamentosDistintos();
    // The permutation spreads the names over the list. Once i reaches distintos the indexes wrap,
    // and i / distintos numbers the repetition: with 500 distinct names, i = 503 becomes "… 2".
    const PermutacaoIndices permutacao(distintos, aleatorio);
    std::set<std::string> abreviaturas;
    std::int32_t ultimoId = 0;
    for (std::size_t i = 0; i < n; ++i) {
        RegistroMedicamento& registro = registros[i];
        registro.id = SorteioSintetico::proximoId(ultimoId, aleatorio, 40);
        const NomesMedicamento nomes = vocabulario.medicamento(permutacao(i));
        registro.nomeLatino = comRepeticao(nomes.nomeLatino, i / distintos);
        registro.nomeIngles = comRepeticao(nomes.nomeIngles, i / distintos);
        registro.nomePortugues = comRepeticao(nomes.nomePortugues, i / distintos);
        std::string abreviatura = nomes.abreviatura;
        // A taken abbreviation loses its last character and gets a number and a period: "Ars."
        // becomes "Ars2.", then "Ars3.".
        for (int k = 2; abreviaturas.count(abreviatura) != 0; ++k)
            abreviatura = nomes.abreviatura.substr(0, nomes.abreviatura.size() - 1) + std::to_string(k) + ".";
        abreviaturas.insert(abreviatura);
        registro.abreviatura = std::move(abreviatura);
        registro.origem = static_cast<std::int32_t>(pesosOrigem().sortear(aleatorio)) + 1;
        // For one remedy in 100, a value from 1 to 255 goes into bits 8 to 15, while the drawn
        // origin stays in the low byte.
        if (aleatorio.chance(10)) registro.origem |= aleatorio.entre(1, 255) << 8;  // bytes the reader ignores
        // raizes_ is filled in list order here and gets its popularity order from the shuffle at
        // the end.
        if (!equivalente[i]) raizes_.push_back(registro.id);
    }
    medicamentos_.maiorId = ultimoId;

    for (std::size_t i = 0; i < n; ++i)
        if (equivalente[i]) registros[i].equivalencia = raizes_[aleatorio.abaixoDe(raizes_.size())];

    // Profiles: the sections in any order, now and then a section stored twice (the later text
    // counts) or one that nothing shows.
    const auto& secoes = nomesSecoes();
    for (RegistroMedicamento& registro : registros) {
        std::vector<EntradaPerfil> perfil;
        for (int secao = 0; secao < kNumeroSecoes; ++secao) {
            // The general section has a chance of 1000 per thousand and is always present; the
            // others appear by their chance.
            if (!aleatorio.chance(kChanceSecao[secao])) continue;
            std::string texto;
            switch (secao) {
                case kGeral: texto = vocabulario.perfilGeral(registro.nomeLatino, aleatorio); break;
                case kPerfil: texto = vocabulario.perfilLista(aleatorio, 3, 8); break;
                case kRegiao: texto = vocabulario.perfilRegioes(aleatorio); break;
                case kMental: texto = vocabulario.perfilMental(aleatorio); break;
                case kComparacoes: {
                    const int quantas = aleatorio.entre(2, 5);
                    for (int k = 0; k < quantas; ++k) {
                        if (k > 0) texto += ", ";
                        // Abbreviations are drawn uniformly from all remedies, so a remedy may
                        // list itself or the same name twice.
                        texto += registros[aleatorio.abaixoDe(n)].abreviatura;
                    }
                    break;
                }
                case kCausas: texto = vocabulario.perfilCausas(aleatorio); break;
                default: texto = vocabulario.perfilModalidades(aleatorio); break;
            }
            perfil.push_back({secoes[static_cast<std::size_t>(secao)], std::move(texto)});
        }
        // The shuffle comes before the extra entries, so a duplicate "Perfil" section is always
        // after the first one and its text is the one that counts.
        aleatorio.embaralhar(perfil);
        if (aleatorio.chance(20)) perfil.push_back({secoes[kPerfil], vocabulario.perfilLista(aleatorio, 2, 5)});
        if (aleatorio.chance(40)) perfil.push_back({"Fonte", vocabulario.perfilFonte(aleatorio)});
        registro.perfil = std::move(perfil);
    }

    // From here on, rank 0 is a random root and not the one with the lowest ID.
    aleatorio.embaralhar(raizes_);
}

void MateriaMedicaSintetica::gerarRelacoes(const VocabularioSintetico& vocabulario, int quantidade,
                                           GeradorAleatorio aleatorio) {
    // With fewer than two roots every draw gives a == b, so no relationship can be formed.
    if (raizes_.size() < 2) return;
    const TabelaPesos pesos = pesosRelacao(raizes_.size());
    const auto& registros = medicamentos_.registros;
    // Binary search by ID, which needs registros to be in increasing ID order.
    auto abreviatura = [&registros](std::int32_t id) -> const std::string& {
        return std::lower_bound(registros.begin(), registros.end(), id,
                                [](const RegistroMedicamento& r, std::int32_t valor) { return r.id < valor; })
            ->abreviatura;
    };
    // The key puts the lower ID first, so (a, b, kind) and (b, a, kind) count once, while the same
    // pair may appear again with another kind.
    std::set<std::tuple<std::int32_t, std::int32_t, std::int32_t>> vistas;  // (lower ID, higher ID, kind)
    const auto alvo = static_cast<std::size_t>(std::max(quantidade, 0));
    // Up to 20 tries for each wanted record: asking for 60 allows 1200 draws. With only two roots,
    // at most four distinct triples exist, so fewer records result.
    for (std::size_t tentativas = 0; relacoes_.size() < alvo && tentativas < alvo * 20; ++tentativas) {
        const std::int32_t a = raizes_[pesos.sortear(aleatorio)];
        const std::int32_t b = raizes_[pesos.sortear(aleatorio)];
        if (a == b) continue;
        const auto tipo = static_cast<std::int32_t>(pesosTipoRelacao().sortear(aleatorio)) + 1;
        if (!vistas.insert({std::min(a, b), std::max(a, b), tipo}).second) continue;
        RegistroRelacao relacao{a, b, tipo, {}};
        // About 15% of relationships get a text built from the second remedy's abbreviation.
        if (aleatorio.chance(150)) relacao.texto = vocabulario.textoRelacao(abreviatura(b), aleatorio);
        relacoes_.push_back(std::move(relacao));
    }
}

// Affinities are directed, so (a, b) and (b, a) are distinct. The source follows popularity, the
// target is uniform, and the strength runs from 1 to 10.
void MateriaMedicaSintetica::gerarAfinidades(int quantidade, GeradorAleatorio aleatorio) {
    if (raizes_.size() < 2) return;
    const TabelaPesos pesos = pesosRelacao(raizes_.size());
    std::set<std::pair<std::int32_t, std::int32_t>> vistas;
    const auto alvo = static_cast<std::size_t>(std::max(quantidade, 0));
    for (std::size_t tentativas = 0; afinidades_.size() < alvo && tentativas < alvo * 20; ++tentativas) {
        const std::int32_t origem = raizes_[pesos.sortear(aleatorio)];
        const std::int32_t destino = raizes_[aleatorio.abaixoDe(raizes_.size())];
        if (origem == destino || !vistas.insert({origem, destino}).second) continue;
        afinidades_.push_back({origem, destino, aleatorio.entre(1, 10)});
    }
}
