#pragma once
// Backup and restore of the clinical records on SQLite: the files of the data folder (the folder
// of the database file) in a ZIP archive, flat, without folder names.
//
// The backup holds a consistent copy of the database, taken in one read transaction, and the other
// files of the folder as they are. The restore refuses, leaving the data folder as it was, an
// archive that is not a whole ZIP, that has an entry with "..", an absolute path, a link or special
// file, two entries of the same name once folder names are dropped, an entry over 4 GiB or more
// than the free space, no database, or a database that does not open, fails SQLite's integrity
// check or is not a clinical record; also while another program has the records open. Otherwise
// the archive is extracted into a new folder beside the data folder, which starts as a copy of the
// data folder (so files the archive lacks stay as they were), the database is checked and brought
// up to date there, and the new folder replaces the data folder in one step (BTrocaPastas).
//
// With PostgreSQL there is no data folder: every operation throws BExcecaoValorInvalido with the
// message that the server's own backup is the way.

#include <cstdint>

#include <QString>

#include "records/BConfiguracaoBanco.h"
#include "records/BTrocaPastas.h"

class BBackupFichaClinica {
public:
    // The largest entry a restore extracts.
    static constexpr std::uint64_t kMaiorEntrada = std::uint64_t{4} << 30;

    explicit BBackupFichaClinica(const BConfiguracaoBanco& configuracao);

    // The data folder: the folder of the database file.
    const QString& pastaDados() const { return pastaDados_; }

    // Writes the archive. The data module's tables should be closed, so that nothing is pending.
    // Throws BExcecao with the reason; an existing archive of that name is then left as it was.
    void gravar(const QString& arquivoZip) const;
    // Restores the archive into the data folder; the data module's tables must be closed. Throws
    // BExcecao with the reason, the data folder left as it was.
    void restaurar(const QString& arquivoZip, BTrocaPastas::Modo modo = BTrocaPastas::Modo::Automatico) const;
    // Finishes or undoes a restore that was interrupted; run before the records are opened.
    void concluirRestauracaoPendente() const;

    // Whether another connection (of this or another program) has the database open.
    bool bancoEmUso() const;

private:
    void exigirPasta() const;
    void verificarBanco(const QString& arquivo) const;

    BConfiguracaoBanco configuracao_;
    QString pastaDados_;
    QString nomeBanco_;
};
