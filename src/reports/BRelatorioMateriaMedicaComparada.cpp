/*
 * Produces the four comparison pages from the BMateriaMedicaComparada given to setComparacao. Each
 * escrever* method writes one page into an EscritorPagina, so the same code serves the string
 * getters through paginaEmTexto and the gravar* methods through gravarEmArquivo. Every page shares
 * kCabecalho, kRodape and a header row of the remedies' abbreviations in getMedicamentos order,
 * and grade cells come from celulaGrau. comparacao() throws BExcecaoViolacaoAcesso while no
 * comparison is set.
 */
#include "reports/BRelatorioMateriaMedicaComparada.h"

#include <filesystem>
#include <string>
#include <vector>

#include "analysis/BMateriaMedicaComparada.h"
#include "model/BExcecao.h"
#include "model/BMedicamento.h"
#include "model/BRelationship.h"
#include "model/BSintoma.h"
#include "model/Codificacao.h"
#include "model/Mensagens.h"
#include "model/Texto.h"
#include "reports/EscritorPagina.h"

namespace {

const char* const kCabecalho =
    "<html><head><link rel='stylesheet' type='text/css' href='css/style.css' />"
    "<script src='js/sorttable.js'></script></head><body>";
const char* const kRodape = "</body></html>";

void rotulo(EscritorPagina& e, const BMedicamento* medicamento) { e.escreverEscapado(medicamento->getAbreviatura()); }

// "<th>label</th>" for every compared remedy, in order.
void cabecasColunas(EscritorPagina& e, const BMateriaMedicaComparada& c) {
    for (const BMedicamento* m : c.getMedicamentos()) {
        e.escrever("<th>");
        rotulo(e, m);
        e.escrever("</th>");
    }
}

void celulaGrau(EscritorPagina& e, int valor) {
    // The cells of the usual grades, made once.
    static const std::vector<std::string> prontas = [] {
        std::vector<std::string> c{"<td>&nbsp;</td>"};
        for (int v = 1; v < 10; ++v)
            c.push_back("<td class='affinity" + std::to_string(v) + "'>" + std::to_string(v) + "</td>");
        return c;
    }();
    // Values of 0 or less give a blank cell and 1 to 9 reuse the cells made once. Values of 10 and
    // above are built each time: 12 gives "<td class='affinity12'>12</td>".
    if (valor <= 0) {
        e.escrever(prontas[0]);
    } else if (valor < static_cast<int>(prontas.size())) {
        e.escrever(prontas[static_cast<std::size_t>(valor)]);
    } else {
        e.escrever("<td class='affinity");
        e.escreverNumero(valor);
        e.escrever("'>");
        e.escreverNumero(valor);
        e.escrever("</td>");
    }
}

// The page made by escrever, as a string.
template <typename Escrever>
std::string paginaEmTexto(Escrever escrever) {
    std::string pagina;
    EscritorPagina e(pagina);
    // The page text goes only into the string; no file is involved.
    escrever(e);
    return pagina;
}

// The page made by escrever, written to caminho through a bounded buffer.
template <typename Escrever>
void gravarEmArquivo(const std::string& caminho, Escrever escrever) {
    // The file is created or truncated here. If escrever throws, concluir is skipped and the
    // destructor closes the partly written file without reporting.
    EscritorPagina e(caminho);
    escrever(e);
    e.concluir();
}

}  // namespace

const BMateriaMedicaComparada& BRelatorioMateriaMedicaComparada::comparacao() const {
    // Every page and every gravar method passes through here, so a report without a comparison
    // fails before anything is written.
    if (comparacao_ == nullptr) throw BExcecaoViolacaoAcesso();
    return *comparacao_;
}

void BRelatorioMateriaMedicaComparada::escreverAfinidades(EscritorPagina& e) const {
    const BMateriaMedicaComparada& c = comparacao();
    e.escrever(kCabecalho);
    e.escrever("<h1>Afinidades</h1><table border='1'><tr><th>&nbsp;</th>");
    cabecasColunas(e, c);
    e.escrever("</tr>");
    for (const BMedicamento* a : c.getMedicamentos()) {
        e.escrever("<tr><th>");
        rotulo(e, a);
        e.escrever("</th>");
        // There is one row per remedy a and one column per remedy b, in the same order, so the
        // diagonal holds afinidade(a, a).
        for (const BMedicamento* b : c.getMedicamentos()) celulaGrau(e, c.afinidade(a, b));
        e.escrever("</tr>");
    }
    e.escrever("</table>");
    e.escrever(kRodape);
}

