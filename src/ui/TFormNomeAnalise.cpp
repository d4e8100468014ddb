/*
 * Builds the title dialog shared by the save and rename forms and routes its buttons. Typing and
 * the confirm button both revalidate through gerenciador_, and the confirm button passes a valid
 * Windows-1252 title to the subclass's confirmar. mostrar resets confirmado_ and runs the dialog
 * modally; confirmarClick is the only place that sets it true, after confirmar returns without
 * throwing.
 */
#include "ui/TFormNomeAnalise.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/BExcecao.h"
#include "model/Mensagens.h"
#include "ui/ConversaoQt.h"
#include "ui/TDialogos.h"

TFormNomeAnalise::TFormNomeAnalise(BGerenciadorAnalises& gerenciador, const QString& nomeObjeto,
                                   const QString& titulo, const QString& rotulo, const QString& textoConfirmar,
                                   const QString& nomeConfirmar, QWidget* pai)
    : QDialog(pai), gerenciador_(gerenciador) {
    setObjectName(nomeObjeto);
    setWindowTitle(titulo);

    label = new QLabel(rotulo, this);
    label->setObjectName(QStringLiteral("Label1"));
    textInput = new QLineEdit(this);
    textInput->setObjectName(QStringLiteral("textInput"));
    textInput->setMaxLength(BGerenciadorAnalises::kTamanhoMaximoTitulo);
    label->setBuddy(textInput);

    botaoConfirmar = new QPushButton(textoConfirmar, this);
    botaoConfirmar->setObjectName(nomeConfirmar);
    botaoConfirmar->setDefault(true);
    cancelarButton = new QPushButton(QStringLiteral("cancelar"), this);
    cancelarButton->setObjectName(QStringLiteral("cancelarButton"));
    cancelarButton->setAutoDefault(false);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(botaoConfirmar);
    botoes->addWidget(cancelarButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(textInput);
    layout->addLayout(botoes);
    resize(420, sizeHint().height());

    connect(textInput, &QLineEdit::textChanged, this, [this] { TDialogos::protegido([this] { validar(); }); });
    connect(botaoConfirmar, &QPushButton::clicked, this, [this] { TDialogos::protegido([this] { confirmarClick(); }); });
    connect(cancelarButton, &QPushButton::clicked, this, &QDialog::reject);
}

QString TFormNomeAnalise::titulo() const { return textInput->text().left(BGerenciadorAnalises::kTamanhoMaximoTitulo); }

BGerenciadorAnalises::EstadoValidacaoNome TFormNomeAnalise::validar() {
    // Reset first so that, if validarNome throws, the kept state is NaoValidado rather than an
    // earlier result.
    estado_ = BGerenciadorAnalises::NaoValidado;
    estado_ = gerenciador_.validarNome(paraCp1252(titulo()));
    return estado_;
}

void TFormNomeAnalise::confirmarClick() {
    const QString texto = titulo();
    const std::string cp1252 = paraCp1252(texto);
    // Round trip through Windows-1252: a character that the code page cannot hold comes back
    // different, so the title is refused before validation.
    if (deCp1252(cp1252) != texto) {
        TDialogos::mostrarMensagem(deCp1252(mensagem(msg::kTituloCaractereInvalido, cp1252)));
        return;
    }
    if (validar() != BGerenciadorAnalises::Valido) {
        TDialogos::mostrarMensagem(deCp1252(BGerenciadorAnalises::mensagemNome(estado_, cp1252)));
        return;
    }
    try {
        confirmar(cp1252);
    } catch (const BExcecao& erro) {
        TDialogos::mostrarMensagem(erro);
        return;
    }
    // Set only after confirmar returns; a thrown BExcecao leaves it false and the dialog open.
    confirmado_ = true;
    accept();
}

bool TFormNomeAnalise::mostrar() {
    confirmado_ = false;
    // Validated before showing because the text is kept from an earlier showing and may now be the
    // title of a saved analysis.
    validar();
    textInput->setFocus();
    textInput->selectAll();
    TDialogos::executarModal(*this);
    return confirmado_;
}
