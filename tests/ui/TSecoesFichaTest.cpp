// The declarations of the clinical record's 30 section pages against what the record holds: the
// fields of each page counted by hand, every column of the tables bound once or left out for a
// stated reason, every binding suited to its column, the send buttons on their fields, captions as
// the doctor knows them, and the built pages: tab order, width, names, built when first shown.

#include <map>
#include <memory>
#include <set>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "FichaDeTeste.h"
#include "RegistroTestes.h"
#include "records/BEsquemaFichaClinica.h"
#include "records/TDataModuleClientes.h"
#include "ui/TDeclaracaoPagina.h"
#include "ui/TFormClientes.h"
#include "ui/TPaginaSecao.h"
#include "ui/TSecoesFicha.h"

namespace {

using Tipo = TItemPagina::Tipo;

// Fields (bound columns) of each page, counted one by one in the description of the pages: each
// label with its column, each check box, each unlabelled column; the birth date counts as the
// field of DN, the age as none.
const std::map<int, int> kCamposPorPagina = {
    {0, 14},  {1, 8},   {2, 21},  {3, 3},   {4, 6},   {5, 1},   {8, 23},  {9, 21},  {10, 26}, {11, 47},
    {12, 14}, {14, 23}, {15, 33}, {16, 25}, {17, 38}, {18, 21}, {19, 35}, {20, 11}, {21, 31}, {22, 5},
    {23, 16}, {24, 23}, {25, 18}, {26, 55}, {27, 21}, {29, 26}, {30, 1},  {31, 21}, {32, 1},  {33, 1},
};

// Columns no page binds, and why.
struct NaoVinculada {
    const char* tabela;  // SQL name
    const char* coluna;
    const char* razao;
};
const NaoVinculada kNaoVinculadas[] = {
    {"clientes", "PrimeiraConsulta", "edited in the form's top strip, above every page"},
    {"Constituicao", "Sexo", "the patient's sex is kept in clientes.Sexo, on Identificação"},
    {"Sexualidade", "Libido", "the libido is told by its three check boxes and their comments"},
    {"Sexualidade", "Epoca", "no field of the page asks for it"},
    {"Menstruacao", "Tipo", "no field of the page asks for it"},
    {"Menstruacao", "PeriodicidadeMenarca", "\"Quando tornou-se regular?\" of the menarche is kept in Periodicidade"},
    {"PrimeiroRetorno", "ComentarioAgravacao", "the response to the remedy is commented in ComentarioMelhora"},
};

// Alpha columns shown as a check box, holding "True" or "False".
const std::set<std::pair<QString, QString>> kMarcasEmTexto = {{"menopausa", "Sangramento"}};

// The send buttons "Enviar sintoma conforme relato" and their fields.
struct BotaoEnviar {
    const char* nome;
    const char* tabela;  // component
    const char* coluna;
    bool visivel;
};
const BotaoEnviar kBotoesEnviar[] = {
    {"SpeedButtonConstituicao", "TableCConst", "Comentarios", true},
    {"SpeedButtonTomadaCaso", "TableHist", "Historia", true},
    {"SpeedButtonEmocoesAnsiedade", "TableEmocoes", "ComentariosAnsiedade", true},
    {"SpeedButtonEmocoesTemor", "TableEmocoes", "ComentariosTemor", true},
    {"SpeedButtonEmocoesAngustia", "TableEmocoes", "ComentariosAngustia", true},
    {"SpeedButtonAmor", "TableAmor", "Comentarios", true},
    {"SpeedButtonHumorHumor", "TableHumor", "Comentarios", true},
    {"SpeedButtonHumorAgressividade", "TableHumor", "Comentarios2", true},
    {"SpeedButtonCondutaVontade", "TableConduta", "Comentarios", true},
    {"SpeedButtonCondutaConduta", "TableConduta", "Comentarios2", true},
    {"SpeedButtonIntelecto", "TableIntelecto", "Comentarios", true},
    {"SpeedButtonReacoesClima", "TableRClima", "Comentarios", true},
    {"SpeedButtonReacoesTemperatura", "TableRClima", "Comentarios2", true},
    {"SpeedButtonDisposicaoSenteMel", "TableTranspiracao", "ComentarioMelhor", true},
    {"SpeedButtonDisposicaoSentePior", "TableTranspiracao", "ComentarioPior", true},
    {"SpeedButtonAlimentacaoRefeicao", "TableAlimentacao", "O que sente", true},
    {"SpeedButtonAlimentacao", "TableAlimentacao", "Qual", true},
    {"SpeedButtonEliminacaoDigestao", "TableFuncoesEliminacao", "DigestaComenta", true},
    {"SpeedButtonEliminacaoFuncoesUrinarias", "TableFuncoesEliminacao", "UrinaComenta", true},
    {"SpeedButtonFuncoesConstipacao", "TableFuncoesEliminacao", "ConstipaComenta", true},
    {"SpeedButtonSexualidade1", "TableSexualidade", "Porque", true},
    {"SpeedButtonSexualidade2", "TableSexualidade", "Comentarios", true},
    {"SpeedButtonSexualidadeLibidoAumentada", "TableSexualidade", "QuandoAumentada", true},
    {"SpeedButtonSexualidadeLibidoDiminuida", "TableSexualidade", "QuandoDiminuida", true},
    {"SpeedButtonSonoInsonia", "TableSono", "Comentarios", true},
    {"SpeedButtonSonho", "TableSonho", "Comentarios", true},
    {"SpeedButtonMestruacaoTPM", "TableMenstruacao", "TPMComenta", true},
    {"SpeedButtonMenopausa", "TableMenopausa", "Comentarios", true},
    {"SpeedButtonDiagnosticoAtitude", "TableSintomaConformeRelato", "ComentarioAtitudeConsulta", false},
    {"SpeedButtonAnaliseNivelCura", "TablePrescricoes", "ComentariosNiveisCura", false},
    {"SpeedButtonPrimeiroRetorno", "TablePrimeiroRetorno", "ComentarioMelhora", false},
};

const BDefinicaoTabela* tabelaPorComponente(const QString& componente) {
    for (const BDefinicaoTabela& t : BEsquemaFichaClinica::tabelas())
        if (t.componente == componente) return &t;
    return nullptr;
}

QString componenteDe(const TDeclaracaoPagina& d, const TItemPagina& campo) {
    return campo.tabelaCampo.isEmpty() ? d.tabela : campo.tabelaCampo;
}

// Every item of a page, at any depth, in declaration order.
void todosOsItens(const std::vector<TItemPagina>& itens, std::vector<const TItemPagina*>& saida) {
    for (const TItemPagina& i : itens) {
        saida.push_back(&i);
        todosOsItens(i.filhos, saida);
    }
}

bool tipoServe(Tipo tipo, TipoColuna coluna, bool marcaEmTexto) {
    switch (tipo) {
        case Tipo::Marcacao: return coluna == TipoColuna::Logico || (marcaEmTexto && coluna == TipoColuna::Alfa);
        case Tipo::Texto:
        case Tipo::Lista: return coluna == TipoColuna::Alfa;
        case Tipo::Memo: return coluna == TipoColuna::Memo || coluna == TipoColuna::Alfa;
        case Tipo::TextoRico: return coluna == TipoColuna::Binario;
        case Tipo::Data: return coluna == TipoColuna::Alfa || coluna == TipoColuna::Data;
        default: return false;
    }
}

// The caption a doctor reads for a field: a check box's own text, or the label that names it.
QString legendaDe(QWidget* campo, QWidget* pagina) {
    if (auto* m = qobject_cast<QCheckBox*>(campo)) return m->text();
    for (QLabel* l : pagina->findChildren<QLabel*>())
        if (l->buddy() == campo) return l->text();
    return {};
}

QString grupoDe(QWidget* campo) {
    for (QWidget* w = campo->parentWidget(); w != nullptr; w = w->parentWidget())
        if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    return QStringLiteral("(none)");
}

}  // namespace

class TSecoesFichaTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void camposContadosPorPagina();
    void colunasVinculadasUmaVez();
    void vinculosConferemComAsTabelas();
    void botoesEnviarNosSeusCampos();
    void legendasComoEscritas();
    void paginasConstruidasAoMostrar();
    void ordemDeTabulacaoDeLeitura();
    void paginasCabemNaLargura();

private:
    // A patient with a first return, a follow-up and a prescription, so that every field is live.
    void abrirPacienteCompleto();

    std::unique_ptr<BancoDeTeste> banco;
    std::unique_ptr<TDataModuleClientes> dados;
    std::unique_ptr<DialogosDeTeste> dialogos;
    std::unique_ptr<TFormClientes> form;
};

void TSecoesFichaTest::init() {
    dialogos = std::make_unique<DialogosDeTeste>();
    banco = std::make_unique<BancoDeTeste>(false);
    dados = banco->abrirModulo();
    dados->definirRelogio([] { return QDate(2020, 5, 19); });
    form = std::make_unique<TFormClientes>(*dados);
    form->CarregaListaRemedios("\nArn\nBell\nNux-v\n");
}

void TSecoesFichaTest::cleanup() {
    form.reset();
    dados.reset();
    banco.reset();
    dialogos.reset();
}

void TSecoesFichaTest::abrirPacienteCompleto() {
    form->NovaFicha();
    for (auto [no, botao] : {std::pair{29, "ButtonInserirPrimeiroRetorno"}, std::pair{30, "ButtonInserirRetorno"},
                             std::pair{31, "ButtonInserirPrescricao"}})
        form->pagina(no)->findChild<QPushButton*>(QString::fromLatin1(botao))->click();
}

