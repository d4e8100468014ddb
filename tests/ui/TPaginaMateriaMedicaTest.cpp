// The materia medica page alone on the demo data, driven as the doctor drives it: pick a remedy and
// read every tab, follow the book's links, filter by chapter and modality, sort the affinities,
// switch the names, the language and the repertory.

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QSignalSpy>
#include <QTabWidget>
#include <QSettings>
#include <QTemporaryDir>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include "PaginaMateriaMedicaDemo.h"
#include "RegistroTestes.h"
#include "EsperaNavegador.h"
#include "model/BMedicamento.h"
#include "model/BNoSintoma.h"
#include "model/BRepertorio.h"
#include "ui/TBarraCapitulos.h"
#include "ui/TBarraStatus.h"
#include "ui/TListaMedicamentos.h"
#include "ui/TListaSintomas.h"
#include "ui/TModeloMedicamentos.h"
#include "ui/TNavegador.h"
#include "ui/TPaginaMateriaMedica.h"
#include "settings/BConfiguracoes.h"
#include "ui/TFormBrisomar.h"
#include "ui/TPrograma.h"

using Demo = PaginaMateriaMedicaDemo;

namespace {

// Belladonna's four relation lists in the demo data, ordered by the related remedy.
const QStringList kComplementos{"calc | Calcarea é o crônico de Belladonna", "cham | Chamomilla"};
// Sixteen rows, compared as a whole list, so any relation added to or dropped from the demo data
// fails the test; each row is the row text as Demo::linhas gives it, columns joined by " | ".
const QStringList kSeguemBem{"acon | Aconitum napellus", "ars | Arsenicum album", "cham | Chamomilla",
                             "con | Conium maculatum", "hep | Hepar sulphur", "hyos | Hyoscyamus niger",
                             "ign | Ignatia amara", "ip | Ipecacuanha", "lach | Lachesis mutus",
                             "merc | Mercurius solubilis", "nux-v | Nux vomica", "phos | Phosphorus",
                             "puls | Pulsatilla nigricans", "rhus-t | Rhus toxicodendron", "sep | Sepia officinalis",
                             "stram | Stramonium"};
// A single row, which makes Dulcamara row 0 of the Inimigos list, and
// relacaoComEnterMostraOMedicamento relies on that.
const QStringList kInimigos{"dulc | Dulcamara"};
const QStringList kAntidotos{"acon | Aconitum napellus", "camph | Camphora", "coff | Coffea cruda",
                             "hyos | Hyoscyamus niger", "op | Opium"};

// Only the last path segment is compared, so the checks hold wherever the demo folder lies.
QString nomeArquivo(const QUrl& url) { return url.fileName(); }

}  // namespace

// Each slot builds its own Demo or program, so no page state carries over from one test function
// to the next.
class TPaginaMateriaMedicaTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs these private slots in the order declared here, not in the order the bodies
    // appear below.
    void belladonaEmCadaAba();
    void cabeNumaJanelaEstreitaComAListaLegivel();
    // The _data slot supplies one row per naming and language, and QtTest runs the slot below once
    // per row.
    void listaDeMedicamentosConformeOsNomes_data();
    void listaDeMedicamentosConformeOsNomes();
    void livroDoMedicamentoESeusLinks();
    void selecionarOMostradoNaoFazNada();
    void botaoDeCapituloEscondeSuasLinhas();
    void afinidadesOrdenamEMostramOMedicamento();
    void relacaoComEnterMostraOMedicamento();
    void mudarOIdiomaRefazAsListas();
    void mudarORepertorioRefazAsPaginas();
    void fechandoNaoMostraMais();
};

