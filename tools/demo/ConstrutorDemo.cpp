/*
 * Builds the files of a demo program folder in memory from a folder of sources, then writes them
 * into a program folder. montar reads the materia medica and every repertory source, turns each
 * into binary .db files through the format writers, generates one book page per remedy whose
 * equivalencia is 0, and copies and checks the html files and the doctor file; all go into one map
 * from relative path, joined with '/', to bytes, plus counts in a ResumoDemo. construir calls
 * montar and only then gravar, which writes each file to a temporary beside its target before
 * renaming any of them.
 */
#include "demo/ConstrutorDemo.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string_view>
#include <system_error>
#include <utility>

#include "demo/FonteTexto.h"
#include "demo/MateriaMedicaDemo.h"
#include "demo/PaginaLivro.h"
#include "demo/RepertorioDemo.h"
#include "model/BExcecao.h"
#include "model/Codificacao.h"
#include "model/Mensagens.h"
#include "model/formato/ArquivoEstruturaEscritor.h"
#include "model/formato/ArquivoExpressoesEscritor.h"
#include "model/formato/ArquivoGrausEscritor.h"
#include "model/formato/ArquivoMedicamentosEscritor.h"
#include "model/formato/ArquivoRelacoesEscritor.h"
#include "model/formato/ArquivoTemasEscritor.h"
#include "model/formato/EscritorBinario.h"

namespace fs = std::filesystem;

