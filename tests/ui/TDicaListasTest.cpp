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
};

void TDicaListasTest::dicaSoParaItemLargo() {
    TDicaListas dicas;
    qApp->installEventFilter(&dicas);
    QListWidget lista;
    lista.resize(120, 100);
    const QString longo = QStringLiteral("MIND, FEAR, night, alone, with anxiety about the future");
    lista.addItems({QStringLiteral("curto"), longo});
    lista.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lista));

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
    QTRY_VERIFY(!QToolTip::isVisible());
    qApp->removeEventFilter(&dicas);
}

void TDicaListasTest::regraDaLargura() {
    QVERIFY(!TDicaListas::precisaDica(90, 100));
    QVERIFY(TDicaListas::precisaDica(91, 100));
    QCOMPARE(TDicaListas::posicaoDica(7, 5, 16), QPoint(-1, 29));
}

REGISTRAR_TESTE(TDicaListasTest);
#include "TDicaListasTest.moc"
