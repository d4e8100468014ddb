// The logic of the clinical record's own pages: the birth date and the age ("Identificação"), the
// first prescription and the remedy lists ("Programa Terapêutico"), the first return, the
// follow-ups and the prescriptions, and the refresh after a patient is opened.

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "model/Mensagens.h"
#include "records/BDataFicha.h"
#include "records/BExcecaoBanco.h"
#include "records/BTabela.h"
#include "records/TDataModuleClientes.h"
#include "ui/ConversaoQt.h"
#include "ui/TDialogos.h"
#include "ui/TFormClientes.h"
#include "ui/TPaginaSecao.h"
#include "ui/TSecoesFicha.h"
#include "ui/TVinculoCampos.h"

namespace {

// The three remedy combos of the first prescription on the Programa Terapêutico page.
// aplicarRemedios looks them up by object name, so these names must match the objectName of the
// combos on that page.
const char* const kRemediosPrimeiraPrescricao[] = {"DBComboBoxRemedio1", "DBComboBoxRemedio2", "DBComboBoxRemedio3"};
// The single remedy combo on the Prescrições page, found by object name in the same way.
const char* const kRemedioPrescricao = "DBComboBoxRemedioAnalise";

}  // namespace

// Each known section gets its signals connected and its first contents filled. Any other section
// number is left as the page was built.
void TFormClientes::prepararPagina(int no, TPaginaSecao& pagina) {
    switch (no) {
        case TSecoesFicha::kIdentificacao: prepararIdentificacao(pagina); break;
        case TSecoesFicha::kProgramaTerapeutico: prepararProgramaTerapeutico(pagina); break;
        case TSecoesFicha::kPrimeiroRetorno: prepararPrimeiroRetorno(pagina); break;
        case TSecoesFicha::kRetornosSubsequentes: prepararRetornos(pagina); break;
        case TSecoesFicha::kPrescricoes: prepararPrescricoes(pagina); break;
        default: break;
    }
}

// The order matters. The first prescription and first return are refreshed first. Then each list
// is reloaded and dados_ is asked for its last entry, or for a null date or 0 when the list is
// empty, before its chooser is refilled, because the chooser takes its current item from the
// table's current row. The remedy combos are read again last, after the tables have moved.
void TFormClientes::AtualizaFicha(bool reiniciarArvore) {
    atualizarPrimeiraPrescricao();
    atualizarPrimeiroRetorno();
    retornos_ = dados_.ListaRetornos();
    // With returns on two dates, the later one, the back of the list, is asked for. With none, an
    // invalid QDate is passed.
    dados_.LocalizaRetorno(retornos_.empty() ? QDate() : retornos_.back());
    preencherEscolhaRetornos();
    prescricoes_ = dados_.ListaPrescricoes();
    dados_.LocalizaPrescricao(prescricoes_.empty() ? 0 : prescricoes_.back());
    preencherEscolhaPrescricoes();
    SelecionaRemedios();
    // A false argument keeps the tree on the current section, as after inserting a first return.
    if (reiniciarArvore) selecionarNo(TSecoesFicha::kIdentificacao);
}

// ---------------------------------------------------------------------------------------------
// Identificação: birth date and age

void TFormClientes::prepararIdentificacao(TPaginaSecao& pagina) {
    // The mask is found as a child widget and DN through the page's field binding. DN's
    // textChanged copies the stored value into the mask. The mask's textEdited fires only on user
    // edits, so the setText inside DBEditDNChange does not loop back into MaskEditDNChange.
    auto* mascara = pagina.findChild<QLineEdit*>(QStringLiteral("MaskEditDN"));
    auto* dn = qobject_cast<QLineEdit*>(pagina.campo(QStringLiteral("DN")));
    connect(dn, &QLineEdit::textChanged, this, [this] { TDialogos::protegido([this] { DBEditDNChange(); }); });
    connect(mascara, &QLineEdit::textEdited, this, [this] { TDialogos::protegido([this] { MaskEditDNChange(); }); });
    // The filter lets eventFilter see the mask lose focus and warn about an invalid date.
    mascara->installEventFilter(this);
    // Called once here so that the mask and the age show the current record as soon as the page is
    // built.
    DBEditDNChange();
}

