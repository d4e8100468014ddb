// The chapter tool bar shared by the materia medica and search pages: its width rule, the picture
// of each chapter, its buttons kept in step with a chapter filter, its popup, and the pictures
// themselves (every index has one, all load, no two alike).

#include <memory>
#include <set>

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "RegistroTestes.h"
#include "model/BNoSintoma.h"
#include "model/BRepertorio.h"
#include "support/RepertorioExemplo.h"
#include "ui/IndiceImagemCapitulo.h"
#include "ui/TBarraCapitulos.h"
#include "ui/TImagens.h"

namespace {

// Tooltips of the buttons in button order, as currently set.
QStringList dicas(const TBarraCapitulos& barra) {
    QStringList lista;
    for (int i = 0; i < barra.numeroBotoes(); ++i) lista << barra.botao(i)->toolTip();
    return lista;
}

// Pressed state of each button, in button order.
QList<bool> pressionados(const TBarraCapitulos& barra) {
    QList<bool> lista;
    for (int i = 0; i < barra.numeroBotoes(); ++i) lista << barra.pressionado(i);
    return lista;
}

// Whether the filter shows each chapter, in getTiposSintomas order, so the model side can be
// compared with pressionados.
QList<bool> mostrados(const BRepertorio& repertorio) {
    QList<bool> lista;
    for (const auto& c : repertorio.getTiposSintomas()) lista << repertorio.getFiltroGraus().mostra(*c);
    return lista;
}

// QImage does not initialise its pixels, so the image is cleared to transparent before the SVG is
// drawn; the renderer fills the whole lado by lado image.
QImage desenhar(const QString& caminho, int lado) {
    QImage imagem(lado, lado, QImage::Format_ARGB32_Premultiplied);
    imagem.fill(Qt::transparent);
    QSvgRenderer svg(caminho);
    QPainter pintor(&imagem);
    svg.render(&pintor);
    return imagem;
}

}  // namespace

class TBarraCapitulosTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void largura_data();
    void largura();
    void indiceImagemCapitulo_data();
    void indiceImagemCapitulo();
    void cadaImagemExisteEDifereDasOutras();
    void botoesSeguemOFiltro();
    void reconstruirLiberaOsBotoesAnteriores();
    void semFiltroComecaPressionada();
    void dozeCapitulosNumaColuna();

private:
    // The display language is global through BNoSintoma, so its value before each test is kept and
    // restored in cleanup.
    bool idiomaAntes = false;
    std::unique_ptr<BRepertorio> repertorio;
};

void TBarraCapitulosTest::init() {
    idiomaAntes = BNoSintoma::idiomaPortugues();
    repertorio = std::make_unique<BRepertorio>();
    montarRepertorioExemplo(*repertorio);  // Mind/Mente, Head/Cabeça, Eye/Olho in ID order
    // The repertory starts in English; botoesSeguemOFiltro expects English tooltips first.
    repertorio->setIdiomaPortugues(false);
}

void TBarraCapitulosTest::cleanup() {
    repertorio.reset();
    BNoSintoma::definirIdiomaPortugues(idiomaAntes);
}

// Buttons are 23 pixels; with no buttons the width is 2, so each column adds 23. At height 300 one
// column holds 12 buttons: 12 give 25, 13 need two columns (2×23+2 = 48), 60 need five (5×23+2 =
// 117). At height 30 four buttons take four columns (94).
void TBarraCapitulosTest::largura_data() {
    QTest::addColumn<int>("botoes");
    QTest::addColumn<int>("altura");
    QTest::addColumn<int>("lado");
    QTest::addColumn<int>("esperada");
    QTest::newRow("doze numa coluna") << 12 << 300 << 23 << 25;
    QTest::newRow("treze em duas") << 13 << 300 << 23 << 48;
    QTest::newRow("sessenta em cinco") << 60 << 300 << 23 << 117;
    QTest::newRow("nenhum") << 0 << 300 << 23 << 2;
    // Too low for two buttons: one row per column instead of a division by zero.
    QTest::newRow("baixa demais") << 4 << 30 << 23 << 94;
}

void TBarraCapitulosTest::largura() {
    QFETCH(int, botoes);
    QFETCH(int, altura);
    QFETCH(int, lado);
    QFETCH(int, esperada);
    QCOMPARE(TBarraCapitulos::largura(botoes, altura, lado), esperada);
}

