// The search page: the theme tree, the synonyms of a chapter, the clinical entities and the word
// search, built alone from the symptom interface of a small program folder (and of the demo data),
// and inside the main window for the jumps between pages.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <filesystem>
#include <memory>

#include "ProgramaDeTeste.h"
#include "RegistroTestes.h"
#include "analysis/BBuscaSintomas.h"
#include "analysis/BInterfaceSintomas.h"
#include "model/BArquivoSintomas.h"
#include "model/BRepertorio.h"
#include "model/BSintoma.h"
#include "model/Codificacao.h"
#include "model/formato/ArquivoEstruturaEscritor.h"
#include "model/formato/ArquivoExpressoesEscritor.h"
#include "model/formato/ArquivoTemasEscritor.h"
#include "settings/BConfiguracoes.h"
#include "support/ProgramaTemporario.h"
#include "ui/BListBox.h"
#include "ui/ConversaoQt.h"
#include "ui/TAbaBuscaGeral.h"
#include "ui/TAbaBuscaTematica.h"
#include "ui/TAbaExpressoes.h"
#include "ui/TBarraCapitulos.h"
#include "ui/TBarraStatus.h"
#include "ui/TFormBrisomar.h"
#include "ui/TListaSintomas.h"
#include "ui/TPaginaBusca.h"
#include "ui/TPaginaRepertorizacao.h"
#include "ui/TPrograma.h"

namespace {

namespace fs = std::filesystem;

std::string cp(const char* utf8) { return utf8ParaCp1252(utf8); }

// Repertory "Busca", two levels, chapters Mind/Mente (1), Head/Cabeça (2), Cough/Tosse (3) with
// the rubrics FEAR/MEDO (10), PAIN/DOR (20) and DRY/SECA (30). Subrubrics 2 to 6 hold the word
// "frio", 7 is night/noite. Lines (ID: rubric, subrubric):
//   Mente  100 MEDO   101..105 MEDO + 2..6   106 MEDO, noite
//   Cabeça 200 DOR    201..204 DOR + 2..5    205 DOR, noite
//   Tosse  300 SECA   301..303 SECA + 2..4
// So "frio" finds 12 lines: 5 in Mente, 4 in Cabeça, 3 in Tosse.
// Themes (pre-order): temas > medo (2) > noite (3) > escuro (4); temas > ansiedade (5) > saúde (6).
// Theme noite holds 106, 205, 101 and 999, which the repertory lacks; ansiedade holds 102.
// Synonyms: água (1: 101, 201), susto (2: 100, 106), AFLIÇÃO (3: 105). Clinical entities:
// gripe (4: 301, 302, 201) and one with an English text only, asthma (5: 303).
void escreverRepertorioBusca(const ProgramaTemporario& pasta) {
    const fs::path r = pasta.repertorio("Busca");
    ArquivoEstruturaEscritor::gravarTiposSintomas(
        r / "tipossintomas.db", {3, {{1, "Mind", "Mente"}, {2, "Head", cp("Cabeça")}, {3, "Cough", "Tosse"}}});
    ArquivoEstruturaEscritor::gravarRubricas(r / "rubricas.db",
                                             {30, {{10, "FEAR", "MEDO", 1}, {20, "PAIN", "DOR", 2}, {30, "DRY", "SECA", 3}}});
    ArquivoEstruturaEscritor::gravarSubrubricas(
        r / "subrubricas0.db", {7,
                                {{1, "", ""},
                                 {2, "cold air", "ar frio"},
                                 {3, "cold, after", cp("frio, após")},
                                 {4, "cold, damp", cp("frio úmido")},
                                 {5, "cold, dry", "frio seco"},
                                 {6, "cold hands", cp("mãos, frio nas")},
                                 {7, "night", "noite"}}});
    TabelaSintomas s;
    s.niveis = 2;
    s.maiorId = 999;
    auto linha = [&s](int id, int rubrica, int subrubrica) {
        RegistroSintoma reg;
        reg.id = id;
        reg.rubrica = CodigoNo{rubrica + 1, 0};
        reg.subrubricas = {CodigoNo{subrubrica + 1, 0}};
        s.registros.push_back(reg);
    };
    for (int i = 0; i <= 6; ++i) linha(100 + i, 10, i == 0 ? 1 : (i == 6 ? 7 : i + 1));
    for (int i = 0; i <= 5; ++i) linha(200 + i, 20, i == 0 ? 1 : (i == 5 ? 7 : i + 1));
    for (int i = 0; i <= 3; ++i) linha(300 + i, 30, i == 0 ? 1 : i + 1);
    ArquivoEstruturaEscritor::gravarSintomas(r / "sintomas.db", s);
    ArquivoTemasEscritor::gravarArvore(r / "temas.db", {{1, "themes", "temas", -1},
                                                        {2, "fear", "medo", 0},
                                                        {3, "night", "noite", 1},
                                                        {4, "dark", "escuro", 2},
                                                        {5, "anxiety", "ansiedade", 0},
                                                        {6, "health", cp("saúde"), 4}});
    ArquivoTemasEscritor::gravarSintomasTemas(r / "sintomasTemas.db", {{3, 106}, {3, 205}, {3, 101}, {3, 999}, {5, 102}});
    ArquivoExpressoesEscritor::gravarExpressoes(r / "expressoes.db", {5,
                                                                      {{1, "water", cp("água"), 1},
                                                                       {2, "fright", "susto", 1},
                                                                       {3, "anguish", cp("AFLIÇÃO"), 1},
                                                                       {4, "flu", "gripe", 3},
                                                                       {5, "asthma", "", 3}}});
    ArquivoExpressoesEscritor::gravarReferencias(
        r / "refExpressoes.db", {{1, 101}, {1, 201}, {2, 100}, {2, 106}, {3, 105}, {4, 301}, {4, 302}, {4, 201}, {5, 303}});
}

// The rows of a symptom list as "chapter | symptom".
QStringList linhas(const TListaSintomas* lista) {
    QStringList textos;
    const TModeloSintomas& modelo = lista->modelo();
    for (int i = 0; i < modelo.rowCount(); ++i)
        textos << modelo.index(i, TModeloSintomas::kCapitulo).data().toString() + QStringLiteral(" | ") +
                      modelo.index(i, TModeloSintomas::kSintoma).data().toString();
    return textos;
}

QStringList textosLista(const QListWidget* lista) {
    QStringList textos;
    for (int i = 0; i < lista->count(); ++i) textos << lista->item(i)->text();
    return textos;
}

// The chapters of a chooser, in text order (the repertory orders its chapters by the language of
// the load).
QStringList textosCombo(const QComboBox* combo) {
    QStringList textos;
    for (int i = 0; i < combo->count(); ++i) textos << combo->itemText(i);
    textos.sort();
    return textos;
}

// The tree as indented lines, each child two blanks deeper than its parent.
QStringList textosArvore(const QTreeWidget* arvore) {
    QStringList textos;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(arvore)); *it != nullptr; ++it) {
        int nivel = 0;
        for (const QTreeWidgetItem* p = (*it)->parent(); p != nullptr; p = p->parent()) ++nivel;
        textos << QString(2 * nivel, QLatin1Char(' ')) + (*it)->text(0);
    }
    return textos;
}

