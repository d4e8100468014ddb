// The status-bar protocol of long commands: hourglass and texts while working, both panels
// emptied and the cursor restored afterwards, and each failure reported as its rule says.

#include <stdexcept>

#include <QApplication>
#include <QCursor>
#include <QTest>

#include "ProgramaDeTeste.h"
#include "RegistroTestes.h"
#include "model/BExcecao.h"
#include "ui/TBarraStatus.h"
#include "ui/TOperacaoStatus.h"

using Operacao = TOperacaoStatus::Operacao;
// Registers the operation enum with Qt's meta-type system, so the data rows can carry it through
// QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(TOperacaoStatus::Operacao)

namespace {
// What the user sees of a failure.
enum Relato { Caixa, Padrao, Propaga };

// Remembers the text of panel 1 each time the status bar is painted.
class PinturasBarra : public QObject {
public:
    // Only paints that happen after construction are recorded, which is why the test builds this
    // only after the earlier paint of the leftover text has been flushed.
    explicit PinturasBarra(TBarraStatus& barra) : barra_(barra) { barra_.installEventFilter(this); }
    QStringList textos;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        // Reading panel 1 at paint time records which texts actually reached the screen, not
        // merely which ones were set.
        if (objeto == &barra_ && evento->type() == QEvent::Paint) textos << barra_.textoPainel(1);
        // Returning false lets the paint go ahead unchanged, so the filter only observes.
        return false;
    }

private:
    TBarraStatus& barra_;
};
}  // namespace

class TOperacaoStatusTest : public QObject {
    Q_OBJECT
private slots:
    void mostraEsperaDuranteOTrabalho_data();
    void mostraEsperaDuranteOTrabalho();
    void falhaLimpaPaineisERelataConformeARegra_data();
    void falhaLimpaPaineisERelataConformeARegra();
};

void TOperacaoStatusTest::mostraEsperaDuranteOTrabalho_data() {
    QTest::addColumn<Operacao>("operacao");
    QTest::addColumn<QString>("painel0");
    QTest::addColumn<QString>("painel1");
    QTest::addColumn<bool>("pintaAntes");  // the doctor sees the text before the work starts
    QTest::newRow("analise") << Operacao::Analise << "Aguarde..." << "Analisando sintomas..." << true;
    QTest::newRow("comparacao") << Operacao::ComparacaoMedicamentos << "Aguarde..." << "Analisando sintomas..."
                                << true;
    QTest::newRow("rubrica") << Operacao::MudancaRubrica << "Aguarde..." << "Atualizando características do sintoma..."
                             << false;
    QTest::newRow("medicamento") << Operacao::SelecaoMedicamento << "Aguarde..."
                                 << "Atualizando características da materia medica..." << true;
    QTest::newRow("consultar tambem") << Operacao::ConsultarTambem << "Aguarde..." << "Localizando sintoma..."
                                      << false;
    QTest::newRow("lista de sintomas") << Operacao::ListaSintomas << "Aguarde..." << "Localizando sintoma..."
                                       << false;
    // Afinidade sets neither panel, so both expected texts are empty and the empty text must not
    // be among the recorded paints.
    QTest::newRow("afinidade") << Operacao::Afinidade << "" << "" << false;
}

