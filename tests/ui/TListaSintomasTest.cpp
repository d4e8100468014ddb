// The symptom lists shared by the materia medica and search pages: sorting by a column head
// (texts without regard to case and accents, grades highest first), and a double-click or Enter
// asking to show the symptom under the status protocol.

#include <memory>
#include <vector>

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

#include "ProgramaDeTeste.h"
#include "RegistroTestes.h"
#include "model/BExcecao.h"
#include "model/BNoSintoma.h"
#include "model/BRepertorio.h"
#include "support/RepertorioExemplo.h"
#include "ui/TBarraStatus.h"
#include "ui/TListaSintomas.h"

namespace {

// Chapters Mente (1) and Cabeça (2); rubrics in neither ID nor text order, with their grades.
struct Fixture {
    BRepertorio repertorio;
    std::vector<TModeloSintomas::Linha> linhas;
    Fixture() {
        RepertorioExemplo r(repertorio);
        BTipoSintoma* mente = r.capitulo(1, "Mind", "Mente");
        BTipoSintoma* cabeca = r.capitulo(2, "Head", "Cabe\xE7" "a");
        r.fimDeLinha(0);
        const struct {
            int id;
            BTipoSintoma* capitulo;
            const char* texto;
            int grau;
        } dados[] = {{1, mente, "Zumbido", 4}, {2, cabeca, "\xC1gua", 1}, {3, mente, "alegria", 1},
                     {4, cabeca, "Agita\xE7\xE3o", 4}, {5, mente, "Dor", 2}};
        for (const auto& d : dados)
            linhas.push_back({r.sintoma(d.id, r.rubrica(d.id, d.capitulo, d.texto, d.texto)), d.grau});
        repertorio.setIdiomaPortugues(true);
    }
};

QStringList textosColuna(const TModeloSintomas& modelo, int c) {
    QStringList textos;
    for (int i = 0; i < modelo.rowCount(); ++i) textos << modelo.index(i, c).data().toString();
    return textos;
}

}  // namespace

class TListaSintomasTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void ordenaPeloCabecalho_data();
    void ordenaPeloCabecalho();
    void mantemAOrdemAoPreencher();
    void sintomasSemGrauEEspacoReservado();
    void duploCliqueEEnterPedemOSintoma();
    void erroDoReceptorNumaCaixa();

private:
    void clicarCabecalho(int coluna);
    bool idiomaAntes = false;
    std::unique_ptr<Fixture> dados;
    std::unique_ptr<QWidget> janela;
    TBarraStatus* barra = nullptr;
    TListaSintomas* lista = nullptr;
};

void TListaSintomasTest::init() {
    idiomaAntes = BNoSintoma::idiomaPortugues();
    dados = std::make_unique<Fixture>();
    janela = std::make_unique<QWidget>();
    barra = new TBarraStatus(janela.get());
    lista = new TListaSintomas(true, *barra, janela.get());
    lista->setGeometry(0, 0, 500, 300);
    barra->setGeometry(0, 300, 500, 20);
    janela->resize(500, 320);
    janela->show();
    QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
    lista->modelo().definirLinhas(dados->repertorio, dados->linhas);
}

void TListaSintomasTest::cleanup() {
    janela.reset();
    dados.reset();
    BNoSintoma::definirIdiomaPortugues(idiomaAntes);
}

void TListaSintomasTest::clicarCabecalho(int coluna) {
    QHeaderView* cabecalho = lista->horizontalHeader();
    const QPoint ponto(cabecalho->sectionViewportPosition(coluna) + cabecalho->sectionSize(coluna) / 2,
                       cabecalho->height() / 2);
    QTest::mouseClick(cabecalho->viewport(), Qt::LeftButton, {}, ponto);
}

void TListaSintomasTest::ordenaPeloCabecalho_data() {
    QTest::addColumn<int>("coluna");
    QTest::addColumn<QStringList>("sintomas");
    // "Água" between "Agitação" and "Alegria", not after "Zumbido"; case does not count.
    QTest::newRow("sintoma") << 1 << QStringList{"AGITAÇÃO", "ÁGUA", "ALEGRIA", "DOR", "ZUMBIDO"};
    // Grade 4 first, equal grades by symptom text.
    QTest::newRow("grau") << 2 << QStringList{"AGITAÇÃO", "ZUMBIDO", "DOR", "ÁGUA", "ALEGRIA"};
    // Cabeça before Mente; within a chapter the order before the click (here: by symptom) stays.
    QTest::newRow("capitulo") << 0 << QStringList{"AGITAÇÃO", "ÁGUA", "ALEGRIA", "DOR", "ZUMBIDO"};
}

void TListaSintomasTest::ordenaPeloCabecalho() {
    QFETCH(int, coluna);
    QFETCH(QStringList, sintomas);
    // Filled, the list with a grade column is sorted by grade.
    QCOMPARE(lista->modelo().colunaOrdenacao(), 2);
    QCOMPARE(textosColuna(lista->modelo(), 2), (QStringList{"4", "4", "2", "1", "1"}));
    clicarCabecalho(1);
    clicarCabecalho(coluna);
    QCOMPARE(lista->modelo().colunaOrdenacao(), coluna);
    QCOMPARE(textosColuna(lista->modelo(), 1), sintomas);
    QCOMPARE(lista->horizontalHeader()->sortIndicatorSection(), coluna);
    if (coluna == 0) QCOMPARE(textosColuna(lista->modelo(), 0), (QStringList{"Cabeça", "Cabeça", "Mente", "Mente", "Mente"}));
}