bool abaVisivel(const QWidget* pagina, const char* nome) {
    auto* abas = pagina->findChild<QTabWidget*>(QStringLiteral("PageControlBusca"));
    return abas->isTabVisible(abas->indexOf(pagina->findChild<QWidget*>(QLatin1String(nome))));
}

void escolherCapitulo(TAbaExpressoes& aba, const QString& texto) {
    const int indice = aba.capitulos()->findText(texto);
    QVERIFY2(indice >= 0, qPrintable(texto));
    aba.capitulos()->setCurrentIndex(indice);
}

void selecionarTexto(QListWidget* lista, const QString& texto) {
    const QList<QListWidgetItem*> itens = lista->findItems(texto, Qt::MatchExactly);
    QVERIFY2(itens.size() == 1, qPrintable(texto));
    lista->setCurrentItem(itens.front());
}

}  // namespace

class TPaginaBuscaTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void construirPreencheAsQuatroAbas();
    void dadosDemonstracaoPreenchemAsAbas();
    void abasOcultasSemTemasNemEntidades();
    void sinonimosBuscaIncrementalEListaVaziaNaoFazNada();
    void novoSinonimoDoMedicoApareceNaLista();
    void buscaContaAntesDoFiltroDeCapitulos_data();
    void buscaContaAntesDoFiltroDeCapitulos();
    void pesquisaRecusadaGuardaAUltima_data();
    void pesquisaRecusadaGuardaAUltima();
    void operadoresPrefixoEExclusao();
    void pesquisarAoDigitarMostraSoAUltimaConsulta();
    void pesquisarAoDigitarFicaNasOpcoes();
    void irParaTema_data();
    void irParaTema();
    void idiomaMudaTextosEMantemEscolhas();
    void janelaPulaEntrePaginas();

private:
    // A page on the active repertory "Busca" in Portuguese.
    std::unique_ptr<TPaginaBusca> novaPagina();
    const BSintoma* sintoma(int id) const { return interface_->repertorioAtivo().sintomaPorId(id); }

    std::unique_ptr<ProgramaTemporario> pasta_;
    std::unique_ptr<BArquivoSintomas> base_;
    std::unique_ptr<BInterfaceSintomas> interface_;
    std::unique_ptr<BConfiguracoes> configuracoes_;
    std::unique_ptr<TBarraStatus> barra_;
    std::unique_ptr<RegistroDialogos> dialogos_;
};

void TPaginaBuscaTest::init() {
    qRegisterMetaType<const BSintoma*>();
    pasta_ = std::make_unique<ProgramaTemporario>();
    pasta_->escreverExemplo();
    escreverRepertorioBusca(*pasta_);
    base_ = std::make_unique<BArquivoSintomas>(pasta_->caminhoPrograma());
    interface_ = std::make_unique<BInterfaceSintomas>();
    interface_->inicializar("Busca", true);
    configuracoes_ = std::make_unique<BConfiguracoes>(QString());
    barra_ = std::make_unique<TBarraStatus>();
    dialogos_ = std::make_unique<RegistroDialogos>();
}

void TPaginaBuscaTest::cleanup() {
    dialogos_.reset();
    barra_.reset();
    configuracoes_.reset();
    interface_.reset();
    base_.reset();
    pasta_.reset();
}

std::unique_ptr<TPaginaBusca> TPaginaBuscaTest::novaPagina() {
    auto pagina = std::make_unique<TPaginaBusca>(*interface_, *configuracoes_, *barra_);
    pagina->repertorioMudou();
    return pagina;
}

