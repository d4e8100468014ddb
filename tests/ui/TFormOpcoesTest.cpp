// The options dialog alone: what it shows of the options, the active repertory's language and the
// doctor's data, what OK stores and announces, Cancel, and a tab that refuses.

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

#include "ProgramaDeTeste.h"
#include "RegistroTestes.h"
#include "analysis/BInterfaceSintomas.h"
#include "model/BArquivoSintomas.h"
#include "model/BNoSintoma.h"
#include "model/BRepertorio.h"
#include "model/BSintoma.h"
#include "settings/BConfiguracoes.h"
#include "support/ProgramaTemporario.h"
#include "ui/TAbaDadosPessoais.h"
#include "ui/TAbaOpcoes.h"
#include "ui/TDialogos.h"
#include "ui/TFormOpcoes.h"

class TFormOpcoesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void carregarMostraOpcoes_data();
    void carregarMostraOpcoes();
    void gravarOpcoes_data();
    void gravarOpcoes();
    void idiomaDosNomesSoComNome();
    void dadosPessoaisCarregadosEGravados();
    void cancelarNaoMudaNada();
    void abaQueRecusaNaoDeixaGravarNada();

private:
    // Shortcuts into objects created in init; they are valid only between init and cleanup.
    BRegistroOpcoes& opcoes() { return configuracoes_->opcoes(); }
    BMedico& medico() { return configuracoes_->medico().getMedico(); }
    BRepertorio& repertorio() { return interface_->repertorioAtivo(); }
    // Sets the language of the active repertory (and the options, as the program keeps them).
    void definirIdioma(bool portugues);
    // Shows the dialog through executar; acao plays the user (ends with OK or Cancelar).
    bool executar(const std::function<void()>& acao);
    // Looks the radio button up by objectName among the form's descendants. click() emits the
    // signals a user click would, so the tab's reactions run, such as enabling the names combo.
    void clicar(const char* nome) { form_->findChild<QRadioButton*>(QLatin1String(nome))->click(); }

    std::unique_ptr<ProgramaTemporario> pasta_;
    std::unique_ptr<BArquivoSintomas> base_;
    std::unique_ptr<BInterfaceSintomas> interface_;
    std::unique_ptr<QTemporaryDir> pastaConfiguracoes_;
    std::unique_ptr<BConfiguracoes> configuracoes_;
    std::unique_ptr<RegistroDialogos> dialogos_;
    // Refers to configuracoes_ and interface_, which is why cleanup resets it first.
    std::unique_ptr<TFormOpcoes> form_;
};

// Sets the language to English first, because it is process-wide. Builds an example program folder
// and its symptom file, then a fresh settings folder. That folder holds only the doctor's identity
// file; calvindo.ini does not exist yet.
void TFormOpcoesTest::init() {
    BNoSintoma::definirIdiomaPortugues(false);
    pasta_ = std::make_unique<ProgramaTemporario>();
    pasta_->escreverExemplo();
    base_ = std::make_unique<BArquivoSintomas>(pasta_->caminhoPrograma());
    interface_ = std::make_unique<BInterfaceSintomas>();
    interface_->inicializar("Calvindo", false);

    pastaConfiguracoes_ = std::make_unique<QTemporaryDir>();
    const QString identidade = pastaConfiguracoes_->filePath(QStringLiteral("medico.ini"));
    QFile arquivo(identidade);
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    // Identity fields come from this file and are shown read-only on the personal data tab
    // (dadosPessoaisCarregadosEGravados).
    arquivo.write("[Medico]\nNome=Dra. Ana Beatriz Moreira\nDocumento=RG\nCPF=12.345.678-9\n"
                  "Conselho=CRM-SP\nCRM=123456\n");
    arquivo.close();
    configuracoes_ = std::make_unique<BConfiguracoes>(
        std::make_unique<QSettings>(pastaConfiguracoes_->filePath(QStringLiteral("calvindo.ini")), QSettings::IniFormat),
        identidade);
    // With calvindo.ini absent, the options start at their defaults: English, abbreviations and
    // Latin names. This is the state the first data row and cancelarNaoMudaNada expect.
    configuracoes_->ler();

    dialogos_ = std::make_unique<RegistroDialogos>();
    form_ = std::make_unique<TFormOpcoes>(*configuracoes_, *interface_);
}

