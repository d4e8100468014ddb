// The saved-analysis commands of the analysis page: "Salvar" under the open patient, "Abrir"
// restoring symptoms, marks and weights (the same ranking after a restart), and the question
// before an unsaved analysis is closed.

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "AnalisesDeTeste.h"
#include "RegistroTestes.h"
#include "analysis/BItemAnalise.h"
#include "model/BMedicamento.h"
#include "ui/TControladorAnalisesSalvas.h"
#include "ui/TFormAbrirAnalise.h"
#include "ui/TFormGravarAnalseButtonSave.h"

namespace {

using Escolhas = std::vector<AnalisesDeTeste::Escolha>;

// The ranking: each row's remedy and total, in result order.
QStringList ranking(BRepertorizacao& r) {
    // ranking runs the analysis, then the filters, then the sort by degrees, and only then reads
    // the rows. Every call repeats all three steps, so two rankings taken at different moments
    // compare like with like.
    r.analisar();
    r.aplicarFiltros();
    r.ordenarPorGraus();
    QStringList linhas;
    // Each row is the remedy's abbreviation and its total joined by a space. Two lists compare
    // equal only when both the order and every total match.
    for (int i = 0; i < r.numeroResultados(); ++i)
        linhas << QStringLiteral("%1 %2").arg(QString::fromStdString(r.resultado(i)->getMedicamento().getAbreviatura()))
                      .arg(r.resultado(i)->getTotal());
    return linhas;
}

// Turns on both the combined and the weighted filter of the analysis's controller. The test relies
// on these filters to make marks and weights change the ranking.
void ativarFiltros(BRepertorizacao& r) {
    r.getControlador().getFiltroCombinado().setAtivo(true);
    r.getControlador().getFiltroPonderado().setAtivo(true);
}

}  // namespace

class TControladorAnalisesSalvasTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void salvarGravaSobOPacienteAberto();
    void abrirDepoisDeReiniciarDaOsMesmosSintomasMarcasPesosERanking();
    void abrirDeixaDeForaOsSintomasQueORepertorioNaoTem();
    void perguntaAntesDeFecharUmaAnaliseNaoSalva_data();
    void perguntaAntesDeFecharUmaAnaliseNaoSalva();
    void abrirPerguntaPelaAnaliseNaTela();

private:
    void respostaGravar(const QString& titulo);
    void respostaAbrir(int linha);

    // The fixture that owns the interface, manager and data. The controller below is built over
    // references into it.
    std::unique_ptr<AnalisesDeTeste> a;
    // The controller is created anew after the simulated restart, so it is held by pointer.
    std::unique_ptr<TControladorAnalisesSalvas> controlador;
};

void TControladorAnalisesSalvasTest::init() {
    a = std::make_unique<AnalisesDeTeste>();
    // The controller works over the fixture's interface, manager and data; the last argument is
    // passed as null.
    controlador = std::make_unique<TControladorAnalisesSalvas>(*a->interface, *a->gerenciador, *a->dados, nullptr);
}

// The controller goes first because it holds references into the fixture; resetting the fixture
// first would leave them dangling.
void TControladorAnalisesSalvasTest::cleanup() {
    controlador.reset();
    a.reset();
}

// Registers what happens when the dialog named FormGravarAnalseButtonSave opens: the title is
// typed, then "cancelar" is pressed for a null title and "gravar" for any other.
void TControladorAnalisesSalvasTest::respostaGravar(const QString& titulo) {
    a->responder(QStringLiteral("FormGravarAnalseButtonSave"), [titulo](QDialog& d) {
        auto& f = static_cast<TFormGravarAnalseButtonSave&>(d);
        f.textInput->setText(titulo);
        // The test uses isNull, not isEmpty, so an empty but non-null title would still press
        // "gravar". Callers pass QString() when they want a cancel.
        if (titulo.isNull())
            QTest::mouseClick(f.cancelarButton, Qt::LeftButton);
        else
            QTest::mouseClick(f.gravarButton(), Qt::LeftButton);
    });
}

// Registers what happens when the open dialog appears: the given row of the saved list is
// selected, then "Abrir" is pressed.
void TControladorAnalisesSalvasTest::respostaAbrir(int linha) {
    a->responder(QStringLiteral("FormAbrirAnalise"), [linha](QDialog& d) {
        auto& f = static_cast<TFormAbrirAnalise&>(d);
        f.ListViewRepertorizacoes->setCurrentRow(linha);
        QTest::mouseClick(f.ButtonAbrir, Qt::LeftButton);
    });
}

