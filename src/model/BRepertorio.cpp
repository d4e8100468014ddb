/*
 * Holds one repertory's chapter, rubric, subrubric and symptom lists and answers questions about
 * them: line order, filters, and grades, themes and see-also lines read through the current
 * symptom database. Parent and child look-ups go through a line index that is built lazily under a
 * mutex and rebuilt once it is no longer current. Emptying, loading and setting the language first
 * cancel the background preparation, then move the process-wide change count through
 * BNoSintoma::registrarAlteracao, so indexes built from the old state are no longer current.
 */
#include "model/BRepertorio.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "model/BBaseDadosSintomas.h"
#include "model/BExcecao.h"
#include "model/BIndiceLinhas.h"
#include "model/BMedicamento.h"
#include "model/BPreparacao.h"
#include "model/Mensagens.h"
#include "model/Texto.h"

namespace {

struct CodigoConhecido {
    std::string_view nome;
    int codigo;
};

// Names must match exactly, case included; a name not listed gets its code from the formula in
// codigo().
constexpr CodigoConhecido kCodigosConhecidos[] = {
    {"Calvindo", 1}, {"Calvindo_ES", 1}, {"Varenne", 2},         {"Varenne_ES", 2},
    {"Holmfeld", 3}, {"Holmfeld_ES", 4}, {"Dunmore", 5},         {"Ostrand_Dunmore", 6},
    {"TherapeuticVarenne", 7},
};

int byteComSinal(const std::string& texto, std::size_t posicao) {
    // The int8_t cast makes bytes above 127 negative. A position past the end counts as 0, so a
    // one-letter name still works.
    return posicao < texto.size() ? static_cast<int>(static_cast<std::int8_t>(texto[posicao])) : 0;
}

// The node at step passo of a line: the rubric at step 0, the level passo - 1 subrubric after.
const BNoSintoma* noDoPasso(const BSintoma* sintoma, int passo) {
    if (passo == 0) return sintoma->getRubrica();
    return sintoma->subrubrica(passo - 1);
}

// A missing node (a line without a chapter) counts as ID 0 with empty text, so all such lines sort
// as one group.
int idDoNo(const BNoSintoma* no) { return no ? no->getId() : 0; }

std::string_view textoDoNo(const BNoSintoma* no) { return no ? std::string_view(no->getTexto()) : std::string_view(); }

void ordenarSintomas(std::vector<BSintoma*>& sintomas) {
    // Stable, because a line and its continuation compare equal; they keep the order they had in
    // the input.
    std::stable_sort(sintomas.begin(), sintomas.end(), [](const BSintoma* a, const BSintoma* b) {
        return BRepertorio::compararSintomas(a, b);
    });
}

}  // namespace

// Moving the change count here keeps a new repertory from looking current to an index built for an
// earlier state.
BRepertorio::BRepertorio() { BNoSintoma::registrarAlteracao(); }

// A preparation may be reading this repertory's lines and texts.
BRepertorio::~BRepertorio() { BPreparacao::cancelar(); }

template <typename F>
auto BRepertorio::comIndiceLinhas(F f) const {
    // The lock is held while f runs, so another thread cannot replace the index while f is reading
    // it.
    const std::lock_guard<std::mutex> trava(mutexIndiceLinhas_);
    if (!indiceLinhas_ || !indiceLinhas_->atual(*this)) {
        indiceLinhas_.reset();  // the old one goes before the new one is built
        indiceLinhas_ = std::make_unique<BIndiceLinhas>(*this);
    }
    return f(*indiceLinhas_);
}

void BRepertorio::setIdiomaPortugues(bool portugues) {
    // Cancelling comes before the flag changes, so a running step never sees the language change
    // halfway through.
    BPreparacao::cancelar();  // it reads the language of texts
    idiomaPortugues_ = portugues;
    BNoSintoma::definirIdiomaPortugues(portugues);
    // Afterwards the line index and search index built under the old language are no longer
    // current.
    BNoSintoma::registrarAlteracao();
}

int BRepertorio::codigo() const {
    for (const auto& conhecido : kCodigosConhecidos)
        if (conhecido.nome == nome_) return conhecido.codigo;
    // Example: the name "Ab", which is not in the table, gives 65 * 676 + 98 * 26 + 2 = 46490.
    return byteComSinal(nome_, 0) * 676 + byteComSinal(nome_, 1) * 26 + static_cast<int>(nome_.size());
}

BListaComID<BSubrubrica>& BRepertorio::subrubricas(int nivel) {
    const auto& esteConst = *this;
    // Shares the const overload's bounds check; the list itself is not const, so casting the
    // result back is allowed.
    return const_cast<BListaComID<BSubrubrica>&>(esteConst.subrubricas(nivel));
}

