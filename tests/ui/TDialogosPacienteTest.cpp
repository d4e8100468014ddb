// The three patient dialogs: the checks of "Inserir", the close box of the new-patient dialog,
// the name completion of the open dialog, and the confirmation box of the removal.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "FichaDeTeste.h"
#include "RegistroTestes.h"
#include "ui/TFormAbrirCliente.h"
#include "ui/TFormNovoCliente.h"
#include "ui/TFormRemoverCliente.h"

namespace {

// A fixed date given to the forms through definirRelogio, so the rows for yesterday, today and
// tomorrow do not depend on the real clock.
const QDate kHoje(2020, 5, 19);
// The one message for a missing name, a blank name or a missing sex.
const QString kIncompletos =
    QStringLiteral("Para inserir algum paciente é preciso digitar nome, data de nascimento e sexo do paciente.");
const QString kDataInvalida = QStringLiteral("Data inválida.");

// Clears the masked field and puts the cursor at its start without selecting, so the typed digits
// fill the mask from its first position.
void digitarData(QLineEdit* campo, const QString& digitos) {
    campo->clear();
    campo->home(false);
    QTest::keyClicks(campo, digitos);
}

}  // namespace

class TDialogosPacienteTest : public QObject {
    Q_OBJECT
private slots:
    // Each test gets a fresh recorder of message boxes; its resposta field is the answer given to
    // questions.
    void init() { dialogos = std::make_unique<DialogosDeTeste>(); }
    void cleanup() { dialogos.reset(); }
    void inserir_data();
    void inserir();
    void pacienteRepetidoPergunta();
    void botaoFecharSoComPermissao();
    void completarNome_data();
    void completarNome();
    void apagarNaoCompleta();
    void enterEDuploCliqueAbrem();
    void remocaoSempreDesmarcada();

private:
    std::unique_ptr<DialogosDeTeste> dialogos;
};

void TDialogosPacienteTest::inserir_data() {
    QTest::addColumn<QString>("nome");
    // Day, month and year typed as digits with no separators. For example "20051980" is read as
    // 20/05/1980, as the duplicate check below shows.
    QTest::addColumn<QString>("data");  // digits typed into the mask
    QTest::addColumn<int>("sexo");
    // An empty message means the insert must be accepted with no box shown.
    QTest::addColumn<QString>("mensagem");  // empty: accepted
    QTest::newRow("completo") << "Ana Lima" << "20051980" << 0 << "";
    // Quotes, accents and markup are taken as an ordinary name.
    QTest::newRow("aspas, acentos e <") << "D'Ávila \"Zé\" <b>Öz</b>" << "20051980" << 1 << "";
    // A date in 1900 is still accepted.
    QTest::newRow("1900") << "Ana" << "01011900" << 0 << "";
    // Yesterday is accepted, while today and tomorrow are refused as invalid, so the birth date
    // must be before the date from the clock.
    QTest::newRow("ontem") << "Ana" << "18052020" << 0 << "";
    QTest::newRow("sem nome") << "" << "20051980" << 0 << kIncompletos;
    // A name of spaces counts as missing, since the name is trimmed before the check.
    QTest::newRow("nome em branco") << "   " << "20051980" << 0 << kIncompletos;
    // Index -1 leaves the sex combo with nothing chosen.
    QTest::newRow("sem sexo") << "Ana" << "20051980" << -1 << kIncompletos;
    QTest::newRow("data vazia") << "Ana" << "" << 0 << kDataInvalida;
    // 31 February does not exist and is refused like an empty date.
    QTest::newRow("31/02/2020") << "Ana" << "31022020" << 0 << kDataInvalida;
    QTest::newRow("hoje") << "Ana" << "19052020" << 0 << kDataInvalida;
    QTest::newRow("amanhã") << "Ana" << "20052020" << 0 << kDataInvalida;
    // Seven digits leave the mask incomplete.
    QTest::newRow("incompleta") << "Ana" << "2005198" << 0 << kDataInvalida;
    // 300 characters exceed the 250 set by definirTamanhoMaximoNome below, and the message quotes
    // that limit.
    QTest::newRow("300 caracteres") << QString(300, QLatin1Char('a')) << "20051980" << 0
                                    << "O campo Nome aceita no máximo 250 caracteres.";
}