void TControladorAnalisesSalvasTest::salvarGravaSobOPacienteAberto() {
    // Each choice is a symptom id, a mark and a weight, the same triple BSintomaSalvo stores (see
    // the comparison further down).
    a->escolher({{13, true, 2.0}, {10, false, 3.0}});
    // Marks the analysis as run and not yet saved; salvar and temAnaliseNaoSalva act on this flag.
    controlador->analiseExecutada();
    respostaGravar(QStringLiteral("Estudo"));
    QVERIFY(controlador->salvar());
    QVERIFY(!controlador->temAnaliseNaoSalva());
    // salvas(0) counts the analyses saved under patient 0, the case study. One is there after the
    // first save.
    QCOMPARE(a->salvas(0), 1);

    // NovoCliente opens a new patient and returns its id, so the next save must land under that
    // patient and not under patient 0.
    const int paciente = a->dados->NovoCliente();
    controlador->analiseExecutada();
    // A cancelled save returns false and leaves the analysis unsaved, so the question on close
    // would still come.
    respostaGravar(QString());  // cancelar
    QVERIFY(!controlador->salvar());
    QVERIFY(controlador->temAnaliseNaoSalva());
    respostaGravar(QStringLiteral("Do paciente"));
    QVERIFY(controlador->salvar());
    const auto lista = a->dados->CarregaRepertorizacoes(paciente, 1);
    QCOMPARE(lista.size(), std::size_t{1});
    QCOMPARE(lista[0].titulo, std::string("Do paciente"));
    // Symptoms are stored in screen order, each keeping its own mark and weight.
    QCOMPARE(lista[0].sintomas, (std::vector<BSintomaSalvo>{{13, true, 2.0}, {10, false, 3.0}}));
    // Patient 0 still has exactly the one analysis saved before the new patient was opened.
    QCOMPARE(a->salvas(0), 1);
}

void TControladorAnalisesSalvasTest::abrirDepoisDeReiniciarDaOsMesmosSintomasMarcasPesosERanking() {
    const Escolhas salvas{{14, false, 3.0}, {10, true, 2.0}, {13, false, 1.0}};
    a->escolher(salvas);
    // The unfiltered ranking is taken first. The filtered one after it must differ, or the weights
    // and marks restored later would be tested by nothing.
    const QStringList simples = ranking(a->atual());
    ativarFiltros(a->atual());
    const QStringList filtrado = ranking(a->atual());
    QVERIFY(simples != filtrado);  // the marks and weights decide the filtered ranking
    controlador->analiseExecutada();
    respostaGravar(QStringLiteral("Caso de março"));
    QVERIFY(controlador->salvar());

    // The program is closed and started again.
    controlador.reset();
    // Destroying the controller, restarting the fixture and building a new controller stand for
    // closing and restarting the program. Only what was written to the data survives.
    a->reiniciar();
    controlador = std::make_unique<TControladorAnalisesSalvas>(*a->interface, *a->gerenciador, *a->dados, nullptr);
    // Nothing marks this analysis as run, so abrir does not ask about saving it. That is why only
    // one dialog text is expected below.
    a->escolher({{11, true, 5.0}});  // something on screen, already saved or never run
    respostaAbrir(0);
    const auto sintomas = controlador->abrir();
    QVERIFY(sintomas.has_value());
    QCOMPARE(static_cast<int>(sintomas->size()), 3);
    // The first symptom returned is the repertory's symptom 14, the first one saved, so the saved
    // order is kept.
    QCOMPARE((*sintomas)[0], a->calvindo().sintomaPorId(14));
    QCOMPARE(AnalisesDeTeste::escolhas(a->atual()), salvas);
    QCOMPARE(a->atual().getNome(), std::string("Caso de mar\xe7o"));
    // The opened analysis carries the id and name of the stored record, 1 for the first analysis
    // saved.
    QCOMPARE(a->atual().getId(), 1);
    QVERIFY(!controlador->temAnaliseNaoSalva());
    // The restored analysis gives the same ranking as before saving, first unfiltered and then
    // with both filters on.
    QCOMPARE(ranking(a->atual()), simples);
    ativarFiltros(a->atual());
    QCOMPARE(ranking(a->atual()), filtrado);
    QVERIFY(a->dialogos.textos().contains(QStringLiteral("Análise [Caso de março] gravada com sucesso!")));
    // The success message of the save is the only text, so opening showed no question and no
    // warning.
    QCOMPARE(a->dialogos.textos().size(), 1);
}

void TControladorAnalisesSalvasTest::abrirDeixaDeForaOsSintomasQueORepertorioNaoTem() {
    // A record is written straight to the data with symptom 99, which the repertory lacks, between
    // two known symptoms.
    a->dados->GravaRepertorizacao({0, 0, 1, "Antiga", {{10, true, 2.0}, {99, true, 9.0}, {13, false, 4.0}}});
    respostaAbrir(0);
    const auto sintomas = controlador->abrir();
    QVERIFY(sintomas.has_value());
    // The unknown symptom is dropped; the other two keep their order, marks and weights, and a
    // single message reports the count of 1.
    QCOMPARE(AnalisesDeTeste::escolhas(a->atual()), (Escolhas{{10, true, 2.0}, {13, false, 4.0}}));
    QCOMPARE(a->dialogos.textos(),
             QStringList{QStringLiteral("1 sintoma(s) que o repertório não tem mais foi(ram) deixado(s) de fora da análise.")});

    // The dialog cancelled: nothing changes.
    a->responder(QStringLiteral("FormAbrirAnalise"), [](QDialog& d) { d.reject(); });
    a->escolher({{11, false, 1.0}});
    QVERIFY(!controlador->abrir().has_value());
    QCOMPARE(a->atual().numeroSintomas(), 3);
}

