#pragma once
// Every message text of the core, in one place. The texts are written here in UTF-8 and
// handed out in Windows-1252; "%s" and "%d" are filled in order by mensagem().

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace msg {
inline constexpr std::string_view kErro = "Erro!";
inline constexpr std::string_view kItemNaoEncontrado = "%s %s não encontrado.";
inline constexpr std::string_view kViolacaoAcesso = "Violação de acesso.";
inline constexpr std::string_view kErroInterno = "Erro interno.";
inline constexpr std::string_view kNaoImplementado = "Não implementado ainda.";

inline constexpr std::string_view kIndiceForaDaFaixa = "Índice do item fora da faixa.";
inline constexpr std::string_view kNenhumObjetoComIndice = "Nenhum objeto encontrado na lista com o índice %d.";
inline constexpr std::string_view kNivelInvalidoRepertorio =
    "Nível inválido (%d). Repertório possui apenas %d níveis de subrubricas.";
inline constexpr std::string_view kNivelInvalidoSintoma = "Nível inválido (%d). Sintoma possui apenas %d níveis.";
inline constexpr std::string_view kIndiceRepertorioForaDosLimites = "Índice do repertório fora dos limites.";
inline constexpr std::string_view kIndiceSintomaForaDosLimites = "Índice do sintoma fora dos limites.";
inline constexpr std::string_view kErroExcluirRepertorizacao = "Erro ao excluir repertorização.";
inline constexpr std::string_view kNenhumRepertorioAtivo = "Não há nenhum repertório ativo.";
inline constexpr std::string_view kMedicamentoEquivalente =
    "O medicamento %s é equivalente ao %s, portanto sua %s não pode ser alterada.";
inline constexpr std::string_view kRepertorioVazio = "Repertório %s está vazio.";
inline constexpr std::string_view kPastaRepertoriosInvalida =
    "Não foi possível encontrar pasta de repertórios. \nO caminho %s não é válido.";
inline constexpr std::string_view kArquivoNaoEncontrado = "Arquivo %s não encontrado.";
inline constexpr std::string_view kPastaNaoEncontrada = "Pasta %s não encontrada.";
// A repertory or materia medica file that ends inside a record or holds impossible values.
inline constexpr std::string_view kArquivoCorrompido = "Arquivo %s corrompido.";
// Writing a repertory file failed; an existing file of that name is left as it was.
inline constexpr std::string_view kErroGravarArquivo = "Não foi possível gravar o arquivo %s.";
// A record that a repertory file format cannot hold (a text too long, a wrong number of levels...).
inline constexpr std::string_view kRegistroInvalido = "Registro inválido para o arquivo %s.";

inline constexpr std::string_view kRepertorio = "Repertório";
inline constexpr std::string_view kMedicamento = "Medicamento";
inline constexpr std::string_view kAbreviatura = "abreviatura";
inline constexpr std::string_view kOrigem = "origem";
}  // namespace msg

// A message text of this header in Windows-1252 (no placeholders filled).
std::string textoMensagem(std::string_view modelo);

// Fills the placeholders of a UTF-8 message text and returns it in Windows-1252.
// std::string and const char* arguments are Windows-1252 data and are inserted as they are;
// std::string_view arguments are message texts of this header (msg::kRepertorio) and are converted.
std::string preencherMensagem(std::string_view modelo, const std::vector<std::string>& argumentos);

template <typename... Args>
std::string mensagem(std::string_view modelo, const Args&... args) {
    std::vector<std::string> textos;
    textos.reserve(sizeof...(Args));
    auto anexar = [&textos](const auto& valor) {
        using V = std::decay_t<decltype(valor)>;
        if constexpr (std::is_integral_v<V>)
            textos.push_back(std::to_string(valor));
        else if constexpr (std::is_same_v<V, std::string_view>)
            textos.push_back(textoMensagem(valor));  // another message text of this header
        else
            textos.emplace_back(valor);
    };
    (anexar(args), ...);
    (void)anexar;
    return preencherMensagem(modelo, textos);
}