void TBarraCapitulosTest::indiceImagemCapitulo_data() {
    // Rows use raw bytes because the function takes the stored English name. A leading "{01" or
    // "{39" marker is ignored, case does not matter, and an empty or marker-only name gets 70. A
    // Portuguese name, or one merely beginning with a known name, gets -1.
    QTest::addColumn<QByteArray>("ingles");  // Windows-1252, as stored
    QTest::addColumn<int>("indice");
    QTest::newRow("mind") << QByteArray("Mind") << 0;
    QTest::newRow("marcador de ordem") << QByteArray("{01Mind") << 0;
    QTest::newRow("maiusculas") << QByteArray("SLEEP AND DREAMS") << 2;
    QTest::newRow("segundo nome") << QByteArray("Head internal") << 6;
    QTest::newRow("com parenteses") << QByteArray("Flatulence (flatus)") << 61;
    QTest::newRow("depois do 70") << QByteArray("Fever pathological types") << 71;
    QTest::newRow("ultimo") << QByteArray("{39Surgery") << 76;
    QTest::newRow("sem nome") << QByteArray("") << 70;
    QTest::newRow("so marcador") << QByteArray("&x") << 70;
    QTest::newRow("desconhecido") << QByteArray("Toxicity") << -1;
    QTest::newRow("nome portugues") << QByteArray("Mente") << -1;
    QTest::newRow("parte do nome") << QByteArray("Head external pain") << -1;
}

void TBarraCapitulosTest::indiceImagemCapitulo() {
    QFETCH(QByteArray, ingles);
    QFETCH(int, indice);
    QCOMPARE(IndiceImagemCapitulo(ingles.toStdString()), indice);
    // The chapter is known by its English name whatever language is shown.
    BTipoSintoma capitulo;
    // The Portuguese text is set to "Mind", the English name of index 0. A lookup by the shown
    // language would give 0 on every row, so matching the expected index proves the English name
    // is used.
    capitulo.setTextoIngles(ingles.toStdString());
    capitulo.setTextoPortugues("Mind");
    BNoSintoma::definirIdiomaPortugues(true);
    QCOMPARE(IndiceImagemCapitulo(capitulo), indice);
}

void TBarraCapitulosTest::cadaImagemExisteEDifereDasOutras() {
    QStringList caminhos;
    // 77 chapter, 6 origin and 5 modality pictures, 88 paths in all; the set check rules out two
    // indexes sharing a path.
    for (int i = 0; i < TImagens::kImagensCapitulo; ++i) caminhos << TImagens::caminhoCapitulo(i);
    for (int i = 0; i < TImagens::kOrigens; ++i) caminhos << TImagens::caminhoOrigem(i);
    for (int i = 0; i < TImagens::kModalidades; ++i) caminhos << TImagens::caminhoModalidade(i);
    QCOMPARE(caminhos.size(), 77 + 6 + 5);
    QCOMPARE(QSet<QString>(caminhos.begin(), caminhos.end()).size(), caminhos.size());
    std::set<QByteArray> desenhos;
    for (const QString& caminho : caminhos) {
        QVERIFY2(QSvgRenderer(caminho).isValid(), qPrintable(caminho));
        QVERIFY2(!QIcon(caminho).pixmap(16).isNull(), qPrintable(caminho));
        // At the size the buttons show them, no two pictures look the same.
        const QImage imagem = desenhar(caminho, 16);
        // A 16×16 ARGB32 image has 64-byte lines with no padding, so its 1024 bytes compare pixel
        // for pixel; a failed insert means the image matches an earlier one.
        const QByteArray bytes(reinterpret_cast<const char*>(imagem.constBits()), imagem.sizeInBytes());
        QVERIFY2(desenhos.insert(bytes).second, qPrintable(caminho + QStringLiteral(" igual a outra imagem")));
    }
    // Indexes without a picture.
    QVERIFY(TImagens::caminhoCapitulo(-1).isEmpty());
    // One past the last valid index has no picture: chapters are 0 to 76 and origins 0 to 5.
    QVERIFY(TImagens::iconeCapitulo(77).isNull());
    QVERIFY(TImagens::iconeOrigem(6).isNull());
}

