#pragma once
// A rooted tree of heap nodes: each node owns a heap copy of its value and knows its parent, its
// first child and its next sibling. The tree owns every node. Iterators hold a node pointer; the
// null pointer is the end iterator. Nothing here recurses, so a tree of any depth can be walked,
// counted and cleared.

namespace BBib {

template <typename T>
class BBaseRootedTree {
public:
    class Node {
    public:
        Node() = default;
        Node(const Node&) = delete;
        Node& operator=(const Node&) = delete;
        // Deletes the value; the tree deletes the other nodes.
        virtual ~Node() { delete valor; }

        // Replaces the value by a heap copy of novo.
        void setValor(const T& novo) {
            T* copia = new T(novo);
            delete valor;
            valor = copia;
        }

        T* valor = nullptr;
        Node* primeiroFilho = nullptr;
        Node* proximoIrmao = nullptr;
        Node* pai = nullptr;
    };

    class const_iterator;

    class iterator {
    public:
        iterator() = default;
        explicit iterator(Node* no) : no_(no) {}
        virtual ~iterator() = default;

        T& operator*() const { return *no_->valor; }
        T* operator->() const { return no_->valor; }
        bool operator==(const iterator& outro) const { return no_ == outro.no_; }

        // Moves to the first child; an end iterator stays end.
        iterator& primeiroFilho() {
            if (no_) no_ = no_->primeiroFilho;
            return *this;
        }
        // Moves to the next sibling; an end iterator stays end.
        iterator& proximoIrmao() {
            if (no_) no_ = no_->proximoIrmao;
            return *this;
        }
        // The parent (end for the root and for end).
        iterator pai() const { return iterator(no_ ? no_->pai : nullptr); }
        // Nodes of the subtree under this one, itself included; 0 for end.
        int contar() const { return BBaseRootedTree::contarSubarvore(no_); }

        Node* no() const { return no_; }

    private:
        Node* no_ = nullptr;
    };

    class const_iterator {
    public:
        const_iterator() = default;
        explicit const_iterator(const Node* no) : no_(no) {}
        const_iterator(const iterator& it) : no_(it.no()) {}  // NOLINT: an iterator reads as a const one
        virtual ~const_iterator() = default;

        const T& operator*() const { return *no_->valor; }
        const T* operator->() const { return no_->valor; }
        bool operator==(const const_iterator& outro) const { return no_ == outro.no_; }

        const_iterator& primeiroFilho() {
            if (no_) no_ = no_->primeiroFilho;
            return *this;
        }
        const_iterator& proximoIrmao() {
            if (no_) no_ = no_->proximoIrmao;
            return *this;
        }
        const_iterator pai() const { return const_iterator(no_ ? no_->pai : nullptr); }
        int contar() const { return BBaseRootedTree::contarSubarvore(no_); }

        const Node* no() const { return no_; }

    private:
        const Node* no_ = nullptr;
    };

    BBaseRootedTree() = default;
    BBaseRootedTree(const BBaseRootedTree&) = delete;
    BBaseRootedTree& operator=(const BBaseRootedTree&) = delete;
    virtual ~BBaseRootedTree() { limpar(); }

    // At the root; end for an empty tree.
    iterator begin() { return iterator(raiz_); }
    const_iterator begin() const { return const_iterator(raiz_); }
    iterator end() { return iterator(); }
    const_iterator end() const { return const_iterator(); }
    bool vazia() const { return raiz_ == nullptr; }

    // Deletes every node, depth first (each node's children, first to last, before the node).
    void limpar() {
        Node* no = raiz_;
        raiz_ = nullptr;
        while (no) {
            if (no->primeiroFilho) {
                no = no->primeiroFilho;
                continue;
            }
            // A leaf: unlink it from its parent (it is always the parent's first child here).
            Node* pai = no->pai;
            Node* irmao = no->proximoIrmao;
            delete no;
            if (pai) pai->primeiroFilho = irmao;
            no = irmao ? irmao : pai;
        }
    }

    // Makes no the root, clearing the tree first when it is not empty. The tree takes the node.
    void setRaiz(Node* no) {
        if (raiz_) limpar();
        raiz_ = no;
        if (raiz_) raiz_->pai = nullptr;
    }

protected:
    static int contarSubarvore(const Node* inicio) {
        if (!inicio) return 0;
        int total = 0;
        const Node* no = inicio;
        for (;;) {
            ++total;
            if (no->primeiroFilho) {
                no = no->primeiroFilho;
                continue;
            }
            while (no != inicio && !no->proximoIrmao) no = no->pai;
            if (no == inicio) return total;
            no = no->proximoIrmao;
        }
    }

private:
    Node* raiz_ = nullptr;
};

}  // namespace BBib
