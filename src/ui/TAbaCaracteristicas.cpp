/*
 * Builds and runs the tab that shows one symptom: a two-line read-only text with the symptom in
 * the active language and then in the other, the "consult also" and related-theme lists, and a
 * generated remedy page in a browser. mostrar is the entry point; it compares the symptom's ID
 * with idSintomaMostrado_ to skip refilling, and definirMostrado keeps that ID and the enabled
 * state of the synonym action in step. reiniciar clears the ID, the lists and the page, sets the
 * themes panel's visibility, then shares out the height. Double-clicks, Enter and page links do
 * not act here: they emit requests for other views to handle.
 */
#include "ui/TAbaCaracteristicas.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

#include "analysis/BInterfaceSintomas.h"
#include "model/BArvoreTemas.h"
#include "model/BMateriaMedica.h"
#include "model/BMedicamento.h"
#include "model/BRepertorio.h"
#include "model/BSintoma.h"
#include "model/BTipoSintoma.h"
#include "model/Mensagens.h"
#include "model/Texto.h"
#include "reports/BPaginaMateriaMedica.h"
#include "ui/BListBox.h"
#include "ui/Componentes.h"
#include "ui/ConversaoQt.h"
#include "ui/TDialogos.h"
#include "ui/TFormCriarSinonimo.h"
#include "ui/TNavegador.h"
#include "ui/TOperacaoStatus.h"

