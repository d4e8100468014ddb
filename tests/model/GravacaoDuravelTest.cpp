// What reaches the disk, and in which order, when a repertory file is replaced. The test program
// is linked with fsync and rename wrapped (see tests/CMakeLists.txt): the calls are noted here and
// passed on to the system.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "model/formato/ArquivoExpressoesEscritor.h"
#include "model/formato/EscritorBinario.h"
#include "support/ProgramaTemporario.h"

namespace fs = std::filesystem;

namespace {

// Set only between SetUp and TearDown, so file system calls made while the temporary program is
// built, or outside a test, are not recorded.
bool observando = false;
// Each observed call in order, as "fsync <path>" or "rename <from> -> <to>".
std::vector<std::string> chamadas;

// readlink does not add a terminator, so the string is built from the returned length; "?" stands
// for a link that cannot be read.
std::string caminhoDoDescritor(int fd) {
    char caminho[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(link.c_str(), caminho, sizeof caminho - 1);
    return n < 0 ? std::string("?") : std::string(caminho, static_cast<std::size_t>(n));
}

}  // namespace

extern "C" {
int __real_fsync(int fd);
int __real_rename(const char* de, const char* para);

// The wrap option sends every fsync call here, and __real_fsync reaches the system one. A
// directory descriptor resolves to the directory's path, which is how fsync(pasta) is matched.
int __wrap_fsync(int fd) {
    if (observando) chamadas.push_back("fsync " + caminhoDoDescritor(fd));
    return __real_fsync(fd);
}

int __wrap_rename(const char* de, const char* para) {
    if (observando) chamadas.push_back(std::string("rename ") + de + " -> " + para);
    return __real_rename(de, para);
}
}

namespace {

class GravacaoDuravelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Canonical because readlink on /proc gives resolved paths, and the expected strings must
        // match them exactly.
        pasta = fs::canonical(programa.repertorio("Calvindo"));
        chamadas.clear();
        observando = true;
    }
    void TearDown() override { observando = false; }

    static std::string fsync(const fs::path& p) { return "fsync " + p.string(); }
    // Builds the same "rename <from> -> <to>" text as __wrap_rename, so the expected lists compare
    // directly with chamadas.
    static std::string rename(const fs::path& de, const fs::path& para) {
        return "rename " + de.string() + " -> " + para.string();
    }

    ProgramaTemporario programa;
    fs::path pasta;
};

TEST_F(GravacaoDuravelTest, AFileIsOnTheDiskBeforeItsRenameAndTheRenameBeforeTheSaveEnds) {
    const fs::path alvo = pasta / "rubricas.db";
    const fs::path temporario = EscritorBinario::temporarioDe(alvo);
    EscritorBinario escritor;
    escritor.escreverInt32(0);
    escritor.salvar(alvo);
    // The folder fsync after the rename makes the new directory entry itself durable.
    EXPECT_EQ(chamadas, (std::vector<std::string>{fsync(temporario), rename(temporario, alvo), fsync(pasta)}));
}

TEST_F(GravacaoDuravelTest, TheDoctorsTwoFilesAreBothOnTheDiskBeforeEitherIsReplaced) {
    const fs::path e = pasta / "expressoes_usuario.db";
    const fs::path r = pasta / "refExpressoes_usuario.db";
    const fs::path te = EscritorBinario::temporarioDe(e);
    const fs::path tr = EscritorBinario::temporarioDe(r);
    ArquivoExpressoesEscritor::gravarArquivosUsuario(e, r, {{51, "dread", "", 1}}, {{51, 10}});
    // Both temporaries reach the disk before either rename, so a cut between the renames leaves a
    // complete temporary to finish with.
    EXPECT_EQ(chamadas, (std::vector<std::string>{fsync(te), fsync(tr), rename(te, e), fsync(pasta), rename(tr, r),
                                                  fsync(pasta)}));

    // A save cut between the two renames is settled at the next load, durably too.
    EscritorBinario referencias;
    // Leaves only the new references temporary beside r, as a save stopped after renaming e would.
    ArquivoExpressoesEscritor::escreverReferencias(referencias, {{51, 11}});
    referencias.salvarAoLado(r);
    chamadas.clear();
    ArquivoExpressoesEscritor::recuperarArquivosUsuario(e, r);
    // Recovery finishes the pending rename and flushes the folder.
    EXPECT_EQ(chamadas, (std::vector<std::string>{rename(tr, r), fsync(pasta)}));
}

}  // namespace
