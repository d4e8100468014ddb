/*
 * Writes a synthetic program folder: it builds a MateriaMedicaSintetica and then, for each
 * repertory size of the chosen scale, a RepertorioSintetico, and passes each part to the core file
 * writers while ResumoGeracao gathers record counts, files and bytes. All randomness comes from
 * one seed. Each part draws from a stream derived from the root generator under a fixed label, so
 * one part drawing more does not shift another. Repertories are built and written one at a time.
 * gravarRepertorio sorts the repertory's grade vector in place to write it a second time, so a
 * repertory is not read again after it has been written.
 */
#include "gerador/GeradorRepertorio.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "gerador/GeradorAleatorio.h"
#include "gerador/MateriaMedicaSintetica.h"
#include "gerador/RepertorioSintetico.h"
#include "gerador/VocabularioSintetico.h"
#include "model/BExcecao.h"
#include "model/Codificacao.h"
#include "model/Mensagens.h"
#include "model/formato/ArquivoEstruturaEscritor.h"
#include "model/formato/ArquivoExpressoesEscritor.h"
#include "model/formato/ArquivoGrausEscritor.h"
#include "model/formato/ArquivoMedicamentosEscritor.h"
#include "model/formato/ArquivoRelacoesEscritor.h"
#include "model/formato/ArquivoTemasEscritor.h"

namespace fs = std::filesystem;

