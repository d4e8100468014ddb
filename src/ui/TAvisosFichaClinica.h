#pragma once
// What the clinical record tells the rest of the window: the open patient changed (opened,
// created, closed, removed), the patient's name was edited, the symptoms as reported changed.
// The frame connects these to its title and to the analysis page's "Sintomas conforme relato".

#include <QObject>

class TAvisosFichaClinica : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void pacienteMudou();
    void nomePacienteMudou();
    void sintomasConformeRelatoMudaram();
};
