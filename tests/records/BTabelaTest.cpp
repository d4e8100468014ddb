/*
 * Tests BTabela, the editable row of one section table for the current patient, on each engine the
 * fixture runs. SetUp opens a module on the test's fresh database, creates patient 1 and takes its
 * "TableAmor" section. Each case then compares what the BTabela reports with what the database
 * holds, read through the test's own connection by noBanco. The cases cover partial posting,
 * cancelling, stored values of any content, length limits, a row deleted by another program,
 * column lookup and the signals bound widgets rely on.
 */
#include <QSignalSpy>

#include "FichaClinicaTeste.h"
#include "model/Mensagens.h"
#include "records/BExcecaoBanco.h"
#include "records/BTabela.h"
#include "support/Verificacoes.h"

namespace {

// A patient's row of one section table, as the forms edit it.
class BTabelaTest : public FichaClinicaTeste {
protected:
    void SetUp() override {
        FichaClinicaTeste::SetUp();
        // When the base SetUp skips the case, banco is null, so nothing below may run.
        if (IsSkipped()) return;
        modulo = abrirModulo();
        // In the empty database this is patient 1, which is why noBanco filters on IdCliente = 1.
        modulo->NovoCliente();
        amor = modulo->tabela(QStringLiteral("TableAmor"));
    }
    // Reads one column of patient 1 straight from the table, bypassing the BTabela and anything it
    // holds in memory.
    QVariant noBanco(const QString& coluna) {
        return banco->valor(QStringLiteral("SELECT \"%1\" FROM \"Amor\" WHERE \"IdCliente\" = 1").arg(coluna));
    }

