#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "analysis/BBuscaSintomas.h"
#include "model/BExcecao.h"
#include "model/BRepertorio.h"
#include "model/Codificacao.h"
#include "model/Texto.h"
#include "support/RepertorioExemplo.h"

namespace {

std::string cp(const char* utf8) { return utf8ParaCp1252(utf8); }

// A repertory of Portuguese texts for the word search (English texts differ, to show which
// language is searched). Full texts as the search sees them (no accents, lower case):
//   90  dor nas costas               (last in list order)
//   100 dor de cabeca                101 dor de cabeca a noite
//   110 dores                        120 condor
//   130 cabeca, sensacoes            131 cabeca, sensacoes dor, ao tossir
//   140 "  sono "                    141 "  sono  cabeca quente" ("{*}" marker hidden)
//   160 dor de cabeca a tarde        (the phrase "dor de cabeca" runs from rubric into subrubric)
void montarRepertorioBusca(BRepertorio& rep) {
    rep.setIdiomaPortugues(true);
    RepertorioExemplo r(rep);
    BTipoSintoma* cabeca = r.capitulo(1, "Head", cp("Cabeça"));
    BTipoSintoma* geral = r.capitulo(2, "General", "Geral");
    BRubrica* dorDeCabeca = r.rubrica(10, cabeca, "Headache", cp("Dor de Cabeça"));
    BRubrica* dores = r.rubrica(11, geral, "Pains", "DORES");
    BRubrica* condor = r.rubrica(12, geral, "Condor", "Condor");
    BRubrica* sensacoes = r.rubrica(13, cabeca, "HEAD, sensations", cp("CABEÇA, sensações"));
    BRubrica* sono = r.rubrica(14, geral, "Sleep", "  Sono ");
    BRubrica* dor = r.rubrica(16, geral, "Pain", "Dor");
    BRubrica* costas = r.rubrica(17, geral, "Back pain", "Dor nas costas");
    r.fimDeLinha(0);
    const BSubrubrica* noite = r.subrubrica(0, 2, "at night", cp("à noite"));
    const BSubrubrica* tossir = r.subrubrica(0, 3, "pain, on coughing", "dor, ao tossir");
    const BSubrubrica* quente = r.subrubrica(0, 4, "{*}hot head", cp("{*}cabeça quente"));
    const BSubrubrica* tarde = r.subrubrica(0, 5, "headache in the afternoon", cp("de cabeça à tarde"));
    r.sintoma(100, dorDeCabeca);
    r.sintoma(101, dorDeCabeca, {noite});
    r.sintoma(110, dores);
    r.sintoma(120, condor);
    r.sintoma(130, sensacoes);
    r.sintoma(131, sensacoes, {tossir});
    r.sintoma(140, sono);
    r.sintoma(141, sono, {quente});
    r.sintoma(160, dor, {tarde});
    r.sintoma(90, costas);
}

std::vector<int> idsBuscados(BRepertorio& rep, const std::string& consulta, bool todas, bool exatas) {
    std::list<const BSintoma*> resultado;
    BBuscaSintomas(&rep).buscar(resultado, consulta, todas, exatas);
    std::vector<int> ids;
    for (const BSintoma* s : resultado) ids.push_back(s->getId());
    return ids;
}

class BBuscaSintomasTest : public ::testing::Test {
protected:
    void SetUp() override {
        idiomaAntes_ = BNoSintoma::idiomaPortugues();
        montarRepertorioBusca(rep);
    }
    void TearDown() override { BNoSintoma::definirIdiomaPortugues(idiomaAntes_); }

    std::vector<int> buscar(const std::string& consulta, bool todas, bool exatas) {
        BBuscaSintomas busca;
        busca.setRepertorio(&rep);
        std::list<const BSintoma*> resultado;
        busca.buscar(resultado, consulta, todas, exatas);
        std::vector<int> ids;
        for (const BSintoma* s : resultado) ids.push_back(s->getId());
        return ids;
    }

