/*
 * Declares the clinical record's section tree and the fields of each section page. nos() is a
 * fixed list of 34 entries, each a title, a number from 0 to 3, a panel name and a table name, and
 * an entry's position is its node number; a page is declared with a node number and takes that
 * entry's panel and table through declarar. Both lists are built once, on first use, into
 * function-local statics; declaracao finds a page by node number, and noSeguinte steps from nodes
 * 7, 13 and 28, which have no panel, to the node after each.
 */
#include "ui/TSecoesFicha.h"

namespace {

using namespace declaracao;

std::vector<TNoFicha> montarNos() {
    // s decodes each literal as UTF-8, so accented titles such as "Identificação" do not depend on
    // the local 8-bit codec.
    auto s = [](const char* texto) { return QString::fromUtf8(texto); };
    // Position is the node number: declarar indexes this list directly, so inserting or moving an
    // entry hands every later page another panel and table. Entries 6, 7, 13 and 28 carry no panel
    // or table name.
    return {
        {s("Identificação"), 0, s("PanelDadosPessoais"), s("TableClientes")},
        {s("Constituição física"), 0, s("PanelConstituicaoFisica"), s("TableCConst")},
        {s("Dados patológicos"), 0, s("PanelDadosPatologicos"), s("TablePatogeral")},
        {s("Relato da queixa"), 0, s("PanelRelato"), s("TableRelato")},
        {s("Modalização"), 0, s("PanelModalizacao"), s("TableModalizacao")},
        {s("Tomada de caso"), 0, s("PanelTomadaDeCaso"), s("TableHist")},
        {s("Complementar Dirigida"), 1, {}, {}},
        {s("Sintomas mentais"), 2, {}, {}},
        {s("Emoções"), 3, s("PanelEmocoes"), s("TableEmocoes")},
        {s("Amor"), 3, s("PanelAmor"), s("TableAmor")},
        {s("Humor "), 3, s("PanelHumor"), s("TableHumor")},
        {s("Vontade e Conduta"), 3, s("PanelConduta"), s("TableConduta")},
        {s("Intelecto"), 3, s("PanelIntelecto"), s("TableIntelecto")},
        {s("Sintomas gerais"), 2, {}, {}},
        {s("Reações ao clima"), 3, s("PanelReacoesClima"), s("TableRClima")},
        {s("Sensação Térmica Corporal"), 3, s("PanelSensacaoTermica"), s("TableSensacaoTermica")},
        {s("Transpiração"), 3, s("PanelTranspiracao"), s("TableTranspiracao")},
        {s("Disposição/Atitude"), 3, s("PanelDisposicaoAtitude"), s("TableDisposicaoAtitude")},
        {s("Alimentação"), 3, s("PanelAlimentacao"), s("TableAlimentacao")},
        {s("Digestão e Eliminação"), 3, s("PanelFuncoesEliminacao"), s("TableFuncoesEliminacao")},
        {s("Sexualidade"), 3, s("PanelSexualidade"), s("TableSexualidade")},
        {s("Sono"), 3, s("PanelSono"), s("TableSono")},
        {s("Sonho"), 3, s("PanelSonho"), s("TableSonho")},
        {s("Sintomas específicos"), 2, s("PanelSintomasEspecificos"), s("TableSintomasEspecificos")},
        {s("Menstruação"), 2, s("PanelMenstruacao"), s("TableMenstruacao")},
        {s("Menopausa"), 2, s("PanelMenopausa"), s("TableMenopausa")},
        {s("Diagnóstico"), 0, s("PanelDiagnostico"), s("TableSintomaConformeRelato")},
        {s("Programa Terapêutico"), 0, s("PanelProgramaTerapeutico"), s("TableProgramaTerapeutico")},
        {s("Retornos"), 0, {}, {}},
        {s("Primeiro Retorno"), 1, s("PanelPrimeiroRetorno"), s("TablePrimeiroRetorno")},
        {s("Retornos subsequentes"), 1, s("PanelRetornosSubsequentes"), s("TableRetornosSubsequentes")},
        {s("Prescrições e evolução"), 0, s("PanelAnalise"), s("TablePrescricoes")},
        {s("Exames complementares"), 0, s("PanelExamesComplementares"), s("TableExamesComplementares")},
        {s("Exame Físico"), 0, s("PanelExameFisico"), s("TableExameFisico")},
    };
}

// Lets each page function below name only its node number and its items.
TDeclaracaoPagina pagina(int no, std::vector<TItemPagina> itensPagina) {
    return TSecoesFicha::declarar(no, std::move(itensPagina));
}

// Node 0. The birth date is edited in MaskEditDN, which the form copies into the hidden DBEditDN.
TDeclaracaoPagina identificacao() {
    // Node kIdentificacao takes panel PanelDadosPessoais and table TableClientes from entry 0 of
    // nos(). The visible date field is declared by the name MaskEditDN, while the column DN is
    // bound to the hidden text DBEditDN; several fields here get fixed object names through nome.
    return pagina(TSecoesFicha::kIdentificacao, {
        grupo("", {
            texto(u("Nome do paciente:"), "Nome").nome("DBEditNome").largura(2),
            dataLivre(u("Data de nascimento:"), "MaskEditDN"),
            texto("", "DN").nome("DBEditDN").oculto(),
            valor(u("Idade atual:"), "LabelIdadeAtual"),
            lista(u("Sexo:"), "Sexo", itens({"Feminino", "Masculino"})).nome("DBComboBoxSexo"),
            lista(u("Estado civil:"), "EstadoCivil",
                  itens({"Solteiro (a)", "Casado (a)", "Divorciado (a)", "Viúvo (a)", "União estável"})),
            texto(u("Religião:"), "Religiao"),
            texto(u("Responsável:"), "Responsavel"),
        }),
        grupo("", {
            texto(u("Profissão:"), "Profissao"),
            texto(u("Endereço:"), "Endereco").largura(2),
            texto(u("Cidade:"), "Cidade"),
            texto(u("Telefone 1:"), "Telefone1"),
            texto(u("Correio eletrônico:"), "Email"),
            texto(u("Estado:"), "Estado"),
            texto(u("Telefone 2:"), "Telefone2"),
            texto(u("Convênio:"), "Convenio"),
        }),
    });
}

// Node 1. The comments are rich text, kept in a binary column.
TDeclaracaoPagina constituicaoFisica() {
    // Entry 1 gives PanelConstituicaoFisica and TableCConst; the rich Comentarios field carries
    // the send button named SpeedButtonConstituicao and twelve lines.
    return pagina(TSecoesFicha::kConstituicaoFisica, {
        grupo(u("CARACTERÍSTICAS CONSTITUCIONAIS"), {
            lista(u("Cor"), "Cor", itens({"Branca", "Negra", "Parda", "Amarela"})),
            texto(u("Cabelos"), "Cabelos"),
            texto(u("Olhos"), "Olhos"),
            texto(u("Aspectos faciais (cor, olhar etc.)"), "AspectosFaciais").largura(2),
            texto(u("Tipo constitucional"), "TipoConstitucional"),
            texto(u("Altura"), "Altura"),
            texto(u("Peso"), "Peso"),
            rico(u("Comentários"), "Comentarios").enviar("SpeedButtonConstituicao").linhas(12),
        }).colunas(3),
    });
}

// Node 2.
TDeclaracaoPagina dadosPatologicos() {
    // The literal 2 picks PanelDadosPatologicos and TablePatogeral. Several labels differ from
    // their columns ("Dermatopatias" is bound to Dermatológicas, "Cirurgias:" to Quais, the family
    // "Outros:" to Comentários), and column names with accents or spaces are passed exactly as
    // written.
    return pagina(2, {
        grupo(u("Patologia pregressa"), {
            texto(u("Outros:"), "Outros").largura(0),
            marca(u("Blenorragia"), "Blenorragia"), marca(u("Câncer"), "Câncer"), marca(u("Vacinas"), "Vacinas"),
            marca(u("Alcoolismo"), "Alcoolismo"), marca(u("Córticoterapia"), "Córticoterapia"),
            marca(u("Sífilis"), "Sífilis"), marca(u("Dermatopatias"), "Dermatológicas"),
            marca(u("Tabagismo"), "Tabagismo"), marca(u("Tuberculose"), "Tuberculose"),
            marca(u("Vacinas anti-alérgicas"), "Vacinas Anti-alérgicas"),
            texto(u("Cirurgias:"), "Quais").largura(0),
            lista(u("Parto"), "DescricaoParto", itens({"Normal", "Cesária", "Fórceps"})).largura(2),
            lista(u("Aleitamento"), "DescricaoAleitamento", itens({"Sim", "Não", "Misto"})).largura(2),
        }).colunas(4),
        grupo(u("Patologia familiar"), {
            texto(u("Mãe:"), "Mae"), texto(u("Pai:"), "Pai"),
            texto(u("Outros:"), "Comentários").largura(0),
            texto(u("Avó mat."), "AvoMaterna"), texto(u("Avó pat."), "AvoPaterna"),
            texto(u("Avô mat."), "AvoMaterno"), texto(u("Avô pat."), "AvoPaterno"),
        }),
    });
}

// Node 3.
TDeclaracaoPagina relato() {
    // The literal 3 picks PanelRelato and TableRelato; both memos and the reason for the visit
    // share one unnamed group.
    return pagina(3, {
        grupo("", {
            memo(u("Relato da queixa principal"), "RelatoPrincipal").linhas(10),
            memo(u("Relato das queixas secundárias"), "RelatoSecundario").linhas(8),
            texto(u("Motivo da consulta"), "MotivoConsulta").largura(0),
        }),
    });
}

// Node 4.
TDeclaracaoPagina modalizacao() {
    // The literal 4 picks PanelModalizacao and TableModalizacao; three of the six column names
    // contain spaces and are passed as written.
    return pagina(4, {
        grupo("", {
            texto(u("Fator desencadeante"), "Fator desencadeante"),
            texto(u("Periodicidade"), "Periodicidade"),
            texto(u("Agravações"), "Agravacoes"),
            texto(u("Melhoras"), "Melhoras"),
            texto(u("Relações com o clima"), "Relacoes com o clima"),
            texto(u("Relação horária"), "Relacao horaria"),
        }).colunas(1),
    });
}

// Node 5. The case taking is plain text.
TDeclaracaoPagina tomadaDeCaso() {
    // The literal 5 picks PanelTomadaDeCaso and TableHist; the single memo is bound to the column
    // Historia and carries the send button SpeedButtonTomadaCaso.
    return pagina(5, {
        grupo("", {
            memo(u("HISTÓRIA PESSOAL"), "Historia").enviar("SpeedButtonTomadaCaso").linhas(28),
        }),
    });
}

// Node 26. The list of symptoms as reported is filled by "Enviar sintoma conforme relato".
TDeclaracaoPagina diagnostico() {
    // kDiagnostico (node 26) takes PanelDiagnostico and TableSintomaConformeRelato, the table
    // whose column SintomaConformeRelato the first memo shows. The last group nests four groups
    // under colunas(1); the attitude comment uses enviarOculto rather than enviar.
    return pagina(TSecoesFicha::kDiagnostico, {
        grupo("", {
            memo(u("Sintomas para análise"), "SintomaConformeRelato").nome("DBMemoSintomaConformeRelato").linhas(6),
            lista(u("Miasma dominante"), "Miasmadominante",
                  itens({"Psórico", "Sicótico", "Sifilínico", "Tuberculínico", "Cancerínico", "Impreciso"})),
            texto(u("Diagnóstico clínico"), "DiagnosticoClinico"),
        }),
        grupo(u("Técnica de entrevista"), {
            lista(u("Técnica de consulta empregada"), "TecnicaDeConsulta", itens({"Espontânea", "Dirigida", "Mista"})),
            texto(u("Tempo de consulta"), "TempoDeConsulta"),
            texto(u("Obstáculos na consulta"), "Obstaculos").largura(2),
        }),
        grupo(u("Atitude no consultório"), {
            marca(u("Alegria"), "Alegria"), marca(u("Inquietação"), "Inquietacao"),
            marca(u("Chama a atenção"), "ChamaAtencao"), marca(u("Descontraído"), "Descontraido"),
            marca(u("Ostentação"), "Ostentacao"), marca(u("Emotividade"), "Emotividade"),
            marca(u("Timidez"), "Timidez"), marca(u("Loquaz"), "Loquaz"), marca(u("Medo"), "Medo"),
            marca(u("Chora aos relatos"), "ChoraRelato"), marca(u("Imposição"), "Imposicao"),
            marca(u("Tristeza"), "Tristeza"), marca(u("Inseguro"), "Inseguro"),
            texto(u("Comentários"), "ComentarioAtitudeConsulta").largura(0)
                .enviarOculto("SpeedButtonDiagnosticoAtitude"),
        }).colunas(4),
        grupo(u("Sintomas dominantes"), {
            texto("", "SintomaDominanteC"), texto("", "SintomaDominanteA"), texto("", "SintomaDominanteB"),
        }).colunas(3),
        grupo(u("Núcleo repertorial"), {
            texto(u("Primário"), "NucleoRepertPrimario"), texto(u("Secundário"), "NucleoRepertSecundario"),
        }),
        grupo(u("Diagnóstico homeopático"), {
            grupo(u("Perfil"), {
                marca(u("Pletórico"), "PerfilPletorico"), marca(u("Friorento"), "PerfilFriorento"),
                marca(u("Calorento"), "PerfilCalorento"), marca(u("Venoso"), "PerfilVenoso"),
                marca(u("Arterial"), "PerfilArterial"), marca(u("Sede"), "PerfilSede"),
                marca(u("Sem sede"), "PerfilSemSede"), marca(u("Obesidade"), "PerfilObesidade"),
                marca(u("Emaciação"), "PerfilEmaciacao"), marca(u("Direito"), "PerfilLadoDireito"),
                marca(u("Esquerdo"), "PerfilLadoEsquerdo"), marca(u("Cruzado"), "PerfilLadoCruzado"),
                texto(u("Outros:"), "PerfilOutros").largura(0),
            }).colunas(4),
            grupo(u("Simillium"), {
                texto(u("Simillimum presumido"), "SimillimumPresumido"),
                texto(u("Simillimum confirmado"), "SimillimumConfirmado"),
                texto(u("Comentário presumido"), "DiagnHomeopComentarioPre"),
                texto(u("Comentário confirmado"), "DiagnHomeopComentarioCon"),
            }),
            grupo(u("Sistema predominante"), {
                marca(u("Mental"), "SistemaPredMental"), marca(u("Nervoso"), "SistemaPredNervoso"),
                marca(u("Circulatório"), "SistemaPredCirculatorio"), marca(u("Digestivo"), "SistemaPredDigestivo"),
                marca(u("Musculo-esquelético"), "SistemaPredMusculoEsquele"), marca(u("Genital"), "SistemaPredGenital"),
                marca(u("Respiratório"), "SistemaPredRespiratorio"), marca(u("Pele"), "SistemaPredPele"),
                marca(u("Sensório"), "SistemaPredSensorio"), marca(u("Metabolico"), "SistemaPredMetabolico"),
            }).colunas(5),
            grupo(u("Nível predominante"), {
                marca(u("Mental"), "NivelPredMental"), marca(u("Intelectual"), "NivelPredIntelectual"),
                marca(u("Orgânico"), "NivelPredOrganico"),
            }).colunas(3),
        }).colunas(1),
    });
}

// Node 27. The first prescription is shown, disabled, only when one was recorded (the form decides);
// new prescriptions are entered on node 31.
TDeclaracaoPagina programaTerapeutico() {
    // kProgramaTerapeutico (node 27) takes PanelProgramaTerapeutico and TableProgramaTerapeutico.
    // The three remedy lists are declared with no fixed items, the prescription group carries the
    // object name GroupBoxPrimeiraPrescricao, and the strategy and method groups are marked
    // exclusivos.
    return pagina(TSecoesFicha::kProgramaTerapeutico, {
        grupo(u("Estratégia terapêutica"), {
            marca(u("1º Nível"), "NivelUm").nome("DBCheckBoxNivelTerapeutico1"),
            marca(u("2º Nível"), "NivelDois").nome("DBCheckBoxNivelTerapeutico2"),
            marca(u("3º Nível"), "NivelTres").nome("DBCheckBoxNivelTerapeutico3"),
            marca(u("Placebo"), "Placebo").nome("DBCheckBoxPlacebo"),
            marca(u("Paliativo"), "Paliativo").nome("DBCheckBoxPaliativo"),
        }).colunas(5).exclusivos(),
        grupo(u("Terapêutica auxiliar"), {
            marca(u("Barreira miasmática"), "BarreiraMiasmatica"),
            marca(u("Complementação alopática"), "ComplAlopatica"),
            marca(u("Nosódios"), "Nosodios"),
            marca(u("Drenagem"), "Drenagem"),
        }).colunas(4),
        grupo(u("Método terapêutico"), {
            marca(u("Remédio único"), "RemedioUnico").nome("DBCheckBoxRemedioUnico"),
            marca(u("Plural"), "Plural").nome("DBCheckBoxPlural"),
            marca(u("Complexos"), "Complexos").nome("DBCheckBoxComplexos"),
        }).colunas(3).exclusivos(),
        grupo(u("Primeira prescrição"), {
            lista(u("Remédio 1"), "Remedio", {}).nome("DBComboBoxRemedio1"),
            texto(u("Potência"), "Potencia"),
            texto(u("Forma-dose"), "Dose"),
            lista(u("Remédio 2"), "Remedio2", {}).nome("DBComboBoxRemedio2"),
            texto(u("Potência"), "Potencia2"),
            texto(u("Forma-dose"), "Dose2"),
            lista(u("Remédio 3"), "Remedio3", {}).nome("DBComboBoxRemedio3"),
            texto(u("Potência"), "Potencia3"),
            texto(u("Forma-dose"), "Dose3"),
        }).colunas(3).nome("GroupBoxPrimeiraPrescricao"),
    });
}

// Node 29. The button records the first return; the inner page holds its fields.
TDeclaracaoPagina primeiroRetorno() {
    // kPrimeiroRetorno (node 29) takes PanelPrimeiroRetorno and TablePrimeiroRetorno. The button
    // sits outside the inner panel PanelPrimeiroRetorno1, which holds every field of the page;
    // column names such as ExteririzacaoQuadro and Alteraldose are passed exactly as written.
    return pagina(TSecoesFicha::kPrimeiroRetorno, {
        botao(u("Inserir primeiro retorno"), "ButtonInserirPrimeiroRetorno"),
        painel("PanelPrimeiroRetorno1", {
            grupo("", {
                data(u("Data:"), "Data").nome("DBEditDataPrimeiroRetorno"),
                texto(u("Tempo de uso do remédio"), "TempoUsoRemedio"),
                texto(u("Anotações sobre contatos antes do retorno"), "ContatosAntes").largura(0),
                memo(u("Relato da evolução pós-medicação"), "RelatoPosMedicacao"),
            }),
            grupo(u("Nível de resposta"), {
                marca(u("Melhora progressiva"), "MelhoraProgressiva"),
                marca(u("Melhora sugestiva"), "MelhoraSugestiva"),
                marca(u("Melhora orgânica piora mental"), "MelhoraOrgPioraMental"),
                marca(u("Não houve melhora"), "NaoHouveMelhora"),
                marca(u("Piora progressiva"), "PioraProgressiva"),
                marca(u("Melhora acentuada"), "MelhoraAcentuada"),
                texto(u("Comentário"), "ComentarioMelhora").largura(0).enviarOculto("SpeedButtonPrimeiroRetorno"),
                marca(u("Agravação progressiva"), "AgravacaoProgressiva"),
                marca(u("Melhora arrastada"), "MelhoraArrastada"),
                marca(u("Exteriorização do quadro"), "ExteririzacaoQuadro"),
                marca(u("Aparecimento de antigos sintomas"), "AparecimentoAntigoSintoma"),
                marca(u("Agravação curta com melhora"), "AgravacaocurtaCommelhora"),
                marca(u("Melhora seguida de agravação"), "MelhoraSeguidadeAgravacao"),
                marca(u("Piora sugerindo agravação"), "PioraAgravacao"),
                marca(u("Sinais patogenesia"), "SinaisDePatogenesia"),
                texto(u("Outros:"), "OutrosPrimeiroRetorno").largura(0),
            }).colunas(3),
            grupo(u("Conduta a seguir"), {
                marca(u("Aguardar evolução"), "AguardarEvolucao"),
                marca(u("Repetir medicação"), "RepetirMedicacao"),
                marca(u("Alterar dose"), "Alteraldose"),
                marca(u("Mudar remédio"), "MudarRemedio"),
                marca(u("Rever caso"), "ReverCaso"),
                texto(u("Outros:"), "OutraCondutaSeguir").largura(0),
            }).colunas(3),
        }).colunas(1),
    });
}

// Node 30. The chooser stands the follow-ups on one day; "Inserir retorno" adds today's.
TDeclaracaoPagina retornosSubsequentes() {
    // kRetornosSubsequentes (node 30) takes PanelRetornosSubsequentes and
    // TableRetornosSubsequentes; the chooser is declared by its widget name, and the memo
    // DBMemoRetorno is bound to Texto.
    return pagina(TSecoesFicha::kRetornosSubsequentes, {
        grupo("", {
            escolha(u("Data do retorno"), "ComboBoxRetornosSubsequentes"),
            botao(u("Inserir retorno"), "ButtonInserirRetorno").largura(1),
            memo("", "Texto").nome("DBMemoRetorno").linhas(16),
        }),
    });
}

// Node 31. The chooser stands the prescriptions on one number; the general conclusion is one text
// per patient, kept in "Analise.db".
TDeclaracaoPagina prescricoes() {
    // kPrescricoes (node 31) takes panel PanelAnalise and table TablePrescricoes from entry 31.
    // The conclusion memo names TableAnalise, so its column Texto belongs to that table rather
    // than to TablePrescricoes, and a page keeps one binder per table (TPaginaSecao::vinculo).
    // Potencia and Remedio share names with node 27's fields but sit on another table.
    return pagina(TSecoesFicha::kPrescricoes, {
        grupo("", {
            escolha(u("Prescrição"), "ComboBoxPrescricoes"),
            botao(u("Inserir prescrição"), "ButtonInserirPrescricao"),
            texto(u("Potência"), "Potencia"),
            texto(u("Tempo de uso"), "TempoUso"),
            texto(u("Forma-dose"), "FormaDose"),
            memo(u("Conclusão geral (todas as prescrições)"), "Texto").tabela("TableAnalise").nome("DBMemoConclusao"),
            lista(u("Remédio"), "Remedio", {}).nome("DBComboBoxRemedioAnalise"),
            data(u("Data:"), "Data").nome("DBEditDataPrescricao"),
            texto(u("Etapa"), "EtapaTratamento"),
            texto(u("Consulta"), "IdentificaConsulta"),
        }),
        grupo(u("Nível de cura"), {
            marca(u("Nenhuma melhora"), "NenhumaMelhora"),
            marca(u("Melhora parcial"), "MelhoraParcial"),
            marca(u("Melhora paliativa"), "MelhoraPaliativa"),
            marca(u("Cura"), "Cura"),
            texto(u("Comentários"), "ComentariosNiveisCura").largura(0).enviarOculto("SpeedButtonAnaliseNivelCura"),
        }).colunas(4),
        grupo(u("Agravação"), {
            marca(u("Agravação progressiva"), "AgravacaoProgressiva"),
            marca(u("Não houve agravação"), "NaoHouveAgravacao"),
            marca(u("Agravação curta com melhora"), "AgravacaoCurtaMelhora"),
            marca(u("Melhora seguida de agravação"), "MelhoraSeguidaAgravacao"),
            marca(u("Agravação prolongada"), "AgravacaoProlongada"),
            marca(u("Agravação curta"), "AgravacaoCurta"),
            marca(u("Sinais de patogenesia"), "SinaisPatogenesia"),
            texto(u("Comentários"), "ComentariosAgravacao").largura(0),
        }).colunas(3),
    });
}

// Nodes 32 and 33: one text each.
TDeclaracaoPagina exameTexto(int no) {
    // Node 32 takes PanelExamesComplementares and TableExamesComplementares, node 33 takes
    // PanelExameFisico and TableExameFisico; each page is one memo bound to Texto.
    return pagina(no, {
        grupo("", {
            memo("", "Texto").linhas(28),
        }),
    });
}

std::vector<TDeclaracaoPagina> montarDeclaracoes() {
    // Order of the list: nodes 0 to 5, then the pages from paginasComplementares, then 26, 27, 29,
    // 30, 31, 32 and 33; none of the explicit pages is for node 28.
    std::vector<TDeclaracaoPagina> d = {identificacao(), constituicaoFisica(), dadosPatologicos(), relato(),
                                        modalizacao(),   tomadaDeCaso()};
    // The range-for keeps the returned vector alive for the whole loop, so its pages can be moved
    // out.
    for (TDeclaracaoPagina& p : TSecoesFicha::paginasComplementares()) d.push_back(std::move(p));
    // The braced list holds const objects, so each page is copied into p and that copy is moved
    // into d.
    for (TDeclaracaoPagina p : {diagnostico(), programaTerapeutico(), primeiroRetorno(), retornosSubsequentes(),
                                prescricoes(), exameTexto(32), exameTexto(33)})
        d.push_back(std::move(p));
    return d;
}

}  // namespace