void TPaginaMateriaMedicaTest::belladonaEmCadaAba() {
    Demo d;
    QCOMPARE(d.abasVisiveis(), (QStringList{"Livros", "Repertório reverso", "Afinidades", "Relações", "Modalidades",
                                           "Materia Medica comparada"}));
    QCOMPARE(d.filho<QLabel>("PanelRepertorioReverso")->text(), QStringLiteral("Repertório: Calvindo"));
    // The lists are filled under the status text of a remedy selection.
    QStringList paineis;
    auto* sintomas = d.filho<TListaSintomas>("ListViewSintomasMedicamento");
    // The symptom model is about to reset only while the selection is being applied, so this
    // captures both status panels at that moment; afterwards panel 1 is already empty. d.pagina as
    // context ends the connection with the page.
    connect(sintomas->model(), &QAbstractItemModel::modelAboutToBeReset, d.pagina,
            [&] { paineis << d.barra->textoPainel(0) + QStringLiteral(" | ") + d.barra->textoPainel(1); });
    d.selecionar(d.medicamento("bell"));
    // Exactly one entry means one reset of the reverse list for one selection.
    QCOMPARE(paineis, (QStringList{"Aguarde... | Atualizando características da materia medica..."}));
    QCOMPARE(d.pagina->idMedicamentoMostrado(), d.medicamento("bell")->getId());
    QCOMPARE(d.filho<QLabel>("LabelMateriaMedica")->text(), QStringLiteral("Belladonna (bell)"));
    // QTRY polls until the asynchronous page load reports the new URL or the timeout expires.
    QTRY_COMPARE(nomeArquivo(d.filho<TNavegador>("CppWebBrowserMedicamento")->url()), QStringLiteral("bell.html"));
    QCOMPARE(d.barra->textoPainel(1), QString());

    // The reverse repertory: every grade of Belladonna, grade 4 first, equal grades by symptom text.
    QCOMPARE(sintomas->model()->rowCount(), 380);
    // Grade 4 comes before everything, and text sorts within the grade regardless of chapter:
    // "Febre | CALOR" comes before "Cabeça | CONGESTÃO" because CALOR < CONGESTÃO.
    QCOMPARE(Demo::linhas(*sintomas->model(), 8),
             (QStringList{"Febre | CALOR | 4", "Febre | CALOR, noite | 4", "Cabeça | CONGESTÃO | 4",
                          "Cabeça | CONGESTÃO, noite | 4", "Mente | DELÍRIO | 4", "Mente | DELÍRIO, tarde | 4",
                          "Face | DESCOLORAÇÃO, vermelha | 4", "Cabeça | DOR | 4"}));

    // Affinities by grade, equal grades in the order of the file.
    QCOMPARE(Demo::linhas(*d.filho<TListaMedicamentos>("ListViewDrugAffinities")->model(), 3),
             (QStringList{"glon | Glonoinum | 3", "hyos | Hyoscyamus niger | 3", "stram | Stramonium | 3"}));

    // The four relation lists are checked in full against the constants at the top.
    QCOMPARE(Demo::linhas(*d.filho<TListaMedicamentos>("ListViewComplementos")->model()), kComplementos);
    QCOMPARE(Demo::linhas(*d.filho<TListaMedicamentos>("ListViewSeguemBem")->model()), kSeguemBem);
    QCOMPARE(Demo::linhas(*d.filho<TListaMedicamentos>("ListViewInimigos")->model()), kInimigos);
    QCOMPARE(Demo::linhas(*d.filho<TListaMedicamentos>("ListViewAntidotos")->model()), kAntidotos);

    // Modalities: nothing while every button is up; "Horário" shows the lines of times of day.
    auto* modalidades = d.filho<TListaSintomas>("ListViewModalidades");
    QCOMPARE(modalidades->model()->rowCount(), 0);
    // The tooltip check pins the first toolbar action to "Horário", so a reordered toolbar fails
    // here and not in the row counts.
    QAction* horario = d.filho<QToolBar>("ToolBar6")->actions().at(0);
    QCOMPARE(horario->toolTip(), QStringLiteral("Horário"));
    // Triggering toggles the action down, and the list fills with 110 rows.
    horario->trigger();
    QCOMPARE(modalidades->model()->rowCount(), 110);
    // Only rows with a time of day ("noite", "tarde") are listed, still in grade-then-text order,
    // so the grade 3 row follows the five grade 4 rows.
    QCOMPARE(Demo::linhas(*modalidades->model(), 6),
             (QStringList{"Febre | CALOR, noite | 4", "Cabeça | CONGESTÃO, noite | 4", "Mente | DELÍRIO, tarde | 4",
                          "Cabeça | DOR LATEJANTE, noite | 4", "Garganta | INFLAMAÇÃO, tarde | 4",
                          "Face | CALOR, noite | 3"}));
    // A second trigger releases the button and the list empties again.
    horario->trigger();
    QCOMPARE(modalidades->model()->rowCount(), 0);

    // The themes (tab always hidden) are filled with the paths of the remedy's themes.
    auto* temas = d.filho<QListWidget>("ListBoxMedicamentoTemas");
    // The themes list is filled even though its tab never shows.
    QVERIFY(temas->count() > 0);
    QVERIFY(!d.abasVisiveis().contains(QStringLiteral("Temas")));
    // No message box was raised at any point in the run.
    QCOMPARE(d.dialogos.textos(), QStringList());
}