    std::string erroDe(const std::function<void()>& f) {
        try {
            f();
        } catch (const BExcecaoValorInvalido& e) {
            return e.getMensagem();
        }
        return "(nada lançado)";
    }

    BRepertorio rep;
    bool idiomaAntes_ = false;
};

const std::vector<int> kTodos = {90, 100, 101, 110, 120, 130, 131, 140, 141, 160};

TEST_F(BBuscaSintomasTest, QueriesInEveryMode) {
    struct Caso {
        const char* consulta;  // UTF-8
        bool todas;
        bool exatas;
        std::vector<int> ids;
    };
    const Caso casos[] = {
        // Accents and case are ignored on both sides.
        {"Cabeça", false, false, {100, 101, 130, 131, 141, 160}},
        {"cabeca", false, false, {100, 101, 130, 131, 141, 160}},
        {"CABEÇA", true, false, {100, 101, 130, 131, 141, 160}},
        // Substrings, or whole words only.
        {"dor", false, false, {90, 100, 101, 110, 120, 131, 160}},
        {"dor", false, true, {90, 100, 101, 131, 160}},
        {"dor", true, true, {90, 100, 101, 131, 160}},
        // Two words: any of them in the rubric or a subrubric, or both in the full text.
        {"dor cabeca", false, false, {90, 100, 101, 110, 120, 130, 131, 141, 160}},
        {"dor cabeca", true, false, {100, 101, 131, 160}},
        {"dores tossir", true, false, {}},
        // A phrase counts only where it stands in one rubric or subrubric text.
        {"\"dor de cabeca\"", true, false, {100, 101}},
        {"\"dor de cabeca\"", false, false, {100, 101}},
        {"\"dor de cabeca\"", false, true, {100, 101}},
        {"\"sensacoes dor\"", false, false, {}},
        {"\"cabeca a\"", true, true, {160}},  // 101 holds it only across rubric and subrubric
        // Blanks around the query do not count; a rubric's own blanks neither.
        {"  sono\t", true, true, {140, 141}},
        // A blank query matches everything, except with exact words alone: then only texts with
        // a place where an empty word stands between two separators (", ", or the blanks that
        // the untrimmed rubric "  Sono " brings into the full text).
        {"   ", false, false, kTodos},
        {"   ", true, false, kTodos},
        {"   ", true, true, kTodos},
        {"   ", false, true, {130, 131, 140, 141}},
        {"", false, false, kTodos},
    };
    // The vector form finds the same, in storage that it reuses.
    std::vector<const BSintoma*> vetor{rep.sintomaPorId(90)};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.consulta) + (c.todas ? " todas" : "") + (c.exatas ? " exatas" : ""));
        EXPECT_EQ(buscar(cp(c.consulta), c.todas, c.exatas), c.ids);
        BBuscaSintomas(&rep).buscar(vetor, cp(c.consulta), c.todas, c.exatas);
        std::vector<int> ids;
        for (const BSintoma* s : vetor) ids.push_back(s->getId());
        EXPECT_EQ(ids, c.ids);
    }
}

TEST_F(BBuscaSintomasTest, EveryWordOfALongQueryCounts) {
    std::string muitas;
    for (int i = 0; i < 70; ++i) muitas += "dor ";
    EXPECT_EQ(buscar(muitas + "cabeca", true, false), (std::vector<int>{100, 101, 131, 160}));
    EXPECT_EQ(buscar(muitas + "zzz", true, false), (std::vector<int>{}));
    EXPECT_EQ(buscar(muitas + "condor", false, true), (std::vector<int>{90, 100, 101, 120, 131, 160}));
}

TEST_F(BBuscaSintomasTest, SearchesTheTextsOfTheCurrentLanguage) {
    EXPECT_TRUE(buscar("sleep", false, false).empty());
    BNoSintoma::definirIdiomaPortugues(false);
    EXPECT_EQ(buscar("SLEEP", false, false), (std::vector<int>{140, 141}));
    EXPECT_EQ(buscar("head", true, true), (std::vector<int>{130, 131, 141}));
}

