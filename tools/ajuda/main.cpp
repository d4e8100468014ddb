// calvindo-capturas-ajuda: takes the pictures of the help pages (data/html/ajuda/imagens). It runs the
// whole program on a copy of a program folder (the demo data; the clinical records start empty),
// drives it through a short case (a new patient, a repertorization saved under her, a remedy and a
// comparison, a word search, a prescription, the options) and saves a PNG of each screen. Needs a
// display (xvfb-run -a will do).
//
//   calvindo-capturas-ajuda --pasta PROGRAM_FOLDER --saida DIR [--ajuda]
//
// --ajuda also saves two pictures of the help window itself (its index and one topic), taken from
// the help pages of the program folder, to look at them; they are not pictures of the pages.

#include <cstdio>
#include <functional>
#include <map>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "analysis/BInterfaceSintomas.h"
#include "model/BMateriaMedica.h"
#include "model/BRepertorio.h"
#include "records/BTabela.h"
#include "settings/BConfiguracoes.h"
#include "ui/TAbasComparacao.h"
#include "ui/TBarraCapitulos.h"
#include "ui/TDialogos.h"
#include "ui/TFormAjuda.h"
#include "ui/TFormBrisomar.h"
#include "ui/TFormClientes.h"
#include "ui/TPaginaMateriaMedica.h"
#include "ui/TPaginaRepertorizacao.h"
#include "ui/TPaginaSecao.h"
#include "ui/TPrograma.h"
#include "ui/TSecoesFicha.h"

namespace {

// The case of the pictures: symptoms of the repertory Calvindo.
constexpr int kSintomaPesar = 9;          // Mente: Consequências de > pesar
// Each of these ids is passed to repertorio.sintomaPorId and dereferenced at once, so each must
// exist in the active repertory of the copied folder; this one also opens the first picture.
constexpr int kSintomaChoroConsolo = 244;  // Mente: Choro > consolo agr.
constexpr int kSintomaDorSol = 430;        // Cabeça: Dor > sol, exposição ao, agr.
constexpr int kSintomaDesejoSal = 918;     // Estômago: Desejos > sal

// The data of a program folder, without its clinical records and executables.
void copiarPasta(const QString& origem, const QString& destino) {
    // Walks every file below the source at any depth; QDir::Files leaves folders out, so target
    // folders are made only as their files need them.
    QDirIterator it(origem, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString arquivo = it.next();
        const QString relativo = QDir(origem).relativeFilePath(arquivo);
        // A relative path that begins with "dados" is skipped, which leaves the clinical records
        // out, and so is any file marked executable; the run therefore starts with empty records.
        if (relativo.startsWith(QLatin1String("dados")) || QFileInfo(arquivo).isExecutable()) continue;
        // The parent folders are made first because QFile::copy does not create them; QFile::copy
        // also refuses to overwrite, so a file already in the destination stays as it was.
        QDir().mkpath(QFileInfo(QDir(destino).filePath(relativo)).absolutePath());
        QFile::copy(arquivo, QDir(destino).filePath(relativo));
    }
}

// Holds the output folder and the table of scenes, and while it lives routes the program's modal
// dialogs and message boxes through itself. Declared in main before the TPrograma, it is destroyed
// after it, so both hooks stay set while the program shuts down.
class Capturas {
public:
    // Widest picture in pixels: a 780-pixel-wide grab is scaled to 760, its height by the same
    // 760/780, and narrower grabs are kept as they are.
    static constexpr int kLarguraMaxima = 760;

