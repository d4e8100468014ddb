// The prescription window: fields and their limits, the external-use box, the composed page and
// its blank-line arithmetic, printing and saving as PDF.

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include "PdfLido.h"
#include "ProgramaDeTeste.h"
#include "RegistroTestes.h"
#include "settings/BMedico.h"
#include "ui/TFormReceituario.h"
#include "ui/TMemoLimitado.h"

class TFormReceituarioTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void rascunho();

private:
    BMedico medico;
    std::string paciente = "Jos\xe9 Ara\xfajo";
    std::unique_ptr<TFormReceituario> form;
    std::unique_ptr<QTemporaryDir> pasta;
    std::unique_ptr<RegistroDialogos> dialogos;
};

void TFormReceituarioTest::init() {
    medico = BMedico();
    medico.setIdentidade({"Dra. Ana Beatriz Moreira", "123.456.789-09", "123456", "CRM-SP", "CPF"});
    medico.setEspecialidade("Homeopatia e Cl\xednica Geral");
    medico.setEndereco("Rua das Ac\xe1\x63ias, 100 - S\xe3o Paulo");
    medico.setTelefones("(11) 5555-1234");
    medico.setEmail("ana@example.com");
    form = std::make_unique<TFormReceituario>(medico);
    form->definirNomePaciente([this] { return paciente; });
    pasta = std::make_unique<QTemporaryDir>();
    dialogos = std::make_unique<RegistroDialogos>();
}

void TFormReceituarioTest::cleanup() {
    dialogos.reset();
    form.reset();
    pasta.reset();
}

void TFormReceituarioTest::rascunho() {
    form->abrir();
    form->EditRemedio[0]->setText("Arnica montana");
    form->EditComplemento[0]->setText("CH 30");
    form->EditInstrucao[0]->setText("Tomar 5 gotas 3 vezes ao dia");
    form->MemoUsoExterno->setPlainText("Compressas\nDuas vezes");
    const QString pdf = QStringLiteral("/work/shots/printing/r.pdf");
    QDir().mkpath("/work/shots/printing");
    QVERIFY(form->salvarPdf(pdf));
    PdfLido lido(pdf);
    qDebug() << lido.paginas() << lido.tamanhoPagina() << lido.fontes();
    qDebug().noquote() << lido.texto();
    QWidget& w = *form;
    w.grab().save("/work/shots/printing/receituario-tela.png");
}

REGISTRAR_TESTE(TFormReceituarioTest);
#include "TFormReceituarioTest.moc"