TEST_F(BBuscaSintomasTest, WithoutARepertoryTheResultIsLeftAlone) {
    BBuscaSintomas busca;
    std::list<const BSintoma*> resultado{rep.sintomaPorId(100)};
    busca.buscar(resultado, "dor", false, false);
    EXPECT_EQ(resultado.size(), 1u);
    busca.setRepertorio(&rep);
    busca.buscar(resultado, "zzz", false, false);
    EXPECT_TRUE(resultado.empty());
}

TEST_F(BBuscaSintomasTest, TheFullTextTestedIsTheComposedTextNormalised) {
    for (bool portugues : {false, true}) {
        BNoSintoma::definirIdiomaPortugues(portugues);
        std::string texto;
        for (const auto& s : rep.getSintomas()) {
            std::string esperado = s->textoCompleto(" ");
            removerAcentos(esperado);
            paraMinusculas(esperado);
            BBuscaSintomas::textoCompletoNormalizado(*s, texto);
            EXPECT_EQ(texto, esperado) << s->getId();
        }
    }
}

TEST_F(BBuscaSintomasTest, TextsLongerThanTheSearchSupportsAreRefused) {
    const std::string limite(BBuscaSintomas::kTamanhoMaximo, 'a');
    EXPECT_NO_THROW(buscar(limite, true, false));
    EXPECT_EQ(erroDe([&] { buscar(limite + "a", true, false); }),
              cp("Texto de pesquisa muito longo: a pesquisa aceita até 999 caracteres."));

    BBuscaSintomas busca(&rep);
    std::list<const BSintoma*> resultado{rep.sintomaPorId(100)};
    // A rubric and a subrubric of 600 bytes each: each fits, their full text does not.
    rep.rubricaPorId(16)->setTextoPortugues("Dor " + std::string(596, 'x'));
    rep.subrubricas(0).itemPorId(5)->setTextoPortugues("tarde " + std::string(594, 'y'));
    EXPECT_EQ(buscar("dor", false, false), (std::vector<int>{90, 100, 101, 110, 120, 131, 160}));
    EXPECT_EQ(erroDe([&] { busca.buscar(resultado, "dor", true, false); }),
              cp("Texto muito longo para a pesquisa (sintoma 160): a pesquisa aceita até 999 caracteres."));
    EXPECT_EQ(resultado.size(), 1u);  // left as it was
    std::vector<const BSintoma*> vetor{rep.sintomaPorId(100)};
    EXPECT_THROW(busca.buscar(vetor, "dor", true, false), BExcecaoValorInvalido);
    EXPECT_TRUE(vetor.empty());
    rep.subrubricas(0).itemPorId(5)->setTextoPortugues(std::string(1000, 'y'));
    EXPECT_EQ(erroDe([&] { busca.buscar(resultado, "sono", false, false); }),
              cp("Texto muito longo para a pesquisa (subrubrica 5): a pesquisa aceita até 999 caracteres."));
    rep.rubricaPorId(12)->setTextoPortugues(std::string(1000, 'c'));
    EXPECT_EQ(erroDe([&] { busca.buscar(resultado, "sono", false, false); }),
              cp("Texto muito longo para a pesquisa (rubrica 12): a pesquisa aceita até 999 caracteres."));
    EXPECT_EQ(resultado.size(), 1u);
}

