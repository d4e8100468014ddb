/*
 * Reads and checks the four materia medica sources, in a fixed order. medicamentos.tsv comes
 * first, because the other files refer to its root abbreviations (raizes_). Then perfis.txt is
 * read, and a first pass gives each root its profile. A second pass makes each equivalent copy its
 * root's abbreviation, profile and origin. relacoes.tsv and afinidades.tsv are resolved against
 * roots only. Per-file maps from key to line number catch duplicates, so the error can name the
 * earlier line.
 */
#include "demo/MateriaMedicaDemo.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <set>
#include <utility>

#include "demo/FonteTexto.h"
#include "demo/RegraTexto.h"
#include "demo/TabelaFonte.h"
#include "model/Codificacao.h"
#include "model/Mensagens.h"
#include "model/Texto.h"

namespace fs = std::filesystem;

namespace {

// Inclusive bounds passed to TabelaFonte::inteiro: origin 0..5 and affinity value 1..4.
constexpr std::int32_t kOrigemMaxima = 5;
constexpr std::int32_t kAfinidadeMaxima = 4;

// Kind names of relacoes.tsv; the kind number is the position + 1.
const char* const kTiposRelacao[] = {"complemento", "seguebem", "inimigo", "antidoto"};

// An abbreviation must be non-empty and use only lowercase letters, digits and '-'. "-" alone is
// excluded because that field value marks an equivalent row. For example, "nux-v" passes and "Nux"
// fails.
bool abreviaturaValida(const std::string& abreviatura) {
    return !abreviatura.empty() && abreviatura != "-" &&
           abreviatura.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") == std::string::npos;
}

// A remedy line of medicamentos.tsv while the file is read.
struct LinhaMedicamento {
    // Points into tabela.linhas(). It stays valid only while the TabelaFonte in ler() lives, which
    // covers both passes that use it.
    const LinhaTabela* linha = nullptr;
    // Left empty for a root. A non-empty value is what the later passes use to tell equivalents
    // apart.
    std::string raiz;  // for an equivalent: the abbreviation of its root
};

// The profile blocks of perfis.txt: root abbreviation -> entries in block order.
std::map<std::string, std::vector<EntradaPerfil>> lerPerfis(const fs::path& pastaDados,
                                                            const std::map<std::string, std::int32_t>& raizes) {
    // The parser state below is reset at each "[abbr]" header. bloco stays null until the first
    // header, so a "==" line before any header is an error.
    const FonteTexto fonte = FonteTexto::ler(pastaDados, MateriaMedicaDemo::kPerfis);
    const auto& nomesPermitidos = MateriaMedicaDemo::secoesPerfil();
    std::map<std::string, std::vector<EntradaPerfil>> perfis;
    std::map<std::string, int> linhaDoBloco;

    std::vector<EntradaPerfil>* bloco = nullptr;
    std::map<std::string, int> secoesDoBloco;  // section name -> header line, within the block
    std::optional<EntradaPerfil> secao;        // the section being read
    int linhaSecao = 0;

    // Closes the open section, if any. The joined text must be non-empty and must pass the Html
    // rule as a whole, not only line by line. The error names the header line of the section.
    auto fecharSecao = [&] {
        if (!secao) return;
        if (secao->texto.empty())
            fonte.erro(linhaSecao, mensagem(msg::kFonteSecaoVazia, fonte.linhas()[linhaSecao - 1]));
        const std::string problema = RegraTexto::problema(secao->texto, UsoTexto::Html);
        if (!problema.empty()) fonte.erro(linhaSecao, problema);
        bloco->push_back(std::move(*secao));
        secao.reset();
    };

    const auto& linhas = fonte.linhas();
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const int numero = static_cast<int>(i) + 1;
        const std::string& linha = linhas[i];
        // A block header such as "[arn]" must name a root already read from medicamentos.tsv, and
        // only once in the file.
        if (linha.size() >= 2 && linha.front() == '[' && linha.back() == ']') {
            fecharSecao();
            const std::string abreviatura = linha.substr(1, linha.size() - 2);
            if (!raizes.contains(abreviatura))
                fonte.erro(numero, mensagem(msg::kFonteMedicamentoDesconhecido, abreviatura,
                                            utf8ParaCp1252(MateriaMedicaDemo::kMedicamentos)));
            if (const auto anterior = linhaDoBloco.find(abreviatura); anterior != linhaDoBloco.end())
                fonte.erro(numero, mensagem(msg::kFonteRepetido, linha, anterior->second));
            linhaDoBloco[abreviatura] = numero;
            // A pointer into a std::map node stays valid while later blocks are inserted.
            bloco = &perfis[abreviatura];
            secoesDoBloco.clear();
        } else if (linha.starts_with("==")) {
            fecharSecao();
            if (bloco == nullptr) fonte.erro(numero, textoMensagem(msg::kFonteForaDeSecao));
            std::optional<std::string> nome;
            // Accepts exactly "==" (the empty section name) or "== " followed by a name.
            // "==Perfil" and "== " leave nome unset and are rejected.
            if (linha == "==")
                nome = std::string();
            else if (linha.starts_with("== ") && linha.size() > 3)
                nome = linha.substr(3);
            if (!nome || std::find(nomesPermitidos.begin(), nomesPermitidos.end(), *nome) == nomesPermitidos.end())
                fonte.erro(numero, mensagem(msg::kFonteSecaoDesconhecida, linha));
            // Dereferencing nome is sound here because erro never returns.
            if (const auto anterior = secoesDoBloco.find(*nome); anterior != secoesDoBloco.end())
                fonte.erro(numero, mensagem(msg::kFonteRepetido, linha, anterior->second));
            secoesDoBloco[*nome] = numero;
            secao = EntradaPerfil{*nome, {}};
            linhaSecao = numero;
        } else if (secao) {
            if (linha.starts_with("#")) fonte.erro(numero, textoMensagem(msg::kFonteComentarioEmSecao));
            std::string parte = linha;
            // Lines are trimmed, blank lines are skipped, and the rest is joined with single
            // spaces. For example, "a" followed by "  b " gives "a b".
            aparar(parte);
            if (parte.empty()) continue;
            const std::string problema = RegraTexto::problema(parte, UsoTexto::Html);
            if (!problema.empty()) fonte.erro(numero, problema);
            if (!secao->texto.empty()) secao->texto += ' ';
            secao->texto += parte;
        } else {
            // Outside a section, which includes the lines between a header and its first "==",
            // only blank lines and '#' comments are allowed.
            std::string parte = linha;
            aparar(parte);
            if (!parte.empty() && parte[0] != '#') fonte.erro(numero, textoMensagem(msg::kFonteForaDeSecao));
        }
    }
    // The last section is closed at end of file, because no further header or "==" line closes it.
    fecharSecao();
    return perfis;
}

}  // namespace

