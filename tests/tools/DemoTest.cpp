/*
 * Tests the demo data builder end to end. DemoTest builds the real sources once per suite into a
 * temporary program folder. It then checks the written counts against the raw source tables, the
 * files on disk, what the model reads back through BInterfaceSintomas, the book and help HTML
 * pages, and a rebuild over an existing folder. DemoFontesTest writes a small valid source set
 * before each test and breaks one file at a time. It compares the builder's error message and
 * checks that a rejected build leaves no output or leaves an earlier output unchanged. The source
 * tables are parsed here independently of the builder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

#include "analysis/BInterfaceSintomas.h"
#include "demo/ConstrutorDemo.h"
#include "model/BArquivoSintomas.h"
#include "model/BGrau.h"
#include "model/BMedicamento.h"
#include "model/BNoSintoma.h"
#include "model/BRepertorio.h"
#include "model/formato/ArquivoEstruturaLeitor.h"
#include "model/formato/ArquivoGrausLeitor.h"
#include "model/formato/ArquivoMedicamentosLeitor.h"
#include "model/formato/ArquivoTemasLeitor.h"
#include "support/Verificacoes.h"

namespace fs = std::filesystem;

namespace {

// The folder of the demo sources, fixed at compile time by the CALVINDO_DEMO_FONTES definition.
const fs::path kFontes = CALVINDO_DEMO_FONTES;

fs::path pastaTemporaria(const std::string& nome) {
    // The process ID in the name keeps separate test processes apart. The same name within one
    // process gives the same path, and whatever is there is removed first. The folder itself is
    // not created here.
    const fs::path pasta =
        fs::temp_directory_path() /
        ("calvindo_demo_" + nome + "_" + std::to_string(::getpid()));
    fs::remove_all(pasta);
    return pasta;
}

std::string lerArquivo(const fs::path& caminho) {
    // Binary mode returns the bytes unchanged, with no newline translation. A file that cannot be
    // opened gives an empty string.
    std::ifstream arquivo(caminho, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(arquivo), std::istreambuf_iterator<char>());
}

void escreverArquivo(const fs::path& caminho, const std::string& texto) {
    // Parent folders are created first. The temporary ofstream is flushed and closed at the end of
    // the statement.
    fs::create_directories(caminho.parent_path());
    std::ofstream(caminho, std::ios::binary) << texto;
}

// Every file under pasta, by relative path, with its bytes.
std::map<std::string, std::string> conteudo(const fs::path& pasta) {
    std::map<std::string, std::string> arquivos;
    // generic_string gives forward slashes as separators, so whole folders can be compared with ==
    // as maps from path to bytes.
    for (const auto& entrada : fs::recursive_directory_iterator(pasta))
        if (entrada.is_regular_file())
            arquivos[fs::relative(entrada.path(), pasta).generic_string()] = lerArquivo(entrada.path());
    return arquivos;
}

// The records of a .tsv source (UTF-8 fields), read independently of the builder.
std::vector<std::vector<std::string>> lerTabela(const fs::path& caminho) {
    std::vector<std::vector<std::string>> linhas;
    std::ifstream arquivo(caminho);
    std::string linha;
    // Blank lines and lines starting with # are skipped. Every other line is split at each tab and
    // empty fields are kept, so a\t\tb gives three fields.
    while (std::getline(arquivo, linha)) {
        if (linha.empty() || linha[0] == '#') continue;
        std::vector<std::string> campos;
        std::size_t inicio = 0;
        for (std::size_t tab; (tab = linha.find('\t', inicio)) != std::string::npos; inicio = tab + 1)
            campos.push_back(linha.substr(inicio, tab - inicio));
        campos.push_back(linha.substr(inicio));
        linhas.push_back(std::move(campos));
    }
    return linhas;
}

std::vector<std::string> separar(const std::string& texto, const std::string& separador) {
    std::vector<std::string> partes;
    std::size_t inicio = 0;
    // Each separator ends a part, and the text after the last separator is always kept. An empty
    // text gives one empty part, and "Fear > night" split on " > " gives {Fear, night}.
    for (std::size_t p; (p = texto.find(separador, inicio)) != std::string::npos; inicio = p + separador.size())
        partes.push_back(texto.substr(inicio, p - inicio));
    partes.push_back(texto.substr(inicio));
    return partes;
}

// The "abbreviation:grade" items of a remedies field, as (abbreviation, grade), sorted.
std::vector<std::pair<std::string, int>> grausDaFonte(const std::string& campo) {
    std::vector<std::pair<std::string, int>> graus;
    // A single dash means no remedies. Otherwise items are separated by single spaces, so "acon:3
    // con:1" gives (acon,3) and (con,1).
    if (campo == "-") return graus;
    for (const std::string& item : separar(campo, " ")) {
        const std::size_t p = item.find(':');
        graus.emplace_back(item.substr(0, p), std::stoi(item.substr(p + 1)));
    }
    // Sorting by abbreviation and then grade makes the comparison ignore the order of the items in
    // the source.
    std::sort(graus.begin(), graus.end());
    return graus;
}

// The real demo data, built once into a temporary program folder and opened through the model.
class DemoTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. All tests share the built folder and the
    // summary and only read them.
    static void SetUpTestSuite() {
        pasta_ = new fs::path(pastaTemporaria("real"));
        // construir writes the whole data set into the folder and returns the counts it wrote. The
        // summary is copied onto the heap and freed in TearDownTestSuite.
        resumo_ = new ResumoDemo(ConstrutorDemo(kFontes).construir(*pasta_));
    }
    static void TearDownTestSuite() {
        fs::remove_all(*pasta_);
        delete pasta_;
        delete resumo_;
    }
    // definirIdiomaPortugues is called on the class, not on an object, so the language is reset to
    // English before each test in case an earlier test changed it.
    void SetUp() override { BNoSintoma::definirIdiomaPortugues(false); }

    static fs::path* pasta_;
    static ResumoDemo* resumo_;
};

fs::path* DemoTest::pasta_ = nullptr;
ResumoDemo* DemoTest::resumo_ = nullptr;

TEST_F(DemoTest, CountsWrittenMatchTheSources) {
    const auto medicamentos = lerTabela(kFontes / "materia-medica/medicamentos.tsv");
    // A row whose abbreviation field is a dash is an equivalent; every other row is a root. Only
    // roots get a book page, so pages equal remedies minus equivalents.
    const auto equivalentes = std::count_if(medicamentos.begin(), medicamentos.end(),
                                            [](const auto& campos) { return campos[1] == "-"; });
    EXPECT_EQ(resumo_->medicamentos, medicamentos.size());
    EXPECT_EQ(resumo_->equivalentes, static_cast<std::size_t>(equivalentes));
    EXPECT_EQ(resumo_->paginas, medicamentos.size() - static_cast<std::size_t>(equivalentes));
    EXPECT_EQ(resumo_->relacoes, lerTabela(kFontes / "materia-medica/relacoes.tsv").size());
    EXPECT_EQ(resumo_->afinidades, lerTabela(kFontes / "materia-medica/afinidades.tsv").size());

    // Exactly two repertories come from the sources. Each is then checked against its own source
    // folder and output folder.
    ASSERT_EQ(resumo_->repertorios.size(), 2u);
    for (const ResumoRepertorioDemo& r : resumo_->repertorios) {
        SCOPED_TRACE(r.nome);
        const fs::path fontes = kFontes / "repertorios" / r.nome;
        const fs::path saida = *pasta_ / "repertorios" / r.nome;
        const auto sintomas = lerTabela(fontes / "sintomas.tsv");
        std::size_t graus = 0;
        std::size_t niveis = 0;
        for (const auto& campos : sintomas) {
            // Grades are counted as the remedy items of field 6. The level count is the largest
            // number of " > "-separated nodes in the English field, rubric included, so "Fear >
            // night > alone" gives 3.
            graus += grausDaFonte(campos[5]).size();
            niveis = std::max(niveis, separar(campos[2], " > ").size());
        }
        EXPECT_EQ(r.sintomas, sintomas.size());
        EXPECT_EQ(r.graus, graus);
        EXPECT_EQ(r.niveis, static_cast<int>(niveis));
        EXPECT_EQ(r.capitulos, lerTabela(fontes / "capitulos.tsv").size());
        EXPECT_EQ(r.consultarTambem, lerTabela(fontes / "consultar-tambem.tsv").size());
        EXPECT_EQ(r.expressoes, lerTabela(fontes / "expressoes.tsv").size());
        EXPECT_EQ(r.referenciasExpressoes, lerTabela(fontes / "expressoes-sintomas.tsv").size());
        // temas.tsv is optional. When it is absent the count is 0 and no temas.db is written.
        // sintomasTemas.db likewise exists exactly when temas-sintomas.tsv does.
        const bool temTemas = fs::exists(fontes / "temas.tsv");
        EXPECT_EQ(r.temas, temTemas ? lerTabela(fontes / "temas.tsv").size() : 0u);
        EXPECT_EQ(fs::exists(saida / "temas.db"), temTemas);
        EXPECT_EQ(fs::exists(saida / "sintomasTemas.db"), fs::exists(fontes / "temas-sintomas.tsv"));

        // What is on disk: the level count, one subrubric file per level, both grade orders.
        EXPECT_EQ(ArquivoEstruturaLeitor::lerNiveis(saida / "sintomas.db"), static_cast<std::int32_t>(niveis));
        // With N levels, the rubric takes one level and the subrubric files are numbered 0 to N-2.
        // For N = 3 these are subrubricas0.db and subrubricas1.db, and there is no
        // subrubricas2.db.
        for (std::size_t nivel = 0; nivel + 1 < niveis; ++nivel)
            EXPECT_TRUE(fs::exists(saida / ("subrubricas" + std::to_string(nivel) + ".db"))) << nivel;
        EXPECT_FALSE(fs::exists(saida / ("subrubricas" + std::to_string(niveis - 1) + ".db")));
        auto graus1 = ArquivoGrausLeitor::ler(saida / "graus1.db").value();
        auto graus2 = ArquivoGrausLeitor::ler(saida / "graus2.db").value();
        EXPECT_EQ(graus1.size(), graus);
        // graus1 is keyed by symptom alone, and graus2 by remedy and then symptom. The grade value
        // is not part of either key.
        EXPECT_TRUE(std::is_sorted(graus1.begin(), graus1.end(),
                                   [](const auto& a, const auto& b) { return a.idSintoma < b.idSintoma; }));
        EXPECT_TRUE(std::is_sorted(graus2.begin(), graus2.end(), [](const auto& a, const auto& b) {
            return std::tie(a.idMedicamento, a.idSintoma) < std::tie(b.idMedicamento, b.idSintoma);
        }));
        // The same records in both files.
        const auto ordem = [](const RegistroGrau& a, const RegistroGrau& b) {
            return std::tie(a.idSintoma, a.idMedicamento, a.valor) < std::tie(b.idSintoma, b.idMedicamento, b.valor);
        };
        // Sorting both lists by the full triple removes each file's own order. Any missing, extra
        // or changed record then shows as a difference.
        std::sort(graus1.begin(), graus1.end(), ordem);
        std::sort(graus2.begin(), graus2.end(), ordem);
        EXPECT_EQ(graus1, graus2);
    }
}

TEST_F(DemoTest, TheProgramStartsOnCalvindoAndLoadsBothRepertories) {
    // base is built from the program path before the interface and stays in scope while the
    // interface is used.
    BArquivoSintomas base((*pasta_ / "calvindo").string());
    BInterfaceSintomas interface;
    // With an empty first argument the program picks the repertory itself, and it is expected to
    // start on Calvindo with code 1.
    interface.inicializar("", false);
    ASSERT_EQ(interface.numeroRepertorios(), 2);
    EXPECT_EQ(interface.repertorioAtivo().getNome(), "Calvindo");
    EXPECT_EQ(interface.repertorioAtivo().codigo(), 1);
    EXPECT_EQ(interface.obterMateriaMedica().numeroMedicamentos(), static_cast<int>(resumo_->medicamentos));

    for (const ResumoRepertorioDemo& r : resumo_->repertorios) {
        SCOPED_TRACE(r.nome);
        interface.ativarRepertorio(r.nome, true);
        const BRepertorio& repertorio = interface.repertorioAtivo();
        EXPECT_EQ(repertorio.getSintomas().numeroItens(), static_cast<int>(r.sintomas));
        EXPECT_EQ(repertorio.getTiposSintomas().numeroItens(), static_cast<int>(r.capitulos));
        EXPECT_EQ(repertorio.getRubricas().numeroItens(), static_cast<int>(r.rubricas));
        EXPECT_EQ(repertorio.numeroNiveis(), r.niveis);
        EXPECT_EQ(repertorio.numeroTemas(), static_cast<int>(r.temas));
    }
    EXPECT_EQ(interface.repertorio("Varenne")->codigo(), 2);
    // Varenne is the repertory without modalities, themes and clinical entities.
    EXPECT_TRUE(interface.repertorio("Calvindo")->temModalidades());
    EXPECT_FALSE(interface.repertorio("Varenne")->temModalidades());
    EXPECT_FALSE(interface.repertorio("Varenne")->temTemas());
    EXPECT_FALSE(interface.repertorio("Varenne")->temEntidadesClinicas());
}

// Every line of every sintomas.tsv reads back through the model with its chapter, both texts of
// every node (markers kept), its modality flags and its grades.
TEST_F(DemoTest, EverySymptomReadsBackWithItsTextsFlagsAndGrades) {
    BArquivoSintomas base((*pasta_ / "calvindo").string());
    BInterfaceSintomas interface;
    interface.inicializar("", false);
    for (const ResumoRepertorioDemo& r : resumo_->repertorios) {
        SCOPED_TRACE(r.nome);
        interface.ativarRepertorio(r.nome, true);
        const BRepertorio& repertorio = interface.repertorioAtivo();
        const fs::path fontes = kFontes / "repertorios" / r.nome;
        // Maps the chapter key of capitulos.tsv field 1 to its English and Portuguese texts in
        // fields 3 and 4. sintomas.tsv refers to chapters by that key in its second field.
        std::map<std::string, std::pair<std::string, std::string>> capitulos;
        for (const auto& campos : lerTabela(fontes / "capitulos.tsv")) capitulos[campos[0]] = {campos[2], campos[3]};
        for (const auto& campos : lerTabela(fontes / "sintomas.tsv")) {
            if (HasFailure()) return;  // one fault would repeat for every line
            SCOPED_TRACE(campos[0]);
            const BSintoma* s = repertorio.sintomaPorId(std::stoi(campos[0]));
            // cp turns the UTF-8 source text into the Windows-1252 bytes the model holds, so
            // markers and accents are compared byte for byte.
            EXPECT_EQ(s->tipoSintoma()->getTextoIngles(), cp(capitulos[campos[1]].first.c_str()));
            EXPECT_EQ(s->tipoSintoma()->getTextoPortugues(), cp(capitulos[campos[1]].second.c_str()));
            const auto ingles = separar(campos[2], " > ");
            const auto portugues = separar(campos[3], " > ");
            // A line of n nodes has n - 1 subrubric levels because its first node is the rubric.
            // On a mismatch, ASSERT ends the test here, before the loop reads levels the symptom
            // may not have.
            ASSERT_EQ(s->numeroNiveis(), static_cast<int>(ingles.size()) - 1);  // subrubric levels
            EXPECT_EQ(s->getRubrica()->getTextoIngles(), cp(ingles[0].c_str()));
            EXPECT_EQ(s->getRubrica()->getTextoPortugues(), cp(portugues[0].c_str()));
            // Source node i is subrubric level i - 1. In "Fear > night > alone", night is level 0
            // and alone is level 1.
            for (std::size_t nivel = 1; nivel < ingles.size(); ++nivel) {
                EXPECT_EQ(s->subrubrica(static_cast<int>(nivel) - 1)->getTextoIngles(), cp(ingles[nivel].c_str()));
                EXPECT_EQ(s->subrubrica(static_cast<int>(nivel) - 1)->getTextoPortugues(),
                          cp(portugues[nivel].c_str()));
            }
            // Field 5 lists modality letters, and each flag must be set exactly when its letter
            // appears. A dash clears all five, and "AL" sets only the agravação/melhora and
            // lateralidade flags.
            const std::string& m = campos[4];
            EXPECT_EQ(s->getModalidadeHorario(), m.find('H') != std::string::npos);
            EXPECT_EQ(s->getModalidadeAgravacaoMelhora(), m.find('A') != std::string::npos);
            EXPECT_EQ(s->getModalidadeClima(), m.find('C') != std::string::npos);
            EXPECT_EQ(s->getModalidadeDesejoAversao(), m.find('D') != std::string::npos);
            EXPECT_EQ(s->getModalidadeLateralidade(), m.find('L') != std::string::npos);
            // The grades read back are reduced to (abbreviation, value) and sorted, the same shape
            // grausDaFonte returns, so neither side's order matters.
            std::vector<std::pair<std::string, int>> lidos;
            for (const BGrau& g : interface.grausSintoma(*s))
                lidos.emplace_back(g.getMedicamento().getAbreviatura(), g.getValor());
            std::sort(lidos.begin(), lidos.end());
            EXPECT_EQ(lidos, grausDaFonte(campos[5]));
        }
    }
}

TEST_F(DemoTest, KnownSymptomsShowAsInTheBook) {
    BArquivoSintomas base((*pasta_ / "calvindo").string());
    BInterfaceSintomas interface;
    // The start repertory is named here. Each case then activates its own repertory before
    // reading.
    interface.inicializar("Calvindo", false);
    struct Caso {
        const char* repertorio;
        int id;
        const char* ingles;     // textoSintoma in English
        const char* portugues;  // and in Portuguese
        const char* graus;      // grausSintoma: abbreviation and grade, highest first
    };
    // Symptom 1 has no grades, so its joined string stays empty. In the other cases grades run
    // highest first and by abbreviation within one grade, as in "chel 2, sang 2, bell 1, kali-bi
    // 1".
    const Caso casos[] = {
        {"Calvindo", 3, "[Mind] AILMENTS FROM, anger, indignation, with",
         "[Mente] CONSEQUÊNCIAS DE, raiva, indignação, com", "staph 4, coloc 3, aur 1, ip 1, nat-m 1"},
        {"Calvindo", 156, "[Mind] FEAR, night, midnight, after", "[Mente] MEDO, noite, meia-noite, após",
         "ars 3, graph 1"},
        {"Calvindo", 370, "[Head] PAIN, forehead, eyes, above, right",
         "[Cabeça] DOR, fronte, olhos, acima dos, direito", "chel 2, sang 2, bell 1, kali-bi 1"},
        {"Calvindo", 1, "[Mind] AILMENTS FROM", "[Mente] CONSEQUÊNCIAS DE", ""},
        {"Varenne", 4, "[Mind] ANGER, throws things", "[Mente] RAIVA, atira objetos",
         "cham 3, staph 3, tub 2, coloc 1, hep 1, stram 1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.repertorio) + " " + std::to_string(c.id));
        interface.ativarRepertorio(c.repertorio, true);
        BRepertorio& r = interface.repertorioAtivo();
        const BSintoma* s = r.sintomaPorId(c.id);
        // The language is switched on the repertory for each check and set back to English
        // afterwards, so the next case starts in English.
        r.setIdiomaPortugues(false);
        EXPECT_EQ(r.textoSintoma(s), cp(c.ingles));
        r.setIdiomaPortugues(true);
        EXPECT_EQ(r.textoSintoma(s), cp(c.portugues));
        r.setIdiomaPortugues(false);
        std::string graus;
        // The string keeps the order grausSintoma returns, so this check also covers the ordering,
        // unlike the sorted comparison in the previous test.
        for (const BGrau& g : interface.grausSintoma(*s))
            graus += (graus.empty() ? "" : ", ") + g.getMedicamento().getAbreviatura() + " " +
                     std::to_string(g.getValor());
        EXPECT_EQ(graus, c.graus);
    }
    // An equivalent points at its root and carries the root's profile.
    BMateriaMedica& mm = interface.obterMateriaMedica();
    const BMedicamento* natm = mm.medicamentoPorAbreviatura("nat-m");
    const BMedicamento* cloreto = mm.medicamentoPorId(501);
    EXPECT_EQ(cloreto->getEquivalente(), natm);
    EXPECT_EQ(cloreto->getPerfil().secoes(), natm->getPerfil().secoes());
    // Section names are stored in Windows-1252, so the Portuguese name is converted before the
    // lookup.
    EXPECT_FALSE(natm->getPerfil().texto(cp("Região")).empty());
}

TEST_F(DemoTest, BookPagesExistForEveryRootAndTheirLinksResolve) {
    BArquivoSintomas base((*pasta_ / "calvindo").string());
    BInterfaceSintomas interface;
    interface.inicializar("", false);
    const BMateriaMedica& mm = interface.obterMateriaMedica();
    const fs::path br = *pasta_ / "html" / "br";
    std::set<std::string> paginas;
    // Collects every file name in the br folder. Their count must equal the number of roots, since
    // equivalents get no page of their own.
    for (const auto& entrada : fs::directory_iterator(br)) paginas.insert(entrada.path().filename().string());
    EXPECT_EQ(paginas.size(), resumo_->paginas);
    // The page of con is named conium.html, not after its abbreviation.
    EXPECT_TRUE(paginas.contains("conium.html"));
    EXPECT_FALSE(paginas.contains("con.html"));
    // The program looks a page up by its name without extension: every page leads to its remedy.
    for (const std::string& pagina : paginas) {
        const std::string nome = fs::path(pagina).stem().string();
        const BMedicamento* m = mm.medicamentoPorAbreviatura(nome);
        // Looking up "conium" must return the remedy whose abbreviation is con. Every other page
        // name must equal its remedy's abbreviation.
        EXPECT_EQ(m->getAbreviatura() == "con" ? std::string("conium") : m->getAbreviatura(), nome);
    }
    // Links point at pages that exist; the start page links only to existing pages too.
    const std::regex ligacao("href=\"([^\"]+)\"");
    for (const std::string& pagina : paginas) {
        const std::string texto = lerArquivo(br / pagina);
        for (auto it = std::sregex_iterator(texto.begin(), texto.end(), ligacao); it != std::sregex_iterator(); ++it)
            EXPECT_TRUE(fs::exists(br / (*it)[1].str())) << pagina << " -> " << (*it)[1].str();
    }
    const std::string inicio = lerArquivo(*pasta_ / "html" / "start.html");
    for (auto it = std::sregex_iterator(inicio.begin(), inicio.end(), ligacao); it != std::sregex_iterator(); ++it)
        EXPECT_TRUE(fs::exists(*pasta_ / "html" / (*it)[1].str())) << (*it)[1].str();
}

// The help pages as the build lays them out: one page per topic, each with its title and at least
// 150 words of text, all reached from the index, and every link and picture found in the folder.
TEST_F(DemoTest, HelpPagesCoverEveryTopicAndTheirLinksAndPicturesResolve) {
    const fs::path ajuda = *pasta_ / "html" / "ajuda";
    const std::pair<const char*, const char*> topicos[] = {
        {"primeiros-passos.html", "Primeiros passos"},
        {"repertorio.html", "A página do repertório"},
        {"analise.html", "Análise, filtros e pesos"},
        {"analises-salvas.html", "Análises salvas"},
        {"materia-medica.html", "A matéria médica e a comparação"},
        {"busca.html", "A página de busca"},
        {"ficha-clinica.html", "Pacientes e ficha clínica"},
        {"receituario.html", "Receituário, recibo e impressão"},
        {"backup.html", "Backup e restauração"},
        {"opcoes.html", "Opções"},
        {"teclado.html", "O teclado"},
    };
    // The words of a page's text: what is left between the tags, entities counted as letters.
    auto palavras = [](const std::string& html) {
        // Text before <body>, such as the title, is skipped when a body tag exists. Tags become
        // spaces so the words on either side stay apart.
        const std::size_t inicio = html.find("<body>");
        const std::string corpo = std::regex_replace(html.substr(inicio == std::string::npos ? 0 : inicio),
                                                     std::regex("<[^>]*>"), " ");
        int n = 0;
        bool dentro = false;
        for (unsigned char c : corpo) {
            // Bytes of 0x80 and above count as letters, so accented letters do not split a word,
            // and & keeps an entity inside its word. A word is counted at each change from
            // non-letter to letter, so "Olá mundo" gives 2.
            const bool letra = std::isalnum(c) || c >= 0x80 || c == '&';
            if (letra && !dentro) ++n;
            dentro = letra;
        }
        return n;
    };
    const std::string indice = lerArquivo(ajuda / "index.html");
    for (const auto& [arquivo, titulo] : topicos) {
        SCOPED_TRACE(arquivo);
        ASSERT_TRUE(fs::is_regular_file(ajuda / arquivo));
        const std::string pagina = lerArquivo(ajuda / arquivo);
        // The title carries a fixed prefix before the topic name, and the h1 is the bare topic
        // name.
        EXPECT_NE(pagina.find(std::string("<title>Ajuda do Calvindo - ") + titulo + "</title>"), std::string::npos);
        EXPECT_NE(pagina.find(std::string("<h1>") + titulo + "</h1>"), std::string::npos);
        EXPECT_GE(palavras(pagina), 150);
        EXPECT_NE(indice.find(std::string("href=\"") + arquivo + "\""), std::string::npos) << "missing from the index";
    }
    // Links and picture sources are checked in every HTML file of the folder, including pages
    // outside the topic list.
    const std::regex referencia("(href|src)=\"([^\"]*)\"");
    int figuras = 0;
    for (const auto& entrada : fs::directory_iterator(ajuda)) {
        if (entrada.path().extension() != ".html") continue;
        const std::string texto = lerArquivo(entrada.path());
        for (auto it = std::sregex_iterator(texto.begin(), texto.end(), referencia); it != std::sregex_iterator(); ++it) {
            std::string alvo = (*it)[2].str();
            // Empty targets, in-page anchors and anything with a colon, such as web links, are
            // skipped. A trailing #anchor is cut off, so busca.html#geral checks busca.html.
            if (alvo.empty() || alvo.front() == '#' || alvo.find(':') != std::string::npos) continue;
            alvo = alvo.substr(0, alvo.find('#'));
            EXPECT_TRUE(fs::is_regular_file(ajuda / alvo)) << entrada.path().filename() << " -> " << alvo;
            // Only src references are counted, and there must be more than ten across all help
            // pages.
            if ((*it)[1].str() == "src") ++figuras;
        }
    }
    EXPECT_GT(figuras, 10);
}

TEST_F(DemoTest, BookPageFollowsTheTemplate) {
    const std::string acon = lerArquivo(*pasta_ / "html/br/acon.html");
    // The page declares Windows-1252 in a fixed head, and the title pairs the Latin name with the
    // abbreviation in parentheses.
    EXPECT_TRUE(acon.starts_with("<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; "
                                 "charset=windows-1252\">\n<title>Aconitum napellus (acon)</title>\n"));
    EXPECT_NE(acon.find(cp("<p class=\"nomes\">acon - Acônito - Monkshood</p>\n<p class=\"resumo\">Início súbito")),
              std::string::npos);
    // Relations of both directions, grouped by kind; affinities highest first, file order within.
    EXPECT_NE(acon.find(cp("<tr><th>Complementos</th><td><a href=\"coff.html\">coff</a>, <a href=\"sulph.html\">"
                           "sulph</a> (Sulphur é o crônico de Aconitum), <a href=\"arn.html\">arn</a></td></tr>")),
              std::string::npos);
    // Each affinity's grade is shown in a span whose class ends with that grade, such as affinity3
    // for 3.
    EXPECT_NE(acon.find("<h2>Afinidades</h2>\n<p><a href=\"bell.html\">bell</a> <span class=\"affinity3\">3</span>, "
                        "<a href=\"spong.html\">spong</a> <span class=\"affinity3\">3</span>, "
                        "<a href=\"coff.html\">coff</a> <span class=\"affinity2\">2</span>"),
              std::string::npos);
    // The page ends with a fixed footer that links to start.html one folder up.
    EXPECT_TRUE(acon.ends_with(cp("<p class=\"rodape\"><a href=\"../start.html\">Início</a> - Dados de "
                                  "demonstração; não constituem orientação clínica.</p>\n</body>\n</html>\n")));
    // A root's page lists the Latin names of its equivalents.
    const std::string natm = lerArquivo(*pasta_ / "html/br/nat-m.html");
    EXPECT_NE(natm.find(cp("<p class=\"sinonimos\">Sinônimos: Natrium chloratum</p>")), std::string::npos);
    // Tips are converted to Windows-1252; the other assets are copied byte for byte.
    EXPECT_EQ(lerArquivo(*pasta_ / "html/dicas.txt"), utf8ParaCp1252(lerArquivo(kFontes / "html/dicas.txt")));
    // start.html is among the assets copied unchanged, even though the builder checks its links.
    for (const char* asset : {"css/style.css", "js/sorttable.js", "complemento.png", "start.html"})
        EXPECT_EQ(lerArquivo(*pasta_ / "html" / asset), lerArquivo(kFontes / "html" / asset)) << asset;
    // medico.ini is also copied byte for byte to the top of the program folder.
    EXPECT_EQ(lerArquivo(*pasta_ / "medico.ini"), lerArquivo(kFontes / "medico.ini"));
}

TEST_F(DemoTest, RebuildingReplacesTheDataSetAndLeavesEverythingElse) {
    // Before the build, this folder holds three files the build does not produce and an old
    // medicamentos.db that the build does produce.
    const fs::path pasta = pastaTemporaria("outros");
    escreverArquivo(pasta / "calvindo-cli", "executable");
    escreverArquivo(pasta / "dados/fichas.sqlite", "records");
    escreverArquivo(pasta / "repertorios/Calvindo/expressoes_usuario.db", "user synonyms");
    escreverArquivo(pasta / "medicamentos.db", "old");
    // The build must keep the three foreign files as they were and overwrite medicamentos.db.
    ConstrutorDemo(kFontes).construir(pasta);
    auto arquivos = conteudo(pasta);
    EXPECT_EQ(arquivos["calvindo-cli"], "executable");
    EXPECT_EQ(arquivos["dados/fichas.sqlite"], "records");
    EXPECT_EQ(arquivos["repertorios/Calvindo/expressoes_usuario.db"], "user synonyms");
    // Once the foreign files are removed from the map, the rest must equal the first build
    // exactly, so stale content or an extra file would show as a difference.
    arquivos.erase("calvindo-cli");
    arquivos.erase("dados/fichas.sqlite");
    arquivos.erase("repertorios/Calvindo/expressoes_usuario.db");
    // The rest is exactly the data set, the same bytes as the first build.
    EXPECT_EQ(arquivos, conteudo(*pasta_));
    fs::remove_all(pasta);
}

// A small valid set of sources, written into a temporary folder; each case then breaks one file.
class DemoFontesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every test starts from this valid set. Remedy 3 has no abbreviation of its own and is an
        // equivalent of con.
        escrever("materia-medica/medicamentos.tsv",
                 "# id\tabbreviation\tequivalent_of\tlatin\tenglish\tportuguese\torigin\n"
                 "1\tacon\t-\tAconitum napellus\tMonkshood\tAcônito\t0\n"
                 "2\tcon\t-\tConium maculatum\t-\tCicuta\t0\n"
                 "3\t-\tcon\tCicuta major\t-\t-\t-\n");
        // The first section is unnamed (a bare ==). The indented lines and the blank line under
        // Agg. are trimmed and joined into the single text "À noite; frio.".
        escrever("materia-medica/perfis.txt",
                 "# profiles\n\n[acon]\n==\nInício súbito.\n== Agg.\n  À noite;  \n\nfrio.\n"
                 "[con]\n== Perfil\nEndurecimento.\n");
        escrever("materia-medica/relacoes.tsv", "acon\tcon\tantidoto\t-\n");
        escrever("materia-medica/afinidades.tsv", "con\tacon\t2\n");
        // The chapter key MIND carries the number 7, which reappears as the chapter field of every
        // written rubric.
        escrever("repertorios/R/capitulos.tsv", "MIND\t7\t{01Mind\t{01Mente\n");
        // Symptoms 6 and 7 form the chain Fear > night > alone, and each line's parent line comes
        // before it. Symptom 6 lists con before acon, and graus1 keeps that order.
        escrever("repertorios/R/sintomas.tsv",
                 "# id\tchapter\tenglish\tportuguese\tmodalities\tremedies\n"
                 "5\tMIND\tFear\tMedo\t-\tacon:3 con:1\n"
                 "6\tMIND\tFear > &6night\tMedo > &6noite\tH\tcon:2 acon:1\n"
                 "7\tMIND\tFear > &6night > alone\tMedo > &6noite > sozinho\t-\t-\n"
                 "8\tMIND\tAnger\tRaiva\tAL\tcon:4\n");
        escrever("repertorios/R/consultar-tambem.tsv", "5\t8\tMIND: Fear\tMIND: Anger\n");
        escrever("repertorios/R/temas.tsv", "1\t-\tthemes\ttemas\n2\t1\tfear\tmedo\n3\t1\tanger\traiva\n");
        escrever("repertorios/R/temas-sintomas.tsv", "2\t5\tMIND: Fear\n");
        // Each asset the build copies is written with the single byte x. Only the file's presence
        // is relied on here.
        for (const char* asset : {"css/style.css", "js/sorttable.js", "complemento.png", "seguebem.png",
                                  "inimigo.png", "antidoto.png"})
            escrever(std::string("html/") + asset, "x");
        // The start page links to br/conium.html, the page built for con.
        escrever("html/start.html", "<a href=\"br/conium.html\">Conium</a>\n");
        escrever("html/dicas.txt", "Dica útil.\n");
        escrever("medico.ini", "[Medico]\n");
    }
    void TearDown() override {
        // Removes both folders so the next test starts without them.
        fs::remove_all(fontes_);
        fs::remove_all(saida_);
    }

    void escrever(const std::string& relativo, const std::string& texto) const {
        escreverArquivo(fontes_ / relativo, texto);
    }
    // The message of a build of the sources, or "(nada lançado)".
    std::string erroDaConstrucao() const {
        // The build runs inside mensagemDe, so a BExcecao becomes its message. Any other exception
        // type passes through uncaught.
        return mensagemDe([&] { ConstrutorDemo(fontes_).construir(saida_); });
    }

    // Both folders are cleared when the fixture is made. SetUp creates the sources folder through
    // escreverArquivo, and the output folder is left for the builder to create.
    fs::path fontes_ = pastaTemporaria("fontes");
    fs::path saida_ = pastaTemporaria("saida");
};

TEST_F(DemoFontesTest, DerivesRubricsSubrubricsCodesAndGradeOrders) {
    ASSERT_EQ(erroDaConstrucao(), "(nada lançado)");
    const fs::path r = saida_ / "repertorios/R";
    const auto rubricas = ArquivoEstruturaLeitor::lerRubricas(r / "rubricas.db").value();
    // Rubrics get IDs 1 and 2 in order of first appearance, Fear and then Anger, and both carry
    // the chapter number 7.
    EXPECT_EQ(rubricas.registros, (std::vector<RegistroRubrica>{{1, "Fear", "Medo", 7}, {2, "Anger", "Raiva", 7}}));
    // Level files start with the end-of-line entry (ID 1); real subrubrics follow from ID 2.
    EXPECT_EQ(ArquivoEstruturaLeitor::lerSubrubricas(r / "subrubricas0.db").value().registros,
              (std::vector<RegistroSubrubrica>{{1, "", ""}, {2, "&6night", "&6noite"}}));
    EXPECT_EQ(ArquivoEstruturaLeitor::lerSubrubricas(r / "subrubricas1.db").value().registros,
              (std::vector<RegistroSubrubrica>{{1, "", ""}, {2, "alone", "sozinho"}}));
    const TabelaSintomas sintomas = ArquivoEstruturaLeitor::lerSintomas(r / "sintomas.db").value();
    // The longest line, Fear > night > alone, has three nodes. maiorId is the largest symptom ID,
    // 8.
    EXPECT_EQ(sintomas.niveis, 3);
    EXPECT_EQ(sintomas.maiorId, 8);
    ASSERT_EQ(sintomas.registros.size(), 4u);
    // Codes are ID + 1; an unused level holds 2 (the end-of-line entry).
    const RegistroSintoma& medo = sintomas.registros[0];
    // Fear has rubric ID 1, stored as code 2. Its two unused levels hold the end-of-line ID 1,
    // also code 2. Symptom 7 has night (ID 2) and alone (ID 2), both stored as code 3.
    EXPECT_EQ(medo.rubrica.valor, 2);
    EXPECT_EQ(medo.subrubricas, (std::vector<CodigoNo>{{2, 0}, {2, 0}}));
    EXPECT_EQ(sintomas.registros[2].subrubricas, (std::vector<CodigoNo>{{3, 0}, {3, 0}}));
    EXPECT_TRUE(sintomas.registros[1].modalidadeHorario);
    EXPECT_FALSE(sintomas.registros[1].modalidadeAgravacaoMelhora);
    const RegistroSintoma& raiva = sintomas.registros[3];
    EXPECT_TRUE(raiva.modalidadeAgravacaoMelhora && raiva.modalidadeLateralidade);
    EXPECT_FALSE(raiva.modalidadeHorario || raiva.modalidadeClima || raiva.modalidadeDesejoAversao);
    // graus1: by symptom, field order within; graus2: stably by remedy.
    EXPECT_EQ(ArquivoGrausLeitor::ler(r / "graus1.db").value(),
              (std::vector<RegistroGrau>{{5, 1, 3}, {5, 2, 1}, {6, 2, 2}, {6, 1, 1}, {8, 2, 4}}));
    EXPECT_EQ(ArquivoGrausLeitor::ler(r / "graus2.db").value(),
              (std::vector<RegistroGrau>{{5, 1, 3}, {6, 1, 1}, {5, 2, 1}, {6, 2, 2}, {8, 2, 4}}));
    // The equivalent carries its root's abbreviation, profile and origin; profile lines are trimmed and joined.
    const auto medicamentos = ArquivoMedicamentosLeitor::ler(saida_ / "medicamentos.db").value();
    ASSERT_EQ(medicamentos.registros.size(), 3u);
    EXPECT_EQ(medicamentos.registros[0].perfil,
              (std::vector<EntradaPerfil>{{"", cp("Início súbito.")}, {"Agg.", cp("À noite; frio.")}}));
    // The third source row takes con's abbreviation, gets con's ID 2 as equivalencia, and has an
    // empty English name from its dash.
    const RegistroMedicamento& cicuta = medicamentos.registros[2];
    EXPECT_EQ(cicuta.abreviatura, "con");
    EXPECT_EQ(cicuta.equivalencia, 2);
    EXPECT_EQ(cicuta.perfil, medicamentos.registros[1].perfil);
    EXPECT_EQ(cicuta.nomeIngles, "");
    // Theme tree in pre-order; files that the sources do not provide are not written.
    EXPECT_EQ(ArquivoTemasLeitor::lerArvore(r / "temas.db").value().size(), 3u);
    // The sources contain no expression tables, so no expression files are written.
    EXPECT_FALSE(fs::exists(r / "expressoes.db"));
    EXPECT_FALSE(fs::exists(r / "refExpressoes.db"));
    EXPECT_TRUE(fs::exists(saida_ / "html/br/conium.html"));
    EXPECT_EQ(lerArquivo(saida_ / "html/dicas.txt"), cp("Dica útil.\n"));
}

TEST_F(DemoFontesTest, BadSourcesAreRejectedNamingFileAndLine) {
    struct Caso {
        const char* arquivo;
        const char* texto;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"repertorios/R/sintomas.tsv", "5\tMIND\tFear\tMedo\t-\tacon:3 bell:2\n",
         "repertorios/R/sintomas.tsv, linha 1: \"bell\" não é a abreviatura de um medicamento raiz de "
         "materia-medica/medicamentos.tsv."},
        {"repertorios/R/sintomas.tsv", "5\tMIND\tFear\tMedo\t-\tacon:3\n\n6\tMIND\tFear > night > alone\tMedo > noite > só\t-\t-\n",
         "repertorios/R/sintomas.tsv, linha 3: falta a linha pai \"Fear > night\" / \"Medo > noite\"."},
        {"repertorios/R/sintomas.tsv", "5\tMIND\tFear\tMedo\t-\tacon:5\n",
         "repertorios/R/sintomas.tsv, linha 1: 5 fora da faixa de 1 a 4."},
        {"repertorios/R/sintomas.tsv", "5\tMIND\tFear\tMedo\t-\tacon:x\n",
         "repertorios/R/sintomas.tsv, linha 1: \"x\" não é um número decimal sem sinal nem zeros à esquerda."},
        {"repertorios/R/sintomas.tsv", "5\tMIND\tFear\tMedo\t-\tacon:3 acon:1\n",
         "repertorios/R/sintomas.tsv, linha 1: \"acon\" já aparece na linha 1."},
        {"repertorios/R/sintomas.tsv", "5\tHEAD\tPain\tDor\t-\tacon:1\n",
         "repertorios/R/sintomas.tsv, linha 1: capítulo \"HEAD\" não existe em repertorios/R/capitulos.tsv."},
        {"repertorios/R/sintomas.tsv", "5\tMIND\tFear\tMedo\t-\n",
         "repertorios/R/sintomas.tsv, linha 1: 5 campos; são esperados 6, separados por TAB."},
        {"repertorios/R/sintomas.tsv", "5\tMIND\tFear > night\tMedo\t-\t-\n",
         "repertorios/R/sintomas.tsv, linha 1: a linha em inglês tem 2 nós e a em português 1."},
        {"repertorios/R/sintomas.tsv", "5\tMIND\tFear's\tMedo\t-\t-\n",
         "repertorios/R/sintomas.tsv, linha 1: o texto \"Fear's\" contém o caractere '."},
        {"repertorios/R/sintomas.tsv", "5\tMIND\tFear → night\tMedo\t-\t-\n",
         "repertorios/R/sintomas.tsv, linha 1: UTF-8 inválido ou caractere fora do Windows-1252."},
        {"repertorios/R/sintomas.tsv", "5\tMIND\tFear\tMedo\tHH\t-\n",
         "repertorios/R/sintomas.tsv, linha 1: campo 5: valor inválido \"HH\"."},
        {"repertorios/R/sintomas.tsv", "5\tMIND\tFear\tMedo\t-\t-\r\n",
         "repertorios/R/sintomas.tsv, linha 1: caractere de controle (código 13)."},
        {"repertorios/R/consultar-tambem.tsv", "# pairs\n5\t8\tMIND: Fear\tMIND: Rage\n",
         "repertorios/R/consultar-tambem.tsv, linha 2: o sintoma 8 é \"MIND: Anger\", não \"MIND: Rage\"."},
        {"repertorios/R/temas.tsv", "1\t-\tthemes\ttemas\n2\t1\tfear\tmedo\n3\t1\tdread\tmêdo\n",
         "repertorios/R/temas.tsv, linha 3: o tema \"mêdo\" tem o mesmo texto português que o irmão da linha 2."},
        {"repertorios/R/temas.tsv", "1\t-\tthemes\ttemas\n2\t3\tfear\tmedo\n3\t1\tanger\traiva\n",
         "repertorios/R/temas.tsv, linha 2: o tema pai 3 não aparece antes desta linha."},
        {"materia-medica/medicamentos.tsv", "1\tacon\t-\tAconitum napellus\t-\t-\t0\n2\tcon\t-\tConium\t-\t-\t0\n"
                                            "3\t-\tbell\tBelladonna\t-\t-\t-\n",
         "materia-medica/medicamentos.tsv, linha 3: \"bell\" não é a abreviatura de um medicamento raiz de "
         "materia-medica/medicamentos.tsv."},
        {"materia-medica/medicamentos.tsv", "1\tacon\t-\tAconitum\t-\t-\t0\n2\tcon\t-\tConium\t-\t-\t0\n1\tx\t-\tX\t-\t-\t0\n",
         "materia-medica/medicamentos.tsv, linha 3: \"1\" já aparece na linha 1."},
        {"materia-medica/medicamentos.tsv", "1\tAcon\t-\tAconitum\t-\t-\t0\n",
         "materia-medica/medicamentos.tsv, linha 1: abreviatura inválida: \"Acon\" (só letras minúsculas, "
         "algarismos e hífen)."},
        {"materia-medica/perfis.txt", "[acon]\n== Perfil\nA.\n[con]\n== Resumo\nB.\n",
         "materia-medica/perfis.txt, linha 5: seção desconhecida: \"== Resumo\"."},
        {"materia-medica/perfis.txt", "[acon]\n== Perfil\n\n[con]\n== Perfil\nB.\n",
         "materia-medica/perfis.txt, linha 2: a seção \"== Perfil\" não tem texto."},
        {"materia-medica/perfis.txt", "[acon]\n== Perfil\nA.\n",
         "materia-medica/medicamentos.tsv, linha 3: o medicamento \"con\" não tem bloco em materia-medica/perfis.txt."},
        {"materia-medica/relacoes.tsv", "acon\tcon\tamigo\t-\n",
         "materia-medica/relacoes.tsv, linha 1: campo 3: valor inválido \"amigo\"."},
        {"materia-medica/relacoes.tsv", "acon\tcon\tantidoto\t-\ncon\tacon\tantidoto\tde novo\n",
         "materia-medica/relacoes.tsv, linha 2: \"con acon antidoto\" já aparece na linha 1."},
        {"materia-medica/afinidades.tsv", "acon\tcon\t0\n",
         "materia-medica/afinidades.tsv, linha 1: 0 fora da faixa de 1 a 4."},
        {"html/start.html", "<a href=\"br/con.html\">Conium</a>\n",
         "html/start.html, linha 1: a página \"con.html\" não existe."},
        {"html/ajuda/index.html", "<p>Veja\n<a href=\"busca.html#geral\">a busca</a></p>\n",
         "html/ajuda/index.html, linha 2: a página \"busca.html#geral\" não existe."},
        {"html/ajuda/index.html", "<img src=\"imagens/janela.png\" alt=\"Janela\">\n",
         "html/ajuda/index.html, linha 1: a figura \"imagens/janela.png\" não existe."},
        {"html/ajuda/index.html", "<a href=\"../br/nada.html\">x</a>\n",
         "html/ajuda/index.html, linha 1: a página \"../br/nada.html\" não existe."},
        {"html/ajuda/index.html", "<p>Índice\r\n",
         "html/ajuda/index.html, linha 1: caractere de controle (código 13)."},
    };
    // Each case calls SetUp again, which rewrites every file SetUp writes, before replacing one
    // file. The output folder must still be absent after the build.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        SetUp();
        escrever(c.arquivo, c.texto);
        // The expected messages are written in UTF-8 and converted, because the builder's messages
        // come back as Windows-1252.
        EXPECT_EQ(erroDaConstrucao(), cp(c.mensagem));
        EXPECT_FALSE(fs::exists(saida_)) << "a rejected build writes nothing";
    }
}

TEST_F(DemoFontesTest, HelpPagesAreCopiedAsWrittenWhenTheirLinksResolve) {
    // Links to pages and pictures of the data set, relative to the page, within the page or to the
    // web; the page stays UTF-8.
    const std::string pagina =
        "<html><head><meta charset=\"utf-8\"><link rel=\"stylesheet\" href=\"ajuda.css\"></head><body>\n"
        "<p>Página: <a href=\"busca.html#geral\">busca</a>, <a href=\"#topo\">topo</a>, "
        "<a href=\"../start.html\">início</a>, <a href=\"https://exemplo.org/x\">fora</a></p>\n"
        "<img src=\"imagens/janela.png\" alt=\"\"><img src=\"../complemento.png\" alt=\"\">\n"
        "</body></html>\n";
    // busca.html, ajuda.css and the picture are written so that every relative target resolves.
    // The in-page, web and ../ targets also pass.
    escrever("html/ajuda/index.html", pagina);
    escrever("html/ajuda/busca.html", "<p>Busca</p>\n");
    escrever("html/ajuda/ajuda.css", "body { }\n");
    escrever("html/ajuda/imagens/janela.png", "png");
    ASSERT_EQ(erroDaConstrucao(), "(nada lançado)");
    // The page is copied unchanged and stays UTF-8, unlike dicas.txt, which is converted.
    EXPECT_EQ(lerArquivo(saida_ / "html/ajuda/index.html"), pagina);
    EXPECT_EQ(lerArquivo(saida_ / "html/ajuda/imagens/janela.png"), "png");
}

TEST_F(DemoFontesTest, RelationshipTextLongerThanTheFormatAllowsIsRejected) {
    // 100 bytes is one more than the 99-byte limit stated in the message.
    escrever("materia-medica/relacoes.tsv", "acon\tcon\tantidoto\t" + std::string(100, 'a') + "\n");
    EXPECT_EQ(erroDaConstrucao(), cp("materia-medica/relacoes.tsv, linha 1: texto de 100 bytes; o máximo é 99."));
}

TEST_F(DemoFontesTest, AFailedBuildLeavesThePreviousDataSetAsItWas) {
    ASSERT_EQ(erroDaConstrucao(), "(nada lançado)");
    // Records the first, successful build. acon:9 is outside the 1 to 4 range, so the second build
    // fails and the recorded content must be unchanged.
    const auto antes = conteudo(saida_);
    escrever("repertorios/R/sintomas.tsv", "5\tMIND\tFear\tMedo\t-\tacon:9\n");
    EXPECT_NE(erroDaConstrucao(), "(nada lançado)");
    EXPECT_EQ(conteudo(saida_), antes);
}

TEST_F(DemoFontesTest, MissingSourcesAreNamed) {
    // After each removal the build must name the missing file by its path relative to the sources.
    fs::remove(fontes_ / "repertorios/R/capitulos.tsv");
    EXPECT_EQ(erroDaConstrucao(), cp("Arquivo repertorios/R/capitulos.tsv não encontrado."));
    // SetUp writes the removed file again before the next file is taken away.
    SetUp();
    fs::remove(fontes_ / "repertorios/R/temas.tsv");
    EXPECT_EQ(erroDaConstrucao(), cp("Arquivo repertorios/R/temas.tsv não encontrado."))
        << "theme links need the theme tree";
    SetUp();
    // seguebem.png is one of the copied assets, and it is reported as missing in the same way as a
    // source table.
    fs::remove(fontes_ / "html/seguebem.png");
    EXPECT_EQ(erroDaConstrucao(), cp("Arquivo html/seguebem.png não encontrado."));
}

}  // namespace