namespace {

// These names are joined with '/' into the keys of the map, which gravar later turns into paths
// below the program folder.
constexpr const char* kPastaRepertorios = "repertorios";
constexpr const char* kPastaHtml = "html";
constexpr const char* kMedico = "medico.ini";
constexpr const char* kDicas = "dicas.txt";
constexpr const char* kInicio = "start.html";
// The help pages: html/ajuda/*.html, UTF-8 text whose links and pictures are checked.
constexpr std::string_view kPastaAjuda = "ajuda/";
// Longest tip of the day, in bytes.
constexpr std::int32_t kTamanhoMaximoDica = 999;
// The html assets every data set holds (paths under html/).
constexpr const char* kAssetsObrigatorios[] = {"css/style.css", "js/sorttable.js", "complemento.png", "seguebem.png",
                                               "inimigo.png",   "antidoto.png",    kInicio,           kDicas};

// generic_u8string gives '/' separators on every platform, so these paths match keys built with
// '/'; its char8_t text is copied byte for byte.
std::string utf8(const fs::path& caminho) {
    const auto texto = caminho.generic_u8string();
    return std::string(texto.begin(), texto.end());
}

std::string lerBytes(const fs::path& pastaDados, const std::string& relativo) {
    std::ifstream arquivo(pastaDados / relativo, std::ios::binary);
    // Both the open and the regular-file test must pass, so a folder of that name is refused too;
    // the message names the relative path in Windows-1252.
    if (!arquivo || !fs::is_regular_file(pastaDados / relativo))
        throw BExcecaoValorInvalido(mensagem(msg::kArquivoNaoEncontrado, utf8ParaCp1252(relativo)));
    return std::string(std::istreambuf_iterator<char>(arquivo), std::istreambuf_iterator<char>());
}

// One file through a writer of the repertory formats.
template <typename Funcao>
std::string binario(const std::string& nome, Funcao escrever) {
    // The writer is given the file's name in Windows-1252, and its bytes are copied out once
    // escrever returns.
    EscritorBinario escritor(utf8ParaCp1252(nome));
    escrever(escritor);
    return std::string(escritor.bytes().begin(), escritor.bytes().end());
}

// Stores every file of one repertory under repertorios/<name>/ and fills its summary: the
// structure and degree files always, the optional files only when the source has them; counts of
// absent parts stay as resumo already held them.
void adicionarRepertorio(ConstrutorDemo::Arquivos& arquivos, const RepertorioDemo& r, ResumoRepertorioDemo& resumo) {
    const std::string pasta = std::string(kPastaRepertorios) + "/" + r.nome + "/";
    auto adicionar = [&](const std::string& arquivo, auto escrever) {
        arquivos[pasta + arquivo] = binario(pasta + arquivo, escrever);
    };
    adicionar("tipossintomas.db",
              [&](EscritorBinario& e) { ArquivoEstruturaEscritor::escreverTiposSintomas(e, r.capitulos); });
    adicionar("rubricas.db", [&](EscritorBinario& e) { ArquivoEstruturaEscritor::escreverRubricas(e, r.rubricas); });
    // One file per level, subrubricas0.db, subrubricas1.db and so on, with the record count of
    // each level pushed in the same order.
    for (std::size_t nivel = 0; nivel < r.subrubricas.size(); ++nivel) {
        adicionar("subrubricas" + std::to_string(nivel) + ".db",
                  [&](EscritorBinario& e) { ArquivoEstruturaEscritor::escreverSubrubricas(e, r.subrubricas[nivel]); });
        resumo.subrubricas.push_back(r.subrubricas[nivel].registros.size());
    }
    adicionar("sintomas.db", [&](EscritorBinario& e) { ArquivoEstruturaEscritor::escreverSintomas(e, r.sintomas); });
    adicionar("graus1.db", [&](EscritorBinario& e) { ArquivoGrausEscritor::escrever(e, r.grausPorSintoma); });
    adicionar("graus2.db", [&](EscritorBinario& e) { ArquivoGrausEscritor::escrever(e, r.grausPorMedicamento); });
    if (r.consultarTambem) {
        adicionar("consultarTambem.db",
                  [&](EscritorBinario& e) { ArquivoTemasEscritor::escreverConsultarTambem(e, *r.consultarTambem); });
        resumo.consultarTambem = r.consultarTambem->size();
    }
    if (r.temas) {
        adicionar("temas.db", [&](EscritorBinario& e) { ArquivoTemasEscritor::escreverArvore(e, *r.temas); });
        resumo.temas = r.temas->size();
    }
    if (r.sintomasTemas) {
        adicionar("sintomasTemas.db",
                  [&](EscritorBinario& e) { ArquivoTemasEscritor::escreverSintomasTemas(e, *r.sintomasTemas); });
        resumo.sintomasTemas = r.sintomasTemas->size();
    }
    if (r.expressoes) {
        adicionar("expressoes.db",
                  [&](EscritorBinario& e) { ArquivoExpressoesEscritor::escreverExpressoes(e, *r.expressoes); });
        resumo.expressoes = r.expressoes->registros.size();
    }
    if (r.referenciasExpressoes) {
        adicionar("refExpressoes.db", [&](EscritorBinario& e) {
            ArquivoExpressoesEscritor::escreverReferencias(e, *r.referenciasExpressoes);
        });
        resumo.referenciasExpressoes = r.referenciasExpressoes->size();
    }
    resumo.nome = r.nome;
    resumo.niveis = r.sintomas.niveis;
    resumo.capitulos = r.capitulos.registros.size();
    resumo.rubricas = r.rubricas.registros.size();
    resumo.sintomas = r.sintomas.registros.size();
    // graus counts the entries of the by-symptom table only.
    resumo.graus = r.grausPorSintoma.size();
}

// The names of the repertory folders of the sources, in name order.
std::vector<std::string> nomesRepertorios(const fs::path& pastaDados) {
    const fs::path pasta = pastaDados / kPastaRepertorios;
    std::error_code erro;
    // The error_code form returns false instead of throwing when the folder cannot be read.
    if (!fs::is_directory(pasta, erro))
        throw BExcecaoValorInvalido(mensagem(msg::kPastaNaoEncontrada, utf8ParaCp1252(kPastaRepertorios)));
    std::vector<std::string> nomes;
    for (const auto& entrada : fs::directory_iterator(pasta)) {
        const std::string nome = utf8(entrada.path().filename());
        // Names starting with a dot are skipped, and so are files.
        if (!nome.starts_with(".") && entrada.is_directory()) nomes.push_back(nome);
    }
    // Sorting makes the order of the repertories, and of their summaries, independent of the order
    // the folder is listed in.
    std::sort(nomes.begin(), nomes.end());
    if (nomes.empty())
        throw BExcecaoValorInvalido(
            mensagem(msg::kFonteNoArquivo, utf8ParaCp1252(kPastaRepertorios), textoMensagem(msg::kFonteSemRepertorios)));
    return nomes;
}

// A help page: UTF-8 text of Windows-1252 characters whose every local link (href) and picture (src)
// names a file of the data set, relative to the page's folder. Links with a scheme ("http:") and
// links within the page ("#...") are not checked.
void verificarPaginaAjuda(const ConstrutorDemo::Arquivos& arquivos, const std::string& origem) {
    // The page is taken from the map with at, so it must already be stored there; adicionarHtml
    // calls this only after every html file is in.
    const FonteTexto pagina(origem, arquivos.at(origem));
    const fs::path pasta = fs::path(origem).parent_path();
    // Only double-quoted href and src values are matched.
    static const std::regex referencia("(href|src)=\"([^\"]*)\"");
    const auto& linhas = pagina.linhas();
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        for (auto it = std::sregex_iterator(linhas[i].begin(), linhas[i].end(), referencia); it != std::sregex_iterator();
             ++it) {
            const std::string alvo = (*it)[2].str();
            // Empty targets, targets within the page and any target holding a colon are not
            // checked.
            if (alvo.empty() || alvo.front() == '#' || alvo.find(':') != std::string::npos) continue;
            // The part after '#' is dropped and the path resolved from the page's folder:
            // "imagens/x.png#a" in html/ajuda/p.html gives html/ajuda/imagens/x.png, and
            // "../start.html" gives html/start.html.
            const std::string arquivo = (pasta / alvo.substr(0, alvo.find('#'))).lexically_normal().generic_string();
            if (arquivos.contains(arquivo)) continue;
            const bool figura = (*it)[1].str() == "src";
            // Line numbers passed to erro start at 1.
            pagina.erro(static_cast<int>(i) + 1,
                        mensagem(figura ? msg::kFonteFiguraInexistente : msg::kFontePaginaInexistente, alvo));
        }
    }
}

