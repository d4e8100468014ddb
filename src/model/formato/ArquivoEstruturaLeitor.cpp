/*
 * Reads the structure files through LeitorBinario. Each path overload wraps the matching reader
 * overload in LeitorBinario::lerArquivo, and the tables with IDs go through lerTabelaComId with a
 * minimum record size and a per-record callback. The symptom file is read in three steps: header,
 * records handed to a visitor, then the end check. lerSintomas chains these steps to collect every
 * record into a TabelaSintomas. Field order mirrors ArquivoEstruturaEscritor.
 */
#include "model/formato/ArquivoEstruturaLeitor.h"

namespace {
// ID and two empty texts.
constexpr std::size_t kMinimoTextos = 12;
// ID, two empty texts and the chapter ID.
constexpr std::size_t kMinimoRubrica = 16;

RegistroTextos lerTextos(LeitorBinario& leitor) {
    RegistroTextos registro;
    registro.id = leitor.lerInt32();
    registro.textoIngles = leitor.lerTexto();
    registro.textoPortugues = leitor.lerTexto();
    return registro;
}

// Reads the 8-byte code that escreverCodigo writes: the value, the reserved byte, then 3 padding
// bytes that are skipped.
CodigoNo lerCodigo(LeitorBinario& leitor) {
    CodigoNo codigo;
    codigo.valor = leitor.lerInt32();
    codigo.reservado = leitor.lerByte();
    leitor.pular(3);
    return codigo;
}

std::int32_t lerNiveisValidos(LeitorBinario& leitor) {
    const std::int32_t niveis = leitor.lerInt32();
    if (niveis < 0 || niveis > kMaximoNiveis) leitor.corrompido();
    return niveis;
}
}  // namespace

std::optional<TabelaComId<RegistroTipoSintoma>> ArquivoEstruturaLeitor::lerTiposSintomas(
    const std::filesystem::path& caminho) {
    return LeitorBinario::lerArquivo(caminho, [](LeitorBinario& l) { return lerTiposSintomas(l); });
}

TabelaComId<RegistroTipoSintoma> ArquivoEstruturaLeitor::lerTiposSintomas(LeitorBinario& leitor) {
    return leitor.lerTabelaComId<RegistroTipoSintoma>(kMinimoTextos, lerTextos);
}

std::optional<TabelaComId<RegistroRubrica>> ArquivoEstruturaLeitor::lerRubricas(const std::filesystem::path& caminho) {
    return LeitorBinario::lerArquivo(caminho, [](LeitorBinario& l) { return lerRubricas(l); });
}

TabelaComId<RegistroRubrica> ArquivoEstruturaLeitor::lerRubricas(LeitorBinario& leitor) {
    return leitor.lerTabelaComId<RegistroRubrica>(kMinimoRubrica, [](LeitorBinario& l) {
        RegistroRubrica registro;
        registro.id = l.lerInt32();
        registro.textoIngles = l.lerTexto();
        registro.textoPortugues = l.lerTexto();
        registro.idTipoSintoma = l.lerInt32();
        return registro;
    });
}

std::optional<TabelaComId<RegistroSubrubrica>> ArquivoEstruturaLeitor::lerSubrubricas(
    const std::filesystem::path& caminho) {
    return LeitorBinario::lerArquivo(caminho, [](LeitorBinario& l) { return lerSubrubricas(l); });
}

TabelaComId<RegistroSubrubrica> ArquivoEstruturaLeitor::lerSubrubricas(LeitorBinario& leitor) {
    return leitor.lerTabelaComId<RegistroSubrubrica>(kMinimoTextos, lerTextos);
}

std::optional<TabelaSintomas> ArquivoEstruturaLeitor::lerSintomas(const std::filesystem::path& caminho) {
    return LeitorBinario::lerArquivo(caminho, [](LeitorBinario& l) { return lerSintomas(l); });
}

TabelaSintomas ArquivoEstruturaLeitor::lerSintomas(LeitorBinario& leitor) {
    const CabecalhoSintomas cabecalho = lerCabecalhoSintomas(leitor);
    TabelaSintomas tabela;
    tabela.niveis = cabecalho.niveis;
    tabela.maiorId = cabecalho.maiorId;
    // Reserves from the count that has already passed through exigirContagem.
    tabela.registros.reserve(static_cast<std::size_t>(cabecalho.contagem));
    lerRegistrosSintomas(leitor, cabecalho, [&tabela](const RegistroSintoma& r) { tabela.registros.push_back(r); });
    return tabela;
}

ArquivoEstruturaLeitor::CabecalhoSintomas ArquivoEstruturaLeitor::lerCabecalhoSintomas(LeitorBinario& leitor) {
    CabecalhoSintomas cabecalho;
    // Fields are read in the order the writer puts them: level count, record count, highest ID.
    cabecalho.niveis = lerNiveisValidos(leitor);
    const std::int32_t contagem = leitor.lerInt32();
    cabecalho.maiorId = leitor.lerMaiorId();
    // ID, rubric code, one code per subrubric level, five flags.
    const std::size_t tamanhoRegistro = 4 + 8 * (1 + static_cast<std::size_t>(cabecalho.numeroSubrubricas())) + 20;
    // Example: niveis 3 gives 2 subrubric codes, so a record is 4 + 8 * 3 + 20 = 48 bytes; niveis
    // 0 or 1 gives 4 + 8 + 20 = 32. exigirContagem gets the raw count with this size, and its
    // result is the count used afterwards.
    cabecalho.contagem = leitor.exigirContagem(contagem, tamanhoRegistro);
    return cabecalho;
}

void ArquivoEstruturaLeitor::lerRegistrosSintomas(LeitorBinario& leitor, const CabecalhoSintomas& cabecalho,
                                                  const std::function<void(const RegistroSintoma&)>& visitar) {
    const int subrubricas = cabecalho.numeroSubrubricas();
    RegistroSintoma registro;
    // The codes are sized once from the header, so each record overwrites them in place; a visitor
    // that keeps a record must copy it.
    registro.subrubricas.resize(static_cast<std::size_t>(subrubricas));
    for (std::int32_t n = 0; n < cabecalho.contagem; ++n) {
        registro.id = leitor.lerInt32();
        registro.rubrica = lerCodigo(leitor);
        for (CodigoNo& codigo : registro.subrubricas) codigo = lerCodigo(leitor);
        registro.modalidadeAgravacaoMelhora = leitor.lerBool32();
        registro.modalidadeClima = leitor.lerBool32();
        registro.modalidadeDesejoAversao = leitor.lerBool32();
        registro.modalidadeLateralidade = leitor.lerBool32();
        registro.modalidadeHorario = leitor.lerBool32();
        visitar(registro);
    }
    // Called after the loop, so a visitor has already received every record before the end of the
    // file is checked.
    leitor.exigirFim();
}

// Reads only the first field, checked by lerNiveisValidos; the rest of the file is neither read
// nor checked here. value_or turns a file that cannot be opened into 0.
std::int32_t ArquivoEstruturaLeitor::lerNiveis(const std::filesystem::path& caminho) {
    return LeitorBinario::lerArquivo(caminho, [](LeitorBinario& l) { return lerNiveisValidos(l); }).value_or(0);
}
