#include "analysis/BBuscaSintomas.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "analysis/BIndiceBusca.h"
#include "model/BExcecao.h"
#include "model/BRepertorio.h"
#include "model/Mensagens.h"
#include "model/Texto.h"

// How the search stays fast on a large repertory. The search works on the repertory's index
// (BIndiceBusca): every rubric and subrubric text already normalised in one buffer per list, and
// every line as positions of its nodes. Each word of the query is looked for in a list's buffer at
// once; a node holding it then has its own text checked. The nodes whose text holds some word of
// the query are marked, each with the query words that the display form of its text holds; the
// lines listed with a marked node are the candidates. A candidate is then decided from the words
// its nodes hold, without composing its full text: the words of a line's full text are those of
// its texts, for every word without blanks or tabs (such a word can neither run across the blank
// between two texts nor touch the blanks trimmed from a text) and, for whole words, not empty. Any
// other word that is not found within one text sends the candidate to the full-text test, with
// the full text composed from the normalised texts of the index.

namespace {

// Where palavra (not empty) first occurs in texto at or after inicio, or npos.
std::size_t encontrar(std::string_view texto, std::string_view palavra, std::size_t inicio) {
    if (inicio > texto.size()) return std::string_view::npos;
#if defined(__GLIBC__)
    const void* achado = ::memmem(texto.data() + inicio, texto.size() - inicio, palavra.data(), palavra.size());
    return achado ? static_cast<std::size_t>(static_cast<const char*>(achado) - texto.data()) : std::string_view::npos;
#else
    const auto fim = texto.end();
    const auto achado = std::search(texto.begin() + static_cast<std::ptrdiff_t>(inicio), fim,
                                    std::boyer_moore_horspool_searcher(palavra.begin(), palavra.end()));
    return achado == fim ? std::string_view::npos : static_cast<std::size_t>(achado - texto.begin());
#endif
}

// The text without blanks and tabs at either end (aparar).
std::string_view aparado(std::string_view texto) {
    std::size_t inicio = 0;
    std::size_t fim = texto.size();
    while (fim > 0 && (texto[fim - 1] == ' ' || texto[fim - 1] == '\t')) --fim;
    while (inicio < fim && (texto[inicio] == ' ' || texto[inicio] == '\t')) ++inicio;
    return texto.substr(inicio, fim - inicio);
}

void recusarSeLongo(std::size_t tamanho, std::string_view tipo, int id) {
    if (tamanho > BBuscaSintomas::kTamanhoMaximo)
        throw BExcecaoValorInvalido(
            mensagem(msg::kTextoLongoDemaisPesquisa, tipo, id, static_cast<int>(BBuscaSintomas::kTamanhoMaximo)));
}

// The words of a query that todasPalavras (todas) or the algumaPalavra forms test, in order:
// blanks cut words; a double quote opens a phrase that runs to the next one or to the end and
// drops what stood right before it; a blank after a closing quote is skipped. The last word (or
// a phrase left open) is tested by the "all" forms only when it is not empty; a phrase closed at
// the very end is always tested. The "all" forms pass when every word passes, the "some" forms
// when one does.
std::vector<std::string> palavrasTestadas(std::string_view consulta, bool todas) {
    std::vector<std::string> palavras;
    const std::size_t n = consulta.size();
    std::size_t i = 0;
    while (true) {
        std::string palavra;
        bool frase = false;
        while (i < n && consulta[i] != ' ') {
            if (consulta[i] == '"') {
                palavra.clear();
                frase = true;
                ++i;
                while (i < n && consulta[i] != '"') palavra += consulta[i++];
                break;
            }
            palavra += consulta[i++];
        }
        if (i >= n) {  // the last word, or a phrase left open
            if (!(todas && palavra.empty())) palavras.push_back(std::move(palavra));
            return palavras;
        }
        palavras.push_back(std::move(palavra));
        ++i;  // the blank, or the closing quote
        if (frase && i < n && consulta[i] == ' ') ++i;
        if (frase && i >= n) return palavras;  // a phrase closed at the very end
    }
}

// A word of a query read with the operators: its text, and whether it is a prefix ("nause*": a
// word of the text begins with "nause") or an exclusion ("-dor": the text must not hold "dor").
struct Item {
    std::string texto;
    bool prefixo = false;
    bool exclusao = false;
};

// The words of a query read with the operators, cut as palavrasTestadas cuts them, empty words
// left out. A word outside quotes that begins with "-" and goes on is an exclusion of the rest; a
// word (or that rest) that ends in "*" and is longer is a prefix; "-" right before a phrase in
// double quotes excludes the phrase. Inside quotes "*" and "-" are text; "-" or "*" alone and a
// hyphen inside a word ("pos-parto") too. True when some word is a prefix or an exclusion.
bool itensComOperadores(std::string_view consulta, std::vector<Item>& itens) {
    const std::size_t n = consulta.size();
    std::size_t i = 0;
    bool operadores = false;
    while (i < n) {
        std::string palavra;
        std::string antes;  // what stood right before an opening quote
        bool frase = false;
        while (i < n && consulta[i] != ' ') {
            if (consulta[i] == '"') {
                antes = std::move(palavra);
                palavra.clear();
                frase = true;
                ++i;
                while (i < n && consulta[i] != '"') palavra += consulta[i++];
                if (i < n) ++i;  // the closing quote
                break;
            }
            palavra += consulta[i++];
        }
        if (i < n && consulta[i] == ' ') ++i;
        Item item;
        if (frase) {
            item.exclusao = antes == "-";
            item.texto = std::move(palavra);
        } else {
            std::string_view resto = palavra;
            if (resto.size() > 1 && resto.front() == '-') {
                item.exclusao = true;
                resto.remove_prefix(1);
            }
            if (resto.size() > 1 && resto.back() == '*') {
                item.prefixo = true;
                resto.remove_suffix(1);
            }
            item.texto = std::string(resto);
        }
        if (item.texto.empty()) continue;
        operadores |= item.prefixo || item.exclusao;
        itens.push_back(std::move(item));
    }
    return operadores;
}

// Bit i of a mask of at most 64 items.
std::uint64_t bit(std::size_t i) { return std::uint64_t{1} << i; }
std::uint64_t mascara(std::size_t n) { return n >= 64 ? ~std::uint64_t{0} : bit(n) - 1; }

// The query as the search uses it.
struct Consulta {
    std::string texto;                  // trimmed, without accents, lower case
    std::vector<std::string> algumas;   // the words algumaPalavra tests (the pre-selection)
    std::vector<std::string> testadas;  // the words of the candidate test (at most 64 are used)
    bool exatas = false;                // the candidate test takes whole words
    bool emBits = false;                // at most 64 tested words: the texts' words are kept as bits
    std::uint64_t todas = 0;            // one bit per tested word
    bool palavrasDecidem = false;       // the words found in the texts decide a candidate alone

