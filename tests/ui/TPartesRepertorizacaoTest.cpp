// The parts of the repertorization mode and the other pages, each built alone from the symptom
// interface of a small program folder, without the main window.

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <filesystem>
#include <memory>

#include "ProgramaDeTeste.h"
#include "RegistroTestes.h"
#include "analysis/BInterfaceSintomas.h"
#include "analysis/BRepertorizacao.h"
#include "model/BArquivoSintomas.h"
#include "model/BMateriaMedica.h"
#include "model/BRepertorio.h"
#include "model/BSintoma.h"
#include "model/Mensagens.h"
#include "settings/BConfiguracoes.h"
#include "support/ProgramaTemporario.h"
#include "ui/ConversaoQt.h"
#include "ui/TAbaAnalise.h"
#include "ui/TAbaCaracteristicas.h"
#include "ui/TAbaResultados.h"
#include "ui/TArvoresRubricas.h"
#include "ui/TBarraStatus.h"
#include "ui/TPaginaBusca.h"
#include "ui/TPaginaMateriaMedica.h"

namespace {

// Turns the pointer that the tree keeps as a quintptr under Qt::UserRole of column 0 back into the
// symptom the node stands for.
const BSintoma* sintomaDoNo(const QTreeWidgetItem* no) {
    return reinterpret_cast<const BSintoma*>(no->data(0, Qt::UserRole).value<quintptr>());
}

// Looks only at the direct children of raiz, not deeper, and returns the first child whose symptom
// has this id, or nullptr if none does.
QTreeWidgetItem* noDe(QTreeWidgetItem* raiz, int id) {
    for (int i = 0; i < raiz->childCount(); ++i)
        if (sintomaDoNo(raiz->child(i))->getId() == id) return raiz->child(i);
    return nullptr;
}

// A node counts as marked only when the value under Qt::UserRole + 2 is exactly 1.
bool marcado(const QTreeWidgetItem* no) { return no->data(0, Qt::UserRole + 2).toInt() == 1; }

}  // namespace

class TPartesRepertorizacaoTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void arvoresSelecionamMarcamEAbremSintomas();
    void analiseAdicionaRecusaExecutaEFecha();
    void caracteristicasMostramUmaVezEPedemOutroSintoma();
    void resultadosGravamAPagina();
    void paginasDeMateriaMedicaEBuscaSeguemORepertorio();

private:
    // Looks the id up in whichever repertory is active at the moment of the call, so after a
    // switch the same id can resolve to a different symptom.
    const BSintoma* sintoma(int id) const { return interface_->repertorioAtivo().sintomaPorId(id); }

    // Each member is created again in init and released in cleanup, so every test case gets a
    // fresh program folder, symptom file, interface, status bar and dialog register.
    std::unique_ptr<ProgramaTemporario> pasta_;
    std::unique_ptr<BArquivoSintomas> base_;
    std::unique_ptr<BInterfaceSintomas> interface_;
    std::unique_ptr<TBarraStatus> barra_;
    std::unique_ptr<RegistroDialogos> dialogos_;
};

// The steps run in a fixed order: the example program and its html folder are written before
// BArquivoSintomas opens the program path, and the interface starts with "Calvindo" active.
// Registering const BSintoma* lets QSignalSpy store the symptom arguments that are read back
// through value<const BSintoma*>().
void TPartesRepertorizacaoTest::init() {
    qRegisterMetaType<const BSintoma*>();
    pasta_ = std::make_unique<ProgramaTemporario>();
    pasta_->escreverExemplo();
    std::filesystem::create_directories(pasta_->pasta() / "html");
    base_ = std::make_unique<BArquivoSintomas>(pasta_->caminhoPrograma());
    interface_ = std::make_unique<BInterfaceSintomas>();
    interface_->inicializar("Calvindo", false);
    barra_ = std::make_unique<TBarraStatus>();
    dialogos_ = std::make_unique<RegistroDialogos>();
}

