/*
 * Reads one repertory folder of the demo sources and turns it into the tables of RepertorioDemo.
 * LeitorRepertorio::ler reads capitulos.tsv, then sintomas.tsv, then the optional see-also, theme
 * and expression files, in that order. Each step leaves lookup maps (idDaChave_, textoDoSintoma_,
 * idsTemas_, idsExpressoes_) that later steps check their references against. Symptom lines are
 * split into nodes, checked and collected first; montarEstrutura then numbers rubrics and
 * subrubric levels and builds the symptom records and both grade lists. Every problem goes through
 * TabelaFonte::erro with the line number.
 */
#include "demo/RepertorioDemo.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "demo/MateriaMedicaDemo.h"
#include "demo/RegraTexto.h"
#include "demo/TabelaFonte.h"
#include "model/Codificacao.h"
#include "model/Mensagens.h"
#include "model/Texto.h"

namespace fs = std::filesystem;

namespace {

// Grades in the remedies field of sintomas.tsv are accepted from 1 up to this value.
constexpr std::int32_t kGrauMaximo = 4;
// The separator length of 3 is written out in separarNos, so changing this string means changing
// that step too.
constexpr const char* kSeparadorNos = " > ";
// The modality letters a line may list, each at most once; montarEstrutura turns each letter into
// one flag.
constexpr const char* kLetrasModalidades = "HACDL";

// One line of sintomas.tsv while the file is read.
struct SintomaLido {
    // Points into the lines of the TabelaFonte of lerSintomas; it is used only while that table
    // lives, to report the parent check on the right line.
    const LinhaTabela* linha = nullptr;
    std::int32_t id = 0;
    std::string chave;  // chapter key
    std::int32_t idCapitulo = 0;
    std::vector<std::string> nosIngles;
    std::vector<std::string> nosPortugues;
    std::string modalidades;  // letters, empty for none
    std::vector<std::pair<std::int32_t, std::int32_t>> graus;  // remedy ID, grade, in field order
};

// Splits on every separator and keeps empty pieces: "Head > pain" gives {"Head", "pain"}, "" gives
// {""} and "Head > " gives {"Head", ""}.
std::vector<std::string> separarNos(const std::string& linha) {
    std::vector<std::string> nos;
    std::size_t inicio = 0;
    while (true) {
        const std::size_t separador = linha.find(kSeparadorNos, inicio);
        nos.push_back(linha.substr(inicio, separador == std::string::npos ? std::string::npos : separador - inicio));
        if (separador == std::string::npos) return nos;
        inicio = separador + 3;
    }
}

// Joins the first quantos nodes: {"Head", "pain", "left"} with quantos 2 gives "Head > pain", the
// form the parent check looks up.
std::string juntarNos(const std::vector<std::string>& nos, std::size_t quantos) {
    std::string linha;
    for (std::size_t i = 0; i < quantos; ++i) {
        if (i > 0) linha += kSeparadorNos;
        linha += nos[i];
    }
    return linha;
}

// The nodes of field campo, each checked as a node text.
std::vector<std::string> lerNos(const TabelaFonte& tabela, const LinhaTabela& linha, std::size_t campo) {
    // A node with a space at either end comes from a separator written with an extra space: "Head
    // > pain" yields "Head " and is refused. Empty nodes are left to RegraTexto, which reports
    // them as empty.
    std::vector<std::string> nos = separarNos(linha.campos[campo]);
    for (const std::string& no : nos) {
        if (!no.empty() && (no.front() == ' ' || no.back() == ' '))
            tabela.erro(linha, mensagem(msg::kFonteNoInvalido, linha.campos[campo]));
        const std::string problema = RegraTexto::problema(no, UsoTexto::No);
        if (!problema.empty()) tabela.erro(linha, problema);
    }
    return nos;
}

// Path relative to the data folder, in UTF-8 like the folder name; nomeCp converts it for
// messages.
std::string nomeFonte(const std::string& repertorio, const char* arquivo) {
    return "repertorios/" + repertorio + "/" + arquivo;
}

// Looks up a previous line of the same key: a repetition is an error naming the first line.
template <typename Chave>
void registrarUnico(std::map<Chave, int>& vistos, const Chave& chave, const std::string& texto,
                    const TabelaFonte& tabela, const LinhaTabela& linha) {
    const auto [posicao, novo] = vistos.emplace(chave, linha.numero);
    if (!novo) tabela.erro(linha, mensagem(msg::kFonteRepetido, texto, posicao->second));
}

// Holds the state shared by the reading steps; one instance reads one folder once, since ler moves
// the result out.
class LeitorRepertorio {
public:
    LeitorRepertorio(const fs::path& pastaDados, const std::string& nome, const MateriaMedicaDemo& mm)
        : pastaDados_(pastaDados), nome_(nome), mm_(mm) {
        r_.nome = nome;
    }

