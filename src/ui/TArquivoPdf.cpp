/*
 * Runs the save dialogs for PDF and PNG files through one shared helper; the two callers differ
 * only in title, filter, suffix and object name. The helper keeps the folder of the last accepted
 * file in a function-local static, so either dialog opens where the other last saved. Before an
 * existing file is replaced, the helper asks through the program's own message box.
 */
#include "ui/TArquivoPdf.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include "model/Mensagens.h"
#include "ui/ConversaoQt.h"
#include "ui/TDialogos.h"

namespace {

// Shared by both dialogs for the life of the program. It starts at the home folder and changes
// only after a file is accepted and, if the file existed, its replacement is confirmed.
QString& ultimaPasta() {
    static QString pasta = QDir::homePath();
    return pasta;
}

// The save dialog (named nome) for a file of the filter; the suffix is added to a name without one.
QString escolherArquivo(QWidget* dono, const QString& titulo, const QString& filtro, const QString& sufixo,
                        const QString& nome, const QString& nomeSugerido) {
    QFileDialog dialogo(dono, titulo, ultimaPasta(), filtro);
    dialogo.setObjectName(nome);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.setDefaultSuffix(sufixo);
    // Replacing a file is confirmed below, through the program's own message box.
    dialogo.setOption(QFileDialog::DontConfirmOverwrite);
    dialogo.selectFile(nomeSugerido);
    if (TDialogos::executarModal(dialogo) != QDialog::Accepted) return {};
    const QStringList escolhidos = dialogo.selectedFiles();
    if (escolhidos.isEmpty() || escolhidos.front().isEmpty()) return {};
    QString caminho = escolhidos.front();
    // Example: a typed name "receita" becomes "receita.pdf", while "receita.txt" keeps its own
    // suffix, because only an empty suffix is completed.
    if (QFileInfo(caminho).suffix().isEmpty()) caminho += QLatin1Char('.') + sufixo;
    const QFileInfo arquivo(caminho);
    if (arquivo.exists()) {
        const auto resposta = TDialogos::mensagem(
            dono, deCp1252(mensagem(msg::kSubstituirArquivo, paraCp1252(arquivo.fileName()))),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Question);
        if (resposta != QMessageBox::Yes) return {};
    }
    ultimaPasta() = arquivo.absolutePath();
    return caminho;
}

}  // namespace

QString TArquivoPdf::escolher(QWidget* dono, const QString& nomeSugerido) {
    return escolherArquivo(dono, QStringLiteral("Salvar PDF"), QStringLiteral("Documentos PDF (*.pdf)"),
                           QStringLiteral("pdf"), QStringLiteral("SaveDialogPdf"), nomeSugerido);
}

QString TArquivoPdf::escolherPng(QWidget* dono, const QString& nomeSugerido) {
    return escolherArquivo(dono, QStringLiteral("Salvar PNG"), QStringLiteral("Imagens PNG (*.png)"),
                           QStringLiteral("png"), QStringLiteral("SaveDialogPng"), nomeSugerido);
}
