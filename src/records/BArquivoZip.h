#pragma once
// A ZIP archive, written and read in process with libzip: the backups of the clinical records.
// Reading lists every entry as the archive declares it, before anything is extracted, so that the
// caller can refuse an archive as a whole.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <QString>

struct zip;

struct BEntradaZip {
    std::string nome;            // as stored, in UTF-8 (folders separated by '/' or '\')
    std::uint64_t tamanho = 0;   // the size once extracted, as the archive declares it
    bool pasta = false;          // a folder entry (its name ends with a separator)
    bool arquivoComum = true;    // false: a link, a device or another special file
};

class BArquivoZip {
public:
    // Opens an archive to read, checking the consistency of its directory. Throws BExcecaoES with
    // "O arquivo não é um arquivo ZIP ou está incompleto." when it is not a whole ZIP archive, or
    // the system's text when it cannot be read.
    explicit BArquivoZip(const QString& caminho);
    ~BArquivoZip();
    BArquivoZip(const BArquivoZip&) = delete;
    BArquivoZip& operator=(const BArquivoZip&) = delete;

    const std::vector<BEntradaZip>& entradas() const { return entradas_; }

    // Writes entry i into the new file destino, flushed to the disk. Throws BExcecaoES when the
    // entry cannot be read whole (damaged, encrypted, longer or shorter than declared) or the file
    // cannot be written; destino may then be left incomplete.
    void extrair(std::size_t i, const QString& destino) const;

    // Writes an archive of the files (name in the archive, file on the disk), compressed. An
    // existing file of that name is replaced only once the new archive is complete and on the
    // disk. Throws BExcecaoES with the reason when it cannot be written.
    static void gravar(const QString& destino, const std::vector<std::pair<std::string, QString>>& arquivos);

private:
    QString caminho_;
    ::zip* zip_ = nullptr;
    std::vector<BEntradaZip> entradas_;
};