    std::unique_ptr<TDataModuleClientes> modulo;
    BTabela* amor = nullptr;
};

TEST_P(BTabelaTest, PostWritesOnlyTheChangedColumnsSoAnotherProgramsChangeSurvives) {
    amor->setTexto(QStringLiteral("Comentarios"), cp("Saudade da mãe"));
    // The other connection changes a different column after the edit began and before the post.
    // OutrosAmor keeping its value shows the post did not rewrite the unchanged columns.
    banco->executar(QStringLiteral("UPDATE \"Amor\" SET \"OutrosAmor\" = 'escrito por outro programa'"));
    amor->gravar();
    EXPECT_FALSE(amor->emEdicao());
    EXPECT_EQ(noBanco(QStringLiteral("Comentarios")).toString(), QStringLiteral("Saudade da mãe"));
    EXPECT_EQ(noBanco(QStringLiteral("OutrosAmor")).toString(), QStringLiteral("escrito por outro programa"));
}

TEST_P(BTabelaTest, CancelDropsThePendingChange) {
    amor->setTexto(QStringLiteral("Comentarios"), "antes");
    amor->gravar();
    amor->setTexto(QStringLiteral("Comentarios"), "depois");
    amor->cancelar();
    EXPECT_FALSE(amor->emEdicao());
    EXPECT_EQ(amor->texto(QStringLiteral("Comentarios")), "antes");
    EXPECT_EQ(noBanco(QStringLiteral("Comentarios")).toString(), QStringLiteral("antes"));
}

TEST_P(BTabelaTest, ValuesAreStoredAsGivenWhateverTheyHold) {
    // The text holds quotes, a statement separator, a comment opener, a percent sign and a
    // question mark. Together with the row count of 1 below, it checks that the value is stored as
    // data and no part of it runs.
    const std::string texto = cp("'); DELETE FROM \"Amor\"; -- \"ódio\" ; % ?");
    amor->setTexto(QStringLiteral("Comentarios"), texto);
    amor->setValor(QStringLiteral("Afetuoso"), QStringLiteral("True"));  // as the form's check boxes store it
    amor->setValor(QStringLiteral("Odio"), false);
    amor->gravar();
    amor->recarregar();
    EXPECT_EQ(amor->texto(QStringLiteral("Comentarios")), texto);
    EXPECT_EQ(amor->valor(QStringLiteral("Afetuoso")), QVariant(true));
    EXPECT_EQ(amor->valor(QStringLiteral("Odio")), QVariant(false));
    // A column never set stays null after the post and reload.
    EXPECT_TRUE(amor->valor(QStringLiteral("Docura")).isNull());
    EXPECT_EQ(banco->contar(QStringLiteral("Amor")), 1);

    BTabela& constituicao = *modulo->tabela(QStringLiteral("TableCConst"));
    // The length is given explicitly so the embedded NUL is kept: 11 bytes, not the 9 before it.
    const QByteArray rtf("{\\rtf1 a\0b}", 11);
    constituicao.setValor(QStringLiteral("Comentarios"), rtf);
    constituicao.gravar();
    constituicao.recarregar();
    EXPECT_EQ(constituicao.valor(QStringLiteral("Comentarios")).toByteArray(), rtf);
}

TEST_P(BTabelaTest, ATextLongerThanItsColumnIsRefusedOnEveryEngine) {
    BTabela& clima = *modulo->tabela(QStringLiteral("TableRClima"));
    // The column takes 25 characters. A 26-character text is refused with a message naming the
    // column and the limit, and does not start an edit; exactly 25 is accepted.
    EXPECT_EQ(clima.tamanhoMaximo(QStringLiteral("Lua")), 25);
    EXPECT_EQ(mensagemDe([&] { clima.setTexto(QStringLiteral("Lua"), std::string(26, 'x')); }),
              mensagem(msg::kValorLongoDemais, std::string("Lua"), 25));
    EXPECT_FALSE(clima.emEdicao());
    clima.setTexto(QStringLiteral("Lua"), std::string(25, 'x'));
    clima.gravar();
    EXPECT_EQ(clima.texto(QStringLiteral("Lua")), std::string(25, 'x'));
}

TEST_P(BTabelaTest, PostingARowRemovedByAnotherProgramFailsAndKeepsTheChangePending) {
    amor->setTexto(QStringLiteral("Comentarios"), "perdido?");
    // Another connection deletes the row under the pending edit. The post throws, and the edit
    // stays pending with its value so nothing typed is lost.
    banco->executar(QStringLiteral("DELETE FROM \"Amor\""));
    EXPECT_THROW(amor->gravar(), BExcecaoBanco);
    EXPECT_TRUE(amor->emEdicao());
    EXPECT_EQ(amor->texto(QStringLiteral("Comentarios")), "perdido?");
    amor->cancelar();
    // After cancelling, the section has no row, and writing to it throws instead of creating one.
    EXPECT_FALSE(amor->temRegistro());
    EXPECT_THROW(amor->setTexto(QStringLiteral("Comentarios"), "x"), BExcecaoBanco);
}

TEST_P(BTabelaTest, UnknownColumnsAreRefusedAndNamesMatchWithoutRegardToCase) {
    // The message names the column and the table as "Amor.db".
    EXPECT_EQ(mensagemDe([&] { amor->valor(QStringLiteral("Inexistente")); }),
              mensagem(msg::kCampoNaoEncontrado, std::string("Inexistente"), std::string("Amor.db")));
    amor->setTexto(QStringLiteral("comentarios"), "x");
    EXPECT_EQ(amor->texto(QStringLiteral("Comentarios")), "x");
}

TEST_P(BTabelaTest, BoundWidgetsAreToldOfRowStateAndValueChanges) {
    QSignalSpy registro(amor, &BTabela::registroMudou);
    QSignalSpy estado(amor, &BTabela::estadoMudou);
    QSignalSpy valor(amor, &BTabela::valorMudou);
    amor->setValor(QStringLiteral("Carinho"), true);
    EXPECT_EQ(estado.count(), 1);  // edit state entered
    ASSERT_EQ(valor.count(), 1);
    EXPECT_EQ(valor[0][0].toString(), QStringLiteral("Carinho"));
    // Moving to the new patient posts the pending change, which leaves the edit state and gives
    // the second state change.
    modulo->NovoCliente();  // the section moves to the new patient, posting first
    EXPECT_EQ(estado.count(), 2);
    EXPECT_GE(registro.count(), 1);
    EXPECT_EQ(noBanco(QStringLiteral("Carinho")).toBool(), true);
}

EM_CADA_MOTOR(BTabelaTest);

}  // namespace
