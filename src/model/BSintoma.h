#pragma once
// One line of the repertory: a rubric followed by zero or more subrubrics, one per level, from the
// most general to the most particular, plus the five modality flags read from the symptom file.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/BRubrica.h"
#include "model/BSubrubrica.h"
#include "model/BTipoSintoma.h"

class BSintoma {
public:
    int getId() const { return id_; }
    void setId(int id) {
        id_ = id;
        BNoSintoma::registrarAlteracao();
    }

    // The rubric of the line; not owned.
    BRubrica* getRubrica() const { return rubrica_; }
    void setRubrica(BRubrica* rubrica) {
        rubrica_ = rubrica;
        BNoSintoma::registrarAlteracao();
    }
    // The rubric's ID, or 0 without a rubric.
    int idRubrica() const { return rubrica_ ? rubrica_->getId() : 0; }
    // The rubric's chapter, or null without a rubric.
    BTipoSintoma* tipoSintoma() const { return rubrica_ ? rubrica_->getTipoSintoma() : nullptr; }

    // Stores the subrubric of level nivel (0 is the first below the rubric), adding empty
    // levels in front when needed. A negative level throws BExcecaoValorInvalido.
    void setSubrubrica(const BSubrubrica* subrubrica, int nivel);
    // Stores the subrubrics of every level at once (level 0 first, null for a level never set).
    void setSubrubricas(const std::vector<const BSubrubrica*>& subrubricas);
    // The stored subrubric of level nivel (null when never set); a level outside the stored
    // entries throws BExcecaoValorInvalido.
    const BSubrubrica* subrubrica(int nivel) const;
    // The stored entries, level 0 first (null where never set), for scans over many lines.
    std::span<const BSubrubrica* const> getSubrubricas() const {
        return {externas_.empty() ? internas_.data() : externas_.data(), numeroEntradas_};
    }
    // ID of the subrubric of level nivel, or 0 when there is none.
    int idSubrubrica(int nivel) const;
    // Number of levels of the line: the leading entries before the first empty one or the
    // first end marker (a subrubric with ID 1).
    int numeroNiveis() const;

    // True when this line is outro with exactly one more level.
    bool ehFilhoDe(const BSintoma* outro) const;

    // Text of the most particular node of the line (the rubric when there is no level).
    std::string textoUltimoNivel() const;

    bool getModalidadeAgravacaoMelhora() const { return modalidadeAgravacaoMelhora_; }
    bool getModalidadeClima() const { return modalidadeClima_; }
    bool getModalidadeDesejoAversao() const { return modalidadeDesejoAversao_; }
    bool getModalidadeLateralidade() const { return modalidadeLateralidade_; }
    bool getModalidadeHorario() const { return modalidadeHorario_; }
    void setModalidadeAgravacaoMelhora(bool valor) { modalidadeAgravacaoMelhora_ = valor; }
    void setModalidadeClima(bool valor) { modalidadeClima_ = valor; }
    void setModalidadeDesejoAversao(bool valor) { modalidadeDesejoAversao_ = valor; }
    void setModalidadeLateralidade(bool valor) { modalidadeLateralidade_ = valor; }
    void setModalidadeHorario(bool valor) { modalidadeHorario_ = valor; }
    // True when any of the five modality flags is set.
    bool temModalidade() const;

    // The rubric in capitals, then each subrubric after separador, all in display form.
    std::string textoCompleto(std::string_view separador) const;
    // "[chapter] " followed by textoCompleto(separador).
    std::string textoComCapitulo(std::string_view separador) const;

private:
    int id_ = 0;
    BRubrica* rubrica_ = nullptr;
    // The entries live inside the line up to kEntradasInternas levels (a repertory has hundreds
    // of thousands of lines: no allocation each), all of them in externas_ beyond that.
    static constexpr std::size_t kEntradasInternas = 6;
    // Makes room for n entries, new ones empty, keeping those stored.
    void redimensionarEntradas(std::size_t n);
    const BSubrubrica** entradas() { return externas_.empty() ? internas_.data() : externas_.data(); }

    std::array<const BSubrubrica*, kEntradasInternas> internas_{};
    std::vector<const BSubrubrica*> externas_;
    std::uint32_t numeroEntradas_ = 0;
    bool modalidadeAgravacaoMelhora_ = false;
    bool modalidadeClima_ = false;
    bool modalidadeDesejoAversao_ = false;
    bool modalidadeLateralidade_ = false;
    bool modalidadeHorario_ = false;
};
