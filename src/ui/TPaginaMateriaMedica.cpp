#include "ui/TPaginaMateriaMedica.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include "analysis/BInterfaceSintomas.h"
#include "model/BMedicamento.h"
#include "model/BRepertorio.h"
#include "model/Mensagens.h"
#include "ui/Componentes.h"
#include "ui/ConversaoQt.h"
#include "ui/TNavegador.h"

TPaginaMateriaMedica::TPaginaMateriaMedica(BInterfaceSintomas& interfaceSintomas, BConfiguracoes&,
                                           const QString& pastaPrograma, TBarraStatus&, QWidget* pai)
    : QWidget(pai), interface_(interfaceSintomas), pastaPrograma_(pastaPrograma) {
    setObjectName(QStringLiteral("PanelMateriaMedica"));
    auto* divisor = new QSplitter(Qt::Horizontal, this);
    divisor->setObjectName(QStringLiteral("SplitterMateriaMedica"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(divisor);

    auto* esquerda = new QWidget(divisor);
    esquerda->setObjectName(QStringLiteral("PanelMateriaMedicaEsquerda"));
    new QVBoxLayout(esquerda);

    auto* direita = new QWidget(divisor);
    rotuloMedicamento = new QLabel(direita);
    rotuloMedicamento->setObjectName(QStringLiteral("LabelMateriaMedica"));
    QFont fonte = rotuloMedicamento->font();
    fonte.setBold(true);
    rotuloMedicamento->setFont(fonte);
    abas = new QTabWidget(direita);
    abas->setObjectName(QStringLiteral("PageControlMateriaMedica"));
    abaLivros = novaAba(abas, "TabSheetMedicamentoLivros", QStringLiteral("Livros"));
    QWidget* reverso = novaAba(abas, "TabSheetMedicamentoSintomas", QStringLiteral("Repertório reverso"));
    QWidget* temas = novaAba(abas, "TabSheetMedicamentoTemas", QStringLiteral("Temas"));
    novaAba(abas, "TabSheetMedicamentoAfinidades", QStringLiteral("Afinidades"));
    novaAba(abas, "TabSheetMedicamentoRelacoes", QStringLiteral("Relações"));
    abaModalidades = novaAba(abas, "TabSheetModalidades", QStringLiteral("Modalidades"));
    novaAba(abas, "TabSheetMateriaMedicaComparada", QStringLiteral("Materia Medica comparada"));
    QWidget* resultados = novaAba(abas, "TabSheetResultados2", QStringLiteral("Resultados"));
    abas->setTabVisible(abas->indexOf(temas), false);
    abas->setTabVisible(abas->indexOf(resultados), false);

    navegadorLivro = new TNavegador(abaLivros);
    navegadorLivro->setObjectName(QStringLiteral("CppWebBrowserMedicamento"));
    auto* livros = new QVBoxLayout(abaLivros);
    livros->setContentsMargins(0, 0, 0, 0);
    livros->addWidget(navegadorLivro);
    cabecalhoRepertorioReverso = novoCabecalho("PanelRepertorioReverso", reverso);
    cabecalhoTemas = novoCabecalho("PanelMateriaMedicaTemas", temas);
    cabecalhoModalidades = novoCabecalho("PanelModalidades", abaModalidades);
    for (QLabel* cabecalho : {cabecalhoRepertorioReverso, cabecalhoTemas, cabecalhoModalidades}) {
        auto* layoutAba = new QVBoxLayout(cabecalho->parentWidget());
        layoutAba->setContentsMargins(2, 2, 2, 2);
        layoutAba->addWidget(cabecalho);
        layoutAba->addStretch(1);
    }

    auto* layoutDireita = new QVBoxLayout(direita);
    layoutDireita->setContentsMargins(0, 0, 0, 0);
    layoutDireita->addWidget(rotuloMedicamento);
    layoutDireita->addWidget(abas, 1);
    divisor->addWidget(esquerda);
    divisor->addWidget(direita);
    divisor->setStretchFactor(1, 1);
    divisor->setSizes({220, 540});

    navegadorLivro->navegar(QDir(pastaPrograma_).filePath(QStringLiteral("html/start.html")));
    abas->setCurrentWidget(abaLivros);
}

void TPaginaMateriaMedica::repertorioMudou() {
    idMedicamentoMostrado_ = 0;
    const bool ativo = interface_.temRepertorioAtivo();
    abas->setTabVisible(abas->indexOf(abaModalidades), ativo && interface_.repertorioAtivo().temModalidades());
    const QString legenda =
        textoUi(msg::kRepertorio) + QStringLiteral(": ") + (ativo ? deCp1252(interface_.repertorioAtivo().getNome()) : QString());
    for (QLabel* cabecalho : {cabecalhoModalidades, cabecalhoRepertorioReverso, cabecalhoTemas}) cabecalho->setText(legenda);
}

void TPaginaMateriaMedica::MostrarMedicamento(const BMedicamento& medicamento) {
    if (!paginasHabilitadas_) return;
    idMedicamentoMostrado_ = medicamento.getId();
    rotuloMedicamento->setText(deCp1252(medicamento.getNomeLatino()));
    const std::string& abreviatura = medicamento.getAbreviatura();
    const QString arquivo = abreviatura == "con" ? QStringLiteral("conium") : deCp1252(abreviatura);
    navegadorLivro->navegar(QDir(pastaPrograma_).filePath(QStringLiteral("html/br/") + arquivo + QStringLiteral(".html")));
}

void TPaginaMateriaMedica::mostrarLivros() { abas->setCurrentWidget(abaLivros); }