void TListaSintomasTest::mantemAOrdemAoPreencher() {
    clicarCabecalho(1);
    // Filled again with fewer rows (as a chapter filter does), the list keeps its sort key.
    std::vector<TModeloSintomas::Linha> menos(dados->linhas.begin(), dados->linhas.begin() + 3);
    lista->modelo().definirLinhas(dados->repertorio, menos);
    QCOMPARE(textosColuna(lista->modelo(), 1), (QStringList{"ÁGUA", "ALEGRIA", "ZUMBIDO"}));
    // In English the texts are the same; a language change sorts the chapters anew.
    clicarCabecalho(0);
    QCOMPARE(textosColuna(lista->modelo(), 0), (QStringList{"Cabeça", "Mente", "Mente"}));
    dados->repertorio.setIdiomaPortugues(false);
    lista->modelo().textosMudaram();
    QCOMPARE(textosColuna(lista->modelo(), 0), (QStringList{"Head", "Mind", "Mind"}));
}

// Symptoms given alone come in with grade 0, sorted and filtered as rows are; room made ahead
// keeps what the list shows.
void TListaSintomasTest::sintomasSemGrauEEspacoReservado() {
    clicarCabecalho(1);
    std::vector<const BSintoma*> sintomas;
    for (const auto& l : dados->linhas) sintomas.push_back(l.sintoma);
    lista->modelo().definirSintomas(dados->repertorio, sintomas, [](const TModeloSintomas::Linha& l) {
        return l.sintoma->getId() != 3;  // "alegria" hidden
    });
    const QStringList esperado{"AGITAÇÃO", "ÁGUA", "DOR", "ZUMBIDO"};
    QCOMPARE(textosColuna(lista->modelo(), 1), esperado);
    QCOMPARE(textosColuna(lista->modelo(), 2), (QStringList{"0", "0", "0", "0"}));
    QCOMPARE(lista->modelo().todas().size(), std::size_t{5});
    lista->modelo().reservar(100000);
    QCOMPARE(textosColuna(lista->modelo(), 1), esperado);
    clicarCabecalho(0);
    QCOMPARE(textosColuna(lista->modelo(), 0), (QStringList{"Cabeça", "Cabeça", "Mente", "Mente"}));
    QCOMPARE(textosColuna(lista->modelo(), 1), esperado);
}

void TListaSintomasTest::duploCliqueEEnterPedemOSintoma() {
    QStringList paineisDurante;
    std::vector<const BSintoma*> pedidos;
    connect(lista, &TListaSintomas::mostrarSintomaPedido, this, [&](const BSintoma* s) {
        pedidos.push_back(s);
        paineisDurante << barra->textoPainel(0) + QStringLiteral(" | ") + barra->textoPainel(1);
    });
    // Rows by grade: AGITAÇÃO, ZUMBIDO, DOR, ...
    const QRect linha2 = lista->visualRect(lista->modelo().index(2, 1));
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, linha2.center());
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, linha2.center());
    QCOMPARE(pedidos.size(), std::size_t{1});
    QCOMPARE(pedidos[0]->getId(), 5);
    QCOMPARE(paineisDurante, (QStringList{"Aguarde... | Localizando sintoma..."}));
    QCOMPARE(barra->textoPainel(1), QString());

    // Below the last row: nothing, although a row is selected.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, QPoint(50, 280));
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, QPoint(50, 280));
    QCOMPARE(pedidos.size(), std::size_t{1});

    lista->setCurrentIndex(lista->modelo().index(0, 0));
    QTest::keyClick(lista, Qt::Key_Return);
    QCOMPARE(pedidos.size(), std::size_t{2});
    QCOMPARE(pedidos[1]->getId(), 4);
    lista->clearSelection();
    QTest::keyClick(lista, Qt::Key_Enter);
    QCOMPARE(pedidos.size(), std::size_t{2});
}

void TListaSintomasTest::erroDoReceptorNumaCaixa() {
    RegistroDialogos dialogos;
    connect(lista, &TListaSintomas::mostrarSintomaPedido, this,
            [](const BSintoma*) { throw BExcecaoViolacaoAcesso("N\xE3o h\xE1 nenhum repert\xF3rio ativo."); });
    lista->setCurrentIndex(lista->modelo().index(1, 0));
    QTest::keyClick(lista, Qt::Key_Return);
    QCOMPARE(dialogos.textos(), (QStringList{"Não há nenhum repertório ativo."}));
    QCOMPARE(dialogos.mensagens.front().icone, QMessageBox::NoIcon);
    QCOMPARE(barra->textoPainel(0), QString());
}

REGISTRAR_TESTE(TListaSintomasTest);
#include "TListaSintomasTest.moc"
