/*
 * Reads a demo source file whole, in binary mode, and hands it to the constructor. The constructor
 * splits the text at LF, converts each line to Windows-1252 and rejects the line if converting it
 * back to UTF-8 does not give the same bytes, or if it holds a control byte. Lines that pass are
 * kept both one by one and joined in texto_. The two erro overloads throw BExcecaoValorInvalido
 * with the converted file name in front of the problem.
 */
#include "demo/FonteTexto.h"

#include <fstream>
#include <iterator>

#include "model/BExcecao.h"
#include "model/Codificacao.h"
#include "model/Mensagens.h"

namespace {

// A control character that has no place in a source text: C0 other than TAB, DEL, and the five
// bytes Windows-1252 leaves undefined (read back as C1 controls).
bool ehControle(unsigned char c) {
    // These checks run on the converted Windows-1252 bytes. A CRLF file therefore fails on its
    // first line with control character 13.
    return (c < 0x20 && c != '\t') || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

}  // namespace

FonteTexto FonteTexto::ler(const std::filesystem::path& pastaDados, const std::string& relativo) {
    const std::filesystem::path caminho = pastaDados / relativo;
    std::ifstream arquivo(caminho, std::ios::binary);
    // The stream must open and the path must be a regular file. If either check fails, the file is
    // reported as not found.
    if (!arquivo || !std::filesystem::is_regular_file(caminho))
        throw BExcecaoValorInvalido(mensagem(msg::kArquivoNaoEncontrado, utf8ParaCp1252(relativo)));
    const std::string texto{std::istreambuf_iterator<char>(arquivo), std::istreambuf_iterator<char>()};
    return FonteTexto(relativo, texto);
}

FonteTexto::FonteTexto(const std::string& nome, const std::string& textoUtf8) : nome_(utf8ParaCp1252(nome)) {
    if (textoUtf8.starts_with("\xEF\xBB\xBF")) erro(1, textoMensagem(msg::kFonteMarcaBom));
    std::size_t inicio = 0;
    while (inicio < textoUtf8.size()) {
        std::size_t fim = textoUtf8.find('\n', inicio);
        const bool comLf = fim != std::string::npos;
        // The last line may lack an LF. "a\nb" and "a\nb\n" both give the lines "a" and "b",
        // because a final LF leaves inicio equal to the size and ends the loop. An empty text
        // gives no lines at all.
        if (!comLf) fim = textoUtf8.size();
        const std::string_view linhaUtf8(textoUtf8.data() + inicio, fim - inicio);
        const int numero = static_cast<int>(linhas_.size()) + 1;
        std::string linha = utf8ParaCp1252(linhaUtf8);
        // A round trip that does not give back the same bytes means the line was malformed UTF-8
        // or held a character outside Windows-1252.
        if (cp1252ParaUtf8(linha) != linhaUtf8) erro(numero, textoMensagem(msg::kFonteCaractereInvalido));
        for (const char c : linha)
            if (ehControle(static_cast<unsigned char>(c)))
                erro(numero, mensagem(msg::kFonteCaractereControle, static_cast<int>(static_cast<unsigned char>(c))));
        texto_ += linha;
        // An LF is added back only where the file had one, so texto() keeps the file's own ending.
        if (comLf) texto_ += '\n';
        linhas_.push_back(std::move(linha));
        inicio = fim + 1;
    }
}

void FonteTexto::erro(int linha, const std::string& problema) const {
    throw BExcecaoValorInvalido(mensagem(msg::kFonteNaLinha, nome_, linha, problema));
}

void FonteTexto::erro(const std::string& problema) const {
    throw BExcecaoValorInvalido(mensagem(msg::kFonteNoArquivo, nome_, problema));
}