void TPaginaBuscaTest::construirPreencheAsQuatroAbas() {
    auto pagina = novaPagina();
    QCOMPARE(pagina->findChild<QLabel*>(QStringLiteral("PanelLabelBusca"))->text(), QStringLiteral("Repertório: Busca"));
    auto* abas = pagina->findChild<QTabWidget*>(QStringLiteral("PageControlBusca"));
    QCOMPARE(abas->currentWidget()->objectName(), QStringLiteral("TabSheetBuscaTematica"));
    QVERIFY(abaVisivel(pagina.get(), "TabSheetBuscaTematica"));
    QVERIFY(abaVisivel(pagina.get(), "TabSheetEntidadesClinicas"));

    // Themes: top-level ones in capitals, in the tree's order; the first one chosen and listed.
    TAbaBuscaTematica& temas = pagina->abaTematica();
    QCOMPARE(textosArvore(temas.arvore()), (QStringList{QStringLiteral("ANSIEDADE"), QStringLiteral("  saúde"),
                                                         QStringLiteral("MEDO"), QStringLiteral("  noite"),
                                                         QStringLiteral("    escuro")}));
    QCOMPARE(temas.arvore()->currentItem()->text(0), QStringLiteral("ANSIEDADE"));
    QCOMPARE(linhas(temas.lista()), QStringList{QStringLiteral("Mente | MEDO, frio, após")});
    // Theme noite: its lines by chapter, in the theme's order within one; the ID the repertory
    // lacks is left out.
    temas.arvore()->setCurrentItem(temas.arvore()->topLevelItem(1)->child(0));
    QCOMPARE(linhas(temas.lista()), (QStringList{QStringLiteral("Cabeça | DOR, noite"), QStringLiteral("Mente | MEDO, noite"),
                                                  QStringLiteral("Mente | MEDO, ar frio")}));

    // Synonyms: the chapters, the first chosen; Mente with its synonyms, the first letter in
    // capitals; none leads to Tosse.
    TAbaExpressoes& sinonimos = pagina->abaSinonimos();
    QCOMPARE(textosCombo(sinonimos.capitulos()),
             (QStringList{QStringLiteral("Cabeça"), QStringLiteral("Mente"), QStringLiteral("Tosse")}));
    QCOMPARE(sinonimos.capitulos()->currentIndex(), 0);
    escolherCapitulo(sinonimos, QStringLiteral("Tosse"));
    QCOMPARE(textosLista(sinonimos.listaExpressoes()), QStringList());
    escolherCapitulo(sinonimos, QStringLiteral("Mente"));
    QCOMPARE(textosLista(sinonimos.listaExpressoes()),
             (QStringList{QStringLiteral("Aflição"), QStringLiteral("Água"), QStringLiteral("Susto")}));
    QCOMPARE(sinonimos.lista()->modelo().rowCount(), 0);
    // Água in Cabeça lists only the Cabeça line of água.
    escolherCapitulo(sinonimos, QStringLiteral("Cabeça"));
    QCOMPARE(textosLista(sinonimos.listaExpressoes()), QStringList{QStringLiteral("Água")});
    selecionarTexto(sinonimos.listaExpressoes(), QStringLiteral("Água"));
    QCOMPARE(linhas(sinonimos.lista()), QStringList{QStringLiteral("Cabeça | DOR, ar frio")});

    // Clinical entities: only those with a Portuguese text.
    TAbaExpressoes& entidades = pagina->abaEntidadesClinicas();
    QCOMPARE(entidades.capitulos(), nullptr);
    QCOMPARE(textosLista(entidades.listaExpressoes()), QStringList{QStringLiteral("Gripe")});
    selecionarTexto(entidades.listaExpressoes(), QStringLiteral("Gripe"));
    QCOMPARE(linhas(entidades.lista()), (QStringList{QStringLiteral("Cabeça | DOR, ar frio"), QStringLiteral("Tosse | SECA, ar frio"),
                                                      QStringLiteral("Tosse | SECA, frio, após")}));

    // Word search: nothing found yet, one chapter button per chapter, all pressed.
    TAbaBuscaGeral& geral = pagina->abaGeral();
    QCOMPARE(geral.lista()->modelo().rowCount(), 0);
    QCOMPARE(geral.barraCapitulos()->numeroBotoes(), 3);
    QCOMPARE(geral.barraCapitulos()->objectName(), QStringLiteral("ToolBarPesquisa"));
    QCOMPARE(geral.barraCapitulos()->menu()->objectName(), QStringLiteral("PopupMenuBuscaGeral"));
    for (int i = 0; i < 3; ++i) QVERIFY(geral.barraCapitulos()->pressionado(i));
    auto* botao = pagina->findChild<QPushButton*>(QStringLiteral("ButtonPesquisar"));
    QCOMPARE(botao->text(), QStringLiteral("&Pesquisar"));
    QVERIFY(!botao->isEnabled());
}