    // With operators in the query (and asked for): the tested words are its positive words, some
    // of them prefixes; the excluded ones are apart. The pre-selection looks for the positive words
    // (a prefix without its "*"); with none, every line is a candidate.
    bool operadores = false;
    bool todasPalavras = false;
    std::vector<bool> prefixos;         // per tested word: a prefix
    std::vector<std::string> excluidas;
    std::vector<bool> prefixosExcluidos;

    Consulta(std::string_view consulta, bool todasPalavras, bool palavrasExatas, bool lerOperadores)
        : exatas(palavrasExatas), todasPalavras(todasPalavras) {
        BIndiceBusca::anexarNormalizado(texto, aparado(consulta));
        std::vector<Item> itens;
        operadores = lerOperadores && itensComOperadores(texto, itens);
        if (!operadores) {
            algumas = palavrasTestadas(texto, false);
            testadas = palavrasTestadas(texto, todasPalavras);
            emBits = testadas.size() <= 64;
            todas = mascara(testadas.size());
            palavrasDecidem = emBits &&
                              std::all_of(testadas.begin(), testadas.end(), [palavrasExatas](const std::string& p) {
                                  return p.find_first_of(" \t") == std::string::npos && !(palavrasExatas && p.empty());
                              });
            return;
        }
        for (Item& item : itens) {
            if (!item.exclusao) algumas.push_back(item.texto);
            (item.exclusao ? prefixosExcluidos : prefixos).push_back(item.prefixo);
            (item.exclusao ? excluidas : testadas).push_back(std::move(item.texto));
        }
        emBits = testadas.size() <= 64 && excluidas.size() <= 64;
        todas = mascara(testadas.size());
        auto semBrancos = [](const std::string& p) { return p.find_first_of(" \t") == std::string::npos; };
        palavrasDecidem = emBits && std::all_of(testadas.begin(), testadas.end(), semBrancos) &&
                          std::all_of(excluidas.begin(), excluidas.end(), semBrancos);
    }