namespace {

// Stream labels, so each part draws from its own sequence.
constexpr std::uint64_t kRotuloMateriaMedica = 100;
// Repertory k uses label 200 + k (the second repertory uses 201), so no repertory label can equal
// the materia medica's 100.
constexpr std::uint64_t kRotuloRepertorio = 200;

// Adds the size of a file just written to the summary.
void contar(ResumoGeracao& resumo, const fs::path& caminho) {
    // Every written file is counted here, right after its writer returns.
    ++resumo.arquivos;
    // file_size without an error_code throws std::filesystem::filesystem_error when the file is
    // missing, and main reports that as a std::exception.
    resumo.bytes += fs::file_size(caminho);
}

// Creates the folder and any missing parents, and throws BExcecaoES with the path converted from
// UTF-8 to Windows-1252 when that fails.
void criarPasta(const fs::path& pasta) {
    std::error_code erro;
    // The error_code overload does not throw, and an existing directory is not an error. The
    // is_directory test also rejects a path that exists as a regular file.
    fs::create_directories(pasta, erro);
    if (erro || !fs::is_directory(pasta)) {
        // u8string returns std::string under C++17 and std::u8string under C++20; copying through
        // begin and end works with both.
        const auto texto = pasta.u8string();
        throw BExcecaoES(mensagem(msg::kErroGravarArquivo, utf8ParaCp1252(std::string(texto.begin(), texto.end()))));
    }
}

// Writes one repertory's files in a fixed order and returns their counts. The repertory is taken
// non-const because its grade vector is re-sorted below.
ResumoRepertorio gravarRepertorio(RepertorioSintetico& repertorio, const std::string& nome, const fs::path& pasta,
                                  ResumoGeracao& resumo) {
    criarPasta(pasta);
    ResumoRepertorio r;
    r.nome = nome;
    r.pasta = pasta;

    ArquivoEstruturaEscritor::gravarTiposSintomas(pasta / "tipossintomas.db", repertorio.capitulos());
    contar(resumo, pasta / "tipossintomas.db");
    r.capitulos = repertorio.capitulos().registros.size();

    ArquivoEstruturaEscritor::gravarRubricas(pasta / "rubricas.db", repertorio.rubricas());
    contar(resumo, pasta / "rubricas.db");
    r.rubricas = repertorio.rubricas().registros.size();

    // One file per subrubric level, numbered from 0: the sizes {40, 25, 12} give subrubricas0.db
    // to subrubricas2.db.
    for (std::size_t nivel = 0; nivel < repertorio.subrubricas().size(); ++nivel) {
        const fs::path caminho = pasta / ("subrubricas" + std::to_string(nivel) + ".db");
        ArquivoEstruturaEscritor::gravarSubrubricas(caminho, repertorio.subrubricas()[nivel]);
        contar(resumo, caminho);
        r.subrubricas.push_back(repertorio.subrubricas()[nivel].registros.size());
    }

    ArquivoEstruturaEscritor::gravarSintomas(pasta / "sintomas.db", repertorio.sintomas());
    contar(resumo, pasta / "sintomas.db");
    // RepertorioSintetico sets this to the number of subrubric levels plus one, so three levels
    // give 4.
    r.niveis = repertorio.sintomas().niveis;
    r.sintomas = repertorio.sintomas().registros.size();

    // The same grade records twice: sorted by symptom, then by remedy.
    std::vector<RegistroGrau>& graus = repertorio.graus();
    // The vector arrives sorted by symptom and then by remedy, the order gerarGraus leaves it in,
    // so graus1.db gets that order before the sort below.
    ArquivoGrausEscritor::gravar(pasta / "graus1.db", graus);
    contar(resumo, pasta / "graus1.db");
    std::sort(graus.begin(), graus.end(), [](const RegistroGrau& a, const RegistroGrau& b) {
        return a.idMedicamento != b.idMedicamento ? a.idMedicamento < b.idMedicamento : a.idSintoma < b.idSintoma;
    });
    ArquivoGrausEscritor::gravar(pasta / "graus2.db", graus);
    contar(resumo, pasta / "graus2.db");
    // Sorting leaves the count unchanged, so either file gives the same number.
    r.graus = graus.size();

    ArquivoExpressoesEscritor::gravarExpressoes(pasta / "expressoes.db", repertorio.expressoes());
    contar(resumo, pasta / "expressoes.db");
    r.expressoes = repertorio.expressoes().registros.size();
    ArquivoExpressoesEscritor::gravarReferencias(pasta / "refExpressoes.db", repertorio.referenciasExpressoes());
    contar(resumo, pasta / "refExpressoes.db");
    r.referenciasExpressoes = repertorio.referenciasExpressoes().size();

    ArquivoTemasEscritor::gravarArvore(pasta / "temas.db", repertorio.temas());
    // Unlike every other file, temas.db is counted only when there are themes, so file_size is
    // never asked about it for an empty tree.
    if (!repertorio.temas().empty()) contar(resumo, pasta / "temas.db");
    r.temas = repertorio.temas().size();
    ArquivoTemasEscritor::gravarSintomasTemas(pasta / "sintomasTemas.db", repertorio.sintomasTemas());
    contar(resumo, pasta / "sintomasTemas.db");
    r.sintomasTemas = repertorio.sintomasTemas().size();
    ArquivoTemasEscritor::gravarConsultarTambem(pasta / "consultarTambem.db", repertorio.consultarTambem());
    contar(resumo, pasta / "consultarTambem.db");
    r.consultarTambem = repertorio.consultarTambem().size();
    return r;
}

}  // namespace

// The scale's size table is copied once here, and gerar reads only this copy.
GeradorRepertorio::GeradorRepertorio(EscalaGerador escala, std::uint64_t semente)
    : parametros_(parametros(escala)), semente_(semente) {}