    // Chapters must come first because symptoms look up idDaChave_, and symptoms before the other
    // files because they check textoDoSintoma_. lerTemas also runs when only temas-sintomas.tsv
    // exists, so the links are always checked against the IDs read from temas.tsv.
    RepertorioDemo ler() {
        lerCapitulos();
        lerSintomas();
        if (existe(RepertorioDemo::kConsultarTambem)) lerConsultarTambem();
        if (existe(RepertorioDemo::kTemas) || existe(RepertorioDemo::kTemasSintomas)) lerTemas();
        if (existe(RepertorioDemo::kTemasSintomas)) lerTemasSintomas();
        if (existe(RepertorioDemo::kExpressoes) || existe(RepertorioDemo::kExpressoesSintomas)) lerExpressoes();
        if (existe(RepertorioDemo::kExpressoesSintomas)) lerExpressoesSintomas();
        return std::move(r_);
    }

private:
    bool existe(const char* arquivo) const { return fs::exists(pastaDados_ / nomeFonte(nome_, arquivo)); }
    TabelaFonte tabela(const char* arquivo, std::size_t campos) const {
        return TabelaFonte::ler(pastaDados_, nomeFonte(nome_, arquivo), campos);
    }
    // The file name in Windows-1252, the encoding of the messages it goes into.
    std::string nomeCp(const char* arquivo) const { return utf8ParaCp1252(nomeFonte(nome_, arquivo)); }

    // capitulos.tsv: key, id, english, portuguese.
    void lerCapitulos() {
        // The key is checked for length only; both the key and the ID must be unique. maiorId is
        // the largest ID, which differs from the count when IDs have gaps.
        const TabelaFonte t = tabela(RepertorioDemo::kCapitulos, 4);
        std::map<std::int32_t, int> linhaDoId;
        for (const LinhaTabela& linha : t.linhas()) {
            const std::string chave = t.texto(linha, 0, UsoTexto::Livre);
            RegistroTipoSintoma c;
            c.id = t.id(linha, 1);
            registrarUnico(chaves_, chave, chave, t, linha);
            registrarUnico(linhaDoId, c.id, linha.campos[1], t, linha);
            c.textoIngles = t.texto(linha, 2, UsoTexto::No);
            c.textoPortugues = t.texto(linha, 3, UsoTexto::No);
            idDaChave_[chave] = c.id;
            r_.capitulos.maiorId = std::max(r_.capitulos.maiorId, c.id);
            r_.capitulos.registros.push_back(std::move(c));
        }
    }

