#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <list>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "analysis/BInterfaceSintomas.h"
#include "model/BArquivoSintomas.h"
#include "model/BExcecao.h"
#include "model/BNoSintoma.h"
#include "model/BRepertorio.h"
#include "model/Codificacao.h"
#include "model/formato/ArquivoExpressoesEscritor.h"
#include "model/formato/ArquivoExpressoesLeitor.h"
#include "model/formato/EscritorBinario.h"
#include "support/ProgramaTemporario.h"
#include "support/Verificacoes.h"

namespace fs = std::filesystem;

namespace {

std::string bytesDe(const fs::path& caminho) {
    std::ifstream arquivo(caminho, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(arquivo), {});
}

// The "Calvindo" repertory of ProgramaTemporario (symptoms 10 to 14) with expressions:
//   1 "fear of dark" / "medo do escuro" (synonym)   -> 10, 11
//   2 ""             / "angústia"       (synonym)   -> 10
//   3 "Migraine"     / "Enxaqueca"      (clinical entity) -> 13, 14
//   4 "anxiety"      / "ansiedade"      (synonym, no link)
// highest ID 50, and a link of the absent expression 40 to symptom 12.
class BArquivoSintomasSinonimosTest : public ::testing::Test {
protected:
    void SetUp() override {
        programa.escreverExemplo();
        BNoSintoma::definirIdiomaPortugues(false);
        ArquivoExpressoesEscritor::gravarExpressoes(pasta() / "expressoes.db",
                                                    {50,
                                                     {{1, "fear of dark", "medo do escuro", 1},
                                                      {2, "", cp("angústia"), 1},
                                                      {3, "Migraine", "Enxaqueca", 3},
                                                      {4, "anxiety", "ansiedade", 1}}});
        ArquivoExpressoesEscritor::gravarReferencias(pasta() / "refExpressoes.db",
                                                     {{1, 10}, {1, 11}, {2, 10}, {3, 13}, {3, 14}, {40, 12}});
    }

    fs::path pasta(const char* repertorio = "Calvindo") const { return programa.pasta() / "repertorios" / repertorio; }
    fs::path expressoesUsuario() const { return pasta() / "expressoes_usuario.db"; }
    fs::path referenciasUsuario() const { return pasta() / "refExpressoes_usuario.db"; }

    // The doctor's synonyms of a symptom, in the English texts.
    static std::vector<std::string> doMedico(const BRepertorio& rep, int sintoma) {
        std::list<const BExpressao*> lista;
        rep.sinonimosUsuarioSintoma(lista, *rep.sintomaPorId(sintoma));
        std::vector<std::string> textos;
        for (const BExpressao* e : lista) textos.push_back(e->getTextoIngles());
        return textos;
    }

    ProgramaTemporario programa;
};

TEST_F(BArquivoSintomasSinonimosTest, LoadsTheRepertorysExpressionsAndDropsLinksToAbsentOnes) {
    BArquivoSintomas base(programa.caminhoPrograma());
    BRepertorio rep;
    rep.setNome("Calvindo");
    rep.carregar();
    std::list<const BExpressao*> lista;
    rep.sinonimos(lista);
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista.front()->getTextoIngles(), "anxiety");
    rep.sinonimosSintoma(lista, *rep.sintomaPorId(10));
    ASSERT_EQ(lista.size(), 1u);  // 2 has no English text
    EXPECT_EQ(lista.front()->getId(), 1);
    EXPECT_TRUE(rep.temEntidadesClinicas());
    std::list<const BSintoma*> sintomas;
    rep.sintomasDaExpressao(sintomas, *rep.expressao(3));
    EXPECT_EQ(sintomas.size(), 2u);
    EXPECT_EQ(rep.getExpressoes().getReferencias().size(), 5u);  // the link of expression 40 is gone

    std::vector<int> ids;
    base.sintomasExpressao(ids, 1);
    EXPECT_EQ(ids, (std::vector<int>{10, 11}));
}

