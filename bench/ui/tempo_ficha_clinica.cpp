// Timing of the clinical record form: opening a patient, and showing each section page (its
// first showing builds it). Prints the median of the runs in milliseconds.
//
// With --capturas DIR it also saves pictures of the three patient dialogs and of the form on each
// of its 30 pages ("secao-NN-Panel....png"). Runs on a temporary SQLite database, or on a new
// schema of the PostgreSQL server given with --postgres (dropped at the end).
//
//   tempo_ficha_clinica [--vezes N] [--capturas DIR] [--postgres "host=... port=... user=... dbname=..."]

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMap>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "records/BBancoFichaClinica.h"
#include "records/BConfiguracaoBanco.h"
#include "records/BTabela.h"
#include "records/TDataModuleClientes.h"
#include "ui/TFormAbrirCliente.h"
#include "ui/TFormClientes.h"
#include "ui/TFormNovoCliente.h"
#include "ui/TFormRemoverCliente.h"
#include "ui/TPaginaSecao.h"
#include "ui/TSecoesFicha.h"

namespace {

// Sorts a copy and takes the middle value, or for an even count the mean of the two middle ones:
// {4, 1, 3, 2} sorts to {1, 2, 3, 4}, m = 2, giving (2 + 3) / 2 = 2.5. An empty vector gives 0.
// Unlike mediana in ExecucaoBench.h, which takes v[size / 2], this one averages.
double mediana(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// Splits the --postgres text on spaces into key=value pairs, so no value may hold a space. Parts
// with no '=' or starting with '=' are dropped, and a repeated key keeps its last value. dbname
// falls back to "postgres", and a missing or non-numeric port becomes -1.
BConfiguracaoBanco servidor(const QString& parametros) {
    QMap<QString, QString> p;
    for (const QString& parte : parametros.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const qsizetype igual = parte.indexOf(QLatin1Char('='));
        if (igual > 0) p.insert(parte.left(igual), parte.mid(igual + 1));
    }
    bool ok = false;
    const int porta = p.value(QStringLiteral("port")).toInt(&ok);
    return BConfiguracaoBanco::postgres(p.value(QStringLiteral("dbname"), QStringLiteral("postgres")),
                                        p.value(QStringLiteral("host")), ok ? porta : -1,
                                        p.value(QStringLiteral("user")), p.value(QStringLiteral("password")));
}

// Shows the window and runs pending events before grab so the picture holds the laid-out, painted
// widget. A failed save is only reported on stderr and the run goes on.
void capturar(QWidget& janela, const QString& arquivo) {
    janela.show();
    QApplication::processEvents();
    if (!janela.grab().save(arquivo)) std::fprintf(stderr, "não foi possível gravar %s\n", qPrintable(arquivo));
}

// Makes a new patient and writes its master row with gravar, then fills and writes one row of
// TableProgramaTerapeutico with three flags set true and a remedy, potency and dose.
void preencher(TDataModuleClientes& dados, const QString& nome, const QString& nascimento) {
    dados.NovoCliente();
    BTabela& mestre = dados.TableClientes();
    const QList<QPair<QString, QString>> valores = {
        {"Nome", nome},           {"DN", nascimento},         {"Sexo", "Feminino"},
        {"EstadoCivil", "Casado (a)"}, {"Religiao", "Católica"}, {"Profissao", "Professora"},
        {"Endereco", "Rua das Flores, 120"}, {"Cidade", "Curitiba"}, {"Telefone1", "(41) 3333-0000"},
        {"Email", "ana@exemplo.br"}, {"Estado", "PR"},         {"PrimeiraConsulta", "19/05/2020"}};
    for (const auto& [coluna, valor] : valores) mestre.setValor(coluna, valor);
    mestre.gravar();
    BTabela& programa = *dados.tabela(QStringLiteral("TableProgramaTerapeutico"));
    for (const char* coluna : {"NivelUm", "Drenagem", "RemedioUnico"}) programa.setValor(QString::fromUtf8(coluna), true);
    programa.setValor(QStringLiteral("Remedio"), QStringLiteral("Puls"));
    programa.setValor(QStringLiteral("Potencia"), QStringLiteral("30CH"));
    programa.setValor(QStringLiteral("Dose"), QStringLiteral("5 glóbulos"));
    programa.gravar();
}

// Every other field of the current patient gets a plausible value, as a filled record would have.
void preencherSecoes(TDataModuleClientes& dados) {
    // A return visit and a prescription are added before the loop, and their tables are among
    // those the fields below may point to.
    dados.NovoRetorno();
    dados.NovaPrescricao();
    // Counts only check-box fields, so every third one is set: the first and second are skipped,
    // the third is marked.
    int n = 0;
    for (const TDeclaracaoPagina& d : TSecoesFicha::declaracoes()) {
        for (const TItemPagina* campo : d.camposVinculados()) {
            // A field names its own table when tabelaCampo is set; otherwise it uses the page's
            // table.
            BTabela& tabela = *dados.tabela(campo->tabelaCampo.isEmpty() ? d.tabela : campo->tabelaCampo);
            // Columns that already hold a value are left as they are, such as those written by
            // preencher or a column that an earlier page already filled.
            if (!tabela.valor(campo->coluna).isNull()) continue;
            // Used only by the check-box case: a logical column gets true, any other gets the text
            // "True".
            const BDefinicaoColuna* coluna = tabela.definicao().coluna(campo->coluna);
            QVariant valor;
            switch (campo->tipo) {
                case TItemPagina::Tipo::Marcacao:
                    // continue also skips the setValor and gravar below, so unmarked boxes stay
                    // null.
                    if (++n % 3 != 0) continue;
                    valor = coluna->tipo == TipoColuna::Logico ? QVariant(true) : QVariant(QStringLiteral("True"));
                    break;
                case TItemPagina::Tipo::Lista:
                    // A list takes its first item, or "Puls" when the field declares none.
                    valor = campo->itensLista.isEmpty() ? QStringLiteral("Puls") : campo->itensLista.front();
                    break;
                case TItemPagina::Tipo::Data: valor = QStringLiteral("20/06/2020"); break;
                case TItemPagina::Tipo::TextoRico:
                    // Rich text is stored as UTF-8 bytes, not as a QString.
                    valor = QStringLiteral("<p>Pele clara, olhar <b>vivo</b>.</p>").toUtf8();
                    break;
                case TItemPagina::Tipo::Memo:
                    valor = QStringLiteral("Relato livre do paciente, com várias frases.\nSegunda linha do relato.");
                    break;
                // Any other type gets "anotação" followed by the column name, so each column's
                // text differs.
                default: valor = QStringLiteral("anotação %1").arg(campo->coluna); break;
            }
            tabela.setValor(campo->coluna, valor);
            // Each field is written as it is set, one gravar per field.
            tabela.gravar();
        }
    }
}

}  // namespace

// Reads arguments in flag/value pairs: an unknown flag prints the usage and exits with 2, while a
// trailing flag with no value is ignored.
int main(int argc, char** argv) {
    QApplication aplicacao(argc, argv);
    int vezes = 5;
    QString capturas;
    QString postgres;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        // At least one run: a value that isn't a number reads as 0 and becomes 1.
        if (args[i] == QStringLiteral("--vezes")) vezes = std::max(1, args[i + 1].toInt());
        else if (args[i] == QStringLiteral("--capturas")) capturas = args[i + 1];
        else if (args[i] == QStringLiteral("--postgres")) postgres = args[i + 1];
        else {
            std::fprintf(stderr, "uso: tempo_ficha_clinica [--vezes N] [--capturas PASTA] [--postgres PARAMETROS]\n");
            return 2;
        }
    }

