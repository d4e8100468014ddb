/*
 * Replaces a folder with a newly built one so that a stop at any point leaves either the old data
 * or the new. The new folder is built beside the old one as "<folder>.restauracao", then swapped
 * in, either by one atomic exchange or by two renames guarded by a marker file. The constructor
 * resolves links so that these names sit next to the real folder, and the parent folder is flushed
 * after each rename. concluirPendente finishes or undoes a swap that stopped half-way, depending
 * on which of the folder names and the marker exist.
 */
#include "records/BTrocaPastas.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>

#include "model/BExcecao.h"
#include "records/BSistemaArquivos.h"

namespace {

// Whether something (a folder, a file, a link) has this name; links are not followed.
bool existe(const QString& caminho) {
    struct stat info;
    return ::lstat(BSistemaArquivos::nativo(caminho).c_str(), &info) == 0;
}

QString resolverLinks(const QString& caminho) {
    QString atual = QDir::cleanPath(QFileInfo(caminho).absoluteFilePath());
    // At most 32 links are followed, so a loop of links still ends.
    for (int i = 0; i < 32; ++i) {
        const QFileInfo info(atual);
        if (!info.isSymLink()) break;
        atual = QDir::cleanPath(info.symLinkTarget());
    }
    return atual;
}

bool removerSemErro(const QString& caminho) {
    std::error_code erro;
    std::filesystem::remove_all(std::filesystem::path(BSistemaArquivos::nativo(caminho)), erro);
    return !erro;
}

}  // namespace

BTrocaPastas::BTrocaPastas(const QString& pasta)
    : pasta_(resolverLinks(pasta)), pai_(QFileInfo(pasta_).absolutePath()) {}

QString BTrocaPastas::pastaNova() const { return pasta_ + QStringLiteral(".restauracao"); }
QString BTrocaPastas::pastaAnterior() const { return pasta_ + QStringLiteral(".anterior"); }
QString BTrocaPastas::marcador() const { return pasta_ + QStringLiteral(".restauracao.pronta"); }

void BTrocaPastas::sincronizarPai() { BSistemaArquivos::sincronizar(pai_); }

void BTrocaPastas::remover(const QString& caminho) {
    std::error_code erro;
    std::filesystem::remove_all(std::filesystem::path(BSistemaArquivos::nativo(caminho)), erro);
    if (erro) throw BExcecaoES(BSistemaArquivos::erro(caminho, erro.value()));
}

void BTrocaPastas::renomear(const QString& de, const QString& para) {
    if (::rename(BSistemaArquivos::nativo(de).c_str(), BSistemaArquivos::nativo(para).c_str()) != 0)
        BSistemaArquivos::falhar(de);
    sincronizarPai();
}

void BTrocaPastas::concluirPendente() {
    if (existe(marcador())) {
        // The new folder was complete: the swap goes on from where it stopped.
        if (existe(pastaNova())) {
            if (existe(pasta_)) {
                // A leftover from an earlier swap is removed first, because rename cannot replace
                // a folder that is not empty.
                if (existe(pastaAnterior())) remover(pastaAnterior());
                renomear(pasta_, pastaAnterior());
            }
            renomear(pastaNova(), pasta_);
        } else if (!existe(pasta_) && existe(pastaAnterior())) {
            // With neither the new folder nor the current one present, the old data goes back
            // under the folder's name.
            renomear(pastaAnterior(), pasta_);
        }
        // The marker is removed only after the renames, so a stop before that point repeats the
        // recovery.
        if (::unlink(BSistemaArquivos::nativo(marcador()).c_str()) != 0) BSistemaArquivos::falhar(marcador());
        sincronizarPai();
    } else {
        // A new folder without the marker was never complete, or holds the old data after an exchange.
        if (existe(pastaNova())) remover(pastaNova());
        if (!existe(pasta_) && existe(pastaAnterior())) renomear(pastaAnterior(), pasta_);
    }
    // Once the folder is in place, a leftover old copy is no longer needed.
    if (existe(pastaAnterior()) && existe(pasta_)) remover(pastaAnterior());
    sincronizarPai();
}

void BTrocaPastas::criarPastaNova() {
    if (existe(pastaNova())) remover(pastaNova());
    struct stat info;
    // The new folder gets the permission bits of the current one, or 0700 when that folder is
    // missing. It is created as 0700 first so it is never more open in between.
    const mode_t modo = ::stat(BSistemaArquivos::nativo(pasta_).c_str(), &info) == 0 ? (info.st_mode & 07777) : 0700;
    const std::string nova = BSistemaArquivos::nativo(pastaNova());
    if (::mkdir(nova.c_str(), 0700) != 0) BSistemaArquivos::falhar(pastaNova());
    ::chmod(nova.c_str(), modo);
}

void BTrocaPastas::descartarPastaNova() {
    if (existe(pastaNova())) removerSemErro(pastaNova());
    sincronizarPai();
}

void BTrocaPastas::trocar(Modo modo) {
    const std::string nova = BSistemaArquivos::nativo(pastaNova());
    const std::string atual = BSistemaArquivos::nativo(pasta_);
    // The new folder's list of names is flushed before it replaces the old one.
    if (!BSistemaArquivos::sincronizar(pastaNova())) BSistemaArquivos::falhar(pastaNova());
    if (modo == Modo::Automatico) {
        // RENAME_EXCHANGE swaps both names in one step. The marker path below is taken only when
        // the kernel or file system does not support it; any other failure throws.
        if (::renameat2(AT_FDCWD, nova.c_str(), AT_FDCWD, atual.c_str(), RENAME_EXCHANGE) == 0) {
            sincronizarPai();
            // The new folder's name now holds the old data; a leftover goes at the next start.
            removerSemErro(pastaNova());
            sincronizarPai();
            return;
        }
        if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) BSistemaArquivos::falhar(pasta_);
    }

    // An earlier copy is cleared first so that the folder can be renamed to that name.
    if (existe(pastaAnterior())) remover(pastaAnterior());
    const std::string marca = BSistemaArquivos::nativo(marcador());
    // The marker is created empty and flushed before any rename, so its presence at a start means
    // the new folder was complete.
    const int fd = ::open(marca.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) BSistemaArquivos::falhar(marcador());
    const bool gravado = ::fsync(fd) == 0;
    ::close(fd);
    if (!gravado) {
        ::unlink(marca.c_str());
        BSistemaArquivos::falhar(marcador());
    }
    sincronizarPai();
    // From here the marker says the new folder is complete: a start finishes the swap.
    try {
        // If the current folder cannot be moved aside, nothing has changed yet, so the marker is
        // withdrawn.
        renomear(pasta_, pastaAnterior());
    } catch (const BExcecao&) {
        ::unlink(marca.c_str());
        sincronizarPai();
        throw;
    }
    try {
        renomear(pastaNova(), pasta_);
    } catch (const BExcecao&) {
        // Undone: the old folder goes back; the new one stays for the caller to discard.
        if (::rename(BSistemaArquivos::nativo(pastaAnterior()).c_str(), atual.c_str()) == 0) ::unlink(marca.c_str());
        sincronizarPai();
        throw;
    }
    ::unlink(marca.c_str());
    sincronizarPai();
    // The old copy is removed last. If that fails, it is left for concluirPendente to remove.
    removerSemErro(pastaAnterior());
    sincronizarPai();
}
