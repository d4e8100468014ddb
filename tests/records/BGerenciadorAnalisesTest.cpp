// The saved analyses: listing, saving, renaming, removing and restoring, the validation of titles,
// and the one-time import of old analysis files, on SQLite and on PostgreSQL.

#include <QDir>
#include <QFile>

#include "FichaClinicaTeste.h"
#include "model/BRepertorio.h"
#include "model/BSintoma.h"
#include "records/BGerenciadorAnalises.h"
#include "records/BExcecaoBanco.h"
#include "records/TextoBanco.h"
#include "support/RepertorioExemplo.h"
#include "support/Verificacoes.h"

namespace {

using namespace exemplo;

// One chosen symptom as restored: its identifier, mark and weight.
struct Escolha {
    int id;
    bool marcado;
    double peso;
    // The defaulted comparison and the stream operator below let EXPECT_EQ compare whole vectors
    // and print them on failure.
    bool operator==(const Escolha&) const = default;
};

std::ostream& operator<<(std::ostream& s, const Escolha& e) {
    return s << "{" << e.id << ", " << e.marcado << ", " << e.peso << "}";
}

// Reads the symptoms in their order. For position i, the mark comes from the combined filter and
// the weight from the weighted filter, so a vector equal to the one given to escolher means both
// filters were restored.
std::vector<Escolha> escolhas(const BRepertorizacao& r) {
    std::vector<Escolha> lista;
    const BControladorFiltrosAnalise& c = r.getControlador();
    for (int i = 0; i < r.numeroSintomas(); ++i)
        lista.push_back({r.sintoma(i)->getId(), c.getFiltroCombinado().marcado(i), c.getFiltroPonderado().peso(i)});
    return lista;
}

// Each symptom is appended and then given its mark and weight at the last index. This relies on
// adicionarSintoma adding at the end, so the order of lista becomes the order of positions.
void escolher(BRepertorizacao& r, const std::vector<Escolha>& lista) {
    const BRepertorio& repertorio = *r.getRepertorio();
    for (const Escolha& e : lista) {
        r.adicionarSintoma(repertorio.sintomaPorId(e.id));
        const int i = r.numeroSintomas() - 1;
        r.getControlador().getFiltroCombinado().setMarcado(i, e.marcado);
        r.getControlador().getFiltroPonderado().setPeso(i, e.peso);
    }
}

// Old identifiers 1 to 4 stand for FEAR, ANXIETY, PAIN and LACHRYMATION; 9 maps to nothing
// (0), 8 to a symptom the repertory does not have.
const char* const kMapa = "1 100\n2 110\r\n3 200 4 300\n9 0\n8 999\n";

// Each test gets a fresh database from FichaClinicaTeste, and EM_CADA_MOTOR at the end runs the
// suite on each engine.
class GerenciadorAnalisesTest : public FichaClinicaTeste {
protected:
    void SetUp() override {
        FichaClinicaTeste::SetUp();
        // Without a database there is nothing to prepare, so no repertory, folder or module is set
        // up.
        if (!banco) return;
        calvindo.setNome("Calvindo");
        // Both repertories are built from the same sample, so a symptom identifier means the same
        // symptom in each. The test at 236 relies on this.
        montarRepertorioExemplo(calvindo);
        varenne.setNome("Varenne");
        montarRepertorioExemplo(varenne);
        // Old analysis files live under a "programa" folder inside the database folder. The
        // "analises" subfolder is created up front, so a test can write the map there directly.
        pasta = QDir(banco->pasta()).filePath(QStringLiteral("programa"));
        QDir().mkpath(pasta + QStringLiteral("/analises"));
        modulo = abrirModulo();
    }

