#pragma once
// A program folder in a temporary directory, written through the project's writers, with two
// small repertories and a small materia medica. Removed when the object dies.

#include <filesystem>
#include <string>

#include "model/formato/Registros.h"

class ProgramaTemporario {
public:
    ProgramaTemporario();
    ~ProgramaTemporario();
    ProgramaTemporario(const ProgramaTemporario&) = delete;
    ProgramaTemporario& operator=(const ProgramaTemporario&) = delete;

    const std::filesystem::path& pasta() const { return pasta_; }
    // The path of a program file inside the folder, as the program passes it at start.
    std::string caminhoPrograma() const { return (pasta_ / "calvindo").string(); }
    // The folder of a repertory, created when missing.
    std::filesystem::path repertorio(const std::string& nome) const;

    // Repertory "nome": chapters Mind/Ânimo (1) and Head/Cabeça (2) (the two languages sort them
    // in opposite orders), rubrics Fear (3) and &xPain (4), two
    // subrubric levels, symptoms:
    //   10 MIND, FEAR             11 MIND, FEAR, night        12 MIND, FEAR, night, alone
    //   13 HEAD, PAIN             14 HEAD, PAIN, morning (ends at level 1 with the ID-1 marker)
    // Grades (symptom, remedy, grade): (10,1,1) (10,2,3) (10,3,3) (11,2,2) (13,1,4) (14,3,1);
    // with outrosGraus: (10,1,4) (10,3,2) (11,1,1) (13,2,3) (14,2,2), so that a test can tell
    // which repertory's grade file was read.
    // See-also pairs: 10-13, 14-10, 12-12, 10-13. Chapter texts carry the prefix.
    void escreverRepertorio(const std::string& nome, const std::string& prefixo, bool outrosGraus = false) const;

    // Remedies: 1 Aconitum (Acon.), 2 Belladonna (Bell.), 3 Conium (Con.), 4 Cicuta, equivalent
    // of the remedy equivalenciaDeQuatro.
    void escreverMedicamentos(int equivalenciaDeQuatro = 3) const;

    // The usual pair: repertories "Calvindo" and "Varenne" (prefix "V-", the other grades) and the
    // remedies.
    void escreverExemplo() const;

private:
    std::filesystem::path pasta_;
};