void TOperacaoStatusTest::mostraEsperaDuranteOTrabalho() {
    QFETCH(Operacao, operacao);
    QFETCH(QString, painel0);
    QFETCH(QString, painel1);
    QFETCH(bool, pintaAntes);
    QWidget janela;
    TBarraStatus barra(&janela);
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    // A leftover result, so that the empty panels after the call show the bar was cleared rather
    // than left untouched.
    barra.setTextoPainel(1, QStringLiteral("resultado anterior"));
    // Flushes the paint of the leftover text before the recorder is installed, so it is not
    // counted.
    QCoreApplication::processEvents();
    PinturasBarra pinturas(barra);
    bool trabalhou = false;
    // The checks inside the work run while the operation still holds the status bar and the
    // cursor.
    TOperacaoStatus::executar(operacao, barra, [&] {
        trabalhou = true;
        QCOMPARE(barra.textoPainel(0), painel0);
        // Rows with an empty panel 0 have no panel 1 text to compare.
        if (!painel0.isEmpty()) QCOMPARE(barra.textoPainel(1), painel1);
        // For rows with pintaAntes true, the text must already have been painted before the work
        // runs; for the other rows, it must not yet have been painted.
        QCOMPARE(pinturas.textos.contains(painel1), pintaAntes);
        QVERIFY(QApplication::overrideCursor() != nullptr);
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    });
    // Proves the work ran, so the checks inside it were not silently skipped.
    QVERIFY(trabalhou);
    QCOMPARE(barra.textoPainel(0), QString());
    QCOMPARE(barra.textoPainel(1), QString());
    // The override-cursor stack is empty again, so the wait cursor pushed for the work has been
    // popped.
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

void TOperacaoStatusTest::falhaLimpaPaineisERelataConformeARegra_data() {
    QTest::addColumn<Operacao>("operacao");
    QTest::addColumn<int>("erroPrograma");    // a BExcecao
    QTest::addColumn<int>("erroBiblioteca");  // any other error
    // The columns hold Relato values as ints. For example, "rubrica" shows a BExcecao in a box
    // with no icon and a library error in the default critical box.
    QTest::newRow("analise") << Operacao::Analise << int(Propaga) << int(Padrao);
    QTest::newRow("comparacao") << Operacao::ComparacaoMedicamentos << int(Propaga) << int(Padrao);
    QTest::newRow("rubrica") << Operacao::MudancaRubrica << int(Caixa) << int(Padrao);
    QTest::newRow("medicamento") << Operacao::SelecaoMedicamento << int(Propaga) << int(Padrao);
    QTest::newRow("consultar tambem") << Operacao::ConsultarTambem << int(Propaga) << int(Propaga);
    QTest::newRow("lista de sintomas") << Operacao::ListaSintomas << int(Caixa) << int(Propaga);
    QTest::newRow("afinidade") << Operacao::Afinidade << int(Caixa) << int(Propaga);
    QTest::newRow("busca") << Operacao::BuscaPalavras << int(Propaga) << int(Padrao);
}

void TOperacaoStatusTest::falhaLimpaPaineisERelataConformeARegra() {
    QFETCH(Operacao, operacao);
    QFETCH(int, erroPrograma);
    QFETCH(int, erroBiblioteca);
    // Each row runs twice, first with a BExcecao and then with a std::runtime_error, using a fresh
    // recorder, window and bar so that messages do not carry over between passes.
    for (const bool doPrograma : {true, false}) {
        RegistroDialogos dialogos;
        QWidget janela;
        TBarraStatus barra(&janela);
        bool propagou = false;
        try {
            TOperacaoStatus::executar(operacao, barra, [&] {
                // Changing panel 1 mid-work means the clearing afterwards is checked against a new
                // text.
                barra.setTextoPainel(1, QStringLiteral("passo 2"));
                if (doPrograma) throw BExcecaoValorInvalido("Valor inv\xe1lido.");
                throw std::runtime_error("falha da biblioteca");
            });
        } catch (const std::exception&) {
            propagou = true;
        }
        // Whatever the rule, both panels are emptied and the cursor restored, even when the
        // failure propagates.
        QCOMPARE(barra.textoPainel(0), QString());
        QCOMPARE(barra.textoPainel(1), QString());
        QVERIFY(QApplication::overrideCursor() == nullptr);

        // For example, "lista de sintomas" with a library error expects Propaga, so the exception
        // must escape and no dialog may appear.
        const int esperado = doPrograma ? erroPrograma : erroBiblioteca;
        QCOMPARE(propagou, esperado == Propaga);
        if (esperado == Propaga) {
            QVERIFY(dialogos.mensagens.empty());
            continue;
        }
        // A failure that does not propagate shows exactly one dialog carrying the error's own
        // text.
        QCOMPARE(dialogos.mensagens.size(), std::size_t{1});
        QCOMPARE(dialogos.mensagens.front().texto,
                 doPrograma ? QStringLiteral("Valor inválido.") : QStringLiteral("falha da biblioteca"));
        // Caixa shows the message without an icon, while Padrao shows it with the critical icon.
        QCOMPARE(dialogos.mensagens.front().icone, esperado == Caixa ? QMessageBox::NoIcon : QMessageBox::Critical);
    }
}

// Adds the test class to the runner's registry.
REGISTRAR_TESTE(TOperacaoStatusTest);
#include "TOperacaoStatusTest.moc"