void TFormOpcoesTest::cleanup() {
    form_.reset();
    dialogos_.reset();
    configuracoes_.reset();
    pastaConfiguracoes_.reset();
    interface_.reset();
    base_.reset();
    pasta_.reset();
    // The language is process-wide: the next test starts in English, as a run does.
    BNoSintoma::definirIdiomaPortugues(false);
}

// Keeps the repertory and the options in agreement, unlike carregarMostraOpcoes, which sets them
// apart on purpose.
void TFormOpcoesTest::definirIdioma(bool portugues) {
    repertorio().setIdiomaPortugues(portugues);
    opcoes().setIdiomaRepertorizacao(portugues ? BRegistroOpcoes::kIdiomaPortugues : BRegistroOpcoes::kIdiomaIngles);
}

// The executor sets Rejected before acao runs. A Cancel click, or an OK that is refused, therefore
// yields false, and only an accepted OK yields true. acao is captured by copy.
bool TFormOpcoesTest::executar(const std::function<void()>& acao) {
    TDialogos::definirExecutorModal([acao](QDialog& dialogo) {
        dialogo.setResult(QDialog::Rejected);
        acao();
        return dialogo.result();
    });
    return form_->executar();
}

// idiomaNomes -1, 0 and 1 show as combo indices 0 (Latim), 1 (Inglês) and 2 (Português).
// indiceMateriaMedica is 1 for abbreviations and 0 for names. The combo keeps showing the stored
// language even while it is disabled, as in the last row.
void TFormOpcoesTest::carregarMostraOpcoes_data() {
    QTest::addColumn<bool>("porNome");
    QTest::addColumn<int>("idiomaNomes");
    QTest::addColumn<bool>("portugues");
    QTest::addColumn<int>("indiceIdioma");
    QTest::addColumn<int>("indiceMateriaMedica");
    QTest::addColumn<int>("indiceCombo");
    // The first run: abbreviations, Latin names, English texts.
    QTest::newRow("abreviatura, latim, ingles") << false << -1 << false << 0 << 1 << 0;
    QTest::newRow("nome em ingles, portugues") << true << 0 << true << 1 << 0 << 1;
    QTest::newRow("nome em portugues") << true << 1 << false << 0 << 0 << 2;
    QTest::newRow("nome em latim") << true << -1 << true << 1 << 0 << 0;
    QTest::newRow("abreviatura, nomes em portugues") << false << 1 << false << 0 << 1 << 2;
}

void TFormOpcoesTest::carregarMostraOpcoes() {
    QFETCH(bool, porNome);
    QFETCH(int, idiomaNomes);
    QFETCH(bool, portugues);
    QFETCH(int, indiceIdioma);
    QFETCH(int, indiceMateriaMedica);
    QFETCH(int, indiceCombo);
    opcoes().setMostrarPorNome(porNome);
    opcoes().setIdiomaMateriaMedica(static_cast<std::int8_t>(idiomaNomes));
    // The language shown is the one the active repertory shows, whatever the options say.
    repertorio().setIdiomaPortugues(portugues);
    // The options' language is set opposite to the repertory's, so a form that read the options
    // would fail the RadioButtonPortugues check.
    opcoes().setIdiomaRepertorizacao(portugues ? BRegistroOpcoes::kIdiomaIngles : BRegistroOpcoes::kIdiomaPortugues);

    form_->carregar();
    TAbaOpcoes& aba = form_->abaOpcoes();
    QCOMPARE(aba.indiceIdioma(), indiceIdioma);
    QCOMPARE(aba.indiceMateriaMedica(), indiceMateriaMedica);
    QCOMPARE(aba.ComboBoxIdiomaMedicamentos->currentIndex(), indiceCombo);
    QCOMPARE(aba.ComboBoxIdiomaMedicamentos->isEnabled(), porNome);
    QCOMPARE(form_->findChild<QRadioButton*>(QStringLiteral("RadioButtonPortugues"))->isChecked(), portugues);
}

