// The repertory page and the analysis page of the main window, driven as the doctor drives them:
// browse the rubric trees, collect symptoms, analyse, re-sort, cut, filter, close, jump to a
// symptom and switch repertories.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QImage>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <list>

#include "PdfLido.h"
#include "ProgramaDeTeste.h"
#include "RegistroTestes.h"
#include "analysis/BControladorFiltrosAnalise.h"
#include "analysis/BInterfaceSintomas.h"
#include "analysis/BRepertorizacao.h"
#include "settings/BConfiguracoes.h"
#include "model/BExpressao.h"
#include "model/BRepertorio.h"
#include "model/BSintoma.h"
#include "support/Verificacoes.h"
#include "ui/ConversaoQt.h"
#include "ui/TFormBrisomar.h"
#include "ui/TPaginaRepertorizacao.h"
#include "ui/TFormCriarSinonimo.h"
#include "ui/TAbaResultados.h"
#include "ui/TGraficoResultados.h"
#include "ui/TNavegador.h"
#include "ui/TPrograma.h"

namespace {

// Reads the whole file as raw bytes through stream iterators. A file that cannot be opened gives
// an empty string, so a missing page reads the same as an empty one.
std::string lerArquivo(const std::filesystem::path& caminho) {
    std::ifstream entrada(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}

// Counts occurrences of trecho, overlapping ones included, because each search resumes one
// character after the previous match. For example, "aaa" searched for "aa" gives 2.
int contar(const std::string& texto, const std::string& trecho) {
    int n = 0;
    for (std::size_t p = texto.find(trecho); p != std::string::npos; p = texto.find(trecho, p + 1)) ++n;
    return n;
}

}  // namespace

// QtTest runs every private slot between init and cleanup, so each test starts from a freshly
// started program with its own folder, window and repertories.
class TPaginasRepertorioTest : public QObject {
    Q_OBJECT
private slots:
    // Builds and starts a new test program before each slot. If starting fails, the QVERIFY ends
    // the slot. The window pointer is taken from this program, so it is valid only until cleanup.
    void init();
    // Destroying the test program takes the window with it. janela is only read again after the
    // next init has replaced it.
    void cleanup();
    void construirCriaSoAsRaizes();
    void selecionarMostraCaracteristicasUmaVez();
    void adicionarRemoverEAnalisar();
    void reordenarCortarEFiltrarSemNovaAnalise();
    void fecharAnaliseDesmarcaArvore();
    void mostrarSintomaAbreOsPais();
    void trocarRepertorioRefazArvores();
    void repertorioCorrompidoNaoSubstituiOAtivo();
    void larguraDoNavegadorDefineAsLinhas();
    void sintomasConformeRelatoDoPaciente();
    void imprimirResultados();
    void salvarResultadosEmPdf();
    void graficoSegueATabela();
    void graficoImprimeESalva();
    void linkDaMateriaMedicaAbreMedicamento();
    void criarSinonimoGravaOsDoMedico();

private:
    // Looks up a descendant of the main window by object name and type. A missing widget calls
    // qFatal, which ends the whole run instead of failing one slot, so renaming a widget in the
    // form stops every test.
    template <typename T>
    T* filho(const char* nome) const {
        T* w = janela->findChild<T*>(QLatin1String(nome));
        if (w == nullptr) qFatal("sem %s", nome);
        return w;
    }
    // The rubric tree on the current page of the stacked panel. It changes when the chapter
    // chooser or the repertory changes, so callers ask for it again rather than keeping it.
    QTreeWidget* arvore() const {
        return qobject_cast<QTreeWidget*>(filho<QStackedWidget>("PanelArvoresRubricas")->currentWidget());
    }
    // The node of symptom id among the children of pai (the roots when null).
    QTreeWidgetItem* no(int id, QTreeWidgetItem* pai = nullptr) const;
    // Selects the node of symptom id in the visible tree, as a click does.
    void selecionar(int id, QTreeWidgetItem* pai = nullptr);
    // Selects among the visible tree's top-level items only, then presses the add button. It can
    // therefore add root symptoms only. Nested ones are added through MostrarSintoma instead.
    void adicionar(int id);
    // The checks right after this call expect the analysis to have finished inside the click:
    // results, progress bar and page are all read at once.
    void analisar();
    // Fetched afresh on each call, because a successful repertory switch replaces the active
    // repertory that this reference points at.
    BRepertorio& repertorio() const { return teste->programa().interfaceSintomas().repertorioAtivo(); }
    // Each call rereads the file, so comparing reads before and after an action shows whether the
    // analysis page was rewritten.
    std::string paginaAnalise() const { return lerArquivo(teste->pasta().pasta() / "html" / "analise.html"); }
    // The results tab is hidden, not removed, so the visibility of its index tells whether a
    // current analysis result is on show.
    bool resultadosVisiveis() const {
        auto* abas = filho<QTabWidget>("PageControlRubricas");
        return abas->isTabVisible(abas->indexOf(filho<QWidget>("TabSheetResultados")));
    }

