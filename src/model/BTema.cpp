/*
 * Copying takes the ID and both texts only; assigning also empties the target's symptom list,
 * except when assigning to itself.
 */
#include "model/BTema.h"

BTema::BTema(const BTema& outro)
    : id_(outro.id_), textoIngles_(outro.textoIngles_), textoPortugues_(outro.textoPortugues_) {}

BTema& BTema::operator=(const BTema& outro) {
    if (this != &outro) {
        id_ = outro.id_;
        textoIngles_ = outro.textoIngles_;
        textoPortugues_ = outro.textoPortugues_;
        sintomas_.clear();
    }
    return *this;
}
