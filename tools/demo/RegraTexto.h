#pragma once
// The rules that a text of the demo sources obeys according to where it ends up. The book and
// report pages write texts without escaping, and the analysis page puts node texts in
// single-quoted attributes, so the characters that would break them are refused here.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/formato/Registros.h"

enum class UsoTexto {
    Livre,  // only the length is checked
    Html,   // shown in a page: no '<', '>', '&'
    No,     // chapter, rubric or subrubric text: no '<', '>', '\'', and '&' only as the display
            // marker at the start; the display form is not empty
};

class RegraTexto {
public:
    // The problem of texto (Windows-1252) for that use, in Windows-1252, or empty when it has none.
    // An empty text is a problem; so is one longer than maximo bytes.
    static std::string problema(std::string_view texto, UsoTexto uso, std::int32_t maximo = kTamanhoMaximoTexto);
};