// The doctor's links that reach nothing in the repertory as loaded: "ghost" (52) is linked only
// to symptom 77, which the repertory no longer has, and a link names the synonym 60, which the
// doctor's file lacks. Neither fails the load, shows or counts; both are written back unchanged,
// "ghost" with them, and no new synonym takes their IDs.
TEST_F(BArquivoSintomasSinonimosTest, LinksThatReachNothingAreKeptAsideAndWrittenBackUnchanged) {
    ArquivoExpressoesEscritor::gravarArquivosUsuario(expressoesUsuario(), referenciasUsuario(),
                                                     {{51, "dread", "", 1}, {52, "ghost", "", 1}},
                                                     {{51, 10}, {52, 77}, {60, 11}});
    BArquivoSintomas base(programa.caminhoPrograma());
    BRepertorio rep;
    rep.setNome("Calvindo");
    ASSERT_NO_THROW(rep.carregar());
    EXPECT_EQ(rep.getSintomas().numeroItens(), 5);
    EXPECT_EQ(doMedico(rep, 10), (std::vector<std::string>{"dread"}));
    EXPECT_TRUE(doMedico(rep, 11).empty());
    EXPECT_EQ(rep.getExpressoes().getReferenciasUsuario().size(), 1u);

    rep.substituirSinonimosUsuario(*rep.sintomaPorId(12), {"fright"});
    rep.substituirSinonimosUsuario(*rep.sintomaPorId(10), {});  // "dread" goes, "ghost" stays
    const auto expressoes = ArquivoExpressoesLeitor::lerExpressoesUsuario(expressoesUsuario());
    ASSERT_EQ(expressoes->size(), 2u);
    EXPECT_EQ((*expressoes)[0].id, 52);
    EXPECT_EQ((*expressoes)[0].textoIngles, "ghost");
    EXPECT_EQ((*expressoes)[1].id, 61);  // after every ID the doctor's files name
    EXPECT_EQ((*expressoes)[1].textoIngles, "fright");
    const auto referencias = ArquivoExpressoesLeitor::lerReferencias(referenciasUsuario());
    std::vector<std::pair<int, int>> pares;
    for (const auto& r : *referencias) pares.emplace_back(r.idExpressao, r.idSintoma);
    EXPECT_EQ(pares, (std::vector<std::pair<int, int>>{{61, 12}, {52, 77}, {60, 11}}));

    ASSERT_NO_THROW(rep.carregar());
    EXPECT_EQ(doMedico(rep, 12), (std::vector<std::string>{"fright"}));
    EXPECT_TRUE(doMedico(rep, 11).empty());
    EXPECT_TRUE(doMedico(rep, 10).empty());
}

TEST_F(BArquivoSintomasSinonimosTest, TheDoctorsSynonymsSurviveSaveSwitchAndReload) {
    BArquivoSintomas base(programa.caminhoPrograma());
    BInterfaceSintomas interface;
    interface.inicializar("Calvindo", false);
    BRepertorio& a = interface.repertorioAtivo();
    ASSERT_EQ(a.getNome(), "Calvindo");
    // "Fear of dark" is the repertory's synonym 1; "Pavor" becomes the doctor's synonym 51.
    a.substituirSinonimosUsuario(*a.sintomaPorId(12), {" Pavor", "FEAR OF DARK ", "pavor"});
    a.substituirSinonimosUsuario(*a.sintomaPorId(13), {"pavor"});
    const auto esperado12 = std::vector<std::string>{"fear of dark", "Pavor"};
    for (int vez = 0; vez < 2; ++vez) {
        interface.ativarRepertorio("Varenne", true);
        EXPECT_TRUE(interface.repertorioAtivo().getExpressoes().getExpressoesUsuario().empty());
        interface.ativarRepertorio("Calvindo", true);
        EXPECT_EQ(doMedico(a, 12), esperado12);
        EXPECT_EQ(doMedico(a, 13), (std::vector<std::string>{"Pavor"}));
        EXPECT_EQ(a.getExpressoes().getExpressoesUsuario().size(), 1u);  // not once per load
        EXPECT_EQ(a.getExpressoes().getExpressoesUsuario().front().getId(), 51);
        EXPECT_EQ(a.getExpressoes().getReferenciasUsuario().size(), 3u);
        a.gravarExpressoesUsuario();  // saving what was read changes nothing
    }
    EXPECT_FALSE(fs::exists(pasta("Varenne") / "expressoes_usuario.db"));
    // Removing the last link of the doctor's synonym drops it from the file too.
    a.substituirSinonimosUsuario(*a.sintomaPorId(12), {});
    a.substituirSinonimosUsuario(*a.sintomaPorId(13), {});
    EXPECT_EQ(ArquivoExpressoesLeitor::lerExpressoesUsuario(expressoesUsuario())->size(), 0u);
    EXPECT_EQ(ArquivoExpressoesLeitor::lerReferencias(referenciasUsuario())->size(), 0u);
}

