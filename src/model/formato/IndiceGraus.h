#pragma once
// Index of one grade file's records for fast queries by key: the symptom ID for "graus1.db", the
// remedy ID for "graus2.db". Built once; a query costs a binary search whatever the key's place
// in the file.
//
// For a file sorted by its key, a query returns exactly what a scan from the start that stops at
// the first record past the key returns: the key's records in file order. For a file that is not
// sorted, such a scan would miss the records of a key placed after a greater key; the index
// instead returns all of the key's records, wherever they lie, in file order.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "model/formato/Registros.h"

// Which field of a grade record is the key.
enum class ChaveGrau { Sintoma, Medicamento };

class IndiceGraus {
public:
    // An empty index (as for a missing file).
    IndiceGraus() = default;
    // Indexes the records of a grade file, given in file order, by the chosen key.
    IndiceGraus(std::vector<RegistroGrau> registros, ChaveGrau chave);

    // The records whose key is chave, in file order; the view lives as long as the index.
    std::span<const RegistroGrau> consultar(std::int32_t chave) const;

    ChaveGrau chave() const { return chave_; }
    std::size_t numeroRegistros() const { return registros_.size(); }
    // True when the records were already in non-decreasing key order in the file.
    bool ordenadoNoArquivo() const { return ordenadoNoArquivo_; }

    // The key of one record.
    static std::int32_t chaveDe(const RegistroGrau& registro, ChaveGrau chave) {
        return chave == ChaveGrau::Sintoma ? registro.idSintoma : registro.idMedicamento;
    }

private:
    std::vector<RegistroGrau> registros_;  // stably sorted by key: file order within a key
    ChaveGrau chave_ = ChaveGrau::Sintoma;
    bool ordenadoNoArquivo_ = true;
};
