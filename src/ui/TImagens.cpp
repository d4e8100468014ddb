/*
 * Turns a picture index into the path of a compiled-in SVG resource and into an icon. The path is
 * a fixed prefix, the name at that index in the kind's name table, and ".svg". Each kind of
 * picture has its own name table and its own icon cache. An index outside the table gives an empty
 * path, and then a null icon without touching the cache.
 */
#include "ui/TImagens.h"

#include <array>
#include <vector>

namespace {

// File names (less "capitulo-" and ".svg") by chapter picture index.
constexpr std::array<const char*, TImagens::kImagensCapitulo> kNomesCapitulos = {
    "mente", "ilusoes", "sono", "sonhos", "vertigem", "cabeca",
    "cabeca-dor", "olhos", "visao", "ouvidos", "audicao", "nariz",
    "face", "boca", "dentes", "garganta", "pescoco", "estomago",
    "abdome", "reto", "fezes", "bexiga", "rins", "prostata",
    "uretra", "urina", "genitais-masculinos", "genitais-femininos", "laringe-traqueia", "respiracao",
    "tosse", "expectoracao", "peito", "costas", "extremidades", "extremidades-dor",
    "calafrio", "febre", "pele", "generalidades", "modalidades", "ossos",
    "lingua", "paladar", "gengivas", "circulacao", "sistema-respiratorio", "sistema-nervoso",
    "agravacao-melhora", "condicoes-horario", "coriza", "apetite", "sede", "eructacoes",
    "azia", "soluco", "nausea-vomito", "epigastrio", "hipocondrios", "abdome-interno",
    "regiao-inguinal-pubica", "flatulencia", "perineo", "genitais", "impulso-sexual", "menstruacao",
    "voz-fala", "membros-superiores", "membros-inferiores", "glandulas", "sem-nome", "tipos-febre",
    "sangue", "transpiracao", "febre-composta", "clinica", "cirurgia",
};

constexpr std::array<const char*, TImagens::kOrigens> kNomesOrigens = {"planta",   "mineral",  "animal",
                                                                  "nosodio",  "sarcodio", "imponderavel"};

constexpr std::array<const char*, TImagens::kModalidades> kNomesModalidades = {
    "horario", "agravacoes-melhoras", "clima", "desejos-aversoes", "lateralidade"};

template <std::size_t N>
QString caminho(const char* prefixo, const std::array<const char*, N>& nomes, int indice) {
    // The bounds check comes before any array access; for origins, index 6 is refused because N is
    // 6.
    if (indice < 0 || static_cast<std::size_t>(indice) >= N) return {};
    // For example, origin 2 gives ":/imagens/origem-animal.svg".
    return QStringLiteral(":/imagens/") + QLatin1String(prefixo) + QLatin1String(nomes[static_cast<std::size_t>(indice)]) +
           QStringLiteral(".svg");
}

// Icons made on first use and kept for the run.
QIcon icone(std::vector<QIcon>& cache, const QString& caminhoArquivo, int indice) {
    // An empty path means the index was out of range, so the index is only used for the cache once
    // it is known to fit.
    if (caminhoArquivo.isEmpty()) return {};
    // The cache grows just far enough to hold this index, so its length is the highest index asked
    // for plus one.
    if (cache.size() <= static_cast<std::size_t>(indice)) cache.resize(static_cast<std::size_t>(indice) + 1);
    QIcon& guardado = cache[static_cast<std::size_t>(indice)];
    // A null slot means the icon has not been built yet; later calls return the stored icon.
    if (guardado.isNull()) guardado = QIcon(caminhoArquivo);
    return guardado;
}

}  // namespace

QString TImagens::caminhoCapitulo(int indice) { return caminho("capitulo-", kNomesCapitulos, indice); }
QString TImagens::caminhoOrigem(int origem) { return caminho("origem-", kNomesOrigens, origem); }
QString TImagens::caminhoModalidade(int botao) { return caminho("modalidade-", kNomesModalidades, botao); }

QIcon TImagens::iconeCapitulo(int indice) {
    // Each icon kind keeps its own function-local cache, so the same index in different kinds
    // never shares a slot.
    static std::vector<QIcon> cache;
    return icone(cache, caminhoCapitulo(indice), indice);
}

QIcon TImagens::iconeOrigem(int origem) {
    static std::vector<QIcon> cache;
    return icone(cache, caminhoOrigem(origem), origem);
}

QIcon TImagens::iconeModalidade(int botao) {
    static std::vector<QIcon> cache;
    return icone(cache, caminhoModalidade(botao), botao);
}
