#pragma once
// The user's options for one run: read once at start from the settings store (group
// "Software/Calvindo/Options"), changed in memory, and written back when the object is destroyed
// at a normal exit, only if it was read in this run. The store must outlive this object.

#include <cstdint>
#include <string>

class QSettings;

class BRegistroOpcoes {
public:
    static constexpr std::uint8_t kIdiomaIngles = 0;
    static constexpr std::uint8_t kIdiomaPortugues = 1;
    static constexpr std::int8_t kMedicamentoLatim = -1;
    static constexpr std::int8_t kMedicamentoIngles = 0;
    static constexpr std::int8_t kMedicamentoPortugues = 1;

    explicit BRegistroOpcoes(QSettings& settings);
    ~BRegistroOpcoes();
    BRegistroOpcoes(const BRegistroOpcoes&) = delete;
    BRegistroOpcoes& operator=(const BRegistroOpcoes&) = delete;

    // Fills the members from the store; a missing group leaves the defaults (Latin remedy names
    // shown by abbreviation), a missing or unreadable value takes the default of that value.
    void ler();
    bool foiLido() const { return lido_; }
    // Forgets that the options were read, so nothing is written back (for tools that only look).
    void descartar() { lido_ = false; }

    // Folder name of the repertory to activate at start (Windows-1252).
    const std::string& getRepertorioAtivo() const { return repertorioAtivo_; }
    void setRepertorioAtivo(const std::string& repertorio) { repertorioAtivo_ = repertorio; }
    // Language of chapter, rubric and symptom texts: kIdiomaIngles or kIdiomaPortugues.
    std::uint8_t getIdiomaRepertorizacao() const { return idiomaRepertorizacao_; }
    void setIdiomaRepertorizacao(std::uint8_t idioma) { idiomaRepertorizacao_ = idioma; }
    // Which remedy name the materia medica list shows: kMedicamentoLatim, ...Ingles, ...Portugues.
    std::int8_t getIdiomaMateriaMedica() const { return idiomaMateriaMedica_; }
    void setIdiomaMateriaMedica(std::int8_t idioma) { idiomaMateriaMedica_ = idioma; }
    // true: the materia medica list shows names; false: abbreviations.
    bool getMostrarPorNome() const { return mostrarPorNome_; }
    void setMostrarPorNome(bool porNome) { mostrarPorNome_ = porNome; }
    bool getMostrarAbertura() const { return mostrarAbertura_; }
    void setMostrarAbertura(bool mostrar) { mostrarAbertura_ = mostrar; }
    bool getMostrarDicas() const { return mostrarDicas_; }
    void setMostrarDicas(bool mostrar) { mostrarDicas_ = mostrar; }
    // true: the word search runs as the query is typed ("Pesquisar ao digitar").
    bool getPesquisarAoDigitar() const { return pesquisarAoDigitar_; }
    void setPesquisarAoDigitar(bool pesquisar) { pesquisarAoDigitar_ = pesquisar; }

private:
    void gravar();

    QSettings& settings_;
    std::string repertorioAtivo_ = "Calvindo";
    std::uint8_t idiomaRepertorizacao_ = kIdiomaIngles;
    std::int8_t idiomaMateriaMedica_ = kMedicamentoIngles;
    bool mostrarPorNome_ = false;
    bool mostrarAbertura_ = true;
    bool mostrarDicas_ = true;
    bool pesquisarAoDigitar_ = false;
    bool lido_ = false;
};