const BListaComID<BSubrubrica>& BRepertorio::subrubricas(int nivel) const {
    const int niveis = static_cast<int>(niveisSubrubricas_.size());
    if (nivel < 0 || nivel >= niveis)
        throw BExcecaoValorInvalido(mensagem(msg::kNivelInvalidoRepertorio, nivel + 1, niveis));
    return *niveisSubrubricas_[static_cast<std::size_t>(nivel)];
}

BListaComID<BSubrubrica>& BRepertorio::subrubricasNivel(int nivel) {
    // A negative level adds nothing and reaches the bounds check in subrubricas, which throws.
    if (nivel >= 0)
        while (static_cast<int>(niveisSubrubricas_.size()) <= nivel)
            niveisSubrubricas_.push_back(std::make_unique<BListaComID<BSubrubrica>>());
    return subrubricas(nivel);
}

BSubrubrica* BRepertorio::subrubricaPorId(int id, int nivel) const { return subrubricas(nivel).itemPorId(id); }

void BRepertorio::indexarLinhas() const {
    // The lambda does nothing; the call only builds or checks the index under the lock.
    comIndiceLinhas([](const BIndiceLinhas&) { return 0; });
}

BSintoma* BRepertorio::sintomaPai(const BSintoma* sintoma) const {
    // A rubric-only line (zero subrubric levels) has no parent, so the index is not touched.
    if (sintoma == nullptr || sintoma->numeroNiveis() == 0) return nullptr;
    return comIndiceLinhas([sintoma](const BIndiceLinhas& indice) { return indice.pai(*sintoma); });
}

std::vector<BSintoma*> BRepertorio::sintomasFilhos(const BSintoma* sintoma) const {
    if (sintoma == nullptr) return {};
    return comIndiceLinhas([sintoma](const BIndiceLinhas& indice) {
        const auto filhos = indice.filhos(*sintoma);
        return std::vector<BSintoma*>(filhos.begin(), filhos.end());
    });
}

std::vector<BSintoma*> BRepertorio::sintomasRubricasCapitulo(const BTipoSintoma* tipoSintoma) const {
    std::vector<BSintoma*> rubricas;
    if (tipoSintoma == nullptr) return rubricas;
    for (const auto& sintoma : sintomas_) {
        const BTipoSintoma* capitulo = sintoma->tipoSintoma();
        // Chapters are matched by ID, not by pointer; numeroNiveis() == 0 keeps only rubric-only
        // lines.
        if (capitulo && capitulo->getId() == tipoSintoma->getId() && sintoma->numeroNiveis() == 0)
            rubricas.push_back(sintoma.get());
    }
    ordenarSintomas(rubricas);
    return rubricas;
}

std::vector<std::vector<BSintoma*>> BRepertorio::sintomasRubricasCapitulos() const {
    std::vector<std::vector<BSintoma*>> rubricas(static_cast<std::size_t>(tiposSintomas_.numeroItens()));
    std::unordered_map<int, std::size_t> posicao;
    for (int i = 0; i < tiposSintomas_.numeroItens(); ++i)
        posicao.emplace(tiposSintomas_.item(i)->getId(), static_cast<std::size_t>(i));
    for (const auto& sintoma : sintomas_) {
        const BTipoSintoma* capitulo = sintoma->tipoSintoma();
        if (capitulo == nullptr || sintoma->numeroNiveis() != 0) continue;
        // A line whose chapter ID is not in the chapter list is left out.
        if (const auto achado = posicao.find(capitulo->getId()); achado != posicao.end())
            rubricas[achado->second].push_back(sintoma.get());
    }
    for (auto& lista : rubricas) ordenarSintomas(lista);
    return rubricas;
}

bool BRepertorio::temModalidades() const {
    return std::any_of(sintomas_.begin(), sintomas_.end(),
                       [](const auto& s) { return s->temModalidade(); });
}

std::string BRepertorio::textoSintoma(const BSintoma* sintoma) const {
    if (sintoma == nullptr) return std::string();
    std::string texto = "[";
    // A line without a chapter gives "[] " followed by its text.
    if (const BTipoSintoma* capitulo = sintoma->tipoSintoma())
        texto += nomeExibicao(idiomaPortugues_ ? capitulo->getTextoPortugues() : capitulo->getTextoIngles());
    texto += "] ";
    texto += sintoma->textoCompleto(", ");
    return texto;
}

bool BRepertorio::compararTiposSintomas(const BTipoSintoma* a, const BTipoSintoma* b) {
    return compararSemAcento(a->getTexto(), b->getTexto()) < 0;
}

