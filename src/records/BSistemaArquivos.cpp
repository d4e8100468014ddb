/*
 * Flushes files and folders and builds error messages through POSIX calls. Qt's file-name encoding
 * turns a path into the system's bytes, fsync flushes it through an open descriptor, and a failed
 * call becomes a Windows-1252 message built from strerror.
 */
#include "records/BSistemaArquivos.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include <QFile>

#include "model/BExcecao.h"
#include "model/Mensagens.h"
#include "records/TextoBanco.h"

std::string BSistemaArquivos::nativo(const QString& caminho) { return QFile::encodeName(caminho).toStdString(); }

bool BSistemaArquivos::sincronizar(const QString& caminho) {
    const int fd = ::open(nativo(caminho).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    int resultado;
    // An fsync interrupted by a signal (EINTR) is retried until it succeeds or fails for another
    // reason.
    do resultado = ::fsync(fd);
    while (resultado != 0 && errno == EINTR);
    // errno is kept before close, which may overwrite it.
    const int erroFsync = errno;
    ::close(fd);
    // A folder on a file system that cannot flush folders (EINVAL) has nothing more to flush.
    return resultado == 0 || erroFsync == EINVAL;
}

std::string BSistemaArquivos::erro(const QString& caminho) { return erro(caminho, errno); }

std::string BSistemaArquivos::erro(const QString& caminho, int numeroErro) {
    return mensagem(msg::kErroSistemaArquivo, paraCp1252(caminho), std::string(std::strerror(numeroErro)));
}

void BSistemaArquivos::falhar(const QString& caminho) { throw BExcecaoES(erro(caminho)); }