    // sintomas.tsv: id, chapter, english line, portuguese line, modalities, remedies.
    void lerSintomas() {
        // Lines are collected in lidos before any record is built, because the parent check and
        // the numbering need all lines of the file.
        const TabelaFonte t = tabela(RepertorioDemo::kSintomas, 6);
        std::map<std::int32_t, int> linhaDoId;
        // Keys include the chapter, so the same line text may appear once in each chapter.
        std::map<std::string, int> linhasInglesas;    // "KEY: english line"
        std::map<std::string, int> linhasPortuguesas;  // "KEY: portuguese line"
        std::vector<SintomaLido> lidos;
        for (const LinhaTabela& linha : t.linhas()) {
            SintomaLido s;
            s.linha = &linha;
            s.id = t.id(linha, 0);
            registrarUnico(linhaDoId, s.id, linha.campos[0], t, linha);
            // The raw key must match a chapter key exactly; it is not checked as a text of its
            // own.
            s.chave = linha.campos[1];
            const auto capitulo = idDaChave_.find(s.chave);
            if (capitulo == idDaChave_.end())
                t.erro(linha, mensagem(msg::kFonteCapituloDesconhecido, s.chave, nomeCp(RepertorioDemo::kCapitulos)));
            s.idCapitulo = capitulo->second;
            s.nosIngles = lerNos(t, linha, 2);
            s.nosPortugues = lerNos(t, linha, 3);
            // The two languages pair their nodes by position, so their counts must match.
            if (s.nosIngles.size() != s.nosPortugues.size())
                t.erro(linha, mensagem(msg::kFonteNosDiferentes, static_cast<int>(s.nosIngles.size()),
                                       static_cast<int>(s.nosPortugues.size())));
            if (s.nosIngles.size() > static_cast<std::size_t>(RepertorioDemo::kMaximoNos))
                t.erro(linha, mensagem(msg::kFonteNosDemais, static_cast<int>(s.nosIngles.size()),
                                       RepertorioDemo::kMaximoNos));
            // Repetitions compare the raw field texts, before any splitting into nodes.
            registrarUnico(linhasInglesas, s.chave + ": " + linha.campos[2], s.chave + ": " + linha.campos[2], t, linha);
            registrarUnico(linhasPortuguesas, s.chave + ": " + linha.campos[3], s.chave + ": " + linha.campos[3], t,
                           linha);
            lerModalidades(t, linha, s);
            lerGraus(t, linha, s);
            // The form other files must repeat next to a symptom ID: chapter "MIND" and line
            // "Anger > violent" give "MIND: Anger > violent".
            textoDoSintoma_[s.id] = s.chave + ": " + linha.campos[2];
            lidos.push_back(std::move(s));
        }
        // A file with no data lines is an error of the whole file, with no line number.
        if (lidos.empty()) t.fonte().erro(textoMensagem(msg::kFonteSemSintomas));

        // Every line of n > 1 nodes has its parent line: same chapter, first n - 1 nodes.
        std::set<std::tuple<std::string, std::string, std::string>> linhas;
        for (const SintomaLido& s : lidos)
            linhas.emplace(s.chave, juntarNos(s.nosIngles, s.nosIngles.size()),
                           juntarNos(s.nosPortugues, s.nosPortugues.size()));
        for (const SintomaLido& s : lidos) {
            const std::size_t n = s.nosIngles.size();
            if (n < 2) continue;
            const std::string paiIngles = juntarNos(s.nosIngles, n - 1);
            const std::string paiPortugues = juntarNos(s.nosPortugues, n - 1);
            // The parent must match in both languages and in the same chapter, and may appear
            // anywhere in the file: "Head > pain > left" needs a line "Head > pain" whose
            // Portuguese line is the first two Portuguese nodes.
            if (!linhas.contains({s.chave, paiIngles, paiPortugues}))
                t.erro(*s.linha, mensagem(msg::kFonteSemLinhaPai, paiIngles, paiPortugues));
        }

        montarEstrutura(t, lidos);
    }

    // "-" means no modalities; otherwise the field must be a non-empty run of distinct letters
    // from kLetrasModalidades: "AL" passes, "AA" and "X" are refused. The message gives the
    // 1-based field number 5.
    void lerModalidades(const TabelaFonte& t, const LinhaTabela& linha, SintomaLido& s) {
        const std::string& campo = linha.campos[4];
        if (campo == "-") return;
        std::set<char> vistas;
        bool valido = !campo.empty();
        for (const char letra : campo)
            if (std::string_view(kLetrasModalidades).find(letra) == std::string_view::npos || !vistas.insert(letra).second)
                valido = false;
        if (!valido) t.erro(linha, mensagem(msg::kFonteValorInvalido, 5, campo));
        s.modalidades = campo;
    }

