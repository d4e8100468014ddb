#include "model/BArquivoSintomas.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "model/BArvoreTemas.h"
#include "model/BDrugAffinities.h"
#include "model/BGrau.h"
#include "model/BListaExpressoes.h"
#include "model/BMedicamento.h"
#include "model/BPreparacao.h"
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
void preencherLista(BListaComID<T>& lista, TabelaComId<R>& tabela, Preencher preencher) {
    lista.redimensionar(static_cast<int>(tabela.registros.size()));
    lista.definirMaiorId(tabela.maiorId);
    for (int p = 0; p < static_cast<int>(tabela.registros.size()); ++p) {
        R& registro = tabela.registros[static_cast<std::size_t>(p)];
        T* item = lista.item(p);
        item->setId(registro.id);
        preencher(*item, registro);
        lista.registrarId(p, registro.id);
    }
}

// The record's texts move into the node.
template <typename No>
void copiarTextos(No& no, RegistroTextos& registro) {
    no.setTextoIngles(std::move(registro.textoIngles));
    no.setTextoPortugues(std::move(registro.textoPortugues));
}

void naoImplementado() { throw BExcecaoNaoImplementadoAinda(); }

constexpr const char* kExpressoesUsuario = "expressoes_usuario.db";
constexpr const char* kReferenciasUsuario = "refExpressoes_usuario.db";

// The theme tree from its nodes in pre-order, both texts in lower case. A theme equal to a
// sibling (the order ignores case and accents) is not inserted; its children go under that
// sibling, so no record can replace the tree read so far, and its ID stands for that sibling
// (unless a theme in the tree has that ID itself).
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
        if (no == arvore.end()) {
            no = arvore.filhoEquivalente(pai, tema);
            if (no != arvore.end()) arvore.registrarFusao(registro.id, no->getId());
        }
        nos.push_back(no);
    }
    for (const BArvoreTemas::iterator& no : nos)
        if (no != arvore.end()) arvore.esquecerFusao(no->getId());
}

void copiarExpressao(BExpressao& expressao, const RegistroExpressao& registro) {
    expressao.setTextoIngles(registro.textoIngles);
    expressao.setTextoPortugues(registro.textoPortugues);
    expressao.setTipo(static_cast<unsigned char>(registro.tipo & 0xFF));
}

// True when something is at caminho (a file, a folder, a link that cannot be followed...).
bool existe(const fs::path& caminho) {
    std::error_code erro;
    const fs::file_status estado = fs::status(caminho, erro);
    if (erro) return erro != std::errc::no_such_file_or_directory && erro != std::errc::not_a_directory;
    return estado.type() != fs::file_type::not_found;
}

