#include "analysis/BMateriaMedicaComparada.h"

#include <algorithm>
#include <iterator>

#include "model/BBaseDadosSintomas.h"
#include "model/BExcecao.h"
#include "model/BMedicamento.h"
#include "model/BRepertorio.h"
#include "model/BSintoma.h"
#include "model/Mensagens.h"
#include "model/Texto.h"

namespace {

std::string textoCapitulo(const BSintoma* sintoma) {
    const BTipoSintoma* capitulo = sintoma != nullptr ? sintoma->tipoSintoma() : nullptr;
    return capitulo != nullptr ? nomeExibicao(capitulo->getTexto()) : std::string();
}

std::string textoCompleto(const BSintoma* sintoma) {
    return sintoma != nullptr ? sintoma->textoCompleto(", ") : std::string();
}

bool mesmoPar(const BMedicamento* x, const BMedicamento* y, const BMedicamento* a, const BMedicamento* b) {
    if (x == nullptr || y == nullptr) return false;
    const int ix = x->idRaiz(), iy = y->idRaiz(), ia = a->idRaiz(), ib = b->idRaiz();
    return (ix == ia && iy == ib) || (ix == ib && iy == ia);
}

}  // namespace

void BMateriaMedicaComparada::limpar() {
    medicamentos_.clear();
    itens_.clear();
    relacoes_.clear();
    afinidades_.clear();
    linhaDoSintoma_.clear();
    porPosicaoValido_ = false;
}

void BMateriaMedicaComparada::analisar() {
    BBaseDadosSintomas& base = BBaseDadosSintomas::atual();
    afinidades_.clear();
    for (const BMedicamento* m : medicamentos_) {
        std::list<BDrugAffinities> lidas;
        base.lerAfinidades(lidas, *m);
        afinidades_.splice(afinidades_.end(), lidas);
    }
    relacoes_.clear();
    for (const BMedicamento* m : medicamentos_) {
        std::list<BRelationship> lidas;
        base.lerRelacoes(*m, lidas);
        relacoes_.splice(relacoes_.end(), lidas);
    }
    const BRepertorio* repertorio = getRepertorio();
    if (repertorio == nullptr) throw BExcecaoViolacaoAcesso(textoMensagem(msg::kNenhumRepertorioAtivo));
    const int total = numeroMedicamentos();
    int feitos = 0;
    for (const BMedicamento* m : medicamentos_) {
        mesclarGraus(m, repertorio->grausMedicamento(*m));
        if (progresso_) progresso_(++feitos, total);
    }
    ordenar();
}

void BMateriaMedicaComparada::mesclarGraus(const BMedicamento* medicamento, const std::vector<BGrau>& graus) {
    porPosicaoValido_ = false;
    for (const BGrau& g : graus) {
        const BSintoma* sintoma = &g.getSintoma();
        BItemMateriaMedicaComparada*& linha = linhaDoSintoma_[sintoma];
        if (linha == nullptr) {
            linha = &itens_.emplace_back();
            linha->setSintoma(sintoma);
        }
        linha->setGrau(medicamento, g.getValor());
    }
}

void BMateriaMedicaComparada::ordenar() {
    porPosicaoValido_ = false;
    // The order of antes, with each row's texts composed once instead of at every comparison.
    struct Chave {
        std::list<BItemMateriaMedicaComparada>::iterator item;
        int medicamentos;
        std::string capitulo;
        std::string sintoma;
    };
    std::vector<Chave> chaves;
    chaves.reserve(itens_.size());
    std::unordered_map<const BTipoSintoma*, std::string> capitulos;
    for (auto it = itens_.begin(); it != itens_.end(); ++it) {
        const BSintoma* s = it->getSintoma();
        const BTipoSintoma* tipo = s != nullptr ? s->tipoSintoma() : nullptr;
        auto c = capitulos.find(tipo);
        if (c == capitulos.end()) c = capitulos.emplace(tipo, textoCapitulo(s)).first;
        chaves.push_back({it, it->numeroMedicamentos(), c->second, textoCompleto(s)});
    }
    std::stable_sort(chaves.begin(), chaves.end(), [](const Chave& a, const Chave& b) {
        if (a.medicamentos != b.medicamentos) return a.medicamentos > b.medicamentos;
        const int capitulo = compararSemAcento(a.capitulo, b.capitulo);
        if (capitulo != 0) return capitulo < 0;
        return compararSemAcento(a.sintoma, b.sintoma) < 0;
    });
    for (const Chave& c : chaves) itens_.splice(itens_.end(), itens_, c.item);
}

bool BMateriaMedicaComparada::antes(const BItemMateriaMedicaComparada& a, const BItemMateriaMedicaComparada& b) {
    if (a.numeroMedicamentos() != b.numeroMedicamentos()) return a.numeroMedicamentos() > b.numeroMedicamentos();
    const int capitulo = compararSemAcento(textoCapitulo(a.getSintoma()), textoCapitulo(b.getSintoma()));
    if (capitulo != 0) return capitulo < 0;
    return compararSemAcento(textoCompleto(a.getSintoma()), textoCompleto(b.getSintoma())) < 0;
}

const BMedicamento* BMateriaMedicaComparada::medicamento(int i) const {
    if (i < 0 || i >= numeroMedicamentos()) return nullptr;
    return *std::next(medicamentos_.begin(), i);
}

const BSintoma* BMateriaMedicaComparada::sintomaItem(int i) const {
    if (i < 0 || i >= numeroItens()) throw BExcecaoValorInvalido(textoMensagem(msg::kIndiceForaDaFaixa));
    if (!porPosicaoValido_) {
        porPosicao_.clear();
        for (const BItemMateriaMedicaComparada& item : itens_) porPosicao_.push_back(&item);
        porPosicaoValido_ = true;
    }
    return porPosicao_[static_cast<std::size_t>(i)]->getSintoma();
}

int BMateriaMedicaComparada::grau(const BSintoma* sintoma, const BMedicamento* medicamento) const {
    const auto it = linhaDoSintoma_.find(sintoma);
    return it == linhaDoSintoma_.end() ? 0 : it->second->grau(medicamento);
}

bool BMateriaMedicaComparada::temRelacao(const BMedicamento* a, const BMedicamento* b, unsigned char tipo) const {
    if (a == nullptr || b == nullptr) return false;
    return std::any_of(relacoes_.begin(), relacoes_.end(), [&](const BRelationship& r) {
        return r.getTipo() == tipo && mesmoPar(r.getMedicamento(), r.getRelacionado(), a, b);
    });
}

int BMateriaMedicaComparada::afinidade(const BMedicamento* a, const BMedicamento* b) const {
    if (a == nullptr || b == nullptr) return 0;
    for (const BDrugAffinities& f : afinidades_)
        if (mesmoPar(f.getMedicamento(), f.getAfim(), a, b)) return f.getGrau();
    return 0;
}
