#pragma once
// The platform side of writing a file so that it survives a power cut: the bytes are flushed to
// the disk before the file is renamed over its target, and the folder after the rename, so that
// a cut leaves either the old file or the whole new one, never a renamed file cut short.

#include <cstdint>
#include <filesystem>
#include <vector>

class GravacaoDuravel {
public:
    // Creates or truncates caminho, writes the bytes and flushes them to the disk. False when
    // any step fails (a full disk included); the file may then be left incomplete.
    static bool gravar(const std::filesystem::path& caminho, const std::vector<std::uint8_t>& bytes);
    // Renames origem over destino, then flushes the folder of destino so that the rename itself
    // is on the disk. False when the rename fails; the folder flush is done as far as the folder's
    // file system allows.
    static bool substituir(const std::filesystem::path& origem, const std::filesystem::path& destino);
};