void TBarraCapitulosTest::botoesSeguemOFiltro() {
    TBarraCapitulos barra(QStringLiteral("PopupMenuMateriaMedica"));
    barra.definirFiltro(&repertorio->getFiltroGraus());
    barra.construir(repertorio->getTiposSintomas());
    QCOMPARE(barra.numeroBotoes(), 3);
    QCOMPARE(barra.menu()->objectName(), QStringLiteral("PopupMenuMateriaMedica"));
    // A button's "tag" property holds its chapter's ID; button 1 is Head in the example repertory.
    QCOMPARE(barra.botao(1)->property("tag").toInt(), exemplo::kCabeca);
    QCOMPARE(dicas(barra), (QStringList{"Mind", "Head", "Eye"}));
    QCOMPARE(pressionados(barra), (QList<bool>{true, true, true}));
    BNoSintoma::definirIdiomaPortugues(true);
    // Tooltips change only when atualizarDicas is called after the language switch.
    barra.atualizarDicas();
    QCOMPARE(dicas(barra), (QStringList{"Mente", "Cabeça", "Olho"}));

    QSignalSpy mudou(&barra, &TBarraCapitulos::marcacaoMudou);
    // Clicking unpresses the button, hides its chapter in the filter and emits marcacaoMudou once.
    barra.botao(1)->click();
    QCOMPARE(pressionados(barra), (QList<bool>{true, false, true}));
    QCOMPARE(mostrados(*repertorio), (QList<bool>{true, false, true}));
    QCOMPARE(mudou.count(), 1);

    barra.acaoInverterMarcacao()->trigger();
    QCOMPARE(pressionados(barra), (QList<bool>{false, true, false}));
    QCOMPARE(mostrados(*repertorio), (QList<bool>{false, true, false}));
    barra.acaoMarcarTodos()->trigger();
    QCOMPARE(pressionados(barra), (QList<bool>{true, true, true}));
    QCOMPARE(mostrados(*repertorio), (QList<bool>{true, true, true}));
    // Unmarking all hides every chapter, also those no button was clicked for.
    barra.acaoDesmarcarTodos()->trigger();
    QCOMPARE(pressionados(barra), (QList<bool>{false, false, false}));
    QCOMPARE(mostrados(*repertorio), (QList<bool>{false, false, false}));
    QCOMPARE(mudou.count(), 4);
    QCOMPARE(barra.menu()->actions().size(), 3);
    QCOMPARE(barra.acaoInverterMarcacao()->text(), QStringLiteral("&Inverter Marcação"));

    // Built again, the buttons start from the filter.
    repertorio->getFiltroGraus().marcar(*repertorio->tipoSintomaPorId(exemplo::kOlho), true);
    // After all chapters were unmarked, only Eye is marked in the filter; rebuilding reads the
    // pressed states from the filter rather than keeping the old buttons' states.
    barra.construir(repertorio->getTiposSintomas());
    QCOMPARE(pressionados(barra), (QList<bool>{false, false, true}));
}

void TBarraCapitulosTest::reconstruirLiberaOsBotoesAnteriores() {
    TBarraCapitulos barra(QStringLiteral("PopupMenuBuscaGeral"));
    barra.construir(repertorio->getTiposSintomas());
    // QPointer becomes null when its button is destroyed, so a rebuild frees the old buttons; 3
    // remaining tool buttons, not 6, confirms none are left behind.
    QPointer<QToolButton> antigo = barra.botao(0);
    barra.construir(repertorio->getTiposSintomas());
    QVERIFY(antigo.isNull());
    QCOMPARE(barra.findChildren<QToolButton*>().size(), 3);
}

void TBarraCapitulosTest::semFiltroComecaPressionada() {
    TBarraCapitulos barra(QStringLiteral("PopupMenuMateriaMedicaComparada"));
    // With no filter set, every button starts pressed, and a click only toggles that button.
    barra.construir(repertorio->getTiposSintomas());
    QCOMPARE(pressionados(barra), (QList<bool>{true, true, true}));
    barra.botao(2)->click();
    QCOMPARE(pressionados(barra), (QList<bool>{true, true, false}));
    // Without a filter nothing else changes.
    QCOMPARE(mostrados(*repertorio), (QList<bool>{true, true, true}));
}

void TBarraCapitulosTest::dozeCapitulosNumaColuna() {
    BRepertorio grande;
    RepertorioExemplo r(grande);
    for (int id = 1; id <= 12; ++id) r.capitulo(id, "Cap", "Cap");
    QWidget janela;
    auto* layout = new QHBoxLayout(&janela);
    // Zero margins and the stretch give the bar the full 300-pixel height at its own width, so
    // both sizes can be checked exactly.
    layout->setContentsMargins(0, 0, 0, 0);
    auto* barra = new TBarraCapitulos(QStringLiteral("PopupMenuMateriaMedica"));
    layout->addWidget(barra);
    layout->addStretch(1);
    barra->construir(grande.getTiposSintomas());
    janela.resize(400, 300);
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    QCOMPARE(barra->height(), 300);
    QCOMPARE(barra->width(), 25);
    // One column: button i sits at y = 1 + 23×i, 12 buttons reaching y = 254.
    for (int i = 0; i < 12; ++i) QCOMPARE(barra->botao(i)->pos(), QPoint(1, 1 + 23 * i));
    // Lower, the same buttons need two columns.
    janela.resize(400, 200);
    // QTRY_COMPARE waits because the resize is laid out through later events. At height 200,
    // button 7 opens the second column at x = 1 + 23 = 24, so 7 buttons fit per column there.
    QTRY_COMPARE(barra->width(), 48);
    QCOMPARE(barra->botao(7)->pos(), QPoint(24, 1));
}

REGISTRAR_TESTE(TBarraCapitulosTest);
#include "TBarraCapitulosTest.moc"
