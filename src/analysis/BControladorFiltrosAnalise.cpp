/*
 * Holds the per-symptom slots of a repertorization and scores rows through them: the chosen
 * symptom in sintomas_, each filter's weights, and the combined filter's marks. redimensionar and
 * reorganizar keep all these slot counts equal. aplicar hands each row to filtrar, which runs the
 * active filters in filtros_ order and then sets pontuar's total. parcelas reruns pontuar to split
 * that total per symptom.
 */
#include "analysis/BControladorFiltrosAnalise.h"

#include <cmath>
#include <limits>

#include "analysis/BItemAnalise.h"
#include "model/BExcecao.h"
#include "model/Mensagens.h"

namespace {

// Truncation toward zero; values beyond the int range (huge grades, weights from damaged stored
// data) are clamped and a NaN counts as 0, so the conversion is always defined.
int truncar(double valor) {
    // NaN is tested first because it fails every comparison and would reach a cast that is
    // undefined for it. Example: 3.9 gives 3, -3.9 gives -3.
    if (std::isnan(valor)) return 0;
    if (valor >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (valor <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(valor);
}

void verificarIndice(int i, std::size_t tamanho) {
    if (i < 0 || static_cast<std::size_t>(i) >= tamanho)
        throw BExcecaoValorInvalido(textoMensagem(msg::kIndiceSintomaForaDosLimites));
}

}  // namespace

BControladorFiltrosAnalise::BControladorFiltrosAnalise()
    : filtros_{&filtroNormal_, &filtroCombinado_, &filtroPonderado_} {}

void BControladorFiltrosAnalise::redimensionar(int n) {
    // A negative n counts as 0, and every filter is resized with sintomas_.
    sintomas_.resize(n > 0 ? static_cast<std::size_t>(n) : 0, nullptr);
    for (BFiltroAnalise* f : filtros_) f->redimensionar(n);
}

void BControladorFiltrosAnalise::reorganizar(const std::vector<int>& origem) {
    // Everything is copied out first, since the resizes below reset the slots being read. Example:
    // with three old slots, origem {2, -1} gives slot 0 the values of old slot 2 and makes slot 1
    // a fresh slot.
    const int antigos = numeroSintomas();
    std::vector<const BSintoma*> sintomas;
    std::array<std::vector<double>, numeroFiltros> pesos;
    std::vector<bool> marcas;
    for (int k : origem) {
        // Any index outside the old slots gives a fresh slot, not only -1.
        const bool existe = k >= 0 && k < antigos;
        sintomas.push_back(existe ? sintomas_[static_cast<std::size_t>(k)] : nullptr);
        for (std::size_t f = 0; f < filtros_.size(); ++f) pesos[f].push_back(existe ? filtros_[f]->peso(k) : 1.0);
        marcas.push_back(existe && filtroCombinado_.marcado(k));
    }
    // Shrinking to 0 before growing resets every slot to its default, so only the copied values
    // come back.
    redimensionar(0);
    redimensionar(static_cast<int>(origem.size()));
    sintomas_ = std::move(sintomas);
    for (int j = 0; j < numeroSintomas(); ++j) {
        for (std::size_t f = 0; f < filtros_.size(); ++f) filtros_[f]->setPeso(j, pesos[f][static_cast<std::size_t>(j)]);
        filtroCombinado_.setMarcado(j, marcas[static_cast<std::size_t>(j)]);
    }
}

void BControladorFiltrosAnalise::setSintoma(int i, const BSintoma* sintoma) {
    verificarIndice(i, sintomas_.size());
    sintomas_[static_cast<std::size_t>(i)] = sintoma;
}

const BSintoma* BControladorFiltrosAnalise::sintoma(int i) const {
    verificarIndice(i, sintomas_.size());
    return sintomas_[static_cast<std::size_t>(i)];
}

void BControladorFiltrosAnalise::aplicar(std::list<BItemAnalise>& itens, std::vector<BItemAnalise*>& resultado) {
    resultado.clear();
    for (BItemAnalise& item : itens)
        if (BItemAnalise* mantido = filtrar(&item)) resultado.push_back(mantido);
}

double BControladorFiltrosAnalise::pontuar(const BItemAnalise& item, std::vector<int>* parcelas) const {
    // The running total is a whole number held wide, so that no grade and no weight can make it
    // wrap or saturate half-way; only the final total is brought into the int range.
    double total = 0;
    // Truncating after each symptom differs from truncating the sum. Grades 3 and 3 with weights
    // 0.5 and 0.5 give trunc(1.5) = 1, then trunc(1.5 + 1) = 2, not 3.
    for (int i = 0; i < numeroSintomas(); ++i) {
        double peso = 1.0;
        for (const BFiltroAnalise* f : filtros_)
            if (f->estaAtivo()) peso *= f->peso(i);
        const double soma = item.grau(i) * peso + total;
        const double antes = total;
        if (!std::isnan(soma)) total = std::trunc(soma);  // a damaged weight (NaN) adds nothing
        if (parcelas != nullptr) parcelas->push_back(truncar(total - antes));
    }
    return total;
}

BItemAnalise* BControladorFiltrosAnalise::filtrar(BItemAnalise* item) {
    for (BFiltroAnalise* f : filtros_)
        if (f->estaAtivo() && f->filtrar(item) == nullptr) return nullptr;
    const double total = pontuar(*item, nullptr);
    // A weighted score that truncates to 0 also drops the row, for example when every weight is 0.
    if (total == 0) return nullptr;
    item->setTotal(truncar(total));
    return item;
}

std::vector<int> BControladorFiltrosAnalise::parcelas(const BItemAnalise& item) const {
    std::vector<int> parcelas;
    parcelas.reserve(static_cast<std::size_t>(numeroSintomas()));
    pontuar(item, &parcelas);
    return parcelas;
}