    Capturas(const QString& pasta, const QString& saida) : pasta_(pasta), saida_(saida) {
        QDir().mkpath(saida_);
        // Dialogs shown through the program's own function: each scene says what to do with its dialog.
        TDialogos::definirExecutorModal([this](QDialog& dialogo) {
            // Scenes are found by the dialog's objectName; a dialog with no scene is rejected
            // without being shown, so each scene must be stored in cenas_ before the action that
            // opens its dialog.
            const auto cena = cenas_.find(dialogo.objectName());
            if (cena == cenas_.end()) return static_cast<int>(QDialog::Rejected);
            // Whatever the scene returns is what the executor hands back for the dialog.
            return cena->second(dialogo);
        });
        // Messages are answered, not shown: OK, or "Sim" to a question.
        TDialogos::definirMensageiro([](QWidget*, const QString& texto, QMessageBox::StandardButtons botoes,
                                        QMessageBox::Icon, const QString&) {
            std::printf("mensagem: %s\n", qPrintable(texto));
            // Yes only when the buttons offer Yes without Ok: a Yes/No question gets Yes, while an
            // Ok/Cancel box or a plain box gets Ok.
            return botoes.testFlag(QMessageBox::Yes) && !botoes.testFlag(QMessageBox::Ok) ? QMessageBox::Yes
                                                                                         : QMessageBox::Ok;
        });
    }
    ~Capturas() {
        // Both hooks capture this, so they are set back to empty functions before the object goes
        // away.
        TDialogos::definirExecutorModal({});
        TDialogos::definirMensageiro({});
    }

    void salvar(QWidget* widget, const QString& nome) {
        // Lets pending layout and paint events run, so the grab shows the latest state of the
        // widget.
        QApplication::processEvents();
        const QString arquivo = QDir(saida_).filePath(nome + QStringLiteral(".png"));
        // At most as wide as the help window shows without scrolling.
        QPixmap figura = widget->grab();
        if (figura.width() > kLarguraMaxima) figura = figura.scaledToWidth(kLarguraMaxima, Qt::SmoothTransformation);
        // Screens have few colours: a palette of 256 keeps them sharp at a fraction of the size.
        figura.toImage()
            .convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither)
            .save(arquivo, "PNG", 0);
        // Every saved file is reported on stdout, which main leaves unbuffered, so the last line
        // shows how far the run got.
        std::printf("captura: %s\n", qPrintable(arquivo));
    }
    // A dialog shown as it would be on screen, then saved.
    void salvarDialogo(QDialog& dialogo, const QString& nome) {
        dialogo.show();
        // A window that is never exposed is only reported; the picture is taken anyway.
        if (!QTest::qWaitForWindowExposed(&dialogo)) std::fprintf(stderr, "janela não exposta: %s\n", qPrintable(nome));
        // A further 200 ms lets the dialog finish painting after it is exposed.
        QTest::qWait(200);
        salvar(&dialogo, nome);
    }

    // Public so main can store a scene just before the action that needs it; a scene stays in the
    // map and would also answer a later dialog of the same name.
    std::map<QString, std::function<int(QDialog&)>> cenas_;

private:
    QString pasta_;
    QString saida_;
};

// For each visible web view under raiz, waits until its page stops loading or 15 s pass, reporting
// the URL on timeout, then waits 700 ms more; hidden views are not waited on.
void esperarNavegadores(QWidget* raiz) {
    for (QWebEngineView* v : raiz->findChildren<QWebEngineView*>())
        if (v->isVisible() && !QTest::qWaitFor([v] { return !v->page()->isLoading(); }, 15000))
            std::fprintf(stderr, "página ainda carregando: %s\n", qPrintable(v->url().toString()));
    QTest::qWait(700);
}

// Finds a descendant of the given type and object name; when there is none it reports the name on
// stderr and returns null.
template <typename T>
T* filho(QObject* raiz, const char* nome) {
    T* achado = raiz->findChild<T*>(QLatin1String(nome));
    if (achado == nullptr) std::fprintf(stderr, "componente não encontrado: %s\n", nome);
    return achado;
}

void acionar(QObject* raiz, const char* acao) {
    // A missing action is only reported, and the step then does nothing.
    if (auto* a = filho<QAction>(raiz, acao)) a->trigger();
}

}  // namespace