    // Owns the program under test, and with it the window, settings and test folder. It is reset
    // after every slot.
    std::unique_ptr<ProgramaDeTeste> teste;
    // Non-owning pointer into the program held by teste.
    TFormBrisomar* janela = nullptr;
};

void TPaginasRepertorioTest::init() {
    teste = std::make_unique<ProgramaDeTeste>();
    QVERIFY(teste->iniciar());
    janela = teste->programa().formBrisomar();
}

void TPaginasRepertorioTest::cleanup() { teste.reset(); }

// Scans only the direct children of pai, or the roots. The page stores each item's BSintoma
// pointer as an integer in column 0's UserRole, and items without one are skipped. It returns null
// when the children have not been created yet, which happens before their parent is selected.
QTreeWidgetItem* TPaginasRepertorioTest::no(int id, QTreeWidgetItem* pai) const {
    QTreeWidgetItem* raiz = pai != nullptr ? pai : arvore()->invisibleRootItem();
    for (int i = 0; i < raiz->childCount(); ++i) {
        // Turns the stored integer back into the symptom pointer that the page put there.
        const BSintoma* s = reinterpret_cast<const BSintoma*>(raiz->child(i)->data(0, Qt::UserRole).value<quintptr>());
        if (s != nullptr && s->getId() == id) return raiz->child(i);
    }
    return nullptr;
}

void TPaginasRepertorioTest::selecionar(int id, QTreeWidgetItem* pai) {
    QTreeWidgetItem* item = no(id, pai);
    // On failure, the message gives the id that was not found.
    QVERIFY2(item != nullptr, qPrintable(QString::number(id)));
    // Making the item current is enough for the page to react: the selection test shows
    // idSintomaMostrado following it.
    arvore()->setCurrentItem(item);
}

void TPaginasRepertorioTest::adicionar(int id) {
    selecionar(id);
    filho<QPushButton>("ButtonAdicionaSintoma")->click();
}

void TPaginasRepertorioTest::analisar() { filho<QPushButton>("ButtonAnalisar")->click(); }

void TPaginasRepertorioTest::construirCriaSoAsRaizes() {
    // Chapters in the chooser, one tree each; only the top-level lines exist until one is selected.
    auto* capitulos = filho<QComboBox>("ComboBoxTiposSintomas");
    // The fixture repertory has two chapters, and each chapter gets one tree in the stacked panel.
    QCOMPARE(capitulos->count(), 2);
    auto* pilha = filho<QStackedWidget>("PanelArvoresRubricas");
    QCOMPARE(pilha->count(), 2);
    // Counts the roots across all trees and checks that none has children yet, which shows the
    // trees are filled lazily.
    int raizes = 0;
    for (int i = 0; i < pilha->count(); ++i) {
        auto* t = qobject_cast<QTreeWidget*>(pilha->widget(i));
        raizes += t->topLevelItemCount();
        for (int j = 0; j < t->topLevelItemCount(); ++j) QCOMPARE(t->topLevelItem(j)->childCount(), 0);
    }
    QCOMPARE(raizes, 2);  // FEAR and PAIN
    // The chooser picks the tree.
    capitulos->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the test
    // emits it by hand to run the page's handler.
    emit capitulos->activated(1);
    QCOMPARE(pilha->currentWidget(), pilha->widget(1));
    // Changing the chapter leaves no symptom shown; 0 means none.
    QCOMPARE(janela->paginaRepertorizacao().idSintomaMostrado(), 0);
}

void TPaginasRepertorioTest::selecionarMostraCaracteristicasUmaVez() {
    filho<QComboBox>("ComboBoxTiposSintomas")->setCurrentIndex(0);
    emit filho<QComboBox>("ComboBoxTiposSintomas")->activated(0);
    // Searches whichever tree is current after choosing index 0.
    QTreeWidgetItem* medo = no(10);
    if (medo == nullptr) {  // the chapters sort the other way in this language
        filho<QComboBox>("ComboBoxTiposSintomas")->setCurrentIndex(1);
        emit filho<QComboBox>("ComboBoxTiposSintomas")->activated(1);
        medo = no(10);
    }
    QVERIFY(medo != nullptr);
    QCOMPARE(medo->text(0), QStringLiteral("FEAR"));
    // Selecting FEAR makes the page build its children and fill the characteristics, the see-also
    // list and the remedy page.
    arvore()->setCurrentItem(medo);
    QCOMPARE(janela->paginaRepertorizacao().idSintomaMostrado(), 10);
    // Its children were created on selection: "night".
    QCOMPARE(medo->childCount(), 1);
    QCOMPARE(medo->child(0)->text(0), QStringLiteral("night"));

    // The characteristics come as two lines, the English and then the Portuguese name, each ending
    // after a closing bracket.
    const QString caracteristicas = filho<QTextEdit>("RichEditCaracteristicasRubrica")->toPlainText();
    const QStringList linhas = caracteristicas.split(QLatin1Char('\n'));
    QCOMPARE(linhas.size(), 2);
    QVERIFY2(linhas[0].endsWith(QStringLiteral("] FEAR")), qPrintable(caracteristicas));
    QVERIFY2(linhas[1].endsWith(QStringLiteral("] MEDO")), qPrintable(caracteristicas));
    // The tooltip repeats the whole text, so a long text that is cut off in the box can still be
    // read.
    QCOMPARE(filho<QTextEdit>("RichEditCaracteristicasRubrica")->toolTip(), caracteristicas);
    // See also: 13 (HEAD, PAIN; listed twice, shown once) and 14 (its pair names 10 second).
    auto* consultar = filho<QListWidget>("ListBoxConsultarTambem");
    QCOMPARE(consultar->count(), 2);
    QVERIFY2(consultar->item(0)->text().endsWith(QStringLiteral("PAIN")), qPrintable(consultar->item(0)->text()));
    QVERIFY2(consultar->item(1)->text().endsWith(QStringLiteral("PAIN, morning")), qPrintable(consultar->item(1)->text()));
    // Three remedies: the label counts them and the page links each.
    QCOMPARE(filho<QLabel>("LabelMedicamentos")->text(), QStringLiteral("Materia medica (3)"));
    // The remedy page is written to the root of the test folder and then shown in the materia
    // medica browser.
    const std::string pagina = lerArquivo(teste->pasta().pasta() / "mmedica.html");
    // One link per remedy. Bell. links to 2.html, the same target the link test navigates to.
    QCOMPARE(contar(pagina, "<a href='"), 3);
    QVERIFY(pagina.find("<a href='2.html'><font color='green' size='2'>BELL.</font></a>") != std::string::npos);

    // The same symptom again rewrites nothing.
    std::filesystem::remove(teste->pasta().pasta() / "mmedica.html");
    consultar->clear();
    // itemClicked is emitted directly, because FEAR is already the current item and setCurrentItem
    // would emit nothing.
    emit arvore()->itemClicked(medo, 0);
    QCOMPARE(consultar->count(), 0);
    QVERIFY(!std::filesystem::exists(teste->pasta().pasta() / "mmedica.html"));

    // A symptom without remedies: no links, the plain caption.
    selecionar(11, medo);
    QCOMPARE(janela->paginaRepertorizacao().idSintomaMostrado(), 11);
    QCOMPARE(filho<QLabel>("LabelMedicamentos")->text(), QStringLiteral("Materia medica (1)"));
    // The night node gets its children when it is selected, so symptom 12 can then be found under
    // it.
    QTreeWidgetItem* noite = no(11, medo);
    selecionar(12, noite);
    // With no remedies, the caption loses the count in brackets.
    QCOMPARE(filho<QLabel>("LabelMedicamentos")->text(), QStringLiteral("Materia medica"));
    // The rewritten page holds no links.
    QCOMPARE(contar(lerArquivo(teste->pasta().pasta() / "mmedica.html"), "<a href="), 0);
}

void TPaginasRepertorioTest::adicionarRemoverEAnalisar() {
    // MostrarSintoma jumps the tree to any symptom by id, whatever its depth. sintomaPorId is
    // dereferenced, so the id must exist in the active repertory.
    janela->MostrarSintoma(*repertorio().sintomaPorId(12));
    auto* lista = filho<QTreeWidget>("ListViewSintomas");
    auto* botaoAnalisar = filho<QPushButton>("ButtonAnalisar");
    // The run button stays disabled while the collected list is empty.
    QVERIFY(!botaoAnalisar->isEnabled());

    // A line without remedies of its own is refused with its message.
    filho<QPushButton>("ButtonAdicionaSintoma")->click();
    QCOMPARE(lista->topLevelItemCount(), 0);
    // The dialog log keeps the text of every message shown; back() is the latest one.
    QCOMPARE(teste->dialogos.textos().back(), QStringLiteral("Este sintoma só é válido associado a um subsintoma."));

    janela->MostrarSintoma(*repertorio().sintomaPorId(10));
    filho<QPushButton>("ButtonAdicionaSintoma")->click();
    QCOMPARE(lista->topLevelItemCount(), 1);
    // Adding a symptom switches to the analysis tab.
    QCOMPARE(filho<QTabWidget>("PageControlRubricas")->currentWidget(), filho<QWidget>("TabSheetAnalise"));
    QVERIFY(lista->topLevelItem(0)->text(1).startsWith(QStringLiteral("FEAR")));
    // The tree item's UserRole + 2 holds the symptom's mark. It is 1 once the symptom is in the
    // list, and later checks find 0 after the symptom is removed or the analysis is closed.
    QCOMPARE(arvore()->currentItem()->data(0, Qt::UserRole + 2).toInt(), 1);
    QVERIFY(botaoAnalisar->isEnabled());

    janela->MostrarSintoma(*repertorio().sintomaPorId(13));
    filho<QPushButton>("ButtonAdicionaSintoma")->click();
    QCOMPARE(lista->topLevelItemCount(), 2);

    // Two symptoms: the bar runs 0, 1, 2 and hides at the end.
    auto* barra = filho<QProgressBar>("ProgressBarAnalise");
    QList<int> posicoes;
    // Records every value the bar takes during the run.
    connect(barra, &QProgressBar::valueChanged, this, [&posicoes](int v) { posicoes.append(v); });
    analisar();
    // The maximum equals the number of collected symptoms, and the bar steps once per symptom
    // after starting at 0.
    QCOMPARE(barra->maximum(), 2);
    QCOMPARE(posicoes, (QList<int>{0, 1, 2}));
    QVERIFY(!barra->isVisible());
    QVERIFY(resultadosVisiveis());
    QCOMPARE(filho<QTabWidget>("PageControlRubricas")->currentWidget(), filho<QWidget>("TabSheetResultados"));
    QVERIFY(filho<QAction>("ActionSalvarAnalise")->isEnabled());
    QVERIFY(filho<QAction>("ActionFecharAnalise")->isEnabled());
    // The analysis page is written with the ranked remedies; Acon. has both symptoms.
    QVERIFY(paginaAnalise().find("Acon.") != std::string::npos);

    // The same symptom again: one item, the results stay.
    janela->MostrarSintoma(*repertorio().sintomaPorId(13));
    filho<QPushButton>("ButtonAdicionaSintoma")->click();
    QCOMPARE(lista->topLevelItemCount(), 2);
    QVERIFY(resultadosVisiveis());

    // Removing hides the results and closes nothing else; removing the last disables the run.
    lista->topLevelItem(0)->setSelected(true);
    filho<QPushButton>("ButtonRemover")->click();
    QCOMPARE(lista->topLevelItemCount(), 1);
    QVERIFY(!resultadosVisiveis());
    // One symptom remains, so a new run is still allowed, but closing is disabled because the
    // results are gone.
    QVERIFY(botaoAnalisar->isEnabled());
    QVERIFY(!filho<QAction>("ActionFecharAnalise")->isEnabled());
    lista->topLevelItem(0)->setSelected(true);
    filho<QPushButton>("ButtonRemover")->click();
    QCOMPARE(lista->topLevelItemCount(), 0);
    QVERIFY(!botaoAnalisar->isEnabled());
    // The tree marks went with the items.
    janela->MostrarSintoma(*repertorio().sintomaPorId(10));
    QCOMPARE(arvore()->currentItem()->data(0, Qt::UserRole + 2).toInt(), 0);
}

void TPaginasRepertorioTest::reordenarCortarEFiltrarSemNovaAnalise() {
    // Both are root symptoms with remedies, so each one is accepted.
    for (int id : {10, 13}) {
        janela->MostrarSintoma(*repertorio().sintomaPorId(id));
        filho<QPushButton>("ButtonAdicionaSintoma")->click();
    }
    analisar();
    // By grade: Acon. 1+4=5, Con. 3, Bell. 3; by materia medica: Acon., Bell., Con.
    BRepertorizacao& repertorizacao = teste->programa().interfaceSintomas().obterRepertorizacao();
    // Reads the abbreviations in the order the repertorization holds them now, so it shows
    // re-sorting without a new run.
    auto ordem = [&] {
        std::vector<std::string> abreviaturas;
        for (int i = 0; i < repertorizacao.numeroResultados(); ++i)
            abreviaturas.push_back(repertorizacao.resultado(i)->getMedicamento().getAbreviatura());
        return abreviaturas;
    };
    QCOMPARE(ordem().front(), std::string("Acon."));
    auto* ordenar = filho<QComboBox>("ComboBoxOrdenar");
    // Index 2 is the materia medica order, alphabetical by abbreviation according to the expected
    // list below.
    ordenar->setCurrentIndex(2);
    emit ordenar->activated(2);
    QCOMPARE(ordem(), (std::vector<std::string>{"Acon.", "Bell.", "Con."}));
    // The page is rewritten in the new order as well, with Bell. before Con.
    QVERIFY(paginaAnalise().find("Bell.") < paginaAnalise().find("Con."));

    // One row only.
    filho<QSpinBox>("CSpinEditNumItens")->setValue(1);
    QVERIFY(paginaAnalise().find("Acon.") != std::string::npos);
    QCOMPARE(contar(paginaAnalise(), "Bell."), 0);
    // Twenty rows is more than the three remedies, so the later steps see every result.
    filho<QSpinBox>("CSpinEditNumItens")->setValue(20);

    // Filters: symptom 13 (Acon. only) combined: only remedies having it stay.
    teste->dialogos.responderModal = [](QDialog& dialogo) {
        if (dialogo.objectName() != QStringLiteral("FormFiltroAnalise")) return;
        dialogo.findChild<QCheckBox*>(QStringLiteral("CheckBoxCombinado"))->setChecked(true);
        dialogo.findChild<QListWidget*>(QStringLiteral("CheckListBoxCombinado"))->item(1)->setCheckState(Qt::Checked);
    };
    filho<QAction>("ActionFiltro")->trigger();
    // modais records the object name of every modal dialog shown.
    QVERIFY(teste->dialogos.modais.contains(QStringLiteral("FormFiltroAnalise")));
    QCOMPARE(ordem(), (std::vector<std::string>{"Acon."}));
    QCOMPARE(contar(paginaAnalise(), "Bell."), 0);

    // "Análise simples": the plain result, marks kept for the next time.
    filho<QAction>("ActionSemFiltro")->trigger();
    QCOMPARE(ordem().size(), std::size_t{3});
    // The simple analysis switches the combined filter off but keeps its checked entry, so
    // reopening the dialog restores the earlier choice.
    QVERIFY(!repertorizacao.getControlador().getFiltroCombinado().estaAtivo());
    QVERIFY(repertorizacao.getControlador().getFiltroCombinado().marcado(1));
}

void TPaginasRepertorioTest::fecharAnaliseDesmarcaArvore() {
    janela->MostrarSintoma(*repertorio().sintomaPorId(10));
    filho<QPushButton>("ButtonAdicionaSintoma")->click();
    analisar();
    QVERIFY(resultadosVisiveis());
    // Asked to save the analysis first: "Não" closes it unsaved.
    teste->dialogos.responderMensagem = [](const RegistroDialogos::Mensagem& m) {
        return m.botoes.testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok;
    };
    // An unsaved analysis has run, so removing everything first asks whether to save it.
    filho<QPushButton>("ButtonRemoveTodosSintomas")->click();
    QCOMPARE(teste->dialogos.mensagens.back().texto, QStringLiteral("Salvar a análise atual?"));
    QCOMPARE(filho<QTreeWidget>("ListViewSintomas")->topLevelItemCount(), 0);
    QVERIFY(!resultadosVisiveis());
    QVERIFY(!filho<QPushButton>("ButtonAnalisar")->isEnabled());
    QVERIFY(!filho<QAction>("ActionSalvarAnalise")->isEnabled());
    QVERIFY(!filho<QAction>("ActionFecharAnalise")->isEnabled());
    // Closing the analysis clears the mark on the tree item as well.
    QCOMPARE(arvore()->currentItem()->data(0, Qt::UserRole + 2).toInt(), 0);
    // The repertorization itself is emptied, not only the list widget.
    QCOMPARE(teste->programa().interfaceSintomas().obterRepertorizacao().numeroSintomas(), 0);
}

void TPaginasRepertorioTest::mostrarSintomaAbreOsPais() {
    // Starts from the analysis tab in search mode, to show that MostrarSintoma switches both the
    // mode panel and the tab.
    filho<QTabWidget>("PageControlRubricas")->setCurrentWidget(filho<QWidget>("TabSheetAnalise"));
    janela->ModoBusca();
    janela->MostrarSintoma(*repertorio().sintomaPorId(12));
    QCOMPARE(filho<QStackedWidget>("PanelModos")->currentWidget(), filho<QWidget>("PanelRepertorizacao"));
    QCOMPARE(filho<QTabWidget>("PageControlRubricas")->currentWidget(), filho<QWidget>("TabSheetCaracteristicas"));
    QTreeWidgetItem* atual = arvore()->currentItem();
    QVERIFY(atual != nullptr);
    // Symptom 12 sits two levels down, FEAR then night then alone, so both parents had to be
    // created for it to become current.
    QCOMPARE(atual->text(0), QStringLiteral("alone"));
    QCOMPARE(atual->parent()->text(0), QStringLiteral("night"));
    QCOMPARE(atual->parent()->parent()->text(0), QStringLiteral("FEAR"));
    QCOMPARE(janela->paginaRepertorizacao().idSintomaMostrado(), 12);
    // The chapter chooser shows the symptom's chapter.
    QCOMPARE(filho<QComboBox>("ComboBoxTiposSintomas")->currentIndex(),
             filho<QStackedWidget>("PanelArvoresRubricas")->currentIndex());
}

void TPaginasRepertorioTest::trocarRepertorioRefazArvores() {
    janela->MostrarSintoma(*repertorio().sintomaPorId(10));
    filho<QPushButton>("ButtonAdicionaSintoma")->click();
    auto* repertorios = filho<QComboBox>("ComboBoxRepertorio");
    // The fixture starts with Calvindo active.
    QCOMPARE(repertorios->currentText(), QStringLiteral("Calvindo"));
    // Kept only to compare pointers; it is never dereferenced after the switch.
    QTreeWidget* antes = arvore();
    const int outro = repertorios->findText(QStringLiteral("Outro"));
    QVERIFY(outro >= 0);
    repertorios->setCurrentIndex(outro);
    emit repertorios->activated(outro);
    QCOMPARE(repertorio().getNome(), std::string("Outro"));
    // The choice is written to the options, so the next start opens the same repertory.
    QCOMPARE(teste->programa().configuracoes().opcoes().getRepertorioAtivo(), std::string("Outro"));
    QVERIFY(arvore() != antes);
    QCOMPARE(janela->paginaRepertorizacao().idSintomaMostrado(), 0);
    // The chooser is refilled with Outro's chapters, whose names start with "O ".
    QVERIFY(filho<QComboBox>("ComboBoxTiposSintomas")->itemText(0).startsWith(QStringLiteral("O ")));
    QCOMPARE(filho<QLabel>("PanelLabelBusca")->text(), QStringLiteral("Repertório: Outro"));
    // The collected symptoms were the other repertory's: the analysis closed.
    QCOMPARE(filho<QTreeWidget>("ListViewSintomas")->topLevelItemCount(), 0);
    // The new repertory works: browse and collect in it, then go back.
    janela->MostrarSintoma(*repertorio().sintomaPorId(10));
    QCOMPARE(janela->paginaRepertorizacao().idSintomaMostrado(), 10);
    filho<QPushButton>("ButtonAdicionaSintoma")->click();
    analisar();
    QVERIFY(resultadosVisiveis());
    // The analysis has run and is not saved: the doctor goes on without saving it.
    teste->dialogos.responderMensagem = [](const RegistroDialogos::Mensagem& m) {
        return m.texto == QStringLiteral("Salvar a análise atual?") ? QMessageBox::No : QMessageBox::Ok;
    };
    const int calvindo = repertorios->findText(QStringLiteral("Calvindo"));
    repertorios->setCurrentIndex(calvindo);
    emit repertorios->activated(calvindo);
    QCOMPARE(repertorio().getNome(), std::string("Calvindo"));
    // Switching away closed the analysis made in Outro.
    QVERIFY(!resultadosVisiveis());
    janela->MostrarSintoma(*repertorio().sintomaPorId(13));
    QCOMPARE(janela->paginaRepertorizacao().idSintomaMostrado(), 13);
}

void TPaginasRepertorioTest::repertorioCorrompidoNaoSubstituiOAtivo() {
    // A structure file of "Outro" cut short: the switch fails with its message and the doctor
    // stays in "Calvindo", page, chooser and analysis included.
    const auto arquivo = teste->pasta().repertorio("Outro") / "sintomas.db";
    const std::string bytes = lerArquivo(arquivo);
    // The temporary stream is closed at the end of this statement, so the file is shortened by
    // three bytes before the switch reads it.
    std::ofstream(arquivo, std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() - 3);
    // Runs an analysis and then shows a different symptom, so the test can check that both survive
    // the failed switch.
    janela->MostrarSintoma(*repertorio().sintomaPorId(13));
    filho<QPushButton>("ButtonAdicionaSintoma")->click();
    analisar();
    janela->MostrarSintoma(*repertorio().sintomaPorId(10));
    // The analysis has run and is not saved: the doctor goes on without saving it.
    teste->dialogos.responderMensagem = [](const RegistroDialogos::Mensagem& m) {
        return m.texto == QStringLiteral("Salvar a análise atual?") ? QMessageBox::No : QMessageBox::Ok;
    };
    auto* repertorios = filho<QComboBox>("ComboBoxRepertorio");
    const int outro = repertorios->findText(QStringLiteral("Outro"));
    repertorios->setCurrentIndex(outro);
    emit repertorios->activated(outro);
    // Expects the last dialog to mention corruption. On failure it prints the whole dialog log,
    // joined with '|'.
    QVERIFY2(teste->dialogos.textos().back().contains(QStringLiteral("corrompido")),
             qPrintable(teste->dialogos.textos().join(QLatin1Char('|'))));
    QCOMPARE(repertorio().getNome(), std::string("Calvindo"));
    QCOMPARE(repertorios->currentText(), QStringLiteral("Calvindo"));
    QCOMPARE(teste->programa().configuracoes().opcoes().getRepertorioAtivo(), std::string("Calvindo"));
    QCOMPARE(janela->paginaRepertorizacao().idSintomaMostrado(), 10);
    // The collected list, the results and the old tree with its marks all remain.
    QCOMPARE(filho<QTreeWidget>("ListViewSintomas")->topLevelItemCount(), 1);
    QVERIFY(resultadosVisiveis());
    janela->MostrarSintoma(*repertorio().sintomaPorId(13));
    QCOMPARE(janela->paginaRepertorizacao().idSintomaMostrado(), 13);
    QCOMPARE(arvore()->currentItem()->data(0, Qt::UserRole + 2).toInt(), 1);
    filho<QPushButton>("ButtonAnalisar")->click();
    QVERIFY(resultadosVisiveis());
}

void TPaginasRepertorioTest::larguraDoNavegadorDefineAsLinhas() {
    // A resize rewrites the remedy page of the symptom already shown for the new width (the
    // cells per row follow it); selecting the same symptom again without one does not.
    janela->show();
    janela->resize(1200, 800);
    QVERIFY(QTest::qWaitForWindowExposed(janela));
    janela->MostrarSintoma(*repertorio().sintomaPorId(10));
    const auto pagina = teste->pasta().pasta() / "mmedica.html";
    QVERIFY(std::filesystem::exists(pagina));
    // Deleting the page makes its reappearance the proof that the resize rewrote it.
    std::filesystem::remove(pagina);
    auto* navegador = filho<TNavegador>("CppWebBrowserMateriaMedica");
    const int largura = navegador->width();
    janela->resize(900, 800);
    // QTRY_VERIFY keeps processing events until the layout applies the new width and the page is
    // written again.
    QTRY_VERIFY(navegador->width() != largura);
    QTRY_VERIFY(std::filesystem::exists(pagina));
    QCOMPARE(janela->paginaRepertorizacao().idSintomaMostrado(), 10);
    // The rewrite keeps the same symptom, so its see-also list is unchanged.
    QCOMPARE(filho<QListWidget>("ListBoxConsultarTambem")->count(), 2);
}

void TPaginasRepertorioTest::sintomasConformeRelatoDoPaciente() {
    FichaFalsa ficha;
    ficha.relato = cp("Dor de cabeça pela manhã");
    // The window keeps a pointer to the record and reads its account of the symptoms whenever the
    // analysis tab is shown.
    janela->definirFichaClinica(&ficha);
    auto* abas = filho<QTabWidget>("PageControlRubricas");
    abas->setCurrentWidget(filho<QWidget>("TabSheetAnalise"));
    QCOMPARE(filho<QTextEdit>("RichEditSintomaConformeRelato")->toPlainText(), QStringLiteral("Dor de cabeça pela manhã"));
    // Switching tabs away and back rereads the account, which is now empty.
    ficha.relato.clear();
    abas->setCurrentWidget(filho<QWidget>("TabSheetCaracteristicas"));
    abas->setCurrentWidget(filho<QWidget>("TabSheetAnalise"));
    QCOMPARE(filho<QTextEdit>("RichEditSintomaConformeRelato")->toPlainText(), QString());
    // Detached before the local record goes out of scope.
    janela->definirFichaClinica(nullptr);
}

void TPaginasRepertorioTest::salvarResultadosEmPdf() {
    janela->MostrarSintoma(*repertorio().sintomaPorId(10));
    filho<QPushButton>("ButtonAdicionaSintoma")->click();
    analisar();
    // The results browser inside the results tab.
    auto* navegador = filho<QWidget>("TabSheetResultados")->findChild<TNavegador*>();
    // Waits up to 20 s for a URL to be set and loading to finish, so the page that is printed to
    // PDF is the loaded analysis.
    QVERIFY(QTest::qWaitFor([&] { return !navegador->url().isEmpty() && !navegador->page()->isLoading(); }, 20000));
    QTemporaryDir pasta;
    const QString destino = pasta.filePath(QStringLiteral("resultados.pdf"));
    QString sugerido;
    // The only modal here is expected to be the save dialog. It records the suggested file name
    // and then selects the temporary destination.
    teste->dialogos.responderModal = [&](QDialog& dialogo) {
        auto& arquivo = static_cast<QFileDialog&>(dialogo);
        sugerido = QFileInfo(arquivo.selectedFiles().value(0)).fileName();
        arquivo.selectFile(destino);
    };
    filho<QAction>("ActionSalvarPdfAnalise")->trigger();
    QCOMPARE(sugerido, QStringLiteral("Resultados da análise.pdf"));
    // Any message would mean a failure, and on failure the messages are printed.
    QVERIFY2(teste->dialogos.mensagens.empty(), qPrintable(teste->dialogos.textos().join(u'|')));
    // The ranking as shown: the remedy of the analysed symptom is on the page.
    const QString texto = PdfLido(destino).texto();
    QVERIFY2(texto.contains(QStringLiteral("Bell")), qPrintable(texto.left(300)));
}

// The chart shows the rows of the page: abbreviation under each bar, "total/symptoms" above, the
// height the order's key, one segment per symptom with a grade (the strongest at the foot); for every order,
// the row count and the filters, whether it is shown when they change or shown afterwards.
void TPaginasRepertorioTest::graficoSegueATabela() {
    // Three root symptoms, so each bar can have up to three segments.
    for (int id : {10, 13, 14}) {
        janela->MostrarSintoma(*repertorio().sintomaPorId(id));
        filho<QPushButton>("ButtonAdicionaSintoma")->click();
    }
    analisar();
    auto* ordenar = filho<QComboBox>("ComboBoxOrdenar");
    auto* linhas = filho<QSpinBox>("CSpinEditNumItens");
    TGraficoResultados& grafico = filho<TAbaResultados>("TabSheetResultados")->grafico();
    auto* vistas = filho<QStackedWidget>("PanelVistasResultados");

    // The page's rows: abbreviation, total, symptoms, grades.
    struct Linha {
        QString abreviatura;
        int total, sintomas;
        QList<int> graus;
    };
    // Parses the analysis page, decoded by deCp1252, into one row per odd or even table row. Each
    // row gives the link text, then total and symptom count in brackets with optional spaces, then
    // any number of centred grade cells, which the inner loop reads one by one.
    auto linhasPagina = [&] {
        QList<Linha> lidas;
        const QString pagina = deCp1252(paginaAnalise());
        // Static, so the pattern is compiled once and reused on every call.
        static const QRegularExpression linha(
            QStringLiteral("<tr class='(?:odd|even)'><td align='left'><a title='[^']*'>([^<]*)</a> \\(\\s*(\\d+)/\\s*(\\d+)\\)</td>((?:<td align='center'>\\d+</td>)*)</tr>"));
        static const QRegularExpression celula(QStringLiteral("<td align='center'>(\\d+)</td>"));
        for (auto it = linha.globalMatch(pagina); it.hasNext();) {
            const auto m = it.next();
            Linha l{m.captured(1), m.captured(2).toInt(), m.captured(3).toInt(), {}};
            for (auto c = celula.globalMatch(m.captured(4)); c.hasNext();) l.graus << c.next().captured(1).toInt();
            lidas << l;
        }
        return lidas;
    };
    // Checks that the chart mirrors the page row by row. For order 1 (number of symptoms), the bar
    // height is the symptom count, the axis is titled that way and every segment is worth 1. For
    // the other orders, the height is the total.
    auto conferir = [&](int ordem, int esperadas) {
        const QList<Linha> pagina = linhasPagina();
        QCOMPARE(pagina.size(), esperadas);
        const QList<TGraficoResultados::BarraMostrada> barras = grafico.barrasMostradas();
        QCOMPARE(barras.size(), pagina.size());
        QCOMPARE(grafico.tituloEixo(), ordem == 1 ? QStringLiteral("Número de sintomas") : QStringLiteral("Total"));
        for (int k = 0; k < pagina.size(); ++k) {
            const Linha& l = pagina[k];
            // The chart's abbreviation may hold zero-width spaces, which are removed before
            // comparing with the page.
            QCOMPARE(QString(barras[k].abreviatura).remove(QChar(0x200B)), l.abreviatura);
            QCOMPARE(barras[k].rotulo, QStringLiteral("%1/%2").arg(l.total).arg(l.sintomas));
            QCOMPARE(barras[k].altura, static_cast<double>(ordem == 1 ? l.sintomas : l.total));
            QList<int> graus;
            for (const auto& [grau, valor] : grafico.segmentos(k)) {
                graus << grau;
                if (ordem == 1) QCOMPARE(valor, 1.0);
            }
            // Strongest grades at the foot.
            QList<int> esperados = l.graus;
            // A 0 cell is a collected symptom that lacks the remedy and has no segment. The rest
            // are sorted strongest first, so cells 0, 3, 1 give segments 3, 1.
            esperados.removeAll(0);
            std::stable_sort(esperados.begin(), esperados.end(), std::greater<int>());
            QCOMPARE(graus, esperados);
        }
    };

    // Shown after each change, then kept current while shown.
    for (const bool mostradoAntes : {false, true}) {
        for (int ordem : {0, 1, 2}) {
            filho<QAction>(mostradoAntes ? "ActionResultadosGrafico" : "ActionResultadosTabela")->trigger();
            ordenar->setCurrentIndex(ordem);
            emit ordenar->activated(ordem);
            filho<QAction>("ActionResultadosGrafico")->trigger();
            QCOMPARE(vistas->currentWidget(), &grafico);
            conferir(ordem, 3);
        }
    }
    // Two rows on the page give two bars.
    linhas->setValue(2);
    conferir(2, 2);
    linhas->setValue(20);

    // Weights: the segments add up to the weighted total.
    BControladorFiltrosAnalise& controlador = teste->programa().interfaceSintomas().obterRepertorizacao().getControlador();
    // Weight 3 for item 2 of the weighted filter. Sorted by grade, Con. then leads with 3 plus 1
    // times 3, which makes 6.
    controlador.getFiltroPonderado().setAtivo(true);
    controlador.getFiltroPonderado().setPeso(2, 3);
    ordenar->setCurrentIndex(0);
    emit ordenar->activated(0);
    QCOMPARE(linhasPagina().front().abreviatura, QStringLiteral("Con."));  // 3 + 1 x 3
    const QList<TGraficoResultados::BarraMostrada> pesadas = grafico.barrasMostradas();
    // Each bar height equals the weighted total the page prints for that row.
    for (int k = 0; k < pesadas.size(); ++k)
        QCOMPARE(pesadas[k].altura, static_cast<double>(linhasPagina()[k].total));
    // Con.'s grade 3 contributes 3.0 and its grade 1, weighted by 3, contributes 3.0, stacked
    // strongest first.
    QCOMPARE(grafico.segmentos(0), (QList<QPair<int, double>>{{3, 3.0}, {1, 3.0}}));
    // The combined filter through its dialog: symptom 13 (Acon. only) combined.
    filho<QAction>("ActionSemFiltro")->trigger();
    teste->dialogos.responderModal = [](QDialog& dialogo) {
        if (dialogo.objectName() != QStringLiteral("FormFiltroAnalise")) return;
        dialogo.findChild<QCheckBox*>(QStringLiteral("CheckBoxCombinado"))->setChecked(true);
        dialogo.findChild<QListWidget*>(QStringLiteral("CheckListBoxCombinado"))->item(1)->setCheckState(Qt::Checked);
    };
    filho<QAction>("ActionFiltro")->trigger();
    conferir(0, 1);
    QCOMPARE(grafico.barrasMostradas().front().abreviatura, QStringLiteral("Acon."));

    // The table again: the page is shown, and a chart picture cannot be saved from it.
    filho<QAction>("ActionResultadosTabela")->trigger();
    // The table view is the results browser, and the PNG save is disabled there.
    QCOMPARE(vistas->currentWidget()->objectName(), QStringLiteral("CppWebBrowserResultados"));
    QVERIFY(!filho<QAction>("ActionSalvarPngAnalise")->isEnabled());
}

// With the chart shown, printing and "Salvar PDF..." give the chart, and "Salvar PNG..." a picture.
void TPaginasRepertorioTest::graficoImprimeESalva() {
    janela->show();
    janela->resize(900, 700);
    for (int id : {10, 13}) {
        janela->MostrarSintoma(*repertorio().sintomaPorId(id));
        filho<QPushButton>("ButtonAdicionaSintoma")->click();
    }
    analisar();
    filho<QAction>("ActionResultadosGrafico")->trigger();
    // The PNG save becomes available only while the chart is shown.
    QVERIFY(filho<QAction>("ActionSalvarPngAnalise")->isEnabled());
    QTemporaryDir pasta;
    QString destino;
    QStringList dialogos;
    // Records each modal dialog's object name. File dialogs get the current destination. Any other
    // dialog is shown, pointed at a PDF printer, and given the destination as its file name.
    teste->dialogos.responderModal = [&](QDialog& dialogo) {
        dialogos << dialogo.objectName();
        if (auto* arquivo = qobject_cast<QFileDialog*>(&dialogo)) arquivo->selectFile(destino);
        else dialogo.show();  // the print dialog lists the printers when shown; its own "print to file":
        if (auto* impressoras = dialogo.findChild<QComboBox*>(QStringLiteral("printers")))
            for (int i = 0; i < impressoras->count(); ++i)
                if (impressoras->itemText(i).contains(QStringLiteral("PDF"))) impressoras->setCurrentIndex(i);
        if (auto* arquivo = dialogo.findChild<QLineEdit*>(QStringLiteral("filename"))) arquivo->setText(destino);
    };
    // Every remedy's abbreviation and numbers are written as text.
    auto conferirPdf = [&](const QString& caminho) {
        const PdfLido pdf(caminho);
        QCOMPARE(pdf.paginas(), 1);
        const QString texto = pdf.texto();
        for (const QString& trecho : {QStringLiteral("Acon."), QStringLiteral("Bell."), QStringLiteral("Con."),
                                      QStringLiteral("5/2"), QStringLiteral("Grau 4")})
            QVERIFY2(texto.contains(trecho), qPrintable(trecho + QStringLiteral(" in ") + texto));
    };

    destino = pasta.filePath(QStringLiteral("grafico.pdf"));
    filho<QAction>("ActionSalvarPdfAnalise")->trigger();
    conferirPdf(destino);
    QVERIFY(PdfLido(destino).tamanhoPagina().contains(QStringLiteral("A4")));

    // Given without an extension, and then read back with ".png", so the save adds the extension.
    destino = pasta.filePath(QStringLiteral("grafico"));
    filho<QAction>("ActionSalvarPngAnalise")->trigger();
    const QImage imagem(destino + QStringLiteral(".png"));
    // The picture is twice the size of the chart's viewport.
    QCOMPARE(imagem.size(), filho<TGraficoResultados>("ChartViewResultados")->viewport()->size() * 2);

    destino = pasta.filePath(QStringLiteral("impresso.pdf"));
    filho<QAction>("ActionImprimirAnalise")->trigger();
    conferirPdf(destino);
    // In order: the PDF save dialog, the PNG save dialog, and the print dialog, which has no
    // object name.
    QCOMPARE(dialogos, (QStringList{QStringLiteral("SaveDialogPdf"), QStringLiteral("SaveDialogPng"), QString()}));
    QVERIFY2(teste->dialogos.mensagens.empty(), qPrintable(teste->dialogos.textos().join(u'|')));
}

void TPaginasRepertorioTest::imprimirResultados() {
    // The print button asks for the printer in the system print dialog (printing the shown page
    // itself is the browser's own test).
    janela->MostrarSintoma(*repertorio().sintomaPorId(10));
    filho<QPushButton>("ButtonAdicionaSintoma")->click();
    analisar();
    QStringList dialogos;
    const QString pasta = QString::fromStdString(teste->pasta().pasta().string());
    // Records dialog class names. Pointing the PDF printer's file name at a folder makes printing
    // fail.
    teste->dialogos.responderModal = [&dialogos, pasta](QDialog& dialogo) {
        dialogos << QString::fromLatin1(dialogo.metaObject()->className());
        // The dialog's own PDF printer, aimed at a folder: a printer that cannot take the page.
        if (auto* impressoras = dialogo.findChild<QComboBox*>(QStringLiteral("printers")))
            for (int i = 0; i < impressoras->count(); ++i)
                if (impressoras->itemText(i).contains(QStringLiteral("PDF"))) impressoras->setCurrentIndex(i);
        if (auto* arquivo = dialogo.findChild<QLineEdit*>(QStringLiteral("filename"))) arquivo->setText(pasta);
    };
    filho<QAction>("ActionImprimirAnalise")->trigger();
    // The only modal dialog is the system print dialog.
    QCOMPARE(dialogos, QStringList{QStringLiteral("QPrintDialog")});
    // The page did not reach the printer: the doctor is told.
    QCOMPARE(teste->dialogos.textos().back(), QStringLiteral("Não foi possível imprimir a página."));
}

void TPaginasRepertorioTest::linkDaMateriaMedicaAbreMedicamento() {
    janela->MostrarSintoma(*repertorio().sintomaPorId(10));
    auto* navegador = filho<TNavegador>("CppWebBrowserMateriaMedica");
    // A click on Bell.'s link: the materia medica mode opens on its book page, the link is not followed.
    navegador->navegar(QString::fromStdString((teste->pasta().pasta() / "2.html").string()));
    // Waits up to 10 s for the mode switch, which happens after the browser reports the
    // navigation.
    QVERIFY(QTest::qWaitFor(
        [&] { return filho<QStackedWidget>("PanelModos")->currentWidget() == filho<QWidget>("PanelMateriaMedica"); },
        10000));
    QCOMPARE(filho<QTabWidget>("PageControlMateriaMedica")->currentWidget(), filho<QWidget>("TabSheetMedicamentoLivros"));
    // The label shows the remedy's full name followed by its abbreviation.
    QCOMPARE(filho<QLabel>("LabelMateriaMedica")->text(), QStringLiteral("Belladonna (Bell.)"));
}

void TPaginasRepertorioTest::criarSinonimoGravaOsDoMedico() {
    janela->MostrarSintoma(*repertorio().sintomaPorId(10));
    // Types a new synonym into the editable combo and calls Adicionar directly. The cast expects
    // this dialog to be the synonym form.
    teste->dialogos.responderModal = [](QDialog& dialogo) {
        auto* combo = dialogo.findChild<QComboBox*>(QStringLiteral("ComboBoxSinonimos"));
        combo->setEditText(QStringLiteral("pavor noturno"));
        static_cast<TFormCriarSinonimo&>(dialogo).Adicionar();
    };
    filho<QAction>("ActionCriarSinonimo")->trigger();
    QVERIFY(teste->dialogos.modais.contains(QStringLiteral("FormCriarSinonimo")));
    std::list<const BExpressao*> doMedico;
    // Fills the list with the user's synonyms of symptom 10 only.
    repertorio().sinonimosUsuarioSintoma(doMedico, *repertorio().sintomaPorId(10));
    QCOMPARE(doMedico.size(), std::size_t{1});
    const BExpressao* sinonimo = doMedico.front();
    // The synonym may be stored under either language, so either field may hold it.
    QVERIFY(sinonimo->getTextoIngles() == "pavor noturno" || sinonimo->getTextoPortugues() == "pavor noturno");
    // Written to the repertory's folder.
    const std::string arquivo = lerArquivo(teste->pasta().repertorio("Calvindo") / "expressoes_usuario.db");
    QVERIFY(arquivo.find("pavor noturno") != std::string::npos);
}

REGISTRAR_TESTE(TPaginasRepertorioTest);
#include "TPaginasRepertorioTest.moc"
