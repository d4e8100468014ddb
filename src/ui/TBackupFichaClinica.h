#pragma once
// The commands of "Backup da ficha clínica": "Gravar" and "Restaurar", with their file dialogs
// (SaveDialogBackup, OpenDialogBackup), the question before a restore and the messages. The work
// itself is BBackupFichaClinica's; the tables of the data module are closed around it and opened
// again afterwards, whatever the outcome.
//
// The backup keeps the analysis on screen and the open patient: pending edits are posted, and the
// same patient is opened again on the same section afterwards, without the main window seeing a
// change of patient. The restore closes the open patient through the main window's steps first.
// With the records on a PostgreSQL server both commands only say that the server's own backup
// is the way.

#include <functional>
#include <string>
#include <string_view>

#include <QDate>
#include <QObject>
#include <QString>

class QSettings;
class QWidget;
class TBarraStatus;
class TDataModuleClientes;
class TFormClientes;

class TBackupFichaClinica : public QObject {
    Q_OBJECT
public:
    // ficha: the clinical record form (may be null); settings: where the folder used last is kept;
    // janela: the owner of the dialogs (the main window).
    TBackupFichaClinica(TDataModuleClientes& dados, TFormClientes* ficha, QSettings& settings, TBarraStatus& barra,
                        QWidget* janela);

    // "Gravar": the save dialog, then the archive.
    void gravar();
    // "Restaurar": the question, the open dialog, the open patient closed by fecharPaciente (false:
    // the doctor chose to stay, and nothing is done), then the restore.
    void restaurar(const std::function<bool()>& fecharPaciente);

    // The name the save dialog proposes for a day: "calvindo-backup-AAAA-MM-DD.zip".
    static QString nomeProposto(const QDate& dia);
    // The folder of the last archive chosen (the home folder at first).
    QString pastaUsada() const;

private:
    // The archive to write, confirmed when it exists; empty when cancelled.
    QString escolherDestino();
    // The archive to restore; empty when cancelled.
    QString escolherOrigem();
    void lembrarPasta(const QString& arquivo);
    // False (after the message) when the records are on a server.
    bool temPastaDados();
    // Closes the tables and runs the work with the status bar showing texto; the message of its
    // error, empty when it succeeded. The caller opens the tables again (they are reopened here
    // only when an error of another kind leaves).
    std::string comTabelasFechadas(std::string_view texto, const std::function<void()>& trabalho);
    // Opens the patient that was open before the backup again, on the same section.
    void reabrirPaciente(int id, int no);

    TDataModuleClientes& dados_;
    TFormClientes* ficha_;
    QSettings& settings_;
    TBarraStatus& barra_;
    QWidget* janela_;
};
