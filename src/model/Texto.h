#pragma once
// Text helpers on Windows-1252 bytes: case mapping, accent removal, the orderings used by every
// sort of the system, trimming, whole-word matching and the four query matchers of the word search.
// They hold no state. Texts end at their size (a std::string may not hold a NUL in the middle).

#include <string>
#include <string_view>

char maiusculaSemAcento(char c);
void removerAcentos(std::string& texto);
char minuscula(char c);
char maiuscula(char c);
void paraMinusculas(std::string& texto);
void paraMaiusculas(std::string& texto);
void capitalizar(std::string& texto);

// Negative, zero or positive: order ignoring case and accents.
int compararSemAcento(std::string_view a, std::string_view b);
// Negative, zero or positive: order ignoring case; accents count.
int compararMinusculas(std::string_view a, std::string_view b);

// Whole-word occurrence of palavra in texto.
bool contemPalavra(std::string_view texto, std::string_view palavra);
// Occurrence of prefixo at the start of a word of texto (at its start, or after a character that
// may stand before a whole word); the word may go on past it.
bool contemInicioPalavra(std::string_view texto, std::string_view prefixo);
bool algumaPalavra(std::string_view texto, std::string_view consulta);
bool algumaPalavraExata(std::string_view texto, std::string_view consulta);
bool todasPalavras(std::string_view texto, std::string_view consulta);
bool todasPalavrasExatas(std::string_view texto, std::string_view consulta);

void aparaInicio(std::string& texto);
void aparaFim(std::string& texto);
void aparar(std::string& texto);
bool comecaComBranco(const std::string& texto);
bool comecaComDigito(const std::string& texto);

// Display form of a chapter, rubric or subrubric text: "&" hides the first 2 characters,
// "{" the first 3; other texts are shown unchanged.
std::string nomeExibicao(std::string_view texto);
// The same display form as a view into texto.
std::string_view vistaExibicao(std::string_view texto);