int main(int argc, char** argv) {
    // Unbuffered stdout keeps the progress lines in step with the messages written to stderr.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    // Set before the application object is made, so Qt WebEngine reads it when it starts.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Qt WebEngine needs this attribute set before the QApplication is constructed.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication aplicacao(argc, argv);

    QString pastaOrigem, saida;
    bool janelaAjuda = false;
    const QStringList args = QCoreApplication::arguments();
    // Unknown arguments are skipped; --pasta and --saida take the next argument only when there is
    // one, so a trailing --saida leaves saida empty and the check below stops the run.
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QStringLiteral("--ajuda")) janelaAjuda = true;
        else if (i + 1 < args.size() && args[i] == QStringLiteral("--pasta")) pastaOrigem = args[++i];
        else if (i + 1 < args.size() && args[i] == QStringLiteral("--saida")) saida = args[++i];
    }
    if (pastaOrigem.isEmpty() || saida.isEmpty()) {
        std::fprintf(stderr, "uso: calvindo-capturas-ajuda --pasta PASTA_DO_PROGRAMA --saida PASTA [--ajuda]\n");
        return 2;
    }
    // Both paths are made absolute so they keep pointing to the same place whatever the working
    // folder.
    saida = QDir(saida).absolutePath();
    pastaOrigem = QDir(pastaOrigem).absolutePath();

    // The temporary folder is removed when main returns, together with the copy, the settings file
    // and the records written during the run.
    QTemporaryDir temporaria;
    const QString pasta = temporaria.filePath(QStringLiteral("calvindo"));
    copiarPasta(pastaOrigem, pasta);
    // The settings file lies beside the copied program folder, not inside it, and is filled before
    // the program opens it.
    const QString ini = temporaria.filePath(QStringLiteral("calvindo.ini"));
    {
        QSettings s(ini, QSettings::IniFormat);
        s.setValue(QStringLiteral("Software/Calvindo/Options/showStart"), QStringLiteral("No"));
        s.setValue(QStringLiteral("Software/Calvindo/Options/showTips"), QStringLiteral("No"));
        s.setValue(QStringLiteral("Software/Calvindo/Options/repertorizationLanguage"), QStringLiteral("Portuguese"));
        s.setValue(QStringLiteral("Software/Calvindo/Doctor/Address"), QStringLiteral("Rua das Acácias, 120 - São Paulo"));
        s.setValue(QStringLiteral("Software/Calvindo/Doctor/Specialty"), QStringLiteral("Homeopatia"));
        s.setValue(QStringLiteral("Software/Calvindo/Doctor/Phone"), QStringLiteral("(11) 5555-0100"));
        s.setValue(QStringLiteral("Software/Calvindo/Doctor/E-mail"), QStringLiteral("consultorio@exemplo.com.br"));
    }
    // The program's alias file is pointed into the temporary folder as well.
    qputenv("CALVINDO_ALIASES", QFile::encodeName(temporaria.filePath(QStringLiteral("aliases.ini"))));

    Capturas c(pasta, saida);
    TPrograma programa(pasta, std::make_unique<BConfiguracoes>(std::make_unique<QSettings>(ini, QSettings::IniFormat),
                                                               QDir(pasta).filePath(QStringLiteral("medico.ini"))));
    // A failed start ends the run with exit code 1, as does a window below that is never exposed.
    if (!programa.iniciar()) return 1;
    TFormBrisomar* janela = programa.formBrisomar();
    // 780 is wider than kLarguraMaxima, so pictures of the main window are scaled down to 760
    // wide.
    janela->resize(780, 560);
    janela->show();
    if (!QTest::qWaitForWindowExposed(janela)) return 1;
    // References into the program, used below for symptom ids and remedy abbreviations while
    // programa lives.
    BRepertorio& repertorio = programa.interfaceSintomas().repertorioAtivo();
    BMateriaMedica& mm = programa.interfaceSintomas().obterMateriaMedica();

    // The repertory page on one symptom.
    janela->MostrarSintoma(*repertorio.sintomaPorId(kSintomaChoroConsolo));
    esperarNavegadores(janela);
    c.salvar(janela, QStringLiteral("repertorio"));

    // A new patient.
    c.cenas_[QStringLiteral("FormNovoCliente")] = [&](QDialog& d) {
        // Fills the dialog, saves its picture, then clicks insert and returns the result that
        // click left in the dialog, so the program goes on as if the user had inserted the
        // patient.
        filho<QLineEdit>(&d, "EditNome")->setText(QStringLiteral("Maria Aparecida Souza"));
        filho<QLineEdit>(&d, "MaskEditDN")->setText(QStringLiteral("14/03/1978"));
        filho<QComboBox>(&d, "ComboBoxSexo")->setCurrentText(QStringLiteral("F"));
        c.salvarDialogo(d, QStringLiteral("novo-paciente"));
        filho<QPushButton>(&d, "ButtonInserir")->click();
        return d.result();
    };
    acionar(janela, "ActionClienteNovo");
    // The record form is looked up only after the action has run; without it the run ends with 1.
    auto* ficha = janela->findChild<TFormClientes*>(QStringLiteral("FormClientes"));
    if (ficha == nullptr) return 1;
    if (TPaginaSecao* identificacao = ficha->pagina(TSecoesFicha::kIdentificacao)) {
        // Column names paired with their text; a field that is absent or not a line edit gives
        // null from qobject_cast and is skipped.
        const std::pair<const char*, const char*> campos[] = {
            {"Profissao", "Professora"}, {"Cidade", "São Paulo"}, {"Telefone1", "(11) 5555-0199"}, {"Estado", "SP"}};
        for (const auto& [coluna, valor] : campos)
            if (auto* e = qobject_cast<QLineEdit*>(identificacao->campo(QLatin1String(coluna)))) e->setText(QString::fromUtf8(valor));
    }
    // Pending edits are written before the picture is taken.
    ficha->gravarPendentes();
    QTest::qWait(300);
    c.salvar(janela, QStringLiteral("ficha-clinica"));

    // Her symptoms as reported, on "Diagnóstico".
    ficha->selecionarNo(TSecoesFicha::kDiagnostico);
    if (TPaginaSecao* diagnostico = ficha->pagina(TSecoesFicha::kDiagnostico))
        if (auto* memo = diagnostico->findChild<QPlainTextEdit*>(QStringLiteral("DBMemoSintomaConformeRelato")))
            memo->setPlainText(QStringLiteral("Chora quando tentam consolá-la\nDor de cabeça depois de tomar sol\n"
                                              "Muita vontade de comer salgados"));
    ficha->gravarPendentes();
    QTest::qWait(200);
    c.salvar(janela, QStringLiteral("ficha-diagnostico"));

    // The repertorization of her case.
    janela->ModoRepertorizacao();
    // Each symptom is shown first and then added with the add button, so the list holds the four
    // in this order before the analysis.
    for (int id : {kSintomaPesar, kSintomaChoroConsolo, kSintomaDorSol, kSintomaDesejoSal}) {
        janela->MostrarSintoma(*repertorio.sintomaPorId(id));
        filho<QPushButton>(janela, "ButtonAdicionaSintoma")->click();
    }
    QTest::qWait(300);
    c.salvar(janela, QStringLiteral("analise-lista"));
    filho<QPushButton>(janela, "ButtonAnalisar")->click();
    esperarNavegadores(janela);
    c.salvar(janela, QStringLiteral("analise-resultados"));
    // The same rows as a chart.
    acionar(janela, "ActionResultadosGrafico");
    QTest::qWait(300);
    c.salvar(janela, QStringLiteral("analise-grafico"));
    // Back to the table view, so the later steps start from the table.
    acionar(janela, "ActionResultadosTabela");

    // The filters: weights.
    c.cenas_[QStringLiteral("FormFiltroAnalise")] = [&](QDialog& d) {
        auto* abas = filho<QTabWidget>(&d, "PageControlFiltros");
        abas->setCurrentIndex(1);
        filho<QCheckBox>(&d, "CheckBoxPonderado")->setChecked(true);
        auto* pesos = filho<QTreeWidget>(&d, "ListViewPesos");
        // Column 1 of the first two rows gets weights 3 and 2, only for the picture: the dialog is
        // rejected below, so these weights never reach the analysis.
        pesos->topLevelItem(0)->setText(1, QStringLiteral("3"));
        pesos->topLevelItem(1)->setText(1, QStringLiteral("2"));
        c.salvarDialogo(d, QStringLiteral("filtros"));
        d.reject();
        return static_cast<int>(QDialog::Rejected);
    };
    acionar(janela, "ActionFiltro");

    // Saving it, and the saved analyses.
    c.cenas_[QStringLiteral("FormGravarAnalseButtonSave")] = [&](QDialog& d) {
        filho<QLineEdit>(&d, "textInput")->setText(QStringLiteral("Primeira consulta - luto"));
        c.salvarDialogo(d, QStringLiteral("gravar-analise"));
        // Saving is confirmed and its result returned, so the analysis is stored and can appear in
        // the list of the next scene.
        filho<QPushButton>(&d, "gravarButton")->click();
        return d.result();
    };
    acionar(janela, "ActionSalvarAnalise");
    c.cenas_[QStringLiteral("FormAbrirAnalise")] = [&](QDialog& d) {
        // The first saved analysis, when there is one, is selected so the picture shows a
        // highlighted row.
        if (auto* lista = filho<QListWidget>(&d, "ListViewRepertorizacoes"); lista->count() > 0) lista->setCurrentRow(0);
        c.salvarDialogo(d, QStringLiteral("abrir-analise"));
        d.reject();
        return static_cast<int>(QDialog::Rejected);
    };
    acionar(janela, "ActionAbrirAnalise");

    // The materia medica page and a comparison.
    janela->MostrarMedicamento(*mm.medicamentoPorAbreviatura("ign"));
    esperarNavegadores(janela);
    c.salvar(janela, QStringLiteral("materia-medica"));
    TPaginaMateriaMedica& materiaMedica = janela->paginaMateriaMedica();
    auto* abasMateriaMedica = filho<QTabWidget>(janela, "PageControlMateriaMedica");
    // The materia medica tabs are switched to the remedy's symptoms for the next picture.
    abasMateriaMedica->setCurrentWidget(filho<QWidget>(janela, "TabSheetMedicamentoSintomas"));
    QTest::qWait(300);
    c.salvar(janela, QStringLiteral("repertorio-reverso"));
    TAbasComparacao& comparacao = materiaMedica.comparacao();
    // Three remedies found by abbreviation are compared; the bar's mark-all action is triggered
    // before comparar is called.
    comparacao.adicionar({mm.medicamentoPorAbreviatura("ign"), mm.medicamentoPorAbreviatura("nat-m"),
                          mm.medicamentoPorAbreviatura("puls")});
    comparacao.barraCapitulos().acaoMarcarTodos()->trigger();
    comparacao.comparar();
    esperarNavegadores(janela);
    c.salvar(janela, QStringLiteral("comparacao"));
    // The comparison is closed before the search pages are shown.
    comparacao.fechar();

    // The search page.
    janela->ModoBusca();
    auto* abasBusca = filho<QTabWidget>(janela, "PageControlBusca");
    abasBusca->setCurrentWidget(filho<QWidget>(janela, "TabSheetBuscaTematica"));
    if (auto* temas = filho<QTreeWidget>(janela, "TreeViewTemas")) {
        // QTreeWidget::findItems without Qt::MatchRecursive looks at top-level items only, so the
        // theme is found only at the top of the tree.
        const QList<QTreeWidgetItem*> tristeza = temas->findItems(QStringLiteral("TRISTEZA"), Qt::MatchExactly);
        if (!tristeza.isEmpty()) {
            tristeza.front()->setExpanded(true);
            temas->setCurrentItem(tristeza.front());
        }
    }
    QTest::qWait(300);
    c.salvar(janela, QStringLiteral("busca-tematica"));
    abasBusca->setCurrentWidget(filho<QWidget>(janela, "TabSheetBuscaGeral"));
    // The word is typed and the search button clicked on the general search tab.
    filho<QLineEdit>(janela, "EditPesquisar")->setText(QStringLiteral("consolo"));
    filho<QPushButton>(janela, "ButtonPesquisar")->click();
    QTest::qWait(300);
    c.salvar(janela, QStringLiteral("busca-geral"));

    // The prescription.
    acionar(janela, "ActionImprimirReceituario");
    // This dialog is found by its object name after the action, not through a scene; when it is
    // absent the step is skipped.
    if (auto* receituario = janela->findChild<QDialog*>(QStringLiteral("FormReceituario"))) {
        if (!QTest::qWaitForWindowExposed(receituario)) return 1;
        filho<QLineEdit>(receituario, "EditRemedio1")->setText(QStringLiteral("Ignatia amara 30CH"));
        filho<QLineEdit>(receituario, "EditComplemento1")->setText(QStringLiteral("glóbulos, 1 tubo"));
        filho<QLineEdit>(receituario, "EditInstrucao1")
            ->setText(QStringLiteral("Dissolver 5 glóbulos sob a língua, em dose única."));
        QTest::qWait(200);
        c.salvar(receituario, QStringLiteral("receituario"));
        // Closed after its picture, so it does not cover the later screens.
        receituario->close();
    }

    // The options.
    c.cenas_[QStringLiteral("FormOpcoes")] = [&](QDialog& d) {
        auto* abas = filho<QTabWidget>(&d, "PageControlOpcoes");
        // Tabs 0 and 1 are each saved under their own name before the dialog is rejected, so no
        // option changes.
        abas->setCurrentIndex(0);
        c.salvarDialogo(d, QStringLiteral("opcoes-dados-pessoais"));
        abas->setCurrentIndex(1);
        c.salvarDialogo(d, QStringLiteral("opcoes"));
        d.reject();
        return static_cast<int>(QDialog::Rejected);
    };
    acionar(janela, "ActionFerramentasOpcoes");

    // The menu "Ferramentas" with the backup submenu.
    if (auto* ferramentas = filho<QMenu>(janela, "MenuFerramentas")) {
        // Opened at the window's top-left corner so the menu can be grabbed as a widget of its
        // own.
        ferramentas->popup(janela->mapToGlobal(QPoint(0, 0)));
        QTest::qWait(300);
        c.salvar(ferramentas, QStringLiteral("menu-ferramentas"));
        ferramentas->hide();
    }

    if (janelaAjuda) {
        // The help window reads the pages of the source folder, not of the copy.
        const QString ajuda = QDir(pastaOrigem).filePath(QStringLiteral("html/ajuda"));
        TFormAjuda formAjuda(ajuda, nullptr);
        for (const char* pagina : {TFormAjuda::kIndice, TFormAjuda::kAnalise}) {
            formAjuda.mostrarTopico(QLatin1String(pagina));
            if (!QTest::qWaitForWindowExposed(&formAjuda)) return 1;
            QTest::qWait(400);
            // The file name comes from the page's name without its last suffix: a page named
            // topico.html would give janela-ajuda-topico.png.
            c.salvar(&formAjuda, QStringLiteral("janela-ajuda-") + QFileInfo(QLatin1String(pagina)).completeBaseName());
        }
    }

    // The patient's records stay in the temporary folder; nothing of the source folder changed.
    ficha->FechaFicha();
    // The record form is closed before main returns; the temporary folder with its records is
    // removed afterwards.
    return 0;
}
