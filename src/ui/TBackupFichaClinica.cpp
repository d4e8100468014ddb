/*
 * Writes and restores the clinical record's backup archive. Both operations first require the
 * local SQLite engine, then pick a file through a dialog whose folder is remembered in QSettings.
 * The archive work runs inside comTabelasFechadas, which closes the data module's tables, shows
 * progress in the status bar and turns a BExcecao into an error text; the caller reopens the
 * tables in every case. Writing first posts pending edits, then reopens the same patient and node
 * with the record's notices blocked. Restoring needs the caller's fecharPaciente to succeed before
 * anything is replaced.
 */
#include "ui/TBackupFichaClinica.h"

#include <optional>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QSignalBlocker>

#include "model/BExcecao.h"
#include "model/Mensagens.h"
#include "records/BBackupFichaClinica.h"
#include "records/BBancoFichaClinica.h"
#include "records/TDataModuleClientes.h"
#include "ui/ConversaoQt.h"
#include "ui/TAvisosFichaClinica.h"
#include "ui/TBarraStatus.h"
#include "ui/TDialogos.h"
#include "ui/TFormClientes.h"
#include "ui/TOperacaoStatus.h"

namespace {

const QString kChavePasta = QStringLiteral("Software/Calvindo/Backup/Pasta");

const QStringList& filtros() {
    static const QStringList f{QStringLiteral("Arquivos de backup (*.zip)"), QStringLiteral("Todos os arquivos (*)")};
    return f;
}

}  // namespace

TBackupFichaClinica::TBackupFichaClinica(TDataModuleClientes& dados, TFormClientes* ficha, QSettings& settings,
                                         TBarraStatus& barra, QWidget* janela)
    : QObject(janela), dados_(dados), ficha_(ficha), settings_(settings), barra_(barra), janela_(janela) {}

// The day is formatted yyyy-MM-dd, so the name has the form calvindo-backup-YYYY-MM-DD.zip.
QString TBackupFichaClinica::nomeProposto(const QDate& dia) {
    return QStringLiteral("calvindo-backup-") + dia.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".zip");
}

// Falls back to the home folder when nothing is stored or the stored path is no longer a
// directory.
QString TBackupFichaClinica::pastaUsada() const {
    const QString pasta = settings_.value(kChavePasta).toString();
    return !pasta.isEmpty() && QFileInfo(pasta).isDir() ? pasta : QDir::homePath();
}

void TBackupFichaClinica::lembrarPasta(const QString& arquivo) {
    settings_.setValue(kChavePasta, QFileInfo(arquivo).absolutePath());
}

QString TBackupFichaClinica::escolherDestino() {
    QFileDialog dialogo(janela_, QStringLiteral("Gravar backup da ficha clínica"), pastaUsada());
    dialogo.setObjectName(QStringLiteral("SaveDialogBackup"));
    dialogo.setNameFilters(filtros());
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.setDefaultSuffix(QStringLiteral("zip"));
    // Replacing an archive is confirmed below, through the program's own message box.
    dialogo.setOption(QFileDialog::DontConfirmOverwrite);
    // The proposed name uses the data module's notion of today and is placed in the remembered
    // folder.
    dialogo.selectFile(QDir(pastaUsada()).filePath(nomeProposto(dados_.hoje())));
    if (TDialogos::executarModal(dialogo) != QDialog::Accepted) return {};
    // value(0) gives an empty string when nothing was selected, and that is treated as a cancel.
    QString caminho = dialogo.selectedFiles().value(0);
    if (caminho.isEmpty()) return {};
    if (QFileInfo(caminho).suffix().isEmpty()) caminho += QStringLiteral(".zip");
    const QFileInfo arquivo(caminho);
    if (arquivo.exists() &&
        TDialogos::mensagem(janela_, deCp1252(mensagem(msg::kSubstituirArquivo, paraCp1252(arquivo.fileName()))),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::Question) != QMessageBox::Yes)
        return {};
    lembrarPasta(caminho);
    return caminho;
}

QString TBackupFichaClinica::escolherOrigem() {
    QFileDialog dialogo(janela_, QStringLiteral("Restaurar backup da ficha clínica"), pastaUsada());
    dialogo.setObjectName(QStringLiteral("OpenDialogBackup"));
    dialogo.setNameFilters(filtros());
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    if (TDialogos::executarModal(dialogo) != QDialog::Accepted) return {};
    const QString caminho = dialogo.selectedFiles().value(0);
    if (caminho.isEmpty()) return {};
    lembrarPasta(caminho);
    return caminho;
}