const std::vector<std::string>& MateriaMedicaDemo::secoesPerfil() {
    // Built once on first use. The names are converted to Windows-1252 so they compare equal to
    // the converted source lines.
    static const std::vector<std::string> kSecoes = [] {
        std::vector<std::string> nomes;
        for (const char* nome : {"", "Perfil", "Região", "Mental", "Comparações sugeridas", "Causas", "Agg.", "Amel."})
            nomes.push_back(utf8ParaCp1252(nome));
        return nomes;
    }();
    return kSecoes;
}

std::string MateriaMedicaDemo::paginaLivro(const std::string& abreviatura) {
    // "con" maps to "conium.html"; every other abbreviation maps to itself plus ".html".
    return (abreviatura == "con" ? std::string("conium") : abreviatura) + ".html";
}

std::int32_t MateriaMedicaDemo::idRaiz(const std::string& abreviatura) const {
    const auto encontrado = raizes_.find(abreviatura);
    // Callers treat 0 as "no such root". Equivalents are never in raizes_, so they also give 0.
    return encontrado == raizes_.end() ? 0 : encontrado->second;
}

const RegistroMedicamento& MateriaMedicaDemo::medicamento(std::int32_t id) const {
    // Both at() calls throw std::out_of_range for an unknown ID.
    return medicamentos_.registros.at(posicaoPorId_.at(id));
}

std::size_t MateriaMedicaDemo::numeroEquivalentes() const {
    return static_cast<std::size_t>(
        std::count_if(medicamentos_.registros.begin(), medicamentos_.registros.end(),
                      [](const RegistroMedicamento& m) { return m.equivalencia != 0; }));
}

