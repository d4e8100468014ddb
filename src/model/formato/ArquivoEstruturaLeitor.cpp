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
    TabelaSintomas tabela;
    tabela.niveis = lerNiveisValidos(leitor);
    const int subrubricas = tabela.numeroSubrubricas();
    // ID, rubric code, one code per subrubric level, five flags.
    const std::size_t tamanhoRegistro = 4 + 8 * (1 + static_cast<std::size_t>(subrubricas)) + 20;
    static_cast<TabelaComId<RegistroSintoma>&>(tabela) =
        leitor.lerTabelaComId<RegistroSintoma>(tamanhoRegistro, [subrubricas](LeitorBinario& l) {
            RegistroSintoma registro;
            registro.id = l.lerInt32();
            registro.rubrica = lerCodigo(l);
            registro.subrubricas.reserve(static_cast<std::size_t>(subrubricas));
            for (int i = 0; i < subrubricas; ++i) registro.subrubricas.push_back(lerCodigo(l));
            registro.modalidadeAgravacaoMelhora = l.lerBool32();
            registro.modalidadeClima = l.lerBool32();
            registro.modalidadeDesejoAversao = l.lerBool32();
            registro.modalidadeLateralidade = l.lerBool32();
            registro.modalidadeHorario = l.lerBool32();
            return registro;
        });
    return tabela;
}

std::int32_t ArquivoEstruturaLeitor::lerNiveis(const std::filesystem::path& caminho) {
    return LeitorBinario::lerArquivo(caminho, [](LeitorBinario& l) { return lerNiveisValidos(l); }).value_or(0);
}