void TDialogosPacienteTest::inserir() {
    QFETCH(QString, nome);
    QFETCH(QString, data);
    QFETCH(int, sexo);
    QFETCH(QString, mensagem);
    TFormNovoCliente form;
    form.definirRelogio([] { return kHoje; });
    form.definirTamanhoMaximoNome(250);
    // What the previous use left goes.
    form.EditNome->setText(QStringLiteral("antigo"));
    form.ComboBoxSexo->setCurrentIndex(1);
    // limpar must clear the name and reset the sex combo to no choice, whatever the previous use
    // left.
    form.limpar();
    QCOMPARE(form.EditNome->text(), QString());
    QCOMPARE(form.ComboBoxSexo->currentIndex(), -1);

    form.EditNome->setText(nome);
    digitarData(form.MaskEditDN, data);
    form.ComboBoxSexo->setCurrentIndex(sexo);
    // The result is set to Rejected first, so Accepted can only come from this click.
    form.setResult(QDialog::Rejected);
    form.ButtonInserir->click();
    if (mensagem.isEmpty()) {
        QVERIFY2(dialogos->mensagens.empty(), qPrintable(dialogos->textos().join('\n')));
        QCOMPARE(form.result(), static_cast<int>(QDialog::Accepted));
        // The name handed back is the trimmed text, not the raw field.
        QCOMPARE(form.nome(), nome.trimmed());
        QVERIFY(form.dataNascimento().isValid());
    } else {
        QCOMPARE(dialogos->textos(), QStringList{mensagem});
        QCOMPARE(form.result(), static_cast<int>(QDialog::Rejected));
        // A refused insert also withdraws the permission to close the window.
        QVERIFY(!form.permissaoFechar());
    }
}

void TDialogosPacienteTest::pacienteRepetidoPergunta() {
    TFormNovoCliente form;
    form.definirRelogio([] { return kHoje; });
    QString nomeVisto;
    QDate dataVista;
    // The duplicate check gets the typed name and the parsed date; returning true reports that
    // such a patient already exists.
    form.definirVerificacaoRepetido([&](const QString& nome, const QDate& data) {
        nomeVisto = nome;
        dataVista = data;
        return true;
    });
    form.limpar();
    form.EditNome->setText(QStringLiteral("Ana"));
    digitarData(form.MaskEditDN, QStringLiteral("20051980"));
    form.ComboBoxSexo->setCurrentIndex(0);
    // No to the duplicate question keeps the dialog rejected; a later Yes accepts the same input.
    dialogos->resposta = QMessageBox::No;
    form.ButtonInserir->click();
    QCOMPARE(nomeVisto, QStringLiteral("Ana"));
    QCOMPARE(dataVista, QDate(1980, 5, 20));
    QCOMPARE(dialogos->textos(), QStringList{QStringLiteral("Já existe um paciente chamado Ana nascido em 20/05/1980. "
                                                            "Deseja inserir outro paciente com o mesmo nome e a mesma "
                                                            "data de nascimento?")});
    QCOMPARE(form.result(), static_cast<int>(QDialog::Rejected));
    dialogos->resposta = QMessageBox::Yes;
    form.ButtonInserir->click();
    QCOMPARE(form.result(), static_cast<int>(QDialog::Accepted));
}

void TDialogosPacienteTest::botaoFecharSoComPermissao() {
    TFormNovoCliente form;
    form.show();
    // Until some button grants the permission, the window's close request is refused and the
    // dialog stays visible.
    QVERIFY(!form.close());  // no button granted the permission yet
    QVERIFY(form.isVisible());
    form.ButtonInserir->click();  // refused (nothing typed): the permission is withdrawn
    QVERIFY(!form.close());
    // Escape counts as Cancelar: it grants the permission and ends the dialog as Rejected.
    QTest::keyClick(&form, Qt::Key_Escape);  // Esc acts as "Cancelar"
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), static_cast<int>(QDialog::Rejected));
    // The permission stays from the previous use.
    form.show();
    // The permission granted by the earlier Escape is still in force on the next showing.
    QVERIFY(form.close());
}

void TDialogosPacienteTest::completarNome_data() {
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("texto");
    // selecionado is the completed tail left selected, so the next typed letter replaces it.
    QTest::addColumn<QString>("selecionado");
    QTest::addColumn<int>("id");
    // "br" completes to Bruna, the first match in list order, with "una" selected; id 2 is chosen.
    QTest::newRow("br") << "br" << "Bruna" << "una" << 2;
    QTest::newRow("bru") << "bru" << "Bruna" << "na" << 2;
    // A full match typed in capitals takes the case of the stored name and leaves nothing
    // selected.
    QTest::newRow("brunO") << "BRUNO" << "Bruno" << "" << 3;
    // "jose" matches "José Neto", so accents are ignored when matching.
    QTest::newRow("jose sem acento") << "jose" << "José Neto" << " Neto" << 4;
    // With no match the typed text stays, no id is chosen (0) and OK stays disabled.
    QTest::newRow("nenhum") << "x" << "x" << "" << 0;
}