void TFormClientes::DBEditDNChange() {
    auto* dn = widgetDaPagina<QLineEdit>(TSecoesFicha::kIdentificacao, "DBEditDN");
    auto* mascara = widgetDaPagina<QLineEdit>(TSecoesFicha::kIdentificacao, "MaskEditDN");
    // The flag makes any nested call made while this one runs return at once, so the copy into the
    // mask cannot feed back into itself.
    if (dn == nullptr || mascara == nullptr || sincronizandoDN_) return;
    sincronizandoDN_ = true;
    const QDate data = BDataFicha::ler(dn->text());
    // A readable date is rewritten in BDataFicha's canonical form. Unreadable text is copied with
    // only its separators normalised, so the doctor still sees what is stored.
    mascara->setText(data.isValid() ? BDataFicha::texto(data) : BDataFicha::normalizarSeparadores(dn->text()));
    // The mask can be edited only while the client table has a current record.
    mascara->setEnabled(dados_.TableClientes().temRegistro());
    sincronizandoDN_ = false;
    // The mask now mirrors the stored value, so no user edit is pending for the focus-out warning.
    dnEditado_ = false;
    atualizarIdade(true);
}

void TFormClientes::MaskEditDNChange() {
    // The flag is set before the age is computed, so an invalid date is still flagged when focus
    // leaves the mask.
    dnEditado_ = true;
    atualizarIdade(true);
}

// The age label always follows the mask. The date is written only when the caller asks for it, the
// age is not empty and a client record exists. An empty age means the date was not accepted, so
// nothing is stored and dnEditado_ stays set.
void TFormClientes::atualizarIdade(bool gravarData) {
    auto* mascara = widgetDaPagina<QLineEdit>(TSecoesFicha::kIdentificacao, "MaskEditDN");
    auto* rotulo = widgetDaPagina<QLabel>(TSecoesFicha::kIdentificacao, "LabelIdadeAtual");
    if (mascara == nullptr || rotulo == nullptr) return;
    const QDate nascimento = BDataFicha::ler(mascara->text());
    const QString idade = BDataFicha::textoIdade(nascimento, dados_.hoje());
    rotulo->setText(idade);
    BTabela& mestre = dados_.TableClientes();
    if (!gravarData || idade.isEmpty() || !mestre.temRegistro()) return;
    const QString texto = BDataFicha::texto(nascimento);
    // The date is saved only when its canonical text differs from the stored one, so resyncing an
    // unchanged date neither writes nor saves.
    if (texto != mestre.valor(QStringLiteral("DN")).toString()) {
        mestre.setValor(QStringLiteral("DN"), texto);
        mestre.gravar();
    }
    // This point is reached only when a non-empty age was computed. An invalid edit returns
    // earlier and stays flagged for eventFilter.
    dnEditado_ = false;
}

// The age is read back from the label, so it reflects the last atualizarIdade. It is empty when
// the Identificação page is not built.
QString TFormClientes::textoIdade() const {
    auto* rotulo = widgetDaPagina<QLabel>(TSecoesFicha::kIdentificacao, "LabelIdadeAtual");
    return rotulo ? rotulo->text() : QString();
}

bool TFormClientes::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusOut && objeto->objectName() == QLatin1String("MaskEditDN") && dnEditado_) {
        // Focus lost because a popup opened or the window lost activation does not warn. Only
        // leaving the mask for another widget after an edit does.
        const Qt::FocusReason razao = static_cast<QFocusEvent*>(evento)->reason();
        // A birth date that is not a day before today is not stored; the doctor is told, the text stays.
        if (razao != Qt::PopupFocusReason && razao != Qt::ActiveWindowFocusReason && textoIdade().isEmpty())
            TDialogos::mostrarMensagem(textoUi(msg::kDataInvalida));
    }
    // The event always goes on to the base class and is never swallowed here.
    return QWidget::eventFilter(objeto, evento);
}

