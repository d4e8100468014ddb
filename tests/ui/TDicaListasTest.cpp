// The hint rule of list boxes: a hint only for an item too wide for the box.

#include <QHelpEvent>
#include <QListWidget>
#include <QTest>
#include <QToolTip>

#include "RegistroTestes.h"
#include "ui/TDicaListas.h"

class TDicaListasTest : public QObject {
    Q_OBJECT
private slots:
    void dicaSoParaItemLargo();
    void regraDaLargura();
    void outraDicaEsperaOAtraso();
};

void TDicaListasTest::dicaSoParaItemLargo() {
    TDicaListas dicas;
    // The hint object is installed as an application-wide event filter and removed at the end,
    // since it lives only in this test.
    qApp->installEventFilter(&dicas);
    QListWidget lista;
    // At a width of 120 the short item fits and the long one does not.
    lista.resize(120, 100);
    const QString longo = QStringLiteral("MIND, FEAR, night, alone, with anxiety about the future");
    lista.addItems({QStringLiteral("curto"), longo});
    lista.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lista));

    // Sends a ToolTip help event at the centre of the given row to the viewport, the event a hover
    // would produce.
    auto pedirDica = [&](int linha) {
        const QPoint ponto = lista.visualItemRect(lista.item(linha)).center();
        QHelpEvent evento(QEvent::ToolTip, ponto, lista.viewport()->mapToGlobal(ponto));
        QApplication::sendEvent(lista.viewport(), &evento);
    };
    pedirDica(0);
    QVERIFY(!QToolTip::isVisible());
    pedirDica(1);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), longo);
    pedirDica(0);
    // Asking at the fitting item hides the hint; QTRY polls because the hiding may not be
    // immediate.
    QTRY_VERIFY(!QToolTip::isVisible());
    qApp->removeEventFilter(&dicas);
}

void TDicaListasTest::regraDaLargura() {
    // With the second argument at 100, a first argument of 90 gets no hint and 91 gets one.
    QVERIFY(!TDicaListas::precisaDica(90, 100));
    QVERIFY(TDicaListas::precisaDica(91, 100));
    // Pins the hint position returned for these three arguments.
    QCOMPARE(TDicaListas::posicaoDica(7, 5, 16), QPoint(-1, 29));
}

void TDicaListasTest::outraDicaEsperaOAtraso() {
    TDicaListas dicas;
    qApp->installEventFilter(&dicas);
    QListWidget lista;
    lista.resize(120, 100);
    const QString primeiro = QStringLiteral("MIND, FEAR, night, alone, with anxiety about the future");
    const QString segundo = QStringLiteral("HEAD, PAIN, morning, on waking, extending to the eyes");
    lista.addItems({primeiro, segundo});
    lista.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lista));
    auto pedirDica = [&](int linha) {
        const QPoint ponto = lista.visualItemRect(lista.item(linha)).center();
        QHelpEvent evento(QEvent::ToolTip, ponto, lista.viewport()->mapToGlobal(ponto));
        QApplication::sendEvent(lista.viewport(), &evento);
    };
    pedirDica(0);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), primeiro);
    // The second item's hint does not replace the first at once, but after the delay.
    pedirDica(1);
    // Right after the request, the second item's text must not be showing yet; either no hint or
    // the first one is allowed.
    QVERIFY(!QToolTip::isVisible() || QToolTip::text() != segundo);
    // At half the re-show delay the second hint is still not shown.
    QTest::qWait(TDicaListas::kAtrasoReexibicaoMs / 2);
    QVERIFY(!QToolTip::isVisible() || QToolTip::text() != segundo);
    // Within two seconds the second item's hint replaces the first.
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible() && QToolTip::text() == segundo, 2000);
    qApp->removeEventFilter(&dicas);
}

REGISTRAR_TESTE(TDicaListasTest);
#include "TDicaListasTest.moc"
