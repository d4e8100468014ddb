/*
 * Builds small UI pieces. Each widget or action gets a Qt parent, which owns it, and an object
 * name by which it can be found.
 */
#include "ui/Componentes.h"

#include <QAction>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>

#include "model/Mensagens.h"
#include "ui/ConversaoQt.h"
#include "ui/TDialogos.h"

QAction* novaAcao(QObject* dono, const char* nome, const QString& texto, const QString& imagem) {
    auto* acao = new QAction(texto, dono);
    acao->setObjectName(QLatin1String(nome));
    if (!imagem.isEmpty()) acao->setIcon(QIcon(QStringLiteral(":/imagens/") + imagem + QStringLiteral(".svg")));
    return acao;
}

void conectarComando(QAction* acao, QObject* contexto, std::function<void()> comando) {
    // Passing contexto ties the connection to that object's lifetime. The command is moved into
    // the lambda and runs through TDialogos::protegido on each trigger.
    QObject::connect(acao, &QAction::triggered, contexto,
                     [comando = std::move(comando)] { TDialogos::protegido(comando); });
}

void marcarIndisponivel(QAction* acao) {
    acao->setEnabled(false);
    acao->setToolTip(textoUi(msg::kAindaNaoDisponivel));
}

QWidget* novaAba(QTabWidget* abas, const char* nome, const QString& texto) {
    auto* aba = new QWidget(abas);
    aba->setObjectName(QLatin1String(nome));
    abas->addTab(aba, texto);
    return aba;
}

QLabel* novoCabecalho(const char* nome, QWidget* pai) {
    auto* cabecalho = new QLabel(pai);
    cabecalho->setObjectName(QLatin1String(nome));
    cabecalho->setFrameShape(QFrame::StyledPanel);
    cabecalho->setAlignment(Qt::AlignCenter);
    cabecalho->setMargin(3);
    QFont fonte = cabecalho->font();
    fonte.setBold(true);
    cabecalho->setFont(fonte);
    return cabecalho;
}

bool TeclaEnter::eventFilter(QObject* objeto, QEvent* evento) {
    // Both the main Return key and the keypad Enter call the action and are consumed, so the
    // widget never sees them. Every other event passes on, whatever object it was sent to.
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            acao_();
            return true;
        }
    }
    return QObject::eventFilter(objeto, evento);
}
