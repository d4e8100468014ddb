#pragma once
// The in-memory symptom database with a remedy's grades, relationships and affinities, for the
// comparative materia medica: grades are read by remedy (its root), relationships from either
// side, affinities from the side they start at, all in the order given.

#include <list>
#include <vector>

#include "model/BDrugAffinities.h"
#include "model/BGrau.h"
#include "model/BMateriaMedica.h"
#include "model/BRelationship.h"
#include "model/BSintoma.h"
#include "support/BaseDadosMemoria.h"

class BaseDadosComparacao : public BaseDadosMemoria {
public:
    struct Relacao {
        int a;
        int b;
        unsigned char tipo;
    };
    struct Afinidade {
        int origem;
        int destino;
        int grau;
    };
    std::vector<Relacao> relacoes;
    std::vector<Afinidade> afinidades;
    // Where the other remedy of a relationship or affinity is looked up.
    const BMateriaMedica* materiaMedica = nullptr;
    int leiturasGraus = 0;

    void lerGrausMedicamento(std::vector<BGrau>& saida, const BMedicamento& medicamento,
                             const BListaComID<BSintoma>& sintomas) override {
        ++leiturasGraus;
        saida.clear();
        for (const Grau& g : graus)
            if (g.medicamento == medicamento.idRaiz()) saida.emplace_back(sintomas.itemPorId(g.sintoma), &medicamento, g.valor);
    }
    void lerRelacoes(const BMedicamento& medicamento, std::list<BRelationship>& saida) override {
        saida.clear();
        const int chave = medicamento.idRaiz();
        for (const Relacao& r : relacoes) {
            const int outro = r.a == chave ? r.b : r.b == chave ? r.a : 0;
            if (outro != 0) saida.emplace_back(&medicamento, materiaMedica->medicamentoPorId(outro), r.tipo, "");
        }
    }
    void lerAfinidades(std::list<BDrugAffinities>& saida, const BMedicamento& medicamento) override {
        saida.clear();
        for (const Afinidade& f : afinidades)
            if (f.origem == medicamento.idRaiz())
                saida.emplace_back(&medicamento, materiaMedica->medicamentoPorId(f.destino), f.grau);
    }
};
