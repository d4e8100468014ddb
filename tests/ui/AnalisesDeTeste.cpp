/*
 * Builds the fixture for the saved-analysis tests: a temporary program folder, then a symptom
 * file, a symptom interface opened on "Calvindo", a data module on SQLite inside that folder, and
 * an analysis manager over it. The constructor installs a modal executor that records each
 * dialog's objectName and hands the dialog to the oldest answer queued by responder for that name,
 * so each answer is used once, in the order it was queued. reiniciar rebuilds the four objects
 * over the same folder. escolher and escolhas write and read the symptoms of the current
 * repertorization, with their marks and weights, by position.
 */
#include "AnalisesDeTeste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "model/BNoSintoma.h"
#include "model/BSintoma.h"
#include "records/BConfiguracaoBanco.h"
#include "ui/TDialogos.h"

AnalisesDeTeste::AnalisesDeTeste() {
    // The example program is written first, because reiniciar at the end of the constructor opens
    // files in that folder.
    programa.escreverExemplo();
    BNoSintoma::definirIdiomaPortugues(false);
    TDialogos::definirExecutorModal([this](QDialog& dialogo) {
        modais << dialogo.objectName();
        // Starts Rejected, so a dialog that no answer closes reports Rejected; an answer that
        // accepts or ends the dialog changes this.
        dialogo.setResult(QDialog::Rejected);
        dialogo.show();  // shown, so that its close box and keys act as on the screen
        auto& fila = respostas_[dialogo.objectName()];
        if (!fila.empty()) {
            // Moved out and popped before it runs, so an answer that opens another dialog of the
            // same name reaches the next queued answer rather than itself.
            const auto resposta = std::move(fila.front());
            fila.pop_front();
            resposta(dialogo);
        }
        dialogo.hide();
        return dialogo.result();
    });
    reiniciar();
}

AnalisesDeTeste::~AnalisesDeTeste() {
    // The manager goes first, since it was built from *dados, then the data module, the interface
    // and the file.
    gerenciador.reset();
    dados.reset();
    interface.reset();
    base.reset();
}

void AnalisesDeTeste::reiniciar() {
    // The old objects are released, newest first, before new ones are built on the same database
    // file and folder.
    gerenciador.reset();
    dados.reset();
    interface.reset();
    base.reset();
    base = std::make_unique<BArquivoSintomas>(programa.caminhoPrograma());
    interface = std::make_unique<BInterfaceSintomas>();
    interface->inicializar("Calvindo", false);
    dados = std::make_unique<TDataModuleClientes>(
        BConfiguracaoBanco::sqlite(QDir(pasta()).filePath(QStringLiteral("dados/FichaClinica.db"))));
    gerenciador = std::make_unique<BGerenciadorAnalises>(*dados, pasta());
}

void AnalisesDeTeste::responder(const QString& dialogo, std::function<void(QDialog&)> resposta) {
    // Appended, so several answers for one dialog are used in the order they were queued.
    respostas_[dialogo].push_back(std::move(resposta));
}

void AnalisesDeTeste::escolher(const std::vector<Escolha>& lista) {
    BRepertorizacao& r = atual();
    for (const Escolha& e : lista) {
        r.adicionarSintoma(calvindo().sintomaPorId(e.id));
        // The new symptom is taken to be the last one, and its mark and weight are set at that
        // index: with two symptoms already chosen, the third goes to index 2.
        const int i = r.numeroSintomas() - 1;
        r.getControlador().getFiltroCombinado().setMarcado(i, e.marcado);
        r.getControlador().getFiltroPonderado().setPeso(i, e.peso);
    }
}

std::vector<AnalisesDeTeste::Escolha> AnalisesDeTeste::escolhas(const BRepertorizacao& r) {
    std::vector<Escolha> lista;
    const BControladorFiltrosAnalise& c = r.getControlador();
    for (int i = 0; i < r.numeroSintomas(); ++i)
        lista.push_back({r.sintoma(i)->getId(), c.getFiltroCombinado().marcado(i), c.getFiltroPonderado().peso(i)});
    return lista;
}

QString AnalisesDeTeste::pasta() const { return QString::fromStdString(programa.pasta().string()); }

void AnalisesDeTeste::escrever(const QString& relativo, const QByteArray& conteudo) const {
    const QString caminho = QDir(pasta()).filePath(relativo);
    QDir().mkpath(QFileInfo(caminho).path());
    QFile arquivo(caminho);
    // When the file can't be opened, nothing is written and no error is reported.
    if (arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) arquivo.write(conteudo);
}

int AnalisesDeTeste::salvas(int idCliente) {
    // The count is the size of the list the data module loads for that patient under the Calvindo
    // code.
    return static_cast<int>(dados->CarregaRepertorizacoes(idCliente, BGerenciadorAnalises::kCodigoCalvindo).size());
}