bool BRepertorio::compararSintomas(const BSintoma* a, const BSintoma* b) {
    const BTipoSintoma* capituloA = a->tipoSintoma();
    const BTipoSintoma* capituloB = b->tipoSintoma();
    // Only lines in different chapters are ordered by chapter text; lines in the same chapter go
    // on to the node-by-node comparison.
    if (idDoNo(capituloA) != idDoNo(capituloB))
        return compararSemAcento(textoDoNo(capituloA), textoDoNo(capituloB)) < 0;
    return compararLinhas(a, b);
}

bool BRepertorio::compararLinhas(const BSintoma* a, const BSintoma* b) {
    return compararLinhas(a, a->numeroNiveis(), b, b->numeroNiveis());
}

bool BRepertorio::compararLinhas(const BSintoma* a, int niveisA, const BSintoma* b, int niveisB) {
    // Step 0 compares rubrics and step n the level n-1 subrubrics. The loop stops once either line
    // runs out of levels, so noDoPasso never goes past the shorter line. Example: A = R, S1 and B
    // = R. Step 0 has equal IDs and step 0 is not below B's 0 levels, so the result is false in
    // both directions and the two lines are equal.
    for (int passo = 0;; ++passo) {
        const BNoSintoma* noA = noDoPasso(a, passo);
        const BNoSintoma* noB = noDoPasso(b, passo);
        if (idDoNo(noA) != idDoNo(noB)) return compararSemAcento(textoDoNo(noA), textoDoNo(noB)) < 0;
        if (passo >= niveisA || passo >= niveisB) return false;
    }
}

bool BRepertorio::ehLinhaDesteRepertorio(const BSintoma& sintoma) const {
    // IDs of 0 or below are refused before the list is searched.
    return sintoma.getId() > 0 && sintomas_.contemId(sintoma.getId());
}

namespace {
// A line without a chapter follows the filter's default answer.
bool capituloMostrado(const BFiltroSintomas& filtro, const BSintoma& sintoma) {
    const BTipoSintoma* capitulo = sintoma.tipoSintoma();
    return capitulo ? filtro.mostra(*capitulo) : filtro.getPadrao();
}
}  // namespace

bool BRepertorio::ocultaGrau(const BGrau& grau) const {
    // While the filter is off, even grades of other repertories' lines are shown.
    if (!filtroGraus_.getAtivo()) return false;
    const BSintoma& sintoma = grau.getSintoma();
    if (!ehLinhaDesteRepertorio(sintoma) || !sintoma.getRubrica() || !rubricas_.contemId(sintoma.idRubrica()))
        return true;
    return !capituloMostrado(filtroGraus_, sintoma);
}

bool BRepertorio::ocultaSintoma(const BSintoma& sintoma) const {
    if (!filtroSintomas_.getAtivo()) return false;
    return !capituloMostrado(filtroSintomas_, sintoma);
}

bool BRepertorio::ocultaModalidade(const BGrau& grau) const {
    // Unlike the other two filters, this one hides everything when it is off.
    if (!filtroModalidades_.getAtivo()) return true;
    const BSintoma& sintoma = grau.getSintoma();
    if (!ehLinhaDesteRepertorio(sintoma) || !sintoma.temModalidade()) return true;
    return !filtroModalidades_.selecionaAlgumGrupo(sintoma);
}

void BRepertorio::esvaziarEstrutura() {
    BPreparacao::cancelar();
    // The synonyms point at symptoms: they go first.
    expressoes_.esvaziar();
    arvoreTemas_.limpar();
    // The largest ID is set to 0 and each list is emptied, leaving no stale IDs for the next load.
    sintomas_.definirMaiorId(0);
    sintomas_.redimensionar(0);
    tiposSintomas_.definirMaiorId(0);
    tiposSintomas_.redimensionar(0);
    rubricas_.definirMaiorId(0);
    rubricas_.redimensionar(0);
    // With no subrubric levels left, numeroNiveis() returns 1.
    niveisSubrubricas_.clear();
    BNoSintoma::registrarAlteracao();
}

void BRepertorio::carregar() {
    // Cancelled before the loader fills the lists the preparation reads.
    BPreparacao::cancelar();
    BBaseDadosSintomas::atual().carregarRepertorio(*this);
    // Sorted after loading, so position i in the chapter list, which sintomasRubricasCapitulos
    // follows, is in text order.
    tiposSintomas_.ordenar(compararTiposSintomas);
    BNoSintoma::registrarAlteracao();
}

