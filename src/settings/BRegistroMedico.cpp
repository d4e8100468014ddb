/*
 * Loads and stores the doctor's letterhead data. ler() marks the registry as read, fills the
 * identity from the installation's INI file and fills the four editable texts from the shared
 * settings store. The destructor then writes those four texts back through gravar() and syncs. The
 * identity texts are only read, never written.
 */
#include "settings/BRegistroMedico.h"

#include <QByteArray>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QVariant>

#include "model/Codificacao.h"
#include "settings/BChaveConfiguracoes.h"

namespace {

const QString kGrupo = QStringLiteral("Software/Calvindo/Doctor");
const QString kEndereco = QStringLiteral("Address");
const QString kEspecialidade = QStringLiteral("Specialty");
const QString kTelefones = QStringLiteral("Phone");
const QString kEmail = QStringLiteral("E-mail");

// QSettings reads an unquoted INI value that holds commas as a string list, and joining with ", "
// turns a,b into "a, b". Any other type, a missing key included, gives an empty text. The result
// is then converted from UTF-8 to Windows-1252.
std::string textoIdentidade(const QSettings& arquivo, const QString& nome) {
    const QVariant valor = arquivo.value(nome);
    QString texto;
    if (valor.typeId() == QMetaType::QString)
        texto = valor.toString();
    else if (valor.typeId() == QMetaType::QStringList)
        texto = valor.toStringList().join(QStringLiteral(", "));
    const QByteArray utf8 = texto.toUtf8();
    return utf8ParaCp1252(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

}  // namespace

BRegistroMedico::BRegistroMedico(QSettings& settings, const QString& arquivoIdentidade)
    : settings_(settings), arquivoIdentidade_(arquivoIdentidade) {}

BRegistroMedico::~BRegistroMedico() {
    if (lido_)
        gravar();
}

void BRegistroMedico::ler() {
    // This is set before anything is read. So the four texts are written back at destruction even
    // when the group is missing, which creates the group with whatever the texts hold then.
    lido_ = true;
    medico_.setIdentidade(lerIdentidade(arquivoIdentidade_));

    const BChaveConfiguracoes chave(settings_, kGrupo);
    if (!chave.existe())
        return;
    medico_.setEndereco(chave.texto(kEndereco).value_or(""));
    medico_.setEspecialidade(chave.texto(kEspecialidade).value_or(""));
    medico_.setTelefones(chave.texto(kTelefones).value_or(""));
    medico_.setEmail(chave.texto(kEmail).value_or(""));
}

void BRegistroMedico::gravar() {
    BChaveConfiguracoes chave(settings_, kGrupo);
    chave.gravar(kEndereco, medico_.getEndereco());
    chave.gravar(kEspecialidade, medico_.getEspecialidade());
    chave.gravar(kTelefones, medico_.getTelefones());
    chave.gravar(kEmail, medico_.getEmail());
    settings_.sync();  // a failure to store is silent
}

BMedico::Identidade BRegistroMedico::lerIdentidade(const QString& arquivo) {
    BMedico::Identidade identidade;
    // A blank name, a missing path or a folder gives an all-empty identity without the file being
    // opened.
    if (arquivo.isEmpty() || !QFileInfo(arquivo).isFile())
        return identidade;
    const QSettings ini(arquivo, QSettings::IniFormat);
    // A QSettings on a file that is only read never writes it back.
    auto texto = [&ini](const char* nome) { return textoIdentidade(ini, QStringLiteral("Medico/") + nome); };
    identidade.nome = texto("Nome");
    identidade.cpf = texto("CPF");
    identidade.crm = texto("CRM");
    identidade.conselho = texto("Conselho");
    identidade.documento = texto("Documento");
    return identidade;
}
