/*
 * Splits the lines of a FonteTexto into tab-separated fields and reads typed values from them.
 * Empty lines and lines starting with '#' are skipped, but each kept line keeps its 1-based line
 * number in the file, so every problem raised through erro points at the real line. The accessors
 * check a field's form, range or text rules before returning it.
 */
#include "demo/TabelaFonte.h"

#include <charconv>
#include <utility>

#include "model/Mensagens.h"

TabelaFonte::TabelaFonte(FonteTexto fonte, std::size_t numeroCampos) : fonte_(std::move(fonte)) {
    const auto& linhas = fonte_.linhas();
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const std::string& linha = linhas[i];
        if (linha.empty() || linha[0] == '#') continue;
        LinhaTabela registro;
        registro.numero = static_cast<int>(i) + 1;
        std::size_t inicio = 0;
        while (true) {
            const std::size_t tab = linha.find('\t', inicio);
            // Every tab ends a field, so a trailing tab adds an empty last field and the count
            // check below refuses the line.
            registro.campos.push_back(linha.substr(inicio, tab == std::string::npos ? std::string::npos : tab - inicio));
            if (tab == std::string::npos) break;
            inicio = tab + 1;
        }
        if (registro.campos.size() != numeroCampos)
            erro(registro, mensagem(msg::kFonteNumeroCampos, static_cast<int>(registro.campos.size()),
                                    static_cast<int>(numeroCampos)));
        linhas_.push_back(std::move(registro));
    }
}

TabelaFonte TabelaFonte::ler(const std::filesystem::path& pastaDados, const std::string& relativo,
                             std::size_t numeroCampos) {
    return TabelaFonte(FonteTexto::ler(pastaDados, relativo), numeroCampos);
}

void TabelaFonte::erro(const LinhaTabela& linha, const std::string& problema) const {
    fonte_.erro(linha.numero, problema);
}

std::int32_t TabelaFonte::inteiro(const LinhaTabela& linha, std::size_t campo, std::int32_t minimo,
                                  std::int32_t maximo) const {
    return inteiroDe(linha, linha.campos.at(campo), minimo, maximo);
}

std::int32_t TabelaFonte::inteiroDe(const LinhaTabela& linha, const std::string& texto, std::int32_t minimo,
                                    std::int32_t maximo) const {
    std::int32_t valor = 0;
    const char* fim = texto.data() + texto.size();
    // Only plain decimal digits without a sign, and no leading zero unless the text is "0": "07",
    // "+7" and "" are refused, while "0" is well formed and is then checked against the range.
    const bool digitos = !texto.empty() && texto.find_first_not_of("0123456789") == std::string::npos;
    const bool semZeroInicial = texto.size() == 1 || texto[0] != '0';
    const auto [ate, erroConversao] = std::from_chars(texto.data(), fim, valor);
    if (!digitos || !semZeroInicial || erroConversao == std::errc::invalid_argument || ate != fim)
        erro(linha, mensagem(msg::kFonteNumeroInvalido, texto));
    // A value too large for std::int32_t is reported as out of range, like one outside minimo to
    // maximo.
    if (erroConversao == std::errc::result_out_of_range || valor < minimo || valor > maximo)
        erro(linha, mensagem(msg::kFonteForaDaFaixa, texto, minimo, maximo));
    return valor;
}

std::int32_t TabelaFonte::id(const LinhaTabela& linha, std::size_t campo) const {
    // IDs range from 1 to kMaiorIdMaximo, so 0 is never accepted as an ID.
    return inteiro(linha, campo, 1, kMaiorIdMaximo);
}

std::string TabelaFonte::texto(const LinhaTabela& linha, std::size_t campo, UsoTexto uso, std::int32_t maximo) const {
    const std::string& texto = linha.campos.at(campo);
    const std::string problema = RegraTexto::problema(texto, uso, maximo);
    if (!problema.empty()) erro(linha, problema);
    return texto;
}

std::string TabelaFonte::textoOuTraco(const LinhaTabela& linha, std::size_t campo, UsoTexto uso,
                                      std::int32_t maximo) const {
    // "-" marks an absent text and gives an empty string without any text check.
    if (linha.campos.at(campo) == "-") return {};
    return texto(linha, campo, uso, maximo);
}
