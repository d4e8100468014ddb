/*
 * Builds, once per run, the fixed definitions of the clinical-record tables and an ordered list of
 * column steps. Construtor assembles one BDefinicaoTabela through chained calls, starting with its
 * key column. montarTabelas stacks the tables in a fixed order, and Passos with montarPassos
 * builds the step list. tabelas and passosAtualizacao keep their lists in function-local statics,
 * so the references they return, and the pointers tabela hands out into them, stay valid for the
 * rest of the run.
 */
#include "records/BEsquemaFichaClinica.h"

#include <initializer_list>

namespace {

// Alpha columns whose length the structure leaves open are as wide as the widened ones.
constexpr int kAlfaPadrao = 250;

// Each chained call appends its columns after the ones already there, so the order of the calls,
// and of the names inside each list, is the column order of the definition. Names are read as
// UTF-8, so accented literals such as "Câncer" or "Comentários" keep their letters.
class Construtor {
public:
    // The id column always comes first, as an Inteiro, and is always the first key column; chave
    // only appends, so every key begins with it. The spelling passed here is kept as is: two
    // tables use "IDCliente", and coluna compares names exactly.
    Construtor(const char* componente, const char* arquivo, const char* fonte, const char* id = "IdCliente") {
        t_.componente = QString::fromUtf8(componente);
        t_.arquivo = QString::fromUtf8(arquivo);
        t_.fonteDados = QString::fromUtf8(fonte);
        inteiro({id});
        t_.chave << QString::fromUtf8(id);
    }
    // Non-alpha kinds get length 0, in line with BDefinicaoColuna using tamanho for alpha columns
    // only.
    Construtor& inteiro(std::initializer_list<const char*> nomes) { return add(TipoColuna::Inteiro, 0, nomes); }
    Construtor& logico(std::initializer_list<const char*> nomes) { return add(TipoColuna::Logico, 0, nomes); }
    // Without a length, an alpha column gets kAlfaPadrao, 250; the overload below gives its one
    // length to every name in its list.
    Construtor& alfa(std::initializer_list<const char*> nomes) { return add(TipoColuna::Alfa, kAlfaPadrao, nomes); }
    Construtor& alfa(int tamanho, std::initializer_list<const char*> nomes) { return add(TipoColuna::Alfa, tamanho, nomes); }
    Construtor& memo(std::initializer_list<const char*> nomes) { return add(TipoColuna::Memo, 0, nomes); }
    Construtor& data(std::initializer_list<const char*> nomes) { return add(TipoColuna::Data, 0, nomes); }
    Construtor& real(std::initializer_list<const char*> nomes) { return add(TipoColuna::Real, 0, nomes); }
    Construtor& binario(std::initializer_list<const char*> nomes) { return add(TipoColuna::Binario, 0, nomes); }
    // Appends key names only, so each key column must also be added by another call, as
    // inteiro({"IdPrescricao"}) comes before chave({"IdPrescricao"}). Neither existence nor
    // repeats are checked here.
    Construtor& chave(std::initializer_list<const char*> nomes) {
        for (const char* n : nomes) t_.chave << QString::fromUtf8(n);
        return *this;
    }
    // Records only the name of the index; the definition stores nothing else about it.
    Construtor& indice(const char* nome) {
        t_.nomeIndice = QString::fromUtf8(nome);
        return *this;
    }
    // Returns a copy of the definition built so far; the temporary Construtor is discarded at the
    // end of each push_back statement.
    BDefinicaoTabela pronto() { return t_; }

private:
    // One kind and one length apply to the whole list. For example, alfa(20, {"Cor", "Cabelos",
    // "Olhos"}) adds three alpha columns of length 20.
    Construtor& add(TipoColuna tipo, int tamanho, std::initializer_list<const char*> nomes) {
        for (const char* n : nomes) t_.colunas.push_back({QString::fromUtf8(n), tipo, tamanho});
        return *this;
    }
    BDefinicaoTabela t_;
};

// The order of the push_back calls is the order tabelas returns and the order tabela searches. SQL
// names come from the file names through nomeSql, so the extension's case does not matter:
// "clientes.DB" and "historia.db" give "clientes" and "historia".
std::vector<BDefinicaoTabela> montarTabelas() {
    std::vector<BDefinicaoTabela> t;
    // All fifteen named columns take the default alpha length of 250 after the IdCliente key
    // column. PrimeiraConsulta is therefore text, the form in which BDataFicha writes and reads
    // such dates as dd/MM/yyyy.
    t.push_back(Construtor("TableClientes", "clientes.DB", "DataSourceClientes")
                    .alfa({"Nome", "Sexo", "EstadoCivil", "Religiao", "Responsavel", "DN", "Profissao", "Endereco",
                           "Cidade", "Telefone1", "Email", "Estado", "Telefone2", "Convenio", "PrimeiraConsulta"})
                    .pronto());
    // Ten logical columns, then eleven alpha ones. Several names hold accents or spaces
    // ("Córticoterapia", "Vacinas Anti-alérgicas"); they are usable because BBancoFichaClinica
    // always double-quotes identifiers.
    t.push_back(Construtor("TablePatogeral", "PatologiaGeral.DB", "DataSourcePatologicosGerais")
                    .logico({"Blenorragia", "Câncer", "Vacinas", "Alcoolismo", "Córticoterapia", "Sífilis",
                             "Dermatológicas", "Tabagismo", "Tuberculose", "Vacinas Anti-alérgicas"})
                    .alfa({"Outros", "Quais", "DescricaoParto", "DescricaoAleitamento", "Mae", "Pai", "Comentários",
                           "AvoMaterna", "AvoPaterna", "AvoMaterno", "AvoPaterno"})
                    .pronto());
    // Keyed by "IDCliente", not "IdCliente". Alpha lengths are set column by column (Sexo 1, Cor
    // 20, TipoConstitucional 255) instead of taking the default. Comentarios is binary, bytes kept
    // as given, and the definition carries the index name TableCConstIndex1.
    t.push_back(Construtor("TableCConst", "Constituicao.db", "DataSourceCaracteristicas", "IDCliente")
                    .alfa(1, {"Sexo"})
                    .alfa(20, {"Cor", "Cabelos", "Olhos"})
                    .alfa(250, {"AspectosFaciais"})
                    .alfa(255, {"TipoConstitucional"})
                    .alfa(20, {"Altura", "Peso"})
                    .binario({"Comentarios"})
                    .indice("TableCConstIndex1")
                    .pronto());
    // Just the id and one memo column; the lowercase file name gives the SQL name "historia".
    t.push_back(Construtor("TableHist", "historia.db", "DataSourceHistoriaPessoal").memo({"Historia"}).pronto());
    // Column names here contain dots and slashes ("Temp.FS", "Cp/F"). nomeSql strips an extension
    // only from the file name, so these names stay whole. Lua is the one 25-character alpha
    // column, the same length its step in montarPassos uses.
    t.push_back(Construtor("TableRClima", "ReacoesClima.DB", "DataSourceRClima")
                    .alfa({"Temp.FS", "Temp.FU", "Temp.quente", "Temp.úmido", "Temp.Chuv", "Temp.QS", "Temp.QU",
                           "Temp.c/neve", "Exp.ao sol", "Correntes de ar", "Temp.c/bruma", "Temp.c/chuva",
                           "Temp.nublado", "Temp.claro", "Temp.ventoso", "Tempestades", "Cp/F", "Cp/U", "Fp/C"})
                    .alfa(25, {"Lua"})
                    .alfa({"Comentarios", "Comentarios2", "OpcaoDescrever"})
                    .pronto());
    // Eighteen logical columns, then five alpha ones of 250 characters.
    t.push_back(Construtor("TableEmocoes", "Emocoes.DB", "DataSourceEmocoes")
                    .logico({"Consciencia", "Futuro", "Saude", "Salvacao", "Sobre os outros", "Escuro", "Tormentas",
                             "Fantasmas", "Animais", "Multidoes", "Tuneis", "Altura", "Estar sozinho", "Elevador",
                             "Avioes", "Claustrofobia", "Morte", "Antropofobia"})
                    .alfa({"ComentariosAnsiedade", "OutrosAnsiedade", "ComentariosTemor", "OutrosTemor",
                           "ComentariosAngustia"})
                    .pronto());
    // Twenty-one logical columns, then six alpha ones; no step in montarPassos names this table.
    t.push_back(Construtor("TableTranspiracao", "Transpiracao.db", "DataSourceTranspiracao")
                    .logico({"Dormindo", "PorCalor", "NaoTranspira", "DeDia", "AposRefeicao", "Dores", "DeNoite",
                             "Ansiedade", "Fria", "ComOdor", "Tingearoupa", "Normal", "Abundante", "Cabeca", "Nuca",
                             "Pescoco", "Dorso", "PalmadaMao", "SoladoPe", "ParteCoberta", "ParteDescoberta"})
                    .alfa({"OutraOcasião", "OutraForma", "QualParte", "Transpirar", "ComentarioMelhor",
                           "ComentarioPior"})
                    .pronto());
    // A column name may appear in several tables ("Desejo de matar" is also in Humor). Names only
    // need to be unique within one table, since coluna returns the first match.
    t.push_back(Construtor("TableAmor", "Amor.db", "DataSourceAmor")
                    .logico({"Afetuoso", "Desejo de matar", "Docura", "Ciumes", "Aversao ao toque", "Egoismo",
                             "Inveja", "Indiferenca", "Sensivel", "Egolatria", "Vingativo", "Desejo de toque", "Odio",
                             "Altivez", "Compassivo", "Carinho", "Ressentido", "Depreciativo", "Amoroso"})
                    .alfa({"Comentarios", "OutrosAmor"})
                    .pronto());
    // Fourteen logical columns, then twelve alpha ones. Spaced and hyphenated names such as "Ira -
    // Colera" are stored exactly, spaces included.
    t.push_back(Construtor("TableHumor", "Humor.db", "DataSourceHumor")
                    .logico({"Querelante", "Insolente", "Impulsivo", "Insultante", "Litigioso", "Desafiante",
                             "Impetuoso", "Violento", "Critico - censor", "Ameacante", "Furia", "Destrutivo",
                             "Desejo de matar", "Atrocidades"})
                    .alfa({"Irritabilidade", "Vexacao", "Ira - Colera", "Suscetibilidade", "Ofensa",
                           "Hipersensibilidade", "Alegria", "Depressão e tristeza", "Comentarios", "OutrosHumor",
                           "Comentarios2", "Outros"})
                    .pronto());
    // Parentheses in a column name ("Pensar (aversao)") are kept as part of the name.
    t.push_back(Construtor("TableIntelecto", "Intelecto.db", "DataSourceIntelecto")
                    .logico({"Pensar (aversao)", "Distracao", "Reflexivo", "Teorizante"})
                    .alfa({"Concentracao", "Leitura", "Pensamentos", "Memoria", "Comentarios", "Reflexao", "Falar",
                           "Escrever", "CapacidadeCognitiva", "Outros"})
                    .pronto());
    // Two logical lists in a row simply concatenate: 15 then 28 logical columns, then 4 alpha
    // ones, all after IdCliente. The SQL name, "VontadeConduta", comes from the file name and not
    // from the component name TableConduta.
    t.push_back(Construtor("TableConduta", "VontadeConduta.DB", "DataSourceConduta")
                    .logico({"Indiferenca", "Obstinado", "Perseveranca", "Indolencia", "Pressa", "Caprichoso",
                             "Industrioso", "Inconstancia", "Lentidao", "Ocupado", "Irresolucao", "Impaciencia",
                             "Ambicioso", "Contraditorio", "DesleixadoVontade"})
                    .logico({"Contradicao", "Contrario", "Desobediencia", "Descortes", "Avidez", "Confianca em si",
                             "Insultante", "Desatento", "Ditatorial", "Tranquilo", "Resignado", "Covardia",
                             "Timidez", "Cuidadoso", "Calado", "Loquaz", "Desconfiado", "Docil", "Submisso",
                             "Reservado", "Amibicioso", "Desejo de companhia", "Aversao a companhia", "Generoso",
                             "Incoveniente", "DescuidadoConduta", "ConfiancaEmSiFaltaConduta",
                             "InsegurancaConduta"})
                    .alfa({"Comentarios", "OutrosVontade", "Comentarios2", "OutrosConduta"})
                    .pronto());
    // Only alpha columns, 21 of them across two lists, none with a length of its own.
    t.push_back(Construtor("TableAlimentacao", "Alimentacao.db", "DataSourceAlimentacao")
                    .alfa({"Epoca", "Qual", "O que sente", "O que bebe", "Quando bebe", "Como bebe", "Outros",
                           "Aversao ao alimento", "Desejo por alimento", "Alimento que faz mal"})
                    .alfa({"Mudanca em desejos", "Antes de refeicao", "Durante a refeicao", "Depois da refeicao",
                           "Possui sede", "Prefere bebida", "Como e o apetite", "Come muito", "Prefere comida",
                           "Quando tem apetite", "Tipo de alimento"})
                    .pronto());
    // Three logical columns, then ten alpha ones of 250 characters.
    t.push_back(Construtor("TableSexualidade", "Sexualidade.DB", "DataSourceSexualidade")
                    .logico({"Normal", "Aumentada", "Diminuida"})
                    .alfa({"Sexualidade", "Porque", "QuandoAumentada", "QuandoDiminuida", "Disfuncoes", "Coito",
                           "Comentarios", "Libido", "Epoca", "OpcaoDescreverSex"})
                    .pronto());
    // Five logical columns, then twenty alpha ones of 250 characters.
    t.push_back(Construtor("TableMenstruacao", "Menstruacao.db", "DataSourceMenstruacao")
                    .logico({"TPMnaotem", "TPMIrritabilidade", "TPMCefaleia", "TPMSensivelChora", "TPMDepTristeza"})
                    .alfa({"Quantidade", "Cor", "Consistencia", "Odor", "Aspecto", "Periodicidadeatual",
                           "SintomaAcompanham", "Quando", "TempoFluxo", "Qual", "Quanto tempo", "Reacao",
                           "Periodicidade", "TPMComenta", "Antes da TPM", "Durante a TPM", "Apos a TPM", "Tipo",
                           "PeriodicidadeMenarca", "Idade da menstruacao"})
                    .pronto());
    // Sixteen logical columns, then fifteen alpha ones; hyphens and spaces in names such as
    // "Revira-se" are kept.
    t.push_back(Construtor("TableSono", "Sono.db", "DataSourceSono")
                    .logico({"Grita", "Revira-se", "Levanta-se da cama", "Move-se", "Desperta", "Sonambulismo",
                             "Fala", "Trinca os dentes", "Tranquilo", "OutrasReacoes", "Insonia", "Ao iniciar",
                             "Apos o primeiro sono", "Toda a noite", "Dorme e desperta", "SeDespertaNao"})
                    .alfa({"ColocaCabeca", "ColocaBracos", "ColocaPernas", "Posicao", "QuaisReacoes",
                           "Hora de mais sono", "Porque", "Acorda a que horas", "QuaisInsonia",
                           "Pensamentos vem a mente", "Comentarios", "TemSono", "Dorme", "SatisfazSono",
                           "NecessitaSono"})
                    .pronto());
    // Four alpha columns, then the memo Relato, a long text that carries no length.
    t.push_back(Construtor("TableSonho", "Sonho.db", "DataSourceSonho")
                    .alfa({"LembrarSonhos", "ComoSao", "RepeticaoSonho", "Comentarios"})
                    .memo({"Relato"})
                    .pronto());
    // The memo columns come before the alpha one because column order follows the calls, not the
    // kinds.
    t.push_back(Construtor("TableRelato", "Relato.db", "DataSourceRelato")
                    .memo({"RelatoPrincipal", "RelatoSecundario"})
                    .alfa({"MotivoConsulta"})
                    .pronto());
    // Six alpha columns of 250 characters after the id.
    t.push_back(Construtor("TableModalizacao", "Modalizacao.db", "DataSourceModalizacao")
                    .alfa({"Fator desencadeante", "Periodicidade", "Agravacoes", "Melhoras", "Relacoes com o clima",
                           "Relacao horaria"})
                    .pronto());
    // One memo, then 38 logical columns in four lists (13, 12, 10 and 3), then 16 alpha ones. The
    // steps for this table name the Perfil, SistemaPred and NivelPred columns in another order, so
    // step order and column order are independent.
    t.push_back(Construtor("TableSintomaConformeRelato", "SintomaConformeRelato.db", "DataSourceSintomaConformeRelato")
                    .memo({"SintomaConformeRelato"})
                    .logico({"Alegria", "Inquietacao", "ChamaAtencao", "Descontraido", "Ostentacao", "Emotividade",
                             "Timidez", "Loquaz", "Medo", "ChoraRelato", "Imposicao", "Tristeza", "Inseguro"})
                    .logico({"PerfilPletorico", "PerfilFriorento", "PerfilCalorento", "PerfilVenoso",
                             "PerfilArterial", "PerfilSede", "PerfilSemSede", "PerfilObesidade", "PerfilEmaciacao",
                             "PerfilLadoDireito", "PerfilLadoEsquerdo", "PerfilLadoCruzado"})
                    .logico({"SistemaPredMental", "SistemaPredNervoso", "SistemaPredCirculatorio",
                             "SistemaPredDigestivo", "SistemaPredMusculoEsquele", "SistemaPredGenital",
                             "SistemaPredRespiratorio", "SistemaPredPele", "SistemaPredSensorio",
                             "SistemaPredMetabolico"})
                    .logico({"NivelPredMental", "NivelPredIntelectual", "NivelPredOrganico"})
                    .alfa({"DiagnosticoClinico", "NucleoRepertPrimario", "NucleoRepertSecundario", "PerfilOutros",
                           "SimillimumPresumido", "SimillimumConfirmado", "DiagnHomeopComentarioPre",
                           "DiagnHomeopComentarioCon"})
                    .alfa({"TecnicaDeConsulta", "TempoDeConsulta", "Obstaculos", "Miasmadominante",
                           "ComentarioAtitudeConsulta", "SintomaDominanteA", "SintomaDominanteB",
                           "SintomaDominanteC"})
                    .pronto());
    // The lowercase file name gives the SQL name "menopausa", which is also how montarPassos names
    // this table.
    t.push_back(Construtor("TableMenopausa", "menopausa.db", "DataSourceMenopausa")
                    .logico({"FluxodeCalor", "Depressao", "Tristeza", "Osteopatias", "Irritabilidade", "Angustia",
                             "Cefaleias", "Ansiedade", "LibidoAumento", "LibidoDiminuicao", "LibidoPerdaTotal",
                             "LibidoSecura"})
                    .alfa({"Comentarios", "OutrosSintomas", "LibidoOutros", "Idade", "SintomaOcasiao",
                           "Sangramento"})
                    .pronto());
    // Twelve logical columns, then nine alpha ones in groups of remedy, potency and dose.
    t.push_back(Construtor("TableProgramaTerapeutico", "ProgramaTerapeutico.db", "DataSourceProgramTerapeutico")
                    .logico({"NivelUm", "NivelDois", "NivelTres", "Placebo", "Paliativo", "BarreiraMiasmatica",
                             "ComplAlopatica", "Nosodios", "Drenagem", "RemedioUnico", "Plural", "Complexos"})
                    .alfa({"Remedio", "Potencia", "Dose", "Remedio2", "Potencia2", "Dose2", "Remedio3", "Potencia3",
                           "Dose3"})
                    .pronto());
    // Thirteen logical columns ending in Mel, thirteen ending in Pior, then ten alpha ones.
    t.push_back(Construtor("TableDisposicaoAtitude", "DisposicaoAtitude.db", "DataSourceDisposicaoAtitude")
                    .logico({"DespertarMel", "ManhaMel", "AntesdoMeiodiaMel", "MeiodiaMel", "ApósMeiodiaMel",
                             "TardeMel", "CrepusculoMel", "AnoitecerMel", "NoiteMel", "MeiaNoiteMel",
                             "AposMeiaNoiteMel", "MadrugadaMel", "AlvorecerdoDiaMel"})
                    .logico({"DespertarPior", "ManhaPior", "AntesMeioDiaPior", "MeioDiaPior", "AposMeioDiaPior",
                             "TardePior", "CrepusculoPior", "AnoitecerPior", "NoitePior", "MeiaNoitePior",
                             "AposMeiaNoitePior", "MadrugadaPior", "AlvorecerPior"})
                    .alfa({"OutroHorarioMel", "OutroHorarioPior", "PosicaoNaoSuporta", "PosicaoPrefere",
                           "OQueSentePosicao", "PorQuePosicao", "Moverse", "Repousar", "PrefereMovRep",
                           "RoupaApertada"})
                    .pronto());
    // Keyed by "IDCliente". Logical and alpha columns alternate with explicit lengths of 250, 25
    // and 50, so the calls must keep this order to keep the column order. The definition also
    // carries the index name TableSensacaoTermicaIndex1.
    t.push_back(Construtor("TableSensacaoTermica", "SensacaoTermica.db", "DataSourceSensacaoTermica", "IDCliente")
                    .logico({"Friorento", "Calorento", "Indiferente", "Alternancia", "CabecaFrio", "PesFrio",
                             "MaosFrio", "PescocoFrio", "FronteFrio"})
                    .alfa(250, {"OutrasFrio"})
                    .logico({"CorpoTodoFrio", "CabecaCalor", "PesCalor", "MaosCalor", "PescocoCalor", "FronteCalor"})
                    .alfa(250, {"OutrasCalor"})
                    .logico({"CorpoTodoCalor"})
                    .alfa(25, {"FrioAgasalho"})
                    .alfa(50, {"CobreNaCama"})
                    .logico({"SenteFrio", "SenteCalor"})
                    .alfa(25, {"DormeJanela"})
                    .logico({"CabecaCama", "MaosCama", "PesCama", "CorpoTodoCama"})
                    .alfa(50, {"OutraParteCama"})
                    .alfa(25, {"EstacaoPrefere", "EstacaoProblema", "EstacaoAlivia"})
                    .logico({"NemCalorNemFrio"})
                    .alfa(250, {"OpcaoDescrever"})
                    .indice("TableSensacaoTermicaIndex1")
                    .pronto());
    // Twenty-one logical columns, then fourteen alpha ones in two lists.
    t.push_back(Construtor("TableFuncoesEliminacao", "FuncoesEliminacao.db", "DataSourceFuncoesEliminacao")
                    .logico({"UrinaNormal", "UrinaDisuria", "UrinaMalCheiro", "AcordaUrinar", "UrinaComFrequencia",
                             "EnureseNoturna", "IncontinenciaEsforco", "IntestinoNormal", "IntestinoIrregular",
                             "IntestinoDiarreia", "IntestinoDuro", "IntestinoCibaloso", "ConstipacaoComDesejo",
                             "ConstipacaoSemDesejo", "IntestinoGases", "Ercutos", "Flatulencia", "Pirose", "Nauseas",
                             "Vomitos", "Empachamento"})
                    .alfa({"UrinaComenta", "OutraUrina", "ConstipaComenta", "DigestaComenta", "Predigestao",
                           "PosDigestao"})
                    .alfa({"JatoUrinario", "ConstipaDia", "ConstipaTempo", "ConstipaSente", "IntestinoOutro",
                           "AntesEvacuar", "Duranteevacuar", "AposEvacuar"})
                    .pronto());
    // Sixteen alpha columns in two lists, all of 250 characters.
    t.push_back(Construtor("TableSintomasEspecificos", "SintomasEspecificos.DB", "DataSourceSintomasEspecificos")
                    .alfa({"CabecaPescoco", "OlhosVisao", "OuvidosAudicao", "Nariz", "BocaDentesGengiva",
                           "Aprespiratorio", "Garganta", "ApUrinario", "Genitalia", "PeleFaneros", "Lingua", "Pulso",
                           "Temperatura"})
                    .alfa({"Apcardiovascular", "Apdigestivo", "Apmusculoesqueletico"})
                    .pronto());
    // Data here is a 250-character alpha column, not a TipoColuna::Data one; the first return's
    // date is kept as text in the dd/MM/yyyy form BDataFicha writes. A memo and nineteen logical
    // columns follow.
    t.push_back(Construtor("TablePrimeiroRetorno", "PrimeiroRetorno.db", "DataSourcePrimeiroRetorno")
                    .alfa({"Data", "TempoUsoRemedio"})
                    .alfa({"ContatosAntes", "ComentarioMelhora", "OutrosPrimeiroRetorno", "OutraCondutaSeguir",
                           "ComentarioAgravacao"})
                    .memo({"RelatoPosMedicacao"})
                    .logico({"MelhoraProgressiva", "MelhoraSugestiva", "MelhoraOrgPioraMental", "NaoHouveMelhora",
                             "PioraProgressiva", "MelhoraAcentuada", "AgravacaoProgressiva", "MelhoraArrastada",
                             "ExteririzacaoQuadro", "AparecimentoAntigoSintoma", "AgravacaocurtaCommelhora",
                             "MelhoraSeguidadeAgravacao", "PioraAgravacao", "SinaisDePatogenesia",
                             "AguardarEvolucao", "RepetirMedicacao", "Alteraldose", "MudarRemedio", "ReverCaso"})
                    .pronto());
    // No call adds anything, so the table holds only its IdCliente column, which is also its key.
    t.push_back(Construtor("TableEvolucao", "Evolucao.db", "DataSourceEvolucao").pronto());
    // This table and the next two share one shape: the id plus a memo column named Texto.
    t.push_back(Construtor("TableExamesComplementares", "ExamesComplementares.db", "DataSourceExamesComplementares")
                    .memo({"Texto"})
                    .pronto());
    t.push_back(Construtor("TableExameFisico", "ExameFisico.DB", "DataSourceExameFisico").memo({"Texto"}).pronto());
    t.push_back(Construtor("TableAnalise", "Analise.db", "DataSourceAnalise").memo({"Texto"}).pronto());

    // Data here is of kind Data, and chave appends it, so the key becomes IdCliente followed by
    // Data. Rows of one client are then told apart by their date.
    t.push_back(Construtor("TableRetornosSubsequentes", "RetornosSubsequentes.DB", "DataSourceRetornosSubsequentes")
                    .data({"Data"})
                    .memo({"Texto"})
                    .chave({"Data"})
                    .pronto());
    // IdPrescricao follows IdCliente as an integer column, and the key is IdCliente then
    // IdPrescricao. Data in this table is alpha text, unlike the Data column of
    // RetornosSubsequentes.
    t.push_back(Construtor("TablePrescricoes", "Prescricoes.DB", "DataSourcePrescricoes")
                    .inteiro({"IdPrescricao"})
                    .alfa({"Data", "Remedio", "Potencia", "FormaDose", "TempoUso", "ComentariosNiveisCura"})
                    .alfa({"EtapaTratamento", "ComentariosAgravacao", "IdentificaConsulta"})
                    .logico({"NenhumaMelhora", "MelhoraParcial", "MelhoraPaliativa", "Cura"})
                    .logico({"AgravacaoProgressiva", "NaoHouveAgravacao", "AgravacaoCurtaMelhora",
                             "MelhoraSeguidaAgravacao", "AgravacaoProlongada", "AgravacaoCurta", "SinaisPatogenesia"})
                    .chave({"IdPrescricao"})
                    .pronto());
    // The saved repertorizations: no component, used only through SQL. A symptom's position in its
    // repertorization is kept in Ordem, so that the symptoms come back in the order they were saved.
    t.push_back(Construtor("", "Repertorizacoes", "")
                    .inteiro({"IdRepertorizacao", "IdRepertorio"})
                    .alfa({"Titulo"})
                    .chave({"IdRepertorizacao"})
                    .pronto());
    // Like Repertorizacoes above, this table gets the default id column IdCliente first even
    // though it has no component. Its key is therefore IdCliente, IdRepertorizacao, Ordem. Its
    // file name has no dot, so nomeSql returns it whole.
    t.push_back(Construtor("", "SintomasRepertorizacao", "")
                    .inteiro({"IdRepertorizacao", "Ordem", "IdSintoma", "Marcado"})
                    .real({"Multiplicador"})
                    .chave({"IdRepertorizacao", "Ordem"})
                    .pronto());
    return t;
}

// Collects steps in call order. Each step holds a table's SQL name, a column name, a kind letter
// and a length, in the order the braces fill BPassoEstrutura.
struct Passos {
    std::vector<BPassoEstrutura> lista;
    // Alpha steps carry 'A' and default to 250, the same width kAlfaPadrao gives alpha columns
    // without a length.
    void alfa(const char* tabela, std::initializer_list<const char*> colunas, int tamanho = 250) {
        for (const char* c : colunas)
            lista.push_back({QString::fromUtf8(tabela), QString::fromUtf8(c), 'A', tamanho});
    }
    // Logical steps carry 'L' and length 0.
    void logico(const char* tabela, std::initializer_list<const char*> colunas) {
        for (const char* c : colunas) lista.push_back({QString::fromUtf8(tabela), QString::fromUtf8(c), 'L', 0});
    }
};

// Tables are named by their nomeSql form ("clientes" and "menopausa" in lowercase), and the
// returned list keeps exactly the order of these calls. Within a table the steps need not follow
// the column order: the Alimentacao steps start with "O que sente", while its definition starts
// with "Epoca".
std::vector<BPassoEstrutura> montarPassos() {
    Passos p;
    p.alfa("Alimentacao", {"O que sente", "Outros", "Desejo por alimento", "Aversao ao alimento", "Alimento que faz mal",
                           "O que bebe", "Como bebe", "Quando bebe", "Epoca", "Qual"});
    p.alfa("Amor", {"Comentarios", "OutrosAmor"});
    p.alfa("clientes", {"Nome", "Endereco", "Email", "Responsavel", "DN"});
    p.alfa("Constituicao", {"AspectosFaciais"});
    p.alfa("Emocoes", {"ComentariosAnsiedade", "ComentariosTemor", "ComentariosAngustia", "OutrosAnsiedade",
                       "OutrosTemor"});
    p.alfa("FuncoesEliminacao", {"ConstipaComenta", "Predigestao", "PosDigestao", "DigestaComenta", "OutraUrina",
                                 "UrinaComenta"});
    p.alfa("Humor", {"OutrosHumor", "Irritabilidade", "Vexacao", "Ira - Colera", "Suscetibilidade", "Ofensa",
                     "Hipersensibilidade", "Depressão e tristeza", "Alegria", "Comentarios", "Comentarios2",
                     "Outros"});
    p.alfa("Intelecto", {"Concentracao", "Leitura", "Pensamentos", "Memoria", "Comentarios", "Reflexao", "Falar",
                         "Escrever", "Capacidadecognitiva", "Outros"});
    p.alfa("menopausa", {"Comentarios", "Idade", "SintomaOcasiao", "Sangramento", "OutrosSintomas", "LibidoOutros"});
    p.alfa("Menstruacao", {"Reacao", "Periodicidade", "Quantidade", "Cor", "Consistencia", "Odor", "Aspecto",
                           "Antes da TPM", "Durante a TPM", "Apos a TPM", "Qual", "Quando", "Quanto tempo", "Tipo",
                           "Periodicidadeatual", "SintomaAcompanham", "PeriodicidadeMenarca", "TPMComenta",
                           "TempoFluxo"});
    p.alfa("Modalizacao", {"Fator desencadeante", "Periodicidade", "Agravacoes", "Melhoras", "Relacoes com o clima",
                           "Relacao horaria"});
    p.alfa("PatologiaGeral", {"Mae", "Pai", "AvoMaterno", "AvoPaterno", "AvoMaterna", "AvoPaterna", "Outros", "Quais",
                              "Comentários", "DescricaoParto", "DescricaoAleitamento"});
    p.alfa("Prescricoes", {"EtapaTratamento", "ComentariosAgravacao", "IdentificaConsulta"});
    p.alfa("PrimeiroRetorno", {"ContatosAntes", "ComentarioMelhora"});
    // PrimeiroRetorno interleaves alpha and logical steps, so the list is not grouped by kind; an
    // edit here changes the order of the steps that follow.
    p.logico("PrimeiroRetorno", {"AguardarEvolucao", "RepetirMedicacao", "Alteraldose", "MudarRemedio"});
    p.alfa("PrimeiroRetorno", {"OutraCondutaSeguir", "OutrosPrimeiroRetorno", "ComentarioAgravacao"});
    p.logico("PrimeiroRetorno", {"ReverCaso"});
    // The only alpha step with an explicit length, 25, matching the 25-character Lua column of
    // ReacoesClima; every other alpha step uses 250.
    p.alfa("ReacoesClima", {"Lua"}, 25);
    p.alfa("ReacoesClima", {"Comentarios", "Comentarios2", "OpcaoDescrever"});
    p.alfa("Relato", {"MotivoConsulta"});
    p.alfa("SensacaoTermica", {"OutrasFrio", "OutrasCalor", "OpcaoDescrever"});
    p.alfa("Sexualidade", {"Sexualidade", "Libido", "Epoca", "Disfuncoes", "Coito", "Comentarios", "Porque",
                           "QuandoAumentada", "QuandoDiminuida", "OpcaoDescreverSex"});
    p.alfa("SintomaConformeRelato", {"DiagnosticoClinico", "NucleoRepertPrimario", "NucleoRepertSecundario",
                                     "PerfilOutros", "DiagnHomeopComentarioCon", "SimillimumConfirmado",
                                     "SimillimumPresumido", "DiagnHomeopComentarioPre"});
    p.logico("SintomaConformeRelato",
             {"PerfilPletorico", "PerfilFriorento", "PerfilCalorento", "PerfilVenoso", "PerfilArterial", "PerfilSede",
              "PerfilSemSede", "PerfilEmaciacao", "PerfilLadoCruzado", "PerfilLadoDireito", "PerfilLadoEsquerdo",
              "PerfilObesidade", "SistemaPredMental", "SistemaPredNervoso", "SistemaPredMetabolico",
              "SistemaPredCirculatorio", "SistemaPredDigestivo", "SistemaPredGenital", "SistemaPredMusculoEsquele",
              "SistemaPredPele", "SistemaPredRespiratorio", "SistemaPredSensorio", "NivelPredMental",
              "NivelPredIntelectual", "NivelPredOrganico"});
    p.alfa("SintomasEspecificos", {"Apcardiovascular", "Apmusculoesqueletico", "Apdigestivo", "Apdigestivo"});
    p.alfa("Sonho", {"LembrarSonhos", "ComoSao", "RepeticaoSonho", "Comentarios"});
    p.alfa("Sono", {"TemSono", "Dorme", "Posicao", "ColocaCabeca", "ColocaBracos", "ColocaPernas", "QuaisReacoes",
                    "Hora de mais sono", "Acorda a que horas", "QuaisInsonia", "Pensamentos vem a mente",
                    "Comentarios", "Porque"});
    p.alfa("VontadeConduta", {"Comentarios", "Comentarios2"});
    p.logico("VontadeConduta", {"DescuidadoConduta", "ConfiancaEmSiFaltaConduta", "InsegurancaConduta"});
    p.alfa("VontadeConduta", {"OutrosConduta"});
    p.logico("VontadeConduta", {"DesleixadoVontade"});
    p.alfa("VontadeConduta", {"OutrosVontade"});
    return p.lista;
}

}  // namespace

// The function-local static is built on the first call only, even when first calls run
// concurrently. Later calls return the same vector, which is never modified afterwards.
const std::vector<BDefinicaoTabela>& BEsquemaFichaClinica::tabelas() {
    static const std::vector<BDefinicaoTabela> t = montarTabelas();
    return t;
}

// A linear search comparing SQL names exactly. "clientes" finds clientes.DB, "Clientes" gives
// nullptr, and "Repertorizacoes" matches a file name that has no extension.
const BDefinicaoTabela* BEsquemaFichaClinica::tabela(const QString& nomeSql) {
    for (const BDefinicaoTabela& t : tabelas())
        if (t.nomeSql() == nomeSql) return &t;
    return nullptr;
}

// Built once on the first call, like tabelas; the returned list keeps the order of montarPassos.
const std::vector<BPassoEstrutura>& BEsquemaFichaClinica::passosAtualizacao() {
    static const std::vector<BPassoEstrutura> p = montarPassos();
    return p;
}
