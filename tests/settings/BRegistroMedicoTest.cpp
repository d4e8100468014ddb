/*
 * Tests BRegistroMedico, which reads and writes the doctor's contact texts in a QSettings store
 * under Software/Calvindo/Doctor. It reads the identity (name, document, CPF, council, CRM) from a
 * separate installation file that it never writes. The temporary ArquivoConfiguracoes keeps the
 * user's own settings untouched. Reopening a copy of the file shows what reached the disk.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QStringList>

#include "settings/BRegistroMedico.h"
#include "ArquivoConfiguracoes.h"

namespace {

// The trailing slash lets a key name be appended directly.
const QString kGrupo = QStringLiteral("Software/Calvindo/Doctor/");

TEST(BRegistroMedicoTest, MissingValuesReadAsEmpty) {
    const std::pair<QByteArray, std::string> casos[] = {
        {"[Software]\nCalvindo\\Doctor\\Phone=3333-4444\n", "3333-4444"},
        {"", ""},  // no group at all
    };
    for (const auto& [conteudo, telefones] : casos) {
        ArquivoConfiguracoes arquivo;
        arquivo.escrever(conteudo);
        auto settings = arquivo.abrir();
        BRegistroMedico registro(*settings, QString());
        registro.ler();
        const BMedico& medico = registro.getMedico();
        EXPECT_EQ(medico.getTelefones(), telefones);
        EXPECT_EQ(medico.getEndereco(), "");
        EXPECT_EQ(medico.getEspecialidade(), "");
        EXPECT_EQ(medico.getEmail(), "");
    }
}

TEST(BRegistroMedicoTest, EditedTextsComeBackInTheNextRun) {
    ArquivoConfiguracoes arquivo;
    {
        auto settings = arquivo.abrir();
        BRegistroMedico registro(*settings, QString());
        registro.ler();
        BMedico& medico = registro.getMedico();
        medico.setEndereco("Rua S\xE3o Jo\xE3o, 10 - Bras\xEDlia");
        medico.setEspecialidade("Homeopatia");
        medico.setTelefones("3333-4444, 9999-0000");
        medico.setEmail("@consultorio");
    }
    auto disco = arquivo.lerDoDisco();
    // The model's single-byte accented text is stored as the same letters in the file.
    EXPECT_EQ(disco->value(kGrupo + "Address").toString(), QStringLiteral("Rua São João, 10 - Brasília"));
    disco->beginGroup(kGrupo);
    QStringList nomes = disco->childKeys();
    nomes.sort();
    // Only the four contact keys are stored; the identity fields are absent.
    EXPECT_EQ(nomes, (QStringList{"Address", "E-mail", "Phone", "Specialty"}));  // the identity is not stored
    disco->endGroup();

    // A fresh record on the copy reads back every edited text.
    BRegistroMedico registro(*disco, QString());
    registro.ler();
    const BMedico& medico = registro.getMedico();
    EXPECT_EQ(medico.getEndereco(), "Rua S\xE3o Jo\xE3o, 10 - Bras\xEDlia");
    EXPECT_EQ(medico.getEspecialidade(), "Homeopatia");
    EXPECT_EQ(medico.getTelefones(), "3333-4444, 9999-0000");
    EXPECT_EQ(medico.getEmail(), "@consultorio");
}

TEST(BRegistroMedicoTest, NonTextValuesReadAsEmpty) {
    ArquivoConfiguracoes arquivo;
    // The unquoted comma makes QSettings read Phone as a list, and @ByteArray gives a byte array.
    // Neither is text, so both read as empty. The UTF-8 Specialty is converted.
    arquivo.escrever("[Software]\nCalvindo\\Doctor\\Phone=1111, 2222\nCalvindo\\Doctor\\Address=@ByteArray(Rua A)\n"
                     "Calvindo\\Doctor\\Specialty=Cl\xC3\xADnica\n");
    auto settings = arquivo.abrir();
    BRegistroMedico registro(*settings, QString());
    registro.ler();
    EXPECT_EQ(registro.getMedico().getTelefones(), "");
    EXPECT_EQ(registro.getMedico().getEndereco(), "");
    EXPECT_EQ(registro.getMedico().getEspecialidade(), "Cl\xEDnica");
}

TEST(BRegistroMedicoTest, NothingIsWrittenUnlessRead) {
    ArquivoConfiguracoes arquivo;
    {
        auto settings = arquivo.abrir();
        BRegistroMedico registro(*settings, QString());
        // Edited without ler, the record writes nothing and the file is never created.
        registro.getMedico().setEndereco("Rua A");
    }
    EXPECT_FALSE(arquivo.existe());
}

class IdentidadeMedicoTest : public testing::Test {
protected:
    ArquivoConfiguracoes arquivo;
    // The identity file lives in the same temporary folder but apart from the settings file.
    QString identidade = arquivo.caminhoNaPasta(QStringLiteral("medico.ini"));
};

TEST_F(IdentidadeMedicoTest, ComesFromTheInstallationFileAndIsNeverWritten) {
    const QByteArray conteudo =
        "; written by the installation\n[Medico]\nNome=Dra. L\xC3\xBA""cia Concei\xC3\xA7\xC3\xA3o\n"
        "Documento=RG\nCPF=12.345.678-9\nConselho=CRM-SP\nCRM=123456\n";
    ArquivoConfiguracoes::escreverEm(identidade, conteudo);
    // Read-only permissions make any attempt to write the identity file fail. The byte check below
    // then shows it unchanged.
    ASSERT_TRUE(QFile::setPermissions(identidade, QFileDevice::ReadOwner));
    {
        auto settings = arquivo.abrir();
        BRegistroMedico registro(*settings, identidade);
        registro.ler();
        const BMedico& medico = registro.getMedico();
        EXPECT_EQ(medico.getNome(), "Dra. L\xFA""cia Concei\xE7\xE3o");
        EXPECT_EQ(medico.getDocumento(), "RG");
        EXPECT_EQ(medico.getCpf(), "12.345.678-9");
        EXPECT_EQ(medico.getConselho(), "CRM-SP");
        EXPECT_EQ(medico.getCrm(), "123456");

        // A copied BMedico keeps the identity.
        const BMedico copia = medico;
        EXPECT_EQ(copia.getNome(), medico.getNome());
    }
    QFile arquivoIdentidade(identidade);
    ASSERT_TRUE(arquivoIdentidade.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivoIdentidade.readAll(), conteudo);
    // The identity is not copied into the settings store.
    EXPECT_FALSE(arquivo.lerDoDisco()->allKeys().join(' ').contains(QStringLiteral("Nome")));
}

TEST_F(IdentidadeMedicoTest, MissingFileOrValuesGiveEmptyTexts) {
    // A missing file and an empty path both give empty texts, and reading does not create the
    // file.
    EXPECT_EQ(BRegistroMedico::lerIdentidade(identidade).nome, "");
    EXPECT_EQ(BRegistroMedico::lerIdentidade(QString()).nome, "");
    EXPECT_FALSE(QFileInfo::exists(identidade));

    ArquivoConfiguracoes::escreverEm(identidade, "[Medico]\nNome=Dr. Jo\xC3\xA3o\n");
    const BMedico::Identidade lida = BRegistroMedico::lerIdentidade(identidade);
    EXPECT_EQ(lida.nome, "Dr. Jo\xE3o");
    EXPECT_EQ(lida.crm, "");
    EXPECT_EQ(lida.documento, "");
}

TEST_F(IdentidadeMedicoTest, ValuesWithCommasKeepTheirText) {
    // Both the quoted name and the unquoted council come back with their commas, not split or cut.
    ArquivoConfiguracoes::escreverEm(identidade, "[Medico]\nNome=\"Moreira, Ana\"\nConselho=CRM, SP\n");
    const BMedico::Identidade lida = BRegistroMedico::lerIdentidade(identidade);
    EXPECT_EQ(lida.nome, "Moreira, Ana");
    EXPECT_EQ(lida.conselho, "CRM, SP");
}

TEST(IdentidadeMedicoExemploTest, DemoFileNamesADoctor) {
    // CALVINDO_SOURCE_DATA comes from the build. rfind at position 0 checks that the name starts
    // with the prefix.
    const BMedico::Identidade lida = BRegistroMedico::lerIdentidade(QStringLiteral(CALVINDO_SOURCE_DATA "/medico.ini"));
    EXPECT_EQ(lida.nome.rfind("Dra. L\xFA""cia", 0), 0u) << lida.nome;
    for (const std::string* texto : {&lida.cpf, &lida.crm, &lida.conselho, &lida.documento})
        EXPECT_FALSE(texto->empty());
}

}  // namespace