    // "-" means no remedies; otherwise items are separated by single spaces, each
    // "abbreviation:grade", as "X:3 Y:1", giving (ID of X, 3) and (ID of Y, 1). A remedy may
    // appear only once per line.
    void lerGraus(const TabelaFonte& t, const LinhaTabela& linha, SintomaLido& s) {
        const std::string& campo = linha.campos[5];
        if (campo == "-") return;
        std::map<std::int32_t, int> vistos;
        std::size_t inicio = 0;
        while (true) {
            const std::size_t branco = campo.find(' ', inicio);
            const std::string item =
                campo.substr(inicio, branco == std::string::npos ? std::string::npos : branco - inicio);
            const std::size_t doisPontos = item.find(':');
            // No colon, or a colon at position 0 (an empty abbreviation), makes the item invalid.
            if (doisPontos == std::string::npos || doisPontos == 0)
                t.erro(linha, mensagem(msg::kFonteValorInvalido, 6, item));
            const std::string abreviatura = item.substr(0, doisPontos);
            // An ID of 0 is taken as an abbreviation that the materia medica does not know.
            const std::int32_t idMedicamento = mm_.idRaiz(abreviatura);
            if (idMedicamento == 0)
                t.erro(linha, mensagem(msg::kFonteMedicamentoDesconhecido, abreviatura,
                                       utf8ParaCp1252(MateriaMedicaDemo::kMedicamentos)));
            // The grade after the colon must be plain digits from 1 to kGrauMaximo: "3" passes,
            // "03" and "5" are refused.
            const std::int32_t grau = t.inteiroDe(linha, item.substr(doisPontos + 1), 1, kGrauMaximo);
            registrarUnico(vistos, idMedicamento, abreviatura, t, linha);
            s.graus.emplace_back(idMedicamento, grau);
            if (branco == std::string::npos) break;
            inicio = branco + 1;
        }
    }

    // Rubrics, subrubric levels, symptom records and grades from the lines read.
    void montarEstrutura(const TabelaFonte& t, std::vector<SintomaLido>& lidos) {
        // The deepest line sets the level count, at least 1; there are niveis - 1 subrubric
        // levels, none when every line is a single node.
        std::size_t niveis = 1;
        for (const SintomaLido& s : lidos) niveis = std::max(niveis, s.nosIngles.size());

        // Rubrics: one per (chapter, English first node), IDs in order of first appearance.
        std::map<std::pair<std::int32_t, std::string>, std::pair<std::int32_t, int>> rubricas;  // -> ID, line
        // Subrubrics of each level: one per (English, Portuguese) pair; ID 1 ends a line.
        std::vector<std::map<std::pair<std::string, std::string>, std::int32_t>> subrubricas(niveis - 1);
        r_.subrubricas.assign(niveis - 1, {});
        for (auto& nivel : r_.subrubricas) {
            // Entry 1 of each level, with empty texts, stands for "the line ends before this
            // level"; real subrubrics are numbered from 2.
            nivel.registros.push_back(RegistroSubrubrica{1, {}, {}});
            nivel.maiorId = 1;
        }
        std::map<std::int32_t, RegistroSintoma> registros;
        for (const SintomaLido& s : lidos) {
            // A rubric is one chapter ID and one English first node, so the same English text in
            // two chapters gives two rubrics.
            const auto chaveRubrica = std::make_pair(s.idCapitulo, s.nosIngles[0]);
            auto rubrica = rubricas.find(chaveRubrica);
            if (rubrica == rubricas.end()) {
                // IDs follow first appearance, 1, 2, 3…, so registros[id - 1] is that rubric, as
                // the lookup below relies on.
                const auto id = static_cast<std::int32_t>(rubricas.size()) + 1;
                rubrica = rubricas.emplace(chaveRubrica, std::make_pair(id, s.linha->numero)).first;
                r_.rubricas.registros.push_back(RegistroRubrica{id, s.nosIngles[0], s.nosPortugues[0], s.idCapitulo});
                r_.rubricas.maiorId = id;
            } else {
                const RegistroRubrica& existente = r_.rubricas.registros[rubrica->second.first - 1];
                // Every line of one rubric must give the same Portuguese first node; the message
                // names the line where the rubric first appeared.
                if (existente.textoPortugues != s.nosPortugues[0])
                    t.erro(*s.linha, mensagem(msg::kFonteRubricaDoisTextos, s.nosIngles[0], existente.textoPortugues,
                                              rubrica->second.second));
            }
            RegistroSintoma registro;
            registro.id = s.id;
            // The record stores the rubric ID plus one: rubric 1 is written as 2.
            registro.rubrica.valor = rubrica->second.first + 1;
            // Every record gets one code per subrubric level. With niveis 4, the line "Head >
            // pain" gets pain's ID at level 0 and the end-of-line entry 1 at levels 1 and 2.
            for (std::size_t nivel = 0; nivel + 1 < niveis; ++nivel) {
                std::int32_t id = 1;  // the end-of-line entry
                if (nivel + 1 < s.nosIngles.size()) {
                    // Within a level the key is only the text pair, so the same pair under
                    // different rubrics or chapters shares one ID.
                    const auto chave = std::make_pair(s.nosIngles[nivel + 1], s.nosPortugues[nivel + 1]);
                    auto& tabela = r_.subrubricas[nivel];
                    // A new pair takes maiorId + 1, so a level's IDs run 2, 3, 4… in first
                    // appearance order; a known pair keeps its ID and maiorId stays.
                    auto [posicao, nova] = subrubricas[nivel].emplace(chave, tabela.maiorId + 1);
                    if (nova) {
                        tabela.maiorId = posicao->second;
                        tabela.registros.push_back(RegistroSubrubrica{posicao->second, chave.first, chave.second});
                    }
                    id = posicao->second;
                }
                // Stored as the ID plus one, as for the rubric: the end-of-line entry 1 is written
                // as 2.
                registro.subrubricas.push_back(CodigoNo{id + 1, 0});
            }
            const auto tem = [&](char letra) { return s.modalidades.find(letra) != std::string::npos; };
            registro.modalidadeAgravacaoMelhora = tem('A');
            registro.modalidadeClima = tem('C');
            registro.modalidadeDesejoAversao = tem('D');
            registro.modalidadeLateralidade = tem('L');
            registro.modalidadeHorario = tem('H');
            // Keyed by symptom ID, so the records come out in ID order whatever the file order;
            // IDs are unique after the check on field 0.
            registros.emplace(s.id, std::move(registro));
        }

        r_.sintomas.niveis = static_cast<std::int32_t>(niveis);
        std::map<std::int32_t, const SintomaLido*> porId;
        for (const SintomaLido& s : lidos) porId.emplace(s.id, &s);
        // grausPorSintoma ends up ordered by symptom ID and, within a symptom, by the order of its
        // remedies field.
        for (auto& [id, registro] : registros) {
            r_.sintomas.maiorId = std::max(r_.sintomas.maiorId, id);
            r_.sintomas.registros.push_back(std::move(registro));
            for (const auto& [idMedicamento, grau] : porId.at(id)->graus)
                r_.grausPorSintoma.push_back(RegistroGrau{id, idMedicamento, grau});
        }
        // The stable sort keeps the symptom ID order within each remedy: (1, A), (1, B), (2, A)
        // with A < B become (1, A), (2, A), (1, B).
        r_.grausPorMedicamento = r_.grausPorSintoma;
        std::stable_sort(r_.grausPorMedicamento.begin(), r_.grausPorMedicamento.end(),
                         [](const RegistroGrau& a, const RegistroGrau& b) { return a.idMedicamento < b.idMedicamento; });
    }

