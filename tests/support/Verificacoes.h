#pragma once
// Small helpers shared by the tests.

#include <functional>
#include <string>

#include "model/BExcecao.h"
#include "model/Codificacao.h"

// A test text written in UTF-8, as the Windows-1252 bytes the core holds.
inline std::string cp(const char* utf8) { return utf8ParaCp1252(utf8); }

// The message of the BExcecao that f throws, or "(nada lançado)" when it throws none.
inline std::string mensagemDe(const std::function<void()>& f) {
    try {
        f();
    } catch (const BExcecao& e) {
        return e.getMensagem();
    }
    return "(nada lançado)";
}
