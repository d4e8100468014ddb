/*
 * Keeps whether the analysis on screen is unsaved and sends the save, open and close questions
 * through the two dialogs it creates. A successful salvar and a completed abrir clear that flag.
 * podeFecharAnalise reads it and may call salvar.
 */
#include "ui/TControladorAnalisesSalvas.h"

#include "analysis/BInterfaceSintomas.h"
#include "model/Mensagens.h"
#include "records/BGerenciadorAnalises.h"
#include "records/TDataModuleClientes.h"
#include "ui/ConversaoQt.h"
#include "ui/TDialogos.h"
#include "ui/TFormAbrirAnalise.h"
#include "ui/TFormGravarAnalseButtonSave.h"

TControladorAnalisesSalvas::TControladorAnalisesSalvas(BInterfaceSintomas& interface, BGerenciadorAnalises& gerenciador,
                                                       TDataModuleClientes& dados, QWidget* janela)
    : interface_(interface),
      gerenciador_(gerenciador),
      dados_(dados),
      janela_(janela),
      formGravar_(new TFormGravarAnalseButtonSave(gerenciador, janela)),
      formAbrir_(new TFormAbrirAnalise(gerenciador, dados, janela)) {}

// QPointer is null when the window already deleted a dialog, and deleting null does nothing, so
// each dialog is freed once.
TControladorAnalisesSalvas::~TControladorAnalisesSalvas() {
    delete formGravar_.data();
    delete formAbrir_.data();
}

bool TControladorAnalisesSalvas::salvar() {
    if (!formGravar_->executar(interface_.obterRepertorizacao())) return false;
    naoSalva_ = false;
    return true;
}

std::optional<std::vector<const BSintoma*>> TControladorAnalisesSalvas::abrir() {
    BRepertorio& repertorio = interface_.repertorioAtivo();
    const BRepertorizacao* escolhida = formAbrir_->executar(dados_.IdClienteAtual(), repertorio);
    if (escolhida == nullptr) return std::nullopt;
    // Only the id is kept across the question below; the chosen analysis is looked up again by id
    // after it, and a missing one ends with nothing changed.
    const int id = escolhida->getId();
    if (!podeFecharAnalise()) return std::nullopt;
    escolhida = gerenciador_.analisePorId(id);
    if (escolhida == nullptr) return std::nullopt;
    BRepertorizacao& atual = interface_.obterRepertorizacao();
    BGerenciadorAnalises::restaurar(*escolhida, atual);
    naoSalva_ = false;
    // The message appears only when some symptoms of the saved analysis were left out.
    if (const int omitidos = gerenciador_.sintomasOmitidos(id); omitidos > 0)
        TDialogos::mostrarMensagem(deCp1252(mensagem(msg::kSintomasOmitidos, omitidos)));
    // Symptoms are answered in the restored order, for the page to refill its list.
    std::vector<const BSintoma*> sintomas;
    for (int i = 0; i < atual.numeroSintomas(); ++i) sintomas.push_back(atual.sintoma(i));
    return sintomas;
}

bool TControladorAnalisesSalvas::podeFecharAnalise() {
    if (!naoSalva_) return true;
    switch (TDialogos::mensagem(janela_, deCp1252(textoMensagem(msg::kSalvarAnaliseAtual)),
                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Question)) {
        case QMessageBox::Yes: return salvar();
        case QMessageBox::No: return true;
        // Cancel, and any other way of closing the box, reaches default and stays.
        default: return false;
    }
}