// ---------------------------------------------------------------------------------------------
// Programa Terapêutico: the first prescription and the remedy lists

void TFormClientes::prepararProgramaTerapeutico(TPaginaSecao&) {
    aplicarRemedios(TSecoesFicha::kProgramaTerapeutico);
    // The combos get whatever remedios_ holds at this point. The list may still be empty if
    // CarregaListaRemedios has not yet run; it fills the combos later.
    atualizarPrimeiraPrescricao();
}

void TFormClientes::CarregaListaRemedios(const std::string& abreviaturas) {
    const QString texto = deCp1252(abreviaturas);
    // "A\nB\n" splits into ["A","B",""], and the trailing empty entry is then removed, leaving
    // ["A","B"]. An empty input does not end with '\n', so the list holds one empty entry.
    QStringList linhas = texto.split(QLatin1Char('\n'));
    if (texto.endsWith(QLatin1Char('\n'))) linhas.removeLast();
    remedios_ = linhas;
    // Both pages are refreshed. A page that is not built yet is skipped here and gets the list
    // later, when it is prepared.
    aplicarRemedios(TSecoesFicha::kProgramaTerapeutico);
    aplicarRemedios(TSecoesFicha::kPrescricoes);
}

void TFormClientes::aplicarRemedios(int no) {
    TPaginaSecao* p = paginaConstruida(no);
    if (p == nullptr) return;
    QList<const char*> nomes;
    // Any section other than Programa Terapêutico gets the single Prescrições combo.
    if (no == TSecoesFicha::kProgramaTerapeutico)
        nomes = {std::begin(kRemediosPrimeiraPrescricao), std::end(kRemediosPrimeiraPrescricao)};
    else
        nomes = {kRemedioPrescricao};
    for (const char* nome : nomes) {
        auto* combo = p->findChild<QComboBox*>(QString::fromUtf8(nome));
        // Only a combo that has a field binding gets the items, set through that binding.
        if (TVinculoCampos* v = p->vinculoDe(combo)) v->definirItens(combo, remedios_);
    }
}

// Each bound combo on the two remedy pages is read again from its record, except one with a
// pending user edit, so an unsaved choice is never overwritten. Other fields are left untouched.
void TFormClientes::SelecionaRemedios() {
    for (int no : {TSecoesFicha::kProgramaTerapeutico, TSecoesFicha::kPrescricoes}) {
        TPaginaSecao* p = paginaConstruida(no);
        if (p == nullptr) continue;
        for (TVinculoCampos* v : p->vinculos())
            for (QWidget* campo : v->campos())
                if (qobject_cast<QComboBox*>(campo) && !v->pendente(campo)) v->reler(campo);
    }
}

void TFormClientes::atualizarPrimeiraPrescricao() {
    auto* grupo = widgetDaPagina<QWidget>(TSecoesFicha::kProgramaTerapeutico, "GroupBoxPrimeiraPrescricao");
    if (grupo == nullptr) return;
    BTabela& programa = tabela("TableProgramaTerapeutico");
    bool registrada = false;
    // The group is shown only when at least one of the nine columns is non-blank after trimming.
    // For example, Dose2 = " 5 " alone is enough. With no record the group stays hidden.
    if (programa.temRegistro())
        for (const char* coluna : {"Remedio", "Remedio2", "Remedio3", "Potencia", "Potencia2", "Potencia3", "Dose",
                                   "Dose2", "Dose3"})
            registrada = registrada || !programa.valor(QString::fromUtf8(coluna)).toString().trimmed().isEmpty();
    grupo->setVisible(registrada);
    // The group is always disabled, so the first prescription is shown here but never edited.
    grupo->setEnabled(false);
}

// ---------------------------------------------------------------------------------------------
// Primeiro Retorno

void TFormClientes::prepararPrimeiroRetorno(TPaginaSecao& pagina) {
    auto* botao = pagina.findChild<QPushButton*>(QStringLiteral("ButtonInserirPrimeiroRetorno"));
    connect(botao, &QPushButton::clicked, this,
            [this] { TDialogos::protegido([this] { ButtonInserirPrimeiroRetornoClick(); }); });
    atualizarPrimeiroRetorno();
}

