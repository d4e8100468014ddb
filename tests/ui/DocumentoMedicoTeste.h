#pragma once
// Shared by the tests of the prescription and receipt windows: the doctor of the fixture, the
// paragraphs of a composed document, and copies of the results for whoever looks at them
// (CALVINDO_CAPTURAS=folder).

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QWidget>

#include "settings/BMedico.h"

// A doctor with accents in several texts (Windows-1252), with or without a council.
inline BMedico medicoDeTeste(bool comConselho = true) {
    BMedico medico;
    medico.setIdentidade({"Dra. Ana Beatriz Moreira", "123.456.789-09", comConselho ? "123456" : "",
                          comConselho ? "CRM-SP" : "", "CPF"});
    medico.setEspecialidade("Homeopatia e Cl\xednica Geral");
    medico.setEndereco("Rua das Ac\xe1\x63ias, 100 - S\xe3o Paulo");
    medico.setTelefones("(11) 5555-1234");
    medico.setEmail("ana@example.com");
    return medico;
}

// The document's paragraphs, in order.
inline QStringList paragrafos(const QTextDocument& documento) {
    QStringList lista;
    for (QTextBlock bloco = documento.begin(); bloco.isValid(); bloco = bloco.next()) lista << bloco.text();
    return lista;
}

// Copies a PDF, and a picture of the window, into the folder named by CALVINDO_CAPTURAS.
inline void guardarCaptura(const QString& pdf, QWidget* janela, const QString& nome) {
    const QString pasta = qEnvironmentVariable("CALVINDO_CAPTURAS");
    if (pasta.isEmpty()) return;
    QDir().mkpath(pasta);
    const QString destino = QDir(pasta).filePath(nome);
    QFile::remove(destino + QStringLiteral(".pdf"));
    QFile::copy(pdf, destino + QStringLiteral(".pdf"));
    if (janela != nullptr) {
        QCoreApplication::processEvents();  // the scroll bars follow the texts set
        janela->grab().save(destino + QStringLiteral("-tela.png"));
    }
}