    // Holds the SQLite file, which is the database unless --postgres replaces the configuration
    // below.
    QTemporaryDir pasta;
    BConfiguracaoBanco configuracao = BConfiguracaoBanco::sqlite(pasta.filePath(QStringLiteral("FichaClinica.db")));
    // The process id in the name keeps runs that start at the same time on one server apart.
    const QString esquema = QStringLiteral("calvindo_tempo_%1").arg(QCoreApplication::applicationPid());
    if (!postgres.isEmpty()) {
        // A separate connection creates the schema; the run then connects to the same server with
        // search_path set to it, so every table lands in the new schema.
        BBancoFichaClinica admin(servidor(postgres));
        admin.abrir();
        admin.executar(QStringLiteral("CREATE SCHEMA %1").arg(esquema));
        configuracao = servidor(postgres);
        configuracao.opcoes = QStringLiteral("options='-csearch_path=%1'").arg(esquema);
    }
    {
        // The inner block destroys the forms and dados before the schema is dropped below.
        TDataModuleClientes dados(configuracao);
        // The clock is fixed to the same day as PrimeiraConsulta, so anything that depends on
        // today's date reads the same on every run.
        dados.definirRelogio([] { return QDate(2020, 5, 19); });
        // Only the first patient gets every section filled; the second keeps just the basic
        // fields.
        preencher(dados, QStringLiteral("Ana Maria de Souza"), QStringLiteral("20/05/1980"));
        preencherSecoes(dados);
        preencher(dados, QStringLiteral("Bruna Lima"), QStringLiteral("03/11/1991"));
        dados.FechaCliente();

        TFormClientes form(dados);
        form.resize(980, 680);
        form.show();
        form.CarregaListaRemedios("\nArn\nBell\nNux-v\nPuls\n");

        std::vector<double> abrir;
        QElapsedTimer relogio;
        for (int i = 0; i < vezes; ++i) {
            relogio.start();
            // 1 + i % 2 alternates 1, 2, 1, 2, so each timed open changes patient. The time
            // includes the events processed after the call.
            form.abrirPaciente(1 + i % 2);
            QApplication::processEvents();
            abrir.push_back(static_cast<double>(relogio.nsecsElapsed()) / 1e6);
        }
        std::printf("abrir paciente: %.2f ms (mediana de %d)\n", mediana(abrir), vezes);

        // A page is built the first time it is shown: that first showing is timed on fresh forms,
        // each with patient 1 open; later showings on the form above.
        const std::vector<TDeclaracaoPagina>& declaracoes = TSecoesFicha::declaracoes();
        // One list of first-showing times per page, one entry per run.
        std::vector<std::vector<double>> primeiras(declaracoes.size());
        for (int i = 0; i < vezes; ++i) {
            // A new form per run, so every page is still unbuilt when first selected.
            TFormClientes nova(dados);
            nova.resize(980, 680);
            nova.show();
            nova.CarregaListaRemedios("\nArn\nBell\nNux-v\nPuls\n");
            nova.abrirPaciente(1);
            QApplication::processEvents();
            for (std::size_t k = 0; k < declaracoes.size(); ++k) {
                relogio.start();
                nova.selecionarNo(declaracoes[k].no);
                QApplication::processEvents();
                primeiras[k].push_back(static_cast<double>(relogio.nsecsElapsed()) / 1e6);
            }
            // The record is closed before the form is destroyed at the end of the iteration.
            nova.FechaFicha();
        }
        form.abrirPaciente(1);
        for (std::size_t k = 0; k < declaracoes.size(); ++k) {
            const TDeclaracaoPagina& d = declaracoes[k];
            // This untimed selection builds the page, so the loop below times only re-showings.
            form.selecionarNo(d.no);
            QApplication::processEvents();
            std::vector<double> outras;
            for (int i = 0; i < vezes; ++i) {
                // Moves away first, to Diagnostico when the page is Identificacao itself, so the
                // timed selection is a real change of page.
                form.selecionarNo(d.no == TSecoesFicha::kIdentificacao ? TSecoesFicha::kDiagnostico
                                                                       : TSecoesFicha::kIdentificacao);
                QApplication::processEvents();
                relogio.start();
                form.selecionarNo(d.no);
                QApplication::processEvents();
                outras.push_back(static_cast<double>(relogio.nsecsElapsed()) / 1e6);
            }
            const QString legenda = TSecoesFicha::nos()[static_cast<std::size_t>(d.no)].legenda;
            std::printf("página %2d %s primeira vez %6.2f ms, depois %6.2f ms (medianas de %d)\n", d.no,
                        qPrintable(legenda.leftJustified(26)), mediana(primeiras[k]), mediana(outras), vezes);
        }
        // With every page built, opening a patient fills all of them.
        std::vector<double> abrirTodas;
        for (int i = 0; i < vezes; ++i) {
            relogio.start();
            // Same alternation as above, now with all pages built on this form.
            form.abrirPaciente(1 + i % 2);
            QApplication::processEvents();
            abrirTodas.push_back(static_cast<double>(relogio.nsecsElapsed()) / 1e6);
        }
        std::printf("abrir paciente com as 30 páginas construídas: %.2f ms (mediana de %d)\n", mediana(abrirTodas),
                    vezes);

        if (!capturas.isEmpty()) {
            QDir().mkpath(capturas);
            const QDir saida(capturas);
            form.abrirPaciente(1);
            for (const TDeclaracaoPagina& d : TSecoesFicha::declaracoes()) {
                form.selecionarNo(d.no);
                // The page number is zero-padded to two digits, e.g. page 5 with name X gives
                // secao-05-X.png.
                capturar(form, saida.filePath(QStringLiteral("secao-%1-%2.png").arg(d.no, 2, 10, QLatin1Char('0')).arg(d.nome)));
            }

            TFormNovoCliente& novo = *form.FormNovoCliente;
            novo.limpar();
            novo.EditNome->setText(QStringLiteral("Carla D'Ávila"));
            novo.MaskEditDN->setText(QStringLiteral("02/03/1985"));
            novo.ComboBoxSexo->setCurrentIndex(0);
            capturar(novo, saida.filePath(QStringLiteral("dialogo-novo-paciente.png")));
            novo.hide();
            TFormAbrirCliente& abrirDialogo = *form.FormAbrirCliente;
            abrirDialogo.carregar(dados.ListaClientes());
            abrirDialogo.show();
            abrirDialogo.EditNome->setText(QStringLiteral("br"));
            // The text handler is called directly after setText, so the list is filtered by "br"
            // before the picture.
            abrirDialogo.EditNomeChange(QStringLiteral("br"));
            capturar(abrirDialogo, saida.filePath(QStringLiteral("dialogo-abrir-paciente.png")));
            abrirDialogo.hide();
            TFormRemoverCliente& remover = *form.FormRemoverCliente;
            remover.preparar(QStringLiteral("Ana Maria de Souza"));
            capturar(remover, saida.filePath(QStringLiteral("dialogo-remover-paciente.png")));
            remover.hide();
        }
        form.FechaFicha();
    }
    // Runs after the block above has destroyed every user of the schema.
    if (!postgres.isEmpty()) {
        BBancoFichaClinica admin(servidor(postgres));
        admin.abrir();
        // Keeps the notices that DROP ... CASCADE prints for each dropped table out of the output.
        admin.executar(QStringLiteral("SET client_min_messages = warning"));
        admin.executar(QStringLiteral("DROP SCHEMA %1 CASCADE").arg(esquema));
    }
    return 0;
}