// Each repertory row lists, in order: folder name, chapters, rubrics, symptoms, entries per
// subrubric level, grades, expressions, themes, theme-symptom links and see-also links. For
// example, Minima's "Calvindo" has 6 chapters, 60 rubrics, 300 symptoms, three levels of 40, 25
// and 12 entries, and 1500 grades.
ParametrosEscala GeradorRepertorio::parametros(EscalaGerador escala) {
    ParametrosEscala p;
    switch (escala) {
        case EscalaGerador::Minima:
            p.medicamentos = 40;
            p.relacoes = 60;
            p.afinidades = 80;
            p.repertorios = {
                {"Calvindo", 6, 60, 300, {40, 25, 12}, 1500, 30, 20, 100, 20},
                // A second, flatter repertory: one subrubric level.
                {"Sintetico", 3, 20, 80, {15}, 300, 10, 8, 30, 6},
            };
            break;
        case EscalaGerador::Kent:
            p.medicamentos = 600;
            p.relacoes = 1800;
            p.afinidades = 2400;
            // A single repertory with four subrubric levels, so sintomas.db has a level count of
            // 5.
            p.repertorios = {{"Calvindo", 40, 11000, 70000, {2500, 1500, 800, 400}, 200000, 3500, 600, 20000, 4000}};
            break;
        case EscalaGerador::Grande:
            p.medicamentos = 2500;
            p.relacoes = 7500;
            p.afinidades = 10000;
            p.repertorios = {{"Calvindo",
                              60,
                              40000,
                              250000,
                              {6000, 4000, 2500, 1500, 800, 400},
                              2000000,
                              12000,
                              2500,
                              80000,
                              15000}};
            break;
    }
    return p;
}

// Matches exactly and case-sensitively, so "Kent" gives nullopt.
std::optional<EscalaGerador> GeradorRepertorio::escalaPorNome(std::string_view nome) {
    if (nome == "minima") return EscalaGerador::Minima;
    if (nome == "kent") return EscalaGerador::Kent;
    if (nome == "grande") return EscalaGerador::Grande;
    return std::nullopt;
}

ResumoGeracao GeradorRepertorio::gerar(const fs::path& pasta) const {
    // One vocabulary serves both parts. The root generator stays const because only derivar is
    // called on it, so each part's stream depends only on the seed and its label.
    const VocabularioSintetico vocabulario;
    const GeradorAleatorio aleatorio(semente_);
    ResumoGeracao resumo;
    criarPasta(pasta);

    // The materia medica comes first because each repertory lists grades only for its root
    // remedies, in their popularity order.
    const MateriaMedicaSintetica materiaMedica(vocabulario, parametros_.medicamentos, parametros_.relacoes,
                                               parametros_.afinidades, aleatorio.derivar(kRotuloMateriaMedica));
    ArquivoMedicamentosEscritor::gravar(pasta / "medicamentos.db", materiaMedica.medicamentos());
    contar(resumo, pasta / "medicamentos.db");
    ArquivoRelacoesEscritor::gravarRelacoes(pasta / "relationship.db", materiaMedica.relacoes());
    contar(resumo, pasta / "relationship.db");
    ArquivoRelacoesEscritor::gravarAfinidades(pasta / "drugAffinities.db", materiaMedica.afinidades());
    contar(resumo, pasta / "drugAffinities.db");
    resumo.medicamentos = materiaMedica.medicamentos().registros.size();
    resumo.equivalentes = materiaMedica.equivalentes();
    resumo.relacoes = materiaMedica.relacoes().size();
    resumo.afinidades = materiaMedica.afinidades().size();

    // One repertory at a time, so only one is in memory.
    for (std::size_t k = 0; k < parametros_.repertorios.size(); ++k) {
        const TamanhoRepertorio& tamanho = parametros_.repertorios[k];
        RepertorioSintetico repertorio(vocabulario, tamanho, materiaMedica.raizesPorPopularidade(),
                                       aleatorio.derivar(kRotuloRepertorio + k));
        // Each repertory goes to pasta/repertorios/<nome>; the criarPasta call inside
        // gravarRepertorio also creates "repertorios".
        resumo.repertorios.push_back(
            gravarRepertorio(repertorio, tamanho.nome, pasta / "repertorios" / tamanho.nome, resumo));
    }
    return resumo;
}

// Builds a generator with a temporary object and discards it after the single gerar call.
ResumoGeracao gerarProgramaSintetico(const fs::path& pasta, EscalaGerador escala, std::uint64_t semente) {
    return GeradorRepertorio(escala, semente).gerar(pasta);
}
