/*
 * Loads the remedies through the current symptom database and sorts them by Latin name, looks
 * roots up by abbreviation, reads relationships and affinities through that same database, and
 * reorders the one list by any of four name fields.
 */
#include "model/BMateriaMedica.h"

#include "model/BBaseDadosSintomas.h"
#include "model/Mensagens.h"
#include "model/Texto.h"

void BMateriaMedica::carregar() {
    BBaseDadosSintomas::atual().carregarMedicamentos(medicamentos_);
    ordenarPorNomeLatino();
}

BMedicamento* BMateriaMedica::medicamentoPorAbreviatura(const std::string& abreviatura) const {
    std::string procurada = abreviatura;
    paraMinusculas(procurada);
    // The text is lowered first, so "Conium" and "CONIUM" also become "con".
    if (procurada == "conium") procurada = "con";
    for (const auto& m : medicamentos_) {
        // Equivalents are skipped because getAbreviatura on them returns their root's
        // abbreviation, so an equivalent listed before its root would otherwise be returned.
        if (m->ehEquivalente()) continue;
        std::string propria = m->getAbreviatura();
        paraMinusculas(propria);
        if (propria == procurada) return m.get();
    }
    // The exception carries the text as given, not its lowered form.
    throw BExcecaoItemNaoEncontrado(textoMensagem(msg::kMedicamento), abreviatura);
}

std::list<BRelationship> BMateriaMedica::lerRelacoes(const BMedicamento& medicamento) const {
    std::list<BRelationship> relacoes;
    BBaseDadosSintomas::atual().lerRelacoes(medicamento, relacoes);
    return relacoes;
}

std::list<BDrugAffinities> BMateriaMedica::lerAfinidades(const BMedicamento& medicamento) const {
    std::list<BDrugAffinities> afinidades;
    BBaseDadosSintomas::atual().lerAfinidades(afinidades, medicamento);
    return afinidades;
}

namespace {
template <typename Campo>
void ordenarPor(BListaComID<BMedicamento>& lista, Campo campo) {
    // compararSemAcento is three-way; "< 0" turns it into the comes-before test that ordenar
    // takes, and (a->*campo)() calls the chosen getter through its member pointer.
    lista.ordenar([campo](const BMedicamento* a, const BMedicamento* b) {
        return compararSemAcento((a->*campo)(), (b->*campo)()) < 0;
    });
}
}  // namespace

void BMateriaMedica::ordenarPorAbreviatura() { ordenarPor(medicamentos_, &BMedicamento::getAbreviatura); }
void BMateriaMedica::ordenarPorNomeLatino() { ordenarPor(medicamentos_, &BMedicamento::getNomeLatino); }
// For a root with an empty English name, getNomeIngles fills it as it is read, so such a root
// sorts as its Latin name + " (Latin)".
void BMateriaMedica::ordenarPorNomeIngles() { ordenarPor(medicamentos_, &BMedicamento::getNomeIngles); }
void BMateriaMedica::ordenarPorNomePortugues() { ordenarPor(medicamentos_, &BMedicamento::getNomePortugues); }
