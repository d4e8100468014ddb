/*
 * Owns one run of the program. The constructor settles the read and write folders and, when the
 * user folder failed, makes a temporary folder for the generated pages; iniciar reads the
 * settings, creates the main window and its dialogs behind the splash, then shows the opening and
 * tips dialogs; rodar ties the window's close to quitting and runs the loop. Clinical records that
 * will not open are reported with any folder failure and the run goes on without them, while a
 * BExcecao or std::exception elsewhere is shown and makes iniciar return false.
 */
#include "ui/TPrograma.h"

#include <exception>
#include <filesystem>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QTemporaryDir>

#include "model/BExcecao.h"
#include "model/Mensagens.h"
#include "records/BBackupFichaClinica.h"
#include "records/BConfiguracaoBanco.h"
#include "records/BGerenciadorAnalises.h"
#include "records/TDataModuleClientes.h"
#include "ui/TBackupFichaClinica.h"
#include "ui/TBarraStatus.h"
#include "ui/TControladorAnalisesSalvas.h"
#include "ui/TFormAbrirAnalise.h"
#include "ui/TFormGravarAnalseButtonSave.h"
#include "ui/TFormClientes.h"
#include "ui/TFormReceituario.h"
#include "ui/TFormRecibo.h"
#include "ui/ConversaoQt.h"
#include "settings/BConfiguracoes.h"
#include "ui/TDialogos.h"
#include "ui/TFormAbertura.h"
#include "ui/TFormBrisomar.h"
#include "ui/TFormDicas.h"
#include "ui/TFormOpcoes.h"
#include "ui/TFormSobre.h"
#include "ui/TFormSplash.h"

namespace {

// encodeName gives the local file-name encoding as bytes, the form the std::string paths of the
// model use; caminhoQt decodes them back.
std::string caminhoNativo(const QString& caminho) { return QFile::encodeName(caminho).toStdString(); }

QString caminhoQt(const std::filesystem::path& caminho) {
    return QFile::decodeName(QByteArray::fromStdString(caminho.string()));
}

// The message of a failed start-up step after those already there, one blank line apart.
void juntarAviso(std::string& avisos, const std::string& aviso) {
    // Example: "A" then "B" gives "A\n\nB"; an empty aviso changes nothing.
    if (aviso.empty()) return;
    if (!avisos.empty()) avisos += "\n\n";
    avisos += aviso;
}

}  // namespace

TPrograma::TPrograma(const QString& pastaPrograma, std::unique_ptr<BConfiguracoes> configuracoes)
    : pastaPrograma_(pastaPrograma),
      pastas_(BPastasPrograma::decidir(caminhoNativo(QDir(pastaPrograma).absolutePath()),
                                       caminhoNativo(BConfiguracoes::pastaDadosUsuario()))),
      configuracoes_(std::move(configuracoes)),
      base_(caminhoNativo(QDir(pastaPrograma).filePath(QStringLiteral("calvindo")))) {
    // Only when the write folder is apart from the program folder is the symptom base given the
    // user's folder.
    if (pastas_.separada()) base_.definirPastaUsuario(pastas_.gravacao());
    if (!pastas_.falha().empty()) {
        // Without the user's folder the pages are written in a folder of this run, so that the
        // repertories can still be browsed; never in the program folder.
        paginasTemporarias_ = std::make_unique<QTemporaryDir>();
        // If the temporary folder could not be made, the page folder stays as BPastasPrograma
        // decided.
        if (paginasTemporarias_->isValid()) {
            try {
                pastas_.paginasEm(caminhoNativo(paginasTemporarias_->path()));
            } catch (const BExcecao&) {
                // The pages then fail with their own message, in the user's folder.
            }
        }
    }
}

// Runs before any member is destroyed: the splash, then the main window with its child dialogs, go
// while the data module and settings still exist.
TPrograma::~TPrograma() {
    splash_.reset();
    formBrisomar_.reset();
}

QString TPrograma::pastaPadrao() {
    const QString pasta = qEnvironmentVariable("CALVINDO_PASTA");
    // An unset or empty variable means the executable's folder; a relative value is made absolute
    // against the working directory.
    return pasta.isEmpty() ? QCoreApplication::applicationDirPath() : QDir(pasta).absolutePath();
}