// The four expression files into the repertory's list (emptied before): the repertory's own from
// its folder, the doctor's two from pastaUsuario.
// A repertory link naming a symptom the repertory lacks throws; one naming an absent expression
// is skipped. A doctor's link that reaches nothing (a symptom the repertory lacks, a synonym
// neither store holds) is kept aside, to be written back as it was.
// When one of the doctor's files is there but cannot be read, or the links are missing while the
// doctor's synonyms are there, every later save is refused: it would drop the doctor's synonyms.
void carregarExpressoes(BRepertorio& repertorio, const fs::path& pasta, const fs::path& pastaUsuario) {
    BListaExpressoes& lista = repertorio.getExpressoes();
    BListaComID<BExpressao>& expressoes = lista.getExpressoes();
    std::list<BExpressao>& usuario = lista.getExpressoesUsuario();
    if (auto tabela = ArquivoExpressoesLeitor::lerExpressoes(pasta / "expressoes.db"))
        preencherLista(expressoes, *tabela, copiarExpressao);
    // Settle a save of the doctor's files that a crash interrupted before reading them.
    const fs::path arquivoUsuario = pastaUsuario / kExpressoesUsuario;
    const fs::path arquivoReferencias = pastaUsuario / kReferenciasUsuario;
    ArquivoExpressoesEscritor::recuperarArquivosUsuario(arquivoUsuario, arquivoReferencias);
    const auto registrosUsuario = ArquivoExpressoesLeitor::lerExpressoesUsuario(arquivoUsuario);
    if (registrosUsuario)
        for (const RegistroExpressao& registro : *registrosUsuario) {
            BExpressao& e = usuario.emplace_back();
            e.setId(registro.id);
            copiarExpressao(e, registro);
        }
    if (auto referencias = ArquivoExpressoesLeitor::lerReferencias(pasta / "refExpressoes.db")) {
        // The links' symptoms lie anywhere in memory. Looked up in a loop of their own, where no
        // look-up waits for another, the processor overlaps their waits; in the loop that also
        // makes each link, every one of them waited in turn.
        std::vector<const BSintoma*> sintomas(referencias->size());
        for (std::size_t i = 0; i < referencias->size(); ++i)
            sintomas[i] = repertorio.sintomaPorId((*referencias)[i].idSintoma);
        for (std::size_t i = 0; i < referencias->size(); ++i) {
            const RegistroReferenciaExpressao& r = (*referencias)[i];
            if (expressoes.contemId(r.idExpressao))
                lista.getReferencias().emplace_back(expressoes.itemPorId(r.idExpressao), sintomas[i]);
        }
    }
    const auto referenciasUsuario = ArquivoExpressoesLeitor::lerReferencias(arquivoReferencias);
    if (referenciasUsuario)
        for (const RegistroReferenciaExpressao& r : *referenciasUsuario) {
            const bool alcancavel = std::any_of(usuario.begin(), usuario.end(),
                                                [&r](const BExpressao& e) { return e.getId() == r.idExpressao; }) ||
                                    expressoes.contemId(r.idExpressao);
            if (!alcancavel || !repertorio.getSintomas().contemId(r.idSintoma)) {
                lista.getReferenciasUsuarioGuardadas().emplace_back(r.idExpressao, r.idSintoma);
                continue;
            }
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
    const fs::path* ilegivel = nullptr;
    if (!registrosUsuario && existe(arquivoUsuario))
        ilegivel = &arquivoUsuario;
    else if (!referenciasUsuario && (existe(arquivoReferencias) || (registrosUsuario && !registrosUsuario->empty())))
        ilegivel = &arquivoReferencias;
    if (ilegivel != nullptr)
        lista.recusarGravacaoUsuario(mensagem(msg::kSinonimosArquivoIlegivel, nomeNativo(*ilegivel)));
}

}  // namespace

BArquivoSintomas::BArquivoSintomas(const std::string& caminhoPrograma) : caminhoPrograma_(caminhoPrograma) {
    pastaPrograma_ = caminhoNativo(caminhoPrograma_.getPasta());
    if (pastaPrograma_.empty()) pastaPrograma_ = ".";
}

BArquivoSintomas::~BArquivoSintomas() { BPreparacao::cancelar(); }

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
    if (carregado_.repertorioAtual.empty() || &lista != carregado_.expressoes)
        throw BExcecaoViolacaoAcesso(textoMensagem(msg::kSinonimosForaDoRepertorioAtivo));
    if (!lista.recusaGravacaoUsuario().empty()) throw BExcecaoES(lista.recusaGravacaoUsuario());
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
    // The links kept aside at loading go back as they were.
    for (const auto& [idExpressao, idSintoma] : lista.getReferenciasUsuarioGuardadas())
        if (escritas.emplace(idExpressao, idSintoma).second) referencias.push_back({idExpressao, idSintoma});
    const fs::path pasta = pastaSinonimosGravados(carregado_.repertorioAtual);
    if (!pastaUsuario_.empty()) {
        std::error_code erro;
        fs::create_directories(pasta, erro);
        if (erro) throw BExcecaoES(mensagem(msg::kErroGravarArquivo, nomeNativo(pasta / kExpressoesUsuario)));
    }
    ArquivoExpressoesEscritor::gravarArquivosUsuario(pasta / kExpressoesUsuario, pasta / kReferenciasUsuario,
                                                     expressoes, referencias);
}

fs::path BArquivoSintomas::pastaSinonimosGravados(const std::string& repertorio) const {
    const fs::path base = pastaUsuario_.empty() ? pastaPrograma_ : pastaUsuario_;
    return base / "repertorios" / caminhoNativo(repertorio);
}

fs::path BArquivoSintomas::pastaSinonimosLidos(const std::string& repertorio) const {
    const fs::path propria = pastaPrograma_ / "repertorios" / caminhoNativo(repertorio);
    if (pastaUsuario_.empty()) return propria;
    const fs::path usuario = pastaSinonimosGravados(repertorio);
    // A save there that a crash interrupted is settled before its files are looked for.
    ArquivoExpressoesEscritor::recuperarArquivosUsuario(usuario / kExpressoesUsuario, usuario / kReferenciasUsuario);
    return existe(usuario / kExpressoesUsuario) || existe(usuario / kReferenciasUsuario) ? usuario : propria;
}

