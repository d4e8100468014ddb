#pragma once
// The picture of a chapter's button: the chapter's English name in display form, lower-cased, is
// looked up in a table of the chapter names that repertories use (each name has one picture index,
// 0 to 76; TImagens holds the pictures).

#include <string_view>

class BTipoSintoma;

// The picture index of the chapter: -1 (no picture) for a name the table lacks, 70 for a chapter
// without a name.
int IndiceImagemCapitulo(const BTipoSintoma& capitulo);
// The same for an English chapter text as stored (display marker included).
int IndiceImagemCapitulo(std::string_view textoIngles);
