/*
 * Finds the picture index of a repertory chapter. The English text is put in display form,
 * lower-cased and looked up in a fixed name table that is built once. An empty display name has
 * its own index, and a name absent from the table gives -1.
 */
#include "ui/IndiceImagemCapitulo.h"

#include <string>
#include <unordered_map>

#include "model/BTipoSintoma.h"
#include "model/Texto.h"

namespace {

// No name in the table maps to 70, so an unnamed chapter never shares a picture with a named one.
constexpr int kSemNome = 70;

// The function-local static is built on the first call and shared by all later calls.
const std::unordered_map<std::string, int>& tabela() {
    // Several spellings map to one index, so "stool" and "stools" both give 20. Keys must be lower
    // case, because the lookup lower-cases the name before searching.
    static const std::unordered_map<std::string, int> nomes = {
        {"mind", 0},
        {"delusions", 1},
        {"sleep", 2},
        {"sleep and dreams", 2},
        {"dream", 3},
        {"dreams", 3},
        {"vertigo", 4},
        {"head", 5},
        {"head external", 5},
        {"pain-head", 6},
        {"head internal", 6},
        {"eyes", 7},
        {"vision", 8},
        {"ears", 9},
        {"hearing", 10},
        {"nose", 11},
        {"face", 12},
        {"mouth", 13},
        {"teeth", 14},
        {"throat", 15},
        {"throat mouth nose", 15},
        {"neck", 16},
        {"neck and external throat", 16},
        {"stomach", 17},
        {"stomach and epigastrium", 17},
        {"abdomen", 18},
        {"external abdomen", 18},
        {"abdomen stomach", 18},
        {"rectum", 19},
        {"anus and rectum", 19},
        {"stool", 20},
        {"stools", 20},
        {"bladder", 21},
        {"kidney", 22},
        {"prostate gland", 23},
        {"prostate", 23},
        {"urethra", 24},
        {"urinary system", 24},
        {"urinary organs", 24},
        {"urine", 25},
        {"urina", 25},
        {"male genital", 26},
        {"male sexual system", 26},
        {"male organs", 26},
        {"female genital", 27},
        {"female sexual system", 27},
        {"female organs", 27},
        {"larynx and trachea", 28},
        {"respiration", 29},
        {"cough", 30},
        {"expectoration", 31},
        {"chest", 32},
        {"back", 33},
        {"extremities", 34},
        {"locomotor system", 34},
        {"muscle esqueletal", 34},
        {"pain-extremities", 35},
        {"chill", 36},
        {"chill fever", 36},
        {"fever", 37},
        {"heat and fever in general", 37},
        {"skin", 38},
        {"skin and exterior body", 38},
        {"generalities", 39},
        {"sensations and complaints in general", 39},
        {"modalities", 40},
        {"bones", 41},
        {"tongue", 42},
        {"taste", 43},
        {"gums", 44},
        {"circulatory system", 45},
        {"circulation", 45},
        {"respiratory system", 46},
        {"chest respiratory system", 46},
        {"nervous system", 47},
        {"sensorium", 47},
        {"nervous system sleep", 47},
        {"conditions of agg. and amel. in general", 48},
        {"conditions time", 49},
        {"nose coriza", 50},
        {"appetite", 51},
        {"thirst", 52},
        {"eructations", 53},
        {"waterbrash and heartburn", 54},
        {"hiccough", 55},
        {"nausea and vomiting", 56},
        {"epigastrium", 57},
        {"hypochondria", 58},
        {"internal abdomen", 59},
        {"inguinal and pubic region", 60},
        {"flatulence (flatus)", 61},
        {"perineum", 62},
        {"genitalia", 63},
        {"sexual impulse", 64},
        {"menstruation", 65},
        {"voice and speech", 66},
        {"upper extremities", 67},
        {"lower extremities", 68},
        {"glands", 69},
        {"fever pathological types", 71},
        {"blood", 72},
        {"sweat", 73},
        {"compound fever", 74},
        {"clinical", 75},
        {"surgery", 76},
    };
    return nomes;
}

}  // namespace

int IndiceImagemCapitulo(std::string_view textoIngles) {
    // The name is put in display form and then lower-cased, so a display name "Stools" becomes
    // "stools" and gives 20. Only an exact match counts.
    std::string nome = nomeExibicao(textoIngles);
    // This is tested before the lookup, so an empty name gets 70 rather than -1.
    if (nome.empty()) return kSemNome;
    paraMinusculas(nome);
    const auto it = tabela().find(nome);
    return it == tabela().end() ? -1 : it->second;
}

// Looks up the chapter by its English text only.
int IndiceImagemCapitulo(const BTipoSintoma& capitulo) { return IndiceImagemCapitulo(capitulo.getTextoIngles()); }