void BArquivoSintomas::carregarSintomasTema(BTema& tema) {
    tema.limparSintomas();
    indexarTemas();
    for (const std::int32_t sintoma : carregado_.sintomasDoTema->consultar(idTemaMantido(tema.getId())))
        tema.adicionarSintoma(sintoma);
}

int BArquivoSintomas::idTemaMantido(int id) const {
    const auto achado = carregado_.temasFundidos.find(id);
    return achado == carregado_.temasFundidos.end() ? id : achado->second;
}

void BArquivoSintomas::gravarArvoreTemas(const BBib::BBaseRootedTree<BTema>& arvore) {
    using No = BBib::BBaseRootedTree<BTema>::Node;
    if (arvore.vazia()) return;
    if (carregado_.repertorioAtual.empty()) throw BExcecaoViolacaoAcesso(textoMensagem(msg::kNenhumRepertorioAtivo));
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
    ArquivoTemasEscritor::gravarArvore(arquivoAtual("temas.db"), registros);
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
    BPreparacao::cancelar();  // it may be indexing the grade files of the repertory loaded last
    Carregado anterior = std::move(carregado_);
    carregado_ = Carregado{};
    carregado_.repertorioAtual = repertorio.getNome();
    carregado_.listaSintomas = &repertorio.getSintomas();
    const std::string& nome = carregado_.repertorioAtual;

    // Every structure list is emptied first: symptoms and rubrics point into the chapter and
    // subrubric lists, so a list kept from an earlier load would leave pointers to deleted nodes.
    repertorio.esvaziarEstrutura();
    try {
        // The symptom file is read once: its header first, for the level count the subrubric
        // files follow, and its records once the nodes they name are there.
        LeitorBinario arquivoSintomas = LeitorBinario::abrir(montarCaminho("sintomas.db", nome));
        std::optional<ArquivoEstruturaLeitor::CabecalhoSintomas> sintomas;
        if (arquivoSintomas.presente()) sintomas = ArquivoEstruturaLeitor::lerCabecalhoSintomas(arquivoSintomas);
        const std::int32_t niveis = sintomas ? sintomas->niveis : 0;
        if (auto capitulos = ArquivoEstruturaLeitor::lerTiposSintomas(montarCaminho("tipossintomas.db", nome)))
            preencherLista(repertorio.getTiposSintomas(), *capitulos,
                           [](BTipoSintoma& c, RegistroTipoSintoma& r) { copiarTextos(c, r); });
        if (auto rubricas = ArquivoEstruturaLeitor::lerRubricas(montarCaminho("rubricas.db", nome)))
            preencherLista(repertorio.getRubricas(), *rubricas, [&repertorio](BRubrica& rb, RegistroRubrica& r) {
                rb.setTextoIngles(std::move(r.textoIngles));
                rb.setTextoPortugues(std::move(r.textoPortugues));
                rb.setTipoSintoma(repertorio.tipoSintomaPorId(r.idTipoSintoma));
            });
        for (int i = 0; i <= niveis - 2; ++i) {
            BListaComID<BSubrubrica>& nivel = repertorio.subrubricasNivel(i);
            if (auto subs = ArquivoEstruturaLeitor::lerSubrubricas(
                    montarCaminho("subrubricas" + std::to_string(i) + ".db", nome)))
                preencherLista(nivel, *subs, [](BSubrubrica& s, RegistroSubrubrica& r) { copiarTextos(s, r); });
        }
        if (niveis > 0 && sintomas) {
            BListaComID<BSintoma>& lista = repertorio.getSintomas();
            lista.redimensionar(sintomas->contagem);
            lista.definirMaiorId(sintomas->maiorId);
            int p = 0;
            std::vector<const BSubrubrica*> linha;
            std::vector<const BListaComID<BSubrubrica>*> niveisLinha;
            for (int i = 0; i < sintomas->numeroSubrubricas(); ++i) niveisLinha.push_back(&repertorio.subrubricas(i));
            ArquivoEstruturaLeitor::lerRegistrosSintomas(
                arquivoSintomas, *sintomas, [&repertorio, &lista, &p, &linha, &niveisLinha](const RegistroSintoma& r) {
                BSintoma& s = *lista.item(p);
                s.setId(r.id);
                s.setRubrica(repertorio.rubricaPorId(r.rubrica.id()));
                // Up to the last level present, an absent level in between left empty.
                linha.clear();
                for (int i = 0; i < static_cast<int>(r.subrubricas.size()); ++i) {
                    const int d = r.subrubricas[static_cast<std::size_t>(i)].id();
                    if (d <= 0) continue;
                    linha.resize(static_cast<std::size_t>(i), nullptr);
                    linha.push_back(niveisLinha[static_cast<std::size_t>(i)]->itemPorId(d));
                }
                s.setSubrubricas(linha);
                s.setModalidadeAgravacaoMelhora(r.modalidadeAgravacaoMelhora);
                s.setModalidadeClima(r.modalidadeClima);
                s.setModalidadeDesejoAversao(r.modalidadeDesejoAversao);
                s.setModalidadeLateralidade(r.modalidadeLateralidade);
                s.setModalidadeHorario(r.modalidadeHorario);
                lista.registrarId(p++, r.id);
            });
        }
        if (auto temas = ArquivoTemasLeitor::lerArvore(montarCaminho("temas.db", nome)))
            montarArvoreTemas(repertorio.getArvoreTemas(), *temas);
        carregado_.temasFundidos = repertorio.getArvoreTemas().fusoes();
        carregarExpressoes(repertorio, pastaPrograma_ / "repertorios" / caminhoNativo(nome), pastaSinonimosLidos(nome));
        carregado_.expressoes = &repertorio.getExpressoes();
    } catch (...) {
        // A corrupt file or a dangling reference leaves the repertory empty rather than half-built,
        // and the database on the repertory loaded before.
        repertorio.esvaziarEstrutura();
        if (anterior.listaSintomas != &repertorio.getSintomas()) carregado_ = std::move(anterior);
        throw;
    }
}

