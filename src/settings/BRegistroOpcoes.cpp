/*
 * Maps the user's options to and from text values in one group of the settings store. ler() marks
 * the object as read and resets the two languages. If the group exists, it then parses each value
 * by comparing it with one fixed text. gravar() runs from the destructor only while the object is
 * marked read; it writes the same texts back and syncs.
 */
#include "settings/BRegistroOpcoes.h"

#include <QSettings>

#include "settings/BChaveConfiguracoes.h"

namespace {

const QString kGrupo = QStringLiteral("Software/Calvindo/Options");
// Stored under this spelling; a value under another spelling ("activeRepertory") is still read.
const QString kRepertorioAtivo = QStringLiteral("ActiveRepertory");
const QString kIdiomaRepertorizacao = QStringLiteral("repertorizationLanguage");
const QString kOrdemMateriaMedica = QStringLiteral("materiaMedicaSortOrder");
const QString kIdiomaMateriaMedica = QStringLiteral("materiaMedicaLanguage");
const QString kMostrarAbertura = QStringLiteral("showStart");
const QString kMostrarDicas = QStringLiteral("showTips");
const QString kPesquisarAoDigitar = QStringLiteral("searchAsYouType");

const std::string kPadraoRepertorio = "Calvindo";

// The texts of the languages -1, 0 and 1; any other value is stored as the text that reads back
// as the value's default.
std::string textoIdioma(int idioma, const char* foraDaTabela) {
    // Example: a repertorization language of 1 is stored as "Portuguese". A value of 7 is stored
    // as foraDaTabela, "English", which ler() turns back into kIdiomaIngles.
    switch (idioma) {
        case -1: return "Latin";
        case 0: return "English";
        case 1: return "Portuguese";
        default: return foraDaTabela;
    }
}

// A missing value is never equal, so each test below falls to the choice made for a text other
// than the one compared.
bool igual(const std::optional<std::string>& valor, const char* texto) { return valor && *valor == texto; }

const char* simNao(bool valor) { return valor ? "Yes" : "No"; }

}  // namespace

BRegistroOpcoes::BRegistroOpcoes(QSettings& settings) : settings_(settings) {}

BRegistroOpcoes::~BRegistroOpcoes() {
    if (lido_)
        gravar();
}

void BRegistroOpcoes::ler() {
    lido_ = true;
    // The two languages are reset even when the group is missing. The other members keep what they
    // held, which on a first read are the class defaults.
    idiomaRepertorizacao_ = kIdiomaIngles;
    idiomaMateriaMedica_ = kMedicamentoLatim;

    const BChaveConfiguracoes chave(settings_, kGrupo);
    if (!chave.existe())
        return;

    const auto repertorio = chave.texto(kRepertorioAtivo);
    // An empty stored name counts as missing, so the active repertory is never empty once ler()
    // finds the group.
    repertorioAtivo_ = repertorio && !repertorio->empty() ? *repertorio : kPadraoRepertorio;

    if (igual(chave.texto(kIdiomaRepertorizacao), "Portuguese"))
        idiomaRepertorizacao_ = kIdiomaPortugues;

    // Only the exact text "Abbreviation" selects abbreviations. A missing value or any other text
    // shows names, whereas a missing group leaves abbreviations.
    mostrarPorNome_ = !igual(chave.texto(kOrdemMateriaMedica), "Abbreviation");

    const auto idiomaMateriaMedica = chave.texto(kIdiomaMateriaMedica);
    if (igual(idiomaMateriaMedica, "Portuguese"))
        idiomaMateriaMedica_ = kMedicamentoPortugues;
    else if (igual(idiomaMateriaMedica, "English"))
        idiomaMateriaMedica_ = kMedicamentoIngles;

    // The start screen and tips stay on unless stored as "No". Search-as-you-type is on only when
    // stored as "Yes".
    mostrarAbertura_ = !igual(chave.texto(kMostrarAbertura), "No");
    mostrarDicas_ = !igual(chave.texto(kMostrarDicas), "No");
    pesquisarAoDigitar_ = igual(chave.texto(kPesquisarAoDigitar), "Yes");
}

void BRegistroOpcoes::gravar() {
    BChaveConfiguracoes chave(settings_, kGrupo);
    chave.gravar(kRepertorioAtivo, repertorioAtivo_);
    chave.gravar(kIdiomaRepertorizacao, textoIdioma(idiomaRepertorizacao_, "English"));
    chave.gravar(kOrdemMateriaMedica, mostrarPorNome_ ? "Name" : "Abbreviation");
    chave.gravar(kIdiomaMateriaMedica, textoIdioma(idiomaMateriaMedica_, "Latin"));
    chave.gravar(kMostrarAbertura, simNao(mostrarAbertura_));
    chave.gravar(kMostrarDicas, simNao(mostrarDicas_));
    chave.gravar(kPesquisarAoDigitar, simNao(pesquisarAoDigitar_));
    settings_.sync();  // a failure to store is silent: the options only stay as they were
}
