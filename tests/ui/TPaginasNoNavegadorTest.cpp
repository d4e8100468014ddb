// The generated report pages in the program's own browser: the four comparison pages and the
// analysis results page, laid out in an html folder with the installed style sheet, sort script
// and relation pictures. Each page must load without a script or resource error, get its style,
// show its pictures, and the reverse repertory must sort by a click on a head cell.

#include <filesystem>
#include <memory>

#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

#include "EsperaNavegador.h"
#include "RegistroTestes.h"
#include "analysis/BInterfaceSintomas.h"
#include "model/BArquivoSintomas.h"
#include "model/BNoSintoma.h"
#include "model/formato/ArquivoRelacoesEscritor.h"
#include "reports/BPaginaAnalise.h"
#include "reports/BRelatorioMateriaMedicaComparada.h"
#include "support/ProgramaTemporario.h"
#include "ui/TNavegador.h"

namespace fs = std::filesystem;

namespace {

// Installed before any script of the page runs: records uncaught script errors, resources that
// failed to load (style sheet, script, pictures) and console errors in window.__erros.
const char* const kColetorErros = R"(
window.__erros = [];
window.addEventListener('error', function (e) {
  var alvo = e.target;
  if (alvo && alvo !== window && (alvo.src || alvo.href))
    window.__erros.push('recurso não carregado: ' + (alvo.src || alvo.href));
  else
    window.__erros.push('erro de script: ' + e.message + ' (' + e.filename + ':' + e.lineno + ')');
}, true);
window.addEventListener('unhandledrejection', function (e) { window.__erros.push('promessa: ' + e.reason); });
(function () {
  var original = console.error;
  console.error = function () {
    window.__erros.push('console: ' + Array.prototype.join.call(arguments, ' '));
    return original.apply(console, arguments);
  };
})();
)";

QVariant executar(TNavegador& navegador, const QString& script) {
    QVariant resultado;
    bool pronto = false;
    navegador.page()->runJavaScript(script, [&](const QVariant& v) {
        resultado = v;
        pronto = true;
    });
    if (!QTest::qWaitFor([&] { return pronto; }, 10000)) return QStringLiteral("(sem resposta da página)");
    return resultado;
}

// The rows of the page's first table below its head row, each as its cell texts joined by " | ".
QStringList linhasTabela(TNavegador& navegador) {
    return executar(navegador, QStringLiteral(
                                   "Array.from(document.querySelector('table').rows).slice(1).map(function (r) {"
                                   "  return Array.from(r.cells).map(function (c) { return c.textContent.trim(); })"
                                   "    .join(' | '); })"))
        .toStringList();
}

QString estilo(TNavegador& navegador, const QString& seletor, const QString& propriedade) {
    return executar(navegador, QStringLiteral("(function () { var e = document.querySelector(\"%1\");"
                                              " return e ? getComputedStyle(e).getPropertyValue('%2') : '(sem %1)'; })()")
                                   .arg(seletor, propriedade))
        .toString();
}

// The reverse repertory rows of the fixture (chapter | symptom | Acon. | Bell. | Con.), in the
// order the comparison gives them: more remedies first, then by chapter and symptom text.
const QString kMedo = QStringLiteral("Ânimo | MEDO | 1 | 3 | 3");
const QString kMedoNoite = QStringLiteral("Ânimo | MEDO, noite |  | 2 | ");
const QString kDor = QStringLiteral("Cabeça | DOR | 4 |  | ");
const QString kDorManha = QStringLiteral("Cabeça | DOR, manhã |  |  | 1");

}  // namespace

class TPaginasNoNavegadorTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void paginasDaComparacao_data();
    void paginasDaComparacao();
    void repertorioReversoOrdenaPeloCabecalho_data();
    void repertorioReversoOrdenaPeloCabecalho();
    void paginaAnalise();

private:
    QString paginaHtml(const char* nome) const {
        return QString::fromStdString((programa->pasta() / "html" / nome).string());
    }
    // Opens the page; false when it did not load or a script or resource failed.
    bool abrir(const QString& caminho);
    QStringList errosPagina() { return executar(*navegador, QStringLiteral("window.__erros")).toStringList(); }

    bool idiomaAntes = false;
    std::unique_ptr<ProgramaTemporario> programa;
    std::unique_ptr<BArquivoSintomas> base;
    std::unique_ptr<BInterfaceSintomas> interface;
    std::unique_ptr<TNavegador> navegador;
};

