/*
 * Builds a throwaway program folder under the system temporary directory and fills it with
 * repertory and remedy files through the project's own format writers. The constructor picks a
 * fresh folder name, clears that path and creates the repertorios subfolder. escreverRepertorio
 * and escreverMedicamentos then write into it, and escreverExemplo calls them in a fixed
 * combination. The destructor removes the folder and everything in it. Texts with accented letters
 * go through cp so the writers receive Windows-1252 bytes.
 */
#include "support/ProgramaTemporario.h"

#include <algorithm>
#include <unistd.h>
#include <vector>

#include "model/Codificacao.h"
#include "model/formato/ArquivoEstruturaEscritor.h"
#include "model/formato/ArquivoGrausEscritor.h"
#include "model/formato/ArquivoMedicamentosEscritor.h"
#include "model/formato/ArquivoTemasEscritor.h"

namespace fs = std::filesystem;

namespace {
// Converts a UTF-8 literal into the Windows-1252 bytes that the writers store.
std::string cp(const char* utf8) { return utf8ParaCp1252(utf8); }
// A node ID is stored as a code whose first field is the ID plus one and whose second field is
// zero, so ID 3 becomes {4, 0}.
CodigoNo codigo(int id) { return CodigoNo{id + 1, 0}; }
}  // namespace

ProgramaTemporario::ProgramaTemporario() {
    // The counter and the process ID together give each object in one process its own folder.
    // Objects made one after another get the suffixes 0, 1, 2 and so on.
    static int contador = 0;
    pasta_ = fs::temp_directory_path() /
             ("calvindo-programa-" + std::to_string(::getpid()) + "-" + std::to_string(contador++));
    // Clears whatever is already at that path, so every object starts from an empty folder.
    fs::remove_all(pasta_);
    fs::create_directories(pasta_ / "repertorios");
}

ProgramaTemporario::~ProgramaTemporario() {
    // The error_code overload reports failures through erro instead of throwing, so a failed
    // removal cannot throw out of the destructor.
    std::error_code erro;
    fs::remove_all(pasta_, erro);
}

fs::path ProgramaTemporario::repertorio(const std::string& nome) const {
    fs::path p = pasta_ / "repertorios" / nome;
    // Runs on every call. create_directories does nothing when the folder already exists, so
    // repeated calls with one name return the same path.
    fs::create_directories(p);
    return p;
}

void ProgramaTemporario::escreverRepertorio(const std::string& nome, const std::string& prefixo,
                                            bool outrosGraus) const {
    const fs::path r = repertorio(nome);
    // The prefix goes only on the English chapter texts. Two repertories written with different
    // prefixes therefore differ in their English chapter names, while their Portuguese names are
    // the same.
    ArquivoEstruturaEscritor::gravarTiposSintomas(
        r / "tipossintomas.db", {5, {{2, prefixo + "Head", cp("Cabeça")}, {1, prefixo + "Mind", cp("Ânimo")}}});
    // The last field ties Fear to chapter 1 (Mind) and &xPain to chapter 2 (Head).
    ArquivoEstruturaEscritor::gravarRubricas(
        r / "rubricas.db", {4, {{3, "Fear", "Medo", 1}, {4, "&xPain", "Dor", 2}}});
    // Each level file starts with ID 1 and empty texts. This is the end-of-line entry, used by
    // symptoms that stop before that level.
    ArquivoEstruturaEscritor::gravarSubrubricas(
        r / "subrubricas0.db", {3, {{1, "", "", }, {2, "night", "noite"}, {3, "morning", cp("manhã")}}});
    ArquivoEstruturaEscritor::gravarSubrubricas(r / "subrubricas1.db", {2, {{1, "", ""}, {2, "alone", "sozinho"}}});
    TabelaSintomas s;
    // Three levels are one rubric level plus the two subrubric levels written above.
    s.niveis = 3;
    s.maiorId = 20;
    // sub0 and sub1 are subrubric IDs, stored as ID plus one. A value of 0 gives code 1, and a
    // value of 1 (the end-of-line entry) gives code 2.
    auto linha = [](int id, int rubrica, int sub0, int sub1, bool horario) {
        RegistroSintoma reg;
        reg.id = id;
        reg.rubrica = codigo(rubrica);
        reg.subrubricas = {CodigoNo{sub0 + 1, 0xAB}, CodigoNo{sub1 + 1, 0}};
        reg.modalidadeHorario = horario;
        return reg;
    };
    // Symptom 14 has subrubric 3 (morning) at level 0 and the end-of-line ID 1 at level 1. Symptom
    // 12 has night (2) at level 0 and alone (2) at level 1.
    s.registros = {linha(10, 3, 0, 0, false), linha(11, 3, 2, 0, true), linha(12, 3, 2, 2, false),
                   linha(13, 4, 0, 0, false), linha(14, 4, 3, 1, true)};
    ArquivoEstruturaEscritor::gravarSintomas(r / "sintomas.db", s);
    // Grades sorted by symptom in graus1 and by remedy in graus2.
    std::vector<RegistroGrau> graus = {{10, 1, 1}, {10, 2, 3}, {10, 3, 3}, {11, 2, 2}, {13, 1, 4}, {14, 3, 1}};
    // Both lists are already in symptom order, the order graus1 needs, so they are written without
    // sorting.
    if (outrosGraus) graus = {{10, 1, 4}, {10, 3, 2}, {11, 1, 1}, {13, 2, 3}, {14, 2, 2}};
    ArquivoGrausEscritor::gravar(r / "graus1.db", graus);
    // Because the sort is stable, records of one remedy keep their symptom order. Remedy 1 in the
    // default set comes out as (10,1,1) and then (13,1,4).
    std::stable_sort(graus.begin(), graus.end(),
                     [](const RegistroGrau& a, const RegistroGrau& b) { return a.idMedicamento < b.idMedicamento; });
    ArquivoGrausEscritor::gravar(r / "graus2.db", graus);
    // The pair 10-13 appears twice and 12-12 points at itself, so a reader of this file meets both
    // a duplicate and a self-reference.
    ArquivoTemasEscritor::gravarConsultarTambem(r / "consultarTambem.db", {{10, 13}, {14, 10}, {12, 12}, {10, 13}});
}

void ProgramaTemporario::escreverMedicamentos(int equivalenciaDeQuatro) const {
    TabelaComId<RegistroMedicamento> t;
    // Records are listed out of ID order (3, 1, 2, 4), and maiorId is the highest of them. Remedy
    // 4 carries equivalenciaDeQuatro in its last field as the remedy it is equivalent to.
    t.maiorId = 4;
    t.registros = {
        {3, "CONIUM MACULATUM", "Con.", "Poison hemlock", "", {{"Perfil", "x"}, {"Perfil", "y"}}, 259, 0},
        {1, "Aconitum napellus", "Acon.", "", "", {}, 2, 0},
        {2, "Belladonna", "Bell.", "Deadly nightshade", "Beladona", {{"Mental", cp("delírio")}}, 1, 0},
        {4, "Cicuta virosa", "Cic.", "", "", {}, 0, equivalenciaDeQuatro},
    };
    // The remedy file goes at the top of the program folder, not under repertorios.
    ArquivoMedicamentosEscritor::gravar(pasta_ / "medicamentos.db", t);
}

void ProgramaTemporario::escreverExemplo() const {
    escreverRepertorio("Calvindo", "");
    // The second repertory gets the prefix V- and the other grade set, so its English chapter
    // names and its grades both differ from the first one's.
    escreverRepertorio("Varenne", "V-", true);
    escreverMedicamentos();
}
