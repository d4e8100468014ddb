// The list box with IDs and type-ahead search.

#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

#include "RegistroTestes.h"
#include "support/Verificacoes.h"
#include "ui/BListBox.h"

// Runs on a list widget owned by the test, with a BListBox attached to it; the box's clock is
// controlled through agora.
class BListBoxTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void idsDosItens();
    void buscaIncremental_data();
    void buscaIncremental();
    void nenhumItemMaiorMantemSelecao();
    void teclasDaListaBuscam();

private:
    std::unique_ptr<QListWidget> lista;
    std::unique_ptr<BListBox> caixa;
    // Seconds of the fake clock; init resets it to 100, so every test starts at the same time.
    long long agora = 100;
};

void BListBoxTest::init() {
    lista = std::make_unique<QListWidget>();
    caixa = std::make_unique<BListBox>(lista.get());
    agora = 100;
    // The box reads the time through this lambda, so the tests move time just by setting agora.
    caixa->definirRelogio([this] { return agora; });
    // In list order, which is also the order ignoring case and accents.
    caixa->adicionar(std::string("a"), 11);
    caixa->adicionar(std::string("Ab"), 12);
    caixa->adicionar(cp("Ábside"), 13);
    caixa->adicionar(cp("Baço"), 14);
    caixa->adicionar(QStringLiteral("bexiga"), 15);
}

void BListBoxTest::cleanup() {
    caixa.reset();
    lista.reset();
}

void BListBoxTest::idsDosItens() {
    QCOMPARE(lista->count(), 5);
    QCOMPARE(lista->item(2)->text(), QStringLiteral("Ábside"));
    // Nothing is selected yet, which is reported as id 0.
    QCOMPARE(caixa->idSelecionado(), 0);
    lista->setCurrentRow(3);
    QCOMPARE(caixa->idSelecionado(), 14);
    QCOMPARE(caixa->id(4), 15);
    // Row 5 is past the last of the five items and gives 0.
    QCOMPARE(caixa->id(5), 0);
    caixa->limpar();
    QCOMPARE(lista->count(), 0);
    QCOMPARE(caixa->idSelecionado(), 0);
    caixa->adicionar(std::string("novo"), 7);
    lista->setCurrentRow(0);
    QCOMPARE(caixa->idSelecionado(), 7);
}

void BListBoxTest::buscaIncremental_data() {
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QList<int>>("segundos");  // the clock at each key
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<int>("idEsperado");
    // An item equal to the typed text is passed over: "a" selects "Ab", "ab" selects "Ábside".
    QTest::newRow("uma tecla") << "a" << QList<int>{100} << "a" << 12;
    QTest::newRow("mesmo segundo") << "ab" << QList<int>{100, 100} << "ab" << 13;
    QTest::newRow("segundo seguinte") << "ab" << QList<int>{100, 101} << "ab" << 13;
    // Keys two seconds apart: the typed text restarts at "b", which selects "Baço" (14); one
    // second apart still chains, as the row above shows.
    QTest::newRow("dois segundos depois recomeca") << "ab" << QList<int>{100, 102} << "b" << 14;
    // The typed text keeps its case and accent, while the match ignores both and lands on
    // "Ábside".
    QTest::newRow("maiusculas e acentos ignorados") << QStringLiteral("ÁB") << QList<int>{100, 101} << "ÁB" << 13;
    QTest::newRow("tres teclas encadeadas") << "bex" << QList<int>{100, 101, 102} << "bex" << 15;
    // The ten-second pause before the third key drops "ab" and starts again at "b".
    QTest::newRow("pausa longa no meio") << "abb" << QList<int>{100, 101, 110} << "b" << 14;
}

void BListBoxTest::buscaIncremental() {
    QFETCH(QString, teclas);
    QFETCH(QList<int>, segundos);
    QFETCH(QString, digitado);
    QFETCH(int, idEsperado);
    for (int i = 0; i < teclas.size(); ++i) {
        agora = segundos[i];
        caixa->buscarIncremental(teclas[i]);
    }
    QCOMPARE(QString::fromStdString(caixa->textoDigitado()), QString::fromStdString(cp(digitado.toUtf8().constData())));
    QCOMPARE(caixa->idSelecionado(), idEsperado);
}

void BListBoxTest::nenhumItemMaiorMantemSelecao() {
    // "b" selects "Baço" (14). Five seconds later, "z" restarts the typed text; no item comes
    // after "z", so the selection stays on 14.
    caixa->buscarIncremental('b');
    QCOMPARE(caixa->idSelecionado(), 14);
    agora = 105;
    caixa->buscarIncremental('z');
    QCOMPARE(caixa->textoDigitado(), std::string("z"));
    QCOMPARE(caixa->idSelecionado(), 14);
    // Nothing selected before: nothing selected after.
    lista->clearSelection();
    agora = 110;
    caixa->buscarIncremental('z');
    QCOMPARE(caixa->idSelecionado(), 0);
}

void BListBoxTest::teclasDaListaBuscam() {
    QSignalSpy buscas(caixa.get(), &BListBox::buscouPorTecla);
    // Hooked before the key clicks, so letters typed on the list reach the search; each letter
    // emits buscouPorTecla once, hence the count of 2.
    caixa->ligarTeclado();
    lista->setCurrentRow(0);
    agora = 200;
    // Both keys come at time 200 and chain into "ab", which selects "Ábside" (13).
    QTest::keyClicks(lista.get(), QStringLiteral("ab"));
    QCOMPARE(caixa->textoDigitado(), std::string("ab"));
    QCOMPARE(caixa->idSelecionado(), 13);
    QCOMPARE(buscas.count(), 2);
    // Keys that type nothing keep their usual meaning.
    QTest::keyClick(lista.get(), Qt::Key_Down);
    QCOMPARE(caixa->idSelecionado(), 14);
    // Down moves to the next row (14) and emits no search signal.
    QCOMPARE(buscas.count(), 2);
}

REGISTRAR_TESTE(BListBoxTest);
#include "BListBoxTest.moc"