// Members are released in the reverse order of init, so the temporary program folder is removed
// last, after everything that may still refer to it.
void TPartesRepertorizacaoTest::cleanup() {
    dialogos_.reset();
    barra_.reset();
    interface_.reset();
    base_.reset();
    pasta_.reset();
}

void TPartesRepertorizacaoTest::arvoresSelecionamMarcamEAbremSintomas() {
    TArvoresRubricas arvores(*interface_);
    arvores.mostrarRepertorioAtivo();
    arvores.construir();
    // The example repertory gives two trees.
    QCOMPARE(arvores.numeroArvores(), 2);
    QCOMPARE(arvores.findChild<QComboBox*>(QStringLiteral("ComboBoxRepertorio"))->currentText(), QStringLiteral("Calvindo"));
    QSignalSpy selecao(&arvores, &TArvoresRubricas::selecaoMudou);

    // Marked before its node exists: the node is created marked.
    arvores.marcarSintoma(sintoma(11), true);
    auto* capitulos = arvores.findChild<QComboBox*>(QStringLiteral("ComboBoxTiposSintomas"));
    capitulos->setCurrentIndex(capitulos->findText(QStringLiteral("Mind")));
    // setCurrentIndex does not emit activated, so the test emits it by hand. A chapter switch
    // counts as exactly one selection change.
    emit capitulos->activated(capitulos->currentIndex());
    QCOMPARE(selecao.count(), 1);
    selecao.clear();
    QTreeWidget* arvore = arvores.arvoreVisivel();
    QTreeWidgetItem* medo = noDe(arvore->invisibleRootItem(), 10);
    QVERIFY(medo != nullptr);
    // Before the node becomes current it has no children. Selecting it creates node 11 beneath it,
    // and that node comes out marked because of the earlier marcarSintoma call.
    QCOMPARE(medo->childCount(), 0);
    arvore->setCurrentItem(medo);
    QCOMPARE(selecao.count(), 1);
    QCOMPARE(arvores.sintomaSelecionado(), sintoma(10));
    QTreeWidgetItem* noite = noDe(medo, 11);
    QVERIFY(noite != nullptr);
    QVERIFY(marcado(noite));
    // Only the marked symptom carries the mark; its parent does not.
    QVERIFY(!marcado(medo));
    arvores.marcarSintoma(sintoma(11), false);
    QVERIFY(!marcado(noite));

    // A jump to a deep symptom opens its parents without announcing the selection.
    selecao.clear();
    // abrirSintoma returns true once the symptom has been reached in the visible tree.
    QVERIFY(arvores.abrirSintoma(*sintoma(12)));
    QCOMPARE(selecao.count(), 0);
    QCOMPARE(arvores.sintomaSelecionado(), sintoma(12));
    const QTreeWidgetItem* atual = arvores.arvoreVisivel()->currentItem();
    // The chain is 12 under 11 under 10, so both ancestors must have been expanded to reach it.
    QVERIFY(atual->parent() != nullptr && atual->parent()->parent() != nullptr);
    QCOMPARE(sintomaDoNo(atual->parent())->getId(), 11);
    QCOMPARE(sintomaDoNo(atual->parent()->parent())->getId(), 10);

    // Choosing another repertory only asks; nothing is switched here.
    QSignalSpy escolha(&arvores, &TArvoresRubricas::repertorioEscolhido);
    auto* repertorios = arvores.findChild<QComboBox*>(QStringLiteral("ComboBoxRepertorio"));
    repertorios->setCurrentIndex(repertorios->findText(QStringLiteral("Varenne")));
    emit repertorios->activated(repertorios->currentIndex());
    QCOMPARE(escolha.count(), 1);
    // The signal carries the repertory name as a std::string. The active repertory at the next
    // line stays "Calvindo".
    QCOMPARE(escolha.at(0).at(0).value<std::string>(), std::string("Varenne"));
    QCOMPARE(interface_->repertorioAtivo().getNome(), std::string("Calvindo"));
}