void TPaginaBuscaTest::dadosDemonstracaoPreenchemAsAbas() {
    // The demo data as laid out by the build, read only.
    cleanup();
    dialogos_ = std::make_unique<RegistroDialogos>();
    barra_ = std::make_unique<TBarraStatus>();
    configuracoes_ = std::make_unique<BConfiguracoes>(QString());
    base_ = std::make_unique<BArquivoSintomas>((fs::path(CALVINDO_PROGRAM_DIR) / "calvindo").string());
    interface_ = std::make_unique<BInterfaceSintomas>();
    interface_->inicializar("Calvindo", true);
    auto pagina = novaPagina();

    // Theme antecipação, below ANSIEDADE (data/repertorios/Calvindo/temas-sintomas.tsv).
    QTreeWidget* arvore = pagina->abaTematica().arvore();
    const QList<QTreeWidgetItem*> ansiedade = arvore->findItems(QStringLiteral("ANSIEDADE"), Qt::MatchExactly);
    QCOMPARE(ansiedade.size(), 1);
    QCOMPARE(ansiedade.front()->child(0)->text(0), QStringLiteral("antecipação"));
    arvore->setCurrentItem(ansiedade.front()->child(0));
    QCOMPARE(linhas(pagina->abaTematica().lista()),
             (QStringList{QStringLiteral("Mente | ANTECIPAÇÃO, QUEIXAS POR"),
                          QStringLiteral("Mente | ANTECIPAÇÃO, QUEIXAS POR, exame, antes de um"),
                          QStringLiteral("Mente | ANTECIPAÇÃO, QUEIXAS POR, compromisso, antes de um"),
                          QStringLiteral("Mente | CONSEQUÊNCIAS DE, antecipação"),
                          QStringLiteral("Reto | DIARREIA, antecipação, por")}));

    // Synonym Enxaqueca in chapter Cabeça: its two Cabeça lines, not those of Visão.
    TAbaExpressoes& sinonimos = pagina->abaSinonimos();
    sinonimos.capitulos()->setCurrentIndex(sinonimos.capitulos()->findText(QStringLiteral("Cabeça")));
    QCOMPARE(textosLista(sinonimos.listaExpressoes()),
             (QStringList{QStringLiteral("Caspa"), QStringLiteral("Dor de cabeça"), QStringLiteral("Enxaqueca"),
                          QStringLiteral("Insolação"), QStringLiteral("Queda de cabelo")}));
    selecionarTexto(sinonimos.listaExpressoes(), QStringLiteral("Enxaqueca"));
    QCOMPARE(linhas(sinonimos.lista()),
             (QStringList{QStringLiteral("Cabeça | DOR, lados"), QStringLiteral("Cabeça | DOR, vômito melh.")}));

    // Clinical entity Amigdalite.
    TAbaExpressoes& entidades = pagina->abaEntidadesClinicas();
    QCOMPARE(entidades.listaExpressoes()->count(), 51);
    selecionarTexto(entidades.listaExpressoes(), QStringLiteral("Amigdalite"));
    QCOMPARE(linhas(entidades.lista()),
             (QStringList{QStringLiteral("Garganta | INFLAMAÇÃO, amígdalas"), QStringLiteral("Garganta | INCHAÇO, amígdalas"),
                          QStringLiteral("Garganta | INFLAMAÇÃO, amígdalas, recorrente")}));

    // The second demo repertory has neither themes nor clinical entities.
    interface_->ativarRepertorio("Varenne", true);
    pagina->repertorioMudou();
    QVERIFY(!abaVisivel(pagina.get(), "TabSheetBuscaTematica"));
    QVERIFY(!abaVisivel(pagina.get(), "TabSheetEntidadesClinicas"));
    QVERIFY(abaVisivel(pagina.get(), "TabSheetExpressoes"));
    QVERIFY(abaVisivel(pagina.get(), "TabSheetBuscaGeral"));
    QCOMPARE(pagina->abaTematica().arvore()->topLevelItemCount(), 0);
}

void TPaginaBuscaTest::abasOcultasSemTemasNemEntidades() {
    auto pagina = novaPagina();
    pagina->abaGeral().campo()->setText(QStringLiteral("frio"));
    pagina->abaGeral().pesquisar();
    QCOMPARE(pagina->abaGeral().lista()->modelo().rowCount(), 12);

    interface_->ativarRepertorio("Varenne", true);
    pagina->repertorioMudou();
    QCOMPARE(pagina->findChild<QLabel*>(QStringLiteral("PanelLabelBusca"))->text(), QStringLiteral("Repertório: Varenne"));
    QVERIFY(!abaVisivel(pagina.get(), "TabSheetBuscaTematica"));
    QVERIFY(!abaVisivel(pagina.get(), "TabSheetEntidadesClinicas"));
    QCOMPARE(pagina->abaEntidadesClinicas().listaExpressoes()->count(), 0);
    // The results of the repertory left are gone; the query stays.
    QCOMPARE(pagina->abaGeral().lista()->modelo().rowCount(), 0);
    QCOMPARE(pagina->abaGeral().campo()->text(), QStringLiteral("frio"));
    QCOMPARE(pagina->abaGeral().barraCapitulos()->numeroBotoes(), 2);

    interface_->ativarRepertorio("Busca", true);
    pagina->repertorioMudou();
    QVERIFY(abaVisivel(pagina.get(), "TabSheetBuscaTematica"));
    QVERIFY(abaVisivel(pagina.get(), "TabSheetEntidadesClinicas"));
}

