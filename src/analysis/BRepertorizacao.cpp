/*
 * Implements the repertorization. The chosen symptoms live in sintomas_, and there is one row per
 * remedy in itens_. itens_ is a std::list, so appending a row never moves the others. Each remedy
 * identifier is indexed to its row through linhaPorId_ and linhaForaDaTabela_. resultado_ holds
 * pointers into the rows, filled by the filter controller. analisar empties the rows, merges each
 * symptom with processarSintoma, then filters and sorts. The index and resultado_ both point into
 * itens_, so they must be emptied together with the rows.
 */
#include "analysis/BRepertorizacao.h"

#include <algorithm>

#include "model/BBaseDadosSintomas.h"
#include "model/BExcecao.h"
#include "model/BGrau.h"
#include "model/BMateriaMedica.h"
#include "model/BRepertorio.h"
#include "model/Mensagens.h"

BRepertorizacao::~BRepertorizacao() {
    sintomas_.clear();
    limparItens();
}

void BRepertorizacao::adicionarSintoma(const BSintoma* sintoma) {
    sintomas_.push_back(sintoma);
    // The controller's slots grow with the list, so slot i exists for every symptom i before a
    // filter touches it.
    controlador_.redimensionar(numeroSintomas());
}

const BSintoma* BRepertorizacao::sintoma(int i) const {
    if (i < 0 || i >= numeroSintomas()) throw BExcecaoValorInvalido(textoMensagem(msg::kIndiceSintomaForaDosLimites));
    return sintomas_[static_cast<std::size_t>(i)];
}

void BRepertorizacao::definirSintomas(const std::vector<const BSintoma*>& sintomas) {
    std::unordered_map<const BSintoma*, int> posicaoAnterior;
    // The list is walked from last to first, so a symptom listed twice keeps its earliest
    // position: for an old list A, B, A, A maps to 0.
    for (int i = numeroSintomas() - 1; i >= 0; --i) posicaoAnterior[sintomas_[static_cast<std::size_t>(i)]] = i;
    std::vector<const BSintoma*> novos;
    std::vector<int> origem;
    for (const BSintoma* s : sintomas) {
        // Null entries are dropped, which keeps novos and origem parallel: origem[k] is the old
        // position of new symptom k, or -1 when it is new.
        if (s == nullptr) continue;
        novos.push_back(s);
        const auto achado = posicaoAnterior.find(s);
        origem.push_back(achado == posicaoAnterior.end() ? -1 : achado->second);
    }
    // The rows' grades are indexed by the old positions, so the rows must go before the list is
    // replaced.
    limparItens();
    sintomas_ = std::move(novos);
    // For each new position, the controller gets the old position or -1, so marks and weights
    // follow their symptom.
    controlador_.reorganizar(origem);
}

void BRepertorizacao::limpar() {
    limparItens();
    sintomas_.clear();
}

void BRepertorizacao::limparItens() {
    // The result points into the rows: it goes with them.
    resultado_.clear();
    // Only the table slots of existing rows are reset, so the table keeps its size and the cost
    // follows the row count. The map holds the other identifiers and is emptied whole.
    for (const BItemAnalise& item : itens_) {
        const int id = item.getMedicamento().getId();
        if (id >= 0 && static_cast<std::size_t>(id) < linhaPorId_.size()) linhaPorId_[static_cast<std::size_t>(id)] = nullptr;
    }
    linhaForaDaTabela_.clear();
    itens_.clear();
}

void BRepertorizacao::processarSintoma(int i) {
    // The index is checked before the repertory: an index outside the list throws
    // BExcecaoValorInvalido even with no repertory.
    const BSintoma* s = sintoma(i);
    if (getRepertorio() == nullptr) throw BExcecaoViolacaoAcesso(textoMensagem(msg::kNenhumRepertorioAtivo));
    if (s == nullptr) return;
    const int n = numeroSintomas();
    auto mesclar = [&](const BMedicamento& medicamento, int grau) {
        // This is a reference to the index slot, so a new row is recorded by assigning through it
        // below.
        BItemAnalise*& linha = linhaDoMedicamento(medicamento.getId());
        if (linha != nullptr) {
            BItemAnalise* item = linha;
            // A row made when there were 2 symptoms has 2 grade slots. Merging symptom 2 of 3
            // finds 2 <= 2 and grows the row to 3.
            if (item->numeroSintomas() <= i) item->redimensionar(n);  // a row made before this symptom was added
            item->setGrau(i, grau);
            return;
        }
        // emplace_back on the list leaves the addresses of other rows unchanged, so the pointers
        // already in the index stay valid.
        BItemAnalise& item = itens_.emplace_back();
        item.redimensionar(n);
        item.copiarMedicamento(medicamento);
        item.setGrau(i, grau);
        linha = &item;
    };
    if (const BMateriaMedica* materiaMedica = getMateriaMedica()) {
        // The grades in file order, pointing at the materia medica: no remedy is copied for a
        // grade that only updates a row.
        std::vector<BGrau> graus;
        BBaseDadosSintomas::atual().lerGrausSintoma(graus, *s, materiaMedica->getMedicamentos());
        for (const BGrau& g : graus) mesclar(g.getMedicamento(), g.getValor());
    } else {
        std::list<BMedicamento> medicamentos;
        std::list<int> graus;
        getRepertorio()->medicamentosSintoma(*s, medicamentos, graus);
        auto grau = graus.begin();
        // The remedies and the grades are walked in step; the walk stops at the end of the shorter
        // list.
        for (auto m = medicamentos.begin(); m != medicamentos.end() && grau != graus.end(); ++m, ++grau)
            mesclar(*m, *grau);
    }
}

