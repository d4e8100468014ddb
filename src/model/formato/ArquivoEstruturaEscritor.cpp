/*
 * Serializes the structure tables into an EscritorBinario. Each table kind has an escrever form
 * that appends the whole file to a given writer and a gravar form that makes a writer for the
 * path, fills it and calls salvar. Tables with IDs go through escreverTabelaComId with a
 * per-record callback, while the symptom file writes its header and records by hand. Field order
 * and sizes mirror what ArquivoEstruturaLeitor reads, so a change on one side needs the same
 * change on the other.
 */
#include "model/formato/ArquivoEstruturaEscritor.h"

namespace {
void escreverTextos(EscritorBinario& escritor, const RegistroTextos& registro) {
    escritor.escreverInt32(registro.id);
    escritor.escreverTexto(registro.textoIngles);
    escritor.escreverTexto(registro.textoPortugues);
}

// Each code takes 8 bytes: 4 for the value, 1 reserved byte and 3 zero bytes. That is the size
// lerCodigo consumes and lerCabecalhoSintomas counts per code.
void escreverCodigo(EscritorBinario& escritor, const CodigoNo& codigo) {
    escritor.escreverInt32(codigo.valor);
    escritor.escreverByte(codigo.reservado);
    for (int i = 0; i < 3; ++i) escritor.escreverByte(0);
}
}  // namespace

void ArquivoEstruturaEscritor::escreverTiposSintomas(EscritorBinario& escritor,
                                                     const TabelaComId<RegistroTipoSintoma>& tabela) {
    escritor.escreverTabelaComId(tabela, escreverTextos);
}

void ArquivoEstruturaEscritor::gravarTiposSintomas(const std::filesystem::path& caminho,
                                                   const TabelaComId<RegistroTipoSintoma>& tabela) {
    EscritorBinario escritor = EscritorBinario::para(caminho);
    escreverTiposSintomas(escritor, tabela);
    escritor.salvar(caminho);
}

void ArquivoEstruturaEscritor::escreverRubricas(EscritorBinario& escritor, const TabelaComId<RegistroRubrica>& tabela) {
    escritor.escreverTabelaComId(tabela, [](EscritorBinario& e, const RegistroRubrica& registro) {
        e.escreverInt32(registro.id);
        e.escreverTexto(registro.textoIngles);
        e.escreverTexto(registro.textoPortugues);
        e.escreverInt32(registro.idTipoSintoma);
    });
}

void ArquivoEstruturaEscritor::gravarRubricas(const std::filesystem::path& caminho,
                                              const TabelaComId<RegistroRubrica>& tabela) {
    EscritorBinario escritor = EscritorBinario::para(caminho);
    escreverRubricas(escritor, tabela);
    escritor.salvar(caminho);
}

void ArquivoEstruturaEscritor::escreverSubrubricas(EscritorBinario& escritor,
                                                   const TabelaComId<RegistroSubrubrica>& tabela) {
    escritor.escreverTabelaComId(tabela, escreverTextos);
}

void ArquivoEstruturaEscritor::gravarSubrubricas(const std::filesystem::path& caminho,
                                                 const TabelaComId<RegistroSubrubrica>& tabela) {
    EscritorBinario escritor = EscritorBinario::para(caminho);
    escreverSubrubricas(escritor, tabela);
    escritor.salvar(caminho);
}

// The header order is level count, record count, highest ID, as lerCabecalhoSintomas reads it. A
// level count outside 0..kMaximoNiveis, or a record whose subrubric codes differ from
// numeroSubrubricas(), goes to registroInvalido. This matters because the reader expects every
// record to have the fixed size it derives from the level count.
void ArquivoEstruturaEscritor::escreverSintomas(EscritorBinario& escritor, const TabelaSintomas& tabela) {
    if (tabela.niveis < 0 || tabela.niveis > kMaximoNiveis) escritor.registroInvalido();
    const auto subrubricas = static_cast<std::size_t>(tabela.numeroSubrubricas());
    escritor.escreverInt32(tabela.niveis);
    escritor.escreverContagem(tabela.registros.size());
    escritor.escreverMaiorId(tabela.maiorId);
    for (const RegistroSintoma& registro : tabela.registros) {
        if (registro.subrubricas.size() != subrubricas) escritor.registroInvalido();
        escritor.escreverInt32(registro.id);
        escreverCodigo(escritor, registro.rubrica);
        for (const CodigoNo& codigo : registro.subrubricas) escreverCodigo(escritor, codigo);
        // The five flags, which the reader sizes at 20 bytes in all, must keep this order.
        escritor.escreverBool32(registro.modalidadeAgravacaoMelhora);
        escritor.escreverBool32(registro.modalidadeClima);
        escritor.escreverBool32(registro.modalidadeDesejoAversao);
        escritor.escreverBool32(registro.modalidadeLateralidade);
        escritor.escreverBool32(registro.modalidadeHorario);
    }
}

void ArquivoEstruturaEscritor::gravarSintomas(const std::filesystem::path& caminho, const TabelaSintomas& tabela) {
    EscritorBinario escritor = EscritorBinario::para(caminho);
    escreverSintomas(escritor, tabela);
    escritor.salvar(caminho);
}
