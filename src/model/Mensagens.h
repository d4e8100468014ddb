#pragma once
// Every message text of the core, in one place. The texts are written here in UTF-8 and
// handed out in Windows-1252; "%s" and "%d" are filled in order by mensagem().

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace msg {
inline constexpr std::string_view kErro = "Erro!";
inline constexpr std::string_view kItemNaoEncontrado = "%s %s não encontrado.";
inline constexpr std::string_view kViolacaoAcesso = "Violação de acesso.";
inline constexpr std::string_view kErroInterno = "Erro interno.";
inline constexpr std::string_view kNaoImplementado = "Não implementado ainda.";

inline constexpr std::string_view kIndiceForaDaFaixa = "Índice do item fora da faixa.";
inline constexpr std::string_view kNenhumObjetoComIndice = "Nenhum objeto encontrado na lista com o índice %d.";
inline constexpr std::string_view kNivelInvalidoRepertorio =
    "Nível inválido (%d). Repertório possui apenas %d níveis de subrubricas.";
inline constexpr std::string_view kNivelInvalidoSintoma = "Nível inválido (%d). Sintoma possui apenas %d níveis.";
inline constexpr std::string_view kIndiceRepertorioForaDosLimites = "Índice do repertório fora dos limites.";
inline constexpr std::string_view kIndiceSintomaForaDosLimites = "Índice do sintoma fora dos limites.";
inline constexpr std::string_view kErroExcluirRepertorizacao = "Erro ao excluir repertorização.";
inline constexpr std::string_view kNenhumRepertorioAtivo = "Não há nenhum repertório ativo.";
inline constexpr std::string_view kMedicamentoEquivalente =
    "O medicamento %s é equivalente ao %s, portanto sua %s não pode ser alterada.";
inline constexpr std::string_view kRepertorioVazio = "Repertório %s está vazio.";
inline constexpr std::string_view kPastaRepertoriosInvalida =
    "Não foi possível encontrar pasta de repertórios. \nO caminho %s não é válido.";
inline constexpr std::string_view kArquivoNaoEncontrado = "Arquivo %s não encontrado.";
inline constexpr std::string_view kPastaNaoEncontrada = "Pasta %s não encontrada.";
// A repertory or materia medica file that ends inside a record or holds impossible values.
inline constexpr std::string_view kArquivoCorrompido = "Arquivo %s corrompido.";
// Writing a repertory file failed; an existing file of that name is left as it was.
inline constexpr std::string_view kErroGravarArquivo = "Não foi possível gravar o arquivo %s.";
// A record that a repertory file format cannot hold (a text too long, a wrong number of levels...).
inline constexpr std::string_view kRegistroInvalido = "Registro inválido para o arquivo %s.";
// The doctor's synonyms are written only for the repertory that is active and loaded whole.
inline constexpr std::string_view kSinonimosForaDoRepertorioAtivo =
    "Os sinônimos só podem ser gravados no repertório ativo.";
// One of the doctor's two synonym files is there but could not be read (or the links are missing
// while the synonyms are there): saving would drop the synonyms it holds or names.
inline constexpr std::string_view kSinonimosArquivoIlegivel =
    "Os sinônimos do médico não podem ser gravados: não foi possível ler o arquivo %s.";

inline constexpr std::string_view kRepertorio = "Repertório";
inline constexpr std::string_view kMedicamento = "Medicamento";
// Kinds of what a name or ID given by the user may fail to find ("%s %s não encontrado.").
inline constexpr std::string_view kItemSintoma = "Sintoma";
inline constexpr std::string_view kItemCapitulo = "Capítulo";
inline constexpr std::string_view kItemTema = "Tema";
inline constexpr std::string_view kExpressaoNaoEncontrada = "Expressão %d não encontrada.";
inline constexpr std::string_view kAbreviatura = "abreviatura";
inline constexpr std::string_view kOrigem = "origem";

// Word search: the query and every text it normalises hold at most %d bytes.
inline constexpr std::string_view kConsultaLongaDemais =
    "Texto de pesquisa muito longo: a pesquisa aceita até %d caracteres.";
inline constexpr std::string_view kTextoLongoDemaisPesquisa =
    "Texto muito longo para a pesquisa (%s %d): a pesquisa aceita até %d caracteres.";
inline constexpr std::string_view kRubrica = "rubrica";
inline constexpr std::string_view kSubrubrica = "subrubrica";
inline constexpr std::string_view kSintoma = "sintoma";

// Kinds of relationship between remedies, as the lists and the comparison name them.
inline constexpr std::string_view kComplementos = "Complementos";
inline constexpr std::string_view kSeguemBem = "Remédios que seguem bem";
inline constexpr std::string_view kInimigos = "Inimigos";
inline constexpr std::string_view kAntidotos = "Antídotos";

// Main window: the status bar while a command works, and the reminders of start and end.
inline constexpr std::string_view kAguarde = "Aguarde...";
inline constexpr std::string_view kAnalisandoSintomas = "Analisando sintomas...";
inline constexpr std::string_view kAtualizandoSintoma = "Atualizando características do sintoma...";
inline constexpr std::string_view kAtualizandoMateriaMedica = "Atualizando características da materia medica...";
inline constexpr std::string_view kLocalizandoSintoma = "Localizando sintoma...";
inline constexpr std::string_view kAindaNaoDisponivel = "Ainda não disponível.";
inline constexpr std::string_view kFichaClinicaNaoAberta =
    "Não foi possível abrir a ficha clínica.\n%s\n\nO programa continua sem a ficha clínica: os comandos de "
    "paciente ficam desativados.";
inline constexpr std::string_view kSemFichaClinica = "A ficha clínica não pôde ser aberta: %s";
// The program folder cannot be written and the user's data folder (path, system's text) cannot be
// made either.
inline constexpr std::string_view kPastaUsuarioNaoPreparada =
    "Não foi possível preparar a pasta de dados %s (%s).\n\nA pasta do programa não aceita gravação, e o "
    "que seria gravado na pasta de dados (a ficha clínica, os sinônimos do médico) não poderá ser "
    "gravado. Os repertórios continuam disponíveis.";
inline constexpr std::string_view kLembreteBackup = "Lembre-se de fazer Backup na próxima abertura do programa.";
// Help and the updater ("Tópicos", "Verificar atualizações").
inline constexpr std::string_view kAjudaNaoEncontrada = "Não foi possível abrir a ajuda: %s não encontrado.";
inline constexpr std::string_view kAtualizadorNaoEncontrado = "Could not find calvindo-update.";
inline constexpr std::string_view kDadosMedicoIncompletos =
    "Alguns dados do médico devem ser preenchidos.\nPara modificar posteriormente estes dados acesse "
    "Ferramentas|Opções";

// Dialogs of the main window: the analysis filters, the doctor's synonyms and the options.
inline constexpr std::string_view kPesoInvalido =
    "Peso inválido no sintoma %d: \"%s\". O peso deve ser um número inteiro.";
inline constexpr std::string_view kSinonimoLongoDemais = "Sinônimo muito longo: um sinônimo aceita até %d caracteres.";
inline constexpr std::string_view kSinonimoCaractereInvalido =
    "O sinônimo contém caracteres que não podem ser gravados: \"%s\".";
inline constexpr std::string_view kCampoCaractereInvalido =
    "O campo \"%s\" contém caracteres que não podem ser gravados.";

// Repertory page and analysis page.
inline constexpr std::string_view kErroListaTemas = "Erro ao ler lista de temas.";
inline constexpr std::string_view kSintomaSoComSubsintoma = "Este sintoma só é válido associado a um subsintoma.";
inline constexpr std::string_view kTrocarRepertorioFechaAnalise =
    "A análise atual será fechada. Deseja trocar de repertório?";
inline constexpr std::string_view kAtualizandoTabelaResultados = "Atualizando tabela dos resultados da análise...";
inline constexpr std::string_view kMateriaMedica = "Materia medica";
inline constexpr std::string_view kFalhaImpressao = "Não foi possível imprimir a página.";
inline constexpr std::string_view kNavegadorParou =
    "O navegador interno parou ao mostrar a página %s: ela é grande demais para a memória disponível ou "
    "houve um erro interno. A página continua gravada e pode ser aberta em outro navegador.";
// Saving a document or a page as PDF over a file that exists.
inline constexpr std::string_view kSubstituirArquivo = "O arquivo %s já existe. Deseja substituí-lo?";
// Theme names that stand for their parent theme in a theme path.
inline constexpr std::string_view kTemaSonhosRelacionados = "sonhos relacionados";
inline constexpr std::string_view kTemaIlusoesRelacionadas = "ilusões relacionadas";

// Search page: the word search's status texts, and a query the repertory's texts cannot hold.
inline constexpr std::string_view kLimpandoPesquisa = "Limpando última pesquisa...";
inline constexpr std::string_view kPesquisandoPalavras = "Pesquisando palavra(s)...";
inline constexpr std::string_view kPreenchendoLista = "Preenchendo lista...";
inline constexpr std::string_view kItensEncontrados = "Itens encontrados: ";
inline constexpr std::string_view kPesquisaCaractereInvalido =
    "O texto de pesquisa contém caracteres que não existem nos textos do repertório: %s";

// The demo data builder (tools/demo): a problem in one of its readable sources. The file is named
// by its path relative to the sources folder; the problem texts fill the last %s.
inline constexpr std::string_view kFonteNaLinha = "%s, linha %d: %s";
inline constexpr std::string_view kFonteNoArquivo = "%s: %s";
inline constexpr std::string_view kFonteMarcaBom = "o arquivo começa com a marca de ordem de bytes (BOM).";
inline constexpr std::string_view kFonteCaractereInvalido = "UTF-8 inválido ou caractere fora do Windows-1252.";
inline constexpr std::string_view kFonteCaractereControle = "caractere de controle (código %d).";
inline constexpr std::string_view kFonteForaAscii = "caractere fora do ASCII.";
inline constexpr std::string_view kFonteNumeroCampos = "%d campos; são esperados %d, separados por TAB.";
inline constexpr std::string_view kFonteNumeroInvalido = "\"%s\" não é um número decimal sem sinal nem zeros à esquerda.";
inline constexpr std::string_view kFonteForaDaFaixa = "%s fora da faixa de %d a %d.";
inline constexpr std::string_view kFonteValorInvalido = "campo %d: valor inválido \"%s\".";
inline constexpr std::string_view kFonteTextoVazio = "texto vazio.";
inline constexpr std::string_view kFonteTextoLongo = "texto de %d bytes; o máximo é %d.";
inline constexpr std::string_view kFonteCaractereProibido = "o texto \"%s\" contém o caractere %s.";
inline constexpr std::string_view kFonteRepetido = "\"%s\" já aparece na linha %d.";
inline constexpr std::string_view kFonteConsigoMesmo = "\"%s\" ligado a si mesmo.";
inline constexpr std::string_view kFonteAbreviaturaInvalida =
    "abreviatura inválida: \"%s\" (só letras minúsculas, algarismos e hífen).";
inline constexpr std::string_view kFonteMedicamentoDesconhecido = "\"%s\" não é a abreviatura de um medicamento raiz de %s.";
inline constexpr std::string_view kFonteSemPerfil = "o medicamento \"%s\" não tem bloco em %s.";
inline constexpr std::string_view kFonteSecaoDesconhecida = "seção desconhecida: \"%s\".";
inline constexpr std::string_view kFonteSecaoVazia = "a seção \"%s\" não tem texto.";
inline constexpr std::string_view kFonteForaDeSecao =
    "texto fora de uma seção (um bloco começa com [abreviatura], uma seção com ==).";
inline constexpr std::string_view kFonteComentarioEmSecao = "linha de comentário dentro de uma seção.";
inline constexpr std::string_view kFonteCapituloDesconhecido = "capítulo \"%s\" não existe em %s.";
inline constexpr std::string_view kFonteNosDiferentes = "a linha em inglês tem %d nós e a em português %d.";
inline constexpr std::string_view kFonteNosDemais = "%d nós; o máximo é %d.";
inline constexpr std::string_view kFonteNoInvalido = "nó com brancos nas pontas em \"%s\".";
inline constexpr std::string_view kFonteSemLinhaPai = "falta a linha pai \"%s\" / \"%s\".";
inline constexpr std::string_view kFonteRubricaDoisTextos = "a rubrica \"%s\" tem o texto português \"%s\" na linha %d.";
inline constexpr std::string_view kFonteSemSintomas = "nenhum sintoma.";
inline constexpr std::string_view kFonteSintomaDesconhecido = "sintoma %d não existe em %s.";
inline constexpr std::string_view kFonteLinhaNaoConfere = "o sintoma %d é \"%s\", não \"%s\".";
inline constexpr std::string_view kFonteUmaRaiz = "a árvore de temas precisa de exatamente uma raiz (pai \"-\").";
inline constexpr std::string_view kFontePaiDepois = "o tema pai %d não aparece antes desta linha.";
inline constexpr std::string_view kFonteTemaMaiusculas = "texto de tema com maiúsculas: \"%s\".";
inline constexpr std::string_view kFonteIrmaoIgual = "o tema \"%s\" tem o mesmo texto português que o irmão da linha %d.";
inline constexpr std::string_view kFonteTemaDesconhecido = "tema %d não existe em %s.";
inline constexpr std::string_view kFonteExpressaoSemTexto = "expressão sem texto em inglês e em português.";
inline constexpr std::string_view kFonteExpressaoDesconhecida = "expressão %d não existe em %s.";
inline constexpr std::string_view kFontePaginaInexistente = "a página \"%s\" não existe.";
inline constexpr std::string_view kFonteFiguraInexistente = "a figura \"%s\" não existe.";
inline constexpr std::string_view kFonteSemRepertorios = "nenhuma pasta de repertório.";

// The clinical-record database.
inline constexpr std::string_view kErroBanco = "Erro no banco de dados: %s";
inline constexpr std::string_view kTipoBancoNaoSuportado = "Tipo de banco de dados não suportado: %s.";
inline constexpr std::string_view kValorLongoDemais = "O campo %s aceita no máximo %d caracteres.";
inline constexpr std::string_view kRegistroRemovido = "O registro foi removido da tabela %s por outro usuário.";
inline constexpr std::string_view kTabelaSemRegistro = "A tabela %s não está em nenhum registro.";
inline constexpr std::string_view kCampoNaoEncontrado = "Campo %s não encontrado na tabela %s.";
inline constexpr std::string_view kNenhumPacienteAberto = "Nenhum paciente aberto.";
inline constexpr std::string_view kTabela = "Tabela";
// Title of a saved repertorization stored without one: "Repertorização" + " " + its number.
inline constexpr std::string_view kRepertorizacao = "Repertorização";

// Patients and the clinical record form.
inline constexpr std::string_view kPaciente = "Paciente";
inline constexpr std::string_view kDadosPacienteIncompletos =
    "Para inserir algum paciente é preciso digitar nome, data de nascimento e sexo do paciente.";
inline constexpr std::string_view kDataInvalida = "Data inválida.";
inline constexpr std::string_view kPacienteRepetido =
    "Já existe um paciente chamado %s nascido em %s. Deseja inserir outro paciente com o mesmo nome e a "
    "mesma data de nascimento?";
inline constexpr std::string_view kDesejaRemoverPaciente =
    "Deseja realmente remover o paciente %s? Para removê-lo, marque a opção abaixo e clique em Ok. Não será "
    "possível desfazer esta operação.";
inline constexpr std::string_view kRetornoRepetido = "Já existe um retorno deste cliente com a data de hoje.";
inline constexpr std::string_view kSintomaConformeRelatoAdicionado = "Sintoma conforme relato adicionado: '%s'";
inline constexpr std::string_view kNenhumTextoSelecionado = "Nenhum texto selecionado.";
// Saved analyses: the save, rename and open dialogs, the question before an analysis is closed, and
// the import of old analysis files (".ana").
inline constexpr std::string_view kNomeAnalise = "nome [%s] ";
inline constexpr std::string_view kNomeJaExiste = "já existe!";
inline constexpr std::string_view kNomeComecaComBranco = "contém caracter(es) em brancos no início!";
inline constexpr std::string_view kNomeComecaComDigito = "contém digito(s) no início!";
inline constexpr std::string_view kAnaliseGravada = "Análise [%s] gravada com sucesso!";
inline constexpr std::string_view kTituloCaractereInvalido =
    "O título contém caracteres que não podem ser gravados: \"%s\".";
inline constexpr std::string_view kEstudoDeCaso = "Estudo de caso";
inline constexpr std::string_view kConfirmarExclusaoRepertorizacao = "Tem certeza que deseja excluir a repertorização?";
inline constexpr std::string_view kTituloExclusaoRepertorizacao = "Confirmar exclusão de repertorização";
inline constexpr std::string_view kSalvarAnaliseAtual = "Salvar a análise atual?";
// An analysis is saved with the repertory its symptoms come from.
inline constexpr std::string_view kAnaliseDeOutroRepertorio =
    "Os sintomas desta análise não são do repertório %s: volte ao repertório em que ela foi feita para salvá-la.";
// Symptoms of a saved or old analysis that the repertory does not have are left out.
inline constexpr std::string_view kSintomasOmitidos =
    "%d sintoma(s) que o repertório não tem mais foi(ram) deixado(s) de fora da análise.";
// An old analysis file is renamed to ".bak" before it is read, so that it is never imported twice.
inline constexpr std::string_view kAnaliseAntigaNaoRenomeada =
    "Análises antigas não importadas: não foi possível renomear o arquivo %s para %s.";
inline constexpr std::string_view kAnalisesAntigasSemMapa =
    "Análises antigas não importadas: o arquivo %s, que liga os sintomas antigos aos do repertório, falta ou está "
    "vazio.";
inline constexpr std::string_view kMapaIdsIncompleto =
    "O arquivo %s não contém só pares de números: foram lidos os %d primeiros pares.";
// Backup and restore of the clinical records ("Backup da ficha clínica").
inline constexpr std::string_view kBackupEfetuado = "Backup efetuado com sucesso.";
inline constexpr std::string_view kRestauracaoEfetuada = "Restauração efetuada com sucesso.";
inline constexpr std::string_view kConfirmarRestauracao = "Os dados da ficha clínica serão perdidos. Continuar?";
inline constexpr std::string_view kGravandoBackup = "Gravando backup da ficha clínica...";
inline constexpr std::string_view kRestaurandoBackup = "Restaurando backup da ficha clínica...";
// A PostgreSQL server keeps the records in no folder of this computer: its own tools back them up.
inline constexpr std::string_view kBackupNoServidor =
    "A ficha clínica está num servidor PostgreSQL, que não guarda os dados numa pasta deste computador. O backup "
    "e a restauração são feitos pelo próprio servidor, com pg_dump e pg_restore: peça ao administrador do servidor.";
inline constexpr std::string_view kBackupFalhou = "Não foi possível gravar o backup %s.\n%s";
inline constexpr std::string_view kRestauracaoFalhou =
    "Não foi possível restaurar o backup %s.\n%s\n\nA ficha clínica ficou como estava.";
// Why an archive is not restored; the data folder is left as it was.
inline constexpr std::string_view kBackupNaoEZip = "O arquivo não é um arquivo ZIP ou está incompleto.";
inline constexpr std::string_view kBackupEntradaForaDaPasta =
    "O arquivo contém a entrada \"%s\", que aponta para fora da pasta (\"..\").";
inline constexpr std::string_view kBackupEntradaAbsoluta = "O arquivo contém a entrada \"%s\", com caminho absoluto.";
inline constexpr std::string_view kBackupEntradaLink =
    "O arquivo contém a entrada \"%s\", que é um link ou um arquivo especial.";
inline constexpr std::string_view kBackupEntradaRepetida = "O arquivo contém mais de uma entrada com o nome \"%s\".";
inline constexpr std::string_view kBackupEntradaGrande = "A entrada \"%s\" do arquivo tem mais de 4 GiB.";
inline constexpr std::string_view kBackupEntradaIlegivel = "Não foi possível ler a entrada \"%s\" do arquivo.";
inline constexpr std::string_view kBackupSemEspaco =
    "Não há espaço livre suficiente em %s: a restauração precisa de %s bytes e há %s.";
inline constexpr std::string_view kBackupSemFichaClinica = "O arquivo não contém a ficha clínica (%s).";
inline constexpr std::string_view kBackupFichaDanificada = "A ficha clínica do arquivo não abre ou está danificada: %s";
inline constexpr std::string_view kBackupFichaEmUso =
    "A ficha clínica está aberta em outro programa. Feche-o e tente de novo.";
inline constexpr std::string_view kBackupPastaComSubpastas =
    "A pasta de dados %s contém subpastas ou links, que a restauração não copiaria.";
// A file operation the system refused: the path and the system's text.
inline constexpr std::string_view kErroSistemaArquivo = "%s: %s";
}  // namespace msg

// A message text of this header in Windows-1252 (no placeholders filled).
std::string textoMensagem(std::string_view modelo);

// Fills the placeholders of a UTF-8 message text and returns it in Windows-1252.
// std::string and const char* arguments are Windows-1252 data and are inserted as they are;
// std::string_view arguments are message texts of this header (msg::kRepertorio) and are converted.
std::string preencherMensagem(std::string_view modelo, const std::vector<std::string>& argumentos);

template <typename... Args>
std::string mensagem(std::string_view modelo, const Args&... args) {
    std::vector<std::string> textos;
    textos.reserve(sizeof...(Args));
    auto anexar = [&textos](const auto& valor) {
        using V = std::decay_t<decltype(valor)>;
        if constexpr (std::is_integral_v<V>)
            textos.push_back(std::to_string(valor));
        else if constexpr (std::is_same_v<V, std::string_view>)
            textos.push_back(textoMensagem(valor));  // another message text of this header
        else
            textos.emplace_back(valor);
    };
    (anexar(args), ...);
    (void)anexar;
    return preencherMensagem(modelo, textos);
}