void TPaginasNoNavegadorTest::initTestCase() {
    idiomaAntes = BNoSintoma::idiomaPortugues();
    programa = std::make_unique<ProgramaTemporario>();
    programa->escreverExemplo();
    // Acon.-Bell. complement and antidote, Acon.-Con. follows well, Bell.-Con. inimical; Acon. has
    // an affinity of 3 with Bell.
    ArquivoRelacoesEscritor::gravarRelacoes(programa->pasta() / "relationship.db",
                                            {{1, 2, 1, ""}, {2, 1, 4, ""}, {3, 1, 2, ""}, {2, 3, 3, ""}});
    ArquivoRelacoesEscritor::gravarAfinidades(programa->pasta() / "drugAffinities.db", {{1, 2, 3}});

    // The html folder as installed: the style sheet, the sort script and the relation pictures.
    const fs::path fontes = fs::path(QT_TESTCASE_SOURCEDIR).parent_path() / "data" / "html";
    const fs::path html = programa->pasta() / "html";
    fs::create_directories(html);
    fs::copy(fontes / "css", html / "css", fs::copy_options::recursive);
    fs::copy(fontes / "js", html / "js", fs::copy_options::recursive);
    for (const char* imagem : {"complemento.png", "seguebem.png", "inimigo.png", "antidoto.png"})
        fs::copy_file(fontes / imagem, html / imagem);

    base = std::make_unique<BArquivoSintomas>(programa->caminhoPrograma());
    interface = std::make_unique<BInterfaceSintomas>();
    interface->inicializar("Calvindo", true);
    BRepertorio& repertorio = interface->repertorioAtivo();
    BMateriaMedica& materiaMedica = interface->obterMateriaMedica();

    BMateriaMedicaComparada& comparacao = interface->obterMateriaMedicaComparada();
    comparacao.limpar();
    for (int id : {1, 2, 3}) comparacao.adicionarMedicamento(materiaMedica.medicamentoPorId(id));
    comparacao.analisar();
    BRelatorioMateriaMedicaComparada relatorio;
    relatorio.setComparacao(&comparacao);
    for (int i = 0; i < repertorio.getTiposSintomas().numeroItens(); ++i)
        relatorio.marcarCapitulo(repertorio.getTiposSintomas().item(i), true);
    relatorio.gravarTodas(html.string());

    BRepertorizacao& repertorizacao = interface->obterRepertorizacao();
    repertorizacao.limpar();
    for (int id : {10, 11, 13}) repertorizacao.adicionarSintoma(repertorio.sintomaPorId(id));
    repertorizacao.analisar();
    BPaginaAnalise::gravar(repertorizacao, BPaginaAnalise::kPorGraus, 20,
                           BPaginaAnalise::caminho(programa->pasta().string()));
}

void TPaginasNoNavegadorTest::cleanupTestCase() {
    interface.reset();
    base.reset();
    programa.reset();
    BNoSintoma::definirIdiomaPortugues(idiomaAntes);
}

void TPaginasNoNavegadorTest::init() {
    navegador = std::make_unique<TNavegador>();
    QWebEngineScript coletor;
    coletor.setName(QStringLiteral("coletorErros"));
    coletor.setInjectionPoint(QWebEngineScript::DocumentCreation);
    coletor.setWorldId(QWebEngineScript::MainWorld);
    coletor.setRunsOnSubFrames(false);
    coletor.setSourceCode(QString::fromUtf8(kColetorErros));
    navegador->page()->scripts().insert(coletor);
    navegador->resize(1000, 700);
    navegador->show();
    QVERIFY(QTest::qWaitForWindowExposed(navegador.get()));
}

void TPaginasNoNavegadorTest::cleanup() { navegador.reset(); }

