#include "model/BArquivoSintomas.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "model/BArvoreTemas.h"
#include "model/BDrugAffinities.h"
#include "model/BGrau.h"
#include "model/BListaExpressoes.h"
#include "model/BMedicamento.h"
#include "model/BRelationship.h"
#include "model/BRepertorio.h"
#include "model/Codificacao.h"
#include "model/Mensagens.h"
#include "model/Texto.h"
#include "model/formato/ArquivoEstruturaLeitor.h"
#include "model/formato/ArquivoExpressoesEscritor.h"
#include "model/formato/ArquivoExpressoesLeitor.h"
#include "model/formato/ArquivoGrausLeitor.h"
#include "model/formato/ArquivoMedicamentosLeitor.h"
#include "model/formato/ArquivoRelacoesLeitor.h"
#include "model/formato/ArquivoTemasEscritor.h"
#include "model/formato/ArquivoTemasLeitor.h"

namespace fs = std::filesystem;

namespace {

std::string nomeNativo(const fs::path& caminho) {
    const auto u8 = caminho.u8string();
    return utf8ParaCp1252(std::string_view(reinterpret_cast<const char*>(u8.data()), u8.size()));
}

fs::path caminhoNativo(const std::string& cp1252) {
    const std::string utf8 = cp1252ParaUtf8(cp1252);
    return fs::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

// Fills an identified list from the records of an ID-indexed file: size, ID table, then each
// record in order. preencher(item, record) copies one record and resolves its references.
template <typename T, typename R, typename Preencher>
void preencherLista(BListaComID<T>& lista, const TabelaComId<R>& tabela, Preencher preencher) {
    lista.redimensionar(static_cast<int>(tabela.registros.size()));
    lista.definirMaiorId(tabela.maiorId);
    for (int p = 0; p < static_cast<int>(tabela.registros.size()); ++p) {
        const R& registro = tabela.registros[static_cast<std::size_t>(p)];
        T* item = lista.item(p);
        item->setId(registro.id);
        preencher(*item, registro);
        lista.registrarId(p, registro.id);
    }
}

template <typename No>
void copiarTextos(No& no, const RegistroTextos& registro) {
    no.setTextoIngles(registro.textoIngles);
    no.setTextoPortugues(registro.textoPortugues);
}

void naoImplementado() { throw BExcecaoNaoImplementadoAinda(); }

constexpr const char* kExpressoesUsuario = "expressoes_usuario.db";
constexpr const char* kReferenciasUsuario = "refExpressoes_usuario.db";

// The theme tree from its nodes in pre-order, both texts in lower case. A theme equal to a
// sibling (the order ignores case and accents) is not inserted; its children go under that
// sibling, so no record can replace the tree read so far.
void montarArvoreTemas(BArvoreTemas& arvore, const std::vector<RegistroTema>& registros) {
    std::vector<BArvoreTemas::iterator> nos;  // the node of each record, by position
    nos.reserve(registros.size());
    for (const RegistroTema& registro : registros) {
        BArvoreTemas::iterator pai = arvore.end();
        const bool raiz = registro.pai < 0;
        const bool paiValido = raiz ? arvore.vazia()
                                    : static_cast<std::size_t>(registro.pai) < nos.size() &&
                                          nos[static_cast<std::size_t>(registro.pai)] != arvore.end();
        if (!paiValido) {
            nos.push_back(arvore.end());
            continue;
        }
        if (!raiz) pai = nos[static_cast<std::size_t>(registro.pai)];
        BTema tema;
        tema.setId(registro.id);
        std::string texto = registro.textoIngles;
        paraMinusculas(texto);
        tema.setTextoIngles(std::move(texto));
        texto = registro.textoPortugues;
        paraMinusculas(texto);
        tema.setTextoPortugues(std::move(texto));
        BArvoreTemas::iterator no = arvore.inserir(pai, tema);
        if (no == arvore.end()) no = arvore.filhoEquivalente(pai, tema);
        nos.push_back(no);
    }
}

void copiarExpressao(BExpressao& expressao, const RegistroExpressao& registro) {
    expressao.setTextoIngles(registro.textoIngles);
    expressao.setTextoPortugues(registro.textoPortugues);
    expressao.setTipo(static_cast<unsigned char>(registro.tipo & 0xFF));
}

// The four expression files of a repertory folder into the repertory's list (emptied before).
// A link naming a symptom the repertory lacks throws; one naming an absent expression is skipped.
void carregarExpressoes(BRepertorio& repertorio, const fs::path& pasta) {
    BListaExpressoes& lista = repertorio.getExpressoes();
    BListaComID<BExpressao>& expressoes = lista.getExpressoes();
    std::list<BExpressao>& usuario = lista.getExpressoesUsuario();
    if (auto tabela = ArquivoExpressoesLeitor::lerExpressoes(pasta / "expressoes.db"))
        preencherLista(expressoes, *tabela, copiarExpressao);
    // Settle a save of the doctor's files that a crash interrupted before reading them.
    ArquivoExpressoesEscritor::recuperarArquivosUsuario(pasta / kExpressoesUsuario, pasta / kReferenciasUsuario);
    if (auto registros = ArquivoExpressoesLeitor::lerExpressoesUsuario(pasta / kExpressoesUsuario))
        for (const RegistroExpressao& registro : *registros) {
            BExpressao& e = usuario.emplace_back();
            e.setId(registro.id);
            copiarExpressao(e, registro);
        }
    if (auto referencias = ArquivoExpressoesLeitor::lerReferencias(pasta / "refExpressoes.db"))
        for (const RegistroReferenciaExpressao& r : *referencias) {
            const BSintoma* sintoma = repertorio.sintomaPorId(r.idSintoma);
            if (expressoes.contemId(r.idExpressao))
                lista.getReferencias().emplace_back(expressoes.itemPorId(r.idExpressao), sintoma);
        }
    if (auto referencias = ArquivoExpressoesLeitor::lerReferencias(pasta / kReferenciasUsuario))
        for (const RegistroReferenciaExpressao& r : *referencias) {
            const BSintoma* sintoma = repertorio.sintomaPorId(r.idSintoma);
            bool ligado = false;
            for (const BExpressao& e : usuario)
                if (e.getId() == r.idExpressao) {
                    lista.getReferenciasUsuario().emplace_back(&e, sintoma);
                    ligado = true;
                }
            // The doctor may have linked a symptom to one of the repertory's own synonyms.
            if (!ligado && expressoes.contemId(r.idExpressao))
                lista.getReferenciasUsuario().emplace_back(expressoes.itemPorId(r.idExpressao), sintoma);
        }
}

}  // namespace

BArquivoSintomas::BArquivoSintomas(const std::string& caminhoPrograma) : caminhoPrograma_(caminhoPrograma) {
    pastaPrograma_ = caminhoNativo(caminhoPrograma_.getPasta());
    if (pastaPrograma_.empty()) pastaPrograma_ = ".";
}

fs::path BArquivoSintomas::montarCaminho(const std::string& arquivo, const std::string& repertorio) const {
    if (repertorio.empty()) return pastaPrograma_ / arquivo;
    return pastaPrograma_ / "repertorios" / caminhoNativo(repertorio) / arquivo;
}

void BArquivoSintomas::reservada3() { naoImplementado(); }
void BArquivoSintomas::reservada8() { naoImplementado(); }
void BArquivoSintomas::reservada9() { naoImplementado(); }
void BArquivoSintomas::reservada12() { naoImplementado(); }
void BArquivoSintomas::reservada13() { naoImplementado(); }

void BArquivoSintomas::gravarExpressoesUsuario(const BListaExpressoes& lista) {
    // Only the list of the repertory loaded last (and loaded whole) may replace its folder's files.
    if (repertorioAtual_.empty() || &lista != expressoesCarregadas_)
        throw BExcecaoViolacaoAcesso(textoMensagem(msg::kSinonimosForaDoRepertorioAtivo));
    std::vector<RegistroExpressao> expressoes;
    for (const BExpressao& e : lista.getExpressoesUsuario())
        expressoes.push_back({e.getId(), e.getTextoIngles(), e.getTextoPortugues(),
                              static_cast<std::int32_t>(static_cast<std::int8_t>(e.getTipo()))});
    // Each (expression, symptom) pair once: a record is linked to every expression of its ID on
    // loading, so a repeated record would multiply at every save.
    std::vector<RegistroReferenciaExpressao> referencias;
    std::set<std::pair<int, int>> escritas;
    for (const auto& [e, sintoma] : lista.getReferenciasUsuario())
        if (escritas.emplace(e->getId(), sintoma->getId()).second) referencias.push_back({e->getId(), sintoma->getId()});
    ArquivoExpressoesEscritor::gravarArquivosUsuario(montarCaminho(kExpressoesUsuario, repertorioAtual_),
                                                     montarCaminho(kReferenciasUsuario, repertorioAtual_),
                                                     expressoes, referencias);
}

void BArquivoSintomas::carregarSintomasTema(BTema& tema) {
    tema.limparSintomas();
    const auto pares = ArquivoTemasLeitor::lerSintomasTemas(montarCaminho("sintomasTemas.db", repertorioAtual_));
    if (!pares) return;
    for (const auto& par : *pares)
        if (par.idTema == tema.getId()) tema.adicionarSintoma(par.idSintoma);
}

void BArquivoSintomas::gravarArvoreTemas(const BBib::BBaseRootedTree<BTema>& arvore) {
    using No = BBib::BBaseRootedTree<BTema>::Node;
    if (arvore.vazia()) return;
    if (repertorioAtual_.empty()) throw BExcecaoViolacaoAcesso(textoMensagem(msg::kNenhumRepertorioAtivo));
    // Pre-order without recursion: each node with the position of its parent's record.
    std::vector<RegistroTema> registros;
    std::vector<std::pair<const No*, std::int32_t>> pilha{{arvore.begin().no(), -1}};
    std::vector<const No*> filhos;
    while (!pilha.empty()) {
        const auto [no, pai] = pilha.back();
        pilha.pop_back();
        const auto posicao = static_cast<std::int32_t>(registros.size());
        registros.push_back({no->valor->getId(), no->valor->getTextoIngles(), no->valor->getTextoPortugues(), pai});
        filhos.clear();
        for (const No* filho = no->primeiroFilho; filho; filho = filho->proximoIrmao) filhos.push_back(filho);
        for (auto it = filhos.rbegin(); it != filhos.rend(); ++it) pilha.emplace_back(*it, posicao);
    }
    ArquivoTemasEscritor::gravarArvore(montarCaminho("temas.db", repertorioAtual_), registros);
}

void BArquivoSintomas::listarRepertorios() {
    nomesRepertorios_.clear();
    const fs::path pasta = pastaPrograma_ / "repertorios";
    std::error_code erro;
    fs::directory_iterator it(pasta, erro);
    if (erro) throw BExcecaoES(mensagem(msg::kPastaRepertoriosInvalida, nomeNativo(pasta)));
    for (; it != fs::directory_iterator(); it.increment(erro)) {
        const std::string nome = nomeNativo(it->path().filename());
        if (!nome.empty() && nome[0] != '.') nomesRepertorios_.push_back(nome);
    }
    // The platform lists entries in no useful order; the doctor sees them by name.
    std::sort(nomesRepertorios_.begin(), nomesRepertorios_.end());
}

const std::string& BArquivoSintomas::nomeRepertorio(int indice) {
    if (indice < 0 || indice >= numeroRepertorios())
        throw BExcecaoValorInvalido(textoMensagem(msg::kIndiceRepertorioForaDosLimites));
    return nomesRepertorios_[static_cast<std::size_t>(indice)];
}

void BArquivoSintomas::carregarRepertorio(BRepertorio& repertorio) {
    repertorioAtual_ = repertorio.getNome();
    graus1_.reset();
    graus2_.reset();
    listaSintomas_ = &repertorio.getSintomas();
    expressoesCarregadas_ = nullptr;
    const std::string& nome = repertorioAtual_;

    // Every structure list is emptied first: symptoms and rubrics point into the chapter and
    // subrubric lists, so a list kept from an earlier load would leave pointers to deleted nodes.
    repertorio.esvaziarEstrutura();
    try {
        const std::int32_t niveis = ArquivoEstruturaLeitor::lerNiveis(montarCaminho("sintomas.db", nome));
        if (auto capitulos = ArquivoEstruturaLeitor::lerTiposSintomas(montarCaminho("tipossintomas.db", nome)))
            preencherLista(repertorio.getTiposSintomas(), *capitulos,
                           [](BTipoSintoma& c, const RegistroTipoSintoma& r) { copiarTextos(c, r); });
        if (auto rubricas = ArquivoEstruturaLeitor::lerRubricas(montarCaminho("rubricas.db", nome)))
            preencherLista(repertorio.getRubricas(), *rubricas, [&repertorio](BRubrica& rb, const RegistroRubrica& r) {
                rb.setTextoIngles(r.textoIngles);
                rb.setTextoPortugues(r.textoPortugues);
                rb.setTipoSintoma(repertorio.tipoSintomaPorId(r.idTipoSintoma));
            });
        for (int i = 0; i <= niveis - 2; ++i) {
            BListaComID<BSubrubrica>& nivel = repertorio.subrubricasNivel(i);
            if (auto subs = ArquivoEstruturaLeitor::lerSubrubricas(
                    montarCaminho("subrubricas" + std::to_string(i) + ".db", nome)))
                preencherLista(nivel, *subs, [](BSubrubrica& s, const RegistroSubrubrica& r) { copiarTextos(s, r); });
        }
        if (niveis > 0) {
            if (auto sintomas = ArquivoEstruturaLeitor::lerSintomas(montarCaminho("sintomas.db", nome))) {
                // The level count read on its own and the one in the header come from the same file.
                const int niveisSub = std::min(sintomas->numeroSubrubricas(), std::max(0, niveis - 1));
                preencherLista(repertorio.getSintomas(), *sintomas,
                               [&repertorio, niveisSub](BSintoma& s, const RegistroSintoma& r) {
                                   s.setRubrica(repertorio.rubricaPorId(r.rubrica.id()));
                                   for (int i = 0; i < niveisSub; ++i) {
                                       const int d = r.subrubricas[static_cast<std::size_t>(i)].id();
                                       if (d > 0) s.setSubrubrica(repertorio.subrubricaPorId(d, i), i);
                                   }
                                   s.setModalidadeAgravacaoMelhora(r.modalidadeAgravacaoMelhora);
                                   s.setModalidadeClima(r.modalidadeClima);
                                   s.setModalidadeDesejoAversao(r.modalidadeDesejoAversao);
                                   s.setModalidadeLateralidade(r.modalidadeLateralidade);
                                   s.setModalidadeHorario(r.modalidadeHorario);
                               });
            }
        }
        if (auto temas = ArquivoTemasLeitor::lerArvore(montarCaminho("temas.db", nome)))
            montarArvoreTemas(repertorio.getArvoreTemas(), *temas);
        carregarExpressoes(repertorio, pastaPrograma_ / "repertorios" / caminhoNativo(nome));
        expressoesCarregadas_ = &repertorio.getExpressoes();
    } catch (...) {
        // A corrupt file or a dangling reference leaves the repertory empty rather than half-built.
        repertorio.esvaziarEstrutura();
        throw;
    }
}

void BArquivoSintomas::carregarMedicamentos(BListaComID<BMedicamento>& medicamentos) {
    listaMedicamentos_ = &medicamentos;
    const auto tabela = ArquivoMedicamentosLeitor::ler(montarCaminho("medicamentos.db"));
    if (!tabela) return;
    try {
        preencherLista(medicamentos, *tabela, [](BMedicamento& m, const RegistroMedicamento& r) {
            m = BMedicamento();  // a reload of the same size reuses the objects
            m.setNomeLatino(r.nomeLatino);
            m.setAbreviatura(r.abreviatura);
            m.setNomeIngles(r.nomeIngles);
            m.setNomePortugues(r.nomePortugues);
            for (const auto& entrada : r.perfil) m.getPerfil().definir(entrada.secao, entrada.texto);
            m.setOrigem(static_cast<std::uint8_t>(r.origem & 0xFF));
        });
        for (int p = 0; p < medicamentos.numeroItens(); ++p) {
            const std::int32_t equivalencia = tabela->registros[static_cast<std::size_t>(p)].equivalencia;
            if (equivalencia != 0) medicamentos.item(p)->setEquivalente(medicamentos.itemPorId(equivalencia));
        }
        // A chain of equivalences must end at a root; a cycle would make every lookup loop forever.
        const int n = medicamentos.numeroItens();
        for (int p = 0; p < n; ++p) {
            const BMedicamento* m = medicamentos.item(p);
            int passos = 0;
            while (m->getEquivalente() != nullptr && passos <= n) {
                m = m->getEquivalente();
                ++passos;
            }
            if (passos > n)
                throw BExcecaoES(mensagem(msg::kArquivoCorrompido, nomeNativo(montarCaminho("medicamentos.db"))));
        }
    } catch (...) {
        medicamentos.redimensionar(0);
        medicamentos.definirMaiorId(0);
        throw;
    }
}

const IndiceGraus& BArquivoSintomas::indiceGraus(std::optional<IndiceGraus>& indice, const char* arquivo,
                                                 ChaveGrau chave) {
    if (!indice) {
        auto registros = ArquivoGrausLeitor::ler(montarCaminho(arquivo, repertorioAtual_));
        indice = registros ? IndiceGraus(std::move(*registros), chave) : IndiceGraus();
    }
    return *indice;
}

void BArquivoSintomas::lerGrausSintoma(std::vector<BGrau>& graus, const BSintoma& sintoma,
                                       const BListaComID<BMedicamento>& medicamentos) {
    graus.clear();
    for (const RegistroGrau& r : indiceGraus(graus1_, "graus1.db", ChaveGrau::Sintoma).consultar(sintoma.getId()))
        graus.emplace_back(&sintoma, medicamentos.itemPorId(r.idMedicamento), r.valor);
}

void BArquivoSintomas::lerGrausMedicamento(std::vector<BGrau>& graus, const BMedicamento& medicamento,
                                           const BListaComID<BSintoma>& sintomas) {
    graus.clear();
    for (const RegistroGrau& r :
         indiceGraus(graus2_, "graus2.db", ChaveGrau::Medicamento).consultar(medicamento.idRaiz()))
        graus.emplace_back(sintomas.itemPorId(r.idSintoma), &medicamento, r.valor);
}

void BArquivoSintomas::lerMedicamentosSintoma(std::list<BMedicamento>& medicamentos, std::list<int>& graus,
                                              const BSintoma& sintoma) {
    std::vector<BGrau> lidos;
    if (listaMedicamentos_ != nullptr) lerGrausSintoma(lidos, sintoma, *listaMedicamentos_);
    medicamentos.clear();
    graus.clear();
    for (const BGrau& g : lidos) {
        medicamentos.push_back(g.getMedicamento());
        graus.push_back(g.getValor());
    }
}

int BArquivoSintomas::idSintoma(int idRubrica, int idSubrubrica1, int idSubrubrica2) {
    if (listaSintomas_ == nullptr) return 0;
    for (const auto& s : *listaSintomas_) {
        if (s->idRubrica() != idRubrica) continue;
        const BSubrubrica* primeira = s->subrubrica(0);
        if ((primeira ? primeira->getId() : 0) != idSubrubrica1) continue;
        const BSubrubrica* segunda = s->subrubrica(1);
        if ((segunda ? segunda->getId() : 0) == idSubrubrica2) return s->getId();
    }
    return 0;
}

void BArquivoSintomas::sintomasRubrica(std::list<int>& ids, const BRubrica& rubrica) {
    ids.clear();
    if (listaSintomas_ == nullptr) return;
    for (const auto& s : *listaSintomas_)
        if (s->idRubrica() == rubrica.getId()) ids.push_back(s->getId());
}

void BArquivoSintomas::sintomasRubricaSubrubrica(std::list<int>& ids, const BRubrica& rubrica,
                                                 const BSubrubrica& subrubrica) {
    ids.clear();
    if (listaSintomas_ == nullptr) return;
    for (const auto& s : *listaSintomas_)
        if (s->idRubrica() == rubrica.getId() && s->idSubrubrica(0) == subrubrica.getId()) ids.push_back(s->getId());
}

void BArquivoSintomas::consultarTambem(std::vector<int>& ids, const BSintoma& sintoma) {
    ids.clear();
    const auto pares = ArquivoTemasLeitor::lerConsultarTambem(montarCaminho("consultarTambem.db", repertorioAtual_));
    if (!pares) return;
    const int id = sintoma.getId();
    std::set<int> encontrados;
    for (const auto& par : *pares) {
        if (par.idSintomaA == id) encontrados.insert(par.idSintomaB);
        if (par.idSintomaB == id) encontrados.insert(par.idSintomaA);
    }
    ids.assign(encontrados.begin(), encontrados.end());
}

void BArquivoSintomas::sintomasExpressao(std::vector<int>& ids, int idExpressao) {
    ids.clear();
    const auto referencias = ArquivoExpressoesLeitor::lerReferencias(montarCaminho("refExpressoes.db", repertorioAtual_));
    if (!referencias) return;
    for (const auto& r : *referencias)
        if (r.idExpressao == idExpressao) ids.push_back(r.idSintoma);
}

void BArquivoSintomas::temasSintoma(std::vector<int>& ids, const BSintoma& sintoma) {
    ids.clear();
    const auto pares = ArquivoTemasLeitor::lerSintomasTemas(montarCaminho("sintomasTemas.db", repertorioAtual_));
    if (!pares) return;
    for (const auto& par : *pares)
        if (par.idSintoma == sintoma.getId()) ids.push_back(par.idTema);
}

void BArquivoSintomas::temasMedicamento(std::vector<int>& ids, const BMedicamento& medicamento) {
    const auto pares = ArquivoTemasLeitor::lerSintomasTemas(montarCaminho("sintomasTemas.db", repertorioAtual_));
    if (!pares) return;
    // The remedy's symptoms from the grade index of this load (the one lerGrausMedicamento uses),
    // not from the whole grade file read again for every remedy.
    if (!graus2_) {
        auto registros = ArquivoGrausLeitor::ler(montarCaminho("graus2.db", repertorioAtual_));
        if (!registros) return;
        graus2_ = IndiceGraus(std::move(*registros), ChaveGrau::Medicamento);
    }
    std::vector<int> sintomas;
    for (const auto& r : graus2_->consultar(medicamento.idRaiz())) sintomas.push_back(r.idSintoma);
    std::sort(sintomas.begin(), sintomas.end());
    std::vector<int> temas;
    for (const auto& par : *pares)
        if (std::binary_search(sintomas.begin(), sintomas.end(), par.idSintoma)) temas.push_back(par.idTema);
    std::sort(temas.begin(), temas.end());
    temas.erase(std::unique(temas.begin(), temas.end()), temas.end());
    ids = std::move(temas);
}

const BMedicamento* BArquivoSintomas::medicamentoRelacionado(int id) const {
    if (listaMedicamentos_ == nullptr) throw BExcecaoValorInvalido(mensagem(msg::kNenhumObjetoComIndice, id));
    return listaMedicamentos_->itemPorId(id);
}

void BArquivoSintomas::lerRelacoes(const BMedicamento& medicamento, std::list<BRelationship>& relacoes) {
    relacoes.clear();
    const auto registros = ArquivoRelacoesLeitor::lerRelacoes(montarCaminho("relationship.db"));
    if (!registros) return;
    const int chave = medicamento.idRaiz();
    // The set orders the relationships and drops one read twice; the list gets it only at the end,
    // so a record naming an unknown remedy leaves the list empty.
    std::set<BRelationship> lidas;
    for (const RegistroRelacao& r : *registros) {
        int outro = 0;
        if (r.idMedicamentoA == chave) outro = r.idMedicamentoB;
        if (r.idMedicamentoB == chave) outro = r.idMedicamentoA;
        if (outro == 0) continue;
        const BMedicamento* relacionado = medicamentoRelacionado(outro);
        lidas.emplace(&medicamento, relacionado, static_cast<unsigned char>(r.tipo & 0xFF),
                      r.texto.empty() ? relacionado->getAbreviatura() : r.texto);
    }
    relacoes.assign(lidas.begin(), lidas.end());
}

void BArquivoSintomas::lerAfinidades(std::list<BDrugAffinities>& afinidades, const BMedicamento& medicamento) {
    afinidades.clear();
    const auto registros = ArquivoRelacoesLeitor::lerAfinidades(montarCaminho("drugAffinities.db"));
    if (!registros) return;
    const int chave = medicamento.idRaiz();
    // Affinities run one way: only records starting at the remedy are read. Built apart, so a
    // record naming an unknown remedy leaves the list empty rather than half-filled.
    std::list<BDrugAffinities> lidas;
    for (const RegistroAfinidade& r : *registros) {
        if (r.idOrigem != chave) continue;
        const BDrugAffinities afinidade(&medicamento, medicamentoRelacionado(r.idDestino), r.valor);
        if (std::find(lidas.begin(), lidas.end(), afinidade) == lidas.end()) lidas.push_back(afinidade);
    }
    afinidades.swap(lidas);
}