// idiomaMudou is expected once exactly when the repertory language changes. nomenclaturaMudou is
// expected once when either the by-name choice or the names language changes. Combo index i is
// stored as i - 1: in "so o idioma dos nomes", index 2 turns 0 into 1 and emits one nomenclature
// signal. Choosing abbreviations keeps the stored names language (1 stays 1), yet still announces
// the change of nomenclature.
void TFormOpcoesTest::gravarOpcoes_data() {
    QTest::addColumn<bool>("portuguesAntes");
    QTest::addColumn<bool>("porNomeAntes");
    QTest::addColumn<int>("idiomaNomesAntes");
    QTest::addColumn<QString>("escolhaIdioma");
    QTest::addColumn<QString>("escolhaNomes");
    QTest::addColumn<int>("indiceCombo");  // -1: left as loaded
    QTest::addColumn<bool>("portugues");
    QTest::addColumn<bool>("porNome");
    QTest::addColumn<int>("idiomaNomes");
    QTest::addColumn<int>("sinaisIdioma");
    QTest::addColumn<int>("sinaisNomenclatura");
    QTest::newRow("nada muda") << false << false << -1 << "RadioButtonIngles" << "RadioButtonAbreviatura" << -1
                               << false << false << -1 << 0 << 0;
    QTest::newRow("portugues") << false << false << -1 << "RadioButtonPortugues" << "RadioButtonAbreviatura" << -1
                               << true << false << -1 << 1 << 0;
    QTest::newRow("de volta ao ingles") << true << true << 0 << "RadioButtonIngles" << "RadioButtonNome" << -1 << false
                                        << true << 0 << 1 << 0;
    QTest::newRow("nomes em ingles") << false << false << -1 << "RadioButtonIngles" << "RadioButtonNome" << 1 << false
                                     << true << 0 << 0 << 1;
    QTest::newRow("so o idioma dos nomes") << false << true << 0 << "RadioButtonIngles" << "RadioButtonNome" << 2
                                           << false << true << 1 << 0 << 1;
    QTest::newRow("abreviatura guarda o idioma dos nomes")
        << false << true << 1 << "RadioButtonIngles" << "RadioButtonAbreviatura" << -1 << false << false << 1 << 0 << 1;
    QTest::newRow("idioma e nomes") << false << false << -1 << "RadioButtonPortugues" << "RadioButtonNome" << 2
                                    << true << true << 1 << 1 << 1;
}

void TFormOpcoesTest::gravarOpcoes() {
    QFETCH(bool, portuguesAntes);
    QFETCH(bool, porNomeAntes);
    QFETCH(int, idiomaNomesAntes);
    QFETCH(QString, escolhaIdioma);
    QFETCH(QString, escolhaNomes);
    QFETCH(int, indiceCombo);
    QFETCH(bool, portugues);
    QFETCH(bool, porNome);
    QFETCH(int, idiomaNomes);
    QFETCH(int, sinaisIdioma);
    QFETCH(int, sinaisNomenclatura);
    definirIdioma(portuguesAntes);
    opcoes().setMostrarPorNome(porNomeAntes);
    opcoes().setIdiomaMateriaMedica(static_cast<std::int8_t>(idiomaNomesAntes));
    QSignalSpy idioma(form_.get(), &TFormOpcoes::idiomaMudou);
    QSignalSpy nomenclatura(form_.get(), &TFormOpcoes::nomenclaturaMudou);

    QVERIFY(executar([&] {
        // clicar takes a const char*; the object names are plain ASCII, so toLatin1 keeps them
        // intact.
        clicar(escolhaIdioma.toLatin1().constData());
        clicar(escolhaNomes.toLatin1().constData());
        if (indiceCombo >= 0) form_->abaOpcoes().ComboBoxIdiomaMedicamentos->setCurrentIndex(indiceCombo);
        form_->ButtonOK->click();
    }));
    QCOMPARE(idioma.count(), sinaisIdioma);
    QCOMPARE(nomenclatura.count(), sinaisNomenclatura);
    QCOMPARE(repertorio().getIdiomaPortugues(), portugues);
    QCOMPARE(opcoes().getIdiomaRepertorizacao(), portugues ? BRegistroOpcoes::kIdiomaPortugues : BRegistroOpcoes::kIdiomaIngles);
    // The repertory texts follow at once.
    QCOMPARE(repertorio().textoSintoma(repertorio().sintomaPorId(11)),
             std::string(portugues ? "[\xc2nimo] MEDO, noite" : "[Mind] FEAR, night"));
    QCOMPARE(opcoes().getMostrarPorNome(), porNome);
    QCOMPARE(static_cast<int>(opcoes().getIdiomaMateriaMedica()), idiomaNomes);
}

