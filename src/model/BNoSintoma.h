#pragma once
// Base of the three node kinds of a repertory (chapter, rubric, subrubric): an ID within its own
// list and a text in each language. Which text is shown follows one process-wide language flag.

#include <cstdint>
#include <string>
#include <utility>

class BNoSintoma {
public:
    BNoSintoma() = default;
    virtual ~BNoSintoma() = default;

    int getId() const { return id_; }
    void setId(int id) {
        id_ = id;
        registrarAlteracao();
    }

    void setTextoIngles(std::string texto) {
        textoIngles_ = std::move(texto);
        registrarAlteracao();
    }
    void setTextoPortugues(std::string texto) {
        textoPortugues_ = std::move(texto);
        registrarAlteracao();
    }
    const std::string& getTextoIngles() const { return textoIngles_; }
    const std::string& getTextoPortugues() const { return textoPortugues_; }

    // The Portuguese text when the process-wide flag is set, the English one otherwise.
    const std::string& getTexto() const { return idiomaPortugues() ? textoPortugues_ : textoIngles_; }

    // The process-wide language of repertory texts (false: English, true: Portuguese).
    static bool idiomaPortugues();
    static void definirIdiomaPortugues(bool portugues);

    // A process-wide count of changes to repertory structures: node IDs and texts, the nodes of a
    // line, and repertories made, emptied or loaded all move it on. What is built from a
    // repertory's lines and texts stays current while the count does not move.
    static std::uint64_t alteracoes();
    static void registrarAlteracao();

private:
    int id_ = 0;
    std::string textoIngles_;
    std::string textoPortugues_;
};
