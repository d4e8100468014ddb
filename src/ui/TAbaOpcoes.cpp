/*
 * Builds the options tab from two exclusive radio groups and a combo box, and moves values between
 * these controls and the option registry, plus the active repertory for the language. carregar
 * fills the controls and clears both change flags. gravar writes back only what differs and raises
 * the matching flag, so the caller can tell what to refresh. The ids given to the buttons in the
 * constructor are the indices that indiceIdioma, indiceMateriaMedica and their setters use, so the
 * two must stay in step.
 */
#include "ui/TAbaOpcoes.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "analysis/BInterfaceSintomas.h"
#include "model/BRepertorio.h"
#include "settings/BRegistroOpcoes.h"

namespace {

// Registers the button in the exclusive group under id, which is the value checkedId later
// returns. It also sets the object name, so the button can be found by name.
QRadioButton* novaOpcao(QGroupBox* grupo, QButtonGroup* botoes, int id, const char* nome, const QString& texto) {
    auto* opcao = new QRadioButton(texto, grupo);
    opcao->setObjectName(QLatin1String(nome));
    botoes->addButton(opcao, id);
    return opcao;
}

// Combo index of a remedy-name language: 0 Latin, 1 English, 2 Portuguese.
int indiceIdiomaMedicamentos(std::int8_t idioma) {
    if (idioma == BRegistroOpcoes::kMedicamentoIngles) return 1;
    if (idioma == BRegistroOpcoes::kMedicamentoPortugues) return 2;
    // Any value other than English or Portuguese maps to 0, so Latin is also the index shown for
    // an unknown stored value.
    return 0;
}

// Inverse of indiceIdiomaMedicamentos. Index 1 gives English and 2 gives Portuguese; any other
// index, including -1 from a combo with no current item, gives Latin.
std::int8_t idiomaMedicamentos(int indice) {
    if (indice == 1) return BRegistroOpcoes::kMedicamentoIngles;
    if (indice == 2) return BRegistroOpcoes::kMedicamentoPortugues;
    return BRegistroOpcoes::kMedicamentoLatim;
}

}  // namespace

TAbaOpcoes::TAbaOpcoes(BRegistroOpcoes& opcoes, BInterfaceSintomas& interfaceSintomas, QWidget* pai)
    : TAbaDialogo(pai), opcoes_(opcoes), interface_(interfaceSintomas) {
    setObjectName(QStringLiteral("TabSheetOpcoes"));

    RadioGroupLanguage = new QGroupBox(QStringLiteral("Idioma adotado na repertorização"), this);
    RadioGroupLanguage->setObjectName(QStringLiteral("RadioGroupLanguage"));
    escolhaIdioma = new QButtonGroup(this);
    auto* idiomas = new QVBoxLayout(RadioGroupLanguage);
    idiomas->addWidget(novaOpcao(RadioGroupLanguage, escolhaIdioma, 0, "RadioButtonIngles", QStringLiteral("Inglês")));
    idiomas->addWidget(
        novaOpcao(RadioGroupLanguage, escolhaIdioma, 1, "RadioButtonPortugues", QStringLiteral("Português")));

    RadioGroupMateriaMedica = new QGroupBox(QStringLiteral("Materia medica apresentada por"), this);
    RadioGroupMateriaMedica->setObjectName(QStringLiteral("RadioGroupMateriaMedica"));
    escolhaMateriaMedica = new QButtonGroup(this);
    ComboBoxIdiomaMedicamentos = new QComboBox(RadioGroupMateriaMedica);
    ComboBoxIdiomaMedicamentos->setObjectName(QStringLiteral("ComboBoxIdiomaMedicamentos"));
    ComboBoxIdiomaMedicamentos->addItems({QStringLiteral("Latim"), QStringLiteral("Inglês"), QStringLiteral("Português")});
    auto* porNome = new QHBoxLayout;
    porNome->addWidget(novaOpcao(RadioGroupMateriaMedica, escolhaMateriaMedica, 0, "RadioButtonNome", QStringLiteral("Nome")));
    porNome->addWidget(ComboBoxIdiomaMedicamentos);
    porNome->addStretch(1);
    auto* nomes = new QVBoxLayout(RadioGroupMateriaMedica);
    nomes->addLayout(porNome);
    nomes->addWidget(
        novaOpcao(RadioGroupMateriaMedica, escolhaMateriaMedica, 1, "RadioButtonAbreviatura", QStringLiteral("Abreviatura")));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RadioGroupLanguage);
    layout->addWidget(RadioGroupMateriaMedica);
    layout->addStretch(1);

    // The names' language counts only for names.
    connect(escolhaMateriaMedica, &QButtonGroup::idToggled, this,
            [this] { ComboBoxIdiomaMedicamentos->setEnabled(indiceMateriaMedica() == 0); });
}