// The html assets: copied as they are, except the tips (converted) and the start page (checked).
void adicionarHtml(ConstrutorDemo::Arquivos& arquivos, const fs::path& pastaDados, const std::set<std::string>& paginas) {
    const fs::path pasta = pastaDados / kPastaHtml;
    // Each required file is read once only so that a missing one throws before any copying; the
    // bytes are discarded.
    for (const char* obrigatorio : kAssetsObrigatorios)
        lerBytes(pastaDados, std::string(kPastaHtml) + "/" + obrigatorio);  // throws when missing
    std::vector<std::string> relativos;
    // Every regular file below html at any depth, as a '/'-separated path relative to html.
    for (const auto& entrada : fs::recursive_directory_iterator(pasta))
        if (entrada.is_regular_file()) relativos.push_back(utf8(fs::relative(entrada.path(), pasta)));
    for (const std::string& relativo : relativos) {
        const std::string origem = std::string(kPastaHtml) + "/" + relativo;
        // The tips are read through FonteTexto::ler, each line longer than 999 bytes is reported
        // with its length and the limit, and the stored text is what FonteTexto gives back, not
        // the source bytes.
        if (relativo == kDicas) {
            const FonteTexto dicas = FonteTexto::ler(pastaDados, origem);
            for (std::size_t i = 0; i < dicas.linhas().size(); ++i)
                if (dicas.linhas()[i].size() > static_cast<std::size_t>(kTamanhoMaximoDica))
                    dicas.erro(static_cast<int>(i) + 1, mensagem(msg::kFonteTextoLongo,
                                                                 static_cast<int>(dicas.linhas()[i].size()),
                                                                 kTamanhoMaximoDica));
            arquivos[origem] = dicas.texto();
            continue;
        }
        std::string bytes = lerBytes(pastaDados, origem);
        if (relativo == kInicio) {
            const FonteTexto inicio(origem, bytes);
            const auto& linhas = inicio.linhas();
            for (std::size_t i = 0; i < linhas.size(); ++i) {
                const int numero = static_cast<int>(i) + 1;
                // A line holding any byte with its high bit set is reported once; the mask works
                // whether char is signed or not.
                if (std::any_of(linhas[i].begin(), linhas[i].end(), [](char c) { return (c & 0x80) != 0; }))
                    inicio.erro(numero, textoMensagem(msg::kFonteForaAscii));
                // Every link to a book page names a page that is generated.
                constexpr std::string_view kLigacao = "href=\"br/";
                // Each href="br/ on the line is followed; the name runs up to the next double
                // quote, so href="br/x.html" gives x.html, and with no closing quote the rest of
                // the line is taken.
                for (std::size_t p = linhas[i].find(kLigacao); p != std::string::npos;
                     p = linhas[i].find(kLigacao, p + 1)) {
                    const std::size_t inicioNome = p + kLigacao.size();
                    const std::string pagina = linhas[i].substr(inicioNome, linhas[i].find('"', inicioNome) - inicioNome);
                    if (!paginas.contains(pagina)) inicio.erro(numero, mensagem(msg::kFontePaginaInexistente, pagina));
                }
            }
        }
        // The start page is stored after its checks, with its bytes unchanged.
        arquivos[origem] = std::move(bytes);
    }
    // The help pages are checked in a second pass, once every html file and book page is in the
    // map, so a link to any of them resolves.
    for (const std::string& relativo : relativos)
        if (relativo.starts_with(kPastaAjuda) && relativo.ends_with(".html"))
            verificarPaginaAjuda(arquivos, std::string(kPastaHtml) + "/" + relativo);
}

