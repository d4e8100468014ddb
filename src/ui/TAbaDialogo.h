#pragma once
// One tab of a dialog of several tabs. The dialog loads every tab before it is shown; on OK it asks
// every tab, in order, whether what it shows can be stored and stops at the first that refuses;
// only when all accept does it store them all, so a refusal or Cancel stores nothing.

#include <QWidget>

class TAbaDialogo : public QWidget {
public:
    using QWidget::QWidget;

    // Shows the stored values.
    virtual void carregar() = 0;
    // Whether what the tab shows can be stored; false after telling the user why.
    virtual bool validar() { return true; }
    // Stores what the tab shows.
    virtual void gravar() = 0;
};