    // Paths are relative to pasta, and parent folders are created on demand. Truncate lets the
    // loops below reuse one file name with new content each time.
    void escrever(const QString& relativo, const QByteArray& conteudo) {
        const QString caminho = QDir(pasta).filePath(relativo);
        QDir().mkpath(QFileInfo(caminho).path());
        QFile arquivo(caminho);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        arquivo.write(conteudo);
    }
    void escreverMapa(const QByteArray& conteudo = kMapa) { escrever(QStringLiteral("analises/correlated_id.txt"), conteudo); }
    // Lists files and folders sorted by name. Without QDir::Hidden, files whose names start with a
    // dot are not listed.
    QStringList arquivosDe(int idCliente) const {
        return QDir(QDir(pasta).filePath(QStringLiteral("analises/%1").arg(idCliente))).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }
    // A new manager on each call holds nothing from an earlier one. Tests use this to show that
    // results come from the database and the folder, not from memory.
    std::unique_ptr<BGerenciadorAnalises> gerenciador() {
        return std::make_unique<BGerenciadorAnalises>(*modulo, pasta);
    }
    std::vector<std::string> titulos(const BGerenciadorAnalises& g) const {
        std::vector<std::string> t;
        for (int i = 0; i < g.numeroAnalises(); ++i) t.push_back(g.analise(i).getNome());
        return t;
    }

