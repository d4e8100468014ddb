/*
 * Checks that the updater is an executable file in the folder, then starts it detached with that
 * folder as its working directory.
 */
#include "ui/TAtualizador.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

bool TAtualizador::iniciar(const QString& pasta) {
    const QString programa = QDir(pasta).filePath(QLatin1String(kPrograma));
    const QFileInfo arquivo(programa);
    if (!arquivo.isFile() || !arquivo.isExecutable()) return false;
    return QProcess::startDetached(programa, {}, pasta);
}
