#pragma once
// The symptom database over the repertory folders of the program folder: finds the repertories,
// loads a repertory's structure and the remedies, and answers grade, theme and see-also queries
// from the files of the repertory loaded last.

#include <filesystem>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/BBaseDadosSintomas.h"
#include "model/BCaminho.h"
#include "model/formato/IndiceGraus.h"
#include "model/formato/IndicePares.h"

class BArquivoSintomas : public BBaseDadosSintomas {
public:
    // caminhoPrograma: the path of the running program file; its folder is the program folder.
    explicit BArquivoSintomas(const std::string& caminhoPrograma);
    ~BArquivoSintomas() override;

    void reservada1() override {}
    void gravarExpressoesUsuario(const BListaExpressoes& expressoes) override;
    void reservada3() override;
    void reservada4() override {}
    void reservada5() override {}
    void consultarTambem(std::vector<int>& ids, const BSintoma& sintoma) override;
    void lerAfinidades(std::list<BDrugAffinities>& afinidades, const BMedicamento& medicamento) override;
    void reservada8() override;
    void reservada9() override;
    void lerGrausSintoma(std::vector<BGrau>& graus, const BSintoma& sintoma,
                         const BListaComID<BMedicamento>& medicamentos) override;
    void lerGrausMedicamento(std::vector<BGrau>& graus, const BMedicamento& medicamento,
                             const BListaComID<BSintoma>& sintomas) override;
    void reservada12() override;
    void reservada13() override;
    int idSintoma(int idRubrica, int idSubrubrica1, int idSubrubrica2) override;
    void carregarMedicamentos(BListaComID<BMedicamento>& medicamentos) override;
    void lerMedicamentosSintoma(std::list<BMedicamento>& medicamentos, std::list<int>& graus,
                                const BSintoma& sintoma) override;
    void lerRelacoes(const BMedicamento& medicamento, std::list<BRelationship>& relacoes) override;
    int numeroRepertorios() override { return static_cast<int>(nomesRepertorios_.size()); }
    const std::string& nomeRepertorio(int indice) override;
    void carregarRepertorio(BRepertorio& repertorio) override;
    void sintomasExpressao(std::vector<int>& ids, int idExpressao) override;
    void carregarSintomasTema(BTema& tema) override;
    void temasSintoma(std::vector<int>& ids, const BSintoma& sintoma) override;
    void temasMedicamento(std::vector<int>& ids, const BMedicamento& medicamento) override;
    void listarRepertorios() override;
    void iniciar() override {}
    void gravarArvoreTemas(const BBib::BBaseRootedTree<BTema>& arvore) override;
    // Indexes both grade files of the repertory loaded last, when not done yet.
    void prepararIndices() override;

    virtual void sintomasRubrica(std::list<int>& ids, const BRubrica& rubrica);
    virtual void sintomasRubricaSubrubrica(std::list<int>& ids, const BRubrica& rubrica, const BSubrubrica& subrubrica);

    // The program folder (where "medicamentos.db" and "repertorios" live).
    const std::filesystem::path& pastaPrograma() const { return pastaPrograma_; }
    // A file of the program folder, or of a repertory's folder when repertorio is not empty.
    std::filesystem::path montarCaminho(const std::string& arquivo, const std::string& repertorio = {}) const;

    // Keeps the doctor's synonym files apart from the repertories, under "repertorios/<name>" of
    // pasta (the user's data folder of a program folder that cannot be written): a repertory's
    // pair is read from there as soon as either file is there, else from the repertory's own
    // folder, and is always written there. Empty (the default): the repertory's own folder.
    void definirPastaUsuario(std::filesystem::path pasta) { pastaUsuario_ = std::move(pasta); }

private:
    // The remedy of a relation record, looked up in the remedies loaded last.
    const BMedicamento* medicamentoRelacionado(int id) const;
    // The ID of the theme that stands for the theme id (BArvoreTemas::idMantido).
    int idTemaMantido(int id) const;
    // A file of the folder of the repertory loaded last.
    std::filesystem::path arquivoAtual(const std::string& arquivo) const;
    // The folder the doctor's synonym files of a repertory are written to, and read from.
    std::filesystem::path pastaSinonimosGravados(const std::string& repertorio) const;
    std::filesystem::path pastaSinonimosLidos(const std::string& repertorio) const;
    // The index of a grade file, built on first use, under mutexGraus_ (a preparation may be
    // building it on its own thread).
    const IndiceGraus& indiceGraus(std::optional<IndiceGraus>& indice, const char* arquivo, ChaveGrau chave,
                                   bool* presente = nullptr);
    const IndicePares& indiceConsultarTambem();
    // Reads "sintomasTemas.db" into both theme indexes when they are not there yet.
    void indexarTemas();

    // What the file database knows of the repertory loaded last. A load that fails puts back
    // what it held before (unless the repertory that failed is that same one, now emptied), so
    // the repertory the doctor stays in keeps reading its own folder.
    struct Carregado {
        std::string repertorioAtual;
        BListaComID<BSintoma>* listaSintomas = nullptr;
        // Its synonyms, when its load succeeded: the only list whose doctor's synonyms may be written.
        const BListaExpressoes* expressoes = nullptr;
        // Its grade files, indexed on first use (a missing file as an empty index).
        std::optional<IndiceGraus> graus1;
        std::optional<IndiceGraus> graus2;
        bool graus2Presente = false;
        // Its see-also and theme pairs, read once on first use: see-also IDs by symptom (each
        // once, ascending), theme IDs by symptom and symptom IDs by theme (both in file order, a
        // merged theme counted as the sibling that stands for it; a symptom that reaches that
        // sibling through two of its IDs counted once).
        std::optional<IndicePares> consultarTambem;
        std::optional<IndicePares> temasDoSintoma;
        std::optional<IndicePares> sintomasDoTema;
        // Themes merged into a sibling at loading: merged ID -> the sibling's ID.
        std::unordered_map<int, int> temasFundidos;
    };

    std::vector<std::string> nomesRepertorios_;
    BCaminho caminhoPrograma_;
    std::filesystem::path pastaPrograma_;
    std::filesystem::path pastaUsuario_;
    BListaComID<BMedicamento>* listaMedicamentos_ = nullptr;
    Carregado carregado_;
    std::mutex mutexGraus_;  // guards carregado_'s grade indexes while they are built
};
