/*
 * Tests a symptom against the selected modality groups: one selected group whose flag the symptom
 * carries is enough. With no group selected, every symptom fails. ativo is not read here.
 */
#include "model/BFiltroModalidades.h"

#include "model/BSintoma.h"

bool BFiltroModalidades::selecionaAlgumGrupo(const BSintoma& s) const {
    return (horario_ && s.getModalidadeHorario()) || (agravacoesMelhoras_ && s.getModalidadeAgravacaoMelhora()) ||
           (relacoesClima_ && s.getModalidadeClima()) || (desejosAversoes_ && s.getModalidadeDesejoAversao()) ||
           (lateralidade_ && s.getModalidadeLateralidade());
}