// Backups work only on the SQLite engine; any other engine shows an explanation and stops the
// operation.
bool TBackupFichaClinica::temPastaDados() {
    if (dados_.banco().motor() == BConfiguracaoBanco::Motor::Sqlite) return true;
    TDialogos::mostrarMensagem(textoUi(msg::kBackupNoServidor));
    return false;
}

// Returns an empty string on success or the BExcecao message on failure. In both cases the tables
// are still closed and the caller must call AbreTabelas. Any other exception reopens the tables
// here before it is rethrown.
std::string TBackupFichaClinica::comTabelasFechadas(std::string_view texto, const std::function<void()>& trabalho) {
    dados_.FechaTabelas();
    try {
        const TOperacaoStatus::Regra regra{true, texto, TOperacaoStatus::Relato::NaoCapturado,
                                           TOperacaoStatus::Relato::NaoCapturado};
        TOperacaoStatus::executar(regra, barra_, trabalho);
    } catch (const BExcecao& erro) {
        return erro.getMensagem();
    } catch (...) {
        dados_.AbreTabelas();
        throw;
    }
    return {};
}

// Skipped when there was no patient (id 0 or less) or no record form. The node is selected only if
// the patient could be opened.
void TBackupFichaClinica::reabrirPaciente(int id, int no) {
    if (id <= 0 || ficha_ == nullptr) return;
    if (ficha_->abrirPaciente(id)) ficha_->selecionarNo(no);
}

void TBackupFichaClinica::gravar() {
    if (!temPastaDados()) return;
    const QString destino = escolherDestino();
    if (destino.isEmpty()) return;
    const int paciente = dados_.IdClienteAtual();
    // Patient and node are read before pending edits are posted and the tables closed, so both can
    // be restored afterwards.
    const int no = ficha_ != nullptr ? ficha_->noAtual() : 0;
    // An edit that cannot be posted stays on screen, and no archive is written without it.
    if (ficha_ != nullptr && !ficha_->gravarPendentes()) return;
    {
        // The same patient before and after: the rest of the window sees no change of patient.
        std::optional<QSignalBlocker> silencio;
        // Blocking the notices object keeps pacienteMudou silent while the tables close and the
        // patient is reopened; the blocker ends with this block.
        if (ficha_ != nullptr && paciente > 0) silencio.emplace(ficha_->avisos());
        const BBackupFichaClinica backup(dados_.banco().configuracao());
        const std::string erro = comTabelasFechadas(msg::kGravandoBackup, [&] { backup.gravar(destino); });
        TDialogos::mostrarMensagem(erro.empty() ? textoUi(msg::kBackupEfetuado)
                                                : deCp1252(mensagem(msg::kBackupFalhou, paraCp1252(destino), erro)));
        // Reopened whether the backup succeeded or failed.
        dados_.AbreTabelas();
        reabrirPaciente(paciente, no);
    }
    // Not opened again (it no longer exists): the window follows the record, now closed.
    if (ficha_ != nullptr && paciente > 0 && dados_.IdClienteAtual() != paciente) emit ficha_->avisos()->pacienteMudou();
}

void TBackupFichaClinica::restaurar(const std::function<bool()>& fecharPaciente) {
    if (!temPastaDados()) return;
    if (TDialogos::mensagem(janela_, textoUi(msg::kConfirmarRestauracao), QMessageBox::Yes | QMessageBox::No,
                            QMessageBox::Question) != QMessageBox::Yes)
        return;
    const QString origem = escolherOrigem();
    // The patient is closed only after a file was chosen. If closing fails or is refused, nothing
    // is restored.
    if (origem.isEmpty() || !fecharPaciente()) return;
    const BBackupFichaClinica backup(dados_.banco().configuracao());
    const std::string erro = comTabelasFechadas(msg::kRestaurandoBackup, [&] { backup.restaurar(origem); });
    TDialogos::mostrarMensagem(erro.empty() ? textoUi(msg::kRestauracaoEfetuada)
                                            : deCp1252(mensagem(msg::kRestauracaoFalhou, paraCp1252(origem), erro)));
    // Unlike gravar, no patient is reopened after a restore.
    dados_.AbreTabelas();
}
