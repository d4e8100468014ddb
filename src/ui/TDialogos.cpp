/*
 * Sends every message box and modal dialog through two replaceable hooks held in function-local
 * statics. When a hook is set it takes the call; otherwise a real QMessageBox or QDialog::exec
 * runs. Error text comes from a BExcecao's Windows-1252 message, or from what() of any other
 * exception.
 */
#include "ui/TDialogos.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

#include "model/BExcecao.h"
#include "ui/ConversaoQt.h"

namespace {

// One hook for the whole program, created on first use; an empty std::function means the default
// display.
TDialogos::Mensageiro& mensageiro() {
    static TDialogos::Mensageiro atual;
    return atual;
}

TDialogos::ExecutorModal& executorModal() {
    static TDialogos::ExecutorModal atual;
    return atual;
}

// Other exceptions fall back to what(), read in the local 8-bit encoding.
QString textoErro(const std::exception& erro) {
    if (const auto* excecao = dynamic_cast<const BExcecao*>(&erro)) return deCp1252(excecao->getMensagem());
    return QString::fromLocal8Bit(erro.what());
}

}  // namespace

QMessageBox::StandardButton TDialogos::mensagem(QWidget* dono, const QString& texto,
                                                QMessageBox::StandardButtons botoes, QMessageBox::Icon icone,
                                                const QString& titulo) {
    if (mensageiro()) return mensageiro()(dono, texto, botoes, icone, titulo);
    // With no owner given, the active window becomes the parent; that may still be null when no
    // window is active.
    if (dono == nullptr) dono = QApplication::activeWindow();
    QMessageBox caixa(icone, titulo, texto, botoes, dono);
    // Texts carry the doctor's own words (a patient's name, a symptom): never read as markup.
    caixa.setTextFormat(Qt::PlainText);
    const std::pair<QMessageBox::StandardButton, const char*> nomes[] = {
        {QMessageBox::Yes, "Sim"}, {QMessageBox::No, "Não"}, {QMessageBox::Cancel, "Cancelar"}};
    // button() returns null for a button the box lacks, so only the buttons present are renamed.
    for (const auto& [botao, nome] : nomes)
        if (QAbstractButton* b = caixa.button(botao)) b->setText(QString::fromUtf8(nome));
    // exec returns the StandardButton value of the button pressed, hence the cast.
    return static_cast<QMessageBox::StandardButton>(caixa.exec());
}

void TDialogos::mostrarMensagem(const QString& texto) { mensagem(nullptr, texto); }

void TDialogos::mostrarMensagem(const BExcecao& erro) { mostrarMensagem(deCp1252(erro.getMensagem())); }

void TDialogos::mostrarExcecao(const std::exception& erro) {
    mensagem(nullptr, textoErro(erro), QMessageBox::Ok, QMessageBox::Critical);
}

int TDialogos::executarModal(QDialog& dialogo) {
    if (executorModal()) return executorModal()(dialogo);
    return dialogo.exec();
}

// Only std::exception and its subclasses are caught; anything else propagates.
void TDialogos::protegido(const std::function<void()>& comando) {
    try {
        comando();
    } catch (const std::exception& erro) {
        mostrarExcecao(erro);
    }
}

void TDialogos::definirMensageiro(Mensageiro novo) { mensageiro() = std::move(novo); }

void TDialogos::definirExecutorModal(ExecutorModal executor) { executorModal() = std::move(executor); }

QHBoxLayout* TDialogos::botoesOkCancelar(QDialog& dialogo, QPushButton*& ok, QPushButton*& cancelar) {
    ok = new QPushButton(QStringLiteral("OK"), &dialogo);
    ok->setObjectName(QStringLiteral("ButtonOK"));
    // Auto-default is off so that Enter pressed in another control triggers neither button.
    ok->setAutoDefault(false);
    cancelar = new QPushButton(QStringLiteral("Cancelar"), &dialogo);
    cancelar->setObjectName(QStringLiteral("ButtonCancelar"));
    cancelar->setAutoDefault(false);
    QObject::connect(cancelar, &QPushButton::clicked, &dialogo, &QDialog::reject);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(ok);
    botoes->addWidget(cancelar);
    return botoes;
}