// Writes every file beside its target, then renames them all into place.
void gravar(const ConstrutorDemo::Arquivos& arquivos, const fs::path& pastaPrograma) {
    // Lists every temporary made so far; desfazer removes them all, ignoring errors.
    std::vector<fs::path> temporarios;
    auto desfazer = [&] {
        std::error_code ignorado;
        for (const fs::path& t : temporarios) fs::remove(t, ignorado);
    };
    auto falhar = [&](const fs::path& caminho) {
        desfazer();
        throw BExcecaoES(mensagem(msg::kErroGravarArquivo, utf8ParaCp1252(utf8(caminho))));
    };
    for (const auto& [relativo, bytes] : arquivos) {
        // The key is read as UTF-8, so names beyond ASCII reach the file system correctly.
        const fs::path destino = pastaPrograma / fs::path(std::u8string(relativo.begin(), relativo.end()));
        std::error_code erro;
        fs::create_directories(destino.parent_path(), erro);
        if (erro) falhar(destino.parent_path());
        const fs::path temporario = EscritorBinario::temporarioDe(destino);
        // The temporary is listed before it is opened, so a failed open or write still gets it
        // removed.
        temporarios.push_back(temporario);
        std::ofstream arquivo(temporario, std::ios::binary | std::ios::trunc);
        if (arquivo) {
            arquivo.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            arquivo.close();
        }
        // The stream is tested after write and close, so a failed open, write or close all end
        // here.
        if (!arquivo) falhar(destino);
    }
    // The second pass walks the map in the same order as the first, so index i names the temporary
    // made for this key.
    std::size_t i = 0;
    for (const auto& [relativo, bytes] : arquivos) {
        (void)bytes;
        const fs::path destino = pastaPrograma / fs::path(std::u8string(relativo.begin(), relativo.end()));
        std::error_code erro;
        fs::rename(temporarios[i], destino, erro);
        if (erro) {
            // Temporaries already renamed are dropped from the list, so desfazer removes only
            // those not yet moved; files already renamed stay in place.
            temporarios.erase(temporarios.begin(), temporarios.begin() + static_cast<std::ptrdiff_t>(i));
            falhar(destino);
        }
        ++i;
    }
}

}  // namespace

ConstrutorDemo::ConstrutorDemo(fs::path pastaDados) : pastaDados_(std::move(pastaDados)) {}

ConstrutorDemo::Arquivos ConstrutorDemo::montar(ResumoDemo* resumo) const {
    // The summary is built locally and copied out only at the end, so a throw leaves *resumo
    // untouched.
    ResumoDemo r;
    Arquivos arquivos;

    const MateriaMedicaDemo mm = MateriaMedicaDemo::ler(pastaDados_);
    std::vector<RepertorioDemo> repertorios;
    for (const std::string& nome : nomesRepertorios(pastaDados_))
        repertorios.push_back(RepertorioDemo::ler(pastaDados_, nome, mm));

    // The three materia medica files go at the top of the program folder under these fixed names.
    arquivos["medicamentos.db"] = binario("medicamentos.db", [&](EscritorBinario& e) {
        ArquivoMedicamentosEscritor::escrever(e, mm.medicamentos());
    });
    arquivos["relationship.db"] = binario("relationship.db", [&](EscritorBinario& e) {
        ArquivoRelacoesEscritor::escreverRelacoes(e, mm.relacoes());
    });
    arquivos["drugAffinities.db"] = binario("drugAffinities.db", [&](EscritorBinario& e) {
        ArquivoRelacoesEscritor::escreverAfinidades(e, mm.afinidades());
    });
    for (const RepertorioDemo& repertorio : repertorios)
        adicionarRepertorio(arquivos, repertorio, r.repertorios.emplace_back());

    std::set<std::string> paginas;
    for (const RegistroMedicamento& m : mm.medicamentos().registros) {
        // Remedies with a nonzero equivalencia get no page; each page's name is kept for the start
        // page check.
        if (m.equivalencia != 0) continue;
        const std::string pagina = MateriaMedicaDemo::paginaLivro(m.abreviatura);
        arquivos[std::string(kPastaHtml) + "/br/" + pagina] = PaginaLivro::gerar(mm, m.id);
        paginas.insert(pagina);
    }
    // Called after the pages are generated, since the start page is checked against paginas and
    // the help pages against the map.
    adicionarHtml(arquivos, pastaDados_, paginas);
    // The doctor file is required and copied as it is.
    arquivos[kMedico] = lerBytes(pastaDados_, kMedico);

    r.medicamentos = mm.medicamentos().registros.size();
    r.equivalentes = mm.numeroEquivalentes();
    r.relacoes = mm.relacoes().size();
    r.afinidades = mm.afinidades().size();
    r.paginas = paginas.size();
    r.arquivos = arquivos.size();
    for (const auto& [caminho, bytes] : arquivos) r.bytes += bytes.size();
    // A null resumo is allowed; the counts are then dropped.
    if (resumo) *resumo = std::move(r);
    return arquivos;
}

ResumoDemo ConstrutorDemo::construir(const fs::path& pastaPrograma) const {
    ResumoDemo resumo;
    const Arquivos arquivos = montar(&resumo);
    // gravar runs only after montar has read and checked every source, so a failed check writes
    // nothing.
    gravar(arquivos, pastaPrograma);
    return resumo;
}