void TSecoesFichaTest::camposContadosPorPagina() {
    // Every node with a page has its declaration, on the node's page and table; no other node has one.
    std::map<int, int> declarados;
    for (int no = 0; no < TSecoesFicha::kNumeroNos; ++no) {
        const TNoFicha& n = TSecoesFicha::nos()[static_cast<std::size_t>(no)];
        const TDeclaracaoPagina* d = TSecoesFicha::declaracao(no);
        QCOMPARE(d != nullptr, !n.pagina.isEmpty());
        if (d == nullptr) continue;
        QCOMPARE(d->nome, n.pagina);
        QCOMPARE(d->tabela, n.tabela);
        declarados[no] = static_cast<int>(d->camposVinculados().size());
    }
    QCOMPARE(declarados.size(), std::size_t(30));
    for (const auto& [no, campos] : kCamposPorPagina) QVERIFY2(declarados[no] == campos, qPrintable(QString::number(no)));
    int total = 0;
    for (const auto& [no, campos] : declarados) total += campos;
    QCOMPARE(total, 589);
}

void TSecoesFichaTest::colunasVinculadasUmaVez() {
    std::map<std::pair<QString, QString>, int> vinculos;  // (SQL table, column) -> bindings
    for (const TDeclaracaoPagina& d : TSecoesFicha::declaracoes())
        for (const TItemPagina* campo : d.camposVinculados()) {
            const BDefinicaoTabela* t = tabelaPorComponente(componenteDe(d, *campo));
            QVERIFY(t != nullptr);
            ++vinculos[{t->nomeSql(), campo->coluna}];
        }
    std::set<std::pair<QString, QString>> naoVinculadas;
    for (const NaoVinculada& n : kNaoVinculadas) naoVinculadas.insert({QString::fromUtf8(n.tabela), QString::fromUtf8(n.coluna)});

    int colunas = 0;
    for (const BDefinicaoTabela& t : BEsquemaFichaClinica::tabelas()) {
        if (t.componente.isEmpty()) continue;  // the saved repertorizations: no page
        for (const BDefinicaoColuna& c : t.colunas) {
            if (t.chave.contains(c.nome)) continue;
            ++colunas;
            const std::pair<QString, QString> chave{t.nomeSql(), c.nome};
            const int n = vinculos.count(chave) ? vinculos[chave] : 0;
            const QString onde = t.nomeSql() + QLatin1Char('.') + c.nome;
            if (naoVinculadas.count(chave))
                QVERIFY2(n == 0, qPrintable(onde + " is listed as unbound but a page binds it"));
            else
                QVERIFY2(n == 1, qPrintable(onde + QStringLiteral(" bound %1 times").arg(n)));
        }
    }
    // Every listed column exists; every binding is of a column of the tables.
    for (const auto& n : naoVinculadas) {
        const BDefinicaoTabela* t = BEsquemaFichaClinica::tabela(n.first);
        QVERIFY2(t != nullptr && t->coluna(n.second) != nullptr, qPrintable(n.first + '.' + n.second));
    }
    QCOMPARE(colunas, 589 + static_cast<int>(std::size(kNaoVinculadas)));
}

