#pragma once
// Waiting for the program's browser in tests: a page loaded, its text read.

#include <QSignalSpy>
#include <QString>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "ui/TNavegador.h"

// Shows the local file and waits for the load; true when it loaded.
inline bool carregarPagina(TNavegador& navegador, const QString& caminho) {
    QSignalSpy carregada(&navegador, &QWebEngineView::loadFinished);
    navegador.navegar(caminho);
    return carregada.wait(20000) && carregada.front().front().toBool();
}

// The plain text of the shown page, trimmed.
inline QString textoPagina(QWebEngineView& navegador) {
    QString texto;
    bool pronto = false;
    navegador.page()->toPlainText([&](const QString& t) {
        texto = t;
        pronto = true;
    });
    if (!QTest::qWaitFor([&] { return pronto; }, 10000)) return QStringLiteral("(sem resposta da página)");
    return texto.trimmed();
}