bool TPaginasNoNavegadorTest::abrir(const QString& caminho) {
    if (!carregarPagina(*navegador, caminho)) {
        qWarning("%s não carregou", qPrintable(caminho));
        return false;
    }
    // Pictures finish after the load event on some runs; wait for them before looking.
    const bool figurasProntas = QTest::qWaitFor([&] {
        return executar(*navegador, QStringLiteral("Array.from(document.images).every(function (i) { return i.complete; })"))
            .toBool();
    }, 5000);
    if (!figurasProntas) {
        qWarning("%s: figuras não terminaram de carregar", qPrintable(caminho));
        return false;
    }
    const QStringList erros = errosPagina();
    if (!erros.isEmpty()) qWarning("%s: %s", qPrintable(caminho), qPrintable(erros.join(QStringLiteral("; "))));
    return erros.isEmpty();
}

void TPaginasNoNavegadorTest::paginasDaComparacao_data() {
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("seletor");     // an element styled by a rule of the style sheet
    QTest::addColumn<QString>("propriedade");
    QTest::addColumn<QString>("valor");       // its computed value
    QTest::addColumn<QString>("texto");       // a text of the page (Windows-1252 in the file)
    QTest::addColumn<QStringList>("imagens"); // the pictures, in page order
    const QStringList nenhuma;
    QTest::newRow("repertório reverso") << "mmsintomas.html" << "Repertório reverso" << "td.affinity4"
                                        << "background-color" << "rgb(63, 159, 63)" << "Capítulo" << nenhuma;
    QTest::newRow("perfis") << "mmperfis.html" << "Perfis" << "h2" << "color" << "rgb(31, 78, 121)" << "delírio"
                            << nenhuma;
    // Acon.-Bell. and Bell.-Acon. both hold the complement before the antidote.
    QTest::newRow("relações") << "mmrelacoes.html" << "Relações" << "td img" << "vertical-align" << "middle"
                              << "Acon."
                              << QStringList{"complemento.png", "antidoto.png", "seguebem.png",
                                             "complemento.png", "antidoto.png", "inimigo.png",
                                             "seguebem.png", "inimigo.png"};
    QTest::newRow("afinidades") << "mmafinidades.html" << "Afinidades" << "td.affinity3" << "background-color"
                                << "rgb(143, 207, 143)" << "Con." << nenhuma;
}

void TPaginasNoNavegadorTest::paginasDaComparacao() {
    QFETCH(QString, arquivo);
    QFETCH(QString, titulo);
    QFETCH(QString, seletor);
    QFETCH(QString, propriedade);
    QFETCH(QString, valor);
    QFETCH(QString, texto);
    QFETCH(QStringList, imagens);

    QVERIFY(abrir(paginaHtml(arquivo.toUtf8().constData())));
    QCOMPARE(executar(*navegador, QStringLiteral("document.querySelector('h1').textContent")).toString(), titulo);
    QVERIFY2(executar(*navegador, QStringLiteral("document.body.innerText")).toString().contains(texto),
             qPrintable(texto));

    // The style sheet is the one linked (css/style.css next to the page) and its rules apply.
    QVERIFY(executar(*navegador, QStringLiteral("Array.from(document.styleSheets).some(function (s) {"
                                                "  return /\\/html\\/css\\/style\\.css$/.test(s.href); })"))
                .toBool());
    QCOMPARE(estilo(*navegador, QStringLiteral("h1"), QStringLiteral("border-bottom-width")), QStringLiteral("2px"));
    QCOMPARE(estilo(*navegador, seletor, propriedade), valor);

    // Every picture is found and decoded.
    const QVariantList figuras = executar(*navegador, QStringLiteral(
        "Array.from(document.images).map(function (i) {"
        "  return [i.getAttribute('src'), i.complete && i.naturalWidth > 0]; })")).toList();
    QStringList fontes;
    for (const QVariant& f : figuras) {
        const QVariantList par = f.toList();
        QVERIFY2(par.value(1).toBool(), qPrintable(par.value(0).toString() + QStringLiteral(" não aparece")));
        fontes << par.value(0).toString();
    }
    QCOMPARE(fontes, imagens);
}

