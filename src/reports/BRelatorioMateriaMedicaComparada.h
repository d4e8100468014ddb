#pragma once
// The four HTML pages of a comparison of remedies: the reverse repertory, the profiles, the
// relationships and the affinities. Each page is one line of Windows-1252 text; texts taken from
// the data are escaped. The files are written as the pages are made, through a bounded buffer
// (EscritorPagina): the reverse repertory of a large comparison runs to tens of megabytes.

#include <map>
#include <string>

class BMateriaMedicaComparada;
class BTipoSintoma;
class EscritorPagina;

class BRelatorioMateriaMedicaComparada {
public:
    virtual ~BRelatorioMateriaMedicaComparada() = default;

    // The comparison to report; not owned. Set before any page is asked for.
    void setComparacao(const BMateriaMedicaComparada* comparacao) { comparacao_ = comparacao; }
    // Whether the reverse repertory shows the chapter's rows; a chapter never marked is hidden.
    void marcarCapitulo(const BTipoSintoma* capitulo, bool mostrar) { capitulos_[capitulo] = mostrar; }

    // The page texts.
    std::string repertorioReverso() const;
    std::string perfis() const;
    std::string relacoes() const;
    std::string afinidades() const;

    // Each writes its page to caminho; BExcecaoES when the file cannot be written.
    void gravarRepertorioReverso(const std::string& caminho) const;
    void gravarPerfis(const std::string& caminho) const;
    void gravarRelacoes(const std::string& caminho) const;
    void gravarAfinidades(const std::string& caminho) const;
    // Writes the four pages into the folder, in this order: mmsintomas.html, mmperfis.html,
    // mmrelacoes.html, mmafinidades.html.
    void gravarTodas(const std::string& pasta) const;

private:
    const BMateriaMedicaComparada& comparacao() const;
    void escreverRepertorioReverso(EscritorPagina& e) const;
    void escreverPerfis(EscritorPagina& e) const;
    void escreverRelacoes(EscritorPagina& e) const;
    void escreverAfinidades(EscritorPagina& e) const;

    const BMateriaMedicaComparada* comparacao_ = nullptr;
    std::map<const BTipoSintoma*, bool> capitulos_;
};
