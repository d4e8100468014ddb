/*
 * Keeps an INI-style aliases file in memory as sections of raw lines. The constructor reads the
 * file, adicionar and remover edit the sections, and gravar writes them all back in order. Section
 * zero holds the lines before the first header and is never searched or removed. Unchanged lines
 * are written back exactly as they were read, apart from a stripped carriage return.
 */
#include "installer/BConfiguracaoAliases.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

// An unset variable gives an empty string, so it counts the same as a variable set to nothing.
std::string variavel(const char* nome) {
    const char* v = std::getenv(nome);
    return v ? std::string(v) : std::string();
}

bool iguaisSemCaixa(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string aparar(const std::string& s) {
    std::size_t i = 0, f = s.size();
    while (i < f && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    while (f > i && std::isspace(static_cast<unsigned char>(s[f - 1]))) --f;
    return s.substr(i, f - i);
}

// A value stays on its line: control characters inside it become blanks.
std::string umaLinha(std::string s) {
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    return s;
}

}  // namespace

// For example, with HOME=/home/u and XDG_CONFIG_HOME unset, the path is
// /home/u/.config/Calvindo/aliases.ini. CALVINDO_ALIASES takes priority over both.
std::string BConfiguracaoAliases::caminhoPadrao() {
    std::string caminho = variavel("CALVINDO_ALIASES");
    if (!caminho.empty()) return caminho;
    std::string base = variavel("XDG_CONFIG_HOME");
    if (base.empty()) base = variavel("HOME") + "/.config";
    return base + "/Calvindo/aliases.ini";
}

BConfiguracaoAliases::BConfiguracaoAliases(std::string arquivo) : arquivo_(std::move(arquivo)) {
    // The unnamed first section always exists, so procurar can start its search at the second
    // entry.
    secoes_.push_back({});
    // If the file is missing or cannot be opened, no lines are read and only the empty leading
    // section remains.
    std::ifstream entrada(arquivo_, std::ios::binary);
    std::string linha;
    while (std::getline(entrada, linha)) {
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        const std::string a = aparar(linha);
        // A header is recognised after trimming, and its name is stored trimmed. The raw header
        // line becomes the first line of its new section, so it is written back unchanged.
        if (a.size() >= 2 && a.front() == '[' && a.back() == ']') secoes_.push_back({aparar(a.substr(1, a.size() - 2)), {}});
        secoes_.back().linhas.push_back(linha);
    }
}

// Finds the first section whose name matches without regard to case, or returns end().
std::vector<BConfiguracaoAliases::Secao>::iterator BConfiguracaoAliases::procurar(const std::string& nome) {
    for (auto it = secoes_.begin() + 1; it != secoes_.end(); ++it)
        if (iguaisSemCaixa(it->nome, nome)) return it;
    return secoes_.end();
}

// Refuses names that are empty, contain control characters or brackets, or have blanks at either
// end. It also refuses a name already present in any case, so "Calvindo" fails when "[calvindo]"
// exists.
bool BConfiguracaoAliases::adicionar(const std::string& nome, const std::string& tipo, const std::string& parametros) {
    if (nome.empty() || nome != umaLinha(nome) || nome.find_first_of("[]") != std::string::npos ||
        aparar(nome) != nome)
        return false;
    if (procurar(nome) != secoes_.end()) return false;
    // The type and parameters are flattened onto one line, so a line break inside them cannot
    // start a new line in the file.
    secoes_.push_back({nome, {"[" + nome + "]", "TYPE=" + umaLinha(tipo), "PARAMS=" + umaLinha(parametros)}});
    return true;
}

bool BConfiguracaoAliases::remover(const std::string& nome) {
    const auto it = procurar(nome);
    if (it == secoes_.end()) return false;
    // Removes the whole section: its header and every line up to the next header.
    secoes_.erase(it);
    return true;
}

bool BConfiguracaoAliases::gravar() const {
    namespace fs = std::filesystem;
    std::error_code erro;
    const fs::path destino(arquivo_);
    // An error while creating the folders is ignored here; in that case opening the temporary file
    // fails and gravar returns false.
    if (destino.has_parent_path()) fs::create_directories(destino.parent_path(), erro);
    // The process id in the name keeps two processes from writing the same temporary file.
    const std::string temporario = arquivo_ + ".tmp" + std::to_string(::getpid());
    {
        std::ofstream saida(temporario, std::ios::binary | std::ios::trunc);
        if (!saida) return false;
        for (const Secao& s : secoes_)
            for (const std::string& l : s.linhas) saida << l << '\n';
        saida.flush();
        if (!saida) {
            std::remove(temporario.c_str());
            return false;
        }
    }
    // The rename replaces the destination only after the full contents are written. If it fails,
    // the temporary file is deleted and the old file is left as it was.
    fs::rename(temporario, destino, erro);
    if (erro) {
        std::remove(temporario.c_str());
        return false;
    }
    return true;
}