void TControladorAnalisesSalvasTest::perguntaAntesDeFecharUmaAnaliseNaoSalva_data() {
    // naoSalva decides whether the analysis is marked as run before the close is attempted.
    QTest::addColumn<bool>("naoSalva");
    QTest::addColumn<int>("resposta");
    QTest::addColumn<QString>("titulo");  // the save dialog's answer: a title, or null for "cancelar"
    // segue is what podeFecharAnalise must return, and gravadas is how many analyses patient 0
    // must then hold.
    QTest::addColumn<bool>("segue");
    QTest::addColumn<int>("gravadas");

    // With nothing unsaved, closing goes ahead without asking anything.
    QTest::newRow("nada por salvar") << false << 0 << QString() << true << 0;
    QTest::newRow("Sim e gravar") << true << int(QMessageBox::Yes) << QStringLiteral("Antes de fechar") << true << 1;
    // Answering Yes and then cancelling the save blocks the close, since going on would lose the
    // analysis.
    QTest::newRow("Sim e cancelar a gravacao") << true << int(QMessageBox::Yes) << QString() << false << 0;
    QTest::newRow("Nao") << true << int(QMessageBox::No) << QString() << true << 0;
    // Cancel on the question blocks the close and saves nothing.
    QTest::newRow("Cancelar") << true << int(QMessageBox::Cancel) << QString() << false << 0;
}

void TControladorAnalisesSalvasTest::perguntaAntesDeFecharUmaAnaliseNaoSalva() {
    QFETCH(bool, naoSalva);
    QFETCH(int, resposta);
    QFETCH(QString, titulo);
    QFETCH(bool, segue);
    QFETCH(int, gravadas);
    a->escolher({{13, true, 2.0}});
    if (naoSalva) controlador->analiseExecutada();
    // Only the save question gets the row's button; any other message, such as the save's success
    // text, is answered Ok.
    a->dialogos.responderMensagem = [&](const RegistroDialogos::Mensagem& m) {
        return m.texto == QStringLiteral("Salvar a análise atual?") ? QMessageBox::StandardButton(resposta) : QMessageBox::Ok;
    };
    // The save dialog's answer is registered in every row. The check on the modals below shows it
    // is opened only after Yes.
    respostaGravar(titulo);
    QCOMPARE(controlador->podeFecharAnalise(), segue);
    QCOMPARE(a->salvas(0), gravadas);
    if (!naoSalva) {
        // When there is nothing to save, no message box of any kind appears.
        QVERIFY(a->dialogos.mensagens.empty());
        return;
    }
    // The question must be the first message; a success message may follow it when the save goes
    // through.
    const RegistroDialogos::Mensagem pergunta = a->dialogos.mensagens.front();
    QCOMPARE(pergunta.texto, QStringLiteral("Salvar a análise atual?"));
    QCOMPARE(pergunta.botoes, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(pergunta.titulo, QStringLiteral("Calvindo"));
    QCOMPARE(a->modais.contains(QStringLiteral("FormGravarAnalseButtonSave")), resposta == QMessageBox::Yes);
    // The analysis stays unsaved unless this row really saved it.
    QCOMPARE(controlador->temAnaliseNaoSalva(), gravadas == 0);
}

void TControladorAnalisesSalvasTest::abrirPerguntaPelaAnaliseNaTela() {
    // A saved analysis exists, and a different one is run on screen and left unsaved.
    a->dados->GravaRepertorizacao({0, 0, 1, "Salva", {{10, true, 2.0}}});
    a->escolher({{13, false, 4.0}});
    controlador->analiseExecutada();
    // Cancel on the question makes abrir give nothing and leaves the screen's symptoms and the
    // unsaved flag as they were.
    a->dialogos.responderMensagem = [](const RegistroDialogos::Mensagem&) { return QMessageBox::Cancel; };
    respostaAbrir(0);
    QVERIFY(!controlador->abrir().has_value());
    QCOMPARE(AnalisesDeTeste::escolhas(a->atual()), (Escolhas{{13, false, 4.0}}));
    QVERIFY(controlador->temAnaliseNaoSalva());

    // No discards the screen's analysis: the saved one is opened, and since it came from storage
    // it is not unsaved. Each abrir call asked once, which makes two questions in all.
    a->dialogos.responderMensagem = [](const RegistroDialogos::Mensagem&) { return QMessageBox::No; };
    respostaAbrir(0);
    QVERIFY(controlador->abrir().has_value());
    QCOMPARE(AnalisesDeTeste::escolhas(a->atual()), (Escolhas{{10, true, 2.0}}));
    QVERIFY(!controlador->temAnaliseNaoSalva());
    QCOMPARE(a->dialogos.textos(), (QStringList{QStringLiteral("Salvar a análise atual?"), QStringLiteral("Salvar a análise atual?")}));
}

REGISTRAR_TESTE(TControladorAnalisesSalvasTest);

#include "TControladorAnalisesSalvasTest.moc"