// The search keeps what it read of a repertory between searches: the next search after any kind
// of change finds what the changed repertory holds.
TEST_F(BBuscaSintomasTest, TheNextSearchSeesEveryChangeToTheRepertory) {
    struct Caso {
        const char* mudanca;
        std::function<void(BRepertorio&)> mudar;
        const char* consulta;
        bool todas;
        bool exatas;
        std::vector<int> antes;
        std::vector<int> depois;
    };
    const Caso casos[] = {
        {"rubric text set in place", [](BRepertorio& r) { r.rubricaPorId(12)->setTextoPortugues("Gaivota"); },
         "condor", true, false, {120}, {}},
        {"subrubric text set in place",
         [](BRepertorio& r) { r.subrubricas(0).itemPorId(2)->setTextoPortugues("de madrugada"); }, "madrugada", true,
         true, {}, {101}},
        {"subrubric of a line set in place",
         [](BRepertorio& r) { r.sintomaPorId(110)->setSubrubrica(r.subrubricas(0).itemPorId(3), 0); }, "tossir", true,
         true, {131}, {110, 131}},
        {"ID of a line set in place", [](BRepertorio& r) { r.sintomaPorId(90)->setId(170); }, "dor", false, false,
         {90, 100, 101, 110, 120, 131, 160}, {100, 101, 110, 120, 131, 160, 170}},
        {"line added", [](BRepertorio& r) { RepertorioExemplo(r).sintoma(170, r.rubricaPorId(12)); }, "condor", false,
         false, {120}, {120, 170}},
        {"language of the repertory", [](BRepertorio& r) { r.setIdiomaPortugues(false); }, "sleep", false, false, {},
         {140, 141}},
        {"lists emptied", [](BRepertorio& r) { r.esvaziarEstrutura(); }, "dor", false, true, {90, 100, 101, 131, 160},
         {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mudanca);
        BRepertorio r;
        montarRepertorioBusca(r);
        EXPECT_EQ(idsBuscados(r, c.consulta, c.todas, c.exatas), c.antes);
        c.mudar(r);
        EXPECT_EQ(idsBuscados(r, c.consulta, c.todas, c.exatas), c.depois);
    }
}

TEST_F(BBuscaSintomasTest, ALineMadeBeforeASearchAndAddedAfterIsFound) {
    auto linha = std::make_unique<BSintoma>();
    linha->setId(170);
    linha->setRubrica(rep.rubricaPorId(12));
    linha->setSubrubrica(rep.subrubricas(0).itemPorId(1), 0);
    EXPECT_EQ(buscar("condor", true, true), (std::vector<int>{120}));
    rep.getSintomas().adicionar(std::move(linha));
    EXPECT_EQ(buscar("condor", true, true), (std::vector<int>{120, 170}));
}

// Searches that take turns between repertories, and repertories made where others were
// destroyed, each find their own repertory's lines.
TEST_F(BBuscaSintomasTest, EachRepertoryIsSearchedOnItsOwn) {
    auto soCondor = [](BRepertorio& r, int id) {
        RepertorioExemplo e(r);
        e.fimDeLinha(0);
        e.sintoma(id, e.rubrica(5, e.capitulo(1, "Head", "Head"), "Condor", "Condor"));
    };
    BRepertorio outro;
    soCondor(outro, 7);
    for (int vez = 0; vez < 2; ++vez) {
        EXPECT_EQ(buscar("condor", false, false), (std::vector<int>{120}));
        EXPECT_EQ(idsBuscados(outro, "condor", false, false), (std::vector<int>{7}));
    }
    for (int id = 1; id <= 3; ++id) {
        auto novo = std::make_unique<BRepertorio>();
        soCondor(*novo, id);
        EXPECT_EQ(idsBuscados(*novo, "condor", false, false), (std::vector<int>{id}));
    }
    EXPECT_EQ(buscar("condor", false, false), (std::vector<int>{120}));
}

// Prefix and exclusion: the fixture also holds 170 "nauseas pos-parto" and 180 "parto".
class BBuscaSintomasOperadoresTest : public BBuscaSintomasTest {
protected:
    void SetUp() override {
        BBuscaSintomasTest::SetUp();
        RepertorioExemplo r(rep);
        BTipoSintoma* geral = rep.getTiposSintomas().itemPorId(2);
        r.sintoma(170, r.rubrica(18, geral, "Nausea", cp("Náuseas")), {r.subrubrica(0, 6, "postpartum", cp("pós-parto"))});
        r.sintoma(180, r.rubrica(19, geral, "Labour", "Parto"));
    }

    std::vector<int> comOperadores(const std::string& consulta, bool todas, bool exatas, bool operadores = true) {
        BBuscaSintomas busca(&rep);
        busca.setOperadores(operadores);
        std::list<const BSintoma*> resultado;
        busca.buscar(resultado, consulta, todas, exatas);
        std::vector<int> ids;
        for (const BSintoma* s : resultado) ids.push_back(s->getId());
        return ids;
    }
};

TEST_F(BBuscaSintomasOperadoresTest, PrefixesAndExclusionsInEveryMode) {
    struct Caso {
        const char* consulta;  // UTF-8
        bool todas;
        bool exatas;
        std::vector<int> ids;
    };
    const Caso casos[] = {
        // A prefix takes the whole word too ("dor") and the words it begins ("dores"), never a
        // word that only holds it ("condor"), in both modes.
        {"dor*", false, false, {90, 100, 101, 110, 131, 160}},
        {"dor*", false, true, {90, 100, 101, 110, 131, 160}},
        {"dor*", true, true, {90, 100, 101, 110, 131, 160}},
        {"DOR* cabe*", true, false, {100, 101, 131, 160}},
        {"dores cabe*", false, true, {100, 101, 110, 130, 131, 141, 160}},
        {"nause*", false, false, {170}},
        // An exclusion is taken as the mode takes a word: a part of a word, or a whole word.
        {"dor -cabeca", false, false, {90, 110, 120}},
        {"dor -cabeca", false, true, {90}},
        {"dor -cabe", false, false, {90, 110, 120}},
        {"dor -cabe", false, true, {90, 100, 101, 131, 160}},
        {"dor -cabe*", false, true, {90}},
        {"dor* -dores", true, false, {90, 100, 101, 131, 160}},
        {"dor cabeca -noite -tossir", true, false, {100, 160}},
        // Exclusions alone: every line that does not hold them.
        {"-dor", false, false, {130, 140, 141, 170, 180}},
        {"-dor", false, true, {110, 120, 130, 140, 141, 170, 180}},
        {"-dor -sono", true, false, {130, 170, 180}},
        // A phrase: positive (still found only within one rubric or subrubric), or excluded.
        {"\"dor de\" -noite", true, false, {100}},
        {"cabeca -\"dor de cabeca\"", false, false, {130, 131, 141}},
        // Inside quotes and inside a word, "*" and "-" are text.
        {"\"dor*\"", false, false, {}},
        {"\"nause*\" dores", false, false, {110}},
        {"\"-dor\" sono", false, false, {140, 141}},
        {"pós-parto", false, true, {170}},
        {"pós-*", false, false, {170}},
        {"parto*", false, false, {180}},  // the hyphen joins "pos-parto" into one word
        {"-pós-parto parto", false, false, {180}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.consulta) + (c.todas ? " todas" : "") + (c.exatas ? " exatas" : ""));
        EXPECT_EQ(comOperadores(cp(c.consulta), c.todas, c.exatas), c.ids);
    }
}