// With a repertory open, its own language wins over the registry. For example, if the registry
// says English but the active repertory is Portuguese, this returns true.
bool TAbaOpcoes::idiomaPortuguesAtual() const {
    if (interface_.temRepertorioAtivo()) return interface_.repertorioAtivo().getIdiomaPortugues();
    return opcoes_.getIdiomaRepertorizacao() == BRegistroOpcoes::kIdiomaPortugues;
}

void TAbaOpcoes::carregar() {
    // Cleared on each load, so the flags report only what the next gravar changes.
    idiomaMudou_ = false;
    nomenclaturaMudou_ = false;
    // The naming is set first, which also enables or disables the combo. The combo's index is
    // still loaded while disabled, so the stored names' language survives a switch back to "Nome".
    definirIndiceMateriaMedica(opcoes_.getMostrarPorNome() ? 0 : 1);
    ComboBoxIdiomaMedicamentos->setCurrentIndex(indiceIdiomaMedicamentos(opcoes_.getIdiomaMateriaMedica()));
    definirIndiceIdioma(idiomaPortuguesAtual() ? 1 : 0);
}

void TAbaOpcoes::gravar() {
    // The choice is compared with the effective language, not the registry. With a repertory open,
    // picking its own language writes nothing, even when the registry holds the other one.
    const bool portugues = indiceIdioma() == 1;
    if (portugues != idiomaPortuguesAtual()) {
        idiomaMudou_ = true;
        opcoes_.setIdiomaRepertorizacao(portugues ? BRegistroOpcoes::kIdiomaPortugues : BRegistroOpcoes::kIdiomaIngles);
        if (interface_.temRepertorioAtivo()) interface_.repertorioAtivo().setIdiomaPortugues(portugues);
    }

    // Both naming values are written together when either differs. Switching only to "Abreviatura"
    // also stores the combo's language, which the combo kept while disabled.
    const bool porNome = indiceMateriaMedica() == 0;
    const std::int8_t idiomaNomes = idiomaMedicamentos(ComboBoxIdiomaMedicamentos->currentIndex());
    if (porNome != opcoes_.getMostrarPorNome() || idiomaNomes != opcoes_.getIdiomaMateriaMedica()) {
        nomenclaturaMudou_ = true;
        opcoes_.setMostrarPorNome(porNome);
        opcoes_.setIdiomaMateriaMedica(idiomaNomes);
    }
}

// checkedId is -1 when no button is checked, and gravar then reads that as "not Portuguese".
int TAbaOpcoes::indiceIdioma() const { return escolhaIdioma->checkedId(); }

int TAbaOpcoes::indiceMateriaMedica() const { return escolhaMateriaMedica->checkedId(); }

// An index with no button, where button returns null, leaves the current check as it was.
void TAbaOpcoes::definirIndiceIdioma(int indice) {
    if (QAbstractButton* botao = escolhaIdioma->button(indice)) botao->setChecked(true);
}

void TAbaOpcoes::definirIndiceMateriaMedica(int indice) {
    if (QAbstractButton* botao = escolhaMateriaMedica->button(indice)) botao->setChecked(true);
    // The enabling is redone here because setChecked on a button that is already checked toggles
    // nothing, so the connected idToggled lambda would not run.
    ComboBoxIdiomaMedicamentos->setEnabled(indiceMateriaMedica() == 0);
}