void TPaginasNoNavegadorTest::repertorioReversoOrdenaPeloCabecalho_data() {
    QTest::addColumn<QString>("cabeca");
    QTest::addColumn<QStringList>("primeiroClique");
    QTest::addColumn<QStringList>("segundoClique");
    // Text from A to Z, then reversed.
    QTest::newRow("sintoma") << "Sintoma" << QStringList{kDor, kDorManha, kMedo, kMedoNoite}
                             << QStringList{kMedoNoite, kMedo, kDorManha, kDor};
    // Numbers highest first, an empty cell as 0; equal rows keep their order.
    QTest::newRow("grau") << "Acon." << QStringList{kDor, kMedo, kMedoNoite, kDorManha}
                          << QStringList{kMedoNoite, kDorManha, kMedo, kDor};
    // Accents do not count: "Ânimo" goes before "Cabeça".
    QTest::newRow("capítulo") << "Capítulo" << QStringList{kMedo, kMedoNoite, kDor, kDorManha}
                              << QStringList{kDor, kDorManha, kMedo, kMedoNoite};
}

void TPaginasNoNavegadorTest::repertorioReversoOrdenaPeloCabecalho() {
    QFETCH(QString, cabeca);
    QFETCH(QStringList, primeiroClique);
    QFETCH(QStringList, segundoClique);

    QVERIFY(abrir(paginaHtml("mmsintomas.html")));
    QCOMPARE(linhasTabela(*navegador), (QStringList{kMedo, kMedoNoite, kDor, kDorManha}));

    // The centre of the head cell, in the view's coordinates.
    const QVariantList centro = executar(*navegador, QStringLiteral(
        "(function () { var th = Array.from(document.querySelectorAll('table.sortable th')).find(function (c) {"
        "  return c.textContent === '%1'; });"
        "  if (!th) return [];"
        "  th.scrollIntoView(); var r = th.getBoundingClientRect();"
        "  return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)]; })()").arg(cabeca)).toList();
    QCOMPARE(centro.size(), 2);
    const QPoint ponto(centro[0].toInt(), centro[1].toInt());
    QWidget* alvo = navegador->focusProxy();
    QVERIFY(alvo != nullptr);

    // The script marks the sorted head cell with the direction; wait for it after each click.
    const QString classe = QStringLiteral(
        "(function () { var th = Array.from(document.querySelectorAll('table.sortable th')).find(function (c) {"
        "  return c.textContent === '%1'; }); return th.className; })()").arg(cabeca);
    QTest::mouseClick(alvo, Qt::LeftButton, {}, ponto);
    QVERIFY(QTest::qWaitFor([&] { return executar(*navegador, classe).toString().startsWith("ordem-"); }, 5000));
    const QString direcao = executar(*navegador, classe).toString();
    QCOMPARE(linhasTabela(*navegador), primeiroClique);

    QTest::mouseClick(alvo, Qt::LeftButton, {}, ponto);
    QVERIFY(QTest::qWaitFor([&] { return executar(*navegador, classe).toString() != direcao; }, 5000));
    QCOMPARE(linhasTabela(*navegador), segundoClique);
    QCOMPARE(errosPagina(), QStringList());
}

void TPaginasNoNavegadorTest::paginaAnalise() {
    QVERIFY(abrir(paginaHtml("analise.html")));
    QCOMPARE(executar(*navegador, QStringLiteral("document.querySelector('h1').textContent")).toString(),
             QStringLiteral("Análise dos sintomas"));
    // One row per remedy, the first "even"; the table and its rows get their style.
    QCOMPARE(executar(*navegador, QStringLiteral("Array.from(document.querySelectorAll('table.outer tr'))"
                                                 ".slice(2).map(function (r) { return r.className; })"))
                 .toStringList(),
             (QStringList{"even", "odd", "even"}));
    QCOMPARE(estilo(*navegador, QStringLiteral("table.outer"), QStringLiteral("border-top-width")),
             QStringLiteral("2px"));
    QCOMPARE(estilo(*navegador, QStringLiteral("tr.odd td"), QStringLiteral("background-color")),
             QStringLiteral("rgb(238, 243, 248)"));
    QCOMPARE(estilo(*navegador, QStringLiteral("h1"), QStringLiteral("color")), QStringLiteral("rgb(31, 78, 121)"));
}

REGISTRAR_TESTE(TPaginasNoNavegadorTest);
#include "TPaginasNoNavegadorTest.moc"
