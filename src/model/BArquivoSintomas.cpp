#include "model/BArquivoSintomas.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "model/BGrau.h"
#include "model/BMedicamento.h"
#include "model/BRepertorio.h"
#include "model/Codificacao.h"
#include "model/Mensagens.h"
#include "model/formato/ArquivoEstruturaLeitor.h"
#include "model/formato/ArquivoExpressoesLeitor.h"
#include "model/formato/ArquivoGrausLeitor.h"
#include "model/formato/ArquivoMedicamentosLeitor.h"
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

// Synonyms, themes, relationships and affinities are held by model classes still to come.
void BArquivoSintomas::gravarExpressoesUsuario(const BListaExpressoes&) { naoImplementado(); }
void BArquivoSintomas::lerAfinidades(std::list<BDrugAffinities>&, const BMedicamento&) { naoImplementado(); }
void BArquivoSintomas::lerRelacoes(const BMedicamento&, std::list<BRelationship>&) { naoImplementado(); }
void BArquivoSintomas::carregarSintomasTema(BTema&) { naoImplementado(); }
void BArquivoSintomas::gravarArvoreTemas(const BBib::BBaseRootedTree<BTema>&) { naoImplementado(); }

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
    const auto registros = ArquivoGrausLeitor::ler(montarCaminho("graus2.db", repertorioAtual_));
    const auto pares = ArquivoTemasLeitor::lerSintomasTemas(montarCaminho("sintomasTemas.db", repertorioAtual_));
    if (!registros || !pares) return;
    std::set<int> sintomas;
    const IndiceGraus indice(std::move(*registros), ChaveGrau::Medicamento);
    for (const auto& r : indice.consultar(medicamento.idRaiz())) sintomas.insert(r.idSintoma);
    std::set<int> temas;
    for (const auto& par : *pares)
        if (sintomas.count(par.idSintoma)) temas.insert(par.idTema);
    ids.assign(temas.begin(), temas.end());
}