bool TPrograma::iniciar() {
    try {
        configuracoes_->ler();

        splash_ = std::make_unique<TFormSplash>();
        splash_->show();
        // repaint and processEvents draw the splash now, because the forms below are built before
        // any event loop runs.
        splash_->repaint();
        QCoreApplication::processEvents();

        QApplication::setApplicationName(QStringLiteral("Calvindo"));
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/imagens/calvindo.svg")));
        // Closing the last window does not end the run by itself; rodar connects fechada to quit
        // instead.
        QApplication::setQuitOnLastWindowClosed(false);

        criarFormularios();
        splash_.reset();

        if (configuracoes_->opcoes().getMostrarAbertura()) TDialogos::executarModal(*formAbertura_);
        if (configuracoes_->opcoes().getMostrarDicas()) TDialogos::executarModal(*formDicas_);
        return true;
    } catch (const BExcecao& erro) {
        // The splash and any partly built main window are freed, its dialogs with it as its
        // children, so no main window remains when false is returned.
        splash_.reset();
        formBrisomar_.reset();
        TDialogos::mostrarMensagem(erro);
    } catch (const std::exception& erro) {
        splash_.reset();
        formBrisomar_.reset();
        TDialogos::mostrarExcecao(erro);
    }
    return false;
}

void TPrograma::criarFormularios() {
    formBrisomar_ =
        std::make_unique<TFormBrisomar>(interface_, *configuracoes_, pastaPrograma_, caminhoQt(pastas_.paginas()));
    TFormBrisomar* janela = formBrisomar_.get();
    formSobre_ = new TFormSobre(janela);
    formOpcoes_ = new TFormOpcoes(*configuracoes_, interface_, janela);
    janela->definirFormOpcoes(formOpcoes_);
    // What could not be prepared at start-up is said once, in one message.
    std::string avisos = pastas_.falha();
    // The folder failure and the record failure are joined, so the doctor sees at most one
    // message, before the opening screen.
    juntarAviso(avisos, abrirFichaClinica());
    if (!avisos.empty()) TDialogos::mostrarMensagem(deCp1252(avisos));
    formAbertura_ = new TFormAbertura(configuracoes_->opcoes(), janela);
    const std::filesystem::path dicas(caminhoNativo(QDir(pastaPrograma_).filePath(QStringLiteral("html/dicas.txt"))));
    formDicas_ = new TFormDicas(configuracoes_->opcoes(), dicas, BListaDicas::sorteioRelogio(), janela);
    janela->definirDialogos(formSobre_, formDicas_);
}

std::string TPrograma::abrirFichaClinica() {
    try {
        const BConfiguracaoBanco configuracao = BConfiguracaoBanco::doAlias(pastas_);
        // A restore that was interrupted is finished or undone before the records open.
        BBackupFichaClinica(configuracao).concluirRestauracaoPendente();
        dataModule_ = std::make_unique<TDataModuleClientes>(configuracao, &configuracoes_->medico().getMedico());
    } catch (const BExcecao& erro) {
        // With the module reset, dataModuleClientes() answers nullptr; the main window is told to
        // run without records, and the returned text joins the start-up warnings.
        dataModule_.reset();
        formBrisomar_->definirSemFichaClinica(deCp1252(mensagem(msg::kSemFichaClinica, erro.getMensagem())));
        return mensagem(msg::kFichaClinicaNaoAberta, erro.getMensagem());
    }
    TFormBrisomar* janela = formBrisomar_.get();
    // The clinical record form and the saved analyses work on the data module.
    auto* formClientes = new TFormClientes(*dataModule_, janela);
    formClientes->hide();
    janela->definirFichaClinica(formClientes);
    const BMedico& medico = configuracoes_->medico().getMedico();
    janela->definirDocumentosMedicos(new TFormReceituario(medico, janela), new TFormRecibo(medico, janela));
    gerenciadorAnalises_ = std::make_unique<BGerenciadorAnalises>(*dataModule_, caminhoQt(pastas_.gravacao()));
    janela->definirAnalisesSalvas(new TControladorAnalisesSalvas(interface_, *gerenciadorAnalises_, *dataModule_, janela));
    janela->definirBackup(new TBackupFichaClinica(*dataModule_, formClientes, configuracoes_->settings(),
                                                  *static_cast<TBarraStatus*>(janela->statusBar()), janela));
    return {};
}

void TPrograma::rodar() {
    TFormBrisomar* janela = formBrisomar_.get();
    // Queued, so quit runs once the close handling is back in the loop.
    QObject::connect(janela, &TFormBrisomar::fechada, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    janela->mostrarJanela();
    QApplication::exec();
}

int TPrograma::executar() {
    if (iniciar()) rodar();
    // Returns 0 also when iniciar failed.
    return 0;
}
