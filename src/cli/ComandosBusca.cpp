// The word search over the active repertory, as on the "Geral" tab of the search page.

#include <charconv>
#include <list>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/BBuscaSintomas.h"
#include "analysis/BInterfaceSintomas.h"
#include "cli/Cli.h"
#include "model/BRepertorio.h"
#include "model/Codificacao.h"
#include "model/Texto.h"

namespace {

// Chapter IDs of "--ocultar 3" or "--ocultar 3,7".
std::vector<int> idsCapitulos(const std::string& lista) {
    // Each comma-separated item must be a whole integer. An empty item, as in "3,,7", is rejected
    // with the full list in the message.
    std::vector<int> ids;
    for (const std::string& parte : itensOpcao(lista)) {
        int id = 0;
        const auto [fim, erro] = std::from_chars(parte.data(), parte.data() + parte.size(), id);
        if (parte.empty() || erro != std::errc() || fim != parte.data() + parte.size())
            throw ErroUso{"--ocultar espera IDs de capítulos separados por vírgulas: " + lista};
        ids.push_back(id);
    }
    return ids;
}

int buscar(Contexto& c) {
    bool todas = false;
    bool exatas = false;
    bool operadores = false;
    std::vector<int> ocultos;
    std::size_t i = 0;
    // Options are read until the first argument that does not start with "--", or until "--".
    // After "--", a query word may itself begin with "--".
    for (; i < c.argumentos.size(); ++i) {
        const std::string& arg = c.argumentos[i];
        if (arg == "--todas") {
            todas = true;
        } else if (arg == "--exatas") {
            exatas = true;
        } else if (arg == "--operadores") {
            operadores = true;
        } else if (arg == "--ocultar") {
            if (i + 1 >= c.argumentos.size()) throw ErroUso{"falta o valor de --ocultar"};
            for (int id : idsCapitulos(c.argumentos[++i])) ocultos.push_back(id);
        } else if (arg == "--") {
            ++i;
            break;
        } else if (arg.rfind("--", 0) == 0) {
            throw ErroUso{"opção desconhecida: " + arg};
        } else {
            break;
        }
    }
    // At least one query word must follow the options.
    if (i >= c.argumentos.size()) throw ErroUso{"falta o argumento TEXTO"};
    // The words left form the query, one blank apart (quote a phrase for the shell: '"dor de cabeça"').
    std::string consulta;
    // Each word is converted to Windows-1252 separately, and the words are joined with one blank.
    for (std::size_t j = i; j < c.argumentos.size(); ++j) {
        if (j > i) consulta += ' ';
        consulta += utf8ParaCp1252(c.argumentos[j]);
    }

    BRepertorio& repertorio = c.interface.repertorioAtivo();
    // Chapters are switched off on the active repertory's own symptom filter. Each ID is looked up
    // first, so an unknown chapter throws before the search.
    for (int id : ocultos) repertorio.getFiltroSintomas().marcar(capituloPorId(repertorio, id), false);

    std::list<const BSintoma*> achados;
    BBuscaSintomas busca(&repertorio);
    busca.setOperadores(operadores);
    busca.buscar(achados, consulta, todas, exatas);
    // The count is that of the search; chapters switched off only hide lines from the list.
    escreverRegistro(c.saida, {"encontrados", std::to_string(achados.size())});
    for (const BSintoma* s : achados) {
        if (repertorio.ocultaSintoma(*s)) continue;
        const BTipoSintoma* capitulo = s->tipoSintoma();
        // A symptom without a chapter gets an empty chapter field, so every line keeps three
        // fields.
        escreverRegistro(c.saida, {std::to_string(s->getId()), capitulo ? nomeExibicao(capitulo->getTexto()) : "",
                                   s->textoCompleto(", ")});
    }
    return 0;
}

const RegistroComando kBuscar{
    "buscar", "[--todas] [--exatas] [--operadores] [--ocultar ID,...] TEXTO...",
    "pesquisa palavras nos sintomas do repertório ativo, sem acentos nem maiúsculas (--todas: todas as "
    "palavras; --exatas: palavras exatas; --operadores: palavra* busca o início de uma palavra e -palavra "
    "exclui os sintomas que a contêm; --ocultar: capítulos a esconder; \"...\" forma uma frase); escreve "
    "\"encontrados\" e o número, depois id, capítulo e texto de cada sintoma mostrado",
    buscar};

}  // namespace