    // A symptom ID field and the field that repeats it as "KEY: english line".
    std::int32_t sintomaConferido(const TabelaFonte& t, const LinhaTabela& linha, std::size_t campoId,
                                  std::size_t campoTexto) const {
        // The ID must be a symptom of sintomas.tsv, and the text field must repeat its "KEY:
        // english line" exactly, so a wrong ID is caught by its text.
        const std::int32_t id = t.id(linha, campoId);
        const auto texto = textoDoSintoma_.find(id);
        if (texto == textoDoSintoma_.end())
            t.erro(linha, mensagem(msg::kFonteSintomaDesconhecido, id, nomeCp(RepertorioDemo::kSintomas)));
        if (texto->second != linha.campos[campoTexto])
            t.erro(linha, mensagem(msg::kFonteLinhaNaoConfere, id, texto->second, linha.campos[campoTexto]));
        return id;
    }

    // consultar-tambem.tsv: id_a, id_b, line_a, line_b.
    void lerConsultarTambem() {
        const TabelaFonte t = tabela(RepertorioDemo::kConsultarTambem, 4);
        std::map<std::pair<std::int32_t, std::int32_t>, int> pares;
        // The list exists once the file exists, even with no data lines, so it is written whenever
        // the file is provided.
        auto& registros = r_.consultarTambem.emplace();
        for (const LinhaTabela& linha : t.linhas()) {
            const std::int32_t a = sintomaConferido(t, linha, 0, 2);
            const std::int32_t b = sintomaConferido(t, linha, 1, 3);
            // A symptom may not refer to itself, and pairs are unordered for repetitions: "3 5"
            // after "5 3" is a repetition.
            if (a == b) t.erro(linha, mensagem(msg::kFonteConsigoMesmo, linha.campos[0]));
            registrarUnico(pares, std::make_pair(std::min(a, b), std::max(a, b)),
                           linha.campos[0] + " " + linha.campos[1], t, linha);
            // Stored in file order and in the direction written.
            registros.push_back(RegistroConsultarTambem{a, b});
        }
    }