void TSecoesFichaTest::vinculosConferemComAsTabelas() {
    for (const TDeclaracaoPagina& d : TSecoesFicha::declaracoes()) {
        for (const TItemPagina* campo : d.camposVinculados()) {
            const BDefinicaoTabela* t = tabelaPorComponente(componenteDe(d, *campo));
            const QString onde = d.nome + QStringLiteral(": ") + componenteDe(d, *campo) + '.' + campo->coluna;
            QVERIFY2(t != nullptr, qPrintable(onde));
            // The exact name: the binder forgives case, the tables do not on every engine.
            const BDefinicaoColuna* c = t->coluna(campo->coluna);
            QVERIFY2(c != nullptr, qPrintable(onde + " does not exist"));
            const bool marcaEmTexto = kMarcasEmTexto.count({t->nomeSql(), c->nome}) > 0;
            QVERIFY2(tipoServe(campo->tipo, c->tipo, marcaEmTexto), qPrintable(onde + " of another kind"));
            if (marcaEmTexto) QCOMPARE(campo->tipo, Tipo::Marcacao);
            for (const QString& item : campo->itensLista)
                QVERIFY2(c->tipo != TipoColuna::Alfa || item.size() <= c->tamanho, qPrintable(onde + ": " + item));
            // A list gives the doctor its items or, for the remedies, the form fills it.
            if (campo->tipo == Tipo::Lista && campo->itensLista.isEmpty())
                QVERIFY2(campo->coluna.startsWith(QStringLiteral("Remedio")), qPrintable(onde));
            if (!campo->colunaHabilitada.isEmpty()) QVERIFY(t->coluna(campo->colunaHabilitada) != nullptr);
        }
    }
}

void TSecoesFichaTest::botoesEnviarNosSeusCampos() {
    std::map<QString, std::pair<const TDeclaracaoPagina*, const TItemPagina*>> declarados;
    for (const TDeclaracaoPagina& d : TSecoesFicha::declaracoes()) {
        std::vector<const TItemPagina*> itens;
        todosOsItens(d.itens, itens);
        for (const TItemPagina* i : itens)
            if (!i->botaoEnviar.isEmpty()) {
                QVERIFY2(!declarados.count(i->botaoEnviar), qPrintable(i->botaoEnviar + " twice"));
                declarados[i->botaoEnviar] = {&d, i};
            }
    }
    QCOMPARE(declarados.size(), std::size(kBotoesEnviar));
    abrirPacienteCompleto();
    for (const BotaoEnviar& b : kBotoesEnviar) {
        const QString nome = QString::fromLatin1(b.nome);
        QVERIFY2(declarados.count(nome), b.nome);
        const auto [d, campo] = declarados[nome];
        QCOMPARE(componenteDe(*d, *campo), QString::fromLatin1(b.tabela));
        QCOMPARE(campo->coluna, QString::fromUtf8(b.coluna));
        QCOMPARE(campo->botaoEnviarVisivel, b.visivel);
        // Built: beside its field, with the hint.
        TPaginaSecao* p = form->pagina(d->no);
        auto* botao = p->findChild<QToolButton*>(nome);
        QVERIFY(botao != nullptr);
        QCOMPARE(botao->toolTip(), QStringLiteral("Enviar sintoma conforme relato"));
        QCOMPARE(botao->isHidden(), !b.visivel);
        QCOMPARE(botao->parentWidget(), p->campo(campo->coluna, campo->tabelaCampo)->parentWidget());
    }
}

