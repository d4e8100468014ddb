#pragma once
// Builds small repertories in memory by hand, filling the lists the way the repertory files do.

#include <string>
#include <vector>

#include "model/BRepertorio.h"

class RepertorioExemplo {
public:
    explicit RepertorioExemplo(BRepertorio& repertorio) : repertorio_(repertorio) {}

    BTipoSintoma* capitulo(int id, std::string ingles, std::string portugues);
    BRubrica* rubrica(int id, BTipoSintoma* capitulo, std::string ingles, std::string portugues);
    BSubrubrica* subrubrica(int nivel, int id, std::string ingles, std::string portugues);
    // The end-of-line subrubric (ID 1) of a level, made on first use.
    BSubrubrica* fimDeLinha(int nivel);
    // A symptom with the given subrubrics at levels 0, 1, ...; the remaining levels the
    // repertory has at this moment are filled with their end-of-line subrubric, as in the files.
    BSintoma* sintoma(int id, BRubrica* rubrica, const std::vector<const BSubrubrica*>& subrubricas = {});

private:
    BRepertorio& repertorio_;
};

// IDs of the example repertory built by montarRepertorioExemplo.
namespace exemplo {
// Chapters.
inline constexpr int kMente = 1;        // "Mind" / "Mente"
inline constexpr int kCabeca = 2;       // "Head" / "Cabeça"
inline constexpr int kOlho = 3;         // "Eye" / "Olho"
// Rubrics.
inline constexpr int kMedo = 10;        // Mente: "Fear" / "Medo"
inline constexpr int kAnsiedade = 11;   // Mente: "Anxiety" / "Ansiedade"
inline constexpr int kDor = 20;         // Cabeça: "Pain" / "Dor"
inline constexpr int kLacrimejamento = 30;  // Olho: "Lachrymation" / "Lacrimejamento"
// Level 0 subrubrics (1 is the end of line).
inline constexpr int kNoite = 2;        // "night" / "noite"
inline constexpr int kManha = 3;        // "morning" / "manhã"
inline constexpr int kTesta = 4;        // "{*}forehead" / "{*}testa" (display marker)
// Level 1 subrubrics.
inline constexpr int kMeiaNoite = 2;    // "midnight" / "meia-noite"
inline constexpr int kAoAcordar = 3;    // "on waking" / "ao acordar"
// Symptoms, in list order.
inline constexpr int kSintomaMedo = 100;                  // FEAR
inline constexpr int kSintomaAnsiedade = 110;             // ANXIETY
inline constexpr int kSintomaAnsiedadeNoite = 111;        // ANXIETY, night
inline constexpr int kSintomaAnsiedadeNoiteMeiaNoite = 112;  // ANXIETY, night, midnight
inline constexpr int kSintomaAnsiedadeManha = 113;        // ANXIETY, morning
inline constexpr int kSintomaAnsiedadeManhaAoAcordar = 114;  // ANXIETY, morning, on waking
inline constexpr int kSintomaDor = 200;                   // PAIN
inline constexpr int kSintomaDorTesta = 201;              // PAIN, forehead
inline constexpr int kSintomaDorManha = 202;              // PAIN, morning (time-of-day modality)
inline constexpr int kSintomaLacrimejamento = 300;        // LACHRYMATION (weather modality)
}  // namespace exemplo

// Fills an empty repertory with three chapters, four rubrics, two subrubric levels and the
// symptoms listed in namespace exemplo. List order is ID order, which is not text order.
void montarRepertorioExemplo(BRepertorio& repertorio);