void TPartesRepertorizacaoTest::analiseAdicionaRecusaExecutaEFecha() {
    TAbaAnalise analise(*interface_, *barra_);
    QSignalSpy adicionados(&analise, &TAbaAnalise::sintomaAdicionado);
    QSignalSpy removidos(&analise, &TAbaAnalise::sintomaRemovido);
    QSignalSpy executada(&analise, &TAbaAnalise::analiseExecutada);

    QVERIFY(analise.adicionarSintoma(sintoma(10)));
    // Adding the same symptom a second time is refused. Since the dialog register later holds only
    // one text, this refusal shows no dialog.
    QVERIFY(!analise.adicionarSintoma(sintoma(10)));
    // Symptom 12 has no remedies of its own.
    QVERIFY(!analise.adicionarSintoma(sintoma(12)));
    QCOMPARE(dialogos_->textos(), QStringList{textoUi(msg::kSintomaSoComSubsintoma)});
    QVERIFY(analise.adicionarSintoma(sintoma(13)));
    // Only the two accepted additions, 10 and 13, emit sintomaAdicionado.
    QCOMPARE(adicionados.count(), 2);
    QCOMPARE(analise.numeroSintomas(), 2);

    // Saving starts disabled, before any run.
    QVERIFY(!analise.acaoSalvar()->isEnabled());
    // A run emits analiseExecutada even while saving is unavailable.
    analise.executar();
    QCOMPARE(executada.count(), 1);
    // Saving needs the saved analyses; with them a run enables it.
    QVERIFY(!analise.acaoSalvar()->isEnabled());
    QCOMPARE(analise.acaoSalvar()->toolTip(), QStringLiteral("Ainda não disponível."));
    analise.definirGravacaoDisponivel(true);
    analise.executar();
    QCOMPARE(executada.count(), 2);
    QVERIFY(analise.acaoSalvar()->isEnabled());
    // After the run, the interface's repertorization holds the same two symptoms as the tab.
    QCOMPARE(interface_->obterRepertorizacao().numeroSintomas(), 2);

    // Closing emits sintomaRemovido once for each symptom (two here), empties both the tab and the
    // repertorization, and disables saving again.
    analise.fecharAnalise();
    QCOMPARE(removidos.count(), 2);
    QCOMPARE(analise.numeroSintomas(), 0);
    QCOMPARE(interface_->obterRepertorizacao().numeroSintomas(), 0);
    QVERIFY(!analise.acaoSalvar()->isEnabled());
}

void TPartesRepertorizacaoTest::caracteristicasMostramUmaVezEPedemOutroSintoma() {
    TAbaCaracteristicas aba(*interface_, QString::fromStdString(pasta_->pasta().string()), *barra_);
    // reiniciar is called before the first mostrar.
    aba.reiniciar();
    aba.mostrar(sintoma(10), false);
    QCOMPARE(aba.idSintomaMostrado(), 10);
    auto* consultar = aba.findChild<QListWidget*>(QStringLiteral("ListBoxConsultarTambem"));
    // See-also of symptom 10: 13 (listed twice in the file, shown once) and 14.
    QCOMPARE(consultar->count(), 2);
    // The remedies label ends with the count in parentheses; symptom 10 has 3 remedies.
    QVERIFY(aba.findChild<QLabel*>(QStringLiteral("LabelMedicamentos"))->text().endsWith(QStringLiteral("(3)")));

    QSignalSpy pedido(&aba, &TAbaCaracteristicas::mostrarSintomaPedido);
    // The list order is not assumed: the row that does not contain "PAIN, morning" is taken as the
    // entry expected to be symptom 13.
    const int linha = consultar->item(0)->text().contains(QStringLiteral("PAIN, morning")) ? 1 : 0;
    consultar->setCurrentRow(linha);
    // The double click is emitted directly rather than simulated with the mouse.
    emit consultar->itemDoubleClicked(consultar->item(linha));
    QCOMPARE(pedido.count(), 1);
    QCOMPARE(pedido.at(0).at(0).value<const BSintoma*>(), sintoma(13));

    // Showing nullptr resets the shown id to 0 and empties the see-also list.
    aba.mostrar(nullptr, false);
    QCOMPARE(aba.idSintomaMostrado(), 0);
    QCOMPARE(consultar->count(), 0);
}