void TFormClientes::atualizarPrimeiroRetorno() {
    auto* botao = widgetDaPagina<QWidget>(TSecoesFicha::kPrimeiroRetorno, "ButtonInserirPrimeiroRetorno");
    auto* painel = widgetDaPagina<QWidget>(TSecoesFicha::kPrimeiroRetorno, "PanelPrimeiroRetorno1");
    if (botao == nullptr || painel == nullptr) return;
    BTabela& retorno = tabela("TablePrimeiroRetorno");
    // A missing row, or a Data that trims to empty such as "  ", counts as no first return. In
    // that case the button is shown and the panel hidden, and otherwise the reverse.
    const bool vazio = !retorno.temRegistro() || retorno.valor(QStringLiteral("Data")).toString().trimmed().isEmpty();
    botao->setVisible(vazio);
    painel->setVisible(!vazio);
}

void TFormClientes::ButtonInserirPrimeiroRetornoClick() {
    BTabela& retorno = tabela("TablePrimeiroRetorno");
    // Nothing happens without an open patient or an existing first-return row.
    if (!pacienteAberto() || !retorno.temRegistro()) return;
    // Setting today's date turns the page from the button to the panel. AtualizaFicha(false) makes
    // that swap visible and refreshes the lists without moving the tree.
    retorno.setValor(QStringLiteral("Data"), BDataFicha::texto(dados_.hoje()));
    retorno.gravar();
    AtualizaFicha(false);
}

// ---------------------------------------------------------------------------------------------
// Retornos subsequentes

void TFormClientes::prepararRetornos(TPaginaSecao& pagina) {
    auto* escolha = pagina.findChild<QComboBox*>(QStringLiteral("ComboBoxRetornosSubsequentes"));
    auto* botao = pagina.findChild<QPushButton*>(QStringLiteral("ButtonInserirRetorno"));
    // currentIndexChanged also fires on programmatic changes, which is why the fill functions
    // block this combo's signals.
    connect(escolha, &QComboBox::currentIndexChanged, this,
            [this] { TDialogos::protegido([this] { ComboBoxRetornosSubsequentesChange(); }); });
    connect(botao, &QPushButton::clicked, this, [this] { TDialogos::protegido([this] { ButtonInserirRetornoClick(); }); });
    preencherEscolhaRetornos();
}

void TFormClientes::preencherEscolhaRetornos() {
    auto* escolha = widgetDaPagina<QComboBox>(TSecoesFicha::kRetornosSubsequentes, "ComboBoxRetornosSubsequentes");
    if (escolha == nullptr) return;
    // The blocker keeps clear, addItem and setCurrentIndex from firing
    // ComboBoxRetornosSubsequentesChange, which would save pending edits and move the table.
    const QSignalBlocker bloqueio(escolha);
    escolha->clear();
    for (const QDate& d : retornos_) escolha->addItem(BDataFicha::texto(d));
    BTabela& retornos = dados_.TableRetornosSubsequentes();
    const QDate atual = retornos.temRegistro() ? retornos.valor(QStringLiteral("Data")).toDate() : QDate();
    // The item whose text matches the current row's date is selected. With no row, an invalid date
    // or a date missing from the list, the index is -1 and nothing is selected.
    escolha->setCurrentIndex(atual.isValid() ? escolha->findText(BDataFicha::texto(atual)) : -1);
    if (auto* botao = widgetDaPagina<QWidget>(TSecoesFicha::kRetornosSubsequentes, "ButtonInserirRetorno"))
        botao->setEnabled(pacienteAberto());
}

void TFormClientes::ComboBoxRetornosSubsequentesChange() {
    auto* escolha = widgetDaPagina<QComboBox>(TSecoesFicha::kRetornosSubsequentes, "ComboBoxRetornosSubsequentes");
    if (escolha == nullptr) return;
    // Pending edits on the page are saved before the move, so they go to the return being left
    // rather than the next one.
    paginaConstruida(TSecoesFicha::kRetornosSubsequentes)->gravarPendentes();
    const int i = escolha->currentIndex();
    // The item's text is read back with BDataFicha::ler, so texto and ler must round-trip. An
    // index of -1 passes an invalid QDate.
    dados_.LocalizaRetorno(i < 0 ? QDate() : BDataFicha::ler(escolha->itemText(i)));
}