void TPaginaBuscaTest::sinonimosBuscaIncrementalEListaVaziaNaoFazNada() {
    auto pagina = novaPagina();
    TAbaExpressoes& sinonimos = pagina->abaSinonimos();
    escolherCapitulo(sinonimos, QStringLiteral("Mente"));
    QListWidget* lista = sinonimos.listaExpressoes();
    long long agora = 100;
    sinonimos.caixaExpressoes().definirRelogio([&agora] { return agora; });
    // Typing "agu" (no accent) finds Água and shows its Mente line.
    QTest::keyClicks(lista, QStringLiteral("agu"));
    QCOMPARE(lista->currentItem()->text(), QStringLiteral("Água"));
    QCOMPARE(linhas(sinonimos.lista()), QStringList{QStringLiteral("Mente | MEDO, ar frio")});

    // Nothing selected (a click beside the items), or a key that finds nothing: the lines stay
    // and no error is shown.
    lista->clearSelection();
    agora += 5;
    QTest::keyClicks(lista, QStringLiteral("zz"));
    QVERIFY(dialogos_->mensagens.empty());
    QCOMPARE(linhas(sinonimos.lista()), QStringList{QStringLiteral("Mente | MEDO, ar frio")});

    // Another chapter: its synonyms, nothing selected, no lines.
    escolherCapitulo(sinonimos, QStringLiteral("Tosse"));
    QCOMPARE(textosLista(lista), QStringList());
    QCOMPARE(sinonimos.lista()->modelo().rowCount(), 0);
}

void TPaginaBuscaTest::novoSinonimoDoMedicoApareceNaLista() {
    auto pagina = novaPagina();
    TAbaExpressoes& sinonimos = pagina->abaSinonimos();
    escolherCapitulo(sinonimos, QStringLiteral("Mente"));
    selecionarTexto(sinonimos.listaExpressoes(), QStringLiteral("Susto"));
    QCOMPARE(sinonimos.lista()->modelo().rowCount(), 2);

    // The doctor links "calafrio" to MEDO, frio seco and "susto" to MEDO, ar frio.
    BRepertorio& repertorio = interface_->repertorioAtivo();
    repertorio.adicionarSinonimoUsuario(*sintoma(104), "calafrio");
    repertorio.adicionarSinonimoUsuario(*sintoma(101), "susto");
    pagina->sinonimosMudaram();
    QCOMPARE(textosLista(sinonimos.listaExpressoes()),
             (QStringList{QStringLiteral("Aflição"), QStringLiteral("Água"), QStringLiteral("Calafrio"), QStringLiteral("Susto")}));
    // The selected synonym stays selected and shows its new line too.
    QCOMPARE(sinonimos.listaExpressoes()->currentItem()->text(), QStringLiteral("Susto"));
    QCOMPARE(linhas(sinonimos.lista()).size(), 3);
    selecionarTexto(sinonimos.listaExpressoes(), QStringLiteral("Calafrio"));
    QCOMPARE(linhas(sinonimos.lista()), QStringList{QStringLiteral("Mente | MEDO, frio seco")});
}

void TPaginaBuscaTest::buscaContaAntesDoFiltroDeCapitulos_data() {
    QTest::addColumn<bool>("comEnter");
    QTest::newRow("botao") << false;
    QTest::newRow("enter") << true;
}

void TPaginaBuscaTest::buscaContaAntesDoFiltroDeCapitulos() {
    QFETCH(bool, comEnter);
    auto pagina = novaPagina();
    TAbaBuscaGeral& geral = pagina->abaGeral();
    auto* botao = pagina->findChild<QPushButton*>(QStringLiteral("ButtonPesquisar"));
    auto pesquisar = [&] {
        if (comEnter)
            QTest::keyClick(geral.campo(), Qt::Key_Return);
        else
            QTest::mouseClick(botao, Qt::LeftButton);
    };
    QTest::keyClicks(geral.campo(), QStringLiteral("FRIO"));
    QVERIFY(botao->isEnabled());
    pesquisar();
    QCOMPARE(geral.lista()->modelo().rowCount(), 12);
    QCOMPARE(barra_->textoPainel(0), QString());
    QCOMPARE(barra_->textoPainel(1), QStringLiteral("Itens encontrados: 12"));
    // Sorted by chapter: Cabeça, Mente, Tosse.
    QCOMPARE(linhas(geral.lista()).front(), QStringLiteral("Cabeça | DOR, ar frio"));
    QCOMPARE(linhas(geral.lista()).back(), QStringLiteral("Tosse | SECA, frio úmido"));

    // Tosse switched off: its 3 lines go, the count stays that of the search.
    TBarraCapitulos* capitulos = geral.barraCapitulos();
    int tosse = -1;
    for (int i = 0; i < capitulos->numeroBotoes(); ++i)
        if (capitulos->capitulo(i)->getId() == 3) tosse = i;
    QTest::mouseClick(capitulos->botao(tosse), Qt::LeftButton);
    QCOMPARE(geral.lista()->modelo().rowCount(), 9);
    pesquisar();
    QCOMPARE(geral.lista()->modelo().rowCount(), 9);
    QCOMPARE(barra_->textoPainel(1), QStringLiteral("Itens encontrados: 12"));
    for (const QString& l : linhas(geral.lista())) QVERIFY(!l.startsWith(QStringLiteral("Tosse")));
    capitulos->acaoMarcarTodos()->trigger();
    QCOMPARE(geral.lista()->modelo().rowCount(), 12);

    // "Todas as palavras": both words in the line.
    geral.campo()->setText(QStringLiteral("frio mãos"));
    pagina->findChild<QCheckBox*>(QStringLiteral("CheckBoxTodasAsPalavras"))->setChecked(true);
    pesquisar();
    QCOMPARE(linhas(geral.lista()), QStringList{QStringLiteral("Mente | MEDO, mãos, frio nas")});
    // "Palavras exatas" alone: "fri" is no word of any line.
    pagina->findChild<QCheckBox*>(QStringLiteral("CheckBoxTodasAsPalavras"))->setChecked(false);
    pagina->findChild<QCheckBox*>(QStringLiteral("CheckBoxPalavrasExatas"))->setChecked(true);
    geral.campo()->setText(QStringLiteral("fri"));
    pesquisar();
    QCOMPARE(barra_->textoPainel(1), QStringLiteral("Itens encontrados: 0"));
    QVERIFY(dialogos_->mensagens.empty());
}

