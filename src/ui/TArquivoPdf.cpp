#include "ui/TArquivoPdf.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include "model/Mensagens.h"
#include "ui/ConversaoQt.h"
#include "ui/TDialogos.h"

namespace {

QString& ultimaPasta() {
    static QString pasta = QDir::homePath();
    return pasta;
}

}  // namespace

QString TArquivoPdf::escolher(QWidget* dono, const QString& nomeSugerido) {
    QFileDialog dialogo(dono, QStringLiteral("Salvar PDF"), ultimaPasta(), QStringLiteral("Documentos PDF (*.pdf)"));
    dialogo.setObjectName(QStringLiteral("SaveDialogPdf"));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.setDefaultSuffix(QStringLiteral("pdf"));
    // Replacing a file is confirmed below, through the program's own message box.
    dialogo.setOption(QFileDialog::DontConfirmOverwrite);
    dialogo.selectFile(nomeSugerido);
    if (TDialogos::executarModal(dialogo) != QDialog::Accepted) return {};
    const QStringList escolhidos = dialogo.selectedFiles();
    if (escolhidos.isEmpty() || escolhidos.front().isEmpty()) return {};
    QString caminho = escolhidos.front();
    if (QFileInfo(caminho).suffix().isEmpty()) caminho += QStringLiteral(".pdf");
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
