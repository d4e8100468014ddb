// The pages of the directed complementary anamnesis (nodes 8 to 25 of the section tree): mental and
// general symptoms, specific symptoms, menstruation and menopause. Part of TSecoesFicha.

#include "ui/TSecoesFicha.h"

namespace {

using namespace declaracao;

// Builds the page for node `no` by passing its items to TSecoesFicha::declarar, which adds the
// objectName and table that the section tree gives that node. The vector is taken by value and
// moved on, so the item list built in each page function is not copied again. The number must
// match the node the page belongs to, or the page takes another node's objectName and table.
TDeclaracaoPagina pagina(int no, std::vector<TItemPagina> itensPagina) {
    return TSecoesFicha::declarar(no, std::move(itensPagina));
}

// How a patient reacts to a weather (list R); note the blank of "Am. ".
const QStringList& reacoes() {
    // Built once, on the first call, and kept for the rest of the program; C++ makes this first
    // initialization thread-safe. Every reacao() call on node 14 gets this same list by reference.
    // Because of the blank after "Am.", this entry differs from the "Am." of aggAm(), so the two
    // lists cannot stand in for one another without their texts changing.
    static const QStringList r = itens({"Provoca sintomas", "Agg.", "Am. ", "Indiferente", "Agradável", "Desagradável"});
    return r;
}

// The seasons (list S).
const QStringList& estacoes() {
    // Shared by the three season lists of node 15: "Prefere", "Queixas aparecem mais" and "Queixas
    // aliviam". Changing an entry here changes all three. "Indiferente" is the fifth choice, after
    // the four seasons.
    static const QStringList s = itens({"Outono", "Inverno", "Primavera", "Verão", "Indiferente"});
    return s;
}

// The aggravated / ameliorated / indifferent choice, spelled without a blank after "Am.". It is
// used by "O que sente ao transpirar?" on node 16 and by "Movimento" and "Repousar" on node 17.
// Like the two lists above, it is a function-local static built on first use and returned by const
// reference.
const QStringList& aggAm() {
    static const QStringList a = itens({"Agg.", "Am.", "Indiferente"});
    return a;
}

// One weather row of node 14. Both the caption and the column go through u(), and the choices are
// always list R. Node 14 makes 19 such rows, 16 under CLIMA and 3 under MUDANÇA DE TEMPERATURA,
// and no other page calls it.
TItemPagina reacao(const char* rotulo, const char* coluna) { return lista(u(rotulo), u(coluna), reacoes()); }

// Node 8.
TDeclaracaoPagina emocoes() {
    // Node 8 is also the page reached when grouping node 7 is selected, since noSeguinte passes 7
    // on to the next node. Read as spans of the group's colunas, the widths fill the rows of
    // Ansiedade: four boxes, the width-0 comment, then one box and a width-3 text that add up to
    // four. Temor does the same with five: ten boxes, the comment, then three boxes and a width-2
    // text.
    return pagina(8, {
        grupo(u("EMOÇÕES"), {
            grupo(u("Ansiedade"), {
                marca(u("Consciência"), "Consciencia"), marca(u("Futuro"), "Futuro"), marca(u("Saúde"), "Saude"),
                marca(u("Salvação"), "Salvacao"),
                texto(u("Comentários"), "ComentariosAnsiedade").largura(0).enviar("SpeedButtonEmocoesAnsiedade"),
                marca(u("Sobre os outros"), "Sobre os outros"),
                texto(u("Outros:"), "OutrosAnsiedade").largura(3),
            }).colunas(4),
            grupo(u("Temor"), {
                marca(u("Escuro"), "Escuro"), marca(u("Tormentas"), "Tormentas"), marca(u("Fantasmas"), "Fantasmas"),
                marca(u("Animais"), "Animais"), marca(u("Multidões"), "Multidoes"), marca(u("Túneis"), "Tuneis"),
                marca(u("Altura"), "Altura"), marca(u("Estar sozinho"), "Estar sozinho"),
                marca(u("Elevador"), "Elevador"), marca(u("Aviões"), "Avioes"),
                texto(u("Comentários"), "ComentariosTemor").largura(0).enviar("SpeedButtonEmocoesTemor"),
                marca(u("Claustrofobia"), "Claustrofobia"), marca(u("Morte"), "Morte"),
                marca(u("Antropofobia"), "Antropofobia"),
                texto(u("Outros:"), "OutrosTemor").largura(2),
            }).colunas(5),
            grupo(u("Angústia"), {
                texto(u("Comentários"), "ComentariosAngustia").largura(0).enviar("SpeedButtonEmocoesAngustia"),
            }),
        }).colunas(1),
    });
}

// Node 9.
TDeclaracaoPagina amor() {
    // Nineteen boxes and two full-width texts, laid out in four columns. The column string, not
    // the caption, names where a value is kept: "Carinhoso" is kept under "Carinho" and "Aversão a
    // toque" under "Aversao ao toque". A caption can be reworded on its own, but a column string
    // has to keep matching the column that already holds the records.
    return pagina(9, {
        grupo(u("AMOR"), {
            marca(u("Afetuoso"), "Afetuoso"), marca(u("Desejo de matar"), "Desejo de matar"),
            marca(u("Doçura"), "Docura"), marca(u("Ciúmes"), "Ciumes"),
            marca(u("Aversão a toque"), "Aversao ao toque"), marca(u("Egoísmo"), "Egoismo"),
            marca(u("Inveja"), "Inveja"), marca(u("Indiferença"), "Indiferenca"),
            marca(u("Sensível"), "Sensivel"), marca(u("Egolatria"), "Egolatria"),
            marca(u("Vingativo"), "Vingativo"), marca(u("Desejo de toque"), "Desejo de toque"),
            marca(u("Ódio"), "Odio"), marca(u("Altivez"), "Altivez"), marca(u("Compassivo"), "Compassivo"),
            marca(u("Carinhoso"), "Carinho"), marca(u("Ressentido"), "Ressentido"),
            marca(u("Depreciativo"), "Depreciativo"), marca(u("Amoroso"), "Amoroso"),
            texto(u("Comentários"), "Comentarios").largura(0).enviar("SpeedButtonAmor"),
            texto(u("Outros:"), "OutrosAmor").largura(0),
        }).colunas(4),
    });
}

// Node 10. The words of mood are texts; the aggressiveness is ticked.
TDeclaracaoPagina humor() {
    // Both groups sit on the same page, so their comment and other fields use different column
    // strings. HUMOR uses "Comentarios" and "OutrosHumor"; AGRESSIVIDADE uses "Comentarios2" and
    // "Outros". Each comment has its own enviar button name. All the mood words are free texts,
    // and only the AGRESSIVIDADE group asks for four columns.
    return pagina(10, {
        grupo(u("HUMOR"), {
            texto(u("Irritabilidade"), "Irritabilidade"), texto(u("Vexação"), "Vexacao"),
            texto(u("Ira - cólera"), "Ira - Colera"), texto(u("Suscetibilidade"), "Suscetibilidade"),
            texto(u("Ofensa"), "Ofensa"), texto(u("Hipersensibilidade"), "Hipersensibilidade"),
            texto(u("Alegria"), "Alegria"), texto(u("Depressão e tristeza"), "Depressão e tristeza"),
            texto(u("Comentários"), "Comentarios").largura(0).enviar("SpeedButtonHumorHumor"),
            texto(u("Outros:"), "OutrosHumor").largura(0),
        }),
        grupo(u("AGRESSIVIDADE"), {
            marca(u("Querelante"), "Querelante"), marca(u("Insolente"), "Insolente"),
            marca(u("Impulsivo"), "Impulsivo"), marca(u("Insultante"), "Insultante"),
            marca(u("Litigioso"), "Litigioso"), marca(u("Desafiante"), "Desafiante"),
            marca(u("Impetuoso"), "Impetuoso"), marca(u("Violento"), "Violento"),
            marca(u("Crítico - Censor"), "Critico - censor"), marca(u("Ameaçante"), "Ameacante"),
            marca(u("Fúria"), "Furia"), marca(u("Destrutivo"), "Destrutivo"),
            marca(u("Desejo de matar"), "Desejo de matar"), marca(u("Atrocidades"), "Atrocidades"),
            texto(u("Comentários"), "Comentarios2").largura(0).enviar("SpeedButtonHumorAgressividade"),
            texto(u("Outros:"), "Outros").largura(0),
        }).colunas(4),
    });
}

// Node 11.
TDeclaracaoPagina vontadeEConduta() {
    // "Ambicioso" appears in both groups, as the column "Ambicioso" under VONTADE and "Amibicioso"
    // under CONDUTA. The two strings keep the two boxes in separate columns, so giving them one
    // spelling would make both name the same column. Words that also belong to other groups carry
    // a suffix, as in "DesleixadoVontade", "DescuidadoConduta" and "InsegurancaConduta".
    return pagina(11, {
        grupo(u("VONTADE"), {
            marca(u("Indiferença"), "Indiferenca"), marca(u("Obstinado"), "Obstinado"),
            marca(u("Perseverança"), "Perseveranca"), marca(u("Indolência"), "Indolencia"),
            marca(u("Pressa"), "Pressa"), marca(u("Caprichoso"), "Caprichoso"),
            marca(u("Industrioso"), "Industrioso"), marca(u("Inconstância"), "Inconstancia"),
            marca(u("Lentidão"), "Lentidao"), marca(u("Ocupado"), "Ocupado"),
            marca(u("Irresolução"), "Irresolucao"), marca(u("Impaciência"), "Impaciencia"),
            marca(u("Ambicioso"), "Ambicioso"), marca(u("Contraditório"), "Contraditorio"),
            texto(u("Comentários"), "Comentarios").largura(0).enviar("SpeedButtonCondutaVontade"),
            marca(u("Desleixado"), "DesleixadoVontade"),
            texto(u("Outros:"), "OutrosVontade").largura(3),
        }).colunas(4),
        grupo(u("CONDUTA"), {
            marca(u("Contradição (não tolera)"), "Contradicao"), marca(u("Contrário"), "Contrario"),
            marca(u("Desobediência"), "Desobediencia"), marca(u("Descortês"), "Descortes"),
            marca(u("Avidez"), "Avidez"), marca(u("Confiança em si"), "Confianca em si"),
            marca(u("Insultante"), "Insultante"), marca(u("Desatento"), "Desatento"),
            marca(u("Ditatorial"), "Ditatorial"), marca(u("Tranqüilo"), "Tranquilo"),
            texto(u("Comentários"), "Comentarios2").largura(0).enviar("SpeedButtonCondutaConduta"),
            marca(u("Resignado"), "Resignado"), marca(u("Covardia"), "Covardia"), marca(u("Timidez"), "Timidez"),
            marca(u("Cuidadoso"), "Cuidadoso"), marca(u("Calado"), "Calado"), marca(u("Loquaz"), "Loquaz"),
            marca(u("Desconfiado"), "Desconfiado"), marca(u("Dócil"), "Docil"), marca(u("Submisso"), "Submisso"),
            marca(u("Reservado"), "Reservado"), marca(u("Ambicioso"), "Amibicioso"),
            marca(u("Desejo de companhia"), "Desejo de companhia"),
            marca(u("Aversão a companhia"), "Aversao a companhia"), marca(u("Generoso"), "Generoso"),
            marca(u("Incoveniente"), "Incoveniente"), marca(u("Descuidado"), "DescuidadoConduta"),
            marca(u("Confiança em si falta"), "ConfiancaEmSiFaltaConduta"),
            marca(u("Insegurança"), "InsegurancaConduta"),
            texto(u("Outros:"), "OutrosConduta").largura(0),
        }).colunas(4),
    });
}

// Node 12.
TDeclaracaoPagina intelecto() {
    // Free-text fields for concentration, reading, thoughts, memory, reflection, speech, writing
    // and cognitive capacity, mixed with four boxes. The group has no colunas call. The aversion
    // box keeps its column as "Pensar (aversao)", parentheses and blank included, and the column
    // behind "Outros:" is plain "Outros".
    return pagina(12, {
        grupo(u("INTELECTO"), {
            texto(u("Concentração"), "Concentracao"), texto(u("Leitura"), "Leitura"),
            texto(u("Pensamentos"), "Pensamentos"), texto(u("Memória"), "Memoria"),
            marca(u("Aversão a pensar"), "Pensar (aversao)"), marca(u("Distração"), "Distracao"),
            marca(u("Reflexivo"), "Reflexivo"), marca(u("Teorizante"), "Teorizante"),
            texto(u("Comentários"), "Comentarios").largura(0).enviar("SpeedButtonIntelecto"),
            texto(u("Reflexão"), "Reflexao"), texto(u("Falar"), "Falar"),
            texto(u("Escrever"), "Escrever"), texto(u("Capacidade cognitiva"), "CapacidadeCognitiva"),
            texto(u("Outros:"), "Outros").largura(0),
        }),
    });
}

// Node 14.
TDeclaracaoPagina reacoesAoClima() {
    // Node 14 is also shown when grouping node 13 is selected. The outer group has one column,
    // holding the descriptive memo, CLIMA and MUDANÇA DE TEMPERATURA. The moon list is the only
    // list on this page not built from reacoes(), and its four phases are fixed here. Column
    // strings such as "Temp.c/neve" and "Cp/F" contain dots and slashes and are passed to reacao
    // exactly as written.
    return pagina(14, {
        grupo("", {
            memo(u("Opção descritiva"), "OpcaoDescrever").linhas(3),
            grupo(u("CLIMA"), {
                reacao("Tempo frio seco", "Temp.FS"), reacao("Tempo frio úmido", "Temp.FU"),
                reacao("Tempo quente (calor)", "Temp.quente"), reacao("Tempo úmido", "Temp.úmido"),
                reacao("Tempo chuvoso", "Temp.Chuv"), reacao("Tempo quente seco", "Temp.QS"),
                reacao("Tempo quente úmido", "Temp.QU"), reacao("Tempo com neve", "Temp.c/neve"),
                reacao("Exposição ao sol", "Exp.ao sol"), reacao("Correntes de ar", "Correntes de ar"),
                reacao("Tempo com bruma", "Temp.c/bruma"), reacao("Tempo com chuva", "Temp.c/chuva"),
                reacao("Tempo nublado", "Temp.nublado"), reacao("Tempo claro", "Temp.claro"),
                reacao("Tempo ventoso", "Temp.ventoso"), reacao("Tempestades", "Tempestades"),
                texto(u("Comentários"), "Comentarios").largura(0).enviar("SpeedButtonReacoesClima"),
                lista(u("Lua"), "Lua", itens({"Crescente", "Cheia", "Minguante", "Nova"})),
            }),
            grupo(u("MUDANÇA DE TEMPERATURA"), {
                reacao("Calor para frio", "Cp/F"), reacao("Calor para úmido", "Cp/U"),
                reacao("Frio para calor", "Fp/C"),
                texto(u("Comentários"), "Comentarios2").largura(0).enviar("SpeedButtonReacoesTemperatura"),
            }).colunas(3),
        }).colunas(1),
    });
}

// Node 15. The group that says "sente mais calor" holds the *Frio columns and the one that says
// "sente mais frio" the *Calor columns: the captions are kept as the doctor knows them, and so are
// the columns, so that older records keep their meaning.
TDeclaracaoPagina sensacaoTermica() {
    // The outer group has four columns, and the two body-part groups each take width 2, so read as
    // spans they fill one row together. "Em Que Parte do Corpo?" sits inside "Ao Deitar", which
    // sits inside SENSAÇÃO TÉRMICA; that is the deepest nesting in this file. The three season
    // lists share estacoes() and so offer the same five choices.
    return pagina(15, {
        grupo(u("SENSAÇÃO TÉRMICA"), {
            marca(u("Friorento"), "Friorento"), marca(u("Calorento"), "Calorento"),
            marca(u("Indiferente"), "Indiferente"), marca(u("Alternância"), "Alternancia"),
            lista(u("Quando esfria"), "FrioAgasalho", itens({"Muito agasalho", "Pouco agasalho", "Normal"})).largura(2),
            memo(u("Opção descritiva"), "OpcaoDescrever").linhas(3),
            grupo(u("Parte do Corpo em que sente mais calor"), {
                marca(u("Cabeça"), "CabecaFrio"), marca(u("Pés"), "PesFrio"), marca(u("Mãos"), "MaosFrio"),
                marca(u("Fronte"), "FronteFrio"), marca(u("Pescoço"), "PescocoFrio"),
                marca(u("Corpo todo"), "CorpoTodoFrio"),
                texto(u("Outra parte"), "OutrasFrio").largura(0),
            }).largura(2),
            grupo(u("Parte do Corpo em que sente mais frio"), {
                marca(u("Pés"), "PesCalor"), marca(u("Cabeça"), "CabecaCalor"), marca(u("Mãos"), "MaosCalor"),
                marca(u("Fronte"), "FronteCalor"), marca(u("Corpo todo"), "CorpoTodoCalor"),
                marca(u("Pescoço"), "PescocoCalor"),
                texto(u("Outra parte"), "OutrasCalor").largura(0),
            }).largura(2),
            grupo(u("Ao Deitar"), {
                marca(u("Sente frio"), "SenteFrio"), marca(u("Sente calor"), "SenteCalor"),
                lista(u("Dorme com janelas"), "DormeJanela", itens({"Abertas", "Fechadas", "Indiferente"})),
                marca(u("Nem frio, nem calor"), "NemCalorNemFrio"),
                texto(u("Na cama cobre-se"), "CobreNaCama").largura(2),
                grupo(u("Em Que Parte do Corpo?"), {
                    marca(u("Cabeça"), "CabecaCama"), marca(u("Mãos"), "MaosCama"), marca(u("Pés"), "PesCama"),
                    marca(u("Corpo todo"), "CorpoTodoCama"),
                    texto(u("Outra parte"), "OutraParteCama").largura(0),
                }).colunas(4),
            }).colunas(3),
            grupo(u("Estações do Ano"), {
                lista(u("Prefere"), "EstacaoPrefere", estacoes()),
                lista(u("Queixas aparecem mais"), "EstacaoProblema", estacoes()),
                lista(u("Queixas aliviam"), "EstacaoAlivia", estacoes()),
            }).colunas(3),
        }).colunas(4),
    });
}

// Node 16.
TDeclaracaoPagina transpiracao() {
    // Node 16 has no enviar comment button. Its text fields sit among the boxes instead of at the
    // end of each group: "OutraOcasião" follows "Não transpira", and "QualParte" is second in
    // "Parte do corpo". A text added to a group follows the same order rule as the boxes, since
    // the item order here is the only order the page is given.
    return pagina(16, {
        grupo("", {
            lista(u("O que sente ao transpirar?"), "Transpirar", aggAm()),
            grupo(u("Quando transpira"), {
                marca(u("Dormindo"), "Dormindo"), marca(u("Por calor"), "PorCalor"),
                marca(u("Não transpira"), "NaoTranspira"),
                texto(u("Outra ocasião:"), "OutraOcasião"),
                marca(u("De dia"), "DeDia"), marca(u("Após a refeição"), "AposRefeicao"),
                marca(u("Quando sente dores"), "Dores"), marca(u("À  noite"), "DeNoite"),
                marca(u("Ansiedade"), "Ansiedade"),
            }).colunas(3),
            grupo(u("Como é a transpiração?"), {
                marca(u("Fria"), "Fria"), marca(u("Com odor"), "ComOdor"), marca(u("Tinge a roupa"), "Tingearoupa"),
                marca(u("Normal"), "Normal"), marca(u("Abundante"), "Abundante"),
                texto(u("Outra forma:"), "OutraForma"),
            }).colunas(3),
            grupo(u("Parte do corpo"), {
                marca(u("Cabeça"), "Cabeca"), texto(u("Outras partes:"), "QualParte"), marca(u("Nuca"), "Nuca"),
                marca(u("Pescoço"), "Pescoco"), marca(u("Dorso"), "Dorso"),
                marca(u("Palmas das mãos"), "PalmadaMao"), marca(u("Sola dos pés"), "SoladoPe"),
                marca(u("Parte coberta"), "ParteCoberta"), marca(u("Parte descoberta"), "ParteDescoberta"),
            }).colunas(3),
        }),
    });
}

// Node 17. The comments of the better and the worse periods are kept in "Transpiracao.db".
TDeclaracaoPagina disposicaoAtitude() {
    // Only the two comment fields carry .tabela; every other field on this page goes to the table
    // that declarar takes from node 17. The better and worse periods list the same thirteen
    // moments, but their column spellings differ (AntesdoMeiodiaMel against AntesMeioDiaPior), so
    // one set's columns cannot be derived from the other by swapping the suffix. The two "O que
    // sente" texts are kept under "OQueSentePosicao" and "PorQuePosicao".
    return pagina(17, {
        grupo("", {
            texto(u("Em relação a roupas do corpo"), "RoupaApertada"),
            grupo(u("Período em que se sente melhor"), {
                marca(u("Despertar"), "DespertarMel"), marca(u("Manhã"), "ManhaMel"),
                marca(u("Antes do meio-dia"), "AntesdoMeiodiaMel"), marca(u("Meio-dia"), "MeiodiaMel"),
                marca(u("Após meio-dia"), "ApósMeiodiaMel"), marca(u("Tarde"), "TardeMel"),
                marca(u("Crepúsculo"), "CrepusculoMel"), marca(u("Anoitecer"), "AnoitecerMel"),
                marca(u("Noite"), "NoiteMel"), marca(u("Meia-noite"), "MeiaNoiteMel"),
                marca(u("Após meia-noite"), "AposMeiaNoiteMel"), marca(u("Madrugada"), "MadrugadaMel"),
                texto(u("Outro horário"), "OutroHorarioMel").largura(2),
                marca(u("Alvorecer do dia"), "AlvorecerdoDiaMel"),
                texto(u("Comentários"), "ComentarioMelhor").tabela("TableTranspiracao").largura(0)
                    .enviar("SpeedButtonDisposicaoSenteMel"),
            }).colunas(4),
            grupo(u("Atitude postural"), {
                texto(u("Posição que não suporta"), "PosicaoNaoSuporta"),
                texto(u("Posição que prefere"), "PosicaoPrefere"),
                texto(u("O que sente"), "OQueSentePosicao"),
                texto(u("O que sente"), "PorQuePosicao"),
            }),
            grupo(u("Período em que se sente pior"), {
                marca(u("Despertar"), "DespertarPior"), marca(u("Manhã"), "ManhaPior"),
                marca(u("Antes do meio-dia"), "AntesMeioDiaPior"), marca(u("Meio-dia"), "MeioDiaPior"),
                marca(u("Após meio-dia"), "AposMeioDiaPior"), marca(u("Tarde"), "TardePior"),
                marca(u("Crepúsculo"), "CrepusculoPior"), marca(u("Anoitecer"), "AnoitecerPior"),
                marca(u("Noite"), "NoitePior"), marca(u("Meia-noite"), "MeiaNoitePior"),
                marca(u("Após meia-noite"), "AposMeiaNoitePior"), marca(u("Madrugada"), "MadrugadaPior"),
                marca(u("Alvorecer do dia"), "AlvorecerPior"),
                texto(u("Outro horário"), "OutroHorarioPior").largura(2),
                texto(u("Comentários"), "ComentarioPior").tabela("TableTranspiracao").largura(0)
                    .enviar("SpeedButtonDisposicaoSentePior"),
            }).colunas(4),
            grupo(u("Movimento e repouso"), {
                lista(u("Movimento"), "Moverse", aggAm()),
                lista(u("Repousar"), "Repousar", aggAm()),
                lista(u("Prefere"), "PrefereMovRep", itens({"Repousar", "Movimentar-se", "Indiferente"})),
            }).colunas(3),
        }).colunas(1),
    });
}

// Node 18.
TDeclaracaoPagina alimentacao() {
    // Node 18 has no check boxes at all: every question is a choice list or a text. The two-column
    // outer group holds the opening question, its two texts and four sub-groups. Several column
    // strings are whole phrases with blanks, such as "Mudanca em desejos" and "Alimento que faz
    // mal", and are passed with those blanks. The appetite-time list includes "Nunca tem apetite",
    // so "never" is one of its choices.
    return pagina(18, {
        grupo("", {
            lista(u("Houve mudança em seus desejos e aversões alimentícias?"), "Mudanca em desejos",
                  itens({"Sim", "Não"})),
            texto(u("Em que época?"), "Epoca"),
            texto(u("Comentários"), "Qual").largura(0).enviar("SpeedButtonAlimentacao"),
            grupo(u("O que sente às refeições?"), {
                texto(u("Antes"), "Antes de refeicao"), texto(u("Durante"), "Durante a refeicao"),
                texto(u("Após"), "Depois da refeicao"),
                texto(u("Comentários"), "O que sente").largura(0).enviar("SpeedButtonAlimentacaoRefeicao"),
            }).colunas(3),
            grupo(u("Sede"), {
                lista(u("Tem Sede"), "Possui sede", itens({"Intensa", "Normal", "Não tem", "Não bebe líquido algum"})),
                texto(u("O que bebe?"), "O que bebe"), texto(u("Quando bebe?"), "Quando bebe"),
                texto(u("Como bebe?"), "Como bebe"),
                lista(u("Temperatura da bebida"), "Prefere bebida", itens({"Quente", "Fria", "Gelada", "Indiferente"})),
            }),
            grupo(u("Apetite"), {
                lista(u("Como é seu apetite?"), "Como e o apetite", itens({"Voraz", "Grande", "Normal", "Inapetência"})),
                lista(u("Nas refeições come"), "Come muito",
                      itens({"Muito", "Pouco", "Normal", "Vorazmente", "Até a saciedade"})),
                lista(u("Temperatura da comida"), "Prefere comida", itens({"Quentes", "Frias", "Indiferente"})),
                lista(u("Quando tem mais apetite?"), "Quando tem apetite",
                      itens({"Desjejum", "Almoço", "Lanche", "Jantar", "Ceia", "A qualquer hora", "Nunca tem apetite"})),
            }),
            grupo(u("Desejos e Aversões"), {
                lista(u("Que tipo de alimento prefere?"), "Tipo de alimento",
                      itens({"Qualquer alimento", "Doces", "Salgados", "Ácidos", "Gordurosos", "Condimentados",
                             "Defumados", "Frituras", "Massas", "Verduras", ""})),
                texto(u("Outros"), "Outros"), texto(u("Aversão"), "Aversao ao alimento"),
                texto(u("Desejo"), "Desejo por alimento"), texto(u("Faz mal"), "Alimento que faz mal"),
            }),
        }).colunas(2),
    });
}

// Node 19.
TDeclaracaoPagina digestaoEEliminacao() {
    // Three top-level groups of four columns each cover urinary, bowel and digestive functions,
    // and each has its own comment field and enviar button. The bowel group nests Constipação and
    // the evacuation texts. "Quantos dias" offers the texts "01" to "05" and "Mais Dias", so its
    // choices are those texts, not counts. Some columns are spelled apart from their captions and
    // must stay as written.
    return pagina(19, {
        grupo(u("FUNÇÕES URINÁRIAS"), {
            marca(u("Normais"), "UrinaNormal"), marca(u("Disúria"), "UrinaDisuria"),
            marca(u("Mau cheiro"), "UrinaMalCheiro"), marca(u("Acorda para urinar"), "AcordaUrinar"),
            marca(u("Com freqüência"), "UrinaComFrequencia"), marca(u("Enurese noturna"), "EnureseNoturna"),
            marca(u("Incontinência aos esforços"), "IncontinenciaEsforco"),
            texto(u("Comentários"), "UrinaComenta").largura(0).enviar("SpeedButtonEliminacaoFuncoesUrinarias"),
            texto(u("Outros"), "OutraUrina").largura(2), texto(u("Jato urinário"), "JatoUrinario").largura(2),
        }).colunas(4),
        grupo(u("FUNÇÕES INTESTINAIS"), {
            marca(u("Normais"), "IntestinoNormal"), marca(u("Irregulares"), "IntestinoIrregular"),
            marca(u("Diarréias"), "IntestinoDiarreia"), marca(u("Duras"), "IntestinoDuro"),
            marca(u("Cibalosas"), "IntestinoCibaloso"), texto(u("Outras"), "IntestinoOutro").largura(2),
            marca(u("Gases"), "IntestinoGases"),
            grupo(u("Constipação"), {
                lista(u("Quantos dias"), "ConstipaDia", itens({"01", "02", "03", "04", "05", "Mais Dias"})),
                marca(u("Com desejo"), "ConstipacaoComDesejo"), marca(u("Sem desejo"), "ConstipacaoSemDesejo"),
                texto(u("Desde quando"), "ConstipaTempo"),
                texto(u("Comentários"), "ConstipaComenta").largura(2).enviar("SpeedButtonFuncoesConstipacao"),
                lista(u("Como se sente"), "ConstipaSente", itens({"Bem estar", "Mal estar", "Indiferente"})),
            }).colunas(3),
            grupo(u("O que sente ao evacuar?"), {
                texto(u("Antes"), "AntesEvacuar"), texto(u("Durante"), "Duranteevacuar"),
                texto(u("Após"), "AposEvacuar"),
            }).colunas(3),
        }).colunas(4),
        grupo(u("DIGESTÃO"), {
            marca(u("Eructos"), "Ercutos"), marca(u("Flatulência"), "Flatulencia"), marca(u("Pirose"), "Pirose"),
            marca(u("Náuseas"), "Nauseas"), marca(u("Vômitos"), "Vomitos"), marca(u("Empachamento"), "Empachamento"),
            texto(u("Comentários"), "DigestaComenta").largura(0).enviar("SpeedButtonEliminacaoDigestao"),
            texto(u("Pré-prandial"), "Predigestao").largura(2), texto(u("Pós-prandial"), "PosDigestao").largura(2),
        }).colunas(4),
    });
}

// Node 20. Each libido comment can be written only while its box is checked.
TDeclaracaoPagina sexualidade() {
    // Node 20 is named through kSexualidade rather than a literal number. In LIBIDO each habilita
    // names the column of one comment text below: "Aumentada" governs "QuandoAumentada" and
    // "Diminuida" governs "QuandoDiminuida". Renaming either text's column means changing its
    // habilita string too. "Normal" enables nothing. With six columns, the three width-2 boxes
    // fill one row and the two width-3 texts fill the next.
    return pagina(TSecoesFicha::kSexualidade, {
        grupo("", {
            lista(u("Sentimento em relação a sexualidade"), "Sexualidade",
                  itens({"Aversão", "Medo", "Insegurança", "Lascívia", "Normal", "Indiferença", "Pecaminoso"})),
            texto(u("Comentários"), "Porque").enviar("SpeedButtonSexualidade1"),
            texto(u("Disfunções"), "Disfuncoes"), texto(u("Coito"), "Coito"),
            texto(u("Comentários"), "Comentarios").largura(0).enviar("SpeedButtonSexualidade2"),
            memo(u("Opção descritiva"), "OpcaoDescreverSex").linhas(4),
            grupo(u("LIBIDO"), {
                marca(u("Normal"), "Normal").largura(2),
                marca(u("Aumentada"), "Aumentada").largura(2).habilita("QuandoAumentada"),
                marca(u("Diminuída"), "Diminuida").largura(2).habilita("QuandoDiminuida"),
                texto(u("Comentários"), "QuandoAumentada").largura(3).enviar("SpeedButtonSexualidadeLibidoAumentada"),
                texto(u("Comentários"), "QuandoDiminuida").largura(3).enviar("SpeedButtonSexualidadeLibidoDiminuida"),
            }).colunas(6),
        }),
    });
}

// Node 21.
TDeclaracaoPagina sono() {
    // Some captions sit over columns with other names: "Terror noturno" is kept in "OutrasReacoes"
    // and "Não tem insônia" in "Insonia". The data of those boxes is found under these strings,
    // not under their captions. The insomnia group follows its six boxes with three full-width
    // texts, the last of them the comment with its enviar button.
    return pagina(21, {
        grupo("", {
            texto(u("A que horas do dia tem mais sono?"), "Hora de mais sono"),
            texto(u("Por quê?"), "Porque"),
            texto(u("Costuma acordar a que horas da manhã?"), "Acorda a que horas"),
            grupo(u("Posição que prefere para dormir"), {
                texto(u("Cabeça"), "ColocaCabeca"), texto(u("Braços"), "ColocaBracos"),
                texto(u("Pernas"), "ColocaPernas"),
                texto(u("Posição que prefere para dormir"), "Posicao").largura(0),
            }).colunas(3),
            grupo(u("Durante o sono"), {
                marca(u("Grita"), "Grita"), marca(u("Revira-se"), "Revira-se"),
                marca(u("Levanta-se da cama"), "Levanta-se da cama"), marca(u("Move-se"), "Move-se"),
                marca(u("Desperta"), "Desperta"), marca(u("Sonambulismo"), "Sonambulismo"), marca(u("Fala"), "Fala"),
                marca(u("Trinca os dentes"), "Trinca os dentes"), marca(u("Tranqüilo"), "Tranquilo"),
                marca(u("Terror noturno"), "OutrasReacoes"),
                texto(u("Outros"), "QuaisReacoes").largura(2),
            }).colunas(4),
            grupo(u("Insônia"), {
                marca(u("Não tem insônia"), "Insonia"), marca(u("Ao inciar o sono"), "Ao iniciar"),
                marca(u("Após o primeiro sono"), "Apos o primeiro sono"), marca(u("Toda a noite"), "Toda a noite"),
                marca(u("Dorme e logo após desperta"), "Dorme e desperta"),
                marca(u("Se despertar não dorme"), "SeDespertaNao"),
                texto(u("Outros"), "QuaisInsonia").largura(0),
                texto(u("Que tipo de pensamento vem à mente?"), "Pensamentos vem a mente").largura(0),
                texto(u("Comentários"), "Comentarios").largura(0).enviar("SpeedButtonSonoInsonia"),
            }).colunas(3),
            grupo(u("Qualidade do Sono"), {
                lista(u("Intensidade do sono"), "TemSono", itens({"Profundo", "Leve", "Normal", "Sono de gato"})),
                lista(u("Quantidade de sono"), "Dorme", itens({"Muito", "Pouco", "Normal"})),
                lista(u("Satisfação"), "SatisfazSono",
                      itens({"Restaurador", "Sensação de ter dormido pouco", "Acorda cansado"})),
                lista(u("Necessidade"), "NecessitaSono", itens({"Precisa muito sono", "Precisa pouco sono", "Normal"})),
            }),
        }),
    });
}

// Node 22.
TDeclaracaoPagina sonho() {
    // The dream report is a memo of 12 lines, the longest in this file; the other memos ask for 3
    // or 4. Recall and kind of dream are lists, and the recurring dream is a full-width text.
    return pagina(22, {
        grupo("", {
            lista(u("Lembra-se dos sonhos?"), "LembrarSonhos",
                  itens({"Sempre", "Nunca", "Às vezes", "Logo ao acordar", "Vem à mente mais tarde"})),
            lista(u("Como são?"), "ComoSao",
                  itens({"Bons", "Ruins", "Pesadelos", "Comuns", "Ansiosos", "Confusos", "Coloridos", "Vívidos"})),
            texto(u("Há algum tipo especial de sonho que se repete?"), "RepeticaoSonho").largura(0),
            memo(u("Relato do sonho"), "Relato").linhas(12),
            texto(u("Comentários"), "Comentarios").largura(0).enviar("SpeedButtonSonho"),
        }),
    });
}

// Node 23.
TDeclaracaoPagina sintomasEspecificos() {
    // Sixteen free texts, one per body region or system, in a group with no caption and no colunas
    // call. Like nodes 15 and 16, this page has no enviar comment button. Several columns are
    // short forms of their captions, for example "Aprespiratorio", and "Cabeça" is kept in
    // "CabecaPescoco".
    return pagina(23, {
        grupo("", {
            texto(u("Cabeça"), "CabecaPescoco"), texto(u("Olhos / visão"), "OlhosVisao"),
            texto(u("Ouvidos / audição"), "OuvidosAudicao"), texto(u("Nariz"), "Nariz"),
            texto(u("Boca / dentes / gengivas"), "BocaDentesGengiva"),
            texto(u("Aparelho respiratório"), "Aprespiratorio"), texto(u("Garganta"), "Garganta"),
            texto(u("Aparelho urinário"), "ApUrinario"), texto(u("Genitália"), "Genitalia"),
            texto(u("Pele / fâneros"), "PeleFaneros"), texto(u("Língua"), "Lingua"), texto(u("Pulso"), "Pulso"),
            texto(u("Temperatura"), "Temperatura"), texto(u("Aparelho cárdio-vascular"), "Apcardiovascular"),
            texto(u("Aparelho digestivo"), "Apdigestivo"),
            texto(u("Aparelho músculo-esquelético"), "Apmusculoesqueletico"),
        }),
    });
}

// Node 24.
TDeclaracaoPagina menstruacao() {
    // The first two texts keep the columns "Qual" and "Quanto tempo" behind the captions
    // "Gravidez" and "Anticoncepcionais"; the captions can change on their own, the columns
    // cannot. The TPM group's colunas(5) matches its five boxes, which come before the full-width
    // comment. "Como Se Sente?" spreads its three texts over three columns.
    return pagina(24, {
        grupo("", {
            texto(u("Gravidez"), "Qual"), texto(u("Anticoncepcionais"), "Quanto tempo"),
            grupo(u("Como é atualmente?"), {
                texto(u("Quantidade"), "Quantidade"), texto(u("Cor"), "Cor"),
                texto(u("Consistência"), "Consistencia"), texto(u("Odor"), "Odor"),
                texto(u("Aspecto"), "Aspecto"), texto(u("Periodicidade"), "Periodicidadeatual"),
                texto(u("Sintomas que acompanham"), "SintomaAcompanham"),
                texto(u("Em que momento da regra"), "Quando"),
                texto(u("Tempo de fluxo"), "TempoFluxo"),
            }),
            grupo(u("Menarca"), {
                texto(u("Idade"), "Idade da menstruacao"), texto(u("Como foi a reação?"), "Reacao"),
                texto(u("Quando tornou-se regular?"), "Periodicidade").largura(0),
            }),
            grupo(u("TPM"), {
                marca(u("Não Tem TPM"), "TPMnaotem"), marca(u("Irritabilidade"), "TPMIrritabilidade"),
                marca(u("Cefaléia"), "TPMCefaleia"), marca(u("Sensível / chora fácil"), "TPMSensivelChora"),
                marca(u("Depressão / tristeza"), "TPMDepTristeza"),
                texto(u("Comentários"), "TPMComenta").largura(0).enviar("SpeedButtonMestruacaoTPM"),
            }).colunas(5),
            grupo(u("Como Se Sente?"), {
                texto(u("Antes"), "Antes da TPM"), texto(u("Durante"), "Durante a TPM"), texto(u("Após"), "Apos a TPM"),
            }).colunas(3),
        }),
    });
}

// Node 25. "Sangramento" is a text column that holds "True" or "False", shown as a check box.
TDeclaracaoPagina menopausa() {
    // Node 25 is referred to through kMenopausa. Its libido columns carry the "Libido" prefix
    // (LibidoAumento, LibidoDiminuicao, LibidoPerdaTotal, LibidoSecura, LibidoOutros), so they
    // differ from node 20's "Aumentada" and "Diminuida". Unlike node 20, no box here enables a
    // text. The one-column outer group holds the comment and three sub-groups.
    return pagina(TSecoesFicha::kMenopausa, {
        grupo("", {
            texto(u("Comentários"), "Comentarios").largura(0).enviar("SpeedButtonMenopausa"),
            grupo(u("Sintomas relacionados"), {
                marca(u("Fluxos de Calor"), "FluxodeCalor"), marca(u("Depressão"), "Depressao"),
                marca(u("Tristeza"), "Tristeza"), marca(u("Osteopatias"), "Osteopatias"),
                marca(u("Irritabilidade"), "Irritabilidade"), marca(u("Angústia"), "Angustia"),
                marca(u("Cefaléias"), "Cefaleias"), marca(u("Ansiedade"), "Ansiedade"),
                texto(u("Outros"), "OutrosSintomas").largura(3),
                marca(u("Sangramento"), "Sangramento"),
            }).colunas(4),
            grupo(u("Libido"), {
                marca(u("Aumento"), "LibidoAumento"), marca(u("Diminuição"), "LibidoDiminuicao"),
                marca(u("Perda total"), "LibidoPerdaTotal"), marca(u("Secura vaginal"), "LibidoSecura"),
                texto(u("Outros"), "LibidoOutros").largura(0),
            }).colunas(4),
            grupo(u("Época de aparecimento"), {
                texto(u("Idade de aparecimento"), "Idade"),
                texto(u("Quais os sintomas na ocasião"), "SintomaOcasiao"),
            }),
        }).colunas(1),
    });
}

}  // namespace

// Returns the 17 pages of nodes 8 to 25. That range holds 18 nodes, but node 13 only groups the
// ones under it and has no page. The order must be node order, because declaracoes() lists its 30
// pages that way, so a new page goes in at its node's place. Each call runs every page function
// again and returns a new vector, while the three choice lists above are built only once.
std::vector<TDeclaracaoPagina> TSecoesFicha::paginasComplementares() {
    // The braced list is a std::initializer_list, and its elements are copied into the returned
    // vector. The order of the calls here is the order of the pages, from emocoes (node 8) to
    // menopausa (node 25).
    return {emocoes(),     amor(),         humor(),       vontadeEConduta(), intelecto(),
            reacoesAoClima(), sensacaoTermica(), transpiracao(), disposicaoAtitude(), alimentacao(),
            digestaoEEliminacao(), sexualidade(), sono(), sonho(), sintomasEspecificos(), menstruacao(),
            menopausa()};
}
