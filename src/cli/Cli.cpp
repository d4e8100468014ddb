/*
 * Keeps the table of command-line commands and the shared helpers for arguments, output and
 * lookups by ID. Each RegistroComando object adds its command to the table when static objects are
 * initialized. The table is a function-local static, so it exists before the first registration
 * from any file. Output fields arrive in Windows-1252 and leave as UTF-8. A missing ID becomes
 * BExcecaoItemNaoEncontrado.
 */
#include "cli/Cli.h"

#include <charconv>
#include <ostream>

#include "model/BExcecao.h"
#include "model/BMateriaMedica.h"
#include "model/BRepertorio.h"
#include "model/Codificacao.h"
#include "model/Mensagens.h"

namespace {
std::vector<Comando>& tabela() {
    // Built on first use rather than at namespace scope, so registrations in other files never
    // meet an unconstructed vector.
    static std::vector<Comando> t;
    return t;
}
}  // namespace

RegistroComando::RegistroComando(const char* nome, const char* uso, const char* ajuda, FuncaoComando executar) {
    tabela().push_back({nome, uso, ajuda, executar});
}

const std::vector<Comando>& comandos() { return tabela(); }

void escreverRegistro(std::ostream& saida, const std::vector<std::string>& camposCp1252) {
    for (std::size_t i = 0; i < camposCp1252.size(); ++i) {
        // The bytes are replaced after conversion. Tab, LF and CR are single UTF-8 bytes that
        // never occur inside a multibyte sequence.
        std::string campo = cp1252ParaUtf8(camposCp1252[i]);
        for (char& ch : campo)
            if (ch == '\t' || ch == '\n' || ch == '\r') ch = ' ';
        // A tab goes before every field but the first. An empty field list writes only the
        // newline.
        if (i) saida << '\t';
        saida << campo;
    }
    saida << '\n';
}

int argumentoInteiro(const Contexto& c, std::size_t i, const char* nome) {
    if (i >= c.argumentos.size()) throw ErroUso{std::string("falta o argumento ") + nome};
    const std::string& texto = c.argumentos[i];
    int valor = 0;
    // std::from_chars accepts a leading '-' but no '+' or blanks. Out-of-range values set an error
    // code. The end check rejects trailing text such as "12a".
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    if (erro != std::errc() || fim != texto.data() + texto.size())
        throw ErroUso{std::string(nome) + " deve ser um número inteiro: " + texto};
    return valor;
}

std::string argumentoTexto(const Contexto& c, std::size_t i, const char* nome) {
    if (i >= c.argumentos.size()) throw ErroUso{std::string("falta o argumento ") + nome};
    return utf8ParaCp1252(c.argumentos[i]);
}

std::vector<std::string> itensOpcao(const std::string& texto) {
    std::vector<std::string> partes;
    std::size_t inicio = 0;
    // For "a,b" this gives "a", "b". Empty text gives one empty item, and "a," gives "a" and "".
    for (std::size_t fim; (fim = texto.find(',', inicio)) != std::string::npos; inicio = fim + 1)
        partes.push_back(texto.substr(inicio, fim - inicio));
    partes.push_back(texto.substr(inicio));
    return partes;
}

namespace {
[[noreturn]] void naoEncontrado(std::string_view tipo, int id) {
    throw BExcecaoItemNaoEncontrado(textoMensagem(tipo), std::to_string(id));
}
}  // namespace

const BSintoma& sintomaPorId(const BRepertorio& repertorio, int id) {
    // Existence is checked first, so the pointer from sintomaPorId is dereferenced only for a
    // known ID. The same holds in the lookups below.
    if (!repertorio.getSintomas().contemId(id)) naoEncontrado(msg::kItemSintoma, id);
    return *repertorio.sintomaPorId(id);
}

const BTipoSintoma& capituloPorId(const BRepertorio& repertorio, int id) {
    if (!repertorio.getTiposSintomas().contemId(id)) naoEncontrado(msg::kItemCapitulo, id);
    return *repertorio.tipoSintomaPorId(id);
}

const BExpressao& expressaoPorId(const BRepertorio& repertorio, int id) {
    const BListaExpressoes& lista = repertorio.getExpressoes();
    bool existe = lista.getExpressoes().contemId(id);
    // An expression counts as found if it is in either the main list or the user's list.
    for (const BExpressao& e : lista.getExpressoesUsuario()) existe = existe || e.getId() == id;
    if (!existe) throw BExcecaoItemNaoEncontrado(mensagem(msg::kExpressaoNaoEncontrada, id));
    return *repertorio.expressao(id);
}

const BMedicamento& medicamentoPorId(const BMateriaMedica& materiaMedica, int id) {
    if (!materiaMedica.getMedicamentos().contemId(id)) naoEncontrado(msg::kMedicamento, id);
    return *materiaMedica.medicamentoPorId(id);
}