// Each row gives the naming option, the language argument passed to Demo, the expected item count,
// the first three captions and an equivalent's caption.
void TPaginaMateriaMedicaTest::listaDeMedicamentosConformeOsNomes_data() {
    QTest::addColumn<bool>("porNome");
    QTest::addColumn<int>("idioma");
    QTest::addColumn<int>("itens");
    QTest::addColumn<QStringList>("primeiros");
    QTest::addColumn<QString>("equivalente");  // an equivalent's caption, empty when it is not listed
    // By abbreviation only the 136 roots, sorted by abbreviation.
    QTest::newRow("abreviatura") << false << -1 << 136 << QStringList{"acon", "agar", "all-c"} << QString();
    // By name every remedy with a name in that language, equivalents with their own names.
    QTest::newRow("latim") << true << -1 << 144 << QStringList{"Aconitum napellus", "Agaricus muscarius", "Allium cepa"}
                           << "Natrium chloratum";
    // Sorted by the English caption, so "Aloes" leads instead of "Aconitum napellus"; the Latin
    // row lists 144 items, eight more than the 136 abbreviations.
    QTest::newRow("ingles") << true << 0 << 140 << QStringList{"Aloes", "Ambergris", "Animal charcoal"}
                            << "Sodium chloride";
    // Accents do not count: "Açafrão" and "Ácido" among the A's.
    QTest::newRow("portugues") << true << 1 << 140 << QStringList{"Abelha", "Açafrão", "Ácido fluorídrico"}
                               << "Cloreto de sódio";
}

