#pragma once
// The book page of a root remedy (html/br/<abbreviation>.html): names, equivalents, profile
// sections, relationships and affinities, with links to the pages of the related remedies.

#include <cstdint>
#include <string>

class MateriaMedicaDemo;

class PaginaLivro {
public:
    // The page of the root remedy with that ID, in Windows-1252 with LF line ends. Texts are
    // written as they are: the sources hold no character that html would read as markup.
    static std::string gerar(const MateriaMedicaDemo& materiaMedica, std::int32_t idRaiz);
};