const std::vector<TNoFicha>& TSecoesFicha::nos() {
    // Built on the first call and kept for the program's life, so references from nos() and pages
    // from declarar stay valid.
    static const std::vector<TNoFicha> n = montarNos();
    return n;
}

TDeclaracaoPagina TSecoesFicha::declarar(int no, std::vector<TItemPagina> itens) {
    // no must be a valid position in nos(), 0 to 33; for example declarar(31, ...) yields panel
    // PanelAnalise and table TablePrescricoes.
    const TNoFicha& n = nos()[static_cast<std::size_t>(no)];
    return {no, n.pagina, n.tabela, std::move(itens)};
}

// Nodes 7, 13 and 28 map to 8, 14 and 29 (Emoções, Reações ao clima, Primeiro Retorno); any other
// number, 6 included, comes back unchanged.
int TSecoesFicha::noSeguinte(int no) { return no == 7 || no == 13 || no == 28 ? no + 1 : no; }

const std::vector<TDeclaracaoPagina>& TSecoesFicha::declaracoes() {
    // Built once; declaracao hands out pointers into this vector, which stay valid because it
    // never changes afterwards.
    static const std::vector<TDeclaracaoPagina> d = montarDeclaracoes();
    return d;
}

const TDeclaracaoPagina* TSecoesFicha::declaracao(int no) {
    // A linear scan by each page's node number, not by its position in the list, which need not
    // equal it; nullptr when no page carries that number.
    for (const TDeclaracaoPagina& d : declaracoes())
        if (d.no == no) return &d;
    return nullptr;
}