std::vector<BGrau> BRepertorio::grausSintoma(const BSintoma& sintoma,
                                             const BListaComID<BMedicamento>& medicamentos) const {
    std::vector<BGrau> graus;
    BBaseDadosSintomas::atual().lerGrausSintoma(graus, sintoma, medicamentos);
    // Stable: grades equal in value and abbreviation keep the order the database read them in.
    std::stable_sort(graus.begin(), graus.end(), [](const BGrau& a, const BGrau& b) {
        if (a.getValor() != b.getValor()) return a.getValor() > b.getValor();
        return compararSemAcento(a.getMedicamento().getAbreviatura(), b.getMedicamento().getAbreviatura()) < 0;
    });
    return graus;
}

std::vector<BGrau> BRepertorio::grausMedicamento(const BMedicamento& medicamento) const {
    std::vector<BGrau> graus;
    BBaseDadosSintomas::atual().lerGrausMedicamento(graus, medicamento, sintomas_);
    // Each line's level count is counted once, not at every comparison (a remedy can have a
    // hundred thousand grades).
    struct Chave {
        int valor;
        int niveis;
        std::size_t grau;
    };
    std::vector<Chave> chaves;
    // Only the small keys are moved while sorting. grau holds each grade's read position, so the
    // result is rebuilt by copying in key order.
    chaves.reserve(graus.size());
    for (std::size_t i = 0; i < graus.size(); ++i)
        chaves.push_back({graus[i].getValor(), graus[i].getSintoma().numeroNiveis(), i});
    std::stable_sort(chaves.begin(), chaves.end(), [&graus](const Chave& a, const Chave& b) {
        if (a.valor != b.valor) return a.valor > b.valor;
        return compararLinhas(&graus[a.grau].getSintoma(), a.niveis, &graus[b.grau].getSintoma(), b.niveis);
    });
    std::vector<BGrau> ordenados;
    ordenados.reserve(graus.size());
    for (const Chave& c : chaves) ordenados.push_back(graus[c.grau]);
    return ordenados;
}

std::size_t BRepertorio::numeroGrausMedicamento(const BMedicamento& medicamento) const {
    std::vector<BGrau> graus;
    // Reads the same grades as grausMedicamento but skips sorting and copying.
    BBaseDadosSintomas::atual().lerGrausMedicamento(graus, medicamento, sintomas_);
    return graus.size();
}

void BRepertorio::medicamentosSintoma(const BSintoma& sintoma, std::list<BMedicamento>& medicamentos,
                                      std::list<int>& graus) const {
    BBaseDadosSintomas::atual().lerMedicamentosSintoma(medicamentos, graus, sintoma);
}

bool BRepertorio::ehVazio(const BSintoma* sintoma) const {
    if (sintoma == nullptr) return true;
    // Children are checked first, from the index; the grade file is read only for a line with no
    // children.
    if (comIndiceLinhas([sintoma](const BIndiceLinhas& indice) { return indice.temFilhos(*sintoma); })) return false;
    std::list<BMedicamento> medicamentos;
    std::list<int> graus;
    medicamentosSintoma(*sintoma, medicamentos, graus);
    return graus.empty();
}

void BRepertorio::carregarSintomasTema(BTema& tema) const { BBaseDadosSintomas::atual().carregarSintomasTema(tema); }

void BRepertorio::temasSintoma(std::vector<int>& ids, const BSintoma& sintoma) const {
    BBaseDadosSintomas::atual().temasSintoma(ids, sintoma);
}

void BRepertorio::temasMedicamento(std::vector<int>& ids, const BMedicamento& medicamento) const {
    BBaseDadosSintomas::atual().temasMedicamento(ids, medicamento);
}

std::vector<BSintoma*> BRepertorio::sintomasConsultarTambem(const BSintoma& sintoma) const {
    std::vector<int> ids;
    BBaseDadosSintomas::atual().consultarTambem(ids, sintoma);
    std::vector<BSintoma*> sintomas;
    // sintomaPorId throws on an ID this repertory lacks, before anything is filtered.
    for (int id : ids) sintomas.push_back(sintomaPorId(id));
    // Each removal check may read the line's grades, so a long see-also list costs one read per
    // line without children.
    std::erase_if(sintomas, [this](const BSintoma* s) { return ehVazio(s); });
    ordenarSintomas(sintomas);
    return sintomas;
}

void BRepertorio::substituirSinonimosUsuario(const BSintoma& sintoma, const std::vector<std::string>& textos) {
    // Refused before anything changes, so the doctor's synonyms shown stay those on disk.
    if (!expressoes_.recusaGravacaoUsuario().empty()) throw BExcecaoES(expressoes_.recusaGravacaoUsuario());
    expressoes_.substituirSinonimosUsuario(sintoma, textos, idiomaPortugues_);
    // Runs only after the in-memory change, so the files written reflect the edit.
    gravarExpressoesUsuario();
}

void BRepertorio::gravarExpressoesUsuario() const { BBaseDadosSintomas::atual().gravarExpressoesUsuario(expressoes_); }
