/*
 * Writes a file and renames it over its target with POSIX calls, using fsync so the data, and then
 * the rename, reach the disk. gravar is for the temporary file and substituir for the rename that
 * follows it.
 */
#include "model/formato/GravacaoDuravel.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {

bool escreverTudo(int fd, const std::uint8_t* dados, std::size_t tamanho) {
    // write may take fewer bytes than asked, so the loop moves past what was taken and goes on; an
    // EINTR failure is retried.
    while (tamanho > 0) {
        const ssize_t escritos = ::write(fd, dados, tamanho);
        if (escritos < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        dados += escritos;
        tamanho -= static_cast<std::size_t>(escritos);
    }
    return true;
}

int sincronizar(int fd) {
    int resultado;
    do resultado = ::fsync(fd);
    while (resultado != 0 && errno == EINTR);
    return resultado;
}

}  // namespace

bool GravacaoDuravel::gravar(const std::filesystem::path& caminho, const std::vector<std::uint8_t>& bytes) {
    const int fd = ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool certo = escreverTudo(fd, bytes.data(), bytes.size());
    certo = certo && sincronizar(fd) == 0;
    // close comes first in the expression so the descriptor is closed even after a failed write or
    // flush; a failing close also makes the result false.
    certo = ::close(fd) == 0 && certo;
    return certo;
}

bool GravacaoDuravel::substituir(const std::filesystem::path& origem, const std::filesystem::path& destino) {
    if (::rename(origem.c_str(), destino.c_str()) != 0) return false;
    std::filesystem::path pasta = destino.parent_path();
    if (pasta.empty()) pasta = ".";
    const int fd = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        // The folder flush result is ignored: the rename has already happened, so true is returned
        // either way.
        sincronizar(fd);
        ::close(fd);
    }
    return true;
}