TEST_F(BArquivoSintomasSinonimosTest, AUserExpressionKeepsItsIdTextsAndKindAcrossAWrite) {
    BArquivoSintomas base(programa.caminhoPrograma());
    BRepertorio rep;
    rep.setNome("Calvindo");
    rep.carregar();
    BExpressao e;
    e.setId(60);
    e.setTextoIngles("dread");
    e.setTextoPortugues(cp("pânico"));
    e.setTipo(200);
    auto& lista = rep.getExpressoes();
    lista.getExpressoesUsuario().push_back(e);
    lista.getReferenciasUsuario().emplace_back(&lista.getExpressoesUsuario().back(), rep.sintomaPorId(11));
    rep.gravarExpressoesUsuario();
    EXPECT_EQ(ArquivoExpressoesLeitor::lerExpressoesUsuario(expressoesUsuario())->front().tipo, -56);  // sign-widened
    rep.carregar();
    ASSERT_EQ(lista.getExpressoesUsuario().size(), 1u);
    const BExpressao& lido = lista.getExpressoesUsuario().front();
    EXPECT_EQ(lido.getId(), 60);
    EXPECT_EQ(lido.getTextoIngles(), "dread");
    EXPECT_EQ(lido.getTextoPortugues(), cp("pânico"));
    EXPECT_EQ(lido.getTipo(), 200);
    ASSERT_EQ(lista.getReferenciasUsuario().size(), 1u);
    EXPECT_EQ(lista.getReferenciasUsuario().front().second, rep.sintomaPorId(11));
}

TEST_F(BArquivoSintomasSinonimosTest, TwoUserExpressionsOfOneIdShareALinkThatSavingDoesNotMultiply) {
    ArquivoExpressoesEscritor::gravarArquivosUsuario(expressoesUsuario(), referenciasUsuario(),
                                                     {{60, "a", "", 1}, {60, "b", "", 1}}, {{60, 11}});
    BArquivoSintomas base(programa.caminhoPrograma());
    BRepertorio rep;
    rep.setNome("Calvindo");
    for (int vez = 0; vez < 2; ++vez) {
        rep.carregar();
        EXPECT_EQ(rep.getExpressoes().getReferenciasUsuario().size(), 2u);
        EXPECT_EQ(doMedico(rep, 11), (std::vector<std::string>{"a", "b"}));
        rep.gravarExpressoesUsuario();
        EXPECT_EQ(ArquivoExpressoesLeitor::lerReferencias(referenciasUsuario())->size(), 1u);
    }
}

TEST_F(BArquivoSintomasSinonimosTest, SavingNoSynonymsWritesTwoCountsOfZero) {
    BArquivoSintomas base(programa.caminhoPrograma());
    BRepertorio rep;
    rep.setNome("Calvindo");
    rep.carregar();
    rep.gravarExpressoesUsuario();
    EXPECT_EQ(bytesDe(expressoesUsuario()), std::string(4, '\0'));
    EXPECT_EQ(bytesDe(referenciasUsuario()), std::string(4, '\0'));
}

TEST_F(BArquivoSintomasSinonimosTest, OnlyTheRepertoryLoadedLastWritesItsFolder) {
    BArquivoSintomas base(programa.caminhoPrograma());
    BRepertorio a, b;
    a.setNome("Calvindo");
    b.setNome("Varenne");
    a.carregar();
    b.carregar();
    EXPECT_EQ(mensagemDe([&] { a.substituirSinonimosUsuario(*a.sintomaPorId(10), {"dread"}); }),
              cp("Os sinônimos só podem ser gravados no repertório ativo."));
    EXPECT_FALSE(fs::exists(expressoesUsuario()));
    EXPECT_FALSE(fs::exists(pasta("Varenne") / "expressoes_usuario.db"));
}

