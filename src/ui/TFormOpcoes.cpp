/*
 * Builds the options dialog from two tabs that share the TAbaDialogo interface and are driven
 * together through abas_. executar loads every tab, runs the dialog modally and, only when accept
 * stored the tabs, emits the language and naming changes that the "Opções" tab reports.
 */
#include "ui/TFormOpcoes.h"

#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "settings/BConfiguracoes.h"
#include "ui/TAbaDadosPessoais.h"
#include "ui/TAbaOpcoes.h"
#include "ui/TDialogos.h"

TFormOpcoes::TFormOpcoes(BConfiguracoes& configuracoes, BInterfaceSintomas& interfaceSintomas, QWidget* pai)
    : QDialog(pai) {
    setObjectName(QStringLiteral("FormOpcoes"));
    setWindowTitle(QStringLiteral("Opções"));

    PageControlOpcoes = new QTabWidget(this);
    PageControlOpcoes->setObjectName(QStringLiteral("PageControlOpcoes"));
    dadosPessoais_ = new TAbaDadosPessoais(configuracoes.medico().getMedico());
    opcoes_ = new TAbaOpcoes(configuracoes.opcoes(), interfaceSintomas);
    PageControlOpcoes->addTab(dadosPessoais_, QStringLiteral("Dados pessoais"));
    PageControlOpcoes->addTab(opcoes_, QStringLiteral("Opções"));
    // abas_ fixes the order in which tabs are loaded, validated and stored, and accept brings the
    // first refusing tab in this order to the front.
    abas_ = {dadosPessoais_, opcoes_};

    auto* botoes = TDialogos::botoesOkCancelar(*this, ButtonOK, ButtonCancelar);
    ButtonOK->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControlOpcoes, 1);
    layout->addLayout(botoes);
    resize(440, 320);

    connect(ButtonOK, &QPushButton::clicked, this, [this] { TDialogos::protegido([this] { accept(); }); });
}

void TFormOpcoes::carregar() {
    // Cleared before every showing, so a showing closed by Cancel is not counted as stored by an
    // earlier OK.
    gravado_ = false;
    for (TAbaDialogo* aba : abas_) aba->carregar();
}

void TFormOpcoes::mostrarDadosPessoais() { PageControlOpcoes->setCurrentWidget(dadosPessoais_); }

void TFormOpcoes::accept() {
    for (TAbaDialogo* aba : abas_) {
        if (aba->validar()) continue;
        PageControlOpcoes->setCurrentWidget(aba);
        return;
    }
    // Storing starts only after every tab has validated, so a refusal never leaves some tabs
    // stored and others not.
    for (TAbaDialogo* aba : abas_) aba->gravar();
    gravado_ = true;
    QDialog::accept();
}

bool TFormOpcoes::executar() {
    carregar();
    // The pages follow once the dialog is closed.
    if (TDialogos::executarModal(*this) != QDialog::Accepted || !gravado_) return false;
    if (opcoes_->idiomaMudou()) emit idiomaMudou();
    if (opcoes_->nomenclaturaMudou()) emit nomenclaturaMudou();
    return true;
}