// The names combo is enabled only while RadioButtonNome is chosen, and lists its three languages
// in the order that the stored index follows.
void TFormOpcoesTest::idiomaDosNomesSoComNome() {
    form_->carregar();
    QComboBox* combo = form_->abaOpcoes().ComboBoxIdiomaMedicamentos;
    QVERIFY(!combo->isEnabled());
    clicar("RadioButtonNome");
    QVERIFY(combo->isEnabled());
    clicar("RadioButtonAbreviatura");
    QVERIFY(!combo->isEnabled());
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->itemText(0), QStringLiteral("Latim"));
    QCOMPARE(combo->itemText(1), QStringLiteral("Inglês"));
    QCOMPARE(combo->itemText(2), QStringLiteral("Português"));
}

// Identity fields from medico.ini appear as labels (the name in bold), and the four editable
// fields show the stored values. Changing only the telephone must keep the other fields and
// announce nothing.
void TFormOpcoesTest::dadosPessoaisCarregadosEGravados() {
    medico().setEndereco("Rua das Flores, 10");
    medico().setEspecialidade("Homeopatia");
    medico().setTelefones("(11) 5555-0000");
    medico().setEmail("ana@exemplo.br");
    QSignalSpy idioma(form_.get(), &TFormOpcoes::idiomaMudou);
    QSignalSpy nomenclatura(form_.get(), &TFormOpcoes::nomenclaturaMudou);

    // Only the telephone changes: the rest stays, nothing is announced.
    TAbaDadosPessoais& aba = form_->abaDadosPessoais();
    QVERIFY(executar([&] {
        QCOMPARE(aba.LabelNomeMedico->text(), QStringLiteral("Dra. Ana Beatriz Moreira"));
        QVERIFY(aba.LabelNomeMedico->font().bold());
        QCOMPARE(aba.LabelDocumentoMedico->text(), QStringLiteral("RG"));
        QCOMPARE(aba.LabelCPFMedico->text(), QStringLiteral("12.345.678-9"));
        QCOMPARE(aba.LabelConselhoMedico->text(), QStringLiteral("CRM-SP"));
        QCOMPARE(aba.LabelCRMMedico->text(), QStringLiteral("123456"));
        QCOMPARE(aba.EditConsultorio->text(), QStringLiteral("Rua das Flores, 10"));
        QCOMPARE(aba.EditEspecialidade->text(), QStringLiteral("Homeopatia"));
        QCOMPARE(aba.EditTelefones->text(), QStringLiteral("(11) 5555-0000"));
        QCOMPARE(aba.EditEmail->text(), QStringLiteral("ana@exemplo.br"));
        aba.EditTelefones->setText(QStringLiteral("(11) 5555-1111"));
        form_->ButtonOK->click();
    }));
    QCOMPARE(medico().getTelefones(), std::string("(11) 5555-1111"));
    QCOMPARE(medico().getEndereco(), std::string("Rua das Flores, 10"));
    QCOMPARE(medico().getEspecialidade(), std::string("Homeopatia"));
    QCOMPARE(medico().getEmail(), std::string("ana@exemplo.br"));
    QCOMPARE(idioma.count(), 0);
    QCOMPARE(nomenclatura.count(), 0);

    // Accents are kept as the doctor's data holds them (Windows-1252).
    QVERIFY(executar([&] {
        aba.EditConsultorio->setText(QStringLiteral("Consultório São José, sala 3"));
        aba.EditEspecialidade->setText(QStringLiteral("Clínica médica"));
        aba.EditEmail->setText(QString());
        form_->ButtonOK->click();
    }));
    QCOMPARE(medico().getEndereco(), std::string("Consult\xf3rio S\xe3o Jos\xe9, sala 3"));
    // The literal is split after \xe9 because a hex escape keeps consuming hex digits, and the
    // following 'd' would otherwise become part of it.
    QCOMPARE(medico().getEspecialidade(), std::string("Cl\xednica m\xe9" "dica"));
    QCOMPARE(medico().getEmail(), std::string());

    // Without identity from the installation the captions of the form stay.
    medico().setIdentidade({});
    form_->carregar();
    QCOMPARE(aba.LabelNomeMedico->text(), QString());
    QCOMPARE(aba.LabelDocumentoMedico->text(), QStringLiteral("CPF"));
    QCOMPARE(aba.LabelConselhoMedico->text(), QStringLiteral("CRM"));
}