TEST_F(BArquivoSintomasSinonimosTest, AFailedWriteIsReportedAndLeavesBothOldFiles) {
    BArquivoSintomas base(programa.caminhoPrograma());
    BRepertorio rep;
    rep.setNome("Calvindo");
    rep.carregar();
    rep.substituirSinonimosUsuario(*rep.sintomaPorId(10), {"dread"});
    const std::string expressoesAntes = bytesDe(expressoesUsuario());
    const std::string referenciasAntes = bytesDe(referenciasUsuario());
    // The disk refuses the second file half-way: its temporary place cannot be written.
    const fs::path bloqueio = EscritorBinario::temporarioDe(referenciasUsuario());
    fs::create_directories(bloqueio / "ocupado");
    const std::string m = mensagemDe([&] { rep.substituirSinonimosUsuario(*rep.sintomaPorId(10), {"panic"}); });
    EXPECT_EQ(m.rfind(cp("Não foi possível gravar o arquivo "), 0), 0u) << m;
    EXPECT_NE(m.find("refExpressoes_usuario.db"), std::string::npos) << m;
    EXPECT_EQ(bytesDe(expressoesUsuario()), expressoesAntes);
    EXPECT_EQ(bytesDe(referenciasUsuario()), referenciasAntes);
    fs::remove_all(bloqueio);
    rep.carregar();
    EXPECT_EQ(doMedico(rep, 10), (std::vector<std::string>{"dread"}));
    EXPECT_FALSE(fs::exists(EscritorBinario::temporarioDe(expressoesUsuario())));
    EXPECT_FALSE(fs::exists(bloqueio));
}

// A save interrupted at each step, rebuilt on disk by hand on top of a saved old pair
// ("dread" on symptom 10, the doctor's synonym 51). The new pair gives 51 another text on
// symptom 12, so mixing the new expressions with the old references would put "terror" on 10.
TEST_F(BArquivoSintomasSinonimosTest, AnInterruptedSaveIsSettledAtTheNextLoad) {
    struct Caso {
        const char* nome;
        bool expressoesNoLugar;         // the first rename happened
        bool expressoesAoLado;          // the new expressions wait beside their file
        bool referenciasAoLado;         // the new references wait beside their file
        bool referenciasPelaMetade;     // ... but were cut short
        std::vector<std::string> em10;  // the doctor's synonyms after the load
        std::vector<std::string> em12;
    };
    const std::vector<std::string> nada;
    const std::vector<std::string> velho{"dread"};
    const std::vector<std::string> novo{"terror"};
    const Caso casos[] = {
        {"writing the expressions", false, true, false, false, velho, nada},
        {"writing the references", false, true, true, true, velho, nada},
        {"before the first rename", false, true, true, false, velho, nada},
        {"between the two renames", true, false, true, false, nada, novo},
    };
    EscritorBinario novasExpressoes;
    ArquivoExpressoesEscritor::escreverExpressoesUsuario(novasExpressoes, {{51, "terror", "", 1}});
    EscritorBinario novasReferencias;
    ArquivoExpressoesEscritor::escreverReferencias(novasReferencias, {{51, 12}});

    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ArquivoExpressoesEscritor::gravarArquivosUsuario(expressoesUsuario(), referenciasUsuario(),
                                                         {{51, "dread", "", 1}}, {{51, 10}});
        if (c.expressoesNoLugar) novasExpressoes.salvar(expressoesUsuario());
        if (c.expressoesAoLado) novasExpressoes.salvarAoLado(expressoesUsuario());
        if (c.referenciasAoLado) novasReferencias.salvarAoLado(referenciasUsuario());
        if (c.referenciasPelaMetade) fs::resize_file(EscritorBinario::temporarioDe(referenciasUsuario()), 6);

        BArquivoSintomas base(programa.caminhoPrograma());
        BRepertorio rep;
        rep.setNome("Calvindo");
        ASSERT_NO_THROW(rep.carregar());
        EXPECT_EQ(doMedico(rep, 10), c.em10);
        EXPECT_EQ(doMedico(rep, 12), c.em12);
        EXPECT_FALSE(fs::exists(EscritorBinario::temporarioDe(expressoesUsuario())));
        EXPECT_FALSE(fs::exists(EscritorBinario::temporarioDe(referenciasUsuario())));
    }
}

}  // namespace