void BArquivoSintomas::carregarMedicamentos(BListaComID<BMedicamento>& medicamentos) {
    listaMedicamentos_ = &medicamentos;
    auto tabela = ArquivoMedicamentosLeitor::ler(montarCaminho("medicamentos.db"));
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

fs::path BArquivoSintomas::arquivoAtual(const std::string& arquivo) const {
    return montarCaminho(arquivo, carregado_.repertorioAtual);
}

const IndiceGraus& BArquivoSintomas::indiceGraus(std::optional<IndiceGraus>& indice, const char* arquivo,
                                                 ChaveGrau chave, bool* presente) {
    const std::lock_guard<std::mutex> trava(mutexGraus_);
    if (!indice) {
        auto registros = ArquivoGrausLeitor::ler(arquivoAtual(arquivo));
        if (presente != nullptr) *presente = registros.has_value();
        indice = registros ? IndiceGraus(std::move(*registros), chave) : IndiceGraus();
    }
    return *indice;
}

void BArquivoSintomas::prepararIndices() {
    indiceGraus(carregado_.graus1, "graus1.db", ChaveGrau::Sintoma);
    indiceGraus(carregado_.graus2, "graus2.db", ChaveGrau::Medicamento, &carregado_.graus2Presente);
}

const IndicePares& BArquivoSintomas::indiceConsultarTambem() {
    if (!carregado_.consultarTambem) {
        const auto registros = ArquivoTemasLeitor::lerConsultarTambem(arquivoAtual("consultarTambem.db"));
        if (!registros) {
            carregado_.consultarTambem.emplace();
        } else {
            // A link holds both ways.
            std::vector<std::pair<std::int32_t, std::int32_t>> pares;
            pares.reserve(2 * registros->size());
            for (const auto& r : *registros) {
                pares.emplace_back(r.idSintomaA, r.idSintomaB);
                pares.emplace_back(r.idSintomaB, r.idSintomaA);
            }
            carregado_.consultarTambem.emplace(std::move(pares), false);
        }
    }
    return *carregado_.consultarTambem;
}

void BArquivoSintomas::indexarTemas() {
    if (carregado_.temasDoSintoma && carregado_.sintomasDoTema) return;
    const auto registros = ArquivoTemasLeitor::lerSintomasTemas(arquivoAtual("sintomasTemas.db"));
    if (!registros) {
        carregado_.temasDoSintoma.emplace();
        carregado_.sintomasDoTema.emplace();
        return;
    }
    std::vector<std::pair<std::int32_t, std::int32_t>> porSintoma, porTema;
    porSintoma.reserve(registros->size());
    porTema.reserve(registros->size());
    // A symptom paired with a theme and with a theme merged into it counts once, under the theme
    // that kept its place, in both indexes: the first pair wins, later pairs naming another of
    // those IDs are dropped (the file's own repeats stay).
    std::unordered_set<int> tomaramFundidos;
    for (const auto& [fundido, mantido] : carregado_.temasFundidos) tomaramFundidos.insert(mantido);
    std::unordered_map<std::uint64_t, std::int32_t> primeiroNome;  // (theme listed, symptom) -> ID named
    for (const auto& r : *registros) {
        const int id = idTemaMantido(r.idTema);
        if (tomaramFundidos.contains(id)) {
            const std::uint64_t par = (std::uint64_t(std::uint32_t(id)) << 32) | std::uint32_t(r.idSintoma);
            const auto [visto, novo] = primeiroNome.emplace(par, r.idTema);
            if (!novo && visto->second != r.idTema) continue;
        }
        porSintoma.emplace_back(r.idSintoma, id);
        porTema.emplace_back(id, r.idSintoma);
    }
    carregado_.temasDoSintoma.emplace(std::move(porSintoma), true);
    carregado_.sintomasDoTema.emplace(std::move(porTema), true);
}

void BArquivoSintomas::lerGrausSintoma(std::vector<BGrau>& graus, const BSintoma& sintoma,
                                       const BListaComID<BMedicamento>& medicamentos) {
    graus.clear();
    const auto registros = indiceGraus(carregado_.graus1, "graus1.db", ChaveGrau::Sintoma).consultar(sintoma.getId());
    graus.reserve(registros.size());
    for (const RegistroGrau& r : registros)
        graus.emplace_back(&sintoma, medicamentos.itemPorId(r.idMedicamento), r.valor);
}

void BArquivoSintomas::lerGrausMedicamento(std::vector<BGrau>& graus, const BMedicamento& medicamento,
                                           const BListaComID<BSintoma>& sintomas) {
    graus.clear();
    const auto registros =
        indiceGraus(carregado_.graus2, "graus2.db", ChaveGrau::Medicamento, &carregado_.graus2Presente)
            .consultar(medicamento.idRaiz());
    graus.reserve(registros.size());
    for (const RegistroGrau& r : registros)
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
    if (carregado_.listaSintomas == nullptr) return 0;
    for (const auto& s : *carregado_.listaSintomas) {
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
    if (carregado_.listaSintomas == nullptr) return;
    for (const auto& s : *carregado_.listaSintomas)
        if (s->idRubrica() == rubrica.getId()) ids.push_back(s->getId());
}

void BArquivoSintomas::sintomasRubricaSubrubrica(std::list<int>& ids, const BRubrica& rubrica,
                                                 const BSubrubrica& subrubrica) {
    ids.clear();
    if (carregado_.listaSintomas == nullptr) return;
    for (const auto& s : *carregado_.listaSintomas)
        if (s->idRubrica() == rubrica.getId() && s->idSubrubrica(0) == subrubrica.getId()) ids.push_back(s->getId());
}

void BArquivoSintomas::consultarTambem(std::vector<int>& ids, const BSintoma& sintoma) {
    const auto encontrados = indiceConsultarTambem().consultar(sintoma.getId());
    ids.assign(encontrados.begin(), encontrados.end());
}

void BArquivoSintomas::sintomasExpressao(std::vector<int>& ids, int idExpressao) {
    ids.clear();
    const auto referencias = ArquivoExpressoesLeitor::lerReferencias(arquivoAtual("refExpressoes.db"));
    if (!referencias) return;
    for (const auto& r : *referencias)
        if (r.idExpressao == idExpressao) ids.push_back(r.idSintoma);
}

void BArquivoSintomas::temasSintoma(std::vector<int>& ids, const BSintoma& sintoma) {
    indexarTemas();
    const auto temas = carregado_.temasDoSintoma->consultar(sintoma.getId());
    ids.assign(temas.begin(), temas.end());
}

void BArquivoSintomas::temasMedicamento(std::vector<int>& ids, const BMedicamento& medicamento) {
    const IndiceGraus& graus = indiceGraus(carregado_.graus2, "graus2.db", ChaveGrau::Medicamento,
                                           &carregado_.graus2Presente);
    indexarTemas();
    if (!carregado_.graus2Presente || !carregado_.temasDoSintoma->presente()) return;
    std::set<int> temas;
    for (const RegistroGrau& r : graus.consultar(medicamento.idRaiz()))
        for (const std::int32_t tema : carregado_.temasDoSintoma->consultar(r.idSintoma))
            temas.insert(tema);
    ids.assign(temas.begin(), temas.end());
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
