/*
 * Reads and writes text values in one QSettings group. Each method opens caminho_ with beginGroup
 * and closes it with endGroup, leaving the settings' current group as it found it.
 */
#include "settings/BChaveConfiguracoes.h"

#include <QByteArray>
#include <QStringList>
#include <QVariant>

#include "model/Codificacao.h"

BChaveConfiguracoes::BChaveConfiguracoes(QSettings& settings, const QString& caminho)
    : settings_(settings), caminho_(caminho) {}

bool BChaveConfiguracoes::existe() const {
    settings_.beginGroup(caminho_);
    const bool existe = !settings_.childKeys().isEmpty() || !settings_.childGroups().isEmpty();
    settings_.endGroup();
    return existe;
}

std::optional<std::string> BChaveConfiguracoes::texto(const QString& nome) const {
    settings_.beginGroup(caminho_);
    QString nomeGuardado;
    if (settings_.contains(nome)) {
        nomeGuardado = nome;
    } else {
        for (const QString& chave : settings_.childKeys()) {
            // Without an exact match, the first key in childKeys order that differs only in case
            // is taken.
            if (chave.compare(nome, Qt::CaseInsensitive) == 0) {
                nomeGuardado = chave;
                break;
            }
        }
    }
    const QVariant valor = nomeGuardado.isEmpty() ? QVariant() : settings_.value(nomeGuardado);
    settings_.endGroup();
    // A missing name leaves valor invalid, which fails this check just as a non-text value does.
    if (valor.typeId() != QMetaType::QString)
        return std::nullopt;
    const QByteArray utf8 = valor.toString().toUtf8();
    return utf8ParaCp1252(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

void BChaveConfiguracoes::gravar(const QString& nome, const std::string& texto) {
    settings_.beginGroup(caminho_);
    for (const QString& chave : settings_.childKeys()) {
        // Other spellings are removed first so that a later texto finds this one value by its
        // exact name.
        if (chave != nome && chave.compare(nome, Qt::CaseInsensitive) == 0)
            settings_.remove(chave);
    }
    settings_.setValue(nome, QString::fromStdString(cp1252ParaUtf8(texto)));
    settings_.endGroup();
}