    bool prefixoTestada(std::size_t i) const { return operadores && prefixos[i]; }

    // Whether a text holds a word of the query: a prefix at the start of a word, else the word
    // (whole in the exact forms).
    bool tem(std::string_view texto, const std::string& palavra, bool prefixo) const {
        if (prefixo) return contemInicioPalavra(texto, palavra);
        return exatas ? contemPalavra(texto, palavra) : texto.find(palavra) != std::string_view::npos;
    }

    // Bit i set when the text holds tested word i.
    std::uint64_t palavrasEm(std::string_view texto) const {
        std::uint64_t bits = 0;
        for (std::size_t i = 0; emBits && i < testadas.size(); ++i)
            if (tem(texto, testadas[i], prefixoTestada(i))) bits |= bit(i);
        return bits;
    }
    // Bit i set when the text holds excluded word i.
    std::uint64_t excluidasEm(std::string_view texto) const {
        std::uint64_t bits = 0;
        for (std::size_t i = 0; emBits && i < excluidas.size(); ++i)
            if (tem(texto, excluidas[i], prefixosExcluidos[i])) bits |= bit(i);
        return bits;
    }

    // Whether the tested words found (as bits) are enough: all of them, or one, or (with
    // operators) any when the query has only exclusions.
    bool bastam(std::uint64_t palavras) const {
        if (operadores && testadas.empty()) return true;
        return todasPalavras ? palavras == todas : palavras != 0;
    }

    // The test of a full text with operators: the positive words as the mode asks, and none of
    // the excluded ones.
    bool passaComOperadores(std::string_view completo) const {
        for (std::size_t i = 0; i < excluidas.size(); ++i)
            if (tem(completo, excluidas[i], prefixosExcluidos[i])) return false;
        if (testadas.empty()) return true;
        for (std::size_t i = 0; i < testadas.size(); ++i) {
            const bool achou = tem(completo, testadas[i], prefixoTestada(i));
            if (achou && !todasPalavras) return true;
            if (!achou && todasPalavras) return false;
        }
        return todasPalavras;
    }
};

// The nodes of a list whose trimmed text holds some of the words, ascending.
std::vector<std::uint32_t> nosComAlgumaPalavra(const BIndiceBusca::Lista& lista, const std::vector<std::string>& palavras) {
    std::vector<std::uint32_t> marcados;
    const std::size_t nos = lista.numeroNos();
    const std::string_view textos = lista.textos();
    for (const std::string& palavra : palavras) {
        if (palavra.empty()) {  // every text holds it
            marcados.resize(nos);
            for (std::size_t j = 0; j < nos; ++j) marcados[j] = static_cast<std::uint32_t>(j);
            return marcados;
        }
        std::size_t j = 0;  // no place before node j is left to look at
        for (std::size_t pos = encontrar(textos, palavra, 0); pos != std::string_view::npos && j < nos;
             pos = encontrar(textos, palavra, lista.inicio(j))) {
            // The node where it was found: the last one starting at or before pos, looked for
            // from node j in growing steps, then by halves.
            std::size_t abaixo = j;
            std::size_t acima = j + 1;
            for (std::size_t passo = 1; acima < nos && lista.inicio(acima) <= pos; passo *= 2) {
                abaixo = acima;
                acima = std::min(nos, acima + passo);
            }
            while (acima - abaixo > 1) {
                const std::size_t meio = abaixo + (acima - abaixo) / 2;
                (lista.inicio(meio) <= pos ? abaixo : acima) = meio;
            }
            if (lista.aparado(abaixo).find(palavra) != std::string_view::npos)
                marcados.push_back(static_cast<std::uint32_t>(abaixo));
            j = abaixo + 1;
        }
    }
    if (palavras.size() > 1) {
        std::sort(marcados.begin(), marcados.end());
        marcados.erase(std::unique(marcados.begin(), marcados.end()), marcados.end());
    }
    return marcados;
}

}  // namespace