    BRepertorio calvindo;
    BRepertorio varenne;
    QString pasta;
    std::unique_ptr<TDataModuleClientes> modulo;
};

TEST_P(GerenciadorAnalisesTest, SavedAnalysisComesBackWithItsSymptomsMarksAndWeightsAfterARestart) {
    const std::vector<Escolha> salvas{{kSintomaDor, true, 3.0}, {kSintomaMedo, false, 2.5}, {kSintomaLacrimejamento, true, 1.0}};
    {
        BRepertorizacao atual;
        atual.setRepertorio(&calvindo);
        escolher(atual, salvas);
        // The apostrophe, accented letter and angle brackets check that the title is stored and
        // read back exactly.
        atual.setNome(cp("Caso d'Ávila <b>"));
        EXPECT_EQ(gerenciador()->GravarAnalise(atual), 1);
    }
    // A new data module and manager, as after closing the program and starting it again.
    modulo.reset();
    modulo = abrirModulo();
    auto g = gerenciador();
    // An empty string means the listing produced no warning.
    EXPECT_EQ(g->CarregarAnalises(0, calvindo), "");
    ASSERT_EQ(g->numeroAnalises(), 1);
    const BRepertorizacao& salva = g->analise(0);
    EXPECT_EQ(salva.getId(), 1);
    EXPECT_EQ(salva.getNome(), cp("Caso d'Ávila <b>"));
    EXPECT_EQ(salva.getRepertorio(), &calvindo);
    EXPECT_EQ(escolhas(salva), salvas);
    // analisePorId returns the listed item itself, and nullptr for an identifier not in the list.
    EXPECT_EQ(g->analisePorId(1), &salva);
    EXPECT_EQ(g->analisePorId(2), nullptr);

    // Restoring replaces whatever the repertorization held, marks and weights included.
    BRepertorizacao destino;
    destino.setRepertorio(&calvindo);
    escolher(destino, {{kSintomaAnsiedade, true, 4.0}, {kSintomaDorTesta, true, 4.0}, {kSintomaDorManha, true, 4.0},
                       {kSintomaAnsiedadeManha, true, 4.0}});
    // The destination held four symptoms with other weights; after restoring it has exactly the
    // saved three, marks and weights included.
    BGerenciadorAnalises::restaurar(salva, destino);
    EXPECT_EQ(destino.getId(), 1);
    EXPECT_EQ(destino.getNome(), salva.getNome());
    EXPECT_EQ(escolhas(destino), salvas);
    // The controller's own count shrinks too, so no stale filter entries remain.
    EXPECT_EQ(destino.getControlador().numeroSintomas(), 3);

    // Saved in another repertory, or for another patient, it is not listed.
    EXPECT_EQ(g->CarregarAnalises(0, varenne), "");
    EXPECT_EQ(g->numeroAnalises(), 0);
    // Opening a new patient changes the owner that listing looks for; no analysis is under it yet.
    modulo->NovoCliente();
    g->CarregarAnalises(1, calvindo);
    EXPECT_EQ(g->numeroAnalises(), 0);
    // An index past the list throws instead of returning something.
    EXPECT_EQ(mensagemDe([&] { g->analise(0); }), cp("Índice do item fora da faixa."));
}

// The patient argument of CarregarAnalises only filters the list; GravarAnalise stores under
// whichever patient the module has open. Empty titles are listed as "Repertorização" plus the
// analysis number.
TEST_P(GerenciadorAnalisesTest, SavesUnderTheOpenPatientAndListsAnEmptyTitleByItsNumber) {
    auto g = gerenciador();
    BRepertorizacao atual;
    atual.setRepertorio(&calvindo);
    escolher(atual, {{kSintomaMedo, false, 1.0}});
    const int paciente = modulo->NovoCliente();
    atual.setNome("Primeira");
    EXPECT_EQ(g->GravarAnalise(atual), 1);
    atual.setNome("");
    EXPECT_EQ(g->GravarAnalise(atual), 2);
    g->CarregarAnalises(paciente, calvindo);
    EXPECT_EQ(titulos(*g), (std::vector<std::string>{"Primeira", cp("Repertorização 2")}));
    g->CarregarAnalises(0, calvindo);
    EXPECT_EQ(g->numeroAnalises(), 0);

    BRepertorizacao semRepertorio;
    // A repertorization with no repertory is refused with a message.
    EXPECT_EQ(mensagemDe([&] { g->GravarAnalise(semRepertorio); }), cp("Não há nenhum repertório ativo."));
    // Symptoms chosen in Calvindo, the repertorization bound to Varenne since (same identifiers).
    atual.setRepertorio(&varenne);
    EXPECT_EQ(mensagemDe([&] { g->GravarAnalise(atual); }),
              cp("Os sintomas desta análise não são do repertório Varenne: volte ao repertório em que ela foi feita "
                 "para salvá-la."));
    // The highest identifier is still 2, so neither refused save wrote a record.
    EXPECT_EQ(modulo->MaxIdRepertorizacao(paciente), 2);
}

TEST_P(GerenciadorAnalisesTest, SavedSymptomsTheRepertoryNoLongerHasAreLeftOutAndCounted) {
    // Symptom 999 is not in the repertory (a repertory of a later edition dropped it).
    modulo->GravaRepertorizacao({0, 0, 1, "Antiga", {{kSintomaMedo, true, 2.0}, {999, true, 7.0}, {kSintomaDor, false, 3.0}, {998, false, 1.0}}});
    modulo->GravaRepertorizacao({0, 0, 1, "Inteira", {{kSintomaDor, false, 1.0}}});
    auto g = gerenciador();
    g->CarregarAnalises(0, calvindo);
    ASSERT_EQ(g->numeroAnalises(), 2);
    // The missing symptoms are dropped and the others keep their order, marks and weights.
    // sintomasOmitidos is keyed by analysis identifier: 2 dropped from analysis 1, none from
    // analysis 2.
    EXPECT_EQ(escolhas(g->analise(0)), (std::vector<Escolha>{{kSintomaMedo, true, 2.0}, {kSintomaDor, false, 3.0}}));
    EXPECT_EQ(g->sintomasOmitidos(1), 2);
    EXPECT_EQ(g->sintomasOmitidos(2), 0);
}

// Rename and remove take the analysis identifier, not the list position. Removal also deletes the
// symptom rows, and removing the same identifier again throws.
TEST_P(GerenciadorAnalisesTest, RenamesAndRemovesAListedAnalysis) {
    modulo->GravaRepertorizacao({0, 0, 1, "Um", {{kSintomaMedo, true, 2.0}}});
    modulo->GravaRepertorizacao({0, 0, 1, "Dois", {{kSintomaDor, false, 1.0}}});
    modulo->GravaRepertorizacao({0, 0, 1, "Tres", {{kSintomaDorTesta, false, 1.0}}});
    auto g = gerenciador();
    g->CarregarAnalises(0, calvindo);
    g->RenomearAnalise(2, cp("Dois, revisto às 10h"));
    EXPECT_EQ(g->analisePorId(2)->getNome(), cp("Dois, revisto às 10h"));
    EXPECT_TRUE(modulo->ExisteTitulo(cp("Dois, revisto às 10h")));
    EXPECT_FALSE(modulo->ExisteTitulo("Dois"));

    g->RemoverAnalise(1);
    EXPECT_EQ(titulos(*g), (std::vector<std::string>{cp("Dois, revisto às 10h"), "Tres"}));
    EXPECT_EQ(escolhas(*g->analisePorId(3)), (std::vector<Escolha>{{kSintomaDorTesta, false, 1.0}}));
    EXPECT_EQ(banco->contar(QStringLiteral("SintomasRepertorizacao"), QStringLiteral("\"IdRepertorizacao\" = 1")), 0);
    EXPECT_EQ(mensagemDe([&] { g->RemoverAnalise(1); }), cp("Nenhum objeto encontrado na lista com o índice 1."));
}

TEST_P(GerenciadorAnalisesTest, TitleValidationAndItsMessages) {
    modulo->NovoCliente();
    // This title is saved under another patient and in another repertory, yet below it still
    // counts as existing. Uniqueness is checked across all patients and repertories, not against
    // the current list, which is empty.
    modulo->GravaRepertorizacao({0, 0, 2, cp("Caso de outro paciente"), {}});  // another patient, another repertory
    modulo->FechaCliente();
    auto g = gerenciador();
    // A 199-character title is still accepted.
    const std::string longo199(199, 'a');
    struct Caso {
        std::string titulo;
        BGerenciadorAnalises::EstadoValidacaoNome estado;
        std::string mensagem;
    };
    const Caso casos[] = {
        {cp("Caso d'Ávila \"grave\" <b>"), BGerenciadorAnalises::Valido, cp("Análise [Caso d'Ávila \"grave\" <b>] gravada com sucesso!")},
        {cp(" Caso"), BGerenciadorAnalises::ComecaComBranco, cp("nome [ Caso] contém caracter(es) em brancos no início!")},
        {cp("3 sintomas"), BGerenciadorAnalises::ComecaComDigito, cp("nome [3 sintomas] contém digito(s) no início!")},
        {cp("Caso de outro paciente"), BGerenciadorAnalises::JaExiste, cp("nome [Caso de outro paciente] já existe!")},
        {longo199, BGerenciadorAnalises::Valido, cp("Análise [") + longo199 + cp("] gravada com sucesso!")},
        {cp("%s e %d"), BGerenciadorAnalises::Valido, cp("Análise [%s e %d] gravada com sucesso!")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo);
        EXPECT_EQ(g->validarNome(c.titulo), c.estado);
        EXPECT_EQ(BGerenciadorAnalises::mensagemNome(c.estado, c.titulo), c.mensagem);
    }
    // For a state that was never validated, only the "nome [x] " prefix is produced.
    EXPECT_EQ(BGerenciadorAnalises::mensagemNome(BGerenciadorAnalises::NaoValidado, "x"), "nome [x] ");
    // A title existing counts before its blank or digit.
    modulo->GravaRepertorizacao({0, 0, 1, cp(" 1"), {}});
    EXPECT_EQ(g->validarNome(cp(" 1")), BGerenciadorAnalises::JaExiste);
}

// ---- Old analysis files ----

TEST_P(GerenciadorAnalisesTest, ImportsEachOldFileOnceInNameOrderAndRenamesItToBak) {
    // Records are a count, then triples of old identifier, mark (0 or 1) and weight. For example,
    // "1 3 1 2" is one record: old 3 maps to 200 (PAIN), marked, with weight 2. The files are
    // written out of order but imported as 1, 2, 3, so the identifiers follow file names. "0"
    // still becomes an empty analysis.
    escreverMapa();
    escrever(QStringLiteral("analises/0/2.ana"), "1 3 1 2\n");
    escrever(QStringLiteral("analises/0/1.ana"), "2\r\n1 0 1.5\r\n4 1 3\r\n");
    escrever(QStringLiteral("analises/0/3.ana"), "0\n");
    escrever(QStringLiteral("analises/0/notas.txt"), "1 1 1 1");
    // Neither the .txt file nor the hidden file is imported: only three analyses result.
    escrever(QStringLiteral("analises/0/.4.ana"), "1 1 1 1");  // hidden
    auto g = gerenciador();
    EXPECT_EQ(g->CarregarAnalises(0, calvindo), "");
    EXPECT_EQ(titulos(*g), (std::vector<std::string>{cp("Repertorização 1"), cp("Repertorização 2"), cp("Repertorização 3")}));
    EXPECT_EQ(escolhas(g->analise(0)), (std::vector<Escolha>{{kSintomaMedo, false, 1.5}, {kSintomaLacrimejamento, true, 3.0}}));
    EXPECT_EQ(escolhas(g->analise(1)), (std::vector<Escolha>{{kSintomaDor, true, 2.0}}));
    EXPECT_TRUE(escolhas(g->analise(2)).empty());
    // Each imported file becomes .bak; the .txt file keeps its name.
    EXPECT_EQ(arquivosDe(0), (QStringList{"1.bak", "2.bak", "3.bak", "notas.txt"}));

    // Listing again (and with a new manager) imports nothing more.
    g->CarregarAnalises(0, calvindo);
    EXPECT_EQ(gerenciador()->CarregarAnalises(0, calvindo), "");
    EXPECT_EQ(banco->contar(QStringLiteral("Repertorizacoes")), 3);
}

TEST_P(GerenciadorAnalisesTest, AnUnmappedRecordIsLeftOutAndTheNextSymptomKeepsItsOwnMarkAndWeight) {
    escreverMapa();
    // Old 5 is not in the map, 9 maps to 0, 8 maps to a symptom the repertory lacks, and the
    // second record of 2 repeats a symptom: all four are left out; each symptom added keeps its
    // own record's mark and weight.
    escrever(QStringLiteral("analises/0/1.ana"), "7\n5 1 9\n2 0 2\n9 1 9\n3 1 4\n8 1 9\n2 1 9\n1 0 0\n");
    // Old 2 appears twice; the first record wins, and Medo keeps its weight of 0.
    auto g = gerenciador();
    const std::string aviso = g->CarregarAnalises(0, calvindo);
    ASSERT_EQ(g->numeroAnalises(), 1);
    EXPECT_EQ(escolhas(g->analise(0)),
              (std::vector<Escolha>{{kSintomaAnsiedade, false, 2.0}, {kSintomaDor, true, 4.0}, {kSintomaMedo, false, 0.0}}));
    EXPECT_EQ(aviso, cp("3 sintoma(s) que o repertório não tem mais foi(ram) deixado(s) de fora da análise."));
}

// The repertory's code decides whether old files are imported (Varenne has code 2), and only the
// folder of the patient asked for is read.
TEST_P(GerenciadorAnalisesTest, OnlyTheRepertoryCalvindoAndTheOpenPatientImport) {
    escreverMapa();
    escrever(QStringLiteral("analises/0/1.ana"), "1 1 0 1\n");
    escrever(QStringLiteral("analises/1/1.ana"), "1 3 0 1\n");
    auto g = gerenciador();
    EXPECT_EQ(g->CarregarAnalises(0, varenne), "");  // code 2
    EXPECT_EQ(g->numeroAnalises(), 0);
    EXPECT_EQ(arquivosDe(0), QStringList{"1.ana"});

    // Patient 1's files wait until patient 1 is the open one: they would be saved under it.
    g->CarregarAnalises(1, calvindo);
    EXPECT_EQ(arquivosDe(1), QStringList{"1.ana"});
    EXPECT_EQ(modulo->NovoCliente(), 1);
    g->CarregarAnalises(1, calvindo);
    ASSERT_EQ(g->numeroAnalises(), 1);
    EXPECT_EQ(escolhas(g->analise(0)), (std::vector<Escolha>{{kSintomaDor, false, 1.0}}));
    EXPECT_EQ(arquivosDe(1), QStringList{"1.bak"});
    // Importing patient 1 did not touch patient 0's folder.
    EXPECT_EQ(arquivosDe(0), QStringList{"1.ana"});

    // "Calvindo_ES" has code 1 as well.
    BRepertorio espanhol;
    espanhol.setNome("Calvindo_ES");
    montarRepertorioExemplo(espanhol);
    // With the patient closed, asking for patient 0 imports that folder, so a repertory named
    // "Calvindo_ES" imports like Calvindo.
    modulo->FechaCliente();
    g->CarregarAnalises(0, espanhol);
    EXPECT_EQ(g->numeroAnalises(), 1);
    EXPECT_EQ(arquivosDe(0), QStringList{"1.bak"});
}

TEST_P(GerenciadorAnalisesTest, AFileThatIsNotAValidAnalysisKeepsItsNameAndIsReported) {
    escreverMapa();
    struct Caso {
        const char* nome;
        QByteArray conteudo;
    };
    // Rejected are: an empty file; a count that is not a number, is negative or exceeds the
    // records present; a short record; a non-numeric identifier; a mark other than 0 or 1; and a
    // weight that is non-numeric, written with a comma, NaN, infinite or negative.
    const Caso casos[] = {
        {"vazio", ""},
        {"contagem nao numerica", "dois\n1 0 1\n2 0 1\n"},
        {"contagem negativa", "-1\n"},
        {"contagem maior que os registros", "3\n1 0 1\n2 0 1\n"},
        {"contagem enorme", "2147483647\n1 0 1\n"},
        {"registro truncado", "2\n1 0 1\n2 0\n"},
        {"identificador nao numerico", "1\nx 0 1\n"},
        {"marca fora de 0 e 1", "1\n1 2 1\n"},
        {"peso nao numerico", "1\n1 0 um\n"},
        {"peso com virgula", "1\n1 0 1,5\n"},
        {"peso NaN", "1\n1 0 nan\n"},
        {"peso infinito", "1\n1 0 inf\n"},
        {"peso negativo", "1\n1 0 -2\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        escrever(QStringLiteral("analises/0/1.ana"), c.conteudo);
        // A valid second file in each round shows that one bad file does not stop the others.
        escrever(QStringLiteral("analises/0/2.ana"), "1\n3 1 2\n");
        const QString caminho = QDir(pasta).filePath(QStringLiteral("analises/0/1.bak"));

        // Read alone, the repertorization is left as it was.
        BRepertorizacao r;
        r.setRepertorio(&calvindo);
        escolher(r, {{kSintomaMedo, true, 2.0}});
        auto g = gerenciador();
        // The bad file is copied to its .bak name because the import reads a file after renaming
        // it. The error from reading alone then names the same path as the import's error.
        QFile::copy(QDir(pasta).filePath(QStringLiteral("analises/0/1.ana")), caminho);
        EXPECT_EQ(mensagemDe([&] { g->LerArquivoAna(caminho, r); }),
                  "Arquivo " + paraCp1252(caminho) + " corrompido.");
        // The file is checked whole before anything is applied, so the existing symptom stays as
        // it was.
        EXPECT_EQ(escolhas(r), (std::vector<Escolha>{{kSintomaMedo, true, 2.0}}));
        QFile::remove(caminho);

        // Imported, it gets its name back and the others are imported.
        EXPECT_EQ(g->CarregarAnalises(0, calvindo), "Arquivo " + paraCp1252(caminho) + " corrompido.");
        EXPECT_EQ(arquivosDe(0), (QStringList{"1.ana", "2.bak"}));
        ASSERT_EQ(g->numeroAnalises(), 1);
        EXPECT_EQ(escolhas(g->analise(0)), (std::vector<Escolha>{{kSintomaDor, true, 2.0}}));
        // Removing the imported analysis and 2.bak restores the starting state, so the next round
        // again expects exactly one analysis.
        modulo->RemoveRepertorizacao(0, g->analise(0).getId());
        QFile::remove(QDir(pasta).filePath(QStringLiteral("analises/0/2.bak")));
    }
    // A file that does not exist gives a different message from a corrupt one.
    const QString ausente = QDir(pasta).filePath(QStringLiteral("nenhum.ana"));
    BRepertorizacao r;
    r.setRepertorio(&calvindo);
    EXPECT_EQ(mensagemDe([&] { gerenciador()->LerArquivoAna(ausente, r); }),
              "Arquivo " + paraCp1252(ausente) + cp(" não encontrado."));
}

// Pairs are read as whitespace-separated numbers, regardless of line breaks. A repeated old
// identifier keeps its last value, a lone trailing number is dropped, and a bad token ends
// reading. "1x0" spoils the second pair, so only one pair counts. An irregular map only adds a
// warning: the analysis is still imported.
TEST_P(GerenciadorAnalisesTest, MapOfIdentifiersReadsPairsUntilTheFirstNonNumberAndNamesAnIrregularFile) {
    struct Caso {
        const char* nome;
        QByteArray conteudo;
        std::map<int, int> mapa;
        int paresLidos;  // -1: the file is regular
    };
    const Caso casos[] = {
        {"regular", "1 100 2 110", {{1, 100}, {2, 110}}, -1},
        {"par repetido", "1 100\n1 200\n", {{1, 200}}, -1},
        {"contagem impar", "1 100 2 110 3", {{1, 100}, {2, 110}}, 2},
        {"texto no meio", "1 100 x 2 110", {{1, 100}}, 1},
        {"numero no meio de um par", "1 100 2 1x0 3 200", {{1, 100}}, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        escreverMapa(c.conteudo);
        escrever(QStringLiteral("analises/0/1.ana"), "1\n1 0 1\n");
        auto g = gerenciador();
        EXPECT_EQ(g->MapaIdsCorrelatos(), c.mapa);
        const std::string aviso = g->CarregarAnalises(0, calvindo);
        const std::string esperado =
            c.paresLidos < 0 ? std::string()
                             : cp("O arquivo ") + paraCp1252(QDir(pasta).filePath(QStringLiteral("analises/correlated_id.txt"))) +
                                   cp(" não contém só pares de números: foram lidos os ") + std::to_string(c.paresLidos) +
                                   cp(" primeiros pares.");
        EXPECT_EQ(aviso, esperado);
        ASSERT_EQ(g->numeroAnalises(), 1);
        modulo->RemoveRepertorizacao(0, g->analise(0).getId());
        QFile::remove(QDir(pasta).filePath(QStringLiteral("analises/0/1.bak")));
    }
}

// A map that is absent, empty, or has a non-number first gives an empty map. No file is renamed or
// imported, and the message names the map's path.
TEST_P(GerenciadorAnalisesTest, WithoutAMapNothingIsImportedAndTheMessageSaysWhy) {
    escrever(QStringLiteral("analises/0/1.ana"), "1\n1 0 1\n");
    const std::string esperado = cp("Análises antigas não importadas: o arquivo ") +
                                 paraCp1252(QDir(pasta).filePath(QStringLiteral("analises/correlated_id.txt"))) +
                                 cp(", que liga os sintomas antigos aos do repertório, falta ou está vazio.");
    // "(ausente)" is not written, so the first round runs with no map at all; later rounds write
    // the map before reading.
    for (const QByteArray& mapa : {QByteArray("(ausente)"), QByteArray(""), QByteArray("x 1 2")}) {
        SCOPED_TRACE(mapa.toStdString());
        if (mapa != "(ausente)") escreverMapa(mapa);
        auto g = gerenciador();
        EXPECT_TRUE(g->MapaIdsCorrelatos().empty());
        EXPECT_EQ(g->CarregarAnalises(0, calvindo), esperado);
        EXPECT_EQ(g->numeroAnalises(), 0);
        EXPECT_EQ(arquivosDe(0), QStringList{"1.ana"});
    }
}

// The rename fails when a folder already has the new name: the way a folder the program may not
// write behaves, but also for root (which may write anywhere), so that it runs in CI.
TEST_P(GerenciadorAnalisesTest, AFileThatCannotBeRenamedStopsTheImportWithOneMessage) {
    escreverMapa();
    escrever(QStringLiteral("analises/0/1.ana"), "1\n1 0 1\n");
    escrever(QStringLiteral("analises/0/2.ana"), "1\n3 0 1\n");
    QDir().mkpath(QDir(pasta).filePath(QStringLiteral("analises/0/1.bak")));
    auto g = gerenciador();
    const QString origem = QDir(pasta).filePath(QStringLiteral("analises/0/1.ana"));
    EXPECT_EQ(g->CarregarAnalises(0, calvindo),
              cp("Análises antigas não importadas: não foi possível renomear o arquivo ") + paraCp1252(origem) +
                  cp(" para ") + paraCp1252(origem.left(origem.size() - 3) + "bak") + ".");
    EXPECT_EQ(g->numeroAnalises(), 0);
    EXPECT_EQ(arquivosDe(0), (QStringList{"1.ana", "1.bak", "2.ana"}));
}

// A folder the program may not write. Root writes anywhere: this case then says so and is skipped
// (run the tests as an ordinary user, e.g. through setpriv, to see it).
TEST_P(GerenciadorAnalisesTest, AReadOnlyFolderImportsNothing) {
    // The folder is made read-only, and a probe file then shows whether this user can still write
    // there.
    escreverMapa();
    escrever(QStringLiteral("analises/0/1.ana"), "1\n1 0 1\n");
    const QString pastaPaciente = QDir(pasta).filePath(QStringLiteral("analises/0"));
    QFile::setPermissions(pastaPaciente, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                             QFile::ReadOther | QFile::ExeOther);
    QFile sonda(QDir(pastaPaciente).filePath(QStringLiteral("sonda")));
    if (sonda.open(QIODevice::WriteOnly)) {
        sonda.close();
        sonda.remove();
        // Write permission is restored before skipping so the fixture can delete the folder.
        QFile::setPermissions(pastaPaciente, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GTEST_SKIP() << "this user writes into read-only folders (root)";
    }
    auto g = gerenciador();
    const std::string aviso = g->CarregarAnalises(0, calvindo);
    // Write permission is restored before the checks, so a failing expectation still leaves a
    // folder the fixture can remove. The rfind test at 0 checks that the warning starts with the
    // prefix, since the path that follows depends on the machine.
    QFile::setPermissions(pastaPaciente, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(aviso.rfind(cp("Análises antigas não importadas: não foi possível renomear o arquivo "), 0), 0u) << aviso;
    EXPECT_EQ(g->numeroAnalises(), 0);
    EXPECT_EQ(arquivosDe(0), QStringList{"1.ana"});
}

TEST_P(GerenciadorAnalisesTest, ADatabaseThatRefusesTheWriteLeavesTheFileToBeImportedLater) {
    escreverMapa();
    escrever(QStringLiteral("analises/0/1.ana"), "1\n1 0 1\n");
    // Dropping the symptom table makes saving the analysis fail inside the database.
    banco->executar(QStringLiteral("DROP TABLE \"SintomasRepertorizacao\""));
    auto g = gerenciador();
    // The database exception reaches the caller, and the file keeps its .ana name so a later
    // listing tries again.
    EXPECT_THROW(g->CarregarAnalises(0, calvindo), BExcecaoBanco);
    EXPECT_EQ(arquivosDe(0), QStringList{"1.ana"});
    EXPECT_EQ(banco->contar(QStringLiteral("Repertorizacoes")), 0);  // all or nothing
}

// Instantiates every TEST_P above on each database engine.
EM_CADA_MOTOR(GerenciadorAnalisesTest);

}  // namespace
