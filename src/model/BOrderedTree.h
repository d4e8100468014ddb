#pragma once
// A rooted tree that keeps the children of every node in ascending order. FuncaoOrdenacao is a
// strict comes-before test on two values: bool operator()(const T& a, const T& b) const. Two
// siblings never compare equal: inserting a value equal to a sibling inserts nothing.

#include <memory>

#include "model/BBaseRootedTree.h"

namespace BBib {

template <typename T, typename FuncaoOrdenacao>
class BOrderedTree : public BBaseRootedTree<T> {
public:
    using Base = BBaseRootedTree<T>;
    using typename Base::Node;
    using typename Base::iterator;
    using typename Base::const_iterator;

    BOrderedTree() = default;
    ~BOrderedTree() override = default;

    // Under pai, before the first child that valor comes before; with pai at end, valor becomes
    // the root of a new tree (the old one is deleted). A child equal to valor (neither comes
    // before the other) makes it insert nothing and return end.
    iterator inserir(iterator pai, const T& valor) {
        if (pai == this->end()) {
            Node* no = novoNo(valor);
            this->setRaiz(no);
            return iterator(no);
        }
        Node* anterior = nullptr;
        for (Node* filho = pai.no()->primeiroFilho; filho; filho = filho->proximoIrmao) {
            const bool filhoAntes = ordem_(*filho->valor, valor);
            const bool valorAntes = ordem_(valor, *filho->valor);
            if (!filhoAntes && valorAntes) break;
            if (!filhoAntes && !valorAntes) return this->end();
            anterior = filho;
        }
        Node* no = novoNo(valor);
        no->pai = pai.no();
        if (anterior) {
            no->proximoIrmao = anterior->proximoIrmao;
            anterior->proximoIrmao = no;
        } else {
            no->proximoIrmao = pai.no()->primeiroFilho;
            pai.no()->primeiroFilho = no;
        }
        return iterator(no);
    }

    // The child of pai equal to valor by the ordering (the one that blocks inserir), or end.
    iterator filhoEquivalente(iterator pai, const T& valor) {
        if (pai == this->end()) return this->end();
        for (Node* filho = pai.no()->primeiroFilho; filho; filho = filho->proximoIrmao)
            if (!ordem_(*filho->valor, valor) && !ordem_(valor, *filho->valor)) return iterator(filho);
        return this->end();
    }

private:
    static Node* novoNo(const T& valor) {
        auto no = std::make_unique<Node>();
        no->setValor(valor);
        return no.release();
    }

    FuncaoOrdenacao ordem_;
};

}  // namespace BBib