void BBuscaSintomas::textoCompletoNormalizado(const BSintoma& sintoma, std::string& saida) {
    saida.clear();
    if (const BRubrica* rubrica = sintoma.getRubrica()) BIndiceBusca::anexarNormalizado(saida, nomeExibicao(rubrica->getTexto()));
    const int niveis = sintoma.numeroNiveis();
    for (int i = 0; i < niveis; ++i) {
        saida += ' ';
        BIndiceBusca::anexarNormalizado(saida, nomeExibicao(sintoma.subrubrica(i)->getTexto()));
    }
}

void BBuscaSintomas::buscar(std::list<const BSintoma*>& resultado, std::string_view texto, bool todasPalavras,
                            bool palavrasExatas) const {
    if (repertorio_ == nullptr) return;
    std::vector<const BSintoma*> achados;
    buscar(achados, texto, todasPalavras, palavrasExatas);
    resultado.assign(achados.begin(), achados.end());  // reuses the list's own entries
}

void BBuscaSintomas::buscar(std::vector<const BSintoma*>& achados, std::string_view texto, bool todasPalavras,
                            bool palavrasExatas) const {
    if (repertorio_ == nullptr) return;
    achados.clear();
    if (texto.size() > kTamanhoMaximo)
        throw BExcecaoValorInvalido(mensagem(msg::kConsultaLongaDemais, static_cast<int>(kTamanhoMaximo)));
    const Consulta consulta(texto, todasPalavras, palavrasExatas, operadores_);

    const std::shared_ptr<const BIndiceBusca> indice = BIndiceBusca::de(*repertorio_);
    int idLongo = 0;
    bool rubricaLonga = false;
    if (indice->textoLongo(kTamanhoMaximo, idLongo, rubricaLonga))
        recusarSeLongo(kTamanhoMaximo + 1, rubricaLonga ? msg::kRubrica : msg::kSubrubrica, idLongo);

    // The test of a candidate's full text.
    bool (*teste)(std::string_view, std::string_view) = nullptr;
    if (todasPalavras) teste = palavrasExatas ? todasPalavrasExatas : ::todasPalavras;
    else if (palavrasExatas) teste = algumaPalavraExata;
    const bool testar = teste != nullptr || consulta.operadores;
    auto passaTexto = [&](std::string_view completo) {
        return consulta.operadores ? consulta.passaComOperadores(completo) : teste(completo, consulta.texto);
    };
    auto bastam = [&](std::uint64_t palavras) { return consulta.bastam(palavras); };

    // Pre-selection: the rubrics, and the subrubrics of each level, holding some word of the
    // query; their lines are the candidates (one bit per line, in ID order). With a test, each
    // marked node keeps the tested words its display form holds.
    std::vector<std::string> algumas = consulta.algumas;
    std::sort(algumas.begin(), algumas.end());
    algumas.erase(std::unique(algumas.begin(), algumas.end()), algumas.end());
    const std::size_t niveis = indice->niveis();
    std::vector<std::uint64_t> candidatos((indice->numeroLinhas() + 63) / 64, 0);
    std::vector<std::vector<std::uint64_t>> palavrasNos(niveis + 1);  // the rubrics, then each level
    const bool todasCandidatas = consulta.operadores && consulta.testadas.empty();  // only exclusions
    for (std::size_t k = 0; k <= niveis && !todasCandidatas; ++k) {
        const BIndiceBusca::Lista& lista = k == 0 ? indice->rubricas() : indice->nivel(k - 1);
        const std::vector<std::uint32_t> marcados = nosComAlgumaPalavra(lista, algumas);
        if (testar && !marcados.empty()) palavrasNos[k].assign(lista.numeroNos(), 0);
        for (const std::uint32_t j : marcados) {
            for (const std::uint32_t* p = lista.linhasInicio(j); p != lista.linhasFim(j); ++p)
                candidatos[*p >> 6] |= std::uint64_t{1} << (*p & 63);
            if (testar) palavrasNos[k][j] = consulta.palavrasEm(lista.exibicao(j));
        }
    }
    if (todasCandidatas) {
        std::fill(candidatos.begin(), candidatos.end(), ~std::uint64_t{0});
        if (const std::size_t resto = indice->numeroLinhas() % 64; resto != 0) candidatos.back() = mascara(resto);
    }
    // The excluded words each node's display form holds, for the nodes holding some of them.
    std::vector<std::vector<std::uint64_t>> excluidasNos(niveis + 1);
    if (!consulta.excluidas.empty()) {
        std::vector<std::string> excluidas = consulta.excluidas;
        std::sort(excluidas.begin(), excluidas.end());
        excluidas.erase(std::unique(excluidas.begin(), excluidas.end()), excluidas.end());
        for (std::size_t k = 0; k <= niveis; ++k) {
            const BIndiceBusca::Lista& lista = k == 0 ? indice->rubricas() : indice->nivel(k - 1);
            const std::vector<std::uint32_t> marcados = nosComAlgumaPalavra(lista, excluidas);
            if (!marcados.empty()) excluidasNos[k].assign(lista.numeroNos(), 0);
            for (const std::uint32_t j : marcados) excluidasNos[k][j] = consulta.excluidasEm(lista.exibicao(j));
        }
    }
    auto bitsNo = [](const std::vector<std::vector<std::uint64_t>>& nos, std::size_t k, std::int32_t j) {
        const std::vector<std::uint64_t>& lista = nos[k];
        return j >= 0 && !lista.empty() ? lista[static_cast<std::size_t>(j)] : std::uint64_t{0};
    };
    auto palavrasNo = [&](std::size_t k, std::int32_t j) { return bitsNo(palavrasNos, k, j); };

    // No full text can be longer than the longest texts of every level together; only when that
    // is over the limit must each candidate's full text be measured.
    std::size_t maiorLinha = indice->rubricas().maiorTexto();
    for (std::size_t k = 0; k < niveis; ++k) maiorLinha += 1 + indice->nivel(k).maiorTexto();
    const bool medirLinhas = maiorLinha > kTamanhoMaximo;

    int idAchado = 0;
    std::string completo;
    // The first line in list order whose full text is too long (its position and ID).
    std::uint32_t posicaoLonga = 0;
    int idLinhaLonga = -1;
    bool linhaLonga = false;
    auto compor = [&](std::size_t p) {
        if (indice->composicao(p) == BIndiceBusca::Composicao::Nos) indice->textoCompleto(p, completo);
        else textoCompletoNormalizado(*indice->sintoma(p), completo);
    };
    for (std::size_t w = 0; w < candidatos.size(); ++w) {
        for (std::uint64_t bits = candidatos[w]; bits != 0; bits &= bits - 1) {
            const std::size_t p = w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
            if (testar) {
                bool passa = false;
                const BIndiceBusca::Composicao composicao = indice->composicao(p);
                if (composicao == BIndiceBusca::Composicao::Irregular || medirLinhas || !consulta.emBits ||
                    (consulta.operadores && (!consulta.palavrasDecidem || composicao != BIndiceBusca::Composicao::Nos))) {
                    // Lines that loading never makes, repertories with very long texts, huge queries,
                    // operators on phrases.
                    compor(p);
                    if (completo.size() > kTamanhoMaximo) {
                        if (!linhaLonga || indice->posicaoLista(p) < posicaoLonga) {
                            linhaLonga = true;
                            posicaoLonga = indice->posicaoLista(p);
                            idLinhaLonga = indice->idLinha(p);
                        }
                        continue;
                    }
                    passa = passaTexto(completo);
                } else {
                    std::uint64_t palavras = palavrasNo(0, indice->rubrica(p));
                    const std::size_t niveisLinha = indice->niveisLinha(p);
                    for (std::size_t k = 0; k < niveisLinha && !bastam(palavras); ++k)
                        palavras |= palavrasNo(k + 1, indice->entrada(p, k));
                    passa = bastam(palavras);
                    if (passa && !consulta.excluidas.empty()) {
                        std::uint64_t excluidas = bitsNo(excluidasNos, 0, indice->rubrica(p));
                        for (std::size_t k = 0; k < niveisLinha && excluidas == 0; ++k)
                            excluidas |= bitsNo(excluidasNos, k + 1, indice->entrada(p, k));
                        passa = excluidas == 0;
                    }
                    if (!passa && !consulta.palavrasDecidem) {
                        compor(p);
                        passa = passaTexto(completo);
                    }
                }
                if (!passa) continue;
            }
            if (!achados.empty() && idAchado == indice->idLinha(p)) continue;  // one line per ID
            idAchado = indice->idLinha(p);
            achados.push_back(indice->sintoma(p));
        }
    }
    if (linhaLonga) {
        achados.clear();
        recusarSeLongo(kTamanhoMaximo + 1, msg::kSintoma, idLinhaLonga);
    }
}
