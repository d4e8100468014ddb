#pragma once
// The protocol of every command that does visible work: hourglass cursor, "Aguarde..." in panel 0
// and the operation's text in panel 1, a repaint of the status bar (for work that can last), the
// work, then both panels emptied and the cursor restored, also when the work fails. A failure is then reported as the operation's rule
// says. The rules of the main window's long commands are tabled here.

#include <functional>
#include <string_view>

class TBarraStatus;

class TOperacaoStatus {
public:
    enum class Operacao {
        Analise,                 // run the analysis
        ComparacaoMedicamentos,  // compare remedies
        MudancaRubrica,          // the rubric selected in a rubric tree changed
        SelecaoMedicamento,      // a remedy was selected in the materia medica list
        ConsultarTambem,         // double-click in "Consultar também"
        ListaSintomas,           // double-click in a symptom list of the materia medica or search page
        Afinidade,               // double-click in the affinities
        BuscaPalavras,           // the word search (it writes its own texts into panel 1)
    };

    // What happens to an error that leaves the work.
    enum class Relato {
        CaixaMensagem,   // its message in a plain message box
        ExibicaoPadrao,  // the standard display of errors
        NaoCapturado,    // it leaves the handler (to the handler's caller)
    };

    struct Regra {
        bool escreverPaineis;      // false: hourglass only (the panels are still emptied at the end)
        std::string_view texto;    // panel 1 (a message of model/Mensagens.h), empty for none
        Relato erroPrograma;       // errors of the BExcecao family
        Relato erroBiblioteca;     // any other error (never CaixaMensagem: it has no message text of its own)
        // Whether the panels are painted before the work. Showing a symptom is a look-up in indexes
        // kept per repertory: its text would never be seen, and painting it first would make every
        // click wait for the window's browsers to be composited again.
        bool pintarAntes = true;
    };

    static Regra regra(Operacao operacao);

    // Runs trabalho under the protocol, showing the state in barra. Only the status bar is
    // repainted before the work (when the rule asks for it): it is all that changed.
    static void executar(Operacao operacao, TBarraStatus& barra, const std::function<void()>& trabalho);
    static void executar(const Regra& regra, TBarraStatus& barra, const std::function<void()>& trabalho);
};
