#pragma once
// The facade of the active repertory: owns one repertory per repertory folder, the materia
// medica and the two analyses, knows which repertory is active and hands the analyses out bound
// to it. The caller passes in the remembered repertory and language (the core reads no settings).

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "analysis/BMateriaMedicaComparada.h"
#include "analysis/BRepertorizacao.h"
#include "model/BGrau.h"
#include "model/BMateriaMedica.h"
#include "model/BRepertorio.h"

class BInterfaceSintomas {
public:
    BInterfaceSintomas();
    BInterfaceSintomas(const BInterfaceSintomas&) = delete;
    BInterfaceSintomas& operator=(const BInterfaceSintomas&) = delete;
    virtual ~BInterfaceSintomas() = default;

    // Lists the repertories, loads the materia medica, makes one empty repertory per folder and
    // activates the remembered one (else "Calvindo"), then applies the language to it.
    void inicializar(const std::string& repertorioLembrado, bool idiomaPortugues);
    void escolherRepertorioInicial(const std::string& repertorioLembrado, bool idiomaPortugues);
    // Whether a load through this facade gets the repertory ready for the window: its lines are
    // indexed before the load returns, then a second thread prepares what the first questions
    // build (its grade indexes and word search index; see BPreparacao). Off until set: the
    // command-line companion asks one question and leaves, and what it needs is built then.
    void definirPreparacao(bool ligada) { preparar_ = ligada; }
    // Activates the repertory of that name (BExcecaoItemNaoEncontrado when there is none); the new
    // one takes the language of the one active before. Nothing happens when it is already active.
    // With the preparation on, a repertory loaded here has its lines indexed before the call returns.
    void ativarRepertorio(const std::string& nome, bool carregar);
    // The active repertory; BExcecaoViolacaoAcesso "Não há nenhum repertório ativo." when none.
    BRepertorio& repertorioAtivo() const;
    bool temRepertorioAtivo() const { return ativo_ != nullptr; }

    int numeroRepertorios() const;
    const std::string& nomeRepertorio(int indice) const;
    // The repertory object of that name, or null.
    BRepertorio* repertorio(const std::string& nome) const;

    BMateriaMedica& obterMateriaMedica() { return materiaMedica_; }
    BRepertorizacao& obterRepertorizacao();
    BMateriaMedicaComparada& obterMateriaMedicaComparada();
    // Grades of a symptom of the active repertory: higher grade first, then by abbreviation.
    std::vector<BGrau> grausSintoma(const BSintoma& sintoma) const;

private:
    void ativar(const std::string& nome, bool carregar, bool preparar);
    // Starts preparing the active repertory's first questions, when asked for.
    void iniciarPreparacao();

    std::list<std::unique_ptr<BRepertorio>> repertorios_;
    BRepertorio* ativo_ = nullptr;
    bool preparar_ = false;
    BMateriaMedica materiaMedica_;
    BRepertorizacao repertorizacao_;
    BMateriaMedicaComparada materiaMedicaComparada_;
};