void TSecoesFichaTest::legendasComoEscritas() {
    struct Caso {
        int no;
        const char* tabela;  // component; empty: the page's
        const char* coluna;
        const char* legenda;
        const char* grupo;
    };
    for (const Caso& c : {
             Caso{2, "", "Dermatológicas", "Dermatopatias", "Patologia pregressa"},
             Caso{2, "", "Comentários", "Outros:", "Patologia familiar"},
             Caso{5, "", "Historia", "HISTÓRIA PESSOAL", ""},
             Caso{10, "", "Ira - Colera", "Ira - cólera", "HUMOR"},
             Caso{11, "", "Incoveniente", "Incoveniente", "CONDUTA"},
             Caso{11, "", "Amibicioso", "Ambicioso", "CONDUTA"},
             // The group that says "mais calor" holds the *Frio columns, and the other way round.
             Caso{15, "", "CabecaFrio", "Cabeça", "Parte do Corpo em que sente mais calor"},
             Caso{15, "", "OutrasCalor", "Outra parte", "Parte do Corpo em que sente mais frio"},
             Caso{15, "", "CabecaCama", "Cabeça", "Em Que Parte do Corpo?"},
             Caso{16, "", "DeNoite", "À  noite", "Quando transpira"},
             Caso{17, "TableTranspiracao", "ComentarioPior", "Comentários", "Período em que se sente pior"},
             Caso{17, "", "PorQuePosicao", "O que sente", "Atitude postural"},
             Caso{21, "", "Ao iniciar", "Ao inciar o sono", "Insônia"},
             Caso{21, "", "OutrasReacoes", "Terror noturno", "Durante o sono"},
             Caso{25, "", "Sangramento", "Sangramento", "Sintomas relacionados"},
             Caso{26, "", "SimillimumPresumido", "Simillimum presumido", "Simillium"},
             Caso{31, "TableAnalise", "Texto", "Conclusão geral (todas as prescrições)", ""},
         }) {
        TPaginaSecao* p = form->pagina(c.no);
        QWidget* campo = p->campo(QString::fromUtf8(c.coluna), QString::fromLatin1(c.tabela));
        QVERIFY2(campo != nullptr, c.coluna);
        QCOMPARE(legendaDe(campo, p), QString::fromUtf8(c.legenda));
        QCOMPARE(grupoDe(campo), QString::fromUtf8(c.grupo));
    }
    // The reaction list keeps the blank of "Am. "; the food list ends in an empty item; lists
    // let the doctor type.
    auto* clima = qobject_cast<QComboBox*>(form->pagina(14)->campo(QStringLiteral("Temp.FS")));
    QCOMPARE(clima->itemText(2), QStringLiteral("Am. "));
    QVERIFY(clima->isEditable());
    auto* alimento = qobject_cast<QComboBox*>(form->pagina(18)->campo(QStringLiteral("Tipo de alimento")));
    QCOMPARE(alimento->count(), 11);
    QCOMPARE(alimento->itemText(10), QString());
    // Memos and the rich text hand Tab on instead of taking it.
    QVERIFY(qobject_cast<QAbstractScrollArea*>(form->pagina(1)->campo(QStringLiteral("Comentarios")))
                ->property("tabChangesFocus").toBool());
}

void TSecoesFichaTest::paginasConstruidasAoMostrar() {
    abrirPacienteCompleto();
    form->FechaFicha();
    auto outro = std::make_unique<TFormClientes>(*dados);
    QVERIFY(outro->abrirPaciente(1));
    // Opening shows "Identificação" only; the pages the open used (first return, follow-ups,
    // prescriptions) are not built for it.
    for (int no = 1; no < TSecoesFicha::kNumeroNos; ++no)
        QVERIFY2(outro->paginaConstruida(no) == nullptr, qPrintable(QString::number(no)));
    outro->selecionarNo(15);
    QVERIFY(outro->paginaConstruida(15) != nullptr);
    QCOMPARE(outro->paginaVisivel(), outro->paginaConstruida(15));
    QVERIFY(outro->paginaConstruida(16) == nullptr);
}