    // temas.tsv: id, parent, english, portuguese; parents before children, one root.
    void lerTemas() {
        // Themes are read in file order; each keeps its children's positions so the output can be
        // rebuilt as a tree.
        const TabelaFonte t = tabela(RepertorioDemo::kTemas, 4);
        struct TemaLido {
            RegistroTema registro;
            std::vector<std::size_t> filhos;  // positions in lidos, file order
            int linha = 0;
        };
        std::vector<TemaLido> lidos;
        std::map<std::int32_t, std::size_t> posicaoDoId;
        std::map<std::int32_t, int> linhaDoId;
        std::optional<std::size_t> raiz;
        for (const LinhaTabela& linha : t.linhas()) {
            TemaLido tema;
            tema.linha = linha.numero;
            tema.registro.id = t.id(linha, 0);
            registrarUnico(linhaDoId, tema.registro.id, linha.campos[0], t, linha);
            tema.registro.textoIngles = textoTema(t, linha, 2);
            tema.registro.textoPortugues = textoTema(t, linha, 3);
            const std::size_t posicao = lidos.size();
            // "-" as parent marks the root; a second such line is refused.
            if (linha.campos[1] == "-") {
                if (raiz) t.erro(linha, textoMensagem(msg::kFonteUmaRaiz));
                raiz = posicao;
            } else {
                const std::int32_t idPai = t.id(linha, 1);
                const auto pai = posicaoDoId.find(idPai);
                // posicaoDoId holds only earlier lines, so a parent that appears later in the file
                // is refused.
                if (pai == posicaoDoId.end()) t.erro(linha, mensagem(msg::kFontePaiDepois, idPai));
                // Siblings may not share a Portuguese text; compararSemAcento returning 0 counts
                // as the same text.
                for (const std::size_t irmao : lidos[pai->second].filhos)
                    if (compararSemAcento(lidos[irmao].registro.textoPortugues, tema.registro.textoPortugues) == 0)
                        t.erro(linha, mensagem(msg::kFonteIrmaoIgual, tema.registro.textoPortugues, lidos[irmao].linha));
                lidos[pai->second].filhos.push_back(posicao);
            }
            posicaoDoId.emplace(tema.registro.id, posicao);
            lidos.push_back(std::move(tema));
        }
        // A file without a root line is an error of the whole file.
        if (!raiz) t.fonte().erro(textoMensagem(msg::kFonteUmaRaiz));

        // Pre-order from the root, children in file order; pai is the parent's position in the output.
        auto& nos = r_.temas.emplace();
        // The stack pushes children in reverse so the first child pops first. Root R with children
        // A and B, and C under A, gives R (pai -1), A (0), C (1), B (0).
        std::vector<std::pair<std::size_t, std::int32_t>> pilha{{*raiz, -1}};
        while (!pilha.empty()) {
            const auto [posicao, pai] = pilha.back();
            pilha.pop_back();
            RegistroTema registro = lidos[posicao].registro;
            registro.pai = pai;
            const auto aqui = static_cast<std::int32_t>(nos.size());
            nos.push_back(std::move(registro));
            const auto& filhos = lidos[posicao].filhos;
            for (auto filho = filhos.rbegin(); filho != filhos.rend(); ++filho) pilha.emplace_back(*filho, aqui);
        }
        // Every ID read goes into idsTemas_, the set temas-sintomas.tsv is checked against.
        for (const auto& [id, posicao] : posicaoDoId) idsTemas_.insert(id);
    }

    // A theme text must be valid as page text and already lowercase: "anger" passes, "Anger" is
    // refused.
    static std::string textoTema(const TabelaFonte& t, const LinhaTabela& linha, std::size_t campo) {
        std::string texto = t.texto(linha, campo, UsoTexto::Html);
        std::string minusculo = texto;
        paraMinusculas(minusculo);
        if (minusculo != texto) t.erro(linha, mensagem(msg::kFonteTemaMaiusculas, texto));
        return texto;
    }