void TDialogosPacienteTest::completarNome() {
    QFETCH(QString, digitado);
    QFETCH(QString, texto);
    QFETCH(QString, selecionado);
    QFETCH(int, id);
    TFormAbrirCliente form;
    // Each entry is a name, a second text, the id and an empty last field.
    form.carregar({{"Abel", "1111", 1, ""}, {"Bruna", "2222", 2, ""}, {"Bruno", "3333", 3, ""},
                   {"Jos\xe9 Neto", "", 4, ""}});
    QCOMPARE(form.ListViewAbrirClientes->topLevelItemCount(), 4);
    // Column 2 of the list is hidden.
    QVERIFY(form.ListViewAbrirClientes->isColumnHidden(2));
    QVERIFY(!form.ButtonOK->isEnabled());
    QTest::keyClicks(form.EditNome, digitado);
    QCOMPARE(form.EditNome->text(), texto);
    QCOMPARE(form.EditNome->selectedText(), selecionado);
    QCOMPARE(form.idEscolhido(), id);
    QCOMPARE(form.ButtonOK->isEnabled(), id != 0);
}

void TDialogosPacienteTest::apagarNaoCompleta() {
    TFormAbrirCliente form;
    form.carregar({{"Abel", "", 1, ""}, {"Bruna", "", 2, ""}, {"Bruno", "", 3, ""}});
    QTest::keyClicks(form.EditNome, QStringLiteral("br"));
    // The typed letters take the case of the completed name.
    QTest::keyClick(form.EditNome, Qt::Key_Backspace);
    QCOMPARE(form.EditNome->text(), QStringLiteral("Br"));
    QCOMPARE(form.EditNome->selectedText(), QString());
    QTest::keyClick(form.EditNome, Qt::Key_Backspace);
    QCOMPARE(form.EditNome->text(), QStringLiteral("B"));
    // Typing again completes again.
    QTest::keyClicks(form.EditNome, QStringLiteral("run"));
    QCOMPARE(form.EditNome->text(), QStringLiteral("Bruna"));
    QCOMPARE(form.EditNome->selectedText(), QStringLiteral("a"));
    QTest::keyClicks(form.EditNome, QStringLiteral("o"));
    QCOMPARE(form.EditNome->text(), QStringLiteral("Bruno"));
    QCOMPARE(form.idEscolhido(), 3);
    // A new showing starts empty.
    form.carregar({{"Abel", "", 1, ""}});
    QCOMPARE(form.EditNome->text(), QString());
    QCOMPARE(form.idEscolhido(), 0);
}

void TDialogosPacienteTest::enterEDuploCliqueAbrem() {
    TFormAbrirCliente form;
    form.carregar({{"Abel", "", 7, ""}, {"Bruna", "", 9, ""}});
    form.show();
    // Return with no match cannot act, because OK is disabled, so the dialog stays open.
    QTest::keyClick(form.EditNome, Qt::Key_Return);  // nothing selected: OK is disabled
    QVERIFY(form.isVisible());
    // "bru" completes to Bruna, id 9, so the Return after it accepts.
    QTest::keyClicks(form.EditNome, QStringLiteral("bru"));
    QTest::keyClick(form.EditNome, Qt::Key_Return);
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), static_cast<int>(QDialog::Accepted));
    QCOMPARE(form.idEscolhido(), 9);

    form.carregar({{"Abel", "", 7, ""}, {"Bruna", "", 9, ""}});
    form.show();
    QTreeWidgetItem* abel = form.ListViewAbrirClientes->topLevelItem(0);
    // Selecting a row copies its name into the field and enables OK. A double click on it then
    // accepts with that row's id, 7 for Abel.
    form.ListViewAbrirClientes->setCurrentItem(abel);
    QCOMPARE(form.EditNome->text(), QStringLiteral("Abel"));
    QVERIFY(form.ButtonOK->isEnabled());
    emit form.ListViewAbrirClientes->itemDoubleClicked(abel, 0);
    QVERIFY(!form.isVisible());
    QCOMPARE(form.idEscolhido(), 7);
}

void TDialogosPacienteTest::remocaoSempreDesmarcada() {
    TFormRemoverCliente form;
    // A name with markup and quotes must appear literally in the label's text.
    const QString nome = QStringLiteral("<b>Zé</b> D'Ávila");
    form.preparar(nome);
    QCOMPARE(form.LabelDesejaRemover->text(),
             QStringLiteral("Deseja realmente remover o paciente <b>Zé</b> D'Ávila? Para removê-lo, marque a opção "
                            "abaixo e clique em Ok. Não será possível desfazer esta operação."));
    // Plain-text format keeps the tags in the name from being rendered.
    QCOMPARE(form.LabelDesejaRemover->textFormat(), Qt::PlainText);
    // OK is enabled only while the confirmation box is checked.
    QVERIFY(!form.ButtonOK->isEnabled());
    form.CheckBoxConfirmacao->click();
    QVERIFY(form.ButtonOK->isEnabled());
    form.ButtonOK->click();
    QVERIFY(form.confirmado());
    // The next removal starts unchecked again.
    form.preparar(nome);
    QVERIFY(!form.CheckBoxConfirmacao->isChecked());
    QVERIFY(!form.ButtonOK->isEnabled());
    form.ButtonCancelar->click();
    QVERIFY(!form.confirmado());
}

REGISTRAR_TESTE(TDialogosPacienteTest);
#include "TDialogosPacienteTest.moc"
