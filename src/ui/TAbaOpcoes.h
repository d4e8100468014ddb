#pragma once
// The tab "Opções" of the options: the language of the repertory texts ("Idioma adotado na
// repertorização") and how the materia medica list names the remedies ("Materia medica
// apresentada por" name or abbreviation, and the language of the names, which counts only for
// names: the choice is enabled exactly while "Nome" is chosen).

#include "ui/TAbaDialogo.h"

class BInterfaceSintomas;
class BRegistroOpcoes;
class QButtonGroup;
class QComboBox;
class QGroupBox;

class TAbaOpcoes : public TAbaDialogo {
    Q_OBJECT
public:
    TAbaOpcoes(BRegistroOpcoes& opcoes, BInterfaceSintomas& interfaceSintomas, QWidget* pai = nullptr);

    // The language shown is the active repertory's; the naming is the options'.
    void carregar() override;
    // A language that differs from the active repertory's goes into the options and onto the
    // active repertory; a naming that differs from the options goes into them.
    void gravar() override;

    // What was changed since the last carregar.
    bool idiomaMudou() const { return idiomaMudou_; }
    bool nomenclaturaMudou() const { return nomenclaturaMudou_; }

    // Index of the choice: language 0 "Inglês", 1 "Português"; naming 0 "Nome", 1 "Abreviatura".
    int indiceIdioma() const;
    int indiceMateriaMedica() const;
    void definirIndiceIdioma(int indice);
    void definirIndiceMateriaMedica(int indice);

    QGroupBox* RadioGroupLanguage;
    QGroupBox* RadioGroupMateriaMedica;
    QComboBox* ComboBoxIdiomaMedicamentos;

private:
    bool idiomaPortuguesAtual() const;

    BRegistroOpcoes& opcoes_;
    BInterfaceSintomas& interface_;
    QButtonGroup* escolhaIdioma = nullptr;
    QButtonGroup* escolhaMateriaMedica = nullptr;
    bool idiomaMudou_ = false;
    bool nomenclaturaMudou_ = false;
};