void TPartesRepertorizacaoTest::resultadosGravamAPagina() {
    TAbaResultados resultados(*interface_, QString::fromStdString(pasta_->pasta().string()));
    BRepertorizacao& repertorizacao = interface_->obterRepertorizacao();
    // The repertorization is built by hand: first the symptoms are set, then each index 0 and 1 is
    // processed, then the filters are applied. This is the state that page generation reads.
    repertorizacao.definirSintomas({sintoma(10), sintoma(13)});
    for (int i = 0; i < 2; ++i) repertorizacao.processarSintoma(i);
    repertorizacao.aplicarFiltros();
    QSignalSpy gerada(&resultados, &TAbaResultados::paginaGerada);
    // Writes html/analise.html under the program folder and emits paginaGerada once.
    resultados.GerarPaginaAnalise();
    QCOMPARE(gerada.count(), 1);
    QVERIFY(std::filesystem::file_size(pasta_->pasta() / "html" / "analise.html") > 0);

    // A page that cannot be written is reported and not shown.
    std::filesystem::remove_all(pasta_->pasta() / "html");
    // With the html folder removed the write fails: the count stays at 1 and exactly one message
    // is recorded.
    resultados.GerarPaginaAnalise();
    QCOMPARE(gerada.count(), 1);
    QCOMPARE(dialogos_->mensagens.size(), std::size_t{1});
}

void TPartesRepertorizacaoTest::paginasDeMateriaMedicaEBuscaSeguemORepertorio() {
    // The settings object is built with an empty path.
    auto configuracoes = std::make_unique<BConfiguracoes>(QString());
    const QString pasta = QString::fromStdString(pasta_->pasta().string());
    TPaginaMateriaMedica materiaMedica(*interface_, *configuracoes, pasta, pasta, *barra_);
    TPaginaBusca busca(*interface_, *configuracoes, *barra_);
    // Both pages refresh their repertory header only when repertorioMudou is called.
    materiaMedica.repertorioMudou();
    busca.repertorioMudou();
    QCOMPARE(busca.findChild<QLabel*>(QStringLiteral("PanelLabelBusca"))->text(), QStringLiteral("Repertório: Calvindo"));
    QCOMPARE(materiaMedica.findChild<QLabel*>(QStringLiteral("PanelRepertorioReverso"))->text(),
             QStringLiteral("Repertório: Calvindo"));

    // In the example materia medica, remedy id 2 is Belladonna.
    const BMedicamento* belladonna = interface_->obterMateriaMedica().getMedicamentos().itemPorId(2);
    materiaMedica.MostrarMedicamento(*belladonna);
    QCOMPARE(materiaMedica.idMedicamentoMostrado(), 2);
    QCOMPARE(materiaMedica.findChild<QLabel*>(QStringLiteral("LabelMateriaMedica"))->text(),
             QStringLiteral("Belladonna (Bell.)"));
    // Closing: a remedy is no longer shown.
    materiaMedica.encerrar();
    materiaMedica.MostrarMedicamento(*interface_->obterMateriaMedica().getMedicamentos().itemPorId(1));
    // After encerrar, a request to show remedy 1 has no effect, and the shown id stays 2.
    QCOMPARE(materiaMedica.idMedicamentoMostrado(), 2);

    // Switching the active repertory does not change the search header by itself; it changes only
    // on the next repertorioMudou.
    interface_->ativarRepertorio("Varenne", true);
    busca.repertorioMudou();
    QCOMPARE(busca.findChild<QLabel*>(QStringLiteral("PanelLabelBusca"))->text(), QStringLiteral("Repertório: Varenne"));
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
REGISTRAR_TESTE(TPartesRepertorizacaoTest);
#include "TPartesRepertorizacaoTest.moc"