void TSecoesFichaTest::ordemDeTabulacaoDeLeitura() {
    abrirPacienteCompleto();
    form->resize(980, 680);
    form->show();
    // The libido comments are live only while their boxes are ticked.
    for (const char* coluna : {"Aumentada", "Diminuida"})
        qobject_cast<QCheckBox*>(form->pagina(20)->campo(QString::fromLatin1(coluna)))->click();
    for (const TDeclaracaoPagina& d : TSecoesFicha::declaracoes()) {
        form->selecionarNo(d.no);
        TPaginaSecao* p = form->pagina(d.no);
        QList<QWidget*> esperada;
        for (const TItemPagina* campo : d.camposVinculados()) {
            QWidget* w = p->campo(campo->coluna, campo->tabelaCampo);
            if (w->isVisibleTo(p) && w->isEnabled()) esperada << w;
        }
        // The fields in the order Tab visits them.
        QList<QWidget*> ordem;
        QWidget* inicio = p->conteudo();
        for (QWidget* w = inicio->nextInFocusChain(); w != inicio; w = w->nextInFocusChain()) {
            if (!p->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(p) || !w->isEnabled())
                continue;
            for (QWidget* a = w; a != p; a = a->parentWidget())
                if (esperada.contains(a)) {
                    if (!ordem.contains(a)) ordem << a;
                    break;
                }
        }
        // ... which is the reading order: the next field of the same box stands to the right on
        // the same line, or on a line below.
        QApplication::processEvents();
        for (qsizetype i = 1; i < ordem.size(); ++i) {
            QWidget* a = ordem[i - 1];
            QWidget* b = ordem[i];
            if (a->parentWidget() != b->parentWidget()) continue;
            const QRect ra(a->mapTo(p, QPoint(0, 0)), a->size());
            const QRect rb(b->mapTo(p, QPoint(0, 0)), b->size());
            QVERIFY2(rb.top() >= ra.bottom() || rb.left() > ra.left(),
                     qPrintable(d.nome + ": " + b->objectName() + " before " + a->objectName()));
        }
        QStringList nomesOrdem, nomesEsperada;
        for (QWidget* w : ordem) nomesOrdem << w->objectName();
        for (QWidget* w : esperada) nomesEsperada << w->objectName();
        QVERIFY2(!esperada.isEmpty(), qPrintable(d.nome));
        QCOMPARE(nomesOrdem, nomesEsperada);
        // Within a page, the fields' names are their own.
        QCOMPARE(QSet<QString>(nomesEsperada.begin(), nomesEsperada.end()).size(), nomesEsperada.size());
    }
    QVERIFY(form->pagina(27)->findChild<QWidget*>(QStringLiteral("GroupBoxPrimeiraPrescricao"))->isHidden());
}

void TSecoesFichaTest::paginasCabemNaLargura() {
    abrirPacienteCompleto();
    form->resize(980, 680);
    form->show();
    for (const TDeclaracaoPagina& d : TSecoesFicha::declaracoes()) {
        form->selecionarNo(d.no);
        QApplication::processEvents();
        TPaginaSecao* p = form->pagina(d.no);
        QVERIFY2(!p->horizontalScrollBar()->isVisible(), qPrintable(d.nome + " needs sideways scrolling"));
        // Every label shows its whole caption.
        for (QLabel* l : p->findChildren<QLabel*>())
            if (l->isVisibleTo(p) && !l->text().isEmpty())
                QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(d.nome + ": " + l->text()));
        for (QCheckBox* m : p->findChildren<QCheckBox*>())
            if (m->isVisibleTo(p)) QVERIFY2(m->width() >= m->sizeHint().width(), qPrintable(d.nome + ": " + m->text()));
    }
}

REGISTRAR_TESTE(TSecoesFichaTest);
#include "TSecoesFichaTest.moc"