MateriaMedicaDemo MateriaMedicaDemo::ler(const fs::path& pastaDados) {
    MateriaMedicaDemo mm;
    const std::string nomeMedicamentos = utf8ParaCp1252(kMedicamentos);

    // medicamentos.tsv: id, abbreviation, equivalent_of, latin, english, portuguese, origin.
    const TabelaFonte tabela = TabelaFonte::ler(pastaDados, kMedicamentos, 7);
    std::vector<LinhaMedicamento> linhas;
    std::map<std::int32_t, int> linhaDoId;
    std::map<std::string, int> linhaDaAbreviatura;
    std::map<std::string, int> linhaDaPagina;
    for (const LinhaTabela& linha : tabela.linhas()) {
        RegistroMedicamento m;
        m.id = tabela.id(linha, 0);
        if (const auto anterior = linhaDoId.find(m.id); anterior != linhaDoId.end())
            tabela.erro(linha, mensagem(msg::kFonteRepetido, linha.campos[0], anterior->second));
        linhaDoId[m.id] = linha.numero;
        m.nomeLatino = tabela.texto(linha, 3, UsoTexto::Html);
        m.nomeIngles = tabela.textoOuTraco(linha, 4, UsoTexto::Html);
        m.nomePortugues = tabela.textoOuTraco(linha, 5, UsoTexto::Html);
        const std::string& abreviatura = linha.campos[1];
        const std::string& equivalenteDe = linha.campos[2];
        LinhaMedicamento lido{&linha, {}};
        // Root row: it must have a valid abbreviation, "-" as equivalent_of, a unique abbreviation
        // and a unique page name. The page check is separate because "con" and "conium" would both
        // give "conium.html".
        if (abreviatura != "-") {
            if (!abreviaturaValida(abreviatura))
                tabela.erro(linha, mensagem(msg::kFonteAbreviaturaInvalida, abreviatura));
            if (equivalenteDe != "-") tabela.erro(linha, mensagem(msg::kFonteValorInvalido, 3, equivalenteDe));
            if (const auto anterior = linhaDaAbreviatura.find(abreviatura); anterior != linhaDaAbreviatura.end())
                tabela.erro(linha, mensagem(msg::kFonteRepetido, abreviatura, anterior->second));
            const std::string pagina = paginaLivro(abreviatura);
            if (const auto anterior = linhaDaPagina.find(pagina); anterior != linhaDaPagina.end())
                tabela.erro(linha, mensagem(msg::kFonteRepetido, pagina, anterior->second));
            linhaDaAbreviatura[abreviatura] = linha.numero;
            linhaDaPagina[pagina] = linha.numero;
            m.abreviatura = abreviatura;
            m.origem = tabela.inteiro(linha, 6, 0, kOrigemMaxima);
            mm.raizes_[abreviatura] = m.id;
        } else {
            // Equivalent row: it must name a root in field 3 and have "-" as origin. The origin is
            // copied from the root later.
            if (equivalenteDe == "-") tabela.erro(linha, mensagem(msg::kFonteValorInvalido, 3, equivalenteDe));
            if (linha.campos[6] != "-") tabela.erro(linha, mensagem(msg::kFonteValorInvalido, 7, linha.campos[6]));
            lido.raiz = equivalenteDe;
        }
        mm.medicamentos_.maiorId = std::max(mm.medicamentos_.maiorId, m.id);
        // Records are pushed in file order, so position i in registros matches linhas[i]. The
        // passes below rely on that.
        mm.posicaoPorId_[m.id] = mm.medicamentos_.registros.size();
        mm.medicamentos_.registros.push_back(std::move(m));
        linhas.push_back(std::move(lido));
    }

    // Profiles are read only after every root is registered, so a profile block may name any root,
    // whatever its line in medicamentos.tsv.
    const auto perfis = lerPerfis(pastaDados, mm.raizes_);
    // Roots first (their profiles), then the equivalents copy their root.
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        RegistroMedicamento& m = mm.medicamentos_.registros[i];
        if (!linhas[i].raiz.empty()) continue;
        const auto perfil = perfis.find(m.abreviatura);
        // Every root needs a block. A block with no sections still passes and gives an empty
        // profile.
        if (perfil == perfis.end())
            tabela.erro(*linhas[i].linha,
                        mensagem(msg::kFonteSemPerfil, m.abreviatura, utf8ParaCp1252(kPerfis)));
        m.perfil = perfil->second;
    }
    // A second pass lets an equivalent appear before its root in the file. idRaiz sees only roots,
    // so an equivalent of an equivalent is reported as an unknown remedy.
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        if (linhas[i].raiz.empty()) continue;
        const std::int32_t idRaiz = mm.idRaiz(linhas[i].raiz);
        if (idRaiz == 0)
            tabela.erro(*linhas[i].linha, mensagem(msg::kFonteMedicamentoDesconhecido, linhas[i].raiz,
                                                   nomeMedicamentos));
        const RegistroMedicamento raiz = mm.medicamento(idRaiz);
        RegistroMedicamento& m = mm.medicamentos_.registros[i];
        m.abreviatura = raiz.abreviatura;
        m.perfil = raiz.perfil;
        m.origem = raiz.origem;
        m.equivalencia = raiz.id;
    }

    // Resolves a field to a root ID, or throws naming the file and line. Equivalent abbreviations
    // are never accepted here.
    auto raizDoCampo = [&](const TabelaFonte& t, const LinhaTabela& linha, std::size_t campo) {
        const std::int32_t id = mm.idRaiz(linha.campos[campo]);
        if (id == 0) t.erro(linha, mensagem(msg::kFonteMedicamentoDesconhecido, linha.campos[campo], nomeMedicamentos));
        return id;
    };

    // relacoes.tsv: remedy_a, remedy_b, kind, text; a pair holds in both directions.
    const TabelaFonte relacoes = TabelaFonte::ler(pastaDados, kRelacoes, 4);
    std::map<std::tuple<std::int32_t, std::int32_t, std::int32_t>, int> linhaDaRelacao;
    for (const LinhaTabela& linha : relacoes.linhas()) {
        RegistroRelacao r;
        r.idMedicamentoA = raizDoCampo(relacoes, linha, 0);
        r.idMedicamentoB = raizDoCampo(relacoes, linha, 1);
        if (r.idMedicamentoA == r.idMedicamentoB)
            relacoes.erro(linha, mensagem(msg::kFonteConsigoMesmo, linha.campos[0]));
        // The kind number is the position in kTiposRelacao plus 1; for example, "inimigo" gives 3.
        const auto tipo = std::find(std::begin(kTiposRelacao), std::end(kTiposRelacao), linha.campos[2]);
        if (tipo == std::end(kTiposRelacao)) relacoes.erro(linha, mensagem(msg::kFonteValorInvalido, 3, linha.campos[2]));
        r.tipo = static_cast<std::int32_t>(tipo - std::begin(kTiposRelacao)) + 1;
        r.texto = relacoes.textoOuTraco(linha, 3, UsoTexto::Html, kTamanhoMaximoTextoRelacao);
        // The pair is ordered by min/max, so "arn bell complemento" and "bell arn complemento"
        // count as a duplicate. "arn bell inimigo" is a different key.
        const auto chave = std::make_tuple(std::min(r.idMedicamentoA, r.idMedicamentoB),
                                           std::max(r.idMedicamentoA, r.idMedicamentoB), r.tipo);
        if (const auto anterior = linhaDaRelacao.find(chave); anterior != linhaDaRelacao.end())
            relacoes.erro(linha, mensagem(msg::kFonteRepetido,
                                          linha.campos[0] + " " + linha.campos[1] + " " + linha.campos[2],
                                          anterior->second));
        linhaDaRelacao[chave] = linha.numero;
        mm.relacoes_.push_back(std::move(r));
    }

    // afinidades.tsv: source, target, value; directed.
    const TabelaFonte afinidades = TabelaFonte::ler(pastaDados, kAfinidades, 3);
    // Affinities are directed. The key is the ordered pair, so a→b and b→a may both appear once
    // each.
    std::map<std::pair<std::int32_t, std::int32_t>, int> linhaDaAfinidade;
    for (const LinhaTabela& linha : afinidades.linhas()) {
        RegistroAfinidade a;
        a.idOrigem = raizDoCampo(afinidades, linha, 0);
        a.idDestino = raizDoCampo(afinidades, linha, 1);
        if (a.idOrigem == a.idDestino) afinidades.erro(linha, mensagem(msg::kFonteConsigoMesmo, linha.campos[0]));
        a.valor = afinidades.inteiro(linha, 2, 1, kAfinidadeMaxima);
        const auto chave = std::make_pair(a.idOrigem, a.idDestino);
        if (const auto anterior = linhaDaAfinidade.find(chave); anterior != linhaDaAfinidade.end())
            afinidades.erro(linha, mensagem(msg::kFonteRepetido, linha.campos[0] + " " + linha.campos[1],
                                            anterior->second));
        linhaDaAfinidade[chave] = linha.numero;
        mm.afinidades_.push_back(a);
    }
    return mm;
}
