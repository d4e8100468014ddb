#pragma once
// Prepares, on a second thread, what the first questions after a repertory's load would
// otherwise build while the doctor waits: the indexes of the grade files and the word search
// index. The program starts it once a load has returned; the command-line companion does not.
//
// What the second thread touches. One preparation runs at a time, process-wide; its steps run
// one after the other on its own thread, and each builds one thing exactly as the first
// question on the window's thread would, under the same mutex:
//   - the grade file indexes of the file database (BArquivoSintomas::prepararIndices, under the
//     database's grade mutex): it reads the grade files and fills the database's empty index
//     slots, never one already there;
//   - the word search index (BIndiceBusca::de, under the index store's mutex): it only reads the
//     repertory's lines, node texts and list sizes and the process-wide language flag.
// A question on the window's thread that needs what a step is building waits on that mutex for
// the rest of the step (never longer than building it itself); any other work never waits.
//
// Cancelling. Whatever would change what a step reads cancels first: loading or emptying a
// repertory, setting a repertory's language (process-wide), destroying a repertory or the file
// database (BRepertorio and BArquivoSintomas call cancelar()). cancelar() asks the thread to stop
// before its next step and waits for the step under way to end. A step that fails is dropped:
// the question that needs its result builds it again and reports the error as it always did.
//
// The tests that start a preparation also run under ThreadSanitizer (the "tsan" preset).

#include <functional>
#include <vector>

class BPreparacao {
public:
    using Etapa = std::function<void()>;

    // Cancels the preparation under way, then runs etapas on a new thread.
    static void iniciar(std::vector<Etapa> etapas);
    // Asks the preparation under way to stop before its next step and waits for it to end.
    // From inside a step it only asks.
    static void cancelar();
    // Waits for the preparation under way to run all its steps.
    static void esperar();
};