namespace {

// A list with a caption above it.
QWidget* painelComLista(QWidget* pai, const char* nome, const QString& legenda, QListWidget*& lista,
                        const char* nomeLista) {
    auto* painel = new QWidget(pai);
    painel->setObjectName(QLatin1String(nome));
    auto* rotulo = new QLabel(legenda, painel);
    // lista is set through the reference, so the caller's pointer exists before the constructor
    // wraps it in a BListBox and connects it; the list gets stretch 1 to take all the height under
    // the caption.
    lista = new QListWidget(painel);
    lista->setObjectName(QLatin1String(nomeLista));
    auto* layout = new QVBoxLayout(painel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(rotulo);
    layout->addWidget(lista, 1);
    return painel;
}

}  // namespace

TAbaCaracteristicas::TAbaCaracteristicas(BInterfaceSintomas& interfaceSintomas, const QString& pastaPaginas,
                                         TBarraStatus& barra, QWidget* pai)
    : QWidget(pai), interface_(interfaceSintomas), pastaPaginas_(pastaPaginas), barra_(barra) {
    setObjectName(QStringLiteral("TabSheetCaracteristicas"));
    textoCaracteristicas = new QTextEdit(this);
    textoCaracteristicas->setObjectName(QStringLiteral("RichEditCaracteristicasRubrica"));
    textoCaracteristicas->setReadOnly(true);
    textoCaracteristicas->setLineWrapMode(QTextEdit::NoWrap);
    // Two text lines plus 14 pixels of margin, e.g. a line spacing of 16 gives 46 pixels; NoWrap
    // keeps each text on its own line.
    textoCaracteristicas->setFixedHeight(textoCaracteristicas->fontMetrics().lineSpacing() * 2 + 14);

    painelConsultarTambem = painelComLista(this, "PanelConsultarTambem", QStringLiteral("Consultar também"),
                                           listaConsultarTambem, "ListBoxConsultarTambem");
    painelTemas = painelComLista(this, "PanelTemasRelativos", QStringLiteral("Temas relacionados"), listaTemas,
                                 "ListBoxTemas");
    // The wrappers are made only after painelComLista has set listaConsultarTambem and listaTemas.
    consultarTambem_ = std::make_unique<BListBox>(listaConsultarTambem);
    temas_ = std::make_unique<BListBox>(listaTemas);
    // One action serves both the double-click and Enter (through the TeclaEnter filter), each run
    // inside TDialogos::protegido.
    auto abrirConsultarTambem = [this] { TDialogos::protegido([this] { ListBoxConsultarTambemAbrir(); }); };
    connect(listaConsultarTambem, &QListWidget::itemDoubleClicked, this, abrirConsultarTambem);
    listaConsultarTambem->installEventFilter(new TeclaEnter(listaConsultarTambem, abrirConsultarTambem));
    connect(listaTemas, &QListWidget::itemDoubleClicked, this,
            [this] { TDialogos::protegido([this] { ListBoxTemasAbrir(); }); });

    painelMedicamentos = new QWidget(this);
    painelMedicamentos->setObjectName(QStringLiteral("PanelMedicamentos"));
    rotuloMedicamentos = new QLabel(textoUi(msg::kMateriaMedica), painelMedicamentos);
    rotuloMedicamentos->setObjectName(QStringLiteral("LabelMedicamentos"));
    navegadorMedicamentos = new TNavegador(painelMedicamentos);
    navegadorMedicamentos->setObjectName(QStringLiteral("CppWebBrowserMateriaMedica"));
    // Before each navigation the browser gets the result of antesNavegarMateriaMedica for the
    // target URL.
    navegadorMedicamentos->definirAntesNavegar([this](const QUrl& destino) { return antesNavegarMateriaMedica(destino); });
    auto* medicamentos = new QVBoxLayout(painelMedicamentos);
    medicamentos->setContentsMargins(0, 0, 0, 0);
    medicamentos->setSpacing(1);
    medicamentos->addWidget(rotuloMedicamentos);
    medicamentos->addWidget(navegadorMedicamentos, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    // The text keeps its fixed height; the three panels share the rest 2:3:2, the same factors
    // proporcionarPaineis sets again.
    layout->addWidget(textoCaracteristicas);
    layout->addWidget(painelConsultarTambem, 2);
    layout->addWidget(painelMedicamentos, 3);
    layout->addWidget(painelTemas, 2);

    ActionCriarSinonimo = novaAcao(this, "ActionCriarSinonimo", QStringLiteral("Criar um sinônimo..."));
    conectarComando(ActionCriarSinonimo, this, [this] { ActionCriarSinonimoExecute(); });
    // It works on the shown symptom.
    ActionCriarSinonimo->setEnabled(false);
    // The form is created once and loaded again for each use.
    formCriarSinonimo = new TFormCriarSinonimo(this);
}

TAbaCaracteristicas::~TAbaCaracteristicas() = default;

void TAbaCaracteristicas::reiniciar() {
    // Setting ID 0 first makes the next mostrar of any symptom write everything.
    definirMostrado(0);
    limpar();
    // Visibility is set before proporcionarPaineis, which reads it.
    painelTemas->setVisible(interface_.temRepertorioAtivo() && interface_.repertorioAtivo().temTemas());
    LimparPaginaMateriaMedica();
    proporcionarPaineis();
}

void TAbaCaracteristicas::proporcionarPaineis() {
    auto* layout = qobject_cast<QVBoxLayout*>(this->layout());
    // isVisibleTo(this) gives the panel's own state even while the tab itself is hidden. With
    // themes the factors are 2:3:2, so the remedy page gets 3/7 of the height; without, 2:3:0.
    const int temas = painelTemas->isVisibleTo(this) ? 1 : 0;
    layout->setStretchFactor(painelConsultarTambem, 2);
    layout->setStretchFactor(painelMedicamentos, 3);
    layout->setStretchFactor(painelTemas, 2 * temas);
}

void TAbaCaracteristicas::mostrar(const BSintoma* sintoma, bool refazerLayout) {
    // Clearing also sets ID 0, which disables the synonym action.
    if (sintoma == nullptr) {
        limpar();
        LimparPaginaMateriaMedica();
        definirMostrado(0);
        return;
    }
    // The lists do not depend on the width, so for the same symptom only the text and the page can
    // need rewriting.
    if (sintoma->getId() == idSintomaMostrado_) {
        // Only a new layout rewrites what is shown: the remedy page's row length follows the width.
        if (refazerLayout) {
            escreverCaracteristicas(*sintoma);
            GerarPaginaMateriaMedica(*sintoma);
        }
        return;
    }
    // A new symptom fills all four parts, and only then is its ID recorded.
    escreverCaracteristicas(*sintoma);
    preencherConsultarTambem(*sintoma);
    preencherTemas(*sintoma);
    GerarPaginaMateriaMedica(*sintoma);
    definirMostrado(sintoma->getId());
}

void TAbaCaracteristicas::definirMostrado(int id) {
    idSintomaMostrado_ = id;
    // IDs start at 1, so the action is enabled only while a symptom is shown.
    ActionCriarSinonimo->setEnabled(id > 0);
}

void TAbaCaracteristicas::escreverCaracteristicas(const BSintoma& sintoma) {
    const BRepertorio& repertorio = interface_.repertorioAtivo();
    textoCaracteristicas->clear();
    QTextCursor cursor(textoCaracteristicas->document());
    QTextCharFormat formato;
    formato.setForeground(Qt::black);
    formato.setFontItalic(false);
    formato.setFontWeight(QFont::Bold);
    // First line: the symptom in the active language, in bold, ended by a newline; the second line
    // follows in normal weight.
    cursor.insertText(deCp1252(repertorio.textoSintoma(&sintoma)) + QStringLiteral("\n"), formato);

    // The same line in the other language.
    const bool outraPortugues = !repertorio.getIdiomaPortugues();
    auto texto = [outraPortugues](const BNoSintoma& no) {
        return nomeExibicao(outraPortugues ? no.getTextoPortugues() : no.getTextoIngles());
    };
    // The line takes the form "[Chapter] RUBRIC, sub1, sub2": the chapter in brackets ("[] "
    // without one), the rubric in capitals, then each present subrubric level after a comma;
    // missing levels are skipped.
    std::string outra = "[";
    if (const BTipoSintoma* capitulo = sintoma.tipoSintoma())
        outra += nomeExibicao(outraPortugues ? capitulo->getTextoPortugues() : capitulo->getTextoIngles());
    outra += "] ";
    if (const BRubrica* rubrica = sintoma.getRubrica()) {
        std::string nomeRubrica = texto(*rubrica);
        paraMaiusculas(nomeRubrica);
        outra += nomeRubrica;
    }
    for (int nivel = 0; nivel < sintoma.numeroNiveis(); ++nivel)
        if (const BSubrubrica* subrubrica = sintoma.subrubrica(nivel)) outra += ", " + texto(*subrubrica);
    formato.setFontWeight(QFont::Normal);
    cursor.insertText(deCp1252(outra), formato);

    // The tooltip holds the whole text, since NoWrap can cut long lines at the edge.
    textoCaracteristicas->setToolTip(textoCaracteristicas->toPlainText());
}

void TAbaCaracteristicas::preencherConsultarTambem(const BSintoma& sintoma) {
    const BRepertorio& repertorio = interface_.repertorioAtivo();
    consultarTambem_->limpar();
    for (const BSintoma* outro : repertorio.sintomasConsultarTambem(sintoma))
        if (outro != nullptr) consultarTambem_->adicionar(repertorio.textoSintoma(outro), outro->getId());
}

void TAbaCaracteristicas::preencherTemas(const BSintoma& sintoma) {
    const BRepertorio& repertorio = interface_.repertorioAtivo();
    temas_->limpar();
    std::vector<int> ids;
    repertorio.temasSintoma(ids, sintoma);
    bool faltou = false;
    for (int id : ids) {
        const BArvoreTemas::const_iterator tema = repertorio.encontrarTema(id);
        // A default iterator means the theme ID was not found; such IDs are skipped, and a single
        // message follows the whole list rather than one per missing ID.
        if (tema == BArvoreTemas::const_iterator()) {
            faltou = true;
            continue;
        }
        // Each row keeps the theme's ID, which ListBoxTemasAbrir checks before sending the text.
        temas_->adicionar(BArvoreTemas::textoCaminho(tema, true), id);
    }
    if (faltou) TDialogos::mostrarMensagem(textoUi(msg::kErroListaTemas));
}

void TAbaCaracteristicas::limpar() {
    textoCaracteristicas->clear();
    textoCaracteristicas->setToolTip(QString());
    consultarTambem_->limpar();
    temas_->limpar();
}

void TAbaCaracteristicas::GerarPaginaMateriaMedica(const BSintoma& sintoma) {
    const std::vector<BGrau> graus = interface_.grausSintoma(sintoma);
    // The folder is turned into a local 8-bit file name for the page writer and decoded back with
    // the same codec for navigation.
    const std::string caminho = BPaginaMateriaMedica::caminho(QFile::encodeName(pastaPaginas_).toStdString());
    // The browser's current width goes to the writer, which is why a new layout must write the
    // page again.
    BPaginaMateriaMedica::gravar(graus, navegadorMedicamentos->width(), caminho);
    navegadorMedicamentos->navegar(QFile::decodeName(QByteArray::fromStdString(caminho)));
    QString legenda = textoUi(msg::kMateriaMedica);
    // The caption counts the grades, e.g. 12 gives "Matéria médica (12)"; with none it is the bare
    // caption.
    if (!graus.empty()) legenda += QStringLiteral(" (%1)").arg(graus.size());
    rotuloMedicamentos->setText(legenda);
}

void TAbaCaracteristicas::LimparPaginaMateriaMedica() {
    // The empty page has its own path, separate from the symptom page.
    const std::string caminho = BPaginaMateriaMedica::caminhoVazio(QFile::encodeName(pastaPaginas_).toStdString());
    BPaginaMateriaMedica::limpar(caminho);
    navegadorMedicamentos->navegar(QFile::decodeName(QByteArray::fromStdString(caminho)));
    rotuloMedicamentos->setText(textoUi(msg::kMateriaMedica));
}

bool TAbaCaracteristicas::antesNavegarMateriaMedica(const QUrl& destino) {
    // completeBaseName takes the file name without extension, e.g. ".../123.html" gives "123".
    const QString nome = QFileInfo(destino.path()).completeBaseName();
    // The tab's own pages, and any name that is not a number, return false; a numeric name returns
    // true whether or not a remedy has that ID, and only a known ID emits the request.
    if (nome == QStringLiteral("mmedica") || nome == QStringLiteral("temp")) return false;
    bool numero = false;
    const int id = nome.toInt(&numero);
    if (!numero) return false;
    const BMedicamento* medicamento = interface_.obterMateriaMedica().getMedicamentos().itemPorId(id);
    if (medicamento == nullptr) return true;
    TDialogos::protegido([this, medicamento] { emit mostrarMedicamentoPedido(medicamento); });
    return true;
}

void TAbaCaracteristicas::ListBoxConsultarTambemAbrir() {
    const int id = consultarTambem_->idSelecionado();
    // An ID of 0 or less means nothing usable is selected.
    if (id <= 0) return;
    TOperacaoStatus::executar(TOperacaoStatus::Operacao::ConsultarTambem, barra_, [this, id] {
        // A symptom ID no longer in the repertory emits nothing.
        if (const BSintoma* sintoma = interface_.repertorioAtivo().sintomaPorId(id)) emit mostrarSintomaPedido(sintoma);
    });
}

void TAbaCaracteristicas::ListBoxTemasAbrir() {
    // The search page finds the theme by the path text the list shows.
    const QListWidgetItem* item = listaTemas->currentItem();
    // Both a current row and a positive stored ID are needed; the row's text goes out through
    // paraCp1252.
    if (item == nullptr || temas_->idSelecionado() <= 0) return;
    emit mostrarTemaPedido(paraCp1252(item->text()));
}

void TAbaCaracteristicas::ActionCriarSinonimoExecute() {
    // The symptom is looked up again by ID, so one removed since it was shown makes the action do
    // nothing.
    if (idSintomaMostrado_ < 1) return;
    BRepertorio& repertorio = interface_.repertorioAtivo();
    const BSintoma* sintoma = repertorio.sintomaPorId(idSintomaMostrado_);
    if (sintoma == nullptr) return;
    formCriarSinonimo->carregar(interface_, *sintoma);
    // Any result but Accepted leaves the synonyms as they were.
    if (TDialogos::executarModal(*formCriarSinonimo) != QDialog::Accepted) return;
    // Replaces the doctor's synonyms of the symptom and writes them; a failed write is reported
    // and the edit stays in memory, so saving again can succeed.
    repertorio.substituirSinonimosUsuario(*sintoma, formCriarSinonimo->sinonimosUsuario());
    emit sinonimosMudaram();
}
