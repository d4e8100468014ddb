#pragma once
// The saved analyses of the clinical records: lists the repertorizations saved for a patient in a
// repertory, saves, renames and removes them, restores one into a repertorization, and takes over
// once the analysis files (".ana") that older installations kept in the folder "analises" (of the
// folder where the program writes: the program folder, or the user's data folder of an installed
// program, BPastasPrograma::gravacao).
//
// An old file names its symptoms by their old identifiers; "analises/correlated_id.txt" maps each
// old identifier to the symptom's identifier in the repertory "Calvindo". A file is renamed to
// ".bak" before it is read, so that it is imported once even when the program stops half-way; a
// file that cannot be read or saved gets its name back and is tried again at the next listing.
//
// Texts are Windows-1252. Messages for the doctor come back as texts (empty when there is nothing
// to say); errors of the database pass to the caller as BExcecaoBanco.

#include <map>
#include <string>
#include <vector>

#include <QString>

#include "analysis/BRepertorizacao.h"
#include "model/BListaComID.h"

class BRepertorio;
class TDataModuleClientes;

class BGerenciadorAnalises {
public:
    // What the save and rename dialogs make of a title: 1 valid, 2 begins with a blank, 3 begins
    // with a decimal digit, 4 a saved analysis of any patient has exactly this title; 0 not yet
    // validated.
    enum EstadoValidacaoNome { NaoValidado = 0, Valido = 1, ComecaComBranco = 2, ComecaComDigito = 3, JaExiste = 4 };

    // Reads the map of old to new symptom identifiers from "analises/correlated_id.txt" of
    // pastaGravacao: pairs of whitespace-separated decimal integers, a later pair of the same old
    // identifier winning; reading stops at the first text that is not a number, and a lone last
    // number is left out. A missing file gives an empty map.
    BGerenciadorAnalises(TDataModuleClientes& dados, const QString& pastaGravacao);
    virtual ~BGerenciadorAnalises();
    BGerenciadorAnalises(const BGerenciadorAnalises&) = delete;
    BGerenciadorAnalises& operator=(const BGerenciadorAnalises&) = delete;

    const std::map<int, int>& MapaIdsCorrelatos() const { return mapaIdsCorrelatos_; }
    // The folder of the old analysis files of a patient: "analises/<patient id>".
    QString pastaAnalisesAntigas(int idCliente) const;

    // Imports the patient's old files first when the repertory is "Calvindo" (code 1), then lists
    // the analyses saved for the patient in the repertory: each bound to the repertory, with its
    // number, its title ("Repertorização N" when it has none), its symptoms, marks and weights.
    // A saved symptom the repertory does not have is left out (sintomasOmitidos counts them).
    // Answers the import's message.
    std::string CarregarAnalises(int idCliente, BRepertorio& repertorio);
    int numeroAnalises() const { return ListaAnalises.numeroItens(); }
    // Throws BExcecaoValorInvalido "Índice do item fora da faixa." outside 0 to numeroAnalises() - 1.
    BRepertorizacao& analise(int indice) const { return *ListaAnalises.item(indice); }
    // The listed analysis of that number, or null.
    BRepertorizacao* analisePorId(int id) const;
    // How many saved symptoms of the listed analysis of that number the repertory does not have.
    int sintomasOmitidos(int id) const;
    // The patient and the repertory of the last listing (0 and null before the first).
    int clienteListado() const { return idCliente_; }
    BRepertorio* repertorioListado() const { return repertorio_; }

    // Saves the repertorization (its title, symptoms, marks and weights) as a new analysis of the
    // open patient (0 when none) in its repertory; answers its number. BExcecaoViolacaoAcesso when
    // the repertorization has no repertory, BExcecaoValorInvalido when a symptom is not of that
    // repertory (the repertorization was bound to another after its symptoms were chosen).
    int GravarAnalise(const BRepertorizacao& repertorizacao);
    // Gives the listed analysis of that number a new title, in the database and in the list. The
    // analysis must belong to the open patient (0 when none), as the database finds it by that.
    void RenomearAnalise(int id, const std::string& titulo);
    // Removes the listed analysis of that number and its symptoms; it leaves the list.
    void RemoverAnalise(int id);

    // Copies the analysis into a repertorization: empties it, takes the number, the title, and the
    // symptoms in order, each with its mark and weight; binds it to the analysis's repertory.
    static void restaurar(const BRepertorizacao& analise, BRepertorizacao& destino);

    // The state of a title (a text of at most 199 characters) in the save and rename dialogs.
    EstadoValidacaoNome validarNome(const std::string& titulo) const;
    // The message for a title of that state: "nome [title] " and the reason; for a valid title
    // the text of a saved analysis, "Análise [title] gravada com sucesso!".
    static std::string mensagemNome(EstadoValidacaoNome estado, const std::string& titulo);

    // Imports the .ana files of the patient's folder, in name order: each is renamed to .bak, read
    // and saved as an analysis without a title of the open patient. Nothing is imported when the
    // patient is not the open one (0 when none), the repertory is not "Calvindo" or the map of
    // identifiers is empty (the message says so when there are files). A file that cannot be renamed
    // stops the import. A file that is not a valid analysis file gets its name back and is reported.
    // Answers one message with everything to report (empty when all went well).
    std::string ImportarAnalisesAntigas(int idCliente, BRepertorio& repertorio);
    // Reads an old analysis file into the repertorization (bound to the repertory where the
    // symptoms are looked up): the record count, then per record the old symptom identifier, the
    // mark (0 or 1) and the weight (a number, not negative). Each record whose old identifier maps
    // to a symptom of the repertory not yet in the repertorization adds it with its mark and
    // weight; the others are left out. Answers how many were left out. BExcecaoES "Arquivo %s não
    // encontrado." when the file cannot be opened, "Arquivo %s corrompido." when its count or a
    // record is missing or not valid; the repertorization is then left as it was.
    int LerArquivoAna(const QString& caminho, BRepertorizacao& repertorizacao) const;

    static constexpr int kTamanhoMaximoTitulo = 199;
    static constexpr int kCodigoCalvindo = 1;

private:
    void lerMapa(const QString& caminho);
    // Lists the saved analyses of the patient in the repertory (no import).
    void listar(int idCliente, BRepertorio& repertorio);

    TDataModuleClientes& dados_;
    QString pastaGravacao_;
    std::map<int, int> mapaIdsCorrelatos_;
    // The message about an irregular map file (empty when it was read whole or is missing).
    std::string avisoMapa_;
    bool temArquivoMapa_ = false;

    // The analyses of the last listing, by number.
    BListaComID<BRepertorizacao> ListaAnalises;
    std::map<int, int> omitidosPorId_;
    int idCliente_ = 0;
    BRepertorio* repertorio_ = nullptr;
};