void TFormClientes::ButtonInserirRetornoClick() {
    if (!pacienteAberto()) return;
    // Pending edits are saved before the new row is created, so they stay with the return that was
    // current.
    gravarPendentes();
    try {
        dados_.NovoRetorno();
    } catch (const BExcecaoBanco& erro) {
        // Only a duplicate-key error, a return already on that date, becomes a warning, and the
        // lists stay unchanged. Any other database error is thrown again to the caller.
        if (!erro.chaveDuplicada()) throw;
        TDialogos::mensagem(this, textoUi(msg::kRetornoRepetido), QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    retornos_ = dados_.ListaRetornos();
    // The chooser shows the new day: its row is the current one.
    preencherEscolhaRetornos();
}

// ---------------------------------------------------------------------------------------------
// Prescrições e evolução

void TFormClientes::prepararPrescricoes(TPaginaSecao& pagina) {
    auto* escolha = pagina.findChild<QComboBox*>(QStringLiteral("ComboBoxPrescricoes"));
    auto* botao = pagina.findChild<QPushButton*>(QStringLiteral("ButtonInserirPrescricao"));
    connect(escolha, &QComboBox::currentIndexChanged, this,
            [this] { TDialogos::protegido([this] { ComboBoxPrescricoesChange(); }); });
    connect(botao, &QPushButton::clicked, this,
            [this] { TDialogos::protegido([this] { ButtonInserirPrescricaoClick(); }); });
    // The remedy list is applied before the chooser is filled, so the combo has its items before
    // any row is shown.
    aplicarRemedios(TSecoesFicha::kPrescricoes);
    preencherEscolhaPrescricoes();
}

void TFormClientes::preencherEscolhaPrescricoes() {
    auto* escolha = widgetDaPagina<QComboBox>(TSecoesFicha::kPrescricoes, "ComboBoxPrescricoes");
    if (escolha == nullptr) return;
    const QSignalBlocker bloqueio(escolha);
    escolha->clear();
    // Each prescription ID is shown as decimal text. With IDs {3,7} and current ID 7, the items
    // are "3" and "7" and index 1 is selected.
    for (int n : prescricoes_) escolha->addItem(QString::number(n));
    BTabela& prescricoes = dados_.TablePrescricoes();
    // With no row, the current ID is taken as 0, which selects nothing.
    const int atual = prescricoes.temRegistro() ? prescricoes.valor(QStringLiteral("IdPrescricao")).toInt() : 0;
    escolha->setCurrentIndex(atual > 0 ? escolha->findText(QString::number(atual)) : -1);
    if (auto* botao = widgetDaPagina<QWidget>(TSecoesFicha::kPrescricoes, "ButtonInserirPrescricao"))
        botao->setEnabled(pacienteAberto());
}

void TFormClientes::ComboBoxPrescricoesChange() {
    auto* escolha = widgetDaPagina<QComboBox>(TSecoesFicha::kPrescricoes, "ComboBoxPrescricoes");
    if (escolha == nullptr) return;
    // Pending edits on the page are saved before the move, so they go to the prescription being
    // left.
    paginaConstruida(TSecoesFicha::kPrescricoes)->gravarPendentes();
    const int i = escolha->currentIndex();
    // The item's text is turned back into a number. An index of -1 passes 0.
    dados_.LocalizaPrescricao(i < 0 ? 0 : escolha->itemText(i).toInt());
}

void TFormClientes::ButtonInserirPrescricaoClick() {
    if (!pacienteAberto()) return;
    gravarPendentes();
    // Unlike NovoRetorno, no exception is caught here, so any error goes straight to the caller.
    dados_.NovaPrescricao();
    prescricoes_ = dados_.ListaPrescricoes();
    preencherEscolhaPrescricoes();
}
