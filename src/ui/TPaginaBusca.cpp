#include "ui/TPaginaBusca.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "analysis/BInterfaceSintomas.h"
#include "model/BRepertorio.h"
#include "model/Mensagens.h"
#include "ui/Componentes.h"
#include "ui/ConversaoQt.h"

TPaginaBusca::TPaginaBusca(BInterfaceSintomas& interfaceSintomas, BConfiguracoes&, TBarraStatus&, QWidget* pai)
    : QWidget(pai), interface_(interfaceSintomas) {
    setObjectName(QStringLiteral("PanelBusca"));
    cabecalho = novoCabecalho("PanelLabelBusca", this);
    abas = new QTabWidget(this);
    abas->setObjectName(QStringLiteral("PageControlBusca"));
    abaTematica = novaAba(abas, "TabSheetBuscaTematica", QStringLiteral("Busca temática"));
    novaAba(abas, "TabSheetExpressoes", QStringLiteral("Sinônimos correlatos"));
    novaAba(abas, "TabSheetEntidadesClinicas", QStringLiteral("Entidades clínicas"));
    novaAba(abas, "TabSheetBuscaGeral", QStringLiteral("Geral"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(cabecalho);
    layout->addWidget(abas, 1);
    abas->setCurrentWidget(abaTematica);
}

void TPaginaBusca::repertorioMudou() {
    const bool ativo = interface_.temRepertorioAtivo();
    cabecalho->setText(textoUi(msg::kRepertorio) + QStringLiteral(": ") +
                       (ativo ? deCp1252(interface_.repertorioAtivo().getNome()) : QString()));
}

void TPaginaBusca::mostrarTema(const std::string&) { abas->setCurrentWidget(abaTematica); }
