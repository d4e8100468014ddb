#pragma once
// The saved-analysis commands of the analysis page: "Salvar", "Abrir" and the question asked before
// an analysis that has run and is not saved would be closed. It owns the save and open dialogs
// (made once, so the save dialog keeps its text between showings) and keeps whether the analysis on
// screen is unsaved; it never touches the page's widgets.
//
// How the analysis page uses it:
//   - after every run of the analysis:           analiseExecutada()
//   - "Salvar":                                  salvar(); then disable the save action
//   - "Abrir":                                   abrir(); on a result, refill the symptom list and the
//                                                tree marks from it, run analisar() and
//                                                aplicarFiltros() of the current repertorization,
//                                                show the page; disable save and "&Analisar", enable
//                                                close
//   - before anything closes or replaces the analysis ("<<", opening, creating or closing a patient,
//     a repertory switch, closing the program):  if (!podeFecharAnalise()) stay where you are;
//                                                after closing it: analiseFechada()
// Errors of the database or the model (BExcecao) pass to the caller, which shows them.

#include <optional>
#include <vector>

#include <QObject>
#include <QPointer>

class BGerenciadorAnalises;
class BInterfaceSintomas;
class BSintoma;
class QWidget;
class TDataModuleClientes;
class TFormAbrirAnalise;
class TFormGravarAnalseButtonSave;

class TControladorAnalisesSalvas : public QObject {
    Q_OBJECT
public:
    // janela: the owner of the dialogs (the main window).
    TControladorAnalisesSalvas(BInterfaceSintomas& interface, BGerenciadorAnalises& gerenciador,
                               TDataModuleClientes& dados, QWidget* janela);
    ~TControladorAnalisesSalvas() override;

    // "Salvar": the save dialog for the current repertorization (its symptoms, marks and weights),
    // saved under the open patient (0 when none). True when it was saved; the analysis is then no
    // longer unsaved.
    bool salvar();

    // "Abrir": the open dialog for the open patient (0 when none) in the active repertory. When the
    // doctor chooses an analysis, the question of podeFecharAnalise is asked for the analysis on
    // screen; then the chosen one is restored into the current repertorization (symptoms in order,
    // each mark and weight, its number and title), a message says how many of its symptoms the
    // repertory no longer has, and its symptoms are answered in order. Nothing (and nothing
    // changed) when the dialog was cancelled or the doctor chose to stay.
    std::optional<std::vector<const BSintoma*>> abrir();

    // Asks "Salvar a análise atual?" when an analysis has run and is not saved: "Sim" shows the
    // save dialog and goes on only when it saved; "Não" goes on; "Cancelar" stays. True when the
    // caller may close or replace the analysis; true at once when there is nothing unsaved.
    bool podeFecharAnalise();

    // The page ran the analysis: it is on screen and not saved.
    void analiseExecutada() { naoSalva_ = true; }
    // The page closed or replaced the analysis.
    void analiseFechada() { naoSalva_ = false; }
    bool temAnaliseNaoSalva() const { return naoSalva_; }

    TFormGravarAnalseButtonSave& formGravar() const { return *formGravar_; }
    TFormAbrirAnalise& formAbrir() const { return *formAbrir_; }

private:
    BInterfaceSintomas& interface_;
    BGerenciadorAnalises& gerenciador_;
    TDataModuleClientes& dados_;
    QWidget* janela_;
    // Children of the window; freed here when the window did not free them first.
    QPointer<TFormGravarAnalseButtonSave> formGravar_;
    QPointer<TFormAbrirAnalise> formAbrir_;
    bool naoSalva_ = false;
};
