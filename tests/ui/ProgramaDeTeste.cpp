/*
 * Implements the UI test fixtures. RegistroDialogos installs two hooks in TDialogos while it
 * lives, so message boxes and modal dialogs are recorded and answered instead of shown; its
 * destructor replaces them with empty functions. FichaFalsa only counts calls and hands out
 * nomeAoAbrir as the chosen patient. ProgramaDeTeste writes a small program folder, points
 * CALVINDO_ALIASES at its own alias path and writes the options to its own ini, all before any run
 * exists. criar then builds a TPrograma on those files, and encerrar destroys it.
 */
#include "ProgramaDeTeste.h"

#include <filesystem>
#include <fstream>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QSettings>

#include "settings/BConfiguracoes.h"
#include "ui/TDialogos.h"
#include "ui/TPrograma.h"

RegistroDialogos::RegistroDialogos() {
    // The hook captures this, so it must not outlive the registry; the destructor swaps it out.
    TDialogos::definirMensageiro([this](QWidget*, const QString& texto, QMessageBox::StandardButtons botoes,
                                        QMessageBox::Icon icone, const QString& titulo) {
        // The message is stored first, so responderMensagem gets it as mensagens.back().
        mensagens.push_back({texto, icone, titulo, botoes});
        if (responderMensagem) return responderMensagem(mensagens.back());
        // A question is answered with its affirmative button.
        return botoes.testFlag(QMessageBox::Yes) && !botoes.testFlag(QMessageBox::Ok) ? QMessageBox::Yes
                                                                                     : QMessageBox::Ok;
    });
    TDialogos::definirExecutorModal([this](QDialog& dialogo) {
        modais << dialogo.objectName();
        if (responderModal) responderModal(dialogo);
        // Accepted after responderModal, so the responder can read or fill the dialog first; the
        // result is always Accepted.
        dialogo.accept();
        return static_cast<int>(QDialog::Accepted);
    });
}

RegistroDialogos::~RegistroDialogos() {
    TDialogos::definirMensageiro({});
    TDialogos::definirExecutorModal({});
}

QStringList RegistroDialogos::textos() const {
    QStringList lista;
    for (const Mensagem& m : mensagens) lista << m.texto;
    return lista;
}

// Created without a parent and named FormClientes, so tests can find it by name once it is docked.
FichaFalsa::FichaFalsa() : formulario_(new QWidget) { formulario_->setObjectName(QStringLiteral("FormClientes")); }

// The form belongs to the panel it was docked into; it is freed here only when still free.
FichaFalsa::~FichaFalsa() { delete formulario_.data(); }

bool FichaFalsa::NovoPaciente() {
    nome = nomeAoAbrir;
    return true;
}

bool FichaFalsa::AbreFicha() {
    nome = nomeAoAbrir;
    // Opening fails when nomeAoAbrir is empty, so a test sets it to "" to make opening a record
    // fail.
    return !nome.empty();
}

void FichaFalsa::FechaFicha() {
    nome.clear();
    ++fichasFechadas;
}

bool FichaFalsa::RemoverPaciente() {
    // Removal goes through FechaFicha, so it also counts in fichasFechadas.
    FechaFicha();
    return true;
}

ProgramaDeTeste::ProgramaDeTeste(const std::map<QString, QString>& opcoes) {
    pasta_.escreverRepertorio("Calvindo", "");
    // The second repertory gets the prefix "O ".
    pasta_.escreverRepertorio("Outro", "O ");
    pasta_.escreverMedicamentos();
    const std::filesystem::path html = pasta_.pasta() / "html";
    std::filesystem::create_directories(html);
    // Five tip lines; binary mode keeps "\n" untranslated on every platform.
    std::ofstream(html / "dicas.txt", std::ios::binary) << "Dica 1\nDica 2\nDica 3\nDica 4\nDica 5\n";
    std::ofstream(html / "start.html", std::ios::binary) << "<html><body><h1>In\xed" "cio</h1></body></html>";

    // The run reads its own alias file (none unless a test writes it): SQLite in the folder's "dados".
    qputenv("CALVINDO_ALIASES", QFile::encodeName(caminhoAliases()));
    // The options are written before criar, so the run reads them when it starts; sync puts them
    // on disk at once.
    QSettings settings(caminhoConfiguracoes(), QSettings::IniFormat);
    // Keys go under Software/Calvindo/Options/, for example showStart = No with the default map.
    for (const auto& [nome, valor] : opcoes) settings.setValue(QStringLiteral("Software/Calvindo/Options/") + nome, valor);
    settings.sync();
}

ProgramaDeTeste::~ProgramaDeTeste() { encerrar(); }

QString ProgramaDeTeste::caminhoPasta() const { return QString::fromStdString(pasta_.pasta().string()); }

TPrograma& ProgramaDeTeste::criar() {
    auto configuracoes = std::make_unique<BConfiguracoes>(
        std::make_unique<QSettings>(caminhoConfiguracoes(), QSettings::IniFormat),
        QDir(caminhoPasta()).filePath(QStringLiteral("medico.ini")));
    // Assigning to programa_ builds the new run before the previous one is destroyed, so for a
    // moment both exist.
    programa_ = std::make_unique<TPrograma>(caminhoPasta(), std::move(configuracoes));
    return *programa_;
}

// On a false result the run is kept in programa_, so a test can still inspect it.
bool ProgramaDeTeste::iniciar() { return criar().iniciar(); }

// Called from the destructor as well, so the run ends before the temporary folders; members are
// destroyed in reverse order, so dialogos outlives all of them.
void ProgramaDeTeste::encerrar() { programa_.reset(); }

QByteArray ProgramaDeTeste::bytesConfiguracoes() const {
    QFile arquivo(caminhoConfiguracoes());
    // A missing or unreadable file gives an empty array.
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}
