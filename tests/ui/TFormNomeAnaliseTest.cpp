// The save dialog ("gravar análise") and the rename dialog ("renomar repertorização") of saved
// analyses: captions, the validation of titles and its messages, what each button and the close
// box do.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "AnalisesDeTeste.h"
#include "RegistroTestes.h"
#include "ui/ConversaoQt.h"
#include "ui/TFormGravarAnalseButtonSave.h"
#include "ui/TFormRenomearRepertorizacao.h"

namespace {

// A title typed into the edit, then the confirm button.
void digitarEConfirmar(QDialog& dialogo, const QString& titulo) {
    // Both dialogs share the TFormNomeAnalise base, so one helper serves both. The dialog is not
    // closed between calls, which lets a single showing try several titles in a row, as
    // renomearValidaEGrava does.
    auto& form = static_cast<TFormNomeAnalise&>(dialogo);
    form.textInput->setText(titulo);
    QTest::mouseClick(form.botaoConfirmar, Qt::LeftButton);
}

const QString kLongo200 = QString(200, QLatin1Char('a'));

}  // namespace

class TFormNomeAnaliseTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void legendasENomes();
    void gravarValidaOTitulo_data();
    void gravarValidaOTitulo();
    void validacaoRefeitaACadaExibicaoEAoPressionar();
    void cancelarEFecharNaoGravam_data();
    void cancelarEFecharNaoGravam();
    void bancoQueRecusaDeixaAAnaliseSemGravar();
    void renomearValidaEGrava();

private:
    std::unique_ptr<AnalisesDeTeste> a;
    std::unique_ptr<TFormGravarAnalseButtonSave> gravar;
};

void TFormNomeAnaliseTest::init() {
    a = std::make_unique<AnalisesDeTeste>();
    gravar = std::make_unique<TFormGravarAnalseButtonSave>(*a->gerenciador);
    a->escolher({{13, true, 2.0}, {10, false, 3.0}});
}

// gravar is released first because it was built on a's gerenciador.
void TFormNomeAnaliseTest::cleanup() {
    gravar.reset();
    a.reset();
}

// Checks the object names and captions that each dialog sets on the shared base.
// EstadoValidacaoNome must be NaoValidado before any title has been typed.
void TFormNomeAnaliseTest::legendasENomes() {
    TFormRenomearRepertorizacao renomear(*a->gerenciador);
    struct Esperado {
        TFormNomeAnalise* form;
        const char* nome;
        const char* legenda;
        const char* rotulo;
        const char* confirmar;
        const char* nomeConfirmar;
    };
    const Esperado casos[] = {
        {gravar.get(), "FormGravarAnalseButtonSave", "gravar análise", "gravar como:", "gravar", "gravarButton"},
        {&renomear, "FormRenomearRepertorizacao", "renomar repertorização", "renomear:", "renomear", "renomearButton"},
    };
    for (const Esperado& e : casos) {
        QCOMPARE(e.form->objectName(), QString::fromUtf8(e.nome));
        QCOMPARE(e.form->windowTitle(), QString::fromUtf8(e.legenda));
        QCOMPARE(e.form->label->text(), QString::fromUtf8(e.rotulo));
        QCOMPARE(e.form->botaoConfirmar->text(), QString::fromUtf8(e.confirmar));
        QCOMPARE(e.form->botaoConfirmar->objectName(), QString::fromUtf8(e.nomeConfirmar));
        QCOMPARE(e.form->cancelarButton->text(), QStringLiteral("cancelar"));
        QCOMPARE(e.form->cancelarButton->objectName(), QStringLiteral("cancelarButton"));
        QCOMPARE(e.form->textInput->objectName(), QStringLiteral("textInput"));
        QCOMPARE(e.form->textInput->maxLength(), 199);
        QCOMPARE(e.form->EstadoValidacaoNome(), BGerenciadorAnalises::NaoValidado);
        // Screenshots are taken only when CALVINDO_CAPTURAS names a folder: each dialog is shown
        // with a sample title and saved as <objectName>.png in that folder. When the variable is
        // unset, this step is skipped entirely.
        const QString capturas = qEnvironmentVariable("CALVINDO_CAPTURAS");
        if (!capturas.isEmpty()) {
            e.form->textInput->setText(QStringLiteral("Caso de Maria, 1ª consulta"));
            e.form->show();
            QVERIFY(QTest::qWaitForWindowExposed(e.form));
            QVERIFY(e.form->grab().save(capturas + QLatin1Char('/') + e.form->objectName() + QStringLiteral(".png")));
            e.form->hide();
        }
    }
}

