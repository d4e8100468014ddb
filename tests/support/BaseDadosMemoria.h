#pragma once
// A symptom database held in memory, for analysis tests: remedies and grade records given by
// hand. Grades are returned in the order they were added, like the records of a grade file;
// every other operation does nothing.

#include <string>
#include <vector>

#include "model/BBaseDadosSintomas.h"

class BaseDadosMemoria : public BBaseDadosSintomas {
public:
    struct Medicamento {
        int id;
        std::string abreviatura;
        std::string nomeLatino;
        int equivalenteDe = 0;  // ID of the remedy this one is equivalent to, or 0
    };
    struct Grau {
        int sintoma;
        int medicamento;
        int valor;
    };

    std::vector<Medicamento> medicamentos;
    std::vector<Grau> graus;

    void reservada1() override {}
    void gravarExpressoesUsuario(const BListaExpressoes&) override {}
    void reservada3() override {}
    void reservada4() override {}
    void reservada5() override {}
    void consultarTambem(std::vector<int>&, const BSintoma&) override {}
    void lerAfinidades(std::list<BDrugAffinities>&, const BMedicamento&) override {}
    void reservada8() override {}
    void reservada9() override {}
    void lerGrausSintoma(std::vector<BGrau>& graus, const BSintoma& sintoma,
                         const BListaComID<BMedicamento>& medicamentos) override;
    void lerGrausMedicamento(std::vector<BGrau>&, const BMedicamento&, const BListaComID<BSintoma>&) override {}
    void reservada12() override {}
    void reservada13() override {}
    int idSintoma(int, int, int) override { return 0; }
    void carregarMedicamentos(BListaComID<BMedicamento>& lista) override;
    void lerMedicamentosSintoma(std::list<BMedicamento>& medicamentos, std::list<int>& graus,
                                const BSintoma& sintoma) override;
    void lerRelacoes(const BMedicamento&, std::list<BRelationship>&) override {}
    int numeroRepertorios() override { return 0; }
    const std::string& nomeRepertorio(int) override { return nenhum_; }
    void carregarRepertorio(BRepertorio&) override {}
    void sintomasExpressao(std::vector<int>&, int) override {}
    void carregarSintomasTema(BTema&) override {}
    void temasSintoma(std::vector<int>&, const BSintoma&) override {}
    void temasMedicamento(std::vector<int>&, const BMedicamento&) override {}
    void listarRepertorios() override {}
    void iniciar() override {}
    void gravarArvoreTemas(const BBib::BBaseRootedTree<BTema>&) override {}

private:
    const BListaComID<BMedicamento>* lista_ = nullptr;
    std::string nenhum_;
};
