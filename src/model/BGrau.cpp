/*
 * Gives a grade's symptom and remedy as references, so a null pointer ends in an exception rather
 * than a dereference.
 */
#include "model/BGrau.h"

#include "model/BExcecao.h"

const BSintoma& BGrau::getSintoma() const {
    if (sintoma_ == nullptr) throw BExcecaoViolacaoAcesso();
    return *sintoma_;
}

const BMedicamento& BGrau::getMedicamento() const {
    if (medicamento_ == nullptr) throw BExcecaoViolacaoAcesso();
    return *medicamento_;
}
