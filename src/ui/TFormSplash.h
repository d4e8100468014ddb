#pragma once
// The start-up picture: no border, centred on the screen, the size of its picture.

#include <QSplashScreen>

class TFormSplash : public QSplashScreen {
    Q_OBJECT
public:
    TFormSplash();
};
