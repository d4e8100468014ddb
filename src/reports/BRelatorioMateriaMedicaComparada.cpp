#include "reports/BRelatorioMateriaMedicaComparada.h"

#include <filesystem>

#include "analysis/BMateriaMedicaComparada.h"
#include "model/BExcecao.h"
#include "model/BMedicamento.h"
#include "model/BRelationship.h"
#include "model/BSintoma.h"
#include "model/Codificacao.h"
#include "model/Mensagens.h"
#include "model/Texto.h"
#include "reports/PaginaHtml.h"

namespace {

const char* const kCabecalho =
    "<html><head><link rel='stylesheet' type='text/css' href='css/style.css' />"
    "<script src='js/sorttable.js'></script></head><body>";
const char* const kRodape = "</body></html>";

std::string rotulo(const BMedicamento* medicamento) { return escaparHtml(medicamento->getAbreviatura()); }

// "<th>label</th>" for every compared remedy, in order.
std::string cabecasColunas(const BMateriaMedicaComparada& c) {
    std::string t;
    for (const BMedicamento* m : c.getMedicamentos()) t += "<th>" + rotulo(m) + "</th>";
    return t;
}

std::string celulaGrau(int valor) {
    if (valor <= 0) return "<td>&nbsp;</td>";
    const std::string v = std::to_string(valor);
    return "<td class='affinity" + v + "'>" + v + "</td>";
}

}  // namespace

const BMateriaMedicaComparada& BRelatorioMateriaMedicaComparada::comparacao() const {
    if (comparacao_ == nullptr) throw BExcecaoViolacaoAcesso();
    return *comparacao_;
}

std::string BRelatorioMateriaMedicaComparada::afinidades() const {
    const BMateriaMedicaComparada& c = comparacao();
    std::string p = kCabecalho;
    p += "<h1>Afinidades</h1><table border='1'><tr><th>&nbsp;</th>" + cabecasColunas(c) + "</tr>";
    for (const BMedicamento* a : c.getMedicamentos()) {
        p += "<tr><th>" + rotulo(a) + "</th>";
        for (const BMedicamento* b : c.getMedicamentos()) p += celulaGrau(c.afinidade(a, b));
        p += "</tr>";
    }
    p += "</table>";
    return p + kRodape;
}

std::string BRelatorioMateriaMedicaComparada::relacoes() const {
    struct Imagem {
        unsigned char tipo;
        const char* arquivo;
        std::string texto;
    };
    static const Imagem imagens[] = {
        {BRelationship::kComplemento, "complemento.png", "Complementos"},
        {BRelationship::kSegueBem, "seguebem.png", utf8ParaCp1252("Remédios que seguem bem")},
        {BRelationship::kInimigo, "inimigo.png", "Inimigos"},
        {BRelationship::kAntidoto, "antidoto.png", utf8ParaCp1252("Antídotos")},
    };
    const BMateriaMedicaComparada& c = comparacao();
    std::string p = kCabecalho;
    p += "<h1>Rela&ccedil;&otilde;es</h1><table border='1'><tr><th>&nbsp;</th>" + cabecasColunas(c) + "</tr>";
    for (const BMedicamento* a : c.getMedicamentos()) {
        p += "<tr><th>" + rotulo(a) + "</th>";
        for (const BMedicamento* b : c.getMedicamentos()) {
            p += "<td>";
            for (const Imagem& i : imagens)
                if (c.temRelacao(a, b, i.tipo)) p += std::string("<img src='") + i.arquivo + "' alt='" + i.texto + "' />";
            p += "&nbsp;</td>";
        }
        p += "</tr>";
    }
    p += "</table>";
    return p + kRodape;
}

std::string BRelatorioMateriaMedicaComparada::perfis() const {
    static const std::string secoes[] = {"",
                                         "Perfil",
                                         utf8ParaCp1252("Região"),
                                         "Mental",
                                         utf8ParaCp1252("Comparações sugeridas"),
                                         "Causas",
                                         "Agg.",
                                         "Amel."};
    const BMateriaMedicaComparada& c = comparacao();
    std::string p = kCabecalho;
    p += "<h1>Perfis</h1>";
    if (c.numeroMedicamentos() > 3)
        p += "<p><font color='#ff0000'>Para mais de 3 medicamentos, a visualiza&ccedil;&atilde;o dos perfis pode "
             "ficar confusa.</font></p>";
    p += "<table border='1'><tr>" + cabecasColunas(c) + "</tr>";
    for (const std::string& secao : secoes) {
        p += "<tr>";
        for (const BMedicamento* m : c.getMedicamentos()) {
            const std::string& texto = m->getPerfil().texto(secao);
            if (texto.empty()) {
                p += "<td>&nbsp;</td>";
                continue;
            }
            p += "<td>";
            if (!secao.empty()) p += "<h2>" + secao + "</h2>";
            p += escaparHtml(texto) + "</td>";
        }
        p += "</tr>";
    }
    p += "</table>";
    return p + kRodape;
}

std::string BRelatorioMateriaMedicaComparada::repertorioReverso() const {
    static const std::string capitulo = utf8ParaCp1252("<th>Capítulo</th>");
    const BMateriaMedicaComparada& c = comparacao();
    std::string p = kCabecalho;
    p += "<h1>Repert&oacute;rio reverso</h1><table border='1' class='sortable'><tr>" + capitulo + "<th>Sintoma</th>" +
         cabecasColunas(c) + "</tr>";
    for (const BItemMateriaMedicaComparada& item : c.getItens()) {
        const BSintoma* s = item.getSintoma();
        const BTipoSintoma* tipo = s != nullptr ? s->tipoSintoma() : nullptr;
        const auto marca = capitulos_.find(tipo);
        if (tipo == nullptr || marca == capitulos_.end() || !marca->second) continue;
        p += "<tr><td>" + escaparHtml(nomeExibicao(tipo->getTexto())) + "</td><td>" +
             escaparHtml(s->textoCompleto(", ")) + "</td>";
        for (const BMedicamento* m : c.getMedicamentos()) p += celulaGrau(item.grau(m));
        p += "</tr>";
    }
    p += "</table>";
    return p + kRodape;
}

void BRelatorioMateriaMedicaComparada::gravarRepertorioReverso(const std::string& caminho) const {
    gravarPagina(caminho, repertorioReverso());
}

void BRelatorioMateriaMedicaComparada::gravarPerfis(const std::string& caminho) const {
    gravarPagina(caminho, perfis());
}

void BRelatorioMateriaMedicaComparada::gravarRelacoes(const std::string& caminho) const {
    gravarPagina(caminho, relacoes());
}

void BRelatorioMateriaMedicaComparada::gravarAfinidades(const std::string& caminho) const {
    gravarPagina(caminho, afinidades());
}

void BRelatorioMateriaMedicaComparada::gravarTodas(const std::string& pasta) const {
    const std::filesystem::path p(pasta);
    gravarRepertorioReverso((p / "mmsintomas.html").string());
    gravarPerfis((p / "mmperfis.html").string());
    gravarRelacoes((p / "mmrelacoes.html").string());
    gravarAfinidades((p / "mmafinidades.html").string());
}