    // temas-sintomas.tsv: theme_id, symptom_id, line.
    void lerTemasSintomas() {
        const TabelaFonte t = tabela(RepertorioDemo::kTemasSintomas, 3);
        std::map<std::pair<std::int32_t, std::int32_t>, int> pares;
        auto& registros = r_.sintomasTemas.emplace();
        for (const LinhaTabela& linha : t.linhas()) {
            // The theme ID must be one of temas.tsv; the symptom is then checked with its repeated
            // line.
            const std::int32_t tema = t.id(linha, 0);
            if (!idsTemas_.contains(tema))
                t.erro(linha, mensagem(msg::kFonteTemaDesconhecido, tema, nomeCp(RepertorioDemo::kTemas)));
            const std::int32_t sintoma = sintomaConferido(t, linha, 1, 2);
            registrarUnico(pares, std::make_pair(tema, sintoma), linha.campos[0] + " " + linha.campos[1], t, linha);
            registros.push_back(RegistroTemaSintoma{tema, sintoma});
        }
    }

    // expressoes.tsv: id, kind (S synonym, E clinical entity), english, portuguese.
    void lerExpressoes() {
        const TabelaFonte t = tabela(RepertorioDemo::kExpressoes, 4);
        std::map<std::int32_t, int> linhaDoId;
        auto& tabela = r_.expressoes.emplace();
        for (const LinhaTabela& linha : t.linhas()) {
            RegistroExpressao e;
            e.id = t.id(linha, 0);
            registrarUnico(linhaDoId, e.id, linha.campos[0], t, linha);
            // Kind "S" is stored as tipo 1 and "E" as tipo 3; any other value is refused, reported
            // as field 2.
            if (linha.campos[1] == "S")
                e.tipo = 1;
            else if (linha.campos[1] == "E")
                e.tipo = 3;
            else
                t.erro(linha, mensagem(msg::kFonteValorInvalido, 2, linha.campos[1]));
            // "-" leaves a language empty, but at least one of the two must have a text.
            e.textoIngles = t.textoOuTraco(linha, 2, UsoTexto::Html);
            e.textoPortugues = t.textoOuTraco(linha, 3, UsoTexto::Html);
            if (e.textoIngles.empty() && e.textoPortugues.empty())
                t.erro(linha, textoMensagem(msg::kFonteExpressaoSemTexto));
            tabela.maiorId = std::max(tabela.maiorId, e.id);
            tabela.registros.push_back(std::move(e));
            // IDs are collected for expressoes-sintomas.tsv, which may refer only to these.
            idsExpressoes_.insert(tabela.registros.back().id);
        }
    }

    // expressoes-sintomas.tsv: expression_id, symptom_id, line.
    void lerExpressoesSintomas() {
        const TabelaFonte t = tabela(RepertorioDemo::kExpressoesSintomas, 3);
        std::map<std::pair<std::int32_t, std::int32_t>, int> pares;
        auto& registros = r_.referenciasExpressoes.emplace();
        for (const LinhaTabela& linha : t.linhas()) {
            // The expression must be one of expressoes.tsv, and each expression and symptom pair
            // may appear once.
            const std::int32_t expressao = t.id(linha, 0);
            if (!idsExpressoes_.contains(expressao))
                t.erro(linha,
                       mensagem(msg::kFonteExpressaoDesconhecida, expressao, nomeCp(RepertorioDemo::kExpressoes)));
            const std::int32_t sintoma = sintomaConferido(t, linha, 1, 2);
            registrarUnico(pares, std::make_pair(expressao, sintoma), linha.campos[0] + " " + linha.campos[1], t,
                           linha);
            registros.push_back(RegistroReferenciaExpressao{expressao, sintoma});
        }
    }

    const fs::path& pastaDados_;
    std::string nome_;
    const MateriaMedicaDemo& mm_;
    RepertorioDemo r_;
    std::map<std::string, int> chaves_;                 // chapter key -> line
    std::map<std::string, std::int32_t> idDaChave_;     // chapter key -> chapter ID
    std::map<std::int32_t, std::string> textoDoSintoma_;  // symptom ID -> "KEY: english line"
    std::set<std::int32_t> idsTemas_;
    std::set<std::int32_t> idsExpressoes_;
};

}  // namespace

RepertorioDemo RepertorioDemo::ler(const fs::path& pastaDados, const std::string& nome,
                                   const MateriaMedicaDemo& materiaMedica) {
    return LeitorRepertorio(pastaDados, nome, materiaMedica).ler();
}