// Each row gives the title typed, the single message expected and the title stored. An empty
// gravado means the save must be refused and the analysis keeps its old name.
void TFormNomeAnaliseTest::gravarValidaOTitulo_data() {
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("gravado");  // the title stored; empty when nothing is saved

    const QString longo199 = kLongo200.left(199);
    // Quotes, apostrophes, accents, "<" and "&" pass through unchanged, both into the success
    // message and into the stored title.
    QTest::newRow("aspas e acentos") << QStringLiteral("Caso d'Ávila \"grave\"")
                                     << QStringLiteral("Análise [Caso d'Ávila \"grave\"] gravada com sucesso!")
                                     << QStringLiteral("Caso d'Ávila \"grave\"");
    QTest::newRow("sinal de menor") << QStringLiteral("<b>Caso</b> & x") << QStringLiteral("Análise [<b>Caso</b> & x] gravada com sucesso!")
                                    << QStringLiteral("<b>Caso</b> & x");
    QTest::newRow("branco no inicio") << QStringLiteral(" Caso")
                                      << QStringLiteral("nome [ Caso] contém caracter(es) em brancos no início!") << QString();
    QTest::newRow("digito no inicio") << QStringLiteral("1ª consulta")
                                      << QStringLiteral("nome [1ª consulta] contém digito(s) no início!") << QString();
    QTest::newRow("titulo de outro paciente") << QStringLiteral("Caso de Ana")
                                              << QStringLiteral("nome [Caso de Ana] já existe!") << QString();
    QTest::newRow("199 caracteres") << longo199 << QStringLiteral("Análise [%1] gravada com sucesso!").arg(longo199) << longo199;
    // The line edit cuts 200 characters to 199, so the 199-character title is what is saved and
    // announced.
    QTest::newRow("200 caracteres param em 199")
        << kLongo200 << QStringLiteral("Análise [%1] gravada com sucesso!").arg(longo199) << longo199;
    // A character with no Windows-1252 form is refused, and the message shows that character
    // replaced by "?".
    QTest::newRow("caractere fora do Windows-1252")
        << QStringLiteral("Caso ✓") << QStringLiteral("O título contém caracteres que não podem ser gravados: \"Caso ?\".")
        << QString();
}

// The name check spans patients: a title already saved under another patient is refused with "já
// existe!" in the same way as one saved under this patient.
void TFormNomeAnaliseTest::gravarValidaOTitulo() {
    QFETCH(QString, titulo);
    QFETCH(QString, mensagem);
    QFETCH(QString, gravado);
    // "Caso de Ana" belongs to patient 1.
    a->dados->NovoCliente();
    a->dados->GravaRepertorizacao({0, 0, 1, "Caso de Ana", {}});
    a->dados->FechaCliente();
    a->atual().setNome("anterior");

    // The response is tied to the dialog's objectName, so it runs only when the save dialog is
    // shown.
    a->responder(QStringLiteral("FormGravarAnalseButtonSave"), [&](QDialog& d) { digitarEConfirmar(d, titulo); });
    const bool salvo = gravar->executar(a->atual());
    QCOMPARE(a->dialogos.textos(), QStringList{mensagem});
    QCOMPARE(salvo, !gravado.isEmpty());
    QCOMPARE(a->salvas(0), gravado.isEmpty() ? 0 : 1);
    QCOMPARE(deCp1252(a->atual().getNome()), gravado.isEmpty() ? QStringLiteral("anterior") : gravado);
    if (!gravado.isEmpty()) {
        // The stored row must carry the title as saved, and both chosen symptoms with their flags
        // and weights in their original order.
        const auto lista = a->dados->CarregaRepertorizacoes(0, 1);
        QCOMPARE(deCp1252(lista.front().titulo), gravado);
        QCOMPARE(lista.front().sintomas, (std::vector<BSintomaSalvo>{{13, true, 2.0}, {10, false, 3.0}}));
    }
}