// Every kind of edit is made and then discarded with Cancel: no message, no signal, and personal
// data, repertory language and options all unchanged.
void TFormOpcoesTest::cancelarNaoMudaNada() {
    medico().setTelefones("1234");
    QSignalSpy idioma(form_.get(), &TFormOpcoes::idiomaMudou);
    QSignalSpy nomenclatura(form_.get(), &TFormOpcoes::nomenclaturaMudou);
    TAbaDadosPessoais& aba = form_->abaDadosPessoais();
    QVERIFY(!executar([&] {
        aba.EditConsultorio->setText(QStringLiteral("Outra rua"));
        aba.EditTelefones->setText(QStringLiteral("9999"));
        clicar("RadioButtonPortugues");
        clicar("RadioButtonNome");
        form_->abaOpcoes().ComboBoxIdiomaMedicamentos->setCurrentIndex(2);
        form_->ButtonCancelar->click();
    }));
    QVERIFY(dialogos_->mensagens.empty());
    QCOMPARE(idioma.count(), 0);
    QCOMPARE(nomenclatura.count(), 0);
    QCOMPARE(medico().getEndereco(), std::string());
    QCOMPARE(medico().getTelefones(), std::string("1234"));
    QVERIFY(!repertorio().getIdiomaPortugues());
    QCOMPARE(opcoes().getIdiomaRepertorizacao(), BRegistroOpcoes::kIdiomaIngles);
    QVERIFY(!opcoes().getMostrarPorNome());
    QCOMPARE(opcoes().getIdiomaMateriaMedica(), BRegistroOpcoes::kMedicamentoLatim);

    // The next showing starts again from what is stored.
    form_->carregar();
    QCOMPARE(aba.EditTelefones->text(), QStringLiteral("1234"));
    QCOMPARE(form_->abaOpcoes().indiceIdioma(), 0);
    QCOMPARE(form_->abaOpcoes().indiceMateriaMedica(), 1);
    QCOMPARE(form_->abaOpcoes().ComboBoxIdiomaMedicamentos->currentIndex(), 0);
}

void TFormOpcoesTest::abaQueRecusaNaoDeixaGravarNada() {
    // A telephone with a character the doctor's data cannot hold: OK stops on "Dados pessoais"
    // with a message and stores nothing, not even the other tab; mended, the same OK stores all.
    QSignalSpy idioma(form_.get(), &TFormOpcoes::idiomaMudou);
    TAbaDadosPessoais& aba = form_->abaDadosPessoais();
    // Starts at the failing values, so a response that never runs cannot pass the checks below.
    bool fechouRecusado = true;
    bool gravouRecusado = true;
    QWidget* abaNaFrente = nullptr;
    QVERIFY(executar([&] {
        form_->PageControlOpcoes->setCurrentWidget(&form_->abaOpcoes());
        clicar("RadioButtonPortugues");
        aba.EditTelefones->setText(QStringLiteral("\u260e 5555-0000"));
        form_->ButtonOK->click();
        // Read inside the response, between the two OK clicks, because the second, accepted OK
        // changes both the result and the stored values.
        fechouRecusado = form_->result() == QDialog::Accepted;
        gravouRecusado = repertorio().getIdiomaPortugues() || !medico().getTelefones().empty();
        abaNaFrente = form_->PageControlOpcoes->currentWidget();
        aba.EditTelefones->setText(QStringLiteral("5555-0000"));
        form_->ButtonOK->click();
    }));
    QVERIFY(!fechouRecusado);
    QVERIFY(!gravouRecusado);
    QCOMPARE(abaNaFrente, &aba);
    QCOMPARE(dialogos_->textos(),
             QStringList{QStringLiteral("O campo \"Telefone\" contém caracteres que não podem ser gravados.")});
    QCOMPARE(medico().getTelefones(), std::string("5555-0000"));
    QVERIFY(repertorio().getIdiomaPortugues());
    // The signal is counted once, from the accepted OK; the refused one announced nothing.
    QCOMPARE(idioma.count(), 1);
}

REGISTRAR_TESTE(TFormOpcoesTest);
#include "TFormOpcoesTest.moc"
