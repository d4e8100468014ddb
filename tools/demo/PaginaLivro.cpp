/*
 * Builds one Windows-1252 HTML book page for a root remedy. Constant texts are written in UTF-8
 * and converted where they are used, while record fields are appended as they are. The page has a
 * title and names, then synonyms taken from equivalents of the root, then profile sections in
 * secoesPerfil order. After those come relations grouped by kind in a table, and outgoing
 * affinities by descending value, with the footer last.
 */
#include "demo/PaginaLivro.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "demo/MateriaMedicaDemo.h"
#include "model/Codificacao.h"
#include "model/Mensagens.h"

namespace {

// Page texts, written in UTF-8.
constexpr std::string_view kSinonimos = "Sinônimos: ";
constexpr std::string_view kRelacoes = "Relações";
constexpr std::string_view kAfinidades = "Afinidades";
constexpr std::string_view kRodape =
    "<p class=\"rodape\"><a href=\"../start.html\">Início</a> - Dados de demonstração; não constituem "
    "orientação clínica.</p>\n";

// Joins the items with ", ". An empty list gives an empty string.
std::string juntar(const std::vector<std::string>& itens) {
    std::string texto;
    for (std::size_t i = 0; i < itens.size(); ++i) {
        if (i > 0) texto += ", ";
        texto += itens[i];
    }
    return texto;
}

// The link target goes through paginaLivro, so a link to "con" points at "conium.html" while the
// link text stays "con".
std::string ligacao(const RegistroMedicamento& outro) {
    return "<a href=\"" + MateriaMedicaDemo::paginaLivro(outro.abreviatura) + "\">" + outro.abreviatura + "</a>";
}

}  // namespace

std::string PaginaLivro::gerar(const MateriaMedicaDemo& mm, std::int32_t idRaiz) {
    // idRaiz must be in medicamentos(); at() throws otherwise.
    const RegistroMedicamento& m = mm.medicamento(idRaiz);
    std::string p;
    p += "<html>\n<head>\n";
    p += "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\n";
    p += "<title>" + m.nomeLatino + " (" + m.abreviatura + ")</title>\n";
    p += "<link rel=\"stylesheet\" type=\"text/css\" href=\"../css/style.css\">\n";
    p += "</head>\n<body class=\"livro\">\n";
    p += "<h1>" + m.nomeLatino + "</h1>\n";
    p += "<p class=\"nomes\">" + m.abreviatura;
    if (!m.nomePortugues.empty()) p += " - " + m.nomePortugues;
    if (!m.nomeIngles.empty()) p += " - " + m.nomeIngles;
    p += "</p>\n";

    std::vector<std::string> equivalentes;
    // Synonyms are the Latin names of every record whose equivalencia is this root, in file order.
    for (const RegistroMedicamento& e : mm.medicamentos().registros)
        if (e.equivalencia == idRaiz) equivalentes.push_back(e.nomeLatino);
    if (!equivalentes.empty()) p += "<p class=\"sinonimos\">" + utf8ParaCp1252(kSinonimos) + juntar(equivalentes) + "</p>\n";

    // Sections are emitted in secoesPerfil order, whatever their order in perfis.txt. The empty
    // name becomes a summary paragraph with no heading.
    for (const std::string& secao : MateriaMedicaDemo::secoesPerfil()) {
        const auto entrada = std::find_if(m.perfil.begin(), m.perfil.end(),
                                          [&](const EntradaPerfil& e) { return e.secao == secao; });
        if (entrada == m.perfil.end()) continue;
        if (secao.empty())
            p += "<p class=\"resumo\">" + entrada->texto + "</p>\n";
        else
            p += "<h2>" + secao + "</h2>\n<p>" + entrada->texto + "</p>\n";
    }

    std::array<std::vector<std::string>, 4> porTipo;
    for (const RegistroRelacao& r : mm.relacoes()) {
        if (r.idMedicamentoA != idRaiz && r.idMedicamentoB != idRaiz) continue;
        // Each relation is stored once, but it is shown on the pages of both remedies, linking to
        // the other side.
        const RegistroMedicamento& outro = mm.medicamento(r.idMedicamentoA == idRaiz ? r.idMedicamentoB : r.idMedicamentoA);
        std::string item = ligacao(outro);
        if (!r.texto.empty()) item += " (" + r.texto + ")";
        // r.tipo runs 1..4, so tipo - 1 indexes porTipo; at() throws for any other value.
        porTipo.at(static_cast<std::size_t>(r.tipo - 1)).push_back(std::move(item));
    }
    // The heading and table appear only when at least one kind has items. Empty kinds get no row.
    if (std::any_of(porTipo.begin(), porTipo.end(), [](const auto& itens) { return !itens.empty(); })) {
        constexpr std::array<std::string_view, 4> kTitulos = {msg::kComplementos, msg::kSeguemBem, msg::kInimigos,
                                                              msg::kAntidotos};
        p += "<h2>" + utf8ParaCp1252(kRelacoes) + "</h2>\n<table class=\"relacoes\">\n";
        for (std::size_t tipo = 0; tipo < porTipo.size(); ++tipo)
            if (!porTipo[tipo].empty())
                p += "<tr><th>" + textoMensagem(kTitulos[tipo]) + "</th><td>" + juntar(porTipo[tipo]) + "</td></tr>\n";
        p += "</table>\n";
    }

    // Only affinities that start at this root are listed; incoming ones are ignored.
    std::vector<RegistroAfinidade> afinidades;
    for (const RegistroAfinidade& a : mm.afinidades())
        if (a.idOrigem == idRaiz) afinidades.push_back(a);
    // A stable sort keeps file order among equal values. For example, values 2, 4, 2 list as 4,
    // then the first 2, then the second 2.
    std::stable_sort(afinidades.begin(), afinidades.end(),
                     [](const RegistroAfinidade& a, const RegistroAfinidade& b) { return a.valor > b.valor; });
    if (!afinidades.empty()) {
        std::vector<std::string> itens;
        for (const RegistroAfinidade& a : afinidades) {
            const std::string valor = std::to_string(a.valor);
            // The value appears both as text and in the CSS class "affinity<value>".
            itens.push_back(ligacao(mm.medicamento(a.idDestino)) + " <span class=\"affinity" + valor + "\">" + valor +
                            "</span>");
        }
        p += "<h2>" + utf8ParaCp1252(kAfinidades) + "</h2>\n<p>" + juntar(itens) + "</p>\n";
    }

    p += utf8ParaCp1252(kRodape);
    p += "</body>\n</html>\n";
    return p;
}