// The first showing saves "Caso". The second showing keeps "Caso" in the edit, and it is already
// judged JaExiste when shown. The response then checks that pressing the button validates again
// against the database, not against a state cached while typing.
void TFormNomeAnaliseTest::validacaoRefeitaACadaExibicaoEAoPressionar() {
    a->responder(QStringLiteral("FormGravarAnalseButtonSave"), [](QDialog& d) { digitarEConfirmar(d, QStringLiteral("Caso")); });
    QVERIFY(gravar->executar(a->atual()));
    QCOMPARE(a->salvas(0), 1);

    // Shown again with the text kept: the title is now taken, before and when the button is pressed.
    BGerenciadorAnalises::EstadoValidacaoNome aoMostrar = BGerenciadorAnalises::NaoValidado;
    a->responder(QStringLiteral("FormGravarAnalseButtonSave"), [&](QDialog& d) {
        auto& form = static_cast<TFormNomeAnalise&>(d);
        QCOMPARE(form.textInput->text(), QStringLiteral("Caso"));
        aoMostrar = form.EstadoValidacaoNome();
        QTest::mouseClick(form.botaoConfirmar, Qt::LeftButton);
        // A title valid while typed but saved meanwhile (by another program) is refused as well.
        form.textInput->setText(QStringLiteral("Outro"));
        QCOMPARE(form.EstadoValidacaoNome(), BGerenciadorAnalises::Valido);
        // Writing "Outro" directly to the database between the typing and the click makes the
        // click itself meet a taken title.
        a->dados->GravaRepertorizacao({0, 0, 1, "Outro", {}});
        QTest::mouseClick(form.botaoConfirmar, Qt::LeftButton);
        QCOMPARE(form.EstadoValidacaoNome(), BGerenciadorAnalises::JaExiste);
    });
    // Drops the success message from the first save, so only this showing's two refusals are
    // compared.
    a->dialogos.mensagens.clear();
    QVERIFY(!gravar->executar(a->atual()));
    QCOMPARE(aoMostrar, BGerenciadorAnalises::JaExiste);
    QCOMPARE(a->dialogos.textos(), (QStringList{QStringLiteral("nome [Caso] já existe!"), QStringLiteral("nome [Outro] já existe!")}));
    QCOMPARE(a->salvas(0), 2);  // "Caso" and the other program's "Outro"
}

// 0 clicks the cancel button, 1 uses the close box and 2 presses Esc in the edit.
void TFormNomeAnaliseTest::cancelarEFecharNaoGravam_data() {
    QTest::addColumn<int>("como");
    QTest::newRow("cancelar") << 0;
    QTest::newRow("caixa de fechar") << 1;
    QTest::newRow("Esc") << 2;
}

// Every way of closing must leave the result Rejected, save nothing and show no message. The
// modais list must hold only the save dialog, so no confirmation dialog appears on the way out.
void TFormNomeAnaliseTest::cancelarEFecharNaoGravam() {
    QFETCH(int, como);
    a->responder(QStringLiteral("FormGravarAnalseButtonSave"), [&](QDialog& d) {
        auto& form = static_cast<TFormNomeAnalise&>(d);
        form.textInput->setText(QStringLiteral("Caso válido"));
        if (como == 0) QTest::mouseClick(form.cancelarButton, Qt::LeftButton);
        if (como == 1) form.close();
        if (como == 2) QTest::keyClick(form.textInput, Qt::Key_Escape);
        QCOMPARE(form.result(), static_cast<int>(QDialog::Rejected));
    });
    QVERIFY(!gravar->executar(a->atual()));
    QCOMPARE(a->salvas(0), 0);
    QVERIFY(a->dialogos.textos().isEmpty());
    QCOMPARE(a->modais, QStringList{QStringLiteral("FormGravarAnalseButtonSave")});
}

