#pragma once
// Modality filter of a remedy's grades: five group selections, one per modality flag of a
// symptom. A grade is shown when its symptom carries the flag of some selected group.

class BSintoma;

class BFiltroModalidades {
public:
    // Off, no group selected.
    BFiltroModalidades() = default;
    // A repertory's filter: ativo as given, no group selected.
    explicit BFiltroModalidades(bool ativo) : ativo_(ativo) {}
    BFiltroModalidades(const BFiltroModalidades&) = default;
    BFiltroModalidades& operator=(const BFiltroModalidades&) = default;
    virtual ~BFiltroModalidades() = default;

    void setAtivo(bool ativo) { ativo_ = ativo; }
    bool getAtivo() const { return ativo_; }

    // "Horário", "Agravações e melhoras", "Relações com o clima", "Desejos e aversões", "Lateralidade".
    void setHorario(bool valor) { horario_ = valor; }
    void setAgravacoesMelhoras(bool valor) { agravacoesMelhoras_ = valor; }
    void setRelacoesClima(bool valor) { relacoesClima_ = valor; }
    void setDesejosAversoes(bool valor) { desejosAversoes_ = valor; }
    void setLateralidade(bool valor) { lateralidade_ = valor; }
    bool getHorario() const { return horario_; }
    bool getAgravacoesMelhoras() const { return agravacoesMelhoras_; }
    bool getRelacoesClima() const { return relacoesClima_; }
    bool getDesejosAversoes() const { return desejosAversoes_; }
    bool getLateralidade() const { return lateralidade_; }

    // True when a selected group matches a modality flag of the symptom.
    bool selecionaAlgumGrupo(const BSintoma& sintoma) const;

private:
    bool ativo_ = false;
    bool horario_ = false;
    bool agravacoesMelhoras_ = false;
    bool relacoesClima_ = false;
    bool desejosAversoes_ = false;
    bool lateralidade_ = false;
};