// Queries without operators find what the search without them finds, in every mode; and the
// operators count only when asked for.
TEST_F(BBuscaSintomasOperadoresTest, QueriesWithoutOperatorsAreUnchanged) {
    for (const char* consulta : {"-", "*", "dor - cabeca", "dor * cabeca", "\"dor*\"", "\"-dor\"", "pós-parto",
                                 "a*b", "dor- cabeca", "\"dor de\"", "   ", ""}) {
        for (int modo = 0; modo < 4; ++modo) {
            SCOPED_TRACE(std::string(consulta) + " mode " + std::to_string(modo));
            EXPECT_EQ(comOperadores(cp(consulta), modo & 1, modo & 2), comOperadores(cp(consulta), modo & 1, modo & 2, false));
        }
    }
    EXPECT_EQ(comOperadores("-", false, false), (std::vector<int>{170}));
    EXPECT_EQ(comOperadores("dor*", true, false, false), (std::vector<int>{}));
    EXPECT_EQ(comOperadores("dor -cabeca", true, false, false), (std::vector<int>{}));
    EXPECT_EQ(comOperadores("-dor", false, false, false), (std::vector<int>{}));
}

// The search as plainly described, without any shortcut: pre-selection by rubric and subrubric IDs,
// then the full text of every candidate composed and tested.
std::vector<int> buscaDireta(const BRepertorio& rep, std::string consulta, bool todas, bool exatas) {
    auto normalizar = [](std::string& t) {
        removerAcentos(t);
        paraMinusculas(t);
    };
    aparar(consulta);
    normalizar(consulta);
    auto marcar = [&](const auto& lista) {
        std::set<int> ids;
        for (const auto& no : lista) {
            std::string t = no->getTexto();
            aparar(t);
            normalizar(t);
            if (algumaPalavra(t, consulta)) ids.insert(no->getId());
        }
        return ids;
    };
    const std::set<int> rubricas = marcar(rep.getRubricas());
    std::vector<std::set<int>> niveis;
    for (int k = 0; k < rep.numeroNiveis() - 1; ++k) niveis.push_back(marcar(rep.subrubricas(k)));
    std::vector<int> ids;
    for (const auto& s : rep.getSintomas()) {
        bool candidato = rubricas.count(s->idRubrica()) > 0;
        for (int k = 0; k < static_cast<int>(niveis.size()); ++k)
            candidato = candidato || niveis[static_cast<std::size_t>(k)].count(s->idSubrubrica(k)) > 0;
        if (!candidato) continue;
        std::string completo = s->textoCompleto(" ");
        normalizar(completo);
        const bool passa = todas ? (exatas ? todasPalavrasExatas(completo, consulta) : todasPalavras(completo, consulta))
                                 : (exatas ? algumaPalavraExata(completo, consulta) : true);
        if (passa) ids.push_back(s->getId());
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

// A word of a query with operators, as the random queries are made.
struct ItemDireto {
    std::string texto;  // normalised
    bool prefixo = false;
    bool exclusao = false;
};

// The search with operators as plainly described: the lines whose rubric or some subrubric holds a
// positive word (every line when there is none) whose full text holds the positive words as the
// mode asks and none of the excluded ones.
std::vector<int> buscaDiretaOperadores(const BRepertorio& rep, const std::vector<ItemDireto>& itens, bool todas,
                                       bool exatas) {
    auto normalizar = [](std::string t) {
        removerAcentos(t);
        paraMinusculas(t);
        return t;
    };
    auto tem = [exatas](const std::string& texto, const ItemDireto& item) {
        if (item.prefixo) return contemInicioPalavra(texto, item.texto);
        return exatas ? contemPalavra(texto, item.texto) : texto.find(item.texto) != std::string::npos;
    };
    bool positivas = false;
    for (const ItemDireto& item : itens) positivas |= !item.exclusao;
    auto marcar = [&](const auto& lista) {
        std::set<int> ids;
        for (const auto& no : lista) {
            std::string t = no->getTexto();
            aparar(t);
            t = normalizar(t);
            for (const ItemDireto& item : itens)
                if (!item.exclusao && t.find(item.texto) != std::string::npos) ids.insert(no->getId());
        }
        return ids;
    };
    const std::set<int> rubricas = marcar(rep.getRubricas());
    std::vector<std::set<int>> niveis;
    for (int k = 0; k < rep.numeroNiveis() - 1; ++k) niveis.push_back(marcar(rep.subrubricas(k)));
    std::vector<int> ids;
    for (const auto& s : rep.getSintomas()) {
        bool candidato = !positivas || rubricas.count(s->idRubrica()) > 0;
        for (int k = 0; k < static_cast<int>(niveis.size()); ++k)
            candidato = candidato || niveis[static_cast<std::size_t>(k)].count(s->idSubrubrica(k)) > 0;
        if (!candidato) continue;
        const std::string completo = normalizar(s->textoCompleto(" "));
        bool excluida = false;
        bool todasTem = true;
        bool algumaTem = false;
        for (const ItemDireto& item : itens) {
            const bool t = tem(completo, item);
            if (item.exclusao) excluida |= t;
            else {
                todasTem = todasTem && t;
                algumaTem = algumaTem || t;
            }
        }
        const bool passa = !excluida && (!positivas || (todas ? todasTem : algumaTem));
        if (passa) ids.push_back(s->getId());
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Random repertories of a few words, with separators, display markers and blanks at the ends of
// texts, and random queries with quotes and repeated blanks: the search finds what the plain
// description finds.
TEST(BBuscaSintomasAleatoriaTest, FindsWhatThePlainDescriptionFinds) {
    const bool idiomaAntes = BNoSintoma::idiomaPortugues();
    BNoSintoma::definirIdiomaPortugues(false);
    std::mt19937 aleatorio(20240611);
    auto sorteio = [&](int n) { return static_cast<int>(aleatorio() % static_cast<unsigned>(n)); };
    const std::vector<std::string> palavras = {"dor", "Dores", cp("cabeça"), "CABECA", "de", "a", "noite",
                                               "condor", cp("à"), "x"};
    const std::vector<std::string> separadores = {" ", " ", ", ", " (", ") ", ". ", "-", "  "};
    auto textoAleatorio = [&] {
        std::string t;
        const int marcador = sorteio(8);
        if (marcador == 0) t = "&z";
        if (marcador == 1) t = "{*}";
        if (sorteio(6) == 0) t += " ";
        const int n = sorteio(4);
        for (int i = 0; i < n; ++i) {
            if (i) t += separadores[static_cast<std::size_t>(sorteio(static_cast<int>(separadores.size())))];
            t += palavras[static_cast<std::size_t>(sorteio(static_cast<int>(palavras.size())))];
        }
        if (sorteio(5) == 0) t += std::string(" .\t").substr(static_cast<std::size_t>(sorteio(3)), 1);
        return t;
    };
    const std::vector<std::string> pedacos = {"dor", "cabeca", cp("Cabeça"), "de", "a", "noite", "or", "\"", "\"dor de",
                                              " ", "  ", ",", "x", "de cabeca\"", "\t"};
    auto consultaAleatoria = [&] {
        std::string q;
        const int n = 1 + sorteio(5);
        for (int i = 0; i < n; ++i) {
            q += pedacos[static_cast<std::size_t>(sorteio(static_cast<int>(pedacos.size())))];
            if (sorteio(3)) q += ' ';
        }
        return q;
    };

    std::mt19937 aleatorioOperadores(20240923);
    auto sorteioOperadores = [&](int n) { return static_cast<int>(aleatorioOperadores() % static_cast<unsigned>(n)); };
    const std::vector<std::string> itensTexto = {"dor", "cabeca", cp("Cabeça"), "de", "a", "noite", "or", "x",
                                                 "condor", "dor de", "de cabeca", "dor-cabeca", "(dor"};
    auto consultaComOperadores = [&](std::vector<ItemDireto>& itens) {
        std::string q;
        const int n = 1 + sorteioOperadores(4);
        for (int i = 0; i < n; ++i) {
            ItemDireto item;
            const std::string& texto = itensTexto[static_cast<std::size_t>(sorteioOperadores(static_cast<int>(itensTexto.size())))];
            const bool frase = texto.find(' ') != std::string::npos;
            item.exclusao = sorteioOperadores(3) == 0;
            item.prefixo = !frase && sorteioOperadores(3) == 0;
            if (i == n - 1 && !item.prefixo && std::none_of(itens.begin(), itens.end(), [](const ItemDireto& t) {
                    return t.prefixo || t.exclusao;
                }))
                item.exclusao = true;  // at least one operator
            if (!q.empty()) q += sorteioOperadores(4) == 0 ? "  " : " ";
            q += std::string(item.exclusao ? "-" : "") + (frase ? "\"" + texto + "\"" : texto) + (item.prefixo ? "*" : "");
            item.texto = texto;
            removerAcentos(item.texto);
            paraMinusculas(item.texto);
            itens.push_back(std::move(item));
        }
        return q;
    };

    for (int repertorio = 0; repertorio < 6; ++repertorio) {
        BSubrubrica alem;  // a level below the repertory's last one; outlives the repertory
        alem.setId(99);
        alem.setTextoIngles("dor de " + cp("Cabeça"));
        BRepertorio rep;
        RepertorioExemplo r(rep);
        BTipoSintoma* capitulo = r.capitulo(1, "Head", "Head");
        std::vector<BRubrica*> rubricas;
        for (int i = 0; i < 12; ++i) rubricas.push_back(r.rubrica(10 + i, capitulo, textoAleatorio(), textoAleatorio()));
        std::vector<std::vector<const BSubrubrica*>> niveis(3);
        for (int k = 0; k < 3; ++k) {
            r.fimDeLinha(k);
            for (int i = 0; i < 10; ++i) niveis[static_cast<std::size_t>(k)].push_back(r.subrubrica(k, 2 + i, textoAleatorio(), ""));
        }
        // Every other repertory holds texts long enough that full texts must be measured.
        const bool longo = repertorio % 2 == 1;
        if (longo) {
            r.sintoma(5, r.rubrica(9, capitulo, std::string(600, 'd') + " dor", ""));
            niveis[0].push_back(r.subrubrica(0, 50, "dor " + std::string(150, 'e'), ""));
        }
        for (int id = 100; id < 160; ++id) {
            std::vector<const BSubrubrica*> linha;
            const int n = sorteio(4);
            for (int k = 0; k < n; ++k)
                linha.push_back(niveis[static_cast<std::size_t>(k)][static_cast<std::size_t>(sorteio(10))]);
            r.sintoma(longo ? 260 - id : id, rubricas[static_cast<std::size_t>(sorteio(12))], linha);
        }
        if (longo) r.sintoma(3, rubricas[0], {niveis[0].back()});
        // Lines that loading never makes: without a rubric, and one level deeper than the repertory.
        r.sintoma(1, nullptr, {niveis[0][static_cast<std::size_t>(sorteio(10))]});
        r.sintoma(2, rubricas[static_cast<std::size_t>(sorteio(12))],
                  {niveis[0][static_cast<std::size_t>(sorteio(10))], niveis[1][static_cast<std::size_t>(sorteio(10))],
                   niveis[2][static_cast<std::size_t>(sorteio(10))], &alem});

        BBuscaSintomas busca(&rep);
        for (int i = 0; i < 250; ++i) {
            const std::string consulta = consultaAleatoria();
            for (int modo = 0; modo < 4; ++modo) {
                const bool todas = modo & 1;
                const bool exatas = modo & 2;
                SCOPED_TRACE("repertory " + std::to_string(repertorio) + " query [" + consulta + "] mode " +
                             std::to_string(modo));
                const std::vector<int> esperado = buscaDireta(rep, consulta, todas, exatas);
                // With the operators on too: these queries hold none.
                for (const bool operadores : {false, true}) {
                    busca.setOperadores(operadores);
                    std::list<const BSintoma*> achados;
                    busca.buscar(achados, consulta, todas, exatas);
                    std::vector<int> ids;
                    for (const BSintoma* s : achados) ids.push_back(s->getId());
                    ASSERT_EQ(ids, esperado) << "operators " << operadores;
                }
            }
        }
        // Queries with at least one prefix or exclusion, from their own generator.
        for (int i = 0; i < 250; ++i) {
            std::vector<ItemDireto> itens;
            const std::string consulta = consultaComOperadores(itens);
            for (int modo = 0; modo < 4; ++modo) {
                const bool todas = modo & 1;
                const bool exatas = modo & 2;
                SCOPED_TRACE("repertory " + std::to_string(repertorio) + " query [" + consulta + "] mode " +
                             std::to_string(modo));
                busca.setOperadores(true);
                std::list<const BSintoma*> achados;
                busca.buscar(achados, consulta, todas, exatas);
                std::vector<int> ids;
                for (const BSintoma* s : achados) ids.push_back(s->getId());
                ASSERT_EQ(ids, buscaDiretaOperadores(rep, itens, todas, exatas));
            }
        }
    }
    BNoSintoma::definirIdiomaPortugues(idiomaAntes);
}

}  // namespace
