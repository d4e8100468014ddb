#pragma once
// The frame of calvindo-cli: global options, the started core, output in UTF-8 with one record
// per line and tab-separated fields, and the table of commands (each command file registers its
// own commands with RegistroComando).

#include <iosfwd>
#include <string>
#include <vector>

class BExpressao;
class BInterfaceSintomas;
class BMateriaMedica;
class BMedicamento;
class BRepertorio;
class BSintoma;
class BTipoSintoma;

struct Contexto {
    BInterfaceSintomas& interface;
    std::vector<std::string> argumentos;  // after the command name, in UTF-8
    std::ostream& saida;
    std::string pastaPaginas = {};  // where pages are written (BPastasPrograma::paginas)
};

using FuncaoComando = int (*)(Contexto&);

struct Comando {
    std::string nome;
    std::string uso;    // arguments, e.g. "ID"
    std::string ajuda;  // one line
    FuncaoComando executar;
};

// Registers a command at start-up: static RegistroComando r{"nome", "ARGS", "ajuda", funcao};
struct RegistroComando {
    RegistroComando(const char* nome, const char* uso, const char* ajuda, FuncaoComando executar);
};

const std::vector<Comando>& comandos();

// A usage error of a command: printed with the command's usage line, exit status 2.
struct ErroUso {
    std::string mensagem;
};

// Writes one record: the Windows-1252 fields converted to UTF-8, tabs and line breaks inside a
// field turned into blanks, fields separated by tabs.
void escreverRegistro(std::ostream& saida, const std::vector<std::string>& camposCp1252);

// The integer argument at position i; ErroUso when missing or not a number.
int argumentoInteiro(const Contexto& c, std::size_t i, const char* nome);
// The text argument at position i in Windows-1252; ErroUso when missing.
std::string argumentoTexto(const Contexto& c, std::size_t i, const char* nome);
// The comma-separated items of an option value ("1,,3" gives "1", "", "3").
std::vector<std::string> itensOpcao(const std::string& texto);

// What an ID given on the command line names; one the data lacks throws BExcecaoItemNaoEncontrado
// naming the kind and the ID ("Sintoma 99 não encontrado.", "Expressão 99 não encontrada.").
const BSintoma& sintomaPorId(const BRepertorio& repertorio, int id);
const BTipoSintoma& capituloPorId(const BRepertorio& repertorio, int id);
const BExpressao& expressaoPorId(const BRepertorio& repertorio, int id);
const BMedicamento& medicamentoPorId(const BMateriaMedica& materiaMedica, int id);
