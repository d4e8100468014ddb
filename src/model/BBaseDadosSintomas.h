#pragma once
// The abstract symptom database through which the model loads repertories and remedies and asks
// for grades, themes, see-also links, relationships and affinities. The database constructed last
// is the process-wide current one.

#include <list>
#include <string>
#include <vector>

#include "model/BListaComID.h"

class BGrau;
class BMedicamento;
class BRepertorio;
class BRubrica;
class BSintoma;
class BSubrubrica;
class BListaExpressoes;
class BDrugAffinities;
class BRelationship;
class BTema;
namespace BBib {
template <typename T>
class BBaseRootedTree;
}

class BBaseDadosSintomas {
public:
    BBaseDadosSintomas();
    BBaseDadosSintomas(const BBaseDadosSintomas&) = delete;
    BBaseDadosSintomas& operator=(const BBaseDadosSintomas&) = delete;
    virtual ~BBaseDadosSintomas();

    // The current database, or null before any was constructed.
    static BBaseDadosSintomas* instancia();
    // The current database; throws BExcecaoViolacaoAcesso when there is none.
    static BBaseDadosSintomas& atual();

    virtual void reservada1() = 0;
    virtual void gravarExpressoesUsuario(const BListaExpressoes& expressoes) = 0;
    virtual void reservada3() = 0;
    virtual void reservada4() = 0;
    virtual void reservada5() = 0;
    virtual void consultarTambem(std::vector<int>& ids, const BSintoma& sintoma) = 0;
    virtual void lerAfinidades(std::list<BDrugAffinities>& afinidades, const BMedicamento& medicamento) = 0;
    virtual void reservada8() = 0;
    virtual void reservada9() = 0;
    virtual void lerGrausSintoma(std::vector<BGrau>& graus, const BSintoma& sintoma,
                                 const BListaComID<BMedicamento>& medicamentos) = 0;
    virtual void lerGrausMedicamento(std::vector<BGrau>& graus, const BMedicamento& medicamento,
                                     const BListaComID<BSintoma>& sintomas) = 0;
    virtual void reservada12() = 0;
    virtual void reservada13() = 0;
    virtual int idSintoma(int idRubrica, int idSubrubrica1, int idSubrubrica2) = 0;
    virtual void carregarMedicamentos(BListaComID<BMedicamento>& medicamentos) = 0;
    virtual void lerMedicamentosSintoma(std::list<BMedicamento>& medicamentos, std::list<int>& graus,
                                        const BSintoma& sintoma) = 0;
    virtual void lerRelacoes(const BMedicamento& medicamento, std::list<BRelationship>& relacoes) = 0;
    virtual int numeroRepertorios() = 0;
    virtual const std::string& nomeRepertorio(int indice) = 0;
    virtual void carregarRepertorio(BRepertorio& repertorio) = 0;
    virtual void sintomasExpressao(std::vector<int>& ids, int idExpressao) = 0;
    virtual void carregarSintomasTema(BTema& tema) = 0;
    virtual void temasSintoma(std::vector<int>& ids, const BSintoma& sintoma) = 0;
    virtual void temasMedicamento(std::vector<int>& ids, const BMedicamento& medicamento) = 0;
    virtual void listarRepertorios() = 0;
    virtual void iniciar() = 0;
    virtual void gravarArvoreTemas(const BBib::BBaseRootedTree<BTema>& arvore) = 0;
    // Builds now, on the calling thread, what the first grade questions about the repertory loaded
    // last would build (a step of BPreparacao); nothing by default.
    virtual void prepararIndices() {}
};
