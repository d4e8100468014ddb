#pragma once
// Fixture of the saved-analysis windows: a program folder with the repertories "Calvindo" and
// "Varenne" (symptoms 10 to 14) and four remedies, the symptom interface on "Calvindo", the
// clinical records on SQLite in the folder, and the analysis manager. Message boxes are recorded;
// a modal dialog is shown (not modally) and handed to the next answer queued for its objectName;
// then it is hidden and yields its result (Rejected unless the answer ended it otherwise).

#include <deque>
#include <functional>
#include <map>
#include <memory>

#include <QDialog>
#include <QString>

#include "ProgramaDeTeste.h"
#include "analysis/BInterfaceSintomas.h"
#include "model/BArquivoSintomas.h"
#include "records/BGerenciadorAnalises.h"
#include "records/TDataModuleClientes.h"
#include "support/ProgramaTemporario.h"

class AnalisesDeTeste {
public:
    AnalisesDeTeste();
    ~AnalisesDeTeste();

    // As after closing the program and starting it again: a new symptom interface, data module and
    // manager on the same folder.
    void reiniciar();

    // The next showing of the dialog of that objectName runs this answer.
    void responder(const QString& dialogo, std::function<void(QDialog&)> resposta);
    // The objectNames of the dialogs shown, in order.
    QStringList modais;

    // Chooses symptoms of the active repertory in the current repertorization with their marks
    // and weights.
    struct Escolha {
        int id;
        bool marcado;
        double peso;
        bool operator==(const Escolha&) const = default;
    };
    void escolher(const std::vector<Escolha>& escolhas);
    static std::vector<Escolha> escolhas(const BRepertorizacao& r);
    BRepertorizacao& atual() { return interface->obterRepertorizacao(); }
    BRepertorio& calvindo() { return interface->repertorioAtivo(); }

    QString pasta() const;
    // Writes a file of the program folder (path relative to it).
    void escrever(const QString& relativo, const QByteArray& conteudo) const;
    // Number of saved analyses of a patient in the repertory Calvindo, in the database.
    int salvas(int idCliente);

    ProgramaTemporario programa;
    RegistroDialogos dialogos;
    std::unique_ptr<BArquivoSintomas> base;
    std::unique_ptr<BInterfaceSintomas> interface;
    std::unique_ptr<TDataModuleClientes> dados;
    std::unique_ptr<BGerenciadorAnalises> gerenciador;

private:
    std::map<QString, std::deque<std::function<void(QDialog&)>>> respostas_;
};
