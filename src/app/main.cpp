// calvindo: the desktop program. Runs from the program folder: the folder of the executable (links
// followed, so /usr/bin/calvindo of the package runs from /usr/lib/calvindo), or the one named by
// the environment variable CALVINDO_PASTA.

#include <memory>

#include <unistd.h>

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "settings/BConfiguracoes.h"
#include "ui/TPrograma.h"

int main(int argc, char** argv) {
    // The embedded browser's engine refuses to start as root with its sandbox on.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication aplicacao(argc, argv);
    // The menu entry of the installed package (calvindo.desktop): its icon for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral("calvindo"));

    // Qt's own dialogs and buttons in Portuguese.
    QTranslator traducao;
    if (traducao.load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traducao);

    const QString pasta = TPrograma::pastaPadrao();
    TPrograma programa(pasta, std::make_unique<BConfiguracoes>(pasta));
    return programa.executar();
}
