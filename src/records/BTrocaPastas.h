#pragma once
// Putting a new data folder in place of the current one so that an interruption at any moment
// (a killed program, a power cut) leaves either the old folder or the new one, whole, under the
// data folder's name.
//
// The new folder is built beside the data folder as "<pasta>.restauracao". The swap is one call of
// renameat2 with RENAME_EXCHANGE where the file system offers it; elsewhere, a marker
// "<pasta>.restauracao.pronta" written once the new folder is complete lets concluirPendente finish
// the two renames (the data folder to "<pasta>.anterior", the new folder to the data folder's
// name). The old data is removed afterwards. concluirPendente runs before the records are opened:
// it finishes a swap that was marked complete and discards every other leftover.

#include <QString>

class BTrocaPastas {
public:
    enum class Modo {
        Automatico,   // RENAME_EXCHANGE, or the marker where the file system lacks it
        ComMarcador,  // always the marker and two renames
    };

    // pasta: the data folder; a link is followed to the folder it names.
    explicit BTrocaPastas(const QString& pasta);

    // The data folder, links resolved.
    const QString& pasta() const { return pasta_; }
    // Where the new folder is built.
    QString pastaNova() const;
    QString pastaAnterior() const;
    QString marcador() const;

    // Finishes a swap whose new folder was marked complete, or undoes what came before; removes
    // the old data and any half-built new folder. Throws BExcecaoES when the file system refuses.
    void concluirPendente();
    // Creates the new folder, empty, with the data folder's permissions (a leftover is removed first).
    void criarPastaNova();
    // Discards the new folder.
    void descartarPastaNova();
    // Puts the new folder (complete and flushed to the disk) in place of the data folder, then
    // removes the old data. Throws BExcecaoES, with the data folder as it was, when the swap fails.
    void trocar(Modo modo = Modo::Automatico);

private:
    void renomear(const QString& de, const QString& para);
    void sincronizarPai();
    static void remover(const QString& caminho);

    QString pasta_;
    QString pai_;
};
