#pragma once
// "Opções": the tabs "Dados pessoais" (the doctor's letterhead data) and "Opções" (the language of
// the repertory texts and the naming of remedies). Every showing loads both tabs from the settings
// and the active repertory; OK stores them (stopping, with nothing stored, at the first tab that
// refuses); Cancel changes nothing. After an OK that changed the language or the naming, the
// dialog says so, and the window's pages follow.

#include <vector>

#include <QDialog>

class BConfiguracoes;
class BInterfaceSintomas;
class QPushButton;
class QTabWidget;
class TAbaDadosPessoais;
class TAbaDialogo;
class TAbaOpcoes;

class TFormOpcoes : public QDialog {
    Q_OBJECT
public:
    TFormOpcoes(BConfiguracoes& configuracoes, BInterfaceSintomas& interfaceSintomas, QWidget* pai = nullptr);

    // Loads the tabs from what is stored.
    void carregar();
    // The whole command: loads, shows modally and, after an OK, announces what changed.
    // True when OK stored the tabs.
    bool executar();
    // "Dados pessoais" in front (the doctor's data is asked for).
    void mostrarDadosPessoais();

    // OK: every tab accepts what it shows, then every tab stores it and the dialog closes; a tab
    // that refuses comes to the front and the dialog stays open.
    void accept() override;

    TAbaDadosPessoais& abaDadosPessoais() const { return *dadosPessoais_; }
    TAbaOpcoes& abaOpcoes() const { return *opcoes_; }

    QTabWidget* PageControlOpcoes;
    QPushButton* ButtonOK;
    QPushButton* ButtonCancelar;

signals:
    // OK changed the language of the repertory texts (already set on the active repertory).
    void idiomaMudou();
    // OK changed how the materia medica names the remedies.
    void nomenclaturaMudou();

private:
    TAbaDadosPessoais* dadosPessoais_ = nullptr;
    TAbaOpcoes* opcoes_ = nullptr;
    std::vector<TAbaDialogo*> abas_;
    bool gravado_ = false;
};
