/*
 * Implements the grade and remedy loading of the in-memory database. carregarMedicamentos fills a
 * BListaComID from medicamentos and keeps a pointer to it; lerMedicamentosSintoma later uses that
 * list to resolve grade records through lerGrausSintoma. The order of calls matters: before
 * carregarMedicamentos has run, lerMedicamentosSintoma returns empty lists.
 */
#include "support/BaseDadosMemoria.h"

#include <algorithm>

#include "model/BGrau.h"
#include "model/BMedicamento.h"
#include "model/BSintoma.h"

void BaseDadosMemoria::lerGrausSintoma(std::vector<BGrau>& saida, const BSintoma& sintoma,
                                       const BListaComID<BMedicamento>& lista) {
    saida.clear();
    // A linear scan in the order of graus; duplicate records for the same symptom and remedy all
    // come out.
    for (const Grau& g : graus)
        if (g.sintoma == sintoma.getId()) saida.emplace_back(&sintoma, lista.itemPorId(g.medicamento), g.valor);
}

void BaseDadosMemoria::carregarMedicamentos(BListaComID<BMedicamento>& lista) {
    // Kept for lerMedicamentosSintoma, so the list must outlive this database's use of it.
    lista_ = &lista;
    int maior = 0;
    for (const Medicamento& m : medicamentos) maior = std::max(maior, m.id);
    lista.redimensionar(static_cast<int>(medicamentos.size()));
    // The list is sized and given its largest ID before registration, so itemPorId can map any ID
    // up to maior.
    lista.definirMaiorId(maior);
    for (std::size_t p = 0; p < medicamentos.size(); ++p) {
        lista.registrarId(static_cast<int>(p), medicamentos[p].id);
        BMedicamento* m = lista.item(static_cast<int>(p));
        *m = BMedicamento();
        m->setId(medicamentos[p].id);
        m->setAbreviatura(medicamentos[p].abreviatura);
        m->setNomeLatino(medicamentos[p].nomeLatino);
    }
    // A second pass, because an equivalent may point at a remedy later in medicamentos, for
    // example 7 pointing at 3; every ID must be registered first.
    for (std::size_t p = 0; p < medicamentos.size(); ++p)
        if (medicamentos[p].equivalenteDe != 0)
            lista.item(static_cast<int>(p))->setEquivalente(lista.itemPorId(medicamentos[p].equivalenteDe));
}

void BaseDadosMemoria::lerMedicamentosSintoma(std::list<BMedicamento>& saida, std::list<int>& valores,
                                              const BSintoma& sintoma) {
    std::vector<BGrau> lidos;
    if (lista_ != nullptr) lerGrausSintoma(lidos, sintoma, *lista_);
    saida.clear();
    valores.clear();
    for (const BGrau& g : lidos) {
        saida.push_back(g.getMedicamento());
        valores.push_back(g.getValor());
    }
}
