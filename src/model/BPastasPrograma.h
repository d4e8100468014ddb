#pragma once
// Where one run of the program reads and where it writes. The program folder holds the installed
// data (repertories, materia medica, html pages, help). What the program writes (the clinical
// records in "dados", the generated pages, the doctor's synonym files, the import of the old
// analysis files) goes to that same folder when it can be written (a build tree, a portable copy),
// and to the user's data folder when it cannot (an installed package owned by root). The choice is
// made once at start-up, here; every writer asks this object, none checks on its own.

#include <filesystem>
#include <string>

class BPastasPrograma {
public:
    // Everything in the program folder, as for a folder that can be written.
    explicit BPastasPrograma(std::filesystem::path programa);

    // Tries the program folder: when a file can be created and removed in it, everything stays
    // there. Otherwise the writes go to the user's folder, prepared at once (emDestino); when that
    // fails, falha() holds the message and the writes that would go there fail with their own
    // messages: none of them lands in the program folder.
    static BPastasPrograma decidir(const std::filesystem::path& programa, const std::filesystem::path& usuario);
    // The writes in destino, apart from the program folder, which is read only. destino is created
    // with its "html" folder, where the style sheet, script and pictures of the generated pages are
    // copied from the program's "html" folder (files already there with the same bytes are left
    // alone). A failure leaves its message in falha().
    static BPastasPrograma emDestino(const std::filesystem::path& programa, const std::filesystem::path& destino);
    // Whether a file can be created and removed in the folder.
    static bool gravavel(const std::filesystem::path& pasta);

    // The installed data: repertories, materia medica, html pages, help.
    const std::filesystem::path& programa() const { return programa_; }
    // Where the clinical records ("dados"), the doctor's synonyms ("repertorios/<name>") and the old
    // analysis files ("analises") are: the program folder, or the user's folder.
    const std::filesystem::path& gravacao() const { return gravacao_; }
    // Where the generated pages are written ("html/analise.html", "mmedica.html"...): the folder of
    // gravacao(), unless paginasEm moved them.
    const std::filesystem::path& paginas() const { return paginas_; }
    // True when the program writes apart from its program folder.
    bool separada() const { return gravacao_ != programa_; }
    // Empty, or the message (Windows-1252) why the user's folder could not be prepared.
    const std::string& falha() const { return falha_; }

    // The generated pages from now on in pasta, prepared as emDestino prepares its folder (for a
    // run whose user folder failed). Throws BExcecaoES when pasta cannot be prepared.
    void paginasEm(const std::filesystem::path& pasta);

private:
    std::filesystem::path programa_;
    std::filesystem::path gravacao_;
    std::filesystem::path paginas_;
    std::string falha_;
};