namespace {

// A scope in which no process may write a file beyond limite bytes: writes past it fail as on
// a full disk (the signal that would end the process is ignored meanwhile).
class DiscoCheio {
public:
    explicit DiscoCheio(rlim_t limite) {
        antigoSinal_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &antigo_);
        rlimit novo = antigo_;
        novo.rlim_cur = limite;
        setrlimit(RLIMIT_FSIZE, &novo);
    }
    ~DiscoCheio() {
        setrlimit(RLIMIT_FSIZE, &antigo_);
        std::signal(SIGXFSZ, antigoSinal_);
    }
    DiscoCheio(const DiscoCheio&) = delete;
    DiscoCheio& operator=(const DiscoCheio&) = delete;

private:
    rlimit antigo_{};
    void (*antigoSinal_)(int) = nullptr;
};

}  // namespace

// The doctor's two files in every state that a missing or unreadable file, a full disk, an
// obstacle or a kill can leave behind, on top of a saved pair: the doctor's synonyms "dread" (51)
// on symptom 10 and "panic" (52) on 11. The doctor then gives symptom 12 the synonym "fright".
// Either the save goes through keeping every synonym, or it is refused with a message and both
// files stay as they were; once the obstacle is gone, the next load shows every synonym that was
// saved. A killed save had given symptom 13 the synonym "terror" (53).
TEST_F(BArquivoSintomasSinonimosTest, NoStateOfTheDoctorsFilesLosesASynonym) {
    const fs::path e = expressoesUsuario();
    const fs::path r = referenciasUsuario();
    const std::vector<RegistroExpressao> velhas{{51, "dread", "", 1}, {52, "panic", "", 1}};
    const std::vector<RegistroReferenciaExpressao> velhasRef{{51, 10}, {52, 11}};
    EscritorBinario novasExpressoes;
    ArquivoExpressoesEscritor::escreverExpressoesUsuario(
        novasExpressoes, {{51, "dread", "", 1}, {52, "panic", "", 1}, {53, "terror", "", 1}});
    EscritorBinario novasReferencias;
    ArquivoExpressoesEscritor::escreverReferencias(novasReferencias, {{51, 10}, {52, 11}, {53, 13}});
    const auto ilegivel = [](const fs::path& p) {
        fs::remove(p);
        fs::create_symlink(p.filename(), p);  // a link to itself: it exists, but cannot be opened
    };
    const auto pasta = [](const fs::path& p) {
        fs::remove(p);
        fs::create_directories(p / "ocupado");
    };
    const std::string naoLe = cp("Os sinônimos do médico não podem ser gravados: não foi possível ler o arquivo ");
    const std::string naoGrava = cp("Não foi possível gravar o arquivo ");
    using V = std::vector<std::string>;
    struct Caso {
        const char* nome;
        std::function<void()> antesDeCarregar;
        std::function<void()> antesDeGravar;
        std::string recusa;           // how the refusal begins; empty when the save goes through
        const fs::path* citado;       // the file the refusal names
        V em10, em11, em12, em13;     // the doctor's synonyms after the obstacle is gone
    };
    const Caso casos[] = {
        {"references missing", [&] { fs::remove(r); }, {}, naoLe, &r, {"dread"}, {"panic"}, {}, {}},
        {"expressions unreadable", [&] { ilegivel(e); }, {}, naoLe, &e, {"dread"}, {"panic"}, {}, {}},
        {"references unreadable", [&] { ilegivel(r); }, {}, naoLe, &r, {"dread"}, {"panic"}, {}, {}},
        {"expressions a folder", [&] { pasta(e); }, {}, naoLe, &e, {"dread"}, {"panic"}, {}, {}},
        {"references a folder", [&] { pasta(r); }, {}, naoLe, &r, {"dread"}, {"panic"}, {}, {}},
        {"references a folder by the time of the save", {}, [&] { pasta(r); }, naoGrava, &r, {"dread"}, {"panic"},
         {}, {}},
        {"the disk full", {}, {}, naoGrava, &e, {"dread"}, {"panic"}, {}, {}},
        {"killed before the first rename", [&] {
             novasExpressoes.salvarAoLado(e);
             novasReferencias.salvarAoLado(r);
         }, {}, "", nullptr, {"dread"}, {"panic"}, {"fright"}, {}},
        {"killed between the two renames", [&] {
             novasExpressoes.salvar(e);
             novasReferencias.salvarAoLado(r);
         }, {}, "", nullptr, {"dread"}, {"panic"}, {"fright"}, {"terror"}},
        {"killed after the two renames", [&] {
             novasExpressoes.salvar(e);
             novasReferencias.salvar(r);
         }, {}, "", nullptr, {"dread"}, {"panic"}, {"fright"}, {"terror"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        for (const fs::path& p : {e, r, EscritorBinario::temporarioDe(e), EscritorBinario::temporarioDe(r)})
            fs::remove_all(p);
        ArquivoExpressoesEscritor::gravarArquivosUsuario(e, r, velhas, velhasRef);
        const std::string bytesE = bytesDe(e);
        const std::string bytesR = bytesDe(r);
        if (c.antesDeCarregar) c.antesDeCarregar();
        std::error_code erro;  // a link to itself cannot even be asked about
        const bool ficaE = fs::is_regular_file(e, erro) && bytesDe(e) == bytesE;
        const bool ficaR = fs::is_regular_file(r, erro) && bytesDe(r) == bytesR;

        BArquivoSintomas base(programa.caminhoPrograma());
        BRepertorio rep;
        rep.setNome("Calvindo");
        ASSERT_NO_THROW(rep.carregar());
        if (c.antesDeGravar) c.antesDeGravar();
        std::string m;
        if (std::string(c.nome) == "the disk full") {
            const DiscoCheio cheio(8);
            m = mensagemDe([&] { rep.substituirSinonimosUsuario(*rep.sintomaPorId(12), {"fright"}); });
        } else {
            m = mensagemDe([&] { rep.substituirSinonimosUsuario(*rep.sintomaPorId(12), {"fright"}); });
        }
        if (c.recusa.empty()) {
            EXPECT_EQ(m, "(nada lançado)");
        } else {
            EXPECT_EQ(m.rfind(c.recusa, 0), 0u) << m;
            EXPECT_NE(m.find(c.citado->filename().string()), std::string::npos) << m;
            // Nothing was written over the files that were there.
            if (ficaE) {
                EXPECT_TRUE(fs::is_regular_file(e, erro) && bytesDe(e) == bytesE);
            }
            if (ficaR && fs::is_regular_file(r, erro)) {
                EXPECT_EQ(bytesDe(r), bytesR);
            }
        }

        // The obstacle goes: the files that were there before come back.
        for (const fs::path& p : {e, r})
            if (fs::is_symlink(p) || fs::is_directory(p, erro)) fs::remove_all(p);
        if (!fs::exists(e, erro)) ArquivoExpressoesEscritor::gravarExpressoesUsuario(e, velhas);
        if (!fs::exists(r, erro)) ArquivoExpressoesEscritor::gravarReferencias(r, velhasRef);
        ASSERT_NO_THROW(rep.carregar());
        EXPECT_EQ(doMedico(rep, 10), c.em10);
        EXPECT_EQ(doMedico(rep, 11), c.em11);
        EXPECT_EQ(doMedico(rep, 12), c.em12);
        EXPECT_EQ(doMedico(rep, 13), c.em13);
    }
}

// Kept apart from the repertories (the user's folder of an installed program), a repertory's pair
// of doctor's files is read from one place: the user's folder as soon as either file is there,
// else the repertory's own. The repertory's own pair holds "dread" (51) on symptom 10.
TEST_F(BArquivoSintomasSinonimosTest, ApartFromTheRepertoryThePairIsReadFromOnePlace) {
    struct Caso {
        const char* nome;
        bool expressoes;  // the user's folder holds the expressions: "panic" (51)
        bool referencias;  // ... and the links: 51 on symptom 13, the repertory's synonym 1 on 12
        std::vector<std::string> em10, em12, em13;
        bool recusaGravar;
    };
    const std::vector<std::string> nada;
    const Caso casos[] = {
        {"neither: the repertory's own pair", false, false, {"dread"}, nada, nada, false},
        {"both: the user's pair", true, true, nada, {"fear of dark"}, {"panic"}, false},
        {"only the links: the user's, never mixed with the repertory's expressions", false, true, nada,
         {"fear of dark"}, nada, false},
        // The links of "panic" are missing: saving would drop them, so it is refused.
        {"only the expressions: the user's", true, false, nada, nada, nada, true},
    };
    ArquivoExpressoesEscritor::gravarArquivosUsuario(expressoesUsuario(), referenciasUsuario(), {{51, "dread", "", 1}},
                                                     {{51, 10}});
    const std::string proprias = bytesDe(expressoesUsuario()) + bytesDe(referenciasUsuario());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ProgramaTemporario usuario;
        const fs::path pastaUsuario = usuario.pasta() / "repertorios" / "Calvindo";
        fs::create_directories(pastaUsuario);
        if (c.expressoes)
            ArquivoExpressoesEscritor::gravarExpressoesUsuario(pastaUsuario / "expressoes_usuario.db",
                                                               {{51, "panic", "", 1}});
        if (c.referencias)
            ArquivoExpressoesEscritor::gravarReferencias(pastaUsuario / "refExpressoes_usuario.db", {{51, 13}, {1, 12}});
        BArquivoSintomas base(programa.caminhoPrograma());
        base.definirPastaUsuario(usuario.pasta());
        BRepertorio rep;
        rep.setNome("Calvindo");
        ASSERT_NO_THROW(rep.carregar());
        EXPECT_EQ(doMedico(rep, 10), c.em10);
        EXPECT_EQ(doMedico(rep, 12), c.em12);
        EXPECT_EQ(doMedico(rep, 13), c.em13);
        const std::string m = mensagemDe([&] { rep.substituirSinonimosUsuario(*rep.sintomaPorId(11), {"terror"}); });
        EXPECT_EQ(m != "(nada lançado)", c.recusaGravar) << m;
        // Whatever happened, the repertory's own pair is as it was; a save lands in the user's folder.
        EXPECT_EQ(bytesDe(expressoesUsuario()) + bytesDe(referenciasUsuario()), proprias);
        if (c.recusaGravar) continue;
        ASSERT_NO_THROW(rep.carregar());
        EXPECT_EQ(doMedico(rep, 11), (std::vector<std::string>{"terror"}));
        EXPECT_EQ(doMedico(rep, 10), c.em10);  // the first save carried the repertory's pair over
    }
}

TEST_F(BArquivoSintomasSinonimosTest, AUserFolderThatCannotBeMadeFailsTheSaveAndWritesNothingElsewhere) {
    ProgramaTemporario usuario;
    fs::remove_all(usuario.pasta() / "repertorios");
    std::ofstream(usuario.pasta() / "repertorios") << "a file in the folder's place";
    BArquivoSintomas base(programa.caminhoPrograma());
    base.definirPastaUsuario(usuario.pasta());
    BRepertorio rep;
    rep.setNome("Calvindo");
    ASSERT_NO_THROW(rep.carregar());
    const std::string m = mensagemDe([&] { rep.substituirSinonimosUsuario(*rep.sintomaPorId(10), {"dread"}); });
    EXPECT_EQ(m, cp("Não foi possível gravar o arquivo ") + (usuario.pasta() / "repertorios" / "Calvindo").string() +
                     "/expressoes_usuario.db.");
    EXPECT_FALSE(fs::exists(expressoesUsuario()));
    EXPECT_FALSE(fs::exists(referenciasUsuario()));
}