BItemAnalise*& BRepertorizacao::linhaDoMedicamento(int id) {
    // The table grows only when the identifier is past its end. Smaller identifiers are indexed at
    // once.
    if (id >= 0 && static_cast<std::size_t>(id) >= linhaPorId_.size()) {
        // The table grows to the materia medica's identifier table, which bounds its size.
        const BMateriaMedica* materiaMedica = getMateriaMedica();
        // With no materia medica the limit is 0, so the table never grows and every identifier
        // goes to the map. With a largest identifier of 499 the limit is 500, and identifier 600
        // still goes to the map.
        const int limite = materiaMedica != nullptr ? materiaMedica->getMedicamentos().maiorId() + 1 : 0;
        if (id < limite) {
            linhaPorId_.resize(static_cast<std::size_t>(limite), nullptr);
            // Identifiers that now fit are moved from the map into the table, so each identifier
            // has exactly one slot.
            for (auto it = linhaForaDaTabela_.begin(); it != linhaForaDaTabela_.end();) {
                if (it->first < 0 || it->first >= limite) {
                    ++it;
                    continue;
                }
                linhaPorId_[static_cast<std::size_t>(it->first)] = it->second;
                it = linhaForaDaTabela_.erase(it);
            }
        }
    }
    // For a negative identifier or one past the table, operator[] inserts a null slot on the first
    // lookup. References to map elements survive a rehash.
    if (id < 0 || static_cast<std::size_t>(id) >= linhaPorId_.size()) return linhaForaDaTabela_[id];
    return linhaPorId_[static_cast<std::size_t>(id)];
}

void BRepertorizacao::analisar() {
    limparItens();
    const int n = numeroSintomas();
    for (int i = 0; i < n; ++i) {
        processarSintoma(i);
        // For three symptoms the progress callback sees (1, 3), (2, 3), (3, 3).
        if (progresso_) progresso_(i + 1, n);
    }
    aplicarFiltros();
    ordenar();
}

void BRepertorizacao::aplicarFiltros() {
    const int n = numeroSintomas();
    controlador_.redimensionar(n);
    for (int i = 0; i < n; ++i) controlador_.setSintoma(i, sintomas_[static_cast<std::size_t>(i)]);
    controlador_.aplicar(itens_, resultado_);
}

BItemAnalise* BRepertorizacao::resultado(int i) const {
    if (i < 0 || i >= numeroResultados()) throw BExcecaoValorInvalido(textoMensagem(msg::kIndiceForaDaFaixa));
    return resultado_[static_cast<std::size_t>(i)];
}

bool BRepertorizacao::antesPorMedicamento(const BItemAnalise* a, const BItemAnalise* b) {
    // std::string compares its bytes as unsigned char values.
    return a->getMedicamento().getAbreviatura() < b->getMedicamento().getAbreviatura();
}

bool BRepertorizacao::antesPorGraus(const BItemAnalise* a, const BItemAnalise* b) {
    // Returning true when a's total is larger puts higher totals first. Equal totals fall through
    // to the symptom count, then to the abbreviation.
    if (a->getTotal() != b->getTotal()) return a->getTotal() > b->getTotal();
    const int cobertosA = a->sintomasCobertos();
    const int cobertosB = b->sintomasCobertos();
    if (cobertosA != cobertosB) return cobertosA > cobertosB;
    return antesPorMedicamento(a, b);
}

bool BRepertorizacao::antesPorNumeroSintomas(const BItemAnalise* a, const BItemAnalise* b) {
    const int cobertosA = a->sintomasCobertos();
    const int cobertosB = b->sintomasCobertos();
    if (cobertosA != cobertosB) return cobertosA > cobertosB;
    if (a->getTotal() != b->getTotal()) return a->getTotal() > b->getTotal();
    return antesPorMedicamento(a, b);
}

void BRepertorizacao::ordenarPorGraus() { ordenarCom(antesPorGraus); }
void BRepertorizacao::ordenarPorNumeroSintomas() { ordenarCom(antesPorNumeroSintomas); }
void BRepertorizacao::ordenarPorMedicamento() { ordenarCom(antesPorMedicamento); }

void BRepertorizacao::ordenar() {
    if (ordenacao_ != nullptr) ordenarCom(ordenacao_);
}

void BRepertorizacao::ordenarCom(Ordenacao antes) {
    // The order is stored so that ordenar, called by analisar, sorts again with the last order
    // chosen.
    ordenacao_ = antes;
    // Stable bottom-up merge sort: runs of width 1, 2, 4 ... merged pairwise; an element of the
    // second run goes first only when it comes strictly before.
    const std::size_t n = resultado_.size();
    std::vector<BItemAnalise*> destino(n);
    // With 0 or 1 results no pass runs. With 5 results the passes use widths 1, 2 and 4.
    for (std::size_t largura = 1; largura < n; largura *= 2) {
        for (std::size_t inicio = 0; inicio < n; inicio += 2 * largura) {
            const std::size_t meio = std::min(inicio + largura, n);
            const std::size_t fim = std::min(inicio + 2 * largura, n);
            std::size_t a = inicio, b = meio, k = inicio;
            while (a < meio && b < fim)
                destino[k++] = antes(resultado_[b], resultado_[a]) ? resultado_[b++] : resultado_[a++];
            while (a < meio) destino[k++] = resultado_[a++];
            while (b < fim) destino[k++] = resultado_[b++];
        }
        // Every slot of destino is written in each pass, because the runs cover 0..n. The swap
        // makes the old array the next pass's buffer.
        resultado_.swap(destino);
    }
}