// Dropping the symptoms table makes the save fail inside the database. One "Erro no banco de
// dados" message must appear, the name must stay "anterior" and no analysis id must remain
// (MaxIdRepertorizacao is 0). The two symptoms in memory must be kept.
void TFormNomeAnaliseTest::bancoQueRecusaDeixaAAnaliseSemGravar() {
    QVERIFY(a->dados->ExecutaSQL(QStringLiteral("DROP TABLE \"SintomasRepertorizacao\"")));
    a->atual().setNome("anterior");
    a->responder(QStringLiteral("FormGravarAnalseButtonSave"), [](QDialog& d) {
        digitarEConfirmar(d, QStringLiteral("Caso"));
        // The failed save leaves the dialog open, so the response ends it with cancel.
        QTest::mouseClick(static_cast<TFormNomeAnalise&>(d).cancelarButton, Qt::LeftButton);
    });
    QVERIFY(!gravar->executar(a->atual()));
    QCOMPARE(a->dialogos.textos().size(), 1);
    QVERIFY2(a->dialogos.textos().front().startsWith(QStringLiteral("Erro no banco de dados: ")),
             qPrintable(a->dialogos.textos().front()));
    QCOMPARE(a->atual().getNome(), std::string("anterior"));
    QCOMPARE(a->dados->MaxIdRepertorizacao(0), 0);
    QCOMPARE(a->atual().numeroSintomas(), 2);
}

// Renames the analysis with id 1. The first three titles are refused in turn (leading blank,
// leading digit, a title held by the other analysis), each with its own message, and the fourth is
// accepted.
void TFormNomeAnaliseTest::renomearValidaEGrava() {
    a->dados->GravaRepertorizacao({0, 0, 1, "Primeira", {{10, false, 1.0}}});
    a->dados->GravaRepertorizacao({0, 0, 1, "Segunda", {}});
    a->gerenciador->CarregarAnalises(0, a->calvindo());
    TFormRenomearRepertorizacao renomear(*a->gerenciador);
    a->responder(QStringLiteral("FormRenomearRepertorizacao"), [](QDialog& d) {
        digitarEConfirmar(d, QStringLiteral(" Primeira"));
        digitarEConfirmar(d, QStringLiteral("9 Primeira"));
        digitarEConfirmar(d, QStringLiteral("Segunda"));
        digitarEConfirmar(d, QStringLiteral("Primeira, revista"));
    });
    QVERIFY(renomear.executar(1));
    QCOMPARE(a->dialogos.textos(), (QStringList{QStringLiteral("nome [ Primeira] contém caracter(es) em brancos no início!"),
                                                QStringLiteral("nome [9 Primeira] contém digito(s) no início!"),
                                                QStringLiteral("nome [Segunda] já existe!")}));
    // The new title is expected both in the manager's in-memory analysis and in the database row,
    // while the other analysis keeps "Segunda".
    QCOMPARE(a->gerenciador->analisePorId(1)->getNome(), std::string("Primeira, revista"));
    const auto lista = a->dados->CarregaRepertorizacoes(0, 1);
    QCOMPARE(lista[0].titulo, std::string("Primeira, revista"));
    QCOMPARE(lista[1].titulo, std::string("Segunda"));

    // The close box leaves the title as it is.
    a->responder(QStringLiteral("FormRenomearRepertorizacao"), [](QDialog& d) {
        static_cast<TFormNomeAnalise&>(d).textInput->setText(QStringLiteral("Outra"));
        d.close();
    });
    // Closing with the close box returns false, and the title typed is not stored.
    QVERIFY(!renomear.executar(1));
    QCOMPARE(a->dados->CarregaRepertorizacoes(0, 1)[0].titulo, std::string("Primeira, revista"));
}

REGISTRAR_TESTE(TFormNomeAnaliseTest);

#include "TFormNomeAnaliseTest.moc"
