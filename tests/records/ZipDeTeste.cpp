/*
 * Builds ZIP archives byte by byte for tests, and writes and reads whole files. Local headers come
 * first: for each entry escreverZip records its offset and writes its header, name, optional ZIP64
 * extra field and stored body. A central directory entry follows for each of them, pointing back
 * through the recorded offsets. An end record then gives the entry count, the directory size and
 * its start. The little-endian writers and the CRC helper are shared by both passes.
 */
#include "ZipDeTeste.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

void u16(QByteArray& b, std::uint32_t v) {
    // Appends the low two bytes of v, least significant first, so 0x0800 becomes the bytes 0x00
    // and 0x08.
    for (int i = 0; i < 2; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xff));
}

void u32(QByteArray& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xff));
}

void u64(QByteArray& b, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xff));
}

std::uint32_t crc32(const QByteArray& dados) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char c : dados) {
        crc ^= static_cast<unsigned char>(c);
        // Bitwise CRC: 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so
        // the constant is XORed in only for odd values.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

}  // namespace

void escreverZip(const QString& caminho, const std::vector<EntradaTeste>& entradas) {
    QByteArray saida;
    std::vector<std::uint32_t> deslocamentos;
    for (const EntradaTeste& e : entradas) {
        // When a size is declared, the body is left empty. A declared size of 5 GiB then writes no
        // data and the CRC of empty input.
        const std::uint64_t tamanho = e.tamanhoDeclarado.value_or(static_cast<std::uint64_t>(e.dados.size()));
        const QByteArray corpo = e.tamanhoDeclarado ? QByteArray() : e.dados;
        // A size of 0xFFFFFFFF or more makes the entry ZIP64, so the 32-bit size fields hold
        // 0xFFFFFFFF and the real sizes go in the extra field.
        const bool zip64 = tamanho >= 0xFFFFFFFFu;
        deslocamentos.push_back(static_cast<std::uint32_t>(saida.size()));
        u32(saida, 0x04034b50);
        u16(saida, zip64 ? 45 : 20);
        u16(saida, 0x0800);  // the name in UTF-8
        u16(saida, 0);       // stored
        u16(saida, 0);
        u16(saida, 0x21);
        u32(saida, crc32(corpo));
        u32(saida, zip64 ? 0xFFFFFFFFu : static_cast<std::uint32_t>(corpo.size()));
        u32(saida, zip64 ? 0xFFFFFFFFu : static_cast<std::uint32_t>(tamanho));
        u16(saida, static_cast<std::uint32_t>(e.nome.size()));
        // The extra field is 20 bytes: 2 for the tag, 2 for the length and 16 for two 64-bit
        // sizes.
        u16(saida, zip64 ? 20 : 0);
        saida.append(e.nome.data(), static_cast<qsizetype>(e.nome.size()));
        if (zip64) {
            u16(saida, 0x0001);
            u16(saida, 16);
            u64(saida, tamanho);
            u64(saida, static_cast<std::uint64_t>(corpo.size()));
        }
        saida.append(corpo);
    }
    const auto inicioDiretorio = static_cast<std::uint32_t>(saida.size());
    for (std::size_t i = 0; i < entradas.size(); ++i) {
        const EntradaTeste& e = entradas[i];
        const std::uint64_t tamanho = e.tamanhoDeclarado.value_or(static_cast<std::uint64_t>(e.dados.size()));
        const QByteArray corpo = e.tamanhoDeclarado ? QByteArray() : e.dados;
        const bool zip64 = tamanho >= 0xFFFFFFFFu;
        u32(saida, 0x02014b50);
        u16(saida, (3u << 8) | (zip64 ? 45u : 20u));  // made on Unix
        u16(saida, zip64 ? 45 : 20);
        u16(saida, 0x0800);
        u16(saida, 0);
        u16(saida, 0);
        u16(saida, 0x21);
        u32(saida, crc32(corpo));
        u32(saida, static_cast<std::uint32_t>(corpo.size()));
        u32(saida, zip64 ? 0xFFFFFFFFu : static_cast<std::uint32_t>(tamanho));
        u16(saida, static_cast<std::uint32_t>(e.nome.size()));
        // Here the extra field is 12 bytes, 4 of header plus one 64-bit size.
        u16(saida, zip64 ? 12 : 0);
        u16(saida, 0);
        u16(saida, 0);
        u16(saida, 0);
        // The Unix mode goes in the upper 16 bits of the external attributes, so 0100644 shifted
        // left by 16 marks a regular file.
        u32(saida, e.modoUnix << 16);
        u32(saida, deslocamentos[i]);
        saida.append(e.nome.data(), static_cast<qsizetype>(e.nome.size()));
        if (zip64) {
            u16(saida, 0x0001);
            u16(saida, 8);
            u64(saida, tamanho);
        }
    }
    const auto tamanhoDiretorio = static_cast<std::uint32_t>(saida.size()) - inicioDiretorio;
    u32(saida, 0x06054b50);
    u16(saida, 0);
    u16(saida, 0);
    u16(saida, static_cast<std::uint32_t>(entradas.size()));
    u16(saida, static_cast<std::uint32_t>(entradas.size()));
    u32(saida, tamanhoDiretorio);
    u32(saida, inicioDiretorio);
    u16(saida, 0);
    escreverArquivo(caminho, saida);
}

QByteArray lerArquivo(const QString& caminho) {
    QFile f(caminho);
    // A file that cannot be opened reads as empty, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void escreverArquivo(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    // A failed ASSERT only returns from this function, so the calling test keeps running.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << caminho.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}
