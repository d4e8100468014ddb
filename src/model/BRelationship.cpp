/*
 * Orders, compares and captions remedy relationships. operator< builds one tuple key per record
 * and compares the keys, operator== compares the fields directly, and nomeTipo turns the four kind
 * constants into list captions.
 */
#include "model/BRelationship.h"

#include <cstdint>
#include <string_view>
#include <tuple>
#include <utility>

#include "model/BMedicamento.h"
#include "model/Mensagens.h"

namespace {

int idDe(const BMedicamento* m) { return m ? m->getId() : 0; }
// Tells apart objects of equal ID (remedies of different lists), in a total order.
std::uintptr_t enderecoDe(const BMedicamento* m) { return reinterpret_cast<std::uintptr_t>(m); }

// Tuples compare element by element: remedy ID, remedy address, other remedy's ID and address,
// kind, then text. A null remedy counts as ID 0. The string_view only borrows texto, which
// outlives the comparison.
auto chave(const BMedicamento* medicamento, const BMedicamento* relacionado, unsigned char tipo,
           const std::string& texto) {
    return std::make_tuple(idDe(medicamento), enderecoDe(medicamento), idDe(relacionado), enderecoDe(relacionado),
                           tipo, std::string_view(texto));
}

}  // namespace

BRelationship::BRelationship(const BMedicamento* medicamento, const BMedicamento* relacionado, unsigned char tipo,
                             std::string texto)
    : medicamento_(medicamento), relacionado_(relacionado), tipo_(tipo), texto_(std::move(texto)) {}

bool BRelationship::operator<(const BRelationship& outra) const {
    return chave(medicamento_, relacionado_, tipo_, texto_) <
           chave(outra.medicamento_, outra.relacionado_, outra.tipo_, outra.texto_);
}

bool BRelationship::operator==(const BRelationship& outra) const {
    // Compares remedy pointers, not IDs, so records are equal only when they name the very same
    // remedy objects.
    return medicamento_ == outra.medicamento_ && relacionado_ == outra.relacionado_ && tipo_ == outra.tipo_ &&
           texto_ == outra.texto_;
}

std::string BRelationship::nomeTipo(unsigned char tipo) {
    // Any kind outside the four constants gives an empty string instead of throwing.
    switch (tipo) {
        case kComplemento: return textoMensagem(msg::kComplementos);
        case kSegueBem: return textoMensagem(msg::kSeguemBem);
        case kInimigo: return textoMensagem(msg::kInimigos);
        case kAntidoto: return textoMensagem(msg::kAntidotos);
        default: return std::string();
    }
}
