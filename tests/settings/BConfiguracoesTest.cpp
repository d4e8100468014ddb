/*
 * Tests BConfiguracoes, which chooses its QSettings store by the CALVINDO_SETTINGS environment
 * variable and reads the options and the doctor record from it. The doctor's identity comes from
 * medico.ini in the folder given to the constructor. Changes are written to the store while the
 * object lives, and are on disk once it is destroyed.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QtGlobal>

#include "settings/BConfiguracoes.h"
#include "ArquivoConfiguracoes.h"

namespace {

// Sets CALVINDO_SETTINGS for the life of the object.
class VariavelConfiguracoes {
public:
    // Saves whether the variable existed and its value so the destructor can restore it or unset
    // it.
    explicit VariavelConfiguracoes(const QString& valor)
        : tinha_(qEnvironmentVariableIsSet("CALVINDO_SETTINGS")), antes_(qgetenv("CALVINDO_SETTINGS")) {
        qputenv("CALVINDO_SETTINGS", valor.toUtf8());
    }
    ~VariavelConfiguracoes() {
        if (tinha_)
            qputenv("CALVINDO_SETTINGS", antes_);
        else
            qunsetenv("CALVINDO_SETTINGS");
    }

private:
    bool tinha_;
    QByteArray antes_;
};

TEST(BConfiguracoesTest, RunsOnTheFileNamedByTheEnvironment) {
    ArquivoConfiguracoes arquivo;
    arquivo.escrever("[Software]\nCalvindo\\Options\\showTips=No\nCalvindo\\Doctor\\Phone=3333-4444\n");
    const QString pasta = QFileInfo(arquivo.caminho()).absolutePath();
    // The identity file sits beside the settings file, in the folder passed to the constructor.
    ArquivoConfiguracoes::escreverEm(QDir(pasta).filePath(QStringLiteral("medico.ini")), "[Medico]\nCRM=123456\n");
    VariavelConfiguracoes variavel(arquivo.caminho());
    {
        BConfiguracoes configuracoes(pasta);
        EXPECT_EQ(configuracoes.settings().fileName(), arquivo.caminho());
        configuracoes.ler();
        EXPECT_FALSE(configuracoes.opcoes().getMostrarDicas());
        EXPECT_EQ(configuracoes.medico().getMedico().getTelefones(), "3333-4444");
        EXPECT_EQ(configuracoes.medico().getMedico().getCrm(), "123456");
        configuracoes.opcoes().setRepertorioAtivo("Kent");
        configuracoes.medico().getMedico().setEmail("a@b");
    }
    // Both were written into the store before it was closed.
    auto disco = arquivo.lerDoDisco();
    EXPECT_EQ(disco->value(QStringLiteral("Software/Calvindo/Options/ActiveRepertory")).toString(),
              QStringLiteral("Kent"));
    EXPECT_EQ(disco->value(QStringLiteral("Software/Calvindo/Doctor/E-mail")).toString(), QStringLiteral("a@b"));
}

TEST(BConfiguracoesTest, WithoutTheVariableUsesTheUsersSettings) {
    // An empty value is treated like no variable and falls back to the native per-user store.
    VariavelConfiguracoes variavel{QString()};
    const auto settings = BConfiguracoes::abrirSettings();
    EXPECT_EQ(settings->format(), QSettings::NativeFormat);
    EXPECT_EQ(settings->scope(), QSettings::UserScope);
    EXPECT_EQ(settings->organizationName(), QStringLiteral("Calvindo"));
}

}  // namespace