void BRelatorioMateriaMedicaComparada::escreverRelacoes(EscritorPagina& e) const {
    struct Imagem {
        unsigned char tipo;
        const char* arquivo;
        std::string texto;
    };
    // Icons appear in this order inside a cell, whatever the data holds.
    static const Imagem imagens[] = {
        {BRelationship::kComplemento, "complemento.png", "Complementos"},
        {BRelationship::kSegueBem, "seguebem.png", utf8ParaCp1252("Remédios que seguem bem")},
        {BRelationship::kInimigo, "inimigo.png", "Inimigos"},
        {BRelationship::kAntidoto, "antidoto.png", utf8ParaCp1252("Antídotos")},
    };
    const BMateriaMedicaComparada& c = comparacao();
    e.escrever(kCabecalho);
    e.escrever("<h1>Rela&ccedil;&otilde;es</h1><table border='1'><tr><th>&nbsp;</th>");
    cabecasColunas(e, c);
    e.escrever("</tr>");
    for (const BMedicamento* a : c.getMedicamentos()) {
        e.escrever("<tr><th>");
        rotulo(e, a);
        e.escrever("</th>");
        for (const BMedicamento* b : c.getMedicamentos()) {
            e.escrever("<td>");
            // Each relation type found for the pair adds an image, so a cell may hold several
            // icons or none; the trailing &nbsp; keeps it from being empty.
            for (const Imagem& i : imagens) {
                if (!c.temRelacao(a, b, i.tipo)) continue;
                e.escrever("<img src='");
                e.escrever(i.arquivo);
                e.escrever("' alt='");
                e.escrever(i.texto);
                e.escrever("' />");
            }
            e.escrever("&nbsp;</td>");
        }
        e.escrever("</tr>");
    }
    e.escrever("</table>");
    e.escrever(kRodape);
}

void BRelatorioMateriaMedicaComparada::escreverPerfis(EscritorPagina& e) const {
    // The first, unnamed section makes a row without a heading; every other row shows its name as
    // an h2 in each cell that has text.
    static const std::string secoes[] = {"",
                                         "Perfil",
                                         utf8ParaCp1252("Região"),
                                         "Mental",
                                         utf8ParaCp1252("Comparações sugeridas"),
                                         "Causas",
                                         "Agg.",
                                         "Amel."};
    const BMateriaMedicaComparada& c = comparacao();
    e.escrever(kCabecalho);
    e.escrever("<h1>Perfis</h1>");
    // Above three remedies only a warning is added; all profiles are still shown.
    if (c.numeroMedicamentos() > 3)
        e.escrever("<p><font color='#ff0000'>Para mais de 3 medicamentos, a visualiza&ccedil;&atilde;o dos perfis pode "
                   "ficar confusa.</font></p>");
    e.escrever("<table border='1'><tr>");
    cabecasColunas(e, c);
    e.escrever("</tr>");
    for (const std::string& secao : secoes) {
        e.escrever("<tr>");
        for (const BMedicamento* m : c.getMedicamentos()) {
            const std::string& texto = m->getPerfil().texto(secao);
            // A remedy without text in this section gets a blank cell, so the columns stay
            // aligned.
            if (texto.empty()) {
                e.escrever("<td>&nbsp;</td>");
                continue;
            }
            e.escrever("<td>");
            if (!secao.empty()) {
                e.escrever("<h2>");
                e.escrever(secao);
                e.escrever("</h2>");
            }
            e.escreverEscapado(texto);
            e.escrever("</td>");
        }
        e.escrever("</tr>");
    }
    e.escrever("</table>");
    e.escrever(kRodape);
}

