#pragma once
// Archives written byte by byte by the tests, so that an entry can have any name (".." and
// absolute paths, the same name twice), any Unix file type (links) and any declared size (sizes no
// test could fill, ZIP64 above 4 GiB). Entries are stored uncompressed.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QString>

struct EntradaTeste {
    std::string nome;  // UTF-8
    QByteArray dados;
    std::uint32_t modoUnix = 0100644;  // file type and permissions (S_IFLNK | 0777 for a link)
    // The size the directory declares once extracted, when it is not the data's (the data is then
    // left out).
    std::optional<std::uint64_t> tamanhoDeclarado = std::nullopt;
};

void escreverZip(const QString& caminho, const std::vector<EntradaTeste>& entradas);
QByteArray lerArquivo(const QString& caminho);
void escreverArquivo(const QString& caminho, const QByteArray& bytes);
