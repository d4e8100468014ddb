#pragma once
// One run of the program: reads the settings, shows the splash while the forms are created (the
// main window first, which loads the repertories), shows the opening screen and the tip of the
// day when the options say so, and runs the message loop until the main window closes. When the
// run object is destroyed the forms go first and the settings are written back last.

#include <memory>

#include <QString>

#include "analysis/BInterfaceSintomas.h"
#include "model/BArquivoSintomas.h"
#include "model/BPastasPrograma.h"

class BConfiguracoes;
class BGerenciadorAnalises;
class TControladorAnalisesSalvas;
class TDataModuleClientes;
class TFormAbertura;
class TFormBrisomar;
class TFormDicas;
class TFormOpcoes;
class TFormSobre;
class TFormSplash;
class QTemporaryDir;

class TPrograma {
public:
    // pastaPrograma: the program folder (repertorios, medicamentos.db, html). configuracoes: the
    // settings of this run, not yet read. Decides at once where the run writes: beside the program
    // when its folder can be written, else in the user's data folder
    // (BConfiguracoes::pastaDadosUsuario).
    TPrograma(const QString& pastaPrograma, std::unique_ptr<BConfiguracoes> configuracoes);
    ~TPrograma();
    TPrograma(const TPrograma&) = delete;
    TPrograma& operator=(const TPrograma&) = delete;

    // Start-up up to the message loop. False when it failed: the error's message was shown and
    // no main window exists.
    bool iniciar();
    // Shows the main window and runs the message loop until the window closes.
    void rodar();
    // iniciar, then rodar when it succeeded; the entry point's result (0).
    int executar();

    // The folder named by CALVINDO_PASTA when set, else the folder of the running executable.
    static QString pastaPadrao();

    // Where this run reads and writes.
    const BPastasPrograma& pastas() const { return pastas_; }
    BConfiguracoes& configuracoes() { return *configuracoes_; }
    BInterfaceSintomas& interfaceSintomas() { return interface_; }
    TFormBrisomar* formBrisomar() const { return formBrisomar_.get(); }
    TFormSobre* formSobre() const { return formSobre_; }
    TFormOpcoes* formOpcoes() const { return formOpcoes_; }
    TFormAbertura* formAbertura() const { return formAbertura_; }
    TFormDicas* formDicas() const { return formDicas_; }
    // The clinical-record data module; nullptr when the records could not be opened.
    TDataModuleClientes* dataModuleClientes() const { return dataModule_.get(); }

private:
    void criarFormularios();
    // Opens the clinical records of the alias. A database that cannot be opened leaves the run
    // without the clinical record; the answer is then the message for the doctor (Windows-1252).
    std::string abrirFichaClinica();

    QString pastaPrograma_;
    BPastasPrograma pastas_;
    // The generated pages of a run whose user folder could not be made; removed at the end.
    std::unique_ptr<QTemporaryDir> paginasTemporarias_;
    // Declared first: destroyed last, writing the options and the doctor's data back.
    std::unique_ptr<BConfiguracoes> configuracoes_;
    BArquivoSintomas base_;
    BInterfaceSintomas interface_;
    std::unique_ptr<TFormSplash> splash_;
    // Destroyed after the main window, whose forms work on it.
    std::unique_ptr<TDataModuleClientes> dataModule_;
    std::unique_ptr<BGerenciadorAnalises> gerenciadorAnalises_;
    std::unique_ptr<TFormBrisomar> formBrisomar_;
    // Dialogs: children of the main window, which frees them.
    TFormSobre* formSobre_ = nullptr;
    TFormOpcoes* formOpcoes_ = nullptr;
    TFormAbertura* formAbertura_ = nullptr;
    TFormDicas* formDicas_ = nullptr;
};