void BRelatorioMateriaMedicaComparada::escreverRepertorioReverso(EscritorPagina& e) const {
    static const std::string capitulo = utf8ParaCp1252("<th>Capítulo</th>");
    const BMateriaMedicaComparada& c = comparacao();
    e.escrever(kCabecalho);
    e.escrever("<h1>Repert&oacute;rio reverso</h1><table border='1' class='sortable'><tr>");
    e.escrever(capitulo);
    e.escrever("<th>Sintoma</th>");
    cabecasColunas(e, c);
    e.escrever("</tr>");
    const int colunas = c.numeroMedicamentos();
    // The rows of one chapter mostly follow one another: its mark and text are looked up once.
    const BTipoSintoma* ultimo = nullptr;
    bool mostrar = false;
    std::string_view textoCapitulo;
    for (int i = 0; i < c.numeroItens(); ++i) {
        // Both are called with rows 16 and 8 ahead of i, before the current row is read.
        c.anteciparItem(i + 16);
        c.anteciparTexto(i + 8);
        const BTipoSintoma* tipo = c.capituloItem(i);
        // Items without a chapter are skipped entirely.
        if (tipo == nullptr) continue;
        if (tipo != ultimo) {
            const auto marca = capitulos_.find(tipo);
            // A chapter absent from capitulos_ counts as hidden, as does one marked false. A run
            // of rows from one hidden chapter costs a single lookup.
            mostrar = marca != capitulos_.end() && marca->second;
            textoCapitulo = vistaExibicao(tipo->getTexto());
            ultimo = tipo;
        }
        if (!mostrar) continue;
        e.escrever("<tr><td>");
        e.escreverEscapado(textoCapitulo);
        e.escrever("</td><td>");
        e.escreverEscapado(c.textoItem(i));
        e.escrever("</td>");
        // Writes one grade cell per compared remedy, by column index, matching the header order.
        for (int coluna = 0; coluna < colunas; ++coluna) celulaGrau(e, c.grauItem(i, coluna));
        e.escrever("</tr>");
    }
    e.escrever("</table>");
    e.escrever(kRodape);
}

std::string BRelatorioMateriaMedicaComparada::repertorioReverso() const {
    return paginaEmTexto([this](EscritorPagina& e) { escreverRepertorioReverso(e); });
}

std::string BRelatorioMateriaMedicaComparada::perfis() const {
    return paginaEmTexto([this](EscritorPagina& e) { escreverPerfis(e); });
}

std::string BRelatorioMateriaMedicaComparada::relacoes() const {
    return paginaEmTexto([this](EscritorPagina& e) { escreverRelacoes(e); });
}

std::string BRelatorioMateriaMedicaComparada::afinidades() const {
    return paginaEmTexto([this](EscritorPagina& e) { escreverAfinidades(e); });
}

void BRelatorioMateriaMedicaComparada::gravarRepertorioReverso(const std::string& caminho) const {
    // comparacao() is called first so that a missing comparison throws before EscritorPagina
    // creates or truncates the file.
    comparacao();  // before the file is touched
    gravarEmArquivo(caminho, [this](EscritorPagina& e) { escreverRepertorioReverso(e); });
}

void BRelatorioMateriaMedicaComparada::gravarPerfis(const std::string& caminho) const {
    comparacao();
    gravarEmArquivo(caminho, [this](EscritorPagina& e) { escreverPerfis(e); });
}

void BRelatorioMateriaMedicaComparada::gravarRelacoes(const std::string& caminho) const {
    comparacao();
    gravarEmArquivo(caminho, [this](EscritorPagina& e) { escreverRelacoes(e); });
}

void BRelatorioMateriaMedicaComparada::gravarAfinidades(const std::string& caminho) const {
    comparacao();
    gravarEmArquivo(caminho, [this](EscritorPagina& e) { escreverAfinidades(e); });
}

void BRelatorioMateriaMedicaComparada::gravarTodas(const std::string& pasta) const {
    const std::filesystem::path p(pasta);
    // The pages are written one after another; an exception stops the rest, and files already
    // written stay on disk.
    gravarRepertorioReverso((p / "mmsintomas.html").string());
    gravarPerfis((p / "mmperfis.html").string());
    gravarRelacoes((p / "mmrelacoes.html").string());
    gravarAfinidades((p / "mmafinidades.html").string());
}
