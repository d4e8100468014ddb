#pragma once
// Chapter filter of a symptom list: per chapter, shown or hidden. A chapter without an entry
// follows the default answer (shown). A repertory's filter also knows the repertory's chapters, so
// that marking all of them on or off reaches every chapter, even one never marked on its own.

#include <map>

#include "model/BListaComID.h"
#include "model/BTipoSintoma.h"

class BFiltroSintomas {
public:
    // Orders chapters by ID, ascending.
    struct Compare {
        bool operator()(const BTipoSintoma& a, const BTipoSintoma& b) const { return a.getId() < b.getId(); }
    };

    // A filter that is off, shows every chapter and knows no chapter list.
    BFiltroSintomas() = default;
    // A repertory's filter: on, and marcarTodos covers every chapter of that list (which must
    // outlive the filter).
    explicit BFiltroSintomas(const BListaComID<BTipoSintoma>& capitulosRepertorio)
        : ativo_(true), capitulosRepertorio_(&capitulosRepertorio) {}
    BFiltroSintomas(const BFiltroSintomas&) = default;
    BFiltroSintomas& operator=(const BFiltroSintomas&) = default;
    virtual ~BFiltroSintomas() = default;

    void setAtivo(bool ativo) { ativo_ = ativo; }
    // Whether the filter hides anything.
    bool getAtivo() const { return ativo_; }
    // The answer for chapters without an entry.
    bool getPadrao() const { return padrao_; }

    // Sets the chapter's entry, adding it when absent.
    void marcar(const BTipoSintoma& capitulo, bool mostrar);
    // Sets every chapter with an entry, and every chapter of the repertory's list, to the value.
    void marcarTodos(bool mostrar);
    // The chapter's entry, or the default answer when it has none.
    bool mostra(const BTipoSintoma& capitulo) const;

private:
    bool ativo_ = false;
    bool padrao_ = true;
    std::map<BTipoSintoma, bool, Compare> capitulos_;
    const BListaComID<BTipoSintoma>* capitulosRepertorio_ = nullptr;
};
