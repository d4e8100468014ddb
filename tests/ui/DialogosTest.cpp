// The dialogs of the start: the tip of the day, the opening screen and the about box.

#include <fstream>
#include <string>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "RegistroTestes.h"
#include "settings/BRegistroOpcoes.h"
#include "ui/BListaDicas.h"
#include "ui/TFormAbertura.h"
#include "ui/TFormDicas.h"
#include "ui/TFormSobre.h"

namespace {

// Random numbers given in advance, then 0.
BListaDicas::Sorteio sorteios(std::vector<unsigned> numeros) {
    // A shared pointer, so every copy of the returned function draws from one queue; each call
    // takes the front number, and 0 once the queue is empty.
    auto fila = std::make_shared<std::vector<unsigned>>(std::move(numeros));
    return [fila] {
        if (fila->empty()) return 0u;
        const unsigned n = fila->front();
        fila->erase(fila->begin());
        return n;
    };
}

}  // namespace

class DialogosTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void dicasEmOrdemSorteada_data();
    void dicasEmOrdemSorteada();
    void dicasParamNaLinhaLongaDemais();
    void proximaVoltaAPrimeiraDepoisDaUltima();
    void semArquivoDeDicasNadaMostra();
    void fecharDicasGravaOpcao_data();
    void fecharDicasGravaOpcao();
    void fecharAberturaGravaOpcao();
    void versaoDoSobre_data();
    void versaoDoSobre();

private:
    // Written in binary mode so that "\r\n" line ends reach the reader unchanged; the path is
    // returned for BListaDicas or TFormDicas.
    std::filesystem::path escreverDicas(const std::string& conteudo) {
        const std::filesystem::path caminho = pasta->filePath(QStringLiteral("dicas.txt")).toStdString();
        std::ofstream(caminho, std::ios::binary) << conteudo;
        return caminho;
    }

    std::unique_ptr<QTemporaryDir> pasta;
    std::unique_ptr<QSettings> settings;
    std::unique_ptr<BRegistroOpcoes> opcoes;
};

void DialogosTest::init() {
    pasta = std::make_unique<QTemporaryDir>();
    // An INI file in the temporary folder, so the options the dialogs write stay out of the user's
    // settings and go away in cleanup.
    settings = std::make_unique<QSettings>(pasta->filePath(QStringLiteral("calvindo.ini")), QSettings::IniFormat);
    opcoes = std::make_unique<BRegistroOpcoes>(*settings);
}

void DialogosTest::cleanup() {
    // Reverse of init: the options were built on *settings, and the settings file lives in the
    // folder.
    opcoes.reset();
    settings.reset();
    pasta.reset();
}

void DialogosTest::dicasEmOrdemSorteada_data() {
    QTest::addColumn<std::vector<unsigned>>("numeros");
    QTest::addColumn<QStringList>("ordem");
    // Tip n goes to position number % (tips so far + 1).
    QTest::newRow("cada uma no inicio") << std::vector<unsigned>{0, 0, 0} << QStringList{"C", "B", "A"};
    // 0%1, 1%2 and 2%3 put each tip at the end, which keeps the file order.
    QTest::newRow("cada uma no fim") << std::vector<unsigned>{0, 1, 2} << QStringList{"A", "B", "C"};
    // A goes to 7%1=0 giving [A]; B to 5%2=1 giving [A,B]; C to 4%3=1 giving [A,C,B].
    QTest::newRow("modulo da contagem") << std::vector<unsigned>{7, 5, 4} << QStringList{"A", "C", "B"};
}

void DialogosTest::dicasEmOrdemSorteada() {
    QFETCH(std::vector<unsigned>, numeros);
    QFETCH(QStringList, ordem);
    BListaDicas dicas;
    // "\r\n" line ends and no final newline; the three tips are still expected to read as exactly
    // A, B and C.
    dicas.ler(escreverDicas("A\r\nB\r\nC"), sorteios(numeros));
    QStringList lidas;
    for (const std::string& d : dicas.dicas()) lidas << QString::fromStdString(d);
    QCOMPARE(lidas, ordem);
}

void DialogosTest::dicasParamNaLinhaLongaDemais() {
    BListaDicas dicas;
    // A line of exactly kTamanhoMaximoLinha characters is kept; one character longer stops the
    // reading, so "B" is never read. The draws 0 then 1 give [A, cabe], so cabe is last.
    const std::string cabe(BListaDicas::kTamanhoMaximoLinha, 'x');
    dicas.ler(escreverDicas("A\n" + cabe + "\n" + cabe + "y\nB\n"), sorteios({0, 1}));
    QCOMPARE(dicas.numeroDicas(), std::size_t{2});
    QCOMPARE(dicas.dicas().back(), cabe);
}

