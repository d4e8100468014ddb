#include "analysis/BInterfaceSintomas.h"

#include "analysis/BIndiceBusca.h"
#include "model/BBaseDadosSintomas.h"
#include "model/BExcecao.h"
#include "model/BPreparacao.h"
#include "model/Mensagens.h"

BInterfaceSintomas::BInterfaceSintomas()
    : repertorizacao_(&materiaMedica_), materiaMedicaComparada_(&materiaMedica_) {}

void BInterfaceSintomas::inicializar(const std::string& repertorioLembrado, bool idiomaPortugues) {
    BBaseDadosSintomas& base = BBaseDadosSintomas::atual();
    base.iniciar();
    base.listarRepertorios();
    materiaMedica_.carregar();
    repertorios_.clear();
    ativo_ = nullptr;
    for (int i = 0; i < base.numeroRepertorios(); ++i) {
        auto repertorio = std::make_unique<BRepertorio>();
        repertorio->setNome(base.nomeRepertorio(i));
        repertorios_.push_back(std::move(repertorio));
    }
    escolherRepertorioInicial(repertorioLembrado, idiomaPortugues);
}

void BInterfaceSintomas::escolherRepertorioInicial(const std::string& repertorioLembrado, bool idiomaPortugues) {
    if (repertorio(repertorioLembrado) != nullptr)
        ativar(repertorioLembrado, true, false);
    else if (repertorio("Calvindo") != nullptr)
        ativar("Calvindo", true, false);
    if (ativo_ == nullptr) return;
    ativo_->setIdiomaPortugues(idiomaPortugues);
    iniciarPreparacao();
}

void BInterfaceSintomas::iniciarPreparacao() {
    if (!preparar_ || ativo_ == nullptr) return;
    ativo_->indexarLinhas();  // before returning, in the language the doctor reads
    // The grades first: the doctor's first click on a rubric asks for them.
    BBaseDadosSintomas& base = BBaseDadosSintomas::atual();
    const BRepertorio* repertorio = ativo_;
    BPreparacao::iniciar({[&base] { base.prepararIndices(); }, [repertorio] { BIndiceBusca::de(*repertorio); }});
}

BRepertorio* BInterfaceSintomas::repertorio(const std::string& nome) const {
    BRepertorio* achado = nullptr;
    for (const auto& r : repertorios_)
        if (r->getNome() == nome) achado = r.get();  // the last of equal names wins
    return achado;
}

void BInterfaceSintomas::ativarRepertorio(const std::string& nome, bool carregar) { ativar(nome, carregar, true); }

void BInterfaceSintomas::ativar(const std::string& nome, bool carregar, bool preparar) {
    BRepertorio* novo = repertorio(nome);
    if (novo == nullptr) throw BExcecaoItemNaoEncontrado(textoMensagem(msg::kRepertorio), nome);
    if (novo == ativo_) return;
    BRepertorio* anterior = ativo_;
    if (anterior != nullptr) novo->setIdiomaPortugues(anterior->getIdiomaPortugues());
    ativo_ = novo;
    if (!carregar) return;
    try {
        novo->carregar();
    } catch (...) {
        // A repertory that fails to load does not replace the one the doctor was working in; the
        // file database has gone back to that one's folder by itself.
        ativo_ = anterior;
        if (anterior != nullptr) anterior->setIdiomaPortugues(anterior->getIdiomaPortugues());
        throw;
    }
    // A repertory just loaded is made ready now, while the switch is under way, rather than at
    // the first jump (unless the caller sets the language first and prepares then).
    if (preparar) iniciarPreparacao();
}

BRepertorio& BInterfaceSintomas::repertorioAtivo() const {
    if (ativo_ == nullptr) throw BExcecaoViolacaoAcesso(textoMensagem(msg::kNenhumRepertorioAtivo));
    return *ativo_;
}

int BInterfaceSintomas::numeroRepertorios() const { return BBaseDadosSintomas::atual().numeroRepertorios(); }

const std::string& BInterfaceSintomas::nomeRepertorio(int indice) const {
    return BBaseDadosSintomas::atual().nomeRepertorio(indice);
}

BRepertorizacao& BInterfaceSintomas::obterRepertorizacao() {
    repertorizacao_.definirRepertorio(&repertorioAtivo());
    return repertorizacao_;
}

BMateriaMedicaComparada& BInterfaceSintomas::obterMateriaMedicaComparada() {
    materiaMedicaComparada_.definirRepertorio(&repertorioAtivo());
    return materiaMedicaComparada_;
}

std::vector<BGrau> BInterfaceSintomas::grausSintoma(const BSintoma& sintoma) const {
    return repertorioAtivo().grausSintoma(sintoma, materiaMedica_.getMedicamentos());
}