void TPaginaMateriaMedicaTest::listaDeMedicamentosConformeOsNomes() {
    QFETCH(bool, porNome);
    QFETCH(int, idioma);
    QFETCH(int, itens);
    QFETCH(QStringList, primeiros);
    QFETCH(QString, equivalente);
    // Built with the other naming, then changed: the list follows the options at once.
    Demo d(true, !porNome, idioma);
    d.selecionar(d.medicamento("bell"));
    d.configuracoes->opcoes().setMostrarPorNome(porNome);
    d.pagina->nomenclaturaMudou();
    const QAbstractItemModel& modelo = *d.filho<QListView>("ListViewMateriaMedica")->model();
    QCOMPARE(modelo.rowCount(), itens);
    QStringList legendas;
    // Column 0's display text is each item's caption.
    for (int i = 0; i < modelo.rowCount(); ++i) legendas << modelo.index(i, 0).data().toString();
    QCOMPARE(legendas.mid(0, 3), primeiros);
    // With abbreviations the equivalent must not appear under its Latin name.
    if (equivalente.isEmpty())
        QVERIFY(!legendas.contains(QStringLiteral("Natrium chloratum")));
    else
        QVERIFY2(legendas.contains(equivalente), qPrintable(equivalente));
    // Each item shows its remedy's origin picture; the shown remedy stays selected and shown.
    QVERIFY(!modelo.index(0, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
    // Bell stays selected and shown after the list is rebuilt under the new naming.
    QCOMPARE(d.pagina->medicamentoSelecionado(), d.medicamento("bell"));
    QCOMPARE(d.pagina->idMedicamentoMostrado(), d.medicamento("bell")->getId());
}

void TPaginaMateriaMedicaTest::livroDoMedicamentoESeusLinks() {
    Demo d;
    auto* livro = d.filho<TNavegador>("CppWebBrowserMedicamento");
    // Before any selection the book shows the start page.
    QTRY_COMPARE(nomeArquivo(livro->url()), QStringLiteral("start.html"));
    // "con" has the page conium.html.
    d.selecionar(d.medicamento("con"));
    QTRY_COMPARE(nomeArquivo(livro->url()), QStringLiteral("conium.html"));
    QCOMPARE(d.filho<QLabel>("LabelMateriaMedica")->text(), QStringLiteral("Conium maculatum (con)"));
    // Waiting for the load to finish means the next carregarPagina does not overlap the previous
    // load.
    QTRY_VERIFY(!livro->page()->isLoading());

    // A link between book pages moves the selection along.
    QVERIFY(carregarPagina(*livro, Demo::pastaDemo() + QStringLiteral("/html/br/acon.html")));
    // QTRY is needed because the selection follows the navigation only after the load.
    QTRY_COMPARE(d.pagina->medicamentoSelecionado(), d.medicamento("acon"));
    QCOMPARE(d.filho<QLabel>("LabelMateriaMedica")->text(), QStringLiteral("Aconitum napellus (acon)"));
    QCOMPARE(d.dialogos.textos(), QStringList());

    // The start page leaves the selection; a page of no remedy gives the not-found message.
    QVERIFY(carregarPagina(*livro, Demo::pastaDemo() + QStringLiteral("/html/start.html")));
    // A fixed wait is used because QTRY cannot show that nothing changes; after it the selection
    // must still be acon.
    QTest::qWait(50);
    QCOMPARE(d.pagina->medicamentoSelecionado(), d.medicamento("acon"));
    // The message names the page's base name, "semlivro", and the selection stays on acon.
    livro->navegar(Demo::pastaDemo() + QStringLiteral("/html/br/semlivro.html"));
    QTRY_COMPARE(d.dialogos.textos(), (QStringList{"Medicamento semlivro não encontrado."}));
    QCOMPARE(d.pagina->medicamentoSelecionado(), d.medicamento("acon"));

    // An equivalent shows "=" and its root, and opens the root's book without switching to it.
    Demo porNome(true, true, -1);
    const BMedicamento* cloreto = porNome.interface->obterMateriaMedica().medicamentoPorId(501);
    porNome.selecionar(cloreto);
    QCOMPARE(porNome.filho<QLabel>("LabelMateriaMedica")->text(),
             QStringLiteral("Natrium chloratum = Natrum muriaticum (nat-m)"));
    auto* livroEquivalente = porNome.filho<TNavegador>("CppWebBrowserMedicamento");
    // The book opened is the root's page, nat-m.html, not a page of its own.
    QTRY_COMPARE(nomeArquivo(livroEquivalente->url()), QStringLiteral("nat-m.html"));
    QTRY_VERIFY(!livroEquivalente->page()->isLoading());
    // The wait after loading gives the book link handling time to run; the selection must still be
    // the equivalent, not the root.
    QTest::qWait(50);
    QCOMPARE(porNome.pagina->medicamentoSelecionado(), cloreto);
}

void TPaginaMateriaMedicaTest::selecionarOMostradoNaoFazNada() {
    Demo d;
    const BMedicamento* bell = d.medicamento("bell");
    auto* sintomas = d.filho<TListaSintomas>("ListViewSintomasMedicamento");
    auto* livro = d.filho<TNavegador>("CppWebBrowserMedicamento");
    QTRY_COMPARE(nomeArquivo(livro->url()), QStringLiteral("start.html"));
    // The spy is armed before the selection so the bell.html load is caught, and the wait below
    // requires both a finished signal and an idle page.
    QSignalSpy carregou(livro, &QWebEngineView::loadFinished);
    d.selecionar(bell);
    QTRY_COMPARE(nomeArquivo(livro->url()), QStringLiteral("bell.html"));
    QTRY_VERIFY(!carregou.isEmpty() && !livro->page()->isLoading());
    // These two spies start only once bell is fully shown, so they count only the three repeat
    // attempts that follow.
    QSignalSpy refeita(sintomas->model(), &QAbstractItemModel::modelReset);
    QSignalSpy navegou(livro, &QWebEngineView::loadStarted);
    // The three ways of showing the already shown remedy: a direct call, a selection and a click
    // on the current list row.
    d.pagina->MostrarMedicamento(*bell);
    d.selecionar(bell);
    QTest::mouseClick(d.filho<QListView>("ListViewMateriaMedica")->viewport(), Qt::LeftButton, {},
                      d.filho<QListView>("ListViewMateriaMedica")->visualRect(
                          d.filho<QListView>("ListViewMateriaMedica")->currentIndex()).center());
    // After a short wait there must be no model reset and no new page load.
    QTest::qWait(50);
    QCOMPARE(refeita.count(), 0);
    QCOMPARE(navegou.count(), 0);
    // A chapter click forgets the shown remedy: selecting it again shows it anew.
    d.filho<TBarraCapitulos>("ToolbarFiltrosSintomas")->botao(0)->click();
    QCOMPARE(d.pagina->idMedicamentoMostrado(), 0);
    refeita.clear();
    d.pagina->MostrarMedicamento(*bell);
    QVERIFY(refeita.count() > 0);
    QCOMPARE(d.pagina->idMedicamentoMostrado(), bell->getId());
    // A remedy the list does not hold (an equivalent, listed by abbreviation): nothing happens.
    d.pagina->MostrarMedicamento(*d.interface->obterMateriaMedica().medicamentoPorId(501));
    QCOMPARE(d.pagina->medicamentoSelecionado(), bell);
    // A second click on button 0 toggles that chapter back, leaving the filter as it started.
    d.filho<TBarraCapitulos>("ToolbarFiltrosSintomas")->botao(0)->click();
}

void TPaginaMateriaMedicaTest::botaoDeCapituloEscondeSuasLinhas() {
    Demo d;
    d.selecionar(d.medicamento("bell"));
    auto* barra = d.filho<TBarraCapitulos>("ToolbarFiltrosSintomas");
    auto* sintomas = d.filho<TListaSintomas>("ListViewSintomasMedicamento");
    // The Calvindo repertory has 39 chapter buttons, the first of which is "Mente".
    QCOMPARE(barra->numeroBotoes(), 39);
    QCOMPARE(barra->botao(0)->toolTip(), QStringLiteral("Mente"));
    // Fever ("Febre") holds 7 of Belladonna's 380 rows.
    int febre = -1;
    // The Febre button is found by its tooltip, not by a fixed index.
    for (int i = 0; i < barra->numeroBotoes(); ++i)
        if (barra->botao(i)->toolTip() == QStringLiteral("Febre")) febre = i;
    QVERIFY(febre >= 0);
    // Every chapter starts pressed, and a click releases it.
    QVERIFY(barra->pressionado(febre));
    barra->botao(febre)->click();
    // 380 rows minus Febre's 7 gives 373.
    QCOMPARE(sintomas->model()->rowCount(), 373);
    QVERIFY(!Demo::linhas(*sintomas->model()).join('\n').contains(QStringLiteral("Febre |")));
    // With the two leading Febre rows gone, the first grade 4 row is now Cabeça's.
    QCOMPARE(Demo::linhas(*sintomas->model(), 1), (QStringList{"Cabeça | CONGESTÃO | 4"}));
    // The filter belongs to the repertory: a remedy selected next is filtered the same way.
    d.selecionar(d.medicamento("acon"));
    QVERIFY(!Demo::linhas(*sintomas->model()).join('\n').contains(QStringLiteral("Febre |")));
    d.selecionar(d.medicamento("bell"));
    // Unmarking all empties the list; inverting then presses all 39 again, restoring 380 rows.
    barra->acaoDesmarcarTodos()->trigger();
    QCOMPARE(sintomas->model()->rowCount(), 0);
    barra->acaoInverterMarcacao()->trigger();
    QCOMPARE(sintomas->model()->rowCount(), 380);
    // Febre is released, then mark-all presses it again, back to 380.
    barra->botao(febre)->click();
    barra->acaoMarcarTodos()->trigger();
    QCOMPARE(sintomas->model()->rowCount(), 380);
}

void TPaginaMateriaMedicaTest::afinidadesOrdenamEMostramOMedicamento() {
    Demo d;
    d.selecionar(d.medicamento("bell"));
    auto* afinidades = d.filho<TListaMedicamentos>("ListViewDrugAffinities");
    QHeaderView* cabecalho = afinidades->header();
    // Clicks 5 px inside the section of the given column, halfway down the header.
    auto clicar = [&](int coluna) {
        QTest::mouseClick(cabecalho->viewport(), Qt::LeftButton, {},
                          QPoint(cabecalho->sectionViewportPosition(coluna) + 5, cabecalho->height() / 2));
    };
    // The Afinidades tab is put in front so the header has an on-screen geometry to click.
    d.filho<QTabWidget>("PageControlMateriaMedica")->setCurrentWidget(d.filho<QWidget>("TabSheetMedicamentoAfinidades"));
    // Clicking column 0 sorts by abbreviation ascending, from apis to tab.
    clicar(0);
    QCOMPARE(Demo::linhas(*afinidades->model()),
             (QStringList{"apis | Apis mellifica | 2", "caps | Capsicum annuum | 1", "dulc | Dulcamara | 1",
                          "glon | Glonoinum | 3", "hyos | Hyoscyamus niger | 3", "phos | Phosphorus | 1",
                          "stram | Stramonium | 3", "tab | Tabacum | 1"}));
    clicar(1);  // "Nome" sorts by grade too
    QCOMPARE(Demo::linhas(*afinidades->model(), 4),
             (QStringList{"glon | Glonoinum | 3", "hyos | Hyoscyamus niger | 3", "stram | Stramonium | 3",
                          "apis | Apis mellifica | 2"}));

    // A double-click shows the remedy and selects it in the remedy list.
    const QRect linha = afinidades->visualRect(afinidades->model()->index(2, 0));
    // The single click makes the row current before the double-click acts on it.
    QTest::mouseClick(afinidades->viewport(), Qt::LeftButton, {}, linha.center());
    QTest::mouseDClick(afinidades->viewport(), Qt::LeftButton, {}, linha.center());
    QCOMPARE(d.pagina->medicamentoSelecionado(), d.medicamento("stram"));
    QCOMPARE(d.filho<QLabel>("LabelMateriaMedica")->text(), QStringLiteral("Stramonium (stram)"));
    // Status panel 0 is empty again once the remedy is shown.
    QCOMPARE(d.barra->textoPainel(0), QString());
}

void TPaginaMateriaMedicaTest::relacaoComEnterMostraOMedicamento() {
    Demo d;
    d.selecionar(d.medicamento("bell"));
    d.filho<QTabWidget>("PageControlMateriaMedica")->setCurrentWidget(d.filho<QWidget>("TabSheetMedicamentoRelacoes"));
    auto* inimigos = d.filho<TListaMedicamentos>("ListViewInimigos");
    // The layout of the four lists follows the tab's size.
    QWidget* aba = d.filho<QWidget>("PanelRelacoes");
    // A worked case: a 415×254 tab gives w = 200 and h = 100, putting Inimigos at (5, 136) and
    // Antidotos at (210, 136), with 5 px gaps.
    const int w = (aba->width() - 15) / 2, h = (aba->height() - 54) / 2;
    QCOMPARE(inimigos->geometry(), QRect(5, 36 + h, w, h));
    QCOMPARE(d.filho<TListaMedicamentos>("ListViewAntidotos")->geometry(), QRect(10 + w, 36 + h, w, h));
    inimigos->setFocus();
    // Row 0 is Dulcamara, the only enemy listed for bell.
    inimigos->setCurrentIndex(inimigos->model()->index(0, 0));
    // Return on the current row both selects and shows the remedy.
    QTest::keyClick(inimigos, Qt::Key_Return);
    QCOMPARE(d.pagina->medicamentoSelecionado(), d.medicamento("dulc"));
    QCOMPARE(d.pagina->idMedicamentoMostrado(), d.medicamento("dulc")->getId());
}

void TPaginaMateriaMedicaTest::mudarOIdiomaRefazAsListas() {
    Demo d;
    d.selecionar(d.medicamento("bell"));
    auto* sintomas = d.filho<TListaSintomas>("ListViewSintomasMedicamento");
    // The language switch on the repertory only takes effect on the page through idiomaMudou.
    d.interface->repertorioAtivo().setIdiomaPortugues(false);
    d.pagina->idiomaMudou();
    // Rows are sorted again on the English text, so the first rows differ from the Portuguese
    // ones.
    QCOMPARE(Demo::linhas(*sintomas->model(), 3),
             (QStringList{"Head | CONGESTION | 4", "Head | CONGESTION, night | 4", "Mind | DELIRIUM | 4"}));
    QCOMPARE(d.filho<TBarraCapitulos>("ToolbarFiltrosSintomas")->botao(0)->toolTip(), QStringLiteral("Mind"));
    // Sorted by chapter, English chapter names.
    QTest::mouseClick(sintomas->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(10, sintomas->horizontalHeader()->height() / 2));
    QCOMPARE(sintomas->model()->index(0, 0).data().toString(), QStringLiteral("Abdomen"));
}

void TPaginaMateriaMedicaTest::mudarORepertorioRefazAsPaginas() {
    Demo d;
    d.selecionar(d.medicamento("bell"));
    auto* abas = d.filho<QTabWidget>("PageControlMateriaMedica");
    // The Sintomas tab is put in front first, to check that the repertory switch leaves it there.
    abas->setCurrentWidget(d.filho<QWidget>("TabSheetMedicamentoSintomas"));
    d.interface->ativarRepertorio("Varenne", true);
    d.pagina->repertorioMudou();
    QCOMPARE(d.filho<QLabel>("PanelRepertorioReverso")->text(), QStringLiteral("Repertório: Varenne"));
    // Varenne has 21 chapters against Calvindo's 39, so the chapter bar is rebuilt.
    QCOMPARE(d.filho<TBarraCapitulos>("ToolbarFiltrosSintomas")->numeroBotoes(), 21);
    // The shown remedy's rows now come from Varenne; the tab stays where it was.
    QCOMPARE(d.pagina->idMedicamentoMostrado(), d.medicamento("bell")->getId());
    // Bell stays shown, but its reverse list now has Varenne's 96 rows instead of 380.
    QCOMPARE(d.filho<TListaSintomas>("ListViewSintomasMedicamento")->model()->rowCount(), 96);
    QCOMPARE(abas->currentWidget(), d.filho<QWidget>("TabSheetMedicamentoSintomas"));
    // The Modalidades tab appears exactly when the active repertory has modalities, whichever that
    // is.
    QCOMPARE(d.abasVisiveis().contains(QStringLiteral("Modalidades")), d.interface->repertorioAtivo().temModalidades());
}

void TPaginaMateriaMedicaTest::fechandoNaoMostraMais() {
    Demo d;
    d.selecionar(d.medicamento("bell"));
    // After encerrar, selecting another remedy must leave the page on bell.
    d.pagina->encerrar();
    d.selecionar(d.medicamento("acon"));
    QCOMPARE(d.pagina->idMedicamentoMostrado(), d.medicamento("bell")->getId());
    QCOMPARE(d.filho<QLabel>("LabelMateriaMedica")->text(), QStringLiteral("Belladonna (bell)"));
}

// The whole program on the demo data, at its smallest window: the chapter bars of the tabs not in
// front, laid out while hidden, do not widen the window, and the remedy names stay readable.
void TPaginaMateriaMedicaTest::cabeNumaJanelaEstreitaComAListaLegivel() {
    // The temporary directory holds the ini and aliases files and is deleted when it goes out of
    // scope.
    QTemporaryDir temporaria;
    const QString ini = temporaria.filePath(QStringLiteral("calvindo.ini"));
    {
        QSettings s(ini, QSettings::IniFormat);
        // Both keys are written as "No" before the program reads them.
        s.setValue(QStringLiteral("Software/Calvindo/Options/showStart"), QStringLiteral("No"));
        s.setValue(QStringLiteral("Software/Calvindo/Options/showTips"), QStringLiteral("No"));
    }
    // The previous value is kept so the variable can be restored after the run.
    const QByteArray aliasesAntes = qgetenv("CALVINDO_ALIASES");
    // Aliases point into the temporary directory, so that file goes away with it.
    qputenv("CALVINDO_ALIASES", QFile::encodeName(temporaria.filePath(QStringLiteral("aliases.ini"))));
    const QString pasta = Demo::pastaDemo();
    {
        // The program lives in this inner scope, so it is destroyed before the environment is
        // restored and the data folder removed.
        TPrograma programa(pasta, std::make_unique<BConfiguracoes>(std::make_unique<QSettings>(ini, QSettings::IniFormat),
                                                                   QDir(pasta).filePath(QStringLiteral("medico.ini"))));
        QVERIFY(programa.iniciar());
        TFormBrisomar* janela = programa.formBrisomar();
        // 780×560 is the smallest window under test.
        janela->resize(780, 560);
        janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(janela));
        janela->MostrarMedicamento(*programa.interfaceSintomas().obterMateriaMedica().medicamentoPorAbreviatura("bell"));
        // QTRY gives the hidden tabs' chapter bars time to lay out; the window must still be 780
        // wide afterwards.
        QTRY_COMPARE(janela->width(), 780);
        auto* lista = janela->findChild<QListView*>(QStringLiteral("ListViewMateriaMedica"));
        // The remedy list keeps at least 150 px, and the actual width is printed on failure.
        QVERIFY2(lista->width() >= 150, qPrintable(QString::number(lista->width())));
    }
    qputenv("CALVINDO_ALIASES", aliasesAntes);
    // The "dados" folder under the demo folder is removed once the program has gone.
    QDir(QDir(pasta).filePath(QStringLiteral("dados"))).removeRecursively();
}

// REGISTRAR_TESTE comes from RegistroTestes.h; the .moc include that follows is needed because the
// Q_OBJECT class is declared in this .cpp.
REGISTRAR_TESTE(TPaginaMateriaMedicaTest);
#include "TPaginaMateriaMedicaTest.moc"