void TPaginaBuscaTest::pesquisaRecusadaGuardaAUltima_data() {
    QTest::addColumn<QString>("consulta");
    QTest::addColumn<QString>("mensagem");  // empty: none
    QTest::newRow("so brancos") << QStringLiteral("  \t ") << QString();
    QTest::newRow("fora do Windows-1252")
        << QStringLiteral("frio ☃ 中")
        << QStringLiteral("O texto de pesquisa contém caracteres que não existem nos textos do repertório: ☃ 中");
    QTest::newRow("longa demais") << QString(static_cast<int>(BBuscaSintomas::kTamanhoMaximo) + 1, QLatin1Char('a'))
                                  << QStringLiteral("Texto de pesquisa muito longo: a pesquisa aceita até 999 caracteres.");
}

void TPaginaBuscaTest::pesquisaRecusadaGuardaAUltima() {
    QFETCH(QString, consulta);
    QFETCH(QString, mensagem);
    auto pagina = novaPagina();
    TAbaBuscaGeral& geral = pagina->abaGeral();
    geral.campo()->setText(QStringLiteral("noite"));
    QTest::keyClick(geral.campo(), Qt::Key_Return);
    const QStringList antes = linhas(geral.lista());
    QCOMPARE(antes.size(), 2);

    geral.campo()->setText(consulta);
    QCOMPARE(pagina->findChild<QPushButton*>(QStringLiteral("ButtonPesquisar"))->isEnabled(), !mensagem.isEmpty());
    QTest::keyClick(geral.campo(), Qt::Key_Return);
    QCOMPARE(dialogos_->textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
    QCOMPARE(linhas(geral.lista()), antes);
    QCOMPARE(geral.campo()->text(), consulta);
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

// The page always reads prefixes and exclusions, and its query field says so.
void TPaginaBuscaTest::operadoresPrefixoEExclusao() {
    auto pagina = novaPagina();
    TAbaBuscaGeral& geral = pagina->abaGeral();
    QVERIFY(geral.campo()->toolTip().contains(QStringLiteral("palavra*")));
    QVERIFY(geral.campo()->toolTip().contains(QStringLiteral("-palavra")));
    const struct {
        QString consulta;
        int encontrados;
    } casos[] = {
        {QStringLiteral("frio -mãos"), 11},
        {QStringLiteral("-frio"), 5},            // 100, 106, 200, 205, 300
        {QStringLiteral("noi* -medo"), 1},       // 205
        {QStringLiteral("\"noi*\""), 0},
    };
    for (const auto& c : casos) {
        geral.campo()->setText(c.consulta);
        QTest::keyClick(geral.campo(), Qt::Key_Return);
        QCOMPARE(barra_->textoPainel(1), QStringLiteral("Itens encontrados: %1").arg(c.encontrados));
        QCOMPARE(geral.lista()->modelo().rowCount(), c.encontrados);
    }
    QVERIFY(dialogos_->mensagens.empty());
}

// With "Pesquisar ao digitar", keys typed faster than the pause make one search, of the whole query;
// Enter searches at once and drops the pause, so no older query comes back after it.
void TPaginaBuscaTest::pesquisarAoDigitarMostraSoAUltimaConsulta() {
    auto pagina = novaPagina();
    TAbaBuscaGeral& geral = pagina->abaGeral();
    QStringList consultas;  // each search, with the lines it left in the list
    QList<QStringList> listas;
    connect(&geral, &TAbaBuscaGeral::pesquisaConcluida, this, [&](const QString& consulta) {
        consultas << consulta;
        listas << linhas(geral.lista());
    });
    const QStringList noite{QStringLiteral("Cabeça | DOR, noite"), QStringLiteral("Mente | MEDO, noite")};

    // Off: typing searches nothing.
    QTest::keyClicks(geral.campo(), QStringLiteral("noite"));
    QTest::qWait(3 * TAbaBuscaGeral::kPausaDigitacaoMs);
    QVERIFY(consultas.isEmpty());

    geral.campo()->clear();
    geral.caixaAoDigitar()->setChecked(true);
    QTest::keyClicks(geral.campo(), QStringLiteral("noite"));
    QVERIFY(consultas.isEmpty());  // not before the pause
    QTRY_COMPARE(consultas, QStringList{QStringLiteral("noite")});
    QCOMPARE(listas.back(), noite);
    QCOMPARE(barra_->textoPainel(1), QStringLiteral("Itens encontrados: 2"));

    // "fr" searched after its pause; "io" typed and Enter at once: "frio" is the last result shown.
    geral.campo()->clear();
    QTest::keyClicks(geral.campo(), QStringLiteral("fr"));
    QTRY_COMPARE(consultas.size(), 2);
    QCOMPARE(consultas.back(), QStringLiteral("fr"));
    QTest::keyClicks(geral.campo(), QStringLiteral("io -m"));
    QTest::keyClick(geral.campo(), Qt::Key_Return);
    QTest::qWait(3 * TAbaBuscaGeral::kPausaDigitacaoMs);
    QCOMPARE(consultas, (QStringList{QStringLiteral("noite"), QStringLiteral("fr"), QStringLiteral("frio -m")}));
    QCOMPARE(listas.back().size(), 5);  // "frio" less the lines holding an "m" (MEDO, úmido)
    QCOMPARE(linhas(geral.lista()), listas.back());

    // A check box changed while on searches again; a query refused while typing goes to the status
    // bar, and the list stays.
    pagina->findChild<QCheckBox*>(QStringLiteral("CheckBoxPalavrasExatas"))->setChecked(true);
    QTRY_COMPARE(consultas.size(), 4);
    QCOMPARE(listas.back().size(), 12);  // no line holds "m" as a whole word
    geral.campo()->insert(QStringLiteral(" ☃"));
    QTest::qWait(3 * TAbaBuscaGeral::kPausaDigitacaoMs);
    QCOMPARE(consultas.size(), 4);
    QCOMPARE(barra_->textoPainel(1),
             QStringLiteral("O texto de pesquisa contém caracteres que não existem nos textos do repertório: ☃"));
    QCOMPARE(linhas(geral.lista()), listas.back());
    QVERIFY(dialogos_->mensagens.empty());
}

// The check box comes from the options and goes back into them.
void TPaginaBuscaTest::pesquisarAoDigitarFicaNasOpcoes() {
    for (const bool lembrado : {false, true}) {
        configuracoes_->opcoes().setPesquisarAoDigitar(lembrado);
        auto pagina = novaPagina();
        QCheckBox* caixa = pagina->findChild<QCheckBox*>(QStringLiteral("CheckBoxPesquisarAoDigitar"));
        QCOMPARE(caixa->text(), QStringLiteral("Pesquisar ao digitar"));
        QCOMPARE(caixa->isChecked(), lembrado);
        caixa->click();
        QCOMPARE(configuracoes_->opcoes().getPesquisarAoDigitar(), !lembrado);
    }
}

void TPaginaBuscaTest::irParaTema_data() {
    QTest::addColumn<QString>("caminho");
    QTest::addColumn<QString>("selecionado");  // the path of the selected node
    QTest::addColumn<int>("linhas");           // lines of its theme listed
    QTest::newRow("tres niveis") << QStringLiteral("MEDO / noite / escuro") << QStringLiteral("MEDO/noite/escuro") << 0;
    QTest::newRow("brancos e maiusculas") << QStringLiteral(" \tmedo/  NOITE\t") << QStringLiteral("MEDO/noite") << 3;
    QTest::newRow("so o topo") << QStringLiteral("ansiedade") << QStringLiteral("ANSIEDADE") << 1;
    QTest::newRow("meio ausente") << QStringLiteral("MEDO / dia / escuro") << QStringLiteral("MEDO") << 0;
    // noite exists below MEDO only: a theme of another top-level theme is not taken for it.
    QTest::newRow("filho de outro tema") << QStringLiteral("ANSIEDADE / noite") << QStringLiteral("ANSIEDADE") << 1;
    QTest::newRow("topo ausente: a selecao fica") << QStringLiteral("sonhos / noite") << QStringLiteral("MEDO/noite") << 3;
}

void TPaginaBuscaTest::irParaTema() {
    QFETCH(QString, caminho);
    QFETCH(QString, selecionado);
    QFETCH(int, linhas);
    auto pagina = novaPagina();
    auto* abas = pagina->findChild<QTabWidget*>(QStringLiteral("PageControlBusca"));
    abas->setCurrentIndex(3);
    QTreeWidget* arvore = pagina->abaTematica().arvore();
    // Start from noite selected with everything expanded.
    arvore->expandAll();
    arvore->setCurrentItem(arvore->topLevelItem(1)->child(0));

    pagina->mostrarTema(paraCp1252(caminho));
    QCOMPARE(abas->currentWidget(), &pagina->abaTematica());
    QStringList partes;
    for (const QTreeWidgetItem* no = arvore->currentItem(); no != nullptr; no = no->parent()) partes.prepend(no->text(0));
    QCOMPARE(partes.join(QLatin1Char('/')), selecionado);
    // Collapsed, then the selected node shown and expanded one level.
    QTreeWidgetItem* atual = arvore->currentItem();
    QVERIFY(atual->isSelected());
    QVERIFY(atual->isExpanded() || atual->childCount() == 0);
    for (QTreeWidgetItemIterator it(arvore); *it != nullptr; ++it) {
        bool noCaminho = false;
        for (const QTreeWidgetItem* no = atual; no != nullptr; no = no->parent()) noCaminho |= no == *it;
        if (!noCaminho) QVERIFY2(!(*it)->isExpanded(), qPrintable((*it)->text(0)));
    }
    QCOMPARE(pagina->abaTematica().lista()->modelo().rowCount(), linhas);
}

void TPaginaBuscaTest::idiomaMudaTextosEMantemEscolhas() {
    auto pagina = novaPagina();
    TAbaExpressoes& sinonimos = pagina->abaSinonimos();
    escolherCapitulo(sinonimos, QStringLiteral("Cabeça"));
    selecionarTexto(sinonimos.listaExpressoes(), QStringLiteral("Água"));
    pagina->abaGeral().campo()->setText(QStringLiteral("noite"));
    pagina->abaGeral().pesquisar();
    QCOMPARE(linhas(pagina->abaGeral().lista()),
             (QStringList{QStringLiteral("Cabeça | DOR, noite"), QStringLiteral("Mente | MEDO, noite")}));

    interface_->repertorioAtivo().setIdiomaPortugues(false);
    pagina->idiomaMudou();
    QCOMPARE(textosCombo(sinonimos.capitulos()), (QStringList{QStringLiteral("Cough"), QStringLiteral("Head"), QStringLiteral("Mind")}));
    QCOMPARE(sinonimos.capitulos()->currentText(), QStringLiteral("Head"));
    QCOMPARE(textosLista(sinonimos.listaExpressoes()), QStringList{QStringLiteral("Water")});
    QCOMPARE(sinonimos.listaExpressoes()->currentItem()->text(), QStringLiteral("Water"));
    QCOMPARE(linhas(sinonimos.lista()), QStringList{QStringLiteral("Head | PAIN, cold air")});
    // The entity with an English text only joins the list.
    QCOMPARE(textosLista(pagina->abaEntidadesClinicas().listaExpressoes()),
             (QStringList{QStringLiteral("Asthma"), QStringLiteral("Flu")}));
    // The symptoms found stay, in the new language.
    QCOMPARE(linhas(pagina->abaGeral().lista()),
             (QStringList{QStringLiteral("Head | PAIN, night"), QStringLiteral("Mind | FEAR, night")}));
    TBarraCapitulos* capitulos = pagina->abaGeral().barraCapitulos();
    for (int i = 0; i < capitulos->numeroBotoes(); ++i)
        if (capitulos->capitulo(i)->getId() == 2) QCOMPARE(capitulos->botao(i)->toolTip(), QStringLiteral("Head"));
    // Themes keep their Portuguese texts.
    QCOMPARE(pagina->abaTematica().arvore()->topLevelItem(0)->text(0), QStringLiteral("ANSIEDADE"));
}

void TPaginaBuscaTest::janelaPulaEntrePaginas() {
    cleanup();
    ProgramaDeTeste teste({{"showStart", "No"}, {"showTips", "No"}, {"ActiveRepertory", "Busca"},
                           {"repertorizationLanguage", "Portuguese"}});
    escreverRepertorioBusca(teste.pasta());
    QVERIFY(teste.iniciar());
    TFormBrisomar* janela = teste.programa().formBrisomar();
    janela->show();
    QVERIFY(QTest::qWaitForWindowExposed(janela));
    auto* modos = janela->findChild<QStackedWidget*>(QStringLiteral("PanelModos"));
    TPaginaBusca& busca = janela->paginaBusca();
    BRepertorio& repertorio = teste.programa().interfaceSintomas().repertorioAtivo();

    // A related theme of the shown symptom: the search mode on that theme.
    janela->MostrarSintoma(*repertorio.sintomaPorId(106));
    auto* temas = janela->findChild<QListWidget*>(QStringLiteral("ListBoxTemas"));
    QCOMPARE(textosLista(temas), QStringList{QStringLiteral("MEDO / noite")});
    temas->setCurrentRow(0);
    emit temas->itemDoubleClicked(temas->item(0));
    QCOMPARE(modos->currentWidget(), &busca);
    QCOMPARE(busca.abaTematica().arvore()->currentItem()->text(0), QStringLiteral("noite"));
    QVERIFY(busca.abaTematica().arvore()->currentItem()->parent()->isExpanded());
    QCOMPARE(busca.abaTematica().lista()->modelo().rowCount(), 3);

    // Ctrl+F in this mode: the word search, the focus in its field.
    janela->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(janela));
    QTest::keyClick(janela, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(busca.findChild<QTabWidget*>(QStringLiteral("PageControlBusca"))->currentWidget(), &busca.abaGeral());
    QCOMPARE(QApplication::focusWidget(), busca.abaGeral().campo());

    // A search, then a double-click on a found line: the repertory page shows it.
    QTest::keyClicks(busca.abaGeral().campo(), QStringLiteral("noite"));
    busca.findChild<QCheckBox*>(QStringLiteral("CheckBoxPalavrasExatas"))->setChecked(true);
    QTest::keyClick(busca.abaGeral().campo(), Qt::Key_Return);
    TListaSintomas* lista = busca.abaGeral().lista();
    QCOMPARE(lista->modelo().rowCount(), 2);
    const QModelIndex segunda = lista->model()->index(1, 1);
    lista->setCurrentIndex(segunda);
    emit lista->doubleClicked(segunda);
    QCOMPARE(modos->currentWidget(), &janela->paginaRepertorizacao());
    QCOMPARE(janela->paginaRepertorizacao().idSintomaMostrado(), lista->modelo().sintoma(1)->getId());
    QVERIFY(teste.dialogos.mensagens.empty());

    // Back in the search mode the query, the check boxes and the found lines are as they were;
    // Ctrl+F elsewhere does nothing to this page.
    QTest::keyClick(janela, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(QApplication::focusWidget() != busca.abaGeral().campo());
    janela->ModoBusca();
    QCOMPARE(busca.abaGeral().campo()->text(), QStringLiteral("noite"));
    QVERIFY(busca.findChild<QCheckBox*>(QStringLiteral("CheckBoxPalavrasExatas"))->isChecked());
    QCOMPARE(lista->modelo().rowCount(), 2);

    // A synonym saved on the repertory page reaches this page's list.
    escolherCapitulo(busca.abaSinonimos(), QStringLiteral("Mente"));
    repertorio.adicionarSinonimoUsuario(*repertorio.sintomaPorId(101), "arrepio");
    emit janela->paginaRepertorizacao().sinonimosMudaram();
    QVERIFY(textosLista(busca.abaSinonimos().listaExpressoes()).contains(QStringLiteral("Arrepio")));
}

REGISTRAR_TESTE(TPaginaBuscaTest);
#include "TPaginaBuscaTest.moc"
