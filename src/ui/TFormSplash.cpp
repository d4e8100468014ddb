/*
 * A splash screen showing the picture ":/imagens/splash.svg" from the program's resources.
 */
#include "ui/TFormSplash.h"

#include <QPixmap>

TFormSplash::TFormSplash() : QSplashScreen(QPixmap(QStringLiteral(":/imagens/splash.svg"))) {
    setObjectName(QStringLiteral("FormSplash"));
}
