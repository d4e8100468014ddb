/*
 * Runs a command's work under a busy state and decides how its failures surface. executar puts up
 * the wait cursor and fills the status panels from a Regra, then runs the work. An Espera guard
 * empties the panels and restores the cursor on every way out. regra maps each Operacao to a fixed
 * Regra. Errors of the BExcecao family and other std::exception errors are routed by the rule's
 * two separate Relato fields.
 */
#include "ui/TOperacaoStatus.h"

#include <exception>

#include <QApplication>
#include <QCursor>

#include "model/BExcecao.h"
#include "model/Mensagens.h"
#include "ui/ConversaoQt.h"
#include "ui/TBarraStatus.h"
#include "ui/TDialogos.h"

namespace {

using Relato = TOperacaoStatus::Relato;

// Puts the state back when the work ends, however it ends. The status bar is repainted before
// the work only: the event loop paints the emptied panels as soon as the command returns.
class Espera {
public:
    explicit Espera(TBarraStatus& barra) : barra_(barra) {}
    ~Espera() { terminar(); }
    void terminar() {
        // terminar runs only once. A catch handler can end the wait early, before its message box
        // or rethrow, and the destructor then does nothing more, so restoreOverrideCursor is
        // matched once with the setOverrideCursor of executar.
        if (terminada_) return;
        terminada_ = true;
        barra_.limpar();
        QApplication::restoreOverrideCursor();
    }

private:
    TBarraStatus& barra_;
    bool terminada_ = false;
};

}  // namespace

// The fields are positional: escreverPaineis, texto, erroPrograma, erroBiblioteca, then
// pintarAntes, which defaults to true. For example, MudancaRubrica writes kAtualizandoSintoma,
// shows a BExcecao in a plain box, gives any other error the standard display and skips the
// repaint.
TOperacaoStatus::Regra TOperacaoStatus::regra(Operacao operacao) {
    switch (operacao) {
        case Operacao::Analise:
            return {true, msg::kAnalisandoSintomas, Relato::NaoCapturado, Relato::ExibicaoPadrao};
        case Operacao::ComparacaoMedicamentos:
            return {true, msg::kAnalisandoSintomas, Relato::NaoCapturado, Relato::ExibicaoPadrao};
        case Operacao::MudancaRubrica:
            return {true, msg::kAtualizandoSintoma, Relato::CaixaMensagem, Relato::ExibicaoPadrao, false};
        case Operacao::SelecaoMedicamento:
            return {true, msg::kAtualizandoMateriaMedica, Relato::NaoCapturado, Relato::ExibicaoPadrao};
        case Operacao::ConsultarTambem:
            return {true, msg::kLocalizandoSintoma, Relato::NaoCapturado, Relato::NaoCapturado, false};
        case Operacao::ListaSintomas:
            return {true, msg::kLocalizandoSintoma, Relato::CaixaMensagem, Relato::NaoCapturado, false};
        case Operacao::Afinidade:
            // Afinidade shows the hourglass only: no panel text is written, though the panels are
            // still emptied at the end.
            return {false, {}, Relato::CaixaMensagem, Relato::NaoCapturado};
        case Operacao::BuscaPalavras:
            return {true, {}, Relato::NaoCapturado, Relato::ExibicaoPadrao};
    }
    // Reached only for a value that is none of the listed enumerators: the panels are written
    // (panel 1 empty) and every error leaves the handler.
    return {true, {}, Relato::NaoCapturado, Relato::NaoCapturado};
}

void TOperacaoStatus::executar(Operacao operacao, TBarraStatus& barra,
                               const std::function<void()>& trabalho) {
    executar(regra(operacao), barra, trabalho);
}

void TOperacaoStatus::executar(const Regra& regra, TBarraStatus& barra,
                               const std::function<void()>& trabalho) {
    // The cursor is pushed before Espera exists, so whatever happens afterwards, Espera's restore
    // always has a matching push.
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    Espera espera(barra);
    if (regra.escreverPaineis) {
        barra.setTextoPainel(0, textoUi(msg::kAguarde));
        barra.setTextoPainel(1, textoUi(regra.texto));
        // The work runs without returning to the event loop, so without this repaint the new texts
        // would not appear until it ended.
        if (regra.pintarAntes) barra.repaint();
    }
    try {
        trabalho();
    } catch (const BExcecao& erro) {
        // The wait ends before the report, so the message box or the rethrown error meets a normal
        // cursor and empty panels. A bare throw rethrows the original object, keeping its type.
        espera.terminar();
        if (regra.erroPrograma == Relato::NaoCapturado) throw;
        if (regra.erroPrograma == Relato::CaixaMensagem)
            TDialogos::mostrarMensagem(erro);
        else
            TDialogos::mostrarExcecao(erro);
    } catch (const std::exception& erro) {
        espera.terminar();
        if (regra.erroBiblioteca == Relato::NaoCapturado) throw;
        // CaixaMensagem here falls to the same standard display as ExibicaoPadrao.
        TDialogos::mostrarExcecao(erro);
    }
}
