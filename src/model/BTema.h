#pragma once
// A theme of the repertory: a broad subject with a text in each language (the Portuguese one is
// shown and orders the tree) and the IDs of its symptoms, which are filled on demand. A copy
// takes the ID and the texts but starts with an empty symptom list.

#include <list>
#include <string>
#include <utility>

class BTema {
public:
    BTema() = default;
    BTema(const BTema& outro);
    BTema& operator=(const BTema& outro);
    virtual ~BTema() = default;

    int getId() const { return id_; }
    void setId(int id) { id_ = id; }
    const std::string& getTextoIngles() const { return textoIngles_; }
    void setTextoIngles(std::string texto) { textoIngles_ = std::move(texto); }
    const std::string& getTextoPortugues() const { return textoPortugues_; }
    void setTextoPortugues(std::string texto) { textoPortugues_ = std::move(texto); }

    void adicionarSintoma(int id) { sintomas_.push_back(id); }
    void limparSintomas() { sintomas_.clear(); }
    const std::list<int>& getSintomas() const { return sintomas_; }
    // The symptom IDs, in the order they were added.
    std::list<int>::const_iterator begin() const { return sintomas_.begin(); }
    std::list<int>::const_iterator end() const { return sintomas_.end(); }

private:
    int id_ = 0;
    std::string textoIngles_;
    std::string textoPortugues_;
    std::list<int> sintomas_;
};
