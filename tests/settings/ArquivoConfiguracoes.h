#pragma once
// A settings file in a temporary folder for the settings tests, never the user's own.

#include <memory>
#include <string>

#include <QByteArray>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

class ArquivoConfiguracoes {
public:
    ArquivoConfiguracoes() : caminho_(pasta_.filePath(QStringLiteral("calvindo.ini"))) {}

    const QString& caminho() const { return caminho_; }
    QString caminhoNaPasta(const QString& nome) const { return pasta_.filePath(nome); }
    bool existe() const { return QFile::exists(caminho_); }

    // A store on the file, as the program opens it.
    std::unique_ptr<QSettings> abrir() const { return std::make_unique<QSettings>(caminho_, QSettings::IniFormat); }

    // Replaces the file's bytes, as a user or another program would.
    void escrever(const QByteArray& conteudo) const { escreverEm(caminho_, conteudo); }
    static void escreverEm(const QString& caminho, const QByteArray& conteudo) {
        QFile arquivo(caminho);
        if (arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
            arquivo.write(conteudo);
    }
    QByteArray bytes() const {
        QFile arquivo(caminho_);
        return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
    }

    // The file as stored on disk, read through a fresh copy so that no store of this process
    // answers from memory.
    std::unique_ptr<QSettings> lerDoDisco() {
        const QString copia = pasta_.filePath(QStringLiteral("copia%1.ini").arg(++copias_));
        QFile::copy(caminho_, copia);
        return std::make_unique<QSettings>(copia, QSettings::IniFormat);
    }

private:
    QTemporaryDir pasta_;
    QString caminho_;
    int copias_ = 0;
};
