#pragma once
// Owning list of model objects in a chosen order, addressed by position and by integer ID.
// T is default-constructible and has getId()/setId(int). The items made together by
// redimensionar live in one block, made and freed in one allocation (a repertory's hundreds of
// thousands of lines load without one allocation each); an item added alone is its own.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "model/BExcecao.h"
#include "model/Mensagens.h"
#include "model/formato/PaginasGrandes.h"

template <typename T>
class BListaComID {
public:
    BListaComID() = default;
    BListaComID(const BListaComID&) = delete;
    BListaComID& operator=(const BListaComID&) = delete;
    virtual ~BListaComID() = default;

    // Frees an item added alone; an item of the block is freed with the block.
    struct Liberador {
        bool sozinho = true;
        void operator()(T* item) const {
            if (sozinho) delete item;
        }
    };
    using Ponteiro = std::unique_ptr<T, Liberador>;

    // Replaces every item by n new default-constructed ones; nothing when n equals the count.
    void redimensionar(int n) {
        if (n == numeroItens()) return;
        itens_.clear();
        bloco_.reset();
        if (n < 1) return;
        bloco_ = Bloco::fazer(static_cast<std::size_t>(n));
        itens_.reserve(static_cast<std::size_t>(n));
        for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i)
            itens_.emplace_back(bloco_.itens + i, Liberador{false});
    }

    // Makes an ID table for 0..n (none when n < 1) with every entry absent.
    void definirMaiorId(int n) {
        if (n < 1) {
            indicePorId_.clear();
            indicePorId_.shrink_to_fit();
            return;
        }
        indicePorId_.assign(static_cast<std::size_t>(n) + 1, -1);
    }

    int maiorId() const { return indicePorId_.empty() ? 0 : static_cast<int>(indicePorId_.size()) - 1; }
    int numeroItens() const { return static_cast<int>(itens_.size()); }

    T* item(int posicao) const {
        if (posicao < 0 || posicao >= numeroItens())
            throw BExcecaoValorInvalido(textoMensagem(msg::kIndiceForaDaFaixa));
        return itens_[static_cast<std::size_t>(posicao)].get();
    }

    // Registers the item at posicao under id. A position outside the list or an ID outside
    // 0..maiorId is rejected with BExcecaoValorInvalido; nothing is written.
    void registrarId(int posicao, int id) {
        if (posicao < 0 || posicao >= numeroItens())
            throw BExcecaoValorInvalido(textoMensagem(msg::kIndiceForaDaFaixa));
        if (!dentroDaTabela(id)) throw BExcecaoValorInvalido(mensagem(msg::kNenhumObjetoComIndice, id));
        indicePorId_[static_cast<std::size_t>(id)] = posicao;
        itens_[static_cast<std::size_t>(posicao)]->setId(id);
    }

    bool contemId(int id) const {
        return dentroDaTabela(id) && indicePorId_[static_cast<std::size_t>(id)] >= 0;
    }

    T* itemPorId(int id) const {
        if (!contemId(id)) throw BExcecaoValorInvalido(mensagem(msg::kNenhumObjetoComIndice, id));
        return itens_[static_cast<std::size_t>(indicePorId_[static_cast<std::size_t>(id)])].get();
    }

    // Stable sort with a strict less-than on two T*, then reindexar().
    template <typename Comparacao>
    void ordenar(Comparacao menor) {
        std::stable_sort(itens_.begin(), itens_.end(),
                         [&menor](const Ponteiro& a, const Ponteiro& b) {
                             return menor(static_cast<const T*>(a.get()), static_cast<const T*>(b.get()));
                         });
        reindexar();
    }

    // Points every item's ID entry at its current position (IDs outside the table are skipped).
    void reindexar() {
        for (int p = 0; p < numeroItens(); ++p) {
            const int id = itens_[static_cast<std::size_t>(p)]->getId();
            if (dentroDaTabela(id)) indicePorId_[static_cast<std::size_t>(id)] = p;
        }
    }

    // Appends an item the owner made, growing the ID table when its ID lies beyond it.
    T* adicionar(std::unique_ptr<T> novo) {
        const int id = novo->getId();
        if (id < 0) throw BExcecaoValorInvalido(mensagem(msg::kNenhumObjetoComIndice, id));
        if (id > maiorId()) indicePorId_.resize(static_cast<std::size_t>(id) + 1, -1);
        itens_.emplace_back(nullptr, Liberador{true});  // the room first: novo is never dropped
        itens_.back().reset(novo.release());
        indicePorId_[static_cast<std::size_t>(id)] = numeroItens() - 1;
        return itens_.back().get();
    }

    // Items in list order, for range-for.
    auto begin() const { return itens_.begin(); }
    auto end() const { return itens_.end(); }

private:
    bool dentroDaTabela(int id) const {
        return id >= 0 && static_cast<std::size_t>(id) < indicePorId_.size();
    }

    // The items made together: made in one allocation (huge pages asked for when it is large),
    // freed in one call.
    struct Bloco {
        T* itens = nullptr;
        std::size_t numero = 0;

        static Bloco fazer(std::size_t n) {
            Bloco bloco;
            bloco.itens = std::allocator<T>{}.allocate(n);
            aconselharPaginasGrandes(bloco.itens, n * sizeof(T));
            try {
                std::uninitialized_value_construct_n(bloco.itens, n);
            } catch (...) {
                std::allocator<T>{}.deallocate(bloco.itens, n);
                throw;
            }
            bloco.numero = n;
            return bloco;
        }
        Bloco() = default;
        Bloco(Bloco&& outro) noexcept : itens(std::exchange(outro.itens, nullptr)), numero(std::exchange(outro.numero, 0)) {}
        Bloco& operator=(Bloco&& outro) noexcept {
            if (this != &outro) {
                reset();
                itens = std::exchange(outro.itens, nullptr);
                numero = std::exchange(outro.numero, 0);
            }
            return *this;
        }
        Bloco(const Bloco&) = delete;
        Bloco& operator=(const Bloco&) = delete;
        ~Bloco() { reset(); }
        void reset() {
            if (itens == nullptr) return;
            std::destroy_n(itens, numero);
            std::allocator<T>{}.deallocate(itens, numero);
            itens = nullptr;
            numero = 0;
        }
    };
    Bloco bloco_;  // declared first: the items pointing into it go before it
    std::vector<Ponteiro> itens_;
    std::vector<std::int32_t> indicePorId_;  // empty when maiorId is 0
};