void DialogosTest::proximaVoltaAPrimeiraDepoisDaUltima() {
    // The draws 0 to 4 put each tip at the end, so the file order stands; the byte in the third
    // line must come out as the "Três" expected below.
    TFormDicas formulario(*opcoes, escreverDicas("Um\nDois\nTr\xeas\nQuatro\nCinco\n"), sorteios({0, 1, 2, 3, 4}));
    QCOMPARE(formulario.windowTitle(), QStringLiteral("Dica do dia"));
    // The first tip shows on opening; five clicks on Próxima show the other four and then wrap
    // from "Cinco" back to "Um".
    QCOMPARE(formulario.LabelDica->text(), QStringLiteral("Um"));
    QStringList mostradas;
    for (int i = 0; i < 5; ++i) {
        QTest::mouseClick(formulario.ButtonProxima, Qt::LeftButton);
        mostradas << formulario.LabelDica->text();
    }
    QCOMPARE(mostradas, (QStringList{"Dois", "Três", "Quatro", "Cinco", "Um"}));
}

void DialogosTest::semArquivoDeDicasNadaMostra() {
    // The file is never created, so the label stays empty, even after Próxima.
    TFormDicas formulario(*opcoes, pasta->filePath(QStringLiteral("nenhum.txt")).toStdString(), sorteios({}));
    QCOMPARE(formulario.LabelDica->text(), QString());
    QTest::mouseClick(formulario.ButtonProxima, Qt::LeftButton);
    QCOMPARE(formulario.LabelDica->text(), QString());
}

void DialogosTest::fecharDicasGravaOpcao_data() {
    QTest::addColumn<bool>("mostrarAntes");
    QTest::addColumn<bool>("marcar");
    // Tips on and the box ticked saves them off; tips off and the box unticked saves them on.
    QTest::newRow("marca nao mostrar") << true << true;
    QTest::newRow("desmarca") << false << false;
}

void DialogosTest::fecharDicasGravaOpcao() {
    QFETCH(bool, mostrarAntes);
    QFETCH(bool, marcar);
    // Set before the form is built, since the form reads this option to set its box.
    opcoes->setMostrarDicas(mostrarAntes);
    TFormDicas formulario(*opcoes, escreverDicas("A\n"), sorteios({}));
    // The box starts ticked when the tips are off.
    QCOMPARE(formulario.CheckBoxNaoMostrar->isChecked(), !mostrarAntes);
    formulario.CheckBoxNaoMostrar->setChecked(marcar);
    formulario.reject();  // Esc or the window's close button: ends with OK like "Fechar"
    QCOMPARE(formulario.result(), int(QDialog::Accepted));
    // Closing saves the inverse of the box: ticked means the tips are off.
    QCOMPARE(opcoes->getMostrarDicas(), !marcar);
}

void DialogosTest::fecharAberturaGravaOpcao() {
    TFormAbertura formulario(*opcoes);
    QCOMPARE(formulario.windowTitle(), QStringLiteral("Calvindo"));
    QVERIFY(!formulario.CheckBoxNaoMostrar->isChecked());
    // The window is the size of its picture.
    QCOMPARE(formulario.size(), formulario.findChild<QLabel*>(QStringLiteral("ImageAbertura"))->pixmap().size());
    formulario.CheckBoxNaoMostrar->setChecked(true);
    // Fechar accepts and saves the box, inverted, as the opening option; the reject below, with
    // the box unticked, turns the option back on, so both ways of closing save.
    QTest::mouseClick(formulario.ButtonFechar, Qt::LeftButton);
    QCOMPARE(formulario.result(), int(QDialog::Accepted));
    QVERIFY(!opcoes->getMostrarAbertura());
    formulario.CheckBoxNaoMostrar->setChecked(false);
    formulario.reject();
    QVERIFY(opcoes->getMostrarAbertura());
}

void DialogosTest::versaoDoSobre_data() {
    QTest::addColumn<QList<int>>("partes");
    QTest::addColumn<QString>("texto");
    // Major and minor always appear; the third and fourth parts appear only when nonzero, each on
    // its own, so {1,2,0,7} skips the zero and gives 1.2.7.
    QTest::newRow("sem compilacao") << QList<int>{1, 0, 4, 0} << "1.0.4";
    QTest::newRow("sem revisao") << QList<int>{1, 2, 0, 7} << "1.2.7";
    QTest::newRow("so maior e menor") << QList<int>{3, 0, 0, 0} << "3.0";
    QTest::newRow("todas") << QList<int>{2, 3, 4, 5} << "2.3.4.5";
}

void DialogosTest::versaoDoSobre() {
    QFETCH(QList<int>, partes);
    QFETCH(QString, texto);
    QCOMPARE(QString::fromStdString(TFormSobre::textoVersao(partes[0], partes[1], partes[2], partes[3])), texto);
    TFormSobre sobre;
    QCOMPARE(sobre.windowTitle(), QStringLiteral("Sobre o Calvindo"));
    // The label holds the program's own version after the prefix "Versão: ".
    QCOMPARE(sobre.LabelVersao->text(), QStringLiteral("Versão: ") + QString::fromStdString(TFormSobre::versaoPrograma()));
}

REGISTRAR_TESTE(DialogosTest);
#include "DialogosTest.moc"
